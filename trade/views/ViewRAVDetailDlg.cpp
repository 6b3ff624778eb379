/*
 * Runs the query for one order's history as an asynchronous request and turns the answer into grid
 * rows. OnInitDialog prepares the grid and header and starts the first query; StartQuery sends it,
 * and m_pRequest then marks a live query. The notice handler stops the timeout and posts a second
 * message, whose handler reads the result, fills the rows and releases the request. Stopping and
 * timing out both go through CancelQuery, which empties m_pRequest so that late messages are
 * ignored. m_nMode picks the columns, the request and the result type, so those choices must stay
 * in step.
 */
#include "trade/views/ViewRAVDetailDlg.h"

#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/RAVStockDetailRec.h"
#include "trade/editions/RAVTFXQueryDetailRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <cstring>
#include <ctime>

BEGIN_MESSAGE_MAP(CViewRAVDetailDlg, CDialog)
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_BN_CLICKED(1101, OnQueryButton)
    ON_BN_CLICKED(1102, OnCloseButton)
    ON_MESSAGE(VIEWDETAIL_WM_NOTICE, OnRequestNotice)
    ON_MESSAGE(VIEWDETAIL_WM_DONE, OnRequestDone)
END_MESSAGE_MAP()

namespace {

const int IDC_DETAIL_HEADER = 651;
const int IDC_DETAIL_PLACE = 654;
const int IDC_DETAIL_QUERY = 1101;
const int IDC_DETAIL_CLOSE = 1102;
const int IDC_DETAIL_GRID = 1142;
const UINT kGridBitmap = 74;
const DWORD kGridStyle = 0x50810115;
const UINT IDS_CLOSE = 59250;
const UINT IDS_STOP = 59251;
const UINT IDS_ORDERNO = 59266;
const UINT IDS_NO_RESULT = 37490;
const UINT IDS_TIMED_OUT = 60081;
const char kAccountKind = '5';
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

// The first argument is the item index. BuildColumns finds columns by it and UpdateRemainVolume
// reads record items by it, so the tables and the record classes must agree on these indices.
#define DETAIL_COLUMN(item, caption, width, align, visible) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, false, align, false, visible, true }

// The order number is the one stock column built hidden; it still has its item in each row.
const COLUMNDESC kStockColumns[] = {
    DETAIL_COLUMN(RAVSD_ENTRY, 61022, 96, kCentre, true),
    DETAIL_COLUMN(RAVSD_SYMBOL, 61007, 96, kCentre, true),
    DETAIL_COLUMN(RAVSD_COND, 61040, 96, kCentre, true),
    DETAIL_COLUMN(RAVSD_QTY, 61103, 96, kRight, true),
    DETAIL_COLUMN(RAVSD_PRICE, 61010, 96, kRight, true),
    DETAIL_COLUMN(RAVSD_CANCEL, 61108, 110, kRight, true),
    DETAIL_COLUMN(RAVSD_MATCHED, 61101, 96, kRight, true),
    DETAIL_COLUMN(RAVSD_OPEN, 61097, 96, kRight, true),
    DETAIL_COLUMN(RAVSD_TIME, 61098, 110, kCentre, true),
    DETAIL_COLUMN(RAVSD_ORDERNO, 61030, 96, kCentre, false),
    DETAIL_COLUMN(RAVSD_RESULT, 61016, 96, kCentre, true),
};

// RAVTD_ORDERNO and RAVTD_OPEN are marked visible here, but BuildColumns hides them once the
// columns exist.
const COLUMNDESC kFutOptColumns[] = {
    DETAIL_COLUMN(RAVTD_TIME, 61098, 96, kCentre, true),
    DETAIL_COLUMN(RAVTD_ENTRY, 61022, 85, kCentre, true),
    DETAIL_COLUMN(RAVTD_SYMBOL, 61100, 96, kCentre, true),
    DETAIL_COLUMN(RAVTD_ORDERNO, 59259, 85, kRight, true),
    DETAIL_COLUMN(RAVTD_PRICE, 61010, 96, kRight, true),
    DETAIL_COLUMN(RAVTD_QTY, 61103, 96, kRight, true),
    DETAIL_COLUMN(RAVTD_OPEN, 61076, 85, kRight, true),
    DETAIL_COLUMN(RAVTD_MATCHED, 61101, 96, kRight, true),
    DETAIL_COLUMN(RAVTD_MATCHPRICE, 61102, 96, kRight, true),
    DETAIL_COLUMN(RAVTD_CANCEL, 61018, 96, kRight, true),
    DETAIL_COLUMN(RAVTD_STATUS, 61016, 110, kCentre, true),
};

#undef DETAIL_COLUMN

// The two kind tests do not cover every value: a deal of 4, for one, is in neither group, so
// SetPriceLine leaves its line empty and FillHeader gives it no fourth line.
bool IsStockKind(int nDeal)
{
    return nDeal == 0 || nDeal == 5;
}

bool IsFutOptKind(int nDeal)
{
    return nDeal == 1 || nDeal == 2 || nDeal == 3 || nDeal == 6;
}

// Packs the local date into one integer: year times 10000, plus month times 100, plus day. The tm
// fields count years from 1900 and months from 0, hence the two additions. A time of zero or less
// means no time and gives 0.
int LocalDate(time_t tTime)
{
    if (tTime <= 0)
        return 0;
    struct tm local {};
    localtime_r(&tTime, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// Packs the local time as hours, minutes and seconds, so 09:05:07 becomes 90507 with no leading
// zero. Midnight gives 0 too, the same as a missing time.
int LocalTime(time_t tTime)
{
    if (tTime <= 0)
        return 0;
    struct tm local {};
    localtime_r(&tTime, &local);
    return local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec;
}

CString TextOf(UINT nId)
{
    return nId == 0 ? CString() : CStrUtil::LoadResourceString(nId);
}

// The offset indexes the table directly, so a value outside 0 to 3 must be caught first; it gives
// an empty text.
CString OffsetText(int nOffset)
{
    const UINT kTexts[] = { 37276, 37277, 37278, 37369 };
    return nOffset >= 0 && nOffset < 4 ? TextOf(kTexts[nOffset]) : CString();
}

int SideCode(int nSide)
{
    return nSide == 'B' ? 1 : nSide == 'S' ? 2 : 0;
}

// The record is a plain byte array and the offset need not suit a double's alignment, so the value
// is copied bytewise instead of being written through a cast pointer.
void PutDouble(BYTE* pRecord, int nOffset, double dValue)
{
    memcpy(pRecord + nOffset, &dValue, sizeof dValue);
}

// A negative index, a missing item or an item that is not numeric counts as 0, so the sums in
// UpdateRemainVolume go on without it.
double NumberOf(CXTPReportRecord* pRecord, int nItem)
{
    auto* pNumber = nItem >= 0 ? DYNAMIC_DOWNCAST(CXTPReportRecordItemNumber, pRecord->GetItem(nItem)) : nullptr;
    return pNumber != nullptr ? pNumber->GetValue() : 0;
}

// Sets value and caption together, since the next row's remainder is computed from the value while
// the caption is what is shown. A negative quantity shows "--" and stores 0, so the following row
// starts its subtraction from 0.
void SetVolumeItem(CXTPReportRecord* pRecord, int nItem, double dValue)
{
    auto* pNumber = nItem >= 0 ? DYNAMIC_DOWNCAST(CXTPReportRecordItemNumber, pRecord->GetItem(nItem)) : nullptr;
    if (pNumber == nullptr)
        return;
    if (dValue < 0) {
        pNumber->SetValue(0);
        pNumber->SetCaption("--");
        return;
    }
    pNumber->SetValue(dValue);
    CString caption;
    caption.Format("%.0f", dValue);
    pNumber->SetCaption(caption);
}

// Only the caption changes; the item's value stays as it was and can still be read.
void ShowDashes(CXTPReportRecord* pRecord, int nItem)
{
    if (CXTPReportRecordItem* pItem = nItem >= 0 ? pRecord->GetItem(nItem) : nullptr)
        pItem->SetCaption("--");
}

}

// Takes ownership of pOrder, which must therefore come from new. The report object exists from
// here on, but its window is made only in OnInitDialog.
CViewRAVDetailDlg::CViewRAVDetailDlg(int nMode, COrder* pOrder, CWnd* pParent)
    : CDialog(IDD_VIEW_RAVDETAIL, pParent), m_nMode(nMode), m_pOrder(pOrder),
      m_pReport(std::make_unique<CMutReportCtrl>())
{
}

// Defined here and not in the header because the unique_ptr members need the full COrder and
// CMutReportCtrl types to delete them, and the header only declares those classes.
CViewRAVDetailDlg::~CViewRAVDetailDlg() = default;

// The dialog is modal and lives on the stack, so this returns after it closes. Its own copy keeps
// the history tied to the order as it was, whatever happens to the caller's object meanwhile.
void CViewRAVDetailDlg::ShowForOrder(int nMode, const COrder& order, CWnd* pParent)
{
    CViewRAVDetailDlg dialog(nMode, new COrder(order), pParent);
    dialog.DoModal();
}

// Types 0 to 6, 9 and 10 pass unchanged, 7 and 8 change places, and 100 and 199 both become 199.
// All else, negative values included, becomes 99: 7 gives 8, 8 gives 7, and -1 gives 99.
int CViewRAVDetailDlg::MapRequestTradeType(int nTradeType)
{
    if (nTradeType >= 0 && nTradeType <= 6)
        return nTradeType;
    switch (nTradeType) {
    case 7:
        return 8;
    case 8:
        return 7;
    case 9:
    case 10:
        return nTradeType;
    case 100:
    case 199:
        return 199;
    default:
        return 99;
    }
}

void CViewRAVDetailDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Data exchange can run more than once in a dialog's life, and a control may be subclassed
    // only once, so the handle is tested first. The first run comes from CDialog::OnInitDialog, so
    // the header control is attached before FillHeader uses it.
    if (m_wndHeader.GetSafeHwnd() == NULL)
        if (CWnd* pHeader = GetDlgItem(IDC_DETAIL_HEADER))
            m_wndHeader.SubclassWindow(pHeader->GetSafeHwnd());
}

BOOL CViewRAVDetailDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without an order or a grid there is nothing to show; EndDialog at this stage closes the
    // dialog before it appears.
    if (!m_pOrder) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (!m_pReport->CreateReport(this, IDC_DETAIL_GRID, CRect(0, 0, 0, 0), kGridBitmap, kGridStyle)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The steps depend on each other: the grid needs its size and columns before widths can be
    // adjusted, and the query comes last because its answer writes to both the grid and the
    // header. An unknown mode passes through with no columns and a query that is refused.
    PlaceReport();
    BuildColumns();
    SetQueryState(0);
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
    FillHeader();
    StartQuery();
    return TRUE;
}

// The grid takes over the placeholder's left, top and right edges and ends 6 pixels above the
// query button. Both rectangles are in screen coordinates, so the bottom edge is set before the
// single conversion to client coordinates. If either control is absent, the grid keeps the empty
// rectangle it was created with.
void CViewRAVDetailDlg::PlaceReport()
{
    CWnd* pPlace = GetDlgItem(IDC_DETAIL_PLACE);
    CWnd* pQuery = GetDlgItem(IDC_DETAIL_QUERY);
    if (pPlace == NULL || pQuery == NULL)
        return;
    CRect rc;
    pPlace->GetWindowRect(&rc);
    pPlace->ShowWindow(SW_HIDE);
    CRect rcQuery;
    pQuery->GetWindowRect(&rcQuery);
    rc.bottom = rcQuery.top - 6;
    ScreenToClient(&rc);
    m_pReport->MoveWindow(&rc, TRUE);
}

BOOL CViewRAVDetailDlg::BuildColumns()
{
    m_pReport->ClearReport();
    // An unknown mode must leave here, because the count below treats any mode but 0 as futures
    // and options.
    const COLUMNDESC* pColumns = m_nMode == 0 ? kStockColumns : m_nMode == 1 ? kFutOptColumns : nullptr;
    if (pColumns == nullptr)
        return FALSE;
    const int nCount = m_nMode == 0 ? static_cast<int>(std::size(kStockColumns)) : static_cast<int>(std::size(kFutOptColumns));
    const BOOL bBuilt = InitReportColumns(m_pReport.get(), pColumns, nCount);
    if (bBuilt && m_nMode == 1)
        for (int nItem : { RAVTD_ORDERNO, RAVTD_OPEN })
            if (CXTPReportColumn* pColumn = m_pReport->GetColumns()->Find(nItem))
                pColumn->SetVisible(FALSE);
    if (bBuilt)
        m_pReport->Populate();
    return bBuilt;
}

// State 0 is idle and 1 is a query under way. The caption of the second button and the action
// OnCloseButton takes both follow this value, so the state should be changed only through here.
// Disabling the query button keeps a second request from starting over a live one.
void CViewRAVDetailDlg::SetQueryState(int nState)
{
    m_nState = nState;
    if (CWnd* pClose = GetDlgItem(IDC_DETAIL_CLOSE))
        pClose->SetWindowText(TextOf(nState == 0 ? IDS_CLOSE : IDS_STOP));
    if (CWnd* pQuery = GetDlgItem(IDC_DETAIL_QUERY))
        pQuery->EnableWindow(nState == 0);
}

// A request that cannot be sent puts the dialog back to idle without a message. The timer starts
// only after a successful send, so a refused query never leads to a timeout message.
void CViewRAVDetailDlg::StartQuery()
{
    SetQueryState(1);
    if (!SendDetailRequest()) {
        SetQueryState(0);
        return;
    }
    SetTimer(VIEWDETAIL_TIMER_QUERY, VIEWDETAIL_QUERY_TIMEOUT, nullptr);
}

// Builds, addresses and sends the request for the current mode. Each early return leaves
// m_pRequest untouched, so the caller can treat FALSE as no query running.
BOOL CViewRAVDetailDlg::SendDetailRequest()
{
    CTSPtr<ITSObject> pObject = DealMgr()->GetTSObject();
    if (!pObject || (m_nMode != 0 && m_nMode != 1))
        return FALSE;
    // An order the service never numbered is asked by its own id; one with
    // neither has no history to ask for.
    const CString strNumber = !m_pOrder->GetOrderNo().IsEmpty() ? m_pOrder->GetOrderNo() : m_pOrder->m_strOrderSeq;
    if (strNumber.IsEmpty())
        return FALSE;
    const int nDate = LocalDate(m_pOrder->m_tOrderTime);
    CTSPtr<ITSRequest> pRequest;
    if (m_nMode == 0) {
        ZKP_QUERY_INFO info;
        info.nDate = nDate;
        info.nTradeType = MapRequestTradeType(m_pOrder->GetTradeType());
        // The flag is 1 for the query made on opening and 0 for those made with the button, since
        // OnQueryButton clears it and nothing sets it again.
        info.nFlag = m_bFirstQuery;
        ZKPPutText(info.szText2, sizeof info.szText2, strNumber);
        if (ZKPRequest_QueryOrderDetailByTDate(pObject.Get(), &pRequest, &info) == 0 || !pRequest)
            return FALSE;
    } else {
        ZKP_TFX_QUERY_INFO info;
        // The two requests carry the date differently: the stock one puts the order's date in
        // nDate, while this one sends a fixed 1 there and the order's date in nReserved.
        info.nDate = 1;
        info.nTradeType = MapRequestTradeType(m_pOrder->GetTradeType());
        info.nFlag = m_bFirstQuery;
        ZKPPutText(info.szText2, sizeof info.szText2, strNumber);
        info.nReserved = nDate;
        if (ZKPRequest_TFXQueryOrderDetailByTDate(pObject.Get(), &pRequest, &info) == 0 || !pRequest)
            return FALSE;
    }
    ZKP_ACCOUNT_INFO account {};
    DealMgr()->BuildRequestAccInfo(pObject.Get(), &account, m_pOrder->GetAccount(), m_pOrder->m_strAccountText3, kAccountKind);
    pRequest->SetAccountInfo(&account);
    // The dialog's address travels with the notice, and OnRequestNotice compares it with its own
    // to drop notices meant for another object.
    const ZKP_NOTIFYPARAM notify = { m_hWnd, VIEWDETAIL_WM_NOTICE, reinterpret_cast<LPARAM>(this) };
    if (pRequest->SetNotify(notify.hWnd, notify.uMsg, notify.lParam) < 0 || pRequest->Call(&notify) < 0)
        return FALSE;
    // Stored only after the call is accepted, because a non-empty m_pRequest is what tells the
    // handlers that an answer is awaited.
    m_pRequest = pRequest;
    return TRUE;
}

// Emptying m_pRequest is what makes the stop final: a notice or a posted result message that
// arrives later finds no request and does nothing. It also works when no request is held, as every
// step here tolerates that.
void CViewRAVDetailDlg::CancelQuery()
{
    if (m_pRequest)
        m_pRequest->Cancel();
    m_pRequest = CTSPtr<ITSRequest>();
    SetQueryState(0);
    KillTimer(VIEWDETAIL_TIMER_QUERY);
}

void CViewRAVDetailDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != VIEWDETAIL_TIMER_QUERY) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // A query that never answers is said so, as the account views say it.
    CancelQuery();
    // A window timer repeats until it is killed, so CancelQuery has to run before this message;
    // otherwise further timeouts could arrive while the box waits for the person.
    ShowError(TextOf(IDS_TIMED_OUT));
}

