#include "html/HtmlViewWnd.h"

#include "base/BrowserUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "base/MainWindow.h"
#include "html/DownloadRunDlg.h"
#include "html/HtmlMenuState.h"
#include "html/LoginUserInfo.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>
#include <new>

IMPLEMENT_DYNCREATE(CHtmlViewWnd, CChildViewWnd)

namespace {

const CMULog s_log;

const int kAreaField = 136;
const int kNoValue = static_cast<int>(0x80000000);
const UINT kIdsDataSet = 10018;
const UINT kIdsWebPage = 40000;
const int kUserInfoSize = 1024;
const int kDataKindSize = 20;
const int kDataItemSize = 17;
const UINT kCmdCopy = 6113;
const UINT kCmdPrevSymbol = 6204;
const UINT kCmdNextSymbol = 6205;
const UINT kCmdTickPage = 6477;
const UINT kCmdKLinePage = 6478;

// A credential in a log line: its length only.
CString Masked(const CString& strValue)
{
    CString strMasked;
    strMasked.Format("***(%d)", strValue.GetLength());
    return strMasked;
}

CString ResourceText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

CString HtmlHost()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetHtmlHost() : CString();
}

// The host part of the configured HTML server ("127.0.0.1:47380/html" ->
// "127.0.0.1:47380"), which is what an address must name.
CString HtmlServerHost()
{
    CString strHost = HtmlHost();
    int nSlash = strHost.Find('/');
    return nSlash >= 0 ? strHost.Left(nSlash) : strHost;
}

// The text between "://" and the next "/", ":" kept.
CString AuthorityOf(const CString& strUrl)
{
    int nScheme = strUrl.Find("://");
    if (nScheme < 0)
        return CString();
    CString strRest = strUrl.Mid(nScheme + 3);
    int nEnd = strRest.FindOneOf("/?#");
    return nEnd >= 0 ? strRest.Left(nEnd) : strRest;
}

} // namespace

CString CHtmlViewWnd::GetHtmlServerHost()
{
    return HtmlServerHost();
}

// Its authority is the host, or the host with the default port when the
// host names none.
BOOL CHtmlViewWnd::IsOnHtmlServer(const CString& strUrl)
{
    CString strHost = HtmlServerHost();
    if (strHost.IsEmpty())
        return FALSE;
    CString strAuthority = AuthorityOf(strUrl);
    int nAt = strAuthority.ReverseFind('@');
    if (nAt >= 0)
        return FALSE;
    return strAuthority.CompareNoCase(strHost) == 0;
}

namespace {

// The cookie site of an address on the HTML server: the address up to and
// including the host.
CString CookieSite(const CString& strUrl)
{
    int nScheme = strUrl.Find("://");
    return strUrl.Left(nScheme + 3) + AuthorityOf(strUrl) + "/";
}

void SplitComma(const CString& strText, CStringArray& parts)
{
    parts.RemoveAll();
    int nStart = 0;
    while (nStart <= strText.GetLength()) {
        int nEnd = strText.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strText.GetLength();
        CString strPart = strText.Mid(nStart, nEnd - nStart);
        strPart.Trim();
        if (!strPart.IsEmpty())
            parts.Add(strPart);
        nStart = nEnd + 1;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CHtmlViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbolChosen)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChanged)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteData)
    ON_MESSAGE(WM_MUHTML_OTHER_NOTICE, OnForeignContent)
    ON_COMMAND(kCmdCopy, OnCopy)
    ON_UPDATE_COMMAND_UI(kCmdCopy, OnUpdateAlwaysOn)
    ON_UPDATE_COMMAND_UI(6203, OnUpdateAlwaysOn)
    ON_COMMAND_RANGE(kCmdPrevSymbol, kCmdNextSymbol, OnStepSymbol)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdPrevSymbol, kCmdNextSymbol, OnUpdateStepSymbol)
    ON_COMMAND_RANGE(kCmdTickPage, kCmdKLinePage, OnSymbolPage)
    ON_UPDATE_COMMAND_UI_RANGE(5022, 5023, OnUpdateAlwaysOff)
    ON_UPDATE_COMMAND_UI_RANGE(6102, 6104, OnUpdateAlwaysOff)
    ON_UPDATE_COMMAND_UI_RANGE(6105, 6107, OnUpdateAlwaysOff)
    ON_UPDATE_COMMAND_UI_RANGE(6108, 6112, OnUpdateAlwaysOff)
    ON_UPDATE_COMMAND_UI_RANGE(6114, 6116, OnUpdateAlwaysOff)
    ON_UPDATE_COMMAND_UI(6118, OnUpdateAlwaysOff)
END_MESSAGE_MAP()

CHtmlViewWnd::CHtmlViewWnd()
    : m_mapDataKind(10)
    , m_mapDataItem(10)
    , m_mapDataName(10)
    , m_mapDataCache(10)
    , m_listPool(0)
    , m_symbolPool(0)
{
}

CHtmlViewWnd::~CHtmlViewWnd()
{
    delete m_pDownloadDlg;
    delete m_pHelpMenu;
}

BOOL CHtmlViewWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    BOOL bOk = CChildViewWnd::PreCreateWindow(cs);
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return bOk;
}

int CHtmlViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CSysParam* pParam = GetSysParam();
    m_nFontSize = pParam != NULL ? pParam->GetDefaultFontSize() : 0;
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain == NULL)
        return -1;
    m_pHtml = pMain->GetActiveHtmlCtrl();
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL) {
        m_hHtmlWnd = m_pHtml->GetSafeHwnd();
        m_pHtml->SetHtmlExternal(this);
        m_pHtml->SetScriptHost(HtmlServerHost());
        m_pHtml->SetParent(this);
        m_pHtml->Navigate2("about:blank");
        m_pHtml->ShowWindow(SW_SHOW);
        m_pHtml->Set3DBorder(FALSE);
        m_pHtml->SetMenuFilter(16);
    }
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    m_pDownloadDlg = new (std::nothrow) CDownloadRunDlg(this);
    m_pHelpMenu = new (std::nothrow) CHtmlMenuState();
    return 0;
}

void CHtmlViewWnd::OnDestroy()
{
    // A main window that closes destroys its controls before its children:
    // then there is nothing left to give back.
    if (m_hHtmlWnd == NULL || !::IsWindow(m_hHtmlWnd) || CWnd::FromHandlePermanent(m_hHtmlWnd) != m_pHtml)
        m_pHtml = NULL;
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL) {
        CStringArray args;
        FireEvent("OnZulExternalonunload", args);
        m_pHtml->SetHtmlExternal(NULL);
        m_pHtml->ShowWindow(SW_HIDE);
        m_pHtml->Stop();
        m_pHtml->Navigate2("about:blank");
        IMainWindow* pMain = GetMainWindowOf(this);
        if (pMain != NULL && pMain->GetFrameWnd()->GetSafeHwnd() != NULL && !pMain->IsClosing())
            m_pHtml->SetParent(pMain->GetFrameWnd());
        m_pHtml->ReturnHandler();
    }
    RemoveAllHtmlData();
    RemoveQuoteList();
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CChildViewWnd::OnDestroy();
}

void CHtmlViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_pHtml == NULL || m_pHtml->GetSafeHwnd() == NULL)
        return;
    MoveHtmlCtrl(cx, cy);
}

void CHtmlViewWnd::OnSetFocus(CWnd*)
{
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->SetFocusToDocument();
}

void CHtmlViewWnd::InitialUpdate()
{
    CChildViewWnd::InitialUpdate();
    CmuDoc* pDoc = GetDocument();
    if (pDoc == NULL) {
        m_strUrl.Empty();
        return;
    }
    m_strUrl = pDoc->GetWebUrl();
    StripListSuffix(m_strUrl);
    CString strSend = m_strUrl;
    if (pDoc->GetPageUrl().GetKind() == PAGEURL_HTTP2)
        strSend.Replace("http2", "http");
    if (m_pHtml == NULL)
        return;
    m_pHtml->SetHtmlExternal(this);
    m_pHtml->SetScriptHost(HtmlServerHost());
    CString strHeaders;
    GetUserKey(m_strUrl, strHeaders);
    ApplyFontSetting(m_nFontSize);
    m_strPrevSymbol.Empty();
    m_strNextSymbol.Empty();
    UpdateStyleName();
    InitKeyPools();
    UpdateKeyboardFilter();
    m_pHtml->SetHeader(strHeaders);
    NavigateWithHeaders(strSend, strHeaders);
}

void CHtmlViewWnd::Print(CDC* pDC, int, int, CPrintInfo*)
{
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->Printing(pDC, 1);
}

BOOL CHtmlViewWnd::GetActiveSymbolID(CString* pID)
{
    if (pID != NULL)
        pID->Empty();
    return FALSE;
}

void CHtmlViewWnd::StripListSuffix(CString& strUrl)
{
    int nBar = strUrl.Find('|');
    if (nBar < 0 || nBar >= strUrl.GetLength())
        return;
    int nList = strUrl.Find("&c", nBar);
    if (nList < 0)
        return;
    strUrl.Delete(nBar, nList - nBar);
}

void CHtmlViewWnd::NavigateUrl(CString strUrl, BOOL bMatchScheme, BOOL bAddIfNew)
{
    CString strHeaders;
    GetUserKey(strUrl, strHeaders);
    ++m_nNavigateCount;
    // Without a page address yet, the view's address is what it was sent to.
    if (!SetDocumentAddress(strUrl, bMatchScheme, bAddIfNew) && m_strPageUrl.IsEmpty())
        m_strUrl = strUrl;
    NavigateWithHeaders(strUrl, strHeaders);
}

CString CHtmlViewWnd::GetPartnerHost()
{
    char szHost[256] = {};
    GetPrivateProfileString("Html", "PartnerHost", "", szHost, sizeof szHost, ZulFindInstallFileWindows("mu.ini"));
    return szHost;
}

void CHtmlViewWnd::NavigateWithHeaders(const CString& strUrl, const CString& strHeaders)
{
    if (strUrl.IsEmpty() || m_pHtml == NULL)
        return;
    CString strSend = strUrl;
    strSend.Replace(";KWHELP", "");
    CString strPartner = GetPartnerHost();
    DWORD dwFlags = !strPartner.IsEmpty() && m_strUrl.Find(strPartner) >= 0 ? 0 : navNoHistory;
    m_pHtml->Navigate(strSend, dwFlags, NULL, strHeaders.IsEmpty() ? NULL : strHeaders.GetString(), NULL, 0);
}

