// Messages, notification kinds and record layouts of the trading-server
// libraries (ZKObj and ZKProxy2), shared with the system.
#pragma once

#include "platform/core/Types.h"

// Trade-server notification, relayed by the trading manager.
#define ZK_WM_NOTIFY 0x496
// Message-server data, posted by the trading proxy to the message manager.
#define ZKM_WM_NOTIFY 0x478

// Message notification kinds (wParam of 0x478).
#define ZKM_NOTIFY_CONNSTATE 0
#define ZKM_NOTIFY_HEADER 1
#define ZKM_NOTIFY_RECORD 2
#define ZKM_NOTIFY_RANGE 3
#define ZKM_NOTIFY_RESET 4
#define ZKM_NOTIFY_INSTANCE 5
#define ZKM_NOTIFY_CHANNELS 7
#define ZKM_NOTIFY_TRADEMSG 10

// Message notification record of ZKMGetNotify.
#define ZKM_NOTIFY_RECORD_SIZE 512
#define ZKM_NOTIFY_NAMES_OFFSET 0
#define ZKM_NOTIFY_STATE_OFFSET 276
#define ZKM_NOTIFY_MSGID_OFFSET 0
#define ZKM_NOTIFY_MSGID_SIZE 9
#define ZKM_NOTIFY_MSGKEY_OFFSET 9
#define ZKM_NOTIFY_INSTANCE_OFFSET 26
#define ZKM_NOTIFY_INDEX_OFFSET 28
#define ZKM_NOTIFY_COUNT_OFFSET 32

// The record of a 0x496 notification (ZKGetNotify).
#define ZK_NOTIFY_RECORD_SIZE 384

// Record sizes of the trading proxy.
#define ZKP_TSID_SIZE 32
#define ZKP_TSNAME_SIZE 256
#define ZKP_ACCOUNT_INFO_SIZE 3684
#define ZKP_LOGIN_INFO_SIZE 556
#define ZKP_LOGOUT_INFO_SIZE 552
#define ZK_MSG_HEADER_SIZE 28

struct ZKP_TSINFO {
    char szTSID[ZKP_TSID_SIZE];
    char szName[ZKP_TSNAME_SIZE];
};

struct MsgHeader {
    BYTE data[ZK_MSG_HEADER_SIZE];
};

// Trade account record (ZKP_ACCOUNT_INFO): what a login answer gives per
// account and what a request is told of its account. Texts are UTF-8,
// NUL-terminated and cut at whole characters.
#define ZKP_ACC_KIND_OFFSET 0
#define ZKP_ACC_TRADEID_OFFSET 4
#define ZKP_ACC_TRADEID_SIZE 32
#define ZKP_ACC_TRADEKEY_OFFSET 36
#define ZKP_ACC_TRADEKEY_SIZE 256
#define ZKP_ACC_NAME_OFFSET 292
#define ZKP_ACC_NAME_SIZE 256
#define ZKP_ACC_TEXT_OFFSET 548
#define ZKP_ACC_TEXT_SIZE 288
#define ZKP_ACC_UID_OFFSET 836
#define ZKP_ACC_UID_SIZE 512
#define ZKP_ACC_PASSWORD_OFFSET 1348
#define ZKP_ACC_PASSWORD_SIZE 256
#define ZKP_ACC_CHANGEPSW_OFFSET 1604
#define ZKP_ACC_CREDIT_OFFSET 1608
#define ZKP_ACC_MSGSVR_OFFSET 1612
#define ZKP_ACC_MSGSVR_SIZE 512
#define ZKP_ACC_MSGPORT_OFFSET 2124
#define ZKP_ACC_MSGID_OFFSET 2128
#define ZKP_ACC_MSGID_SIZE 128
#define ZKP_ACC_MSGKEY_OFFSET 2256
#define ZKP_ACC_MSGKEY_SIZE 128
#define ZKP_ACC_MSGSVRNAME_OFFSET 2384
#define ZKP_ACC_MSGSVRNAME_SIZE 256
#define ZKP_ACC_ACCFLAG_OFFSET 2640
#define ZKP_ACC_CREATER_OFFSET 2644
#define ZKP_ACC_CREATER_SIZE 256
#define ZKP_ACC_DISPUID_OFFSET 2900
#define ZKP_ACC_DISPUID_SIZE 256
// The request kind character of a request's account ('5' for queries).
#define ZKP_ACC_REQKIND_OFFSET 3156
#define ZKP_ACC_WEBADDR_OFFSET 3172
#define ZKP_ACC_WEBADDR_SIZE 512

