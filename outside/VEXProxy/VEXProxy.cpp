/*
 * Plays the query server inside the process: it checks logins, changes passwords and answers table
 * queries from the brokerage's pages. Each request gets a handle, its answer is kept in s_answers,
 * and VEX_WM_NOTIFY with that handle tells the window to fetch it. Logins and password changes are
 * answered during the call; table queries go to the worker thread, and asynchronous ones also wait
 * until their key comes back through VEXAsyncTDFReady. VEXInit must come before VEXProxyInit,
 * which sets the window that requests need.
 */
#include "outside/VEXProxy/VEXProxy.h"

#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSQueryAccount.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/VEXProxy/VEXCreditSource.h"
#include "outside/VEXProxy/VEXFutOptSource.h"
#include "outside/VEXProxy/VEXHoldingSource.h"
#include "outside/VEXProxy/VEXQueryWorker.h"
#include "outside/VEXProxy/VEXReportRelay.h"
#include "outside/VEXProxy/VEXTransSource.h"
#include "outside/VEXProxy/VEXUserStore.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "platform/kernel/Error.h"
#include "platform/user/Messages.h"

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const CMULog s_log;

std::atomic<BOOL> s_bInit { FALSE };
// Guards the two variables below, the keys kept for VEXSimTakeTDFReady. It is apart from the
// answers' lock, and the two are not held together.
std::mutex s_readyLock;
BOOL s_bAcceptReady = FALSE;
CString s_strReady;

class CVerifyAnswer : public IVEXVerify {
public:
    CVerifyAnswer(const char* pszName, int32_t nState)
    {
        // Zeroed first, so the name stays terminated when it fills its field.
        memset(m_result, 0, sizeof m_result);
        strncpy(reinterpret_cast<char*>(m_result), pszName, VEX_NAME_SIZE - 1);
        memcpy(m_result + VEX_VERIFY_STATE_OFFSET, &nState, sizeof nState);
    }
    const BYTE* GetResult() const override { return m_result; }

private:
    BYTE m_result[VEX_VERIFY_RESULT_SIZE];
};

class CChangeAnswer : public IVEXChangePasswd {
public:
    explicit CChangeAnswer(long nState)
        : m_nState(nState)
    {
    }
    long GetState() const override { return m_nState; }

private:
    long m_nState;
};

// One table of an answer, as raw bytes. It owns its copies, so the tables it was made from can go.
// A table is either a header with record size 0 or a run of equal records with an empty header.
class CTDFBlock : public IVEXTDFBlock {
public:
    CTDFBlock(const std::string& strCode, int nDate, std::string header, std::string records, WORD nRecordSize)
        : m_strCode(strCode)
        , m_nDate(nDate)
        , m_header(std::move(header))
        , m_records(std::move(records))
        , m_nRecordSize(nRecordSize)
    {
    }
    const char* GetCode() const override { return m_strCode.c_str(); }
    WORD GetHeaderSize() const override { return static_cast<WORD>(m_header.size()); }
    WORD GetRecordSize() const override { return m_nRecordSize; }
    int GetRecordCount() const override
    {
        // Header blocks have record size 0, which must not be divided by.
        return m_nRecordSize != 0 ? static_cast<int>(m_records.size() / m_nRecordSize) : 0;
    }
    int GetReportDate() const override { return m_nDate; }
    BOOL CopyHeader(void* pBuffer, int nSize) const override { return Copy(m_header, pBuffer, nSize); }
    BOOL CopyRecords(void* pBuffer, int nSize) const override { return Copy(m_records, pBuffer, nSize); }

private:
    static BOOL Copy(const std::string& bytes, void* pBuffer, int nSize)
    {
        // The size has to match exactly: a caller whose record layout differs gets FALSE instead
        // of part of the data. The test for a negative size comes before the cast, which would
        // turn it into a huge one.
        if (pBuffer == NULL || nSize < 0 || static_cast<size_t>(nSize) != bytes.size())
            return FALSE;
        std::memcpy(pBuffer, bytes.data(), bytes.size());
        return TRUE;
    }

    std::string m_strCode;
    int m_nDate;
    std::string m_header;
    std::string m_records;
    WORD m_nRecordSize;
};

