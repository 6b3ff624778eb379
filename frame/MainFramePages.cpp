#include "base/AppPaths.h"
#include "frame/MainFrame.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/NavigateInExplorer.h"
#include "pages/RecentPageList.h"
#include "frame/KWPaneManager.h"
#include "frame/StatusTabCtrl.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muCommon/muCommon.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/MenuSet.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "pages/document/PageDocTemplate.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageLayout.h"
#include "pages/views/ChildViewWnd.h"
#include "pages/views/muView.h"
#include "tools/PageArea.h"

#include <cstring>

namespace {
const UINT kMsgPageNotOpened = 35042;
const UINT kMsgNoResourceLibrary = 35041;
const char kBlankLayout[] = "Blank";
// The caller reports the failure itself.
const int kFlagQuiet = 2;
const int kFixedChildStyle = 2;
const char kCommandPrefix[] = "command://";
const char kStrategyStore[] = "sz_StrategyStore";
const int kInfoChangePwd = 24;
const int kTradeModule = 1500;
const int kTradeModuleNewPwd = 1505;
// A page that did not open for a reason no step gave, and a page file
// without the address it stands for.
const UINT kErrPageNotOpened = 35069;
const UINT kErrNoFileAddress = 35070;
const CMULog s_log;

// The length of the longest prefix of pszText, at most nMax bytes, that
// ends at a whole UTF-8 character.
size_t WholeCharPrefix(const char* pszText, size_t nMax)
{
    size_t nLength = strnlen(pszText, nMax + 1);
    if (nLength <= nMax)
        return nLength;
    nLength = nMax;
    while (nLength > 0 && (static_cast<unsigned char>(pszText[nLength]) & 0xC0) == 0x80)
        --nLength;
    return nLength;
}

// The name a "command://" address carries and where its query starts; FALSE
// for another address.
BOOL CommandNameOf(const CString& strUrl, CString* pName, int* pnQuery)
{
    int nStart = strUrl.Find(kCommandPrefix);
    if (nStart < 0)
        return FALSE;
    nStart += static_cast<int>(sizeof(kCommandPrefix) - 1);
    *pnQuery = strUrl.Find('?', nStart);
    if (*pnQuery < 0)
        *pnQuery = strUrl.GetLength();
    *pName = strUrl.Mid(nStart, *pnQuery - nStart);
    return TRUE;
}
}

BOOL CMainFrame::OpenUrl(const CString& strUrl, int nFlags)
{
    int nCmd = 0;
    if (ParseCommandUrl(strUrl, &nCmd)) {
        if (nCmd != 0)
            PostMessage(WM_COMMAND, static_cast<WPARAM>(LOWORD(nCmd)), 0);
        return TRUE;
    }
    CDocument* pDoc = NULL;
    if (!OpenInOutsideBrowser(strUrl))
        pDoc = OpenPage(strUrl, nFlags);
    return pDoc != NULL;
}

BOOL CMainFrame::GetUrlCommand(const CString& strUrl, int* pnCommand) const
{
    CString strName;
    int nQuery = 0;
    return CommandNameOf(strUrl, &strName, &nQuery) && GetZULXML()->GetMenuMapID(strName, pnCommand);
}

BOOL CMainFrame::ParseCommandUrl(const CString& strUrl, int* pnCommand)
{
    CString strName;
    int nQuery = 0;
    if (!CommandNameOf(strUrl, &strName, &nQuery))
        return FALSE;
    if (strName.Find(kStrategyStore) >= 0) {
        RunStrategyStore();
        return TRUE;
    }
    if (LaunchPlugin(strUrl.Mid(nQuery), TRUE))
        return TRUE;
    int nCmd = 0;
    if (!GetZULXML()->GetMenuMapID(strName, &nCmd))
        return FALSE;
    if (pnCommand != NULL)
        *pnCommand = nCmd;
    return TRUE;
}

