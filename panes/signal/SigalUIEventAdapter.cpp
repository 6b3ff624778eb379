/*
 * Turns the data manager's calls into window messages, a queued list change or a proxy notice, and
 * ignores them when the pane pointer is null.
 */
#include "panes/signal/SigalUIEventAdapter.h"

#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/signal/SignalPaneWnd.h"

void CSigalUIEventAdapter::Post(UINT nMessage)
{
    // The pane object can exist without a live window, so the handle is tested as well.
    if (m_pPane != NULL && ::IsWindow(m_pPane->GetSafeHwnd()))
        ::PostMessage(m_pPane->GetSafeHwnd(), nMessage, 0, 0);
}

void CSigalUIEventAdapter::DoSunrise()
{
    if (m_pPane == NULL)
        return;
    CMULog()(64).Write("CSigalUIEventAdapter::DoSunrise");
    Post(WM_SIGNAL_REDRAW);
}

void CSigalUIEventAdapter::OnListChanged(const CString& strAlertID)
{
    if (m_pPane != NULL)
        m_pPane->QueueChangedList(strAlertID);
}

void CSigalUIEventAdapter::RequestDataNotify()
{
    if (m_pPane == NULL)
        return;
    ZNAddMsgDataNotify(ZN_MSGDATA_SIGNAL, 0);
}

void CSigalUIEventAdapter::Redraw()
{
    Post(WM_SIGNAL_REDRAW);
}
