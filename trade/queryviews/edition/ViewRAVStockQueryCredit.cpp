/*
 * Shows an account's credit positions in a grid, with a small summary list of six values in label
 * and value pairs. The answer is kept as text, and RebuildRows reads it twice over:
 * ReadCreditPositions gives the positions for the grid, ReadSummary the texts that FillSummaryList
 * writes out. Unlike a virtual list, the grid gets a record for each position, built from an
 * element of m_positions, so the grid is emptied before that vector changes. m_requestAccount
 * keeps a copy of the account asked for, and the detail dialog opened from a row's button uses it.
 */
#include "trade/queryviews/edition/ViewRAVStockQueryCredit.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/queryviews/edition/RAVStockQueryCreditDetailDlg.h"
#include "trade/queryviews/edition/RAVStockQueryCreditRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVStockQueryCredit, CStockHistoryListView)

namespace {

const UINT kTitle = 37320;
const char kLayout[] = "eCreditAll";
// The size of m_summary when it is filled; kSummaryCells refers to it by index, 0 to 5, and
// FillSummaryList shows nothing for any other size.
const int kSummaryValues = 6;
const int kSummaryRows = 2;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
const int kSummaryWidths[kSummaryValues] = { 100, 90, 100, 90, 100, 90 };

#define CREDIT_COLUMN(item, caption, width, align, sortable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, sortable, align, false, true, sortable }

const COLUMNDESC kColumns[] = {
    CREDIT_COLUMN(RAVQC_MARKET, 61128, 60, kCentre, true),
    CREDIT_COLUMN(RAVQC_TYPE, 61006, 60, kCentre, true),
    CREDIT_COLUMN(RAVQC_SYMBOL, 61007, 60, kCentre, true),
    CREDIT_COLUMN(RAVQC_QTY, 61154, 60, kRight, true),
    CREDIT_COLUMN(RAVQC_PRICE, 61111, 60, kRight, true),
    CREDIT_COLUMN(RAVQC_VALUE, 61120, 60, kRight, true),
    CREDIT_COLUMN(RAVQC_MARKETAMT, 61248, 60, kRight, true),
    CREDIT_COLUMN(RAVQC_RENT2, 61267, 60, kRight, true),
    CREDIT_COLUMN(RAVQC_RENT, 61259, 60, kRight, true),
    CREDIT_COLUMN(RAVQC_UNFEE1, 61250, 60, kRight, true),
    CREDIT_COLUMN(RAVQC_UNFEE2, 61249, 60, kRight, true),
    CREDIT_COLUMN(RAVQC_RATIO, 61229, 60, kRight, true),
    CREDIT_COLUMN(RAVQC_DETAIL, 61031, 38, kCentre, false),
};

#undef CREDIT_COLUMN

// The summary's cells: a label id (0 empty) and the value beside it, by
// row and label column; value 3 is never shown.
struct SummaryCell {
    int nRow;
    int nColumn;
    UINT nLabel;
    int nValue;
};
// Within each row the entry for column 0 has to come first, since it inserts the row the others
// write into. That is why row 1 has an entry with no label and no value. { 0, 4, 61260, 2 } puts
// the label in column 4 and m_summary[2] in column 5.
const SummaryCell kSummaryCells[] = {
    { 0, 0, 61082, 0 }, { 0, 2, 61083, 1 }, { 0, 4, 61260, 2 },
    { 1, 0, 0, -1 }, { 1, 2, 61084, 4 }, { 1, 4, 61261, 5 },
};

CString WholeNumber(pugi::xml_node row, const char* pszName)
{
    // Reads whole units: "1234.56" becomes 1234, and an absent attribute 0, before ConvertNumber
    // formats it.
    CString strText;
    strText.Format("%ld", std::strtol(row.attribute(pszName).as_string(), nullptr, 10));
    return COrderUtil::ConvertNumber(strText, -1);
}

}

CViewRAVStockQueryCredit::CViewRAVStockQueryCredit()
    : CStockHistoryListView(RAVQUERYCREDIT_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), RAVQC_SYMBOL)
{
    m_bExport = FALSE;
    // Stays at -1 until MakeRequest has copied in a real account.
    m_requestAccount.m_nType = -1;
}

CViewRAVStockQueryCredit::~CViewRAVStockQueryCredit() = default;

void CViewRAVStockQueryCredit::OnInitialUpdate()
{
    // The window test keeps a second call from subclassing the box again, and a form without the
    // box is accepted. It is checked before the base class runs, so a request started from there
    // would find the default in place.
    if (m_chkToday.m_hWnd == NULL && ::GetDlgItem(m_hWnd, RAVQUERYCREDIT_TODAY_ID) != NULL) {
        m_chkToday.SubclassDlgItem(RAVQUERYCREDIT_TODAY_ID, this);
        m_chkToday.SetCheck(BST_CHECKED);
    }
    CStockHistoryListView::OnInitialUpdate();
}

