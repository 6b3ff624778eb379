#include "html/F10ProfileView.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/MemDCCache.h"
#include "base/MainWindow.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/MakeHtmlPage.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CF10ProfileView, CHtmlViewWnd)

namespace {
const UINT kQuoteID = 9655;
const UINT kHtmlID = 1;
const int kHtmlOption = 3;
const DWORD kMenuFilter = 16;
const int kSymbolUrlItem = 8;
const int kSymbolTableType = 110;
const int kSymbolTableSubType = 111;
const char kProfileFunction[] = "27";
const UINT kIdsNotAvailable = 42068;
const UINT kIdsWebPage = 40000;
const UINT kIdsIndexSymbol = 60085;
const UINT kCmdLarger = 6105;
const UINT kCmdDefaultSize = 6107;
const UINT kCmdPrevSymbol = 6204;
const UINT kCmdNextSymbol = 6205;
const UINT kCmdCopy = 6113;
const UINT kCmdSelectAll = 6117;
const UINT kCmdAddToList = 6118;
const UINT kCmdAddToList2 = 6123;
const UINT kCmdTickPage = 6477;
const UINT kCmdKLinePage = 6478;
const int kLoginRecordKind = 18;
const int kLoginKindOffset = 72;
const int kLoginTextOffset = 76;
const int kPrintOffsetY = 200;

CMemDCCache s_printCache;

BOOL MatchesKey(CStockKey* pKey, const char* pszCode)
{
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID, 0);
    return strID.CompareNoCase(pszCode) == 0 || strReadID.CompareNoCase(pszCode) == 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CF10ProfileView, CHtmlViewWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbolChosen)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChanged)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteData)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_COMMAND_RANGE(kCmdLarger, kCmdDefaultSize, OnFontSize)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdLarger, kCmdDefaultSize, OnUpdateFontSize)
    ON_COMMAND_RANGE(kCmdPrevSymbol, kCmdNextSymbol, OnStepSymbol)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdPrevSymbol, kCmdNextSymbol, OnUpdateStepSymbol)
    ON_COMMAND_RANGE(kCmdCopy, kCmdCopy, OnDisabled)
    ON_COMMAND_RANGE(kCmdSelectAll, kCmdSelectAll, OnDisabled)
    ON_UPDATE_COMMAND_UI(kCmdCopy, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(kCmdSelectAll, OnUpdateDisabled)
    ON_COMMAND_RANGE(kCmdAddToList, kCmdAddToList, OnAddToList)
    ON_COMMAND_RANGE(kCmdAddToList2, kCmdAddToList2, OnAddToList)
    ON_UPDATE_COMMAND_UI(kCmdAddToList, OnUpdateAddToList)
    ON_COMMAND_RANGE(kCmdTickPage, kCmdKLinePage, OnSymbolPage)
END_MESSAGE_MAP()

CF10ProfileView::CF10ProfileView() = default;

CF10ProfileView::~CF10ProfileView()
{
    DeleteStockKey();
}

void CF10ProfileView::DeleteStockKey()
{
    m_subscription.ClearPoolStockKey();
    delete m_pStockKey;
    m_pStockKey = NULL;
}

int CF10ProfileView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_font.ResetFontSize();
    if (!m_wndQuote.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, kQuoteID))
        return -1;
    CColorSet* pColors = GetColorSetOf(this);
    auto* pHtml = new CMUHtmlCtrl;
    if (!pHtml->Create(CRect(), this, kHtmlID, kHtmlOption, pColors != NULL ? pColors->GetStyle() : 0,
            WS_CHILD | WS_VISIBLE)) {
        delete pHtml;
        return -1;
    }
    pHtml->SetHtmlExternal(this);
    pHtml->SetScriptHost(GetHtmlServerHost());
    pHtml->Set3DBorder(FALSE);
    pHtml->SetMenuFilter(kMenuFilter);
    m_pOwnHtml = pHtml;
    SetHtmlCtrl(pHtml);
    SetStockKey(GetInitialSymbol());
    return 0;
}

