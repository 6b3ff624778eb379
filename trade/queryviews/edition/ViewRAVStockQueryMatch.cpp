/*
 * Keeps the day's stock fills as a vector of raw records and shows them in a virtual report list
 * that reads its rows from memory. An answer is copied into m_records; Refill filters it by trade
 * type and, in the grouped mode, sums it into groups. m_shown then points at the records to show,
 * and m_sortIndex orders those pointers. Server reports fetch single orders' fills and merge them
 * into m_records. Since m_shown holds bare pointers, a change to m_records or m_groupRows must be
 * followed by Refill or DropAnswer before the rows are read again.
 */
#include "trade/queryviews/edition/ViewRAVStockQueryMatch.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/TradeMessages.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/ViewNotices.h"
#include "trade/queryviews/ReportFetches.h"
#include "trade/queryviews/StockTradeTypes.h"
#include "trade/queryviews/edition/RAVStockQueryMatchRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/workspace/MutView.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CViewRAVStockQueryMatch, CQueryListView)

BEGIN_MESSAGE_MAP(CViewRAVStockQueryMatch, CQueryListView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const int kMatchDataKind = 1;
const UINT kTitle = 37297;
// The price column starts with this caption; GetColumnStates swaps it with the average's as the
// grouping changes.
const UINT kPriceCaption = 61033;
const UINT kAveragePriceCaption = 61111;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define MATCH_COLUMN(item, caption, width, sortable, align) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, sortable, align, false, true, true }

const COLUMNDESC kColumns[] = {
    MATCH_COLUMN(RAVQM_ROW, 61002, 36, false, kCentre),
    MATCH_COLUMN(RAVQM_ACCOUNT, 61020, 180, true, kCentre),
    MATCH_COLUMN(RAVQM_ORDERNO, 61004, 180, true, kCentre),
    MATCH_COLUMN(RAVQM_TRADETYPE, 61005, 180, true, kCentre),
    MATCH_COLUMN(RAVQM_KIND, 61006, 180, true, kCentre),
    MATCH_COLUMN(RAVQM_SYMBOL, 61007, 180, true, kCentre),
    MATCH_COLUMN(RAVQM_QTY, 61014, 180, true, kRight),
    MATCH_COLUMN(RAVQM_PRICE, kPriceCaption, 180, true, kRight),
    MATCH_COLUMN(RAVQM_AMOUNT, 61019, 180, true, kRight),
    MATCH_COLUMN(RAVQM_TIME, 61017, 180, true, kCentre),
    MATCH_COLUMN(RAVQM_SOURCE, 61030, 180, true, kCentre),
};

#undef MATCH_COLUMN

// The grouping entries: 0 grouped, 1 a row per fill.
const std::pair<UINT, int> kGroupings[] = { { 61081, 0 }, { 61080, 1 } };

CString RecordKey(const ZKP_QUERYMATCH_RECORD& record, int nFirstOffset)
{
    // The first part is the order number or the fill's own id, by the offset given; the rest is
    // the same for both keys. An id A12 with trade type 0, side 1, order type 0 and symbol 2330
    // gives "A12_0_1_0_2330". The temporary strings live until Format returns, so their pointers
    // hold.
    const BYTE* p = record.data;
    CString strKey;
    strKey.Format("%s_%d_%d_%d_%s", ZKPGetText(p, nFirstOffset, ZKP_QM_ID_SIZE).GetString(),
        ZKPGetInt(p, ZKP_QM_TRADETYPE_OFFSET), ZKPGetInt(p, ZKP_QM_SIDE_OFFSET), ZKPGetInt(p, ZKP_QM_ORDERTYPE_OFFSET),
        ZKPGetText(p, ZKP_QM_SYMBOL_OFFSET, ZKP_QM_SYMBOL_SIZE).GetString());
    return strKey;
}

// A group that sums to no quantity keeps price 0 rather than divide by it.
void SetAverage(BYTE* p)
{
    // An amount of 150300 over 3000 gives 50.1. The amount is a double, so the division keeps its
    // fraction.
    const int nQty = ZKPGetInt(p, ZKP_QM_QTY_OFFSET);
    ZKPPutDouble(p, ZKP_QM_PRICE_OFFSET, nQty != 0 ? ZKPGetDouble(p, ZKP_QM_AMOUNT_OFFSET) / nQty : 0);
}

}

