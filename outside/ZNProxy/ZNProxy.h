// The quote and news data server's client calls (ZNObj, ZNProxy, ZNUtil; one
// library here). The feed is the simulated market. Blocks handed out are
// allocated with malloc: free them with ZNFreeBuffer (or free).
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/core/Types.h"
#include "platform/core/StringArray.h"
#include "platform/core/UIntArray.h"

// Subscription, symbol, stock-news handles; 0 is none.
typedef DWORD_PTR ZNHANDLE;

// Signal messages of notify class nClass; the message lives only during the call.
typedef void (*ZNCALLBACKDATAPROC)(short nClass, const void* pMsg);

// Message events (ZN_MSGEVENT types); the data lives only during the call.
typedef void (*ZNMSGEVENTPROC)(int nType, const void* pData, int nLen);
// Once a server second: wParam the date (yyyymmdd), lParam the time (hhmmss).
typedef void (*ZNTIMEREVENTPROC)(WPARAM wParam, LPARAM lParam);
// A ZNAlertTSRecord, valid only during the call.
typedef void (*ZNALERTTSEVENTPROC)(const void* pRecord);

// Start-up and shut-down (ZNObj).
BOOL ZNInit(HINSTANCE hInstance, LPCSTR pszAppPath, LPCSTR pszName, LPCSTR pszVersion);
BOOL ZNProcessCmdLine(LPCSTR pszCmdLine, int* pbContinue, int* pnFlag);
BOOL ZNInitData(LPCSTR pszDataSet, LPCSTR pszAppID, LPCSTR pszLang);
BOOL ZNRegisterClassFactory();
void ZNFiniData();
void ZNFini();
void ZNServerOK();
BOOL ZNSetAuth(LPCSTR pszKey, LPCSTR pszExch, LPCSTR pszNews, LPCSTR pszApp);
BOOL ZNRemoveTradeInfoData(LPCSTR pszKind);
BOOL ZNSetServerTime(int nDate, int nTime);
int ZNGetServerDate();
int ZNGetServerTime();

// The window the proxy posts 0x464 to (ZNProxy).
BOOL ZNSInit(HWND hWnd, int nFlag, LPCSTR pszAppID, LPCSTR pszVersion, int nMode);
void ZNSFini();
BOOL ZNGetNotify(LPARAM hNotify, void* pRecord, int* pnKind);

// Connections.
BOOL ZNDBConnect(LPCSTR pszAddress);
void ZNDBDisconnect();
BOOL ZNRTConnect(const ZNConnectionInfo* pInfo);
void ZNRTDisconnect();
int ZNRTGetPullState();
void ZNRTSetEcho(int nEcho);
void ZNRTSetNoDelay(int nNoDelay);
void ZNRTSetMonitorSymbol(LPCSTR pszSymbol);
BOOL ZNSetExch(LPCSTR pszExchServers);
BOOL ZNRTSetExch(LPCSTR pszExchServers);
BOOL ZNAddExchange(int nExch);
BOOL ZNRemoveExchange(int nExch);
BOOL ZNSetPullFreq(int nExch, int nFreq);
void ZNGetFrameSummary(int& nFrames, int& nBytes, int& nErrors, LONGLONG& tLast);

// Events on the library's own thread.
BOOL ZNAddMsgEvent(ZNMSGEVENTPROC pfn);
BOOL ZNRemoveMsgEvent(ZNMSGEVENTPROC pfn);
BOOL ZNAddTimerEvent(ZNTIMEREVENTPROC pfn);
// Asks for the message data of a kind: they come as kind-49 notifications
// (ZNMsgData). The simulated server answers kinds 7 (the signal windows'
// view correction) and 6 (the alert board's queued alerts) at once with one
// record of that kind and the value's text.
BOOL ZNAddMsgDataNotify(int nKind, int nValue);
BOOL ZNIsMsgDataNotified(int nKind, int nValue);
BOOL ZNRemoveTimerEvent(ZNTIMEREVENTPROC pfn);

// Back-processing of the comma-separated codes' items: the job's id, its
// progress coming as kind-26 records (ZNBackProcStatus); 0 when refused.
// The book here holds every item already, so a job reports at once: a
// running record first when it has more than 99 codes, then the finished one.
int ZNBackProcAllItems(LPCSTR pszCodes);
BOOL ZNBackProcAbort(int nJobID);

