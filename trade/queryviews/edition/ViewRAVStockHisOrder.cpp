/*
 * Asks for the past orders of a span of days and lists them in virtual mode straight from the
 * answer's records. HandleResult takes the answer into m_pAnswer, applying the typed symbol on the
 * way, and RebuildRows collects in m_shown pointers to the records that pass the account and trade
 * type tests. GetRowOrder goes through m_sortIndex to m_shown and imports that record into a
 * COrder, which the cells, links and reply box work from. m_pAnswer owns the records, so m_shown
 * and m_sortIndex must be emptied before it is released or replaced.
 */
#include "trade/queryviews/edition/ViewRAVStockHisOrder.h"

#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/queryviews/StockTradeTypes.h"
#include "trade/queryviews/edition/RAVStockHisOrderRec.h"
#include "trade/views/ViewErrMsgBox.h"
#include "trade/viewbase/MutReportCol.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVStockHisOrder, CStockHistoryListView)

namespace {

const UINT kTitle = 37314;
const UINT kNoData = 35087;
const UINT kReplyCaption = 61117;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

// The row number is the one column with these two flags false, as it has no value of the order
// behind it.
#define HISORDER_COLUMN(item, caption, width, align) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, item != RAVHO_ROW, align, false, true, item != RAVHO_ROW }

const COLUMNDESC kColumns[] = {
    HISORDER_COLUMN(RAVHO_ROW, 61002, 52, kCentre),
    HISORDER_COLUMN(RAVHO_TIME, 61003, 70, kCentre),
    HISORDER_COLUMN(RAVHO_ORDERNO, 61004, 70, kCentre),
    HISORDER_COLUMN(RAVHO_TRADETYPE, 61005, 70, kCentre),
    HISORDER_COLUMN(RAVHO_KIND, 61006, 70, kCentre),
    HISORDER_COLUMN(RAVHO_SYMBOL, 61007, 70, kCentre),
    HISORDER_COLUMN(RAVHO_TIMEINFORCE, 61040, 52, kCentre),
    HISORDER_COLUMN(RAVHO_QTY, 61103, 70, kRight),
    HISORDER_COLUMN(RAVHO_PRICE, 61010, 52, kRight),
    HISORDER_COLUMN(RAVHO_CANCELQTY, 61023, 70, kRight),
    HISORDER_COLUMN(RAVHO_MATCHQTY, 61014, 70, kRight),
    HISORDER_COLUMN(RAVHO_SHARES, 61015, 70, kCentre),
    HISORDER_COLUMN(RAVHO_STATE, 61016, 70, kCentre),
    HISORDER_COLUMN(RAVHO_REPLY, kReplyCaption, 180, kCentre),
};

#undef HISORDER_COLUMN

}

CViewRAVStockHisOrder::CViewRAVStockHisOrder() : CStockHistoryListView(RAVHISORDER_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), RAVHO_SYMBOL)
{
}

CViewRAVStockHisOrder::~CViewRAVStockHisOrder() = default;

void CViewRAVStockHisOrder::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    states.emplace_back(RAVHO_ROW, FALSE);
    states.emplace_back(RAVHO_SHARES, FALSE);
    states.emplace_back(RAVHO_TIMEINFORCE, !DealMgr()->IsTradeSimType(0));
}

BOOL CViewRAVStockHisOrder::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    if (!object)
        return FALSE;
    ZKP_QUERYHISORDER_INFO info;
    info.nFrom = GetQueryDate(TRUE);
    info.nTo = GetQueryDate(FALSE);
    // All trade types are asked for, so that a change of type can be met by RebuildRows from the
    // held answer without another query.
    info.nTradeType = STOCK_ALL_TRADETYPES;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_QueryHisOrder2(object.Get(), &request, &info) == 0 || !SendForAccounts(object.Get(), request))
        return FALSE;
    // Noted after a successful send, so a request that failed does not change which account the
    // held rows belong to.
    KeepRequestedAccount();
    return TRUE;
}

