/*
 * Shows a stock account's holdings, one row per symbol record with its cash, odd-lot, margin and
 * short counts, and a line of value totals below. FillRows imports the records, subscribes their
 * symbols and sums the totals; each later quote updates the matching rows and sums again. A click
 * on a quantity or a row's sell button builds an order from the row and passes it to the trade
 * panes through Prefill. m_totals links the steps: it holds four sums when there is something to
 * total and is empty otherwise, and UpdateTotals and ShowTotals do nothing while it is empty.
 */
#include "trade/editions/ViewRAVStockHolding.h"

#include "base/LotQuantity.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/workspace/MutView.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/RAVStockHoldingRec.h"
#include "trade/reports/TreeReportHeader.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/workspace/TradePaneManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

IMPLEMENT_DYNCREATE(CViewRAVStockHolding, CViewRAVHoldingBase)

BEGIN_MESSAGE_MAP(CViewRAVStockHolding, CViewRAVHoldingBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 37301;
const UINT kTotalsCaption = 37548;
const UINT kTotalsMargin = 37549;
const UINT kTotalsShort = 37550;
const UINT kTotalsSum = 37551;
const UINT kPrefillCommand = 7125;
const int kTotalsColumnWidth = 80;
const int kTotalsColumns = 8;
const int kDayTradeField = 452;
const int kEmergingDeal = 5;
const int kOddLotTradeType = 11;

#define COL(n, caption, width, sortable, align, visible, resizable) \
    { RUNTIME_CLASS(CMutReportCol), n, caption, width, -1, sortable, align, false, visible, resizable }

// The array has a fixed size, so an entry left out would still compile and leave a zeroed column
// at the end. Keep the entries in step with the RAVHOLD_COL_ numbers and with the header nodes
// below.
const COLUMNDESC kColumns[RAVHOLD_COL_COUNT] = {
    COL(0, 61001, 60, true, 5, false, true),
    COL(1, 37530, 180, true, 5, true, true),
    COL(2, 37536, 38, false, 5, false, false),
    COL(3, 37537, 64, true, 6, true, true),
    COL(4, 37542, 60, false, 6, true, true),
    COL(5, 37546, 60, false, 6, true, true),
    COL(6, 37547, 60, false, 6, true, true),
    COL(7, 37546, 60, false, 6, true, true),
    COL(8, 37547, 60, false, 6, true, true),
    COL(9, 37543, 60, false, 6, true, true),
    COL(10, 37542, 60, false, 6, true, true),
    COL(11, 37546, 60, false, 6, true, true),
    COL(12, 37547, 60, false, 6, true, true),
    COL(13, 37546, 60, false, 6, true, true),
    COL(14, 37547, 60, false, 6, true, true),
    COL(15, 37543, 60, false, 6, true, true),
    COL(16, 37538, 60, true, 6, true, true),
    COL(17, 37542, 60, false, 6, true, true),
    COL(18, 37546, 60, false, 6, true, true),
    COL(19, 37547, 60, false, 6, true, true),
    COL(20, 37546, 60, false, 6, true, true),
    COL(21, 37547, 60, false, 6, true, true),
    COL(22, 37543, 60, false, 6, true, true),
    COL(23, 37538, 60, true, 6, false, true),
    COL(24, 37542, 60, false, 6, true, true),
    COL(25, 37546, 60, false, 6, true, true),
    COL(26, 37547, 60, false, 6, true, true),
    COL(27, 37546, 60, false, 6, true, true),
    COL(28, 37547, 60, false, 6, true, true),
    COL(29, 37543, 60, false, 6, true, true),
    COL(30, 37538, 60, true, 6, false, true),
};

// A header node: identifier n, its caption, and its parent node's index.
#define NODE(n, caption, width, flag, align, visible, last, parent) \
    { COL(n, caption, width, flag, align, visible, last), &kNodes[parent] }
// The four holding kinds' nodes under group g: previous, bought (ordered,
// filled), sold (ordered, filled), current.
#define KIND_NODES(g)                              \
    NODE(g + 1, 37542, 60, false, 2, true, true, g),     \
    NODE(g + 2, 37544, 60, false, 2, true, true, g),     \
    NODE(g + 3, 37546, 60, false, 2, true, true, g + 2), \
    NODE(g + 4, 37547, 60, false, 2, true, true, g + 2), \
    NODE(g + 5, 37545, 60, false, 2, true, true, g),     \
    NODE(g + 6, 37546, 60, false, 2, true, true, g + 5), \
    NODE(g + 7, 37547, 60, false, 2, true, true, g + 5), \
    NODE(g + 8, 37543, 60, false, 2, true, true, g)

// Parents are found by array position, so every node's identifier must equal its position.
// KIND_NODES(g) fills g + 1 to g + 8, so group 5 takes 6 to 13 and the next node is 14. The nodes
// without children stand in column order: nodes 1 to 4 are columns 0 to 3, group 5 gives columns 4
// to 9, group 14 gives 10 to 15, node 23 is 16, and so on to node 43, column 30.
const TREEHEADERDESC kNodes[] = {
    { COL(0, 0, 60, false, 1, false, true), nullptr },
    NODE(1, 61001, 60, true, 1, false, true, 0),
    NODE(2, 37530, 180, true, 1, true, true, 0),
    NODE(3, 37536, 38, false, 1, false, false, 0),
    NODE(4, 37537, 64, true, 2, true, true, 0),
    NODE(5, 37560, 60, false, 2, true, true, 0),
    KIND_NODES(5),
    NODE(14, 37563, 60, false, 2, true, true, 0),
    KIND_NODES(14),
    NODE(23, 37538, 60, true, 2, true, true, 0),
    NODE(24, 37561, 60, false, 2, true, true, 0),
    KIND_NODES(24),
    NODE(33, 37538, 60, true, 2, false, true, 0),
    NODE(34, 37562, 60, false, 2, true, true, 0),
    KIND_NODES(34),
    NODE(43, 37538, 60, true, 2, false, true, 0),
};
const int kNodeCount = static_cast<int>(sizeof kNodes / sizeof kNodes[0]);

int Qty(const COrder& order, int nIndex)
{
    return CRAVStockHoldingRec::Quantity(order, nIndex);
}

int Lots(const COrder& order, int nShares)
{
    return GetLotQuantity(nShares, order.GetVolUnit());
}

CString TotalText(double dValue)
{
    CString strValue;
    // Rounds to whole units before the separators go in: 1234567.8 becomes "1234568".
    strValue.Format("%.0f", dValue);
    return COrderUtil::ConvertNumber(strValue, -1);
}

CRAVStockHoldingRec* HoldingRow(CXTPReportRecord* pRecord)
{
    // Gives null for a null record, a record of another class and a row without an order, so
    // callers need a single check before they use GetOrder.
    auto* pRow = dynamic_cast<CRAVStockHoldingRec*>(pRecord);
    return pRow != nullptr && pRow->GetOrder() != nullptr ? pRow : nullptr;
}

}

