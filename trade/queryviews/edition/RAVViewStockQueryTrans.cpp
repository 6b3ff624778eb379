/*
 * Lists booked stock trades for a span of dates or for the current day, with a totals row at the
 * end. MakeRequest sends the dates and symbol, HandleResult stores the reply in m_pAnswer, and
 * RebuildRows filters that stored reply into rows. Changing the kind or side filter therefore
 * rebuilds the list without a new request. m_bStatement, set from the view's id in
 * OnInitialUpdate, decides between span and day, and has to be set before the controls are
 * arranged or a request is made.
 */
#include "trade/queryviews/edition/RAVViewStockQueryTrans.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/queryviews/edition/RAVStockBookRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/workspace/MutView.h"

#include <algorithm>
#include <iterator>
#include <utility>

IMPLEMENT_DYNCREATE(CRAVViewStockQueryTrans, CStockHistoryListView)

namespace {

const UINT kTitle = 37318;
const UINT kAllText = 61239;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
// The trade bar's bit for the emerging market, and that market's trade group.
const int kEmergingTrade = 0x20;
const int kEmergingGroup = 11;
const int kGap = 2;

// Fills in the fields the columns have in common; the sixth is off for the row number alone.
#define BOOK_COLUMN(item, caption, width, align) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, item != RAVSB_ROW, align, false, true, true }

const COLUMNDESC kColumns[] = {
    BOOK_COLUMN(RAVSB_ROW, 61002, 60, kCentre),
    BOOK_COLUMN(RAVSB_DATE, 61060, 76, kCentre),
    BOOK_COLUMN(RAVSB_CATEGORY, 61128, 76, kCentre),
    BOOK_COLUMN(RAVSB_KIND, 61021, 60, kCentre),
    BOOK_COLUMN(RAVSB_SIDE, 61216, 60, kCentre),
    BOOK_COLUMN(RAVSB_TRADETYPE, 61204, 60, kCentre),
    BOOK_COLUMN(RAVSB_SYMBOL, 61007, 76, kCentre),
    BOOK_COLUMN(RAVSB_QTY, 61013, 60, kRight),
    BOOK_COLUMN(RAVSB_PRICE, 61033, 60, kRight),
    BOOK_COLUMN(RAVSB_AMOUNT, 61019, 60, kRight),
    BOOK_COLUMN(RAVSB_FEE, 61061, 60, kRight),
    BOOK_COLUMN(RAVSB_TAX, 61062, 60, kRight),
    BOOK_COLUMN(RAVSB_LOAN, 61063, 60, kRight),
    BOOK_COLUMN(RAVSB_DEPOSIT, 61064, 60, kRight),
    BOOK_COLUMN(RAVSB_MARGIN, 61065, 60, kRight),
    BOOK_COLUMN(RAVSB_INTEREST, 61066, 60, kRight),
    BOOK_COLUMN(RAVSB_COLLATERAL, 61067, 60, kRight),
    BOOK_COLUMN(RAVSB_FEES, 61236, 60, kRight),
    BOOK_COLUMN(RAVSB_OTHER, 61068, 60, kRight),
    BOOK_COLUMN(RAVSB_NET, 61069, 60, kRight),
};

#undef BOOK_COLUMN

// The filter entries: text and item data. A category's data indexes
// kCategoryCodes; a kind's or side's is the record's code, kAll for all.
const int kAll = 99;
// The empty first entry just keeps the positions aligned: category 0 passes every record before
// its code is compared.
const char* const kCategoryCodes[] = { "", "T", "O", "E" };
// All needs a value of its own, 99, because 0 is a real kind.
const std::pair<UINT, int> kKinds[] = { { kAllText, kAll }, { 37203, 0 }, { 48001, 1 }, { 48002, 2 } };
const std::pair<UINT, int> kSides[] = { { kAllText, kAll }, { 37143, 1 }, { 37144, 2 } };

// The title row after the account combo: the span (statement only), the
// filters with their captions, the symbol, the query button and the title.
const UINT kStatementChain[] = { 1271, 650, 1272, 651, 671, 652, 672, 653, 673, 654, 1121, 743, 668 };
// The same thirteen controls as above, but with the three of the span at the end, where hiding
// them leaves no hole in the row.
const UINT kDayChain[] = { 651, 671, 652, 672, 653, 673, 654, 1121, 743, 668, 1271, 650, 1272 };

int SelectedData(const CComboBox& combo)
{
    // A combo that was never attached and one with nothing selected both give CB_ERR, so callers
    // have one case to test.
    const int nIndex = combo.m_hWnd != NULL ? combo.GetCurSel() : CB_ERR;
    return nIndex == CB_ERR ? CB_ERR : static_cast<int>(combo.GetItemData(nIndex));
}

}

