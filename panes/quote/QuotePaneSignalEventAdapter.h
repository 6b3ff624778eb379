// How a quote pane's signal cues reach it: the cue manager's notices come
// back as the quote server's message data of kind 8 or as a posted repaint.
// Detached when the pane goes, after which every call does nothing.
#pragma once

#include "panes/signal/QuotePaneSignalDataMgr.h"

#include <atomic>

class CQuotePaneWnd;

// Posted to the pane, without arguments: repaint the cues.
#define WM_SIGNAL_DATA_CHANGED 0x65A
// The quote server's message kind of the cue notices.
#define QUOTE_SIGNAL_MESSAGE_KIND 8

class CQuotePaneSignalEventAdapter : public IQuotePaneSignalEventAdapter {
public:
    explicit CQuotePaneSignalEventAdapter(CQuotePaneWnd* pPane) : m_pPane(pPane) {}

    void RequestDataNotify(const CString& strText) override;
    void Redraw() override;
    void Detach() { m_pPane = nullptr; }

private:
    std::atomic<CQuotePaneWnd*> m_pPane;
};