// The outside browser is the desktop's: it opens the address alone.
BOOL CMainFrame::OpenInOutsideBrowser(const CString& strUrl)
{
    CPageUrl url;
    if (!url.Parse(strUrl) || (url.GetKind() != PAGEURL_OHTTP && url.GetKind() != PAGEURL_OHTTPS))
        return FALSE;
    NavigateInExplorer(BuildPageAddress(url.GetKind(), url.GetPath(), url.GetQuery()), CString(), CString(),
        url.GetTarget());
    return TRUE;
}

CDocument* CMainFrame::OpenPage(LPCTSTR lpszUrl, int nFlags)
{
    muResetErrCode();
    CDocument* pDoc = OpenPageDocument(lpszUrl, nFlags);
    if (pDoc == NULL) {
        if (muGetErrCode() == MU_ERR_NONE)
            muSetErrCode(kErrPageNotOpened);
        s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::OpenPage() - %s is not opened: %s", lpszUrl != NULL ? lpszUrl : "",
            (LPCTSTR)muGetErrString());
        if ((nFlags & kFlagQuiet) == 0)
            ShowPageError(kMsgPageNotOpened, lpszUrl);
        // A page file that no longer opens leaves the recent pages.
        if (m_pRecentPages != NULL && lpszUrl != NULL && strstr(lpszUrl, "://") == NULL)
            m_pRecentPages->Remove(lpszUrl);
    }
    RecordActivePage();
    HideAlertInspector();
    return pDoc;
}

void CMainFrame::RecordActivePage()
{
    if (CmuDoc* pActive = GetActivePageDocument())
        pActive->RecordNewPage();
}

CDocument* CMainFrame::OpenPageWithLayout(LPCTSTR lpszName, BOOL bFromStore)
{
    if (m_pPageTemplate == NULL)
        return NULL;
    const CString strName = lpszName != NULL ? lpszName : "";
    CPageArea area;
    if (strName == kBlankLayout) {
        CPageLayout layout;
        area.FromPageLayout(&layout);
    } else {
        const BOOL bRead = bFromStore ? CmuDoc::LoadLayoutFromRc(strName, area) : CmuDoc::LoadLayoutFile(strName, area);
        if (!bRead) {
            ShowPageError(kMsgPageNotOpened, strName);
            return NULL;
        }
    }
    CmuDoc::GetNewPageArea() = area;
    CDocument* pDoc = m_pPageTemplate->OpenDocumentFile(NULL, TRUE);
    CmuDoc::GetNewPageArea() = CPageArea();
    auto* pPage = dynamic_cast<CmuDoc*>(pDoc);
    if (pDoc == NULL) {
        muShowMessage(m_hWnd, kMsgNoResourceLibrary, MB_OK);
        RecordActivePage();
    }
    if (m_pPaneManager != NULL)
        m_pPaneManager->ShowPageInPane(pPage != NULL ? pPage->GetAddress() : CString());
    return pDoc;
}

CDocument* CMainFrame::OpenPageDocument(LPCTSTR lpszUrl, int nFlags)
{
    if (m_pPageTemplate == NULL || lpszUrl == NULL || *lpszUrl == '\0')
        return NULL;
    CString strAddress = lpszUrl;
    // A text without "://" after its first character names a page file.
    if (strAddress.Find("://") <= 0) {
        char szPath[MAX_PATH] = {};
        ResolvePagePath(szPath, lpszUrl);
        IAppContext* pApp = GetAppContext();
        if (pApp == NULL || !pApp->GetDocOriUrlFromFile(szPath, strAddress) || strAddress.IsEmpty()) {
            if (muGetErrCode() == MU_ERR_NONE)
                muSetErrCode(kErrNoFileAddress);
            return NULL;
        }
    }
    // The trade workspace shows its trade views alone: a page opens in the
    // main workspace, which comes to the front.
    if (GetTabKindByID(GetActiveChildID()) == STATUSTAB_KIND_TRADE)
        SwitchChildWorkspace(0, TRUE, TRUE);
    if (m_pPaneManager != NULL)
        m_pPaneManager->ShowPageInPane(strAddress);
    return m_pPageTemplate->OpenInSlot(strAddress, -1, nFlags);
}