CString CViewRAVStockQueryMatch::GroupKey(const ZKP_QUERYMATCH_RECORD& record)
{
    // Fills agreeing in order number, trade type, side, order type and symbol share a group.
    return RecordKey(record, ZKP_QM_ORDERNO_OFFSET);
}

CString CViewRAVStockQueryMatch::MatchKey(const ZKP_QUERYMATCH_RECORD& record)
{
    // Two records with the same key are versions of one fill: the later replaces the earlier in
    // AddMatchRecord and in CGroups.
    return RecordKey(record, ZKP_QM_OMID_OFFSET);
}

BOOL CViewRAVStockQueryMatch::CGroups::Merge(const ZKP_QUERYMATCH_RECORD& record)
{
    // Both lookups are made before anything is stored, so that match still gives the fill's
    // earlier version when the difference is worked out.
    const CString strGroup = GroupKey(record);
    const CString strMatch = MatchKey(record);
    auto group = m_groups.find(strGroup);
    auto match = m_matches.find(strMatch);
    BOOL bNew = FALSE;
    if (group == m_groups.end()) {
        // The first fill is copied whole and lends the group its other fields, such as the time;
        // later fills change only quantity, amount and price.
        m_groups.emplace(strGroup, record);
        bNew = TRUE;
    } else {
        BYTE* p = group->second.data;
        int nQty = ZKPGetInt(record.data, ZKP_QM_QTY_OFFSET);
        double dAmount = ZKPGetDouble(record.data, ZKP_QM_AMOUNT_OFFSET);
        // Only the change since the counted version is added. If a fill counted with 2000 and
        // 100000 comes again with 3000 and 150300, the group gains 1000 and 50300.
        if (match != m_matches.end()) {
            nQty -= ZKPGetInt(match->second.data, ZKP_QM_QTY_OFFSET);
            dAmount -= ZKPGetDouble(match->second.data, ZKP_QM_AMOUNT_OFFSET);
        }
        ZKPPutInt(p, ZKP_QM_QTY_OFFSET, ZKPGetInt(p, ZKP_QM_QTY_OFFSET) + nQty);
        ZKPPutDouble(p, ZKP_QM_AMOUNT_OFFSET, ZKPGetDouble(p, ZKP_QM_AMOUNT_OFFSET) + dAmount);
        // The average needs the new quantity and amount, so it is worked out after both are
        // stored.
        SetAverage(p);
    }
    // Remembers this version as the one counted, to be taken off should the fill come again.
    m_matches[strMatch] = record;
    return bNew;
}

std::vector<ZKP_QUERYMATCH_RECORD> CViewRAVStockQueryMatch::CGroups::InKeyOrder() const
{
    std::vector<ZKP_QUERYMATCH_RECORD> groups;
    // The keys compare as text, so order number "9" comes before "10" in this descending order.
    for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it)
        groups.push_back(it->second);
    return groups;
}

void CViewRAVStockQueryMatch::CGroups::Clear()
{
    m_groups.clear();
    m_matches.clear();
}

CViewRAVStockQueryMatch::CViewRAVStockQueryMatch() : CQueryListView(RAVQUERYMATCH_TEMPLATE_ID) { }

CViewRAVStockQueryMatch::~CViewRAVStockQueryMatch() = default;

int CViewRAVStockQueryMatch::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base creates the window first; -1 makes the creation fail, and nothing has been
    // registered by then.
    if (CQueryListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    StockMgr()->AddNotifyWnd(m_hWnd);
    ClearContent();
    InitReportColumns(m_pReport, kColumns, static_cast<int>(std::size(kColumns)));
    InitAllColumns(m_pReport);
    m_pReport->Populate();
    return 0;
}

void CViewRAVStockQueryMatch::OnDestroy()
{
    // Undoes the registration made in OnCreate while m_hWnd is still valid. The rows are dropped
    // before the base tears down its part.
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    DropAnswer();
    CQueryListView::OnDestroy();
}

