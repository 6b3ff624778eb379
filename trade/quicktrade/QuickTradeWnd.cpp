#include "trade/quicktrade/QuickTradeWnd.h"

#include "app/KeyPoolName.h"
#include "app/muApp.h"
#include "frame/FrameMgr.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "quotedata/StockMgr.h"
#include "trade/quicktrade/QTLadderWnd.h"
#include "trade/quicktrade/QuickBarWnd.h"
#include "trade/quicktrade/SymbolAgent.h"
#include "trade/quicktrade/TradeAgent.h"

#include <cmath>

namespace {

const CMULog s_log;

// The two refresh steps: the orders, then the ladder.
const UINT_PTR kOrdersStep = 3;
const UINT_PTR kLadderStep = 4;
// The quick bar's height over the ladder.
const int kQuickBarHeight = 60;
// Shown when an order has no trade date.
const UINT kNoTradeDateText = 37021;
// Price kind 4: at the market.
const int kMarketPrice = 4;

BOOL IsFutOpt(const COrder& order)
{
    return order.m_nDeal == 1 || order.m_nDeal == 2;
}

BOOL IsWorking(const COrder& order)
{
    return (order.m_dwFlags2 & MUT_OA_CANCEL) != 0;
}

} // namespace

BOOL CQuickTradeWnd::s_bAnyLoggedIn = FALSE;

BEGIN_MESSAGE_MAP(CQuickTradeWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteData)
END_MESSAGE_MAP()

CQuickTradeWnd::CQuickTradeWnd() = default;

CQuickTradeWnd::~CQuickTradeWnd()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    m_agents.NotifyHostDestroyed(this);
}

BOOL CQuickTradeWnd::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    return CWnd::Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, nID);
}

void CQuickTradeWnd::SetLoginState(LPCTSTR lpszTSID, BOOL bLoggedIn)
{
    m_strTSID = lpszTSID != NULL ? lpszTSID : "";
    m_bLoggedIn = bLoggedIn;
    if (m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL)
        m_pQuickBar->SetAccountState(m_strTSID.IsEmpty() ? NULL : const_cast<char*>(m_strTSID.GetString()), bLoggedIn ? 1 : 0);
}

int CQuickTradeWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_keyPool.Init(ZUL_KEYPOOL_NAME);
    m_setting.Load();
    CRect rect(0, 0, 0, 0);
    m_pLadder = std::make_unique<CQTLadderWnd>();
    m_pQuickBar = std::make_unique<CQuickBarWnd>();
    if (!m_pLadder->Create(this, rect) || !m_pQuickBar->Create(this, rect))
        return -1;
    for (CMuAgent* pAgent : { static_cast<CMuAgent*>(new CTradeAgent(this)), static_cast<CMuAgent*>(new CSymbolAgent(this)) }) {
        m_pLadder->AddAgent(pAgent);
        m_agents.Add(pAgent);
    }
    for (CMuAgent* pAgent : { static_cast<CMuAgent*>(new CTradeAgent(this)), static_cast<CMuAgent*>(new CSymbolAgent(this)) }) {
        m_pQuickBar->GetAgents().Add(pAgent);
        m_agents.Add(pAgent);
    }
    m_pLadder->SetKeyPool(&m_keyPool);
    m_pLadder->ApplySettings(&m_setting);
    ApplyVolumes();
    // The hub's windows see a record before its keys' round ends: here the
    // key of the symbol takes it once.
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
    return 0;
}

void CQuickTradeWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    const int nBar = std::min(kQuickBarHeight, cy);
    if (m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL)
        m_pQuickBar->MoveWindow(0, 0, cx, nBar);
    if (m_pLadder != NULL && m_pLadder->GetSafeHwnd() != NULL)
        m_pLadder->MoveWindow(0, nBar, cx, cy - nBar);
}