void CViewRAVDetailDlg::OnQueryButton()
{
    m_bFirstQuery = 0;
    StartQuery();
}

void CViewRAVDetailDlg::OnCloseButton()
{
    if (m_nState == 0)
        CDialog::OnCancel();
    else
        CancelQuery();
}

// The request stays in m_pRequest and the state stays 1 until the posted message is handled, so
// the stop button can still discard an answer that has arrived. The timer ends here because the
// wait for the server is over.
LRESULT CViewRAVDetailDlg::OnRequestNotice(WPARAM, LPARAM lParam)
{
    if (lParam != reinterpret_cast<LPARAM>(this) || !m_pRequest)
        return 1;
    KillTimer(VIEWDETAIL_TIMER_QUERY);
    PostMessage(VIEWDETAIL_WM_DONE, 0, 0);
    return 1;
}

void CViewRAVDetailDlg::ShowError(const CString& strText)
{
    ShowMessageStr(this, strText, MB_ICONHAND);
}

LRESULT CViewRAVDetailDlg::OnRequestDone(WPARAM, LPARAM)
{
    // The person may have stopped the query after the notice but before this message was handled;
    // the request is then gone and there is nothing to read.
    if (!m_pRequest)
        return 1;
    CTSPtr<ITSResult> pResult;
    if (!m_pRequest->GetResult(&pResult) || !pResult) {
        ShowError(TextOf(IDS_NO_RESULT));
    } else if (pResult->GetResultCode() != 0) {
        CString strText;
        // The error code is first turned into a text by the deal manager; if it has none, the
        // server's own text and code are shown side by side.
        if (!DealMgr()->XferErrorCode(pResult->GetErrorCode(), strText))
            strText.Format("%s %s", pResult->GetErrorText().GetString(), pResult->GetErrorCode().GetString());
        ShowError(strText);
    } else {
        HandleDetailResult(pResult.Get());
    }
    // Success and failure both end here, so the dialog returns to idle whatever the answer was.
    m_pRequest = CTSPtr<ITSRequest>();
    SetQueryState(0);
    return 1;
}

