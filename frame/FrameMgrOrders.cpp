// The frame manager's order services: an order's report view, the mini
// order window, and the trade windows' order notices.
#include "frame/FrameMgr.h"

#include "app/MucMgr.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/Order.h"
#include "panes/reports/ActReportCommand.h"

namespace {
const CMULog s_log;
const int kLogInfo = 64;
const UINT kOrderNoticeText = 41302;
}

BOOL CFrameMgr::OpenOrderReport(COrder* pOrder)
{
    const CString strCommand = BuildActReportCommand(pOrder);
    s_log(kLogInfo).Write("CFrameMgr::OpenOrderReport() - %s", (LPCTSTR)strCommand);
    CMainFrame* pFrame = GetMainFrameAt(0);
    if (pFrame == NULL)
        return TRUE;
    if (pFrame->IsIconic())
        pFrame->ShowWindow(SW_RESTORE);
    pFrame->ExecuteTradeCommand(strCommand);
    return TRUE;
}

// The quote panes' mini order window is not built: nothing to show.
BOOL CFrameMgr::ShowOrderDlg(CWnd* pNear)
{
    CWnd* pTarget = pNear != NULL ? pNear : GetMainFrameAt(0);
    if (pTarget == NULL)
        return FALSE;
    s_log(kLogInfo).Write("CFrameMgr::ShowOrderDlg() - no order window");
    return FALSE;
}

BOOL CFrameMgr::ShowOrderDlgFor(COrder* pOrder, CWnd* pNear)
{
    if (pOrder == NULL)
        return FALSE;
    return ShowOrderDlg(pNear);
}

LRESULT CFrameMgr::OnOrderNotice(WPARAM, LPARAM lParam)
{
    auto hWndOwner = reinterpret_cast<HWND>(lParam);
    ::MessageBox(::IsWindow(hWndOwner) ? hWndOwner : m_hWnd, LoadResString(kOrderNoticeText),
        LoadResString(0xE000), MB_OK | MB_ICONINFORMATION);
    return 1;
}

// The sender keeps the array and its orders: each failed one is copied.
LRESULT CFrameMgr::OnOrdersFailed(WPARAM wParam, LPARAM lParam)
{
    auto* pOrders = reinterpret_cast<CPtrArray*>(lParam);
    if (wParam > 2 || pOrders == NULL)
        return 1;
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i)
        NotifyActReportFailed(static_cast<COrder*>(pOrders->GetAt(i)));
    return 1;
}
