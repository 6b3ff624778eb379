#include "servers/MgrMus.h"

#include "base/AppRegConfig.h"
#include "base/BrowserUtil.h"
#include "base/ModuleMgr.h"
#include "servers/MgrZK2.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "base/VersionUtil.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "base/TimeCostLog.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "quotedata/StockMgr.h"
#include "servers/LoginDlg.h"
#include "servers/MgrMsg.h"
#include "servers/MgrVEX.h"
#include "servers/MgrZn.h"
#include "servers/MsgInboxDlg.h"
#include "servers/MusServerList.h"
#include "servers/ServerModules.h"
#include "trade/PasswordChangeDlg.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {
const CMULog s_log;
const int kLogConnect = 64;

const char kSettings[] = "Settings";
const int kLoginValueSize = 1024;

BOOL s_bRestartNeeded = FALSE;

CString LoginValue(int nFlag, BOOL* pbFound = NULL)
{
    char szValue[kLoginValueSize] = {};
    BOOL bFound = MUSGetLoginInfo(nFlag, szValue, kLoginValueSize - 1);
    if (pbFound != NULL)
        *pbFound = bFound;
    return bFound ? CString(szValue) : CString();
}

CString ExtraValue(LPCTSTR lpszName)
{
    char szValue[kLoginValueSize] = {};
    MUSGetUserExtraValue("", lpszName, szValue, kLoginValueSize - 1);
    return szValue;
}

const char* RecordText(const BYTE* pRecord, int nOffset)
{
    return reinterpret_cast<const char*>(pRecord) + nOffset;
}

WORD RecordBackup(const BYTE* pRecord)
{
    WORD wBackup = 0;
    std::memcpy(&wBackup, pRecord + MUS_SERVER_BACKUP_OFFSET, sizeof wBackup);
    return wBackup;
}

// Before the version block is read the program registers under its own name.
CString AppId()
{
    CString strAppId = GetAppId();
    return strAppId.IsEmpty() ? CString("ZULKOR") : strAppId;
}

// Element names come from the server: only XML names are written.
BOOL IsXmlName(const CString& strName)
{
    if (strName.IsEmpty())
        return FALSE;
    for (int i = 0; i < strName.GetLength(); ++i) {
        unsigned char ch = static_cast<unsigned char>(strName[i]);
        BOOL bStart = std::isalpha(ch) || ch == '_' || ch >= 0x80;
        if (!(bStart || (i > 0 && (std::isdigit(ch) || ch == '-' || ch == '.'))))
            return FALSE;
    }
    return strName.Left(3).CompareNoCase("xml") != 0;
}

void AddText(pugi::xml_node parent, LPCTSTR lpszName, LPCTSTR lpszText)
{
    parent.append_child(lpszName).text().set(lpszText);
}