CViewRAVStockHolding::CViewRAVStockHolding() : CViewRAVHoldingBase(RAVHOLD_TEMPLATE_ID) {}

CViewRAVStockHolding::~CViewRAVStockHolding() = default;

BOOL CViewRAVStockHolding::HasQuantities(const COrder& order)
{
    // A record counts as a holding if even one count differs from zero, a negative one included.
    // AddHoldingRow drops the others.
    for (int i = 0; i < MUT_ORDER_EXT_INTS; ++i)
        if (order.m_anExt[i] != 0)
            return TRUE;
    return FALSE;
}

double CViewRAVStockHolding::GetCashValue(const COrder& order)
{
    // Filled trades count, open orders do not. With cash PREV 2000, BF 1000 and SF 500, and 30 odd
    // shares, this is 2000 + 1000 - 500 + 30 = 2530 shares; at a price of 50 the value is 126500.
    const int nShares = Qty(order, MUT_HOLD_CASH + MUT_HOLD_PREV) + Qty(order, MUT_HOLD_CASH + MUT_HOLD_BF)
        - Qty(order, MUT_HOLD_CASH + MUT_HOLD_SF) + Qty(order, MUT_HOLD_ODD + MUT_HOLD_PREV)
        + Qty(order, MUT_HOLD_ODD + MUT_HOLD_BF) - Qty(order, MUT_HOLD_ODD + MUT_HOLD_SF);
    return nShares * order.m_dPrice2;
}

