/*
 * Queries the matched deals of the chosen account and lists them, in a stock or a futures layout
 * picked by the trade type. Query guards the query button and runs QueryStock or QueryFutures,
 * which build a request, attach the account, wait for the answer, and only then clear the old rows
 * and add new ones through AddListItem. Each row carries its COrder pointer as item data, which
 * ColorRow reads back while painting. A one-row summary list shows five totals, filled by the
 * stock query. The trade type must be set before OnInitialUpdate, which chooses the columns and
 * fills the futures type combo from it.
 */
#include "trade/views/ViewMatch.h"

#include "base/AppContext.h"
#include "base/ListColumnFit.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/viewbase/ColumnFit.h"

#include <variant>

IMPLEMENT_DYNCREATE(CViewMatch, CViewTitleListView)

namespace {

const UINT kStockTitle = 37297;
const UINT kFutOptTitle = 37298;
const UINT kNoResult = 37490;
const int kStockAllTypes = 4;
const char kAccountKind = '5';
const UINT kLabels[] = { 37420, 37421, 37422, 37423, 37424 };
const int kBuyBack = 39;
const int kSellBack = 40;
// Both column tables have ten entries because AddListItem fills cells 0 to 9 by number in either
// layout; an entry added or moved here needs the same change there.
const LISTCOLDESC kStockColumns[] = { { 37381, 0, 130 }, { 37382, 0, 43 }, { 37383, 0, 63 }, { 37384, 0, 180 },
    { 37385, 1, 110 }, { 37386, 1, 80 }, { 37387, 1, 100 }, { 37388, 1, 100 }, { 37389, 1, 100 }, { 37390, 0, 63 } };
const LISTCOLDESC kFutOptColumns[] = { { 37400, 0, 76 }, { 37401, 0, 130 }, { 37402, 0, 63 }, { 37403, 0, 63 },
    { 37404, 0, 180 }, { 37405, 1, 110 }, { 37406, 1, 80 }, { 37407, 1, 100 }, { 37408, 1, 100 },
    { 37409, 0, 63 } };
// The futures trade types to ask for: caption and trade type.
const std::pair<UINT, int> kFutOptTypes[] = { { 37293, 7 }, { 37290, 5 }, { 37370, 10 }, { 37291, 6 }, { 37292, 8 } };

// FALSE when the account information cannot be built or the request rejects it; SetAccountInfo
// reports success with any value that is not negative.
BOOL SetAccount(ITSObject* pObject, ITSRequest* pRequest, const TSAccountRecord& record)
{
    ZKP_ACCOUNT_INFO account {};
    return DealMgr()->BuildRequestAccInfo(pObject, &account, record.m_strID, record.m_strKey, kAccountKind)
        && pRequest->SetAccountInfo(&account) >= 0;
}

// The format must take a double, such as %.0f. Whole quantities are converted by the parameter
// before they reach Format, so %d would read the wrong argument type.
CString Number(LPCTSTR lpszFormat, double dValue)
{
    CString strText;
    strText.Format(lpszFormat, dValue);
    return COrderUtil::ConvertNumber(strText, -1);
}

}

CViewMatch::CViewMatch() : CViewMatch(VIEWMATCH_TEMPLATE_ID) {}

CViewMatch::CViewMatch(UINT nIDTemplate) : CViewTitleListView(nIDTemplate)
{
    m_bAutoQuery = true;
}

CViewMatch::~CViewMatch() = default;

void CViewMatch::DoDataExchange(CDataExchange* pDX)
{
    CViewTitleListView::DoDataExchange(pDX);
    // Data exchange can run more than once, and a control may be subclassed only once, so the
    // handle is tested first. The GetDlgItem test lets a template leave the control out.
    if (m_lstSummary.m_hWnd == NULL && GetDlgItem(VIEWMATCH_SUMMARY_ID) != NULL)
        m_lstSummary.SubclassDlgItem(VIEWMATCH_SUMMARY_ID, this);
    if (m_cboTradeType.m_hWnd == NULL && GetDlgItem(VIEWMATCH_TRADETYPE_ID) != NULL)
        m_cboTradeType.SubclassDlgItem(VIEWMATCH_TRADETYPE_ID, this);
}