BOOL CHtmlViewWnd::SetDocumentAddress(const CString& strUrl, BOOL bMatchScheme, BOOL)
{
    CmuDoc* pDoc = GetDocument();
    if (m_strPageUrl.IsEmpty() || pDoc == NULL)
        return FALSE;
    CPageUrl oldUrl;
    int nOldKind = oldUrl.Parse(m_strPageUrl);
    CPageUrl newUrl;
    int nNewKind = newUrl.Parse(strUrl);
    if (nNewKind != PAGEURL_HTTP && nNewKind != PAGEURL_HTTP2)
        return FALSE;
    m_strPageUrl.Empty();
    m_strTitle.Empty();
    m_strArea.Empty();
    m_strSymbolID.Empty();
    m_strMode.Empty();
    m_strPrevSymbol.Empty();
    m_strNextSymbol.Empty();
    if (strUrl.Right(4).CompareNoCase(".pdf") == 0)
        return FALSE;
    m_strUrl = strUrl;
    if (bMatchScheme && nNewKind != nOldKind) {
        if (nOldKind == PAGEURL_HTTP)
            m_strUrl.Replace("http2", "http");
        else
            m_strUrl.Replace("http", "http2");
        newUrl.Parse(m_strUrl);
    }
    pDoc->SetTitleText(ResourceText(kIdsWebPage));
    pDoc->SetPageUrl(newUrl);
    pDoc->AddToHistory();
    return TRUE;
}

void CHtmlViewWnd::RecordDocumentAddress(const CString& strUrl, BOOL, BOOL)
{
    CmuDoc* pDoc = GetDocument();
    if (pDoc == NULL)
        return;
    CPageUrl url;
    url.Parse(strUrl);
    pDoc->SetPageUrl(url);
    pDoc->AddToHistory();
}

BOOL CHtmlViewWnd::CanShowSymbol(const CString& strSymbol)
{
    CStaticKey key;
    CString strText;
    return key.GetFieldString(strSymbol, kAreaField, strText, 0) != kNoValue;
}

void CHtmlViewWnd::MoveHtmlCtrl(int cx, int cy)
{
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->MoveWindow(0, 0, cx, cy, TRUE);
}

void CHtmlViewWnd::ShowSymbolPage(const CString& strSymbol)
{
    CmuDoc* pDoc = GetDocument();
    if (pDoc == NULL)
        return;
    CStaticKey key;
    CString strArea;
    if (key.GetFieldString(strSymbol, kAreaField, strArea, 0) == kNoValue)
        return;
    if (strArea.CompareNoCase(m_strArea) != 0) {
        m_strArea = strArea;
        m_strMode.Empty();
    }
    m_strSymbolID = strSymbol;
    CZULXML* pXml = GetZULXML();
    CString strTemplate;
    if (pXml == NULL || !pXml->GetUrlItem(4, strTemplate) || strTemplate.IsEmpty())
        return;
    CString strUrl;
    strUrl.Format(strTemplate, m_strArea.GetString(), m_strSymbolID.GetString(), m_strMode.GetString());
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL)
        strUrl = pApp->ExpandMacros(strUrl);
    if (pDoc->GetPageUrl().GetKind() == PAGEURL_HTTP2 && m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL) {
        m_pHtml->SetScroll(TRUE);
        m_pHtml->PostMessage(WM_MUHTML_RECALC_SCROLL, 0, 0);
    }
    NavigateUrl(strUrl, FALSE, TRUE);
}

BOOL CHtmlViewWnd::GetUserKey(CString& strUrl, CString& strHeaders)
{
    strHeaders.Empty();
    char szCookie[kUserInfoSize] = {};
    char szUser[kUserInfoSize] = {};
    if (!MUSGetUserInfo(LIF_ZNKEY, szCookie, "", sizeof szCookie) || !MUSGetUserInfo(LIF_USER, szUser, "", sizeof szUser))
        return FALSE;
    // Identification goes to the HTML server's own pages only: any other
    // site a page or a menu names gets neither headers nor cookies.
    if (!IsOnHtmlServer(strUrl))
        return TRUE;
    CString strSite = CookieSite(strUrl);
    strHeaders.Format("HELPTREE: 1\r\nZN-COOKIE: %s\r\nZULUser: %s\r\n", szCookie, szUser);
    InternetSetCookie(strSite, "HELPTREE", "1");
    InternetSetCookie(strSite, "ZN_COOKIE", szCookie);
    InternetSetCookie(strSite, "ZULUser", szUser);
    s_log(MULOG_LEVEL_SUMMARY).Write("CHtmlViewWnd::GetUserKey() : ZN_COOKIE : %s", Masked(szCookie).GetString());
    s_log(MULOG_LEVEL_SUMMARY).Write("CHtmlViewWnd::GetUserKey() : ZULUser : %s", Masked(szUser).GetString());
    CString strFullID = GetLoginUserInfo(LIF_USERIDFULL);
    if (!strFullID.IsEmpty()) {
        strHeaders += "ZULUser2: " + strFullID + "\r\n";
        InternetSetCookie(strSite, "ZULUser", strFullID);
        s_log(MULOG_LEVEL_SUMMARY).Write("CHtmlViewWnd::GetUserKey() : ZULUser : %s", Masked(strFullID).GetString());
    }
    IAppContext* pApp = GetAppContext();
    CString strVersion = pApp != NULL ? pApp->GetFullVersion() : CString();
    strHeaders += "FullAppVersion: " + strVersion + "\r\n";
    InternetSetCookie(strSite, "FullAppVersion", strVersion);
    s_log(MULOG_LEVEL_SUMMARY).Write("CHtmlViewWnd::GetUserKey() : FullAppVersion : %s", strVersion.GetString());
    CString strInit = GetLoginExtraValue("ZNInitString");
    if (!strInit.IsEmpty()) {
        strHeaders += "ZNInitString: " + strInit + "\r\n";
        InternetSetCookie(strSite, "ZNInitString", strInit);
        s_log(MULOG_LEVEL_SUMMARY).Write("CHtmlViewWnd::GetUserKey() : ZNInitString : %s", Masked(strInit).GetString());
    }
    CWinApp* pWinApp = AfxGetApp();
    CString strDataSet = pApp != NULL && pWinApp != NULL ? pWinApp->GetProfileString("Settings", "DataSet", "") : CString();
    if (strDataSet.IsEmpty())
        strDataSet = ResourceText(kIdsDataSet);
    strHeaders += "DataSet: " + strDataSet + "\r\n";
    InternetSetCookie(strSite, "DataSet", strDataSet);
    s_log(MULOG_LEVEL_SUMMARY).Write("CHtmlViewWnd::GetUserKey() : DataSet : %s", strDataSet.GetString());
    return TRUE;
}

