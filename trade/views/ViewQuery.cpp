/*
 * Runs an order grid for securities or for futures and options: the view's trade type picks the
 * title, the columns, the type choices and the query hook. The first display binds the controls,
 * builds the columns and fills the combos; a securities view then queries at once through
 * OnTradeTypeChanged, while a futures view just lays out its columns. Cancelling and changing
 * orders both go through SendAndRequery, which sends copies, writes them back to the grid and may
 * query the account again. The two query hooks return 0 here and leave the filling of rows to
 * overrides.
 */
#include "trade/views/ViewQuery.h"

#include "base/AppContext.h"
#include "base/MainWindow.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderModifyStock.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"
#include "trade/records/StockQueryRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/ViewOrderUtil.h"
#include "trade/views/ViewTrade.h"
#include "trade/workspace/MutView.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewQuery, CViewTitleReport)

BEGIN_MESSAGE_MAP(CViewQuery, CViewTitleReport)
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(VIEWQUERY_TRADETYPE_ID, OnTradeTypeChanged)
END_MESSAGE_MAP()

namespace {

const UINT kStockTitle = 37299;
const UINT kFutOptTitle = 37300;
const UINT kNothingChecked = 37462;
const UINT kMessageHint = 37461;
// Taken off a target's first number before it is posted, so 503 goes out as 3. Lower numbers, such
// as the -1 used when there is no owner view, are refused.
const int kGroupDocBase = 500;
// The trade manager's status flag asking for a new query after a send.
const DWORD kQueryAgainFlag = 0x40;
const int kDefaultGap = 5;

#define QCOL(cls, n, caption, width, icon, sortable, align, editable, resizable) \
    { RUNTIME_CLASS(cls), n, caption, width, icon, sortable, align, editable, true, resizable }

// The number after the class is the one ApplyTradeTypeLayout finds a column by, there and in
// derived classes, so renumbering a row here means changing those lookups too.
const COLUMNDESC kStockColumns[] = {
    QCOL(CMutRepColCheck, 0, 61000, 36, 0, true, DT_LEFT, true, false),
    QCOL(CMutReportCol, 1, 61011, 38, -1, false, DT_CENTER, false, false),
    QCOL(CMutReportCol, 2, 61002, 130, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 3, 61003, 64, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 4, 61004, 64, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 5, 61005, 180, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 6, 61006, 110, -1, true, DT_RIGHT, false, true),
    QCOL(CMutReportCol, 7, 61007, 110, -1, true, DT_RIGHT, false, true),
    QCOL(CMutReportCol, 8, 61008, 110, -1, true, DT_RIGHT, false, true),
    QCOL(CMutReportCol, 9, 61009, 110, -1, true, DT_RIGHT, false, true),
    QCOL(CMutReportCol, 10, 61010, 96, -1, true, DT_RIGHT, false, true),
};

const COLUMNDESC kFutOptColumns[] = {
    QCOL(CMutRepColCheck, 0, 61000, 36, 0, true, DT_LEFT, true, false),
    QCOL(CMutReportCol, 1, 38100, 38, -1, false, DT_CENTER, false, false),
    QCOL(CMutReportCol, 2, 38101, 76, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 3, 38102, 76, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 4, 38103, 64, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 5, 38104, 64, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 6, 38105, 96, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 7, 38106, 96, -1, true, DT_RIGHT, false, true),
    QCOL(CMutReportCol, 8, 38107, 64, -1, true, DT_RIGHT, false, true),
    QCOL(CMutReportCol, 9, 38108, 64, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 10, 38109, 96, -1, true, DT_LEFT, false, true),
    QCOL(CMutReportCol, 11, 38110, 110, -1, true, DT_RIGHT, false, true),
    QCOL(CMutReportCol, 12, 38111, 110, -1, true, DT_RIGHT, false, true),
    QCOL(CMutReportCol, 13, 38112, 64, -1, true, DT_LEFT, false, true),
};

#undef QCOL

// (text, trade type) of the trade-type choice.
const int kStockTypes[][2] = { { 37287, 0 }, { 37288, 1 }, { 37289, 2 } };
const int kFutOptTypes[][2] = { { 37292, 7 }, { 37290, 5 }, { 37291, 6 }, { 37293, 8 } };

// Null for a missing record and for one of another class, so callers need a single null test.
COrder* RowOrder(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    return pRow != nullptr ? pRow->GetOrder() : nullptr;
}

// Writes into the order it is given, not a copy. It has to run before SendAndRequery, so that the
// copies sent carry the account chosen now.
void SetAccountFields(COrder& order, const TSAccountRecord& account)
{
    order.SetAccount(account.m_strID);
    order.m_strAccountName = account.GetDisplayName();
    order.m_strAccountText3 = account.m_strKey;
}

}

