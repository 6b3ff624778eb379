/*
 * Sizes a floating window to its largest form, fills it with tabs and passes the forms' requests
 * to the window it stands by. SetLoginState only records the service and its login; RefreshService
 * changes the tabs and forms, and Refresh does both from the trade manager's present state.
 * FillOrder narrows the tabs to one trade type until the next connected RefreshService asks for
 * the full set again.
 */
#include "trade/workspace/MiniTradePopupDlg.h"

#include "outside/muTrade/DealMgr.h"

namespace {
// The trade manager's state of a logged-in service.
const int kConnected = 2;
const int kTabHeader = 24;
}

CMiniTradePopupDlg::CMiniTradePopupDlg() : CMiniTradeContainer(IDD, FALSE) {}

BOOL CMiniTradePopupDlg::Create(CWnd* pParent)
{
    return CXTResizeDialog::Create(IDD, pParent);
}

BOOL CMiniTradePopupDlg::OnInitDialog()
{
    if (!CMiniTradeContainer::OnInitDialog())
        return FALSE;
    const CDealMgr* pDealMgr = DealMgr();
    // Passed as connected whatever the login state, so that the tabs are asked for from the start.
    RefreshService(pDealMgr->GetActServiceTSID(), TRUE);
    FitContent();
    return TRUE;
}

void CMiniTradePopupDlg::FitContent()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    const int nHeight = kTabHeader + m_nMaxDlgHeight;
    // The frame's share is added so that the client area gets the content's size: a window 316
    // wide with a client 300 wide gives a dx of 16.
    const int dx = rcWindow.Width() - rcClient.Width();
    const int dy = rcWindow.Height() - rcClient.Height();
    SetWindowPos(NULL, 0, 0, m_nMaxDlgWidth + dx, nHeight + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndTabs.MoveWindow(0, 0, m_nMaxDlgWidth, nHeight);
    if (m_pSymbolPanel != nullptr) {
        m_pSymbolPanel->MoveWindow(m_nMaxDlgWidth, 0, MINITRADE_SYMBOL_WIDTH, nHeight);
        m_pSymbolPanel->ShowWindow(SW_HIDE);
    }
}

void CMiniTradePopupDlg::SetTargetWnd(CWnd* pTarget)
{
    // The handle is kept beside the pointer because it can still be tested with IsWindow after the
    // target is gone.
    m_hWndTarget = pTarget != NULL ? pTarget->GetSafeHwnd() : NULL;
    SetOrderTarget(pTarget);
}

void CMiniTradePopupDlg::SetLoginState(LPCTSTR lpszTSID, BOOL bLoggedIn)
{
    m_strTSID = lpszTSID != NULL ? lpszTSID : "";
    m_bLoggedIn = bLoggedIn;
}

void CMiniTradePopupDlg::RefreshService(LPCTSTR pszTSID, BOOL bConnected)
{
    // A disconnect leaves the tabs as they are and only goes on to the base.
    if (bConnected) {
        HideAll();
        ShowTabs(-1);
    }
    CMiniTradeContainer::RefreshService(pszTSID, bConnected);
}

BOOL CMiniTradePopupDlg::FillOrder(const COrder* pOrder, const CTradeSvcMuc2* pTradeInfo)
{
    if (pOrder == NULL || pTradeInfo == NULL)
        return FALSE;
    // The form is handed the dialog's own copy, which does not depend on how long the caller keeps
    // its order.
    m_order = *pOrder;
    m_bFilled = TRUE;
    HideAll();
    ShowTabs(pOrder->GetLegKind());
    HandOrder(&m_order, FALSE);
    return TRUE;
}

void CMiniTradePopupDlg::Refresh()
{
    const CDealMgr* pDealMgr = DealMgr();
    SetLoginState(pDealMgr->GetActServiceTSID(), pDealMgr->TradeConnState(pDealMgr->GetActService()) == kConnected);
    RefreshService(m_strTSID, m_bLoggedIn);
}

void CMiniTradePopupDlg::ToggleSymbolPanel()
{
    m_bSymbolPanelShown = !m_bSymbolPanelShown;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CRect rcClient;
    GetClientRect(&rcClient);
    // With a widest form of 400 the client becomes 550 wide with the panel and 400 without; height
    // and position stay.
    const int nWidth = m_nMaxDlgWidth + (m_bSymbolPanelShown ? MINITRADE_SYMBOL_WIDTH : 0);
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, nWidth + rcWindow.Width() - rcClient.Width(), rcWindow.Height(),
        SWP_NOMOVE | SWP_NOOWNERZORDER);
    if (m_pSymbolPanel != nullptr)
        m_pSymbolPanel->ShowWindow(m_bSymbolPanelShown ? SW_SHOW : SW_HIDE);
}

LRESULT CMiniTradePopupDlg::OnFormRequest(LPARAM lParam)
{
    // The handle is tested first, so the stored pointer is not used once its window is gone.
    CWnd* pTarget = GetTargetWnd() != NULL ? GetOrderTarget() : nullptr;
    if (pTarget == nullptr) {
        ShowWindow(SW_HIDE);
        return 1;
    }
    if (lParam != 0)
        reinterpret_cast<COrder*>(lParam)->m_vOrigin = MUT_ORIGIN_MINITRADE;
    return pTarget->SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MUT_MINITRADE_SEND), lParam);
}

LRESULT CMiniTradePopupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MINITRADE_WM_TOGGLE_SYMBOLS) {
        ToggleSymbolPanel();
        return 1;
    }
    // Closing only hides it: the frame manager keeps the window.
    if (message == MUT_WM_MINITRADE && static_cast<int>(wParam) == MINITRADE_CODE_CLOSE) {
        ShowWindow(SW_HIDE);
        return 1;
    }
    return CMiniTradeContainer::WindowProc(message, wParam, lParam);
}
