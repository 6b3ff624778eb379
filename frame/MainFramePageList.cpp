#include "base/AppPaths.h"
#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/ModalGuard.h"
#include "frame/FrameMgr.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSSFile/muSSFile.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUI/SettingsTransfer.h"
#include "outside/muUnData/muUnData.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/dialogs/ExportPagesDlg.h"
#include "pages/dialogs/ExportSymbolListsDlg.h"
#include "quotedata/StockMgr.h"

#include <memory>
#include <vector>

namespace {
const CMULog s_log;
const char kSection[] = "Test";
const char kHead[] = "FileHead";
const char kContent[] = "FileContent";
const char kCount[] = "FileCount";
const char kExt[] = "FileExt";
const char kMulName[] = "MulFileName";
const char kName[] = "FileName";
const char kText[] = "FileText";
const char kSymbolList[] = "SymbolList";
const char kRcFile[] = "[ZUL.RCFILE]";
const char kHtmlServer[] = "[ZUL.HTMLSERVER]";
const int kSchemeLength = 7;
const int kMaxCopies = 100;
const UINT kMsgPageListEntry = 35042;
const UINT kMsgPageFile = 35043;
const UINT kErrLink = 35062;
const UINT kTitleImportPages = 47400;
const UINT kTitleImportLists = 47401;
const UINT kMsgExported = 47402;
const UINT kMsgExportFailed = 47403;
const UINT kMsgImported = 47404;
const UINT kMsgImportFailed = 47405;
const UINT kCmdExit = 1942;
const int kListCountChanged = 4;

// Entry kinds of a page list, as its FileName tells them.
enum EntryKind { kPageDocument = 0, kSystemPage = 1, kWebPage = 2, kModule = 3 };

EntryKind KindOfName(const CString& strName)
{
    if (strName.Find(kRcFile) >= 0)
        return kSystemPage;
    if (strName.Find(kHtmlServer) >= 0)
        return kWebPage;
    if (strName.Find("module") >= 0)
        return kModule;
    return kPageDocument;
}

CString EntryName(LPCTSTR lpszGroup, LPCTSTR lpszKey)
{
    return CString(lpszGroup) + lpszKey;
}

CString Indexed(LPCTSTR lpszKey, int nIndex)
{
    CString strKey;
    strKey.Format("%s_%d", lpszKey, nIndex);
    return strKey;
}

// A name from a page list may only reach below the folder it is joined to.
BOOL IsNameBelowFolder(const CString& strName)
{
    if (strName.IsEmpty() || strName[0] == '\\' || strName[0] == '/' || strName.Find(':') >= 0)
        return FALSE;
    CString strPath = strName;
    strPath.Replace('/', '\\');
    int nStart = 0;
    CString strPart = strPath.Tokenize("\\", nStart);
    while (!strPart.IsEmpty()) {
        if (strPart == "..")
            return FALSE;
        strPart = strPath.Tokenize("\\", nStart);
    }
    return TRUE;
}

CString ParentOf(const CString& strPath)
{
    int nSlash = strPath.ReverseFind('\\');
    return nSlash > 0 ? strPath.Left(nSlash) : CString();
}

// The folders of the path's parent, then the first free name for it.
CString PrepareTarget(const CString& strPath)
{
    CString strParent = ParentOf(strPath);
    if (!strParent.IsEmpty() && !gfnBuildFolders(strParent))
        return CString();
    return CMainFrame::MakeUniqueFileName(strPath);
}

void ShowFormatted(CWnd* pOwner, UINT nID, const CString& strName)
{
    CString strFormat = LoadResString(nID);
    if (strFormat.IsEmpty())
        return;
    CString strText;
    strText.Format(strFormat, (LPCTSTR)strName, "");
    ShowMessageStr(pOwner, strText, 0);
}

CString FolderOfPath(const CString& strPath)
{
    int nSlash = std::max(strPath.ReverseFind('\\'), strPath.ReverseFind('/'));
    return strPath.Left(nSlash + 1);
}

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}
} // namespace

void CMainFrame::WriteListInt(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, int nValue)
{
    WriteListBytes(pFile, lpszGroup, lpszKey, &nValue, sizeof(nValue));
}