BOOL CViewRAVStockHisOrder::HandleResult(ITSResult* pResult)
{
    // Must come first: m_shown points at records of the old answer, and m_pAnswer is about to
    // receive the new one. If the new result cannot be read, the list stays empty.
    DropAnswer();
    // The symbol filters the answer it is typed for, once; an empty box
    // asks for every symbol.
    const CString strSymbol = GetSymbolText();
    ZKP_FILTER_INFO filter;
    ZKPPutText(filter.szText1, sizeof filter.szText1, strSymbol);
    // RebuildRows tests no symbol, so what this filter leaves out comes back only with a new
    // answer.
    if (ZKPResult_QueryHisOrder2(pResult, &m_pAnswer, strSymbol.IsEmpty() ? NULL : &filter) == 0 || !m_pAnswer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    // Counts the answer's records before the trade type test. Orders hidden by the chosen type
    // therefore bring up no message, and neither does a query the user did not start.
    if (IsUserQuery() && m_pAnswer->GetCount() == 0)
        ShowMessageID(this, kNoData, MB_ICONINFORMATION);
    return RebuildRows();
}

BOOL CViewRAVStockHisOrder::RebuildRows()
{
    // Without an answer the grid is left as it is; DropAnswer has the task of clearing it.
    if (!m_pAnswer)
        return FALSE;
    m_shown.clear();
    m_sortIndex.clear();
    if (IsRequestedAccountShown())
        for (int i = 0; i < m_pAnswer->GetCount(); ++i) {
            // The pointer is borrowed from m_pAnswer and holds as long as that answer does.
            const ZKP_QUERYHISORDER2_REC* pRecord = m_pAnswer->GetRecord(i);
            // The type is read straight from the record's bytes, which spares importing a whole
            // COrder for each record just to filter it.
            if (pRecord != nullptr && PassesTradeType(ZKPGetInt(pRecord->data, ZKP_QHO_TRADETYPE_OFFSET)))
                m_shown.push_back(pRecord);
        }
    ShowVirtualRows(new CRAVStockHisOrderRec(new COrder, m_hWnd), GetVirtualRowCount());
    return TRUE;
}

void CViewRAVStockHisOrder::DropAnswer()
{
    // The pointers go before the answer they point into is released on the line after next.
    m_shown.clear();
    m_sortIndex.clear();
    m_pAnswer = CTSPtr<ITSResultHisOrder2>();
    ClearVirtualRows();
}

BOOL CViewRAVStockHisOrder::ImportRecord(const ZKP_QUERYHISORDER2_REC& record, COrder& order) const
{
    // A record that does not import makes GetRowOrder fail as well, so callers must test the
    // result before they use the order.
    if (!order.ImportGEPHisOrderResData(&record))
        return FALSE;
    order.SetTSID(DealMgr()->GetActServiceTSID());
    // Emptied so that FillOrderAccount does not start from a name left by the import or by an
    // earlier use of the same COrder.
    order.m_strAccountName.Empty();
    const_cast<CViewRAVStockHisOrder*>(this)->FillOrderAccount(&order);
    return TRUE;
}

BOOL CViewRAVStockHisOrder::GetRowOrder(int nRow, COrder& order) const
{
    size_t nShown = 0;
    // The order of the tests matters: nShown is set by ShownRowOf, and the bound has to hold
    // before m_shown is indexed, as ImportRecord takes a reference and checks nothing itself.
    return ShownRowOf(m_sortIndex, nRow, nShown) && nShown < m_shown.size() && ImportRecord(*m_shown[nShown], order);
}

CString CViewRAVStockHisOrder::FormatCell(const COrder& order, int nColumn, int nNumber, int)
{
    return CRAVStockHisOrderRec::CellText(order, nColumn, nNumber);
}

BOOL CViewRAVStockHisOrder::IsQuantityColumn(int nColumn) const
{
    return nColumn == RAVHO_QTY || nColumn == RAVHO_CANCELQTY || nColumn == RAVHO_MATCHQTY;
}

int CViewRAVStockHisOrder::GetExportOption(int nColumn)
{
    // Ids from time to symbol, and all from RAVHO_SHARES upward, get 1; the rest get 0. A new
    // column's option thus follows from where its id is placed.
    return (nColumn >= RAVHO_TIME && nColumn <= RAVHO_SYMBOL) || nColumn >= RAVHO_SHARES ? 1 : 0;
}

int CViewRAVStockHisOrder::IsLinkCell(int nItemIndex, int nRow)
{
    COrder order;
    // The column is tested first, so the record is imported just for reply cells. A row that
    // cannot be read is no link.
    return nItemIndex == RAVHO_REPLY && GetRowOrder(nRow, order) && order.m_nResult != 1 ? 1 : 0;
}

void CViewRAVStockHisOrder::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    ChooseSortColumns(pColumn, RAVHO_COLUMNS, RAVHO_KIND);
}

