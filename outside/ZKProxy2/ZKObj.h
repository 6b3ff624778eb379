// ZKObj: the trading-server library: start-up and shut-down, the trade
// settings it is given, and the message channels and subscriptions of the
// trade accounts. The simulated message server opens every channel at once
// and sends reports (ZKMInit's callback); a subscription holds the records
// that ZKSimSetMsgRecords gave its pair, none otherwise.
#pragma once

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/include/LotSizeProvider.h"
#include "platform/core/StringArray.h"
#include "platform/core/Types.h"

BOOL ZKInit(HINSTANCE hInstance, LPCSTR pszAppName, LPCSTR pszProxyName);
void ZKSetVersionNum(LPCSTR pszVersion);
// Zero would end start-up at once; this server has no command line of its own.
BOOL ZKProcessCmdLine(LPCSTR pszCmdLine, int* pbContinue, int* pnFlag);
BOOL ZKInitData(LPCSTR pszRegKey, LPCSTR pszClient, LPCSTR pszMacList, LPCSTR pszAppID, LPCSTR pszServer1,
    LPCSTR pszServer2, BOOL bSSL);
BOOL ZKRegisterClassFactory();
BOOL ZKFini();

BOOL ZKSetAuth(LPCSTR pszZNKey);
BOOL ZKSetServerTime(long nDate, long nTime);
// The server time ZKSetServerTime was last given; FALSE before it was given one.
BOOL ZKSimGetServerTime(long* pnDate, long* pnTime);
// The trading-server layer's copy of each service's trade dates and sub
// trade-type maps, as the login server keeps them; FALSE without a service
// ID or a record. The ZKSimGet calls read back what was set (FALSE for an
// entry nobody set).
BOOL ZKSetTDate(LPCSTR pszTSID, int nTradeType, const ZK_TDATE* pDate);
BOOL ZKTDateClearSubTTMap(LPCSTR pszTSID);
BOOL ZKSetID2SubTT(LPCSTR pszTSID, LPCSTR pszID, int nTradeType, int nSubTT);
BOOL ZKSetSubTT2Session(LPCSTR pszTSID, int nSubTT, int nSession);
BOOL ZKSimGetTDate(LPCSTR pszTSID, int nTradeType, ZK_TDATE* pDate);
BOOL ZKSimGetID2SubTT(LPCSTR pszTSID, LPCSTR pszID, int* pnTradeType, int* pnSubTT);
BOOL ZKSimGetSubTT2Session(LPCSTR pszTSID, int nSubTT, int* pnSession);
void ZKSetExecOrderType(int nType);
int ZKGetExecOrderType();
// The service's type flags, bar mode and whether it carries quotes; FALSE
// for a service the proxy does not offer. A service starts with its markets
// (stocks 0x01, futures 0x02, options 0x04, Hong Kong shares 0x10) and
// ZK_TSTYPE_LOGINBAR, which the main window clears once it has shown the
// service's bar.
#define ZK_TSTYPE_LOGINBAR 0x40
BOOL ZKGetTSServiceType(LPCSTR pszTSID, int* pnFlags, int* pnMode, BOOL* pbQuote);
BOOL ZKSetTSServiceType(LPCSTR pszTSID, int nFlags);
// The trade manager's look-up of trading units, handed to every connector
// (NULL: none).
void SetIZKLotSize(ILotSizeProvider* pLotSize);
BOOL ZKClearAllCache(LPCSTR pszTSID);
// The record of a 0x496 notification, once; FALSE for a handle unknown,
// fetched already or older than ZK_NOTIFY_EXPIRY_MS.
BOOL ZKGetNotify(LPARAM hNotify, BYTE* pRecord, int* pnKind);

// Opens the channel at once: 1, and a kind-0 notice (state 100) of the
// name to the message manager's window.
int ZKMsgConnect(int nAccountKind, LPCSTR pszName, LPCSTR pszServer, int nPort, int nDataMode, LPCSTR pszUID,
    LPCSTR pszTradeKey, LPCSTR pszPassword, LPCSTR pszTSID, int nParam, LPCSTR pszWebAddress);
int ZKMsgDisconnect(LPCSTR pszName, int nParam);
BOOL ZKOnMsgNotify(LPCSTR pszTSID, int nAccountKind, int nKind, const BYTE* pRecord, LPCSTR pszAccount,
    BOOL* pbNotify);

int ZKAddMsg(LPCSTR pszMsgID, LPCSTR pszMsgKey, int nAddFlag);
int ZKRemoveMsg(LPCSTR pszMsgID, LPCSTR pszMsgKey);
// A handle of a subscribed symbol, released with ZKReleaseMsgSymbol; NULL
// when the pair is not subscribed.
void* ZKGetMsgSymbol(LPCSTR pszMsgID, LPCSTR pszMsgKey);
void ZKReleaseMsgSymbol(void* hSymbol);
long ZKGetMsgSymbolCount(void* hSymbol);
int ZKGetMsgSymbolHeader(void* hSymbol, MsgHeader* pHeader);
// Records nIndex (from 1) on; the block is the caller's, released with delete[].
long ZKGetMsgSymbolData(void* hSymbol, BYTE** ppData, long* pnRecordLength, long nIndex, long nCount);
// The simulated message server's records of a pair, replacing what it held:
// each text cut or zero-padded to nRecordLength bytes.
void ZKSimSetMsgRecords(LPCSTR pszMsgID, LPCSTR pszMsgKey, long nRecordLength, const CStringArray& records);
// Appends one record to a pair's records: cut or zero-padded to the
// length the pair's records have, ZK_SIM_MSG_RECORD_SIZE for a pair
// without records.
#define ZK_SIM_MSG_RECORD_SIZE 512
void ZKSimAppendMsgRecord(LPCSTR pszMsgID, LPCSTR pszMsgKey, const CString& record);
