/*
 * Shows one row of credit figures for the account, from either a plain query (mode 0) or a
 * maintenance check (mode 1). The query button sets mode 0, while a check dialog confirmed with OK
 * goes through StartCheck, which stores kind and amount and sets mode 1; MakeRequest then picks
 * the layout. HandleResult copies the query's mode to the answer's mode, which decides the field
 * names and texts of later rebuilds. Apart from this, order and fill notices maintain m_orders,
 * filtered by the product and state combos.
 */
#include "trade/othereditions/ViewDUVStockTransPress.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "trade/othereditions/MarginCheckChoiceDlg.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <iterator>
#include <utility>

IMPLEMENT_DYNCREATE(CViewDUVStockTransPress, CNamedQueryListView)

namespace {

const UINT kTitle = 37299;
const char kPlainLayout[] = "eCredit";
const char kCheckLayout[] = "eCreditCheck";
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define PRESS_COLUMN(item, caption, width, align, visible, resizable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, false, align, false, visible, resizable }

// Column 4 is hidden, and FillRowTexts leaves the text of that number empty.
const COLUMNDESC kColumns[] = {
    PRESS_COLUMN(0, 61244, 304, kCentre, true, true),
    PRESS_COLUMN(1, 61245, 228, kRight, true, false),
    PRESS_COLUMN(2, 61246, 190, kRight, true, false),
    PRESS_COLUMN(3, 61247, 228, kRight, true, false),
    PRESS_COLUMN(4, 61290, 114, kRight, false, false),
    PRESS_COLUMN(5, 61251, 228, kRight, true, false),
};

#undef PRESS_COLUMN

// FillRowTexts reads these fields by position: 0 is Info0 or Credit, and a check also uses 1 to 3.
// Both lists must keep their order.
const char* const kPlainFields[] = { "Info0", "Info1", "Info2", "Info3", "Info4", "Info5", "Info6" };
const char* const kCheckFields[] = { "Credit", "Credit2", "Money", "Money2" };

const int kAllProducts = 4;
const int kTradeNoticeMask = 7;
// The second number is what PassesOrderFilters compares with an order's trade type, so it need not
// equal the entry's position: the last entry stands for 1.
const std::pair<UINT, int> kProducts[] = { { 61116, kAllProducts }, { 61117, 0 }, { 61118, 2 }, { 61119, 1 } };
const std::pair<UINT, int> kStates[] = { { 37285, 0 }, { 37286, 1 }, { 41412, 2 } };

// The text is already in percent and is not scaled: "12.5" becomes "12.50%", and an empty text
// "0.00%".
CString Percent(const CString& strText)
{
    CString strValue;
    strValue.Format("%.2f%%", NamedQueryNumber(strText));
    return strValue;
}

CString WholeAmount(const CString& strText)
{
    CString strValue;
    strValue.Format("%.0f", NamedQueryNumber(strText));
    return strValue;
}

}

CViewDUVStockTransPress::CViewDUVStockTransPress()
    : CNamedQueryListView(DUVPRESS_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), 0)
{
    m_bExport = FALSE;
    m_texts[1] = "0.00%";
}

CViewDUVStockTransPress::~CViewDUVStockTransPress() = default;

void CViewDUVStockTransPress::OnInitialUpdate()
{
    for (auto [pCombo, nID] : { std::pair(&m_cbProduct, DUVPRESS_PRODUCT_ID), std::pair(&m_cbState, DUVPRESS_STATE_ID) })
        if (pCombo->m_hWnd == NULL && ::GetDlgItem(m_hWnd, nID) != NULL)
            pCombo->SubclassDlgItem(nID, this);
    if (m_cbProduct.m_hWnd != NULL) {
        // The choice stays unless it was the first entry.
        const int nKept = m_cbProduct.GetCurSel();
        FillComboEntries(m_cbProduct, kProducts, std::size(kProducts));
        m_cbProduct.SetCurSel(nKept >= 1 ? nKept : 0);
    }
    if (m_cbState.m_hWnd != NULL) {
        FillComboEntries(m_cbState, kStates, std::size(kStates));
        m_cbState.SetCurSel(0);
    }
    CNamedQueryListView::OnInitialUpdate();
}

void CViewDUVStockTransPress::GetFieldNames(const char* const*& ppNames, size_t& nNames) const
{
    // Follows the held answer's mode, not the next query's, so a rebuild still reads the old
    // answer by its own names after the mode has changed.
    ppNames = m_nAnswerMode == 1 ? kCheckFields : kPlainFields;
    nNames = m_nAnswerMode == 1 ? std::size(kCheckFields) : std::size(kPlainFields);
}

