#include "outside/MUSProxy/MUSObj.h"

#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/MUSProxy/MUSScenario.h"
#include "outside/MUSProxy/MUSSim.h"
#include "outside/MUSProxy/MUSUserStore.h"
#include "platform/core/Time.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/PrivateProfile.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <cstdlib>
#include <cstring>

namespace {

const CMULog s_log;

const char s_szTradeNames[] = "<Source><Stock/><Future/></Source>";

BOOL FindExtra(const std::map<CString, CString>& values, LPCSTR pszName, char* pBuffer, int nSize)
{
    if (pBuffer == NULL || nSize <= 0)
        return FALSE;
    pBuffer[0] = '\0';
    if (pszName == NULL)
        return FALSE;
    auto it = values.find(CString(pszName));
    if (it == values.end())
        return FALSE;
    return MUSCopyText(pBuffer, nSize, it->second);
}

BOOL IsEntitledExch(const CString& strList, LPCSTR pszKey)
{
    int nID = atoi(pszKey);
    if (nID <= 0)
        return FALSE;
    CString list = "," + strList + ",";
    CString item;
    item.Format(",%d,", nID);
    return list.Find(item) >= 0;
}

// An entitled exchange's real-time server is the exchange itself, but the
// mainland exchanges 8 and 9 answer their level-2 feeds, 68 and 69.
CString RealtimeLevelOf(LPCSTR pszExch)
{
    CString strExch = CString(pszExch).Trim();
    const int nID = atoi(strExch);
    if (nID == 8 || nID == 9)
        strExch.Format("%d", 60 + nID);
    return strExch;
}

void SetCallback(CMUSSession::CCallback& callback, MUSINFOCALLBACK pfn, void* pUser)
{
    std::lock_guard<std::mutex> guard(CMUSSession::Get().m_lock);
    callback.m_pfn = pfn;
    callback.m_pUser = pUser;
}

// A login tells the server what the program runs: it asks the program's
// callbacks, without the session's lock, since they may call back in.
void AskClientInfo()
{
    CMUSSession& session = CMUSSession::Get();
    CMUSSession::CCallback version, config, sysMsg;
    std::vector<CString> clients;
    {
        std::lock_guard<std::mutex> guard(session.m_lock);
        version = session.m_version;
        config = session.m_config;
        sysMsg = session.m_sysMsg;
        for (const auto& client : session.m_clients)
            clients.push_back(client.first);
    }
    std::map<CString, CString> versions;
    std::map<CString, CString> configs;
    for (const CString& strClient : clients) {
        CString strOut;
        if (version.m_pfn != NULL && version.m_pfn(strClient, strOut, version.m_pUser))
            versions[strClient] = strOut;
        if (config.m_pfn != NULL && config.m_pfn(strClient, strOut, config.m_pUser))
            configs[strClient] = strOut;
    }
    CString strSeq;
    if (sysMsg.m_pfn == NULL || !sysMsg.m_pfn("", strSeq, sysMsg.m_pUser))
        strSeq.Empty();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_clientVersions = versions;
    session.m_clientConfigs = configs;
    session.m_strClientSysMsgSeq = strSeq;
}


// An offer for a program the login knows, in a version other than the one it
// runs; a program that told no version has nothing to compare.
BOOL OffersOtherVersion(const CMUSSession& session)
{
    for (const CUpItem& item : session.m_updateItems) {
        const auto installed = session.m_clientVersions.find(item.m_strName);
        if (installed == session.m_clientVersions.end())
            continue;
        const int nComma = installed->second.Find(',');
        const CString strInstalled = nComma >= 0 ? installed->second.Left(nComma) : installed->second;
        for (const CUpEntry& entry : item.m_entries)
            if (!entry.m_strTime.IsEmpty() && entry.m_strTime != strInstalled)
                return TRUE;
    }
    return FALSE;
}

}

BOOL MUSInit(HINSTANCE, LPCSTR pszAppName, LPCSTR pszProxyName)
{
    if (pszAppName == NULL || *pszAppName == '\0' || pszProxyName == NULL || *pszProxyName == '\0')
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_bInit = TRUE;
    return TRUE;
}

