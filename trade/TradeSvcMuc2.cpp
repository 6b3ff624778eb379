#include "trade/TradeSvcMuc2.h"

#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/SecretWipe.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZKProxy2/TSResultLogin.h"
#include "outside/ZKProxy2/TSResultTDate.h"
#include "platform/core/Clock.h"
#include "platform/kernel/KernelObject.h"
#include "platform/kernel/Sync.h"
#include "servers/MgrZK2.h"
#include "trade/HoldingHanlderHK.h"
#include "trade/HoldingHanlderStock.h"
#include "trade/HoldingHanlderTFX.h"

#include <ctime>

namespace {
const CMULog s_log;

const DWORD kRequestWaitMs = 120000;
const DWORD kIdleWaitMs = 1000;
const long long kRefreshSeconds = 1800;
const long long kHoldingSeconds = 1800;
const long long kHoldingRetrySeconds = 60;

std::unique_ptr<CHoldingHanlder> MakeHandler(int nAccountType)
{
    switch (nAccountType) {
    case MUS_ACC_STOCK:
        return std::make_unique<CHoldingHanlderStock>();
    case MUS_ACC_FUTOPT:
        return std::make_unique<CHoldingHanlderTFX>();
    case MUS_ACC_HKSTOCK:
        return std::make_unique<CHoldingHanlderHK>();
    default:
        return nullptr;
    }
}

// Seconds since 1970 of the date's local midnight; 0 or less when the date is
// not one.
long long LocalMidnight(int nDate)
{
    std::tm day {};
    day.tm_year = nDate / 10000 - 1900;
    day.tm_mon = nDate / 100 % 100 - 1;
    day.tm_mday = nDate % 100;
    day.tm_isdst = -1;
    if (nDate <= 0 || day.tm_mon < 0 || day.tm_mon > 11 || day.tm_mday < 1 || day.tm_mday > 31)
        return 0;
    const std::time_t t = std::mktime(&day);
    return t == static_cast<std::time_t>(-1) ? 0 : static_cast<long long>(t);
}

BOOL IsValidDate(int nDate)
{
    return LocalMidnight(nDate) > 0;
}

CString LocalStamp(long long nTime)
{
    const std::time_t t = static_cast<std::time_t>(nTime);
    std::tm local {};
    localtime_r(&t, &local);
    CString text;
    text.Format("%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
        local.tm_min, local.tm_sec);
    return text;
}

CString NodeKey(int nTradeType, int nSubTradeType)
{
    CString key;
    key.Format("%d_%d", nTradeType, nSubTradeType);
    return key;
}

// Waits for the answer's event or the stop; cancels the request otherwise.
// The non-empty entries of a list separated by ",".
std::vector<CString> SplitList(const char* pszList)
{
    std::vector<CString> entries;
    CString list(pszList);
    int nStart = 0;
    while (nStart <= list.GetLength()) {
        int nEnd = list.Find(',', nStart);
        if (nEnd < 0)
            nEnd = list.GetLength();
        if (nEnd > nStart)
            entries.push_back(list.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return entries;
}

BOOL WaitForAnswer(ITSRequest& request, HANDLE hAnswer, HANDLE hStop, BOOL& bContinue, LPCSTR pszWho)
{
    const HANDLE handles[2] = { hAnswer, hStop };
    const DWORD dwWait = WaitForMultipleObjects(hStop != NULL ? 2 : 1, handles, FALSE, kRequestWaitMs);
    if (dwWait == WAIT_OBJECT_0)
        return TRUE;
    if (request.Cancel() < 0)
        s_log(MULOG_LEVEL_ERROR).Write("%s Cancel fail.\n", pszWho);
    if (dwWait == WAIT_OBJECT_0 + 1)
        bContinue = FALSE;
    return FALSE;
}
}

CTradeSvcMuc2::CTradeSvcMuc2(CString strTSID, CString strName)
    : m_strTSID(std::move(strTSID)), m_strName(std::move(strName)), m_random(std::random_device {}())
{
}

CTradeSvcMuc2::~CTradeSvcMuc2()
{
    StopThread();
}

BOOL CTradeSvcMuc2::InitTSObject(CMgrZK2* pMgr, int)
{
    if (m_pTSObject)
        return TRUE;
    if (pMgr == NULL)
        return FALSE;
    ZKP_NOTIFYPARAM notify = pMgr->GetTracker().GetNotifyParam();
    ITSObject* pObject = NULL;
    if (ZKPGetTSObject(m_strTSID, &pObject, &notify) == 0 || pObject == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::InitTSObject() ZKPGetTSObject fails.\n");
        return FALSE;
    }
    m_pTSObject = CTSPtr<ITSObject>::Adopt(pObject);
    return TRUE;
}

BOOL CTradeSvcMuc2::StartProcTradeData(CMgrZK2*, int)
{
    if (m_strTSID.IsEmpty() || !m_pTSObject)
        return FALSE;
    // The handlers and account types are only changed while no worker reads them.
    StopThread();
    for (int i = 0; i < m_pTSObject->GetAccountCount(); ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (!m_pTSObject->GetAccount(i, &account)) {
            s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StartProcTradeData() GetAccount fails.\n");
            continue;
        }
        MUS_ACCOUNTINFO info {};
        info.nType = ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET);
        ZKPPutText(info.szTradeID, sizeof info.szTradeID,
            ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE));
        ZKPPutText(info.szDisplay, sizeof info.szDisplay, ZKPGetText(account.data, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE));
        ZKPPutText(info.szUID, sizeof info.szUID, ZKPGetText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE));
        ZKPPutText(info.szDispUID, sizeof info.szDispUID,
            ZKPGetText(account.data, ZKP_ACC_DISPUID_OFFSET, ZKP_ACC_DISPUID_SIZE));
        if (!MUSAddTSAccount(m_strTSID, &info)) {
            s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StartProcTradeData() MUSAddTSAccount fails.\n");
            SecretWipe(&account, sizeof account);
            continue;
        }
        if (DealMgr()->GetTradeBarType() == 0) {
            std::unique_ptr<CHoldingHanlder> pHandler = MakeHandler(info.nType);
            if (pHandler) {
                pHandler->SetOwner(this);
                pHandler->SetAccountData(account);
                m_handlers.push_back(std::move(pHandler));
            }
            AddAccountType(info.nType);
        }
        SecretWipe(&account, sizeof account);
    }
    if (!MUSSetTSStatus(m_strTSID, 1))
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StartProcTradeData() MUSSetTSStatus fail.\n");
    if (DealMgr()->GetTradeBarType() == 0 && !StartThread())
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StartProcTradeData() StartThread fail.\n");
    m_bProcessing = TRUE;
    return TRUE;
}