CViewQuery::CViewQuery() : CViewQuery(VIEWQUERY_TEMPLATE_ID) {}

CViewQuery::CViewQuery(UINT nIDTemplate) : CViewTitleReport(nIDTemplate)
{
    m_bAutoQuery = true;
}

CViewQuery::~CViewQuery() = default;

// Goes by the view's own trade type. A new choice in the combo does not change that type here;
// SelectedTradeType reads the choice.
BOOL CViewQuery::IsStockView() const
{
    return CDealMgr::IsStockTT(GetTradeType());
}

void CViewQuery::SetTradeType(int nTradeType)
{
    // The base call comes first because the title below depends on the trade type it is given.
    CViewTitleReport::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(IsStockView() ? kStockTitle : kFutOptTitle);
}

int CViewQuery::Query()
{
    return IsStockView() ? QueryStock() : QueryFutOpt();
}

int CViewQuery::QueryStock()
{
    return 0;
}

int CViewQuery::QueryFutOpt()
{
    return 0;
}

// Attaches each combo once, and just when the template has it. A second attach would trip MFC's
// check, and a template may lack either control, which is why other methods test m_hWnd before
// they use a combo.
void CViewQuery::BindControls()
{
    if (m_cboTradeType.m_hWnd == NULL && ::GetDlgItem(m_hWnd, VIEWQUERY_TRADETYPE_ID) != NULL)
        m_cboTradeType.SubclassDlgItem(VIEWQUERY_TRADETYPE_ID, this);
    if (m_cboFilter.m_hWnd == NULL && ::GetDlgItem(m_hWnd, VIEWQUERY_FILTER_ID) != NULL)
        m_cboFilter.SubclassDlgItem(VIEWQUERY_FILTER_ID, this);
}

void CViewQuery::MeasureButtonGap()
{
    CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
    if (m_nButtonGap != 0 || pQuery == nullptr || m_cboFilter.m_hWnd == NULL)
        return;
    CRect rcQuery;
    CRect rcFilter;
    pQuery->GetWindowRect(&rcQuery);
    m_cboFilter.GetWindowRect(&rcFilter);
    // A query button starting at 300 after a filter ending at 292 gives a gap of 8. Overlapping
    // controls give a negative number and fall back to 5. A gap of 0 stays and is measured again
    // at the next call.
    m_nButtonGap = rcQuery.left - rcFilter.right;
    if (m_nButtonGap < 0)
        m_nButtonGap = kDefaultGap;
}

void CViewQuery::FillTradeTypes(const int (*pEntries)[2], int nCount)
{
    if (m_cboTradeType.m_hWnd == NULL)
        return;
    m_cboTradeType.ResetContent();
    int nSelected = 0;
    for (int i = 0; i < nCount; ++i) {
        const int nIndex = m_cboTradeType.AddString(CStrUtil::LoadResourceString(static_cast<UINT>(pEntries[i][0])));
        // The trade type travels as item data, so SelectedTradeType can read it back without
        // knowing the table or the text.
        m_cboTradeType.SetItemData(nIndex, static_cast<DWORD_PTR>(pEntries[i][1]));
        if (pEntries[i][1] == GetTradeType())
            nSelected = nIndex;
    }
    // Selecting from code sends no CBN_SELCHANGE, so a caller that wants a query has to call
    // OnTradeTypeChanged itself, as OnInitialUpdate does.
    m_cboTradeType.SetCurSel(nSelected);
}

int CViewQuery::SelectedTradeType() const
{
    const int nIndex = m_cboTradeType.m_hWnd != NULL ? m_cboTradeType.GetCurSel() : CB_ERR;
    // Without a combo or a selection the view's own trade type stands in, so callers get a usable
    // type either way.
    return nIndex == CB_ERR ? GetTradeType() : static_cast<int>(m_cboTradeType.GetItemData(nIndex));
}

void CViewQuery::OnInitialUpdate()
{
    if (IsInitialUpdateDone())
        return;
    CViewTitleReport::OnInitialUpdate();
    // The combos must be bound before they are filled, as filling skips an unbound one, and the
    // columns must exist before ApplyTradeTypeLayout looks them up.
    BindControls();
    ClearContent();
    if (IsStockView())
        InitReportColumns(m_pReport, kStockColumns, static_cast<int>(std::size(kStockColumns)));
    else
        InitReportColumns(m_pReport, kFutOptColumns, static_cast<int>(std::size(kFutOptColumns)));
    m_pReport->SetFocus();
    // Measured while the filter and the button still have their template places; a derived layout
    // may hide one and move the other.
    MeasureButtonGap();
    if (m_cboFilter.m_hWnd != NULL) {
        m_cboFilter.ResetContent();
        m_cboFilter.SetItemData(m_cboFilter.AddString(CStrUtil::LoadResourceString(37285)), 0);
        m_cboFilter.SetItemData(m_cboFilter.AddString(CStrUtil::LoadResourceString(37286)), 1);
        m_cboFilter.SetCurSel(0);
    }
    if (IsStockView()) {
        FillTradeTypes(kStockTypes, static_cast<int>(std::size(kStockTypes)));
        OnTradeTypeChanged();
    } else {
        FillTradeTypes(kFutOptTypes, static_cast<int>(std::size(kFutOptTypes)));
        ApplyTradeTypeLayout(SelectedTradeType());
    }
}