void CHtmlViewWnd::FireEvent(const CString& strName, CStringArray& args)
{
    if (strName.IsEmpty() || m_pHtml == NULL)
        return;
    m_pHtml->FireEvent(strName, args);
}

void CHtmlViewWnd::ApplyFontSetting(int nFontSize)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    CSysParam* pParam = GetSysParam();
    int nBase = nFontSize > 0 ? nFontSize : (pParam != NULL ? pParam->GetDefaultFontSize() : 0);
    if (nBase <= 0)
        nBase = 12;
    // One step of the size table is two pixels here.
    struct {
        LPCSTR mark;
        int steps;
    } const kSizes[] = {{"[FONTSIZE_SMALL]", -1}, {"[FONTSIZE_NORMAL]", 0}, {"[FONTSIZE_LARGE]", 1},
        {"[FONTSIZE_XSMALL]", -2}, {"[FONTSIZE_XXSMALL]", -3}, {"[FONTSIZE_XXXSMALL]", -4}};
    CString strText = pColors->GetPageStyleSheet();
    for (const auto& size : kSizes) {
        CString strSize;
        strSize.Format("%d", std::max(6, nBase + 2 * size.steps));
        strText.Replace(size.mark, strSize);
    }
    m_strStyleText = strText;
}

void CHtmlViewWnd::UpdateStyleName()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL)
        m_strStyleName.Format("STYLE%d", pColors->GetStyle());
}

void CHtmlViewWnd::UpdateKeyboardFilter()
{
    CSysParam* pParam = GetSysParam();
    if (m_pHtml != NULL)
        m_pHtml->SetbFilterKeyboard(pParam != NULL ? pParam->GetKeyBoardType() : 0);
}

BOOL CHtmlViewWnd::PrintPage()
{
    if (m_pHtml != NULL)
        m_pHtml->ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER);
    return TRUE;
}

BOOL CHtmlViewWnd::PrintPreviewPage()
{
    if (m_pHtml != NULL)
        m_pHtml->ExecWB(OLECMDID_PRINTPREVIEW, OLECMDEXECOPT_PROMPTUSER);
    return TRUE;
}

BOOL CHtmlViewWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && HandleKey(static_cast<UINT>(pMsg->wParam)))
        return TRUE;
    if (CChildViewWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (m_pHtml == NULL || m_pHtml->GetSafeHwnd() == NULL || m_strUrl.IsEmpty())
        return FALSE;
    auto* pView = dynamic_cast<CView*>(GetParent());
    CFrameWnd* pFrame = pView != NULL ? pView->GetParentFrame() : NULL;
    if (pFrame != NULL && pFrame->PreTranslateMessage(pMsg))
        return TRUE;
    CSysParam* pParam = GetSysParam();
    if (pMsg->message == WM_KEYDOWN && pParam != NULL && pParam->GetKeyBoardType() == 1
        && OnHotKey(static_cast<UINT>(pMsg->wParam)))
        return TRUE;
    // The page's own keys (copy, select all, scrolling) go to the control.
    return FALSE;
}

LRESULT CHtmlViewWnd::OnRefresh(WPARAM, LPARAM)
{
    if (m_pHtml != NULL) {
        m_pHtml->MoveScrollBar(0, 1);
        m_pHtml->ClearScrollInfo();
    }
    ResetHtmlData();
    RefreshPageQuotes();
    if (m_pHtml != NULL) {
        m_pHtml->Refresh();
        if (m_pHtml->GetSafeHwnd() != NULL)
            m_pHtml->PostMessage(WM_MUHTML_RECALC_SCROLL, 0, 0);
    }
    return 0;
}

LRESULT CHtmlViewWnd::OnSymbolChosen(WPARAM wParam, LPARAM)
{
    LPCTSTR pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pszSymbol != NULL)
        ShowSymbolPage(pszSymbol);
    return 1;
}

