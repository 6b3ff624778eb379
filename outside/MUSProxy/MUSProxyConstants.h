// Messages, notification kinds, login codes, item numbers and record layouts
// of the login and account server (MUSObj and MUSProxy), shared with the system.
#pragma once

#include <cstdint>

// Posted to the notify window (or the window given to MUSLogin): wParam the
// kind, lParam the login state code for kind 0, else a notification handle.
#define MUS_WM_NOTIFY 0x46E

// Notification kinds (wParam of 0x46E).
#define MUS_NOTIFY_LOGIN 0
#define MUS_NOTIFY_DUPUSER 1
#define MUS_NOTIFY_AUTHORITY 2
#define MUS_NOTIFY_COMMAND 3
#define MUS_NOTIFY_CONFIG 4
#define MUS_NOTIFY_VERSION 5
#define MUS_NOTIFY_MESSAGE 6
#define MUS_NOTIFY_ZNKEY 7
#define MUS_NOTIFY_TSLOGIN 8
#define MUS_NOTIFY_OFFLINE 11

// Login state codes of kind 0. A refused login never tells whether the name
// or the password was wrong: both answer MUS_LOGIN_REFUSED.
#define MUS_LOGIN_OK 0
#define MUS_LOGIN_REFUSED 1
#define MUS_LOGIN_LASTERROR 10
#define MUS_LOGIN_NEWVERSION 17
#define MUS_LOGIN_NOSERVER 99
#define MUS_LOGIN_NOACTION 999

// The notification record of MUSGetNotify.
#define MUS_NOTIFY_RECORD_SIZE 512
#define MUS_NOTIFY_CMD_CODE_OFFSET 72
#define MUS_NOTIFY_CMD_TEXT_OFFSET 76
// The record of kind 8: the service id in its first bytes, then the
// connected flag as a 32-bit number.
#define MUS_TSLOGIN_TSID_SIZE 32

// ConnectState.
enum ConnectState {
    CS_LOGOUT = 0,
    CS_LOGGING = 1,
    CS_LOGIN = 2,
    CS_CONNECTED = 3,
    CS_CONNECTING = 4,
    CS_DISCONNECTED = 5,
};

// AppInitState: 2 data refreshed, 3 refresh failed or aborted.
enum AppInitState {
    AIS_NONE = 0,
    AIS_STARTED = 1,
    AIS_DONE = 2,
    AIS_FAILED = 3,
};

// LoginInfoFlag: the login values of MUSGetLoginInfo and MUSGetUserInfo.
enum LoginInfoFlag {
    LIF_EXCH = 0,
    LIF_NEWS = 1,
    LIF_APP = 2,
    LIF_LASTAUTHTIME = 3,
    LIF_ZNKEY = 4,
    LIF_DEFEXCH = 6,
    LIF_DEFEXCHPUSH = 7,
    LIF_SYSMSGSEQ = 8,
    LIF_USERIDFULL = 9,
    LIF_PULLFREQ = 10,
    LIF_KEYTIME = 12,
    LIF_SERVERTIME = 13,
    LIF_AUTOLOGOUTTIME = 14,
    LIF_USER = 16,
    // The program's own options, kept by the library across logins.
    LIF_AUTOTRADE = 18,
    LIF_ACTREPORTAUTO = 19,
    LIF_ACTREPORTWARN = 20,
    LIF_ACTREPORTLIGHT = 21,
    LIF_ACTREPORTSOUND = 22,
    LIF_HELP = 23,
    LIF_KEYED = 24,
    LIF_DETECTTIME = 27,
    LIF_RTEXCH = 28,
    LIF_GROUPID = 29,
    LIF_GROUPNAME = 30,
    LIF_GROUPOTHERS = 31,
    LIF_GROUPOTHERNAMES = 32,
    LIF_SYMBOLAUTH = 33,
    // The exchanges whose data is real-time for the user, comma-separated.
    LIF_REALTIMEEXCH = 34,
};

// Exchanges every account of the simulated market is entitled to: all of
// the quote side's exchange numbers (ZN_EXCH), Taiwan's stock exchange first.
#define MUS_SIM_EXCH_AUTH "1,2,3,4,7,8,9"
// The data kinds each symbol type and sub type may read, as
// "type,subtype:kind,kind,...;...": kind 27 is the attribute page, which
// indices and options lack.
#define MUS_SIM_SYMBOL_AUTH \
    "1,0:1,2,3,8,27;1,1:1,2,3,8,27;2,0:1,2,3;4,0:1,2,3,27;6,0:1,2,3,27;9,0:1,2,3;12,0:1,2,3,27;16,0:1,2,3,8,27"
// The exchanges whose information pages the HTML server serves (the user
// value "HtmlKey"; "CN" stands for both mainland exchanges).
#define MUS_SIM_HTML_EXCH "TW;HK;CN"
// The operators' message page on the HTML server (the user value "MsgWebUrl").
#define MUS_SIM_MSG_PAGE "/notice.htm"
// Two of the simulated data server's three news providers.
#define MUS_SIM_NEWS_AUTH "SIM,CNA"
// The quote side's address: the simulated market.
#define MUS_SIM_ZNS_ADDRESS "sim:"
// The server groups, both of them the simulated market; the first is the default.
#define MUS_SIM_GROUP_ID "SIM"
#define MUS_SIM_GROUP_NAME "模擬市場"
#define MUS_SIM_GROUP2_ID "SIM2"
#define MUS_SIM_GROUP2_NAME "模擬市場二"