void CViewRAVStockQueryCredit::GetColumnStates(std::vector<std::pair<int, BOOL>>&) {}

void CViewRAVStockQueryCredit::InitSummaryList()
{
    ClearSummary();
    // DeleteColumn fails once no column is left, which ends the loop. Calling this again therefore
    // does not double the columns.
    while (m_wndSummary.DeleteColumn(0))
        ;
    m_wndSummary.SetExtendedStyle(0x421);
    // Even columns hold labels, odd ones the values beside them.
    for (int i = 0; i < kSummaryValues; ++i)
        m_wndSummary.InsertColumn(i, "", i % 2 == 0 ? LVCFMT_CENTER : LVCFMT_RIGHT, kSummaryWidths[i]);
}

void CViewRAVStockQueryCredit::ClearSummary()
{
    // The texts are dropped even when the list has no window yet, so old values cannot be written
    // later.
    m_summary.clear();
    if (m_wndSummary.m_hWnd != NULL)
        m_wndSummary.DeleteAllItems();
}

void CViewRAVStockQueryCredit::FillSummaryList()
{
    if (m_wndSummary.m_hWnd == NULL)
        return;
    m_wndSummary.DeleteAllItems();
    // An empty m_summary means there is no summary to show, and the list stays blank; the table
    // below needs all six entries.
    if (m_summary.size() != kSummaryValues)
        return;
    for (const SummaryCell& cell : kSummaryCells) {
        const CString strLabel = cell.nLabel != 0 ? CStrUtil::LoadResourceString(cell.nLabel) : CString();
        if (cell.nColumn == 0)
            m_wndSummary.InsertItem(cell.nRow, strLabel);
        else
            m_wndSummary.SetItemText(cell.nRow, cell.nColumn, strLabel);
        if (cell.nValue >= 0)
            m_wndSummary.SetItemText(cell.nRow, cell.nColumn + 1, m_summary[static_cast<size_t>(cell.nValue)]);
    }
    // Done last, when the texts to be measured are in place.
    AutoSizeListColumns(&m_wndSummary, 0);
}

void CViewRAVStockQueryCredit::RecalcLayout(CRect* pArea, CWnd* pMainWnd, CListCtrl* pList, int nListWidth, CWnd* pFooter)
{
    if (pArea->IsRectEmpty())
        return;
    CRect rc = *pArea;
    // The area's top is moved to that of this control, if the form has it. Its rectangle comes in
    // screen coordinates and has to be turned into the view's own first.
    if (CWnd* pEdge = GetDlgItem(RAVQUERYCREDIT_DATATOP_ID)) {
        CRect rcEdge;
        pEdge->GetWindowRect(&rcEdge);
        ScreenToClient(&rcEdge);
        rc.top = rcEdge.top;
    }
    // Each step returns what it leaves free: the footer takes its part, then the summary list with
    // room for two rows, and the grid gets the remainder.
    rc = LayoutFooter(&rc, pFooter);
    rc = LayoutListCtrl(&rc, pList, nListWidth, kSummaryRows);
    if (pMainWnd != nullptr && pMainWnd->m_hWnd != NULL)
        pMainWnd->MoveWindow(rc.left, rc.top, rc.Width(), rc.Height());
}

CRect CViewRAVStockQueryCredit::LayoutListCtrl(CRect* pRect, CListCtrl* pList, int nListWidth, int nMaxRows)
{
    return PlaceListCtrl(pRect, pList, nListWidth, nMaxRows, TRUE);
}

std::vector<CString> CViewRAVStockQueryCredit::ReadSummary(const CString& strAnswer)
{
    std::vector<CString> summary;
    pugi::xml_document document;
    // Each failure returns an empty vector, not six empty texts, and FillSummaryList tells the two
    // apart by size.
    if (strAnswer.IsEmpty() || !document.load_string(strAnswer.GetString()))
        return summary;
    const pugi::xpath_node found = document.select_node("//GroupAll/Row");
    if (!found)
        return summary;
    const pugi::xml_node row = found.node();
    // Sized in full so that entry 3, which is not set below, exists as an empty text and the later
    // indexes hold.
    summary.resize(kSummaryValues);
    // "166.5" becomes "166.50%". The sign is passed as an argument because a bare one in the
    // format would start a conversion.
    summary[0].Format("%.2f%s", std::strtod(row.attribute("Info0").as_string(), nullptr), "%");
    summary[1] = WholeNumber(row, "Info1");
    // The attribute numbers do not follow the indexes: Info3 goes to 2, Info2 to 4 and Info4 to 5,
    // to match kSummaryCells.
    summary[2] = WholeNumber(row, "Info3");
    summary[4] = WholeNumber(row, "Info2");
    summary[5] = WholeNumber(row, "Info4");
    return summary;
}

