/*
 * Holds the window of an order pane, either a trade bar or a web page, and carries orders and
 * service events to it. SetKind and SetTSID are expected before CreateContent, which makes the
 * window for the kind and attaches it to the pane. Orders then enter through FillTradeBar, which
 * switches the bar's page first, or through FillWebTrade, which packs them into the page's
 * address. NotifyTradeEvent reports to the service's own program, if it names one. The service id
 * is shared by these paths: it selects the connection state, the configuration values and the
 * trade types.
 */
#include "trade/workspace/TradePane.h"

#include "base/BrowserUtil.h"
#include "base/FileUtil.h"
#include "base/NavigateInExplorer.h"
#include "base/ModuleMgr.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/TSConfig.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/core/PathMap.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/workspace/MutView.h"
#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muTrade/TradeUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muUtil/UrlEncoder.h"
#include "panes/reports/TradeReportPane.h"
#include "trade/TradeSvcMuc2.h"
#include "trade/WebLink.h"

IMPLEMENT_DYNCREATE(CTradePane, CXTPDockingPane)

namespace {
const CMULog s_log;
// What a web trade window shows before a login and after a logout.
const char kBlankPage[] = "about:blank";
// The order pane's bar: an order page that sends at once, without quotes.
const int kPaneBarMode = 2;
// The trade manager's states of a logged-in service.
const int kServiceLoggedIn = 2;
const int kServiceReady = 3;
} // namespace

CTradePane::CTradePane() : m_nKind(TRADEPANE_KIND_BAR), m_pDialog(nullptr) {}

// The id is stored first because TakeServiceState reads it. The bar keeps its trade type and
// changes only the service.
void CTradePane::SetTSID(LPCTSTR lpszTSID)
{
    m_strTSID = lpszTSID != nullptr ? lpszTSID : "";
    m_tradeBar.ChangeTrade(m_tradeBar.GetTradeType(), m_strTSID);
    TakeServiceState();
}

// A bar that comes to its service after the service's login, as a main
// window opened then makes it, hears of the login no more: it takes it now.
void CTradePane::TakeServiceState()
{
    CTradeBarCtxBase* pPage = m_tradeBar.GetSafeHwnd() != nullptr ? m_tradeBar.GetActiveTradeDlg() : nullptr;
    if (pPage == nullptr || m_strTSID.IsEmpty())
        return;
    const int nState = DealMgr()->TradeConnState(ZKPFindTS(m_strTSID));
    if (nState != kServiceLoggedIn && nState != kServiceReady)
        return;
    // The page hears of the state before its accounts are synchronised, the same order a login
    // takes in the pane manager.
    pPage->OnServiceState(m_strTSID, nState, 0);
    pPage->SyncAccount();
}

// Can be called again: a window that has a handle is reused, so a second call only shows and
// attaches it, and navigates the web page when bKeep is FALSE.
BOOL CTradePane::CreateContent(CWnd* pParent, BOOL bKeep)
{
    if (pParent == nullptr || (m_nKind != TRADEPANE_KIND_BAR && m_nKind != TRADEPANE_KIND_WEB))
        return FALSE;
    CWnd* pContent = nullptr;
    if (m_nKind == TRADEPANE_KIND_WEB) {
        if (m_webTrade.GetSafeHwnd() == nullptr
            && !m_webTrade.Create(CRect(0, 0, 0, 0), pParent, TRADEPANE_WEB_ID, 0, 0, WS_VISIBLE | WS_CLIPCHILDREN))
            return FALSE;
        SetMinTrackSize(CSize(100, 55));
        if (!bKeep)
            NavigateWebTrade();
        pContent = &m_webTrade;
    } else {
        if (m_tradeBar.GetSafeHwnd() == nullptr) {
            if (!CMutView::CreateTradeBar(m_strTSID, &m_tradeBar, pParent, kPaneBarMode, FALSE))
                return FALSE;
            // The bar knows its sizes only once it exists, so the pane's limits are taken here and
            // not in the constructor.
            CSize szMin;
            CSize szMax;
            m_tradeBar.GetMinMaxSize(szMin, szMax);
            SetMinTrackSize(szMin);
            SetMaxTrackSize(szMax);
            TakeServiceState();
        }
        pContent = &m_tradeBar;
    }
    // With bKeep the old window is not detached and the other kind's window keeps its visibility.
    if (!bKeep) {
        Detach();
        ShowContent(m_nKind);
    }
    pContent->ShowWindow(SW_SHOW);
    Attach(pContent);
    return TRUE;
}