BOOL CViewMatch::IsStockView() const
{
    return CDealMgr::IsStockTT(GetTradeType());
}

void CViewMatch::SetTradeType(int nTradeType)
{
    // The base call goes first because IsStockView reads the trade type back to pick the title.
    CViewTitleListView::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(IsStockView() ? kStockTitle : kFutOptTitle);
}

void CViewMatch::OnInitialUpdate()
{
    if (IsInitialUpdateDone())
        return;
    // Must be read before the base update, during which DoDataExchange attaches the summary and
    // fills this handle. Read afterwards, it would make the first run look like a repeat and skip
    // the set-up.
    const BOOL bFirst = m_lstSummary.m_hWnd == NULL;
    CViewTitleBase::OnInitialUpdate();
    if (!bFirst)
        return;
    if (IsStockView())
        InitListColumns(kStockColumns, static_cast<int>(std::size(kStockColumns)));
    else
        InitListColumns(kFutOptColumns, static_cast<int>(std::size(kFutOptColumns)));
    SetUpSummary();
    m_bRowColors = TRUE;
    if (m_cboTradeType.m_hWnd != NULL) {
        m_cboTradeType.ResetContent();
        // The type travels as item data, at the index AddString returned, so QueryFutures gets the
        // right number wherever the combo places the caption.
        for (const auto& [nText, nType] : kFutOptTypes)
            m_cboTradeType.SetItemData(m_cboTradeType.AddString(CStrUtil::LoadResourceString(nText)),
                static_cast<DWORD_PTR>(nType));
        m_cboTradeType.SetCurSel(0);
    }
    CRect rc;
    GetClientRect(&rc);
    // Size changes that came before the summary was attached were ignored by LayoutList, so the
    // first real layout is done here.
    LayoutList(rc.Width(), rc.Height());
}

void CViewMatch::SetUpSummary()
{
    if (m_lstSummary.m_hWnd == NULL)
        return;
    // DeleteColumn fails once no column is left, which ends the loop.
    while (m_lstSummary.DeleteColumn(0)) {
    }
    // Columns go in pairs, an even one for the caption and the odd one after it for its figure,
    // giving five pairs.
    for (int i = 0; i < 10; ++i)
        m_lstSummary.InsertColumn(i, "", i % 2 == 0 ? LVCFMT_CENTER : LVCFMT_LEFT, i % 2 == 0 ? 64 : 100);
    m_lstSummary.SetExtendedStyle(0x421);
    MakeOwnerDrawn(m_lstSummary);
    m_lstSummary.DeleteAllItems();
    // The first caption is the text of the row itself; the other four are subitems 2, 4, 6 and 8.
    // The row has to exist before SetSummaryValues, which does nothing on an empty list.
    m_lstSummary.InsertItem(0, CStrUtil::LoadResourceString(kLabels[0]));
    for (int i = 1; i < 5; ++i)
        m_lstSummary.SetItemText(0, 2 * i, CStrUtil::LoadResourceString(kLabels[i]));
    const double dZero[5] = { 0, 0, 0, 0, 0 };
    SetSummaryValues(dZero);
}

void CViewMatch::SetSummaryValues(const double (&dValues)[5])
{
    if (m_lstSummary.m_hWnd == NULL || m_lstSummary.GetItemCount() == 0)
        return;
    // Figure i goes to column 2 * i + 1, so figure 3 lands in column 7. Exactly -1 leaves the cell
    // blank, while zero is shown as a number.
    for (int i = 0; i < 5; ++i)
        m_lstSummary.SetItemText(0, 2 * i + 1, dValues[i] == -1 ? CString() : Number("%.2f", dValues[i]));
    AutoSizeListColumns(&m_lstSummary, 0);
}

void CViewMatch::ClearContent()
{
    CViewTitleListView::ClearContent();
    const double dZero[5] = { 0, 0, 0, 0, 0 };
    SetSummaryValues(dZero);
}

BOOL CViewMatch::OnPageActivate(BOOL)
{
    AutoFitListColumns(&m_wndList);
    return TRUE;
}

