/*
 * Hands the value to the server registration unchanged, and posts the change notice instead of
 * sending it, so the caller does not wait for the pane.
 */
#include "panes/quote/QuotePaneSignalSink.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/quote/QuotePaneWnd.h"

void CQuotePaneSignalSink::RegisterMsgData(int nValue)
{
    if (m_pPane != NULL)
        ZNAddMsgDataNotify(QUOTE_SIGNAL_MESSAGE_KIND, nValue);
}

void CQuotePaneSignalSink::SignalDataChanged()
{
    if (m_pPane != NULL && ::IsWindow(m_pPane->GetSafeHwnd()))
        m_pPane->PostMessage(WM_SIGNAL_DATA_CHANGED, 0, 0);
}
