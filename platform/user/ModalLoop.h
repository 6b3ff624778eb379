// The nested message loop of a message box or a menu: the thread's one
// GetMessage, sends served meanwhile, WM_QUIT handed back to the outer loop.
// Internal to platform_ui.
#pragma once

#include "platform/user/Messages.h"
#include "platform/user/ModalResponder.h"

#include <functional>

#define MSGF_DIALOGBOX 0
#define MSGF_MESSAGEBOX 1
#define MSGF_MENU 2

class CModalLoop {
public:
    // MSGF: WM_ENTERIDLE's kind, sent to the owner whenever the loop idles.
    CModalLoop(const CModalRequest& request, WPARAM msgf, bool notifyIdle);

    // FILTER sees each message before it is dispatched; true when it took it.
    // Returns End's result, or QUITRESULT when WM_QUIT or the owner's end
    // stopped it, or when nobody can answer (no display and no responder).
    // The loop's window gone ends it; a menu's owner gone ends a menu's.
    INT_PTR Run(const std::function<bool(MSG& msg)>& filter, INT_PTR quitResult);
    // Also ends, choosing nothing, the menu loops running inside this one.
    void End(INT_PTR result);
    bool Ended() const { return m_ended; }

    // Whether a loop runs on this thread.
    static bool AnyRunning();
    // Ends every loop of this thread, a dialog's as its Cancel button would,
    // the others as a quit would, so that each hands back to its caller
    // before the program goes away beneath it.
    static void EndAll();
    bool Quit() const { return m_quit; }
    CModalRequest& Request() { return m_request; }

private:
    CModalRequest m_request;
    WPARAM m_msgf;
    bool m_notifyIdle;
    bool m_ended = false;
    bool m_quit = false;
    INT_PTR m_result = 0;
    INT_PTR m_quitResult = 0;
};