void CTradePane::ShowContent(int nKind)
{
    if (m_tradeBar.GetSafeHwnd() != nullptr)
        m_tradeBar.ShowWindow(nKind == TRADEPANE_KIND_BAR ? SW_SHOW : SW_HIDE);
    if (m_webTrade.GetSafeHwnd() != nullptr)
        m_webTrade.ShowWindow(nKind == TRADEPANE_KIND_WEB ? SW_SHOW : SW_HIDE);
}

// The test is on the argument and not on the pane's own kind, so the caller decides whether the
// bar is reset.
void CTradePane::ResetTradeBar(int nKind)
{
    if (nKind == TRADEPANE_KIND_BAR)
        m_tradeBar.ChangeTrade(MUT_TRADE_RESET);
}

BOOL CTradePane::NavigateWebTrade()
{
    CString strUrl;
    if (m_webTrade.GetSafeHwnd() == nullptr || !DealMgr()->GetServiceValue(m_strTSID, "WebTrade", strUrl))
        return FALSE;
    // Blanks around a configured address are cut before the test, so that they don't decide
    // whether it counts as a web link.
    strUrl.Trim();
    return IsWebLink(strUrl) && m_webTrade.Navigate(strUrl);
}

BOOL CTradePane::OpenServiceHomePage()
{
    CTSPtr<ITSConfig> pConfig = m_strTSID.IsEmpty() ? CTSPtr<ITSConfig>() : DealMgr()->GetConfigObject(m_strTSID);
    ZKP_TEXT_RECORD record {};
    // The record says which text is wanted, so its kind is filled in before the query.
    record.nKind = ZKP_TEXT_WEBLINK;
    if (!pConfig || !pConfig->QueryText(&record))
        return FALSE;
    CString strLink(record.szText);
    strLink.Trim();
    return IsWebLink(strLink) && NavigateInExplorer(strLink, CString(), CString(), CString());
}

void CTradePane::ResetWebTrade()
{
    if (m_webTrade.GetSafeHwnd() != nullptr)
        m_webTrade.Navigate(kBlankPage);
}

BOOL CTradePane::ShowFloating(BOOL bHide, BOOL bShow)
{
    CXTPDockingPaneTabbedContainer* pContainer = GetTabbedContainer();
    CXTPDockingPaneMiniWnd* pMini = pContainer != nullptr ? pContainer->GetMiniWnd() : nullptr;
    if (pMini == nullptr || pMini->m_hWnd == nullptr)
        return FALSE;
    BOOL bVisible = pMini->IsWindowVisible();
    // bHide wins when both flags are set; with neither, the present visibility is turned round.
    // SW_SHOWNA shows the window without activating it.
    if (bHide)
        bVisible = FALSE;
    else if (bShow)
        bVisible = TRUE;
    else
        bVisible = !bVisible;
    pMini->ShowWindow(bVisible ? SW_SHOWNA : SW_HIDE);
    return TRUE;
}

CString CTradePane::GetDisplayName() const
{
    if (m_strTSID.IsEmpty() || GetModuleMgr() == nullptr || GetMgrZK() == nullptr)
        return CString();
    CMgrZK2* pZK = GetMgrZK();
    // A negative index means the module does not list the service, and the name stays empty.
    const int nIndex = pZK->FindServiceIndex(m_strTSID);
    CTradeSvcMuc2* pService = nIndex >= 0 ? pZK->GetService(nIndex) : nullptr;
    return pService != nullptr ? pService->GetName() : CString();
}

BOOL CTradePane::CreateReportDialog(CTradeReportPane& dialog, CWnd* pParent)
{
    if (m_nKind != TRADEPANE_KIND_REPORT || pParent == nullptr)
        return FALSE;
    if (dialog.GetSafeHwnd() == nullptr && !dialog.Create(pParent)) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradePane::CreateReportDialog() - no dialog %d", IDD_TRADEREPORTPANE);
        return FALSE;
    }
    // Attached only while the pane holds no valid window; a repeated call merely stores the
    // pointer again.
    if (!IsValid())
        Attach(&dialog);
    m_pDialog = &dialog;
    return TRUE;
}