void CF10ProfileView::OnSetFocus(CWnd*)
{
    if (m_pOwnHtml == NULL || m_pOwnHtml->GetSafeHwnd() == NULL)
        return;
    if (!m_bEmbedded) {
        m_pOwnHtml->SetFocusToDocument();
        return;
    }
    CTickPaneWnd* pPane = FindTickPane();
    if (!IsWindowVisible() && pPane != NULL)
        pPane->SetFocus();
}

void CF10ProfileView::OnDestroy()
{
    if (m_pOwnHtml != NULL) {
        m_pOwnHtml->SetHtmlExternal(NULL);
        if (m_pOwnHtml->GetSafeHwnd() != NULL) {
            m_pOwnHtml->Stop();
            m_pOwnHtml->DestroyWindow();
        }
        delete m_pOwnHtml;
        m_pOwnHtml = NULL;
        SetHtmlCtrl(NULL);
    }
    RemoveAllHtmlData();
    RemoveQuoteList();
    if (m_wndQuote.GetSafeHwnd() != NULL)
        m_wndQuote.DestroyWindow();
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CChildViewWnd::OnDestroy();
}

CTickPaneWnd* CF10ProfileView::FindTickPane() const
{
    for (CWnd* pWnd = GetParent(); pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (auto* pPane = dynamic_cast<CTickPaneWnd*>(pWnd))
            return pPane;
    }
    return NULL;
}

CString CF10ProfileView::GetTickPaneSymbol()
{
    CTickPaneWnd* pPane = FindTickPane();
    CString strSymbol;
    if (pPane == NULL || !pPane->GetActiveSymbolID(&strSymbol))
        strSymbol.Empty();
    return strSymbol;
}

CString CF10ProfileView::GetTickPaneListID()
{
    CTickPaneWnd* pPane = FindTickPane();
    CTickModeData* pData = pPane != NULL ? pPane->GetModeData(TRUE) : NULL;
    CListID* pID = pData != NULL && pData->HasListID() ? pData->GetListID(0) : NULL;
    return pID != NULL ? pID->GetString() : CString();
}

CString CF10ProfileView::GetInitialSymbol()
{
    m_strPrevList = GetSharedListID();
    IMainWindow* pMain = GetMainWindowOf(this);
    CmuDoc* pDoc = pMain != NULL ? pMain->GetActivePageDocument() : NULL;
    CString strSymbol;
    CString strList;
    if (pDoc != NULL) {
        CString strQuery = pDoc->GetUrlQuery();
        strQuery.Trim();
        if (!strQuery.IsEmpty()) {
            if (strQuery.Find("@symbolid=") < 0) {
                if (!SplitOldSymbolLink(strQuery, strSymbol, strList) && strList.Find(',') < 0)
                    strList = m_strPrevList;
            } else {
                SplitSymbolLink(strQuery, strSymbol, strList);
            }
        } else if (pDoc->GetPageUrl().GetKind() == PAGEURL_PAGE && GetParent() != NULL) {
            strSymbol = GetTickPaneSymbol();
            if (!strSymbol.IsEmpty())
                strList = GetTickPaneListID();
        }
    }
    if (!strList.IsEmpty())
        ShareListID(StripSetSymbolToDoc(strList));
    return strSymbol;
}

BOOL CF10ProfileView::SetStockKey(CString strSymbol)
{
    if (strSymbol.IsEmpty())
        return FALSE;
    DeleteStockKey();
    CStockKey* pKey = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockKey(strSymbol, &pKey, 1) || pKey == NULL)
        return FALSE;
    m_pStockKey = pKey;
    m_subscription.ClearPoolStockKey();
    m_subscription.AddPoolStockKey(strSymbol, FALSE, TRUE, TRUE);
    m_pStockKey->UpdateQuote();
    // A key of its own holds no quote until the next record.
    if (!m_pStockKey->IsQuoteValid())
        m_pStockKey->LoadSnapshot();
    return TRUE;
}

