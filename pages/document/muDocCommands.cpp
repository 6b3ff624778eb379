#include "base/AppPaths.h"
#include "pages/document/muDoc.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "pages/RecentPageList.h"
#include "base/SysParam.h"
#include "base/MainWindow.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/ZULXML.h"
#include "pages/document/NavRecord.h"
#include "pages/layout/AttrSetPtr.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/views/ChildViewWnd.h"
#include "pages/views/muView.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/PageViewWnd.h"
#include "pages/windows/ToolTipText.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "platform/core/FileSystem.h"

#include <cstring>

namespace {
const UINT kCmdSave = 6003;
const UINT kCmdSaveAs = 6004;
const UINT kCmdSaveLayout = 6005;
const UINT kCmdBack = 6201;
const UINT kCmdForward = 6202;
const UINT kCmdFirstBackStep = 6301;
const UINT kCmdLastBackStep = 6350;
const UINT kCmdLastForwardStep = 6399;
const UINT kCmdHome = 6480;

const UINT kErrLinkFile = 35062;
const UINT kWebTitle = 40000;
const char kNoHistory[] = "PLOVWeb";
const int kTradeSlot = 1;
const UINT kTipSync = 5062;
const UINT kTipZoom = 5063;
const UINT kTipLock = 5064;
const UINT kTipOwn = 5073;
// Slot 2 keeps what it shows.
const int kKeptSlot = 2;

struct ModuleTitle {
    int nModule;
    UINT nString;
};
const ModuleTitle kModuleTitles[] = {
    {0, 47291},
    {7, 42067},
    {8, 42160},
    {9, 42161},
    {10, 42162},
    {11, 42165},
    {12, 42166},
    {13, 42167},
    {14, 42163},
    {15, 42164},
    {16, 37001},
    {18, 42180},
    {19, 42190},
    {20, 42181},
    {21, 42182},
};

// The rate modules follow one symbol that their address carries.
const LPCSTR kRateModuleClasses[] = {"CTickChartChequeAccRateBaseModuleWnd", "CTickChartChequeSymbolRateBaseModuleWnd"};

CString UrlTitle(const CString& strAddress)
{
    CString strTitle;
    CZULXML* pXml = GetZULXML();
    if (pXml != NULL)
        pXml->GetUrlTitle(strAddress, strTitle);
    return strTitle;
}

CString FileTitleOf(const CString& strPath)
{
    CString strName = ::PathFindFileName(strPath);
    return strName.Left(static_cast<int>(::PathFindExtension(strName) - strName.GetString()));
}
} // namespace

BEGIN_MESSAGE_MAP(CmuDoc, CDocument)
    ON_COMMAND(kCmdSave, OnFileSave)
    ON_UPDATE_COMMAND_UI(kCmdSave, OnUpdateFileSave)
    ON_COMMAND(kCmdSaveAs, OnFileSaveAs)
    ON_UPDATE_COMMAND_UI(kCmdSaveAs, OnUpdateFileSave)
    ON_COMMAND(kCmdSaveLayout, OnSaveLayout)
    ON_UPDATE_COMMAND_UI(kCmdSaveLayout, OnUpdateSaveLayout)
    ON_COMMAND(kCmdBack, OnGoBack)
    ON_UPDATE_COMMAND_UI(kCmdBack, OnUpdateGoBack)
    ON_COMMAND(kCmdForward, OnGoForward)
    ON_UPDATE_COMMAND_UI(kCmdForward, OnUpdateGoForward)
    ON_COMMAND_RANGE(kCmdFirstBackStep, kCmdLastForwardStep, OnHistoryStep)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdFirstBackStep, kCmdLastForwardStep, OnUpdateHistoryStep)
    ON_COMMAND(kCmdHome, OnGoHome)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

IMainWindow* CmuDoc::GetMainFrame() const
{
    return dynamic_cast<IMainWindow*>(GetMainWnd());
}

CChildViewWnd* CmuDoc::GetContentWnd() const
{
    POSITION pos = GetFirstViewPosition();
    auto* pView = pos != NULL ? dynamic_cast<CmuView*>(GetNextView(pos)) : NULL;
    return pView != NULL ? pView->GetContentWnd() : NULL;
}

BOOL CmuDoc::AddToHistory()
{
    if (GetAddress().Find(kNoHistory) >= 0 || !m_NavHistory.UpdateCurrent(this))
        return FALSE;
    AddToRecentPages();
    return TRUE;
}

BOOL CmuDoc::AddHistoryRecord()
{
    if (GetAddress().Find(kNoHistory) >= 0 || !m_NavHistory.Record(this))
        return FALSE;
    AddToRecentPages();
    return TRUE;
}

void CmuDoc::AddToRecentPages()
{
    IMainWindow* pMain = GetMainFrame();
    if (CRecentPageList* pRecent = pMain != NULL ? pMain->GetRecentPages() : NULL)
        pRecent->AddDocument(this);
}

