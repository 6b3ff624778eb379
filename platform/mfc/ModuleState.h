// The program's module handles: where it runs from and where its
// resources (strings, dialogs, menus) are looked up by default; and what
// the class library keeps per thread.
#pragma once

#include "platform/controls/NotifyHeader.h"
#include "platform/core/Types.h"

class CToolTipCtrl;
class CWnd;

HINSTANCE AFXAPI AfxGetInstanceHandle();
void AFXAPI AfxSetInstanceHandle(HINSTANCE hInstance);
// Over the resource loader's handle, so both always agree.
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);

// The thread's tool tip serves the windows with EnableToolTips: created when
// the mouse first rests on one, owned by that window's top-level parent, and
// gone with its owner or the thread.
struct AFX_MODULE_THREAD_STATE {
    AFX_MODULE_THREAD_STATE() = default;
    AFX_MODULE_THREAD_STATE(const AFX_MODULE_THREAD_STATE&) = delete;
    AFX_MODULE_THREAD_STATE& operator=(const AFX_MODULE_THREAD_STATE&) = delete;
    ~AFX_MODULE_THREAD_STATE();
    // Destroys the tool tip and forgets the last tool.
    void Term();

    CToolTipCtrl* m_pToolTip = nullptr;
    // The tool last found under the mouse, as its tool tip knows it.
    CWnd* m_pLastHit = nullptr;
    INT_PTR m_nLastHit = -1;
    TOOLINFO m_lastInfo = {};
};

AFX_MODULE_THREAD_STATE* AFXAPI AfxGetModuleThreadState();
// Ends what the class library keeps for the calling thread: its tool tip.
void AFXAPI AfxTermThread();
