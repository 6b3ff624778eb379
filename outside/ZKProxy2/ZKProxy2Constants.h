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

// The trade-service list under the writable root: section "TradeService"
// with "Count", then one section "TS<n>" per service with "ID", "Name" and
// "Library" (a connector library's bare name; "tsKOR" when absent).
#define ZK_TSLIST_FILE "Config\\TradeService.ini"
#define ZK_TSLIST_SECTION "TradeService"
#define ZK_DEFAULT_CONNECTOR "tsKOR"
