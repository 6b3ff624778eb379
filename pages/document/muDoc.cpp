/*
 * Opens, creates and saves the content of one document, which is a page set, a numbered module or
 * a web address. OnOpenDocument parses the address and passes it to OpenPage, OpenModule or
 * OpenWeb; each does its checks first and calls DeleteContents last, so a refused address leaves
 * the old content in place. Page sets are written as XML, to a file through OnSaveDocument or to
 * the temporary store through SavePageDocumentToSQLite. The modified level decides what
 * SaveModified does on closing: nothing, a silent save or a question. Opened and new pages are
 * reported to the navigation history once the address is set.
 */
#include "pages/document/muDoc.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/SysParam.h"
#include "pages/store/TempPageStore.h"
#include "base/FrameServices.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/WebAddress.h"
#include "pages/dialogs/SavePageDlg.h"
#include "pages/document/ModuleAdmission.h"
#include "pages/layout/AttrSetPtr.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/views/muView.h"
#include "platform/user/Monitor.h"
#include "tools/PageArea.h"

IMPLEMENT_DYNCREATE(CmuDoc, CDocument)

namespace {
const CMULog s_log;

// Must stay the same text as the mark CNavHistory appends to help addresses, since OnOpenDocument
// strips it again.
const char kHelpMarker[] = ";KWHELP";
const char kFitMonitor[] = "FitMonitor";
const char kZoomOne[] = " Zoom=\"1\"";
const char kDefaultHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

const UINT kErrBadAddress = 35051;
const UINT kErrBadXml = 35052;
const UINT kErrBadPageSet = 35054;
const UINT kErrBadModule = 35057;
const UINT kErrBadWebAddress = 35058;
const UINT kErrNoRcPage = 35059;
const UINT kErrNotLoggedIn = 35060;
const UINT kErrNoDocument = 35061;
const UINT kErrModuleNotAdmitted = 35081;
const UINT kUntitledFormat = 61443;
const UINT kAskSave = 61699;
const UINT kMsgSaveFailed = 35043;
const int kUntitledLimit = 9999;
const int kHistoryCapacity = 100;
const int kNewPageSize = 1000;
const int kHistoryMenuLimit = 10;

// Shared by all documents, so names keep counting across them.
int s_nUntitled = 1;

// Replaces the whole content: without the cut to 0, a shorter text would leave the tail of the old
// one. The position ends behind the text, so a reader has to seek back first.
void WriteText(CMemFile& file, const CString& strText)
{
    file.SetLength(0);
    file.Write(strText.GetString(), static_cast<UINT>(strText.GetLength()));
}

// Accepts digits only. A sign, a space or an empty text is refused, which atoi would let through.
BOOL IsDecimal(const CString& str)
{
    if (str.IsEmpty())
        return FALSE;
    for (int i = 0; i < str.GetLength(); ++i) {
        if (str[i] < '0' || str[i] > '9')
            return FALSE;
    }
    return TRUE;
}

CString WebScheme(int nKind)
{
    if (nKind == PAGEURL_HTTPF10)
        return "http-F10://";
    return nKind == PAGEURL_HTTP2 ? "http2://" : "http://";
}

// Without frame services the exit counts as attended, so message boxes are shown.
BOOL IsUnattendedExit()
{
    IFrameServices* pMgr = GetFrameServices();
    return pMgr != NULL && pMgr->IsExitUnattended();
}
} // namespace

CmuDoc::CmuDoc() : m_nModifiedLevel(0), m_nModuleID(0), m_bHelp(FALSE)
{
    // The history opens its records through this document. With 100 slots, the 101st page pushes
    // out the first; the back and forward menus list up to 10 pages each.
    m_NavHistory.Init(this, kHistoryCapacity, kHistoryMenuLimit);
}

CmuDoc::~CmuDoc() = default;

// A page address with no path, which is what OnNewDocument and TakePageSet build.
BOOL CmuDoc::IsBlankPage() const
{
    return m_url.GetKind() == PAGEURL_PAGE && m_url.GetPath().IsEmpty();
}

BOOL CmuDoc::IsSystemPageAddress() const
{
    return IsPageAddress() && m_pPageSet != NULL && m_pPageSet->IsSystemPage();
}

BOOL CmuDoc::StripHelpMarker(const CString& strIn, BOOL bAdd, CString& strOut)
{
    strOut = strIn;
    int nAt = strIn.Find(kHelpMarker);
    if (bAdd) {
        if (nAt < 0)
            strOut += kHelpMarker;
    } else if (nAt >= 0) {
        strOut = strIn.Left(nAt) + strIn.Mid(nAt + static_cast<int>(sizeof(kHelpMarker)) - 1);
    }
    return nAt >= 0;
}

