/*
 * Shows the current account's orders in a report grid and runs cancels and changes on them. A
 * proxy answer is imported into m_answer, and Refill builds the rows from copies of those orders,
 * so a new state filter needs no new request. Order and fill notices fetch the orders they name,
 * merge them into m_answer and refill in the same way. The action button and the row links go
 * through the base class's action cycle, to which this class supplies the confirming, building and
 * after-send steps; a sent row action ends in a new query.
 */
#include "trade/queryviews/ViewQueryOrderList.h"

#include "app/muApp.h"
#include "app/OrderKindText.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/OrderModifyStock.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/reports/QuickReportColumns.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportRow.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/ViewNotices.h"
#include "platform/kit/XTPReportNotify.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/queryviews/ReportFetches.h"
#include "trade/records/FutOptTFXQueryOIRec.h"
#include "trade/records/QuickRecCells.h"
#include "trade/viewbase/ReportRecordItemProdID.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/views/ViewErrMsgBox.h"
#include "trade/views/ViewRAVDetailDlg.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CViewQueryOrderList, CViewQuery)

BEGIN_MESSAGE_MAP(CViewQueryOrderList, CViewQuery)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(VIEWTITLE_COMBO_ID, OnAccountSelected)
    ON_CBN_SELCHANGE(ORDERSTATE_FILTER_COMBO_ID, OnStateSelected)
END_MESSAGE_MAP()

namespace {
const int kOrderDataKind = 1;
const int kStockQueryKind = 4;
const int kFutOptQueryKind = 8;
const UINT kNothingChecked = 37462;
const UINT kTitle = 37299;
// A change dialog the person closed without a change.
const int kChangeCancelled = 3;
const int kSent = 1;
const int kFutOptSymbolItem = 3;
const int kFutOptSideItem = 4;

struct StateEntry {
    UINT nText;
    int nFilter;
};
// These four serve both as menu command ids and as string resource ids. RunSelection's range check
// needs them consecutive, with the buy check lowest and the uncheck highest.
const UINT kCheckBuy = 58230;
const UINT kCheckSell = 58231;
const UINT kCheckAll = 58232;
const UINT kUncheckAll = 58233;
const UINT kMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;

// The account, order date and condition columns of the two kinds' tables.
const int kAccountItem = 0;
// Item positions in the tables QuickReportColumns returns; they have to move when a column is
// inserted before them.
const int kStockDateItem = 16;
const int kFutOptDateItem = 14;
const int kStockConditionItem = 6;

// The unfilled entry stands last so that FillStateCombo can leave it out by stopping one entry
// early.
const StateEntry kStateEntries[] = {{37285, ORDERSTATE_ALL}, {37286, ORDERSTATE_OPEN}, {61115, ORDERSTATE_REFUSED},
    {41416, ORDERSTATE_UNFILLED}};
}

CViewQueryOrderList::CViewQueryOrderList(UINT nIDTemplate, int nKind) : CViewQuery(nIDTemplate), m_nKind(nKind)
{
    m_bPooledKeys = TRUE;
}

CViewQueryOrderList::~CViewQueryOrderList() = default;

int CViewQueryOrderList::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewQuery::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Paired with RemoveNotifyWnd in OnDestroy, which passes the same window handle.
    StockMgr()->AddNotifyWnd(m_hWnd);
    ClearContent();
    // AddRow takes its cell count from the same table, so that columns and cells agree in number.
    const CQuickReportColumnTable table = QuickReportColumns(m_nKind, FALSE);
    InitReportColumns(m_pReport, table.pColumns, table.nCount);
    m_pReport->Populate();
    return 0;
}

void CViewQueryOrderList::OnInitialUpdate()
{
    // Names CViewTitleReport's version, so an override in CViewQuery would not run here.
    CViewTitleReport::OnInitialUpdate();
    FillStateCombo();
    ApplyDefaultColumns();
    // The button is optional in the form, and the handle test keeps a second call from subclassing
    // it twice.
    if (m_btnSelect.m_hWnd == NULL && ::GetDlgItem(m_hWnd, QUERYVIEW_SELECTMENU_ID) != NULL)
        m_btnSelect.SubclassDlgItem(QUERYVIEW_SELECTMENU_ID, this);
}