void CViewMatch::LayoutList(int cx, int cy)
{
    if (m_lstSummary.m_hWnd == NULL)
        return;
    int nHeight = 0;
    if (IsStockView()) {
        CRect rc;
        m_lstSummary.GetWindowRect(&rc);
        ScreenToClient(&rc);
        nHeight = rc.Height();
        // Keeps the summary's height and sets it on the bottom edge: with cy 500 and a height of
        // 40 it starts at 460, and the list gets the 460 above. The large width makes the row
        // reach past the right edge at any window size.
        m_lstSummary.MoveWindow(rc.left, cy - nHeight, 65535, nHeight);
        // The stock layout has no use for the type combo. Its enabled state serves as a once-only
        // flag: it is disabled below, so later layouts leave the query button alone.
        if (m_cboTradeType.m_hWnd != NULL && m_cboTradeType.IsWindowEnabled()) {
            CWnd* pAccounts = GetDlgItem(VIEWTITLE_COMBO_ID);
            CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
            if (pAccounts != NULL && pQuery != NULL) {
                CRect rcAccounts;
                CRect rcQuery;
                CRect rcType;
                pAccounts->GetWindowRect(&rcAccounts);
                pQuery->GetWindowRect(&rcQuery);
                m_cboTradeType.GetWindowRect(&rcType);
                // Taken while both rectangles are still in screen coordinates. With the accounts
                // ending at 200, the type combo at 320 and the query button starting at 328, the
                // gap is 8 and the button moves to 208.
                const int nGap = rcQuery.left - rcType.right;
                ScreenToClient(&rcAccounts);
                ScreenToClient(&rcQuery);
                pQuery->MoveWindow(rcAccounts.right + nGap, rcQuery.top, rcQuery.Width(), rcQuery.Height());
            }
            m_cboTradeType.ShowWindow(SW_HIDE);
            m_cboTradeType.EnableWindow(FALSE);
        }
    }
    CViewTitleListView::LayoutList(cx, cy - nHeight);
}

int CViewMatch::AddListItem(COrder* pOrder)
{
    CXTListCtrl& list = m_wndList;
    const int nRow = list.GetItemCount();
    if (!IsStockView()) {
        // A time of zero or below leaves the date and time cells blank; the CTime is then built
        // from 0 and not shown.
        const CTime time(pOrder->m_tOrderTime > 0 ? pOrder->m_tOrderTime : 0);
        list.InsertItem(nRow, pOrder->m_tOrderTime > 0 ? time.Format("%Y/%m/%d") : CString());
        list.SetItemText(nRow, 1, pOrder->m_tOrderTime > 0 ? time.Format("%H:%M:%S") : CString());
        // Kept as the view always showed them: the futures deals' figures are not listed.
        for (int i = 2; i < 10; ++i)
            list.SetItemText(nRow, i, "no data");
        list.SetItemData(nRow, reinterpret_cast<DWORD_PTR>(pOrder));
        return nRow;
    }
    list.InsertItem(nRow, pOrder->m_tOrderTime > 0 ? CTime(pOrder->m_tOrderTime).Format("%Y/%m/%d %H:%M:%S") : CString());
    // The trade type is an offset into a run of string resources, so type 2 loads 37147; the
    // strings must stay consecutive and in trade type order.
    list.SetItemText(nRow, 1, CStrUtil::LoadResourceString(37145 + static_cast<UINT>(pOrder->GetTradeType())));
    list.SetItemText(nRow, 2, pOrder->FormatOTString(DealMgr()->GetCreditType(), 1, 0));
    list.SetItemText(nRow, 3, pOrder->FormatSymbolString(1));
    list.SetItemText(nRow, 4, Number("%.0f", pOrder->m_nMatchQty));
    CString strPrice;
    // %g drops trailing zeros, so 25.50 appears as 25.5, and it keeps six significant digits.
    strPrice.Format("%g", pOrder->m_dMatchPrice);
    list.SetItemText(nRow, 5, strPrice);
    list.SetItemText(nRow, 6, Number("%.0f", pOrder->m_adExt[0]));
    list.SetItemText(nRow, 7, Number("%.0f", COrder::ExtFigure(pOrder->m_vExtValue1)));
    list.SetItemText(nRow, 8, Number("%.0f", COrder::ExtFigure(pOrder->m_vExtValue2)));
    list.SetItemText(nRow, 9, pOrder->m_strMessage);
    // The queries do not delete an order once it is listed, so it has to live as long as its row;
    // ColorRow dereferences this pointer.
    list.SetItemData(nRow, reinterpret_cast<DWORD_PTR>(pOrder));
    return nRow;
}