CString CF10ProfileView::FormatSymbolAddress(
    const CString& strTemplate, const CString& strLink, const CString& strSymbol) const
{
    int nType = -1;
    long lSubType = -1;
    if (strSymbol != LoadResString(kIdsIndexSymbol) && g_pStockMgr != NULL) {
        if (!g_pStockMgr->LookUpSymbolInt(kSymbolTableType, strSymbol, "", nType))
            nType = -1;
        if (!g_pStockMgr->LookUpSymbolValue(kSymbolTableSubType, strSymbol, "", lSubType))
            lSubType = -1;
    }
    CString strUrl;
    strUrl.Format(strTemplate, strLink.GetString(), nType, static_cast<int>(lSubType));
    return strUrl;
}

void CF10ProfileView::LoadPage()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(m_hWnd);
    IMainWindow* pMain = GetMainWindowOf(this);
    CmuDoc* pActive = pMain != NULL ? pMain->GetActivePageDocument() : NULL;
    if (pActive == NULL)
        return;
    CString strUrl;
    CString strSymbol;
    const int nKind = pActive->GetPageUrl().GetKind();
    if (nKind == PAGEURL_HTTPF10) {
        m_bEmbedded = FALSE;
        CmuDoc* pDoc = GetDocument();
        strUrl = pDoc != NULL ? pDoc->GetWebUrl() : CString();
        if (strUrl.IsEmpty())
            return;
        if (FillSymbolLink(strUrl)) {
            CPageUrl url;
            url.Parse(strUrl);
            pDoc->SetPageUrl(url);
        }
    } else if (nKind == PAGEURL_PAGE) {
        m_bEmbedded = TRUE;
        strSymbol = GetTickPaneSymbol();
        const CString strList = GetTickPaneListID();
        CZULXML* pXml = GetZULXML();
        CString strTemplate;
        if (strSymbol.IsEmpty() || pXml == NULL || !pXml->GetUrlItem(kSymbolUrlItem, strTemplate))
            return;
        IAppContext* pApp = GetAppContext();
        if (pApp != NULL)
            strTemplate = pApp->ExpandMacros(strTemplate);
        strUrl = FormatSymbolAddress(strTemplate, strSymbol + "|" + strList, strSymbol);
        ApplyModeDataFont();
    } else {
        return;
    }
    if (strUrl.Find("-F10") == 4) {
        ToRequestAddress(strUrl);
        CutListID(strUrl);
        SetAddress(strUrl);
        CString strHeaders;
        GetUserKey(strUrl, strHeaders);
        if (m_pOwnHtml != NULL)
            m_pOwnHtml->SetHeader(strHeaders);
        ApplyFontSetting(m_font.GetFontSize());
    } else {
        SetAddress(strUrl);
    }
    if (strSymbol.IsEmpty())
        strSymbol = GetInitialSymbol();
    m_strSymbol = strSymbol;
    SetStockKey(strSymbol);
    UpdateKeyboardFilter();
    if (m_pOwnHtml == NULL)
        return;
    if (IsProfileAvailable()) {
        m_pOwnHtml->Navigate(GetAddress(), 0, NULL, m_pOwnHtml->GetHeader().IsEmpty() ? NULL : m_pOwnHtml->GetHeader().GetString());
        FireSetCss();
    } else {
        m_pOwnHtml->Navigate("about:blank");
        ShowNotAvailable();
    }
}

BOOL CF10ProfileView::LoadPageIfChanged()
{
    if (m_bEmbedded && m_strSymbol == GetTickPaneSymbol())
        return FALSE;
    LoadPage();
    return TRUE;
}