// The earlier detail is released before its pointer is filled again. If the result cannot be read
// as the expected type, no rows are touched, so the grid still shows what the previous query
// brought.
void CViewRAVDetailDlg::HandleDetailResult(ITSResult* pResult)
{
    if (m_nMode == 0) {
        m_pStockDetail = CTSPtr<ITSResultQueryOrderDetail>();
        if (ZKPResult_QueryOrderDetailByTDate(pResult, &m_pStockDetail) != 0 && m_pStockDetail)
            ShowStockRows();
    } else if (m_nMode == 1) {
        m_pFutOptDetail = CTSPtr<ITSResultTFXQueryOrderDetail>();
        if (ZKPResult_TFXQueryOrderDetailByTDate(pResult, &m_pFutOptDetail) != 0 && m_pFutOptDetail)
            ShowFutOptRows();
    }
}

// The window test matters when creation failed: OnDestroy still calls this, but the grid then has
// no window. Populate is needed because removing the records alone does not refresh the display.
void CViewRAVDetailDlg::ClearRows()
{
    if (m_pReport->GetSafeHwnd() == NULL)
        return;
    m_pReport->GetRecords()->RemoveAll();
    m_pReport->Populate();
}

BOOL CViewRAVDetailDlg::ShowStockRows()
{
    if (!m_pStockDetail)
        return FALSE;
    ClearRows();
    for (int i = 0; i < m_pStockDetail->GetCount(); ++i) {
        const ZKP_QUERYORDERDETAIL_RECORD* pRecord = m_pStockDetail->GetRecord(i);
        if (pRecord == NULL)
            continue;
        // The header's price comes from the first entry alone; if that entry is missing, the line
        // keeps its earlier text.
        if (i == 0) {
            double dPrice = 0;
            memcpy(&dPrice, pRecord->data + ZKP_QD_PRICE_OFFSET, sizeof dPrice);
            SetPriceLine(dPrice);
        }
        m_pReport->AddRecord(new CRAVStockDetailRec(pRecord, 0));
    }
    // Each remainder depends on the row above, so this waits until all rows are added, and it runs
    // before Populate so that the grid shows the computed figures.
    UpdateRemainVolume(m_pReport->GetRecords(), RAVSD_QTY, RAVSD_OPEN, RAVSD_CANCEL, RAVSD_MATCHED);
    m_pReport->Populate();
    m_pReport->ExpandAll();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
    return TRUE;
}