void CViewQueryOrderList::OnSelectionMenu()
{
    if (m_btnSelect.m_hWnd == NULL)
        return;
    // The menu is built anew for each click, so it is reset before the items are appended.
    m_btnSelect.Reset();
    for (UINT nID : {kCheckBuy, kCheckSell, kCheckAll, kUncheckAll})
        m_btnSelect.AppendItem(MF_STRING, nID, CStrUtil::LoadResourceString(nID));
    CRect rc;
    m_btnSelect.GetWindowRect(&rc);
    // TPM_RETURNCMD makes the chosen id the return value, and TPM_NONOTIFY keeps it from arriving
    // as a command as well. A dismissed menu gives 0 and runs nothing.
    if (const UINT nCmd = m_btnSelect.TrackMenu(this, kMenuFlags, rc.left, rc.bottom))
        RunSelection(nCmd);
}

void CViewQueryOrderList::RunSelection(UINT nCmd)
{
    if (nCmd < kCheckBuy || nCmd > kUncheckAll)
        return;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        auto* pRecord = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
        const COrder* pOrder = pRecord != nullptr ? pRecord->GetOrder() : nullptr;
        // Rows without an order or without the cancel flag are skipped and keep the check they
        // have.
        if (pOrder == nullptr || (pOrder->m_dwFlags2 & MUT_OA_CANCEL) == 0)
            continue;
        // This assigns the check, it does not only set it: the buy command also unchecks
        // cancellable sell rows. The uncheck command fits none of the three terms, so it gives
        // FALSE for every row that gets here.
        const BOOL bCheck = nCmd == kCheckAll || (nCmd == kCheckBuy && pOrder->GetSide() == 'B')
            || (nCmd == kCheckSell && pOrder->GetSide() == 'S');
        m_pReport->SetItemCheck(pRecord, GetCheckItem(), bCheck);
    }
    m_pReport->Populate();
}

void CViewQueryOrderList::OnDestroy()
{
    // Done first, while the window handle is still valid and before the base class tears down its
    // part.
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    m_answer.clear();
    ClearContent();
    CViewQuery::OnDestroy();
}

// AddRow gives this item and the one after it to the row, so both move together when the number
// changes.
int CViewQueryOrderList::GetCheckItem() const
{
    return m_nKind == CQuickReportPaneImpl::KIND_STOCK ? 2 : 1;
}

BOOL CViewQueryOrderList::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && CQuickReportPaneImpl::KindAcceptsType(m_nKind, pAccount->m_nType);
}

void CViewQueryOrderList::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CViewQuery::OnTradeConnChanged(pszTSID, bConnected);
    // The held orders came over the previous connection state; were they kept, the next Refill
    // would bring them back.
    m_answer.clear();
    ClearContent();
    ApplyDefaultColumns();
}

void CViewQueryOrderList::ApplyDefaultColumns()
{
    // Runs on connection changes as well as at start, so a grid without a window is tolerated.
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return;
    // One account needs no account column; a simulated service takes no
    // time-in-force condition.
    auto* pAccounts = static_cast<CComboBox*>(GetDlgItem(VIEWTITLE_COMBO_ID));
    // A form without the account combo keeps the column, as if there were several accounts; a
    // combo with one entry or none hides it.
    ShowColumns(m_pReport, {kAccountItem}, pAccounts == nullptr || pAccounts->GetCount() > 1);
    ShowColumns(m_pReport, {m_nKind == CQuickReportPaneImpl::KIND_STOCK ? kStockDateItem : kFutOptDateItem}, FALSE);
    // Either of the two simulated types is enough to hide the column.
    if (m_nKind == CQuickReportPaneImpl::KIND_STOCK)
        ShowColumns(m_pReport, {kStockConditionItem}, !DealMgr()->IsTradeSimType(1) && !DealMgr()->IsTradeSimType(2));
}

void CViewQueryOrderList::FillStateCombo()
{
    if (m_cbState.m_hWnd == NULL && ::GetDlgItem(m_hWnd, ORDERSTATE_FILTER_COMBO_ID) != NULL)
        m_cbState.SubclassDlgItem(ORDERSTATE_FILTER_COMBO_ID, this);
    if (m_cbState.m_hWnd == NULL)
        return;
    CComboBox* pCombo = &m_cbState;
    // Read before ResetContent, which drops the selection. CB_ERR is -1, so a combo without a
    // selection comes out as 0.
    const int nKept = std::max(pCombo->GetCurSel(), 0);
    pCombo->ResetContent();
    // The futures and options list has no unfilled entry.
    const int nEntries = m_nKind == CQuickReportPaneImpl::KIND_STOCK ? 4 : 3;
    for (int i = 0; i < nEntries; ++i) {
        const int nIndex = pCombo->AddString(CStrUtil::LoadResourceString(kStateEntries[i].nText));
        pCombo->SetItemData(nIndex, static_cast<DWORD_PTR>(kStateEntries[i].nFilter));
    }
    // The kept value is an index, which stays meaningful because the entries go in again in the
    // same order.
    pCombo->SetCurSel(nKept < nEntries ? nKept : 0);
}