double CViewRAVStockHolding::GetMarginValue(const COrder& order)
{
    if (order.m_dPrice2 == 0)
        return 0;
    // Counts the current holding in lots and turns it back into shares: 3 lots of 1000 at 20 give
    // 60000. The cast comes first so that the whole product is computed in double and cannot
    // overflow an int.
    return static_cast<double>(Lots(order, Qty(order, MUT_HOLD_MARGIN + MUT_HOLD_CUR))) * order.GetVolUnit()
        * order.m_dPrice2;
}

double CViewRAVStockHolding::GetShortValue(const COrder& order)
{
    if (order.m_dPrice2 == 0)
        return 0;
    // Reckoned like the margin value, on the short counts. The result is positive, so UpdateTotals
    // adds short holdings to the sum.
    return static_cast<double>(Lots(order, Qty(order, MUT_HOLD_SHORT + MUT_HOLD_CUR))) * order.GetVolUnit()
        * order.m_dPrice2;
}

BOOL CViewRAVStockHolding::IsDayTradeSymbol(LPCTSTR lpszSymbol)
{
    CStockKey* pRaw = nullptr;
    if (lpszSymbol == nullptr || StockMgr() == nullptr || !StockMgr()->GetNewStockKey(lpszSymbol, &pRaw, FALSE, FALSE))
        return FALSE;
    // The key obtained above belongs to this method and is freed on return, so each call makes and
    // drops one.
    std::unique_ptr<CStockKey> pKey(pRaw);
    CString strText;
    // Only the return value of 1 decides; the text that was read is not used.
    return pKey != nullptr && pKey->GetFieldString(kDayTradeField, strText) == 1;
}