// Works down the rows, each using the remainder just written above it. With 10 open in the first
// row, a second row matching 3 gets 7, and a third that cancels 2 with its kind set gets 5. The
// first row is never changed. A row of another class ends the walk.
void CViewRAVDetailDlg::UpdateRemainVolume(CXTPReportRecords* pRecords, int nFirst, int nOpen, int nCancel, int nMatched)
{
    if (pRecords == nullptr)
        return;
    for (int i = 1; i < pRecords->GetCount(); ++i) {
        auto* pRecord = DYNAMIC_DOWNCAST(CStockTradeRec, pRecords->GetAt(i));
        if (pRecord == nullptr)
            return;
        auto* pPrevious = DYNAMIC_DOWNCAST(CStockTradeRec, pRecords->GetAt(i - 1));
        if (pPrevious == nullptr)
            continue;
        ShowDashes(pRecord, nFirst);
        const double dDeduct = pRecord->GetDetailKind() != 0 ? NumberOf(pRecord, nCancel) : 0;
        SetVolumeItem(pRecord, nOpen, NumberOf(pPrevious, nOpen) - dDeduct - NumberOf(pRecord, nMatched));
    }
}

// Fills the same byte layout the server's records use, so the order can be shown by the same row
// class. The record starts zeroed, so fields not written here read as 0 or empty.
ZKP_TFX_QUERYORDERDETAIL_RECORD CViewRAVDetailDlg::MakeOrderDetailRecord(const COrder& order)
{
    ZKP_TFX_QUERYORDERDETAIL_RECORD record {};
    BYTE* p = record.data;
    ZKPPutInt(p, ZKP_TFD_DATE_OFFSET, LocalDate(order.m_tOrderTime));
    ZKPPutInt(p, ZKP_TFD_TRADETYPE_OFFSET, order.GetTradeType());
    ZKPPutText(p, ZKP_TFD_SYMBOL_OFFSET, ZKP_TFD_SYMBOL_SIZE, order.GetSymbol());
    ZKPPutText(p, ZKP_TFD_NAME_OFFSET, ZKP_TFD_NAME_SIZE, order.m_strSymbolDisp);
    ZKPPutInt(p, ZKP_TFD_SIDE_OFFSET, SideCode(order.GetSide()));
    PutDouble(p, ZKP_TFD_PRICE_OFFSET, order.GetPrice());
    ZKPPutInt(p, ZKP_TFD_QTYORDER_OFFSET, order.GetQuantity());
    ZKPPutInt(p, ZKP_TFD_OFFSETKIND_OFFSET, order.m_nOpenClose);
    ZKPPutText(p, ZKP_TFD_SYMBOL2_OFFSET, ZKP_TFD_SYMBOL_SIZE, order.GetSymbol2());
    ZKPPutText(p, ZKP_TFD_NAME2_OFFSET, ZKP_TFD_NAME_SIZE, order.m_strSymbolDisp2);
    ZKPPutInt(p, ZKP_TFD_SIDE2_OFFSET, SideCode(order.m_cSide2));
    ZKPPutText(p, ZKP_TFD_ORDERNO2_OFFSET, ZKP_TFD_ID_SIZE, order.m_strOrderSeq);
    ZKPPutText(p, ZKP_TFD_ORDERNO_OFFSET, ZKP_TFD_ID_SIZE, order.GetOrderNo());
    ZKPPutInt(p, ZKP_TFD_QTYMATCHED_OFFSET, order.m_nMatchQty);
    ZKPPutInt(p, ZKP_TFD_QTYCANCEL_OFFSET, order.m_nCancelQty);
    // The open quantity is derived, not stored in the order: 10 ordered, 2 cancelled and 3 matched
    // leave 5.
    ZKPPutInt(p, ZKP_TFD_QTYOPEN_OFFSET, order.GetQuantity() - order.m_nCancelQty - order.m_nMatchQty);
    ZKPPutInt(p, ZKP_TFD_UPDATEDATE_OFFSET, LocalDate(order.m_tTime2));
    ZKPPutInt(p, ZKP_TFD_UPDATETIME_OFFSET, LocalTime(order.m_tTime2));
    ZKPPutInt(p, ZKP_TFD_ERROR_OFFSET, order.m_nResult != 1 ? 1 : 0);
    ZKPPutText(p, ZKP_TFD_MESSAGE_OFFSET, ZKP_TFD_MESSAGE_SIZE, order.m_strMessage);
    ZKPPutText(p, ZKP_TFD_ACCOUNT_OFFSET, ZKP_TFD_ID_SIZE, order.GetAccount());
    PutDouble(p, ZKP_TFD_MATCHPRICE_OFFSET, order.m_dMatchPrice);
    ZKPPutInt(p, ZKP_TFD_CREATEDATE_OFFSET, LocalDate(order.m_tOrderTime));
    ZKPPutInt(p, ZKP_TFD_CREATETIME_OFFSET, LocalTime(order.m_tOrderTime));
    // Only status code 10 becomes 1; all others become 2, the value ShowFutOptRows tests as done.
    // The kind below uses 1 for a failed order and 9 otherwise, the same codes that method gives
    // its summary row.
    ZKPPutInt(p, ZKP_TFD_STATUS_OFFSET, order.m_nStatusCode == 10 ? 1 : 2);
    ZKPPutInt(p, ZKP_TFD_KIND_OFFSET, order.m_nResult != 1 ? 1 : 9);
    ZKPPutInt(p, ZKP_TFD_KINDDATE_OFFSET, LocalDate(order.m_tOrderTime));
    ZKPPutInt(p, ZKP_TFD_KINDTIME_OFFSET, LocalTime(order.m_tOrderTime));
    ZKPPutInt(p, ZKP_TFD_PRICETYPE_OFFSET, order.GetPriceType());
    ZKPPutInt(p, ZKP_TFD_CONDITION_OFFSET, order.GetTimeInForce());
    return record;
}