// History download jobs (ZNObj): one item for each symbol of a symbol type
// of an exchange (the sub-type text empty for all, else ZN_SUBTYPE_* or 0 as
// a number), fetched in a chart frequency type's history (1 to 17). Nonzero
// with a job of nCount items; 0 for an unknown frequency or sub type, or
// before the market opens.
int ZNNewBackHistObj(int nExch, int nType, int nEntry, int nFreq, const char* pszExtra, void** ppJob, int& nCount,
    const char* pszSubType);
// Fetches one item's whole history: nonzero when done, 0 to be tried again
// later (and always, once the job is aborted).
int ZNBackHistExec(void* pJob, int nItem);
// Ends the job, named by what created it; 0 when it names another.
int ZNReleaseBackHistObj(int nExch, int nType, int nEntry, int nFreq, const char* pszExtra, void* pJob);
// From any thread: a running ZNBackHistExec returns before its next day.
int ZNBackHistAbort(void* pJob);

// Quote subscription: comma-separated codes.
ZNHANDLE ZNAddQuote(LPCSTR pszCodes, int nMode, int nFlag);
BOOL ZNUpdateQuote(ZNHANDLE hQuote, LPCSTR pszCodes, int nMode, int nFlag);
BOOL ZNRemoveQuote(ZNHANDLE hQuote, int nMode, int nFlag);
BOOL ZNClearBuffer(LPCSTR pszCodes, int nMode, LPCSTR pszExtra);
// Mode 1: the comma-separated alert identifiers' signals are sent again from the day's start.
BOOL ZNUpdateData(LPCSTR pszCodes, int nMode, LPCSTR pszExtra);

// Signal streams (class 1): the callback gets every subscribed alert
// identifier's day so far, then its live signals, on the library's signal thread.
BOOL ZNAddCallBackDataEvent(int nClass, ZNCALLBACKDATAPROC pfn);
BOOL ZNRemoveCallBackDataEvent(int nClass, ZNCALLBACKDATAPROC pfn);
BOOL ZNAddCallBackData(int nClass, LPCSTR pszAlertIDs);
BOOL ZNRemoveCallBackData(int nClass, LPCSTR pszAlertIDs);

// Trade alerts of the time-and-sales pane: the symbols (with exchange)
// joined by ","; each add is dropped by a remove of the same text.
BOOL ZNAddAlertTS(LPCSTR pszSymbols);
BOOL ZNRemoveAlertTS(LPCSTR pszSymbols);
// The alert trades of the symbols in force reach the callback on the
// library's feed thread; a remove returns once no call to it is running.
BOOL ZNAddAlertTSEvent(ZNALERTTSEVENTPROC pfn);
BOOL ZNRemoveAlertTSEvent(ZNALERTTSEVENTPROC pfn);

// Symbols and attributes.
// nFlag 1: every exchange the server lists (the only kind it serves).
BOOL ZNGetExch(char** ppRecords, int* pnCount, int nFlag);
// The listed exchanges, one log line each, for the connection status.
void ZNSymbolInfoToLog(int nFlag);
BOOL ZNGetSymbolInfos(LPCSTR pszCodes, char** ppRecords, int* pnCount);
// Whether the market lists one symbol a trade may name; its information
// record, cut to nLength bytes, into pBuffer when given.
BOOL ZNGetTradeSymbolInfo2(LPCSTR pszSymbol, void* pBuffer, int nLength);
// The code a trade names one listed symbol by (its code without the
// exchange suffix) into pBuffer of nSize bytes; FALSE, the buffer emptied,
// for a symbol the market does not list or a buffer too small.
BOOL ZNGetTradeID(LPCSTR pszSymbol, char* pBuffer, int nSize);
// The terminal's symbol ID of a brokerage's code of a kind (1 securities, 2
// futures, 3 options, -1 any) into pBuffer of nSize bytes; FALSE, the
// buffer emptied, for another kind, an unknown code or a buffer too small.
BOOL ZNGetKWID(int nKind, LPCSTR pszCode, char* pBuffer, int nSize);
BOOL ZNGetBaseAttrs(LPCSTR pszCodes, char** ppRecords, int* pnCount, BOOL bFlag);
BOOL ZNGetExtendAttr(LPCSTR pszCodes, int nKind, char** ppRecords, int* pnCount);
BOOL ZNGetQuote(void* pRequest, int nLength, int nCount, LPCSTR pszAppID);
// Searches: ZN_FINDSYMBOL_SIZE records, codes beginning with the text (without
// case) first, then names holding it, in the market's order; nLimit 0 or less
// for no limit. FALSE with no records when nothing matches.
BOOL ZNFindSymbol(LPCSTR pszText, char** ppRecords, int* pnCount, LPCSTR pszListFilter, BOOL bCN, int nLimit);
// The same over one exchange, given by its number as text.
BOOL ZNFindSymbol2(LPCSTR pszText, LPCSTR pszExch, char** ppRecords, int* pnCount, LPCSTR pszListFilter, BOOL bCN,
    int nLimit);
