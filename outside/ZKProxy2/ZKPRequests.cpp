// The typed requests and results of the trading proxy. Logins, logouts and
// password changes are the trading server's own (the simulated server keeps
// the trade identities in CZKTradeUserStore); certificate checks and named
// queries go to the service's connector.
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/ZKProxy2/ZKGatewayRequest.h"
#include "outside/ZKProxy2/ZKMsgChannel.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKOrderBook.h"
#include "outside/ZKProxy2/ZKOrderQueries.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/ZKProxy2/ZKReportWatcher.h"
#include "outside/ZKProxy2/ZKSimCAPlugin.h"
#include "outside/ZKProxy2/ZKSimCertDesk.h"
#include "outside/ZKProxy2/ZKTSParam.h"
#include "outside/ZKProxy2/ZKTSRequest.h"
#include "outside/ZKProxy2/ZKTSResultCASignCheck.h"
#include "outside/ZKProxy2/ZKTSResultChangePwd.h"
#include "outside/ZKProxy2/ZKTSResultLogin.h"
#include "outside/ZKProxy2/ZKTSResultTDate.h"
#include "outside/ZKProxy2/ZKTradeUserStore.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/muUtil/SecretWipe.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Time.h"

#include <pugixml.hpp>
#include <sys/random.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Builds request objects for a trading service and unpacks what they answer. Each maker checks its
// arguments, copies what it needs into a closure and hands out a CZKTSRequest; the work happens
// when that request runs and ends in a CZKTSResult, which the typed getters near the end open up.
// Logins, password changes, trade dates and signature checks are answered in-process, while orders
// and named pages go through ZKPGatewayRequest to the connector. An order that was taken also
// feeds back into the terminal as a notification and, for a new order, as a report. Texts are
// UTF-8 on this side and Big5 towards the connector, so conversions sit at that border.
const CMULog s_log;

// Markets and sub-commands of the connector.
const int s_nMarketCross = 6;
// NotifyOrderTaken compares the order's market with this to choose the securities report; the
// cross market above is used only for named pages.
const int s_nMarketStock = 2;
const int s_nSubNamedPage = 3;

// Refusals by the user store share this code, for logins and password changes alike. Code 102
// below marks answers that could not be produced at all: a store error or a certificate challenge
// that failed.
const char s_szRefusedCode[] = "101";
const char s_szRefusedDesc[] = "帳號或密碼錯誤";
const char s_szStoreCode[] = "102";
const char s_szSignRefused[] = "憑證簽章驗證失敗,請確認憑證後再登入。";
// The named page the trading server itself answers: a certificate's
// two-stage verification (an empty text, then the sequence number).
const char s_szDoubleVerifyLog[] = "eDoubleVerifyLog";
const char s_szCANotice[] = "<HTML><BODY><P>模擬券商憑證公告</P><P>本帳號下單須使用憑證簽章。"
                            "登入後系統將檢查您的憑證並完成簽章驗證。</P></BODY></HTML>";

// Gives NULL for a null pointer or for an object of another class, and each request maker turns
// that into a return of 0 before touching anything else.
CZKTSObject* Implementation(ITSObject* pObject)
{
    return dynamic_cast<CZKTSObject*>(pObject);
}

// Passes the new request to the caller without keeping a pointer here, so the caller becomes
// responsible for releasing it. The makers test ppRequest for NULL beforehand, because this writes
// through it unconditionally.
int HandOut(CZKTSRequest* pRequest, ITSRequest** ppRequest)
{
    *ppRequest = pRequest;
    return 1;
}

// Turns 16 random bytes into 32 lowercase hex digits, or returns an empty string when the system
// does not deliver all 16. The bytes are unsigned on purpose: 0xAB prints as "ab", whereas a
// negative signed char would be widened and print as "ffffffab".
CString NewAuthKey()
{
    unsigned char bytes[16] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return CString();
    CString key;
    for (unsigned char c : bytes)
        key.AppendFormat("%02x", c);
    return key;
}

// The simulated message server is the service itself, whose order book the
// reports come from: its name and the host and port of its address.
struct CMsgServer {
    CString strName;
    CString strHost;
    int nPort = 0;
};

// Cuts the service's WebLink down to host and port in a fixed order: scheme, then path, then port.
// The path has to go before the colon is searched for, since a colon inside the path would
// otherwise be taken for the port's.
CMsgServer MsgServerOf(const CZKTradeService& service)
{
    CMsgServer server;
    server.strName = service.m_strName;
    CString address = service.GetValue("WebLink");
    const int nScheme = address.Find("://");
    // Find gives -1 when there is no scheme, and the max turns that into an empty prefix, so such
    // an address counts as not secure. This must be read before the scheme is cut off below.
    const BOOL bSecure = address.Left(std::max(nScheme, 0)).CompareNoCase("https") == 0;
    if (nScheme >= 0)
        address = address.Mid(nScheme + 3);
    const int nPath = address.Find('/');
    if (nPath >= 0)
        address = address.Left(nPath);
    const int nColon = address.ReverseFind(':');
    server.strHost = nColon >= 0 ? address.Left(nColon) : address;
    // An explicit port wins; otherwise the scheme decides. Host "svc" with ":8443" gives 8443,
    // "svc" under https gives 443, "svc" under http or without a scheme gives 80, and an empty
    // address gives 0.
    server.nPort = nColon >= 0 ? atoi(address.Mid(nColon + 1)) : (address.IsEmpty() ? 0 : bSecure ? 443 : 80);
    return server;
}