void CQuickTradeWnd::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    KillTimer(kOrdersStep);
    KillTimer(kLadderStep);
    // The ladder goes first, while its agents can still leave the list; the
    // quick bar's are detached before it goes.
    if (m_pLadder != NULL && m_pLadder->GetSafeHwnd() != NULL)
        m_pLadder->DestroyWindow();
    m_pLadder.reset();
    m_agents.NotifyHostDestroyed(this);
    if (m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL)
        m_pQuickBar->DestroyWindow();
    m_pQuickBar.reset();
    m_setting.Save();
    CWnd::OnDestroy();
}

LRESULT CQuickTradeWnd::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    // The pool holds the symbol's key only.
    if (m_keyPool.DoZNSDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam)) != 0
        && m_pLadder != NULL)
        m_pLadder->Refresh();
    return 0;
}

BOOL CQuickTradeWnd::SendOrders(CPtrArray* pOrders, int nAuth)
{
    if (m_pQuickBar == NULL || pOrders == NULL || pOrders->IsEmpty())
        return FALSE;
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i) {
        COrder* pOrder = static_cast<COrder*>(pOrders->GetAt(i));
        if (pOrder == NULL || !m_pQuickBar->FillOrder(pOrder))
            return FALSE;
        if (IsFutOpt(*pOrder) && pOrder->GetPriceType() == kMarketPrice)
            pOrder->SetTimeInForce('I');
        s_log(MULOG_LEVEL_TRACE).Write("QuickBarSendOrder ID = %s Name = %s", pOrder->GetSymbol(), pOrder->GetName());
        if (!DealMgr()->GetOrderTDate(pOrder)) {
            ShowMessageID(this, kNoTradeDateText, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        pOrder->m_tOrderTime = CTime::GetCurrentTime().GetTime();
    }
    int nTaken = 0;
    DealMgr()->SendOrder(*pOrders, nAuth, &nTaken, this, GetFrameMgr(), m_setting.GetSendFlag());
    if (nAuth == MUT_AUTH_NEW)
        KeepAccepted(*pOrders);
    ScheduleRefresh();
    return TRUE;
}

BOOL CQuickTradeWnd::SendOrder(COrder* pOrder, int nAuth)
{
    if (pOrder == NULL)
        return FALSE;
    CPtrArray orders;
    orders.Add(pOrder);
    return SendOrders(&orders, nAuth);
}

void CQuickTradeWnd::KeepAccepted(const CPtrArray& orders)
{
    for (INT_PTR i = 0; i < orders.GetSize(); ++i) {
        const COrder* pOrder = static_cast<const COrder*>(orders[i]);
        if ((pOrder->m_dwFlags & MUT_ORDER_ACCEPTED) != 0)
            m_orders.push_back(std::make_unique<COrder>(*pOrder));
    }
}

template <class TPredicate>
BOOL CQuickTradeWnd::CancelWhere(TPredicate match)
{
    CPtrArray batch;
    for (const auto& pOrder : m_orders)
        if (IsWorking(*pOrder) && match(*pOrder))
            batch.Add(pOrder.get());
    if (batch.IsEmpty())
        return FALSE;
    int nTaken = 0;
    DealMgr()->SendOrder(batch, MUT_AUTH_CANCEL, &nTaken, this);
    for (INT_PTR i = 0; i < batch.GetSize(); ++i) {
        COrder* pOrder = static_cast<COrder*>(batch[i]);
        if (!IsWorking(*pOrder))
            pOrder->m_nCancelQty = pOrder->GetQuantity() - pOrder->m_nMatchQty;
    }
    ScheduleRefresh();
    return TRUE;
}

BOOL CQuickTradeWnd::CancelAt(double dPrice, int nBS)
{
    return CancelWhere([&](const COrder& order) {
        return order.GetSide() == nBS && std::fabs(order.GetPrice() - dPrice) < 1e-6;
    });
}

BOOL CQuickTradeWnd::CancelSide(int nBS)
{
    return CancelWhere([&](const COrder& order) { return order.GetSide() == nBS; });
}

BOOL CQuickTradeWnd::OnAgentNotify(int nCode)
{
    if (nCode == 1)
        ScheduleRefresh();
    return TRUE;
}

BOOL CQuickTradeWnd::Requery()
{
    m_bRequery = TRUE;
    ScheduleRefresh();
    return TRUE;
}

BOOL CQuickTradeWnd::ResetQuery()
{
    for (long long& nPos : m_anQueryPos)
        nPos = 0;
    ScheduleRefresh();
    return TRUE;
}

CPtrArray& CQuickTradeWnd::WorkingOrders()
{
    m_working.RemoveAll();
    for (const auto& pOrder : m_orders)
        if (pOrder->GetSymbol() == m_strSymbol)
            m_working.Add(pOrder.get());
    return m_working;
}

void CQuickTradeWnd::ScheduleRefresh()
{
    if (GetSafeHwnd() == NULL)
        return;
    SetTimer(kOrdersStep, 1, NULL);
    SetTimer(kLadderStep, 1, NULL);
}

void CQuickTradeWnd::MoveQueryStart()
{
    for (auto it = m_orders.rbegin(); it != m_orders.rend(); ++it) {
        const COrder& order = **it;
        if (order.m_nMatchQty + order.m_nCancelQty != order.GetQuantity())
            break;
        m_anQueryPos[0] = order.m_tOrderTime;
    }
    m_bRequery = FALSE;
}

void CQuickTradeWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kOrdersStep && nIDEvent != kLadderStep) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    KillTimer(nIDEvent);
    if (nIDEvent == kOrdersStep && m_bRequery)
        MoveQueryStart();
    if (nIDEvent == kLadderStep && m_pLadder != NULL)
        m_pLadder->SetWorkingOrders(&WorkingOrders());
}

