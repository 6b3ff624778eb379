/*
 * Lists today's stock subscriptions and lets the user apply for one or cancel it from its row.
 * MakeRequest asks for the day's list, HandleResult keeps the answer in m_answer, and RebuildRows
 * turns each usable record into an order owned by its row. A button click goes through OnNotify to
 * RunAction, which opens the confirmation dialog. After an IDOK the view posts itself the
 * account-changed message, and WindowProc decides there whether to query again. A separate button
 * shows the service's notice as a web page.
 */
#include "trade/othereditions/ViewKORStockAskBuy.h"

#include "html/HtmlMessageDlg.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/ViewNotices.h"
#include "trade/othereditions/AskBuyConfirmDlg.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/ZulVariantReportCtrl.h"

#include <iterator>
#include <memory>
#include <utility>
#include "trade/viewbase/MarketClock.h"

IMPLEMENT_DYNCREATE(CViewKORStockAskBuy, CStockHistoryListView)

namespace {

const UINT kTitle = 61137;
const UINT kNoticeTitle = 57344;
const char kNoticeKey[] = "StockAskBuyMessage";
const int kNoticeKind = 10009;
// Single-line cells, centred or right-aligned; the period's two lines.
const int kCentre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
const int kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
// DT_VCENTER works only together with DT_SINGLELINE, so cells of two lines do without both.
const int kLines = DT_CENTER;

#define ASKBUY_COLUMN(item, caption, width, align, sortable, resizable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, sortable, align, false, true, resizable }

const COLUMNDESC kColumns[] = {
    ASKBUY_COLUMN(KORAB_ACTION, 61126, 38, kRight, false, false),
    ASKBUY_COLUMN(KORAB_STATUS, 61127, 60, kCentre, true, true),
    ASKBUY_COLUMN(KORAB_SYMBOL, 61007, 60, kCentre, true, true),
    ASKBUY_COLUMN(KORAB_NAME, 61140, 60, kCentre, true, true),
    ASKBUY_COLUMN(KORAB_PRICE, 61129, 60, kRight, true, true),
    ASKBUY_COLUMN(KORAB_PERIOD, 61130, 60, kLines, false, true),
    ASKBUY_COLUMN(KORAB_DATE5, 61131, 60, kCentre, true, true),
    ASKBUY_COLUMN(KORAB_DATE2, 61132, 60, kCentre, true, true),
    ASKBUY_COLUMN(KORAB_DATE3, 61133, 60, kCentre, true, true),
    ASKBUY_COLUMN(KORAB_DATE6, 61134, 60, kCentre, true, true),
    ASKBUY_COLUMN(KORAB_QTY, 61135, 60, kRight, true, true),
    ASKBUY_COLUMN(KORAB_QTY2, 61136, 60, kRight, true, true),
};

#undef ASKBUY_COLUMN

}

CViewKORStockAskBuy::CViewKORStockAskBuy()
    : CStockHistoryListView(KORASKBUY_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), KORAB_SYMBOL)
{
    // The report left by the base constructor is replaced here, before the view has a window, and
    // freed first because m_pReport is a plain pointer.
    delete m_pReport;
    m_pReport = new CZulVariantReportCtrl;
    m_bExport = FALSE;
    m_bTradeTypes = FALSE;
}

CViewKORStockAskBuy::~CViewKORStockAskBuy() = default;

void CViewKORStockAskBuy::FillQueryParam(ZKP_PURCHASEQUERY_PARAM& param)
{
    // Every kind of subscription.
    param.nKind = 0;
    // The day is read once and copied, so both ends agree even if the date changes in between.
    param.nFrom = MarketTodayNumber();
    param.nTo = param.nFrom;
}

BOOL CViewKORStockAskBuy::MakeRequest()
{
    ZKP_PURCHASEQUERY_PARAM param;
    FillQueryParam(param);
    // The lambda captures param by reference, so it is valid only while MakeRequest runs.
    return SendListRequest(
        [&param](ITSObject* pObject, ITSRequest** ppRequest) { return ZKPRequest_PurchaseQuery(pObject, ppRequest, &param); });
}

