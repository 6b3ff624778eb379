/*
 * Shows one account's positions as report rows with a sum line and acts on the two buttons in a
 * row. MakeRequest sends the query and remembers the symbol typed; the answer's rows stay in
 * m_rows, from which FillRows picks those that fit the entries, so narrowing needs no new request.
 * A button click reaches OnNotify, which hands its command to OnRowCommand: one command posts a
 * prepared order to the order view, the other runs the detail dialog modally. When that dialog
 * ends with IDOK, the view clicks its own query button by a posted message.
 */
#include "trade/othereditions/ViewDUVStockUnGains.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/othereditions/ViewDUVStockUnGainsDetail.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/views/ViewHolding.h"

#include <cstdlib>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewDUVStockUnGains, CMarketCreditListView)

namespace {

const UINT kTitle = 61272;
const char kLayout[] = "eUnGains2";
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define UNGAINS_COLUMN(item, caption, width, align, sortable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, sortable, align, false, true, true }

const COLUMNDESC kColumns[] = {
    UNGAINS_COLUMN(DUVUG_SYMBOL, 61007, 60, kCentre, true),
    UNGAINS_COLUMN(DUVUG_MARKET, 61128, 60, kCentre, true),
    UNGAINS_COLUMN(DUVUG_KIND, 61021, 60, kCentre, true),
    UNGAINS_COLUMN(DUVUG_QTY, 61110, 60, kRight, true),
    UNGAINS_COLUMN(DUVUG_PRICE, 61111, 60, kRight, true),
    UNGAINS_COLUMN(DUVUG_MARKETPRICE, 61105, 60, kRight, true),
    UNGAINS_COLUMN(DUVUG_MARKETAMT, 61276, 60, kRight, true),
    UNGAINS_COLUMN(DUVUG_INCOME, 61241, 60, kRight, true),
    UNGAINS_COLUMN(DUVUG_AMT, 61240, 60, kRight, true),
    UNGAINS_COLUMN(DUVUG_NET, 61168, 60, kRight, true),
    UNGAINS_COLUMN(DUVUG_RATE, 61122, 60, kRight, true),
    UNGAINS_COLUMN(DUVUG_DETAIL, 61031, 38, kCentre, false),
    UNGAINS_COLUMN(DUVUG_ORDER, 61273, 38, kCentre, false),
};

#undef UNGAINS_COLUMN

// The order matters: a row's fields are read by the DUVUF_ indexes, so a name moved here without
// its index mixes up the values.
const char* const kFieldNames[] = { "StockID", "StockName", "OT", "Market", "Qty", "Price", "MarketPrice",
    "MarketAmt", "Cost", "Amt", "Net", "Retio", "Income" };

}

CViewDUVStockUnGains::CViewDUVStockUnGains()
    : CMarketCreditListView(DUVUNGAINS_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), DUVUG_SYMBOL)
{
}

CViewDUVStockUnGains::~CViewDUVStockUnGains() = default;

BOOL CViewDUVStockUnGains::MakeRequest()
{
    CTSPtr<ITSParam> param;
    // The filter text is taken over only after the query has gone out. A failed send returns
    // first, so the rows still held keep the symbol they were asked with, and typing alone narrows
    // nothing until the next query.
    if (ZKPCreateTSParam(&param) == 0 || !param || !param->SetCount(0) || !SendNamedQuery(kLayout, param.Get()))
        return FALSE;
    // The service answers every position; the symbol narrows them here.
    m_strSymbolFilter = GetSymbolText();
    return TRUE;
}

void CViewDUVStockUnGains::GetFieldNames(const char* const*& ppNames, size_t& nNames) const
{
    ppNames = kFieldNames;
    nNames = std::size(kFieldNames);
}

BOOL CViewDUVStockUnGains::PassesFilters(const NamedQueryRow& fields, int nMarket, int nKind, const CString& strSymbol)
{
    // The length test has to stay first, since the others index into the row. CB_ERR, a combo box
    // without a selection, lets no position through.
    return fields.size() >= DUVUF_FIELDS && nKind != CB_ERR && PassesMarket(fields[DUVUF_MARKET], nMarket)
        && PassesCredit(fields[DUVUF_OT], nKind) && MatchesSymbol(fields[DUVUF_STOCKID], strSymbol);
}

BOOL CViewDUVStockUnGains::MatchesSymbol(const CString& strStockID, const CString& strSymbol)
{
    if (strSymbol.IsEmpty())
        return TRUE;
    CString strID;
    CString strName;
    COrderUtil::ConvertSymbol(strStockID.GetString(), 0, strID, strName);
    // "2330" asks for "2330.TW" too.
    const int nLength = strSymbol.GetLength();
    // The length test keeps the index inside the code. For "2330.TW", "2330" finds the dot at
    // index 4 and matches; "233" finds a "0" at index 3, so a mere prefix does not pass this rule.
    return strID.CompareNoCase(strSymbol) == 0 || strStockID.CompareNoCase(strSymbol) == 0
        || (strStockID.GetLength() > nLength && strStockID[nLength] == '.' && strStockID.Left(nLength).CompareNoCase(strSymbol) == 0);
}

