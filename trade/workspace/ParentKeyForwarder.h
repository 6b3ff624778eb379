// What the quote pane's small dialogs do with their input first: the keys
// and clicks go to the host pane too, so that it takes focus, activation and
// its own keys (F5 refreshes, F10 zooms the pane; Ctrl+F10 is the frame's).
#pragma once

#include "platform/mfc.h"

#define PARENTKEY_WM_REFRESH 0x605
#define PARENTKEY_CMD_ZOOM 6206

class CParentKeyForwarder {
public:
    explicit CParentKeyForwarder(CWnd* pDialog) : m_pDialog(pDialog) {}

    // -1 when the dialog's own handling follows; otherwise the answer of
    // its PreTranslateMessage (TRUE consumes the message).
    int Forward(const MSG* pMsg) const;

private:
    CWnd* m_pDialog;
};
