// The library's TEXTFILE resources as written in the source (UTF-8, LF).
#pragma once

extern const char kTSTradeLayoutText[];
extern const char kTSColorSetText[];
extern const char kTSEmptyLayoutText[];
extern const char kTSEmptyLayoutText2[];
