/*
 * Asks for a span of days with a named query, keeps the reply as text and lists its fills in
 * virtual mode. HandleResult stores the text and RebuildRows parses it into m_rows; m_shown then
 * points at the rows that pass the account, symbol and trade type tests, and m_sortIndex gives
 * their order on screen. A row becomes a COrder when a cell, a sort key or a caller needs one.
 * Because m_shown points into m_rows, and m_sortIndex refers to m_shown, the three have to be
 * emptied and rebuilt together.
 */
#include "trade/queryviews/edition/ViewRAVStockHisMatch.h"

#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/core/CodePage.h"
#include "trade/queryviews/edition/RAVStockHisMatchRec.h"
#include "trade/viewbase/MutReportCol.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVStockHisMatch, CStockHistoryListView)

namespace {

const UINT kTitle = 37315;
const UINT kNoData = 35087;
const char kLayout[] = "eHisMatch";
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

// The two flags are false for the row number alone, since it is a place in the list and not a
// value of the fill.
#define HISMATCH_COLUMN(item, caption, width, align) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, item != RAVHM_ROW, align, false, true, item != RAVHM_ROW }

const COLUMNDESC kColumns[] = {
    HISMATCH_COLUMN(RAVHM_ROW, 61002, 52, kCentre),
    HISMATCH_COLUMN(RAVHM_TIME, 61017, 70, kCentre),
    HISMATCH_COLUMN(RAVHM_TRADETYPE, 61005, 70, kCentre),
    HISMATCH_COLUMN(RAVHM_KIND, 61006, 70, kCentre),
    HISMATCH_COLUMN(RAVHM_SYMBOL, 61007, 70, kCentre),
    HISMATCH_COLUMN(RAVHM_QTY, 61014, 70, kRight),
    HISMATCH_COLUMN(RAVHM_PRICE, 61033, 52, kRight),
    HISMATCH_COLUMN(RAVHM_AMOUNT, 61019, 52, kRight),
};

#undef HISMATCH_COLUMN

// A number that does not read is 0.
int ReadInt(pugi::xml_node row, const char* pszName)
{
    // pugixml gives an empty text for an absent attribute, so that reads as 0 too; "12x" reads as
    // 12, the digits in front.
    return static_cast<int>(std::strtol(row.attribute(pszName).as_string(), nullptr, 10));
}

BOOL IsValidTradeDate(int nDate)
{
    // For 20240315, 20240315 / 100 is 202403 and its last two digits give month 3; the day is 15.
    const int nMonth = nDate / 100 % 100;
    const int nDay = nDate % 100;
    return nDate >= 19000101 && nDate <= 99991231 && nMonth >= 1 && nMonth <= 12 && nDay >= 1 && nDay <= 31;
}

}

CViewRAVStockHisMatch::CViewRAVStockHisMatch() : CStockHistoryListView(RAVHISMATCH_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), RAVHM_SYMBOL)
{
}

CViewRAVStockHisMatch::~CViewRAVStockHisMatch() = default;

void CViewRAVStockHisMatch::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    states.emplace_back(RAVHM_ROW, FALSE);
}

BOOL CViewRAVStockHisMatch::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    CTSPtr<ITSParam> param;
    // SetCount has to come before the setters, as it makes the three places they fill. The dates
    // go to the service; symbol and trade type do not, and are applied to the held rows in
    // RebuildRows.
    if (!object || ZKPCreateTSParam(&param) == 0 || !param || !param->SetCount(3) || !param->SetString(0, "")
        || !param->SetInt(1, GetQueryDate(TRUE)) || !param->SetInt(2, GetQueryDate(FALSE)))
        return FALSE;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_MIXQueryData(object.Get(), &request, kLayout, param.Get()) == 0
        || !SendForAccounts(object.Get(), request))
        return FALSE;
    // Account and symbol are stored after the send has succeeded. Stored earlier, a failed send
    // would leave the old rows to be filtered by a symbol that was not asked for with them.
    KeepRequestedAccount();
    // An empty box asks for every symbol again.
    m_strSymbolFilter = GetSymbolText();
    return TRUE;
}