int CMainFrame::ReadListInt(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, int nDefault)
{
    CString strName = EntryName(lpszGroup, lpszKey);
    DWORD nSize = 0;
    int nValue = 0;
    if (pFile == NULL || !pFile->GetSize(strName, &nSize) || nSize != sizeof(nValue)
        || !pFile->Read(strName, &nValue, sizeof(nValue), 0))
        return nDefault;
    return nValue;
}

void CMainFrame::WriteListString(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, LPCTSTR lpszText)
{
    CString strText = lpszText != NULL ? lpszText : "";
    // An empty text still makes its entry.
    WriteListBytes(pFile, lpszGroup, lpszKey, strText.GetString(), static_cast<DWORD>(strText.GetLength()));
}

CString CMainFrame::ReadListString(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, LPCTSTR lpszDefault)
{
    DWORD nSize = 0;
    std::unique_ptr<BYTE[]> pData(ReadListBytes(pFile, lpszGroup, lpszKey, &nSize));
    if (pData == NULL)
        return lpszDefault;
    return CString(reinterpret_cast<const char*>(pData.get()));
}

void CMainFrame::WriteListBytes(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, const void* pData, DWORD nSize)
{
    if (pFile == NULL || pData == NULL)
        return;
    CString strName = EntryName(lpszGroup, lpszKey);
    if (!pFile->Exists(strName))
        pFile->Create(strName);
    pFile->Write(strName, pData, nSize);
}

BYTE* CMainFrame::ReadListBytes(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, DWORD* pnSize)
{
    if (pnSize != NULL)
        *pnSize = 0;
    CString strName = EntryName(lpszGroup, lpszKey);
    DWORD nSize = 0;
    if (pFile == NULL || !pFile->GetSize(strName, &nSize) || nSize == 0)
        return NULL;
    auto* pData = new BYTE[nSize + 1];
    if (!pFile->Read(strName, pData, nSize, 0)) {
        delete[] pData;
        return NULL;
    }
    pData[nSize] = 0;
    if (pnSize != NULL)
        *pnSize = nSize;
    return pData;
}

CString CMainFrame::MakeUniqueFileName(CString strPath)
{
    int nNameStart = strPath.ReverseFind('\\') + 1;
    CString strFolder = strPath.Left(nNameStart);
    CString strName = strPath.Mid(nNameStart);
    int nDot = strName.Find('.');
    CString strStem = nDot >= 0 ? strName.Left(nDot) : strName;
    CString strExt = nDot >= 0 ? strName.Mid(nDot) : CString();
    CString strCandidate = strPath;
    for (int i = 1; FileExists(strCandidate) || IsDirectory(strCandidate); ++i) {
        if (i > kMaxCopies)
            return CString();
        strCandidate.Format("%s%s(%d)%s", (LPCTSTR)strFolder, (LPCTSTR)strStem, i, (LPCTSTR)strExt);
    }
    return strCandidate;
}

