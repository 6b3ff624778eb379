// Counts the program's open modal dialogs, so that a dialog opened from a
// menu or a server event does not stack on another one.
#pragma once

#include "platform/mfc.h"

class CModalGuard {
public:
    CModalGuard();
    ~CModalGuard();
    CModalGuard(const CModalGuard&) = delete;
    CModalGuard& operator=(const CModalGuard&) = delete;

    // TRUE when no other guarded dialog is open; otherwise message 35077,
    // one box however often it is asked while that box is up.
    static BOOL CanShowModal(CWnd* pParent);
    static int GetOpenCount();
};
