/*
 * Passes the shared ladder's orders and cancels to a handler it does not own, and answers FALSE
 * while none is set. The price list is built without regard to the lock; locking only changes
 * which record a shown row updates and how the two limit rows are coloured.
 */
#include "trade/quicktrade/QTLadderWnd2.h"

#include "outside/muTrade/TradeColor.h"
#include "trade/quicktrade/QTMutReportCtrl2.h"
#include "trade/quicktrade/QuickTradeHandler.h"

namespace {

const int kPriceColor = 57;
const COLORREF kLimitUpColor = RGB(255, 0, 0);
const COLORREF kLimitDownColor = RGB(0, 255, 0);

} // namespace

CQTLadderWnd2::CQTLadderWnd2() : CQTLadderHost(std::make_unique<CQTMutReportCtrl2>()) { }

CQTLadderWnd2::~CQTLadderWnd2()
{
    // The window goes while this class's overrides can still be called; in the base destructor
    // they no longer can.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

std::unique_ptr<CQTLadderGrid> CQTLadderWnd2::NewGrid() const
{
    return std::make_unique<CQTMutReportCtrl2>();
}

CQTMutReportCtrl2* CQTLadderWnd2::GetGrid() const
{
    return static_cast<CQTMutReportCtrl2*>(GetLadderGrid());
}

BOOL CQTLadderWnd2::ApplySettings(CTradeBarSetting2* pSet)
{
    return CQTLadderHost::ApplySettings(pSet);
}

BOOL CQTLadderWnd2::BuildPriceList(CQTPriceList& prices, const QTLADDERQUOTE& quote, const CQTPriceSteps& steps)
{
    return prices.BuildFixed(quote, steps);
}

BOOL CQTLadderWnd2::DoSendOrder(int nBS, int nPriceType, double dPrice)
{
    return m_pHandler != NULL && m_pHandler->SendOrder(nBS, nPriceType, dPrice);
}

BOOL CQTLadderWnd2::DoSendOrders(int nBS, int nPriceType, const CArray<double, double>& prices)
{
    return m_pHandler != NULL && m_pHandler->SendOrders(nBS, nPriceType, prices);
}

BOOL CQTLadderWnd2::DoCancelAt(double dPrice, int nBS)
{
    return m_pHandler != NULL && m_pHandler->CancelOrdersAt(dPrice, nBS);
}

BOOL CQTLadderWnd2::DoCancelSide(int nBS)
{
    return m_pHandler != NULL && m_pHandler->CancelOrders(nBS);
}

void CQTLadderWnd2::Unlock()
{
    CTradeBarSetting2* pSet = m_pHandler != NULL ? m_pHandler->GetSettings() : NULL;
    if (pSet == NULL)
        return;
    // The handler's own settings object is changed, then handed to the handler and last to this
    // pane, so both work from the same unlocked values.
    pSet->SetLock(FALSE);
    m_pHandler->ApplySettings(pSet, TRUE);
    ApplySettings(pSet);
}

int CQTLadderWnd2::RowToUpdate(int nRow, int nFirst, int nLast)
{
    return GetLockMode() ? PinnedRowToUpdate(nRow, nFirst, nLast) : nRow;
}

COLORREF CQTLadderWnd2::PriceBackColor(int nRow)
{
    if (GetLockMode() && nRow == 0)
        return kLimitUpColor;
    // The last row is not a price, so with 103 rows the lower limit is row 101.
    if (GetLockMode() && nRow == GetRowCount() - 2)
        return kLimitDownColor;
    return GetColor(kPriceColor);
}