BOOL CMainFrame::PackPageList(CString strListPath, const CStringArray* pFiles)
{
    if (strListPath.IsEmpty() || pFiles == NULL || pFiles->GetSize() == 0)
        return FALSE;
    ISSFile* pFile = NULL;
    if (ssFileOpen(strListPath, kSection, 0, SSFILE_MODE_CREATE, &pFile) < 0)
        return FALSE;
    CAppPaths* pPaths = GetAppPaths();
    const CString strPageFolder = pPaths->GetPageFolder() + "\\";
    const CString strFavoriteFolder = pPaths->GetFavoriteFolder() + "\\";
    IAppContext* pApp = GetAppContext();
    const int nCount = static_cast<int>(pFiles->GetSize());
    WriteListInt(pFile, kHead, kCount, nCount);
    for (int i = 0; i < nCount; ++i) {
        CString strFile = pFiles->GetAt(i);
        CString strMulName;
        CString strName;
        int nExt = 0;
        BOOL bAddressOnly = FALSE;
        if (strFile.Find(".mul") >= 0) {
            nExt = 1;
            strMulName = strFile;
            strMulName.Replace(strFavoriteFolder, "");
            CString strUrl;
            if (pApp != NULL)
                pApp->GetDocOriUrlFromFile(strFile, strUrl);
            int nScheme = kSchemeLength;
            if (strUrl.Find(kRcFile) >= 0) {
                bAddressOnly = TRUE;
            } else if (strUrl.Find("http") < 0) {
                if (strUrl.Find("module") >= 0) {
                    bAddressOnly = TRUE;
                    nScheme = 0;
                }
            } else {
                CString strHost = g_pStockMgr != NULL ? g_pStockMgr->GetHtmlHost() : CString();
                if (!strHost.IsEmpty())
                    strUrl.Replace(strHost, kHtmlServer);
                bAddressOnly = TRUE;
            }
            strFile = strUrl.Mid(nScheme);
            if (bAddressOnly)
                strName = strFile;
        }
        std::vector<BYTE> text;
        if (!bAddressOnly) {
            CFile page;
            if (!page.Open(strFile, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) {
                ShowFormatted(this, kMsgPageFile, strFile);
                // A list that misses a page is no list: nothing is left behind.
                pFile->Discard();
                return FALSE;
            }
            text.resize(static_cast<size_t>(page.GetLength()));
            UINT nRead = text.empty() ? 0 : page.Read(text.data(), static_cast<UINT>(text.size()));
            text.resize(nRead);
            strName = page.GetFilePath();
            strName.Replace(strPageFolder, "");
        }
        WriteListInt(pFile, kContent, Indexed(kExt, i), nExt);
        WriteListString(pFile, kContent, Indexed(kMulName, i), strMulName);
        WriteListString(pFile, kContent, Indexed(kName, i), strName);
        if (!bAddressOnly && !text.empty())
            WriteListBytes(pFile, kContent, Indexed(kText, i), text.data(), static_cast<DWORD>(text.size()));
    }
    return pFile->Release();
}

BOOL CMainFrame::UnpackPageList(CString strListPath, CString strDestFolder)
{
    if (strListPath.IsEmpty() || strDestFolder.IsEmpty())
        return FALSE;
    ISSFile* pFile = NULL;
    if (ssFileOpen(strListPath, kSection, 0, SSFILE_MODE_READ, &pFile) < 0)
        return FALSE;
    const int nCount = ReadListInt(pFile, kHead, kCount, 0);
    BOOL bResult = TRUE;
    for (int i = 0; i < nCount && bResult; ++i) {
        CString strName = ReadListString(pFile, kContent, Indexed(kName, i), "UnNamed");
        EntryKind nKind = KindOfName(strName);
        BOOL bLink = ReadListInt(pFile, kContent, Indexed(kExt, i), 0) == 1;
        CString strLink = bLink ? ReadListString(pFile, kContent, Indexed(kMulName, i), "") : CString();
        if ((nKind == kPageDocument && !IsNameBelowFolder(strName)) || (!strLink.IsEmpty() && !IsNameBelowFolder(strLink))) {
            s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::UnpackPageList() - entry %d names %s outside its folder", i,
                (LPCTSTR)(strLink.IsEmpty() ? strName : strLink));
            ShowFormatted(this, kMsgPageListEntry, strLink.IsEmpty() ? strName : strLink);
            bResult = FALSE;
            break;
        }
        CString strTarget = strName;
        if (nKind == kPageDocument) {
            DWORD nSize = 0;
            std::unique_ptr<BYTE[]> pText(ReadListBytes(pFile, kContent, Indexed(kText, i), &nSize));
            if (pText == NULL) {
                ShowFormatted(this, kMsgPageListEntry, strListPath);
                bResult = FALSE;
                break;
            }
            strTarget = PrepareTarget(strDestFolder + "\\" + strName);
            if (strTarget.IsEmpty() || !muWriteWholeFile(strTarget, pText.get(), nSize)) {
                bResult = FALSE;
                break;
            }
        }
        if (bLink)
            WritePageLink(strTarget, strLink, nKind);
    }
    pFile->Release();
    return bResult;
}