// Login-server record of MUSGetMUSInfo and the server list file.
#define MUS_SERVER_RECORD_SIZE 522
#define MUS_SERVER_NAME_OFFSET 0
#define MUS_SERVER_NAME_SIZE 65
#define MUS_SERVER_ADDRESS_OFFSET 65
#define MUS_SERVER_ADDRESS_SIZE 129
#define MUS_SERVER_PATH_OFFSET 194
#define MUS_SERVER_PATH_SIZE 326
#define MUS_SERVER_BACKUP_OFFSET 520

// Entitlement record of MUSGetLoginInfoAuth.
#define MUS_AUTH_RECORD_SIZE 156
#define MUS_AUTH_ID_OFFSET 0
#define MUS_AUTH_ID_SIZE 65
#define MUS_AUTH_START_OFFSET 65
#define MUS_AUTH_START_SIZE 9
#define MUS_AUTH_END_OFFSET 74
#define MUS_AUTH_END_SIZE 10
#define MUS_AUTH_VALID_OFFSET 84
#define MUS_AUTH_SUBSTITUTE_OFFSET 88
#define MUS_AUTH_SUBSTITUTE_SIZE 68

// Quote-server address record of MUSGetZNSInfo.
#define MUS_ZNS_RECORD_SIZE 518
#define MUS_ZNS_TEXT_SIZE 129
#define MUS_ZNS_HTML_OFFSET 0
#define MUS_ZNS_DB_OFFSET 129
#define MUS_ZNS_RT_OFFSET 258
#define MUS_ZNS_PULL_OFFSET 387
#define MUS_ZNS_PORT_OFFSET 516

// Query and message server record of MUSGetVEXInfo. Where the Windows record
// held pointers it holds 32-bit buffer handles, which MUSGetVEXBuffer resolves
// and MUSFreeVEXInfo releases. The program reads the branch at 0 and the name
// at 5 (so the branch keeps at most four bytes), the server's mode at 136 by
// one reader and at 168 by another (both hold it), a buffer at 140, the
// server address at 144, the account text at 160 and the message-server
// entries at 276 with their count at 280. No query server runs beside the
// simulated market: only the message-server entries are ever handed out.
#define MUS_VEX_RECORD_SIZE 284
#define MUS_VEX_BRANCH_OFFSET 0
#define MUS_VEX_BRANCH_SIZE 5
#define MUS_VEX_NAME_OFFSET 5
#define MUS_VEX_NAME_SIZE 131
#define MUS_VEX_STATE_OFFSET 136
#define MUS_VEX_EXTRA_OFFSET 140
#define MUS_VEX_SERVER_OFFSET 144
#define MUS_VEX_SERVER_SIZE 16
#define MUS_VEX_ACCOUNTS_OFFSET 160
#define MUS_VEX_MODE_OFFSET 168
#define MUS_VEX_ENTRIES_OFFSET 276
#define MUS_VEX_COUNT_OFFSET 280
#define MUS_VEX_ENTRY_SIZE 392
#define MUS_VEX_ENTRY_NAME_OFFSET 0
// An entry's 16-bit market type sits in the last two bytes of its name field.
#define MUS_VEX_ENTRY_TYPE_OFFSET 128
#define MUS_VEX_ENTRY_ADDRESS_OFFSET 130
#define MUS_VEX_ENTRY_PORT_OFFSET 260
#define MUS_VEX_ENTRY_TEXT_OFFSET 262
#define MUS_VEX_ENTRY_TEXT_SIZE 130

// Trade-service record of MUSAddTS.
#define MUS_TS_ID_SIZE 32
#define MUS_TS_NAME_SIZE 256

// The kinds of a trade service's accounts.
enum MusAccType {
    MUS_ACC_STOCK = 1,
    MUS_ACC_FUTOPT = 2,
    MUS_ACC_HKSTOCK = 3,
};

// One account of a logged-in trade service (MUSAddTSAccount): its type
// (a MusAccType), trade id, display text, account UID and display UID;
// texts NUL-terminated.
#define MUS_ACCOUNT_TRADEID_SIZE 32
#define MUS_ACCOUNT_TEXT_SIZE 256
struct MUS_ACCOUNTINFO {
    int32_t nType;
    char szTradeID[MUS_ACCOUNT_TRADEID_SIZE];
    char szDisplay[MUS_ACCOUNT_TEXT_SIZE];
    char szUID[MUS_ACCOUNT_TEXT_SIZE];
    char szDispUID[MUS_ACCOUNT_TEXT_SIZE];
};
static_assert(sizeof(MUS_ACCOUNTINFO) == 804);

// A trade type's trade date (MUSSetTDate, MUSGetTDate): the trade date and
// the previous one as local-midnight time values (seconds since 1970), an
// int passed through, and the sub trade type.
struct MUS_TDATE {
    int32_t nTDate;
    int32_t nValue;
    int32_t nPrevTDate;
    int32_t nSubTT;
};
static_assert(sizeof(MUS_TDATE) == 16);

// An account type's trade date (MUSSetAccTDate): its local-midnight time value.
struct MUS_ACCTDATE {
    int32_t nTDate;
};
static_assert(sizeof(MUS_ACCTDATE) == 4);

// The users file under the writable root's Config folder.
#define MUS_USERS_FOLDER "Config"
#define MUS_USERS_FILE "MUSUsers.dat"