class CTDFAnswer : public IVEXTDF {
public:
    explicit CTDFAnswer(long nState)
        : m_nState(nState)
    {
    }
    long GetState() const override { return m_nState; }
    int GetBlockCount() const override { return static_cast<int>(m_blocks.size()); }
    // The block stays the answer's own and goes with it. If a code was asked twice, the first of
    // its blocks is found.
    BOOL GetBlock(const char* pszCode, IVEXTDFBlock** ppBlock) const override
    {
        if (ppBlock == NULL)
            return FALSE;
        *ppBlock = NULL;
        for (const auto& pBlock : m_blocks)
            if (pszCode != NULL && std::strcmp(pBlock->GetCode(), pszCode) == 0) {
                *ppBlock = pBlock.get();
                return TRUE;
            }
        return FALSE;
    }
    void Add(std::unique_ptr<CTDFBlock> pBlock) { m_blocks.push_back(std::move(pBlock)); }

private:
    long m_nState;
    std::vector<std::unique_ptr<CTDFBlock>> m_blocks;
};

// The answer to one request, with the one pointer set that fits its kind. The getters tell the
// kinds apart by which pointer is set, so an entry with none is a table query still under way.
struct CAnswer {
    std::unique_ptr<CVerifyAnswer> pVerify;
    std::unique_ptr<CChangeAnswer> pChange;
    // NULL while the brokerage is asked.
    std::unique_ptr<CTDFAnswer> pTDF;
    BOOL bAsync = FALSE;
    // An asynchronous answer is told by its key on the message server, and
    // read once the key came back.
    CString strReadyKey;
    BOOL bReady = FALSE;
};

// Guards the window, the handle counter, the answers, the accounts logged in and the service
// address. It is not recursive, so code that holds it must not call PostAnswer, PostReadyAnswer or
// the getters.
std::mutex s_answerLock;
HWND s_hNotifyWnd = NULL;
// Starts at 1, so that 0 can stand for no query.
unsigned long s_nNextQuery = 1;
std::map<unsigned long, CAnswer> s_answers;
// The accounts logged in to this server since it started: only they are
// answered tables.
std::set<CString> s_verified;
std::string s_strServiceAddress;
CVEXReportRelay s_relay;
const std::chrono::milliseconds kRelayPeriod(500);
// Last of the state: it stops before what its jobs use goes.
CVEXQueryWorker s_worker([] { s_relay.Relay(); }, kRelayPeriod);

// Copies the records as they lie in memory, so the struct's layout is what the reader of a block
// gets.
template <typename T>
std::string Bytes(const T* pRecords, size_t nCount)
{
    return std::string(reinterpret_cast<const char*>(pRecords), sizeof(T) * nCount);
}

// The blocks of the codes asked that the credit tables give.
std::unique_ptr<CTDFAnswer> CreditAnswer(const CString& strCodes, const CVEXCreditTables& tables, long nState)
{
    auto pAnswer = std::make_unique<CTDFAnswer>(nState);
    std::istringstream codes(strCodes.GetString());
    std::string code;
    // Codes are split at commas and compared whole, so a space beside a comma makes a code
    // unknown. Unknown codes are passed over, and the caller sees that from the missing block.
    while (std::getline(codes, code, ',')) {
        if (code == "F023" || code == "F024") {
            // The detail record is the position record.
            static_assert(sizeof(TDFRecord_F024) == sizeof(TDFRecord_F023));
            pAnswer->Add(std::make_unique<CTDFBlock>(code, tables.nDate, std::string(),
                Bytes(tables.positions.data(), tables.positions.size()), static_cast<WORD>(sizeof(TDFRecord_F023))));
        } else if (code == "F031") {
            pAnswer->Add(std::make_unique<CTDFBlock>(code, tables.nDate, Bytes(&tables.summary, 1), std::string(), 0));
        }
    }
    return pAnswer;
}

BOOL AsksOpenInterest(const CString& strCodes)
{
    // Looks for the letter anywhere in the list, so one such code sends the whole list to the
    // open-interest tables. The transaction code has the letter too, which is why AskTables tests
    // for that one first.
    return strCodes.Find('Q') >= 0;
}