// Paths have no shortcuts here: the full path is the file.
BOOL CMainFrame::ResolvePagePath(LPSTR pszOut, LPCSTR pszIn)
{
    if (pszIn == NULL)
        pszIn = "";
    if (*pszIn == '"')
        ++pszIn;
    const size_t nLength = WholeCharPrefix(pszIn, MAX_PATH - 1);
    CString strPath(pszIn, static_cast<int>(nLength));
    int nQuote = strPath.ReverseFind('"');
    if (nQuote >= 0)
        strPath = strPath.Left(nQuote);
    CString strFull = strPath;
    if (!strPath.IsEmpty()) {
        char szFull[MAX_PATH] = {};
        DWORD nFullLength = ::GetFullPathName(strPath, MAX_PATH, szFull, NULL);
        if (nFullLength > 0 && nFullLength < MAX_PATH)
            strFull = szFull;
    }
    const size_t nFull = WholeCharPrefix(strFull, MAX_PATH - 1);
    memcpy(pszOut, strFull.GetString(), nFull);
    pszOut[nFull] = '\0';
    return TRUE;
}

void CMainFrame::ShowPageError(UINT nIDMessage, LPCTSTR lpszUrl)
{
    muShowMessage(m_hWnd, nIDMessage, MB_OK, lpszUrl != NULL ? lpszUrl : "", (LPCTSTR)muGetErrString());
}

// The frame manager offers no application services, so the store's client
// is never there.
BOOL CMainFrame::RunStrategyStore() { return FALSE; }

BOOL CMainFrame::AppendPageParam(CString& strUrl)
{
    CPageUrl url;
    url.Parse(strUrl);
    const int nKind = url.GetKind();
    if (nKind == PAGEURL_MODULE) {
        const int nModule = atoi(url.GetPath());
        if (nModule != 7 && nModule != 16)
            return FALSE;
    } else if (nKind != PAGEURL_PAGE && nKind != PAGEURL_HTTPF10) {
        return FALSE;
    }
    CmuView* pView = GetActivePageView();
    CChildViewWnd* pContent = pView != NULL ? pView->GetContentWnd() : NULL;
    if (pContent == NULL)
        return FALSE;
    CString strParam;
    if (!pContent->GetActiveSymbolID(&strParam))
        return FALSE;
    CString strText;
    if (pContent->GetActiveSymbolText(&strText))
        strParam += "|" + strText;
    if (strUrl.Find('?') < 0)
        strUrl += "?";
    strUrl += ";PG," + strParam;
    return TRUE;
}

void CMainFrame::SetChildClientEdge(int nChildID, BOOL bEdge)
{
    for (CMDIChildWnd* pChild : m_arrChildFrames) {
        auto* pFrame = dynamic_cast<CFrameWnd*>(pChild);
        if (pFrame == NULL || (nChildID != -1 && FindChildFrame(nChildID) != pChild))
            continue;
        CView* pView = pFrame->GetActiveView();
        if (pView == NULL)
            continue;
        pView->ModifyStyleEx(bEdge ? 0 : WS_EX_CLIENTEDGE, bEdge ? WS_EX_CLIENTEDGE : 0,
            SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER | SWP_FRAMECHANGED);
        pView->Invalidate();
    }
}

BOOL CMainFrame::OpenPageInChild(int nChildID, LPCTSTR lpszUrl, int nFlags)
{
    int nActive = GetActiveChildID();
    if (!ActivateChild(nChildID, FALSE, TRUE))
        return FALSE;
    BOOL bOpened = FALSE;
    if (lpszUrl != NULL && *lpszUrl != '\0') {
        bOpened = OpenPage(lpszUrl, nFlags) != NULL;
        if (!bOpened)
            bOpened = OpenPage(CPageUrl::MakeBlank(), 0) != NULL;
    }
    ActivateChild(GetTabKindByID(nActive) == 1 ? nActive : 0, TRUE, TRUE);
    return bOpened;
}

BOOL CMainFrame::IsFixedChildAvailable(int nChildID)
{
    if (nChildID <= 0 || nChildID == 2)
        return TRUE;
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL)
        return FALSE;
    return nChildID == 1 && pApp->GetTradeType() != 0 && MUSIsLogin();
}

