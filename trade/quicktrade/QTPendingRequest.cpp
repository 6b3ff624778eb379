#include "trade/quicktrade/QTPendingRequest.h"

#include "app/MucMgr.h"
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