CString CmuDoc::MakeNewPageName()
{
    // A text without a number field gets the number after it.
    CString strFormat = LoadResString(kUntitledFormat);
    if (strFormat.Find("%d") < 0)
        strFormat += "%d";
    CString strName;
    strName.Format(strFormat, s_nUntitled);
    // After 9999 the numbers start again at 1, so a name is not unique for the whole run.
    if (++s_nUntitled > kUntitledLimit)
        s_nUntitled = 1;
    return strName;
}

void CmuDoc::ResetUntitledCounter()
{
    s_nUntitled = 1;
}

// Does nothing without an active page. Unforced, the level only rises: at 2, a call with 1 leaves
// 2, while a forced call sets 1. Level 0 resets it in either case, and a system page is held at 0
// unless muRcIsLoadFromRC says otherwise.
void CmuDoc::SetModifiedLevel(int nLevel, BOOL bUpdateFrames, BOOL bForce)
{
    if (m_pPageSet == NULL || m_pPageSet->GetActivePage() == NULL)
        return;
    if (nLevel == 0 || (m_pPageSet->IsSystemPage() && !muRcIsLoadFromRC()))
        m_nModifiedLevel = 0;
    else if (bForce)
        m_nModifiedLevel = nLevel;
    else
        m_nModifiedLevel = std::max(m_nModifiedLevel, nLevel);
    if (bUpdateFrames)
        UpdateFrameCounts();
}

// The library's flag stays clear: the modified level says what closing does.
void CmuDoc::SetModifiedFlag(BOOL) {}

BOOL CmuDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    CWaitCursor wait;
    CString strAddress;
    // The marker is taken off before parsing and lives on as m_bHelp, so m_url holds the plain
    // address.
    BOOL bHelp = StripHelpMarker(lpszPathName != NULL ? lpszPathName : "", FALSE, strAddress);
    CPageUrl url;
    if (!url.Parse(strAddress)) {
        muSetErrCode(kErrBadAddress);
        return FALSE;
    }
    switch (url.GetKind()) {
    case PAGEURL_PAGE:
        if (!OpenPage(url))
            return FALSE;
        break;
    case PAGEURL_MODULE:
        if (!OpenModule(url))
            return FALSE;
        break;
    case PAGEURL_HTTP:
    case PAGEURL_HTTPF10:
    case PAGEURL_HTTP2:
        if (!OpenWeb(url))
            return FALSE;
        break;
    case PAGEURL_OHTTP:
    case PAGEURL_OHTTPS:
        break;
    default:
        muSetErrCode(kErrBadAddress);
        return FALSE;
    }
    // Set only now because DeleteContents, called by the open helpers, clears m_url. Record asks
    // the document for its address and help state, so it has to follow these lines.
    m_bHelp = bHelp;
    m_url = url;
    m_nModifiedLevel = 0;
    if (!IsModuleZero())
        m_NavHistory.Record(this);
    return TRUE;
}

