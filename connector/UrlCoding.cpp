#include "connector/UrlCoding.h"

namespace {

bool IsAsciiAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Only upper-case digits count: the service never sends others.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

CString UrlEncode(LPCTSTR lpszText)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    if (lpszText == NULL)
        return CString();
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(lpszText); *p != 0; ++p) {
        if (IsAsciiAlnum(*p)) {
            out += static_cast<char>(*p);
        } else if (*p == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[*p >> 4];
            out += kHex[*p & 0x0F];
        }
    }
    return CString(out);
}

CString UrlEncodeCopy(const CString& text)
{
    return UrlEncode(text);
}

CString UrlDecode(LPCTSTR lpszText)
{
    std::string out;
    if (lpszText == NULL)
        return CString();
    for (const char* p = lpszText; *p != '\0'; ++p) {
        if (*p == '+') {
            out += ' ';
        } else if (*p == '%') {
            int high = HexValue(p[1]);
            int low = high < 0 ? -1 : HexValue(p[2]);
            if (low < 0 || (high == 0 && low == 0))
                break;
            out += static_cast<char>(high * 16 + low);
            p += 2;
        } else {
            out += *p;
        }
    }
    return CString(out);
}
