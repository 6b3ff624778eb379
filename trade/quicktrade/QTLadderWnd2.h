// CQTLadderWnd2: the price-ladder pane of the stock quick-trade window. It
// reaches its owner through the owner's IQuickTradeOwner2, never lays its
// prices around the market, and while locked pins the limit rows in view.
#pragma once

#include "trade/quicktrade/QTLadderHost.h"
#include "trade/quicktrade/QuickTradeHandler.h"
#include "trade/quicktrade/TradeBarSetting.h"

class CQTMutReportCtrl2;

class CQTLadderWnd2 : public CQTLadderHost {
public:
    CQTLadderWnd2();
    // The window goes while the pane is whole.
    ~CQTLadderWnd2() override;

    // Not owned.
    void SetHandler(CQuickTradeHandler* pHandler) { m_pHandler = pHandler; }
    void SetOwner(IQuickTradeOwner2* pOwner) { SetHandler(pOwner); }
    // Multi-level settings read as off.
    BOOL ApplySettings(CTradeBarSetting2* pSet);
    BOOL GetLockMode() const { return GetLock(); }
    CQTMutReportCtrl2* GetGrid() const;

protected:
    std::unique_ptr<CQTLadderGrid> NewGrid() const override;
    BOOL BuildPriceList(CQTPriceList& prices, const QTLADDERQUOTE& quote, const CQTPriceSteps& steps) override;
    BOOL DoSendOrder(int nBS, int nPriceType, double dPrice) override;
    BOOL DoSendOrders(int nBS, int nPriceType, const CArray<double, double>& prices) override;
    BOOL DoCancelAt(double dPrice, int nBS) override;
    BOOL DoCancelSide(int nBS) override;
    void Unlock() override;
    BOOL CentresWhenLocked() const override { return FALSE; }
    BOOL CentresAfterLock() const override { return TRUE; }
    void CentreOnSymbol() override { CentreCurPriceRow(); }
    int RowToUpdate(int nRow, int nFirst, int nLast) override;
    COLORREF PriceBackColor(int nRow) override;

private:
    CQuickTradeHandler* m_pHandler = nullptr;
};