LRESULT CHtmlViewWnd::OnColorSetChanged(WPARAM, LPARAM)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (!m_bStyleSheet || pColors == NULL)
        return 0;
    int nStyle = pColors->GetStyle();
    UpdateStyleName();
    ApplyFontSetting(m_nFontSize);
    CStringArray args;
    FireEvent("OnSetCSS", args);
    if (m_pHtml != NULL) {
        m_pHtml->SetScrollBarColor(nStyle);
        if (m_pHtml->GetSafeHwnd() != NULL)
            m_pHtml->Invalidate();
    }
    return 0;
}

LRESULT CHtmlViewWnd::OnForeignContent(WPARAM wParam, LPARAM)
{
    LPCTSTR pszUrl = reinterpret_cast<LPCTSTR>(wParam);
    if (pszUrl != NULL && *pszUrl != '\0')
        OpenUrlInDefaultBrowser(pszUrl);
    return 0;
}

void CHtmlViewWnd::OnCopy()
{
    if (m_pHtml != NULL)
        m_pHtml->Copy();
}

void CHtmlViewWnd::OnUpdateAlwaysOn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CHtmlViewWnd::OnUpdateAlwaysOff(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CHtmlViewWnd::OnStepSymbol(UINT nID)
{
    const CString& strSymbol = nID == kCmdPrevSymbol ? m_strPrevSymbol : m_strNextSymbol;
    if (!strSymbol.IsEmpty())
        ShowSymbolPage(strSymbol);
}

void CHtmlViewWnd::OnUpdateStepSymbol(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!(pCmdUI->m_nID == kCmdPrevSymbol ? m_strPrevSymbol : m_strNextSymbol).IsEmpty());
}

void CHtmlViewWnd::OnSymbolPage(UINT nID)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain == NULL || m_strSymbolID.IsEmpty() || !CanShowSymbol(m_strSymbolID))
        return;
    pMain->OpenNamedPage(m_strSymbolID, nID == kCmdTickPage ? TRUE : FALSE, -1);
}

// Page calls.

void CHtmlViewWnd::OnPageInfo(const CString& strUrl, const CString& strTitle)
{
    CmuDoc* pDoc = GetDocument();
    if (pDoc == NULL)
        return;
    int nKind = pDoc->GetPageUrl().GetKind();
    m_strTitle = strTitle;
    CString strPlain = m_strPageUrl;
    strPlain.Replace("http2", "http");
    if (m_strPageUrl.IsEmpty() || (m_strPageUrl != strUrl && strPlain != strUrl)) {
        m_strPageUrl = strUrl;
        if (nKind == PAGEURL_HTTP2 && strUrl.Find("http") >= 0 && m_strPageUrl.Find("http2") < 0)
            m_strPageUrl.Replace("http", "http2");
        if (!m_strTitle.IsEmpty())
            pDoc->SetTitleText(m_strTitle);
        RecordDocumentAddress(m_strPageUrl, TRUE, FALSE);
    } else {
        if (!m_strTitle.IsEmpty())
            pDoc->SetTitleText(m_strTitle);
        pDoc->AddToHistory();
    }
    RefreshHelpPane();
}

void CHtmlViewWnd::SetPageKeys(const CString& strArea, const CString& strSymbolID, const CString& strMode)
{
    m_strArea = strArea;
    m_strSymbolID = strSymbolID;
    m_strMode = strMode;
}

void CHtmlViewWnd::SetPageAddress(const CString& strUrl, const CString& strTitle)
{
    m_strPageUrl = strUrl;
    m_strTitle = strTitle;
}

void CHtmlViewWnd::SetPageContext(const CString& strArea, const CString& strSymbolID, const CString& strMode)
{
    SetPageKeys(strArea, strSymbolID, strMode);
    m_strPrevSymbol.Empty();
    m_strNextSymbol.Empty();
}

void CHtmlViewWnd::OnDocumentComplete(const CString& strUrl)
{
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL) {
        CmuDoc* pDoc = GetDocument();
        int nKind = pDoc != NULL ? pDoc->GetPageUrl().GetKind() : 0;
        if (nKind == PAGEURL_HTTP2) {
            m_pHtml->SetScroll(FALSE);
            m_pHtml->SetCustomScrollType(3);
        } else if (nKind == PAGEURL_HTTP) {
            m_pHtml->SetScroll(TRUE);
            m_pHtml->SetCustomScrollType(0);
        }
        m_pHtml->PostMessage(WM_MUHTML_RECALC_SCROLL, 0, 0);
        m_pHtml->SetFocusToDocument();
    }
    s_log(MULOG_LEVEL_TRACE).Write("CHtmlViewWnd::OnDocumentComplete() : Url = %s", strUrl.GetString());
}

void CHtmlViewWnd::OnBeforeNavigate(const CString& strUrl, DWORD, const CString& strTargetFrame, CByteArray&,
    const CString&, BOOL*)
{
    if (strTargetFrame.IsEmpty())
        SetDocumentAddress(strUrl, TRUE, TRUE);
    if (strUrl.Find("http://") >= 0)
        s_log(MULOG_LEVEL_TRACE).Write("CHtmlViewWnd::OnBeforeNavigate() : Url = %s", strUrl.GetString());
}

void CHtmlViewWnd::SetOption(const CString& strKind, const CString& strValue)
{
    if (atoi(strKind) == 0 && atoi(strValue) == 1)
        m_bStyleSheet = TRUE;
}

// Data feeds.