BOOL MUSInitData2(LPCSTR pszVersion, LPCSTR, BOOL bBrokerEdition, LPCSTR)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.m_bInit)
        return FALSE;
    session.m_strVersion = pszVersion != NULL ? pszVersion : "";
    session.m_bBroker = bBrokerEdition;
    return TRUE;
}

int MUSProcessCmdLine(LPCSTR, int* pbContinue, int* pnFlag)
{
    if (pbContinue != NULL)
        *pbContinue = TRUE;
    if (pnFlag != NULL)
        *pnFlag = 0;
    return 1;
}

BOOL MUSRegisterClassFactory()
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return session.m_bInit;
}

BOOL MUSFiniData()
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.EndSession();
    MUSScenarioStop();
    session.m_servers.clear();
    session.m_services.clear();
    session.m_tradeDates.clear();
    session.m_accTDates.clear();
    session.m_subTTMaps.clear();
    session.m_tsAccounts.clear();
    session.m_strDefaultLogin.Empty();
    return TRUE;
}

BOOL MUSFini()
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_bInit = FALSE;
    session.m_version = session.m_config = session.m_sysMsg = CMUSSession::CCallback();
    // What the program told the library goes with the program's run: a
    // program started after it begins as a fresh one.
    session.m_nAppInitState = AIS_NONE;
    session.m_nConnState = CS_LOGOUT;
    session.m_userInfo.clear();
    session.m_options.clear();
    session.m_bVersionCheck = TRUE;
    return TRUE;
}

BOOL MUSAddIP(LPCSTR pszAddressPath, LPCSTR pszName, LPCSTR, int bPrimary)
{
    if (pszAddressPath == NULL || *pszAddressPath == '\0')
        return FALSE;
    CString address(pszAddressPath);
    CString path;
    int nSlash = address.Find('/');
    if (nSlash >= 0) {
        path = address.Mid(nSlash + 1);
        address = address.Left(nSlash);
    }
    std::array<BYTE, MUS_SERVER_RECORD_SIZE> record {};
    char* pRecord = reinterpret_cast<char*>(record.data());
    MUSCopyText(pRecord + MUS_SERVER_NAME_OFFSET, MUS_SERVER_NAME_SIZE, pszName);
    MUSCopyText(pRecord + MUS_SERVER_ADDRESS_OFFSET, MUS_SERVER_ADDRESS_SIZE, address);
    MUSCopyText(pRecord + MUS_SERVER_PATH_OFFSET, 261, path);
    WORD wBackup = bPrimary ? 0 : 1;
    memcpy(pRecord + MUS_SERVER_BACKUP_OFFSET, &wBackup, sizeof wBackup);

    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_servers.push_back(record);
    return TRUE;
}

BOOL MUSGetMUSInfo(BYTE** ppRecords, int* pnCount)
{
    if (ppRecords == NULL || pnCount == NULL)
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    *pnCount = static_cast<int>(session.m_servers.size());
    *ppRecords = NULL;
    if (*pnCount == 0)
        return TRUE;
    *ppRecords = new BYTE[session.m_servers.size() * MUS_SERVER_RECORD_SIZE];
    for (size_t i = 0; i < session.m_servers.size(); ++i)
        memcpy(*ppRecords + i * MUS_SERVER_RECORD_SIZE, session.m_servers[i].data(), MUS_SERVER_RECORD_SIZE);
    return TRUE;
}

