/*
 * Adapts the tick chart to a module page, mainly in how it works with the drawing tools.
 * SelectTool decides whether a tool may be used here, EnableDrawTool moves the focus to the pane,
 * and OnShowWindow resets the tool. Data notices and symbol changes run through the base class and
 * then call UpdateDateLabel, the hook through which derived charts pass on the date from
 * TradingDateText.
 */
#include "panes/tick/TickChartModuleWnd.h"

#include "charts/tools/Tool.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "pages/views/ChildViewWnd.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "pages/views/muView.h"
#include "panes/tick/TickPaneWnd.h"

namespace {
const int kModifyTool = 0;
const LPARAM kEnterToolMode = 1;
} // namespace

IMPLEMENT_DYNCREATE(CTickChartModuleWnd, CTickChartWnd)

BEGIN_MESSAGE_MAP(CTickChartModuleWnd, CTickChartWnd)
    ON_WM_SHOWWINDOW()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BOOL CTickChartModuleWnd::HasActiveContentView()
{
    // Each step can be missing, for instance while no page is open, so every pointer is checked
    // before the next is asked for.
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL || pMain->GetActivePageDocument() == NULL)
        return FALSE;
    CmuView* pView = pMain->GetActivePageView();
    return pView != NULL && pView->GetContentWnd() != NULL;
}

void CTickChartModuleWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRelevant)
{
    // The base handles the notice first, so that the date is read from the key after its update.
    CTickChartWnd::OnZNDataNotify(nKind, pData, bRelevant);
    UpdateDateLabel();
}

void CTickChartModuleWnd::OnSymbolChange()
{
    CTickChartWnd::OnSymbolChange();
    UpdateDateLabel();
}

CString CTickChartModuleWnd::TradingDateText(CStockKey* pKey)
{
    CString strDate;
    // Four cases count as no date: no key, no value in the field, no text for it, and a text whose
    // year is "0000".
    if (pKey == NULL || pKey->GetField(MU_FIELD_DATE) == MU_NOVALUE || pKey->GetFieldString(MU_FIELD_DATE, strDate) <= 0
        || strDate.IsEmpty() || strDate.Left(4) == "0000")
        return "--/--/--";
    return strDate;
}

BOOL CTickChartModuleWnd::SelectTool(int nToolID)
{
    std::shared_ptr<CTool> spTool;
    // The current tool comes from this window's own tool manager, a tool given by its ID from the
    // main window's.
    if (nToolID == -1) {
        CToolMgr* pMgr = GetToolMgr();
        if (pMgr != NULL)
            spTool = pMgr->GetCurrentTool();
    } else {
        CMainFrame* pMain = GetMainFrameOf(this);
        CToolMgr* pMgr = pMain != NULL ? pMain->GetToolMgr() : NULL;
        if (pMgr != NULL)
            spTool = pMgr->GetTool(nToolID);
    }
    // A tool that is not found and a page without content both refuse; only then is the tool's
    // style checked against this window's type.
    if (spTool == NULL || !HasActiveContentView())
        return FALSE;
    return AcceptsToolStyle(spTool->GetToolStyle(), static_cast<UINT>(GetWndType()));
}

void CTickChartModuleWnd::EnableDrawTool(BOOL bEnable)
{
    CWnd* pPane = GetOwnerPane();
    // The focus goes to the pane before the base switches the tool on, and only when switching on;
    // a pane whose window is gone is skipped.
    if (bEnable && pPane != NULL && ::IsWindow(pPane->GetSafeHwnd()))
        pPane->SetFocus();
    CTickChartWnd::EnableDrawTool(bEnable);
}

void CTickChartModuleWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // bShow is not looked at, so hiding resets the tool just as showing does. Without a tool
    // manager both the reset and the message to the pane are left out.
    if (CToolMgr* pMgr = GetToolMgr()) {
        pMgr->SetCurrentTool(kModifyTool);
        CWnd* pPane = GetOwnerPane();
        if (pPane != NULL && ::IsWindow(pPane->GetSafeHwnd()))
            pPane->SendMessage(WM_DRAWTOOL_MODE, kModifyTool, kEnterToolMode);
    }
    CTickChartWnd::OnShowWindow(bShow, nStatus);
}

BOOL CTickChartModuleWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (GetModeData() == NULL)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    // Calls the handler of CToolPaneBase by name, so any handler of a class between it and this
    // one is not run. TRUE means it has set a cursor, and the arrow below must not replace it.
    if (CToolPaneBase::OnSetCursor(pWnd, nHitTest, message))
        return TRUE;
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
