/*
 * Turns a cell of an option quote table into something the trade side can act on, and formats the
 * conversion and reversal values those cells show. A plain quote field is passed to the frame with
 * its stock key, while an arbitrage field is expanded into three orders: a call, a put and one
 * futures contract. Both paths start from a table position, which the pane maps to a series index
 * and a field. That index addresses the call and put lists alike, so the two option legs come from
 * the same position. Moving the mouse runs the same path in check mode, which builds no orders.
 */
#include "panes/option/OptionQuoteTableWnd.h"

#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "panes/option/OptionPaneWnd.h"
#include "quotedata/StockMgr.h"
#include "trade/TradeMessages.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr int kConversionField = 1001;
constexpr int kReversalField = 1003;
// This is the lowest 32-bit integer, which a double holds exactly, so the equality test against it
// is reliable.
constexpr double kNoArbValue = -2147483648.0;
// The trade side logged out since: the order may go nowhere.
constexpr UINT kPendingNotice = 61086;
constexpr int kBidField = 49;
constexpr int kAskField = 50;

BOOL IsConversionField(int nField)
{
    return nField == kConversionField || nField == kReversalField;
}

// The row at the line of the pane's group, NULL beyond it or for a placeholder.
const SERIESREC* RowAt(const std::vector<SERIESREC*>& rows, int nAt)
{
    // The bounds test must come first, because callers pass -1 for a line without a series.
    // Entries within the list must be non-null here, unlike in the overload below.
    if (nAt < 0 || nAt >= static_cast<int>(rows.size()) || rows[nAt]->IsPlaceholder())
        return NULL;
    return rows[nAt];
}

const SERIESREC* RowAt(const CPtrArray& rows, int nAt)
{
    const auto* pRow = nAt >= 0 && nAt < rows.GetSize() ? static_cast<const SERIESREC*>(rows[nAt]) : NULL;
    return pRow != NULL && !pRow->IsPlaceholder() ? pRow : NULL;
}

// The text before the first ch; empty when the text holds none.
CString BeforeFirst(const CString& str, char ch)
{
    const int nAt = str.Find(ch);
    return nAt < 0 ? CString() : str.Left(nAt);
}

// The point value of the product in the product table; 0 without it.
int PointValueOf(const CString& strProduct)
{
    // The first row whose column 0 matches the product, ignoring case, decides, and column 1 is
    // parsed as an integer. Text that is not a number gives 0, the same result as an unknown
    // product.
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_PRODUCTS);
    if (strProduct.IsEmpty() || pRows == NULL)
        return 0;
    for (INT_PTR i = 0; i < pRows->GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        if (pRow != NULL && pRow->GetSize() > 2 && pRow->GetAt(0).CompareNoCase(strProduct) == 0)
            return std::atoi(pRow->GetAt(1));
    }
    return 0;
}

CString ProductOfKey(CStockKey* pKey)
{
    CString strProduct;
    if (pKey != NULL)
        pKey->GetFieldString(MU_FIELD_PRODUCT, strProduct);
    // The placeholder becomes an empty string so that callers need only one test for a missing
    // product.
    return strProduct == "--" ? CString() : strProduct;
}

CString SymbolOfKey(CStockKey* pKey)
{
    // GetReadID is preferred, and GetID steps in when it returns 0 or leaves the text empty. The
    // key must not be null.
    CString strSymbol;
    if (pKey->GetReadID(strSymbol) == 0 || strSymbol.IsEmpty())
        pKey->GetID(strSymbol, 0);
    return strSymbol;
}

} // namespace

// Cuts at the first '0', then at the first '1' in what remains, which leaves the text before
// whichever comes earlier. "ABC18000" becomes "ABC18" and then "ABC". An unchanged length means
// nothing was cut, and the result is then empty.
CString COptionQuoteTableWnd::GetProductPrefix(const CString& strSymbol)
{
    CString strProduct = strSymbol;
    for (char ch : {'0', '1'})
        while (strProduct.Find(ch) >= 0)
            strProduct = strProduct.Left(strProduct.Find(ch));
    return strProduct.GetLength() == strSymbol.GetLength() ? CString() : strProduct;
}