BOOL CViewDUVStockTransPress::FillCheckParams(ITSParam* pParam, int nKind, double dAmount)
{
    CString strAmount;
    // The amount travels as text with two decimals: 1000 is sent as "1000.00".
    strAmount.Format("%0.2f", dAmount);
    return pParam != nullptr && pParam->SetCount(2) && pParam->SetInt(0, nKind) && pParam->SetString(1, strAmount);
}

BOOL CViewDUVStockTransPress::MakeRequest()
{
    // The product is in neither request; it only filters the reported orders.
    if (m_cbProduct.m_hWnd != NULL && m_cbProduct.GetCurSel() == CB_ERR)
        return FALSE;
    CTSPtr<ITSParam> param;
    if (ZKPCreateTSParam(&param) == 0 || !param)
        return FALSE;
    if (m_nQueryMode == 1)
        return FillCheckParams(param.Get(), m_nCheckKind, m_dCheckAmount) && SendNamedQuery(kCheckLayout, param.Get());
    // The plain query has no cells of its own, so the count is set to 0.
    return param->SetCount(0) && SendNamedQuery(kPlainLayout, param.Get());
}

BOOL CViewDUVStockTransPress::HandleResult(ITSResult* pResult)
{
    // Must come before the base call, which rebuilds the rows and so already needs the answer's
    // mode.
    m_nAnswerMode = m_nQueryMode;
    return CNamedQueryListView::HandleResult(pResult);
}

// Resets texts 1 to the end first, so a plain answer does not keep a check's amounts. Text 0, the
// account's name, is left to the caller. A check with Credit "150.5" and Credit2 "130" gives
// "150.50%" in text 1 and "130.00%" in text 5.
void CViewDUVStockTransPress::FillRowTexts(int nMode, const NamedQueryRow* pFirst, CString (&texts)[DUVPRESS_TEXTS])
{
    texts[1] = "0.00%";
    for (int i = 2; i < DUVPRESS_TEXTS; ++i)
        texts[i].Empty();
    if (pFirst == nullptr)
        return;
    // A field past the row's end reads as empty, which the formatters turn into 0.
    auto field = [pFirst](size_t i) { return i < pFirst->size() ? (*pFirst)[i] : CString(); };
    texts[1] = Percent(field(0));
    if (nMode != 1)
        return;
    texts[2] = WholeAmount(field(2));
    texts[3] = WholeAmount(field(3));
    texts[5] = Percent(field(1));
}

void CViewDUVStockTransPress::FillRows()
{
    // Each rebuild drops the collected orders, even when the account test then leaves the grid
    // empty.
    m_orders.clear();
    if (!IsAnswerAccountShown())
        return;
    if (const TSAccountRecord* pAccount = GetCurAccountData())
        m_texts[0] = pAccount->GetDisplayName();
    // An answer without rows still gets one record, with 0.00% as its ratio. The pointer into
    // m_rows is used only during this call.
    FillRowTexts(m_nAnswerMode, m_rows.empty() ? nullptr : &m_rows.front(), m_texts);
    m_pReport->AddRecord(new CDUVStockTransPressRec(m_texts));
}

// A negative amount is refused before anything is changed. Kind, amount and mode must be set
// before SendQuery, because MakeRequest takes them from the members. Mode 1 then stays until the
// query button is clicked.
BOOL CViewDUVStockTransPress::StartCheck(int nKind, double dAmount)
{
    if (dAmount < 0)
        return FALSE;
    m_nCheckKind = nKind;
    m_dCheckAmount = dAmount;
    m_nQueryMode = 1;
    return SendQuery();
}

void CViewDUVStockTransPress::EnableControls(BOOL bEnable)
{
    for (int nID : { VIEWTITLE_QUERY_ID, DUVPRESS_CHECK_ID, DUVPRESS_CHOICE_ID, VIEWTITLE_COMBO_ID })
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bEnable);
}