void CmuDoc::RecordNewPage()
{
    if (IsNewPage() && !m_NavHistory.IsCurrentPage(this))
        m_NavHistory.Record(this);
}

BOOL CmuDoc::SaveNavState()
{
    if (!m_NavHistory.IsCurrentPage(this))
        return FALSE;
    AutoSave();
    return m_NavHistory.SaveState(this);
}

void CmuDoc::SetTitleText(const CString& strTitle)
{
    SetTitle(strTitle);
    if (!IsModuleZero())
        m_NavHistory.UpdateCurrent(this);
}

BOOL CmuDoc::IsModuleZero() const
{
    return IsModule() && m_nModuleID == 0;
}

void CmuDoc::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName != NULL ? lpszPathName : "";
    if (m_strPathName.IsEmpty())
        return;
    UpdateTitle();
    if (bAddToMRU)
        AddToRecentPages();
}

void CmuDoc::UpdateTitle()
{
    CString strTitle = UrlTitle(GetAddress());
    if (strTitle.IsEmpty()) {
        switch (m_url.GetKind()) {
        case PAGEURL_PAGE:
            if (m_url.GetPath().IsEmpty())
                strTitle = MakeNewPageName();
            else if ((strTitle = UrlTitle(m_url.GetPath())).IsEmpty())
                strTitle = FileTitleOf(m_url.GetPath());
            break;
        case PAGEURL_MODULE:
            for (const ModuleTitle& title : kModuleTitles) {
                if (title.nModule == m_nModuleID)
                    strTitle = LoadResString(title.nString);
            }
            break;
        case PAGEURL_HTTP:
        case PAGEURL_HTTPF10:
        case PAGEURL_HTTP2:
            strTitle = LoadResString(kWebTitle);
            break;
        default:
            break;
        }
    }
    SetTitle(strTitle);
    if (!IsModuleZero())
        m_NavHistory.UpdateCurrent(this);
}

BOOL CmuDoc::CanSave() const
{
    IAppContext* pApp = GetAppContext();
    if (!IsPageAddress() || IsSystemPageAddress() || m_pPageSet == NULL || m_pPageSet->GetActivePage() == NULL)
        return FALSE;
    return (pApp != NULL && pApp->IsEditSystemPage()) || m_pPageSet->GetActivePage()->GetPageRule().IsEmpty();
}

void CmuDoc::GoHome(BOOL bClearHistory, BOOL bAutoSave)
{
    if (bAutoSave)
        AutoSave();
    if (bClearHistory)
        m_NavHistory.Clear();
    IMainWindow* pMain = GetMainFrame();
    if (pMain == NULL)
        return;
    int nSlot = pMain->GetActiveChildID();
    if (nSlot == kKeptSlot)
        return;
    CString strUrl;
    if (nSlot == kTradeSlot) {
        pMain->ClearTradePageState();
        IAppContext* pApp = GetAppContext();
        pMain->GetTradeModuleUrl(pApp != NULL ? pApp->GetTradeType() : 0, strUrl);
    } else {
        strUrl = pMain->GetChildHomeUrl(nSlot);
        if (strUrl.IsEmpty())
            strUrl = CPageUrl::MakeBlank();
    }
    if (!strUrl.IsEmpty())
        pMain->OpenUrl(strUrl, 0);
}

CString CmuDoc::ExtractParam(const CString& strKey, CString& strList)
{
    int nStart = 0;
    while (nStart <= strList.GetLength()) {
        int nEnd = strList.Find(';', nStart);
        if (nEnd < 0)
            nEnd = strList.GetLength();
        CString strPart = strList.Mid(nStart, nEnd - nStart);
        int nAt = strPart.Find(strKey);
        if (nAt >= 0) {
            CString strValue = strPart.Mid(nAt + strKey.GetLength());
            // The part goes with the ';' before it, or after it when it leads.
            if (nStart > 0)
                strList.Delete(nStart - 1, nEnd - nStart + 1);
            else
                strList.Delete(0, std::min(nEnd + 1, strList.GetLength()));
            return strValue;
        }
        nStart = nEnd + 1;
    }
    return CString();
}

BOOL CmuDoc::SaveLinkFile(const CString& strPath)
{
    if (m_url.GetKind() == PAGEURL_OTHER || IsNewPage() || strPath.IsEmpty())
        return FALSE;
    CWaitCursor wait;
    return WriteLinkFile(m_url, strPath);
}

BOOL CmuDoc::WriteLinkFile(const CPageUrl& url, const CString& strPath)
{
    CXmlDoc xml;
    CAttrSetPtr pRoot(xml.LoadString("<Link/>") ? CXmlAttrSet::Create(xml.GetRoot(), TRUE) : NULL);
    if (pRoot == NULL || !url.Save(pRoot.get())) {
        muSetErrCode(kErrLinkFile);
        return FALSE;
    }
    return WriteTextFile(strPath, XmlFileText(pRoot.get()));
}

