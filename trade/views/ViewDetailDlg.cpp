#include "trade/views/ViewDetailDlg.h"

#include "outside/muTrade/Order.h"
#include "trade/records/DetailRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>
#include <iterator>

BEGIN_MESSAGE_MAP(CViewDetailDlg, CDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const int IDC_DETAIL_GRID = 1142;
const UINT kGridBitmap = 74;
const DWORD kGridStyle = 0x50810115;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define DETAIL_COLUMN(item, caption, width, align) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, false, align, false, true, true }

const COLUMNDESC kColumns[] = {
    DETAIL_COLUMN(DETAIL_COL_TIME, 61098, 80, kCentre),
    DETAIL_COLUMN(DETAIL_COL_SIDE, 37504, 48, kCentre),
    DETAIL_COLUMN(DETAIL_COL_SYMBOL, 61007, 110, kCentre),
    DETAIL_COLUMN(DETAIL_COL_OPEN, 61097, 70, kRight),
    DETAIL_COLUMN(DETAIL_COL_PRICE, 61010, 70, kRight),
    DETAIL_COLUMN(DETAIL_COL_ORDERED, 61103, 70, kRight),
    DETAIL_COLUMN(DETAIL_COL_CANCELLED, 61108, 70, kRight),
    DETAIL_COLUMN(DETAIL_COL_FILLED, 61101, 70, kRight),
    DETAIL_COLUMN(DETAIL_COL_FILLPRICE, 61102, 70, kRight),
    DETAIL_COLUMN(DETAIL_COL_ENTRY, 61022, 90, kCentre),
};

#undef DETAIL_COLUMN

void SetOpenCell(CXTPReportRecord* pRecord, int nOpen, int nUnit)
{
    if (auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(pRecord->GetItem(DETAIL_COL_OPEN)))
        pNumber->SetValue(nOpen / nUnit);
}

CDetailRec* LegOf(CXTPReportRecord* pRecord)
{
    CXTPReportRecords* pChilds = pRecord->GetChilds();
    return pChilds != nullptr && pChilds->GetCount() > 0 ? dynamic_cast<CDetailRec*>(pChilds->GetAt(0)) : nullptr;
}

}

CViewDetailDlg::CViewDetailDlg(const COrder& order, CWnd* pParent)
    : CDialog(IDD_VIEW_DETAIL, pParent), m_pOrder(std::make_unique<COrder>(order)),
      m_pReport(std::make_unique<CMutReportCtrl>())
{
}

CViewDetailDlg::~CViewDetailDlg()
{
    ClearRows();
}

BOOL CViewDetailDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect rc;
    GetClientRect(&rc);
    if (!m_pReport->CreateReport(this, IDC_DETAIL_GRID, rc, kGridBitmap, kGridStyle)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    InitReportColumns(m_pReport.get(), kColumns, static_cast<int>(std::size(kColumns)));
    m_pReport->Populate();
    return TRUE;
}

void CViewDetailDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_pReport->GetSafeHwnd() != NULL && cx > 0 && cy > 0)
        m_pReport->MoveWindow(0, 0, cx, cy, TRUE);
}

void CViewDetailDlg::OnDestroy()
{
    ClearRows();
    CDialog::OnDestroy();
}

BOOL CViewDetailDlg::FillStock(ITSResultQueryOrderDetail* pResult)
{
    return Fill(pResult, &COrder::ImportQueryDetailData, FALSE);
}

BOOL CViewDetailDlg::FillFutOpt(ITSResultTFXQueryOrderDetail* pResult)
{
    return Fill(pResult, &COrder::ImportFutOptQueryDetailData, TRUE);
}

template <class Result, class Import>
BOOL CViewDetailDlg::Fill(Result* pResult, Import import, BOOL bExpand)
{
    if (pResult == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    ClearRows();
    // The entries read in the result's order.
    CXTPReportColumns* pColumns = m_pReport->GetColumns();
    if (pColumns->GetGroupsOrder()->GetCount() > 0)
        pColumns->GetGroupsOrder()->Clear();
    else
        pColumns->ResetSortOrder();
    for (int i = 0; i < pResult->GetCount(); ++i) {
        auto pEntry = std::make_unique<COrder>(*m_pOrder);
        pEntry->m_nQty2 = m_pOrder->m_nQty;
        pEntry->m_nChangeQty = m_pOrder->m_nQty;
        pEntry->m_dPrice2 = 0;
        pEntry->m_dMatchPrice = 0;
        pEntry->m_nMatchQty = 0;
        pEntry->m_nCancelQty = 0;
        pEntry->m_dwFlags2 = 0;
        if ((pEntry.get()->*import)(pResult->GetRecord(i)))
            m_pReport->AddRecord(new CDetailRec(std::move(pEntry)));
    }
    UpdateOpenVolumes();
    m_pReport->Populate();
    if (bExpand)
        m_pReport->ExpandAll();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
    return TRUE;
}

void CViewDetailDlg::ClearRows()
{
    if (!m_pReport)
        return;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
        if (pRow == nullptr || pRow->GetOrder() == nullptr)
            continue;
        // The leg row shows the same record.
        if (CDetailRec* pLeg = LegOf(pRow))
            pLeg->SetOrder(nullptr);
        delete pRow->GetOrder();
        pRow->SetOrder(nullptr);
    }
    if (pRecords != nullptr)
        pRecords->RemoveAll();
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->Populate();
}

void CViewDetailDlg::UpdateOpenVolumes()
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 1; i < pRecords->GetCount(); ++i) {
        auto* pRow = dynamic_cast<CDetailRec*>(pRecords->GetAt(i));
        auto* pPrevious = dynamic_cast<CDetailRec*>(pRecords->GetAt(i - 1));
        if (pRow == nullptr || pPrevious == nullptr || pRow->GetOrder() == nullptr || pPrevious->GetOrder() == nullptr)
            continue;
        COrder& entry = *pRow->GetOrder();
        const COrder& before = *pPrevious->GetOrder();
        const int nUnit = CDetailRec::GetDetailVolUnit(entry);
        const int nCancelled = std::max(entry.m_nCancelQty, 0);
        entry.m_nQty2 = std::max(before.m_nQty2 - nCancelled - entry.m_nMatchQty, 0);
        SetOpenCell(pRow, entry.m_nQty2, nUnit);
        if (CDetailRec* pLeg = LegOf(pRow)) {
            entry.m_nChangeQty = std::max(before.m_nChangeQty - nCancelled - entry.m_anExt[8], 0);
            SetOpenCell(pLeg, entry.m_nChangeQty, nUnit);
        }
    }
}
