#include "outside/VEXProxy/VEXProxy.h"

#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSQueryAccount.h"
#include "outside/VEXProxy/VEXCreditSource.h"
#include "outside/VEXProxy/VEXUserStore.h"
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
std::mutex s_readyLock;
BOOL s_bAcceptReady = FALSE;
CString s_strReady;

class CVerifyAnswer : public IVEXVerify {
public:
    CVerifyAnswer(const char* pszName, int32_t nState)
    {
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
        return m_nRecordSize != 0 ? static_cast<int>(m_records.size() / m_nRecordSize) : 0;
    }
    int GetReportDate() const override { return m_nDate; }
    BOOL CopyHeader(void* pBuffer, int nSize) const override { return Copy(m_header, pBuffer, nSize); }
    BOOL CopyRecords(void* pBuffer, int nSize) const override { return Copy(m_records, pBuffer, nSize); }

private:
    static BOOL Copy(const std::string& bytes, void* pBuffer, int nSize)
    {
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

struct CAnswer {
    std::unique_ptr<CVerifyAnswer> pVerify;
    std::unique_ptr<CChangeAnswer> pChange;
    std::unique_ptr<CTDFAnswer> pTDF;
};

std::mutex s_answerLock;
HWND s_hNotifyWnd = NULL;
unsigned long s_nNextQuery = 1;
std::map<unsigned long, CAnswer> s_answers;
// The accounts logged in to this server since it started: only they are
// answered tables.
std::set<CString> s_verified;
std::string s_strServiceAddress;

template <typename T>
std::string Bytes(const T* pRecords, size_t nCount)
{
    return std::string(reinterpret_cast<const char*>(pRecords), sizeof(T) * nCount);
}

// The blocks of the codes asked that the credit tables give.
std::unique_ptr<CTDFAnswer> CreditAnswer(const CString& strCodes, const CVEXCreditTables& tables)
{
    auto pAnswer = std::make_unique<CTDFAnswer>(VEX_STATE_ACCEPTED);
    std::istringstream codes(strCodes.GetString());
    std::string code;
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

// A request's text, whether or not its field was terminated.
template <size_t N>
CString FieldText(const char (&field)[N])
{
    return CString(field, static_cast<int>(strnlen(field, N)));
}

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

BOOL PostAnswer(CAnswer answer, unsigned long* phQuery)
{
    std::lock_guard<std::mutex> guard(s_answerLock);
    if (s_hNotifyWnd == NULL) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const unsigned long hQuery = s_nNextQuery++;
    if (!::PostMessage(s_hNotifyWnd, VEX_WM_NOTIFY, 0, static_cast<LPARAM>(hQuery)))
        return FALSE;
    s_answers[hQuery] = std::move(answer);
    *phQuery = hQuery;
    return TRUE;
}

BOOL NotAvailable()
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

}

BOOL VEXInit(HINSTANCE, LPCSTR, LPCSTR pszAppName, LPCSTR pszProxyName)
{
    if (pszAppName == NULL || *pszAppName == '\0' || pszProxyName == NULL || *pszProxyName == '\0')
        return FALSE;
    s_bInit = TRUE;
    return TRUE;
}

BOOL VEXProcessCmdLine(LPCSTR, int* pbContinue, int* pnFlag)
{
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
    s_bInit = FALSE;
    return TRUE;
}

BOOL VEXProxyInit(HWND hWnd, int, LPCSTR, LPCSTR)
{
    if (!s_bInit || hWnd == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(s_answerLock);
    s_hNotifyWnd = hWnd;
    return TRUE;
}

BOOL VEXProxyFini()
{
    std::lock_guard<std::mutex> guard(s_answerLock);
    s_hNotifyWnd = NULL;
    s_answers.clear();
    s_verified.clear();
    return TRUE;
}

BOOL VEXVerify(const VEXParamVerify* pParam, unsigned long* phQuery)
{
    if (phQuery == NULL)
        return FALSE;
    *phQuery = 0;
    if (pParam == NULL)
        return FALSE;
    const CString strAccount = FieldText(pParam->szAccount);
    long nState = VEX_STATE_NOT_LISTED;
    if (MUSIsAnnouncedAccount(strAccount))
        nState = StateOf(CVEXUserStore().Verify(strAccount, FieldText(pParam->szPassword)));
    if (nState == VEX_STATE_ACCEPTED) {
        std::lock_guard<std::mutex> guard(s_answerLock);
        s_verified.insert(strAccount);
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
    if (phQuery == NULL)
        return FALSE;
    *phQuery = 0;
    if (pParam == NULL)
        return FALSE;
    const CString strAccount = FieldText(pParam->szAccount);
    BOOL bVerified = FALSE;
    std::string strAddress;
    {
        std::lock_guard<std::mutex> guard(s_answerLock);
        bVerified = s_verified.count(strAccount) != 0 && MUSIsAnnouncedAccount(strAccount);
        strAddress = s_strServiceAddress;
    }
    CAnswer answer;
    CVEXCreditTables tables;
    if (!bVerified)
        answer.pTDF = std::make_unique<CTDFAnswer>(VEX_STATE_NOT_LISTED);
    else if (!CVEXCreditSource::Fetch(strAddress.empty() ? CVEXCreditSource::ServiceAddress() : strAddress, strAccount, &tables))
        answer.pTDF = std::make_unique<CTDFAnswer>(VEX_STATE_SERVER_ERROR);
    else
        answer.pTDF = CreditAnswer(FieldText(pParam->szCodes), tables);
    s_log(MULOG_LEVEL_TRACE).Write("VEXQueryTDF() %s %s: state %ld", strAccount.GetString(),
        FieldText(pParam->szCodes).GetString(), answer.pTDF->GetState());
    return PostAnswer(std::move(answer), phQuery);
}

BOOL VEXGetInterfaceQueryTDF(unsigned long hQuery, IVEXTDF** ppTDF)
{
    if (ppTDF == NULL)
        return FALSE;
    *ppTDF = NULL;
    std::lock_guard<std::mutex> guard(s_answerLock);
    auto it = s_answers.find(hQuery);
    if (it == s_answers.end() || !it->second.pTDF)
        return FALSE;
    *ppTDF = it->second.pTDF.get();
    return TRUE;
}

BOOL VEXCancel(unsigned long hQuery)
{
    // Answers come at once: a cancelled one is dropped before it is read.
    std::lock_guard<std::mutex> guard(s_answerLock);
    return s_answers.erase(hQuery) != 0;
}

void VEXSimSetServiceAddress(const char* pszAddress)
{
    std::lock_guard<std::mutex> guard(s_answerLock);
    s_strServiceAddress = pszAddress != NULL ? pszAddress : "";
}

BOOL VEXRelease(unsigned long hQuery)
{
    std::lock_guard<std::mutex> guard(s_answerLock);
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
    std::lock_guard<std::mutex> guard(s_readyLock);
    if (!s_bAcceptReady || pParam == NULL)
        return NotAvailable();
    const char* pszParam = reinterpret_cast<const char*>(pParam);
    s_strReady += CString(pszParam, static_cast<int>(strnlen(pszParam, 16)));
    return TRUE;
}

void VEXSimAcceptTDFReady(BOOL bAccept)
{
    std::lock_guard<std::mutex> guard(s_readyLock);
    s_bAcceptReady = bAccept;
}

CString VEXSimTakeTDFReady()
{
    std::lock_guard<std::mutex> guard(s_readyLock);
    CString strTaken = s_strReady;
    s_strReady.Empty();
    return strTaken;
}
