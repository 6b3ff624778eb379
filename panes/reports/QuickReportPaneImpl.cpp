/*
 * Runs the quick report dialog: it fills the account box, derives the kind of report from the
 * chosen account, sends the order and match queries and shows their answers in two lists. A change
 * of service, account or kind ends in Query, which asks the providers; an answer comes back
 * through OnRequestDone, which fills, sorts and marks the list. m_accounts runs parallel to the
 * account box, m_current remembers the chosen account, and m_nKindChosen and m_nKindShown tell the
 * wanted kind from the one the lists are set up for. Placing the controls is left to the style of
 * the current layout.
 */
#include "panes/reports/QuickReportPaneImpl.h"

#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/QuickReportPaneWnd.h"
#include "panes/reports/QuickReportColumns.h"
#include "panes/reports/QuickReportModeData.h"
#include "panes/reports/QuickReportPane.h"
#include "panes/reports/QuickReportProviders.h"
#include "panes/reports/QuickReportSingleListStyle.h"
#include "trade/RUVServiceInfo.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/CustomReportHeader.h"

#include <algorithm>

namespace {
const UINT kNoConnection = 37449;
const UINT kNoAccounts = 37450;
const UINT kChooseAccount = 37451;
const UINT kKindBitmap = 1050;
const UINT kNoticeBitmap = 76;
const int kNoticeNormalImage = 6;
const int kNoticeAlertImage = 7;
const UINT kNoticeBlinkMs = 1000;
const char kAccountKindChar = '5';

// Kind by kind: whether it takes an account of that type.
const bool kKindTypes[3][5] = {
    {true, true, false, false, true},
    {true, false, true, false, false},
    {true, false, false, true, false},
};
}

CQuickReportPaneImpl::CQuickReportPaneImpl(CXTResizeDialog* pDialog) : m_pDialog(pDialog)
{
    // Providers for the stock kind are made at once, before an account is known. The qualified
    // name binds the call to this class's own version.
    CQuickReportPaneImpl::CreateProviders(KIND_STOCK);
}

CQuickReportPaneImpl::~CQuickReportPaneImpl()
{
    // ExtractIcon hands its icons over to the caller, so both are destroyed here.
    if (m_hNormalIcon != NULL)
        DestroyIcon(m_hNormalIcon);
    if (m_hAlertIcon != NULL)
        DestroyIcon(m_hAlertIcon);
}

BOOL CQuickReportPaneImpl::KindAcceptsType(int nKind, int nType)
{
    // The range tests come before the table access, so an unknown kind or type is answered with
    // FALSE instead of reading past the table.
    return nKind >= 0 && nKind < 3 && nType >= 0 && nType < 5 && kKindTypes[nKind][nType];
}

int CQuickReportPaneImpl::KindOfType(int nType)
{
    // Type 0 is accepted by all three kinds, so the order of the search decides and KIND_STOCK
    // wins. Type 2 is found in the second row only, type 3 in the third only, and type 5 gives -1.
    for (int nKind = KIND_STOCK; nKind <= KIND_HK; ++nKind)
        if (KindAcceptsType(nKind, nType))
            return nKind;
    return -1;
}

void CQuickReportPaneImpl::CreateLayoutStyles()
{
    // The styles are keyed 0 to 2, as GetLayoutStyle looks them up. Until this has run that method
    // returns null, which its callers take as nothing to do.
    for (int nLayout = 0; nLayout < 3; ++nLayout)
        m_styles[nLayout] = std::make_shared<CQuickReportSingleListStyle>(this, nLayout);
}

CWnd* CQuickReportPaneImpl::GetDialog() const
{
    return m_pDialog;
}

CString CQuickReportPaneImpl::GetActiveTSID() const
{
    const CString strTSID = GetFrameActServiceTSID(m_pDialog);
    // The deal manager's active service is the fallback only where there is no main frame. A frame
    // that names no service gives an empty id.
    return strTSID.IsEmpty() && GetMainFrameOf(m_pDialog) == nullptr ? DealMgr()->GetActServiceTSID() : strTSID;
}

CQuickReportModeData* CQuickReportPaneImpl::GetModeData() const
{
    if (m_pDialog == nullptr || m_pDialog->GetSafeHwnd() == NULL)
        return nullptr;
    // The settings belong to the pane window, the dialog's parent. Before the dialog has a window,
    // or under a parent of another class, there are none and GetLayout answers 0.
    auto* pPane = dynamic_cast<CQuickReportPaneWnd*>(m_pDialog->GetParent());
    return pPane != nullptr ? pPane->GetQuickReportModeData() : nullptr;
}

int CQuickReportPaneImpl::GetLayout() const
{
    CQuickReportModeData* pData = GetModeData();
    return pData != nullptr ? pData->GetLayout() : 0;
}

CQuickReportLayoutStyle* CQuickReportPaneImpl::GetLayoutStyle() const
{
    const int nLayout = GetLayout();
    // A layout without a style of its own uses style 0. GetLayout still returns the real number,
    // so with layout 5 the style is 0 but tests on the number see 5.
    const auto found = m_styles.find(nLayout >= 0 && nLayout < 3 ? nLayout : 0);
    return found != m_styles.end() ? found->second.get() : nullptr;
}

