/*
 * Runs a modal dialog that asks the service for the buys of one position and lists them with a sum
 * line. SetPosition has to come before the dialog is run, because OnInitDialog sends the question
 * at once. Query leaves the request in m_request and returns; the notice comes back as a window
 * message, OnNotice posts a second one, and OnAnswer reads the result and gives its text to
 * FillRows. m_nNotice ties both messages to the latest question. A cost corrected through
 * OpenCostDialog sets m_bChanged, from which the close button picks the end code.
 */
#include "trade/othereditions/ViewDUVStockUnGainsDetail.h"

#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/othereditions/UnGainsAvgCostDlg.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <iterator>
#include <utility>

IMPLEMENT_DYNAMIC(CViewDUVStockUnGainsDetail, CDialog)

BEGIN_MESSAGE_MAP(CViewDUVStockUnGainsDetail, CDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(DUVUNGAINSDETAIL_WM_NOTICE, OnNotice)
    ON_MESSAGE(DUVUNGAINSDETAIL_WM_ANSWER, OnAnswer)
    ON_MESSAGE(DUVUNGAINSDETAIL_WM_CHANGED, OnAccountChanged)
END_MESSAGE_MAP()

namespace {

const char kLayout[] = "eUnGains";
const UINT kNoAnswer = 37490;
const UINT kGridBitmap = 74;
const DWORD kGridStyle = 0x50810115;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
const int kGapAboveClose = 6;

#define DETAIL_COLUMN(item, caption, width, align, sortable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, sortable, align, false, true, true }

const COLUMNDESC kColumns[] = {
    DETAIL_COLUMN(DUVD_DATE, 61060, 60, kCentre, true),
    DETAIL_COLUMN(DUVD_MARKET, 61128, 60, kCentre, true),
    DETAIL_COLUMN(DUVD_SYMBOL, 61007, 60, kCentre, true),
    DETAIL_COLUMN(DUVD_KIND, 61021, 60, kCentre, true),
    DETAIL_COLUMN(DUVD_SIDE, 61216, 60, kCentre, true),
    DETAIL_COLUMN(DUVD_QTY, 61013, 60, kRight, true),
    DETAIL_COLUMN(DUVD_PRICE, 61033, 60, kRight, true),
    DETAIL_COLUMN(DUVD_MODIFYCOST, 61257, 60, kRight, true),
    DETAIL_COLUMN(DUVD_AMT, 61240, 60, kRight, true),
    DETAIL_COLUMN(DUVD_VALUE, 61276, 60, kRight, true),
    DETAIL_COLUMN(DUVD_INMONEY, 61241, 60, kRight, true),
    DETAIL_COLUMN(DUVD_NET, 61168, 60, kRight, true),
    DETAIL_COLUMN(DUVD_RATE, 61122, 60, kRight, true),
    DETAIL_COLUMN(DUVD_FEE, 61061, 60, kRight, true),
    DETAIL_COLUMN(DUVD_BUTTON, 61253, 76, kCentre, false),
};

#undef DETAIL_COLUMN

// Rows are read by the DUVDF_ indexes, so this order must agree with them. It is not the column
// order: ModifyCost comes fifteenth here but is the eighth column.
const char* const kFieldNames[] = { "TDate", "StockID", "StockName", "OT", "Market", "Qty", "BS", "Price", "Amt",
    "MarketValue", "InMoney", "Net", "Retio", "Fee", "ModifyCost", "OrderNo" };

}

CViewDUVStockUnGainsDetail::CViewDUVStockUnGainsDetail(CWnd* pParent)
    : CDialog(DUVUNGAINSDETAIL_TEMPLATE_ID, pParent), m_pReport(new CMutReportCtrl)
{
}

CViewDUVStockUnGainsDetail::~CViewDUVStockUnGainsDetail() = default;

void CViewDUVStockUnGainsDetail::SetPosition(const CString& strStockID, int nTradeType, const ZKP_ACCOUNT_INFO& account)
{
    m_strStockID = strStockID;
    m_nTradeType = nTradeType;
    m_account = account;
}

int CViewDUVStockUnGainsDetail::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    // WM_CREATE arrives before the template's controls exist, so the grid starts with an empty
    // rectangle and PlaceReport sizes it later. Returning -1 makes the dialog's creation fail.
    if (!m_pReport->CreateReport(this, DUVUNGAINSDETAIL_GRID_ID, CRect(0, 0, 0, 0), kGridBitmap, kGridStyle))
        return -1;
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewDUVStockUnGainsDetail::OnDestroy()
{
    // Pairs with AddNotifyWnd in OnCreate and has to run while m_hWnd is still valid.
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    ClearRows();
    DropRequest();
    CDialog::OnDestroy();
}

// Leaves m_request empty, which makes OnNotice and OnAnswer ignore messages of the dropped
// question still in the queue. With nothing pending it changes nothing.
void CViewDUVStockUnGainsDetail::DropRequest()
{
    KillTimer(DUVUNGAINSDETAIL_WAIT_TIMER);
    if (m_request && m_request->IsPending())
        m_request->Cancel();
    m_request = CTSPtr<ITSRequest>();
}

BOOL CViewDUVStockUnGainsDetail::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceReport();
    m_pReport->ClearReport();
    InitReportColumns(m_pReport.get(), kColumns, static_cast<int>(std::size(kColumns)));
    m_pReport->Populate();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
    Query();
    return TRUE;
}

