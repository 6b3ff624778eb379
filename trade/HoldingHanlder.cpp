/*
 * The shared part of a holding cycle. RunIfPending calls the derived class's Update when a cycle
 * is marked; Update passes its request through Send and the resulting symbols through TellHoldings
 * to the login server. The account record is a copy kept here for every request, and it is wiped
 * on destruction.
 */
#include "trade/HoldingHanlder.h"

#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/SecretWipe.h"
#include "platform/core/Clock.h"
#include "platform/kernel/KernelObject.h"
#include "platform/kernel/Sync.h"
#include "trade/TradeSvcMuc2.h"

#include <ctime>

namespace {
const CMULog s_log;
const DWORD kRequestWaitMs = 120000;
}

CHoldingHanlder::~CHoldingHanlder()
{
    SecretWipe(&m_account, sizeof m_account);
}

CString CHoldingHanlder::GetTradeID() const
{
    return ZKPGetText(m_account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
}

BOOL CHoldingHanlder::RunIfPending(HANDLE hStop, BOOL* pContinue)
{
    if (!m_bPending)
        return TRUE;
    const BOOL bResult = Update(hStop, pContinue);
    // Cleared whatever the result, so a failed cycle is not repeated until it is marked again.
    m_bPending = FALSE;
    return bResult;
}

int CHoldingHanlder::QueryDate(int nTradeType) const
{
    TDateNode node {};
    // A stored date of 0 counts as no date and falls through to today.
    if (m_pOwner != NULL && m_pOwner->FindTDate(nTradeType, 0, node) && node.record.nDateLast != 0)
        return node.record.nDateLast;
    const std::time_t now = static_cast<std::time_t>(CProcessClock::WallMicros() / 1000000);
    std::tm local {};
    localtime_r(&now, &local);
    // The date is packed as yyyymmdd: 5 March 2024 has tm_year 124 and tm_mon 2, giving 20240305.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

CTSPtr<ITSResult> CHoldingHanlder::Send(
    ITSRequest& request, HANDLE hStop, BOOL* pContinue, LPCSTR pszWho, BOOL bLogSetup)
{
    if (request.SetAccountInfo(&m_account) < 0) {
        if (bLogSetup)
            s_log(MULOG_LEVEL_ERROR).Write("%s SetAccountInfo fail.", pszWho);
        return CTSPtr<ITSResult>();
    }
    const HANDLE hAnswer = CreateEvent(NULL, FALSE, FALSE, NULL);
    ZKP_CALLINFO call { 0, 0, hAnswer };
    // Starting as failed lets a refused Call leave by the same empty return as a timeout.
    DWORD dwWait = WAIT_FAILED;
    if (request.Call(&call) >= 0) {
        // The answer stands first because the wait reports the lowest signalled index: an answer
        // arriving together with a stop is still used.
        const HANDLE handles[2] = { hAnswer, hStop };
        dwWait = WaitForMultipleObjects(hStop != NULL ? 2 : 1, handles, FALSE, kRequestWaitMs);
        if (dwWait != WAIT_OBJECT_0) {
            // Cancelled while the event still exists, as the request was given its handle. Only a
            // stop clears *pContinue; a timeout leaves it alone.
            if (request.Cancel() < 0)
                s_log(MULOG_LEVEL_ERROR).Write("%s Cancel fail.", pszWho);
            if (dwWait == WAIT_OBJECT_0 + 1 && pContinue != NULL)
                *pContinue = FALSE;
        }
    }
    CloseHandle(hAnswer);
    if (dwWait != WAIT_OBJECT_0)
        return CTSPtr<ITSResult>();
    CTSPtr<ITSResult> pResult;
    if (!request.GetResult(&pResult) || !pResult) {
        s_log(MULOG_LEVEL_ERROR).Write("%s GetResult fail.", pszWho);
        return CTSPtr<ITSResult>();
    }
    if (const int nCode = pResult->GetResultCode(); nCode != 0) {
        s_log(MULOG_LEVEL_ERROR).Write("%s GetResultCode() is %d", pszWho, nCode);
        return CTSPtr<ITSResult>();
    }
    return pResult;
}

BOOL CHoldingHanlder::TellHoldings(const CString& strList, LPCSTR pszWho) const
{
    if (!MUSSetAccountHolding(m_pOwner->GetTSID(), GetTradeID(), m_nAccountType, strList)) {
        s_log(MULOG_LEVEL_ERROR).Write("%s MUSSetAccountHolding fail.", pszWho);
        return FALSE;
    }
    return TRUE;
}

BOOL CHoldingHanlder::TellHoldings(ITSResultMyHolding& rows, LPCSTR pszWho) const
{
    CString strList;
    // No rows still sends an empty list, and a symbol held in two rows is listed twice, as no set
    // of seen texts is passed.
    for (int i = 0; i < rows.GetCount(); ++i)
        Append(strList, rows.GetRecord(i)->data, ZKP_MYHOLDING_SYMBOL_OFFSET, ZKP_MYHOLDING_SYMBOL_SIZE, NULL);
    return TellHoldings(strList, pszWho);
}

void CHoldingHanlder::Append(CString& strList, const BYTE* pRow, int nOffset, int nSize, std::set<CString>* pSeen)
{
    CString text = ZKPGetText(pRow, nOffset, nSize);
    text.TrimRight(' ');
    // Blank texts add no stray comma: "ABC ", "" and "XYZ" give "ABC,XYZ".
    if (text.IsEmpty() || (pSeen != NULL && !pSeen->insert(text).second))
        return;
    if (!strList.IsEmpty())
        strList += ",";
    strList += text;
}
