/*
 * Links the shared ladder to its owner through a map of agents: orders and cancels go to the agent
 * of kind 1, unlocking to the one of kind 3. The map lives from OnCreate to OnDestroy; without it
 * orders and cancels return FALSE and Unlock does nothing. While unlocked, OnPricesBuilt compares
 * the market's rows with those it kept and decides whether the view follows.
 */
#include "trade/quicktrade/QTLadderWnd.h"

#include "base/MuAgent.h"
#include "trade/quicktrade/QTMutReportCtrl.h"
#include "trade/quicktrade/SymbolAgent.h"
#include "trade/quicktrade/TradeAgent.h"

namespace {

const int kTradeAgentKind = 1;
const int kSymbolAgentKind = 3;
// The levels of a side of the book the ladder shows.
const int kBookLevels = 5;

} // namespace

BEGIN_MESSAGE_MAP(CQTLadderWnd, CQTLadderHost)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQTLadderWnd::CQTLadderWnd() : CQTLadderHost(std::make_unique<CQTMutReportCtrl>()) { }

CQTLadderWnd::~CQTLadderWnd()
{
    // Destroyed here because OnDestroy needs m_pAgents, and once the base destructor runs,
    // messages no longer reach this class's handlers.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

std::unique_ptr<CQTLadderGrid> CQTLadderWnd::NewGrid() const
{
    return std::make_unique<CQTMutReportCtrl>();
}

CQTMutReportCtrl* CQTLadderWnd::GetGrid() const
{
    return static_cast<CQTMutReportCtrl*>(GetLadderGrid());
}

int CQTLadderWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (m_pAgents == NULL)
        m_pAgents = std::make_unique<CAgentMap>();
    return CQTLadderHost::OnCreate(lpCreateStruct);
}

void CQTLadderWnd::OnDestroy()
{
    if (m_pAgents != NULL) {
        // The window is still there: each agent takes itself off its list.
        m_pAgents->UnregisterAll();
        m_pAgents->DeleteAll();
        m_pAgents.reset();
    }
    CQTLadderHost::OnDestroy();
}

void CQTLadderWnd::CentreOnSymbol()
{
    // Forgets the old symbol's rows, so they cannot count as a market the user scrolled away from.
    m_nMarketFirst = m_nMarketLast = -1;
    if (GetLock())
        CentreScroll();
    else if (!CentreOnMarket())
        CentreCurPriceRow();
}

void CQTLadderWnd::CentreAfterRebuild()
{
    if (GetLock() || !CentreOnMarket())
        CentreScroll();
}

void CQTLadderWnd::OnPricesBuilt(int)
{
    int nFirst = -1;
    int nLast = -1;
    if (GetLock() || !GetMarketRows(nFirst, nLast)) {
        m_nMarketFirst = m_nMarketLast = -1;
        return;
    }
    // With rows 20 to 49 shown, a market going from 40-44 to 42-46 wants 37 to 51 in view, so the
    // ladder is centred again.
    const BOOL bMoved = nFirst != m_nMarketFirst || nLast != m_nMarketLast;
    // A market the user scrolled away from stays where the user left it; one
    // in view is followed before its book's levels leave the rows shown.
    if (m_nMarketFirst < 0
        || (bMoved && AreRowsShown(m_nMarketFirst, m_nMarketLast) && !AreRowsShown(nFirst, nLast, kBookLevels))) {
        // With no page to centre in, the kept rows stay as they were, so a first centring is tried
        // again at the next build.
        if (!CentreOnMarket())
            return;
    }
    m_nMarketFirst = nFirst;
    m_nMarketLast = nLast;
}

BOOL CQTLadderWnd::AddAgent(CMuAgent* pAgent)
{
    return pAgent != NULL && m_pAgents != NULL && m_pAgents->Add(pAgent);
}

BOOL CQTLadderWnd::BuildPriceList(CQTPriceList& prices, const QTLADDERQUOTE& quote, const CQTPriceSteps& steps)
{
    return prices.Build(quote, steps, GetLock());
}

CTradeAgent* CQTLadderWnd::GetTradeAgent()
{
    // An agent of another class under this kind, or one no longer attached, counts as none.
    auto* pAgent = m_pAgents != NULL ? dynamic_cast<CTradeAgent*>(m_pAgents->Get(kTradeAgentKind)) : NULL;
    return pAgent != NULL && pAgent->IsAttached() ? pAgent : NULL;
}

BOOL CQTLadderWnd::DoSendOrder(int nBS, int nPriceType, double dPrice)
{
    CTradeAgent* pAgent = GetTradeAgent();
    return pAgent != NULL && pAgent->SendOrder(nBS, nPriceType, dPrice);
}

BOOL CQTLadderWnd::DoSendOrders(int nBS, int nPriceType, const CArray<double, double>& prices)
{
    CTradeAgent* pAgent = GetTradeAgent();
    return pAgent != NULL && pAgent->SendOrders(nBS, nPriceType, prices);
}

BOOL CQTLadderWnd::DoCancelAt(double dPrice, int nBS)
{
    CTradeAgent* pAgent = GetTradeAgent();
    return pAgent != NULL && pAgent->CancelAt(dPrice, nBS);
}

BOOL CQTLadderWnd::DoCancelSide(int nBS)
{
    CTradeAgent* pAgent = GetTradeAgent();
    return pAgent != NULL && pAgent->CancelSide(nBS);
}

void CQTLadderWnd::Unlock()
{
    auto* pAgent = m_pAgents != NULL ? dynamic_cast<CSymbolAgent*>(m_pAgents->Get(kSymbolAgentKind)) : NULL;
    CTradeBarSetting* pOwn = pAgent != NULL ? pAgent->GetParam() : NULL;
    if (pOwn == NULL)
        return;
    // The lock is cleared in a copy; the agent gets the change through ApplyParam.
    CTradeBarSetting setting = *pOwn;
    setting.SetLock(FALSE);
    pAgent->ApplyParam(&setting);
}