void CViewQuery::OnTradeTypeChanged()
{
    const int nTradeType = SelectedTradeType();
    Query();
    // The futures layout does not depend on the chosen type and was applied at first display, so a
    // new choice there needs just the query.
    if (IsStockView())
        ApplyTradeTypeLayout(nTradeType);
}

int CViewQuery::ApplyTradeTypeLayout(int nTradeType)
{
    if (!IsStockView()) {
        m_pReport->AdjustColumnWidths(TRUE, std::make_pair(6, 60));
        return 1;
    }
    CXTPReportColumns* pColumns = m_pReport->GetColumns();
    // Column 7 shows for types 0 and 1 and hides for type 2.
    if (CXTPReportColumn* pColumn = pColumns->Find(7))
        pColumn->SetVisible(nTradeType == 0 || nTradeType == 1);
    const bool bOddLot = nTradeType == 1;
    // Each caption is named for both cases, so leaving type 1 restores the usual text: column 6
    // goes from 61015 back to 61006.
    const std::pair<int, UINT> captions[] = { { 6, bOddLot ? 61015u : 61006u }, { 8, bOddLot ? 61017u : 61008u },
        { 9, bOddLot ? 61018u : 61009u } };
    for (const auto& [nItem, nText] : captions)
        if (CXTPReportColumn* pColumn = pColumns->Find(nItem))
            pColumn->SetCaption(CStrUtil::LoadResourceString(nText));
    m_pReport->RedrawControl();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(5, 60));
    return 1;
}

int CViewQuery::SelectBySide(BOOL bBuy)
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    if (pRecords == nullptr)
        return 0;
    const char cSide = bBuy ? 'B' : 'S';
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRow = dynamic_cast<CStockQueryRec*>(pRecords->GetAt(i));
        // Rows of the other side are unchecked, whatever the user had set; a row without an order
        // keeps its state.
        if (pRow != nullptr && pRow->GetOrder() != nullptr)
            m_pReport->SetItemCheck(pRow, 0, pRow->GetOrder()->GetSide() == cSide);
    }
    m_pReport->Populate();
    return 1;
}

BOOL CViewQuery::SendAndRequery(CPtrArray& orders, AUTH_OPTION nAuth)
{
    CPtrArray copies;
    // Copying comes before the send: if it fails, nothing goes out.
    if (!CopyOrderArray(orders, copies))
        return FALSE;
    const BOOL bSent = DealMgr()->SendOrder(copies, nAuth, nullptr, GetMainFrameWndOf(this));
    if (!ApplyOrdersToRecords(m_pReport, copies, TRUE))
        return FALSE;
    for (int i = 0; i < orders.GetSize(); ++i) {
        const auto* pOrder = static_cast<const COrder*>(orders[i]);
        if (pOrder->m_dwFlags & kQueryAgainFlag) {
            // One query is enough, since both callers give all the orders the same account.
            SelectAccountAndQuery(pOrder->GetAccount(), TRUE);
            break;
        }
    }
    return bSent;
}

void CViewQuery::CancelChecked()
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    if (pRecords == nullptr || pRecords->GetCount() == 0)
        return;
    CPtrArray checked;
    ::CollectCheckedOrders(m_pReport, checked, 0);
    // An empty grid returned silently above; a filled grid with nothing checked gets the message.
    if (checked.GetSize() == 0) {
        ShowMessageStr(this, CStrUtil::LoadResourceString(kNothingChecked), MB_OK);
        return;
    }
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (pAccount == nullptr)
        return;
    for (int i = 0; i < checked.GetSize(); ++i)
        SetAccountFields(*static_cast<COrder*>(checked[i]), *pAccount);
    SendAndRequery(checked, MUT_AUTH_CANCEL);
}

