// The page calls of the HTML view that reach the main window, the registry
// and the download dialog.
#include "html/HtmlViewWnd.h"

#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "base/MainWindow.h"
#include "html/DownloadRunDlg.h"
#include "html/LoginUserInfo.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/SymbolSearchDlg.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/ZULXML.h"
#include "platform/core/FileSystem.h"
#include "platform/kernel/Registry.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockMgr.h"

#include <cctype>
#include <memory>
#include <vector>

namespace {

const CMULog s_log;

const int kNoValue = static_cast<int>(0x80000000);
const int kNameField = 2;
const int kSymbolTypeField = 110;
const int kSymbolSubTypeField = 111;
const int kUserSymbolLists = 1;
const UINT kIdsDataSet = 10018;
const UINT kIdsDdeServer = 47300;
const int kPageUrlItem = 3;
const DWORD kMaxRegistryValue = 65535;
const UINT kIdsNoDigest = 36079;
const UINT kIdsNotMatched = 36080;
const char kDigestMark[] = "#sha256=";

CString Resource(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// Values that identify the user to the HTML server: no other site's page
// may read them.
BOOL IsCredentialName(const CString& strName)
{
    static const char* const kNames[] = {"ZNKEY", "HTMLKEY", "ZNINITSTRING", "FULLMENUKEY", "USERIDFULL"};
    for (const char* pszName : kNames) {
        if (strName == pszName)
            return TRUE;
    }
    return FALSE;
}

} // namespace

void CHtmlViewWnd::QuerySymbol(int, const CString&, const CString&, CString& strResult)
{
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    CModalGuard guard;
    if (pLists == NULL || !CModalGuard::CanShowModal(this))
        return;
    strResult.Empty();
    CSymbolSearchDlg dlg(*pLists, CString(), this);
    if (dlg.DoModal() == IDOK)
        strResult = dlg.GetSymbol();
}

void CHtmlViewWnd::PostLink(const CString& str, char cMode)
{
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->PostLinkCommand(cMode == '1' ? 0 : 51, str);
}

void CHtmlViewWnd::PostNotice(const CString& str, const CString&)
{
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->PostLinkCommand(52, str);
}

void CHtmlViewWnd::AddToGroup(const CString& strSymbols, const CString&)
{
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    CModalGuard guard;
    if (pLists == NULL || strSymbols.IsEmpty() || !CModalGuard::CanShowModal(this))
        return;
    pLists->DoGroupSymbolAdd(g_pStockMgr->GetSymbolTableMgr(), this, strSymbols);
}

void CHtmlViewWnd::InputSymbol(const CString& strSymbol)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain == NULL)
        return;
    pMain->StopPageRotation();
    pMain->SetSymbolInput(strSymbol, TRUE, 1, TRUE, 0);
}

void CHtmlViewWnd::SetSharedValues(const CString& strA, const CString& strB, const CString& strC)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain == NULL)
        return;
    pMain->SetChildValue('s', "0", strA);
    pMain->SetChildValue('s', "1", strB);
    pMain->SetChildValue('s', "2", strC);
}

void CHtmlViewWnd::GetSharedValue(int n, CString& strValue)
{
    CString strName;
    strName.Format("%d", n);
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->GetChildValue('s', strName, strValue);
}

void CHtmlViewWnd::SetStepSymbols(const CString& strPrev, const CString& strNext)
{
    m_strPrevSymbol = strPrev;
    m_strNextSymbol = strNext;
}

void CHtmlViewWnd::GetViewSize(CString& strSize)
{
    strSize.Empty();
    BOOL bActive = FALSE;
    IsActiveView(&bActive);
    if (!bActive || m_pHtml == NULL || m_pHtml->GetSafeHwnd() == NULL)
        return;
    CRect rc;
    m_pHtml->GetClientRect(&rc);
    strSize.Format("%dX%d", rc.Width(), rc.Height());
}