void CQuickReportPaneImpl::BindControls(CDataExchange* pDX)
{
    DDX_Control(pDX, QUICKREPORT_ID_QUERY, m_wndQuery);
    DDX_Control(pDX, QUICKREPORT_ID_CHECKMENU, m_wndCheckMenu);
    DDX_Control(pDX, QUICKREPORT_ID_BATCH, m_wndBatch);
    DDX_Control(pDX, QUICKREPORT_ID_NOTICE, m_wndNotice);
    // The ids of the three kind buttons must follow each other in the order of the kinds, because
    // button i is found as the first id plus i.
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, QUICKREPORT_ID_STOCK + i, m_wndKinds[i]);
    DDX_Control(pDX, QUICKREPORT_ID_ACCOUNT, m_wndAccounts);
}

void CQuickReportPaneImpl::InitKindButtonImages()
{
    // The image list is loaded once and kept. It is cut into images 48 pixels wide with the grey
    // as mask colour, and image i belongs to kind i.
    if (m_kindImages.GetSafeHandle() == NULL)
        m_kindImages.Create(kKindBitmap, 48, 1, RGB(192, 192, 192));
    for (int i = 0; i < 3; ++i) {
        if (m_wndKinds[i].GetSafeHwnd() == NULL)
            continue;
        m_wndKinds[i].ModifyStyle(0, BS_ICON | BS_CENTER | BS_VCENTER);
        if (m_kindImages.GetSafeHandle() != NULL)
            m_wndKinds[i].SetIcon(m_kindImages.ExtractIcon(i));
    }
}

void CQuickReportPaneImpl::InitNoticeIcon()
{
    CImageList images;
    if (images.Create(kNoticeBitmap, 16, 1, RGB(192, 192, 192))) {
        m_hNormalIcon = images.ExtractIcon(kNoticeNormalImage);
        m_hAlertIcon = images.ExtractIcon(kNoticeAlertImage);
    }
    if (m_wndNotice.GetSafeHwnd() == NULL)
        return;
    // A static control shows an icon only with the SS_ICON style, so the style is set before the
    // icon.
    m_wndNotice.ModifyStyle(0, SS_ICON);
    m_wndNotice.SetIcon(m_hNormalIcon);
}

BOOL CQuickReportPaneImpl::Initialize()
{
    // Needs the dialog's window, since its handle is what gets registered; Shutdown takes the same
    // handle off again.
    StockMgr()->AddNotifyWnd(m_pDialog->GetSafeHwnd());
    if (CQuickReportLayoutStyle* pStyle = GetLayoutStyle()) {
        pStyle->BuildControlRows();
        pStyle->InitControls();
    }
    FitColumns(m_wndMatches);
    FitColumns(m_wndOrders);
    BuildCheckMenu();
    UpdateKindButtons();
    return TRUE;
}

void CQuickReportPaneImpl::Shutdown()
{
    // Undoes Initialize while the window still exists. The requests are cancelled before the
    // accounts, providers and lists they work with go away.
    StockMgr()->RemoveNotifyWnd(m_pDialog->GetSafeHwnd());
    CancelRequests();
    // With FALSE the service id is not looked at: the call empties the account box, the notices
    // and both lists, which also frees the orders held by their rows.
    LoadAccounts(GetActiveTSID(), FALSE);
    for (UINT_PTR nTimer : {QUICKREPORT_TIMER_NOTICE, QUICKREPORT_TIMER_ORDERMARK, QUICKREPORT_TIMER_MATCHMARK})
        m_pDialog->KillTimer(nTimer);
    // The providers were given pointers to the lists, so they are released before the list windows
    // are destroyed.
    m_pOrderProvider.reset();
    m_pMatchProvider.reset();
    for (CMutReportCtrl* pList : {&m_wndOrders, &m_wndMatches})
        if (pList->GetSafeHwnd() != NULL)
            pList->DestroyWindow();
}

void CQuickReportPaneImpl::FitColumns(CMutReportCtrl& list)
{
    if (list.GetSafeHwnd() != NULL)
        list.AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
}

BOOL CQuickReportPaneImpl::IsDialogVisible() const
{
    return m_pDialog != nullptr && m_pDialog->GetSafeHwnd() != NULL && m_pDialog->IsWindowVisible();
}

void CQuickReportPaneImpl::EnableQueryButton(BOOL bEnable)
{
    if (m_wndQuery.GetSafeHwnd() != NULL)
        m_wndQuery.EnableWindow(bEnable);
}

CXTButton* CQuickReportPaneImpl::KindButton(int nKind)
{
    // Null stands both for a kind out of range and for a button without a window, so callers need
    // one test only.
    return nKind >= 0 && nKind < 3 && m_wndKinds[nKind].GetSafeHwnd() != NULL ? &m_wndKinds[nKind] : nullptr;
}

void CQuickReportPaneImpl::LoadAccounts(const CString& strTSID, BOOL bConnected)
{
    if (m_wndAccounts.GetSafeHwnd() == NULL)
        return;
    // Rebuilds the account box and m_accounts together. m_current is left alone here, so the
    // account chosen before a reconnect can be selected again at the end.
    m_accounts.clear();
    m_notices.clear();
    StopNoticeBlink();
    m_wndAccounts.ResetContent();
    EnableQueryButton(TRUE);
    if (!bConnected) {
        m_wndAccounts.SetCurSel(-1);
        ClearReport(&m_wndOrders);
        ClearReport(&m_wndMatches);
        return;
    }
    CTradeServiceMut* pService = DealMgr()->GetTradeService(strTSID);
    if (pService == nullptr)
        return;
    for (const TSAccountRecord& account : pService->GetAccounts()) {
        // An account whose type fits none of the kinds could not be queried here and is left out.
        if (KindOfType(account.m_nType) < 0)
            continue;
        // The record is stored only if the box took its text, so entry i of the box is
        // m_accounts[i]. GetSelectedAccount and SelectAccount rely on this pairing, which also
        // needs the box to keep the order of insertion.
        if (m_wndAccounts.AddString(account.GetDisplayName()) >= 0)
            m_accounts.push_back(account);
    }
    if (m_wndAccounts.GetCount() == 0)
        return;
    // ResetContent left nothing selected, so the first entry is the default. The remembered
    // account replaces it if it is still in the list; otherwise the first entry stays selected and
    // m_current keeps its former value.
    if (m_wndAccounts.GetCurSel() < 0)
        m_wndAccounts.SetCurSel(0);
    if (!m_current.m_strID.IsEmpty())
        SelectAccount(m_current.m_strID, m_current.m_nType);
}