void CViewDUVStockUnGains::FillRows()
{
    // While this is FALSE every row is skipped and no sum line is added, so the list stays empty
    // though m_rows still holds the answer.
    const BOOL bAsked = IsAnswerAccountShown();
    DUVUnGainsTotals totals;
    int nShown = 0;
    for (const NamedQueryRow& fields : m_rows) {
        if (!bAsked || fields.size() < DUVUF_FIELDS || !PassesChosen(fields[DUVUF_MARKET], fields[DUVUF_OT])
            || !MatchesSymbol(fields[DUVUF_STOCKID], m_strSymbolFilter))
            continue;
        totals.dMarketAmt += NamedQueryNumber(fields[DUVUF_MARKETAMT]);
        totals.dIncome += NamedQueryNumber(fields[DUVUF_INCOME]);
        totals.dAmt += NamedQueryNumber(fields[DUVUF_AMT]);
        totals.dNet += NamedQueryNumber(fields[DUVUF_NET]);
        m_pReport->AddRecord(new CDUVStockUnGainsReportRec(&fields));
        ++nShown;
    }
    if (nShown > 0)
        m_pReport->AddRecord(new CDUVStockUnGainsReportRec(totals));
}

int CViewDUVStockUnGains::GetExportOption(int nColumn)
{
    return nColumn <= DUVUG_KIND ? 1 : 0;
}

void CViewDUVStockUnGains::PrepareOrder(const NamedQueryRow& fields, COrder& order)
{
    // Whatever the caller's order held is discarded. Quantity and side are not set here, and
    // OnRowCommand adds the account afterwards.
    order = COrder();
    const CString& strMarket = fields[DUVUF_MARKET];
    // Market "T" or "O" gives kind 0, trade type 0 and time in force 'R'; any other text, an empty
    // one too, gives 5 and 9 and leaves the time in force as a new COrder has it.
    const BOOL bListed = strMarket == "T" || strMarket == "O";
    order.SetProductKind(bListed ? 0 : 5);
    order.SetMarket(COrderUtil::Transform(bListed ? 0 : 5));
    order.SetTradeType(bListed ? 0 : 9);
    if (bListed)
        order.SetTimeInForce('R');
    order.SetSymbol(fields[DUVUF_STOCKID]);
    order.SetOrderType(COrderUtil::ConvertZKP_OT(NamedQueryTradeType(fields[DUVUF_OT])));
    order.SetPrice(NamedQueryNumber(fields[DUVUF_MARKETPRICE]));
}

INT_PTR CViewDUVStockUnGains::OnRowCommand(CXTPReportRow* pRow, UINT nCommand)
{
    auto* pRecord = pRow != nullptr ? dynamic_cast<CDUVStockUnGainsReportRec*>(pRow->GetRecord()) : nullptr;
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    if (pRecord == nullptr || pRecord->GetFields() == nullptr || !object)
        return -1;
    const NamedQueryRow& fields = *pRecord->GetFields();
    if (nCommand == DUVUG_ORDER_BUTTON_ID) {
        COrder order;
        PrepareOrder(fields, order);
        if (const TSAccountRecord* pAccount = GetCurAccountData())
            order.SetAccount(pAccount->m_strID);
        CViewHolding::PostToTarget(this, order, "OrderView");
        return -1;
    }
    ZKP_ACCOUNT_INFO account {};
    if (nCommand != DUVUG_DETAIL_LINK_ID || !FillRequestAccount(object.Get(), account))
        return -1;
    CViewDUVStockUnGainsDetail detail(this);
    detail.SetPosition(fields[DUVUF_STOCKID], NamedQueryTradeType(fields[DUVUF_OT]), account);
    const INT_PTR nEnd = muDoModal(&detail);
    // Posted rather than sent, so the new query starts only after this click has been handled.
    if (nEnd == IDOK)
        PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    return nEnd;
}

BOOL CViewDUVStockUnGains::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // The code in NMHDR is unsigned while the NM_ codes are negative, hence the cast. For this
    // notification pt.x is read as the pressed button's command, not as a position.
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID && static_cast<int>(pHeader->code) == NM_ITEMBUTTONCLICK) {
        const auto* pItem = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lParam);
        *pResult = 0;
        OnRowCommand(pItem->pRow, static_cast<UINT>(pItem->pt.x));
        return TRUE;
    }
    return CMarketCreditListView::OnNotify(wParam, lParam, pResult);
}
