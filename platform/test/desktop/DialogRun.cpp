#include "platform/test/desktop/DialogRun.h"

#include "platform/user/MessageBox.h"
#include "platform/user/ModalResponder.h"

namespace zultest {

INT_PTR CDialogRun::Run(const std::function<INT_PTR()>& run, const std::function<void(HWND)>& step)
{
    bool bStepped = false;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            m_boxes.push_back(request.text);
            *result = m_nBoxAnswer;
            return true;
        }
        if (request.kind != ZUL_MODAL_DIALOG || bStepped) {
            *result = IDABORT;
            return true;
        }
        bStepped = true;
        ++m_nDialogs;
        step(request.hwnd);
        return false;
    });
    return run();
}

} // namespace zultest
