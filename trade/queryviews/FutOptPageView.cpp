#include "trade/queryviews/FutOptPageView.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "trade/editions/ViewNotices.h"
#include "trade/queryviews/QueryListView.h"
#include "trade/workspace/MutView.h"

IMPLEMENT_DYNAMIC(CFutOptPageView, CViewTitleBase)

BEGIN_MESSAGE_MAP(CFutOptPageView, CViewTitleBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

// The quote notice of a trade: the kind that can move the account.
const WPARAM kTradeQuote = 5;
// The login server's notices of new symbol lists.
const WPARAM kListsChanged1 = 8;
const WPARAM kListsChanged2 = 9;
const int kTradeNoticeMask = 7;
const int kSymbolListKind = 2;

}

CFutOptPageView::CFutOptPageView(UINT nIDTemplate) : CViewTitleBase(nIDTemplate)
{
    m_bAutoQuery = true;
}

CFutOptPageView::~CFutOptPageView() = default;

int CFutOptPageView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTitleBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndPage.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, FUTOPTPAGE_WND_ID))
        return -1;
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CFutOptPageView::OnDestroy()
{
    CViewTitleBase::OnDestroy();
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    KillTimer(FUTOPTPAGE_TIMER);
    m_wndPage.DestroyWindow();
}

void CFutOptPageView::OnSize(UINT nType, int cx, int cy)
{
    CViewTitleBase::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        UpdateLayout();
}

LRESULT CFutOptPageView::PaintBuffered()
{
    return PaintGradient();
}

BOOL CFutOptPageView::UpdateLayout()
{
    if (m_wndPage.m_hWnd == NULL)
        return TRUE;
    CRect rc;
    GetClientRect(&rc);
    ExcludeFooter(&rc);
    if (CWnd* pTop = GetDlgItem(FUTOPTPAGE_TOP_ID)) {
        CRect rcTop;
        pTop->GetWindowRect(&rcTop);
        ScreenToClient(&rcTop);
        rc.top = rcTop.top;
    }
    if (!rc.IsRectEmpty())
        m_wndPage.MoveWindow(&rc);
    return TRUE;
}

BOOL CFutOptPageView::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

void CFutOptPageView::EnableControls(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

void CFutOptPageView::LoadSymbolLists()
{
    m_strSymbolLists = ",";
    CMUSymbolListMgr* pLists = StockMgr() != nullptr ? StockMgr()->GetSymbolListMgr() : nullptr;
    for (int i = 0; pLists != nullptr && i < pLists->GetMUSymbolListCount(kSymbolListKind); ++i) {
        MUSymbolListInfo info {};
        CString strCodes;
        if (pLists->GetMUSymbolListInfo(i, &info, kSymbolListKind)
            && pLists->GetSymbolListIDs(kSymbolListKind, info.m_szID, strCodes, nullptr) && !strCodes.IsEmpty())
            m_strSymbolLists += strCodes + ",";
    }
}

CString CFutOptPageView::PageHtml(const CString& strText)
{
    if (strText.Find('<') >= 0)
        return strText;
    CString strEscaped = strText;
    strEscaped.Replace("&", "&amp;");
    strEscaped.Replace(">", "&gt;");
    return "<pre>" + strEscaped + "</pre>";
}

BOOL CFutOptPageView::IsRequestedAccountShown() const
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    return pAccount != nullptr && !m_strRequestedAccount.IsEmpty() && pAccount->m_strID == m_strRequestedAccount;
}

void CFutOptPageView::ShowPage(const CString& strText)
{
    m_strShown = strText;
    m_wndPage.SetHTML(PageHtml(m_strShown));
}

void CFutOptPageView::EmptyPage()
{
    m_strShown.Empty();
    m_wndPage.SetHTML("");
}

void CFutOptPageView::QueryIfReady()
{
    CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
    CComboBox* pAccounts = GetAccountCombo();
    if (pQuery != nullptr && pQuery->IsWindowEnabled() && pAccounts != nullptr
        && SetAccountIndex(pAccounts->GetCurSel(), TRUE))
        SendQuery();
}

void CFutOptPageView::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CViewTitleBase::OnTradeConnChanged(pszTSID, bConnected);
    if (bConnected) {
        const int nSeconds = GetRefreshInterval();
        if (nSeconds != -1)
            SetTimer(FUTOPTPAGE_TIMER, static_cast<UINT>(nSeconds) * 1000, NULL);
        return;
    }
    KillTimer(FUTOPTPAGE_TIMER);
    ReleaseAnswer();
    EmptyPage();
}

BOOL CFutOptPageView::IsShownTab() const
{
    auto* pOwner = dynamic_cast<CMutView*>(GetOwner());
    return pOwner != nullptr && pOwner->GetActiveWnd() == m_hWnd;
}

void CFutOptPageView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != FUTOPTPAGE_TIMER) {
        CViewTitleBase::OnTimer(nIDEvent);
        return;
    }
    if (!IsShownTab()) {
        KillTimer(FUTOPTPAGE_TIMER);
        return;
    }
    if (m_bChanged) {
        m_bChanged = FALSE;
        PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    }
}

BOOL CFutOptPageView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nID == VIEWTITLE_QUERY_ID) {
        SetUserQuery(TRUE);
        QueryIfReady();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && nID == VIEWTITLE_COMBO_ID) {
        OnAccountChange();
        ShowAnswer();
        UpdateLayout();
        return TRUE;
    }
    return CViewTitleBase::OnCommand(wParam, lParam);
}

LRESULT CFutOptPageView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case VIEWTITLE_WM_ACCOUNT_CHANGED:
        // Without an interval the page is asked for by the user only.
        if (GetRefreshInterval() != -1 && IsRequeryBroadcast(this, wParam, lParam, QUERYLIST_FUTOPT_DATA)) {
            SetUserQuery(FALSE);
            QueryIfReady();
        }
        return 1;
    case MUT_WM_QUOTE_NOTIFY: {
        const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
        if (wParam == kTradeQuote && pszSymbol != nullptr && *pszSymbol != '\0'
            && m_strSymbolLists.Find("," + CString(pszSymbol) + ",") >= 0)
            m_bChanged = TRUE;
        return 1;
    }
    case MUT_WM_TRADE_NOTIFY:
        return OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam), kTradeNoticeMask);
    case MUT_WM_LOGIN_NOTIFY:
        if (wParam == kListsChanged1 || wParam == kListsChanged2) {
            LoadSymbolLists();
            m_bChanged = TRUE;
        }
        return 1;
    default:
        return CViewTitleBase::WindowProc(message, wParam, lParam);
    }
}