CString CHtmlViewWnd::DataKey(const CString& strA, const CString& strB, const CString& strC)
{
    return "[" + strA + "][" + strB + "][" + strC + "]";
}

BOOL CHtmlViewWnd::IsHtmlDataRegistered(const CString& strA, const CString& strB, const CString& strC) const
{
    CString strKind;
    return m_mapDataKind.Lookup(DataKey(strA, strB, strC), strKind);
}

void CHtmlViewWnd::AddHtmlData(const CString& strA, const CString& strB, const CString& strC)
{
    CString strKey = DataKey(strA, strB, strC);
    CString strKind;
    if (m_mapDataKind.Lookup(strKey, strKind))
        return;
    m_mapDataKind.SetAt(strKey, strA);
    m_mapDataItem.SetAt(strKey, strB);
    m_mapDataName.SetAt(strKey, strC);
    ZNAddHtmlData(strA, strB, strC, 0);
}

void CHtmlViewWnd::RemoveHtmlData(const CString& strA, const CString& strB, const CString& strC)
{
    CString strKey = DataKey(strA, strB, strC);
    CString strKind;
    if (!m_mapDataKind.Lookup(strKey, strKind))
        return;
    m_mapDataKind.RemoveKey(strKey);
    m_mapDataItem.RemoveKey(strKey);
    m_mapDataName.RemoveKey(strKey);
    m_mapDataCache.RemoveKey(strKey);
    ZNRemoveHtmlData(strA, strB, strC);
}

void CHtmlViewWnd::GetHtmlData(const CString& strA, const CString& strB, const CString& strC, CString& strData)
{
    CString strKey = DataKey(strA, strB, strC);
    BOOL bHave = m_mapDataCache.Lookup(strKey, strData);
    if (!bHave) {
        char* pData = NULL;
        int nLength = 0;
        if (ZNGetHtmlData(strA, strB, strC, &pData, &nLength, GetAppId())
            && pData != NULL) {
            strData = CString(pData, nLength);
            m_mapDataCache.SetAt(strKey, strData);
            bHave = TRUE;
        }
        ZNFreeBuffer(pData);
    }
    if (bHave && m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->PostMessage(WM_MUHTML_RECALC_SCROLL, 0, 0);
}

void CHtmlViewWnd::ClearHtmlData(const CString& strA, const CString& strB, const CString& strC)
{
    ZNClearHtmlData(strA, strB, strC);
}

void CHtmlViewWnd::RemoveAllHtmlData()
{
    EndHtmlData(FALSE);
}

void CHtmlViewWnd::ResetHtmlData()
{
    EndHtmlData(TRUE);
}

void CHtmlViewWnd::EndHtmlData(BOOL bClear)
{
    POSITION pos = m_mapDataKind.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        CString strA;
        CString strB;
        CString strC;
        m_mapDataKind.GetNextAssoc(pos, strKey, strA);
        if (!m_mapDataItem.Lookup(strKey, strB) || !m_mapDataName.Lookup(strKey, strC))
            continue;
        ZNRemoveHtmlData(strA, strB, strC);
        if (bClear)
            ZNClearHtmlData(strA, strB, strC);
    }
    m_mapDataKind.RemoveAll();
    m_mapDataItem.RemoveAll();
    m_mapDataName.RemoveAll();
    m_mapDataCache.RemoveAll();
}

void CHtmlViewWnd::InitKeyPools()
{
    m_listPool.Init("");
    m_symbolPool.Init("");
}

void CHtmlViewWnd::ClearPagePool(BOOL bKeep)
{
    if (bKeep)
        return;
    m_symbolPool.ClearPoolStockKey();
    m_mapPoolSymbols.RemoveAll();
    RemoveQuoteList();
}

void CHtmlViewWnd::RefreshPageQuotes()
{
    if (m_hQuoteList != 0)
        m_listPool.UpdateStocksData(1, m_strQuoteList);
    POSITION pos = m_mapPoolSymbols.GetStartPosition();
    while (pos != NULL) {
        CString strSymbol;
        CString strOrder;
        m_mapPoolSymbols.GetNextAssoc(pos, strSymbol, strOrder);
        CStockKey* pKey = m_symbolPool.GetPoolStockKey(strSymbol);
        if (pKey == NULL)
            continue;
        pKey->ClearBuffer(1);
        pKey->UpdateQuote();
        pKey->UpdateData(1);
    }
}

LRESULT CHtmlViewWnd::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    if (nKind != ZNS_HtmlDataChange) {
        OnQuoteNotify(nKind, pRecord);
        return 1;
    }
    if (pRecord == NULL)
        return 1;
    const char* pText = static_cast<const char*>(pRecord);
    CString strA(pText, static_cast<int>(strnlen(pText, kDataKindSize)));
    CString strB(pText + kDataKindSize, static_cast<int>(strnlen(pText + kDataKindSize, kDataItemSize)));
    CString strC(pText + kDataKindSize + kDataItemSize,
        static_cast<int>(strnlen(pText + kDataKindSize + kDataItemSize, ZN_HTMLDATA_NAME_SIZE)));
    CString strKey = DataKey(strA, strB, strC);
    CString strKind;
    if (!m_mapDataKind.Lookup(strKey, strKind) || strKind != strA)
        return 1;
    char* pData = NULL;
    int nLength = 0;
    ZNGetHtmlData(strA, strB, strC, &pData, &nLength, GetAppId());
    m_mapDataCache.SetAt(strKey, pData != NULL ? CString(pData, nLength) : CString());
    ZNFreeBuffer(pData);
    CStringArray args;
    args.Add(strA);
    args.Add(strB);
    args.Add(strC);
    FireEvent("OnHtmlDataChange", args);
    return 1;
}

