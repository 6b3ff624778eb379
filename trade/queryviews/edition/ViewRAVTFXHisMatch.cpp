/*
 * Turns one history answer into grid rows through three layers: m_answer keeps the records,
 * m_records points at those of the chosen product kind, and m_rows names the record and leg behind
 * a grid row. RebuildRows starts again from the answer and filters it; SortRows reorders the fills
 * and redoes just the last layer. Cell text is made on demand, by reading the record into an order
 * and formatting the leg asked for. A layer is valid only as long as the one below it, so a change
 * has to rebuild from there upwards.
 */
#include "trade/queryviews/edition/ViewRAVTFXHisMatch.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/queryviews/TFXProductFilter.h"
#include "trade/queryviews/edition/RAVTFXQueryOrderRec.h"
#include "trade/viewbase/MutReportCol.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVTFXHisMatch, CStockHistoryListView)

namespace {

const UINT kTitle = 37325;
// Every kind, in the proxy's codes.
const int kEveryKind = 8;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define TFXHM_COLUMN(item, caption, align, visible) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, 70, -1, true, align, false, visible, true }

const COLUMNDESC kColumns[] = {
    TFXHM_COLUMN(TFXHM_ROW, 61002, kCentre, false),
    TFXHM_COLUMN(TFXHM_TIME, 61017, kCentre, true),
    TFXHM_COLUMN(TFXHM_ORDERNO, 61004, kCentre, true),
    TFXHM_COLUMN(TFXHM_SIDE, 61022, kCentre, true),
    TFXHM_COLUMN(TFXHM_SYMBOL, 61034, kCentre, true),
    TFXHM_COLUMN(TFXHM_QTY, 61096, kRight, true),
    TFXHM_COLUMN(TFXHM_PRICE, 61033, kRight, true),
    TFXHM_COLUMN(TFXHM_NOTE, 61099, kCentre, false),
};

#undef TFXHM_COLUMN

}

CViewRAVTFXHisMatch::CViewRAVTFXHisMatch()
    : CStockHistoryListView(RAVTFXHISMATCH_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)),
          TFXHM_SYMBOL)
{
    m_bTradeTypes = FALSE;
}

CViewRAVTFXHisMatch::~CViewRAVTFXHisMatch() = default;

BOOL CViewRAVTFXHisMatch::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

void CViewRAVTFXHisMatch::OnInitialUpdate()
{
    // The combo is attached once and only if the dialog has it; subclassing a control that is
    // already attached would fail. Code that uses m_cbProduct therefore tests its handle first.
    if (m_cbProduct.m_hWnd == NULL && ::GetDlgItem(m_hWnd, TFXPRODUCT_COMBO_ID) != NULL)
        m_cbProduct.SubclassDlgItem(TFXPRODUCT_COMBO_ID, this);
    if (m_cbProduct.m_hWnd != NULL)
        FillProductCombo(m_cbProduct);
    // Runs after the combo is filled, so a kept product kind can be found among its entries if the
    // base class restores one.
    CStockHistoryListView::OnInitialUpdate();
}

void CViewRAVTFXHisMatch::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    states.emplace_back(TFXHM_ROW, FALSE);
    states.emplace_back(TFXHM_NOTE, FALSE);
}

BOOL CViewRAVTFXHisMatch::MakeRequest()
{
    ZKP_TFX_QUERYHISMATCH_INFO info;
    info.nFrom = GetQueryDate(TRUE);
    info.nTo = GetQueryDate(FALSE);
    // The request asks for every kind whatever the combo says. The choice is applied in
    // RebuildRows, so another kind can be shown from the answer already held.
    info.nTradeType = kEveryKind;
    return SendListRequest([&info](ITSObject* pObject, ITSRequest** ppRequest) {
        return ZKPRequest_TFXQueryHisMatch(pObject, ppRequest, &info);
    });
}

BOOL CViewRAVTFXHisMatch::HandleResult(ITSResult* pResult)
{
    CTSPtr<ITSResultTFXQueryHisMatch> answer;
    if (ZKPResult_TFXQueryHisMatch(pResult, &answer) == 0 || !answer) {
        DropAnswer();
        return FALSE;
    }
    SetTitleWithTime(pResult->GetTime());
    return TakeAnswer(answer);
}

BOOL CViewRAVTFXHisMatch::TakeAnswer(const CTSPtr<ITSResultTFXQueryHisMatch>& answer)
{
    // m_records points into the old answer, so it is emptied before the new answer takes its
    // place.
    DropAnswer();
    m_answer = answer;
    return RebuildRows();
}