// The blocks of the codes asked that the open-interest tables give; the
// detail record is the summary's position, one per position.
std::unique_ptr<CTDFAnswer> FutOptAnswer(const CString& strCodes, const CVEXFutOptTables& tables, long nState)
{
    auto pAnswer = std::make_unique<CTDFAnswer>(nState);
    std::istringstream codes(strCodes.GetString());
    std::string code;
    while (std::getline(codes, code, ',')) {
        if (code == "Q011")
            pAnswer->Add(std::make_unique<CTDFBlock>(code, tables.nDate, Bytes(&tables.summary, 1), std::string(), 0));
        else if (code == "Q030" || code == "Q050")
            pAnswer->Add(std::make_unique<CTDFBlock>(code, tables.nDate, std::string(),
                Bytes(tables.positions.data(), tables.positions.size()), static_cast<WORD>(sizeof(TDFRecord_Q030))));
        else if (code == "Q020")
            pAnswer->Add(std::make_unique<CTDFBlock>(code, tables.nDate, std::string(),
                Bytes(tables.offsets.data(), tables.offsets.size()), static_cast<WORD>(sizeof(TDFRecord_Q020))));
    }
    return pAnswer;
}

const char kTransCode[] = "Q040";
const char kHoldingCode[] = "F011";
// The transaction page's records: its text in zero-padded records of this size.
const WORD kTransRecordSize = 1024;

BOOL AsksTransactions(const CString& strCodes)
{
    return strCodes.Find(kTransCode) >= 0;
}

std::unique_ptr<CTDFAnswer> TransAnswer(const std::string& strBody, int nDate, long nState)
{
    auto pAnswer = std::make_unique<CTDFAnswer>(nState);
    std::string records = strBody;
    // Rounds up to whole records and leaves at least one zero at the end: 100 bytes become 1024,
    // and a body of exactly 2048 becomes 3072. An empty body still gives one record.
    records.resize((records.size() / kTransRecordSize + 1) * kTransRecordSize, '\0');
    pAnswer->Add(std::make_unique<CTDFBlock>(kTransCode, nDate, std::string(), records, kTransRecordSize));
    return pAnswer;
}

// The answer of the tables the codes name, from the brokerage at strAddress.
std::unique_ptr<CTDFAnswer> AskTables(const std::string& strAddress, const CString& strAccount, const CString& strCodes,
    long nComplete)
{
    // One source answers the whole list: transactions come before open interest, and the credit
    // page takes the rest. Codes of different sources in one request are therefore not all
    // answered.
    if (AsksTransactions(strCodes)) {
        std::string strBody;
        if (!CVEXTransSource::Fetch(strAddress, strAccount, &strBody))
            return std::make_unique<CTDFAnswer>(VEX_STATE_SERVER_ERROR);
        // The page's text is passed on unread, so no day is known and 0 is given.
        return TransAnswer(strBody, 0, nComplete);
    }
    if (AsksOpenInterest(strCodes)) {
        CVEXFutOptTables tables;
        if (!CVEXFutOptSource::Fetch(strAddress, strAccount, &tables))
            return std::make_unique<CTDFAnswer>(VEX_STATE_SERVER_ERROR);
        return FutOptAnswer(strCodes, tables, nComplete);
    }
    CVEXCreditTables tables;
    if (!CVEXCreditSource::Fetch(strAddress, strAccount, &tables))
        return std::make_unique<CTDFAnswer>(VEX_STATE_SERVER_ERROR);
    std::unique_ptr<CTDFAnswer> pAnswer = CreditAnswer(strCodes, tables, nComplete);
    // CreditAnswer passes over the holdings' code, so its block is added here, dated by the credit
    // page. If the holdings cannot be had, the credit blocks already made are dropped and the
    // whole answer is a server error.
    if (strCodes.Find(kHoldingCode) >= 0) {
        std::vector<TDFRecord_F011> holdings;
        if (!CVEXHoldingSource::Fetch(strAddress, strAccount, &holdings))
            return std::make_unique<CTDFAnswer>(VEX_STATE_SERVER_ERROR);
        pAnswer->Add(std::make_unique<CTDFBlock>(kHoldingCode, tables.nDate, std::string(),
            Bytes(holdings.data(), holdings.size()), static_cast<WORD>(sizeof(TDFRecord_F011))));
    }
    return pAnswer;
}

// A request's text, whether or not its field was terminated.
template <size_t N>
CString FieldText(const char (&field)[N])
{
    return CString(field, static_cast<int>(strnlen(field, N)));
}

