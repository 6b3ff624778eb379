#include "app/muApp.h"

#include "base/AppPaths.h"
#include "base/AppRegConfig.h"
#include "base/BrowserUtil.h"
#include "app/CmdLineParser.h"
#include "app/CrashHandler.h"
#include "app/muAppPrivate.h"
#include "base/SymbolHistory.h"
#include "app/MucMgr.h"
#include "base/FileUtil.h"
#include "base/FontMgr2.h"
#include "base/SysParam.h"
#include "pages/store/TempPageStore.h"
#include "base/ThreadPool.h"
#include "frame/FrameMgr.h"
#include "frame/MonitorList.h"
#include "frame/MainFrame.h"
#include "frame/SecondLaunch.h"
#include "frame/ShellCmdData.h"
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muExcelAp/muExcelAp.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muStock/StockCatalog.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "outside/muUnData/muUnData.h"
#include "outside/muUtil/FileVersion.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/SingleInstance.h"
#include "outside/muUI/SettingsTransfer.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "panes/tick/TickHtmlSinkBaseWnd.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/CommandLine.h"
#include "platform/kernel/RegistryStore.h"
#include "platform/kernel/SystemInfo.h"
#include "platform/kernel/TickCount.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/res/Resources.h"
#include "platform/user/ExitSignal.h"
#include "quotedata/StockMgr.h"
#include "servers/ServerModules.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/workspace/TradePaneManager.h"

#include <sys/stat.h>

#include <string>

namespace {

CString TrimmedUserInfo(int nInfo, LPCTSTR lpszArg = "")
{
    char szBuffer[1024] = {};
    if (!MUSGetUserInfo(nInfo, szBuffer, lpszArg, sizeof(szBuffer)))
        return CString();
    CString strValue = szBuffer;
    strValue.TrimRight();
    return strValue;
}

CString TrimmedExtra(LPCTSTR lpszName)
{
    char szBuffer[1024] = {};
    if (!MUSGetUserExtraValue("", lpszName, szBuffer, sizeof(szBuffer)))
        return CString();
    CString strValue = szBuffer;
    strValue.TrimRight();
    return strValue;
}

// Header values go into CR LF delimited lines: a CR or LF inside one would
// start a header of its own.
CString HeaderSafe(const CString& strValue)
{
    CString strSafe = strValue;
    strSafe.Remove('\r');
    strSafe.Remove('\n');
    return strSafe;
}

// Where the HTML server's host ends in the address, -1 when the address is
// not on that host. The host must be the address's own, right after the
// scheme, so that a query or a look-alike host naming it does not count.
int HtmlHostEnd(const CString& strUrl, const CString& strHost)
{
    int nSep = strUrl.Find("://");
    if (strHost.IsEmpty() || nSep <= 0)
        return -1;
    int nStart = nSep + 3;
    if (strUrl.Mid(nStart, strHost.GetLength()).CompareNoCase(strHost) != 0)
        return -1;
    int nEnd = nStart + strHost.GetLength();
    char chNext = nEnd < strUrl.GetLength() ? strUrl[nEnd] : '\0';
    if (chNext != '\0' && chNext != '/' && chNext != '?' && chNext != '#' && chNext != ':')
        return -1;
    return nEnd;
}

// A cookie goes on the site without an expiry date, so it lives for the
// session only; its value is made header-safe like the header lines.
void SetSiteCookie(const CString& strSite, LPCTSTR lpszName, const CString& strValue)
{
    if (!::InternetSetCookie(strSite, lpszName, HeaderSafe(strValue)))
        s_log(MULOG_LEVEL_ERROR).Write("CmuApp::BuildPageHeaders() - InternetSetCookie %s failed, error %lu",
            lpszName, static_cast<unsigned long>(::GetLastError()));
}

// The real-time counterpart of an exchange id (login info 28), 0 for none.
int RealTimeCounterpart(const CString& strId)
{
    CString strValue = TrimmedUserInfo(28, strId);
    int nValue = atoi(strValue);
    return nValue;
}

void SplitDropEmpty(const CString& strText, char chSeparator, CStringArray& parts)
{
    parts.RemoveAll();
    int nStart = 0;
    while (nStart <= strText.GetLength()) {
        int nEnd = strText.Find(chSeparator, nStart);
        if (nEnd < 0)
            nEnd = strText.GetLength();
        CString strPart = strText.Mid(nStart, nEnd - nStart);
        if (!strPart.IsEmpty())
            parts.Add(strPart);
        nStart = nEnd + 1;
    }
}

// "\User" as a whole path component: followed by a separator, the end, or a
// placeholder, never by more letters (".../Users/x" is left alone).
void ReplaceUserComponent(CString& strText, LPCTSTR lpszFind, const CString& strReplace)
{
    CString strFind = lpszFind;
    int nPos = 0;
    while ((nPos = strText.Find(strFind, nPos)) >= 0) {
        int nAfter = nPos + strFind.GetLength();
        char chNext = nAfter < strText.GetLength() ? strText[nAfter] : '\0';
        if (chNext == '\0' || chNext == '\\' || chNext == '/' || chNext == '"' || chNext == '<') {
            strText = strText.Left(nPos) + strReplace + strText.Mid(nAfter);
            nPos += strReplace.GetLength();
        } else {
            nPos = nAfter;
        }
    }
}

} // namespace