// TRUE means the command is known and was dealt with, not that an order went out: a change dialog
// left without IDOK and a missing target view also return TRUE.
BOOL CViewQuery::RunRowCommand(CXTPReportRecord* pRecord, UINT nCommand)
{
    COrder* pOrder = RowOrder(pRecord);
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (pOrder == nullptr || pAccount == nullptr)
        return FALSE;
    pOrder->m_pGridRecord = pRecord;
    SetAccountFields(*pOrder, *pAccount);
    CPtrArray orders;
    orders.Add(pOrder);
    switch (nCommand) {
    case VIEWQUERY_CMD_CANCEL:
        SendAndRequery(orders, MUT_AUTH_CANCEL);
        return TRUE;
    case VIEWQUERY_CMD_MODIFY:
        if (COrderModifyStock::RunOn(*pOrder, 1, this) == IDOK)
            SendAndRequery(orders, MUT_AUTH_MODIFY);
        return TRUE;
    case VIEWQUERY_CMD_NEWORDER: {
        auto* pOwner = dynamic_cast<CMutView*>(GetOwner());
        IMainWindow* pFrame = GetMainWindowOf(this);
        const std::pair<int, int> target = pOwner != nullptr ? pOwner->GetViewTarget("OrderView") : std::make_pair(-1, -1);
        if (pFrame == nullptr || target.first < kGroupDocBase)
            return TRUE;
        // The message is posted and handled after this returns, when the row and its order may be
        // gone, so it carries its own copy. Target (503, 2) is packed as low word 3 and high word
        // 2.
        auto* pCopy = new COrder(*pOrder);
        pCopy->SetQuantity(pOrder->m_nQty2);
        pCopy->SetPriceType(pOrder->GetSide() == 'B' ? 1 : pOrder->GetSide() == 'S' ? 2 : 0);
        // The receiver owns the copy; one that cannot be posted goes here.
        if (!pFrame->GetFrameWnd()->PostMessage(VIEWTRADE_WM_FOLLOWUP, MAKELONG(target.first - kGroupDocBase, target.second),
                reinterpret_cast<LPARAM>(pCopy)))
            delete pCopy;
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CViewQuery::ShowRowMessage(CXTPReportRecord* pRecord)
{
    const COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr || pOrder->m_strMessage.IsEmpty())
        return;
    CString strText;
    strText.Format("%s\r\n%s", pOrder->m_strMessage.GetString(), CStrUtil::LoadResourceString(kMessageHint).GetString());
    ShowMessageStr(this, strText, MB_ICONINFORMATION);
}

void CViewQuery::OnDestroy()
{
    // During WM_DESTROY the child windows still exist, so the content can be cleared while the
    // grid is there.
    ClearContent();
    CViewTitleReport::OnDestroy();
}

BOOL CViewQuery::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Other notifications go on to the base, where MFC's message map turns the type combo's
    // CBN_SELCHANGE into OnTradeTypeChanged.
    if (HIWORD(wParam) != BN_CLICKED)
        return CViewTitleReport::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case VIEWTITLE_QUERY_ID: {
        CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
        if (pQuery == nullptr || !pQuery->IsWindowEnabled())
            return TRUE;
        // The button stays disabled while the query runs, so a click arriving meanwhile is dropped
        // by the test above. It must be enabled again whether or not the account could be set.
        pQuery->EnableWindow(FALSE);
        CComboBox* pAccounts = GetAccountCombo();
        if (SetAccountIndex(pAccounts != nullptr ? pAccounts->GetCurSel() : -1, TRUE))
            Query();
        pQuery->EnableWindow(TRUE);
        return TRUE;
    }
    case VIEWQUERY_CHECKALL_ID:
    case VIEWQUERY_UNCHECKALL_ID:
        m_pReport->CheckAllItems(LOWORD(wParam) == VIEWQUERY_CHECKALL_ID, 0);
        return TRUE;
    case VIEWQUERY_CHECKBUYS_ID:
    case VIEWQUERY_CHECKSELLS_ID:
        SelectBySide(LOWORD(wParam) == VIEWQUERY_CHECKBUYS_ID);
        return TRUE;
    case VIEWQUERY_CANCEL_ID:
        CancelChecked();
        return TRUE;
    default:
        return CViewTitleReport::OnCommand(wParam, lParam);
    }
}

BOOL CViewQuery::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    const int nCode = pHeader != nullptr ? static_cast<int>(pHeader->code) : 0;
    if (pHeader == nullptr || pHeader->idFrom != VIEWREPORT_GRID_ID
        || (nCode != NM_ITEMBUTTONCLICK && nCode != XTP_NM_REPORT_HYPERLINK))
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    // The cast is valid just for the grid notifications let through above; others carry different
    // structures behind the same pointer.
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
    if (pRecord == nullptr || pItem->pColumn == nullptr)
        return TRUE;
    if (nCode == NM_ITEMBUTTONCLICK) {
        // For a button click, pt.x holds the row command's number and not a position: 6901 cancels
        // the row's order.
        if (RunRowCommand(pRecord, static_cast<UINT>(pItem->pt.x)))
            *pResult = 1;
    } else if (pItem->nHyperlink >= 0) {
        ShowRowMessage(pRecord);
    }
    return TRUE;
}
