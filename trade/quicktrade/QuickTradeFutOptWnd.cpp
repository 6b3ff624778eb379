#include "trade/quicktrade/QuickTradeFutOptWnd.h"

#include "outside/muTrade/Order.h"
#include "trade/quicktrade/CustomTradeWnd.h"
#include "trade/quicktrade/QuickTradeWndTimers.h"

BOOL CQuickTradeFutOptWnd::s_bAnyLoggedIn = FALSE;

BEGIN_MESSAGE_MAP(CQuickTradeFutOptWnd, CQuickTradeWndBase)
    ON_WM_TIMER()
    ON_MESSAGE(WM_ZUL_QT_REQUESTNOTIFY, OnRequestNotify)
    ON_MESSAGE(WM_ZUL_QT_REQUESTDONE, OnRequestDone)
    ON_MESSAGE(WM_ZUL_QT_TRADENOTIFY, OnTradeNotify)
END_MESSAGE_MAP()

CQuickTradeFutOptWnd::CQuickTradeFutOptWnd()
    : m_orderRequest(QT_TIMER_ORDER_TIMEOUT)
    , m_positionRequest(QT_TIMER_POSITION_TIMEOUT)
{
}

void CQuickTradeFutOptWnd::SetAccountState(void* pData, int nState)
{
    m_strTSID = pData != NULL ? static_cast<const char*>(pData) : "";
    m_bLoggedIn = nState != 0;
    if (!HasQuickBar())
        return;
    if (nState != 0) {
        QuickBarAccountState(pData, nState);
        COrder blank;
        if (!FillOrder(&blank) || !ChangeSymbol(blank.GetSymbol(), blank.GetLegKind()))
            TakeFirstContract();
        return;
    }
    DropSymbol();
    ClearPositions();
    CPtrArray none;
    ShowPanelOrders(none);
    ReloadPanel();
    QuickBarAccountState(pData, 0);
}

void CQuickTradeFutOptWnd::TakeFirstContract()
{
    CWnd* pPanel = GetSidePanelWnd();
    if (m_strSymbol.IsEmpty() && pPanel != NULL && pPanel->GetSafeHwnd() != NULL)
        pPanel->SendMessage(WM_COMMAND, CTW_IDC_CONTRACT1, 0);
}

void CQuickTradeFutOptWnd::StopQueries()
{
    for (UINT_PTR nTimer : {QT_TIMER_ORDER_TIMEOUT, QT_TIMER_POSITION_TIMEOUT, QT_TIMER_ORDER_QUERY, QT_TIMER_POSITION_QUERY})
        KillTimer(nTimer);
    m_orderRequest.Release();
    m_positionRequest.Release();
    m_book.Clear();
    ClearPositions();
}

void CQuickTradeFutOptWnd::ClearPositions()
{
    m_positions.clear();
}