// Account kinds.
#define ZKP_ACCKIND_STOCK 1
#define ZKP_ACCKIND_FUTOPT 2
#define ZKP_ACCKIND_HKSTOCK 3

struct ZKP_ACCOUNT_INFO {
    BYTE data[ZKP_ACCOUNT_INFO_SIZE];
};

// Login request (556 bytes).
struct ZKP_LOGIN_INFO {
    int nTradeOnly;
    int nLoginType;
    char szBranch[32];
    char szAccount[256];
    char szPassword[256];
    int nSimulation;
};

// Logout request (552 bytes).
struct ZKP_LOGOUT_INFO {
    int nTradeOnly;
    int nLoginType;
    char szBranch[32];
    char szAccount[256];
    char szLoginID[256];
};

// Password change request (800 bytes).
struct ZKP_CHANGEPWD_INFO {
    char szAccount[32];
    char szLoginID[256];
    char szOldPassword[256];
    char szNewPassword[256];
};

// Sign-check request (512 bytes).
struct ZKP_CASIGNCHECK {
    char szSigner[256];
    char szInitSignString[256];
};

// Certificate record of one trade type (2180 bytes).
struct ZKP_CA_INFO {
    int nTradeType;
    int nRequire;
    char szCLSID[128];
    char szParam[256];
    char szSigner[512];
    char szSignerKey[256];
    char szMessage[512];
    char szInitSignString[512];
};

// The trade identity of a login, handed to the trading-system object.
struct ZKP_TRADE_LOGININFO {
    char szTradeID[256];
    char szPassword[256];
};

// The configuration's last server and path (64 bytes).
struct ZKP_LAST_SERVER {
    char szServer[32];
    char szPath[32];
};

// The configuration's text-record query: the kind asked, then the text.
#define ZKP_TEXT_RECORD_SIZE 2056
#define ZKP_TEXT_DISPLAYNAME 3
struct ZKP_TEXT_RECORD {
    int nKind;
    char szText[ZKP_TEXT_RECORD_SIZE - 4];
};

// The call record of a request whose caller waits itself: the event is
// signalled when the answer is there.
struct ZKP_CALLINFO {
    int nReserved1;
    int nReserved2;
    HANDLE hEvent;
};

// Login codes of a login answer.
#define ZKP_LOGIN_OK 0
#define ZKP_LOGIN_REFUSED 1
#define ZKP_LOGIN_FORCEUPDATE 17

// Request kinds (ITSRequest::GetKind and ITSResult::GetKind).
#define ZKP_REQ_LOGIN 1
#define ZKP_REQ_LOGOUT 2
#define ZKP_REQ_CHANGEPWD 3
#define ZKP_REQ_CASIGNCHECK 4
#define ZKP_REQ_MIXQUERY 5
#define ZKP_REQ_ORDER 6

// Results of the proxy's own failures, as the connector numbers its own.
#define ZKP_ERROR_FAILED 8000
#define ZKP_ERROR_REFUSED 8003
#define ZKP_ERROR_TRANSPORT 8200

// The trade-service list under the writable root: section "TradeService"
// with "Count", then one section "TS<n>" per service with "ID", "Name" and
// "Library" (a connector library's bare name; "tsKOR" when absent); a
// service may name "InitData", a file in Config with the connector's
// settings XML, and the values its configuration answers ("WebLoginPath",
// "Server", "Path", "LoginKinds").
#define ZK_TSLIST_FILE "Config\\TradeService.ini"
#define ZK_TSLIST_SECTION "TradeService"
#define ZK_DEFAULT_CONNECTOR "tsKOR"

// The trade identities of the simulated trading server, under the writable root.
#define ZK_TRADEUSERS_FILE "Config/ZKTradeUsers.dat"

static_assert(sizeof(ZKP_LOGIN_INFO) == ZKP_LOGIN_INFO_SIZE);
static_assert(sizeof(ZKP_LOGOUT_INFO) == ZKP_LOGOUT_INFO_SIZE);
static_assert(sizeof(ZKP_CHANGEPWD_INFO) == 800);
static_assert(sizeof(ZKP_CASIGNCHECK) == 512);
static_assert(sizeof(ZKP_LAST_SERVER) == 64);
static_assert(sizeof(ZKP_TEXT_RECORD) == ZKP_TEXT_RECORD_SIZE);