BOOL CViewRAVStockQueryCredit::MakeRequest()
{
    CTSPtr<ITSParam> param;
    // A form without the box counts as checked and sends "Y".
    const BOOL bToday = m_chkToday.m_hWnd == NULL || m_chkToday.GetCheck() == BST_CHECKED;
    if (ZKPCreateTSParam(&param) == 0 || !param || !param->SetCount(1) || !param->SetString(0, bToday ? "Y" : "N")
        || !SendListRequest([&param](ITSObject* pObject, ITSRequest** ppRequest) {
               return ZKPRequest_MIXQueryData(pObject, ppRequest, kLayout, param.Get());
           }))
        return FALSE;
    // A copy and not a pointer, taken once the request is out, so the detail dialog keeps to this
    // account when another is selected later.
    if (const TSAccountRecord* pAccount = GetCurAccountData())
        m_requestAccount = *pAccount;
    return TRUE;
}

BOOL CViewRAVStockQueryCredit::HandleResult(ITSResult* pResult)
{
    DropAnswer();
    if (pResult == nullptr)
        return FALSE;
    m_strAnswer = pResult->GetData();
    SetTitleWithTime(pResult->GetTime());
    if (!RebuildRows())
        return FALSE;
    ShowNoDataMessage(m_pReport->GetRecords()->GetCount());
    return TRUE;
}

BOOL CViewRAVStockQueryCredit::RebuildRows()
{
    // The grid is emptied before m_positions, as its records were built from addresses of that
    // vector's elements.
    m_pReport->ResetContent();
    m_positions.clear();
    ClearSummary();
    std::vector<CREDIT_POSITION> positions;
    // Both groups are read into a local vector, so if either fails m_positions stays empty and no
    // half of an answer is shown.
    if (!ReadCreditPositions(m_strAnswer, "GroupAll", positions) || !ReadCreditPositions(m_strAnswer, "GroupDetail", positions)) {
        // Needed on failure too: without it the grid would not redraw to show that its rows are
        // gone.
        m_pReport->Populate();
        UpdateLayout();
        return FALSE;
    }
    // For another account both grid and summary stay empty, yet the result is TRUE, as the answer
    // itself was readable.
    if (IsRequestedAccountShown()) {
        m_summary = ReadSummary(m_strAnswer);
        // Filled in one go before the loop: adding elements while records are made could move
        // those already handed over.
        m_positions = positions;
        for (const CREDIT_POSITION& position : m_positions)
            m_pReport->AddRecord(new CRAVStockQueryCreditRec(&position));
    }
    m_pReport->Populate();
    RefitView();
    UpdateLayout();
    return TRUE;
}

void CViewRAVStockQueryCredit::DropAnswer()
{
    m_strAnswer.Empty();
    // An answer can be dropped while the grid has no window; the data is cleared in either case.
    if (m_pReport->GetSafeHwnd() != NULL) {
        m_pReport->ResetContent();
        m_pReport->Populate();
    }
    m_positions.clear();
    ClearSummary();
}

BOOL CViewRAVStockQueryCredit::GetRowOrder(int, COrder&) const
{
    // A row is a position and not an order, so there is no COrder to give; callers have to accept
    // the refusal.
    return FALSE;
}

BOOL CViewRAVStockQueryCredit::IsQuantityColumn(int) const
{
    return FALSE;
}

void CViewRAVStockQueryCredit::OnReportButton(CXTPReportRow* pRow, UINT nButton)
{
    // Empty rows and records of another class both end as null here, and are passed over with
    // clicks on other buttons.
    auto* pRecord = pRow != nullptr ? dynamic_cast<CRAVStockQueryCreditRec*>(pRow->GetRecord()) : nullptr;
    if (pRecord == nullptr || pRecord->GetPosition() == nullptr || nButton != RAVQC_DETAIL_BUTTON_ID)
        return;
    CRAVStockQueryCreditDetailDlg dialog(this);
    dialog.SetPosition(pRecord->GetPosition()->strSymbol, pRecord->GetPosition()->strName, &m_requestAccount);
    muDoModal(&dialog);
}

BOOL CViewRAVStockQueryCredit::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // For this notification a result of 1 refuses the change, and returning TRUE makes MFC hand
    // that result to the list.
    if (pHeader != nullptr && pHeader->idFrom == STOCKHISTORY_SUMMARY_ID && pHeader->code == LVN_ITEMCHANGING) {
        // The summary's cells are never chosen.
        *pResult = 1;
        return TRUE;
    }
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID && static_cast<int>(pHeader->code) == NM_ITEMBUTTONCLICK) {
        const auto* pItem = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lParam);
        *pResult = 0;
        // For a button click pt.x carries the button's id and not a position; OnReportButton
        // compares it with RAVQC_DETAIL_BUTTON_ID.
        OnReportButton(pItem->pRow, static_cast<UINT>(pItem->pt.x));
        return TRUE;
    }
    return CStockHistoryListView::OnNotify(wParam, lParam, pResult);
}