BOOL CViewRAVDetailDlg::ShowFutOptRows()
{
    if (!m_pFutOptDetail)
        return FALSE;
    ClearRows();
    const int nCount = m_pFutOptDetail->GetCount();
    // An empty answer still shows one row, made from the dialog's own copy of the order, with the
    // order's price in the header.
    if (nCount == 0) {
        SetPriceLine(m_pOrder->GetPrice());
        const ZKP_TFX_QUERYORDERDETAIL_RECORD record = MakeOrderDetailRecord(*m_pOrder);
        m_pReport->AddRecord(new CRAVTFXQueryDetailRec(&record, 1));
    }
    for (int i = 0; i < nCount; ++i) {
        const ZKP_TFX_QUERYORDERDETAIL_RECORD* pRecord = m_pFutOptDetail->GetRecord(i);
        if (pRecord == NULL)
            continue;
        if (i == 0) {
            double dPrice = 0;
            memcpy(&dPrice, pRecord->data + ZKP_TFD_PRICE_OFFSET, sizeof dPrice);
            SetPriceLine(dPrice);
            // The order as it stands leads its entries.
            ZKP_TFX_QUERYORDERDETAIL_RECORD summary = *pRecord;
            const bool bDone = ZKPGetInt(pRecord->data, ZKP_TFD_STATUS_OFFSET) == 2;
            const bool bNumbered = !ZKPGetText(pRecord->data, ZKP_TFD_ORDERNO_OFFSET, ZKP_TFD_ID_SIZE).IsEmpty();
            // The summary is a copy of the first entry in which only the kind differs. Status 2
            // without an order number gives kind 0; failing that, a non-zero error gives 1 and no
            // error gives 9. So status 2 with a number and no error ends as 9.
            ZKPPutInt(summary.data, ZKP_TFD_KIND_OFFSET,
                bDone && !bNumbered ? 0 : ZKPGetInt(pRecord->data, ZKP_TFD_ERROR_OFFSET) != 0 ? 1 : 9);
            m_pReport->AddRecord(new CRAVTFXQueryDetailRec(&summary, 0));
        }
        m_pReport->AddRecord(new CRAVTFXQueryDetailRec(pRecord, 0));
    }
    m_pReport->Populate();
    m_pReport->ExpandAll();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
    return TRUE;
}