BOOL CViewRAVTFXHisMatch::RebuildRows()
{
    if (!m_answer)
        return FALSE;
    // The grid lets go of its rows first: m_rows still names the old record positions until
    // ShowRows fills it again.
    ClearVirtualRows();
    m_records.clear();
    m_sortIndex.clear();
    // When the account asked for is no longer the one shown, the loop does not run and the list
    // stays empty, though the answer is kept.
    const BOOL bShown = IsRequestedAccountShown();
    for (int i = 0; bShown && i < m_answer->GetCount(); ++i) {
        const ZKP_TFX_QUERYHISMATCH_REC* pRecord = m_answer->GetRecord(i);
        if (pRecord != nullptr && IsProductSelected(m_cbProduct, ZKPGetInt(pRecord->data, ZKP_TFHM_TRADETYPE_OFFSET)))
            m_records.push_back(pRecord);
    }
    // Counts fills, not grid rows, so a two-leg fill counts once here.
    ShowNoDataMessage(static_cast<int>(m_records.size()));
    ShowRows();
    return TRUE;
}

// Lays the fills out as grid rows, two for a two-leg fill. With record 0 single and record 1
// two-leg, the rows (leg, record, number) are (0,0,0), (0,1,1), (1,1,1); sorted the other way
// round they are (0,1,0), (1,1,0), (0,0,1).
void CViewRAVTFXHisMatch::ShowRows()
{
    m_rows.clear();
    for (size_t i = 0; i < m_records.size(); ++i) {
        // The index is either empty or as long as m_records; a shorter one would be read past its
        // end. RebuildRows and DropAnswer clear it along with the records for this reason.
        const int nRecord = m_sortIndex.empty() ? static_cast<int>(i) : m_sortIndex[i].second;
        m_rows.push_back({ 0, nRecord, static_cast<int>(i) });
        if (IsTwoLegCode(ZKPGetInt(m_records[nRecord]->data, ZKP_TFHM_TRADETYPE_OFFSET)))
            m_rows.push_back({ 1, nRecord, static_cast<int>(i) });
    }
    ShowVirtualRows(new CRAVTFXHisMatchRec(new COrder), GetVirtualRowCount());
}

void CViewRAVTFXHisMatch::DropAnswer()
{
    m_rows.clear();
    m_records.clear();
    m_sortIndex.clear();
    m_answer = CTSPtr<ITSResultTFXQueryHisMatch>();
    ClearVirtualRows();
}

BOOL CViewRAVTFXHisMatch::ReadRecord(size_t nRecord, COrder& order) const
{
    // The caller may pass the same order for one fill after another, so it is reset to keep fields
    // of the last one from showing through.
    order = COrder();
    if (nRecord >= m_records.size() || !order.ImportFutOptHisMatchData(m_records[nRecord]))
        return FALSE;
    order.SetTSID(DealMgr()->GetActServiceTSID());
    // The account comes from the view's current choice, not from the record; without one the order
    // keeps no account.
    if (const TSAccountRecord* pAccount = GetCurAccountData()) {
        order.SetAccount(pAccount->m_strID);
        order.m_strAccountName = pAccount->GetDisplayName();
    }
    return TRUE;
}

BOOL CViewRAVTFXHisMatch::GetRowOrder(int nRow, COrder& order, int& nLeg) const
{
    if (nRow < 0 || nRow >= GetVirtualRowCount())
        return FALSE;
    nLeg = m_rows[nRow].nLeg;
    return ReadRecord(static_cast<size_t>(m_rows[nRow].nRecord), order);
}

BOOL CViewRAVTFXHisMatch::GetRowOrder(int nRow, COrder& order) const
{
    int nLeg = 0;
    return GetRowOrder(nRow, order, nLeg);
}

int CViewRAVTFXHisMatch::GetRowNumber(int nRow)
{
    return nRow >= 0 && nRow < GetVirtualRowCount() ? m_rows[nRow].nNumber : -1;
}

int CViewRAVTFXHisMatch::PriceDecimals(const COrder& order)
{
    const int nDecimals = order.GetPriceDecimals();
    if (nDecimals >= 0)
        return nDecimals;
    return order.GetTradeType() == 0 || order.GetTradeType() == 5 ? 2 : 4;
}

