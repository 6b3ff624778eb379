// What DoModal does around a dialog's or a sheet's own window: the owner
// disabled while it runs, the loop on the thread's queue, then the window
// hidden and destroyed and the owner active again.
#pragma once

#include "platform/core/Types.h"

class CModalLoop;
class CWnd;

class CModalWindowRun {
public:
    // Disables the top-level window of OWNER (may be NULL) when it is enabled.
    explicit CModalWindowRun(HWND hOwner);
    // Gives the owner back when the window could not be built.
    ~CModalWindowRun();
    CModalWindowRun(const CModalWindowRun&) = delete;
    CModalWindowRun& operator=(const CModalWindowRun&) = delete;

    // Shows WND and runs the loop through its PreTranslateMessage; RPLOOP
    // points at the loop meanwhile, for EndDialog. -1 when the loop was quit.
    INT_PTR Run(CWnd* pWnd, CModalLoop*& rpLoop);
    // The owner comes back before the window goes, so that activation returns to it.
    void Finish(CWnd* pWnd);

private:
    void GiveBackOwner();

    HWND m_hOwner;
    bool m_bDisabled;
};
