// CQTLadderWnd: the price-ladder pane of the futures and options
// quick-trade window. It reaches its owner through the agents it holds
// (kinds 1 and 3), lays a locked ladder around the market and keeps the
// scroll bar at its middle while locked. Unlocked, a new symbol opens on its
// last deal and both sides of its book, and the rows shown follow the market
// as long as the user keeps it in view.
#pragma once

#include "base/AgentMap.h"
#include "trade/quicktrade/QTLadderHost.h"

class CMuAgent;
class CQTMutReportCtrl;
class CTradeAgent;

class CQTLadderWnd : public CQTLadderHost {
public:
    CQTLadderWnd();
    // The window goes while the pane is whole: the agents leave their owner's list.
    ~CQTLadderWnd() override;

    // One live agent a kind; FALSE for NULL or before the window exists.
    BOOL AddAgent(CMuAgent* pAgent);
    CAgentMap* GetAgents() const { return m_pAgents.get(); }
    BOOL ApplySettings(CTradeBarSetting* pSet) { return CQTLadderHost::ApplySettings(pSet); }
    CQTMutReportCtrl* GetGrid() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<CQTLadderGrid> NewGrid() const override;
    BOOL BuildPriceList(CQTPriceList& prices, const QTLADDERQUOTE& quote, const CQTPriceSteps& steps) override;
    BOOL DoSendOrder(int nBS, int nPriceType, double dPrice) override;
    BOOL DoSendOrders(int nBS, int nPriceType, const CArray<double, double>& prices) override;
    BOOL DoCancelAt(double dPrice, int nBS) override;
    BOOL DoCancelSide(int nBS) override;
    void Unlock() override;
    BOOL CentresWhenLocked() const override { return TRUE; }
    BOOL CentresAfterLock() const override { return FALSE; }
    // The middle of the limits is the reference: unlocked, the ladder opens
    // on the market instead.
    void CentreOnSymbol() override;
    void CentreAfterRebuild() override;
    void OnPricesBuilt(int nOldCurRow) override;

private:
    CTradeAgent* GetTradeAgent();

    std::unique_ptr<CAgentMap> m_pAgents;
    // The market's rows at the last refresh; -1 before the ladder was first
    // shown on them.
    int m_nMarketFirst = -1;
    int m_nMarketLast = -1;
};