// Builds one account record of a login answer from a stored trade identity. The password is left
// empty here; when a request carries a record like that, BuildAccounts falls back on the password
// the object keeps for the trade id.
void FillAccount(ZKP_ACCOUNT_INFO& record, const CZKTradeAccount& account, LPCTSTR lpszUID, BOOL bChangePassword,
    const CMsgServer& server)
{
    // The caller passes an uninitialised record, so zeroing comes first; fields not written below
    // then read as 0 or as empty text.
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_ACC_CHANGEPSW_OFFSET, bChangePassword ? 1 : 0);
    ZKPPutInt(record.data, ZKP_ACC_KIND_OFFSET, account.m_nKind);
    // The demonstration brokerage lends on every securities account (its book keeps the credit terms).
    ZKPPutInt(record.data, ZKP_ACC_CREDIT_OFFSET, account.m_nKind == ZKP_ACCKIND_STOCK ? 1 : 0);
    ZKPPutText(record.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, account.m_tradeID.c_str());
    ZKPPutText(record.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE, account.m_tradeKey.c_str());
    ZKPPutText(record.data, ZKP_ACC_NAME_OFFSET, ZKP_ACC_NAME_SIZE, account.m_tradeID.c_str());
    ZKPPutText(record.data, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE, account.m_tradeID.c_str());
    ZKPPutText(record.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, lpszUID);
    ZKPPutText(record.data, ZKP_ACC_DISPUID_OFFSET, ZKP_ACC_DISPUID_SIZE, lpszUID);
    ZKPPutText(record.data, ZKP_ACC_CREATER_OFFSET, ZKP_ACC_CREATER_SIZE, "ZKProxy2");
    ZKPPutText(record.data, ZKP_ACC_MSGSVR_OFFSET, ZKP_ACC_MSGSVR_SIZE, server.strHost);
    ZKPPutInt(record.data, ZKP_ACC_MSGPORT_OFFSET, server.nPort);
    ZKPPutText(record.data, ZKP_ACC_MSGSVRNAME_OFFSET, ZKP_ACC_MSGSVRNAME_SIZE, server.strName);
    // The message id and key are what TakenReportHead later reads back to address a report. An
    // account with an empty id gets no reports, while an empty key is replaced by the trade id,
    // the same value stored here.
    ZKPPutText(record.data, ZKP_ACC_MSGID_OFFSET, ZKP_ACC_MSGID_SIZE, ZKP_SIM_MSGID);
    ZKPPutText(record.data, ZKP_ACC_MSGKEY_OFFSET, ZKP_ACC_MSGKEY_SIZE, account.m_tradeID.c_str());
}

// The trade dates of the simulated market's calendar, one trade type and
// one account type per account kind.
void AddTradeDates(CZKTSResultLogin& login, const std::vector<CZKTradeAccount>& accounts)
{
    // The set removes duplicates: two securities accounts and one futures account give two kinds,
    // so their dates are added once per kind and not once per account.
    std::set<int> kinds;
    for (const CZKTradeAccount& account : accounts)
        kinds.insert(account.m_nKind);
    const CZKTSResultTDate dates(kinds);
    for (const ZKP_TDATE_RECORD& record : dates.GetTDates())
        login.AddTDate(record);
    for (const ZKP_ACCTDATE_RECORD& record : dates.GetAccTDates())
        login.AddAccTDate(record);
}