int CViewMatch::Query()
{
    CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
    // The disabled button also marks a query in progress, so a call arriving meanwhile returns 0.
    // Both queries return to this method on success and on failure, and the button is enabled
    // again below.
    if (pQuery != NULL && !pQuery->IsWindowEnabled())
        return 0;
    if (pQuery != NULL)
        pQuery->EnableWindow(FALSE);
    int nDone = 0;
    CComboBox* pAccounts = GetAccountCombo();
    if (SetAccountIndex(pAccounts != NULL ? pAccounts->GetCurSel() : -1, TRUE))
        nDone = IsStockView() ? QueryStock() : QueryFutures();
    if (pQuery != NULL)
        pQuery->EnableWindow(TRUE);
    return nDone;
}

void CViewMatch::ShowFailure(ITSResult* pResult)
{
    CString strText;
    // The general text is used when there is no result, when the result carries code 0, as when an
    // answer cannot be read as match data, or when the error code has no translation.
    if (pResult == NULL || pResult->GetResultCode() == 0 || !DealMgr()->XferErrorCode(pResult->GetErrorCode(), strText))
        strText = CStrUtil::LoadResourceString(kNoResult);
    CWnd* pFrame = GetTopLevelParent();
    // A disabled top-level window usually means a modal dialog is already open, so no second box
    // is raised over it.
    if (pFrame != NULL && pFrame->IsWindowEnabled())
        ShowMessageStr(this, strText, MB_ICONHAND);
}

int CViewMatch::QueryStock()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (!object || pAccount == nullptr)
        return 0;
    ZKP_QUERY_INFO info;
    info.nDate = GetActiveTradeDate(CDealMgr::ConvertTT2TDateType(kStockAllTypes));
    info.nTradeType = kStockAllTypes;
    CTSPtr<ITSRequest> request;
    // Failures before the request is sent return 0 without a message; only an unanswered or
    // unreadable request reaches ShowFailure.
    if (ZKPRequest_QueryMatch(object.Get(), &request, &info) == 0 || !request)
        return 0;
    if (!SetAccount(object.Get(), request.Get(), *pAccount))
        return 0;
    CTSPtr<ITSResult> result;
    CTSPtr<ITSResultQueryMatch> typed;
    if (!DealMgr()->HandleRequest(request.Get(), &result, 1, 1) || !result
        || ZKPResult_QueryMatch(result.Get(), &typed) == 0 || !typed) {
        ShowFailure(result.Get());
        return 0;
    }
    SetTitleWithTime(result->GetTime());
    // Cleared only once a readable answer is in hand, so a failed query leaves the previous rows
    // and totals on screen.
    ClearContent();
    double dValues[5] = { 0, 0, 0, 0, 0 };
    for (int i = 0; i < typed->GetCount(); ++i) {
        const ZKP_QUERYMATCH_RECORD* pRecord = typed->GetRecord(i);
        if (pRecord == NULL)
            continue;
        auto* pOrder = new COrder;
        pOrder->m_nDeal = 0;
        // The amount has to be replaced after the import, which could otherwise overwrite it, and
        // before AddListItem, which prints it. A price of 50 and a quantity of 2000 give 100000.
        pOrder->ImportMatchResData(pRecord);
        // The service's amount counts board lots; the totals count what the shares cost.
        pOrder->m_adExt[0] = pOrder->m_dMatchPrice * pOrder->m_nMatchQty;
        pOrder->m_nSequence = AddListItem(pOrder);
        // A deal with any other side is still listed and still counts in the last two totals, but
        // not in the bought or sold amounts.
        if (pOrder->GetSide() == 'B')
            dValues[0] += pOrder->m_adExt[0];
        else if (pOrder->GetSide() == 'S')
            dValues[1] += pOrder->m_adExt[0];
        dValues[3] += COrder::ExtFigure(pOrder->m_vExtValue1);
        dValues[4] += COrder::ExtFigure(pOrder->m_vExtValue2);
    }
    // Bought less sold: 100000 against 60000 gives 40000, and the figure is negative when more was
    // sold.
    dValues[2] = dValues[0] - dValues[1];
    WidenListColumnsToText(&m_wndList);
    SetSummaryValues(dValues);
    return 1;
}

