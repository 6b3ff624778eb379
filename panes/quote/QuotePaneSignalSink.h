// What the signal manager calls back on a quote pane: registering for the
// quote server's message data and telling the pane its messages changed.
// Detached when the pane goes, after which every call does nothing.
#pragma once

#include "platform/afx.h"

class CQuotePaneWnd;

// Posted to the pane, without arguments: signal messages changed.
#define WM_SIGNAL_DATA_CHANGED 0x65A
// The quote server's message kind of the signal messages.
#define QUOTE_SIGNAL_MESSAGE_KIND 8

class CQuotePaneSignalSink {
public:
    explicit CQuotePaneSignalSink(CQuotePaneWnd* pPane) : m_pPane(pPane) {}
    virtual ~CQuotePaneSignalSink() = default;

    // The pane ignores the manager's own notices.
    virtual void OnNotify(int) {}
    virtual void RegisterMsgData(int nValue);
    virtual void SignalDataChanged();
    void Detach() { m_pPane = NULL; }

private:
    CQuotePaneWnd* m_pPane;
};
