/*
 * Builds one small entry per position record and keeps it beside the typed answer: the symbol, the
 * live price and the decimals. Cell texts, sort keys and totals are not stored; ReadEntry turns an
 * entry back into a repriced order when one of them is needed, so a quote notice just has to
 * change the entry and redraw. RebuildRows fills the entries, totals, grid rows and quote
 * subscription from the held answer, in that order. The entries point into the answer's records,
 * so DropAnswer clears them before it lets the answer go.
 */
#include "trade/queryviews/edition/ViewRAVStockUnGain.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "trade/editions/ViewNotices.h"
#include "trade/queryviews/edition/RAVStockUnGainRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVStockUnGain, CStockHistoryListView)

BEGIN_MESSAGE_MAP(CViewRAVStockUnGain, CStockHistoryListView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 37316;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

// The columns differ in item, caption and alignment alone; width and flags are the same for the
// whole table.
#define UNGAIN_COLUMN(item, caption, align) { RUNTIME_CLASS(CMutReportCol), item, caption, 70, -1, true, align, false, true, true }

const COLUMNDESC kColumns[] = {
    UNGAIN_COLUMN(RAVUG_SYMBOL, 61007, kCentre),
    UNGAIN_COLUMN(RAVUG_CATEGORY, 61006, kCentre),
    UNGAIN_COLUMN(RAVUG_QTY, 61110, kRight),
    UNGAIN_COLUMN(RAVUG_AVGPRICE, 62008, kRight),
    UNGAIN_COLUMN(RAVUG_PRICE, 62009, kRight),
    UNGAIN_COLUMN(RAVUG_COST, 61119, kRight),
    UNGAIN_COLUMN(RAVUG_VALUE, 61120, kRight),
    UNGAIN_COLUMN(RAVUG_GAIN, 61121, kRight),
    UNGAIN_COLUMN(RAVUG_RATE, 61122, kRight),
};

#undef UNGAIN_COLUMN

CString KeyID(CStockKey* pKey)
{
    CString strID;
    pKey->GetID(strID, 0);
    return strID;
}

}

CViewRAVStockUnGain::CViewRAVStockUnGain()
    : CStockHistoryListView(RAVUNGAIN_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), RAVUG_SYMBOL)
{
    // The positions are asked for as soon as the list shows.
    m_bAutoQuery = true;
}

CViewRAVStockUnGain::~CViewRAVStockUnGain() = default;

int CViewRAVStockUnGain::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStockHistoryListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Registered after the base class has succeeded, so a window whose creation fails is not left
    // in the notify list.
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewRAVStockUnGain::OnDestroy()
{
    // Taken off the notify list while m_hWnd is still the handle that OnCreate registered.
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    CStockHistoryListView::OnDestroy();
}

void CViewRAVStockUnGain::GetColumnStates(std::vector<std::pair<int, BOOL>>&) {}

BOOL CViewRAVStockUnGain::MakeRequest()
{
    // The symbol field keeps 19 bytes; the copy never splits a character.
    ZKP_UNGAINS_INFO info;
    ZKPPutText(info.szSymbol, sizeof info.szSymbol, GetSymbolText());
    // The lambda holds info by reference, so it may run only while this call is still on the
    // stack.
    return SendListRequest([&info](ITSObject* pObject, ITSRequest** ppRequest) {
        return ZKPRequest_UnGains(pObject, ppRequest, &info);
    });
}

BOOL CViewRAVStockUnGain::HandleResult(ITSResult* pResult)
{
    CTSPtr<ITSResultUnGains> answer;
    // A failed conversion empties the list, so the figures of an earlier query do not stay on
    // screen as if they were the new ones.
    if (ZKPResult_UnGains(pResult, &answer) == 0 || !answer) {
        DropAnswer();
        return FALSE;
    }
    SetTitleWithTime(pResult->GetTime());
    return TakeAnswer(answer);
}

BOOL CViewRAVStockUnGain::TakeAnswer(const CTSPtr<ITSResultUnGains>& answer)
{
    // The old entries hold pointers into the old answer, so they have to go before m_pAnswer is
    // replaced.
    DropAnswer();
    m_pAnswer = answer;
    return m_pAnswer ? RebuildRows() : FALSE;
}

// Converts the record's code with 0 first and, when that gives no display text, once more with 5.
// The display text serves just for this test; the symbol is what the caller gets.
CString CViewRAVStockUnGain::RecordSymbol(const ZKP_UNGAINS_REC& record)
{
    const CString strCode = ZKPGetText(record.data, ZKP_UG_SYMBOL_OFFSET, ZKP_UG_SYMBOL_SIZE);
    CString strSymbol;
    CString strDisplay;
    COrderUtil::ConvertSymbol(strCode, 0, strSymbol, strDisplay);
    if (strDisplay.IsEmpty())
        COrderUtil::ConvertSymbol(strCode, 5, strSymbol, strDisplay);
    return strSymbol;
}