int CViewMatch::QueryFutures()
{
    const int nIndex = m_cboTradeType.m_hWnd != NULL ? m_cboTradeType.GetCurSel() : CB_ERR;
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const TSAccountRecord* pAccount = GetCurAccountData();
    // CB_ERR covers both a template without the combo and a combo with nothing selected.
    if (nIndex == CB_ERR || !object || pAccount == nullptr)
        return 0;
    ZKP_TFX_QUERY_INFO info;
    info.nDate = 0;
    info.nTradeType = static_cast<int>(m_cboTradeType.GetItemData(nIndex));
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryMatch(object.Get(), &request, &info) == 0 || !request)
        return 0;
    if (!SetAccount(object.Get(), request.Get(), *pAccount))
        return 0;
    CTSPtr<ITSResult> result;
    CTSPtr<ITSResultTFXQueryMatch> typed;
    if (!DealMgr()->HandleRequest(request.Get(), &result, 1, 1) || !result
        || ZKPResult_TFXQueryMatch(result.Get(), &typed) == 0 || !typed) {
        ShowFailure(result.Get());
        return 0;
    }
    SetTitleWithTime(result->GetTime());
    ClearContent();
    for (int i = 0; i < typed->GetCount(); ++i) {
        auto* pOrder = new COrder;
        // The order is allocated before the record is tested, so both a missing record and a
        // failed import must delete it. Skipped records leave no gap, as the sequence is the row
        // number from AddListItem.
        if (typed->GetRecord(i) == NULL || !pOrder->ImportFutOptQueryMatchData(typed->GetRecord(i))) {
            delete pOrder;
            continue;
        }
        pOrder->m_nSequence = AddListItem(pOrder);
    }
    AutoFitListColumns(&m_wndList);
    return 1;
}

void CViewMatch::ColorRow(NMLVCUSTOMDRAW* pDraw) const
{
    // Only the per-row paint stage carries a row's item data, so other stages are left alone, as
    // are the futures rows, whose cells are mostly fixed text.
    if (!m_bRowColors || pDraw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT || !IsStockView())
        return;
    const auto* pOrder = reinterpret_cast<const COrder*>(pDraw->nmcd.lItemlParam);
    if (pOrder == nullptr || (pOrder->GetSide() != 'B' && pOrder->GetSide() != 'S'))
        return;
    // The colours are written into the notification's own structure, so this must run before the
    // message goes on to the base class.
    pDraw->clrTextBk = GetColor(pOrder->GetSide() == 'B' ? kBuyBack : kSellBack);
    pDraw->clrText = XTPPaintManager()->GetXtremeColor(COLOR_WINDOWTEXT);
}

LRESULT CViewMatch::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The row's colours go on with the notice to the list's own answer.
    if (message == WM_NOTIFY && lParam != 0 && reinterpret_cast<NMHDR*>(lParam)->code == NM_CUSTOMDRAW
        && reinterpret_cast<NMHDR*>(lParam)->hwndFrom == m_wndList.m_hWnd)
        ColorRow(reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
    // The summary was made owner drawn in SetUpSummary, so its drawing messages are answered here
    // and do not reach the base class.
    if (HandleOwnerDrawnList(message, wParam, lParam, VIEWMATCH_SUMMARY_ID, &m_lstSummary))
        return TRUE;
    return CViewTitleListView::WindowProc(message, wParam, lParam);
}

BOOL CViewMatch::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWTITLE_QUERY_ID) {
        Query();
        return TRUE;
    }
    return CViewTitleListView::OnCommand(wParam, lParam);
}

BOOL CViewMatch::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // The summary row is never selected.
    if (pHeader != nullptr && pHeader->idFrom == VIEWMATCH_SUMMARY_ID && pHeader->code == LVN_ITEMCHANGING) {
        *pResult = 1;
        // For LVN_ITEMCHANGING a nonzero result makes the list refuse the change; returning TRUE
        // marks the notice as handled, so MFC passes that result back.
        return TRUE;
    }
    return CViewTitleListView::OnNotify(wParam, lParam, pResult);
}
