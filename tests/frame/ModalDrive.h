// One run of a modal dialog or sheet without a person: DRIVE acts on its
// window and must end it; every message box gets ANSWER and its text goes
// to BOXES.
#pragma once

#include "platform/mfc.h"
#include "platform/user/ModalResponder.h"

#include <functional>
#include <vector>

template <class TModal>
INT_PTR DriveModal(TModal& modal, std::function<void(HWND)> drive, std::vector<CString>& boxes, INT_PTR nAnswer = IDOK)
{
    boxes.clear();
    bool bDriven = false;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            boxes.push_back(request.text);
            *pResult = nAnswer;
            return true;
        }
        if (request.kind != ZUL_MODAL_DIALOG || bDriven)
            return false;
        bDriven = true;
        drive(request.hwnd);
        return false;
    });
    return modal.DoModal();
}