CRAVViewStockQueryTrans::CRAVViewStockQueryTrans()
    : CStockHistoryListView(RAVQUERYTRANS_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), RAVSB_SYMBOL)
{
    m_bTradeTypes = FALSE;
}

CRAVViewStockQueryTrans::~CRAVViewStockQueryTrans() = default;

void CRAVViewStockQueryTrans::OnInitialUpdate()
{
    m_bStatement = m_nViewID == RAVQUERYTRANS_STATEMENT_LAYOUT;
    // Attaches a combo just once and just if the template has it, since subclassing a missing or
    // already attached control fails.
    for (auto [pCombo, nID] : { std::pair(&m_cbCategory, RAVQUERYTRANS_CATEGORY_ID), std::pair(&m_cbKind, RAVQUERYTRANS_KIND_ID),
             std::pair(&m_cbSide, RAVQUERYTRANS_SIDE_ID) })
        if (pCombo->m_hWnd == NULL && ::GetDlgItem(m_hWnd, nID) != NULL)
            pCombo->SubclassDlgItem(nID, this);
    ArrangeFilterControls();
    FillFilterCombos();
    // Comes last so that the filters have a selection by the time the base class starts;
    // PassesFilters turns every record away while one of them is unset.
    CStockHistoryListView::OnInitialUpdate();
}

void CRAVViewStockQueryTrans::ArrangeFilterControls()
{
    // The account combo is the fixed anchor; without it nothing is moved or hidden.
    CWnd* pPrevious = GetDlgItem(VIEWTITLE_COMBO_ID);
    if (pPrevious == nullptr)
        return;
    const UINT* pBegin = m_bStatement ? std::begin(kStatementChain) : std::begin(kDayChain);
    const UINT* pEnd = m_bStatement ? std::end(kStatementChain) : std::end(kDayChain);
    for (const UINT* pID = pBegin; pID != pEnd; ++pID) {
        CWnd* pControl = GetDlgItem(*pID);
        // A missing control is skipped and the one before it stays the anchor, so the row closes
        // up.
        if (pControl == nullptr)
            continue;
        CRect rcPrevious;
        CRect rc;
        // Read again on each pass, because the previous control has just been moved.
        pPrevious->GetWindowRect(&rcPrevious);
        pControl->GetWindowRect(&rc);
        // GetWindowRect gives screen coordinates, while MoveWindow expects those of the parent's
        // client area.
        ScreenToClient(&rcPrevious);
        ScreenToClient(&rc);
        // Only the left edge changes: if the previous control ends at 200, this one starts at 202
        // and keeps its top and size.
        pControl->MoveWindow(rcPrevious.right + kGap, rc.top, rc.Width(), rc.Height());
        pPrevious = pControl;
    }
    for (UINT nID : { 1271u, 650u, 1272u })
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->ShowWindow(m_bStatement ? SW_SHOW : SW_HIDE);
}