// Everything but an accepted or refused outcome becomes a server error.
long StateOf(CVEXUserStore::Outcome outcome)
{
    switch (outcome) {
    case CVEXUserStore::Accepted:
        return VEX_STATE_ACCEPTED;
    case CVEXUserStore::Refused:
        return VEX_STATE_REFUSED;
    case CVEXUserStore::StoreError:
        break;
    }
    return VEX_STATE_SERVER_ERROR;
}

// Stores a finished answer under a new handle and tells the window. Without a window, or when the
// message cannot be posted, nothing is stored and the caller's handle stays as it was.
BOOL PostAnswer(CAnswer answer, unsigned long* phQuery)
{
    std::lock_guard<std::mutex> guard(s_answerLock);
    if (s_hNotifyWnd == NULL) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const unsigned long hQuery = s_nNextQuery++;
    // Posting before storing is in order because the lock is held: a window that reacts at once
    // waits in the getter until the answer is in the map.
    if (!::PostMessage(s_hNotifyWnd, VEX_WM_NOTIFY, 0, static_cast<LPARAM>(hQuery)))
        return FALSE;
    s_answers[hQuery] = std::move(answer);
    *phQuery = hQuery;
    return TRUE;
}

const char kReadyPrefix[] = "12";

// Asks the brokerage on the worker thread. A synchronous answer is posted;
// an asynchronous one waits for its key, which goes out on the message
// server under the query server's entry of the account.
void AnswerTDF(unsigned long hQuery, BOOL bAsync, const CString& strEntry, const CString& strAccount,
    const CString& strCodes, BOOL bVerified, const std::string& strAddress)
{
    // The brokerage is asked before the lock is taken, as a page may take seconds and the window's
    // calls would wait for it.
    std::unique_ptr<CTDFAnswer> pTDF;
    if (!bVerified)
        pTDF = std::make_unique<CTDFAnswer>(VEX_STATE_NOT_LISTED);
    else
        pTDF = AskTables(strAddress.empty() ? CVEXCreditSource::ServiceAddress() : strAddress, strAccount, strCodes,
            bAsync ? VEX_TDF_STATE_ASYNC_COMPLETE : VEX_TDF_STATE_COMPLETE);
    s_log(MULOG_LEVEL_TRACE).Write("VEX%sQueryTDF() %s %s: state %ld", bAsync ? "Async" : "", strAccount.GetString(),
        strCodes.GetString(), pTDF->GetState());
    CString strKey;
    {
        std::lock_guard<std::mutex> guard(s_answerLock);
        auto it = s_answers.find(hQuery);
        // The query was cancelled or released in the meantime, so its answer is dropped and no
        // message is sent.
        if (it == s_answers.end())
            return;
        it->second.pTDF = std::move(pTDF);
        if (!bAsync) {
            // When the window cannot be told, the answer is removed, as no notice would ever lead
            // to it.
            if (s_hNotifyWnd == NULL || !::PostMessage(s_hNotifyWnd, VEX_WM_NOTIFY, 0, static_cast<LPARAM>(hQuery)))
                s_answers.erase(it);
            return;
        }
        // The handle as 16 digits: query 42 has the key "0000000000000042" and goes out as
        // "120000000000000042".
        strKey.Format("%016lu", hQuery);
        it->second.strReadyKey = strKey;
    }
    // Sent after the key is stored, so that it can be matched as soon as it comes back, and after
    // the lock is released, since PostReadyAnswer takes that lock again.
    ZKSimAppendMsgRecord(strEntry.IsEmpty() ? CString(MUS_SIM_VEX_BRANCH) : strEntry, strAccount, kReadyPrefix + strKey);
}

// An account logged in to the query server, or another account its person
// holds (a securities login asks for the futures account's tables), while
// the trade side announces it. Called under the answers' lock.
BOOL IsVerified(const CString& strAccount)
{
    // Asked first and each time, so a login made earlier is worth nothing once the trade side no
    // longer announces the account.
    if (!MUSIsAnnouncedAccount(strAccount))
        return FALSE;
    if (s_verified.count(strAccount) != 0)
        return TRUE;
    for (const CString& strVerified : s_verified)
        if (MUSIsSameIdentity(strVerified, strAccount))
            return TRUE;
    return FALSE;
}