CString CmuApp::GetUserPath() const
{
    return "\\User" + GetAppPaths()->GetUserSubFolder(TRUE);
}

CString CmuApp::GetAppValue(LPCTSTR lpszKey)
{
    CString strKey = lpszKey != NULL ? lpszKey : "";
    CAppPaths* pPaths = GetAppPaths();
    if (strKey == "APPVERSION")
        return m_strFullVersion;
    if (strKey == "DDESERVERNAME")
        return LoadResString(47300);
    if (strKey == "UserPath")
        return pPaths->GetUserSubFolder(TRUE);
    if (strKey == "UserDataPath")
        return pPaths->GetDataFolder();
    if (strKey == "APPID")
        return s_strAppId;
    if (strKey == "InstallFolder")
        return pPaths->GetRootFolder();
    if (strKey == "APPLANG")
        return m_strLangText;
    if (strKey == "DefaultUserFolder")
        return pPaths->GetUserRoot();
    return CString();
}

CString CmuApp::GetUserValue(LPCTSTR lpszKey)
{
    CString strKey = lpszKey != NULL ? lpszKey : "";
    if (strKey == "USERIDFULL")
        return TrimmedUserInfo(9);
    if (strKey == "ZNKEY")
        return TrimmedUserInfo(4);
    if (strKey == "FULLMENUKEY")
        return TrimmedExtra("FullMenuKey");
    if (strKey == "ZNINITSTRING")
        return TrimmedExtra("ZNInitString");
    if (strKey == "HTMLKEY")
        return TrimmedExtra("HtmlKey");
    if (strKey == "NEWSAUTH")
        return TrimmedUserInfo(1);
    if (strKey == "FEATURES")
        return TrimmedExtra("Features");
    if (strKey == "DATASET")
        return TrimmedExtra("DataSet");
    if (strKey == "EXCHAUTH")
        return TrimmedUserInfo(0);
    if (strKey == "RMENUEXCHAUTH") {
        CString strIds = TrimmedUserInfo(0);
        CStockMgr* pStockMgr = g_pStockMgr;
        CSymbolTableMgr* pTable = pStockMgr != NULL ? pStockMgr->GetSymbolTableMgr() : NULL;
        CString strNames;
        if (strIds.IsEmpty() || pTable == NULL || !pTable->MapExchIDsToExchName(strIds, strNames))
            return CString();
        strNames.TrimRight();
        return strNames;
    }
    // A login that names the real-time exchanges itself answers at once.
    if (strKey == "REALTIMEEXCHAUTH") {
        const CString strListed = TrimmedUserInfo(LIF_REALTIMEEXCH);
        if (!strListed.IsEmpty())
            return strListed;
    }
    if (strKey == "RTEXCHAUTH" || strKey == "REALTIMEEXCHAUTH") {
        CStringArray ids;
        SplitDropEmpty(TrimmedUserInfo(0), ',', ids);
        CString strResult;
        BOOL bRealTimeOnly = strKey == "REALTIMEEXCHAUTH";
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            int nCounterpart = RealTimeCounterpart(ids[i]);
            int nId = atoi(ids[i]);
            CString strItem;
            if (!bRealTimeOnly) {
                strItem = nCounterpart != 0 ? CString(std::to_string(nCounterpart).c_str()) : ids[i];
            } else if (nId == 10 || nId == 11 || nId == 12) {
                if (nCounterpart != 0)
                    strItem = std::to_string(nCounterpart).c_str();
            } else if (nCounterpart == 0) {
                strItem = ids[i];
            }
            if (!strItem.IsEmpty())
                strResult += strItem + ",";
        }
        strResult.TrimRight(',');
        return strResult;
    }
    if (strKey == "KEYTIME")
        return TrimmedUserInfo(12);
    if (strKey == "NewsEmbedAPI")
        return TrimmedExtra("NewsEmbedAPI");
    return CString();
}

