// MUSObj: the login and account server library. Logs in against the local
// users file (CMUSUserStore) and answers the login values of the simulated
// market. Arrays handed out are allocated with new[]; the caller delete[]s them.
#pragma once

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/MUSProxy/MUSUpdateItem.h"
#include "platform/core/Types.h"

#include <vector>

struct MUS_TSINFO {
    char szID[MUS_TS_ID_SIZE];
    char szName[MUS_TS_NAME_SIZE];
};

BOOL MUSInit(HINSTANCE hInstance, LPCSTR pszAppName, LPCSTR pszProxyName);
BOOL MUSInitData2(LPCSTR pszVersion, LPCSTR pszLocalIP, BOOL bBrokerEdition, LPCSTR pszVersion2);
// Zero would end start-up at once; this server has no command line of its own.
int MUSProcessCmdLine(LPCSTR pszCmdLine, int* pbContinue, int* pnFlag);
BOOL MUSRegisterClassFactory();
BOOL MUSFiniData();
BOOL MUSFini();

// A login server: "address/path", its name, an extra text, 1 for a primary server.
BOOL MUSAddIP(LPCSTR pszAddressPath, LPCSTR pszName, LPCSTR pszExtra, int bPrimary);
// The servers as 522-byte records.
BOOL MUSGetMUSInfo(BYTE** ppRecords, int* pnCount);

// Starts a login; the result reaches hWnd as 0x46E with kind 0 and the login
// state code in lParam. Zero when no login can start (no window).
int MUSLogin(HWND hWnd, LPCSTR pszID, LPCSTR pszPassword, LPCSTR pszAddress, LPCSTR pszPath, LPCSTR pszExtra,
    LPCSTR pszMacList);
BOOL MUSLogout(HWND hWnd);
BOOL MUSIsLogin();
BOOL MUSAbort();
BOOL MUSDefaultLogin(LPCSTR pszXml);
// nFlag 1: the user asked for it; 0: the server or the trade side did.
int MUSChangePwd(LPCSTR pszNewPassword, int nFlag);
BOOL MUSLastError(char* pBuffer, int nSize);
// Asks the server for the update offers: logged in, and when one offers a
// program the login knows in another version than the one installed, they
// arrive as a version notification and the answer is TRUE.
BOOL MUSVersionCheck();
BOOL MUSSetVersionCheck(BOOL bEnable);
BOOL MUSGetVersionCheck();

BOOL MUSGetLoginInfo(int nFlag, char* pBuffer, int nSize);
BOOL MUSGetLoginInfo(int nFlag, char* pBuffer, int nSize, LPCSTR pszKey);
BOOL MUSGetLoginInfoAuth(int nFlag, BYTE** ppRecords, int* pnCount);
// Only the program's options (LIF_AUTOTRADE to LIF_ACTREPORTSOUND) are set.
BOOL MUSSetLoginInfo(int nFlag, LPCSTR pszValue);

BOOL MUSGetUserExtraValue(LPCSTR pszSection, LPCSTR pszName, char* pBuffer, int nSize);
BOOL MUSGetTradeExtraValue(LPCSTR pszSection, LPCSTR pszName, char* pBuffer, int nSize);
BOOL MUSGetExtraValue(LPCSTR pszSection, LPCSTR pszName, char* pBuffer, int nSize);
BOOL MUSSetUserExtra(LPCSTR pszText);
BOOL MUSSetTradeExtra(LPCSTR pszText);
BOOL MUSSetExtra(LPCSTR pszText);