int CViewQueryOrderList::GetStateFilter() const
{
    // Without the combo or without a selection the list is unfiltered.
    const int nIndex = m_cbState.m_hWnd != NULL ? m_cbState.GetCurSel() : CB_ERR;
    return nIndex == CB_ERR ? ORDERSTATE_ALL : static_cast<int>(m_cbState.GetItemData(nIndex));
}

void CViewQueryOrderList::OnStateSelected()
{
    Refill();
}

void CViewQueryOrderList::Refill()
{
    ClearContent();
    const int nFilter = GetStateFilter();
    // Each row gets its own copy, so later changes to m_answer do not reach into orders the grid
    // is showing. Orders the filter rejects stay in m_answer and can return with another filter.
    for (const COrder& order : m_answer)
        if (PassesOrderStateFilter(nFilter, order))
            AddRow(new COrder(order));
    m_pReport->Populate();
    // Leg rows are children and would stay hidden under a collapsed parent.
    m_pReport->ExpandAll();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
}

void CViewQueryOrderList::EnableControls(BOOL bEnable)
{
    // Either button may be absent from the form; GetDlgItem then gives null and it is passed over.
    for (UINT nID : {static_cast<UINT>(VIEWTITLE_QUERY_ID), static_cast<UINT>(QUERYVIEW_ACTION_ID)})
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bEnable);
}

int CViewQueryOrderList::QueryStock()
{
    // The qualified call runs CViewTitleBase's own Query and bypasses overrides of it.
    CViewTitleBase::Query();
    return 1;
}

int CViewQueryOrderList::QueryFutOpt()
{
    return QueryStock();
}

void CViewQueryOrderList::SetTradeType(int nTradeType)
{
    // The base runs first so that a title it sets is replaced by this view's own.
    CViewTitleReport::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

BOOL CViewQueryOrderList::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    // Without a service object or a current account there is nothing to ask for, and no request is
    // built.
    if (!object || GetCurAccountData() == nullptr)
        return FALSE;
    CTSPtr<ITSRequest> request;
    if (m_nKind == CQuickReportPaneImpl::KIND_STOCK) {
        ZKP_QUERY_INFO info;
        info.nDate = GetActiveTradeDate(0);
        info.nTradeType = kStockQueryKind;
        // 0 for a query the user asked for, 1 for one the view starts itself. OnCommand sets the
        // user mark before it calls Query.
        info.nFlag = IsUserQuery() ? 0 : 1;
        if (ZKPRequest_QueryAll(object.Get(), &request, &info) == 0)
            return FALSE;
    } else {
        ZKP_TFX_QUERY_INFO info;
        // The futures request takes a fixed 1 here, where the stock request asks for the active
        // trade date.
        info.nDate = 1;
        info.nTradeType = kFutOptQueryKind;
        info.nFlag = IsUserQuery() ? 0 : 1;
        if (ZKPRequest_TFXQueryAll(object.Get(), &request, &info) == 0)
            return FALSE;
    }
    // An empty request pointer gives FALSE without reaching StartViewRequest.
    return request && StartViewRequest(*this, request);
}

void CViewQueryOrderList::AddRow(COrder* pOrder)
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    // Account texts and service id are written to the row's own copy, not to the order in
    // m_answer. Without a current account the texts stay as they were imported.
    if (pAccount != nullptr) {
        pOrder->m_strAccountName = pAccount->GetDisplayName();
        pOrder->m_strAccountText3 = pAccount->m_strKey;
    }
    pOrder->SetTSID(DealMgr()->GetActServiceTSID());
    const CQuickReportColumnTable table = QuickReportColumns(m_nKind, FALSE);
    // pOrder is handed to the row here but read again for the leg below, so the row has to keep it
    // alive at least that long.
    auto* pRow = new CQuickReportRow(m_nKind, FALSE, table.nCount, GetCheckItem(), GetCheckItem() + 1, nullptr, pOrder);
    m_pReport->AddRecord(pRow);
    if (m_nKind == CQuickReportPaneImpl::KIND_FUTOPT)
        AddLegRow(pRow, *pOrder, table.nCount);
}