int COptionQuoteTableWnd::GetProductRatio(const CString& strFuturesProduct, const CString& strOptionProduct)
{
    const int nFutures = PointValueOf(strFuturesProduct);
    const int nOption = PointValueOf(strOptionProduct);
    // Gives the option contracts needed per futures contract: point values of 200 and 50 give 4.
    // The division is between integers, so 50 over 200 gives 0, which the order builder refuses
    // just like an unknown product.
    return nFutures == 0 || nOption == 0 ? 0 : nFutures / nOption;
}

int COptionQuoteTableWnd::GetLegRatio(const CString& strFutures, const CString& strOption)
{
    return GetProductRatio(BeforeFirst(strFutures, '*'), GetProductPrefix(strOption));
}

CString COptionQuoteTableWnd::GetSeriesSymbol(int nSeries) const
{
    const SERIESREC* pRow = SeriesOf(nSeries);
    return pRow != NULL ? CString(pRow->szSymbol) : CString();
}

int COptionQuoteTableWnd::SeriesOfLine(int nLine) const
{
    COptionPaneWnd* pPane = GetPane();
    return pPane != NULL && pPane->GetCurGroup() != NULL ? pPane->GetRowKey(nLine) : -1;
}

void COptionQuoteTableWnd::GetArbitrageText(int nLine, int nField, CString& str) const
{
    GetSeriesArbitrageText(SeriesOfLine(nLine), nField, str);
}

void COptionQuoteTableWnd::GetSeriesArbitrageText(int nAt, int nField, CString& str) const
{
    // The dashes stay in place on each early return and for a missing value. SendCellToTrade
    // compares against this exact text to refuse such a cell, so both must change together.
    str = "--";
    COptionPaneWnd* pPane = GetPane();
    const CHAINGROUP* pGroup = pPane != NULL ? pPane->GetCurGroup() : NULL;
    const COptionPaneWnd::CArbValueMap* pValues = pPane != NULL ? pPane->GetArbitrageValueMap() : NULL;
    if (!IsConversionField(nField) || pGroup == NULL || pValues == NULL || nAt < 0)
        return;
    if (RowAt(IsCallTable() ? pGroup->calls : pGroup->puts, nAt) == NULL)
        return;
    auto found = pValues->find({nAt, nField});
    if (found != pValues->end() && found->second != kNoArbValue)
        str.Format("%.1f", found->second);
}

// Fills one leg from its key, with a zero price and the quantity given. An unsupported symbol type
// or a side other than 'B' or 'S' returns FALSE before the order is touched.
BOOL COptionQuoteTableWnd::FillOrderFromKey(CStockKey* pKey, char cSide, int nQty, COrder& order) const
{
    if (pKey == NULL)
        return FALSE;
    int nDeal = 0;
    int nTradeType = -1;
    switch (pKey->GetSymbolType()) {
    case 1:
        nDeal = 0;
        break;
    case 6:
        nDeal = pKey->GetSubType() == 1 ? 6 : 1;
        nTradeType = pKey->GetSubType() == 1 ? -1 : 5;
        break;
    case 9:
        nDeal = 2;
        nTradeType = 6;
        break;
    case 12:
        nDeal = 5;
        break;
    case 16:
        nDeal = 4;
        break;
    default:
        return FALSE;
    }
    if (cSide != 'B' && cSide != 'S')
        return FALSE;
    order.SetSymbol(SymbolOfKey(pKey));
    // The deal kind, not the order kind: the basket lays out a row's cells by it.
    order.m_nDeal = nDeal;
    order.SetSide(cSide);
    order.SetPrice(0.0);
    order.SetPriceType(4);
    order.SetTradeType(nTradeType);
    order.SetOrderType(0);
    order.m_nOpenClose = MUT_OFFSET_AUTO;
    order.SetTimeInForce('I');
    order.SetQuantity(nQty);
    order.SetTSID(GetFrameActServiceTSID(const_cast<COptionQuoteTableWnd*>(this)));
    return TRUE;
}

