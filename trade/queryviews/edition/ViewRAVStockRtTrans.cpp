/*
 * Shows the day's deals from one held answer, with four running totals in a summary of label and
 * value pairs. MakeRequest sends the typed symbol, HandleResult keeps the answer, and RebuildRows
 * makes the report rows and the totals from it in one pass. FillSummaryList then only formats
 * m_totals, so the totals must be rebuilt whenever the rows are. The answer outlives a change of
 * account, and the rows depend on whether the account shown is the one asked for.
 */
#include "trade/queryviews/edition/ViewRAVStockRtTrans.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/queryviews/edition/RAVStockRtTransRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVStockRtTrans, CStockHistoryListView)

namespace {

const UINT kTitle = 37317;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
// Two columns, a label and a value, for each of the four totals.
const int kSummaryColumns = 8;
const int kSummaryWidth = 80;

#define RTTRANS_COLUMN(item, caption, align) { RUNTIME_CLASS(CMutReportCol), item, caption, 60, -1, true, align, false, true, true }

const COLUMNDESC kColumns[] = {
    RTTRANS_COLUMN(RAVRT_SYMBOL, 61007, kCentre),
    RTTRANS_COLUMN(RAVRT_KIND, 61006, kCentre),
    RTTRANS_COLUMN(RAVRT_QTY, 61013, kRight),
    RTTRANS_COLUMN(RAVRT_PRICE, 61033, kRight),
    RTTRANS_COLUMN(RAVRT_AMOUNT, 61019, kRight),
    RTTRANS_COLUMN(RAVRT_FEE, 61061, kRight),
    RTTRANS_COLUMN(RAVRT_TAX, 61062, kRight),
    RTTRANS_COLUMN(RAVRT_DEPOSIT, 61064, kRight),
    RTTRANS_COLUMN(RAVRT_LOAN, 61063, kRight),
    RTTRANS_COLUMN(RAVRT_MARGIN, 61065, kRight),
    RTTRANS_COLUMN(RAVRT_SHORT, 61067, kRight),
    RTTRANS_COLUMN(RAVRT_NET, 61069, kRight),
};

#undef RTTRANS_COLUMN

// The totals: their labels (the captions of the columns they sum) and the
// amounts they sum.
const UINT kTotalLabels[] = { 61019, 61061, 61062, 61069 };
// Entry i here, in kTotalLabels and in m_totals belong together. The loops run to the size of
// m_totals, so a new total needs an entry in both tables, a larger array and two more summary
// columns.
const int kTotalAmounts[] = { RTT_AMOUNT, RTT_FEE, RTT_TAX, RTT_NET };

}

CViewRAVStockRtTrans::CViewRAVStockRtTrans()
    : CStockHistoryListView(RAVRTTRANS_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), RAVRT_SYMBOL)
{
    // The day's deals are asked for as soon as the list shows.
    m_bAutoQuery = true;
}

CViewRAVStockRtTrans::~CViewRAVStockRtTrans() = default;

// Adds no states: no column here depends on the accounts or on a choice in the form.
void CViewRAVStockRtTrans::GetColumnStates(std::vector<std::pair<int, BOOL>>&) {}

int CViewRAVStockRtTrans::GetExportOption(int nColumn)
{
    return nColumn == RAVRT_SYMBOL || nColumn == RAVRT_KIND ? 1 : 0;
}

void CViewRAVStockRtTrans::InitSummaryList()
{
    m_wndSummary.DeleteAllItems();
    // Deletes the first column until none is left, so that a second call does not double the
    // columns.
    while (m_wndSummary.DeleteColumn(0))
        ;
    m_wndSummary.SetExtendedStyle(0x421);
    // Even columns hold the labels, odd ones the values.
    for (int i = 0; i < kSummaryColumns; ++i)
        m_wndSummary.InsertColumn(i, "", i % 2 == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT, kSummaryWidth);
}