// Looks for the page in three places in turn: the resource files if the application knows the path
// as a resource name, then the temporary store, then the disk. The new set is built apart from the
// current one, so a failure on the way changes nothing in the document. An empty path gives an
// empty set.
BOOL CmuDoc::OpenPage(const CPageUrl& url)
{
    CString strPath = url.GetPath();
    auto pSet = std::make_unique<CPageSet>();
    if (!strPath.IsEmpty()) {
        CXmlDoc xml;
        IAppContext* pApp = GetAppContext();
        CString strRcName = pApp != NULL ? pApp->GetRcFileName(strPath) : CString();
        BOOL bSystem = !strRcName.IsEmpty();
        if (bSystem) {
            strRcName = FitMonitorName(strRcName, url);
            CMemFile file;
            if (!muRcLoadFile(strRcName, file)) {
                muSetErrCode(kErrNoRcPage);
                return FALSE;
            }
            if (!xml.LoadString(MemFileText(file))) {
                // The resource is reset by name, yet this open still fails with the XML error.
                muRcDoResetSysFileByName(strRcName);
                muSetErrCode(kErrBadXml);
                return FALSE;
            }
        } else {
            CMemFile file;
            CString strErr;
            // The result is not tested. An entry counts as found when bytes came back; with none,
            // the path is tried as a file on disk.
            CTempPageStore::Instance().LoadFile(strPath, &file, strErr);
            if (file.GetLength() > 0) {
                if (!xml.LoadString(MemFileText(file))) {
                    muSetErrCode(kErrBadXml);
                    s_log(MULOG_LEVEL_ERROR).Write("CmuDoc::OnOpenDocument xmlDoc parser fail : %s", strPath.GetString());
                    return FALSE;
                }
            } else {
                CFile test;
                CFileException error;
                // A trial open, made for its error: it gives the system's reason, such as a
                // missing file or a sharing conflict. Once it succeeds, a failing load is reported
                // as bad XML.
                if (!test.Open(strPath, CFile::modeRead | CFile::shareDenyWrite, &error)) {
                    char szMsg[256] = "";
                    error.GetErrorMessage(szMsg, sizeof(szMsg));
                    s_log(MULOG_LEVEL_ERROR).Write("file open error: %s errorcode:%s", strPath.GetString(), szMsg);
                    muSetErrException(&error);
                    return FALSE;
                }
                test.Close();
                if (!xml.LoadFile(strPath)) {
                    muSetErrCode(kErrBadXml);
                    return FALSE;
                }
            }
        }
        CAttrSetPtr pRoot(CXmlAttrSet::Create(xml.GetRoot(), FALSE));
        if (pRoot == NULL || !pSet->Load(pRoot.get(), bSystem)) {
            muSetErrCode(kErrBadPageSet);
            return FALSE;
        }
    }
    // Nothing after this point can refuse the page, so the old content may go.
    DeleteContents();
    InstallPageSet(std::move(pSet));
    return TRUE;
}

BOOL CmuDoc::OpenModule(const CPageUrl& url)
{
    CString strPath = url.GetPath();
    // Nine digits at most keep atoi in range: 999999999 still fits an int. Longer or non-decimal
    // paths become -1 and fail the test below.
    int nModule = IsDecimal(strPath) && strPath.GetLength() <= 9 ? atoi(strPath) : -1;
    // Accepts 0, 2 to 16 and 18 to 23, so 1 and 17 are refused like any unknown number.
    BOOL bKnown = nModule == 0 || (nModule >= 2 && nModule <= 16) || (nModule >= 18 && nModule <= 23);
    if (!bKnown) {
        muSetErrCode(kErrBadModule);
        return FALSE;
    }
    IAppContext* pApp = GetAppContext();
    // Modules 8 to 14 need a login and an admission check; 7 and 15 open without either. The login
    // is tested first, so the admission check runs only for a logged-in user.
    if (nModule >= 8 && nModule <= 14
        && (!MUSIsLogin() || !CheckModuleAdmission(nModule, pApp != NULL ? pApp->GetTradeType() : 0, strPath))) {
        muSetErrCode(kErrModuleNotAdmitted);
        return FALSE;
    }
    DeleteContents();
    m_nModuleID = nModule;
    return TRUE;
}

BOOL CmuDoc::OpenWeb(const CPageUrl& url)
{
    if (url.GetPath().IsEmpty() || !IsValidWebAddress("http://" + url.GetPath())) {
        muSetErrCode(kErrBadWebAddress);
        return FALSE;
    }
    if (!MUSIsLogin()) {
        muSetErrCode(kErrNotLoggedIn);
        return FALSE;
    }
    DeleteContents();
    m_strWebUrl = WebScheme(url.GetKind()) + url.GetPath();
    if (!url.GetQuery().IsEmpty())
        m_strWebUrl += "?" + url.GetQuery();
    return TRUE;
}

// No fallback to the plain name: a missing variant fails the open.
CString CmuDoc::FitMonitorName(const CString& strName, const CPageUrl& url) const
{
    // Only an address that carries this word in its query asks for a variant by screen width.
    if (url.GetQuery().Find(kFitMonitor) < 0)
        return strName;
    // Used when there is no main window yet: a point-sized area at the origin, from which the
    // nearest monitor is taken.
    CRect rc(0, 0, 1, 1);
    CWnd* pMain = GetMainWnd();
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL)
        pMain->GetWindowRect(&rc);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    HMONITOR hMonitor = ::MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST);
    if (hMonitor == NULL || !::GetMonitorInfo(hMonitor, &info))
        return strName;
    int nWidth = info.rcMonitor.right - info.rcMonitor.left;
    // Widths up to 800 give "_800", 801 to 1024 give "_1024", and anything wider, such as 1280,
    // keeps the plain name.
    if (nWidth <= 800)
        return strName + "_800";
    if (nWidth <= 1024)
        return strName + "_1024";
    return strName;
}