BOOL CTradeSvcMuc2::StopProcTradeData(CMgrZK2*, int)
{
    if (m_strTSID.IsEmpty() || !m_pTSObject)
        return FALSE;
    m_bProcessing = FALSE;
    StopThread();
    if (!MUSClearTSAccount(m_strTSID))
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StopProcTradeData() MUSClearTSAccount fail.\n");
    if (!MUSSetTSStatus(m_strTSID, 0))
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StopProcTradeData() MUSSetTSStatus fail.\n");
    return TRUE;
}

void CTradeSvcMuc2::MarkHoldingPending(int nAccountType)
{
    for (auto& pHandler : m_handlers) {
        if (pHandler->GetAccountType() == nAccountType) {
            pHandler->MarkPending();
            return;
        }
    }
}

BOOL CTradeSvcMuc2::RequestHoldingUpdate()
{
    m_evHolding.SetEvent();
    return TRUE;
}

BOOL CTradeSvcMuc2::RequestTDateRefresh()
{
    m_evTDate.SetEvent();
    return TRUE;
}

int CTradeSvcMuc2::GetValue(int) const
{
    return 0;
}

BOOL CTradeSvcMuc2::RefreshName()
{
    if (!m_pTSObject)
        return FALSE;
    CTSPtr<ITSConfig> pConfig;
    if (m_pTSObject->GetConfig(&pConfig) < 0 || !pConfig)
        return FALSE;
    ZKP_TEXT_RECORD record {};
    record.nKind = ZKP_TEXT_DISPLAYNAME;
    if (!pConfig->QueryText(&record) || record.szText[0] == '\0')
        return FALSE;
    m_strName = CString(record.szText, static_cast<int>(strnlen(record.szText, sizeof record.szText)));
    return TRUE;
}

void CTradeSvcMuc2::SetRandomSeed(unsigned int nSeed)
{
    m_random.seed(nSeed);
}

int CTradeSvcMuc2::RandomDelay()
{
    return static_cast<int>(m_random() % 60);
}

long long CTradeSvcMuc2::Now() const
{
    return CProcessClock::WallMicros() / 1000000;
}

BOOL CTradeSvcMuc2::StartThread()
{
    StopThread();
    m_evStop.ResetEvent();
    m_evHolding.ResetEvent();
    m_evTDate.ResetEvent();
    try {
        m_worker = std::thread([this] { WorkerLoop(); });
    } catch (const std::system_error&) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StartThread() AfxBeginThread fail.\n");
        return FALSE;
    }
    return TRUE;
}