// Builds the rows anew from the held answer without a request; FALSE when there is no answer. The
// sort index is emptied with the entries because it refers to them by position, so the rows come
// back in the answer's order.
BOOL CViewRAVStockUnGain::RebuildRows()
{
    if (!m_pAnswer)
        return FALSE;
    m_entries.clear();
    m_sortIndex.clear();
    std::vector<CString> held;
    // The swap leaves m_pooled empty for the new symbols, while held keeps the old ones until they
    // are given back at the end.
    held.swap(m_pooled);
    CString strSymbols;
    if (IsRequestedAccountShown())
        for (int i = 0; i < m_pAnswer->GetCount(); ++i) {
            const ZKP_UNGAINS_REC* pRecord = m_pAnswer->GetRecord(i);
            if (pRecord == nullptr)
                continue;
            CEntry entry;
            entry.strSymbol = RecordSymbol(*pRecord);
            entry.pRecord = pRecord;
            entry.strPrice = "0";
            CStockKey* pKey = StockMgr()->GetPoolStockKey(entry.strSymbol);
            if (pKey != nullptr)
                entry.dPrice = CStockMgr2::GetPriceNow(pKey, &entry.strPrice, "");
            entry.nDecimals = SymbolDecimals(entry.strSymbol, pKey);
            m_entries.push_back(entry);
            // Several positions can share a symbol, which is then subscribed once: positions in A,
            // A and B give "A,B," and, after the trim, "A,B".
            if (std::find(m_pooled.begin(), m_pooled.end(), entry.strSymbol) == m_pooled.end()) {
                m_pooled.push_back(entry.strSymbol);
                strSymbols += entry.strSymbol + ",";
            }
        }
    m_bTotalRow = m_pAnswer->GetCount() > 0;
    ComputeTotals();
    strSymbols.TrimRight(',');
    // The total row is one row more than the entries: 3 positions make 4 grid rows, and row 3 is
    // the total.
    ShowVirtualRows(new CRAVStockUnGainRec(new COrder), GetVirtualRowCount() + (m_bTotalRow ? 1 : 0));
    // The subscription pools each symbol once more; the last rows' keys go
    // only after it, so a symbol still shown keeps its quote.
    SubscribeSymbols(strSymbols, 1, RAVUG_PRICE);
    StockMgr()->ReclaimPoolStockKey(held);
    // Summed again so that a price the subscription has put into the entries is counted too.
    ComputeTotals();
    return TRUE;
}

void CViewRAVStockUnGain::DropAnswer()
{
    m_entries.clear();
    m_sortIndex.clear();
    m_bTotalRow = FALSE;
    m_totals = CUnGainTotals();
    StockMgr()->ReclaimPoolStockKey(m_pooled);
    m_pAnswer = CTSPtr<ITSResultUnGains>();
    ClearVirtualRows();
}

// Fills order from the record, then puts the converted symbol, the live price and the decimals
// over it. Reprice comes last because it works from those values; ComputeTotals and GetSortKey
// read m_adExt after it. On FALSE the order's content must not be used.
BOOL CViewRAVStockUnGain::ReadEntry(const CEntry& entry, COrder& order) const
{
    if (!order.ImportRAVStockUnGAINData(entry.pRecord))
        return FALSE;
    order.SetSymbol(entry.strSymbol);
    order.SetCurrentPrice(entry.dPrice);
    // A symbol the quote side does not know shows its average price whole.
    order.SetPriceDecimals(entry.nDecimals >= 0 ? entry.nDecimals : COrderUtil::PriceDecimals(order.m_dMatchPrice));
    CRAVStockUnGainRec::Reprice(order);
    return TRUE;
}

void CViewRAVStockUnGain::ComputeTotals()
{
    m_totals = CUnGainTotals();
    COrder order;
    for (const CEntry& entry : m_entries) {
        // An unpriced position is skipped whole: its cost without a value would pull the total
        // rate down.
        if (!ReadEntry(entry, order) || !CRAVStockUnGainRec::IsPriced(order))
            continue;
        ++m_totals.nPriced;
        m_totals.dCost += order.m_adExt[0];
        m_totals.dValue += order.m_adExt[1];
        m_totals.dGain += order.m_adExt[2];
    }
    // The rate comes from the sums and is not a mean of the rows' rates: a cost of 200000 with a
    // gain of 10000 gives 5. A cost of zero gives 0 instead of a division by zero.
    m_totals.dRate = m_totals.dCost > 0 ? m_totals.dGain / m_totals.dCost * 100 : 0;
}

BOOL CViewRAVStockUnGain::IsTotalRow(int nRow) const
{
    return m_bTotalRow && nRow == GetVirtualRowCount();
}