// The symbols of the exchange (nExch, or -1 for any) whose suffix the text is,
// else those whose code begins with it.
BOOL ZNEX2KWID2(int nExch, LPCSTR pszText, char** ppRecords, int* pnCount);
BOOL ZNGetTicks(LPCSTR pszCode, int nFirst, ZNTick** ppTicks, int* pnCount);
// The rows of a numbered tick list other than the trades (ZNFreeBuffer frees
// them); FALSE for a code not listed.
BOOL ZNGetTickList(LPCSTR pszCode, int nList, ZNListRow** ppRows, int* pnCount);
// Asks for a numbered list: a kind-5 record naming it answers, or, for a list
// replaced whole (bWhole), a kind-6 record of it.
BOOL ZNUpdateTickList(LPCSTR pszCode, int nList, BOOL bWhole);
// A paged list's rows nFirst .. nFirst + nCount - 1 (cut to the list, freed
// by ZNFreeBuffer) and its length; FALSE for a code not listed or a list not paged.
BOOL ZNGetTickListPage(LPCSTR pszCode, int nList, int nFirst, int nCount, ZNListRow** ppRows, int* pnCount,
    int* pnTotal);
// Asks for a page of a paged list (a start before the list: the newest); a
// kind-6 record of the page answers.
BOOL ZNUpdateTickListPage(LPCSTR pszCode, int nList, int nFirst, int nCount);
// History before the market's current day, oldest first: up to nCount bars
// of a kind (ZN_HIST_*) before (bBackward) or after an anchor, the anchor bar
// itself only when bInclusive. The anchor is a day (kind 8), a day and hhmmss
// time (kind 2) or a day and serial (kind 1); a date of -1 asks for the
// newest bars either way. FALSE for an unknown code or kind, or without a market.
BOOL ZNGetHistory(LPCSTR pszCode, int nKind, int nDate, int nTime, int nSerial, int nCount, BOOL bBackward,
    BOOL bInclusive, ZNHistBar** ppBars, int* pnCount);
// A past day of the minute history (the last ZN_HIST_MINUTE_DAYS trading
// days): its quote as ZNF_COUNT values into pValues and its deals (ZNFreeBuffer
// frees them) as the day traded them. FALSE for any other day.
BOOL ZNGetHistDaily(LPCSTR pszCode, int nDate, int* pValues, ZNTick** ppTicks, int* pnCount);
// Asks for such a day: a kind-42 record (type 1, the date) answers when
// ZNGetHistDaily gives it; FALSE, and no record, for any other day.
BOOL ZNUpdateHistDaily(LPCSTR pszCode, int nDate);
// How many bars of the kind there are, and the dates of the first and last (0 without any).
BOOL ZNGetHistoryInfo(LPCSTR pszCode, int nKind, int* pnCount, int* pnFirstDate, int* pnLastDate);
// A symbol's handle, or a catalogued option product's ("TXO00.TF"); 0 for
// a code the market does not know.
ZNHANDLE ZNGetSymbol(LPCSTR pszCode);
void ZNReleaseSymbol(ZNHANDLE hSymbol);
BOOL ZNGetSymbolBenchmark(ZNHANDLE hSymbol, char** ppRecords, int* pnCount);
// A symbol's related symbols as ZNSymbolInfo records and their count. An
// option product answers relation 3 alone, with one text: a 16-bit count,
// then the symbols it answers to (its underlying and its series),
// comma-separated and zero-terminated; *pnCount is its length in bytes.
BOOL ZNGetSymbolRelation(ZNHANDLE hSymbol, int nRelation, char** ppRecords, int* pnCount);
BOOL ZNGetSymbolRelationID(ZNHANDLE hSymbol, int nRelation, char** ppIDs, int* pnCount);

// ZNUtil: the pieces of a text between separators, in order, into parts
// (nFlag 1 drops empty pieces); their count.
int ZNUtil_gfnSplit(LPCSTR pszText, char cSeparator, CStringArray& parts, int nFlag);

// Spread rules (ZNUtil).
BOOL ZNGetSpreadRule(ZNSpreadRule** ppRules, int* pnCount);