// The service's notice of the day: a new cookie each Taipei trading day, so
// that a notice the user put away comes back the next day.
CString NoticeExtra()
{
    // Prefers the simulated market's clock and falls back on the system clock, scaled from seconds
    // to milliseconds so that both paths share the arithmetic below.
    LONGLONG nUtcMillis = 0;
    if (!SimGetMarketNow(&nUtcMillis))
        nUtcMillis = static_cast<LONGLONG>(CTime::GetCurrentTime().GetTime()) * 1000;
    // Adding eight hours and then reading the result as UTC gives the Taipei calendar day whatever
    // time zone the process runs in. At 17:00 UTC the sum is 01:00 of the next day, so the cookie
    // already carries the next day's date.
    const time_t nTaipei = static_cast<time_t>(nUtcMillis / 1000 + 8 * 3600);
    struct tm day {};
    gmtime_r(&nTaipei, &day);
    CString strExtra;
    strExtra.Format("<Notice>http://127.0.0.1:47380/html/notice.htm</Notice><NoticeCookie>N%04d%02d%02d</NoticeCookie>",
        day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
    return strExtra;
}

// The quote account of a broker-edition login: the simulated market's
// exchanges, a fresh connection key and the quote side's own address.
ZKP_QUOTE_ACCOUNT QuoteAccount(LPCTSTR lpszUser)
{
    // Taken once, so the last login, key and server times in the record are identical and cannot
    // straddle a second.
    CString now = CTime::GetCurrentTime().Format("%Y%m%d%H%M%S");
    ZKP_QUOTE_ACCOUNT account {};
    ZKPPutText(account.szExch, sizeof account.szExch, ZKP_SIM_EXCH_AUTH);
    ZKPPutText(account.szZNKey, sizeof account.szZNKey, NewAuthKey());
    ZKPPutText(account.szUserName, sizeof account.szUserName, lpszUser);
    ZKPPutText(account.szUserIDFull, sizeof account.szUserIDFull, lpszUser);
    ZKPPutText(account.szLastAuthTime, sizeof account.szLastAuthTime, now);
    ZKPPutText(account.szKeyTime, sizeof account.szKeyTime, now);
    ZKPPutText(account.szServerTime, sizeof account.szServerTime, now);
    ZKPPutText(account.szDefExch, sizeof account.szDefExch, "1");
    ZKPPutText(account.szDBServer, sizeof account.szDBServer, ZKP_SIM_QUOTE_ADDRESS);
    ZKPPutText(account.szRTServer, sizeof account.szRTServer, ZKP_SIM_QUOTE_ADDRESS);
    ZKPPutText(account.szPullServer, sizeof account.szPullServer, ZKP_SIM_QUOTE_ADDRESS);
    return account;
}

// The certificate records of a login that needs one: the same certificate
// for each of the identity's trade types, its notice given with the first.
BOOL AddCertificates(CZKTSResultLogin& login, LPCTSTR lpszTSID, LPCTSTR lpszID,
    const std::vector<CZKTradeAccount>& accounts)
{
    // The signer text is built once and goes both to the desk and into every record.
    // ZKPRequest_CASignCheck gives a signer back to the same desk for verification, so the two
    // forms have to agree.
    const CString signer = CString("CN=") + lpszID;
    CString key;
    CString initSign;
    // The challenge is issued once, before the loop, so all trade types share one key and one
    // string to sign. Issuing inside the loop would give each type its own. On FALSE nothing has
    // been added to the login.
    if (!CZKSimCertDesk::Get().Issue(lpszTSID, signer, key, initSign))
        return FALSE;
    std::set<int> kinds;
    for (const CZKTradeAccount& account : accounts)
        kinds.insert(account.m_nKind);
    // Walks the distinct kinds in ascending order. With kinds 1 and 5, two records are made and
    // the one for kind 1 carries the notice text, so the user is shown it once.
    for (int nKind : kinds) {
        ZKP_CA_INFO ca {};
        ca.nTradeType = nKind;
        ca.nRequire = 1;
        ZKPPutText(ca.szCLSID, sizeof ca.szCLSID, ZKP_SIM_CA_CLSID);
        ZKPPutText(ca.szParam, sizeof ca.szParam, lpszTSID);
        ZKPPutText(ca.szSigner, sizeof ca.szSigner, signer);
        ZKPPutText(ca.szSignerKey, sizeof ca.szSignerKey, key);
        ZKPPutText(ca.szInitSignString, sizeof ca.szInitSignString, initSign);
        if (nKind == *kinds.begin())
            ZKPPutText(ca.szMessage, sizeof ca.szMessage, s_szCANotice);
        login.SetCAInfo(ca);
        // The record holds the signer's key, so it is wiped before it goes out of scope on each
        // turn. SetCAInfo must therefore not be left relying on this local after it returns.
        SecretWipe(&ca, sizeof ca);
    }
    SecretWipe(key);
    return TRUE;
}

// Runs when the login request is executed. There are three ways out: a store error gives a failed
// result with no login attached, a refusal gives an ordinary result whose login is marked refused,
// and acceptance fills the login with accounts, texts, dates and, where needed, certificates and a
// quote account. Callers must tell the first two apart, because only the refusal can be opened
// with ZKPResult_Login.
CZKTSResult* Login(CZKTSRequest& request, const ZKP_LOGIN_INFO& info)
{
    CString tsid = request.GetObject()->GetTSID();
    CString account = ZKPGetText(info.szAccount, sizeof info.szAccount);
    CString branch = ZKPGetText(info.szBranch, sizeof info.szBranch);
    CString password = ZKPGetText(info.szPassword, sizeof info.szPassword);

    CZKTradeUserStore store;
    std::vector<CZKTradeAccount> accounts;
    BOOL bChangePassword = FALSE;
    BOOL bCertificate = FALSE;
    CZKTradeUserStore::Outcome outcome
        = store.Verify(tsid, account, password, branch, accounts, &bChangePassword, &bCertificate);
    // Wiped straight after the check and ahead of the branches, so that none of the returns below
    // can skip it.
    SecretWipe(password);
    // The smart pointer owns the login until it is attached at the end, so the early returns
    // release it without further code. The result itself is a raw pointer that goes to the caller
    // on every path.
    CTSPtr<CZKTSResultLogin> login = CTSPtr<CZKTSResultLogin>::Adopt(new CZKTSResultLogin);
    CZKTSResult* pResult = new CZKTSResult(ZKP_REQ_LOGIN, info.nLoginType);
    if (outcome == CZKTradeUserStore::StoreError) {
        s_log(MULOG_LEVEL_ERROR).Write("ZKPRequest_Login() %s: %s", tsid, store.GetLastErrorText());
        pResult->SetOutcome(ZKP_ERROR_FAILED, s_szStoreCode, store.GetLastErrorText());
        return pResult;
    }
    if (outcome == CZKTradeUserStore::Refused) {
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_Login() %s: login of %s refused", tsid, MULogTyped(account));
        login->SetRefused(ZKP_LOGIN_REFUSED, s_szRefusedCode, s_szRefusedDesc);
    } else {
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_Login() %s: %s logged in", tsid, MULogTyped(account));
        // The login key is new for each accepted login, and the time is the system clock in
        // seconds since 1970, not the simulated market's time.
        login->SetIdentity(account, NewAuthKey(), static_cast<long long>(CTime::GetCurrentTime().GetTime()));
        const CMsgServer server = MsgServerOf(request.GetObject()->GetService());
        for (const CZKTradeAccount& entry : accounts) {
            ZKP_ACCOUNT_INFO record;
            FillAccount(record, entry, account, bChangePassword, server);
            login->AddAccount(record);
        }
        login->SetExtraText(ZKP_EXTRA_GENERAL, "<Extra/>");
        login->SetExtraText(ZKP_EXTRA_USER, "<UserExtra/>");
        login->SetExtraText(ZKP_EXTRA_TRADE, "<TradeExtra><MultiUID>1</MultiUID>" + NoticeExtra() + "</TradeExtra>");
        AddTradeDates(*login.Get(), accounts);
        // A login that needs a certificate is not delivered without one. When the challenge fails,
        // the accounts already added are dropped with the login object and the caller sees only a
        // failed result.
        if (bCertificate && !AddCertificates(*login.Get(), tsid, account, accounts)) {
            pResult->SetOutcome(ZKP_ERROR_FAILED, s_szStoreCode, "The certificate challenge could not be made.");
            return pResult;
        }
        // A trade-only login gets no quote account; any other login receives one with its own new
        // connection key.
        if (info.nTradeOnly == 0)
            login->SetQuoteAccount(QuoteAccount(account));
    }
    pResult->SetLogin(login.Get());
    return pResult;
}

// Follows the same scheme as Login: a store error becomes a failed result with nothing attached,
// while acceptance and refusal both attach an answer object, with code 0 and empty texts for
// success. ZKPResult_ChangePwd therefore succeeds for a refusal too, and its caller has to look at
// the code inside.
CZKTSResult* ChangePwd(CZKTSRequest& request, const ZKP_CHANGEPWD_INFO& info)
{
    CString tsid = request.GetObject()->GetTSID();
    CString id = ZKPGetText(info.szLoginID, sizeof info.szLoginID);
    CZKTradeUserStore store;
    CZKTradeUserStore::Outcome outcome = store.ChangePassword(tsid, id,
        ZKPGetText(info.szOldPassword, sizeof info.szOldPassword),
        ZKPGetText(info.szNewPassword, sizeof info.szNewPassword));
    CZKTSResult* pResult = new CZKTSResult(ZKP_REQ_CHANGEPWD, 0);
    CTSPtr<ITSResultChangePwd> change;
    switch (outcome) {
    case CZKTradeUserStore::Accepted:
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_ChangePwd() %s: password of %s changed", tsid, MULogTyped(id));
        change = CTSPtr<ITSResultChangePwd>::Adopt(new CZKTSResultChangePwd(0, "", ""));
        break;
    case CZKTradeUserStore::Refused:
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_ChangePwd() %s: change for %s refused", tsid, MULogTyped(id));
        change = CTSPtr<ITSResultChangePwd>::Adopt(
            new CZKTSResultChangePwd(ZKP_LOGIN_REFUSED, s_szRefusedCode, s_szRefusedDesc));
        break;
    case CZKTradeUserStore::StoreError:
        s_log(MULOG_LEVEL_ERROR).Write("ZKPRequest_ChangePwd() %s: %s", tsid, store.GetLastErrorText());
        pResult->SetOutcome(ZKP_ERROR_FAILED, s_szStoreCode, store.GetLastErrorText());
        return pResult;
    }
    pResult->SetChangePwd(change.Get());
    return pResult;
}

// Accepts 1 to 64 ASCII letters, digits and underscores, and refuses NULL and empty text.
// "eDoubleVerifyLog" passes with its 16 characters; "a/b", "a.b" and "a?b" fail at the second one.
// The ranges are spelled out so that the answer does not depend on the locale.
BOOL IsLayoutName(LPCSTR pszLayout)
{
    if (pszLayout == NULL || *pszLayout == '\0' || strlen(pszLayout) > 64)
        return FALSE;
    for (LPCSTR p = pszLayout; *p != '\0'; ++p) {
        char c = *p;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return FALSE;
    }
    return TRUE;
}

// Fields of an order answer's record; the Hong Kong desk's answer holds
// the order's id before its number.
const int s_nOrderNoField = 1;
// Field positions count from 0. A Taiwan answer has the number in field 1 and the id in field 3, a
// Hong Kong one the id in field 1 and the number in field 2, so mixing up the two sets would swap
// or lose the id.
const int s_nOrderIDField = 3;
const int s_nHKOrderIDField = 1;
const int s_nHKOrderNoField = 2;
// A new order's success flag: "0" when the service refused the order it numbered.
const int s_nSuccessField = 5;

// The order request's sub-command of a new order; a change or a cancel
// row holds other cells and takes no new order.
const int s_nSubNewOrder = 1;

// Cells of a securities order row, as CDealMgr::SendOrder lays it out:
// a Taiwan one's and a Hong Kong one's.
struct CSecuritiesRow {
    // Each member is a cell position counted from 0, not a value. StockReport takes one of these
    // tables, which lets a single function read both layouts.
    int nTradeType, nOrderType, nSide, nSymbol, nQuantity, nPriceType, nPrice;
};
// The layouts differ in more than one place: the symbol is in cell 4 here but in cell 1 of a Hong
// Kong row, and the quantity in cell 5 here but in cell 6 there. Keep both in step with the code
// that builds the rows.
const CSecuritiesRow s_stockRow = { .nTradeType = 1, .nOrderType = 2, .nSide = 3, .nSymbol = 4, .nQuantity = 5,
    .nPriceType = 6, .nPrice = 7 };
const CSecuritiesRow s_hkRow = { .nTradeType = 0, .nOrderType = 2, .nSide = 3, .nSymbol = 1, .nQuantity = 6,
    .nPriceType = 4, .nPrice = 5 };

// Cells of a futures or options order row, as CDealMgr::SendOrder lays it out.
const int s_nFutRowProduct = 1;
const int s_nFutRowSymbol = 2;
const int s_nFutRowSide = 3;
const int s_nFutRowPriceType = 4;
const int s_nFutRowPrice = 5;
const int s_nFutRowQuantity = 6;
const int s_nFutRowOffset = 7;
const int s_nFutRowSymbol2 = 9;
const int s_nFutRowSide2 = 10;

// A cell past the end reads as empty text, so a short row or answer needs no checks by the caller;
// atoi and atof then make 0 of it. The index must not be negative, as only the upper end is
// tested.
CString RowCell(const CStringArray& row, int nCell)
{
    return nCell < row.GetSize() ? row[nCell] : CString();
}

// "1" gives "B" and "2" gives "S"; anything else, an empty cell included, gives an empty text,
// which the reports still append as their side item.
CString SideLetter(const CString& sideNumber)
{
    return sideNumber == "1" ? "B" : sideNumber == "2" ? "S" : "";
}

// The head of a taken order's report on the account's channel, up to its
// body; empty when the account has no channel.
CString TakenReportHead(const ZKP_ACCOUNT_INFO& account, int nKind)
{
    CString msgID = ZKPGetText(account.data, ZKP_ACC_MSGID_OFFSET, ZKP_ACC_MSGID_SIZE);
    CString msgKey = ZKPGetText(account.data, ZKP_ACC_MSGKEY_OFFSET, ZKP_ACC_MSGKEY_SIZE);
    if (msgKey.IsEmpty())
        msgKey = ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
    if (msgID.IsEmpty() || msgKey.IsEmpty())
        return CString();
    CString text = ZKPReportHeader(msgID, msgKey, nKind);
    ZKPAppendReportItem(text, ZKM_RPT_STATUS, ZKM_RPT_ACCEPTED);
    return text;
}

void AppendReportWhen(CString& text)
{
    // The clock is read once so that date and time belong to the same instant even around
    // midnight.
    const LONGLONG nNow = ZKPMarketNowMillis();
    const LONGLONG nSecond = SimLocalMillisOfDay(nNow) / 1000;
    CString date;
    date.Format("%08ld", static_cast<long>(SimLocalDate(nNow)));
    CString time;
    // Splits the second of the day: 34215 gives 34215 / 3600 = 9 hours, 570 % 60 = 30 minutes and
    // 15 seconds, written as "093015".
    time.Format("%02d%02d%02d", static_cast<int>(nSecond / 3600), static_cast<int>(nSecond / 60 % 60),
        static_cast<int>(nSecond % 60));
    ZKPAppendReportItem(text, ZKM_RPT_DATE, date);
    ZKPAppendReportItem(text, ZKM_RPT_TIME, time);
}

// The report of a securities order taken, a Hong Kong one's too, as the
// message server sends it on the account's channel (kind 3).
CString StockReport(const ZKP_ACCOUNT_INFO& account, const CStringArray& row, const CSecuritiesRow& cells,
    LPCTSTR lpszOrderNo)
{
    CString text = TakenReportHead(account, ZKM_REPORT_KIND_STOCK);
    if (text.IsEmpty())
        return text;
    // Parsed to a number because it is needed twice: for the report's trade type text and for
    // turning the ordered quantity into shares.
    const int nTradeType = atoi(RowCell(row, cells.nTradeType));
    ZKPAppendReportItem(text, ZKM_RPT_ORDERNO, lpszOrderNo);
    ZKPAppendReportItem(text, ZKM_RPT_TRADETYPE, ZKPReportTradeType(nTradeType));
    ZKPAppendReportItem(text, ZKM_RPT_ORDERTYPE, RowCell(row, cells.nOrderType));
    ZKPAppendReportItem(text, ZKM_RPT_PRICETYPE, RowCell(row, cells.nPriceType));
    ZKPAppendReportItem(text, ZKM_RPT_SIDE, SideLetter(RowCell(row, cells.nSide)));
    ZKPAppendReportItem(text, ZKM_RPT_SYMBOL, RowCell(row, cells.nSymbol));
    ZKPAppendReportItem(text, ZKM_RPT_PRICE, RowCell(row, cells.nPrice));
    CString shares;
    // The row's quantity is converted with the trade type before it is written, and the same
    // figure fills both quantity items. The in-shares item further down is set to "1" to match, so
    // the two must change together.
    shares.Format("%d", ZKPReportShares(nTradeType, atoi(RowCell(row, cells.nQuantity))));
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY, shares);
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY2, shares);
    AppendReportWhen(text);
    ZKPAppendReportItem(text, ZKM_RPT_INSHARES, "1");
    ZKPAppendReportItem(text, ZKM_RPT_SOURCE, "0");
    return text;
}