// ShownRowOf takes the grid row through the sort index to an entry; the size test after it keeps a
// position beyond the entries from being read.
BOOL CViewRAVStockUnGain::GetRowOrder(int nRow, COrder& order) const
{
    size_t nShown = 0;
    return m_pAnswer && !IsTotalRow(nRow) && ShownRowOf(m_sortIndex, nRow, nShown) && nShown < m_entries.size()
        && ReadEntry(m_entries[nShown], order);
}

CString CViewRAVStockUnGain::CellText(int nRow, int nColumn, COrder& order) const
{
    if (IsTotalRow(nRow))
        return CRAVStockUnGainRec::TotalText(m_totals, nColumn);
    return GetRowOrder(nRow, order) ? CRAVStockUnGainRec::PositionText(order, nColumn) : CString();
}

CString CViewRAVStockUnGain::FormatCell(const COrder& order, int nColumn, int, int)
{
    return CRAVStockUnGainRec::PositionText(order, nColumn);
}

CString CViewRAVStockUnGain::GetCellText(int nRow, int nColumn)
{
    COrder order;
    if (!IsTotalRow(nRow) && !GetRowOrder(nRow, order))
        return " ";
    const CString strText = CellText(nRow, nColumn, order);
    // A quantity column gives "0" where the cell text is "--"; the other columns keep the dashes.
    return IsQuantityColumn(nColumn) && strText == "--" ? CString("0") : strText;
}

BOOL CViewRAVStockUnGain::IsQuantityColumn(int nColumn) const
{
    return nColumn == RAVUG_QTY || nColumn == RAVUG_AVGPRICE || nColumn == RAVUG_VALUE;
}

int CViewRAVStockUnGain::GetExportOption(int nColumn)
{
    return nColumn == RAVUG_SYMBOL || nColumn == RAVUG_CATEGORY ? 1 : 0;
}

// Writes the quote into the row's entry and leaves the totals to the caller. TRUE means that the
// row is a position, even when the key belongs to another symbol and nothing was changed.
BOOL CViewRAVStockUnGain::UpdateQuoteColumns(CStockKey* pKey, int nRow)
{
    size_t nShown = 0;
    if (pKey == nullptr || IsTotalRow(nRow) || !ShownRowOf(m_sortIndex, nRow, nShown) || nShown >= m_entries.size())
        return FALSE;
    CEntry& entry = m_entries[nShown];
    if (entry.strSymbol == KeyID(pKey)) {
        entry.dPrice = CStockMgr2::GetPriceNow(pKey, &entry.strPrice, "");
        entry.nDecimals = pKey->GetDecimals();
    }
    return TRUE;
}

void CViewRAVStockUnGain::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    ChooseSortColumns(pColumn, RAVUG_COLUMNS, -1);
}

// Kind 1 compares as text and kind 2 as a number; a column not listed leaves the key as
// constructed. Value, gain and rate come from m_adExt, so order must have been through ReadEntry.
CQuickReportSortValue CViewRAVStockUnGain::GetSortKey(const COrder& order, int nColumn)
{
    CQuickReportSortValue key;
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    switch (nColumn) {
    case RAVUG_SYMBOL: key.nKind = 1; key.strText = order.GetSymbol(); break;
    case RAVUG_CATEGORY: number(order.GetTradeType()); break;
    case RAVUG_QTY: number(order.GetQuantity()); break;
    case RAVUG_AVGPRICE: number(order.m_dMatchPrice); break;
    case RAVUG_PRICE: number(order.GetCurrentPrice()); break;
    case RAVUG_COST: number(order.m_adExt[0]); break;
    case RAVUG_VALUE: number(order.m_adExt[1]); break;
    case RAVUG_GAIN: number(order.m_adExt[2]); break;
    case RAVUG_RATE: number(order.m_adExt[3]); break;
    default: break;
    }
    return key;
}

void CViewRAVStockUnGain::SortRows()
{
    // The total row is in no index, so it stays last either way.
    RebuildSortIndex(m_sortIndex, m_entries.size(),
        [this](size_t i, COrder& order) { return ReadEntry(m_entries[i], order); }, &GetSortKey);
}

LRESULT CViewRAVStockUnGain::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MUT_WM_QUOTE_NOTIFY) {
        if (LPCTSTR pszSymbol = GetQuoteNoticeSymbol(wParam, lParam)) {
            OnQuoteSymbol(pszSymbol, RAVUG_PRICE);
            // The totals follow OnQuoteSymbol because they are summed from the prices in the
            // entries. The redraw is then enough to show both, as the cells hold no text of their
            // own.
            ComputeTotals();
        }
        if (m_pReport->GetSafeHwnd() != NULL)
            m_pReport->RedrawControl();
        return 1;
    }
    return CStockHistoryListView::WindowProc(message, wParam, lParam);
}
