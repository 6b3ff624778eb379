#include "platform/test/desktop/DialogRun.h"

#include "platform/user/MessageBox.h"
#include "platform/user/ModalResponder.h"

namespace zultest {

INT_PTR CDialogRun::Run(const std::function<INT_PTR()>& run, const std::function<void(HWND)>& step)
{
    return Run(run, std::vector<std::function<void(HWND)>>{step});
}

INT_PTR CDialogRun::Run(const std::function<INT_PTR()>& run, const std::vector<std::function<void(HWND)>>& steps)
{
    size_t nNext = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            m_boxes.push_back(request.text);
            *result = m_nBoxAnswer;
            return true;
        }
        if (request.kind != ZUL_MODAL_DIALOG || nNext >= steps.size()) {
            *result = IDABORT;
            return true;
        }
        ++m_nDialogs;
        steps[nNext++](request.hwnd);
        return false;
    });
    return run();
}

} // namespace zultest