void CHtmlViewWnd::OnQuoteNotify(int nKind, const void* pRecord)
{
    CString strSymbol;
    if (nKind >= 3 && nKind <= 6 && pRecord != NULL)
        strSymbol = static_cast<const char*>(pRecord);
    if (strSymbol.IsEmpty())
        return;
    if (m_hQuoteList != 0) {
        CStockKey* pKey = m_listPool.GetPoolStockKey(strSymbol);
        if (pKey != NULL && pKey->OnZNSDataNotify(nKind, pRecord) != 0 && nKind >= 1 && nKind <= 5) {
            pKey->UpdateQuote();
            CStringArray args;
            args.Add(strSymbol);
            CString strKind;
            strKind.Format("%d", nKind);
            args.Add(strKind);
            FireEvent("OnSymbolQuoteChange", args);
        }
    }
    CStockKey* pKey = m_symbolPool.GetPoolStockKey(strSymbol);
    if (pKey == NULL || pKey->OnZNSDataNotify(nKind, pRecord) == 0)
        return;
    ZNSymbolNotify record;
    memcpy(&record, pRecord, sizeof record);
    CString strText;
    if (nKind == 3) {
        pKey->UpdateQuote();
        strText = "3:";
    } else if (nKind == 5) {
        strText = "5:";
        int nCount = std::clamp(record.m_lists.m_nCount, 0, static_cast<int>(ZN_TICKLIST_MAX));
        for (int i = 0; i < nCount; ++i) {
            int nList = record.m_lists.m_nLists[i];
            pKey->UpdateTick(nList, 0, 0);
            CString strPair;
            strPair.Format("%d,%d;", nList, pKey->GetTickCurrentIndex(nList));
            strText += strPair;
        }
        if (nCount == 0)
            return;
    } else if (nKind == 6) {
        const ZNRebuiltList& rebuilt = record.m_rebuilt;
        pKey->UpdateTick(rebuilt.m_nList, 0, 0);
        strText.Format("6:%d,%d,%d;", rebuilt.m_nList, rebuilt.m_nFirst, rebuilt.m_nCount);
    } else {
        return;
    }
    CStringArray args;
    args.Add(strSymbol);
    args.Add(strText);
    FireEvent("OnSymbolTickChange", args);
}

BOOL CHtmlViewWnd::AddQuoteList(const CString& strSymbols)
{
    if (m_hQuoteList != 0)
        return m_listPool.UpdateQuoteListWithData(static_cast<DWORD>(m_hQuoteList), strSymbols, 1, 0);
    m_strQuoteList = strSymbols;
    m_hQuoteList = static_cast<int>(m_listPool.AddQuoteListWithData(strSymbols, 1, 0, 1));
    return TRUE;
}

void CHtmlViewWnd::RemoveQuoteList()
{
    if (m_hQuoteList != 0)
        m_listPool.RemoveQuoteListWithData(static_cast<DWORD>(m_hQuoteList));
    m_strQuoteList.Empty();
    m_hQuoteList = 0;
}

BOOL CHtmlViewWnd::AddPoolSymbol(const CString& strSymbol, const CString& strTickKinds)
{
    CString strOrder;
    if (m_mapPoolSymbols.Lookup(strSymbol, strOrder))
        return FALSE;
    BOOL bAdded = m_symbolPool.AddPoolStockKey(strSymbol, TRUE, TRUE, FALSE);
    strOrder.Format("%d", static_cast<int>(m_mapPoolSymbols.GetCount()));
    m_mapPoolSymbols.SetAt(strSymbol, strOrder);
    if (!bAdded)
        return FALSE;
    CStockKey* pKey = m_symbolPool.GetPoolStockKey(strSymbol);
    CStringArray kinds;
    SplitComma(strTickKinds, kinds);
    for (INT_PTR i = 0; pKey != NULL && i < kinds.GetSize(); ++i) {
        pKey->UpdateTick(atoi(kinds[i]), 0, 0);
        pKey->UpdateQuote();
    }
    return TRUE;
}

void CHtmlViewWnd::RemovePoolSymbol(const CString& strSymbol, const CString&)
{
    m_symbolPool.DelPoolStockKey(strSymbol);
    m_mapPoolSymbols.RemoveKey(strSymbol);
}

BOOL CHtmlViewWnd::GetQuoteFields(const CString& strSymbols, const CString& strFields, CString& strOut)
{
    strOut.Empty();
    if (m_hQuoteList == 0) {
        strOut = "failed";
        return FALSE;
    }
    CStringArray symbols;
    CStringArray fields;
    SplitComma(strSymbols, symbols);
    SplitComma(strFields, fields);
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i) {
        CStockKey* pKey = m_listPool.GetPoolStockKey(symbols[i]);
        if (pKey == NULL)
            continue;
        CString strEntry;
        strEntry.Format("%d:", static_cast<int>(i));
        for (INT_PTR f = 0; f < fields.GetSize(); ++f) {
            CString strText;
            if (pKey->GetFieldString(atoi(fields[f]), strText, 0) == kNoValue)
                strText = "--";
            strEntry += (f > 0 ? "," : "") + strText;
        }
        strOut += strEntry + ";";
    }
    if (strOut.IsEmpty()) {
        strOut = "failed";
        return FALSE;
    }
    return TRUE;
}