void CF10ProfileView::ApplyModeDataFont()
{
    CTickPaneWnd* pPane = FindTickPane();
    CTickModeData* pData = pPane != NULL ? pPane->GetModeData(TRUE) : NULL;
    if (pData == NULL)
        return;
    m_font.SetFontSize(pData->GetFontSize());
    m_font.SetTextFace(pData->GetTextFontFace());
    m_font.SetDigitFace(pData->GetDigitFontFace());
    CRect rc;
    GetClientRect(&rc);
    MoveHtmlCtrl(rc.Width(), rc.Height());
    ApplyFontSetting(m_font.GetFontSize());
    FireSetCss();
}

void CF10ProfileView::SetNoFocus(BOOL bNoFocus)
{
    if (m_pOwnHtml != NULL)
        m_pOwnHtml->SetNoFocus(bNoFocus);
}

BOOL CF10ProfileView::IsProfileAvailable()
{
    if (m_pStockKey == NULL || g_pStockMgr == NULL)
        return FALSE;
    IMainWindow* pMain = GetMainWindowOf(this);
    CString strFunctions;
    if (pMain == NULL
        || !pMain->GetSymbolKindFunctions(m_pStockKey->GetSymbolType(), m_pStockKey->GetSubType(), strFunctions)
        || strFunctions.Find(kProfileFunction) < 0)
        return FALSE;
    CString strID;
    m_pStockKey->GetID(strID, 0);
    BOOL bAuthorized = FALSE;
    return g_pStockMgr->LookUpAuthorizedSymbolString(strID, &bAuthorized) && bAuthorized;
}

void CF10ProfileView::ShowNotAvailable()
{
    if (m_pOwnHtml == NULL || m_pOwnHtml->GetSafeHwnd() == NULL)
        return;
    const CString strBody = "<body><P class=\"t10\">" + LoadResString(kIdsNotAvailable) + "</P></body>";
    m_pOwnHtml->SetHTML(MakeHtmlPage("<style>" + GetStyleText() + "</style>", strBody), TRUE);
}

void CF10ProfileView::ChangeSymbol(CString strSymbol)
{
    if (strSymbol.IsEmpty())
        return;
    SetSymbol(strSymbol);
    if (IsProfileAvailable())
        ShowSymbolPage(strSymbol);
    else
        ShowNotAvailable();
}

void CF10ProfileView::SetSymbol(CString strSymbol)
{
    RewriteDocumentAddress(strSymbol);
    SetStockKey(strSymbol);
    m_strSymbol = strSymbol;
    if (m_wndQuote.GetSafeHwnd() != NULL)
        m_wndQuote.Invalidate(FALSE);
}

void CF10ProfileView::RewriteDocumentAddress(CString strSymbol)
{
    CmuDoc* pDoc = GetDocument();
    if (pDoc == NULL)
        return;
    CString strUrl = pDoc->GetAddress();
    if (!m_strSymbol.IsEmpty())
        strUrl.Replace(m_strSymbol, strSymbol);
    ToF10Address(strUrl);
    CPageUrl url;
    url.Parse(strUrl);
    pDoc->SetPageUrl(url);
    pDoc->AddToHistory();
    pDoc->SetModifiedLevel(0, TRUE, FALSE);
}

void CF10ProfileView::ShowSymbolPage(const CString& strSymbol)
{
    CZULXML* pXml = GetZULXML();
    CString strTemplate;
    if (pXml == NULL || !pXml->GetUrlItem(kSymbolUrlItem, strTemplate) || strTemplate.IsEmpty())
        return;
    CString strUrl = FormatSymbolAddress(strTemplate, m_strSymbol, strSymbol);
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL)
        strUrl = pApp->ExpandMacros(strUrl);
    ToRequestAddress(strUrl);
    NavigateUrl(strUrl, TRUE, TRUE);
    RemoveAllHtmlData();
}