const TSAccountRecord* CQuickReportPaneImpl::FindAccount(const CString& strAccount, int nType) const
{
    // Id and type must both agree, as one id may appear with several types. The pointer returned
    // leads into m_accounts and is void once LoadAccounts has run again.
    for (const TSAccountRecord& account : m_accounts)
        if (account.m_strID == strAccount && account.m_nType == nType)
            return &account;
    return nullptr;
}

BOOL CQuickReportPaneImpl::HasAccount(const CString& strAccount, int nType) const
{
    return FindAccount(strAccount, nType) != nullptr;
}

BOOL CQuickReportPaneImpl::SelectAccount(const CString& strAccount, int nType)
{
    if (m_wndAccounts.GetSafeHwnd() == NULL)
        return FALSE;
    for (size_t i = 0; i < m_accounts.size(); ++i) {
        if (m_accounts[i].m_strID != strAccount || m_accounts[i].m_nType != nType)
            continue;
        // SetCurSel sends the parent no selection message, so m_current has to be set here along
        // with the box.
        m_wndAccounts.SetCurSel(static_cast<int>(i));
        m_current = m_accounts[i];
        return TRUE;
    }
    return FALSE;
}

BOOL CQuickReportPaneImpl::GetSelectedAccount(TSAccountRecord& account) const
{
    // The record is blanked first, so after FALSE the caller holds an empty account. When the box
    // and m_accounts differ in length, an index into one says nothing about the other, and that
    // counts as no selection.
    account = TSAccountRecord();
    if (m_wndAccounts.GetSafeHwnd() == NULL || m_wndAccounts.GetCount() != static_cast<int>(m_accounts.size()))
        return FALSE;
    const int nSel = m_wndAccounts.GetCurSel();
    if (nSel < 0 || nSel >= static_cast<int>(m_accounts.size()))
        return FALSE;
    account = m_accounts[static_cast<size_t>(nSel)];
    return TRUE;
}

BOOL CQuickReportPaneImpl::IsSelectedAccount(const CString& strAccount, int nType) const
{
    TSAccountRecord account;
    return GetSelectedAccount(account) && account.m_strID == strAccount && account.m_nType == nType;
}

BOOL CQuickReportPaneImpl::BuildAccInfo(ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo) const
{
    TSAccountRecord account;
    return GetSelectedAccount(account)
        && DealMgr()->BuildRequestAccInfo(pObject, pInfo, account.m_strID, account.m_strKey, kAccountKindChar);
}

BOOL CQuickReportPaneImpl::BuildAccInfoFor(ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo, const CString& strAccount, int nType) const
{
    // Looks the account up by id and type, so it need not be the selected one, as it is for
    // BuildAccInfo, but it must be in m_accounts.
    const TSAccountRecord* pAccount = FindAccount(strAccount, nType);
    return pAccount != nullptr
        && DealMgr()->BuildRequestAccInfo(pObject, pInfo, pAccount->m_strID, pAccount->m_strKey, kAccountKindChar);
}

BOOL CQuickReportPaneImpl::SendRequest(ITSRequest* pRequest, int nList)
{
    if (pRequest == nullptr || m_pDialog->GetSafeHwnd() == NULL)
        return FALSE;
    // The list number travels as the message's lParam and comes back as the argument of
    // OnRequestDone: 0 or 2 for the orders, 1 for the matches.
    const ZKP_NOTIFYPARAM notify = {m_pDialog->GetSafeHwnd(), QUICKREPORT_WM_REQUEST_DONE, static_cast<LPARAM>(nList)};
    // The request is called only once it has accepted the notification; a negative answer from
    // either step gives FALSE.
    return pRequest->SetNotify(notify.hWnd, notify.uMsg, notify.lParam) >= 0 && pRequest->Call(&notify) >= 0;
}