void Split(const CString& strText, char chSeparator, CStringArray& items)
{
    items.RemoveAll();
    int nStart = 0;
    for (;;) {
        int nEnd = strText.Find(chSeparator, nStart);
        if (nEnd < 0) {
            items.Add(strText.Mid(nStart));
            return;
        }
        items.Add(strText.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
}

// The login server names a query server for this user: the query and message
// modules follow the login.
BOOL IsMatchReportMode()
{
    return CStockMgr::GetMatchReportMode() != 0;
}

CString UserKeyPath(LPCTSTR lpszSection)
{
    return CAppRegConfig::GetUserKeyPath() + "\\" + lpszSection;
}

}

BEGIN_MESSAGE_MAP(CMgrMus, CMgrBase)
    ON_MESSAGE(MUS_WM_NOTIFY, OnProxyNotify)
    ON_MESSAGE(WM_ZUL_CLOSEWAITGAVEUP, OnCloseWaitEnded)
END_MESSAGE_MAP()

LRESULT CMgrMus::OnCloseWaitEnded(WPARAM, LPARAM)
{
    OnCloseWaitGaveUp();
    return 0;
}

CMgrMus::CMgrMus()
    : CMgrBase("MgrMus"), m_bVerInfoWanted(FALSE), m_nServerCount(0), m_nActiveServer(0), m_nClientID(-1),
      m_nPendingError(0)
{
}

CMgrMus::~CMgrMus()
{
    FreeUpdates();
}

void CMgrMus::FreeUpdates()
{
    for (CUpItem* pItem : m_updates)
        delete pItem;
    m_updates.clear();
}

BOOL CMgrMus::VersionCheck()
{
    m_bVerInfoWanted = TRUE;
    if (MUSVersionCheck())
        return TRUE;
    // No other version on offer brings no notification: the check asked
    // for is answered here.
    IFrameServices* pFrame = GetFrameServices();
    if (MUSIsLogin() && pFrame != NULL)
        pFrame->PostVersionInfo(FALSE);
    return FALSE;
}

// A check the user asked for is answered even when nothing is offered.
void CMgrMus::DiffVersion()
{
    FreeUpdates();
    if (!MUSGetUpdateInfo(m_updates))
        FreeUpdates();
    IFrameServices* pFrame = GetFrameServices();
    if (pFrame == NULL)
        return;
    if (!m_updates.empty())
        pFrame->UpgradeInfoUpdate();
    else if (m_bVerInfoWanted)
        pFrame->PostVersionInfo(FALSE);
}

// An item's entries for a module are offers: the time is the version, the
// title its language, the detail its notes. An equal version does not
// replace the one found first.
BOOL CMgrMus::FindNewestUpdate(CString strName, CString& strVersion, CString& strTitle, CString& strAddress,
    CString& strDetail)
{
    CString strBest = "0.00";
    BOOL bFound = FALSE;
    for (const CUpItem* pItem : m_updates) {
        if (pItem->m_strName != strName)
            continue;
        for (const CUpEntry& entry : pItem->m_entries) {
            if (entry.m_strAddress.IsEmpty() || !CompareVersion(entry.m_strTime, strBest, NULL))
                continue;
            strBest = entry.m_strTime;
            strVersion = entry.m_strTime;
            strTitle = entry.m_strTitle;
            strAddress = entry.m_strAddress;
            strDetail = entry.m_strDetail;
            bFound = TRUE;
        }
    }
    return bFound;
}

BOOL CMgrMus::RunChangePwdDialog(BOOL bSkip)
{
    if (bSkip)
        return TRUE;
    CModalGuard guard;
    CWnd* pOwner = GetMainFrameWndOf(NULL);
    if (!CModalGuard::CanShowModal(pOwner))
        return FALSE;
    CAppSettings* pSettings = GetAppSettings();
    CPasswordChangeDlg dlg(pOwner);
    dlg.SetServiceIndex(-1);
    dlg.SetCurrentPassword(pSettings->GetSetPassword());
    IFrameServices* pFrame = GetFrameServices();
    INT_PTR nResult = pFrame != NULL ? pFrame->RunModal(&dlg) : dlg.DoModal();
    if (nResult == IDOK)
        pSettings->GetSetPassword(dlg.GetNewPassword());
    return TRUE;
}

BOOL CMgrMus::IsRestartNeeded()
{
    return s_bRestartNeeded;
}

BOOL CMgrMus::InitPre(int* pbContinue)
{
    CTimeCostLog cost("MgrMus InitPre");
    CMgrBase::InitPre(pbContinue);
    // The module starts with the program: no data set has changed under it yet.
    s_bRestartNeeded = FALSE;
    CString strName = LoadResString(10010);
    CString strProxy = LoadResString(10011);
    if (strName.IsEmpty() || strProxy.IsEmpty())
        return FALSE;
    if (!MUSInit(AfxGetInstanceHandle(), strName, strProxy))
        return FALSE;
    IAppContext* pApp = GetAppContext();
    CString strCmdLine = pApp != NULL ? pApp->GetCommandLineText() : CString();
    if (MUSProcessCmdLine(strCmdLine, pbContinue, &m_nCmdLineFlag) == 0)
        return TRUE;
    IModuleMgr* pMgr = GetModuleMgr();
    if (!MUSInitData2(pMgr->GetVersionTag(), pMgr->GetLocalIPs(), IsBrokerEdition(), pMgr->GetVersionLangTag()))
        return FALSE;
    CPtrArray servers;
    if (pMgr->GetServerConfig() != NULL)
        pMgr->GetServerConfig()->CopyTo(&servers);
    for (INT_PTR i = 0; i < servers.GetSize(); ++i) {
        const BYTE* pRecord = static_cast<const BYTE*>(servers[i]);
        CString strAddress;
        strAddress.Format("%s/%s", RecordText(pRecord, MUS_SERVER_ADDRESS_OFFSET),
            RecordText(pRecord, MUS_SERVER_PATH_OFFSET));
        MUSAddIP(strAddress, RecordText(pRecord, MUS_SERVER_NAME_OFFSET), "", RecordBackup(pRecord) == 0 ? 1 : 0);
    }
    return MUSRegisterClassFactory();
}

BOOL CMgrMus::InitPos(CWnd* pFrame)
{
    CTimeCostLog cost("MgrMus InitPos");
    if (!CMgrBase::InitPos(pFrame))
        return FALSE;
    MUSSetNotify(m_hWnd);
    CString strProxy = LoadResString(10011);
    if (strProxy.IsEmpty() || !MUSPInit(m_hWnd, 1, strProxy))
        return FALSE;
    m_nClientID = MUSGetNewID(AppId());
    if (!MUSRegister(AppId(), m_nClientID))
        return FALSE;
    SetClientID(m_nClientID);
    SetCloseWaitOwner(m_hWnd);
    TakeServerList();
    int nLast = static_cast<int>(GetUserRegConfig()->LoadInt("Setting", "LastHostIdx", 0));
    if (nLast >= 0 && nLast < m_nServerCount && RecordBackup(GetServerRecord(nLast)) == 0)
        m_nActiveServer = nLast;
    s_log(kLogConnect).Write("MgrMus Serialize login data from Registry");
    CString strXml;
    SerializeLoginData(strXml);
    MUSDefaultLogin(strXml);
    IFrameServices* pFrameMgr = GetFrameServices();
    void* pAppList = pFrame != NULL && pFrameMgr != NULL ? pFrameMgr->GetAppList() : NULL;
    MUSSetVersionInfoCallback(VersionInfoCallback, pAppList);
    MUSSetConfigInfoCallback(ConfigInfoCallback, pAppList);
    MUSSetSysMsgInfoCallback(SysMsgInfoCallback, pAppList);
    for (int nFlag : {18, 19, 22}) {
        CString strValue;
        strValue.Format("%d", CAppSettings::GetLoginInfoInt(nFlag));
        MUSSetUserInfo(nFlag, strValue, "");
    }
    return TRUE;
}

void CMgrMus::ForgetServerList()
{
    m_nServerCount = 0;
    m_nActiveServer = 0;
    m_strDirectIP.Empty();
    std::free(m_pData);
    m_pData = NULL;
}

void CMgrMus::TakeServerList()
{
    ForgetServerList();
    BYTE* pRecords = NULL;
    int nCount = 0;
    if (!MUSGetMUSInfo(&pRecords, &nCount) || pRecords == NULL || nCount <= 0) {
        delete[] pRecords;
        return;
    }
    // The base frees m_pData with free().
    m_pData = std::malloc(static_cast<size_t>(nCount) * MUS_SERVER_RECORD_SIZE);
    std::memcpy(m_pData, pRecords, static_cast<size_t>(nCount) * MUS_SERVER_RECORD_SIZE);
    delete[] pRecords;
    m_nServerCount = nCount;
}

BOOL CMgrMus::TermPre()
{
    CTimeCostLog cost("MgrMus TermPre");
    if (m_bTerminated)
        return TRUE;
    static const struct {
        int nKind;
        const char* pszName;
    } kAuthLists[] = {{LIF_APP, "App"}, {LIF_EXCH, "Exch"}, {LIF_NEWS, "News"}};
    for (const auto& list : kAuthLists) {
        BYTE* pRecords = NULL;
        int nCount = 0;
        if (MUSGetLoginInfoAuth(list.nKind, &pRecords, &nCount))
            WriteAuthList(list.pszName, pRecords, nCount);
        delete[] pRecords;
    }
    StopCloseWait();
    MUSLogout(NULL);
    MUSPFini();
    // The servers taken at the start go with the module's end.
    ForgetServerList();
    return CMgrBase::TermPre();
}

BOOL CMgrMus::TermPos()
{
    CTimeCostLog cost("MgrMus TermPos");
    if (m_bTerminated)
        return TRUE;
    MUSFiniData();
    MUSFini();
    return CMgrBase::TermPos();
}

BOOL CMgrMus::WriteAuthList(CString strKind, const BYTE* pRecords, int nCount)
{
    if (pRecords == NULL || nCount <= 0)
        return FALSE;
    CString strText;
    for (int i = 0; i < nCount; ++i) {
        const BYTE* pRecord = pRecords + static_cast<size_t>(i) * MUS_AUTH_RECORD_SIZE;
        int nValid = 0;
        std::memcpy(&nValid, pRecord + MUS_AUTH_VALID_OFFSET, sizeof nValid);
        CString strEntry;
        strEntry.Format("%s&%s&%s&%s&%s", RecordText(pRecord, MUS_AUTH_ID_OFFSET),
            RecordText(pRecord, MUS_AUTH_START_OFFSET), RecordText(pRecord, MUS_AUTH_END_OFFSET),
            nValid == 1 ? "Y" : "N", RecordText(pRecord, MUS_AUTH_SUBSTITUTE_OFFSET));
        if (i > 0)
            strText += "#";
        strText += strEntry;
    }
    if (!strText.IsEmpty())
        GetUserRegConfig()->SaveString(kSettings, strKind + "Auth", strText);
    return TRUE;
}

BOOL CMgrMus::WriteHelpPaths(CMapStringToString* pMap)
{
    if (pMap == NULL)
        return TRUE;
    CString strName;
    CString strValue;
    for (POSITION pos = pMap->GetStartPosition(); pos != NULL;) {
        pMap->GetNextAssoc(pos, strName, strValue);
        GetUserRegConfig()->SaveString("HelpPath", strName, strValue);
    }
    return TRUE;
}

BOOL CMgrMus::Connect(BOOL bConnect, int nParam)
{
    if (!bConnect) {
        if (nParam == 0 && MUSIsLogin()
            && ShowTopMessageStr(LoadResString(37024), GetMainFrameWndOf(NULL), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
                == IDNO)
            return FALSE;
        // The query server the login named is known only until the logout.
        BOOL bMatchReport = IsMatchReportMode();
        if (IsBrokerEdition())
            MUSSetConnState(0);
        MUSLogout(GetSafeHwnd());
        if (bMatchReport) {
            GetMgrVEX()->Connect(FALSE, 0);
            GetMgrMsg()->Connect(FALSE, -1);
            if (g_pStockMgr != NULL) {
                GetMgrMsg()->RemoveNotifyWnd(WM_ZUL_MESSAGEDATA, g_pStockMgr->GetSafeHwnd());
                GetMgrMsg()->RemoveNotifyWnd(WM_ZUL_TRADEMESSAGE, g_pStockMgr->GetSafeHwnd());
            }
        }
        return TRUE;
    }
    CAppSettings* pSettings = GetAppSettings();
    if (nParam != 0)
        return HandleConn(pSettings->GetSetName(), pSettings->GetSetPassword(), NULL, "");
    IFrameServices* pFrame = GetFrameServices();
    if (pFrame == NULL || !::IsWindow(GetFrameMgrWnd()->GetSafeHwnd()) || pFrame->IsLoginDlgActive(FALSE) || GetConnState() != 0)
        return FALSE;
    CLoginDlg dlg(GetMainFrameWndOf(NULL));
    dlg.m_strUserID = pSettings->GetSetName();
    dlg.m_strPassword = pSettings->GetAutoPro() != 0 ? pSettings->GetSetPassword() : CString();
    if (pFrame->RunModal(&dlg) == IDOK)
        return TRUE;
    if (dlg.m_nLastCode == MUS_LOGIN_NEWVERSION) {
        DiffVersion();
        pFrame->ShowForceUpgrade();
    }
    return FALSE;
}

int CMgrMus::GetConnState()
{
    return MUSGetConnState();
}

void CMgrMus::SetConnState(int nState)
{
    if (MUSGetConnState() == nState)
        return;
    MUSSetConnState(nState);
    if (IFrameServices* pFrame = GetFrameServices())
        pFrame->OnConnState(nState, "");
}

BOOL CMgrMus::HandleConn(CString strID, CString strPwd, CWnd* pOwner, LPCTSTR pszExtra)
{
    CString strIP;
    CString strPath;
    BOOL bActive = IsBrokerEdition() ? GetMgrZK()->GetServerAddress(strIP, strPath) : GetActiveServer(strIP, strPath);
    if (!bActive) {
        s_log(MULOG_LEVEL_ERROR).Write("HandleConn: Active Mus Server Error");
        return FALSE;
    }
    s_log(kLogConnect).Write("** Login ** Mus HandleConn: %s", pOwner != NULL ? "UserAction Mode" : "Silence Mode");
    CStringArray macs;
    GetMacAddressList(macs, FALSE);
    CString strMacs;
    for (INT_PTR i = 0; i < macs.GetSize(); ++i)
        strMacs += (i > 0 ? ";" : "") + macs[i];
    s_log(kLogConnect).Write("** Login ** Mus HandleConn: MAC Address = %s", (LPCTSTR)strMacs);
    HWND hWnd = pOwner != NULL ? pOwner->GetSafeHwnd() : GetSafeHwnd();
    m_busy.Set(1);
    BOOL bResult = MUSLogin(hWnd, strID, strPwd, strIP, strPath, pszExtra != NULL ? pszExtra : "", strMacs) != 0;
    m_busy.Set(0);
    if (!bResult)
        s_log(kLogConnect).Write("** Login ** Mus HandleConn: MUSLogin() Failed");
    GetUserRegConfig()->SaveString(kSettings, "LastServer", strIP);
    GetUserRegConfig()->SaveString(kSettings, "LastPath", strPath);
    return bResult;
}

const BYTE* CMgrMus::GetServerRecord(int nIndex) const
{
    if (m_pData == NULL || nIndex < 0 || nIndex >= m_nServerCount)
        return NULL;
    return static_cast<const BYTE*>(m_pData) + static_cast<size_t>(nIndex) * MUS_SERVER_RECORD_SIZE;
}

BOOL CMgrMus::GetActiveServer(CString& strIP, CString& strPath)
{
    strIP.Empty();
    strPath.Empty();
    if (m_nActiveServer == -1) {
        if (m_strDirectIP.IsEmpty())
            return FALSE;
        strIP = m_strDirectIP;
        strPath = "mussvr";
        return TRUE;
    }
    const BYTE* pRecord = GetServerRecord(m_nActiveServer);
    if (pRecord == NULL)
        return FALSE;
    strIP = RecordText(pRecord, MUS_SERVER_ADDRESS_OFFSET);
    strPath = RecordText(pRecord, MUS_SERVER_PATH_OFFSET);
    return TRUE;
}

BOOL CMgrMus::SelectBackupServer(int n)
{
    int nBackup = 0;
    for (int i = 0; i < m_nServerCount; ++i) {
        if (RecordBackup(GetServerRecord(i)) == 0)
            continue;
        if (++nBackup == n) {
            m_nActiveServer = i;
            return TRUE;
        }
    }
    return FALSE;
}

void CMgrMus::RefreshServerList()
{
    int nActive = m_nActiveServer;
    CString strDirect = m_strDirectIP;
    TakeServerList();
    m_nActiveServer = nActive;
    m_strDirectIP = strDirect;
    if (m_nServerCount != 0 && m_nActiveServer >= m_nServerCount)
        m_nActiveServer = 0;
}

int CMgrMus::GetZNSInfo(BYTE* pRecord)
{
    return pRecord != NULL ? MUSGetZNSInfo(pRecord) : 0;
}

void CMgrMus::UpdateZNSInfo()
{
    GetZNSInfo(GetMgrZn()->GetServerRecord());
    char szHost[MUS_ZNS_TEXT_SIZE] = {};
    if (g_pStockMgr != NULL && MUSGetHtmlHost(szHost, sizeof szHost))
        g_pStockMgr->SetHtmlHost(szHost);
}

BOOL CMgrMus::ReadLoginInfo()
{
    BOOL bFound = FALSE;
    CString strTime = LoginValue(LIF_DETECTTIME, &bFound);
    if (bFound)
        GetMgrZn()->SetDetectTime(std::atoi(strTime));
    UpdateZNSInfo();
    return TRUE;
}

BOOL CMgrMus::SelectServerGroup(BOOL bDefault, LPCTSTR pszGroup)
{
    BOOL bResult = bDefault ? MUSServerGroupDefault() : MUSServerGroupNext(pszGroup);
    if (bResult)
        UpdateZNSInfo();
    return bResult;
}

void CMgrMus::SetExchServers()
{
    CString strExch = GetAppSettings()->GetSetExchID();
    strExch.Trim();
    CStringArray exchanges;
    Split(strExch, ',', exchanges);
    CString strList;
    for (INT_PTR i = 0; i < exchanges.GetSize(); ++i) {
        char szServer[16] = {};
        if (!MUSGetLoginInfo(LIF_RTEXCH, szServer, static_cast<int>(sizeof szServer) - 1, exchanges[i]) || szServer[0] == '\0')
            continue;
        if (!strList.IsEmpty())
            strList += ";";
        strList += exchanges[i] + ":" + szServer;
    }
    if (strList.IsEmpty())
        return;
    ZNSetExch(strList);
    ZNRTSetExch(strList);
}

void CMgrMus::ApplyQuoteApiQuota()
{
    IAppContext* pApp = GetAppContext();
    CString strIni = pApp != NULL ? GetMuIniPath() : CString();
    int nEnable = static_cast<int>(::GetPrivateProfileInt("RT", "QuoteAPIEnable", -1, strIni));
    BOOL bEnable = nEnable != -1 ? nEnable == 1 : ExtraValue("RTAPI").CompareNoCase("Y") == 0;
    int nQuota = static_cast<int>(::GetPrivateProfileInt("RT", "QuoteAPICount", -1, strIni));
    if (nQuota == -1) {
        CString strQuota = ExtraValue("RTQuota");
        nQuota = strQuota.IsEmpty() ? -1 : std::atoi(strQuota);
    }
    HMODULE hModule = ::LoadLibrary("ZNQuoteObj.dll");
    if (hModule == NULL)
        return;
    typedef BOOL (*PFNSETENABLE)(BOOL);
    typedef BOOL (*PFNSETCOUNT)(int);
    auto pfnEnable = reinterpret_cast<PFNSETENABLE>(::GetProcAddress(hModule, "ZNQuoteSetEnable"));
    if (pfnEnable != NULL) {
        pfnEnable(bEnable);
        s_log(kLogConnect).Write("Set RT API enable %s", bEnable ? "Yes" : "No");
    } else {
        s_log(kLogConnect).Write("Load ZNQuoteSetEnable function failed !!");
    }
    auto pfnCount = reinterpret_cast<PFNSETCOUNT>(::GetProcAddress(hModule, "ZNQuoteSetSymbolCount"));
    if (pfnCount == NULL) {
        s_log(kLogConnect).Write("Load ZNQuoteSetSymbolCount function failed !!");
    } else if (nQuota == -1) {
        s_log(kLogConnect).Write("Set RT API Count No Limit");
    } else {
        pfnCount(nQuota);
        s_log(kLogConnect).Write("Set RT API Count %d", nQuota);
    }
    ::FreeLibrary(hModule);
}

void CMgrMus::GetHeaderBlock(CString& strOut)
{
    CAppSettings* pSettings = GetAppSettings();
    strOut.Format("%s: %s\r\n%s: %s\r\n%s: %s\r\n%s: %s\r\n\r\n", "MUC-VER", (LPCTSTR)GetModuleMgr()->GetVersionTag(),
        "MUC-IP", (LPCTSTR)GetModuleMgr()->GetLocalIPs(), "MUC-USER", (LPCTSTR)pSettings->GetSetName(), "ZN-COOKIE",
        (LPCTSTR)pSettings->GetSetKey());
}

void CMgrMus::SetAppInitState(int nState)
{
    GetAppSettings()->SetAppInitSent(1);
    MUSAppInitState(nState);
    MUSCall("", -1, 20, "");
}

void CMgrMus::GetLastErrorText(CString& strText)
{
    char szText[kLoginValueSize] = {};
    MUSLastError(szText, sizeof szText);
    strText = szText;
}

int CMgrMus::ChangePwd(CString strNew)
{
    return MUSChangePwd(strNew, 1);
}

BOOL CMgrMus::Abort()
{
    return MUSAbort();
}

UINT CMgrMus::GetLoginMsgID(int nCode, int* pbRetry)
{
    int bRetry = 1;
    UINT nID = 37047;
    if (nCode >= 1 && nCode <= 6) {
        nID = static_cast<UINT>(nCode + 37047);
        bRetry = 0;
    } else if (nCode == 50) {
        nID = 37210;
        bRetry = 0;
    } else if (nCode == 98) {
        nID = 37026;
    } else if (nCode == 99) {
        nID = 37054;
    } else if (nCode == 100) {
        nID = 37046;
    }
    if (pbRetry != NULL)
        *pbRetry = bRetry;
    return nID;
}

int CMgrMus::ShowServerSettings(BOOL bSkip)
{
    return bSkip ? 1 : IDCANCEL;
}

int CMgrMus::GetServerAddress(CString& strServer, CString& strPath)
{
    return GetActiveServer(strServer, strPath);
}

int CMgrMus::HandleLoginResult(CWnd* pOwner, int nCode)
{
    if (nCode != 0)
        return 1;
    CAppSettings* pSettings = GetAppSettings();
    static const struct {
        int nFlag;
        CString (CAppSettings::*pfnSet)(CString);
    } kValues[] = {
        {LIF_EXCH, &CAppSettings::GetSetExchID},
        {LIF_NEWS, &CAppSettings::GetSetNewsID},
        {LIF_APP, &CAppSettings::GetSetAppID},
        {LIF_DEFEXCH, &CAppSettings::GetSetDefExch},
        {LIF_DEFEXCHPUSH, &CAppSettings::GetSetDefExchPush},
        {LIF_LASTAUTHTIME, &CAppSettings::GetSetLastAuthTime},
        {LIF_USERIDFULL, &CAppSettings::GetSetUserIDFull},
        {LIF_SERVERTIME, &CAppSettings::GetSetServerTime},
        {LIF_AUTOLOGOUTTIME, &CAppSettings::GetSetAutoLogoutTime},
        {LIF_ZNKEY, &CAppSettings::GetSetKey},
    };
    for (const auto& value : kValues) {
        BOOL bFound = FALSE;
        CString strValue = LoginValue(value.nFlag, &bFound);
        if (bFound)
            (pSettings->*value.pfnSet)(strValue);
    }
    BOOL bFound = FALSE;
    CString strSeq = LoginValue(LIF_SYSMSGSEQ, &bFound);
    if (bFound) {
        int nSeq = static_cast<int>(std::strtoul(strSeq, NULL, 10));
        pSettings->GetSetSysMsgSeq(nSeq);
        pSettings->GetSetSysMsgSeq2(nSeq);
    }

    CString strExch = pSettings->GetSetExchID();
    strExch.Trim();
    if (strExch.IsEmpty()) {
        Connect(FALSE, 1);
        SetConnState(0);
        if (IFrameServices* pFrame = GetFrameServices())
            pFrame->ShowPopupLogout(LoadResString(GetLoginMsgID(98, NULL)));
        return 0;
    }
    ZNSetAuth(pSettings->GetSetKey(), pSettings->GetSetExchID(), pSettings->GetSetNewsID(), pSettings->GetSetAppID());
    ZNMsgSetAuth(pSettings->GetSetKey());
    CString strTime = pSettings->GetSetServerTime();
    int nDash = strTime.Find('-');
    if (nDash >= 0)
        ZNSetServerTime(std::atoi(strTime.Left(nDash)), std::atoi(strTime.Mid(nDash + 1)));
    GetMgrZn()->SetRTVersion(std::atoi(ExtraValue("RTVer")));
    CString strMsgUrl = ExtraValue("MsgWebUrl");
    IFrameServices* pFrame = GetFrameServices();
    if (!strMsgUrl.IsEmpty() && pFrame != NULL && pFrame->GetMsgWnd() != NULL)
        pFrame->GetMsgWnd()->SetLink(strMsgUrl);
    CString strFreq = LoginValue(LIF_PULLFREQ, &bFound);
    if (bFound)
        GetMgrZn()->SetPullFreq(pSettings->GetSetExchID(), strFreq);
    ReadLoginInfo();
    SetExchServers();
    if (IsMatchReportMode()) {
        if (pFrame != NULL) {
            pFrame->OnLoginStatus();
            pFrame->EnsureMessageIcon();
        }
        GetMgrVEX()->Connect(TRUE, 0);
        if (g_pStockMgr != NULL) {
            GetMgrMsg()->AddNotifyWnd(WM_ZUL_MESSAGEDATA, g_pStockMgr->GetSafeHwnd());
            GetMgrMsg()->AddNotifyWnd(WM_ZUL_TRADEMESSAGE, g_pStockMgr->GetSafeHwnd());
        }
        GetMgrMsg()->Connect(TRUE, -1);
    }

    CString strDefault = LoadResString(10018);
    CString strDataSet = ExtraValue("DataSet");
    if (strDataSet.IsEmpty())
        strDataSet = strDefault;
    CString strOld = GetUserRegConfig()->LoadString(kSettings, "DataSet", "");
    if (strOld.IsEmpty())
        strOld = strDefault;
    GetUserRegConfig()->SaveString(kSettings, "DataSet", strDataSet);
    if (strDataSet != strOld) {
        IAppContext* pApp = GetAppContext();
        if (pApp != NULL && pApp->IsAppInitDone()) {
            s_bRestartNeeded = TRUE;
        } else {
            const BYTE* pZNS = GetMgrZn()->GetServerRecord();
            CString strDB = pZNS != NULL ? CString(RecordText(pZNS, MUS_ZNS_DB_OFFSET)) : CString();
            if (!ZNRefreshBegin(strDB, pSettings->GetSetKey(), strDataSet))
                s_bRestartNeeded = TRUE;
        }
    }
    if (s_bRestartNeeded) {
        ShowMessageID(pOwner, 59347, MB_OK | MB_ICONINFORMATION);
        return 2;
    }
    ApplyQuoteApiQuota();
    return 1;
}

void CMgrMus::SerializeLoginData(CString& strXml)
{
    CAppSettings* pSettings = GetAppSettings();
    pugi::xml_document doc;
    pugi::xml_node data = doc.append_child("Result").append_child("Data");
    data.append_attribute("Code") = 0;
    AddText(data, "ZNKey", pSettings->GetSetKey());
    AddText(data, "App", pSettings->GetSetAppID());
    AddText(data, "Exch", pSettings->GetSetExchID());
    AddText(data, "News", pSettings->GetSetNewsID());
    AddText(data, "LastAuthTime", pSettings->GetSetLastAuthTime());
    AddText(data, "DefExch", pSettings->GetSetDefExch());
    AddText(data, "DefExchPush", pSettings->GetSetDefExchPush());
    AddText(data, "UserIDFull", pSettings->GetSetUserIDFull());
    AddText(data, "ServerTime", pSettings->GetSetServerTime());
    AddText(data, "AutoLogoutTime", pSettings->GetSetAutoLogoutTime());

    CMapStringToString extras;
    pSettings->GetExtraLoginValues(&extras);
    CString strName;
    CString strValue;
    for (POSITION pos = extras.GetStartPosition(); pos != NULL;) {
        extras.GetNextAssoc(pos, strName, strValue);
        if (IsXmlName(strName))
            AddText(data, strName, strValue);
        else
            s_log(MULOG_LEVEL_ERROR).Write("CMgrMus::SerializeLoginData() - no element for the name %s",
                (LPCTSTR)strName);
    }

    if (const BYTE* pZNS = GetMgrZn()->GetServerRecord()) {
        static const struct {
            const char* pszName;
            int nOffset;
        } kTexts[] = {{"HTMLServer", MUS_ZNS_HTML_OFFSET}, {"DBServer", MUS_ZNS_DB_OFFSET},
            {"RTServer", MUS_ZNS_RT_OFFSET}, {"RTServerPull", MUS_ZNS_PULL_OFFSET}};
        for (const auto& text : kTexts)
            if (*RecordText(pZNS, text.nOffset) != '\0')
                AddText(data, text.pszName, RecordText(pZNS, text.nOffset));
        WORD wPort = 0;
        std::memcpy(&wPort, pZNS + MUS_ZNS_PORT_OFFSET, sizeof wPort);
        if (wPort != 0)
            AddText(data, "RTPort", std::to_string(wPort).c_str());
        if (!m_strSessionKey.IsEmpty())
            AddText(data, "SessionKey", m_strSessionKey);
    }
    AddText(data, "SysMsgSeq", std::to_string(pSettings->GetSetSysMsgSeq()).c_str());

    for (const char* pszKind : {"App", "Exch", "News"}) {
        CString strList = GetUserRegConfig()->LoadString(kSettings, CString(pszKind) + "Auth", "");
        if (strList.IsEmpty())
            continue;
        pugi::xml_node list = data.append_child((CString(pszKind) + "Auth").GetString());
        CStringArray entries;
        Split(strList, '#', entries);
        for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
            CStringArray fields;
            Split(entries[i], '&', fields);
            if (fields.GetSize() < 3)
                continue;
            pugi::xml_node item = list.append_child(pszKind);
            item.append_attribute("ID") = fields[0].GetString();
            item.append_attribute("StartDate") = fields[1].GetString();
            item.append_attribute("EndDate") = fields[2].GetString();
            item.append_attribute("Valid") = fields.GetSize() > 3 ? fields[3].GetString() : "Y";
            item.append_attribute("Substitute") = fields.GetSize() > 4 ? fields[4].GetString() : "";
        }
    }

    HKEY hKey = NULL;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, UserKeyPath("HelpPath"), 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
        pugi::xml_node help;
        for (DWORD i = 0;; ++i) {
            char szName[256] = {};
            char szValue[1024] = {};
            DWORD cchName = sizeof szName;
            DWORD cbValue = sizeof szValue - 1;
            DWORD dwType = 0;
            if (::RegEnumValue(hKey, i, szName, &cchName, NULL, &dwType, reinterpret_cast<BYTE*>(szValue), &cbValue)
                != ERROR_SUCCESS)
                break;
            if (!help)
                help = data.append_child("HelpSite");
            pugi::xml_node app = help.append_child("App");
            app.append_attribute("ID") = szName;
            app.append_attribute("Help") = szValue;
        }
        ::RegCloseKey(hKey);
    }

    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    strXml = out.str().c_str();
}