int MUSLogin(HWND hWnd, LPCSTR pszID, LPCSTR pszPassword, LPCSTR pszAddress, LPCSTR, LPCSTR, LPCSTR)
{
    if (!IsWindow(hWnd)) {
        s_log(MULOG_LEVEL_ERROR).Write("MUSLogin() no window to answer");
        return 0;
    }
    CString strUser = pszID != NULL ? pszID : "";
    CString strAddress = pszAddress != NULL ? pszAddress : "";
    s_log(MULOG_LEVEL_TRACE).Write("MUSLogin() user %s at %s", MULogTyped(strUser), MULogTyped(strAddress));

    // The login service runs on this machine only; a backup elsewhere never answers.
    BOOL bLocal = strAddress == "127.0.0.1" || strAddress.CompareNoCase("localhost") == 0;
    CMUSUserStore store;
    int nCode = bLocal ? store.Verify(strUser, pszPassword) : MUS_LOGIN_NOSERVER;
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        if (nCode == MUS_LOGIN_OK) {
            session.StartSession(strUser);
        } else {
            session.EndSession();
            session.m_strLastError = bLocal ? store.GetLastErrorText() : CString("No login server at " + strAddress);
        }
    }
    if (nCode == MUS_LOGIN_OK)
        AskClientInfo();
    if (nCode == MUS_LOGIN_OK)
        MUSScenarioStart(strUser);
    else
        MUSScenarioStop();
    s_log(MULOG_LEVEL_TRACE).Write("MUSLogin() user %s answered %d", MULogTyped(strUser), nCode);
    return PostMessage(hWnd, MUS_WM_NOTIFY, MUS_NOTIFY_LOGIN, nCode) ? 1 : 0;
}

BOOL MUSLogout(HWND)
{
    MUSScenarioStop();
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.EndSession();
    return TRUE;
}

BOOL MUSIsLogin()
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return session.m_bLogin;
}

BOOL MUSAbort()
{
    return TRUE;
}

BOOL MUSDefaultLogin(LPCSTR pszXml)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_strDefaultLogin = pszXml != NULL ? pszXml : "";
    return TRUE;
}

int MUSChangePwd(LPCSTR pszNewPassword, int)
{
    CString strUser;
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        if (!session.m_bLogin)
            return 0;
        strUser = session.m_strUser;
    }
    CMUSUserStore store;
    BOOL bChanged = store.ChangePassword(strUser, pszNewPassword);
    s_log(MULOG_LEVEL_TRACE).Write("MUSChangePwd() user %s %s", MULogTyped(strUser), bChanged ? "changed" : "failed");
    return bChanged ? 1 : 0;
}

BOOL MUSLastError(char* pBuffer, int nSize)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return MUSCopyText(pBuffer, nSize, session.m_strLastError);
}

BOOL MUSVersionCheck()
{
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        if (!session.m_bLogin || !OffersOtherVersion(session))
            return FALSE;
    }
    return MUSSimPostNotify(MUS_NOTIFY_VERSION, NULL);
}

BOOL MUSSetVersionCheck(BOOL bEnable)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_bVersionCheck = bEnable ? TRUE : FALSE;
    return TRUE;
}

BOOL MUSGetVersionCheck()
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return session.m_bVersionCheck;
}

namespace {
bool IsProgramOption(int nFlag)
{
    return nFlag >= LIF_AUTOTRADE && nFlag <= LIF_ACTREPORTSOUND;
}
}

BOOL MUSGetLoginInfo(int nFlag, char* pBuffer, int nSize)
{
    return MUSGetLoginInfo(nFlag, pBuffer, nSize, "");
}

BOOL MUSGetLoginInfo(int nFlag, char* pBuffer, int nSize, LPCSTR pszKey)
{
    if (pBuffer == NULL || nSize <= 0)
        return FALSE;
    pBuffer[0] = '\0';
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (IsProgramOption(nFlag)) {
        auto it = session.m_options.find(nFlag);
        return it != session.m_options.end() && MUSCopyText(pBuffer, nSize, it->second);
    }
    if (!session.m_bLogin)
        return FALSE;
    LPCSTR pszArg = pszKey != NULL ? pszKey : "";
    switch (nFlag) {
    case LIF_RTEXCH:
        if (!IsEntitledExch(session.m_values[LIF_EXCH], pszArg))
            return FALSE;
        return MUSCopyText(pBuffer, nSize, RealtimeLevelOf(pszArg));
    case LIF_KEYED:
        if (strcmp(pszArg, "Source") == 0)
            return MUSCopyText(pBuffer, nSize, s_szTradeNames);
        return FALSE;
    default:
        break;
    }
    auto it = session.m_values.find(nFlag);
    if (it == session.m_values.end())
        return FALSE;
    return MUSCopyText(pBuffer, nSize, it->second);
}

