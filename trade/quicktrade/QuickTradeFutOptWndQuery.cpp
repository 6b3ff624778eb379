#include "trade/quicktrade/QuickTradeFutOptWnd.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/quicktrade/QTOrderLookup.h"
#include "trade/quicktrade/QuickTradeWndTimers.h"
#include "trade/viewbase/MarketClock.h"

namespace {

// The flag of an open position, as the side panels read it.
const DWORD kOpenPositionFlag = 0x10;

// Futures and options, as the order queries take the trade type.
const int kFutOptTradeType = 7;
const int kOrderKind = 0;
const int kPositionKind = 1;

int TradeDateNumber(const CString& strTSID)
{
    MUS_TDATE date {};
    if (MUSGetTDate(strTSID, CDealMgr::ConvertTT2TDateType(kFutOptTradeType), &date, NULL))
        return CQTOrderLookup::DateNumber(date.nTDate);
    return MarketTodayNumber();
}

} // namespace

BOOL CQuickTradeFutOptWnd::Refresh()
{
    if (GetSafeHwnd() == NULL)
        return TRUE;
    SetTimer(QT_TIMER_ORDER_QUERY, 1, NULL);
    SetTimer(QT_TIMER_POSITION_QUERY, 1, NULL);
    return TRUE;
}

BOOL CQuickTradeFutOptWnd::RequestRefresh(int nWhat)
{
    if (nWhat == 1)
        Refresh();
    return TRUE;
}

BOOL CQuickTradeFutOptWnd::TrimFinished()
{
    m_book.RequestTrim();
    return Refresh();
}

BOOL CQuickTradeFutOptWnd::ResetQuery()
{
    m_book.ResetTrim();
    m_nOrderWord = 0;
    m_nPositionWord = 0;
    return Refresh();
}

void CQuickTradeFutOptWnd::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case QT_TIMER_ORDER_TIMEOUT:
    case QT_TIMER_POSITION_TIMEOUT:
        KillTimer(nIDEvent);
        (nIDEvent == QT_TIMER_ORDER_TIMEOUT ? m_orderRequest : m_positionRequest).Cancel();
        break;
    case QT_TIMER_ORDER_QUERY:
        KillTimer(nIDEvent);
        SendOrderQuery();
        break;
    case QT_TIMER_POSITION_QUERY:
        KillTimer(nIDEvent);
        SendPositionQuery();
        break;
    default:
        CWnd::OnTimer(nIDEvent);
        break;
    }
}

BOOL CQuickTradeFutOptWnd::StartQuery(ITSObject* pObject, CTSPtr<ITSRequest> request, int nKind)
{
    (nKind == kOrderKind ? m_nOrderWord : m_nPositionWord) = 1;
    ZKP_ACCOUNT_INFO account;
    return FillRequestAccount(pObject, &account)
        && (nKind == kOrderKind ? m_orderRequest : m_positionRequest).Start(this, std::move(request), account, nKind);
}

void CQuickTradeFutOptWnd::SendOrderQuery()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(DealMgr()->GetActServiceTSID());
    if (!object)
        return;
    ZKP_TFX_QUERY_INFO info;
    info.nDate = 1;
    info.nTradeType = COrderUtil::Transform(kFutOptTradeType);
    info.nFlag = m_nOrderWord;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryAll(object.Get(), &request, &info) == 0 || !request)
        return;
    StartQuery(object.Get(), std::move(request), kOrderKind);
}

void CQuickTradeFutOptWnd::SendPositionQuery()
{
    const CString strTSID = DealMgr()->GetActServiceTSID();
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(strTSID);
    if (!object)
        return;
    ZKP_TFX_QUERYOI_INFO info;
    info.nDate = TradeDateNumber(strTSID);
    info.nTradeType = COrderUtil::Transform(kFutOptTradeType);
    info.nFlag = m_nPositionWord;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryOI(object.Get(), &request, &info) == 0 || !request)
        return;
    StartQuery(object.Get(), std::move(request), kPositionKind);
}

LRESULT CQuickTradeFutOptWnd::OnRequestNotify(WPARAM, LPARAM lParam)
{
    if (lParam != kOrderKind && lParam != kPositionKind)
        return 1;
    (lParam == kOrderKind ? m_orderRequest : m_positionRequest).Notified(this, lParam);
    return 1;
}

LRESULT CQuickTradeFutOptWnd::OnRequestDone(WPARAM, LPARAM lParam)
{
    if (lParam != kOrderKind && lParam != kPositionKind)
        return 1;
    CTSPtr<ITSResult> result = (lParam == kOrderKind ? m_orderRequest : m_positionRequest).TakeResult(this);
    if (result && lParam == kOrderKind)
        OnOrderResult(result.Get());
    else if (result)
        OnPositionResult(result.Get());
    return 1;
}

void CQuickTradeFutOptWnd::OnOrderResult(ITSResult* pResult)
{
    AccInfo account;
    GetAccount(&account);
    std::vector<std::unique_ptr<COrder>> orders;
    if (CQTOrderLookup::ReadFutOptOrders(pResult, m_strSymbol, account, orders))
        ShowOrders(orders);
}

void CQuickTradeFutOptWnd::ShowOrders(std::vector<std::unique_ptr<COrder>>& orders)
{
    CPtrArray list;
    ShowResult(orders, list);
    ShowPanelOrders(list);
}

void CQuickTradeFutOptWnd::OnPositionResult(ITSResult* pResult)
{
    const ZKP_FILTER_INFO filter = CQTOrderLookup::SymbolFilter(m_strSymbol);
    CTSPtr<ITSResultTFXQueryOI> typed;
    if (ZKPResult_TFXQueryOI(pResult, &typed, &filter) == 0 || !typed)
        return;
    AccInfo account;
    GetAccount(&account);
    ClearPositions();
    CPtrArray list;
    for (int i = 0; i < typed->GetCount(); ++i) {
        auto pPosition = std::make_unique<COrder>();
        if (!ImportFutOptQueryOIData(pPosition.get(), typed->GetRecord(i)))
            continue;
        // The panels read an open position by its flag and price it at its cost.
        pPosition->m_dwFlags |= kOpenPositionFlag;
        pPosition->SetPrice(pPosition->m_dMatchPrice);
        CQTOrderLookup::StampAccount(pPosition.get(), account);
        list.Add(pPosition.get());
        m_positions.push_back(std::move(pPosition));
    }
    ShowPanelPositions(list);
}
