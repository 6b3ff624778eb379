/*
 * Turns a data request into a server registration under the number its text starts with, or 0
 * without one, and a redraw into a posted message.
 */
#include "panes/quote/QuotePaneSignalEventAdapter.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/quote/QuotePaneWnd.h"

#include <cstdlib>

void CQuotePaneSignalEventAdapter::RequestDataNotify(const CString& strText)
{
    if (m_pPane.load() != nullptr)
        ZNAddMsgDataNotify(QUOTE_SIGNAL_MESSAGE_KIND, std::atoi(strText));
}

void CQuotePaneSignalEventAdapter::Redraw()
{
    // The pointer is read once, so the test and the post use the same pane even if Detach runs in
    // between.
    CQuotePaneWnd* pPane = m_pPane.load();
    if (pPane != nullptr && ::IsWindow(pPane->GetSafeHwnd()))
        pPane->PostMessage(WM_SIGNAL_DATA_CHANGED, 0, 0);
}