// Every wait of the worker holds the stop event, so it ends within one wait.
BOOL CTradeSvcMuc2::StopThread()
{
    if (!m_worker.joinable())
        return TRUE;
    m_evStop.SetEvent();
    m_worker.join();
    m_handlers.clear();
    std::lock_guard<std::mutex> guard(m_lock);
    m_tdates.clear();
    m_accountTypes.clear();
    return TRUE;
}

void CTradeSvcMuc2::WorkerLoop()
{
    BOOL bContinue = TRUE;
    const HANDLE hStop = m_evStop;
    BOOL bEmpty = FALSE;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        bEmpty = m_tdates.empty();
    }
    if (bEmpty)
        UpdateTDates(-1, hStop, bContinue);
    if (!bContinue)
        return;
    const BOOL bFirst = RunHoldings(FALSE, hStop, bContinue);
    if (!bContinue)
        return;
    ScheduleHoldingUpdate(bFirst);
    const HANDLE handles[3] = { hStop, m_evHolding, m_evTDate };
    while (bContinue) {
        const DWORD dwWait = WaitForMultipleObjects(3, handles, FALSE, kIdleWaitMs);
        if (dwWait == WAIT_OBJECT_0) {
            bContinue = FALSE;
        } else if (dwWait == WAIT_OBJECT_0 + 1) {
            const BOOL bResult = RunHoldings(TRUE, hStop, bContinue);
            if (bContinue)
                ScheduleHoldingUpdate(bResult);
        } else if (dwWait == WAIT_OBJECT_0 + 2) {
            UpdateTDates(-1, hStop, bContinue);
        } else if (dwWait == WAIT_TIMEOUT) {
            const long long nNow = Now();
            if (nNow >= m_nNextHolding) {
                const BOOL bResult = RunHoldings(FALSE, hStop, bContinue);
                if (!bContinue)
                    break;
                ScheduleHoldingUpdate(bResult);
            }
            int nAccountType = 0;
            if (CheckNextTDate(nNow, nAccountType))
                UpdateTDates(nAccountType, hStop, bContinue);
        }
    }
}

// The handlers' own results do not count: a failed list is asked again at the next full cycle.
BOOL CTradeSvcMuc2::RunHoldings(BOOL bPendingOnly, HANDLE hStop, BOOL& bContinue)
{
    if (!m_pTSObject)
        return FALSE;
    for (auto& pHandler : m_handlers) {
        if (bPendingOnly)
            pHandler->RunIfPending(hStop, &bContinue);
        else
            pHandler->Update(hStop, &bContinue);
        if (!bContinue)
            break;
    }
    return TRUE;
}

void CTradeSvcMuc2::ScheduleHoldingUpdate(BOOL bResult)
{
    m_nNextHolding = Now() + (bResult ? kHoldingSeconds : kHoldingRetrySeconds);
}

void CTradeSvcMuc2::AddAccountType(int nAccountType)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (int nType : m_accountTypes)
        if (nType == nAccountType)
            return;
    m_accountTypes.push_back(nAccountType);
}

std::vector<int> CTradeSvcMuc2::GetAccountTypes() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_accountTypes;
}

BOOL CTradeSvcMuc2::UpdateTDates(int nAccountType, HANDLE hStop, BOOL& bContinue)
{
    if (!m_pTSObject)
        return FALSE;
    BOOL bResult = FALSE;
    for (int nType : GetAccountTypes()) {
        if (nAccountType != -1 && nType != nAccountType)
            continue;
        bResult = UpdateTDate(nType, hStop, bContinue);
        if (!bContinue)
            break;
        ScheduleTDateRefresh(bResult, nType);
    }
    return bResult;
}

void CTradeSvcMuc2::ScheduleTDateRefresh(BOOL bResult, int nAccountType)
{
    const long long nNow = Now();
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto& entry : m_tdates) {
        TDateNode& node = entry.second;
        if (node.record.nDate <= 0 || (nAccountType != -1 && node.record.nAccountType != nAccountType))
            continue;
        node.nNextRefresh = nNow + (bResult ? kRefreshSeconds : RandomDelay());
    }
}