BOOL CMainFrame::WritePageLink(CString strTarget, CString strLinkName, int nKind)
{
    CString strFavorite = GetAppPaths()->GetFavoriteFolder();
    CString strLinkPath;
    if (strLinkName.IsEmpty()) {
        CString strFile = strTarget;
        strFile.Replace(".mup", ".mul");
        strLinkPath = strFavorite + "\\" + strFile.Mid(strFile.ReverseFind('\\') + 1);
    } else {
        strLinkPath = strFavorite + "\\" + strLinkName;
    }
    CString strAddress;
    switch (nKind) {
    case kWebPage:
        strAddress = "http://" + strTarget;
        break;
    case kModule:
        strAddress = strTarget;
        break;
    default:
        strAddress = "page://" + strTarget;
        break;
    }
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL)
        strAddress = pApp->CollapseMacros(strAddress);
    CXmlDoc doc;
    IAttrSet* pLink = doc.LoadString("<Link/>") ? CXmlAttrSet::Create(doc.GetRoot(), TRUE) : NULL;
    IAttrSet* pParam = pLink != NULL && pLink->SetAttr("Version", 100) ? pLink->GetChild("Param") : NULL;
    BOOL bBuilt = pParam != NULL && pParam->SetAttr("Url", strAddress);
    if (pParam != NULL)
        pParam->Release();
    CString strXml = pLink != NULL ? pLink->GetXML() : CString();
    if (pLink != NULL)
        pLink->Release();
    if (!bBuilt) {
        muSetErrCode(kErrLink);
        return FALSE;
    }
    strLinkPath = PrepareTarget(strLinkPath);
    if (strLinkPath.IsEmpty())
        return FALSE;
    CString strText = (pApp != NULL ? pApp->GetXmlHeader() : CString()) + strXml + "\n";
    return muWriteWholeFile(strLinkPath, strText.GetString(), static_cast<UINT>(strText.GetLength()));
}

BOOL CMainFrame::PackSymbolLists(CString strFolder, CString strName, const CStringArray* pNames)
{
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    if (strFolder.IsEmpty() || pNames == NULL || pNames->GetSize() == 0 || pMgr == NULL)
        return FALSE;
    ISSFile* pFile = NULL;
    if (ssFileOpen(strFolder + "\\" + strName, kSection, 0, SSFILE_MODE_CREATE, &pFile) < 0)
        return FALSE;
    const int nCount = static_cast<int>(pNames->GetSize());
    WriteListInt(pFile, kHead, kCount, nCount);
    for (int i = 0; i < nCount; ++i) {
        CListID id;
        id.SetData(1, pNames->GetAt(i), 1);
        id.SetNameAndList(pMgr);
        WriteListString(pFile, kContent, Indexed(kSymbolList, i), id.GetStringForList());
    }
    return pFile->Release();
}

BOOL CMainFrame::UnpackSymbolLists(CString strPath)
{
    ISSFile* pFile = NULL;
    if (strPath.IsEmpty() || ssFileOpen(strPath, kSection, 0, SSFILE_MODE_READ, &pFile) < 0)
        return FALSE;
    const int nCount = ReadListInt(pFile, kHead, kCount, 0);
    for (int i = 0; i < nCount; ++i) {
        CString strText = ReadListString(pFile, kContent, Indexed(kSymbolList, i), "");
        CListID id;
        if (!strText.IsEmpty() && id.FromStringForList(strText) && g_pStockMgr != NULL)
            g_pStockMgr->AddSymbolList(&id);
    }
    pFile->Release();
    return TRUE;
}

void CMainFrame::ShowTransferResult(UINT nID)
{
    CString strText = LoadResString(nID);
    if (!strText.IsEmpty())
        ShowMessageStr(this, strText, 0);
}

BOOL CMainFrame::CollectPageFiles(CString strFolder, CStringArray* pOut, int nFlags)
{
    if (pOut == NULL)
        return FALSE;
    BOOL bAdded = FALSE;
    CFileFind finder;
    if ((nFlags & 1) != 0) {
        CString strFavorite = GetAppPaths()->GetFavoriteFolder();
        BOOL bLinks = !strFavorite.IsEmpty() && strFolder.Find(strFavorite) >= 0;
        BOOL bMore = finder.FindFile(strFolder + "\\" + (bLinks ? "*.mul" : "*.mup"));
        while (bMore) {
            bMore = finder.FindNextFile();
            if (!finder.IsDirectory()) {
                pOut->Add(finder.GetFilePath());
                bAdded = TRUE;
            }
        }
        finder.Close();
    }
    if ((nFlags & 2) != 0) {
        BOOL bMore = finder.FindFile(strFolder + "\\*.*");
        while (bMore) {
            bMore = finder.FindNextFile();
            if (finder.IsDirectory() && !finder.IsDots())
                bAdded = CollectPageFiles(finder.GetFilePath(), pOut, 3) || bAdded;
        }
    }
    return bAdded;
}

void CMainFrame::ExpandPageFolders(CStringArray& arrPaths)
{
    CStringArray found;
    for (INT_PTR i = 0; i < arrPaths.GetSize(); ++i) {
        CString strPath = arrPaths[i];
        if (!IsDirectory(strPath))
            continue;
        arrPaths.RemoveAt(i--);
        CollectPageFiles(strPath, &found, 3);
    }
    arrPaths.Append(found);
}

