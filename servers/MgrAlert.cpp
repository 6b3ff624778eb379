/*
 * Joins the outside alert manager to the module life cycle and turns an alert into an order
 * ticket. InitPos keeps the parent window, through which OrderFromAlert later finds the first main
 * window, and TermPre shuts the alert manager down. For an order, the symbol becomes a stock key,
 * the key's types decide the order's fields, and the finished order is posted to the main window.
 */
#include "servers/MgrAlert.h"

#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "base/TimeCostLog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "quotedata/StockMgr.h"
#include "trade/workspace/TradePaneManager.h"

#include <memory>

CMgrAlert::CMgrAlert() : CMuAlertMgr(TRUE), CMgrBase("MgrAlert"), m_pParentWnd(NULL) {}

BOOL CMgrAlert::InitPos(CWnd* pParent)
{
    CTimeCostLog cost("MgrAlert InitPos");
    m_pParentWnd = pParent;
    try {
        return Init(GetAppPath(NULL) + "\\user\\data\\", GetAppId(), pParent,
            GetAppPath(NULL) + "\\User\\Sound\\");
    } catch (...) {
        // An exception from Init counts as a failed start and does not reach the caller.
        return FALSE;
    }
}

BOOL CMgrAlert::TermPre()
{
    CTimeCostLog cost("MgrAlert TermPre");
    Fini();
    return CMgrBase::TermPre();
}

BOOL CMgrAlert::TermPos()
{
    CTimeCostLog cost("MgrAlert TermPos");
    return CMgrBase::TermPos();
}

LRESULT CMgrAlert::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    return OnZNSDataNotify(wParam, lParam);
}

CMUSymbolListMgr* CMgrAlert::GetSymbolListMgr()
{
    CStockMgr* pStockMgr = g_pStockMgr;
    return pStockMgr != NULL ? pStockMgr->GetSymbolListMgr() : NULL;
}

CSymbolTableMgr* CMgrAlert::GetSymbolTableMgr()
{
    CStockMgr* pStockMgr = g_pStockMgr;
    return pStockMgr != NULL ? pStockMgr->GetSymbolTableMgr() : NULL;
}

BOOL CMgrAlert::SetKWAlertConditionInfo(LPCTSTR lpszInfo)
{
    return CMuAlertMgr::SetKWAlertConditionInfo(lpszInfo);
}

// Type 6 is the one case where the sub-type matters: sub-type 1 gives 10, another sub-type 5. A
// type not listed gives 0.
int CMgrAlert::ProductKindOf(int nSymbolType, int nSubType)
{
    switch (nSymbolType) {
    case 6:
        return nSubType == 1 ? 10 : 5;
    case 9:
        return 6;
    case 12:
        return 9;
    case 16:
        return 199;
    default:
        return 0;
    }
}

void CMgrAlert::FillAlertOrder(COrder& order, int nSymbolType, int nSubType, char cPriceFlag, double dPrice, int nSide)
{
    int nKind = ProductKindOf(nSymbolType, nSubType);
    order.SetProductKind(nKind);
    // The market is derived from the kind and the product code from the market, so these steps
    // must keep their order.
    order.SetMarket(COrderUtil::Transform(nKind));
    order.SetProductCode(COrderUtil::Convert(order.GetMarket()));
    order.SetSide(nSide == 1 ? 'S' : 'B');
    order.SetPriceType(0);
    order.SetOrderType(0);
    order.SetOrderType2(0);
    order.SetTimeInForce('R');
    order.SetRecord(1);
    // The marker is compared exactly and must arrive unrounded. For symbol type 6 it gives price
    // type 4, time in force 'I' and price 0; for type 12 the time in force stays 'R'.
    if (dPrice == ALERT_MARKET_PRICE) {
        order.SetPriceType(4);
        if (nSymbolType == 6 || nSymbolType == 9)
            order.SetTimeInForce('I');
        order.SetPrice(0);
        return;
    }
    // The price is used only under flag '0'; with another flag the order carries 0.
    order.SetPrice(cPriceFlag == '0' ? dPrice : 0);
}

void CMgrAlert::OrderFromAlert(CString strSymbol, char cPriceFlag, double dPrice, int nSide)
{
    // The cast gives NULL both for no parent and for a parent without frame services, and the
    // order is then dropped without a message.
    auto* pFrameMgr = dynamic_cast<IFrameServices*>(m_pParentWnd);
    IMainWindow* pFrame = pFrameMgr != NULL && pFrameMgr->GetMainFrameCount() > 0 ? GetMainWindowAt(pFrameMgr, 0) : NULL;
    CTradePaneManager* pPanes = pFrame != NULL ? pFrame->GetTradePaneManager() : NULL;
    CStockMgr* pStockMgr = g_pStockMgr;
    if (pPanes == NULL || pStockMgr == NULL)
        return;
    CStockKey* pRawKey = NULL;
    if (!pStockMgr->CreateStockKey(strSymbol, &pRawKey, 0) || pRawKey == NULL)
        return;
    std::unique_ptr<CStockKey> pKey(pRawKey);
    auto pOrder = std::make_unique<COrder>();
    FillAlertOrder(*pOrder, pKey->GetSymbolType(), pKey->GetSubType(), cPriceFlag, dPrice, nSide);
    pOrder->SetText1(pPanes->GetActiveTSID());
    CString strID;
    pKey->GetReadID(strID);
    // The read ID is preferred; the plain ID stands in when there is none.
    if (strID.IsEmpty())
        pKey->GetID(strID, 0);
    pOrder->SetSymbol(strID);
    pOrder->SetName(pKey->GetName());
    // The window takes over the order only if the message was posted. Otherwise pOrder still owns
    // it and deletes it on return.
    if (pFrame->GetFrameWnd()->PostMessage(WM_ZUL_ORDERTICKET, static_cast<WPARAM>(ORDERTICKET_FROM_ALERT),
            reinterpret_cast<LPARAM>(pOrder.get())))
        pOrder.release();
}
