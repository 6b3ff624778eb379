/*
 * Builds the stock quick-trade window from a quick bar and a ladder, and turns their requests into
 * order queries and orders. The bar supplies the symbol and account, while m_setting and m_keyPool
 * are shared with the ladder. Whatever asks for fresh orders ends in Refresh, which only arms a
 * short timer; OnTimer then sends the query, and m_request holds it until it is answered or times
 * out. OnCreate must succeed before the panes are usable, so most methods check their pointers.
 */
#include "trade/quicktrade/QuickTradeStockWnd.h"

#include "base/KeyPoolName.h"
#include "outside/muTrade/Order.h"
#include "trade/quicktrade/QTLadderWnd2.h"
#include "trade/quicktrade/QuickBarWnd2.h"
#include "trade/quicktrade/TradeAgent.h"

namespace {

const int kQuickBarHeight = 130;
const UINT_PTR kTimeoutTimer = 1;
const UINT_PTR kQueryTimer = 2;
} // namespace

BEGIN_MESSAGE_MAP(CQuickTradeStockWnd, CQuickTradeWndBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_ZUL_QT_REQUESTNOTIFY, OnRequestNotify)
    ON_MESSAGE(WM_ZUL_QT_REQUESTDONE, OnRequestDone)
    ON_MESSAGE(WM_ZUL_QT_TRADENOTIFY, OnTradeNotify)
END_MESSAGE_MAP()

CQuickTradeStockWnd::CQuickTradeStockWnd()
    : m_request(kTimeoutTimer)
{
}

CQuickTradeStockWnd::~CQuickTradeStockWnd()
{
    // Destroyed here, while this class's message map and panes still exist; from a base destructor
    // OnDestroy would no longer be reached.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

int CQuickTradeStockWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    JoinTradeSide();
    m_keyPool.Init(ZUL_KEYPOOL_NAME);
    m_setting.Load();
    CRect rect(0, 0, 0, 0);
    m_pLadder = std::make_unique<CQTLadderWnd2>();
    m_pQuickBar = std::make_unique<CQuickBarWnd2>();
    // The panes start with an empty rectangle and get their places in OnSize. Returning -1 makes
    // the window's creation fail, so OnDestroy has to cope with panes that were only partly made.
    if (!m_pLadder->Create(this, rect) || !m_pQuickBar->Create(this, rect))
        return -1;
    m_pLadder->SetKeyPool(&m_keyPool);
    m_pLadder->SetOwner(this);
    m_pLadder->ApplySettings(&m_setting);
    return 0;
}

void CQuickTradeStockWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx == 0 || cy == 0)
        return;
    if (m_pLadder != NULL && m_pLadder->GetSafeHwnd() != NULL) {
        // With a client area of 520 by 640, the bar takes the top 130 and the ladder the remaining
        // 510.
        m_pLadder->MoveWindow(0, kQuickBarHeight, cx, cy - kQuickBarHeight);
        m_pLadder->Invalidate();
    }
    if (m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL)
        m_pQuickBar->MoveWindow(0, 0, cx, kQuickBarHeight);
}

void CQuickTradeStockWnd::OnDestroy()
{
    // Notices and timers are stopped first, so that none starts new work while the panes go. The
    // ladder was given a pointer to m_keyPool and is therefore destroyed before the pool is
    // cleared.
    LeaveTradeSide();
    KillTimer(kTimeoutTimer);
    KillTimer(kQueryTimer);
    if (m_pLadder != NULL && m_pLadder->GetSafeHwnd() != NULL)
        m_pLadder->DestroyWindow();
    m_pLadder.reset();
    m_keyPool.ClearPoolStockKey();
    if (m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL)
        m_pQuickBar->DestroyWindow();
    m_pQuickBar.reset();
    m_request.Release();
    m_book.Clear();
    CWnd::OnDestroy();
}