// Starts a table query and returns before the brokerage is asked. An account that is not logged in
// still gets a handle and TRUE; its answer then carries VEX_STATE_NOT_LISTED. FALSE is left for
// missing parameters or a missing window.
BOOL StartTDFQuery(const VEXParamQueryTDF* pParam, BOOL bAsync, unsigned long* phQuery)
{
    if (phQuery == NULL)
        return FALSE;
    *phQuery = 0;
    if (pParam == NULL)
        return FALSE;
    const CString strEntry = FieldText(pParam->szEntry);
    const CString strAccount = FieldText(pParam->szAccount);
    const CString strCodes = FieldText(pParam->szCodes);
    unsigned long hQuery = 0;
    BOOL bVerified = FALSE;
    std::string strAddress;
    {
        std::lock_guard<std::mutex> guard(s_answerLock);
        if (s_hNotifyWnd == NULL) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        // Login and address are settled here under the lock and handed to the job, so a later
        // change does not touch a query already started.
        bVerified = IsVerified(strAccount);
        strAddress = s_strServiceAddress;
        hQuery = s_nNextQuery++;
        // The empty entry has to exist before the job is posted: AnswerTDF drops the result of a
        // handle it does not find.
        s_answers[hQuery].bAsync = bAsync;
    }
    // Everything is captured by value, because the job runs after this call and its locals are
    // gone.
    s_worker.Post([=] { AnswerTDF(hQuery, bAsync, strEntry, strAccount, strCodes, bVerified, strAddress); });
    *phQuery = hQuery;
    return TRUE;
}

BOOL GetTDF(unsigned long hQuery, BOOL bAsync, IVEXTDF** ppTDF)
{
    if (ppTDF == NULL)
        return FALSE;
    *ppTDF = NULL;
    std::lock_guard<std::mutex> guard(s_answerLock);
    auto it = s_answers.find(hQuery);
    // A handle gives nothing while its tables are still being fetched, when it is asked for
    // through the getter of the other mode, or, if asynchronous, before its key came back. The
    // pointer handed out stays the map's and ends with VEXRelease, VEXCancel or VEXProxyFini.
    if (it == s_answers.end() || !it->second.pTDF || it->second.bAsync != bAsync || (bAsync && !it->second.bReady))
        return FALSE;
    *ppTDF = it->second.pTDF.get();
    return TRUE;
}

// The answer whose key came back is posted; FALSE without one.
BOOL PostReadyAnswer(const CString& strKey)
{
    std::lock_guard<std::mutex> guard(s_answerLock);
    for (auto& [hQuery, answer] : s_answers) {
        // An answer still being fetched has no key yet, so an empty key from outside cannot match
        // it. One already told is passed over, so a repeated key posts no second message.
        if (!answer.bAsync || answer.bReady || answer.strReadyKey.IsEmpty() || answer.strReadyKey != strKey)
            continue;
        // After a failed post bReady stays FALSE, so the same key can be tried again.
        if (s_hNotifyWnd == NULL || !::PostMessage(s_hNotifyWnd, VEX_WM_NOTIFY, 0, static_cast<LPARAM>(hQuery)))
            return FALSE;
        answer.bReady = TRUE;
        return TRUE;
    }
    return FALSE;
}

BOOL NotAvailable()
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

}

BOOL VEXInit(HINSTANCE, LPCSTR, LPCSTR pszAppName, LPCSTR pszProxyName)
{
    // Only the two names are checked. The flag set here is what VEXInitData,
    // VEXRegisterClassFactory and VEXProxyInit go by.
    if (pszAppName == NULL || *pszAppName == '\0' || pszProxyName == NULL || *pszProxyName == '\0')
        return FALSE;
    s_bInit = TRUE;
    return TRUE;
}

BOOL VEXProcessCmdLine(LPCSTR, int* pbContinue, int* pnFlag)
{
    // The command line is not read: the caller is told to go on, with no flag set.
    if (pbContinue != NULL)
        *pbContinue = TRUE;
    if (pnFlag != NULL)
        *pnFlag = 0;
    return TRUE;
}

BOOL VEXInitData()
{
    return s_bInit;
}

BOOL VEXRegisterClassFactory()
{
    return s_bInit;
}

