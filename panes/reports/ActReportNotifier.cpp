/*
 * Collects the text of trade reports on the thread that delivers them and moves it to the window's
 * own thread. OnTradeMsg appends to m_pending under m_lock and posts a message; OnReportArrived
 * empties m_pending into m_arReports, which is used without the lock. Listening lasts from
 * OnCreate to OnDestroy.
 */
#include "panes/reports/ActReportNotifier.h"

#include "app/GlobalServices.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muTrade/DealMgr.h"
#include "servers/MgrMsg.h"
#include "servers/MsgSymbol.h"

BEGIN_MESSAGE_MAP(CActReportNotifier, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_ACTREPORT_ARRIVED, OnReportArrived)
END_MESSAGE_MAP()

CActReportNotifier::~CActReportNotifier()
{
    // Destroyed here because in CWnd's destructor this class's message map no longer applies, and
    // OnDestroy would not remove the listener.
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        DestroyWindow();
}

BOOL CActReportNotifier::Create(CWnd* pParent)
{
    return CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, 0, 0, 0, 0,
        pParent != NULL ? pParent->GetSafeHwnd() : NULL, NULL);
}

void CActReportNotifier::UpdateActiveService()
{
    m_strActiveTSID = DealMgr()->GetActServiceTSID();
}

int CActReportNotifier::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    GetMgrMsg()->AddListener(this);
    return 0;
}

void CActReportNotifier::OnDestroy()
{
    GetMgrMsg()->RemoveListener(this);
    CWnd::OnDestroy();
}

BOOL CActReportNotifier::OnTradeMsg(int nKind, CMsgSymbol* pSymbol)
{
    if (nKind != ZKM_NOTIFY_TRADEMSG || pSymbol == NULL)
        return FALSE;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pending.push_back(pSymbol->m_strInstData);
    }
    // Never a send: the main thread may be waiting for the worker's lock.
    PostMessage(WM_ACTREPORT_ARRIVED);
    return TRUE;
}

LRESULT CActReportNotifier::OnReportArrived(WPARAM, LPARAM)
{
    std::deque<CString> arrived;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // The swap keeps the lock short and takes all waiting reports, so a later message may find
        // none.
        arrived.swap(m_pending);
    }
    for (const CString& strReport : arrived)
        m_arReports.Add(strReport);
    return 0;
}