void CViewRAVStockRtTrans::FillSummaryList()
{
    if (m_wndSummary.m_hWnd == NULL)
        return;
    m_wndSummary.DeleteAllItems();
    // Without an answer the summary stays empty instead of showing zeros.
    if (!m_pAnswer)
        return;
    for (size_t i = 0; i < m_totals.size(); ++i) {
        // Total i takes columns 2i and 2i + 1: the tax, i = 2, has its label in column 4 and its
        // value in column 5.
        const int nColumn = static_cast<int>(2 * i);
        const CString strLabel = CStrUtil::LoadResourceString(kTotalLabels[i]);
        // The first label creates row 0; SetItemText can only fill a row that exists.
        if (nColumn == 0)
            m_wndSummary.InsertItem(0, strLabel);
        else
            m_wndSummary.SetItemText(0, nColumn, strLabel);
        CString strTotal;
        // The least positive double keeps a total of -0 from showing its sign.
        strTotal.Format("%.0f", m_totals[i] + 2.2250738585072014e-308);
        m_wndSummary.SetItemText(0, nColumn + 1, COrderUtil::ConvertNumber(strTotal, -1));
    }
    AutoSizeListColumns(&m_wndSummary, 0);
}

BOOL CViewRAVStockRtTrans::MakeRequest()
{
    // The symbol field keeps 19 bytes; the copy never splits a character.
    ZKP_QUERYTRANS info;
    ZKPPutText(info.szSymbol, sizeof info.szSymbol, GetSymbolText());
    // The lambda refers to the local info, so it must not be called after MakeRequest has
    // returned.
    return SendListRequest([&info](ITSObject* pObject, ITSRequest** ppRequest) {
        return ZKPRequest_RtTrans(pObject, ppRequest, &info);
    });
}

BOOL CViewRAVStockRtTrans::HandleResult(ITSResult* pResult)
{
    CTSPtr<ITSResultRtTrans> answer;
    if (ZKPResult_RtTrans(pResult, &answer) == 0 || !answer) {
        // Lets go of the earlier answer, so that RebuildRows does not bring back its deals after a
        // failed query.
        m_pAnswer = CTSPtr<ITSResultRtTrans>();
        return FALSE;
    }
    // Stored before RebuildRows, which reads the member and gives up when it is null.
    m_pAnswer = answer;
    SetTitleWithTime(pResult->GetTime());
    if (!RebuildRows())
        return FALSE;
    ShowNoDataMessage(m_pReport->GetRecords()->GetCount());
    return TRUE;
}

BOOL CViewRAVStockRtTrans::RebuildRows()
{
    if (!m_pAnswer)
        return FALSE;
    m_pReport->ResetContent();
    // Reset together with the rows, or each rebuild would add the same deals again.
    m_totals = {};
    // For another account the rows stay empty and the totals 0, but the answer is kept and TRUE is
    // returned; going back to the first account fills the list from it.
    if (IsRequestedAccountShown())
        for (int i = 0; i < m_pAnswer->GetCount(); ++i) {
            const ZKP_RTTRANS_RECORD* pRecord = m_pAnswer->GetRecord(i);
            if (pRecord == nullptr)
                continue;
            m_pReport->AddRecord(new CRAVStockRtTransRec(pRecord));
            // Sums over the rows added, so fees of 20 and 35 make m_totals[1] 55.
            for (size_t j = 0; j < m_totals.size(); ++j)
                m_totals[j] += CRAVStockRtTransRec::Amount(*pRecord, kTotalAmounts[j]);
        }
    m_pReport->Populate();
    RefitView();
    UpdateLayout();
    return TRUE;
}

void CViewRAVStockRtTrans::DropAnswer()
{
    // Unlike a change of account, this releases the answer itself, so a later RebuildRows returns
    // FALSE. The window checks let it run when the controls do not exist.
    m_pAnswer = CTSPtr<ITSResultRtTrans>();
    m_totals = {};
    if (m_pReport->GetSafeHwnd() != NULL) {
        m_pReport->ResetContent();
        m_pReport->Populate();
    }
    if (m_wndSummary.m_hWnd != NULL)
        m_wndSummary.DeleteAllItems();
}

BOOL CViewRAVStockRtTrans::GetRowOrder(int, COrder&) const
{
    // The rows are deals with amounts and yield no order; the caller's object is left untouched.
    return FALSE;
}

BOOL CViewRAVStockRtTrans::IsQuantityColumn(int) const
{
    // Holds for RAVRT_QTY too: no column of this list is reported as a quantity.
    return FALSE;
}