CQuickReportSortValue CViewRAVStockHisOrder::GetSortKey(const COrder& order, int nColumn)
{
    CQuickReportSortValue key;
    auto text = [&key](const CString& strText) { key.nKind = 1; key.strText = strText; };
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    switch (nColumn) {
    case RAVHO_TIME: number(static_cast<double>(order.m_tOrderTime)); break;
    case RAVHO_ORDERNO: text(order.GetOrderNo()); break;
    case RAVHO_TRADETYPE: number(order.GetTradeType()); break;
    case RAVHO_KIND: number(order.GetSide()); break;
    case RAVHO_SYMBOL: text(order.GetSymbol()); break;
    case RAVHO_QTY: number(order.GetQuantity()); break;
    case RAVHO_PRICE: number(order.GetPrice()); break;
    case RAVHO_CANCELQTY: number(order.m_nCancelQty); break;
    case RAVHO_MATCHQTY: number(order.m_nMatchQty); break;
    // Sorted by the text StateText gives, so the order is that of the wording and not of a state
    // code.
    case RAVHO_STATE: text(CRAVStockHisOrderRec::StateText(order)); break;
    case RAVHO_REPLY: text(order.GetReplyText()); break;
    // Not a column of kColumns but an extra key: the kind column's own key is the side alone, and
    // this one supplies the order type.
    case QUERYLIST_ORDERTYPE_KEY: number(order.GetOrderType()); break;
    default: break;
    }
    return key;
}

void CViewRAVStockHisOrder::SortRows()
{
    // The lambda indexes m_shown without a check and relies on the size passed beside it.
    RebuildSortIndex(m_sortIndex, m_shown.size(),
        [this](size_t i, COrder& order) { return ImportRecord(*m_shown[i], order); }, &GetSortKey);
}

BOOL CViewRAVStockHisOrder::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Other notifications come through here too, with smaller structures. Only hdr, which they
    // share, may be read until id and code have matched.
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    if (pItem != nullptr && pItem->hdr.idFrom == VIEWREPORT_GRID_ID
        && static_cast<int>(pItem->hdr.code) == XTP_NM_REPORT_HYPERLINK) {
        COrder order;
        if (pItem->pRow != nullptr && pItem->pColumn != nullptr && pItem->pColumn->GetItemIndex() == RAVHO_REPLY
            && IsLinkCell(RAVHO_REPLY, pItem->pRow->GetIndex()) && GetRowOrder(pItem->pRow->GetIndex(), order))
            CViewErrMsgBox::ShowForOrder(DealMgr()->GetActServiceTSID(), order, this);
        // A click on a link ends here even when no box was opened, so the base class does not see
        // it.
        return TRUE;
    }
    return CStockHistoryListView::OnNotify(wParam, lParam, pResult);
}
