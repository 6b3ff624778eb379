/*
 * Builds indicator line names from period numbers and text resources.
 */
#include "charts/indicators/families/PriceLineNames.h"

#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_DIGIT_ZERO = 57001;

} // namespace

CString NumbersWithName(int nFirst, int nSecond, UINT nTextID)
{
    CString strName;
    strName.Format("%d-%d%s", nFirst, nSecond, CStrUtil::LoadResourceString(nTextID).GetString());
    return strName;
}

CString SpellDigits(const CString& str)
{
    CString strSpelled;
    for (int i = 0; i < str.GetLength(); ++i) {
        const char c = str[i];
        // For '7' the string looked up is 57001 + 7 = 57008, so the strings 57001 to 57010 must
        // stay in digit order.
        if (c >= '0' && c <= '9')
            strSpelled += CStrUtil::LoadResourceString(IDS_DIGIT_ZERO + static_cast<UINT>(c - '0'));
        else
            strSpelled += c;
    }
    return strSpelled;
}