void CViewRAVStockQueryMatch::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    DropAnswer();
    if (CWnd* pSymbol = GetDlgItem(RAVQUERYMATCH_SYMBOL_ID))
        pSymbol->SetWindowText("");
    // Both combos are filled before the column states are applied, because GetColumnStates reads
    // the grouping from its combo.
    FillTradeTypeCombo();
    FillGroupingCombo();
    DealMgr()->InitTaxAndFee();
    ApplyDefaultColumnStates();
    RestoreQueryState();
    FitColumnsToReport(RAVQM_ACCOUNT);
}

void CViewRAVStockQueryMatch::FillTradeTypeCombo()
{
    // The combo is attached once only, since attaching a CWnd that already has a window is an
    // error in MFC. A form without the control leaves m_hWnd NULL, which the other methods test
    // for.
    if (m_cbTradeType.m_hWnd == NULL && ::GetDlgItem(m_hWnd, RAVQUERYMATCH_TRADETYPE_ID) != NULL)
        m_cbTradeType.SubclassDlgItem(RAVQUERYMATCH_TRADETYPE_ID, this);
    FillStockTradeTypeCombo(m_cbTradeType, GetOwner());
}

void CViewRAVStockQueryMatch::OnGroupChanged()
{
    const auto* pOwner = dynamic_cast<CMutView*>(GetOwner());
    if (pOwner == nullptr || m_cbTradeType.m_hWnd == NULL)
        return;
    // Groups other than these two leave the user's choice and the list as they are.
    const int nGroup = pOwner->GetGroupDocIndex();
    if (nGroup == 0)
        SelectComboData(m_cbTradeType, STOCK_ALL_TRADETYPES);
    else if (nGroup == STOCK_EMERGING_GROUP)
        SelectComboData(m_cbTradeType, STOCK_EMERGING_TRADETYPE);
    else
        return;
    // Setting a combo's selection from code sends no CBN_SELCHANGE, so OnCommand does not refill
    // the list for this change.
    Refill();
}

void CViewRAVStockQueryMatch::FillGroupingCombo()
{
    if (m_cbGrouping.m_hWnd == NULL && ::GetDlgItem(m_hWnd, RAVQUERYMATCH_GROUPING_ID) != NULL)
        m_cbGrouping.SubclassDlgItem(RAVQUERYMATCH_GROUPING_ID, this);
    if (m_cbGrouping.m_hWnd == NULL)
        return;
    // On the first fill GetCurSel gives CB_ERR (-1), so index 1 is chosen, which in kGroupings is
    // a row per fill. On a later fill the user's choice is kept if the index still exists.
    const int nKept = m_cbGrouping.GetCurSel();
    FillComboEntries(m_cbGrouping, kGroupings, std::size(kGroupings));
    m_cbGrouping.SetCurSel(nKept >= 0 && nKept < m_cbGrouping.GetCount() ? nKept : 1);
}

BOOL CViewRAVStockQueryMatch::IsGrouped() const
{
    // Goes by the entry's data, not its position. Without a combo or a selection the list counts
    // as not grouped.
    const int nIndex = m_cbGrouping.m_hWnd != NULL ? m_cbGrouping.GetCurSel() : CB_ERR;
    return nIndex != CB_ERR && m_cbGrouping.GetItemData(nIndex) == 0;
}

void CViewRAVStockQueryMatch::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    CComboBox* pAccounts = GetAccountCombo();
    states.emplace_back(RAVQM_ACCOUNT, pAccounts == nullptr || pAccounts->GetCount() > 1);
    states.emplace_back(RAVQM_ROW, FALSE);
    states.emplace_back(RAVQM_SOURCE, FALSE);
    // Without the grouping combo the order number, time and price caption are left alone.
    if (m_cbGrouping.m_hWnd == NULL)
        return;
    const BOOL bGrouped = IsGrouped();
    states.emplace_back(RAVQM_ORDERNO, !bGrouped);
    states.emplace_back(RAVQM_TIME, !bGrouped);
    // The caption changes here with the states, so whoever changes the grouping has to apply the
    // column states again.
    if (CXTPReportColumn* pPrice = m_pReport->GetColumns()->Find(RAVQM_PRICE))
        pPrice->SetCaption(CStrUtil::LoadResourceString(bGrouped ? kAveragePriceCaption : kPriceCaption));
}

