// CString's printf engine with MSVC's conversions, and the UTF-16 to UTF-8
// encoder that it shares with CString. Internal to platform_core.
#pragma once

#include "platform/core/Types.h"

#include <cstdarg>
#include <string>

// Appends the text of format and its arguments to out, reading the arguments
// as MSVC's printf family does.
void AppendFormatted(std::string& out, LPCTSTR format, va_list args);

// Appends length UTF-16 units (length < 0: up to the first NUL) as UTF-8;
// a surrogate without its partner becomes U+FFFD.
void AppendUtf16AsUtf8(std::string& out, LPCWSTR text, int length);

// Appends one code point as UTF-8; surrogates and values past U+10FFFF become U+FFFD.
void AppendCodePoint(std::string& out, char32_t codePoint);