BOOL CMainFrame::ExportPageList()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return FALSE;
    CExportPagesDlg dlg(this, m_strPageListExportFolder);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    m_strPageListExportFolder = dlg.GetFolder();
    CStringArray paths;
    paths.Copy(dlg.GetPaths());
    ExpandPageFolders(paths);
    ShowTransferResult(PackPageList(dlg.GetListPath(), &paths) ? kMsgExported : kMsgExportFailed);
    return TRUE;
}

BOOL CMainFrame::ImportPageList()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return FALSE;
    CString strPageFolder = GetAppPaths()->GetPageFolder();
    CFileDialog dlg(TRUE, "muo", NULL, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "muo Files (*.muo)|*.muo|", this);
    CString strInitial = m_strLayoutImportFolder.IsEmpty() ? strPageFolder : m_strLayoutImportFolder;
    CString strTitle = LoadResString(kTitleImportPages);
    dlg.m_ofn.lpstrInitialDir = strInitial;
    dlg.m_ofn.lpstrTitle = strTitle;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    CString strPath = dlg.GetPathName();
    ShowTransferResult(UnpackPageList(strPath, strPageFolder) ? kMsgImported : kMsgImportFailed);
    m_strLayoutImportFolder = FolderOfPath(strPath);
    return TRUE;
}

BOOL CMainFrame::ExportSymbolLists()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return FALSE;
    CExportSymbolListsDlg dlg(m_strSymbolListExportFolder, this);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    m_strSymbolListExportFolder = dlg.GetFolder();
    BOOL bPacked = PackSymbolLists(dlg.GetFolder(), dlg.GetFileName(), &dlg.GetNames());
    ShowTransferResult(bPacked ? kMsgExported : kMsgExportFailed);
    return TRUE;
}

BOOL CMainFrame::ImportSymbolLists()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return FALSE;
    CFileDialog dlg(TRUE, "dsl", NULL, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "dsl Files (*.dsl)|*.dsl|", this);
    CString strInitial = m_strSymbolListImportFolder.IsEmpty() ? GetAppPaths()->GetDslFolder()
                                                               : m_strSymbolListImportFolder;
    CString strTitle = LoadResString(kTitleImportLists);
    dlg.m_ofn.lpstrInitialDir = strInitial;
    dlg.m_ofn.lpstrTitle = strTitle;
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    int nBefore = pMgr != NULL ? pMgr->GetMUSymbolListCount(1) : 0;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    CString strPath = dlg.GetPathName();
    if (UnpackSymbolLists(strPath)) {
        ShowTransferResult(kMsgImported);
        int nAfter = pMgr != NULL ? pMgr->GetMUSymbolListCount(1) : 0;
        MUSCall("", -1, kListCountChanged, nAfter != nBefore ? "ListCntChange" : "");
    } else {
        ShowTransferResult(kMsgImportFailed);
    }
    m_strSymbolListImportFolder = FolderOfPath(strPath);
    return TRUE;
}

void CMainFrame::OnExportPageList()
{
    ExportPageList();
}

void CMainFrame::OnImportPageList()
{
    ImportPageList();
}

void CMainFrame::OnExportSymbolLists()
{
    ExportSymbolLists();
}

void CMainFrame::OnImportSymbolLists()
{
    ImportSymbolLists();
}

void CMainFrame::OnExportSettings()
{
    CString strUser = g_pStockMgr != NULL ? g_pStockMgr->GetUserID() : CString();
    ShowExportFiles(this, "", strUser + ".dsl", GetAppId());
}

// Files in use are replaced once every window is gone, at the application's exit.
void CMainFrame::OnImportSettings()
{
    CString strSource;
    CString strOther;
    if (!ShowImportDlg(this, strSource, strOther))
        return;
    CString strAppId = GetAppId();
    ShowImportFiles(this, strSource, "", strAppId);
    CFrameMgr* pFrameMgr = GetFrameMgr();
    if (pFrameMgr != NULL) {
        pFrameMgr->SetNoExitConfirm(TRUE);
        pFrameMgr->PostMessage(WM_COMMAND, kCmdExit, 0);
    }
    if (IAppContext* pApp = GetAppContext()) {
        pApp->SetImportPending(TRUE);
        pApp->SetImportSource(strSource);
    }
}
