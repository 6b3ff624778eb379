// Messages, notification kinds and record layouts of the trading-server
// libraries (ZKObj and ZKProxy2), shared with the system.
#pragma once

#include "platform/core/Types.h"

#include <cstdint>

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

// A report text (kind 10, ZKMGetDynamicData): header and body apart at
// ZKM_REPORT_PARTS; items apart at ZKM_REPORT_ITEMS, each a decimal tag,
// ZKM_REPORT_VALUE and the value. Header tags: category ("2" for trade
// reports), MsgID, MsgKey and the report kind (3 securities).
#define ZKM_REPORT_PARTS '\x05'
#define ZKM_REPORT_VALUE '\x06'
#define ZKM_REPORT_ITEMS '\x07'
#define ZKM_REPORT_HDR_CATEGORY 1
#define ZKM_REPORT_HDR_MSGID 3
#define ZKM_REPORT_HDR_MSGKEY 4
#define ZKM_REPORT_HDR_KIND 5
#define ZKM_REPORT_CATEGORY_TRADE "2"
#define ZKM_REPORT_KIND_STOCK 3
// Connection states of a kind-0 notice.
#define ZKM_STATE_CONNECTED 100

// Message notification record of ZKMGetNotify.
#define ZKM_NOTIFY_RECORD_SIZE 512
#define ZKM_NOTIFY_NAMES_OFFSET 0
#define ZKM_NOTIFY_NAMES_SIZE 276
#define ZKM_NOTIFY_STATE_OFFSET 276
#define ZKM_NOTIFY_MSGID_OFFSET 0
#define ZKM_NOTIFY_MSGID_SIZE 9
#define ZKM_NOTIFY_MSGKEY_OFFSET 9
#define ZKM_NOTIFY_INSTANCE_OFFSET 26
#define ZKM_NOTIFY_INDEX_OFFSET 28
#define ZKM_NOTIFY_COUNT_OFFSET 32

// The record of a 0x496 notification (ZKGetNotify): the service, the
// account and its kind, then what the kind carries. Texts are NUL-terminated.
#define ZK_NOTIFY_RECORD_SIZE 384
#define ZK_NOTIFY_TSID_OFFSET 0
#define ZK_NOTIFY_TSID_SIZE 32
#define ZK_NOTIFY_ACCOUNT_OFFSET 32
#define ZK_NOTIFY_ACCOUNT_SIZE 32
#define ZK_NOTIFY_ACCKIND_OFFSET 64
// Kind 0 (account state): a code (100 or 300) and a flag.
#define ZK_NOTIFY_STATE_CODE_OFFSET 72
#define ZK_NOTIFY_STATE_FLAG_OFFSET 76
// Kind 1 (report): the report's two-character market code.
#define ZK_NOTIFY_REPORT_CODE_OFFSET 72
// Kind 4 (orders accepted, changed or cancelled): a count (at most six),
// the market codes (ints), then the order ids, one 32-character slot each.
// The six market codes fit before the ids at 100.
#define ZK_NOTIFY_ORDER_COUNT_OFFSET 72
#define ZK_NOTIFY_ORDER_MARKETS_OFFSET 76
#define ZK_NOTIFY_ORDER_MAX 6
#define ZK_NOTIFY_ORDER_IDS_OFFSET 100
#define ZK_NOTIFY_ORDER_ID_SIZE 32
// Kind 5 (order matched): the market code, two texts, the order number and
// an int, non-zero when the notice includes matches.
#define ZK_NOTIFY_MATCH_MARKET_OFFSET 72
#define ZK_NOTIFY_MATCH_ID1_OFFSET 76
#define ZK_NOTIFY_MATCH_ID_SIZE 20
#define ZK_NOTIFY_MATCH_ID2_OFFSET 96
#define ZK_NOTIFY_MATCH_ORDERNO_OFFSET 116
#define ZK_NOTIFY_MATCH_ORDERNO_SIZE 32
#define ZK_NOTIFY_MATCH_FILLS_OFFSET 148
// Which of the order's fills are new: the first one's number (1 the
// order's first fill) and how many.
#define ZK_NOTIFY_MATCH_SELECTOR1_OFFSET 152
#define ZK_NOTIFY_MATCH_SELECTOR2_OFFSET 156
// Kind 6: the account event code (1 and 3 ask for a new account query).
#define ZK_NOTIFY_EVENT_CODE_OFFSET 116

// Notification kinds (wParam of 0x496).
#define ZK_NOTIFY_ACCSTATE 0
#define ZK_NOTIFY_REPORT 1
#define ZK_NOTIFY_ORDERS 4
#define ZK_NOTIFY_MATCH 5
#define ZK_NOTIFY_EVENT 6

// A record nobody fetches is dropped after this long.
#define ZK_NOTIFY_EXPIRY_MS 10000

static_assert(ZK_NOTIFY_ORDER_MARKETS_OFFSET + 4 * ZK_NOTIFY_ORDER_MAX <= ZK_NOTIFY_ORDER_IDS_OFFSET);
static_assert(ZK_NOTIFY_ORDER_IDS_OFFSET + ZK_NOTIFY_ORDER_MAX * ZK_NOTIFY_ORDER_ID_SIZE <= ZK_NOTIFY_RECORD_SIZE);
static_assert(ZK_NOTIFY_MATCH_ORDERNO_OFFSET + ZK_NOTIFY_MATCH_ORDERNO_SIZE <= ZK_NOTIFY_MATCH_FILLS_OFFSET);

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