BOOL CF10ProfileView::StepSymbol(int nDir, CString* pSymbol)
{
    CListID id;
    const CString strShared = GetSharedListID();
    if (strShared.IsEmpty() || !id.FromString(strShared) || g_pStockMgr == NULL)
        return FALSE;
    CStockList* pList = NULL;
    if (!g_pStockMgr->CreateStockList(&id, &pList, 1) || pList == NULL)
        return FALSE;
    BOOL bDone = FALSE;
    const CString strSymbol = GetInitialSymbol();
    const int nCount = pList->GetCount();
    if (!strSymbol.IsEmpty() && nCount > 0) {
        int nIndex = -1;
        if (pList->FindSymbol(strSymbol, &nIndex) && nIndex >= 0)
            nIndex = nDir == 0 ? nIndex - 1 : nIndex + 1;
        else
            nIndex = 0;
        if (nIndex >= nCount)
            nIndex = 0;
        if (nIndex < 0)
            nIndex = nCount - 1;
        CString strNext;
        bDone = pList->GetSymbolStr(nIndex, strNext, FALSE) > 0 && !strNext.IsEmpty();
        if (bDone && pSymbol != NULL)
            *pSymbol = strNext;
    }
    pList->Release();
    return bDone;
}

BOOL CF10ProfileView::SetDocumentAddress(const CString& strUrl, BOOL, BOOL)
{
    CmuDoc* pDoc = GetDocument();
    if (GetPageUrl().IsEmpty() || pDoc == NULL)
        return FALSE;
    CString strF10 = strUrl;
    ToF10Address(strF10);
    CPageUrl url;
    if (url.Parse(strF10) != PAGEURL_HTTPF10)
        return FALSE;
    SetPageAddress("", "");
    SetPageKeys("", "", "");
    // Pages that never tell their symbol keep the one their address names.
    CString strList;
    if (!SplitSymbolLink(url.GetQuery(), m_strSymbol, strList))
        m_strSymbol.Empty();
    pDoc->SetTitleText(LoadResString(kIdsWebPage));
    pDoc->SetPageUrl(url);
    pDoc->AddToHistory();
    pDoc->SetModifiedLevel(0, TRUE, FALSE);
    CString strRequest = strF10;
    ToRequestAddress(strRequest);
    CutListID(strRequest);
    SetAddress(strRequest);
    return TRUE;
}

void CF10ProfileView::InitialUpdate()
{
    CChildViewWnd::InitialUpdate();
    LoadPage();
}

void CF10ProfileView::OnShowView(BOOL bShow)
{
    if (bShow) {
        SetStockKey(m_strSymbol);
        SetDeferredUpdate(FALSE);
    } else {
        DeleteStockKey();
    }
}

BOOL CF10ProfileView::GetActiveSymbolID(CString* pID)
{
    if (pID == NULL)
        return FALSE;
    *pID = m_strSymbol;
    return !pID->IsEmpty();
}

void CF10ProfileView::MoveHtmlCtrl(int cx, int cy)
{
    LayoutChildren(m_pOwnHtml, cx, cy);
}

void CF10ProfileView::LayoutChildren(CWnd* pHtml, int cx, int cy)
{
    if (pHtml == NULL || pHtml->GetSafeHwnd() == NULL || m_wndQuote.GetSafeHwnd() == NULL)
        return;
    if (m_bEmbedded) {
        m_wndQuote.ShowWindow(SW_HIDE);
        pHtml->MoveWindow(0, 0, cx, cy, TRUE);
        return;
    }
    CFontRef* pFont = m_font.GetFont(0, FALSE);
    int h = 0;
    if (pFont != NULL) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(pFont->GetFont());
        h = pFont->CalcTextSizeCached(&dc, "國").cy;
        dc.SelectObject(pOld);
    }
    const int nStrip = h + 6;
    m_wndQuote.ShowWindow(SW_SHOW);
    m_wndQuote.MoveWindow(0, 0, cx, nStrip, TRUE);
    pHtml->MoveWindow(0, nStrip, cx, cy > nStrip ? cy - nStrip : 0, TRUE);
}

void CF10ProfileView::PostRecalcScroll()
{
    if (m_pOwnHtml != NULL && m_pOwnHtml->GetSafeHwnd() != NULL)
        m_pOwnHtml->PostMessage(WM_MUHTML_RECALC_SCROLL, 0, 0);
}