BOOL MUSSetLoginInfo(int nFlag, LPCSTR pszValue)
{
    if (!IsProgramOption(nFlag) || pszValue == NULL)
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_options[nFlag] = pszValue;
    return TRUE;
}

BOOL MUSGetLoginInfoAuth(int nFlag, BYTE** ppRecords, int* pnCount)
{
    if (ppRecords == NULL || pnCount == NULL)
        return FALSE;
    *ppRecords = NULL;
    *pnCount = 0;
    CString strList;
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        if (!session.m_bLogin)
            return FALSE;
        if (nFlag != LIF_EXCH && nFlag != LIF_NEWS)
            return TRUE;
        strList = session.m_values[nFlag];
    }
    std::vector<CString> ids;
    int nStart = 0;
    while (nStart < strList.GetLength()) {
        int nEnd = strList.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strList.GetLength();
        CString id = strList.Mid(nStart, nEnd - nStart);
        if (!id.Trim().IsEmpty())
            ids.push_back(id);
        nStart = nEnd + 1;
    }
    if (ids.empty())
        return TRUE;
    // The simulated account is entitled for the year of its login.
    const CString strYear = CTime::GetCurrentTime().Format("%Y");
    *ppRecords = new BYTE[ids.size() * MUS_AUTH_RECORD_SIZE]();
    for (size_t i = 0; i < ids.size(); ++i) {
        char* pRecord = reinterpret_cast<char*>(*ppRecords + i * MUS_AUTH_RECORD_SIZE);
        MUSCopyText(pRecord + MUS_AUTH_ID_OFFSET, MUS_AUTH_ID_SIZE, ids[i]);
        MUSCopyText(pRecord + MUS_AUTH_START_OFFSET, MUS_AUTH_START_SIZE, strYear + "0101");
        MUSCopyText(pRecord + MUS_AUTH_END_OFFSET, MUS_AUTH_END_SIZE, strYear + "1231");
        int nValid = 1;
        memcpy(pRecord + MUS_AUTH_VALID_OFFSET, &nValid, sizeof nValid);
    }
    *pnCount = static_cast<int>(ids.size());
    return TRUE;
}

BOOL MUSGetUserExtraValue(LPCSTR, LPCSTR pszName, char* pBuffer, int nSize)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return FindExtra(session.m_userExtra, pszName, pBuffer, nSize);
}

BOOL MUSGetTradeExtraValue(LPCSTR, LPCSTR pszName, char* pBuffer, int nSize)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return FindExtra(session.m_tradeExtra, pszName, pBuffer, nSize);
}

BOOL MUSGetExtraValue(LPCSTR, LPCSTR pszName, char* pBuffer, int nSize)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return FindExtra(session.m_extra, pszName, pBuffer, nSize);
}

BOOL MUSSetUserExtra(LPCSTR pszText)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    CMUSSession::ParseExtra(pszText, session.m_userExtra);
    return TRUE;
}

BOOL MUSSetTradeExtra(LPCSTR pszText)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    CMUSSession::ParseExtra(pszText, session.m_tradeExtra);
    return TRUE;
}

BOOL MUSSetExtra(LPCSTR pszText)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    CMUSSession::ParseExtra(pszText, session.m_extra);
    return TRUE;
}