BOOL CQuickReportPaneImpl::CheckResult(ITSRequest* pRequest, CTSPtr<ITSResult>& result)
{
    if (pRequest == nullptr)
        return FALSE;
    // A request can fail in two ways: it yields no result at all, or a result with a code other
    // than 0. Each has its own error text, shown only if it is not empty, and both end in FALSE.
    if (!pRequest->GetResult(&result) || !result) {
        const CString strError = pRequest->GetErrorText();
        if (!strError.IsEmpty())
            ShowMessageStr(m_pDialog, strError, MB_OK);
        return FALSE;
    }
    if (result->GetResultCode() != 0) {
        const CString strText = result->GetErrorText();
        if (!strText.IsEmpty())
            ShowMessageStr(m_pDialog, strText, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CQuickReportPaneImpl::ClearReport(CXTPReportControl* pReport)
{
    if (pReport == nullptr || pReport->GetSafeHwnd() == NULL)
        return;
    // In virtual mode the rows are not held as records, so setting the count to 0 empties the
    // list. Otherwise the records are walked, because their orders have to be freed too.
    if (pReport->IsVirtualMode()) {
        pReport->SetVirtualMode(nullptr, 0);
    } else if (CXTPReportRecords* pRecords = pReport->GetRecords()) {
        for (int i = 0; i < pRecords->GetCount(); ++i)
            if (auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i))) {
                // The order behind a row is owned by the list and deleted here. The row's pointer
                // is cleared at once so that the record's own removal cannot meet a dead order; a
                // COrder pointer taken from a row earlier is invalid after this.
                delete pRow->GetOrder();
                pRow->SetOrder(nullptr);
            }
        pRecords->RemoveAll();
    }
    // The sort order belonged to the rows just removed, so the header starts afresh.
    if (auto* pHeader = dynamic_cast<CCustomReportHeader*>(pReport->GetReportHeader()))
        pHeader->ResetSortOrder();
    pReport->Populate();
}

namespace {
const COrder* OrderOfRecord(CXTPReportRecords* pRecords, int nIndex)
{
    // Null for a row of another class, which the searches pass over.
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(nIndex));
    return pRow != nullptr ? pRow->GetOrder() : nullptr;
}

BOOL IsSameInstrument(const COrder& order, const CString& strSymbol, const CString& strSymbol2, int nType)
{
    // The second symbol counts only where m_nDeal is 3 or 6. With m_nDeal 1 an order matches on
    // type and first symbol, whatever strSymbol2 holds.
    if (order.GetOrderType2() != nType || order.GetSymbol() != strSymbol)
        return FALSE;
    // A spread is named by its second leg too.
    return (order.m_nDeal != 3 && order.m_nDeal != 6) || order.GetSymbol2() == strSymbol2;
}

CXTPReportRecords* SearchedRecords(CXTPReportControl* pList)
{
    // A list without a window or without rows gives null, which makes the callers' loops end at
    // once and return -1.
    CXTPReportRecords* pRecords = pList != nullptr && pList->GetSafeHwnd() != NULL ? pList->GetRecords() : nullptr;
    return pRecords != nullptr && pRecords->GetCount() > 0 ? pRecords : nullptr;
}
}

int CQuickReportPaneImpl::SearchOrderRows(CXTPReportControl* pList, const CString& strSymbol, const CString& strSymbol2,
    int nType, const CString& strSeq, const CString& strOrderNo, BOOL bBySeq)
{
    CXTPReportRecords* pRecords = SearchedRecords(pList);
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        const COrder* pOrder = OrderOfRecord(pRecords, i);
        if (pOrder == nullptr)
            continue;
        // The strict test wants the same instrument and sequence, plus either a sequence that is
        // not empty (bBySeq) or the same order number. The looser test below is tried on the same
        // row before the next one, so an earlier row that agrees in type and number wins over a
        // later one that agrees in everything.
        const BOOL bSameOrder = bBySeq ? !pOrder->m_strOrderSeq.IsEmpty() : pOrder->GetOrderNo() == strOrderNo;
        if (bSameOrder && IsSameInstrument(*pOrder, strSymbol, strSymbol2, nType) && pOrder->m_strOrderSeq == strSeq)
            return i;
        // For sequence "12" and number "A7", a row with number "A7" and no sequence yet fails the
        // strict test but is found here. An empty number is excluded, since it would fit all
        // orders of the type that have no number.
        if (pOrder->GetOrderType2() == nType && !strOrderNo.IsEmpty() && pOrder->GetOrderNo() == strOrderNo)
            return i;
    }
    return -1;
}

int CQuickReportPaneImpl::FindOrderRow(CXTPReportControl* pList, const CString& strSymbol, const CString& strSymbol2,
    int nType, const CString& strSeq, const CString& strOrderNo) const
{
    // With FALSE the strict test matters only for an empty order number; a number that is not
    // empty already suffices together with the type.
    return SearchOrderRows(pList, strSymbol, strSymbol2, nType, strSeq, strOrderNo, FALSE);
}

int CQuickReportPaneImpl::FindMatchRow(CXTPReportControl* pList, const CString& strSymbol, const CString& strSymbol2,
    int nType, const CString& strSeq, const CString& strMatchID) const
{
    CXTPReportRecords* pRecords = SearchedRecords(pList);
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        const COrder* pOrder = OrderOfRecord(pRecords, i);
        // One order may be filled in several matches that share its sequence, so the match id has
        // to agree as well.
        if (pOrder != nullptr && IsSameInstrument(*pOrder, strSymbol, strSymbol2, nType) && pOrder->m_strOrderSeq == strSeq
            && pOrder->GetClientID() == strMatchID)
            return i;
    }
    return -1;
}

BOOL CQuickReportPaneImpl::FillServiceTSID(COrder* pOrder) const
{
    // TRUE means that the id was filled in just now. An order that already names its service is
    // left as it is and gives FALSE.
    if (pOrder == nullptr || !pOrder->GetTSID().IsEmpty())
        return FALSE;
    pOrder->SetTSID(GetActiveTSID());
    return TRUE;
}

BOOL CQuickReportPaneImpl::ApplyServiceInfo(COrder* pOrder) const
{
    // The service is found by the order's own id, so an order without one should go through
    // FillServiceTSID first.
    RUVServiceInfo* pInfo = pOrder != nullptr ? GetTSServiceInfo(pOrder->GetTSID()) : nullptr;
    if (pInfo == nullptr)
        return FALSE;
    pInfo->ApplyMarketInfo(pOrder, pOrder->GetTradeType() == 4);
    pInfo->ApplyCurrencyName(pOrder);
    return TRUE;
}