BOOL CViewRAVStockQueryMatch::HasAllAccountsEntry()
{
    return TRUE;
}

BOOL CViewRAVStockQueryMatch::PassesTradeType(const ZKP_QUERYMATCH_RECORD& record) const
{
    // Tested on the held records, so a new choice in the combo needs no query.
    return PassesStockTradeType(m_cbTradeType, ZKPGetInt(record.data, ZKP_QM_TRADETYPE_OFFSET));
}

BOOL CViewRAVStockQueryMatch::AcceptAccount(const TSAccountRecord* pAccount)
{
    return IsSecuritiesAccount(pAccount);
}

void CViewRAVStockQueryMatch::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CQueryListView::OnTradeConnChanged(pszTSID, bConnected);
    if (!bConnected)
        DropAnswer();
    ApplyDefaultColumnStates();
}

void CViewRAVStockQueryMatch::SetTradeType(int nTradeType)
{
    CViewTitleReport::SetTradeType(nTradeType);
    // Set after the base call, so that this title stands whatever the base put there.
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

BOOL CViewRAVStockQueryMatch::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    if (!object)
        return FALSE;
    ZKP_QUERY_INFO info;
    info.nDate = GetActiveTradeDate(CDealMgr::ConvertTT2TDateType(GetTradeType()));
    // Asks for every trade type whatever the combo says; Refill narrows the list afterwards.
    info.nTradeType = STOCK_ALL_TRADETYPES;
    info.nFlag = IsUserQuery() ? 0 : 1;
    CTSPtr<ITSRequest> request;
    // A request is sent only if it could be built; if either step fails, the result is FALSE.
    return ZKPRequest_QueryMatch(object.Get(), &request, &info) != 0 && SendForAccounts(object.Get(), request);
}

BOOL CViewRAVStockQueryMatch::HandleResult(ITSResult* pResult)
{
    // The old answer goes first, so a failed result leaves an empty list and m_pAnswer null. From
    // then on reports are ignored until an answer arrives.
    DropAnswer();
    ZKP_FILTER_INFO filter;
    CString strSymbol;
    // The symbol is read when the answer arrives, not when it was asked for. An empty field passes
    // no filter at all.
    if (CWnd* pSymbol = GetDlgItem(RAVQUERYMATCH_SYMBOL_ID))
        pSymbol->GetWindowText(strSymbol);
    strSymbol.Trim();
    ZKPPutText(filter.szText1, sizeof filter.szText1, strSymbol);
    if (ZKPResult_QueryMatch(pResult, &m_pAnswer, strSymbol.IsEmpty() ? NULL : &filter) == 0 || !m_pAnswer)
        return FALSE;
    // The records are copied, for AddMatchRecord inserts and replaces fills, which is done in
    // m_records and not in the answer.
    for (int i = 0; i < m_pAnswer->GetCount(); ++i)
        if (const ZKP_QUERYMATCH_RECORD* pRecord = m_pAnswer->GetRecord(i))
            m_records.push_back(*pRecord);
    SetTitleWithTime(pResult->GetTime());
    TellOtherViews(QUERYLIST_STOCK_DATA);
    Refill();
    return TRUE;
}

void CViewRAVStockQueryMatch::DropAnswer()
{
    // The pointers in m_shown are cleared before the vectors they point into.
    m_shown.clear();
    m_sortIndex.clear();
    m_groupRows.clear();
    m_groups.Clear();
    m_records.clear();
    m_pAnswer = CTSPtr<ITSResultQueryMatch>();
    ClearVirtualRows();
}

BOOL CViewRAVStockQueryMatch::ImportRecord(const ZKP_QUERYMATCH_RECORD& record, COrder& order) const
{
    if (!order.ImportMatchResData(&record))
        return FALSE;
    // The service is set and the old name emptied before the account is filled in, so an order
    // object used for another row cannot keep that row's account name.
    order.SetTSID(DealMgr()->GetActServiceTSID());
    order.m_strAccountName.Empty();
    const_cast<CViewRAVStockQueryMatch*>(this)->FillOrderAccount(&order);
    return TRUE;
}

