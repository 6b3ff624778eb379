#include "trade/quicktrade/QTPendingRequest.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muTrade/DealMgr.h"

namespace {

const UINT kCodeLabel = 37438;
const UINT kMessageLabel = 37439;

} // namespace

void CQTPendingRequest::Store(CWnd* pWnd, CTSPtr<ITSRequest> request)
{
    m_request = std::move(request);
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->SetTimer(m_nTimer, QT_QUERY_TIMEOUT_MS, NULL);
}

BOOL CQTPendingRequest::Start(CWnd* pWnd, CTSPtr<ITSRequest> request, const ZKP_ACCOUNT_INFO& account, int nKind)
{
    if (!request || request->SetAccountInfo(&account) < 0)
        return FALSE;
    const ZKP_NOTIFYPARAM notify = {pWnd->GetSafeHwnd(), WM_ZUL_QT_REQUESTNOTIFY, static_cast<LPARAM>(nKind)};
    if (request->SetNotify(notify.hWnd, notify.uMsg, notify.lParam) < 0 || request->Call(&notify) < 0)
        return FALSE;
    Store(pWnd, std::move(request));
    return TRUE;
}

void CQTPendingRequest::Notified(CWnd* pWnd, LPARAM nKind)
{
    pWnd->KillTimer(m_nTimer);
    if (IsPending())
        pWnd->PostMessage(WM_ZUL_QT_REQUESTDONE, 0, nKind);
}

CTSPtr<ITSResult> CQTPendingRequest::TakeResult(CWnd* pWnd)
{
    CTSPtr<ITSResult> result;
    if (IsPending() && m_request->GetResult(&result) && result && result->GetResultCode() != 0) {
        CWnd* pFrame = pWnd->GetTopLevelParent();
        if (pFrame != NULL && pFrame->IsWindowEnabled())
            ShowMessageStr(pWnd, ErrorText(result.Get()), MB_ICONERROR);
        result = CTSPtr<ITSResult>();
    }
    Release();
    return result;
}

void CQTPendingRequest::Cancel()
{
    if (m_request)
        m_request->Cancel();
    Release();
}

CString CQTPendingRequest::ErrorText(ITSResult* pResult)
{
    const CString strCode = pResult->GetErrorCode();
    CString strText;
    if (DealMgr()->XferErrorCode(strCode, strText))
        return strText;
    strText.Format("%s:%s\n%s:%s", LoadResString(kCodeLabel).GetString(), strCode.GetString(),
        LoadResString(kMessageLabel).GetString(), pResult->GetErrorText().GetString());
    return strText;
}