void CF10ProfileView::FireSetCss()
{
    CStringArray args;
    FireEvent("OnSetCSS", args);
}

LRESULT CF10ProfileView::OnSymbolChosen(WPARAM wParam, LPARAM)
{
    LPCTSTR pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pszSymbol != NULL && *pszSymbol != '\0')
        ChangeSymbol(pszSymbol);
    return 1;
}

LRESULT CF10ProfileView::OnColorSetChanged(WPARAM, LPARAM)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return 0;
    m_wndQuote.Invalidate(FALSE);
    ApplyFontSetting(m_font.GetFontSize());
    FireSetCss();
    if (m_pOwnHtml != NULL && m_pOwnHtml->GetSafeHwnd() != NULL) {
        m_pOwnHtml->SetScrollBarColor(pColors->GetStyle());
        m_pOwnHtml->Invalidate();
    }
    return 0;
}

LRESULT CF10ProfileView::OnRefresh(WPARAM, LPARAM)
{
    if (m_pStockKey == NULL)
        return 0;
    m_pStockKey->ClearBuffer(1);
    m_pStockKey->UpdateQuote();
    m_pStockKey->UpdateData(15);
    m_wndQuote.Invalidate(FALSE);
    ResetHtmlData();
    if (m_pOwnHtml != NULL)
        m_pOwnHtml->Refresh();
    PostRecalcScroll();
    return 0;
}

LRESULT CF10ProfileView::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    const int nKind = static_cast<int>(wParam);
    if (nKind == ZNS_HtmlDataChange)
        return CHtmlViewWnd::OnQuoteData(wParam, lParam);
    if (m_pStockKey == NULL)
        return 0;
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    LRESULT lResult = m_pStockKey->OnZNSDataNotify(nKind, pRecord);
    const char* pszCode = pRecord != NULL ? static_cast<const ZNSymbolNotify*>(pRecord)->m_szCode : NULL;
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        if (lResult == 0)
            break;
        if (IsWindowVisible())
            SetStockKey(m_strSymbol);
        else
            SetDeferredUpdate(TRUE);
        break;
    case ZNS_SymbolDayStart:
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
        if (pszCode != NULL && MatchesKey(m_pStockKey, pszCode)) {
            m_pStockKey->UpdateQuote();
            m_wndQuote.Invalidate(FALSE);
            lResult = 1;
        }
        break;
    case ZNS_SymbolTickListChange:
        if (pszCode != NULL && MatchesKey(m_pStockKey, pszCode)) {
            if (m_strSymbol.CompareNoCase(pszCode) == 0)
                m_wndQuote.Invalidate(FALSE);
            lResult = 1;
        }
        break;
    case ZNS_DBDataChange:
        lResult = lResult != 0 ? 1 : 0;
        break;
    default:
        break;
    }
    return lResult;
}

LRESULT CF10ProfileView::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    const char* pRecord = reinterpret_cast<const char*>(lParam);
    if (wParam != 3 || pRecord == NULL)
        return 0;
    int nRecordKind = 0;
    memcpy(&nRecordKind, pRecord + kLoginKindOffset, sizeof nRecordKind);
    const char* pszText = pRecord + kLoginTextOffset;
    if (nRecordKind != kLoginRecordKind || *pszText == '\0')
        return 0;
    int nNumber = 0;
    char szRest[64] = {};
    if (sscanf(pszText, "%d %63s", &nNumber, szRest) < 1)
        return 0;
    if (nNumber == 2 || nNumber == 3)
        LoadPage();
    return 1;
}

void CF10ProfileView::OnFontSize(UINT nID)
{
    BOOL bChanged = FALSE;
    if (nID == kCmdLarger)
        bChanged = m_font.EnlargeFont();
    else if (nID == kCmdDefaultSize)
        bChanged = m_font.ResetFontSize();
    else
        bChanged = m_font.ShrinkFont();
    if (!bChanged)
        return;
    CRect rc;
    GetClientRect(&rc);
    MoveHtmlCtrl(rc.Width(), rc.Height());
    m_wndQuote.Invalidate(FALSE);
    ApplyFontSetting(m_font.GetFontSize());
    if (IsProfileAvailable()) {
        FireSetCss();
        PostRecalcScroll();
    } else {
        ShowNotAvailable();
    }
}