// Turns a click on a quantity cell into an order in two steps. The first switch finds how much can
// be traded, in lots or in shares; the second sets side, condition and trade type according to the
// row's m_nDeal. For an m_nDeal that is neither 0 nor kEmergingDeal the second step is skipped.
COrder CViewRAVStockHolding::BuildClickOrder(const COrder& row, int nColumn, double dClicked, BOOL bDayTrade)
{
    const int nUnit = row.GetVolUnit();
    // Shares held or bought that no sell order has claimed yet: PREV 3000, BF 1000 and SO 2000
    // leave 2000. It caps the cash columns below.
    const int nAvail = Qty(row, MUT_HOLD_CASH + MUT_HOLD_PREV) + Qty(row, MUT_HOLD_CASH + MUT_HOLD_BF)
        - Qty(row, MUT_HOLD_CASH + MUT_HOLD_SO);
    // A cell value of zero or less counts as 0, and a fraction is cut off.
    const int nClicked = dClicked > 0 ? static_cast<int>(dClicked) : 0;
    int nTradeType = row.GetTradeType();
    int nCondition = row.GetOrderType();
    char cSide = row.GetSide();
    int nLots = 0;
    int nShares = 0;
    bool bLots = true;
    switch (nColumn) {
    case RAVHOLD_COL_CASH_PREV:
        // With PREV 3000, BF 1000 and SO 2000, a day-trade symbol offers min(3000, 2000) = 2000
        // shares, since today's purchases may cover part of the open sells. Otherwise the sells
        // all count against PREV, which leaves 1000.
        nLots = bDayTrade ? Lots(row, std::min(Qty(row, MUT_HOLD_CASH + MUT_HOLD_PREV), nAvail))
                          : Lots(row, Qty(row, MUT_HOLD_CASH + MUT_HOLD_PREV) - Qty(row, MUT_HOLD_CASH + MUT_HOLD_SO));
        break;
    case RAVHOLD_COL_CASH_BF:
        nLots = Lots(row, std::min(Qty(row, MUT_HOLD_CASH + MUT_HOLD_BF), nAvail));
        break;
    case RAVHOLD_COL_CASH_CUR:
        nLots = Lots(row, std::min(Qty(row, MUT_HOLD_CASH + MUT_HOLD_CUR), nAvail));
        break;
    case RAVHOLD_COL_ODD_PREV:
        // Odd lots are counted in shares although the variable is nLots, so this case is not
        // multiplied by nUnit further down.
        nLots = Qty(row, MUT_HOLD_ODD + MUT_HOLD_PREV);
        break;
    case RAVHOLD_COL_MARGIN_PREV:
        nLots = Lots(row, Qty(row, MUT_HOLD_MARGIN + MUT_HOLD_PREV) - Qty(row, MUT_HOLD_MARGIN + MUT_HOLD_SO));
        break;
    case RAVHOLD_COL_SHORT_PREV:
        // A short holding is closed by buying, so open buy orders are taken off here, not open
        // sells.
        nLots = Lots(row, Qty(row, MUT_HOLD_SHORT + MUT_HOLD_PREV) - Qty(row, MUT_HOLD_SHORT + MUT_HOLD_BO));
        break;
    case RAVHOLD_COL_MARGIN_BF:
        bLots = false;
        // Already in shares, as bLots is false: margin BF 3000 against short SO 1000 leaves 2000.
        // Outside m_nDeal 0 the clicked cell's own number is used.
        nShares = row.m_nDeal == 0
            ? std::abs(Qty(row, MUT_HOLD_MARGIN + MUT_HOLD_BF) - Qty(row, MUT_HOLD_SHORT + MUT_HOLD_SO))
            : nClicked;
        break;
    case RAVHOLD_COL_SHORT_SF:
        bLots = false;
        nShares = row.m_nDeal == 0
            ? std::abs(Qty(row, MUT_HOLD_MARGIN + MUT_HOLD_BO) - Qty(row, MUT_HOLD_SHORT + MUT_HOLD_SF))
            : nClicked;
        break;
    default:
        // Other columns give a sell order with quantity 0.
        bLots = false;
        cSide = 'S';
        break;
    }
    // Open orders larger than the holding would make the difference negative; such a click gives
    // quantity 0.
    nLots = std::max(nLots, 0);
    int nQuantity = bLots ? nLots : nShares;
    if (row.m_nDeal == 0) {
        switch (nColumn) {
        case RAVHOLD_COL_CASH_PREV:
        case RAVHOLD_COL_CASH_BF:
        case RAVHOLD_COL_CASH_CUR:
            // The order wants shares, so lots are multiplied back: 2 lots of 1000 make 2000. The
            // remainder below one lot is left to the odd-lot column.
            nCondition = 0, cSide = 'S', nQuantity = nLots * nUnit;
            break;
        case RAVHOLD_COL_ODD_PREV:
            nTradeType = kOddLotTradeType, nCondition = 0, cSide = 'S';
            break;
        case RAVHOLD_COL_MARGIN_PREV:
            nCondition = 5, cSide = 'S', nQuantity = nLots * nUnit;
            break;
        case RAVHOLD_COL_MARGIN_BF:
            // The conditions cross over here: shares bought on margin today are sold with 6, the
            // number SHORT_PREV uses, while MARGIN_PREV sells with 5. SHORT_SF mirrors this by
            // buying with 5. Making the columns of one group alike would change the kind of order
            // sent.
            nCondition = 6, cSide = 'S';
            break;
        case RAVHOLD_COL_SHORT_PREV:
            nCondition = 6, cSide = 'B', nQuantity = nLots * nUnit;
            break;
        case RAVHOLD_COL_SHORT_SF:
            nCondition = 5, cSide = 'B';
            break;
        default:
            break;
        }
    } else if (row.m_nDeal == kEmergingDeal) {
        // The order counts shares: whole lots times the unit, as on the
        // listed market, never a thousand times that.
        switch (nColumn) {
        case RAVHOLD_COL_CASH_PREV:
        case RAVHOLD_COL_CASH_BF:
        case RAVHOLD_COL_CASH_CUR:
            // Trade type and condition stay as the row has them, unlike the listed case above.
            cSide = 'S', nQuantity = nLots * nUnit;
            break;
        case RAVHOLD_COL_ODD_PREV:
            cSide = 'S';
            break;
        default:
            break;
        }
    }
    // Starting from a copy carries over the symbol, account and service id; only the five fields
    // below are replaced. The price is m_dPrice2, the one the row's values are reckoned with.
    COrder order = row;
    order.SetPrice(row.m_dPrice2);
    order.SetTradeType(nTradeType);
    order.SetOrderType(nCondition);
    order.SetSide(cSide);
    order.SetQuantity(nQuantity);
    return order;
}

int CViewRAVStockHolding::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewRAVHoldingBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (InstallTreeReportHeader(m_pReport, kNodes, kNodeCount, kColumns, RAVHOLD_COL_COUNT)) {
        ClearContent();
        InitReportColumns(m_pReport, kColumns, RAVHOLD_COL_COUNT);
        m_pReport->Populate();
    }
    CreateExportButton();
    return 0;
}

