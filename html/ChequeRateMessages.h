// The money-market deal filter travels as a text between the detail pages,
// the rate chart's view and the deal list: 0x700 with lParam a CString*.
#pragma once

#define WM_MM_FILTER_TEXT 0x700
