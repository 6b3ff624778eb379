/*
 * Decides whether the chart takes a drawing tool, and ties the current tool to the newest trade of
 * the pane's key. Taking one needs a tool object, a page on screen and a style that suits the
 * window type. Switching tool mode on goes straight to the anchoring.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/tools/Tool.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "pages/views/muView.h"

namespace {

const int kTradeList = 1;

} // namespace

BOOL CTickChartHKModuleWnd::SelectTool(int nToolID)
{
    std::shared_ptr<CTool> spTool;
    // An id of -1 asks about the tool now in use, through this window's own manager; other ids are
    // looked up in the main frame's manager.
    if (nToolID == -1) {
        CToolMgr* pMgr = GetToolMgr();
        if (pMgr == NULL)
            return FALSE;
        spTool = pMgr->GetCurrentTool();
    } else {
        CMainFrame* pFrame = GetMainFrameOf(this);
        CToolMgr* pMgr = pFrame != NULL ? pFrame->GetToolMgr() : NULL;
        if (pMgr == NULL)
            return FALSE;
        spTool = pMgr->GetTool(nToolID);
    }
    return spTool != NULL && HasActivePageView()
        && AcceptsToolStyle(spTool->GetToolStyle(), static_cast<UINT>(GetWndType()));
}

BOOL CTickChartHKModuleWnd::HasActivePageView()
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    if (pFrame == NULL || pFrame->GetActivePageDocument() == NULL)
        return FALSE;
    CmuView* pView = pFrame->GetActivePageView();
    return pView != NULL && pView->GetContentWnd() != NULL;
}

void CTickChartHKModuleWnd::EnableDrawTool(BOOL bEnable)
{
    // Leaving tool mode keeps the anchor: the tool still follows the day.
    if (bEnable)
        AnchorToolToLastTick(TRUE);
}

BOOL CTickChartHKModuleWnd::AnchorToolToLastTick(BOOL bAttach)
{
    CStockKey* pKey = GetPaneKey();
    const int nDate = GetTradingDate(pKey);
    // A zero date also covers a missing key, so this test has to come before pKey is used.
    if (nDate == 0)
        return FALSE;
    // The newest row as it is, priced or not.
    const int nLast = pKey->GetTickCurrentIndex(kTradeList) - 1;
    const double dPrice = CTickTimeMap::TickPrice(pKey, nLast);
    RepositionTool(TRUE, bAttach, dPrice, nDate, nLast);
    FinishToolOperation(TRUE, bAttach);
    SetToolAnchor(TRUE);
    return TRUE;
}