CString CmuApp::GetFeatures()
{
    return TrimmedExtra("Features");
}

CString CmuApp::GetHtmlKey()
{
    char szBuffer[1024] = {};
    if (!MUSGetUserExtraValue("", "HtmlKey", szBuffer, sizeof(szBuffer)))
        return CString();
    return szBuffer;
}

int CmuApp::IsQuoteAPIOn()
{
    return static_cast<int>(::GetPrivateProfileInt("RT", "QuoteAPI", 0, GetMuIniPath()));
}

// The login values in these headers and cookies belong to the HTML server
// alone: the block is built only for addresses on that host.
BOOL CmuApp::BuildPageHeaders(LPCTSTR lpszUrl, CString& strHeaders)
{
    CString strUrl = lpszUrl != NULL ? lpszUrl : "";
    CStockMgr* pStockMgr = g_pStockMgr;
    CString strHost = pStockMgr != NULL ? pStockMgr->GetHtmlHost() : CString();
    int nHostEnd = HtmlHostEnd(strUrl, strHost);
    if (nHostEnd < 0)
        return FALSE;
    char szCookie[1024] = {};
    char szUser[1024] = {};
    if (!MUSGetUserInfo(4, szCookie, "", sizeof(szCookie)) || !MUSGetUserInfo(16, szUser, "", sizeof(szUser)))
        return FALSE;
    CString strSite = ExpandMacros(strUrl.Left(nHostEnd));
    CString strGroup;
    CString strUpper = strUrl;
    strUpper.MakeUpper();
    if (strUpper.Find("A=") >= 0) {
        CStringArray parts;
        SplitDropEmpty(strUpper, '&', parts);
        for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
            int nPos = parts[i].Find("A=");
            if (nPos >= 0) {
                strGroup = parts[i].Mid(nPos + 2);
                break;
            }
        }
    }
    strHeaders.Format("ZulGroup: %s\r\nHELPTREE: 1\r\nZN-COOKIE: %s\r\nZULUser: %s\r\n", HeaderSafe(strGroup),
        HeaderSafe(szCookie), HeaderSafe(szUser));
    SetSiteCookie(strSite, "HELPTREE", "1");
    SetSiteCookie(strSite, "ZN_COOKIE", szCookie);
    if (!strGroup.IsEmpty())
        SetSiteCookie(strSite, "ZulGroup", strGroup);
    SetSiteCookie(strSite, "ZULUser", szUser);
    CString strFullId = TrimmedUserInfo(9);
    if (!strFullId.IsEmpty()) {
        strHeaders.AppendFormat("ZULUser2: %s\r\n", HeaderSafe(strFullId));
        SetSiteCookie(strSite, "ZULUser", strFullId);
    }
    strHeaders.AppendFormat("FullAppVersion: %s\r\n", HeaderSafe(m_strFullVersion));
    SetSiteCookie(strSite, "FullAppVersion", m_strFullVersion);
    CString strInit = TrimmedExtra("ZNInitString");
    if (!strInit.IsEmpty()) {
        strHeaders.AppendFormat("ZNInitString: %s\r\n", HeaderSafe(strInit));
        SetSiteCookie(strSite, "ZNInitString", strInit);
    }
    CStringArray codes;
    SplitDropEmpty(TrimmedExtra("Features"), ';', codes);
    CString strFeatures;
    if (codes.GetSize() == 0) {
        strFeatures = "@KW@";
    } else {
        strFeatures = "@";
        for (INT_PTR i = 0; i < codes.GetSize(); ++i)
            strFeatures += (codes[i] == "QV09" ? CString("QV10") : codes[i]) + "@";
    }
    strHeaders.AppendFormat("Features: %s\r\n", HeaderSafe(strFeatures));
    SetSiteCookie(strSite, "Features", strFeatures);
    CString strDataSet = GetUserRegConfig()->LoadString("Settings", "DataSet", "");
    if (strDataSet.IsEmpty())
        strDataSet = LoadResString(10018);
    strHeaders.AppendFormat("DataSet: %s\r\n", HeaderSafe(strDataSet));
    SetSiteCookie(strSite, "DataSet", strDataSet);
    return TRUE;
}