void CViewQueryOrderList::AddLegRow(CXTPReportRecord* pRow, const COrder& order, int nItems)
{
    // Needs the parent's child list; without one the leg is left out and the main row stands
    // alone.
    if (!CFutOptTFXQueryOIRec::IsCombination(order) || pRow->GetChilds() == nullptr)
        return;
    CString strSymbol;
    CString strDisp;
    COrderUtil::ConvertSymbol(order.m_strSymbol2, order.m_nDeal, strSymbol, strDisp);
    const CString strShown = COrderUtil::FormatSymbolString(strSymbol, strDisp, 0);
    auto* pLeg = new CXTPReportRecord;
    // The leg gets a cell for each column, blank ones included, so that the symbol lands at item 3
    // and the side at item 4 as in the parent row. An empty formatted symbol is replaced by the
    // order's raw second symbol.
    for (int i = 0; i < nItems; ++i) {
        if (i == kFutOptSymbolItem)
            pLeg->AddItem(new CReportRecordItemProdID(strShown.IsEmpty() ? order.m_strSymbol2 : strShown, CString()));
        else if (i == kFutOptSideItem)
            SetQuickSideColor(pLeg->AddItem(new CXTPReportRecordItemText(GetLegSideText(&order, order.m_cSide2, 7))), order.m_cSide2);
        else
            pLeg->AddItem(new CXTPReportRecordItemText(CString()));
    }
    pRow->GetChilds()->Add(pLeg);
}

BOOL CViewQueryOrderList::HandleResult(ITSResult* pResult)
{
    // Cleared before the result is unpacked, so a failed answer leaves an empty list and not the
    // previous orders.
    m_answer.clear();
    ClearContent();
    if (m_nKind == CQuickReportPaneImpl::KIND_STOCK) {
        CTSPtr<ITSResultQueryOrder> orders;
        if (ZKPResult_QueryAll(pResult, &orders) == 0 || !orders)
            return FALSE;
        // A record that cannot be imported is left out; the rest of the answer is still kept.
        for (int i = 0; i < orders->GetCount(); ++i)
            if (COrder order; order.ImportQueryResData(orders->GetRecord(i)))
                m_answer.push_back(std::move(order));
    } else {
        CTSPtr<ITSResultTFXQueryOrder> orders;
        if (ZKPResult_TFXQueryAll(pResult, &orders) == 0 || !orders)
            return FALSE;
        for (int i = 0; i < orders->GetCount(); ++i)
            if (COrder order; order.ImportQueryFutOptData(orders->GetRecord(i)))
                m_answer.push_back(std::move(order));
    }
    // Reached only with a usable answer, so the title's time belongs to the orders shown.
    SetTitleWithTime(pResult->GetTime());
    Refill();
    return TRUE;
}

BOOL CViewQueryOrderList::ReportAccount(const void* pNotice, CTSPtr<ITSObject>& object, ZKP_ACCOUNT_INFO& account) const
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    // Filled in before the checks, so object can be set although the result is FALSE; callers go
    // by the result.
    object = DealMgr()->GetTSObject();
    // The notice carries its account id as text at a fixed place. A notice for another account
    // than the current one is turned down here, before anything is fetched.
    if (pNotice == nullptr || pAccount == nullptr || !object
        || pAccount->m_strID != ZKPGetText(static_cast<const BYTE*>(pNotice), ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE))
        return FALSE;
    return DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, '\0');
}

BOOL CViewQueryOrderList::FetchOrder(
    ITSObject* pObject, const ZKP_ACCOUNT_INFO& account, const ZKP_QUERYOID_INFO& fetch, COrder& order) const
{
    if (m_nKind == CQuickReportPaneImpl::KIND_STOCK) {
        CTSPtr<ITSResultQueryOrderMatch> fetched;
        // Three steps have to succeed in turn: the call, a non-empty result and the import. Only
        // the last one fills order.
        return ZKPGet_QueryOrderMatch(pObject, &account, &fetch, &fetched) != 0 && fetched
            && order.ImportQueryResData(fetched->GetOrderRecord());
    }
    CTSPtr<ITSResultTFXQueryOrderMatch> fetched;
    return ZKPGet_TFXQueryOrderMatch(pObject, &account, &fetch, &fetched) != 0 && fetched
        && order.ImportQueryFutOptData(fetched->GetOrderRecord());
}