// The report of a futures or options order taken (kind 4): its 倉別 only
// when the order opens or closes, a market order's price kind, a spread's
// second leg.
CString FutOptReport(const ZKP_ACCOUNT_INFO& account, const CStringArray& row, LPCTSTR lpszOrderNo)
{
    CString text = TakenReportHead(account, ZKM_REPORT_KIND_FUTOPT);
    if (text.IsEmpty())
        return text;
    // Kept in a variable because a spread states the first leg's side twice, once as the general
    // side item and once as the leg's own.
    const CString side = SideLetter(RowCell(row, s_nFutRowSide));
    ZKPAppendReportItem(text, ZKM_RPT_ORDERNO, lpszOrderNo);
    // Only price type "4" is reported as "M"; every other value, an empty cell included, is
    // reported as "L".
    ZKPAppendReportItem(text, ZKM_RPT_PRICETYPE, RowCell(row, s_nFutRowPriceType) == "4" ? "M" : "L");
    ZKPAppendReportItem(text, ZKM_RPT_SIDE, side);
    ZKPAppendReportItem(text, ZKM_RPT_FO_SYMBOL, RowCell(row, s_nFutRowSymbol));
    // The second symbol is what marks a spread. With that cell empty, none of the leg items are
    // written, even if a second side is present in the row.
    if (!RowCell(row, s_nFutRowSymbol2).IsEmpty()) {
        ZKPAppendReportItem(text, ZKM_RPT_FO_SYMBOL2, RowCell(row, s_nFutRowSymbol2));
        ZKPAppendReportItem(text, ZKM_RPT_FO_SIDE, side);
        ZKPAppendReportItem(text, ZKM_RPT_FO_SIDE2, SideLetter(RowCell(row, s_nFutRowSide2)));
    }
    ZKPAppendReportItem(text, ZKM_RPT_FO_PRODUCT, RowCell(row, s_nFutRowProduct) == "1" ? "O" : "F");
    const CString offset = RowCell(row, s_nFutRowOffset);
    // A row whose cell holds "2" or nothing gets no such item at all, instead of one with an empty
    // value.
    if (offset == "0" || offset == "1")
        ZKPAppendReportItem(text, ZKM_RPT_FO_OFFSET, offset);
    CString price;
    // Going through a number tidies the text: "18250.00" becomes "18250" and an empty cell becomes
    // "0".
    price.Format("%g", atof(RowCell(row, s_nFutRowPrice)));
    ZKPAppendReportItem(text, ZKM_RPT_FO_PRICE, price);
    // Unlike in StockReport, the quantity goes out as it stands in the row, without conversion.
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY, RowCell(row, s_nFutRowQuantity));
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY2, RowCell(row, s_nFutRowQuantity));
    AppendReportWhen(text);
    ZKPAppendReportItem(text, ZKM_RPT_SOURCE, "0");
    return text;
}

