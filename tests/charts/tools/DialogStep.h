// Runs a modal dialog and hands it to step once it is shown; step acts on it
// and ends it. Any later modal loop is cut short.
#pragma once

#include "platform/mfc.h"
#include "platform/user/ModalResponder.h"

#include <functional>

inline INT_PTR RunDialogStep(CDialog& dlg, const std::function<void(HWND)>& step)
{
    BOOL bDone = FALSE;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_DIALOG || bDone) {
            *result = IDABORT;
            return true;
        }
        bDone = TRUE;
        step(request.hwnd);
        return false;
    });
    return dlg.DoModal();
}