CTradeBarCtxBase* CTradePane::SelectTradeForOrder(const COrder& order)
{
    // The order's type is translated to a trade type, and the bar has to accept that type before
    // its active page is the right one for the order.
    if (m_nKind != TRADEPANE_KIND_BAR
        || !m_tradeBar.ChangeTrade(CTradeUtility::TransTTToTradeType(order.GetOrderType()), m_strTSID))
        return nullptr;
    return m_tradeBar.GetActiveTradeDlg();
}

BOOL CTradePane::FillTradeBar(const COrder& order)
{
    CTradeBarCtxBase* pPage = SelectTradeForOrder(order);
    if (pPage == nullptr)
        return FALSE;
    // The price is changed in a copy, so the caller's order still says MUT_NO_PRICE.
    COrder filled = order;
    if (filled.GetPrice() == MUT_NO_PRICE)
        filled.SetPrice(0.0);
    return pPage->LoadOrder(filled);
}

// A price of 12.5 is formatted as "12.5000" before TrimNumberString sees it, while MUT_NO_PRICE
// leaves "price=" without a value.
CString CTradePane::WebTradeAddress(const CString& strBase, const COrder& order)
{
    CString strPrice;
    if (order.GetPrice() != MUT_NO_PRICE)
        strPrice.Format("%.4f", order.GetPrice());
    CStrUtil::TrimNumberString(strPrice);
    CString strAddress;
    // The first parameter is joined with '&' when the base already has a '?', else with '?'. Only
    // the symbol is URL-encoded; the other values are numbers or a single letter, 'N' for a side
    // of 0.
    strAddress.Format("%s%csymbol=%s&side=%c&price=%s&qty=%d&type=%d", strBase.GetString(),
        strBase.Find('?') >= 0 ? '&' : '?', CUrlEncoder::Encode(order.GetSymbol()).GetString(),
        order.GetSide() != 0 ? order.GetSide() : 'N',
        strPrice.GetString(), order.GetQuantity(), order.GetOrderType());
    return strAddress;
}

BOOL CTradePane::FillWebTrade(const COrder& order)
{
    CString strUrl;
    if (m_webTrade.GetSafeHwnd() == nullptr || !DealMgr()->GetServiceValue(m_strTSID, "WebTrade", strUrl))
        return FALSE;
    strUrl.Trim();
    return IsWebLink(strUrl) && m_webTrade.Navigate(WebTradeAddress(strUrl, order));
}

BOOL CTradePane::NotifyTradeFocus()
{
    CString strText;
    const COrder* pOrder = m_tradeBar.GetSafeHwnd() != nullptr ? m_tradeBar.GetActiveTradeDlg()->GetLoadedOrder() : nullptr;
    if (pOrder != nullptr)
        strText.Format("%d:%d", pOrder->m_nDeal, pOrder->GetOrderType());
    else
        strText.Format("%d", m_tradeBar.GetTradeType());
    return NotifyTradeEvent("F", strText);
}

// "trade.exe" passes; "..", "bin\trade.exe" and "C:trade.exe" do not, the last because a colon can
// name a drive.
BOOL CTradePane::IsPlainFileName(const CString& strName)
{
    return !strName.IsEmpty() && strName != "." && strName != ".." && strName.FindOneOf("/\\:") < 0;
}

BOOL CTradePane::NotifyTradeEvent(LPCTSTR pszKind, LPCTSTR pszText)
{
    CString strProgram;
    // Trim changes strProgram in place, so the name test and the path below both use the trimmed
    // name.
    if (!DealMgr()->GetServiceValue(m_strTSID, "TradeExe", strProgram) || strProgram.Trim().IsEmpty())
        return FALSE;
    if (!IsPlainFileName(strProgram)) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradePane::NotifyTradeEvent() - %s names a folder", strProgram.GetString());
        return FALSE;
    }
    CString strEvent;
    // Kind "F", service "T1" and text "1:0" give "F:T1:1:0"; the text comes last because it can
    // hold colons itself.
    strEvent.Format("%s:%s:%s", pszKind != nullptr ? pszKind : "", m_strTSID.GetString(), pszText != nullptr ? pszText : "");
    return StartProgramDirect({ZulNativePath(GetAppPath() + "\\" + strProgram), strEvent.GetString()});
}
