// How a signal pane's data manager reaches the pane from its worker: only
// posted messages, so the pane does its work on the main thread.
#pragma once

#include "panes/signal/SignalUIDataManager.h"

#include "platform/win32.h"

// Repaint the pane; rows inserted at the top are anchored first.
#define WM_SIGNAL_REDRAW 0x65A
// One list changed: the pane takes one entry of its pending list.
#define WM_SIGNAL_LIST_CHANGED 0x65D

class CSignalPaneWnd;

class CSigalUIEventAdapter : public ISignalUIEventAdapter {
public:
    explicit CSigalUIEventAdapter(CSignalPaneWnd* pPane) : m_pPane(pPane) {}

    void DoSunrise() override;
    void OnListChanged(const CString& strAlertID) override;
    void RequestDataNotify() override;
    void Redraw() override;

private:
    void Post(UINT nMessage);

    CSignalPaneWnd* m_pPane;
};