void CViewQueryOrderList::MergeOrder(const COrder& order)
{
    // The order sequence identifies an order. The search covers the whole held answer, so an order
    // the state filter hides is updated too and not added twice.
    auto known = std::find_if(m_answer.begin(), m_answer.end(),
        [&order](const COrder& held) { return held.m_strOrderSeq == order.m_strOrderSeq; });
    // Refill adds rows in the order of m_answer, so replacing in place keeps an order's place in
    // that sequence while a new one leads it.
    if (known != m_answer.end())
        *known = order;
    else
        m_answer.insert(m_answer.begin(), order);
}

BOOL CViewQueryOrderList::OnOrderNotify(const void* pNotice)
{
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO account {};
    if (!ReportAccount(pNotice, object, account))
        return FALSE;
    // An order that cannot be fetched is passed over; the others still are.
    for (const ZKP_QUERYOID_INFO& fetch : ReportOrderFetches(static_cast<const BYTE*>(pNotice), ZKP_FETCH_ORDER))
        if (COrder order; FetchOrder(object.Get(), account, fetch, order))
            MergeOrder(order);
    // Once for the whole notice, after all merges, as each refill rebuilds every row.
    Refill();
    return TRUE;
}

BOOL CViewQueryOrderList::OnMatchNotify(const void* pNotice)
{
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO account {};
    COrder order;
    // A fill notice leads to one order, which is fetched whole rather than adjusted by the fill's
    // quantity. On failure the held answer and the rows stay untouched.
    if (!ReportAccount(pNotice, object, account)
        || !FetchOrder(object.Get(), account, ReportFillOrderFetch(static_cast<const BYTE*>(pNotice), ZKP_FETCH_ORDER), order))
        return FALSE;
    MergeOrder(order);
    Refill();
    return TRUE;
}

CViewActionKey CViewQueryOrderList::GetCommandActionKey()
{
    return {QUICKREPORT_CMD_CANCEL, TRUE};
}

int CViewQueryOrderList::ConfirmAction(int, CViewOrderSet& set)
{
    // An empty set stops the action here with a message, before any order is built.
    if (!set.orders.empty())
        return VIEWACTION_CONFIRMED;
    ShowMessageStr(this, CStrUtil::LoadResourceString(kNothingChecked), MB_OK);
    return VIEWACTION_NOTHING_SELECTED;
}

CViewBuildResult CViewQueryOrderList::BuildOrders(int nActionID, CViewOrderSet& set)
{
    CViewBuildResult built;
    built.orders = set.orders;
    built.nCode = VIEWACTION_BUILT;
    // Commands other than the two changes need no dialog and go on with the orders as given.
    if (nActionID != QUICKREPORT_CMD_MODIFYPRICE && nActionID != QUICKREPORT_CMD_MODIFYQTY)
        return built;
    // A change is of one order; a futures or options quantity is not changed here.
    if (built.orders.size() != 1 || (nActionID == QUICKREPORT_CMD_MODIFYQTY && m_nKind != CQuickReportPaneImpl::KIND_STOCK)) {
        built.nCode = VIEWACTION_NOT_BUILT;
        return built;
    }
    // The dialog's mode: 1 changes the price, 0 the quantity.
    const int nType = nActionID == QUICKREPORT_CMD_MODIFYPRICE ? 1 : 0;
    // The dialog works on the order in built, so what the user enters there is what gets returned
    // for sending.
    if (COrderModifyStock::RunOn(built.orders.front(), nType, this) != IDOK)
        built.nCode = kChangeCancelled;
    return built;
}

int CViewQueryOrderList::AfterSend(int, const CViewBuildResult&, std::pair<int, int> sent)
{
    // Nothing sent yields the same code as a closed dialog, and OnRowLink then leaves the list
    // alone.
    return sent.first ? kSent : kChangeCancelled;
}

UINT CViewQueryOrderList::HitLink(XTP_NM_REPORTRECORDITEM* pItem)
{
    // Cells of another type have no links, so a click on them ends as 0.
    auto* pLinks = pItem != nullptr ? dynamic_cast<CMutRecItemTextButtons*>(pItem->pItem) : nullptr;
    if (pLinks == nullptr)
        return 0;
    for (int i = 0; i < pLinks->GetLinks()->GetSize(); ++i) {
        const CRowCmdText* pEntry = pLinks->GetEntry(i);
        // Only the horizontal position is compared, both edges included. With links framed at 10
        // to 30 and 35 to 55, a click at 30 takes the first and one at 32 takes none.
        if (pEntry->m_bFramed && pEntry->m_rcHit.left <= pItem->pt.x && pEntry->m_rcHit.right >= pItem->pt.x)
            return pEntry->m_nCmdID;
    }
    return 0;
}