void CRAVViewStockQueryTrans::FillFilterCombos()
{
    if (m_cbCategory.m_hWnd != NULL) {
        // Refilling clears the selection, so it is remembered first; no selection, -1, becomes
        // entry 0.
        const int nKept = std::max(m_cbCategory.GetCurSel(), 0);
        m_cbCategory.ResetContent();
        const UINT kCategories[] = { kAllText, 61237, 61238, 61258 };
        auto* pView = dynamic_cast<CMutView*>(GetOwner());
        const BOOL bEmerging = pView != nullptr && (pView->GetTradeBar()->GetSupportTrade() & kEmergingTrade) != 0;
        // The fourth entry is there only if the trade bar supports that market. The item data is
        // the entry's index into kCategoryCodes, set at the position AddString returned.
        for (int i = 0; i < (bEmerging ? 4 : 3); ++i)
            m_cbCategory.SetItemData(m_cbCategory.AddString(CStrUtil::LoadResourceString(kCategories[i])), static_cast<DWORD_PTR>(i));
        const BOOL bEmergingGroup = pView != nullptr && pView->GetGroupDocIndex() == kEmergingGroup;
        // The emerging group starts on its own category, or on all if that entry is absent.
        // Elsewhere the old choice is kept within the list: entry 3 becomes 2 when three entries
        // are left.
        m_cbCategory.SetCurSel(bEmergingGroup ? (bEmerging ? 3 : 0) : std::min(nKept, m_cbCategory.GetCount() - 1));
    }
    if (m_cbKind.m_hWnd != NULL) {
        // Unlike the category, kind and side go back to all on every refill.
        FillComboEntries(m_cbKind, kKinds, std::size(kKinds));
        m_cbKind.SetCurSel(0);
    }
    if (m_cbSide.m_hWnd != NULL) {
        FillComboEntries(m_cbSide, kSides, std::size(kSides));
        m_cbSide.SetCurSel(0);
    }
}

void CRAVViewStockQueryTrans::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    states.emplace_back(RAVSB_ROW, FALSE);
}

void CRAVViewStockQueryTrans::GetExportColumns(std::vector<int>& columns)
{
    // The row number is never written.
    CStockHistoryListView::GetExportColumns(columns);
    columns.erase(std::remove(columns.begin(), columns.end(), static_cast<int>(RAVSB_ROW)), columns.end());
}

int CRAVViewStockQueryTrans::GetExportOption(int nColumn)
{
    // The range test depends on the descriptive columns, date to symbol, being consecutive in the
    // enum; the row number and the figures get 0.
    return nColumn >= RAVSB_DATE && nColumn <= RAVSB_SYMBOL ? 1 : 0;
}

int CRAVViewStockQueryTrans::RequestDate(BOOL bStart) const
{
    // The day's trial asks for the quote server's day, whatever the
    // hidden pickers hold.
    return m_bStatement ? GetQueryDate(bStart) : ZNGetServerDate();
}

BOOL CRAVViewStockQueryTrans::MakeRequest()
{
    ZKP_QUERYTRANS info;
    // For the day's list both ends are the server's day; for a statement they come from the start
    // and end pickers.
    info.nFrom = RequestDate(TRUE);
    info.nTo = RequestDate(FALSE);
    ZKPPutText(info.szSymbol, sizeof info.szSymbol, GetSymbolText());
    // The lambda refers to info on this stack frame, so it must be called before SendListRequest
    // returns and must not be kept for later.
    return SendListRequest([&info](ITSObject* pObject, ITSRequest** ppRequest) {
        return ZKPRequest_QueryTrans(pObject, ppRequest, &info);
    });
}