BOOL CViewRAVStockHisMatch::HandleResult(ITSResult* pResult)
{
    DropAnswer();
    if (pResult == nullptr)
        return FALSE;
    m_strAnswer = pResult->GetData();
    SetTitleWithTime(pResult->GetTime());
    const BOOL bShown = RebuildRows();
    // The test is on m_rows and not on m_shown: the message tells that the answer holds no fills,
    // not that the filters hide them. A text that does not parse gives no message.
    if (bShown && IsUserQuery() && m_rows.empty())
        ShowMessageID(this, kNoData, MB_ICONINFORMATION);
    return bShown;
}

BOOL CViewRAVStockHisMatch::ParseAnswerRows(const CString& strAnswer, std::vector<HisMatchItem>& rows)
{
    rows.clear();
    pugi::xml_document document;
    if (strAnswer.IsEmpty() || !document.load_string(strAnswer.GetString()))
        return FALSE;
    for (pugi::xpath_node found : document.select_nodes("//Row")) {
        const pugi::xml_node row = found.node();
        HisMatchItem item;
        item.strSymbol = row.attribute("StockID").as_string();
        item.nTradeDate = ReadInt(row, "TDate");
        // The date is checked here because ItemToOrder builds the fill's time from it.
        if (item.strSymbol.IsEmpty() || !IsValidTradeDate(item.nTradeDate))
            continue;
        item.strMatchID = row.attribute("OMID").as_string();
        item.strOrderID = row.attribute("OID").as_string();
        item.strOrderNo = row.attribute("OrderNo").as_string();
        item.nTradeType = ReadInt(row, "TT");
        item.nOrderType = ReadInt(row, "OT");
        // An absent attribute gives an empty text whose first character is the terminating zero,
        // so it falls to 'N' below.
        const char cSide = row.attribute("BS").as_string()[0];
        item.cSide = cSide == 'B' || cSide == 'S' ? cSide : 'N';
        item.dPrice = std::strtod(row.attribute("Price").as_string(), nullptr);
        item.nQuantity = ReadInt(row, "Qmatched");
        item.nMatchTime = ReadInt(row, "MatchTime");
        rows.push_back(item);
    }
    // A readable document without rows is a success with an empty list, which lets HandleResult
    // tell "no fills" from a bad text.
    return TRUE;
}

void CViewRAVStockHisMatch::ItemToOrder(const HisMatchItem& item, COrder& order)
{
    order = COrder();
    order.m_strOrderSeq = item.strOrderID;
    order.SetOrderNo(item.strOrderNo);
    order.SetTradeType(item.nTradeType);
    order.SetOrderType(COrderUtil::ConvertZKP_OT(item.nOrderType));
    order.SetSide(item.cSide);
    order.SetSymbol(item.strSymbol);
    order.m_dMatchPrice = item.dPrice;
    order.m_nMatchQty = item.nQuantity;
    // A time of hhmmss is at most 235959, so anything above 999999 has milliseconds. 93015250
    // gives 93015 and 250, that is 09:30:15.250; 93015 is taken as it is, with 0 milliseconds.
    const BOOL bMillis = item.nMatchTime > 999999;
    const int nTime = bMillis ? item.nMatchTime / 1000 : item.nMatchTime;
    order.m_tmTime3 = COrderUtil::ConvertTimeMS(item.nTradeDate, nTime, bMillis ? item.nMatchTime % 1000 : 0);
    // Holds whole seconds; GetSortKey adds the milliseconds back from m_tmTime3.
    order.m_tOrderTime = order.m_tmTime3.GetTime().GetTime();
}