BOOL CHtmlViewWnd::GetTickFields(const CString& strSymbol, const CString& strFields, const CString& strRange,
    CString& strOut)
{
    strOut.Empty();
    CStringArray range;
    SplitComma(strRange, range);
    CStockKey* pKey = m_symbolPool.GetPoolStockKey(strSymbol);
    if (pKey == NULL || range.GetSize() == 0) {
        strOut = "failed";
        return FALSE;
    }
    int nKind = atoi(range[0]);
    int nFirst = range.GetSize() > 1 ? atoi(range[1]) : 0;
    int nCount = range.GetSize() > 2 ? atoi(range[2]) : 0;
    int nCurrent = pKey->GetTickCurrentIndex(nKind);
    int nEnd = range.GetSize() == 1 ? nCurrent : std::min(nFirst + nCount, nCurrent);
    CStringArray fields;
    SplitComma(strFields, fields);
    for (int nIndex = nFirst; nIndex < nEnd; ++nIndex) {
        CString strEntry;
        strEntry.Format("%d:", nIndex);
        for (INT_PTR f = 0; f < fields.GetSize(); ++f) {
            CString strText;
            if (pKey->GetTickFieldString(nKind, nIndex, atoi(fields[f]), strText, 0) == kNoValue)
                strText = "--";
            strEntry += (f > 0 ? "," : "") + strText;
        }
        strOut += strEntry + ";";
    }
    return !strOut.IsEmpty();
}

// The help menu.

void CHtmlViewWnd::OnGetHtmlMenuData(CString strA, CString strB)
{
    if (m_pHelpMenu == NULL)
        return;
    if (strA.CompareNoCase("-1") == 0 || strB.CompareNoCase("-1") == 0) {
        m_pHelpMenu->SetRequestB("-1");
        return;
    }
    if (m_pHelpMenu->GetRequestA() == strA && m_pHelpMenu->GetRequestB() == strB) {
        m_bHelpMenuShown = TRUE;
        RefreshHelpPane();
        return;
    }
    if (!m_strSymbolID.IsEmpty() && m_pHelpMenu->GetParams().Find(m_strSymbolID) >= 0) {
        m_bHelpMenuShown = TRUE;
        return;
    }
    m_pHelpMenu->Reset();
    m_pHelpMenu->SetRequestA(strA);
    m_pHelpMenu->SetRequestB(strB);
    CStringArray args;
    args.Add(strB);
    args.Add(GetAppContext() != NULL ? GetAppContext()->GetLangCode() : CString());
    FireEvent("OnGetHtmlMenuData", args);
}

void CHtmlViewWnd::SetHelpMenuUrl(const CString& strUrl)
{
    if (m_pHelpMenu == NULL)
        return;
    m_pHelpMenu->SetMenuUrl(strUrl);
    m_bHelpMenuShown = TRUE;
    RefreshHelpPane();
}

void CHtmlViewWnd::SetHelpMenuParams(const CString& strPairs)
{
    if (m_pHelpMenu != NULL)
        m_pHelpMenu->SetParams(strPairs);
}

void CHtmlViewWnd::SetHelpMenuSelection(const CString& strItem)
{
    if (m_pHelpMenu == NULL)
        return;
    m_pHelpMenu->SetSelection(strItem);
    ShowHelpSelection();
}

// The navigator pane does not show page menus yet: the menu is kept for it.
void CHtmlViewWnd::RefreshHelpPane()
{
}

void CHtmlViewWnd::ShowHelpSelection()
{
}

void CHtmlViewWnd::ExecHelpCommand(const CString& strCmd)
{
    if (strCmd.IsEmpty())
        return;
    if (strCmd.CompareNoCase("ExecTick") == 0 || strCmd.CompareNoCase("ExecK") == 0
        || strCmd.CompareNoCase("ExecWarrant") == 0) {
        ExecSymbolCommand(m_strSymbolID, strCmd);
        return;
    }
    CString strUrl = "http://[ZUL.HTMLSERVER]" + strCmd;
    strUrl = CHtmlMenuState::ApplyParams(strUrl, m_pHelpMenu != NULL ? m_pHelpMenu->GetParams() : CString());
    NavigateUrl(strUrl, FALSE, TRUE);
}

void CHtmlViewWnd::ExecSymbolCommand(const CString& strSymbol, const CString& strCmd)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain == NULL || strCmd.IsEmpty())
        return;
    if (strCmd.CompareNoCase("ExecTick") == 0) {
        if (!strSymbol.IsEmpty())
            pMain->OpenNamedPage(strSymbol, TRUE, -1);
    } else if (strCmd.CompareNoCase("ExecK") == 0) {
        if (!strSymbol.IsEmpty())
            pMain->OpenNamedPage(strSymbol, FALSE, -1);
    } else if (strCmd.CompareNoCase("ExecWarrant") == 0) {
        CZULXML* pXml = GetZULXML();
        CString strUrl;
        if (pXml != NULL && pXml->GetUrlItem(95, strUrl))
            pMain->OpenUrl(strUrl, 0);
    }
}