// Reached through the first view, so the result is NULL while the document has no view or the view
// has no frame.
CWnd* CmuDoc::GetMainWnd() const
{
    POSITION pos = GetFirstViewPosition();
    CView* pView = pos != NULL ? GetNextView(pos) : NULL;
    CFrameWnd* pFrame = pView != NULL ? pView->GetParentFrame() : NULL;
    return pFrame != NULL ? pFrame->GetTopLevelParent() : NULL;
}

BOOL CmuDoc::OnNewDocument()
{
    auto pPage = std::make_unique<CPageLayout>();
    CPageArea area(GetNewPageArea());
    // With no area chosen, the page gets one pane of 1000 by 1000.
    if (area.IsEmpty())
        area.SetSinglePane(kNewPageSize, kNewPageSize);
    pPage->FromArea(area);
    auto pSet = std::make_unique<CPageSet>();
    if (!pSet->InsertPage(-1, pPage.get()))
        return FALSE;
    // The set owns the page from here on. Before a successful insert the unique_ptr still does,
    // and frees it on the early return.
    pPage.release();
    // Clears the address as well, which is why m_url is built again further down. It runs only
    // after the insert succeeded, so a failure keeps the old page.
    DeleteContents();
    SetTitle(MakeNewPageName());
    m_nModifiedLevel = 0;
    UpdateFrameCounts();
    pSet->SetShowTab(GetSysParam()->GetSingleBigTab());
    for (int i = 0; i < pSet->GetPageCount(); ++i)
        pSet->GetPage(i)->InitPaneItems();
    InstallPageSet(std::move(pSet));
    m_url.Parse(BuildPageAddress(PAGEURL_PAGE, CString()));
    m_bHelp = FALSE;
    m_NavHistory.Record(this);
    return TRUE;
}

// Works on a copy, so the caller keeps its set. The title is left alone; OpenPageSet sets it
// beforehand.
BOOL CmuDoc::TakePageSet(const CPageSet& src)
{
    DeleteContents();
    m_nModifiedLevel = 0;
    UpdateFrameCounts();
    InstallPageSet(std::make_unique<CPageSet>(src));
    m_url.Parse(BuildPageAddress(PAGEURL_PAGE, CString()));
    m_NavHistory.Record(this);
    return TRUE;
}

void CmuDoc::InstallPageSet(std::unique_ptr<CPageSet> pSet)
{
    m_pPageSet = std::move(pSet);
}

void CmuDoc::DeleteContents()
{
    m_url = CPageUrl();
    POSITION pos = GetFirstViewPosition();
    // The views hear of the close while the page set is still in place; it is moved away only
    // after the loop.
    while (pos != NULL) {
        auto* pView = dynamic_cast<CmuView*>(GetNextView(pos));
        if (pView != NULL && pView->HasContent())
            pView->GetContentWnd()->OnDocumentClose();
    }
    if (m_pPageSet != NULL)
        m_pPrevPageSet = std::move(m_pPageSet);
    m_strWebUrl.Empty();
    m_nModuleID = 0;
}

BOOL CmuDoc::WritePageDocument(CString& strText) const
{
    CXmlDoc xml;
    CAttrSetPtr pRoot(m_pPageSet != NULL && xml.LoadString("<Page/>") ? CXmlAttrSet::Create(xml.GetRoot(), TRUE) : NULL);
    // pRoot is NULL when there is no page set, so Save is reached only with a valid one.
    if (pRoot == NULL || !m_pPageSet->Save(pRoot.get())) {
        muSetErrCode(kErrNoDocument);
        return FALSE;
    }
    strText = XmlFileText(pRoot.get());
    return TRUE;
}

// Puts the XML header on a line of its own before the raw XML of the root. The built-in UTF-8
// header serves only when there is no application context.
CString CmuDoc::XmlFileText(IAttrSet* pRoot)
{
    IAppContext* pApp = GetAppContext();
    CString strText = pApp != NULL ? pApp->GetXmlHeader() : CString(kDefaultHeader);
    return strText + "\r\n" + CXmlAttrSet::RawXmlOf(pRoot) + "\n";
}

BOOL CmuDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    CString strText;
    // The text is complete before the file is opened, because opening truncates it: a set that
    // cannot be written leaves the old file intact. Level and address change only after the write
    // succeeded.
    if (!IsPageAddress() || !WritePageDocument(strText) || !WriteTextFile(lpszPathName, strText))
        return FALSE;
    m_nModifiedLevel = 0;
    m_url.Parse(BuildPageAddress(PAGEURL_PAGE, lpszPathName));
    return TRUE;
}