// Deals 3 and 6 have two symbols, joined as "first - second"; each uses its display name and falls
// back to the plain symbol when that is empty. The other deals leave the text to the order's own
// formatter.
CString CViewRAVDetailDlg::SymbolText() const
{
    const int nDeal = m_pOrder->m_nDeal;
    if (nDeal == 3 || nDeal == 6) {
        const CString first = m_pOrder->m_strSymbolDisp.IsEmpty() ? m_pOrder->GetSymbol() : m_pOrder->m_strSymbolDisp;
        const CString second = m_pOrder->m_strSymbolDisp2.IsEmpty() ? m_pOrder->GetSymbol2() : m_pOrder->m_strSymbolDisp2;
        return first + " - " + second;
    }
    return m_pOrder->FormatSymbolString(nDeal == 1 || nDeal == 2 ? 0 : 1);
}

void CViewRAVDetailDlg::FillHeader()
{
    const COrder& order = *m_pOrder;
    CString line0;
    if (order.m_tOrderTime > 0) {
        const CTime time(order.m_tOrderTime);
        line0 = time.Format("%Y/%m/%d %H:%M:%S");
    }
    CString line1;
    // Falls back to m_strOrderSeq exactly as SendDetailRequest does, so the header shows the
    // number the query asks by.
    line1.Format("%s:%s", TextOf(IDS_ORDERNO).GetString(),
        (order.GetOrderNo().IsEmpty() ? order.m_strOrderSeq : order.GetOrderNo()).GetString());
    CString line2;
    CString line3;
    const CString condition = CRAVStockDetailRec::ConditionText(order.GetTimeInForce());
    if (IsStockKind(order.m_nDeal)) {
        line2.Format("%s %s %s %s", COrderUtil::FormatTTString(order.GetTradeType()).GetString(),
            order.FormatOTString(DealMgr()->GetCreditType(), 1, 0).GetString(), condition.GetString(),
            SymbolText().GetString());
    } else {
        line2 = SymbolText();
        if (IsFutOptKind(order.m_nDeal))
            line3.Format(" %s %s", OffsetText(order.m_nOpenClose).GetString(), condition.GetString());
    }
    // For the two-symbol deals the side is taken from the second symbol, and any side other than
    // 'B' or 'S' is passed on as 'N'.
    const int nSide = order.m_nDeal == 3 || order.m_nDeal == 6 ? order.m_cSide2 : order.GetSide();
    m_wndHeader.SetContent(nSide == 'B' || nSide == 'S' ? nSide : 'N', line0, line1, line2, line3, FALSE);
    if (m_wndHeader.GetSafeHwnd() != NULL)
        m_wndHeader.Invalidate(TRUE);
}