CString CmuDoc::GetKeptStateText()
{
    CNavRecord* pRecord = m_NavHistory.GetActiveRecord();
    if (pRecord != NULL && pRecord->GetUrl().GetUrl().CompareNoCase(m_url.GetUrl()) == 0
        && !pRecord->GetUrl().GetExtra().IsEmpty())
        return pRecord->GetUrl().GetExtra();
    return m_url.GetExtra();
}

BOOL CmuDoc::GetContentStateText(CString& strState)
{
    CChildViewWnd* pWnd = GetContentWnd();
    return pWnd != NULL && pWnd->GetStateText(&strState);
}

int CmuDoc::GetContentRateSymbol(CString& strSymbolID)
{
    CChildViewWnd* pWnd = GetContentWnd();
    if (pWnd == NULL)
        return -1;
    CString strClass = pWnd->GetRuntimeClass()->m_lpszClassName;
    for (LPCSTR pszClass : kRateModuleClasses) {
        if (strClass == pszClass)
            return pWnd->GetActiveSymbolID(&strSymbolID);
    }
    return -1;
}

BOOL CmuDoc::GetFollowedSymbol(CString& strSymbolID)
{
    CChildViewWnd* pWnd = GetContentWnd();
    return pWnd != NULL && pWnd->IsFollowingSymbol() && pWnd->GetActiveSymbolID(&strSymbolID);
}

INavDocument* CmuDoc::GetActivePageDocument()
{
    IMainWindow* pMain = GetMainFrame();
    return pMain != NULL ? pMain->GetActivePageDocument() : NULL;
}

INavDocument* CmuDoc::OpenPageDocument(LPCTSTR pszUrl, int nFlags)
{
    IMainWindow* pMain = GetMainFrame();
    return pMain != NULL ? dynamic_cast<CmuDoc*>(pMain->OpenPage(pszUrl, nFlags)) : NULL;
}

void CmuDoc::OnFileSave()
{
    if (!IsPageAddress())
        return;
    if (!IsSystemPageAddress())
        DoFileSave();
    else if (GetSysParam()->GetAutoSavePage())
        AutoSave();
    else
        OnFileSaveAs();
}

void CmuDoc::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanSave());
}

void CmuDoc::OnFileSaveAs()
{
    if (IsPageAddress())
        DoSave(NULL, TRUE);
}

BOOL CmuDoc::CanStepHistory() const
{
    IMainWindow* pMain = GetMainFrame();
    if (pMain == NULL)
        return TRUE;
    CmuView* pView = pMain->GetActivePageView();
    return !(pView != NULL && pView->IsPrintPreview()) && pMain->GetActiveChildID() != kTradeSlot;
}

void CmuDoc::OnGoBack()
{
    if (CanStepHistory())
        m_NavHistory.GoBack();
}

void CmuDoc::OnUpdateGoBack(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_NavHistory.CanGoBack());
}

void CmuDoc::OnGoForward()
{
    if (CanStepHistory())
        m_NavHistory.GoForward();
}

void CmuDoc::OnUpdateGoForward(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_NavHistory.CanGoForward());
}

void CmuDoc::OnHistoryStep(UINT nID)
{
    int nDelta = nID <= kCmdLastBackStep ? 6300 - static_cast<int>(nID) : static_cast<int>(nID) - 6350;
    if (m_NavHistory.CanStep(nDelta))
        m_NavHistory.Step(nDelta);
}

void CmuDoc::OnUpdateHistoryStep(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CmuDoc::OnGoHome()
{
    GoHome(FALSE, TRUE);
}

UINT CmuDoc::ToolTipString(UINT nControlID) const
{
    auto* pPage = IsPageAddress() ? dynamic_cast<CPageViewWnd*>(GetContentWnd()) : NULL;
    CPaneFrame* pFrame = pPage != NULL ? pPage->GetActivePaneFrame() : NULL;
    CPaneItem* pItem = pFrame != NULL ? pFrame->GetActiveItem() : NULL;
    CPageSplitWnd* pSplit = pPage != NULL ? pPage->GetCurrentSplit() : NULL;
    switch (nControlID) {
    case kTipSync:
        return pItem != NULL && pItem->GetSyncID() >= 0 ? 43771 : 43772;
    case kTipZoom:
        return pSplit != NULL && pSplit->IsZoomed() ? 43773 : 43774;
    case kTipLock:
        return pPage != NULL && m_pPageSet != NULL && m_pPageSet->IsLock() ? 43775 : 43776;
    case kTipOwn:
        return kTipOwn;
    default:
        return 0;
    }
}

BOOL CmuDoc::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    UINT nFlags = pNMHDR->code == TTN_NEEDTEXTW ? reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR)->uFlags
                                                : reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR)->uFlags;
    UINT_PTR nControlID = pNMHDR->idFrom;
    if ((nFlags & TTF_IDISHWND) != 0)
        nControlID = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(nControlID)));
    UINT nString = ToolTipString(static_cast<UINT>(nControlID));
    if (nString == 0)
        return FALSE;
    FillToolTipText(pNMHDR, LoadResString(nString));
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}