void CQuickTradeStockWnd::InitSettings(CTradeBarSetting2* pSetting)
{
    if (pSetting == NULL)
        return;
    ApplySettings(pSetting, FALSE);
    if (m_pQuickBar == NULL)
        return;
    int nKind = 0;
    CString strSymbol;
    m_pQuickBar->GetCurrentTab(nKind, strSymbol);
    m_pQuickBar->SetOwner(this);
    ChangeSymbol(strSymbol, nKind);
}

void CQuickTradeStockWnd::SetAccountState(void* pData, int nState)
{
    if (nState == 0) {
        DropSymbol();
        if (m_pQuickBar != NULL) {
            m_pQuickBar->ResetBar();
            m_pQuickBar->SetAccountState(pData, 0);
        }
        return;
    }
    if (m_pQuickBar == NULL)
        return;
    m_pQuickBar->SetAccountState(pData, nState);
    // The blank order only carries the symbol out of the bar, which must have taken the login
    // state first.
    COrder blank;
    m_pQuickBar->FillOrder(&blank);
    ChangeSymbol(blank.GetSymbol(), blank.GetLegKind());
}

BOOL CQuickTradeStockWnd::ChangeSymbol(const CString& strSymbol, int)
{
    // SwitchSymbol's result has three cases: negative fails, zero succeeds with nothing more to
    // do, and positive goes on to query the orders. The kind is ignored because the account's kind
    // chooses the query.
    const int nSwitched = SwitchSymbol(strSymbol);
    if (nSwitched <= 0)
        return nSwitched == 0;
    if (m_pLadder != NULL)
        m_pLadder->SetOwner(this);
    return Refresh();
}

BOOL CQuickTradeStockWnd::ApplySettings(CTradeBarSetting2* pSetting, BOOL bNotify)
{
    if (pSetting == NULL)
        return FALSE;
    // A caller may pass the record it got from GetSettings; the copy is then skipped and the
    // settings are just applied again.
    if (pSetting != &m_setting)
        m_setting = *pSetting;
    if (m_pLadder != NULL)
        m_pLadder->ApplySettings(&m_setting);
    if (bNotify)
        PostSettingsNotice();
    return TRUE;
}

BOOL CQuickTradeStockWnd::RequestRefresh(int)
{
    return Refresh();
}

BOOL CQuickTradeStockWnd::TrimFinished()
{
    return Refresh();
}

BOOL CQuickTradeStockWnd::ResetQuery()
{
    // The next query copies this 0 into its flag, and StartQuery then puts it back to 1.
    m_nQueryWord = 0;
    return Refresh();
}

BOOL CQuickTradeStockWnd::Refresh()
{
    // Setting a timer that is already running restarts it, so a burst of calls leads to one query.
    if (GetSafeHwnd() != NULL)
        SetTimer(kQueryTimer, 1, NULL);
    return TRUE;
}

void CQuickTradeStockWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kTimeoutTimer) {
        // Windows timers repeat, so each is killed at its first tick to act only once.
        KillTimer(nIDEvent);
        m_request.Cancel();
    } else if (nIDEvent == kQueryTimer) {
        KillTimer(nIDEvent);
        SendOrderQuery();
    }
    CWnd::OnTimer(nIDEvent);
}

BOOL CQuickTradeStockWnd::SendOrder(int nSide, int nPriceType, double dPrice)
{
    return SendPriceOrder(nSide, nPriceType, dPrice);
}

BOOL CQuickTradeStockWnd::SendOrders(int nSide, int nPriceType, const CArray<double, double>& prices)
{
    return SendPriceOrders(nSide, nPriceType, prices);
}

BOOL CQuickTradeStockWnd::FillOrder(COrder* pOrder)
{
    return m_pQuickBar != NULL && m_pQuickBar->FillOrder(pOrder);
}

BOOL CQuickTradeStockWnd::GetAccount(AccInfo* pAccount)
{
    return m_pQuickBar != NULL && m_pQuickBar->GetAccount(pAccount);
}

CQTLadderHost* CQuickTradeStockWnd::GetLadderHost() const
{
    return m_pLadder.get();
}