void CHtmlViewWnd::IsActiveView(BOOL* pActive)
{
    if (pActive == NULL)
        return;
    IMainWindow* pMain = GetMainWindowOf(this);
    *pActive = pMain != NULL && pMain->IsInActiveChildFrame(this);
}

void CHtmlViewWnd::ShowSymbolMenu(const CString& strSymbol)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    CStockKey* pKey = NULL;
    if (pMain == NULL || g_pStockMgr == NULL || strSymbol.IsEmpty()
        || !g_pStockMgr->CreateStockKey(strSymbol, &pKey, TRUE) || pKey == NULL)
        return;
    std::unique_ptr<CStockKey> key(pKey);
    key->UpdateQuote();
    CStaticKey staticKey;
    CString strName;
    if (staticKey.GetFieldString(strSymbol, 1, strName, 0) == kNoValue)
        return;
    int nType = 0;
    long lSubType = 0;
    g_pStockMgr->LookUpSymbolInt(kSymbolTypeField, strSymbol, "", nType);
    g_pStockMgr->LookUpSymbolValue(kSymbolSubTypeField, strSymbol, "", lSubType);
    std::unique_ptr<CMenu> pMenu(pMain->BuildSymbolPopupMenu(nType, static_cast<int>(lSubType), strSymbol));
    if (pMenu == NULL)
        return;
    pMain->SetCommandText(strSymbol);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, ptCursor.x, ptCursor.y, pMain->GetFrameWnd());
}

void CHtmlViewWnd::SetNamedSharedValue(const CString& strName, const CString& strValue)
{
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->SetChildValue('n', strName, strValue);
}

void CHtmlViewWnd::GetNamedSharedValue(const CString& strName, CString& strValue)
{
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->GetChildValue('n', strName, strValue);
}

void CHtmlViewWnd::OnWriteLog(const CString& strText)
{
    const struct {
        const char* pszFormat;
        CString strValue;
    } lines[] = {
        {"CHtmlViewWnd::OnWriteLog() : FullID : %s\n", GetLoginUserInfo(LIF_USERIDFULL)},
        {"CHtmlViewWnd::OnWriteLog() : Url : %s\n", m_strPageUrl},
        {"CHtmlViewWnd::OnWriteLog() : Title : %s\n", m_strTitle},
        {"CHtmlViewWnd::OnWriteLog() : Area : %s\n", m_strArea},
        {"CHtmlViewWnd::OnWriteLog() : SymbolID : %s\n", m_strSymbolID},
        {"CHtmlViewWnd::OnWriteLog() : Mode : %s\n", m_strMode},
        {"CHtmlViewWnd::OnWriteLog() : Log : %s\n", strText},
    };
    for (const auto& line : lines)
        s_log(MULOG_LEVEL_ERROR).Write(line.pszFormat, line.strValue.GetString());
}

void CHtmlViewWnd::GetSystemValue(const CString& strName, const CString& strParam, const CString&, CString& strValue)
{
    if (strName == "CSSTYPE") {
        if (m_bStyleSheet)
            strValue = m_strStyleText;
        return;
    }
    if (IsCredentialName(strName)
        && (m_pHtml == NULL || m_pHtml->GetSafeHwnd() == NULL || !IsOnHtmlServer(m_pHtml->GetLocationURL()))) {
        strValue.Empty();
        return;
    }
    if (strName == "RMENUEXCHAUTH") {
        CString strIDs = GetLoginUserInfo(LIF_EXCH);
        CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
        CString strNames;
        if (!strIDs.IsEmpty() && pTable != NULL && pTable->MapExchIDsToExchName(strIDs, strNames))
            strValue = strNames;
        return;
    }
    if (strName == "APPVERSION")
        strValue = GetAppContext() != NULL ? GetAppContext()->GetFullVersion() : CString();
    else if (strName == "SLVTYPE")
        strValue = m_strStyleName;
    else if (strName == "SYMBOLAUTH") {
        BOOL bAuthorized = FALSE;
        if (g_pStockMgr == NULL || !g_pStockMgr->LookUpAuthorizedSymbolString(strParam, &bAuthorized))
            bAuthorized = FALSE;
        strValue = bAuthorized ? "1" : "0";
    } else if (strName == "DATASET")
        strValue = Resource(kIdsDataSet);
    else if (strName == "DDESERVERNAME")
        strValue = Resource(kIdsDdeServer);
    else if (strName == "USERIDFULL")
        strValue = GetLoginUserInfo(LIF_USERIDFULL);
    else if (strName == "ZNKEY")
        strValue = GetLoginUserInfo(LIF_ZNKEY);
    else if (strName == "FULLMENUKEY")
        strValue = GetLoginExtraValue("FullMenuKey");
    else if (strName == "ZNINITSTRING")
        strValue = GetLoginExtraValue("ZNInitString");
    else if (strName == "HTMLKEY")
        strValue = GetLoginExtraValue("HtmlKey");
    else if (strName == "NEWSAUTH")
        strValue = GetLoginUserInfo(LIF_NEWS);
    else
        strValue.Empty();
}

