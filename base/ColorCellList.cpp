#include "base/ColorCellList.h"

#include "base/ColorRowsDlg.h"
#include "outside/muUI/MyXTColorPopup2.h"

BOOL CColorCellList::IsRuleCode(COLORREF clr)
{
    return clr == CLC_NOCOLOR || clr == CLC_MARK_REDGREEN || clr == CLC_MARK_GREENRED;
}

CString CColorCellList::ColorToText(COLORREF clr)
{
    if (!IsRuleCode(clr))
        return CColorListCtrl::ColorToText(clr);
    CString str;
    str.Format("%d", static_cast<int>(clr));
    return str;
}

COLORREF CColorCellList::TextToColor(const CString& str)
{
    for (COLORREF clr : {CLC_NOCOLOR, CLC_MARK_REDGREEN, CLC_MARK_GREENRED}) {
        if (str == ColorToText(clr))
            return clr;
    }
    return CColorListCtrl::TextToColor(str);
}

BOOL CColorCellList::GetItemColor(int nRow, int nCol, COLORREF* pColor)
{
    if (CColorListCtrl::GetItemColor(nRow, nCol, pColor))
        return TRUE;
    if (!IsColorColumn(nCol))
        return FALSE;
    const CString str = GetItemText(nRow, nCol);
    const COLORREF clr = TextToColor(str);
    if (str.IsEmpty() || !IsRuleCode(clr) || str.GetLength() >= 6)
        return FALSE;
    if (pColor != nullptr)
        *pColor = clr;
    return TRUE;
}

BOOL CColorCellList::GetPopupColors(int nRow, int nCol, int* pCount, const COLORREF** ppColors, COLORREF* pDefault)
{
    return m_pOwner != nullptr && m_pOwner->GetCellPopupInfo(nRow, nCol, pCount, ppColors, pDefault, nullptr);
}

CMyXTColorPopup* CColorCellList::NewColorPopup()
{
    return new CMyXTColorPopup2(TRUE, 0);
}
