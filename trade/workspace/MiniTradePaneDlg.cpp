/*
 * Fills the pane with the base container's tabs and keeps their forms in step with the active
 * service's connection. The state is read once while the dialog is set up and afterwards follows
 * the kind 8 notices. The forms' requests go up through OnFormRequest to a target window that
 * itself arrives by message.
 */
#include "trade/workspace/MiniTradePaneDlg.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CMiniTradePaneDlg, CMiniTradeContainer)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const int kConnectedFlagOffset = 32;
}

CMiniTradePaneDlg::CMiniTradePaneDlg() : CMiniTradeContainer(MINITRADE_PANE_TEMPLATE_ID, TRUE) {}

BOOL CMiniTradePaneDlg::Create(CWnd* pParent)
{
    return CXTResizeDialog::Create(MINITRADE_PANE_TEMPLATE_ID, pParent);
}

BOOL CMiniTradePaneDlg::OnInitDialog()
{
    if (!CMiniTradeContainer::OnInitDialog())
        return FALSE;
    RefreshConnectState();
    CRect rc;
    GetClientRect(&rc);
    Layout(rc.Width(), rc.Height());
    HideAll();
    ShowTabs(-1);
    ShowWindow(SW_SHOW);
    StockMgr()->AddNotifyWnd(m_hWnd);
    return TRUE;
}

BOOL CMiniTradePaneDlg::RefreshConnectState()
{
    // States 2 and 3 both count as connected.
    const int nState = DealMgr()->TradeConnState(DealMgr()->GetActService());
    RefreshService(DealMgr()->GetActServiceTSID(), nState == 2 || nState == 3);
    return TRUE;
}

void CMiniTradePaneDlg::Layout(int cx, int cy)
{
    if (m_wndTabs.GetSafeHwnd() != NULL && m_wndTabs.IsWindowEnabled())
        m_wndTabs.MoveWindow(0, 0, cx, cy);
    // A size message can come before these windows exist, so each is checked first. The panel is
    // placed to the right of the widest form but hidden again at every layout.
    if (m_pSymbolPanel != nullptr && m_pSymbolPanel->GetSafeHwnd() != NULL) {
        m_pSymbolPanel->MoveWindow(m_nMaxDlgWidth, 0, MINITRADE_SYMBOL_WIDTH, cy);
        m_pSymbolPanel->ShowWindow(SW_HIDE);
    }
}

void CMiniTradePaneDlg::OnSize(UINT nType, int cx, int cy)
{
    Layout(cx, cy);
    CMiniTradeContainer::OnSize(nType, cx, cy);
}

LRESULT CMiniTradePaneDlg::OnFormRequest(LPARAM lParam)
{
    if (m_pOrderTarget == nullptr || m_pOrderTarget->GetSafeHwnd() == NULL)
        return 1;
    return m_pOrderTarget->SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MUT_MINITRADE_SEND), lParam);
}

LRESULT CMiniTradePaneDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MINITRADE_WM_ORDER_TARGET:
        SetOrderTarget(reinterpret_cast<CWnd*>(wParam));
        return 1;
    case MINITRADE_WM_CONN_NOTICE:
        if (wParam == 8 && lParam != 0) {
            int nConnected = 0;
            // The flag is an int 32 bytes into the notice; copying it out asks no alignment of
            // that address.
            std::memcpy(&nConnected, reinterpret_cast<const char*>(lParam) + kConnectedFlagOffset, sizeof(nConnected));
            RefreshService(DealMgr()->GetActServiceTSID(), nConnected != 0);
        }
        return 1;
    case MINITRADE_WM_TOGGLE_SYMBOLS:
        // Answered here so that the pane's panel stays hidden.
        return 1;
    default:
        return CMiniTradeContainer::WindowProc(message, wParam, lParam);
    }
}

void CMiniTradePaneDlg::OnDestroy()
{
    // Pairs with AddNotifyWnd in OnInitDialog and has to run while m_hWnd is still valid.
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    CMiniTradeContainer::OnDestroy();
}
