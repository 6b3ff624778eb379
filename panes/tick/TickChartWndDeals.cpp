/*
 * Keeps the chart's deals and alert prices current and asks for a repaint when they change. The
 * window registers with the trade center; a deal notification then reloads the orders, groups them
 * by minute and price, and invalidates the price plot. The two order arrays own the COrder
 * objects, while the mark map merely points into them, so they have to be rebuilt and cleared
 * together. Alert prices are copied out as strings, so painting needs no access to the alert
 * manager.
 */
#include "panes/tick/TickChartWnd.h"

#include "servers/MgrAlert.h"
#include "servers/ServerModules.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"

#include <ctime>

namespace {

CTradeCenter* TradeCenter()
{
    CDealMgr* pMgr = DealMgr();
    return pMgr != NULL ? pMgr->GetTradeCenter() : NULL;
}

} // namespace

BOOL CTickChartWnd::AddTradeCenterNotify()
{
    CTradeCenter* pCenter = TradeCenter();
    return pCenter != NULL && GetSafeHwnd() != NULL && pCenter->AddNotifyWnd(GetSafeHwnd());
}

// Passes the current window handle, so it has to run while the window still exists.
BOOL CTickChartWnd::RemoveTradeCenterNotify()
{
    CTradeCenter* pCenter = TradeCenter();
    return pCenter != NULL && pCenter->RemoveNotifyWnd(GetSafeHwnd());
}

BOOL CTickChartWnd::LoadDealMarks()
{
    // Clearing first means a failed load leaves no old marks behind.
    ClearDeals();
    CTradeCenter* pCenter = TradeCenter();
    CStockKey* pKey = GetStockKey();
    if (pCenter == NULL || pKey == NULL)
        return FALSE;
    CString strID;
    pKey->GetID(strID, 0);
    const int nDealType = pCenter->GetDealType(pKey);
    pCenter->GetQueryData(&m_arrDealsA, "", nDealType, 0, strID);
    pCenter->GetQueryData(&m_arrDealsB, "", nDealType, 1, strID);
    // Orders and fills of one minute and price are grouped apart.
    auto group = [&](const CPtrArray& deals, LPCTSTR lpszFormat) {
        for (INT_PTR i = 0; i < deals.GetSize(); ++i) {
            auto* pOrder = static_cast<COrder*>(deals[i]);
            if (pOrder == NULL)
                continue;
            const std::pair<long, long> spot = GetDealSpot(pKey, *pOrder);
            CString strKey;
            strKey.Format(lpszFormat, spot.first, spot.second);
            m_mapDealMarks[strKey].push_back(pOrder);
        }
    };
    group(m_arrDealsA, "%ld_%ld");
    group(m_arrDealsB, "%ld%ld");
    return TRUE;
}

// The quote lookup's result is ignored on purpose: on FALSE nPrice still holds the order's own
// price. The group keeps the quote price read here until the next load.
std::pair<long, long> CTickChartWnd::GetDealSpot(CStockKey* pKey, const COrder& deal)
{
    int nPrice = GetDealPrice(pKey, deal);
    GetDealQuotePrice(pKey, deal.GetPriceType(), deal.m_nPriceFormat, &nPrice);
    const tm local = LocalDealTime(deal);
    return {local.tm_hour * 3600L + local.tm_min * 60L, nPrice};
}

BOOL CTickChartWnd::LoadAlertPrices()
{
    // Emptied before the checks, so without a key or an alert manager no old price remains.
    m_arrAlertPrices.RemoveAll();
    CStockKey* pKey = GetStockKey();
    CMgrAlert* pMgrAlert = GetMgrAlert();
    CMuAlertMgr* pAlerts = pMgrAlert != NULL ? pMgrAlert->getAlertMgr() : NULL;
    if (pKey == NULL || pAlerts == NULL)
        return FALSE;
    CString strID;
    pKey->GetID(strID, 0);
    // Held only for the copy, never while drawing, so the alert worker never waits on a paint.
    CMuAlertMgr::AlertWLock lock(pAlerts);
    for (const CMuAlertCondition& condition : pAlerts->AlertMap(strID)) {
        CString strPrice;
        // %g drops trailing zeros, so 12.50 is stored as "12.5".
        strPrice.Format("%g", condition.dPrice);
        m_arrAlertPrices.Add(strPrice);
    }
    return TRUE;
}

void CTickChartWnd::ClearDeals()
{
    // The map goes first because its pointers refer to the orders deleted below.
    m_mapDealMarks.clear();
    for (CPtrArray* pDeals : {&m_arrDealsA, &m_arrDealsB}) {
        for (INT_PTR i = 0; i < pDeals->GetSize(); ++i)
            delete static_cast<COrder*>((*pDeals)[i]);
        pDeals->RemoveAll();
    }
}

void CTickChartWnd::InvalidatePricePlot()
{
    CRect rc;
    if (GetSafeHwnd() != NULL && GetPriceChartRect(NULL, &rc) && !rc.IsRectEmpty()) {
        // Without the reset the next paint could resume from a remembered anchor and redraw just
        // part of the plot. The rectangle is invalidated without erasing the background.
        m_redrawAnchors.Reset();
        InvalidateRect(&rc, FALSE);
    }
}

LRESULT CTickChartWnd::OnAlertChange(WPARAM wParam, LPARAM lParam)
{
    if (wParam == MUS_NOTIFY_LOGIN && lParam == 0) {
        Invalidate(FALSE);
    } else if (wParam == MUS_NOTIFY_COMMAND) {
        // The prices must be reloaded before the plot is invalidated; other notifications do
        // nothing.
        LoadAlertPrices();
        InvalidatePricePlot();
    }
    return 0;
}

LRESULT CTickChartWnd::OnDealChange(WPARAM, LPARAM)
{
    // The result is not needed: after a failed load the map is empty, and the repaint removes the
    // marks.
    LoadDealMarks();
    InvalidatePricePlot();
    return 0;
}