BOOL CRAVViewStockQueryTrans::HandleResult(ITSResult* pResult)
{
    // The old answer goes first, so a failed reply leaves an empty list rather than rows from the
    // previous query.
    DropAnswer();
    if (ZKPResult_QueryTrans(pResult, &m_pAnswer) == 0 || !m_pAnswer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    if (!RebuildRows())
        return FALSE;
    // The count includes the totals row, but that row is added only when trades are shown, so 0
    // still means no data.
    ShowNoDataMessage(m_pReport->GetRecords()->GetCount());
    return TRUE;
}

BOOL CRAVViewStockQueryTrans::PassesFilters(const ZKP_QUERYTRANS_RECORD& record) const
{
    // A filter without a selection is not the same as all: it rejects the record.
    const int nCategory = SelectedData(m_cbCategory);
    const int nKind = SelectedData(m_cbKind);
    const int nSide = SelectedData(m_cbSide);
    if (nCategory == CB_ERR || nKind == CB_ERR || nSide == CB_ERR)
        return FALSE;
    const CString strCategory = ZKPGetText(record.data, ZKP_RTT_CATEGORY_OFFSET, ZKP_RTT_CATEGORY_SIZE);
    // Each filter passes on its own all value or an exact match, and the three must agree: kind 1
    // with side all keeps records of kind 1 on either side.
    return (nCategory == 0 || strCategory == kCategoryCodes[nCategory])
        && (nKind == kAll || nKind == ZKPGetInt(record.data, ZKP_RTT_ORDERTYPE_OFFSET))
        && (nSide == kAll || nSide == ZKPGetInt(record.data, ZKP_RTT_SIDE_OFFSET));
}

BOOL CRAVViewStockQueryTrans::RebuildRows()
{
    if (!m_pAnswer)
        return FALSE;
    // Rows are rebuilt from scratch, so repeated filter changes never add to what is already
    // listed.
    m_pReport->ResetContent();
    CStockBookTotals totals {};
    int nShown = 0;
    // If the view has moved on to another account, its list stays empty instead of showing the
    // requested account's trades.
    if (IsRequestedAccountShown())
        for (int i = 0; i < m_pAnswer->GetCount(); ++i) {
            const ZKP_QUERYTRANS_RECORD* pRecord = m_pAnswer->GetRecord(i);
            if (pRecord == nullptr || !PassesFilters(*pRecord))
                continue;
            m_pReport->AddRecord(new CRAVStockBookRec(pRecord));
            ++nShown;
            // Totals are indexed from the quantity column, so RAVSB_QTY goes to slot 0. Columns
            // that are not summed keep the 0 they started with.
            for (int nItem = RAVSB_QTY; nItem < RAVSB_COLUMNS; ++nItem)
                if (CRAVStockBookRec::IsSummed(nItem))
                    totals[static_cast<size_t>(nItem - RAVSB_QTY)] += CRAVStockBookRec::Figure(*pRecord, nItem);
        }
    if (nShown > 0)
        m_pReport->AddRecord(new CRAVStockBookRec(totals));
    m_pReport->Populate();
    RefitView();
    // Numbering comes after Populate, once the rows are in place; SortRows repeats it because
    // sorting moves them.
    RenumberRows(RAVSB_ROW);
    return TRUE;
}

void CRAVViewStockQueryTrans::SortRows()
{
    RenumberRows(RAVSB_ROW);
}

void CRAVViewStockQueryTrans::DropAnswer()
{
    m_pAnswer = CTSPtr<ITSResultQueryTrans>();
    // The answer can be dropped while the list has no window; there is nothing to clear then.
    if (m_pReport->GetSafeHwnd() != NULL) {
        m_pReport->ResetContent();
        m_pReport->Populate();
    }
}

BOOL CRAVViewStockQueryTrans::GetRowOrder(int, COrder&) const
{
    // The rows are built from the reply's records and have no order to give.
    return FALSE;
}

BOOL CRAVViewStockQueryTrans::IsQuantityColumn(int) const
{
    return FALSE;
}

BOOL CRAVViewStockQueryTrans::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    // The stored answer is filtered again at once; before one has arrived RebuildRows does
    // nothing. Other commands, a category change included, go on to the base class.
    if (HIWORD(wParam) == CBN_SELCHANGE && (nID == RAVQUERYTRANS_KIND_ID || nID == RAVQUERYTRANS_SIDE_ID)) {
        RebuildRows();
        return TRUE;
    }
    return CStockHistoryListView::OnCommand(wParam, lParam);
}