void CViewRAVStockHolding::OnDestroy()
{
    // The totals go while their list window still exists; the base then clears the rows and ends
    // the window's registration.
    ClearTotals();
    CViewRAVHoldingBase::OnDestroy();
}

void CViewRAVStockHolding::OnSize(UINT nType, int cx, int cy)
{
    CViewRAVHoldingBase::OnSize(nType, cx, cy);
    // A minimized or empty window keeps its last layout, as there is no area to divide.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    CRect rc(0, 0, cx, cy);
    RecalcLayout(&rc, m_pReport, GetTotalsList(), GetListWidth(0), GetFooterWnd());
    OnTitleResized(0);
}

void CViewRAVStockHolding::OnInitialUpdate()
{
    // Guards against a second run, which would delete and rebuild the totals columns.
    if (IsInitialUpdateDone())
        return;
    // The control may be attached only once, hence the test for an existing handle.
    if (m_wndTotals.GetSafeHwnd() == nullptr && GetDlgItem(RAVHOLD_TOTALS_ID) != nullptr)
        m_wndTotals.SubclassDlgItem(RAVHOLD_TOTALS_ID, this);
    InitTotalsList();
    CViewRAVHoldingBase::OnInitialUpdate();
    PlaceExportButton();
}

void CViewRAVStockHolding::SetTradeType(int nTradeType)
{
    CViewRAVHoldingBase::SetTradeType(nTradeType);
    // Set after the base call so that this title is the one that stays.
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

void CViewRAVStockHolding::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CViewRAVHoldingBase::OnTradeConnChanged(pszTSID, bConnected);
    ClearTotals();
    ShowTotals();
}

void CViewRAVStockHolding::OnQuoteNotify(LPCTSTR lpszSymbol)
{
    OnQuoteSymbol(lpszSymbol, RAVHOLD_COL_PRICE);
    // Has to follow the price update, because the totals are summed from the prices held in the
    // rows' orders.
    UpdateTotals();
}

BOOL CViewRAVStockHolding::FillRows(ITSResultHolding* pHoldings)
{
    // A null result leaves the present rows and totals alone; clearing starts only after this
    // test.
    if (pHoldings == nullptr)
        return FALSE;
    ClearContent();
    ClearTotals();
    // No holdings at all show no totals line.
    if (pHoldings->GetCount() > 0)
        m_totals.assign(4, 0.0);
    CString strSymbols;
    for (int i = 0; i < pHoldings->GetCount(); ++i) {
        CString strSymbol;
        // A refused record adds neither a row nor a symbol. Two accepted ones give "A,B,", and the
        // trim below removes the last comma.
        if (AddHoldingRow(pHoldings->GetRecord(i), strSymbol))
            strSymbols += strSymbol + ",";
    }
    strSymbols.TrimRight(",");
    // Done once for all symbols and after the rows exist, so that prices find rows to go to.
    SubscribeSymbols(strSymbols, 1, RAVHOLD_COL_PRICE);
    // This only stores the sums, since ClearTotals has emptied the list; ShowTotals, called from
    // UpdateLayout, writes the line.
    UpdateTotals();
    m_pReport->Populate();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(RAVHOLD_COL_SYMBOL, 60));
    RenumberRows(RAVHOLD_COL_NUMBER);
    return TRUE;
}

BOOL CViewRAVStockHolding::AddHoldingRow(const ZKP_HOLDING* pRecord, CString& strSymbol)
{
    if (pRecord == nullptr)
        return FALSE;
    // Until the row takes the order over at the release below, each early return frees it.
    auto pOrder = std::make_unique<COrder>();
    if (!ImportStockHoldingRec(pOrder.get(), pRecord))
        return FALSE;
    pOrder->SetTSID(DealMgr()->GetActServiceTSID());
    if (const TSAccountRecord* pAccount = GetCurAccountData()) {
        pOrder->SetAccount(pAccount->m_strID);
        pOrder->m_strAccountName = pAccount->GetDisplayName();
    }
    // Tested before the symbol is set, so an empty holding is neither listed nor subscribed.
    if (!HasQuantities(*pOrder))
        return FALSE;
    strSymbol = pOrder->GetSymbol();
    const BOOL bDayTrade = IsDayTradeSymbol(strSymbol);
    m_pReport->AddRecord(new CRAVStockHoldingRec(pOrder.release(), bDayTrade));
    return TRUE;
}