// The configuration's credit setting: the credit kind its accounts trade,
// then the order types credit orders take: ZKP_CREDIT_FULL for margin buys,
// short sales and their repayments, any other value day-trade buys and sales.
#define ZKP_CREDIT_FULL 2
struct ZKP_CREDIT_SETTING {
    int nKind;
    int nOrderTypes;
};

// The configuration's price setting: whether limit and market prices are
// offered for Taiwan securities, then whether Hong Kong orders may take the
// market price (non-zero).
struct ZKP_PRICE_SETTING {
    int nLimitPrice;
    int nMarketPrice;
    int nHKMarketPrice;
};

// The configuration's text-record query: the kind asked, then the text.
#define ZKP_TEXT_RECORD_SIZE 2056
#define ZKP_TEXT_WEBLINK 0
#define ZKP_TEXT_DISPLAYNAME 3
struct ZKP_TEXT_RECORD {
    int nKind;
    char szText[ZKP_TEXT_RECORD_SIZE - 4];
};

// The configuration's broker and branch records (297 bytes): code, name,
// and for a branch its market letter.
#define ZKP_BRANCH_RECORD_SIZE 297
struct ZKP_BRANCH_RECORD {
    char szCode[32];
    char szName[256];
    char cMarket;
    char szReserved[8];
};

// The call record of a request whose caller waits itself: the event is
// signalled when the answer is there.
struct ZKP_CALLINFO {
    int nReserved1;
    int nReserved2;
    HANDLE hEvent;
};

// One trade type's dates in a login or trade-date answer. Dates are
// yyyymmdd, times seconds since 1970 in the server's clock.
#define ZKP_TDATE_IDLIST_SIZE 2052
struct ZKP_TDATE_RECORD {
    int32_t nDate;
    int32_t nDateValue;
    int32_t nTimeNext;
    int32_t nDateNext;
    int32_t nNextValue;
    int32_t nDateLast;
    int32_t nTradeType;
    int32_t nOverrideType;
    int32_t nSubTradeType;
    char szIDList[ZKP_TDATE_IDLIST_SIZE];
    int32_t nAccountType;
};

// The trading-server layer's copy of a trade type's date (ZKSetTDate), laid
// out as the login server's: the trade date and the previous one as
// local-midnight time values, an int passed through, the sub trade type.
struct ZK_TDATE {
    int32_t nTDate;
    int32_t nValue;
    int32_t nPrevTDate;
    int32_t nSubTT;
};

// One account type's date.
struct ZKP_ACCTDATE_RECORD {
    int32_t nDate;
    int32_t nTimeNext;
    int32_t nAccountType;
    char szSubTradeTypes[256];
    int32_t nSession;
};

// The quote account that a broker-edition login answer carries: the
// entitlement texts, the connection key and its times, the user's names and
// the quote servers.
struct ZKP_QUOTE_ACCOUNT {
    char szExch[1024];
    char szNews[1024];
    char szApp[1024];
    char szZNKey[256];
    char szUserName[256];
    char szUserIDFull[256];
    char szLastAuthTime[32];
    char szKeyTime[32];
    char szServerTime[32];
    char szAutoLogoutTime[32];
    char szDefExch[256];
    char szDefExchPush[256];
    char szHtmlServer[128];
    char szDBServer[128];
    char szRTServer[128];
    char szPullServer[128];
    uint16_t wRTPort;
    uint16_t wReserved;
    char szExchPullFreq[512];
    char szHelpPaths[1024];
};

// What the simulated trading server gives a broker-edition login: every
// exchange of the quote side, which is the simulated market.
#define ZKP_SIM_EXCH_AUTH "1,2,3,4,5,6,7"
#define ZKP_SIM_QUOTE_ADDRESS "sim:"
// The message channel of every simulated account: its reports, keyed by the
// account's TradeID, from the service, which is its message server.
#define ZKP_SIM_MSGID "RPT"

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
#define ZKP_REQ_TDATE 7

// Results of the proxy's own failures, as the connector numbers its own.
#define ZKP_ERROR_FAILED 8000
#define ZKP_ERROR_REFUSED 8003
#define ZKP_ERROR_TRANSPORT 8200

// The trade-service list under the writable root: section "TradeService"
// with "Count", then one section "TS<n>" per service with "ID", "Name" and
// "Library" (a connector library's bare name; "tsKOR" when absent); a
// service may name "InitData", a file in Config with the connector's
// settings XML, and the values its configuration answers ("WebLoginPath",
// "Server", "Path", "LoginKinds"; "WebTrade", the address of its web trade
// page; "ActReports", "Sources" and "PriceFormats", what its reports show;
// "ReportPoll", the seconds between the report watcher's rounds; "ReportStatus",
// the flags, names and command templates of its report statuses).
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
static_assert(sizeof(ZKP_BRANCH_RECORD) == ZKP_BRANCH_RECORD_SIZE);
static_assert(sizeof(ZKP_TDATE_RECORD) == 2092);
static_assert(sizeof(ZK_TDATE) == 16);

// A trade-date request: the account type whose dates are asked.
struct ZKP_TDATE_Param {
    int32_t nAccountType;
};
static_assert(sizeof(ZKP_ACCTDATE_RECORD) == 272);