// Writes the header's last line, which FillHeader leaves to the result handlers. A zero price with
// price type 1 to 4 is shown as a named text instead of a number: type 2 at price 0 takes text
// 37227, while type 2 at price 5 shows the figure with its unit. Trade type 2 shows a fixed text
// whatever the price.
void CViewRAVDetailDlg::SetPriceLine(double dPrice)
{
    const COrder& order = *m_pOrder;
    CString price;
    if (order.GetTradeType() == 2) {
        price = TextOf(37231);
    } else {
        // The assembled format is given a double and then a string, so GetPriceFormat has to
        // supply exactly one floating-point conversion.
        const CString format = CStockTradeRec::GetPriceFormat(order.GetPriceDecimals()) + "%s";
        const CString unit = TextOf(IsStockKind(order.m_nDeal) ? 59255 : 59256);
        price.Format(format, dPrice, unit.GetString());
        const UINT kNamed[] = { 0, 37226, 37227, 37228 };
        if (order.GetPriceType() == 4 && dPrice == 0)
            price = TextOf(37229);
        else if (dPrice == 0 && order.GetPriceType() >= 1 && order.GetPriceType() <= 3)
            price = TextOf(kNamed[order.GetPriceType()]);
    }
    CString line;
    if (IsStockKind(order.m_nDeal))
        line = price;
    else if (IsFutOptKind(order.m_nDeal))
        line.Format("%s %s %s", price.GetString(), OffsetText(order.m_nOpenClose).GetString(),
            CRAVStockDetailRec::ConditionText(order.GetTimeInForce()).GetString());
    m_wndHeader.SetLastLine(line);
}

BOOL CViewRAVDetailDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSKEYDOWN && (pMsg->wParam == 'C' || pMsg->wParam == 'Q')) {
        const int nButton = pMsg->wParam == 'C' ? IDC_DETAIL_CLOSE : IDC_DETAIL_QUERY;
        CWnd* pButton = GetDlgItem(nButton);
        if (pButton != NULL && pButton->IsWindowEnabled()) {
            // A zero high word is BN_CLICKED, so the posted command reaches the same handler as a
            // mouse click. With the button disabled the key goes on to the base class.
            PostMessage(WM_COMMAND, static_cast<WPARAM>(nButton), 0);
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CViewRAVDetailDlg::OnDestroy()
{
    // The grid is a child window and still exists while its parent handles WM_DESTROY, so the rows
    // can be removed here; after the base call that may no longer hold.
    ClearRows();
    CDialog::OnDestroy();
}