BOOL CmuDoc::WriteTextFile(const CString& strPath, const CString& strText)
{
    CFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &error)) {
        muSetErrException(&error);
        return FALSE;
    }
    try {
        file.Write(strText.GetString(), static_cast<UINT>(strText.GetLength()));
        // Closed inside the try block because closing can fail too, when the last data is flushed.
        // Abort then releases the file without throwing again.
        file.Close();
    } catch (CFileException* e) {
        muSetErrException(e);
        e->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

BOOL CmuDoc::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    if (!IsPageAddress() || m_pPageSet == NULL)
        return FALSE;
    CString strPath = lpszPathName != NULL ? lpszPathName : "";
    // An empty path means Save As: the user picks the name and whether the page is a system page.
    // Cancelling there leaves the set's flags unchanged.
    BOOL bAsked = strPath.IsEmpty();
    BOOL bOldSystem = m_pPageSet->IsSystemPage();
    if (bAsked) {
        strPath = m_url.GetPath();
        int bSystem = m_pPageSet->IsSystemSave();
        if (!CSavePageDlg::AskPageFileName(GetMainWnd(), strPath, &bSystem))
            return FALSE;
        // Later saves of this document write the same way until the next Save As.
        m_pPageSet->SetSystemSave(bSystem);
        if (bSystem) {
            m_pPageSet->SetSystemPage(TRUE);
        } else {
            m_pPageSet->SetLock(FALSE);
            m_pPageSet->SetSystemPage(FALSE);
        }
    }
    CWaitCursor wait;
    // Clears any earlier error, so that the reason shown below belongs to this save.
    muResetErrCode();
    if (!OnSaveDocument(strPath)) {
        CWnd* pMain = GetMainWnd();
        const CString strReason = muGetErrString();
        // At an unattended exit no one sees a box: the log is all there is.
        s_log(MULOG_LEVEL_ERROR).Write("CmuDoc::DoSave() %s not saved: %s", strPath.GetString(), strReason.GetString());
        if (!IsUnattendedExit())
            muShowMessage(pMain != NULL ? pMain->GetSafeHwnd() : NULL, kMsgSaveFailed, MB_OK, strPath.GetString(),
                strReason.GetString());
        // The system flag was changed before the save was tried, so a failure puts the old value
        // back.
        if (bAsked)
            m_pPageSet->SetSystemPage(bOldSystem);
        return FALSE;
    }
    if (bReplace)
        SetPathName(strPath, TRUE);
    return TRUE;
}

BOOL CmuDoc::DoFileSave()
{
    // A page never saved has an empty path, which makes DoSave ask for a name; any other page is
    // written without a question.
    return IsPageAddress() ? DoSave(m_url.GetPath(), TRUE) : FALSE;
}

BOOL CmuDoc::SavePageDocumentToSQLite(const CString& strName)
{
    CString strText;
    if (!IsPageAddress())
        return FALSE;
    if (!WritePageDocument(strText)) {
        s_log(MULOG_LEVEL_ERROR).Write("CmuDoc::SavePageDocumentToSQLite() %s not saved: %s", strName.GetString(),
            muGetErrString().GetString());
        return FALSE;
    }
    CTempPageStore& store = CTempPageStore::Instance();
    CMemFile file;
    CString strErr;
    // Loaded only to learn whether the entry exists, since the store has separate calls for
    // updating and inserting. The loaded bytes are then overwritten in the same memory file.
    store.LoadFile(strName, &file, strErr);
    BOOL bReplace = file.GetLength() > 0;
    WriteText(file, strText);
    if (bReplace) {
        if (store.UpdateFile(strName, &file, strErr))
            return TRUE;
        s_log(MULOG_LEVEL_ERROR).Write("CmuDoc::SavePageDocumentToSQLite() --> UpdateFile Fail!!, ErrMsg = %s",
            strErr.GetString());
        return FALSE;
    }
    if (store.InsertFile(strName, &file, strErr))
        return TRUE;
    s_log(MULOG_LEVEL_ERROR).Write("CmuDoc::SavePageDocumentToSQLite() --> InsertFile Fail!!, ErrMsg = %s",
        strErr.GetString());
    return FALSE;
}