BOOL CTradeSvcMuc2::UpdateTDate(int nAccountType, HANDLE hStop, BOOL& bContinue)
{
    if (!m_pTSObject)
        return FALSE;
    ZKP_TDATE_Param param { nAccountType };
    ITSRequest* pRaw = NULL;
    if (ZKPRequest_TDate(m_pTSObject.Get(), &pRaw, &param) == 0 || pRaw == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::UpdateTDate() ZKPRequest_TDate fail.\n");
        return FALSE;
    }
    CTSPtr<ITSRequest> pRequest = CTSPtr<ITSRequest>::Adopt(pRaw);
    const HANDLE hAnswer = CreateEvent(NULL, FALSE, FALSE, NULL);
    ZKP_CALLINFO call { 0, 0, hAnswer };
    BOOL bAnswered = FALSE;
    if (pRequest->Call(&call) < 0)
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::UpdateTDate() Call fail.\n");
    else
        bAnswered = WaitForAnswer(*pRequest.Get(), hAnswer, hStop, bContinue, "CTradeSvcMuc2::UpdateTDate()");
    CloseHandle(hAnswer);
    if (!bAnswered)
        return FALSE;
    CTSPtr<ITSResult> pResult;
    if (!pRequest->GetResult(&pResult) || !pResult) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::UpdateTDate() GetResult fail.\n");
        return FALSE;
    }
    if (const int nCode = pResult->GetResultCode(); nCode != 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::UpdateTDate() GetResultCode() is %d\n", nCode);
        return FALSE;
    }
    CTSPtr<ITSResultTDate> pTDate;
    if (ZKPResult_TDate(pResult.Get(), &pTDate) == 0 || !pTDate) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::UpdateTDate() ZKPResult_TDate fail.\n");
        return FALSE;
    }
    ApplyTDates(*pTDate.Get(), FALSE);
    return TRUE;
}

void CTradeSvcMuc2::ApplyLoginTDate(ITSResultLogin* pLogin)
{
    if (pLogin != NULL)
        ApplyTDates(*pLogin, TRUE);
}

template <class Source>
void CTradeSvcMuc2::ApplyTDates(Source& source, BOOL bLogin)
{
    const long long nNow = Now();
    long long nServer = source.GetServerTime();
    if (nServer <= 0)
        nServer = nNow;
    const long long nOffset = nNow - nServer;
    MUSClearTDateSubTTMap(m_strTSID);
    ZKTDateClearSubTTMap(m_strTSID);
    for (int i = 0; i < source.GetAccTDateCount(); ++i) {
        ZKP_ACCTDATE_RECORD record {};
        if (source.GetAccTDate(i, &record))
            SetAccTDate(record.nAccountType, record, nOffset);
    }
    for (int i = 0; i < source.GetTDateCount(); ++i) {
        ZKP_TDATE_RECORD record {};
        if (!source.GetTDate(i, &record))
            continue;
        if (bLogin)
            AddAccountType(record.nAccountType);
        SetTDate(record.nTradeType, record, nOffset);
        if (bLogin) {
            std::lock_guard<std::mutex> guard(m_lock);
            auto it = m_tdates.find(NodeKey(record.nTradeType, record.nSubTradeType));
            if (it != m_tdates.end())
                it->second.nNextRefresh = nNow + kRefreshSeconds;
        }
    }
}

BOOL CTradeSvcMuc2::SetTDate(int nTradeType, const ZKP_TDATE_RECORD& source, long long nOffset)
{
    if (source.nDate == 0)
        return FALSE;
    if (!IsValidDate(source.nDate) || !IsValidDate(source.nDateNext) || !IsValidDate(source.nDateLast)) {
        s_log(MULOG_LEVEL_ERROR)
            .Write("CTradeSvcMuc2::SetTDate() date/dateNext/dateLast is invalid.date=%d dateNext=%d dateLast=%d\n",
                source.nDate, source.nDateNext, source.nDateLast);
        return FALSE;
    }
    ZKP_TDATE_RECORD record = source;
    record.szIDList[sizeof record.szIDList - 1] = '\0';
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (record.nTimeNext == 0) {
            s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::SetTDate() timeNext is invalid.\n");
            record.nTimeNext = static_cast<int32_t>(Now() - nOffset + RandomDelay());
        }
        TDateNode& node = m_tdates.try_emplace(NodeKey(nTradeType, record.nSubTradeType), TDateNode {}).first->second;
        node.record = record;
        node.nNextAdjust = record.nTimeNext + nOffset;
    }
    MUS_TDATE date { static_cast<int32_t>(LocalMidnight(record.nDate)), record.nDateValue,
        static_cast<int32_t>(LocalMidnight(record.nDateLast)), record.nSubTradeType };
    if (!MUSSetTDate(m_strTSID, nTradeType, &date)) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::SetTDate() MUSSetTDate fail.\n");
        return FALSE;
    }
    const ZK_TDATE zkDate { date.nTDate, date.nValue, date.nPrevTDate, date.nSubTT };
    if (!ZKSetTDate(m_strTSID, nTradeType, &zkDate)) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::SetTDate() ZKSetTDate fail.\n");
        return FALSE;
    }
    for (const CString& strID : SplitList(record.szIDList)) {
        MUSSetID2SubTT(m_strTSID, strID, nTradeType, record.nSubTradeType);
        ZKSetID2SubTT(m_strTSID, strID, nTradeType, record.nSubTradeType);
    }
    return TRUE;
}