// Formats one leg of a fill. Number, time and order number are left blank on the second leg, so
// the two rows read as one fill; side, symbol, quantity and price come from the leg's own fields.
CString CViewRAVTFXHisMatch::FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg)
{
    const BOOL bFirst = nLeg == 0;
    CString strText;
    switch (nColumn) {
    case TFXHM_ROW:
        if (bFirst)
            strText.Format("%d", nNumber + 1);
        return strText;
    case TFXHM_TIME:
        return bFirst && order.m_tTime2 > 0 ? CTime(order.m_tTime2).Format("%Y/%m/%d %H:%M:%S") : CString();
    case TFXHM_ORDERNO:
        return bFirst ? order.GetOrderNo() : CString();
    case TFXHM_SIDE:
        return COrderUtil::FormatBSString(bFirst ? order.GetSide() : order.m_cSide2);
    case TFXHM_SYMBOL:
        return bFirst ? order.FormatSymbolString(0) : CRAVTFXQueryOrderRec::SecondLegSymbolText(order);
    case TFXHM_QTY: {
        const int nQty = bFirst ? order.m_nMatchQty : order.m_nQty2;
        if (nQty < 1)
            return CString();
        strText.Format("%d", nQty);
        return COrderUtil::ConvertNumber(strText, -1);
    }
    case TFXHM_PRICE: {
        // Builds the format in two steps: with 2 decimals "%%.%df" becomes "%.2f", which prints
        // 101.5 as 101.50.
        CString strFormat;
        strFormat.Format("%%.%df", PriceDecimals(order));
        strText.Format(strFormat, bFirst ? order.m_dMatchPrice : order.m_dPrice1);
        return strText;
    }
    case TFXHM_NOTE:
        return order.m_strMessage;
    default:
        return strText;
    }
}

CString CViewRAVTFXHisMatch::GetCellText(int nRow, int nColumn)
{
    COrder order;
    int nLeg = 0;
    if (!GetRowOrder(nRow, order, nLeg))
        return " ";
    const CString strText = FormatCell(order, nColumn, nRow, nLeg);
    // FormatCell leaves a quantity below 1 blank; here that blank becomes "0". An unreadable row
    // gives a single space instead.
    return nColumn == TFXHM_QTY && strText.IsEmpty() ? CString("0") : strText;
}

int CViewRAVTFXHisMatch::GetExportOption(int nColumn)
{
    return nColumn == TFXHM_TIME || nColumn == TFXHM_ORDERNO || nColumn == TFXHM_SIDE || nColumn == TFXHM_SYMBOL
            || nColumn == TFXHM_NOTE
        ? 1
        : 0;
}

BOOL CViewRAVTFXHisMatch::SaveResultCache(ITSResult* pResult)
{
    if (!CStockHistoryListView::SaveResultCache(pResult))
        return FALSE;
    // The product kind is kept only once the base class has saved the result, so the two are
    // stored together or not at all.
    KeepProductKind(m_cbProduct, FindViewState(GetRuntimeClass()->m_lpszClassName, FALSE));
    return TRUE;
}

BOOL CViewRAVTFXHisMatch::RestoreResultCache()
{
    // Selected before the base class restores the result, because RebuildRows filters by what the
    // combo shows at that moment.
    SelectKeptProductKind(m_cbProduct, FindViewState(GetRuntimeClass()->m_lpszClassName, TRUE));
    return CStockHistoryListView::RestoreResultCache();
}

void CViewRAVTFXHisMatch::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    ChooseSortColumns(pColumn, TFXHM_COLUMNS, -1);
    // Row number and note have no case in GetSortKey, so a click on either leaves no sort column.
    if (m_nSortColumn == TFXHM_ROW || m_nSortColumn == TFXHM_NOTE)
        m_nSortColumn = -1;
}

// The keys come from the first leg, so a two-leg fill sorts as one item.
CQuickReportSortValue CViewRAVTFXHisMatch::GetSortKey(const COrder& order, int nColumn)
{
    CQuickReportSortValue key;
    auto text = [&key](const CString& strText) { key.nKind = 1; key.strText = strText; };
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    switch (nColumn) {
    case TFXHM_TIME: number(static_cast<double>(order.m_tTime2)); break;
    case TFXHM_ORDERNO: text(order.GetOrderNo()); break;
    case TFXHM_SIDE: number(order.GetSide()); break;
    case TFXHM_SYMBOL: text(order.FormatSymbolString(0)); break;
    case TFXHM_QTY: number(order.m_nMatchQty); break;
    case TFXHM_PRICE: number(order.m_dMatchPrice); break;
    default: break;
    }
    return key;
}

void CViewRAVTFXHisMatch::SortRows()
{
    RebuildSortIndex(m_sortIndex, m_records.size(), [this](size_t i, COrder& order) { return ReadRecord(i, order); },
        &GetSortKey);
    // Sorting works on fills, and the rows are laid out afterwards, which keeps the legs of a fill
    // next to each other.
    ShowRows();
}