void CViewQueryOrderList::OnRowLink(XTP_NM_REPORTRECORDITEM* pItem)
{
    // Has to come before pt is overwritten below, since it reads the click position from there.
    const UINT nCmd = HitLink(pItem);
    auto* pRecord = pItem->pRow != nullptr ? dynamic_cast<CStockTradeRec*>(pItem->pRow->GetRecord()) : nullptr;
    if (nCmd == 0 || pRecord == nullptr || pRecord->GetOrder() == nullptr)
        return;
    // The detail view sends nothing, so it bypasses the action cycle and needs no new query.
    if (nCmd == QUICKREPORT_CMD_DETAIL) {
        CViewRAVDetailDlg::ShowForOrder(m_nKind, *pRecord->GetOrder(), this);
        return;
    }
    // From here pt no longer holds a position: x carries the command id into RunNotifyAction and y
    // is zeroed.
    pItem->pt.x = static_cast<LONG>(nCmd);
    pItem->pt.y = 0;
    // The list is queried again only after something was sent; a cancelled change keeps the
    // present rows.
    if (RunNotifyAction(pItem) == kSent)
        Query();
}

void CViewQueryOrderList::OnCellClick(XTP_NM_REPORTRECORDITEM* pItem)
{
    // The state column's item differs between the two tables: 12 for stock, 10 for futures and
    // options.
    const int nStateItem = m_nKind == CQuickReportPaneImpl::KIND_STOCK ? 12 : 10;
    auto* pRecord = pItem->pRow != nullptr ? dynamic_cast<CStockTradeRec*>(pItem->pRow->GetRecord()) : nullptr;
    // Only an order with result 0 has a reply to show here; clicks in other columns or on other
    // orders do nothing.
    if (pItem->pColumn == nullptr || pItem->pColumn->GetItemIndex() != nStateItem || pRecord == nullptr
        || pRecord->GetOrder() == nullptr || pRecord->GetOrder()->m_nResult != 0)
        return;
    CViewErrMsgBox::ShowForOrder(DealMgr()->GetActServiceTSID(), *pRecord->GetOrder(), this);
}

BOOL CViewQueryOrderList::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // Must precede the cast below: a notice from another control does not carry the grid's larger
    // structure.
    if (pHeader == nullptr || pHeader->idFrom != VIEWREPORT_GRID_ID)
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    // A link click ends here with result 1 and does not reach the base, whereas a plain click is
    // handled and then still passed on.
    if (static_cast<int>(pHeader->code) == NM_ITEMBUTTONCLICK) {
        OnRowLink(pItem);
        *pResult = 1;
        return TRUE;
    }
    if (static_cast<int>(pHeader->code) == static_cast<int>(NM_CLICK) && pItem->pRow != nullptr)
        OnCellClick(pItem);
    return CViewTitleReport::OnNotify(wParam, lParam, pResult);
}

void CViewQueryOrderList::OnAccountSelected()
{
    OnAccountChange();
    // Posted, not sent, so it is handled after this selection change has returned.
    PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
}

BOOL CViewQueryOrderList::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWTITLE_QUERY_ID) {
        // The base sees the click first. SetUserQuery must come before Query, because MakeRequest
        // reads the mark for its flag.
        CViewTitleReport::OnCommand(wParam, lParam);
        SetUserQuery(TRUE);
        Query();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == QUERYVIEW_SELECTMENU_ID) {
        OnSelectionMenu();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == QUERYVIEW_ACTION_ID) {
        // The query follows whatever the action returned, so the rows are refreshed even when
        // nothing was checked.
        RunCommandAction(GetCheckItem());
        Query();
        return TRUE;
    }
    return CViewTitleReport::OnCommand(wParam, lParam);
}

LRESULT CViewQueryOrderList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Order notices lead to a full query through the first callback; the second one is
    // deliberately empty. Both live only for this one message.
    const AccountViewNotices notices {kOrderDataKind, [this] { Query(); }, [](LPCTSTR) {}};
    LRESULT lResult = 0;
    // A notice handled here supplies its own result and does not reach the base class.
    if (HandleAccountViewNotice(this, notices, message, wParam, lParam, lResult))
        return lResult;
    return CViewQuery::WindowProc(message, wParam, lParam);
}