BOOL CQuickReportPaneImpl::FillAccountName(COrder* pOrder) const
{
    if (pOrder == nullptr || m_wndAccounts.GetSafeHwnd() == NULL
        || m_wndAccounts.GetCount() != static_cast<int>(m_accounts.size()))
        return FALSE;
    // The order is matched by account id alone, without the type, so the first account with that
    // id supplies the name and the key.
    for (const TSAccountRecord& account : m_accounts)
        if (account.m_strID == pOrder->GetAccount()) {
            pOrder->m_strAccountName = account.GetDisplayName();
            pOrder->m_strAccountText3 = account.m_strKey;
            return TRUE;
        }
    return FALSE;
}

BOOL CQuickReportPaneImpl::BroadcastDataChanged(HWND hSender, int nKindCode) const
{
    HWND hMgr = StockMgr()->GetSafeHwnd();
    if (hMgr == NULL)
        return FALSE;
    // Posted, so the caller goes on before the message is handled; the result says only that it
    // was queued.
    return ::PostMessage(hMgr, QUICKREPORT_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(hSender), nKindCode);
}

void CQuickReportPaneImpl::OnServiceChanged(const CString& strTSID, BOOL bConnected)
{
    // The accounts come first because the steps below all read them: the drop width, the button
    // states, the notice icon and the kind. The query comes last, when the lists have the right
    // columns and providers.
    LoadAccounts(strTSID, bConnected);
    FitComboDropWidth();
    UpdateKindButtonStates();
    UpdateNoticeIconState();
    ApplySelectedAccount();
    UpdateKindButtons();
    if (m_pDialog->GetSafeHwnd() != NULL) {
        CRect rc;
        m_pDialog->GetClientRect(&rc);
        LayoutControls(rc);
        m_pDialog->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        if (!m_notices.empty())
            m_pDialog->SetTimer(QUICKREPORT_TIMER_NOTICE, kNoticeBlinkMs, nullptr);
    }
    Query(TRUE);
}

void CQuickReportPaneImpl::RefreshActiveService()
{
    CDealMgr* pDeal = DealMgr();
    if (pDeal == nullptr)
        return;
    const CString strTSID = GetActiveTSID();
    // Any state other than 0 counts as connected here.
    OnServiceChanged(strTSID, pDeal->TradeConnState(ZKPFindTS(strTSID)) != 0);
}

void CQuickReportPaneImpl::FitComboDropWidth()
{
    if (m_wndAccounts.GetSafeHwnd() == NULL)
        return;
    CClientDC dc(m_pDialog);
    // The texts must be measured in the box's own font, not in the default font of the device
    // context.
    CFont* pOld = dc.SelectObject(m_wndAccounts.GetFont());
    // Starts from the present width, so the drop list only grows. With a present width of 150 and
    // a longest text of 200 pixels it becomes 208.
    int nWidth = m_wndAccounts.GetDroppedWidth();
    for (int i = 0; i < m_wndAccounts.GetCount(); ++i) {
        CString strText;
        m_wndAccounts.GetLBText(i, strText);
        nWidth = std::max(nWidth, static_cast<int>(dc.GetTextExtent(strText).cx) + 8);
    }
    // The former font goes back before the device context is destroyed, which must not happen with
    // the box's font still selected.
    dc.SelectObject(pOld);
    m_wndAccounts.SetDroppedWidth(nWidth);
}

BOOL CQuickReportPaneImpl::HasAccountOfKind(int nKind) const
{
    // An account of type 0 counts for each of the three kinds.
    return std::any_of(m_accounts.begin(), m_accounts.end(),
        [nKind](const TSAccountRecord& account) { return KindAcceptsType(nKind, account.m_nType); });
}

BOOL CQuickReportPaneImpl::ApplyKindButtonEntry(int nKind, bool bVisible, bool bEnabled)
{
    CXTButton* pButton = KindButton(nKind);
    if (pButton == nullptr)
        return FALSE;
    // The wanted state is recorded only for a button that exists, so m_kindEntries and the windows
    // do not drift apart.
    m_kindEntries[nKind].bVisible = bVisible;
    m_kindEntries[nKind].bEnabled = bEnabled;
    pButton->EnableWindow(bEnabled);
    pButton->ShowWindow(bVisible ? SW_SHOW : SW_HIDE);
    pButton->Invalidate();
    return TRUE;
}

// The kind follows the account here: the buttons stay hidden.
BOOL CQuickReportPaneImpl::UpdateKindButtonStates()
{
    // The first missing button ends the loop, and the kinds after it keep their state.
    for (int nKind = KIND_STOCK; nKind <= KIND_HK; ++nKind)
        if (!ApplyKindButtonEntry(nKind, false, HasAccountOfKind(nKind)))
            return FALSE;
    return TRUE;
}

void CQuickReportPaneImpl::UpdateNoticeIconState()
{
    if (m_wndNotice.GetSafeHwnd() == NULL)
        return;
    // With one account or none the icon is hidden and disabled.
    const BOOL bShown = m_accounts.size() > 1;
    m_wndNotice.EnableWindow(bShown);
    m_wndNotice.ShowWindow(bShown ? SW_SHOW : SW_HIDE);
}