// What the trading server tells the terminal of an order it took: the
// order changed, so the views of its account look it up (0x496 kind 4), and
// a new securities (Taiwan or Hong Kong), futures or options order's report
// goes out on the account's message channel unless the service refused it.
void NotifyOrderTaken(CZKTSRequest& request, int nMarket, int nSubCmd, const CStringArray& row, CZKTSResult* pResult)
{
    CStringArray fields;
    if (pResult->GetResultCode() != 0 || !pResult->GetRecord(0, fields))
        return;
    std::vector<ZKP_ACCOUNT_INFO> accounts = request.GetAccounts();
    if (accounts.empty())
        return;
    const bool bHK = nMarket == ZKP_MARKET_HK;
    CString orderNo = RowCell(fields, bHK ? s_nHKOrderNoField : s_nOrderNoField);
    CString orderID = RowCell(fields, bHK ? s_nHKOrderIDField : s_nOrderIDField);
    // An answer without an id is still announced under its order number; when both are empty there
    // is nothing to name the order by.
    if (orderID.IsEmpty())
        orderID = orderNo;
    if (orderID.IsEmpty())
        return;
    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
    ZKPPutText(record, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, request.GetObject()->GetTSID());
    ZKPPutText(record, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE,
        ZKPGetText(accounts[0].data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE));
    ZKPPutInt(record, ZK_NOTIFY_ACCKIND_OFFSET, ZKPGetInt(accounts[0].data, ZKP_ACC_KIND_OFFSET));
    ZKPPutInt(record, ZK_NOTIFY_ORDER_COUNT_OFFSET, 1);
    ZKPPutInt(record, ZK_NOTIFY_ORDER_MARKETS_OFFSET, nMarket);
    ZKPPutText(record, ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE, orderID);
    // Posted before the checks below, so changes, cancellations and orders the service numbered
    // but refused also make the views look the order up. Only the report that follows is limited
    // to new, accepted orders.
    ZKPPostNotify(ZK_NOTIFY_ORDERS, record);
    // An answer too short to hold field 5 counts as not refused; only an explicit "0" there
    // suppresses the report.
    const bool bRefused = fields.GetSize() > s_nSuccessField && fields[s_nSuccessField] == "0";
    if (nSubCmd != s_nSubNewOrder || bRefused)
        return;
    // Mirrors the fallback above in the other direction, so the report carries the id when the
    // answer had no number. At least one of them is known to be filled by now.
    const CString number = orderNo.IsEmpty() ? orderID : orderNo;
    CString report;
    if (nMarket == s_nMarketStock || bHK)
        report = StockReport(accounts[0], row, bHK ? s_hkRow : s_stockRow, number);
    else if (nMarket == ZKP_MARKET_FUTURE)
        report = FutOptReport(accounts[0], row, number);
    if (!report.IsEmpty())
        CZKMsgChannel::Get().PostReport(report);
}