BOOL CQuickTradeWnd::ApplyParam(CTradeBarSetting* pSet, BOOL bNotify)
{
    if (pSet == NULL)
        return FALSE;
    if (pSet != &m_setting)
        m_setting = *pSet;
    if (m_pLadder != NULL)
        m_pLadder->ApplySettings(&m_setting);
    ApplyVolumes();
    if (bNotify) {
        m_setting.Save();
        CWnd* pFrameMgr = GetFrameMgr();
        CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
        if (pFrameMgr != NULL && pFrameMgr->GetSafeHwnd() != NULL)
            pFrameMgr->PostMessage(WM_ZUL_QUICKTRADESETTINGS,
                reinterpret_cast<WPARAM>(pParent != NULL ? pParent->GetSafeHwnd() : NULL), 0);
    }
    return TRUE;
}

void CQuickTradeWnd::ApplyVolumes()
{
    if (m_pQuickBar == NULL)
        return;
    CUIntArray volumes;
    m_setting.GetVolumes(volumes);
    m_pQuickBar->SetVolArray(volumes);
}

BOOL CQuickTradeWnd::SetSymbol(const CString& strSymbol, int nDeal)
{
    if (strSymbol.IsEmpty())
        return FALSE;
    if (strSymbol == m_strSymbol)
        return TRUE;
    // The new key first, so that a symbol it cannot hold leaves the old.
    if (!m_keyPool.AddPoolStockKey(strSymbol, TRUE, TRUE, FALSE))
        return FALSE;
    if (!m_strSymbol.IsEmpty())
        m_keyPool.DelPoolStockKey(m_strSymbol);
    m_strSymbol = strSymbol;
    m_nDeal = nDeal;
    if (m_pLadder != NULL)
        m_pLadder->SetSymbol(m_strSymbol);
    if (m_pQuickBar != NULL)
        m_pQuickBar->SetSymbol(nDeal, m_strSymbol);
    ScheduleRefresh();
    return TRUE;
}

BOOL CQuickTradeWnd::ToggleOrderPanel()
{
    return FALSE;
}
