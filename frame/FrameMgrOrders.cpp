// The frame manager's order services: an order's report view, the mini
// order window, the trade windows' order notices and their login states.
#include "frame/FrameMgr.h"

#include "base/ModuleMgr.h"
#include "base/TextUtil.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/Order.h"
#include "pages/controls/TradeBookBar.h"
#include "pages/controls/TradeBookDlg.h"
#include "pages/windows/FrameDialogBar.h"
#include "panes/reports/ActReportCommand.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"

#include <algorithm>

namespace {
const CMULog s_log;
const int kLogInfo = 64;
const UINT kOrderNoticeText = 41302;
const int kLoggedIn = 2;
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

CMiniTradePopupDlg* CFrameMgr::PrepareOrderDlg(CWnd* pNear, int nPage)
{
    if (m_pOrderDlg != NULL && m_pOrderDlg->GetSafeHwnd() == NULL)
        m_pOrderDlg.reset();
    CWnd* pTarget = pNear != NULL ? pNear : GetMainFrameAt(0);
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL)
        return NULL;
    if (m_pOrderDlg == NULL) {
        auto pDlg = std::make_unique<CMiniTradePopupDlg>();
        if (!pDlg->Create(this)) {
            s_log(kLogInfo).Write("CFrameMgr::PrepareOrderDlg() - no order window");
            return NULL;
        }
        m_pOrderDlg = std::move(pDlg);
    }
    m_pOrderDlg->SetTargetWnd(pTarget);
    CRect rcNear, rcDlg;
    pTarget->GetWindowRect(&rcNear);
    m_pOrderDlg->GetWindowRect(&rcDlg);
    m_pOrderDlg->SetWindowPos(NULL, rcNear.CenterPoint().x - rcDlg.Width() / 2,
        rcNear.CenterPoint().y - rcDlg.Height() / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pOrderDlg->Refresh();
    m_pOrderDlg->SelectPage(nPage);
    m_pOrderDlg->ShowWindow(SW_SHOW);
    m_pOrderDlg->SetActiveWindow();
    return m_pOrderDlg.get();
}

BOOL CFrameMgr::ShowOrderDlg(CWnd* pNear)
{
    return PrepareOrderDlg(pNear, -1) != NULL;
}

BOOL CFrameMgr::ShowOrderDlgFor(COrder* pOrder, CWnd* pNear)
{
    if (pOrder == NULL)
        return FALSE;
    CMgrZK2* pTrade = GetModuleMgr() != NULL ? GetMgrZK() : NULL;
    const CTradeSvcMuc2* pTradeInfo = pTrade != NULL ? pTrade->FindService(pOrder->GetTSID()) : NULL;
    CMiniTradePopupDlg* pDlg = PrepareOrderDlg(pNear, pOrder->GetTradeType());
    return pDlg != NULL && pDlg->FillOrder(pOrder, pTradeInfo);
}

CWnd* CFrameMgr::GetOriginWnd(int nOrigin) const
{
    return nOrigin == MUT_ORIGIN_MINITRADE && m_pOrderDlg != NULL && m_pOrderDlg->GetSafeHwnd() != NULL
        ? m_pOrderDlg.get()
        : NULL;
}

void CFrameMgr::RefreshOrderDlg(CWnd* pFrame)
{
    if (m_pOrderDlg != NULL && m_pOrderDlg->GetSafeHwnd() != NULL && pFrame != NULL
        && m_pOrderDlg->GetTargetWnd() == pFrame->GetSafeHwnd())
        m_pOrderDlg->Refresh();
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

void CFrameMgr::SetTradeWindowsLoginState(int nState, LPCTSTR pszTSID)
{
    if (nState != 0 && nState != kLoggedIn)
        return;
    const BOOL bLoggedIn = nState == kLoggedIn;
    if (m_pDialogBar != NULL)
        m_pDialogBar->SetLoginState(bLoggedIn, pszTSID);
    for (const auto& pWnd : m_arrQuickTradeWnds) {
        if (pWnd->GetSafeHwnd() != NULL)
            pWnd->ShowWindow(SW_HIDE);
        pWnd->SetAccountState(const_cast<char*>(pszTSID), bLoggedIn ? 1 : 0);
    }
    // Every kind's trading notice shows again after a logout.
    CQuickTradeDlg::ArmNotice(bLoggedIn);
    CQuickTradeStockDlg::ArmNotice(bLoggedIn);
    CQuickTradeDlg3::ArmNotice(bLoggedIn);
    for (const auto& pDlg : m_arrQuickTradeDlgs) {
        if (pDlg->GetSafeHwnd() != NULL)
            pDlg->ShowWindow(SW_HIDE);
        pDlg->SetAccountState(const_cast<char*>(pszTSID), bLoggedIn ? 1 : 0);
    }
    CQuickTradeWnd::SetAnyLoggedIn(bLoggedIn);
    if (m_pOrderDlg != NULL) {
        m_pOrderDlg->SetLoginState(pszTSID, bLoggedIn);
        if (m_pOrderDlg->GetSafeHwnd() != NULL) {
            m_pOrderDlg->ShowWindow(SW_HIDE);
            m_pOrderDlg->RefreshService(pszTSID, bLoggedIn);
        }
    }
    m_bTradeBookLoggedIn = bLoggedIn;
    m_strTradeBookService = pszTSID != NULL ? pszTSID : "";
    if (m_pTradeBookBar != NULL)
        m_pTradeBookBar->SetMode(bLoggedIn, pszTSID);
    if (m_pTradeBookDlg != NULL)
        m_pTradeBookDlg->SetMode(pszTSID, bLoggedIn);
}

LRESULT CFrameMgr::OnQuickTradeSettings(WPARAM, LPARAM)
{
    return 1;
}

// The window is matched by its address only: one the manager does not hold
// may already be gone.
CQuickTradeHostDlg* CFrameMgr::OpenQuickTradeHost(
    std::unique_ptr<CQuickTradeHostDlg> pDlg, const std::function<void(CQuickTradeHostDlg*)>& init)
{
    if (!pDlg->Create(this))
        return NULL;
    init(pDlg.get());
    if (m_bTradeBookLoggedIn)
        pDlg->SetAccountState(const_cast<char*>(m_strTradeBookService.GetString()), 1);
    pDlg->ShowWindow(SW_SHOW);
    m_arrQuickTradeDlgs.push_back(std::move(pDlg));
    return m_arrQuickTradeDlgs.back().get();
}

CQuickTradeDlg* CFrameMgr::OpenQuickTradeDlg()
{
    if (!CQuickTradeDlg::ConfirmNotice(this))
        return NULL;
    return static_cast<CQuickTradeDlg*>(OpenQuickTradeHost(std::make_unique<CQuickTradeDlg>(), [](CQuickTradeHostDlg* p) {
        CTradeBarSetting setting;
        setting.Load();
        static_cast<CQuickTradeDlg*>(p)->InitSettings(&setting);
    }));
}

CQuickTradeStockDlg* CFrameMgr::OpenQuickTradeStockDlg()
{
    if (!CQuickTradeStockDlg::ConfirmNotice(this))
        return NULL;
    return static_cast<CQuickTradeStockDlg*>(
        OpenQuickTradeHost(std::make_unique<CQuickTradeStockDlg>(), [](CQuickTradeHostDlg* p) {
            CTradeBarSetting2 setting;
            setting.Load();
            static_cast<CQuickTradeStockDlg*>(p)->InitSettings(&setting);
        }));
}

CQuickTradeDlg3* CFrameMgr::OpenQuickTradeDlg3()
{
    if (!CQuickTradeDlg3::ConfirmNotice(this))
        return NULL;
    return static_cast<CQuickTradeDlg3*>(OpenQuickTradeHost(std::make_unique<CQuickTradeDlg3>(), [](CQuickTradeHostDlg* p) {
        auto* pDlg = static_cast<CQuickTradeDlg3*>(p);
        CTradeBarSetting3 setting;
        setting.Load();
        pDlg->InitSettings(&setting);
        CSideBarStatus status;
        status.Load();
        pDlg->InitSideBar(&status);
    }));
}

LRESULT CFrameMgr::OnQuickTradeClosed(WPARAM wParam, LPARAM)
{
    auto dlg = std::find_if(m_arrQuickTradeDlgs.begin(), m_arrQuickTradeDlgs.end(),
        [wParam](const std::unique_ptr<CQuickTradeHostDlg>& pDlg) { return reinterpret_cast<WPARAM>(pDlg.get()) == wParam; });
    if (dlg != m_arrQuickTradeDlgs.end()) {
        std::unique_ptr<CQuickTradeHostDlg> pDlg = std::move(*dlg);
        m_arrQuickTradeDlgs.erase(dlg);
        return 1;
    }
    auto it = std::find_if(m_arrQuickTradeWnds.begin(), m_arrQuickTradeWnds.end(),
        [wParam](const std::unique_ptr<CQuickTradeWnd>& pWnd) { return reinterpret_cast<WPARAM>(pWnd.get()) == wParam; });
    if (it == m_arrQuickTradeWnds.end())
        return 1;
    std::unique_ptr<CQuickTradeWnd> pWnd = std::move(*it);
    m_arrQuickTradeWnds.erase(it);
    if (pWnd->GetSafeHwnd() != NULL)
        pWnd->DestroyWindow();
    return 1;
}