// Yields NULL for a null or foreign result, which the getters below test before reading from it.
CZKTSResult* Answer(ITSResult* pResult)
{
    return dynamic_cast<CZKTSResult*>(pResult);
}

}

// The request's accounts as the connector reads them, in Big5; a record
// without a password takes the one the object keeps for that account.
static void BuildAccounts(CZKTSRequest& request, TSAccountList& accounts)
{
    for (const ZKP_ACCOUNT_INFO& record : request.GetAccounts()) {
        TSAccount account;
        CString tradeID = ZKPGetText(record.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
        CString password = ZKPGetText(record.data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE);
        // The stored password is looked up by the UTF-8 trade id, before that id is converted. A
        // password in the record itself takes precedence.
        if (password.IsEmpty())
            password = request.GetObject()->GetAccountPassword(tradeID);
        account.m_strAccount = ZulUtf8ToBig5(tradeID);
        account.m_strBranch = ZulUtf8ToBig5(ZKPGetText(record.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE));
        account.m_strPassword = ZulUtf8ToBig5(password);
        account.m_strUserId = ZulUtf8ToBig5(ZKPGetText(record.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE));
        account.m_nKind = ZKPGetInt(record.data, ZKP_ACC_KIND_OFFSET);
        account.m_strType = ZKPGetText(record.data, ZKP_ACC_REQKIND_OFFSET, 2);
        accounts.Add(account);
    }
}

// The common way to the connector for orders and named pages. Accounts are gathered first, then
// the call runs inside WithGateway, and the XML it fills becomes the result. It returns a result
// on both paths, so callers need no NULL check but must look at the result code.
CZKTSResult* ZKPGatewayRequest(CZKTSRequest& request, int nKind, int nMarket, int nSub, LPCTSTR lpszTag,
    const TSCertificate& certificate, TSParamRows& rows)
{
    TSAccountList accounts;
    BuildAccounts(request, accounts);
    CString xml;
    // The lambda writes to locals by reference, so it has to finish before WithGateway returns. A
    // FALSE return means it did not run, and the XML is then not read.
    BOOL bRan = request.GetObject()->WithGateway([&](ITSGateway* pGateway) {
        MirrorResult mirror;
        pGateway->SetRequestTag(lpszTag != NULL ? lpszTag : "");
        pGateway->Request(nMarket, nSub, &accounts, &certificate, &rows, NULL, &xml, &mirror);
        // Cleared after the call so that the page name set for this request does not stay on the
        // gateway for the next one.
        pGateway->SetRequestTag("");
    });
    CZKTSResult* pResult = new CZKTSResult(nKind, nSub);
    if (!bRan) {
        s_log(MULOG_LEVEL_ERROR).Write("CZKTSRequest request %d: %s has no connector", nKind,
            request.GetObject()->GetTSID());
        pResult->SetOutcome(ZKP_ERROR_TRANSPORT, "", "The trade service's connector is not loaded.");
        return pResult;
    }
    pResult->ReadXml(xml);
    return pResult;
}

// Returns 1 with a request, or 0 without writing to ppRequest when an argument is missing. The
// login itself takes place when the request runs.
int ZKPRequest_Login(ITSObject* pObject, ITSRequest** ppRequest, ZKP_LOGIN_INFO* pInfo)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    auto record = std::make_shared<ZKP_LOGIN_INFO>(*pInfo);
    CZKTSRequest* pRequest = new CZKTSRequest(
        ZKP_REQ_LOGIN, pImpl, [record](CZKTSRequest& request) { return Login(request, *record); });
    // The prepare step copies the caller's record again, which picks up changes made after this
    // call, such as a password typed in later. The caller must therefore keep pInfo alive until
    // that step has run. The run itself reads only the shared copy.
    pRequest->SetPrepare([record, pInfo] { *record = *pInfo; });
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_Logout(ITSObject* pObject, ITSRequest** ppRequest, ZKP_LOGOUT_INFO* pInfo)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    // Read here and captured by value; with no prepare step, later changes to the caller's record
    // have no effect and it may go away after this call.
    CString account = ZKPGetText(pInfo->szAccount, sizeof pInfo->szAccount);
    CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_LOGOUT, pImpl, [account](CZKTSRequest& request) {
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_Logout() %s: %s logged out", request.GetObject()->GetTSID(),
            MULogTyped(account));
        // The object's report watcher is stopped before the order book for its service is
        // forgotten; the other way round, the watcher could still be running once the book is
        // gone.
        CZKReportWatcher::StopFor(request.GetObject());
        CZKOrderBook::Get().Forget(request.GetObject()->GetTSID());
        return new CZKTSResult(ZKP_REQ_LOGOUT, 0);
    });
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_ChangePwd(ITSObject* pObject, ITSRequest** ppRequest, ZKP_CHANGEPWD_INFO* pInfo)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    auto record = std::make_shared<ZKP_CHANGEPWD_INFO>(*pInfo);
    CZKTSRequest* pRequest = new CZKTSRequest(
        ZKP_REQ_CHANGEPWD, pImpl, [record](CZKTSRequest& request) { return ChangePwd(request, *record); });
    // As with the login, the caller's record is read again at the prepare step and must still
    // exist then.
    pRequest->SetPrepare([record, pInfo] { *record = *pInfo; });
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_TDate(ITSObject* pObject, ITSRequest** ppRequest, ZKP_TDATE_Param* pParam)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || pParam == NULL)
        return 0;
    auto param = std::make_shared<ZKP_TDATE_Param>(*pParam);
    CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_TDATE, pImpl, [param](CZKTSRequest&) {
        CZKTSResult* pResult = new CZKTSResult(ZKP_REQ_TDATE, 0);
        // Builds the dates for a single account type, where a login answer covers the kinds of all
        // its accounts. The type is read when the request runs, so a change picked up by the
        // prepare step below counts.
        CTSPtr<CZKTSResultTDate> dates = CTSPtr<CZKTSResultTDate>::Adopt(new CZKTSResultTDate({ param->nAccountType }));
        pResult->SetTDate(dates.Get());
        return pResult;
    });
    pRequest->SetPrepare([param, pParam] { *param = *pParam; });
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_CASignCheck(ITSObject* pObject, ITSRequest** ppRequest, ZKP_CASIGNCHECK* pInfo)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    CString signer = ZKPGetText(pInfo->szSigner, sizeof pInfo->szSigner);
    CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_CASIGNCHECK, pImpl, [signer](CZKTSRequest& request) {
        const CString tsid = request.GetObject()->GetTSID();
        // The signature and the signed string are read from the request at run time, so the
        // signature can be supplied after this function has returned. Only the signer is fixed
        // beforehand.
        const BOOL bVerified
            = CZKSimCertDesk::Get().Verify(tsid, signer, request.GetInitSignString(), request.GetSignature());
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_CASignCheck() %s: signature %s", tsid,
            bVerified ? "verified" : "refused");
        pugi::xml_document answer;
        pugi::xml_node data = answer.append_child("Info").append_child("Data");
        // State 0 means verified and 1 refused. A refusal is thus an ordinary answer with a
        // message, not a failed result, and ZKPResult_CASignCheck reads it back from this XML.
        data.append_attribute("State") = bVerified ? 0 : 1;
        data.append_attribute("Msg") = bVerified ? "" : s_szSignRefused;
        std::ostringstream text;
        answer.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        CZKTSResult* pResult = new CZKTSResult(ZKP_REQ_CASIGNCHECK, 0);
        pResult->SetData(text.str().c_str());
        return pResult;
    });
    // Has to be set before the request is handed out, since the closure above takes the string
    // from the request and not from pInfo.
    pRequest->SetInitSignString(ZKPGetText(pInfo->szInitSignString, sizeof pInfo->szInitSignString));
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_MIXQueryData(ITSObject* pObject, ITSRequest** ppRequest, LPCSTR pszLayout, ITSParam* pParam)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL)
        return 0;
    // The layout names the service's page: nothing else may reach its address.
    if (!IsLayoutName(pszLayout)) {
        s_log(MULOG_LEVEL_ERROR).Write("ZKPRequest_MIXQueryData() refused layout name");
        return 0;
    }
    CStringArray values;
    // A NULL parameter object is allowed and simply leaves the list empty. The values are
    // converted here, so later changes to the object do not reach the request.
    for (int i = 0; pParam != NULL && i < pParam->GetCount(); ++i)
        values.Add(ZulUtf8ToBig5(pParam->GetString(i)));
    CString layout(pszLayout);
    // Answered in-process without calling the connector. The sequence number is the second value,
    // empty if fewer than two were given, and is turned back from Big5 because the desk is given
    // UTF-8 text.
    if (layout == s_szDoubleVerifyLog) {
        CString seqNo = values.GetSize() > 1 ? ZulBig5ToUtf8(values[1]) : CString();
        CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_MIXQUERY, pImpl, [seqNo](CZKTSRequest& request) {
            std::vector<ZKP_ACCOUNT_INFO> accounts = request.GetAccounts();
            CString account = accounts.empty()
                ? CString()
                : ZKPGetText(accounts[0].data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
            CZKSimCertDesk::Get().RecordDoubleVerify(request.GetObject()->GetTSID(), account, seqNo);
            s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_MIXQueryData() %s: %s of %s recorded",
                request.GetObject()->GetTSID(), s_szDoubleVerifyLog, MULogTyped(account));
            return new CZKTSResult(ZKP_REQ_MIXQUERY, s_nSubNamedPage);
        });
        return HandOut(pRequest, ppRequest);
    }
    // Held through a shared pointer so that copies of the closure refer to one array instead of
    // each copying it.
    auto shared = std::make_shared<CStringArray>();
    shared->Copy(values);
    CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_MIXQUERY, pImpl, [layout, shared](CZKTSRequest& request) {
        TSCertificate certificate;
        TSParamRows rows;
        // With no values the request carries no row at all, which differs from a row without
        // cells.
        if (!shared->IsEmpty())
            rows.AddRow().Copy(*shared);
        return ZKPGatewayRequest(request, ZKP_REQ_MIXQUERY, s_nMarketCross, s_nSubNamedPage, layout, certificate, rows);
    });
    return HandOut(pRequest, ppRequest);
}