CString CmuApp::ExpandMacros(LPCTSTR lpszText, LPCTSTR lpszSymbol)
{
    CString strText = lpszText != NULL ? lpszText : "";
    CString strUserPath = GetUserPath();
    if (strText.Find(strUserPath) < 0) {
        ReplaceUserComponent(strText, "\\User", strUserPath);
        strText.Replace("\\[ZUL.USER]", strUserPath);
    }
    CStockMgr* pStockMgr = g_pStockMgr;
    CAppPaths* pPaths = GetAppPaths();
    strText.Replace("[ZUL.HTMLSERVER]", pStockMgr != NULL ? pStockMgr->GetHtmlHost() : CString());
    strText.Replace("[ZUL.INSTALLFOLDER]", pPaths->GetRootFolder());
    strText.Replace("[ZUL.SYSTEMPAGEFOLDER]", pPaths->GetSystemPageFolder());
    if (strText.Find("[ZUL.ZNKEY]") >= 0)
        strText.Replace("[ZUL.ZNKEY]", GetAppSettings()->GetSetKey());
    if (lpszSymbol != NULL) {
        CString strSymbol = lpszSymbol;
        strText.Replace("[ZUL.SYMBOL]", strSymbol);
        CString strCode = strSymbol;
        int nBar = strCode.Find('|');
        if (nBar >= 0)
            strCode = strCode.Left(nBar);
        int nDot = strCode.ReverseFind('.');
        if (nDot >= 0)
            strText.Replace("[ZUL.SYMBOLUNEXCH]", strCode.Left(nDot));
    }
    strText.Replace("[MU.APPNAME]", m_strDisplayName);
    strText.Replace("[MU.ZULAPPID]", s_strAppId);
    strText.Replace("[MU.USERID]", pStockMgr != NULL ? pStockMgr->GetUserID() : CString());
    if (strText.Find("[ZUL.MUS]") >= 0) {
        CString strServer;
        CString strPath;
        GetServerAddress(strServer, strPath);
        strText.Replace("[ZUL.MUS]", strServer);
    }
    strText.Replace("[PLOV.HTMLSERVER]", ReadIniString("App", "PlovHtmlServer", GetMuIniPath()));
    CPageUrl url;
    if (url.Parse(strText) && (url.GetKind() == PAGEURL_OHTTP || url.GetKind() == PAGEURL_OHTTPS)) {
        int nBar = strText.Find('|');
        if (nBar >= 0)
            strText = strText.Left(nBar);
    }
    ExpandDefSymbols(strText);
    return strText;
}

CString CmuApp::CollapseMacros(LPCTSTR lpszText)
{
    CString strText = lpszText != NULL ? lpszText : "";
    CStockMgr* pStockMgr = g_pStockMgr;
    CString strHost = pStockMgr != NULL ? pStockMgr->GetHtmlHost() : CString();
    if (!strHost.IsEmpty())
        strText.Replace(strHost, "[ZUL.HTMLSERVER]");
    CString strRoot = GetAppPaths()->GetRootFolder();
    if (!strRoot.IsEmpty())
        strText.Replace(strRoot, "[ZUL.INSTALLFOLDER]");
    CString strUser = "User" + GetAppPaths()->GetUserSubFolder(TRUE);
    if (strUser != "User")
        strText.Replace(strUser, "[ZUL.USER]");
    return strText;
}

CString CmuApp::GetRcFileName(LPCTSTR lpszPath) const
{
    CString strPath = lpszPath != NULL ? lpszPath : "";
    if (strPath.Left(12) != "[ZUL.RCFILE]")
        return CString();
    strPath = strPath.Mid(12);
    if (!strPath.IsEmpty() && strPath[0] == '\\')
        strPath = strPath.Mid(1);
    return strPath;
}

BOOL CmuApp::ExpandDefSymbols(CString& strText)
{
    if (strText.Find("[ZUL.DEFSYMBOL") < 0)
        return FALSE;
    for (int n = 0; n <= 5; ++n) {
        CString strValue = LoadResString(47271 + n);
        if (strValue.IsEmpty())
            continue;
        CString strField;
        CStrUtil::GetNextField(strValue, strField, ',');
        if (strField.IsEmpty())
            continue;
        CString strPlaceholder;
        strPlaceholder.Format("[ZUL.DEFSYMBOL%d]", n);
        if (strText.Replace(strPlaceholder, strField) > 0)
            break;
    }
    return TRUE;
}