BOOL CMainFrame::ShowFixedChildTab(BOOL bShow, int nChildID)
{
    CMainStatusBar* pStatus = GetStatusBar();
    if (pStatus == NULL)
        return FALSE;
    if (nChildID == 1) {
        IAppContext* pApp = GetAppContext();
        if (pApp == NULL || pApp->GetTradeType() == 0)
            return FALSE;
        return bShow ? pStatus->AddWorkspace1Tab() : pStatus->RemoveWorkspace1Tab();
    }
    if (nChildID >= 3 && nChildID <= 5)
        return bShow ? pStatus->AddWorkspaceTab(nChildID) : pStatus->RemoveWorkspaceTab(nChildID);
    return FALSE;
}

BOOL CMainFrame::CreateFixedChild(int nChildID)
{
    const BOOL bTrade = GetTabKindByID(nChildID) == 3;
    CPageDocTemplate* pTemplate = bTrade ? m_pTradePageTemplate.get() : m_pPageTemplate.get();
    if (pTemplate == NULL)
        return FALSE;
    CDocument* pDoc = pTemplate->OpenInSlot(CPageUrl::MakeModule0(), nChildID, 0);
    // The trade workspace shows no page: the window's title names its trade
    // view instead of adding the blank page's name.
    if (pDoc != NULL && bTrade)
        pDoc->SetTitle("");
    return pDoc != NULL;
}

// The frame that had the ID leaves the list; a new one takes the ID.
BOOL CMainFrame::RebuildFixedChild(int nChildID)
{
    while (CMDIChildWnd* pOld = FindChildFrame(nChildID))
        RemoveChildFrame(pOld);
    if (!CreateFixedChild(nChildID))
        return FALSE;
    OpenFixedChildPage(nChildID);
    return TRUE;
}

BOOL CMainFrame::OpenFixedChildPage(int nChildID)
{
    int nActive = GetActiveChildID();
    if (!ActivateChild(nChildID, FALSE, FALSE))
        return FALSE;
    // The next activation sets the colours by the tab kind again.
    if (m_pColorSet != NULL) {
        m_pColorSet->SelectStyle(kFixedChildStyle);
        m_pColorSet->SetAltMode(TRUE);
    }
    CString strAddress;
    IAppContext* pApp = GetAppContext();
    if (nChildID == 1 && pApp != NULL)
        GetTradeModuleUrl(pApp->GetTradeType(), strAddress);
    else if (nChildID >= 3 && nChildID <= 5)
        strAddress = CPageUrl::MakeModule0();
    BOOL bOpened = FALSE;
    if (!strAddress.IsEmpty()) {
        bOpened = OpenPage(strAddress, 0) != NULL;
        if (!bOpened)
            bOpened = OpenPage(CPageUrl::MakeBlank(), 0) != NULL;
    }
    ActivateChild(GetTabKindByID(nActive) == 1 ? nActive : 0, FALSE, FALSE);
    return bOpened;
}

// The user who must still change the password gets the module's other entry.
int CMainFrame::GetTradeMenuID()
{
    char szInfo[1024] = {};
    MUSGetUserInfo(kInfoChangePwd, szInfo, "", sizeof(szInfo));
    CString strFlag = szInfo;
    strFlag = strFlag.Mid(strFlag.Find('>') + 1);
    int nEnd = strFlag.Find('<');
    if (nEnd >= 0)
        strFlag = strFlag.Left(nEnd);
    return strFlag == "0" ? kTradeModuleNewPwd : kTradeModule;
}

BOOL CMainFrame::GetTradeModuleUrl(int, CString& strUrl)
{
    strUrl.Empty();
    const int nModule = GetTradeMenuID();
    CMenuSet* pSet = GetZULXML()->GetMenuSet(nModule);
    CMenuMap entry;
    if (pSet == NULL || !pSet->GetMap(nModule, entry) || entry.GetCount() == 0)
        return FALSE;
    strUrl = entry.m_nodes.front().m_strUrl;
    return TRUE;
}