BOOL CmuDoc::SaveToTempStore(LPCSTR pszName)
{
    if (!IsPageAddress())
        return FALSE;
    CWaitCursor wait;
    BOOL bSaved = SavePageDocumentToSQLite(pszName);
    // The document now counts as unmodified and lives at the temporary address. A caller that
    // still needs the old level or address has to keep them beforehand, as CNavHistory::SaveState
    // does.
    SetModifiedLevel(0, FALSE, FALSE);
    m_url.Parse(BuildPageAddress(PAGEURL_PAGE, pszName));
    return bSaved;
}

// The document itself moves to the copy's address; SaveState sets the former one again afterwards.
BOOL CmuDoc::SaveCopyAs(LPCSTR pszName)
{
    if (!IsPageAddress() || m_pPageSet == NULL)
        return FALSE;
    CWaitCursor wait;
    return SaveToTempStore(pszName);
}

BOOL CmuDoc::SaveSystemPage()
{
    IAppContext* pApp = GetAppContext();
    // FALSE here also means that nothing had changed, so it is not always an error.
    if (m_nModifiedLevel == 0 || pApp == NULL)
        return FALSE;
    CString strName = pApp->GetRcFileName(m_url.GetPath());
    // The page goes through the temporary store under this key and is read back from there, and
    // the text read back is what gets saved as the system file.
    CString strKey = GetAppPaths()->GetConfigFolder() + strName + ".mup";
    CWaitCursor wait;
    SavePageDocumentToSQLite(strKey);
    CMemFile file;
    CString strErr;
    if (!CTempPageStore::Instance().LoadFile(strKey, &file, strErr) && file.GetLength() > 0)
        s_log(MULOG_LEVEL_ERROR).Write("CmuDoc::SaveSystemPage() --> LoadFile File!!, ErrMsg = %s", strErr.GetString());
    if (file.GetLength() == 0)
        return FALSE;
    CString strText = MemFileText(file);
    // The leading space goes with the attribute, so the remaining ones stay separated by one
    // space. The closing quote keeps a value such as "1.5" from matching.
    strText.Replace(kZoomOne, "");
    WriteText(file, strText);
    m_nModifiedLevel = 0;
    muRCSetPath(GetAppPaths()->GetDataFolder());
    // WriteText left the position at the end, so without this the save would start reading behind
    // the text.
    file.SeekToBegin();
    if (!muRcSaveSysFile(strName, file, strErr)) {
        s_log(MULOG_LEVEL_ERROR).Write("%s", strErr.GetString());
        return FALSE;
    }
    return TRUE;
}

BOOL CmuDoc::AutoSave()
{
    // FALSE covers both a save that failed and one that was not wanted.
    if (!GetSysParam()->GetAutoSavePage() || IsNewPage())
        return FALSE;
    return IsSystemPageAddress() ? SaveSystemPage() : DoFileSave();
}

// In the unattended exit nothing asks: level 1 saves, the rest is logged.
BOOL CmuDoc::SaveModified()
{
    // Modules and web addresses have nothing to save, so closing goes ahead.
    if (!IsPageAddress())
        return TRUE;
    if (m_pPageSet == NULL || m_pPageSet->GetActivePage() == NULL)
        return FALSE;
    BOOL bAsk = FALSE;
    if (!IsNewPage()) {
        if (IsSystemPageAddress()) {
            // The result is ignored on purpose of closing: a system page never holds it up and
            // never asks.
            AutoSave();
            return TRUE;
        }
        if (m_nModifiedLevel == 0)
            return TRUE;
        // A save that fails at the unattended exit is logged and the exit goes on.
        if (m_nModifiedLevel == 1)
            return DoFileSave() || IsUnattendedExit();
        bAsk = TRUE;
    } else if (!m_pPageSet->AreAllPagesBlank()) {
        bAsk = TRUE;
    }
    if (!bAsk)
        return TRUE;
    // The name is only for the question and the log: the path if there is one, else the title.
    CString strName = !m_url.GetPath().IsEmpty() ? m_url.GetPath() : m_strTitle;
    if (IsUnattendedExit()) {
        s_log(MULOG_LEVEL_ERROR).Write("CmuDoc::SaveModified() unsaved at exit: %s", strName.GetString());
        return TRUE;
    }
    if (strName.IsEmpty())
        strName = MakeNewPageName();
    CString strAsk;
    strAsk.Format(LoadResString(kAskSave), strName.GetString());
    // FALSE stops the close. Yes therefore closes only if the save went through, and backing out
    // of the file name dialog keeps the document open just as Cancel does.
    switch (ShowMessageStr(GetMainWnd(), strAsk, MB_YESNOCANCEL)) {
    case IDYES:
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}