void CF10ProfileView::OnUpdateFontSize(CCmdUI* pCmdUI)
{
    m_font.OnUpdateFontSizeCmd(pCmdUI);
}

void CF10ProfileView::OnStepSymbol(UINT nID)
{
    CString strSymbol;
    if (StepSymbol(nID == kCmdNextSymbol ? 1 : 0, &strSymbol)) {
        ChangeSymbol(strSymbol);
        m_strSymbol = strSymbol;
    }
}

void CF10ProfileView::OnUpdateStepSymbol(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CF10ProfileView::OnDisabled(UINT) {}

void CF10ProfileView::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CF10ProfileView::OnAddToList(UINT)
{
    if (m_pStockKey != NULL && m_wndQuote.GetSafeHwnd() != NULL)
        m_wndQuote.AddToSymbolList();
}

void CF10ProfileView::OnUpdateAddToList(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CF10ProfileView::OnSymbolPage(UINT nID)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain != NULL && !m_strSymbol.IsEmpty())
        pMain->OpenNamedPage(m_strSymbol, nID == kCmdTickPage ? TRUE : FALSE, -1);
}

void CF10ProfileView::Print(CDC* pDC, int nMode, int, CPrintInfo*)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int w = rc.Width();
    const int h = rc.Height();
    const int nScale = CmuView::PrintScale(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES), w, h);
    if (nScale <= 0)
        return;
    CPoint ptOffset(0, 0);
    if (nMode == 1 || nMode == 2)
        ptOffset = CPoint((pDC->GetDeviceCaps(HORZRES) - w * nScale) / 2, kPrintOffsetY);
    const int nOldMode = pDC->SetMapMode(MM_ISOTROPIC);
    const CSize oldWindow = pDC->SetWindowExt(w, h);
    const CSize oldViewport = pDC->SetViewportExt(w * nScale, h * nScale);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + ptOffset.x, ptOld.y + ptOffset.y);
    IMainWindow* pMain = GetMainWindowOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    const BOOL bPreview = pView != NULL && pView->IsPrintPreview();
    CDC* pMemDC = s_printCache.GetMemDC(w, h, !bPreview);
    if (pMemDC != NULL) {
        const CPoint ptMem = pMemDC->SetViewportOrg(0, 0);
        PrintTo(pMemDC, 1);
        pMemDC->SetViewportOrg(ptMem.x, ptMem.y);
        PaintFromMemDC(pDC, pMemDC, CRect(0, 0, w, h), bPreview);
    } else {
        PrintTo(pDC, nScale);
    }
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    pDC->SetMapMode(nOldMode);
    pDC->SetWindowExt(oldWindow.cx, oldWindow.cy);
    pDC->SetViewportExt(oldViewport.cx, oldViewport.cy);
}

void CF10ProfileView::PrintTo(CDC* pDC, int nScale)
{
    const CPoint ptOrg = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOrg.x, ptOrg.y);
    if (m_wndQuote.GetSafeHwnd() != NULL && m_wndQuote.IsWindowVisible())
        m_wndQuote.PrintTo(pDC);
    if (m_pOwnHtml != NULL && m_pOwnHtml->GetSafeHwnd() != NULL) {
        CRect rcHtml;
        m_pOwnHtml->GetWindowRect(&rcHtml);
        ScreenToClient(&rcHtml);
        pDC->SetViewportOrg(ptOrg.x + rcHtml.left * nScale, ptOrg.y + rcHtml.top * nScale);
        m_pOwnHtml->Printing(pDC, nScale);
    }
    pDC->SetViewportOrg(ptOrg.x, ptOrg.y);
}

// Page calls.