// Without message servers set, the simulated broker's query server lists
// its own entries by market type, with no address to connect to: its own,
// the match reports', the futures and options fills', and the futures
// account's, which is its own (its asynchronous answers' keys go under it).
static std::vector<BYTE> MUSSimQueryEntries()
{
    const struct {
        const char* pszName;
        short nType;
    } kEntries[] = {{MUS_SIM_VEX_BRANCH, 0}, {MUS_SIM_VEX_REPORT_ID, 1}, {MUS_SIM_VEX_FUTOPT_FILL_ID, 2}, {MUS_SIM_VEX_BRANCH, 3}};
    const size_t nEntries = sizeof kEntries / sizeof kEntries[0];
    std::vector<BYTE> entries(nEntries * MUS_VEX_ENTRY_SIZE, 0);
    for (size_t i = 0; i < nEntries; ++i) {
        BYTE* pEntry = entries.data() + i * MUS_VEX_ENTRY_SIZE;
        MUSCopyText(reinterpret_cast<char*>(pEntry) + MUS_VEX_ENTRY_NAME_OFFSET, MUS_VEX_ENTRY_TYPE_OFFSET,
            kEntries[i].pszName);
        memcpy(pEntry + MUS_VEX_ENTRY_TYPE_OFFSET, &kEntries[i].nType, sizeof(short));
    }
    return entries;
}

BOOL MUSGetVEXInfo(BYTE* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    memset(pRecord, 0, MUS_VEX_RECORD_SIZE);
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.m_bLogin)
        return FALSE;
    if (session.m_nQueryServerState != 0)
        MUSCopyText(reinterpret_cast<char*>(pRecord) + MUS_VEX_BRANCH_OFFSET, MUS_VEX_BRANCH_SIZE, MUS_SIM_VEX_BRANCH);
    MUSCopyText(reinterpret_cast<char*>(pRecord) + MUS_VEX_NAME_OFFSET, MUS_VEX_NAME_SIZE, session.m_strUser);
    MUSCopyText(reinterpret_cast<char*>(pRecord) + MUS_VEX_SERVER_OFFSET, MUS_VEX_SERVER_SIZE, session.m_strQueryServer);
    memcpy(pRecord + MUS_VEX_STATE_OFFSET, &session.m_nQueryServerState, sizeof(int));
    memcpy(pRecord + MUS_VEX_MODE_OFFSET, &session.m_nQueryServerState, sizeof(int));
    std::vector<BYTE> entries = session.m_msgServers;
    if (entries.empty() && session.m_nQueryServerState != 0)
        entries = MUSSimQueryEntries();
    int nCount = static_cast<int>(entries.size() / MUS_VEX_ENTRY_SIZE);
    if (nCount > 0) {
        DWORD hBuffer = session.m_dwNextVexBuffer++;
        session.m_vexBuffers[hBuffer] = std::move(entries);
        memcpy(pRecord + MUS_VEX_ENTRIES_OFFSET, &hBuffer, sizeof(hBuffer));
        memcpy(pRecord + MUS_VEX_COUNT_OFFSET, &nCount, sizeof(nCount));
    }
    return TRUE;
}

void MUSFreeVEXInfo(BYTE* pRecord)
{
    if (pRecord == NULL)
        return;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    for (int nOffset : {MUS_VEX_EXTRA_OFFSET, MUS_VEX_ACCOUNTS_OFFSET, MUS_VEX_ENTRIES_OFFSET}) {
        DWORD hBuffer = 0;
        memcpy(&hBuffer, pRecord + nOffset, sizeof(hBuffer));
        session.m_vexBuffers.erase(hBuffer);
    }
    memset(pRecord + MUS_VEX_EXTRA_OFFSET, 0, 4);
    memset(pRecord + MUS_VEX_ACCOUNTS_OFFSET, 0, 4);
    memset(pRecord + MUS_VEX_ENTRIES_OFFSET, 0, 8);
}

const BYTE* MUSGetVEXBuffer(DWORD hBuffer)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    auto it = session.m_vexBuffers.find(hBuffer);
    return it != session.m_vexBuffers.end() ? it->second.data() : NULL;
}

void MUSSimSetMsgServers(const BYTE* pEntries, int nCount)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_msgServers.assign(pEntries, pEntries + (nCount > 0 && pEntries != NULL ? nCount * MUS_VEX_ENTRY_SIZE : 0));
}

void MUSSimSetQueryServer(LPCSTR pszServer, int nState)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_strQueryServer = pszServer != NULL ? pszServer : "";
    session.m_nQueryServerState = nState;
}