BOOL CViewKORStockAskBuy::HandleResult(ITSResult* pResult)
{
    // Dropped before the new result is read, so a failed answer leaves an empty list, not old
    // rows.
    DropAnswer();
    if (pResult == nullptr || ZKPResult_PurchaseQuery(pResult, &m_answer) == 0 || !m_answer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    return RebuildRows();
}

void CViewKORStockAskBuy::DropAnswer()
{
    m_answer = CTSPtr<ITSResultPurchaseQuery>();
    ClearContent();
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->Populate();
}

BOOL CViewKORStockAskBuy::RebuildRows()
{
    if (!m_answer || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    // Cleared first, or a second call over the same answer would double the rows.
    ClearContent();
    const CString strTSID = DealMgr()->GetActServiceTSID();
    for (int i = 0; i < m_answer->GetCount(); ++i) {
        const ZKP_PURCHASEQUERY_REC* pRecord = m_answer->GetRecord(i);
        // The unique_ptr frees the order when the record is missing or its import fails; otherwise
        // release hands it to the row's record.
        auto pOrder = std::make_unique<COrder>();
        if (pRecord == nullptr || !pOrder->ImportStockPurchaseQueryData(pRecord))
            continue;
        // An imported TSID is kept; only an empty one is filled with the active service's.
        if (pOrder->GetTSID().IsEmpty())
            pOrder->SetTSID(strTSID);
        m_pReport->AddRecord(new CKORStockAskBuyRec(pOrder.release()));
    }
    m_pReport->Populate();
    RefitView();
    return TRUE;
}

BOOL CViewKORStockAskBuy::RefitView()
{
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->AdjustColumnWidths(TRUE, std::make_pair(static_cast<int>(KORAB_SYMBOL), 60));
    return TRUE;
}

BOOL CViewKORStockAskBuy::GetRowOrder(int, COrder&) const
{
    // No row is handed out as an order here, whatever its index.
    return FALSE;
}

BOOL CViewKORStockAskBuy::IsQuantityColumn(int nColumn) const
{
    return nColumn == KORAB_QTY || nColumn == KORAB_QTY2;
}

void CViewKORStockAskBuy::EnableControls(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

INT_PTR CViewKORStockAskBuy::RunAction(CXTPReportRow* pRow, UINT nCommand)
{
    auto* pRecord = pRow != nullptr ? dynamic_cast<CKORStockAskBuyRec*>(pRow->GetRecord()) : nullptr;
    COrder* pOrder = pRecord != nullptr ? pRecord->GetOrder() : nullptr;
    // A click counts only when its command is the action ActionOf gives for the order now, so a
    // button that no longer fits opens nothing.
    if (pOrder == nullptr || CKORStockAskBuyRec::ActionOf(*pOrder) != nCommand)
        return -1;
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    ZKP_ACCOUNT_INFO account {};
    if (!object || !FillRequestAccount(object.Get(), account))
        return -1;
    CAskBuyConfirmDlg dialog(nCommand, pOrder, account, this);
    const INT_PTR nEnd = muDoModal(&dialog);
    // Posted, so the dialog has ended before WindowProc handles the message. Any other end leaves
    // the list alone.
    if (nEnd == IDOK)
        PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
    return nEnd;
}

BOOL CViewKORStockAskBuy::ShowNotice()
{
    CString strUrl;
    CString strHtml;
    int nWidth = 0;
    int nHeight = 0;
    if (DealMgr() == nullptr
        || !DealMgr()->GetHtmlTextMessage(DealMgr()->GetActServiceTSID(), kNoticeKind, kNoticeKey, strUrl, strHtml, nWidth,
            nHeight))
        return FALSE;
    CHtmlMessageDlg dialog(this, nWidth, nHeight);
    // A URL takes precedence; the HTML text is used only without one.
    if (!strUrl.IsEmpty())
        dialog.SetUrl(strUrl);
    else
        dialog.SetHtml(strHtml);
    dialog.SetTitle(CStrUtil::LoadResourceString(kNoticeTitle));
    dialog.SetButtonMode(0);
    muDoModal(&dialog);
    return TRUE;
}

BOOL CViewKORStockAskBuy::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == KORASKBUY_NOTICE_ID) {
        ShowNotice();
        return TRUE;
    }
    return CStockHistoryListView::OnCommand(wParam, lParam);
}

BOOL CViewKORStockAskBuy::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID && static_cast<int>(pHeader->code) == NM_ITEMBUTTONCLICK) {
        const auto* pItem = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lParam);
        const auto nCommand = static_cast<UINT>(pItem->pt.x);
        *pResult = 1;
        // Commands other than these two do nothing, yet the notification counts as handled and the
        // base class does not see it.
        if (nCommand == KORAB_APPLY_ID || nCommand == KORAB_CANCEL_ID)
            RunAction(pItem->pRow, nCommand);
        return TRUE;
    }
    return CStockHistoryListView::OnNotify(wParam, lParam, pResult);
}

LRESULT CViewKORStockAskBuy::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == VIEWTITLE_WM_ACCOUNT_CHANGED) {
        // The base class never gets this message: 1 is returned whether or not a query follows.
        // The user-query flag is cleared before Query, so the refresh does not run as one the user
        // asked for.
        if (IsRequeryBroadcast(this, wParam, lParam, QUERYLIST_STOCK_DATA)) {
            SetUserQuery(FALSE);
            Query();
        }
        return 1;
    }
    return CStockHistoryListView::WindowProc(message, wParam, lParam);
}