// HTML data items, named by three texts (at most 19, 16 and 256
// characters). An item of kind "QUOTE" is a symbol's quote: the second text
// the symbol, the third the comma-separated fields ("name", "ref", "open",
// "high", "low", "price", "change", "volume", "time"); its content
// "field=value;" for each. A subscribed item's change comes as kind 39
// (ZNHtmlDataNotify). Subscriptions are counted: each add needs its remove.
BOOL ZNAddHtmlData(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName, int nFlag);
BOOL ZNRemoveHtmlData(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName);
// Drops what was last sent of the item, so that the next change is sent.
BOOL ZNClearHtmlData(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName);
// The content, not zero-terminated; FALSE for an unknown kind or symbol.
BOOL ZNGetHtmlData(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName, char** ppData, int* pnLength, LPCSTR pszAppID);
// The information page of a symbol of the market by its number in the
// universe (from 1): an HTML text of its name, quote and last 20 daily bars.
// TRUE with length 0 before the market opens. ZN_INFO_FIELDPAGE_TEMPLATE
// is the field pages' template instead (ZNFieldPages.h).
BOOL ZNGetInfoData(int nPage, char** ppData, int* pnLength);

// News.
BOOL ZNGetNewsCategoryInfos(char** ppRecords, int* pnCount);
BOOL ZNGetNewsProviderInfos(LPCSTR pszName, char** ppRecords, int* pnCount);
// Every provider.
BOOL ZNGetNewsProviderInfos(char** ppRecords, int* pnCount);
// The article of a provider headline (a ZNNewsHeadline), by its provider,
// date and serial, or by a day handle and the serial.
BOOL ZNGetNewsDetail(const void* pHeader, char** ppText, int* pnLength);
BOOL ZNGetNewsDetail(ZNHANDLE hDay, int nSerial, char** ppText, int* pnLength, LPCSTR pszAppID);
BOOL ZNAddNews(LPCSTR pszProvider);
BOOL ZNRemoveNews(LPCSTR pszProvider);
// The provider's recent days (ZNNewsDay records, oldest first).
BOOL ZNGetNewsSymbolInfos(const void* pProvider, char** ppRecords, int* pnCount);
ZNHANDLE ZNGetNewsSymbol(const void* pDay, LPCSTR pszDate);
void ZNReleaseNewsSymbol(ZNHANDLE hDay);
// Fills up to nCount ZNNewsHeadline records from serial nStart on; the
// number filled.
int ZNGetNewsHeadline(ZNHANDLE hDay, void* pRecords, int nStart, int nCount, LPCSTR pszAppID);
// A headline's tag array (m_nTagCount entries of 19 blank-padded bytes) by
// the handle the record carries; it lives until ZNFreeNewsBlocks frees the
// record's blocks, which also zeroes their fields.
const char* ZNGetNewsTags(DWORD hTags);
void ZNFreeNewsBlocks(void* pHeadline);
// A symbol's news (every symbol's for an empty text) are read afresh at the
// next request instead of from what the server already sent.
BOOL ZNUpdateNews(LPCSTR pszSymbol);
int ZNGetNewsUpdateCount();
// For checks: the tag arrays not yet freed, and a provider's subscriptions.
int ZNGetNewsTagArrayCount();
int ZNGetNewsSubscriberCount(LPCSTR pszProvider);
ZNHANDLE ZNGetStockNewsSymbol(LPCSTR pszKey1, LPCSTR pszKey2, int nKey);
void ZNReleaseStockNewsSymbol(ZNHANDLE hNews);
BOOL ZNClearStockNewsHeadline(ZNHANDLE hNews, int nFlag);
BOOL ZNGetStockNewsHeadline(ZNHANDLE hNews, char** ppRecords, int* pnCount, LPCSTR pszAppID);
BOOL ZNGetStockNewsDetail(ZNHANDLE hNews, LPCSTR pszText1, LPCSTR pszText2, int nNumber, char** ppText,
    int* pnLength, LPCSTR pszAppID);

// Base-data refresh.
BOOL ZNRefreshBegin(LPCSTR pszDBAddress, LPCSTR pszKey, LPCSTR pszDataSet);
void ZNRefreshEnd();
void ZNRefreshAbort();
BOOL ZNRefreshSetting(DWORD dwMask, DWORD* pdwDone, int nFlag);
BOOL ZNRefreshGroup(DWORD dwMask, DWORD* pdwDone, int nFlag, LPCSTR pszGroups);
BOOL ZNRefreshSymbol(const CUIntArray& arExch, CUIntArray& arDone, int nFlag, int nFlag2);

void ZNFreeBuffer(void* pBuffer);