// Fills the 284-byte query-server record; MUSFreeVEXInfo releases its buffers.
BOOL MUSGetVEXInfo(BYTE* pRecord);
void MUSFreeVEXInfo(BYTE* pRecord);
// The buffer a handle of a query-server record names, valid until the record
// is released; NULL for handle 0 or a released buffer.
const BYTE* MUSGetVEXBuffer(DWORD hBuffer);
// The message servers the next query-server records list: nCount entries of
// MUS_VEX_ENTRY_SIZE bytes.
void MUSSimSetMsgServers(const BYTE* pEntries, int nCount);
// The query server's address the next records name (empty: none) and its
// state, which is also its mode; state 0 names no query server at all.
void MUSSimSetQueryServer(LPCSTR pszServer, int nState);
// Fills the 518-byte quote-server address record: the simulated market.
BOOL MUSGetZNSInfo(BYTE* pRecord);
BOOL MUSGetHtmlHost(char* pBuffer, int nSize = MUS_ZNS_TEXT_SIZE);
BOOL MUSServerGroupDefault();
BOOL MUSServerGroupNext(LPCSTR pszGroup);

BOOL MUSGetAppInitState(int* pnState);
BOOL MUSAppInitState(int nState);
BOOL MUSGetUpdateInfo(CUpItemVector& items);
BOOL MUSMessageConfirm(DWORD dwSequence);
BOOL MUSAddTS(const MUS_TSINFO* pInfo);
// The trade date that the trade side set for a service and date kind; a
// kind nobody set takes the simulated market's calendar: today when it
// trades, else the last trading day before it. FALSE for an unknown service.
BOOL MUSGetTDate(LPCSTR pszTSID, int nDateKind, MUS_TDATE* pDate, LPCSTR pszExtra);
BOOL MUSSetTDate(LPCSTR pszTSID, int nDateKind, const MUS_TDATE* pDate);
// An account type's trade date, and the two maps of a service's sub trade
// types: an ID to its trade and sub trade type, a sub trade type to its
// session. FALSE for a service MUSAddTS did not announce; the getters also
// for an entry nobody set.
BOOL MUSSetAccTDate(LPCSTR pszTSID, int nAccType, const MUS_ACCTDATE* pDate);
BOOL MUSGetAccTDate(LPCSTR pszTSID, int nAccType, MUS_ACCTDATE* pDate);
BOOL MUSClearTDateSubTTMap(LPCSTR pszTSID);
BOOL MUSSetID2SubTT(LPCSTR pszTSID, LPCSTR pszID, int nTradeType, int nSubTT);
BOOL MUSGetID2SubTT(LPCSTR pszTSID, LPCSTR pszID, int* pnTradeType, int* pnSubTT);
BOOL MUSSetSubTT2Session(LPCSTR pszTSID, int nSubTT, int nSession);
BOOL MUSGetSubTT2Session(LPCSTR pszTSID, int nSubTT, int* pnSession);

// The accounts of a logged-in trade service, its status (1 announced, 0
// withdrawn) and each account's holdings: symbols joined by ",". FALSE for
// a service MUSAddTS did not announce or a record that is not terminated.
BOOL MUSAddTSAccount(LPCSTR pszTSID, const MUS_ACCOUNTINFO* pAccount);
BOOL MUSClearTSAccount(LPCSTR pszTSID);
BOOL MUSSetTSStatus(LPCSTR pszTSID, int nStatus);
BOOL MUSSetAccountHolding(LPCSTR pszTSID, LPCSTR pszTradeID, MusAccType nAccType, LPCSTR pszHoldings);
// What the server was told, as a service's own session asks for it.
BOOL MUSGetTSAccounts(LPCSTR pszTSID, std::vector<MUS_ACCOUNTINFO>& accounts, int* pnStatus);
BOOL MUSGetAccountHolding(LPCSTR pszTSID, LPCSTR pszTradeID, int nAccType, CString& strHoldings);

BOOL MUSSetVersionInfoCallback(MUSINFOCALLBACK pfn, void* pUser);
BOOL MUSSetConfigInfoCallback(MUSINFOCALLBACK pfn, void* pUser);
BOOL MUSSetSysMsgInfoCallback(MUSINFOCALLBACK pfn, void* pUser);
