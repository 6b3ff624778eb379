// The guard that every command opening a modal dialog holds on its stack: one
// program-wide count of the modal dialogs open.
#pragma once

#include "platform/mfc.h"

class CModalGuard {
public:
    CModalGuard();
    ~CModalGuard();
    CModalGuard(const CModalGuard&) = delete;
    CModalGuard& operator=(const CModalGuard&) = delete;

    // TRUE when this guard is the only one; otherwise the user is told once
    // (not again while that box shows) and the answer is FALSE.
    static BOOL CanShowModal(CWnd* pParent);
    static int GetModalCount();
    static int IncModalCount();
    static int DecModalCount();
};