BOOL VEXFiniData()
{
    return TRUE;
}

BOOL VEXFini()
{
    // Clears the flag alone; the window, the answers and the worker are left to VEXProxyFini.
    s_bInit = FALSE;
    return TRUE;
}

BOOL VEXProxyInit(HWND hWnd, int, LPCSTR, LPCSTR)
{
    if (!s_bInit || hWnd == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(s_answerLock);
    // A second call replaces the window, and answers still under way then go to the new one.
    s_hNotifyWnd = hWnd;
    return TRUE;
}

BOOL VEXProxyFini()
{
    // The worker is stopped first and without the lock, because a job under way takes that lock in
    // AnswerTDF. The relay is cleared after it, as the worker's regular job uses the relay.
    s_worker.Stop();
    s_relay.Clear();
    std::lock_guard<std::mutex> guard(s_answerLock);
    s_hNotifyWnd = NULL;
    // Pointers got from the getters end here. The handle counter goes on, so an old handle does
    // not meet a new answer after another VEXProxyInit.
    s_answers.clear();
    s_verified.clear();
    return TRUE;
}

// TRUE means that an answer was posted, not that the login was accepted: a refused login comes the
// same way, with its state in the result.
BOOL VEXVerify(const VEXParamVerify* pParam, unsigned long* phQuery)
{
    if (phQuery == NULL)
        return FALSE;
    *phQuery = 0;
    if (pParam == NULL)
        return FALSE;
    const CString strAccount = FieldText(pParam->szAccount);
    long nState = VEX_STATE_NOT_LISTED;
    // The user store is not asked about an account the trade side does not announce.
    if (MUSIsAnnouncedAccount(strAccount))
        nState = StateOf(CVEXUserStore().Verify(strAccount, FieldText(pParam->szPassword)));
    if (nState == VEX_STATE_ACCEPTED) {
        {
            // Held for the insertion alone, since PostAnswer below takes the same lock.
            std::lock_guard<std::mutex> guard(s_answerLock);
            s_verified.insert(strAccount);
        }
        s_relay.Add(strAccount);
        s_worker.Start();
    }
    s_log(MULOG_LEVEL_TRACE).Write("VEXVerify() %s: state %ld", strAccount.GetString(), nState);
    CAnswer answer;
    answer.pVerify = std::make_unique<CVerifyAnswer>(FieldText(pParam->szName).GetString(), static_cast<int32_t>(nState));
    return PostAnswer(std::move(answer), phQuery);
}

BOOL VEXChangePwd(const VEXParamChangePwd* pParam, unsigned long* phQuery)
{
    if (phQuery == NULL)
        return FALSE;
    *phQuery = 0;
    if (pParam == NULL)
        return FALSE;
    const CString strAccount = FieldText(pParam->szAccount);
    long nState = VEX_STATE_NOT_LISTED;
    // A changed password does not log the account in; only VEXVerify adds to s_verified.
    if (MUSIsAnnouncedAccount(strAccount))
        nState = StateOf(CVEXUserStore().ChangePassword(
            strAccount, FieldText(pParam->szOldPassword), FieldText(pParam->szNewPassword)));
    s_log(MULOG_LEVEL_TRACE).Write("VEXChangePwd() %s: state %ld", strAccount.GetString(), nState);
    CAnswer answer;
    answer.pChange = std::make_unique<CChangeAnswer>(nState);
    return PostAnswer(std::move(answer), phQuery);
}

BOOL VEXGetInterfaceVerify(unsigned long hQuery, IVEXVerify** ppVerify)
{
    if (ppVerify == NULL)
        return FALSE;
    *ppVerify = NULL;
    std::lock_guard<std::mutex> guard(s_answerLock);
    auto it = s_answers.find(hQuery);
    // The handle of a password change or a table query is found in the map too, but has no pVerify
    // and so gives FALSE.
    if (it == s_answers.end() || !it->second.pVerify)
        return FALSE;
    *ppVerify = it->second.pVerify.get();
    return TRUE;
}

BOOL VEXGetInterfaceChangePasswd(unsigned long hQuery, IVEXChangePasswd** ppChange)
{
    if (ppChange == NULL)
        return FALSE;
    *ppChange = NULL;
    std::lock_guard<std::mutex> guard(s_answerLock);
    auto it = s_answers.find(hQuery);
    if (it == s_answers.end() || !it->second.pChange)
        return FALSE;
    *ppChange = it->second.pChange.get();
    return TRUE;
}

BOOL VEXQueryTDF(const VEXParamQueryTDF* pParam, unsigned long* phQuery)
{
    return StartTDFQuery(pParam, FALSE, phQuery);
}

BOOL VEXAsyncQueryTDF(const VEXParamQueryTDF* pParam, unsigned long* phQuery)
{
    return StartTDFQuery(pParam, TRUE, phQuery);
}

BOOL VEXGetInterfaceQueryTDF(unsigned long hQuery, IVEXTDF** ppTDF)
{
    return GetTDF(hQuery, FALSE, ppTDF);
}

BOOL VEXGetInterfaceAsyncQueryTDF(unsigned long hQuery, IVEXTDF** ppTDF)
{
    return GetTDF(hQuery, TRUE, ppTDF);
}

BOOL VEXCancel(unsigned long hQuery)
{
    // An answer still asked for is dropped as it comes.
    std::lock_guard<std::mutex> guard(s_answerLock);
    // FALSE for a handle unknown or already gone. Pointers got for it must not be used afterwards.
    return s_answers.erase(hQuery) != 0;
}

void VEXSimSetServiceAddress(const char* pszAddress)
{
    std::lock_guard<std::mutex> guard(s_answerLock);
    // NULL or an empty text goes back to the address from the configuration, which AnswerTDF reads
    // for each such query.
    s_strServiceAddress = pszAddress != NULL ? pszAddress : "";
}

BOOL VEXRelease(unsigned long hQuery)
{
    std::lock_guard<std::mutex> guard(s_answerLock);
    // Does the same as VEXCancel, so one of the two is enough for a handle.
    return s_answers.erase(hQuery) != 0;
}

BOOL VEXConnect(LPCSTR pszHost, LPCSTR pszPath)
{
    s_log(MULOG_LEVEL_TRACE).Write("VEXConnect() %s/%s: no query server available", pszHost != NULL ? pszHost : "",
        pszPath != NULL ? pszPath : "");
    return NotAvailable();
}

BOOL VEXDisConnect()
{
    return TRUE;
}

BOOL VEXIsConnected()
{
    return FALSE;
}

BOOL VEXSetServerTime(long, long)
{
    return TRUE;
}

BOOL VEXGetSalesAuth(const BYTE*, CVEXSalesAuth** ppAuth)
{
    // The pointer is cleared before failing, so the caller is not left with an old one.
    if (ppAuth != NULL)
        *ppAuth = NULL;
    return NotAvailable();
}

BOOL VEXUniqueAID(const BYTE*)
{
    return NotAvailable();
}

BOOL VEXAsyncTDFReady(const BYTE* pParam)
{
    if (pParam == NULL)
        return NotAvailable();
    const char* pszParam = reinterpret_cast<const char*>(pParam);
    // Reads at most VEX_TDFREADY_PARAM_SIZE - 1 characters, so a key without a terminator ends
    // there.
    const CString strKey(pszParam, static_cast<int>(strnlen(pszParam, VEX_TDFREADY_PARAM_SIZE - 1)));
    // A key that belongs to a waiting answer is used up here. Others, also one whose message could
    // not be posted, are kept only while VEXSimAcceptTDFReady allows it, and otherwise answer "not
    // supported".
    if (PostReadyAnswer(strKey))
        return TRUE;
    std::lock_guard<std::mutex> guard(s_readyLock);
    if (!s_bAcceptReady)
        return NotAvailable();
    // Keys are joined without a separator: "A1" and then "B2" are taken as "A1B2".
    s_strReady += strKey;
    return TRUE;
}

void VEXSimAcceptTDFReady(BOOL bAccept)
{
    std::lock_guard<std::mutex> guard(s_readyLock);
    // Turning it off keeps the keys gathered so far; they can still be taken.
    s_bAcceptReady = bAccept;
}

CString VEXSimTakeTDFReady()
{
    std::lock_guard<std::mutex> guard(s_readyLock);
    // Copied and emptied under one lock, so a key arriving meanwhile is neither lost nor taken
    // twice.
    CString strTaken = s_strReady;
    s_strReady.Empty();
    return strTaken;
}