BOOL COptionQuoteTableWnd::BuildOptionLegs(
    CStockKey* pCall, CStockKey* pPut, COrder& call, COrder& put, int nField, int nQty) const
{
    if (!IsConversionField(nField) || pCall == NULL || pPut == NULL)
        return FALSE;
    // A conversion buys the call and sells the put; a reversal does the opposite. The bought leg
    // therefore needs an ask and the sold leg a bid.
    const BOOL bConversion = nField == kConversionField;
    CStockKey* pBuy = bConversion ? pCall : pPut;
    CStockKey* pSell = bConversion ? pPut : pCall;
    CString strBuy;
    CString strSell;
    pBuy->GetFieldString(kAskField, strBuy);
    pSell->GetFieldString(kBidField, strSell);
    // A leg nobody quotes cannot be filled at market.
    if (strBuy.IsEmpty() || strSell.IsEmpty() || strBuy == "--" || strSell == "--")
        return FALSE;
    // The call may already be filled when the put fails, so on FALSE the caller must discard both.
    return FillOrderFromKey(pCall, bConversion ? 'B' : 'S', nQty, call)
        && FillOrderFromKey(pPut, bConversion ? 'S' : 'B', nQty, put);
}

BOOL COptionQuoteTableWnd::BuildFuturesLeg(CStockKey* pFutures, COrder& futures, int nField) const
{
    if (!IsConversionField(nField))
        return FALSE;
    // The futures side opposes the synthetic position of the options: long call and short put go
    // with a sold future. The quantity is always 1 because the option legs carry the ratio.
    return FillOrderFromKey(pFutures, nField == kConversionField ? 'S' : 'B', 1, futures);
}

CString COptionQuoteTableWnd::MonthFuturesOf(const SERIESREC& put) const
{
    COptionPaneWnd* pPane = GetPane();
    // With a futures ID of "AB*1" and a month code of "X5" the result is "ABX5.TF". An ID without
    // '*' falls through to the pane's own lookup.
    const CString strProduct = pPane != NULL ? BeforeFirst(pPane->GetFuturesID(), '*') : CString();
    if (!strProduct.IsEmpty())
        return strProduct + put.terms.szCode + ".TF";
    return pPane != NULL ? pPane->MonthFuturesOf(put) : put.strFutureID;
}

BOOL COptionQuoteTableWnd::BuildConversionOrders(int nField, int nLine, CPtrArray* pOrders)
{
    return BuildSeriesConversionOrders(nField, SeriesOfLine(nLine), pOrders);
}

BOOL COptionQuoteTableWnd::BuildSeriesConversionOrders(int nField, int nAt, CPtrArray* pOrders)
{
    COptionPaneWnd* pPane = GetPane();
    CPtrArray puts;
    CPtrArray calls;
    CStockkeyPoolMgr* pPool = NULL;
    // The differences are the put table's; its second list is the calls.
    if (pOrders == NULL || pPane == NULL || IsCallTable() || !IsConversionField(nField)
        || !pPane->GetTableRows(this, puts, calls, &pPool) || pPool == NULL)
        return FALSE;
    const SERIESREC* pPutRow = RowAt(puts, nAt);
    const SERIESREC* pCallRow = RowAt(calls, nAt);
    if (pPutRow == NULL || pCallRow == NULL)
        return FALSE;
    CStockKey* pPut = pPool->GetPoolStockKey(pPutRow->szSymbol);
    CStockKey* pCall = pPool->GetPoolStockKey(pCallRow->szSymbol);
    const CString strFutures = MonthFuturesOf(*pPutRow);
    CStockKey* pNew = NULL;
    if (pPut == NULL || pCall == NULL || strFutures.IsEmpty() || g_pStockMgr == NULL
        || !g_pStockMgr->CreateStockKey(strFutures, &pNew, TRUE) || pNew == NULL)
        return FALSE;
    // The key was created for this call alone, so it is owned here and freed on each return; the
    // put and call keys come from the pool and are not.
    std::unique_ptr<CStockKey> pFutures(pNew);
    pFutures->UpdateQuote();
    // The market names its contracts' products; a symbol's own rules serve
    // where it does not.
    const CString strFuturesProduct = ProductOfKey(pFutures.get());
    const CString strOptionProduct = ProductOfKey(pPut);
    const int nQty = !strFuturesProduct.IsEmpty() && !strOptionProduct.IsEmpty()
        ? GetProductRatio(strFuturesProduct, strOptionProduct)
        : GetLegRatio(pPane->GetFuturesID(), pPutRow->szSymbol);
    // Without a known ratio the legs would not hedge each other.
    if (nQty <= 0)
        return FALSE;
    COrder call;
    COrder put;
    COrder futures;
    if (!BuildOptionLegs(pCall, pPut, call, put, nField, nQty) || !BuildFuturesLeg(pFutures.get(), futures, nField))
        return FALSE;
    // Orders are added only once all three legs are complete, so a failure leaves the caller's
    // array unchanged. The array receives raw heap copies, which the caller takes over.
    for (const COrder* pLeg : {&call, &put, &futures})
        pOrders->Add(new COrder(*pLeg));
    return TRUE;
}

