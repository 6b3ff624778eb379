/*
 * Recolours marked rows during custom draw, finding each row's pack through its item data.
 */
#include "panes/option/strategy/LookListCtrl.h"

#include "outside/muTrade/StrategyPack.h"

BEGIN_MESSAGE_MAP(CLookListCtrl, CXTListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

CStrategyPack* CLookListCtrl::GetPack(int nRow) const
{
    if (nRow < 0 || nRow >= GetItemCount())
        return nullptr;
    // The cast holds only while each row's item data is a CStrategyPack pointer or zero.
    return reinterpret_cast<CStrategyPack*>(GetItemData(nRow));
}

void CLookListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    // Colours are set per cell; other stages and unmarked rows go to the base class.
    if (pDraw->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        const CStrategyPack* pPack = GetPack(static_cast<int>(pDraw->nmcd.dwItemSpec));
        if (pPack != nullptr && pPack->m_nDefault != 0) {
            pDraw->clrText = RGB(255, 0, 0);
            pDraw->clrTextBk = RGB(255, 225, 96);
            *pResult = CDRF_DODEFAULT;
            return;
        }
    }
    CXTListCtrl::OnCustomDraw(pNMHDR, pResult);
}
