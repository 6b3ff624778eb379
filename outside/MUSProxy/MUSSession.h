// The login server's state in this process: the configured servers, the
// window told of notifications, the logged-in user and the values the server
// answered, and the notification records waiting to be fetched.
#pragma once

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSUpdateItem.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The login server names the simulated broker's query server to every user,
// as to a trading edition: its branch (the message id of match reports) and
// mode 3, the match report for VIP customers. No query server runs beside
// the simulated market, so the record gives no server address.
#define MUS_SIM_VEX_BRANCH "9800"
#define MUS_SIM_VEX_MODE 3
// Its entries by market type: the branch for type 0, for type 1 the
// message id under which the simulated market keeps the match reports, and
// for type 2 the one of its futures and options fills.
#define MUS_SIM_VEX_REPORT_ID "RPT"
#define MUS_SIM_VEX_FUTOPT_FILL_ID "RPTF"

typedef BOOL (*MUSINFOCALLBACK)(CString strKey, CString& strOut, void* pUser);

class CMUSSession {
public:
    static CMUSSession& Get();

    std::mutex m_lock;

    BOOL m_bInit = FALSE;
    BOOL m_bProxy = FALSE;
    CString m_strVersion;
    BOOL m_bBroker = FALSE;
    std::vector<std::array<BYTE, MUS_SERVER_RECORD_SIZE>> m_servers;
    HWND m_hNotify = NULL;
    std::map<CString, long> m_clients;
    long m_nNextClient = 1;

    BOOL m_bLogin = FALSE;
    // The library's own version checks while logged in; the program suspends
    // them during a download.
    BOOL m_bVersionCheck = TRUE;
    int m_nConnState = CS_LOGOUT;
    int m_nAppInitState = AIS_NONE;
    CString m_strUser;
    CString m_strLastError;
    CString m_strDefaultLogin;
    std::map<int, CString> m_values;
    // LIF_AUTOTRADE to LIF_ACTREPORTSOUND: set by the program, logged in or not.
    std::map<int, CString> m_options;
    std::map<CString, CString> m_userExtra;
    std::map<CString, CString> m_tradeExtra;
    std::map<CString, CString> m_extra;
    std::map<int, CString> m_userInfo;
    std::vector<std::pair<CString, CString>> m_services;
    // Keyed by service id, '\x01' and the date kind.
    std::map<CString, MUS_TDATE> m_tradeDates;
    // Keyed as the trade dates, by account type.
    std::map<CString, MUS_ACCTDATE> m_accTDates;
    // A service's sub trade types: by ID its trade and sub trade type, by
    // sub trade type its session.
    struct CSubTTMaps {
        std::map<CString, std::pair<int, int>> idToSubTT;
        std::map<int, int> subTTToSession;
    };
    std::map<CString, CSubTTMaps> m_subTTMaps;
    // The accounts announced of a service, by service id.
    struct CTSAccounts {
        int nStatus = 0;
        std::vector<MUS_ACCOUNTINFO> accounts;
        // By trade id, '\x01' and the account type.
        std::map<CString, CString> holdings;
    };
    std::map<CString, CTSAccounts> m_tsAccounts;
    DWORD m_dwConfirmedSeq = 0;
    // The message servers a login names, MUS_VEX_ENTRY_SIZE bytes each.
    std::vector<BYTE> m_msgServers;
    CString m_strQueryServer;
    // 0: no query server is named, as to an edition without trading.
    int m_nQueryServerState = MUS_SIM_VEX_MODE;
    // What MUSGetUpdateInfo hands out: server messages, configuration
    // files and module versions.
    std::vector<CUpItem> m_updateItems;
    // The buffers query-server records name, by their 32-bit handles.
    std::map<DWORD, std::vector<BYTE>> m_vexBuffers;
    DWORD m_dwNextVexBuffer = 1;

    struct CCallback {
        MUSINFOCALLBACK m_pfn = NULL;
        void* m_pUser = NULL;
    };
    CCallback m_version;
    CCallback m_config;
    CCallback m_sysMsg;
    // What the callbacks answered at the last login: the version and the
    // configuration texts of each registered client, and the message sequence.
    std::map<CString, CString> m_clientVersions;
    std::map<CString, CString> m_clientConfigs;
    CString m_strClientSysMsgSeq;

    // The values of a fresh login of strUser; m_lock held.
    // Under m_lock: whether MUSAddTS announced the service.
    BOOL IsKnownService(LPCSTR pszTSID) const;
    void StartSession(const CString& strUser);
    // Forgets the user and the values; m_lock held.
    void EndSession();
    // Makes a known server group the session's; m_lock held.
    BOOL SetGroup(const CString& strGroup);

    // Keeps a record for MUSGetNotify and posts 0x46E with its handle to
    // hWnd; FALSE (and nothing kept) when the post fails. Records nobody
    // fetches go after ten seconds. m_lock not held.
    BOOL PostRecord(HWND hWnd, int nKind, const BYTE* pRecord);
    // Hands a kept record over once; m_lock not held.
    BOOL TakeRecord(DWORD dwHandle, BYTE* pRecord, int* pnKind);

    // "name=value" pairs separated by ';' or line breaks.
    static void ParseExtra(LPCTSTR lpszText, std::map<CString, CString>& values);

private:
    struct CPending {
        int m_nKind = 0;
        DWORD m_dwTick = 0;
        std::array<BYTE, MUS_NOTIFY_RECORD_SIZE> m_record {};
    };
    std::mutex m_recordLock;
    std::map<DWORD, CPending> m_pending;
    DWORD m_dwNextHandle = 1;
};

// Copies a text into a buffer of nSize bytes, cut at a whole UTF-8 character
// and NUL-terminated; FALSE when there is no buffer.
BOOL MUSCopyText(char* pBuffer, int nSize, LPCTSTR lpszText);