void CHtmlViewWnd::OpenSymbolUrl(const CString& strUrl)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    IAppContext* pApp = GetAppContext();
    if (pMain == NULL || pApp == NULL || strUrl.IsEmpty())
        return;
    pMain->OpenUrl(pApp->ExpandMacros(strUrl, m_strSymbolID), 0);
}

void CHtmlViewWnd::OpenLink(const CString& str)
{
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->PostLinkCommand(0, str);
}

void CHtmlViewWnd::RegistryValueExists(const CString& strPath, BOOL* pExists)
{
    if (pExists == NULL)
        return;
    *pExists = FALSE;
    int nFirst = strPath.Find('\\');
    int nLast = strPath.ReverseFind('\\');
    if (nFirst < 1 || nLast < 2 || nLast <= nFirst)
        return;
    CString strRoot = strPath.Left(nFirst);
    CString strSubKey = strPath.Mid(nFirst + 1, nLast - nFirst - 1);
    CString strValue = strPath.Mid(nLast + 1);
    if (strSubKey.IsEmpty() || strValue.IsEmpty())
        return;
    HKEY hRoot = NULL;
    if (strRoot == "HKEY_LOCAL_MACHINE")
        hRoot = HKEY_LOCAL_MACHINE;
    else if (strRoot == "HKEY_CURRENT_USER")
        hRoot = HKEY_CURRENT_USER;
    else
        return;
    HKEY hKey = NULL;
    if (RegOpenKeyEx(hRoot, strSubKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return;
    std::vector<BYTE> buffer(kMaxRegistryValue);
    DWORD dwSize = kMaxRegistryValue;
    *pExists = RegQueryValueEx(hKey, strValue, NULL, NULL, buffer.data(), &dwSize) == ERROR_SUCCESS;
    RegCloseKey(hKey);
}

void CHtmlViewWnd::DownloadAndRun(const CString&, const CString& strUrl, const CString&, BOOL* pDone)
{
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL)
        return;
    CString strAddress = pApp->ExpandMacros(strUrl, NULL);
    if (strAddress.IsEmpty())
        return;
    BOOL bDone = DownloadAndRun(strAddress);
    if (pDone != NULL)
        *pDone = bDone;
}

CString CHtmlViewWnd::DownloadFileName(const CString& strUrl)
{
    CString strName = strUrl;
    int nCut = strName.FindOneOf("?#");
    if (nCut >= 0)
        strName = strName.Left(nCut);
    strName = strName.Mid(strName.ReverseFind('/') + 1);
    if (strName.IsEmpty() || strName == "." || strName.Find("..") >= 0 || strName.FindOneOf("\\:") >= 0)
        return CString();
    return strName;
}

BOOL CHtmlViewWnd::NamesSha256(const CString& strUrl)
{
    const int nMark = strUrl.Find(kDigestMark);
    if (nMark < 0)
        return FALSE;
    const CString strDigest = strUrl.Mid(nMark + static_cast<int>(sizeof kDigestMark) - 1);
    if (strDigest.GetLength() != 64)
        return FALSE;
    for (int i = 0; i < strDigest.GetLength(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(strDigest.GetAt(i))))
            return FALSE;
    return TRUE;
}

BOOL CHtmlViewWnd::DownloadAndRun(const CString& strUrl)
{
    if (m_pDownloadDlg == NULL)
        return FALSE;
    CString strName = DownloadFileName(strUrl);
    if (strName.IsEmpty() || !IsOnHtmlServer(strUrl)) {
        s_log(MULOG_LEVEL_ERROR).Write("CHtmlViewWnd::DownloadAndRun() - refused: [%s]", strName.GetString());
        return FALSE;
    }
    auto tell = [&](UINT nID) {
        CString strText;
        strText.Format(Resource(nID), strName.GetString(), strUrl.GetString());
        MessageBox(strText, NULL, MB_OK | MB_ICONWARNING);
    };
    if (!NamesSha256(strUrl)) {
        s_log(MULOG_LEVEL_ERROR).Write("CHtmlViewWnd::DownloadAndRun() - no SHA-256: [%s]", strName.GetString());
        tell(kIdsNoDigest);
        return FALSE;
    }
    char szTemp[MAX_PATH + 1] = {};
    DWORD dwLength = GetTempPath(MAX_PATH, szTemp);
    if (dwLength == 0 || dwLength > MAX_PATH)
        return FALSE;
    CString strPath = szTemp;
    if (strPath.Right(1) != "/")
        strPath += "/";
    strPath += strName;
    ::DeleteFile(strPath);
    m_pDownloadDlg->SetSource(strUrl, strPath);
    if (m_pDownloadDlg->DoModal() == IDOK)
        return TRUE;
    // The downloader puts nothing in place whose digest does not match.
    if (m_pDownloadDlg->HasFailed())
        tell(kIdsNotMatched);
    return FALSE;
}

void CHtmlViewWnd::RefreshScroll()
{
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->PostMessage(WM_MUHTML_RECALC_SCROLL, 0, 0);
}

void CHtmlViewWnd::OpenUrlItem(const CString& str)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    CZULXML* pXml = GetZULXML();
    CString strTemplate;
    if (pMain == NULL || pXml == NULL || str.IsEmpty() || !pXml->GetUrlItem(kPageUrlItem, strTemplate))
        return;
    CString strUrl = strTemplate;
    strUrl.Replace("%s", str);
    pMain->OpenUrl(strUrl, 0);
}

void CHtmlViewWnd::GetSymbolLists(const CString&, CString& strOut)
{
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pLists == NULL)
        return;
    int nCount = pLists->GetMUSymbolListCount(kUserSymbolLists);
    for (int i = 0; i < nCount; ++i) {
        MUSymbolListInfo info = {};
        if (!pLists->GetMUSymbolListInfo(i, &info, kUserSymbolLists))
            continue;
        CString strCodes;
        pLists->GetSymbolListIDs(kUserSymbolLists, info.m_szID, strCodes, NULL);
        CString strEntry;
        strEntry.Format("%s:%s", info.m_szName, strCodes.GetString());
        if (i > 0)
            strOut += ";";
        strOut += strEntry;
    }
}

void CHtmlViewWnd::GetSymbolTitle(const CString& strSymbol, CString& strTitle)
{
    int nDot = strSymbol.Find('.');
    if (strSymbol.IsEmpty() || nDot < 0)
        return;
    strTitle = strSymbol.Left(nDot);
    CString strName;
    if (g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolString(kNameField, strTitle, strSymbol.Mid(nDot + 1), strName)
        && !strName.IsEmpty()) {
        CString strCode = strTitle;
        strTitle.Format("%s %s", strCode.GetString(), strName.GetString());
    }
}