void CQuickReportPaneImpl::UpdateKindButtons()
{
    for (int nKind = KIND_STOCK; nKind <= KIND_HK; ++nKind)
        if (CXTButton* pButton = KindButton(nKind))
            pButton->SetStateX(nKind == m_nKindChosen);
}

BOOL CQuickReportPaneImpl::ApplySelectedAccount()
{
    TSAccountRecord account;
    if (!GetSelectedAccount(account))
        return FALSE;
    // LoadAccounts has already left out accounts that fit no kind; the stock kind covers a -1 all
    // the same. An account of type 0 also leads to the stock kind.
    const int nKind = KindOfType(account.m_nType);
    m_nKindChosen = nKind >= 0 ? nKind : KIND_STOCK;
    ApplyKindChange();
    return TRUE;
}

void CQuickReportPaneImpl::ApplyKindChange()
{
    // A kind change clears both lists and rebuilds their columns and providers, so it is skipped
    // when the lists already stand for the chosen kind. Choosing another account of the same kind
    // thus keeps the columns.
    if (m_nKindChosen == m_nKindShown)
        return;
    SetupKind(m_nKindChosen);
    m_nKindShown = m_nKindChosen;
}

BOOL CQuickReportPaneImpl::SetupKind(int nKind)
{
    // For each list the rows go before the columns they were made for. The providers come last, so
    // they are made for lists that already have the new kind's columns.
    ClearReport(&m_wndOrders);
    m_wndOrders.GetColumns()->Clear();
    const CQuickReportColumnTable orders = QuickReportColumns(nKind, FALSE);
    InitReportColumns(&m_wndOrders, orders.pColumns, orders.nCount);
    ClearReport(&m_wndMatches);
    m_wndMatches.GetColumns()->Clear();
    const CQuickReportColumnTable matches = QuickReportColumns(nKind, TRUE);
    InitReportColumns(&m_wndMatches, matches.pColumns, matches.nCount);
    CreateProviders(nKind);
    return TRUE;
}

void CQuickReportPaneImpl::CreateProviders(int nKind)
{
    // Assigning the new provider releases the one of the former kind.
    m_pOrderProvider = CreateQuickReportProvider(nKind, FALSE, &m_wndOrders, this);
    m_pMatchProvider = CreateQuickReportProvider(nKind, TRUE, &m_wndMatches, this);
}

BOOL CQuickReportPaneImpl::SetupStockKind()
{
    return SetupKind(KIND_STOCK);
}

BOOL CQuickReportPaneImpl::SetupFutOptKind()
{
    return SetupKind(KIND_FUTOPT);
}

BOOL CQuickReportPaneImpl::SetupHKKind()
{
    return SetupKind(KIND_HK);
}

BOOL CQuickReportPaneImpl::IsAccountChanged(const TSAccountRecord& account) const
{
    return account.m_strID != m_current.m_strID || account.m_nType != m_current.m_nType;
}

void CQuickReportPaneImpl::OnAccountChanged()
{
    TSAccountRecord account;
    // Picking the account that is already current does nothing, so no query is repeated.
    if (!GetSelectedAccount(account) || !IsAccountChanged(account))
        return;
    // Requests for the former account are cancelled before m_current, the columns and the
    // providers change under them.
    CancelRequests();
    m_current = account;
    ApplySelectedAccount();
    if (m_bQueryOnSelect)
        ResetAndQuery();
    RemoveNotices(account);
}

void CQuickReportPaneImpl::SelectFirstAccountOfKind(int nKind)
{
    // Takes the first fitting account in list order. For kind 1 and accounts of types 1, 0 and 2
    // that is the second entry, as type 0 fits each kind. If none fits, the selection stays.
    for (const TSAccountRecord& account : m_accounts)
        if (KindAcceptsType(nKind, account.m_nType)) {
            SelectAccount(account.m_strID, account.m_nType);
            return;
        }
}

void CQuickReportPaneImpl::OnKindChosen()
{
    // The caller sets m_nKindChosen beforehand; if it equals the kind shown there is nothing to
    // do.
    if (m_nKindChosen == m_nKindShown)
        return;
    CancelRequests();
    ApplyKindChange();
    // Here the kind decides the account, the reverse of ApplySelectedAccount. That method is not
    // called on this path, because an account of type 0 would turn the kind back to stock.
    SelectFirstAccountOfKind(m_nKindChosen);
    ResetAndQuery();
    TSAccountRecord account;
    if (GetSelectedAccount(account))
        RemoveNotices(account);
}

void CQuickReportPaneImpl::ResetAndQuery()
{
    // These numbers are handed to MarkNewRows with the next answer; those reached for the former
    // account must not carry over.
    m_nLastOrderSeq = 0;
    m_nLastMatchSeq = 0;
    Query(TRUE);
}

void CQuickReportPaneImpl::Query(BOOL bAuto)
{
    if (!CanQuery())
        return;
    m_bAutoQuery = bAuto ? 1 : 0;
    // Disabled before the providers are asked, then set by whether an answer is to be expected;
    // OnRequestDone enables it again.
    EnableQueryButton(FALSE);
    const int nLayout = GetLayout();
    const BOOL bBoth = ServesOrders(nLayout) && ServesMatches(nLayout);
    BOOL bOrders = FALSE;
    BOOL bMatches = FALSE;
    if (ServesOrders(nLayout) && m_pOrderProvider)
        bOrders = m_pOrderProvider->Query(bAuto);
    if (ServesMatches(nLayout) && m_pMatchProvider)
        bMatches = m_pMatchProvider->Query(bAuto);
    // Where both lists are served, the button stays disabled only if both queries started. If the
    // orders start and the matches do not, it is enabled at once; with a single list that one
    // query decides.
    const BOOL bPending = bBoth ? bOrders && bMatches : bOrders || bMatches;
    EnableQueryButton(!bPending);
}