// An empty row is turned down at once with 0. Everything else about the order is left to the
// service, whose answer decides what NotifyOrderTaken announces.
int ZKPRequest_Order(ITSObject* pObject, ITSRequest** ppRequest, int nMarket, int nSubCmd, const CStringArray& row)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || row.IsEmpty())
        return 0;
    // Two copies are kept: the converted one goes to the connector, and the untouched UTF-8 one is
    // what the report is built from. The caller's row is not needed after this call.
    auto cells = std::make_shared<CStringArray>();
    auto original = std::make_shared<CStringArray>();
    original->Copy(row);
    for (INT_PTR i = 0; i < row.GetSize(); ++i)
        cells->Add(ZulUtf8ToBig5(row[i]));
    CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_ORDER, pImpl, [nMarket, nSubCmd, cells, original](CZKTSRequest& request) {
        TSCertificate certificate;
        TSParamRows rows;
        rows.AddRow().Copy(*cells);
        CZKTSResult* pResult = ZKPGatewayRequest(request, ZKP_REQ_ORDER, nMarket, nSubCmd, NULL, certificate, rows);
        // Comes after the gateway call because the order's id and number exist only in the answer.
        // It only reads the result, which is returned unchanged.
        NotifyOrderTaken(request, nMarket, nSubCmd, *original, pResult);
        return pResult;
    });
    return HandOut(pRequest, ppRequest);
}