void CViewDUVStockUnGainsDetail::PlaceReport()
{
    CWnd* pPlace = GetDlgItem(DUVUNGAINSDETAIL_PLACE_ID);
    CWnd* pClose = GetDlgItem(DUVUNGAINSDETAIL_CLOSE_ID);
    if (pPlace == nullptr || pClose == nullptr)
        return;
    CRect rc;
    CRect rcClose;
    pPlace->GetWindowRect(&rc);
    pClose->GetWindowRect(&rcClose);
    pPlace->ShowWindow(SW_HIDE);
    ScreenToClient(&rc);
    ScreenToClient(&rcClose);
    // The hidden placeholder gives left, top and right; the bottom follows the close button. With
    // the button's top at 300 the grid ends at 294.
    rc.bottom = rcClose.top - kGapAboveClose;
    m_pReport->MoveWindow(&rc, TRUE);
}

BOOL CViewDUVStockUnGainsDetail::Query()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    CTSPtr<ITSParam> param;
    if (!object || ZKPCreateTSParam(&param) == 0 || !param || !param->SetCount(2) || !param->SetString(0, m_strStockID)
        || !param->SetInt(1, m_nTradeType))
        return FALSE;
    // The new request is built completely before the old one is dropped, so a failure up to here
    // leaves the pending question running.
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_MIXQueryData(object.Get(), &request, kLayout, param.Get()) == 0 || !request
        || request->AddAccount(&m_account) < 0)
        return FALSE;
    DropRequest();
    // The number goes up before the call. If question 1 is dropped for question 2, a late notice
    // still carries 1, differs from m_nNotice at 2 and is ignored.
    const ZKP_NOTIFYPARAM notify = { m_hWnd, DUVUNGAINSDETAIL_WM_NOTICE, ++m_nNotice };
    if (request->SetNotify(notify.hWnd, notify.uMsg, notify.lParam) < 0 || request->Call(&notify) < 0)
        return FALSE;
    m_request = request;
    SetTimer(DUVUNGAINSDETAIL_WAIT_TIMER, DUVUNGAINSDETAIL_WAIT_MS, nullptr);
    return TRUE;
}

LRESULT CViewDUVStockUnGainsDetail::OnNotice(WPARAM, LPARAM lParam)
{
    if (m_request && lParam == m_nNotice) {
        KillTimer(DUVUNGAINSDETAIL_WAIT_TIMER);
        // The result is read in a message of its own, not inside the notice; the request stays
        // held until then.
        PostMessage(DUVUNGAINSDETAIL_WM_ANSWER, 0, lParam);
    }
    return 0;
}