void CQuickReportPaneImpl::OnQuery()
{
    // A disabled button means that a query is under way, so a request that did not come from a
    // click is ignored then too.
    if (m_wndQuery.GetSafeHwnd() == NULL || !m_wndQuery.IsWindowEnabled() || m_wndAccounts.GetSafeHwnd() == NULL)
        return;
    TSAccountRecord account;
    if (GetSelectedAccount(account)) {
        // The same start as ResetAndQuery, but with FALSE, since this query is asked for and not
        // automatic.
        m_nLastOrderSeq = 0;
        m_nLastMatchSeq = 0;
        Query(FALSE);
        return;
    }
    CDealMgr* pDeal = DealMgr();
    const int nState = pDeal->TradeConnState(ZKPFindTS(pDeal->GetActServiceTSID()));
    // Without a selected account the most basic cause is named first: no connection unless the
    // state is 2 or 3, then an empty box, then a missing choice. State 3 with two accounts and
    // none selected gives kChooseAccount.
    const UINT nText = nState != 2 && nState != 3 ? kNoConnection
        : m_wndAccounts.GetCount() == 0           ? kNoAccounts
                                                  : kChooseAccount;
    ShowMessageStr(m_pDialog, CStrUtil::LoadResourceString(nText), MB_OK);
    m_wndAccounts.SetFocus();
}

void CQuickReportPaneImpl::CancelRequests()
{
    // Requests that are empty or already finished are passed over.
    for (ITSRequest* pRequest : {m_orderRequest.Get(), m_matchRequest.Get()})
        if (pRequest != nullptr && pRequest->IsPending())
            pRequest->Cancel();
}

LRESULT CQuickReportPaneImpl::OnRequestDone(LPARAM nList)
{
    const int nLayout = GetLayout();
    CQuickReportLayoutStyle* pStyle = GetLayoutStyle();
    // The steps keep a fixed order: columns, the answer's rows, number format, sort, then Populate
    // to show it all. The new rows are marked last, against the number stored from the previous
    // answer, and the number returned is stored for the next.
    if (nList == 0 || nList == 2) {
        if (nLayout == 0 && ShowsOneList()) {
            if (m_wndMatches.GetSafeHwnd() != NULL)
                m_wndMatches.ShowWindow(SW_HIDE);
            if (m_wndOrders.GetSafeHwnd() != NULL)
                m_wndOrders.ShowWindow(SW_SHOW);
        }
        if (pStyle != nullptr)
            pStyle->ApplyColumns();
        if (m_pOrderProvider)
            m_pOrderProvider->OnQueryResult();
        if (pStyle != nullptr)
            pStyle->ApplyNumberFormat();
        if (m_pOrderProvider)
            m_pOrderProvider->ApplyDefaultSort();
        if (m_wndOrders.GetSafeHwnd() != NULL) {
            m_wndOrders.Populate();
            m_wndOrders.ExpandAll();
            FitColumns(m_wndOrders);
        }
        m_nLastOrderSeq = MarkNewRows(&m_wndOrders, m_nLastOrderSeq, m_pOrderProvider.get(), FALSE);
    } else if (nList == 1) {
        if (nLayout == 1 && ShowsOneList()) {
            if (m_wndOrders.GetSafeHwnd() != NULL)
                m_wndOrders.ShowWindow(SW_HIDE);
            if (m_wndMatches.GetSafeHwnd() != NULL)
                m_wndMatches.ShowWindow(SW_SHOW);
        }
        // When both lists show, columns and number format are applied with the order answer only.
        if (pStyle != nullptr && ShowsOneList())
            pStyle->ApplyColumns();
        if (m_pMatchProvider)
            m_pMatchProvider->OnQueryResult();
        if (pStyle != nullptr && ShowsOneList())
            pStyle->ApplyNumberFormat();
        if (m_pMatchProvider)
            m_pMatchProvider->ApplyDefaultSort();
        if (m_wndMatches.GetSafeHwnd() != NULL) {
            m_wndMatches.Populate();
            m_wndMatches.ExpandAll();
            FitColumns(m_wndMatches);
        }
        m_nLastMatchSeq = MarkNewRows(&m_wndMatches, m_nLastMatchSeq, m_pMatchProvider.get(), TRUE);
    }
    // Reached for each answer, so with two queries running the first to finish already enables the
    // button.
    EnableQueryButton(TRUE);
    return 1;
}

void CQuickReportPaneImpl::RefreshList(int nList)
{
    // Shows a list again without fetching a result, otherwise in the order OnRequestDone uses. Any
    // number besides 0 and 2 means the match list, for which the style's columns and format are
    // not applied.
    const BOOL bOrders = nList == 0 || nList == 2;
    CMutReportCtrl& list = bOrders ? m_wndOrders : m_wndMatches;
    CQuickReportProvider* pProvider = bOrders ? m_pOrderProvider.get() : m_pMatchProvider.get();
    if (bOrders)
        if (CQuickReportLayoutStyle* pStyle = GetLayoutStyle()) {
            pStyle->ApplyColumns();
            pStyle->ApplyNumberFormat();
        }
    if (pProvider != nullptr)
        pProvider->ApplyDefaultSort();
    if (list.GetSafeHwnd() != NULL) {
        list.Populate();
        list.ExpandAll();
        // Unlike after a query, the list is scrolled back to its first row.
        list.SetTopRow(0);
        FitColumns(list);
    }
    if (bOrders)
        m_nLastOrderSeq = MarkNewRows(&list, m_nLastOrderSeq, pProvider, FALSE);
    else
        m_nLastMatchSeq = MarkNewRows(&list, m_nLastMatchSeq, pProvider, TRUE);
}

