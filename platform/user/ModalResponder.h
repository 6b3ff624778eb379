// Answers for modal loops without a person: a test registers a responder,
// and every message box, menu and dialog loop asks it once each time it has
// drawn itself and has nothing left to do. Internal to platform_ui and the
// test desktop.
#pragma once

#include "platform/core/String.h"

#include <functional>

#define ZUL_MODAL_MESSAGEBOX 1
#define ZUL_MODAL_MENU 2
#define ZUL_MODAL_DIALOG 3

struct CModalRequest {
    UINT kind = 0;
    // The loop's own window: the box, the root popup menu, the dialog.
    HWND hwnd = NULL;
    HWND owner = NULL;
    HMENU menu = NULL;
    CString caption;
    CString text;
    // MessageBox's MB_* type; TrackPopupMenu's TPM_* flags.
    UINT style = 0;
};

// True when it answered: RESULT ends the loop as the person's choice would
// (a box's button id, a menu's command or 0). False lets the loop go on,
// for instance after the responder injected input.
typedef std::function<bool(const CModalRequest& request, INT_PTR* result)> ZulModalResponder;

// The process's responder; an empty one removes it.
void ZulSetModalResponder(ZulModalResponder responder);
// False when there is no responder, as well as when it let the loop go on.
bool ZulAskModalResponder(const CModalRequest& request, INT_PTR* result);
bool ZulHasModalResponder();

// A responder for the length of a scope.
class CScopedModalResponder {
public:
    explicit CScopedModalResponder(ZulModalResponder responder) { ZulSetModalResponder(std::move(responder)); }
    ~CScopedModalResponder() { ZulSetModalResponder(nullptr); }
    CScopedModalResponder(const CScopedModalResponder&) = delete;
    CScopedModalResponder& operator=(const CScopedModalResponder&) = delete;
};