// The query button only sets the mode here, and the base class handles the click. A change of
// account goes straight to CStockHistoryListView, because CNamedQueryListView::OnCommand would
// post a query click after it.
BOOL CViewDUVStockTransPress::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nID == VIEWTITLE_QUERY_ID)
        m_nQueryMode = 0;
    if (HIWORD(wParam) == BN_CLICKED && (nID == DUVPRESS_CHECK_ID || nID == DUVPRESS_CHOICE_ID)) {
        // Both dialogs are used through the base type, whose virtual GetCheckKind gives 1 for the
        // first and 2 or 3 for the second. The object outlives its window, so kind and amount can
        // be read after the modal loop.
        std::unique_ptr<CMarginCheckAmountDlg> pDialog = nID == DUVPRESS_CHECK_ID
            ? std::make_unique<CMarginCheckAmountDlg>(this)
            : std::make_unique<CMarginCheckChoiceDlg>(this);
        if (muDoModal(pDialog.get()) == IDOK)
            StartCheck(pDialog->GetCheckKind(), pDialog->GetAmount());
        return TRUE;
    }
    // Choosing an account shows its held answer, if any, and asks nothing.
    if (HIWORD(wParam) == CBN_SELCHANGE && nID == VIEWTITLE_COMBO_ID)
        return CStockHistoryListView::OnCommand(wParam, lParam);
    return CNamedQueryListView::OnCommand(wParam, lParam);
}

// Gives the number stored with the chosen entry, not its position, or nNone when the combo is
// missing or has no choice.
int CViewDUVStockTransPress::ComboData(const CComboBox& combo, int nNone)
{
    const int nEntry = combo.m_hWnd != NULL ? combo.GetCurSel() : CB_ERR;
    return nEntry == CB_ERR ? nNone : static_cast<int>(combo.GetItemData(nEntry));
}

BOOL CViewDUVStockTransPress::PassesOrderFilters(const COrder& order, int nProduct, int nState)
{
    return (nProduct == kAllProducts || order.GetTradeType() == nProduct) && PassesOrderStateFilter(nState, order);
}

// Returns TRUE for skipped records too, so an unreadable or filtered one is not reported as a
// failure. The filters are applied as a record arrives, with the choices of that moment.
BOOL CViewDUVStockTransPress::KeepReportedOrder(const ZKP_QUERYORDER_RECORD* pRecord)
{
    COrder order;
    if (pRecord == nullptr || !order.ImportQueryResData(pRecord))
        return TRUE;
    FillOrderAccount(&order);
    if (!PassesOrderFilters(order, ComboData(m_cbProduct, kAllProducts), ComboData(m_cbState, ORDERSTATE_ALL)))
        return TRUE;
    // An order number already held is replaced in place, so m_orders has one entry per number.
    for (COrder& kept : m_orders)
        if (kept.GetOrderNo() == order.GetOrderNo()) {
            kept = order;
            return TRUE;
        }
    m_orders.push_back(order);
    return TRUE;
}

BOOL CViewDUVStockTransPress::OnOrderNotify(const void* pNotice)
{
    return MergeReportedOrders<ITSResultQueryOrderMatch, ZKP_QUERYORDER_RECORD>(pNotice, &ZKPGet_QueryOrderMatch,
        [this](const ZKP_QUERYORDER_RECORD* pRecord) { return KeepReportedOrder(pRecord); });
}

BOOL CViewDUVStockTransPress::OnMatchNotify(const void* pNotice)
{
    // Fills end in the same KeepReportedOrder as order notices, so a fill can update the entry its
    // order made.
    return MergeReportedFill<ITSResultQueryOrderMatch, ZKP_QUERYORDER_RECORD>(pNotice, &ZKPGet_QueryOrderMatch,
        [this](const ZKP_QUERYORDER_RECORD* pRecord) { return KeepReportedOrder(pRecord); });
}

void CViewDUVStockTransPress::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CNamedQueryListView::OnTradeConnChanged(pszTSID, bConnected);
    if (!bConnected)
        m_orders.clear();
}

LRESULT CViewDUVStockTransPress::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const LRESULT lResult = CNamedQueryListView::WindowProc(message, wParam, lParam);
        // A result of -1 means the window's creation failed, so the handle is registered only
        // otherwise.
        if (lResult != -1)
            StockMgr()->AddNotifyWnd(m_hWnd);
        return lResult;
    }
    case WM_DESTROY:
        // Unregistered while the handle is still valid. The case breaks instead of returning, so
        // that the base class also gets the message and stops its rebuild timer.
        StockMgr()->RemoveNotifyWnd(m_hWnd);
        m_orders.clear();
        break;
    case MUT_WM_TRADE_NOTIFY:
        return OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam), kTradeNoticeMask);
    default:
        break;
    }
    return CNamedQueryListView::WindowProc(message, wParam, lParam);
}