BOOL CViewRAVStockHolding::UpdateLayout()
{
    ShowTotals();
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(&rc, m_pReport, GetTotalsList(), GetListWidth(0), GetFooterWnd());
    OnTitleResized(0);
    return TRUE;
}

// A row's values follow its own price alone: other symbols' rows stay.
BOOL CViewRAVStockHolding::UpdateRowValues(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey* pKey)
{
    CRAVStockHoldingRec* pRow = HoldingRow(pRecord);
    if (pOrder == nullptr || pRow == nullptr || pKey == nullptr)
        return FALSE;
    CString strKeyID;
    pKey->GetID(strKeyID, 0);
    // FALSE means that the row is not of this symbol and was left unchanged.
    if (pOrder->GetSymbol() != strKeyID)
        return FALSE;
    pRow->SetCellValue(RAVHOLD_COL_CASH_VALUE, GetCashValue(*pOrder));
    pRow->SetCellValue(RAVHOLD_COL_MARGIN_VALUE, GetMarginValue(*pOrder));
    pRow->SetCellValue(RAVHOLD_COL_SHORT_VALUE, GetShortValue(*pOrder));
    return TRUE;
}

void CViewRAVStockHolding::ClearTotals()
{
    // Emptying the vector also switches the totals off: UpdateTotals and ShowTotals return until
    // FillRows makes it four long again.
    m_totals.clear();
    if (m_wndTotals.GetSafeHwnd() != nullptr)
        m_wndTotals.DeleteAllItems();
}

double CViewRAVStockHolding::SumRows(double (*value)(const COrder&))
{
    double dSum = 0;
    CXTPReportRecords* pRecords = m_pReport != nullptr ? m_pReport->GetRecords() : nullptr;
    // Sums afresh from each row's order, not from the cell values, with the same functions
    // UpdateRowValues uses, so cells and totals agree. Without a report the sum is 0.
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i)
        if (CRAVStockHoldingRec* pRow = HoldingRow(pRecords->GetAt(i)))
            dSum += value(*pRow->GetOrder());
    return dSum;
}

double CViewRAVStockHolding::SumCashValue() { return SumRows(&GetCashValue); }
double CViewRAVStockHolding::SumMarginValue() { return SumRows(&GetMarginValue); }
double CViewRAVStockHolding::SumShortValue() { return SumRows(&GetShortValue); }

void CViewRAVStockHolding::UpdateTotals()
{
    // The size tells whether there is a totals line at all. FillRows decides by the records in the
    // answer, so records that all hold zero counts still give a line of zeros.
    if (m_totals.size() != 4)
        return;
    m_totals = { SumCashValue(), SumMarginValue(), SumShortValue(), 0.0 };
    // The last entry is the sum of the three before it: 126500, 60000 and 40000 give 226500.
    m_totals[3] = m_totals[0] + m_totals[1] + m_totals[2];
    // Before ShowTotals has inserted the line there is no row to write to, so the sums just wait
    // in m_totals.
    if (m_wndTotals.GetSafeHwnd() != nullptr && m_wndTotals.GetItemCount() > 0)
        WriteTotals();
}

void CViewRAVStockHolding::WriteTotals()
{
    // Captions take columns 0, 2, 4 and 6 and values the column after each: the grand total, i =
    // 3, goes to column 7.
    for (int i = 0; i < 4; ++i)
        m_wndTotals.SetItemText(0, 2 * i + 1, TotalText(m_totals[i]));
    AutoSizeListColumns(&m_wndTotals, 0);
}

void CViewRAVStockHolding::ShowTotals()
{
    if (m_wndTotals.GetSafeHwnd() == nullptr || m_totals.size() != 4)
        return;
    // Removes the old line first, so repeated layouts still leave one line.
    m_wndTotals.DeleteAllItems();
    m_wndTotals.InsertItem(0, CStrUtil::LoadResourceString(kTotalsCaption));
    m_wndTotals.SetItemText(0, 2, CStrUtil::LoadResourceString(kTotalsMargin));
    m_wndTotals.SetItemText(0, 4, CStrUtil::LoadResourceString(kTotalsShort));
    m_wndTotals.SetItemText(0, 6, CStrUtil::LoadResourceString(kTotalsSum));
    WriteTotals();
}