CString CmuApp::GetCustomSymbolPageUrl(int nWhich, LPCTSTR lpszSymbol)
{
    CString strPage = nWhich == 0 ? GetSysParam()->GetCustomPage0() : GetSysParam()->GetCustomPage1();
    if (strPage.IsEmpty())
        return CString();
    CString strUrl;
    strUrl.Format("page://%s?[ZUL.SYMBOL]", strPage);
    return ExpandMacros(strUrl, lpszSymbol);
}

// The first choice may be a page of the symbol page map: then the first main
// window's own page for the symbol takes its place.
CString CmuApp::GetSymbolPageUrl(int nWhich, LPCTSTR lpszSymbol)
{
    CString strFull = lpszSymbol != NULL ? lpszSymbol : "";
    CString strSymbol = strFull;
    int nBar = strSymbol.Find('|');
    if (nBar >= 0)
        strSymbol = strSymbol.Left(nBar);
    if (CStockMgr* pStockMgr = g_pStockMgr) {
        pStockMgr->SetKeyValue(110, strSymbol);
        pStockMgr->SetKeyValue(111, strSymbol);
    }
    CZULXML* pXml = GetZULXML();
    CString strUrl;
    if (nWhich == 0) {
        pXml->GetUrlItem(0, strUrl);
        CMainFrame* pFrame = GetMainFrameOf(NULL);
        CString strPage;
        if (pFrame != NULL && pXml->GetSymbolPageMap()->IsSpecialPage(strUrl)
            && pFrame->GetSymbolMapPage(strFull, strPage))
            strUrl = strPage;
    } else {
        pXml->GetUrlItem(1, strUrl);
    }
    return strUrl.IsEmpty() ? CString() : ExpandMacros(strUrl, strFull);
}

CString CmuApp::GetSymbolInfoPageUrl(int nWhich, LPCTSTR lpszSymbol)
{
    CString strUrl = GetCustomSymbolPageUrl(nWhich, lpszSymbol);
    return strUrl.IsEmpty() ? GetSymbolPageUrl(nWhich, lpszSymbol) : strUrl;
}

// A copy in the page store, saved this run, stands before the file on disk.
BOOL CmuApp::GetDocOriUrlFromFile(LPCTSTR lpszFile, CString& strUrl)
{
    CXmlDoc doc;
    CMemFile stored;
    CString strErr;
    if (!CTempPageStore::Instance().LoadFile(lpszFile, &stored, strErr) && stored.GetLength() > 0) {
        s_log(MULOG_LEVEL_TRACE).Write("CmuApp::GetDocOriUrlFromFile() --> LoadFile File!!, ErrMsg = %s",
            strErr.GetString());
        return FALSE;
    }
    if (stored.GetLength() > 0) {
        CString strText;
        try {
            strText = MemFileText(stored);
        } catch (CException* e) {
            e->Delete();
            _muSetErrCode(20003, 0, 0);
            return FALSE;
        }
        if (!doc.LoadString(strText)) {
            _muSetErrCode(35052, 0, 0);
            return FALSE;
        }
    } else {
        CFile file;
        CFileException error;
        if (!file.Open(lpszFile, CFile::modeRead | CFile::shareDenyWrite, &error)) {
            _muSetErrException(&error);
            return FALSE;
        }
        file.Close();
        if (!doc.LoadFile(lpszFile)) {
            _muSetErrCode(35052, 0, 0);
            return FALSE;
        }
    }
    CString strRoot = doc.GetRoot().name();
    if (strRoot == "Page") {
        strUrl = ExpandMacros("page://" + CString(lpszFile));
        return TRUE;
    }
    if (strRoot == "Link") {
        IAttrSet* pLink = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
        CString strAddress;
        BOOL bRead = ReadLinkAddress(pLink, strAddress);
        pLink->Release();
        if (!bRead) {
            _muSetErrCode(35053, 0, 0);
            return FALSE;
        }
        strUrl = ExpandMacros(strAddress);
        return TRUE;
    }
    _muSetErrCode(35056, 0, 0);
    return FALSE;
}