LRESULT CViewDUVStockUnGainsDetail::OnAnswer(WPARAM, LPARAM lParam)
{
    // Tested again, because a new query or the close button may have dropped the question since
    // the message was posted.
    if (!m_request || lParam != m_nNotice)
        return 0;
    // Taken out of the member before a message box can open: the box runs a message loop in which
    // Query may store a new request, and clearing the member afterwards would lose it.
    CTSPtr<ITSRequest> request = m_request;
    m_request = CTSPtr<ITSRequest>();
    CTSPtr<ITSResult> result;
    if (!request->GetResult(&result) || !result) {
        ShowMessageStr(this, CStrUtil::LoadResourceString(kNoAnswer), MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (result->GetResultCode() != 0) {
        CString strText;
        // Without a translated text the result's own error text and code are shown. After a
        // failure the rows already listed stay.
        if (!DealMgr()->XferErrorCode(result->GetErrorCode(), strText) || strText.IsEmpty())
            strText.Format("%s %s", result->GetErrorText().GetString(), result->GetErrorCode().GetString());
        ShowMessageStr(this, strText, MB_OK | MB_ICONSTOP);
        return 0;
    }
    FillRows(result->GetData());
    return 0;
}

LRESULT CViewDUVStockUnGainsDetail::OnAccountChanged(WPARAM, LPARAM)
{
    Query();
    return 0;
}

BOOL CViewDUVStockUnGainsDetail::FillRows(const CString& strAnswer)
{
    // Records are made from addresses of rows in m_rows, so the grid is emptied before the vector
    // changes. An answer that does not parse therefore leaves an empty list.
    ClearRows();
    if (!ReadNamedQueryRows(strAnswer, kFieldNames, std::size(kFieldNames), m_rows))
        return FALSE;
    DUVDetailTotals totals;
    for (const NamedQueryRow& fields : m_rows) {
        totals.dQty += NamedQueryNumber(fields[DUVDF_QTY]);
        totals.dAmt += NamedQueryNumber(fields[DUVDF_AMT]);
        totals.dInMoney += NamedQueryNumber(fields[DUVDF_INMONEY]);
        totals.dNet += NamedQueryNumber(fields[DUVDF_NET]);
        totals.dFee += NamedQueryNumber(fields[DUVDF_FEE]);
        m_pReport->AddRecord(new CDUVStockUnGainsDetailReportRec(&fields));
    }
    if (!m_rows.empty())
        m_pReport->AddRecord(new CDUVStockUnGainsDetailReportRec(totals));
    m_pReport->Populate();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(0, 60));
    return TRUE;
}

void CViewDUVStockUnGainsDetail::ClearRows()
{
    if (m_pReport->GetSafeHwnd() != NULL) {
        m_pReport->ResetContent();
        m_pReport->Populate();
    }
    m_rows.clear();
}

INT_PTR CViewDUVStockUnGainsDetail::OpenCostDialog(CXTPReportRow* pRow)
{
    auto* pRecord = pRow != nullptr ? dynamic_cast<CDUVStockUnGainsDetailReportRec*>(pRow->GetRecord()) : nullptr;
    if (pRecord == nullptr || pRecord->GetFields() == nullptr || !DealMgr()->GetTSObject())
        return -1;
    CUnGainsAvgCostDlg dialog(this, *pRecord->GetFields(), m_account);
    const INT_PTR nEnd = muDoModal(&dialog);
    // Set but never reset, so a later attempt without a change does not take back an earlier one.
    if (dialog.IsChanged())
        m_bChanged = TRUE;
    // Asked again after every attempt, the failed ones too.
    if (nEnd == IDOK)
        Query();
    return nEnd;
}

BOOL CViewDUVStockUnGainsDetail::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == DUVUNGAINSDETAIL_CLOSE_ID) {
        // Dropped first, so no late answer is handled while the dialog is ending.
        DropRequest();
        EndDialog(m_bChanged ? IDOK : IDCANCEL);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CViewDUVStockUnGainsDetail::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != nullptr && pHeader->idFrom == DUVUNGAINSDETAIL_GRID_ID && static_cast<int>(pHeader->code) == NM_ITEMBUTTONCLICK) {
        const auto* pItem = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lParam);
        *pResult = 0;
        // Another command from the grid does nothing, yet still counts as handled.
        if (static_cast<UINT>(pItem->pt.x) == DUVD_COST_BUTTON_ID)
            OpenCostDialog(pItem->pRow);
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}
