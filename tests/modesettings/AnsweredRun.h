// A sheet run whose message boxes all get one answer, as a person answering
// the defaults' questions would: the first dialog gets its step once.
#pragma once

#include "platform/user/ModalResponder.h"

#include <functional>

// The number of boxes answered.
inline int RunAnswering(INT_PTR nAnswer, const std::function<INT_PTR()>& run, const std::function<void(HWND)>& step)
{
    int nBoxes = 0;
    bool bStepped = false;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            ++nBoxes;
            *pResult = nAnswer;
            return true;
        }
        if (bStepped)
            return false;
        bStepped = true;
        step(request.hwnd);
        return false;
    });
    run();
    return nBoxes;
}