BOOL CViewRAVStockQueryMatch::GetRowOrder(int nRow, COrder& order) const
{
    size_t nShown = 0;
    // The checks run left to right: the row is turned into an index, the index is checked against
    // m_shown, and only then is the pointer followed.
    return ShownRowOf(m_sortIndex, nRow, nShown) && nShown < m_shown.size() && ImportRecord(*m_shown[nShown], order);
}

void CViewRAVStockQueryMatch::Refill()
{
    // Builds everything anew from m_records, so it can be called after each change of filter,
    // grouping or fills. The sort index is left empty, as its numbers meant places in the old
    // m_shown; a caller that wants the order back calls SortRows, as ShowMerged does.
    m_groups.Clear();
    m_groupRows.clear();
    m_shown.clear();
    m_sortIndex.clear();
    if (m_pAnswer) {
        const BOOL bGrouped = IsGrouped();
        for (const ZKP_QUERYMATCH_RECORD& record : m_records) {
            if (!PassesTradeType(record))
                continue;
            if (bGrouped)
                m_groups.Merge(record);
            else
                m_shown.push_back(&record);
        }
        if (bGrouped) {
            // m_groupRows is complete before pointers into it are taken, since a growing vector
            // would move its elements.
            m_groupRows = m_groups.InKeyOrder();
            for (const ZKP_QUERYMATCH_RECORD& group : m_groupRows)
                m_shown.push_back(&group);
        }
    }
    ShowRows();
    FitColumnsToReport(RAVQM_ACCOUNT);
}

void CViewRAVStockQueryMatch::ShowRows()
{
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return;
    // The report gets the row count as a plain number, so m_shown must be final here and a later
    // change needs another call. The report control takes over the template record.
    m_pReport->SetVirtualMode(new CRAVStockQueryMatchRec(new COrder), GetVirtualRowCount());
    m_pReport->Populate();
}

void CViewRAVStockQueryMatch::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    ChooseSortColumns(pColumn, RAVQM_COLUMNS, RAVQM_KIND);
}

CQuickReportSortValue CViewRAVStockQueryMatch::GetSortKey(const COrder& order, int nColumn)
{
    // Kind 1 compares as text and kind 2 as a number, so a quantity of 200 sorts below 1000. A
    // column without a case, such as RAVQM_SOURCE, leaves the key as constructed.
    CQuickReportSortValue key;
    auto text = [&key](const CString& strText) { key.nKind = 1; key.strText = strText; };
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    switch (nColumn) {
    case RAVQM_ACCOUNT: text(order.m_strAccountName); break;
    case RAVQM_ORDERNO: text(order.GetOrderNo()); break;
    case RAVQM_TRADETYPE: number(order.GetTradeType()); break;
    case RAVQM_KIND: number(order.GetSide()); break;
    case RAVQM_SYMBOL: text(order.GetSymbol()); break;
    case RAVQM_QTY: number(order.m_nMatchQty); break;
    case RAVQM_PRICE: number(order.m_dMatchPrice); break;
    case RAVQM_AMOUNT: number(CRAVStockQueryMatchRec::Amount(order)); break;
    case RAVQM_TIME: number(static_cast<double>(order.m_tOrderTime)); break;
    // Not a column of the list but an extra key, for sorting by order type.
    case QUERYLIST_ORDERTYPE_KEY: number(order.GetOrderType()); break;
    default: break;
    }
    return key;
}

void CViewRAVStockQueryMatch::SortRows()
{
    // The index refers to places in m_shown and is good only until that is rebuilt.
    RebuildSortIndex(m_sortIndex, m_shown.size(),
        [this](size_t i, COrder& order) { return ImportRecord(*m_shown[i], order); }, &GetSortKey);
}