BOOL MUSGetZNSInfo(BYTE* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    memset(pRecord, 0, MUS_ZNS_RECORD_SIZE);
    if (!MUSIsLogin())
        return FALSE;
    char* pText = reinterpret_cast<char*>(pRecord);
    MUSCopyText(pText + MUS_ZNS_DB_OFFSET, MUS_ZNS_TEXT_SIZE, MUS_SIM_ZNS_ADDRESS);
    MUSCopyText(pText + MUS_ZNS_RT_OFFSET, MUS_ZNS_TEXT_SIZE, MUS_SIM_ZNS_ADDRESS);
    MUSCopyText(pText + MUS_ZNS_PULL_OFFSET, MUS_ZNS_TEXT_SIZE, MUS_SIM_ZNS_ADDRESS);
    return TRUE;
}

BOOL MUSGetHtmlHost(char* pBuffer, int nSize)
{
    // The installation's page server, host and path ("127.0.0.1:47380/html"),
    // once logged in.
    if (pBuffer == NULL || nSize <= 0)
        return FALSE;
    pBuffer[0] = '\0';
    if (!MUSIsLogin())
        return TRUE;
    GetPrivateProfileString("Mus", "HtmlHost", "", pBuffer, static_cast<DWORD>(nSize), ZulFindInstallFileWindows("mu.ini"));
    return TRUE;
}

BOOL MUSServerGroupDefault()
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return session.m_bLogin && session.SetGroup(MUS_SIM_GROUP_ID);
}

BOOL MUSServerGroupNext(LPCSTR pszGroup)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.m_bLogin)
        return FALSE;
    if (pszGroup != NULL && *pszGroup != '\0')
        return session.SetGroup(pszGroup);
    // Both groups are the simulated market: the next one is the other.
    return session.SetGroup(session.m_values[LIF_GROUPID] == MUS_SIM_GROUP_ID ? MUS_SIM_GROUP2_ID : MUS_SIM_GROUP_ID);
}

BOOL MUSGetAppInitState(int* pnState)
{
    if (pnState == NULL)
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    *pnState = session.m_nAppInitState;
    return TRUE;
}

BOOL MUSAppInitState(int nState)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_nAppInitState = nState;
    return TRUE;
}

BOOL MUSGetUpdateInfo(CUpItemVector& items)
{
    items.clear();
    if (!MUSIsLogin())
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    for (const CUpItem& item : session.m_updateItems)
        items.push_back(new CUpItem(item));
    return TRUE;
}

BOOL MUSMessageConfirm(DWORD dwSequence)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_dwConfirmedSeq = dwSequence;
    return TRUE;
}

void MUSSimSetUpdateItems(const std::vector<CUpItem>& items)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_updateItems = items;
}

BOOL MUSSimPostNotify(int nKind, const BYTE* pRecord)
{
    HWND hNotify = NULL;
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        hNotify = session.m_hNotify;
    }
    if (hNotify == NULL)
        return FALSE;
    BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
    if (pRecord != NULL)
        memcpy(record, pRecord, sizeof record);
    return CMUSSession::Get().PostRecord(hNotify, nKind, record);
}

BOOL MUSAddTS(const MUS_TSINFO* pInfo)
{
    if (pInfo == NULL || memchr(pInfo->szID, '\0', sizeof pInfo->szID) == NULL
        || memchr(pInfo->szName, '\0', sizeof pInfo->szName) == NULL || pInfo->szID[0] == '\0')
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_services.emplace_back(pInfo->szID, pInfo->szName);
    return TRUE;
}

BOOL MUSSetVersionInfoCallback(MUSINFOCALLBACK pfn, void* pUser)
{
    SetCallback(CMUSSession::Get().m_version, pfn, pUser);
    return TRUE;
}

BOOL MUSSetConfigInfoCallback(MUSINFOCALLBACK pfn, void* pUser)
{
    SetCallback(CMUSSession::Get().m_config, pfn, pUser);
    return TRUE;
}

BOOL MUSSetSysMsgInfoCallback(MUSINFOCALLBACK pfn, void* pUser)
{
    SetCallback(CMUSSession::Get().m_sysMsg, pfn, pUser);
    return TRUE;
}
