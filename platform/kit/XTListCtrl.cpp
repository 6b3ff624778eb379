/*
 * Gives the kit first refusal on every notification reaching the list and asks for custom drawing
 * down to single cells; the rest stays with CListCtrl.
 */
#include "platform/kit/XTListCtrl.h"

IMPLEMENT_DYNAMIC(CXTListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CXTListCtrl, CListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

CXTListCtrl::CXTListCtrl() : CXTListBase(this) {}

BOOL CXTListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    if (pNMHDR != nullptr && OnHeaderNotify(pNMHDR, pResult))
        return TRUE;
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

void CXTListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Stages nest: the control reports rows because its prepaint asked for them, and cells because
    // the row's did.
    const DWORD dwStage = reinterpret_cast<const NMCUSTOMDRAW*>(pNMHDR)->dwDrawStage;
    *pResult = dwStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW
        : dwStage == CDDS_ITEMPREPAINT  ? CDRF_NOTIFYSUBITEMDRAW
                                        : CDRF_DODEFAULT;
}