void CViewRAVStockHolding::InitTotalsList()
{
    if (m_wndTotals.GetSafeHwnd() == nullptr)
        return;
    ClearTotals();
    // Deletes the first column until the call fails, which means that none is left; the columns
    // are then inserted from an empty state.
    while (m_wndTotals.DeleteColumn(0))
        ;
    m_wndTotals.SetExtendedStyle(0x421);
    m_wndTotals.ShowWindow(SW_HIDE);
    // Even columns hold captions and align left, odd ones hold numbers and align right, matching
    // WriteTotals.
    for (int i = 0; i < kTotalsColumns; ++i)
        m_wndTotals.InsertColumn(i, "", i % 2 == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT, kTotalsColumnWidth);
}

void CViewRAVStockHolding::Prefill(const COrder& order)
{
    // Kept even when no trade pane can be reached, so the last prefill is known in either case.
    m_lastPrefill = order;
    m_bPrefilled = TRUE;
    IMainWindow* pFrame = GetMainWindowOf(this);
    CTradePaneManager* pPanes = pFrame != nullptr ? pFrame->GetTradePaneManager() : nullptr;
    // Passes on a heap copy of its own, so the order does not depend on the row, which the next
    // FillRows deletes. This view does not use the copy again.
    if (pPanes != nullptr)
        pPanes->PlaceOrder(kPrefillCommand, new COrder(order), 0);
}

void CViewRAVStockHolding::OnHyperlinkClick(CXTPReportRecord* pRecord, int nColumn, int nHyperlink)
{
    CRAVStockHoldingRec* pRow = HoldingRow(pRecord);
    // OnNotify passes -1 for a click without a column, and that ends here.
    if (pRow == nullptr || nColumn < 0 || nHyperlink < 0)
        return;
    const COrder& row = *pRow->GetOrder();
    // Looks up the day-trade state again for each click instead of reading it from the row.
    Prefill(BuildClickOrder(row, nColumn, pRow->GetCellValue(nColumn), IsDayTradeSymbol(row.GetSymbol())));
}

void CViewRAVStockHolding::OnCommandLinkClick(CXTPReportRecord* pRecord, UINT nCommand)
{
    CRAVStockHoldingRec* pRow = HoldingRow(pRecord);
    if (pRow == nullptr || nCommand != RAVHOLD_CMD_SELL)
        return;
    // Unlike a quantity click, the sell button keeps the row's own quantity, trade type and
    // condition; only the price and side are set.
    COrder order = *pRow->GetOrder();
    order.SetPrice(order.m_dPrice2);
    order.SetSide('S');
    Prefill(order);
}

void CViewRAVStockHolding::GetExportColumns(std::vector<int>& columns)
{
    // Follows the visible flags of the table, not what the grid shows at the moment, so columns 0,
    // 23 and 30 are left out.
    for (const COLUMNDESC& column : kColumns)
        if (column.bVisible)
            columns.push_back(column.nItemIndex);
}

int CViewRAVStockHolding::GetExportOption(int nColumn)
{
    return nColumn == RAVHOLD_COL_SYMBOL ? 1 : 0;
}

CString CViewRAVStockHolding::GetCellText(int nRow, int nColumn)
{
    return CViewRAVHoldingBase::GetCellText(nRow, nColumn);
}

BOOL CViewRAVStockHolding::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // Notices from other controls, and other codes from the grid, stay with the base class.
    if (pHeader == nullptr || pHeader->idFrom != VIEWREPORT_GRID_ID)
        return CViewRAVHoldingBase::OnNotify(wParam, lParam, pResult);
    const int nCode = static_cast<int>(pHeader->code);
    if (nCode != XTP_NM_REPORT_HYPERLINK && nCode != NM_ITEMBUTTONCLICK)
        return CViewRAVHoldingBase::OnNotify(wParam, lParam, pResult);
    // The cast is valid only after the code test above, as other notices carry other structures.
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    // A click outside a row gives a null record, which both handlers ignore through HoldingRow.
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
    // For an item button pt.x carries the command number, not a screen position, and
    // OnCommandLinkClick compares it with RAVHOLD_CMD_SELL.
    if (nCode == XTP_NM_REPORT_HYPERLINK)
        OnHyperlinkClick(pRecord, pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1, pItem->nHyperlink);
    else
        OnCommandLinkClick(pRecord, static_cast<UINT>(pItem->pt.x));
    *pResult = 1;
    return TRUE;
}
