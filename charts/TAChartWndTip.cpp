#include "charts/TAChartWnd.h"

#include "app/AppPaths.h"
#include "html/SymbolBadgeStyle.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/ToolTipText.h"

// The quote-state badge beside the name explains itself in a tool tip.

namespace {

constexpr INT_PTR kBadgeTool = 1;
constexpr int kStateField = 5;
constexpr int kFlagField = 12;

} // namespace

INT_PTR CTAChartWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (m_rcBadge.IsRectEmpty() || !m_rcBadge.PtInRect(point))
        return -1;
    if (pTI != NULL) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(kBadgeTool);
        pTI->rect = m_rcBadge;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return kBadgeTool;
}

BOOL CTAChartWnd::GetBadgeTip(CString* pTip)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pTip == NULL)
        return FALSE;
    const int nState = pKey->GetField(kStateField);
    return GetQuoteMarkTip(static_cast<char>(nState), static_cast<char>(pKey->GetField(kFlagField)), *pTip)
        || GetSymbolBadgeTip(nState, *pTip);
}

BOOL CTAChartWnd::OnBadgeTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CString strTip;
    if (pNMHDR == NULL || pNMHDR->idFrom != static_cast<UINT_PTR>(kBadgeTool) || !GetBadgeTip(&strTip))
        return FALSE;
    HWND hTip = pNMHDR->hwndFrom;
    if (hTip != NULL) {
        ::SendMessage(hTip, TTM_SETMAXTIPWIDTH, 0, 500);
        ::SetWindowLong(hTip, GWL_STYLE, ::GetWindowLong(hTip, GWL_STYLE) | TTS_NOPREFIX);
    }
    FillToolTipText(pNMHDR, strTip);
    *pResult = 0;
    if (hTip != NULL)
        ::SetWindowPos(hTip, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    return TRUE;
}