BOOL COptionQuoteTableWnd::SendCellToTrade(int nLine, int nCol, BOOL bCheckOnly)
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    COptionPaneWnd* pPane = GetPane();
    const CHAINGROUP* pGroup = pPane != NULL ? pPane->GetCurGroup() : NULL;
    // The cell's series and field, as its painting takes them.
    int nSeries = -1;
    int nPos = -1;
    if (pFrame == NULL || pGroup == NULL || !pPane->GetCellAddress(nLine, nCol, &nSeries, &nPos))
        return FALSE;
    const SERIESREC* pRow = RowAt(IsCallTable() ? pGroup->calls : pGroup->puts, nSeries);
    if (pRow == NULL)
        return FALSE;
    CStockKey* pKey = pPane->GetSeriesPool()->GetPoolStockKey(pRow->szSymbol);
    const int nField = pPane->GetColumnField(nPos);
    if (nField < 0)
        return FALSE;
    // Ordinary fields need no legs, so the frame handles them directly, in check mode as well.
    if (!IsConversionField(nField))
        return pFrame->SendFieldToTradePane(pKey, nField, bCheckOnly, -1);
    // Restricted to a real send, so that merely hovering does not bring up the message. The send
    // carries on after it.
    if (!bCheckOnly && pFrame->TakePendingNotice())
        ShowMessageID(this, kPendingNotice, 0);
    QuoteToTrade quote;
    GetSeriesArbitrageText(nSeries, nField, quote.strValue);
    if (quote.strValue == "--")
        return FALSE;
    quote.pKey = pKey;
    quote.nField = nField;
    quote.bSetSymbol = bCheckOnly;
    // A check skips building the legs, so its success does not promise that the orders can be
    // built.
    if (!bCheckOnly) {
        auto pOrders = std::make_unique<CPtrArray>();
        // On failure the array is still empty, so letting the unique_ptr delete it loses no
        // orders.
        if (!BuildSeriesConversionOrders(nField, nSeries, pOrders.get()))
            return FALSE;
        // The quote carries a raw pointer, so ownership leaves this method here, before the send.
        quote.pOrders = pOrders.release();
    }
    return pFrame->SendQuoteToTradeView(quote);
}

BOOL COptionQuoteTableWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    // The order of the tests matters: the header is ruled out first, and the row is read only
    // after the hit test has set it. A cell the trade side accepts ends the handling here;
    // otherwise the base class chooses the cursor.
    if (!PtInHeader(point.x, point.y) && HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell) && nRow >= 0
        && SendCellToTrade(nRow, nCol, TRUE))
        return TRUE;
    return CTableWndBase::OnSetCursor(pWnd, nHitTest, message);
}