// Returns 0 and leaves ppLogin untouched if the result carries no login, as after a store error.
// Otherwise the caller gets a reference of its own, added here, and has to release it.
int ZKPResult_Login(ITSResult* pResult, ITSResultLogin** ppLogin)
{
    CZKTSResult* pAnswer = Answer(pResult);
    if (ppLogin == NULL || pAnswer == NULL || pAnswer->GetLogin() == NULL)
        return 0;
    *ppLogin = pAnswer->GetLogin();
    (*ppLogin)->AddRef();
    return 1;
}

// Same contract as ZKPResult_Login: 0 with nothing written, or 1 with an added reference for the
// caller to release.
int ZKPResult_TDate(ITSResult* pResult, ITSResultTDate** ppTDate)
{
    CZKTSResult* pAnswer = Answer(pResult);
    if (ppTDate == NULL || pAnswer == NULL || pAnswer->GetTDate() == NULL)
        return 0;
    *ppTDate = pAnswer->GetTDate();
    (*ppTDate)->AddRef();
    return 1;
}

// Succeeds for a refused change as well, since that also carries an answer object; the reference
// added here is the caller's to release.
int ZKPResult_ChangePwd(ITSResult* pResult, ITSResultChangePwd** ppChangePwd)
{
    CZKTSResult* pAnswer = Answer(pResult);
    if (ppChangePwd == NULL || pAnswer == NULL || pAnswer->GetChangePwd() == NULL)
        return 0;
    *ppChangePwd = pAnswer->GetChangePwd();
    (*ppChangePwd)->AddRef();
    return 1;
}

// Differs from the getters above in that the object is made here by parsing the result's XML, so
// each call yields a separate one and no reference is added before it is passed on.
int ZKPResult_CASignCheck(ITSResult* pResult, ITSResultCASignCheck** ppCheck)
{
    CZKTSResult* pAnswer = Answer(pResult);
    if (ppCheck == NULL || pAnswer == NULL)
        return 0;
    int nKind = 0;
    pAnswer->GetKind(&nKind, NULL);
    CZKTSResultCASignCheck* pCheck = new CZKTSResultCASignCheck;
    // The kind is tested first, so another request's data is never parsed as a signature answer.
    // On either failure the new object is released here, as the caller receives nothing.
    if (nKind != ZKP_REQ_CASIGNCHECK || !pCheck->Read(pAnswer->GetData())) {
        pCheck->Release();
        return 0;
    }
    *ppCheck = pCheck;
    return 1;
}

int ZKPCreateTSParam(ITSParam** ppParam)
{
    if (ppParam == NULL)
        return 0;
    *ppParam = new CZKTSParam;
    return 1;
}

// Looks the id up in a fixed table, ignoring case, and returns a shared plug-in object, not a new
// one. NULL or an unknown id is logged and gives NULL, so callers must test for it.
ICAPlugin* ZKPGetCAObject(LPCSTR pszCLSID)
{
    // The proxy's own table: a login answer picks among these plug-ins and
    // never names a library.
    static const struct {
        LPCSTR pszCLSID;
        ICAPlugin* (*pfnGet)();
    } kPlugins[] = {
        {ZKP_SIM_CA_CLSID, [] { return static_cast<ICAPlugin*>(&CZKSimCAPlugin::Get()); }},
    };
    if (pszCLSID != NULL) {
        for (const auto& plugin : kPlugins)
            if (CString(plugin.pszCLSID).CompareNoCase(pszCLSID) == 0)
                return plugin.pfnGet();
    }
    s_log(MULOG_LEVEL_TRACE).Write("ZKPGetCAObject() %s: no such certificate plug-in", pszCLSID != NULL ? pszCLSID : "");
    return NULL;
}
