#include "html/SymbolBadgeStyle.h"

#include "base/ColorSet.h"

namespace {

struct CBadgeStyle {
    int nKind;
    UINT nLabelID;
    int nFirstSlot;
};

constexpr CBadgeStyle kStyles[] = {
    {10, 64906, 613},
    {11, 64907, 615},
    {12, 65015, 617},
};

} // namespace

BOOL GetSymbolBadgeStyle(int nKind, CString& strLabel, COLORREF* pFirst, COLORREF* pSecond, CColorSet* pColors)
{
    if (pColors == NULL)
        return FALSE;
    for (const CBadgeStyle& style : kStyles) {
        if (style.nKind != nKind)
            continue;
        strLabel.LoadString(style.nLabelID);
        *pFirst = pColors->GetColor(style.nFirstSlot);
        *pSecond = pColors->GetColor(style.nFirstSlot + 1);
        return TRUE;
    }
    return FALSE;
}

BOOL GetSymbolBadgeTip(int nKind, CString& strTip)
{
    if (nKind < 10 || nKind > 12)
        return FALSE;
    strTip.LoadString(40160 + static_cast<UINT>(nKind - 10));
    return TRUE;
}

BOOL GetSymbolBadgeTipStyle(int nKind, CString& strTip, COLORREF* pText, CColorSet* pColors)
{
    if (pColors == NULL)
        return FALSE;
    if (pText != NULL)
        *pText = pColors->GetColor(548);
    return GetSymbolBadgeTip(nKind, strTip);
}