BOOL CTradeSvcMuc2::SetAccTDate(int nAccountType, const ZKP_ACCTDATE_RECORD& source, long long nOffset)
{
    if (source.nDate == 0)
        return FALSE;
    if (!IsValidDate(source.nDate)) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::SetAccTDate() date is invalid.date=%d\n", source.nDate);
        return FALSE;
    }
    ZKP_ACCTDATE_RECORD record = source;
    record.szSubTradeTypes[sizeof record.szSubTradeTypes - 1] = '\0';
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (record.nTimeNext == 0) {
            s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::SetAccTDate() timeNext is invalid.\n");
            record.nTimeNext = static_cast<int32_t>(Now() - nOffset + RandomDelay());
        }
        AccTDateNode& node
            = m_accTDates.try_emplace(static_cast<uint16_t>(nAccountType), AccTDateNode {}).first->second;
        node.record = record;
        node.nNextAdjust = record.nTimeNext + nOffset;
    }
    const MUS_ACCTDATE date { static_cast<int32_t>(LocalMidnight(record.nDate)) };
    if (!MUSSetAccTDate(m_strTSID, nAccountType, &date)) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::SetAccTDate() MUSSetAccTDate fail.\n");
        return FALSE;
    }
    for (const CString& strSubTT : SplitList(record.szSubTradeTypes)) {
        const int nSubTT = atoi(strSubTT);
        MUSSetSubTT2Session(m_strTSID, nSubTT, record.nSession);
        ZKSetSubTT2Session(m_strTSID, nSubTT, record.nSession);
    }
    return TRUE;
}

BOOL CTradeSvcMuc2::FindTDate(int nTradeType, int nSubTradeType, TDateNode& node) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_tdates.find(NodeKey(nTradeType, nSubTradeType));
    if (it == m_tdates.end())
        return FALSE;
    node = it->second;
    return TRUE;
}

BOOL CTradeSvcMuc2::CheckNextTDate(long long nNow, int& nAccountType)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto& entry : m_tdates) {
        TDateNode& node = entry.second;
        if (node.record.nDate <= 0)
            continue;
        const int nType = node.record.nOverrideType != 0 ? node.record.nOverrideType : node.record.nTradeType;
        if (nNow >= node.nNextAdjust) {
            MUS_TDATE date { static_cast<int32_t>(LocalMidnight(node.record.nDateNext)), node.record.nNextValue,
                static_cast<int32_t>(LocalMidnight(node.record.nDateLast)), 0 };
            if (!MUSSetTDate(m_strTSID, nType, &date))
                s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::CheckNextTDate() MUSSetTDate fail.\n");
            s_log(MULOG_LEVEL_SUMMARY)
                .Write("CTradeSvcMuc2::CheckNextTDate(): NextAdjust Expire: Type=%d AdjustTime=%s", nType,
                    LocalStamp(node.nNextAdjust));
            nAccountType = node.record.nAccountType;
            node.nNextAdjust = nNow + RandomDelay();
            return TRUE;
        }
        if (nNow >= node.nNextRefresh) {
            nAccountType = node.record.nAccountType;
            return TRUE;
        }
    }
    return DueAccTDate(nNow, nAccountType);
}

BOOL CTradeSvcMuc2::CheckNextAccTDate(long long nNow, int& nAccountType)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return DueAccTDate(nNow, nAccountType);
}

BOOL CTradeSvcMuc2::DueAccTDate(long long nNow, int& nAccountType)
{
    for (auto& entry : m_accTDates) {
        AccTDateNode& node = entry.second;
        if (node.record.nDate <= 0 || nNow < node.nNextAdjust)
            continue;
        s_log(MULOG_LEVEL_SUMMARY).Write("CTradeSvcMuc2::CheckNextAccTDate(): NextAdjust Expire: AccType=%d AdjustTime=%s",
            node.record.nAccountType, LocalStamp(node.nNextAdjust));
        nAccountType = node.record.nAccountType;
        node.nNextAdjust = nNow + RandomDelay();
        return TRUE;
    }
    return FALSE;
}
