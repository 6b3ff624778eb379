#include "outside/ZKProxy2/ZKTSRequest.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/SecretWipe.h"
#include "platform/kernel/Sync.h"
#include "platform/user/Messages.h"

namespace {

const CMULog s_log;

}

CZKTSRequest::CZKTSRequest(int nKind, CZKTSObject* pObject, Job job)
    : m_nKind(nKind)
    , m_object(pObject)
    , m_job(std::move(job))
{
}

CZKTSRequest::~CZKTSRequest()
{
    if (m_worker.joinable())
        m_worker.join();
}

int CZKTSRequest::SetAccountInfo(const ZKP_ACCOUNT_INFO* pAccount)
{
    if (pAccount == NULL)
        return -1;
    std::lock_guard<std::mutex> guard(m_lock);
    m_accounts.assign(1, *pAccount);
    return 0;
}

int CZKTSRequest::AddAccount(const ZKP_ACCOUNT_INFO* pAccount)
{
    if (pAccount == NULL)
        return -1;
    std::lock_guard<std::mutex> guard(m_lock);
    m_accounts.push_back(*pAccount);
    return 0;
}

int CZKTSRequest::SetNotify(HWND hWnd, UINT uMsg, LPARAM lParam)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_hNotifyWnd = hWnd;
    m_uNotifyMsg = uMsg;
    m_lNotifyParam = lParam;
    return 0;
}

BOOL CZKTSRequest::Start()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_bStarted)
            return FALSE;
        m_bStarted = TRUE;
        m_bPending = TRUE;
    }
    if (m_prepare)
        m_prepare();
    return TRUE;
}

int CZKTSRequest::Call(const ZKP_NOTIFYPARAM* pNotify)
{
    if (pNotify == NULL || pNotify->hWnd == NULL || !Start()) {
        s_log(MULOG_LEVEL_ERROR).Write("CZKTSRequest::Call() request %d not sent", m_nKind);
        return -1;
    }
    ZKP_NOTIFYPARAM notify = *pNotify;
    m_worker = std::thread([this, notify] { Run(TRUE, notify, NULL); });
    return 0;
}

int CZKTSRequest::Call(const ZKP_CALLINFO* pCall)
{
    if (pCall == NULL || pCall->hEvent == NULL || !Start()) {
        s_log(MULOG_LEVEL_ERROR).Write("CZKTSRequest::Call() request %d not sent", m_nKind);
        return -1;
    }
    HANDLE hEvent = pCall->hEvent;
    m_worker = std::thread([this, hEvent] { Run(FALSE, ZKP_NOTIFYPARAM {}, hEvent); });
    return 0;
}

int CZKTSRequest::CallNoWait()
{
    if (!Start())
        return -1;
    m_worker = std::thread([this] { Run(FALSE, ZKP_NOTIFYPARAM {}, NULL); });
    return 0;
}

int CZKTSRequest::CallSync()
{
    if (!Start())
        return -1;
    Run(FALSE, ZKP_NOTIFYPARAM {}, NULL);
    return 0;
}

void CZKTSRequest::Run(BOOL bNotify, ZKP_NOTIFYPARAM notify, HANDLE hEvent)
{
    CTSPtr<ITSResult> result;
    if (!m_bCancelled)
        result = CTSPtr<ITSResult>::Adopt(m_job(*this));
    HWND hWnd = NULL;
    UINT uMsg = 0;
    LPARAM lParam = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_result = result;
        m_bPending = FALSE;
        hWnd = m_hNotifyWnd;
        uMsg = m_uNotifyMsg;
        lParam = m_lNotifyParam;
    }
    // A request without an answer (cancelled) reports 1, as an aborted wait.
    if (bNotify)
        CRequestTracker::Notify(notify, result ? 0 : 1, result.Get());
    if (hEvent != NULL)
        SetEvent(hEvent);
    if (hWnd != NULL)
        PostMessage(hWnd, uMsg, 0, lParam);
}

int CZKTSRequest::Cancel()
{
    m_bCancelled = TRUE;
    return 0;
}

BOOL CZKTSRequest::IsPending()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bPending;
}

BOOL CZKTSRequest::GetResult(ITSResult** ppResult)
{
    if (ppResult == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    *ppResult = m_result.Get();
    if (*ppResult == NULL)
        return FALSE;
    (*ppResult)->AddRef();
    return TRUE;
}

void CZKTSRequest::SetInitSignString(LPCSTR pszText)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_strInitSignString = pszText != NULL ? pszText : "";
}

int CZKTSRequest::Sign(ICAPlugin* pPlugin, LPCSTR, LPCSTR pszSignerKey, LPCSTR pszCLSID)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (pPlugin == NULL || pszCLSID == NULL || *pszCLSID == '\0') {
        m_strErrorText = "No certificate plug-in signs this request.";
        m_nErrorNumber = ZKP_ERROR_FAILED;
        return -1;
    }
    ZKP_CAREQUEST request {};
    request.nCommand = 1;
    ZKPPutText(request.szText1, sizeof request.szText1, pszSignerKey);
    ZKPPutText(request.szText2, sizeof request.szText2, m_strInitSignString);
    const BOOL bSigned = pPlugin->Request(&request);
    SecretWipe(request.szText1, sizeof request.szText1);
    if (!bSigned) {
        m_strErrorText = "The certificate plug-in did not sign the request.";
        m_nErrorNumber = request.nValue;
        return -1;
    }
    m_strSignature = ZKPGetText(request.szText2, sizeof request.szText2);
    return 0;
}

CString CZKTSRequest::GetErrorText()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_strErrorText;
}

int CZKTSRequest::GetErrorNumber()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nErrorNumber;
}

std::vector<ZKP_ACCOUNT_INFO> CZKTSRequest::GetAccounts()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_accounts;
}

CString CZKTSRequest::GetInitSignString()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_strInitSignString;
}

CString CZKTSRequest::GetSignature()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_strSignature;
}