BOOL CViewRAVStockHisMatch::RebuildRows()
{
    // Emptied before the parse, which clears m_rows and would leave these pointers dangling.
    m_shown.clear();
    m_sortIndex.clear();
    if (!ParseAnswerRows(m_strAnswer, m_rows))
        return FALSE;
    // While another account is on view the list is shown with no rows, but the answer is kept, so
    // a later rebuild can bring them back.
    if (IsRequestedAccountShown())
        for (const HisMatchItem& item : m_rows)
            if ((m_strSymbolFilter.IsEmpty() || item.strSymbol == m_strSymbolFilter) && PassesTradeType(item.nTradeType))
                m_shown.push_back(&item);
    // The count is the size of m_shown, so the filtering has to be finished by now.
    ShowVirtualRows(new CRAVStockHisMatchRec(new COrder), GetVirtualRowCount());
    return TRUE;
}

void CViewRAVStockHisMatch::DropAnswer()
{
    // m_strSymbolFilter is left alone on purpose: MakeRequest has set it for the answer that
    // HandleResult is about to store after this call.
    m_shown.clear();
    m_sortIndex.clear();
    m_rows.clear();
    m_strAnswer.Empty();
    ClearVirtualRows();
}

BOOL CViewRAVStockHisMatch::ReadRow(size_t nShown, COrder& order) const
{
    if (nShown >= m_shown.size())
        return FALSE;
    ItemToOrder(*m_shown[nShown], order);
    order.SetTSID(DealMgr()->GetActServiceTSID());
    order.SetAccount(GetRequestedAccount());
    const_cast<CViewRAVStockHisMatch*>(this)->FillOrderAccount(&order);
    return TRUE;
}

BOOL CViewRAVStockHisMatch::GetRowOrder(int nRow, COrder& order) const
{
    size_t nShown = 0;
    // nRow is the place on screen; ShownRowOf turns it into a place in m_shown by way of the sort
    // index, and ReadRow checks that against the size.
    return ShownRowOf(m_sortIndex, nRow, nShown) && ReadRow(nShown, order);
}

CString CViewRAVStockHisMatch::FormatCell(const COrder& order, int nColumn, int nNumber, int)
{
    return CRAVStockHisMatchRec::CellText(order, nColumn, nNumber);
}

BOOL CViewRAVStockHisMatch::IsQuantityColumn(int nColumn) const
{
    return nColumn == RAVHM_QTY;
}

int CViewRAVStockHisMatch::GetExportOption(int nColumn)
{
    // A range over column ids, so an id placed between RAVHM_TIME and RAVHM_SYMBOL would get
    // option 1 as well.
    return nColumn >= RAVHM_TIME && nColumn <= RAVHM_SYMBOL ? 1 : 0;
}

void CViewRAVStockHisMatch::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    ChooseSortColumns(pColumn, RAVHM_COLUMNS, RAVHM_KIND);
}

CQuickReportSortValue CViewRAVStockHisMatch::GetSortKey(const COrder& order, int nColumn)
{
    CQuickReportSortValue key;
    auto text = [&key](const CString& strText) { key.nKind = 1; key.strText = strText; };
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    switch (nColumn) {
    // Seconds times 1000 plus milliseconds, so two fills within one second still sort apart; a
    // double holds such numbers exactly.
    case RAVHM_TIME: number(static_cast<double>(order.m_tOrderTime) * 1000 + order.m_tmTime3.GetMillis()); break;
    case RAVHM_TRADETYPE: number(order.GetTradeType()); break;
    case RAVHM_KIND: number(order.GetSide()); break;
    case RAVHM_SYMBOL: text(order.GetSymbol()); break;
    case RAVHM_QTY: number(order.m_nMatchQty); break;
    case RAVHM_PRICE: number(order.m_dMatchPrice); break;
    // The amount is not in the answer's fields read here: 25.5 at 2000 gives 51000.
    case RAVHM_AMOUNT: number(order.m_dMatchPrice * order.m_nMatchQty); break;
    case QUERYLIST_ORDERTYPE_KEY: number(order.GetOrderType()); break;
    default: break;
    }
    return key;
}

void CViewRAVStockHisMatch::SortRows()
{
    // Only the index is reordered. m_shown keeps the answer's order, and i is a place in it.
    RebuildSortIndex(m_sortIndex, m_shown.size(), [this](size_t i, COrder& order) { return ReadRow(i, order); },
        &GetSortKey);
}
