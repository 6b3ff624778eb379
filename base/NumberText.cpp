/*
 * Converts numbers with to_chars and from_chars, which ignore the locale, and falls back to
 * snprintf and atof for what those do not cover.
 */
#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void FormatFixed(CString* pText, double dValue, int nDecimals, const char* pszSuffix)
{
    char sz[384];
    const size_t nSuffix = std::strlen(pszSuffix);
    // The end passed leaves room for the suffix and its NUL. The largest double has 309 digits
    // before the point, so with a sign, the point and no suffix 72 decimals still fit; a longer
    // result takes the fallback, which cuts it to the buffer.
    const auto result = std::isfinite(dValue)
        ? std::to_chars(sz, sz + sizeof(sz) - nSuffix - 1, dValue, std::chars_format::fixed, nDecimals)
        : std::to_chars_result {sz, std::errc::value_too_large};
    if (result.ec != std::errc()) {
        // Infinities and NaNs are spelled as printf spells them.
        std::snprintf(sz, sizeof(sz), "%.*f%s", nDecimals, dValue, pszSuffix);
        *pText = sz;
        return;
    }
    // to_chars writes no NUL; the extra byte copied here supplies it, even for an empty suffix.
    std::memcpy(result.ptr, pszSuffix, nSuffix + 1);
    *pText = sz;
}

void FormatInteger(CString* pText, int nValue)
{
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    char sz[16];
    *std::to_chars(sz, sz + sizeof(sz) - 1, nValue).ptr = '\0';
    *pText = sz;
}

double ReadNumber(const CString& strText)
{
    const char* psz = strText.GetString();
    const char* pszEnd = psz + strText.GetLength();
    double dValue = 0.0;
    // Plain digits with a sign and a point parse here; anything else as atof does.
    const char* pszDigits = *psz == '-' ? psz + 1 : psz;
    // Texts such as "+5", " 5" or ".5" fail this test and are left to atof.
    if (pszDigits < pszEnd && *pszDigits >= '0' && *pszDigits <= '9') {
        const auto result = std::from_chars(psz, pszEnd, dValue, std::chars_format::fixed);
        // The fixed format would stop at the letter and read "1.5e3" as 1.5 and "0x10" as 0, so
        // these go on to atof; "12.5%" returns 12.5 here.
        if (result.ec == std::errc() && (result.ptr == pszEnd || (*result.ptr != 'e' && *result.ptr != 'E'
            && *result.ptr != 'x' && *result.ptr != 'X')))
            return dValue;
    }
    return std::atof(psz);
}