BOOL CViewRAVStockQueryMatch::AddMatchRecord(const ZKP_QUERYMATCH_RECORD* pRecord)
{
    if (pRecord == nullptr || !m_pAnswer)
        return FALSE;
    const CString strKey = MatchKey(*pRecord);
    // A linear search by fill key. A known fill is overwritten where it stands and keeps its
    // place; a new one goes to the front.
    auto known = std::find_if(m_records.begin(), m_records.end(),
        [&strKey](const ZKP_QUERYMATCH_RECORD& record) { return MatchKey(record) == strKey; });
    if (known != m_records.end())
        *known = *pRecord;
    else
        m_records.insert(m_records.begin(), *pRecord);
    // Inserting may have moved the records m_shown points at, so the caller must run ShowMerged
    // before rows are read. The result tells only whether the trade type lets the fill show; it is
    // stored either way.
    return PassesTradeType(*pRecord);
}

void CViewRAVStockQueryMatch::ShowMerged()
{
    // Refill empties the sort index, so sorting comes last. Going to the top row brings newly
    // inserted fills into view.
    Refill();
    m_pReport->SetTopRow(0);
    SortRows();
}

BOOL CViewRAVStockQueryMatch::OnMatchNotify(const void* pNotice)
{
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO account {};
    // The null test must come first, as the next one reads the notice. A report without fills, or
    // one that comes before there is an answer to merge into, is left alone.
    if (pNotice == nullptr || ZKPGetInt(static_cast<const BYTE*>(pNotice), ZK_NOTIFY_MATCH_FILLS_OFFSET) == 0
        || !m_pAnswer || !ReportAccount(pNotice, object, account))
        return FALSE;
    const ZKP_QUERYORDERNO_INFO fetch = ReportFillFetch(static_cast<const BYTE*>(pNotice), ZKP_FETCH_MATCHES);
    CTSPtr<ITSResultQueryOrderMatch> fetched;
    if (ZKPGet_QueryOrderMatch2(object.Get(), &account, &fetch, &fetched) == 0 || !fetched)
        return FALSE;
    for (int i = 0; i < fetched->GetMatchCount(); ++i)
        AddMatchRecord(fetched->GetMatchRecord(i));
    ShowMerged();
    return TRUE;
}

BOOL CViewRAVStockQueryMatch::OnOrderNotify(const void* pNotice)
{
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO account {};
    if (pNotice == nullptr || !m_pAnswer || !ReportAccount(pNotice, object, account))
        return FALSE;
    // An order that cannot be fetched is passed over; the others still are.
    for (const ZKP_QUERYOID_INFO& fetch : ReportOrderFetches(static_cast<const BYTE*>(pNotice), ZKP_FETCH_MATCHES)) {
        CTSPtr<ITSResultQueryOrderMatch> fetched;
        if (ZKPGet_QueryOrderMatch(object.Get(), &account, &fetch, &fetched) == 0 || !fetched)
            continue;
        for (int i = 0; i < fetched->GetMatchCount(); ++i)
            AddMatchRecord(fetched->GetMatchRecord(i));
    }
    // Shown once after all the fetches, so a report of several orders rebuilds the list a single
    // time.
    ShowMerged();
    return TRUE;
}

BOOL CViewRAVStockQueryMatch::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == RAVQUERYMATCH_TRADETYPE_ID) {
        Refill();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == RAVQUERYMATCH_GROUPING_ID) {
        // The grouping decides the columns and the price caption as well as the rows, so the
        // states are applied before the refill. The trade type above affects the rows only.
        ApplyDefaultColumnStates();
        Refill();
        return TRUE;
    }
    return CQueryListView::OnCommand(wParam, lParam);
}

LRESULT CViewRAVStockQueryMatch::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_GROUPCHANGED) {
        OnGroupChanged();
        return 1;
    }
    // Query() is handed over to run the list's query anew; the second callback does nothing in
    // this view. Messages not handled there go on to the base.
    const AccountViewNotices notices {kMatchDataKind, [this] { Query(); }, [](LPCTSTR) {}};
    LRESULT lResult = 0;
    if (HandleAccountViewNotice(this, notices, message, wParam, lParam, lResult))
        return lResult;
    return CQueryListView::WindowProc(message, wParam, lParam);
}