void CQuickReportPaneImpl::OnSize(UINT nType, int cx, int cy)
{
    // A minimized or empty window has no area to place controls in, so the last placement is kept.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    if (CQuickReportLayoutStyle* pStyle = GetLayoutStyle())
        pStyle->LoadSplitter();
    LayoutControls(CRect(0, 0, cx, cy));
    m_pDialog->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CQuickReportPaneImpl::LayoutControls(CRect rect)
{
    if (CQuickReportLayoutStyle* pStyle = GetLayoutStyle())
        pStyle->LayoutControls(&rect);
}

void CQuickReportPaneImpl::Relayout()
{
    m_bCheckAll = 0;
    CQuickReportLayoutStyle* pStyle = GetLayoutStyle();
    if (pStyle != nullptr)
        pStyle->Apply();
    // The kind buttons and the notice icon depend on the accounts, so they are set after the style
    // and have the last word over what it showed.
    UpdateKindButtonStates();
    UpdateNoticeIconState();
    if (pStyle != nullptr)
        pStyle->LoadSplitter();
    if (m_pDialog->GetSafeHwnd() == NULL)
        return;
    // The rest needs a client area; before the window exists only the style and the button states
    // are brought up to date.
    CRect rc;
    m_pDialog->GetClientRect(&rc);
    LayoutControls(rc);
    FitColumns(m_wndMatches);
    FitColumns(m_wndOrders);
    m_pDialog->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CQuickReportPaneImpl::OnPaint()
{
    if (CQuickReportLayoutStyle* pStyle = GetLayoutStyle())
        pStyle->OnPaint();
}

void CQuickReportPaneImpl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CQuickReportLayoutStyle* pStyle = GetLayoutStyle())
        pStyle->OnLButtonDown(nFlags, point);
}

void CQuickReportPaneImpl::OnLButtonUp(UINT, CPoint)
{
    // The capture is released only if the dialog itself holds it, so another window's capture is
    // not broken.
    if (CWnd::GetCapture() == m_pDialog)
        ReleaseCapture();
}

void CQuickReportPaneImpl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (CQuickReportLayoutStyle* pStyle = GetLayoutStyle())
        pStyle->OnMouseMove(nFlags, point);
}

LRESULT CQuickReportPaneImpl::OnSortChanged(NMHDR* pNotify, LRESULT* pResult)
{
    // Layout 2 shows the order list alone.
    const int nLayout = GetLayout();
    CQuickReportProvider* pProvider = nLayout == 0 || nLayout == 2 ? m_pOrderProvider.get()
        : nLayout == 1                                            ? m_pMatchProvider.get()
                                                                  : nullptr;
    // A layout that neither provider serves gets its own number back, and nothing is sorted.
    if (pProvider == nullptr)
        return nLayout;
    pProvider->SortRows(pNotify, pResult);
    return 0;
}

LRESULT CQuickReportPaneImpl::OnHeaderCommand(WPARAM wParam, LPARAM lParam)
{
    auto* pColumn = reinterpret_cast<CXTPReportColumn*>(wParam);
    const int nLayout = GetLayout();
    CQuickReportProvider* pProvider = nullptr;
    // With both lists in use the column tells which list was meant. A null column, or one from any
    // list but the matches, goes to the order provider.
    if (ServesOrders(nLayout) && ServesMatches(nLayout)) {
        CXTPReportControl* pList = pColumn != nullptr ? pColumn->GetControl() : nullptr;
        pProvider = pList == &m_wndMatches ? m_pMatchProvider.get() : m_pOrderProvider.get();
    } else if (ServesOrders(nLayout)) {
        pProvider = m_pOrderProvider.get();
    } else if (ServesMatches(nLayout)) {
        pProvider = m_pMatchProvider.get();
    }
    // Without a provider the answer is -1.
    return pProvider != nullptr ? pProvider->SetSortItem(pColumn, lParam) : -1;
}

LRESULT CQuickReportPaneImpl::OnItemHitTest(WPARAM nItem, LPARAM lParam)
{
    if (!ServesOrders(GetLayout()) || !m_pOrderProvider)
        return 0;
    // lParam carries the address of a point, so the message has to be sent rather than posted,
    // with the point alive until the call returns.
    return m_pOrderProvider->HitTestLink(static_cast<int>(nItem), reinterpret_cast<CPoint*>(lParam));
}

LRESULT CQuickReportPaneImpl::OnOrderItemClick(NMHDR* pNotify, LRESULT* pResult)
{
    if (m_pOrderProvider)
        m_pOrderProvider->OnLinkClick(pNotify, pResult);
    return 0;
}

LRESULT CQuickReportPaneImpl::OnOrderListNotify(NMHDR* pNotify, LRESULT* pResult)
{
    const int nLayout = GetLayout();
    // As in OnSortChanged, the layout number goes back when the orders are not served; 0 follows
    // once the provider has prepared the item.
    if (!ServesOrders(nLayout) || !m_pOrderProvider)
        return nLayout;
    m_pOrderProvider->PrepareItem(pNotify, pResult);
    return 0;
}

void CQuickReportPaneImpl::OnMatchListClick(NMHDR*)
{
}
