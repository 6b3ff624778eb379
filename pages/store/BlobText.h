// The text form of binary content that SQLite's encode.c gives: no zero byte
// and no apostrophe, so the text can travel as an SQL text value.
#pragma once

#include "platform/afx.h"

// The output never needs more than n * 257 / 254 + 3 bytes. Returns the
// text's length without its terminating zero.
int EncodeBlobText(const BYTE* pIn, int n, BYTE* pOut);
// The number of bytes written, or -1 for a text that is no encoding; an
// empty text decodes to no bytes. pOut may be pIn itself.
int DecodeBlobText(const BYTE* pIn, BYTE* pOut);
