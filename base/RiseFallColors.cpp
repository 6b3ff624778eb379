/*
 * Stores each style's colour pair as one text, "RRGGBB,RRGGBB", under a key such as
 * RiseFallColor0. Save and ApplySaved share ParseHexText, so a stored text passes the same check
 * as a new one. ApplySaved overwrites table entries and therefore has to run after the tables are
 * loaded.
 */
#include "base/RiseFallColors.h"

#include "base/AppRegConfig.h"
#include "base/ColorSet.h"

#include <cstdlib>

namespace {
const LPCTSTR kSection = "Settings";

CString KeyOf(int nStyle)
{
    CString strKey;
    strKey.Format("RiseFallColor%d", nStyle);
    return strKey;
}
} // namespace

BOOL CRiseFallColors::ParseHexText(const CString& strText, COLORREF* pColor)
{
    // The character check is needed because strtoul also takes signs, blanks and a prefix:
    // "0x12AB" has six characters but fails on the x.
    if (strText.GetLength() != 6 || strText.SpanIncluding("0123456789ABCDEFabcdef").GetLength() != 6)
        return FALSE;
    // "FF8000" gives red 255, green 128 and blue 0.
    const unsigned long nValue = std::strtoul(strText, NULL, 16);
    *pColor = RGB((nValue >> 16) & 0xFF, (nValue >> 8) & 0xFF, nValue & 0xFF);
    return TRUE;
}

BOOL CRiseFallColors::Save(int nStyle, const CString& strRise, const CString& strFall)
{
    COLORREF clrRise = 0;
    COLORREF clrFall = 0;
    // Both texts are parsed before either table entry changes, so a bad second text leaves the
    // first colour alone too.
    if (nStyle < 0 || nStyle >= COLORSET_STYLE_COUNT || !ParseHexText(strRise, &clrRise)
        || !ParseHexText(strFall, &clrFall))
        return FALSE;
    SetColorSetStyleColor(nStyle, RiseIndex, clrRise);
    SetColorSetStyleColor(nStyle, FallIndex, clrFall);
    CAppRegConfig* pStore = GetUserRegConfig();
    return pStore != NULL && pStore->SaveString(kSection, KeyOf(nStyle), strRise + "," + strFall);
}

void CRiseFallColors::ApplySaved()
{
    CAppRegConfig* pStore = GetUserRegConfig();
    if (pStore == NULL)
        return;
    for (int nStyle = 0; nStyle < COLORSET_STYLE_COUNT; ++nStyle) {
        const CString strPair = pStore->LoadString(kSection, KeyOf(nStyle), "");
        COLORREF clrRise = 0;
        COLORREF clrFall = 0;
        const int nComma = strPair.Find(',');
        // A text without a comma or with one bad half is skipped whole, and the style keeps both
        // colours of the tables.
        if (nComma < 0 || !ParseHexText(strPair.Left(nComma), &clrRise) || !ParseHexText(strPair.Mid(nComma + 1), &clrFall))
            continue;
        SetColorSetStyleColor(nStyle, RiseIndex, clrRise);
        SetColorSetStyleColor(nStyle, FallIndex, clrFall);
    }
}
