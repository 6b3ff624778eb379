#include "outside/MULog/MULogText.h"

#include "platform/core/CodePage.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The length in bytes of the character that starts at text[at]; a legacy
// pair only where its trail byte is no control character.
size_t CharLength(const unsigned char* text, size_t at, size_t size, bool bUtf8)
{
    unsigned char lead = text[at];
    if (bUtf8)
        return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return lead >= 0x81 && lead <= 0xFE && at + 1 < size && text[at + 1] >= 0x40 ? 2 : 1;
}

// The code point of a UTF-8 character that some readers take for a line
// break (C1 controls, U+2028, U+2029); 0 for any other.
unsigned BreakingCodePoint(const unsigned char* ch, size_t length)
{
    if (length == 2 && ch[0] == 0xC2 && ch[1] <= 0x9F)
        return ch[1];
    if (length == 3 && ch[0] == 0xE2 && ch[1] == 0x80 && (ch[2] == 0xA8 || ch[2] == 0xA9))
        return 0x2000u + (ch[2] - 0x80u);
    return 0;
}

} // namespace

CString MULogTyped(LPCTSTR lpszText, int nMaxChars)
{
    if (lpszText == NULL)
        return CString();
    const auto* text = reinterpret_cast<const unsigned char*>(lpszText);
    const size_t size = std::strlen(lpszText);
    const bool bUtf8 = ZulIsUtf8(lpszText, static_cast<int>(size)) != FALSE;
    std::string out;
    int nChars = 0;
    for (size_t at = 0; at < size; ++nChars) {
        if (nMaxChars > 0 && nChars == nMaxChars) {
            out += bUtf8 ? "\xE2\x80\xA6" : "...";
            break;
        }
        unsigned char ch = text[at];
        size_t length = CharLength(text, at, size, bUtf8);
        if (ch == '\\') {
            out += "\\\\";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch < 0x20 || ch == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", ch);
            out += escaped;
        } else if (unsigned code = bUtf8 ? BreakingCodePoint(text + at, length) : 0) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", code);
            out += escaped;
        } else {
            out.append(lpszText + at, length);
        }
        at += length;
    }
    return CString(out);
}
