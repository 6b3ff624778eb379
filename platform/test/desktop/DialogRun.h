// Runs code that opens one modal dialog and acts on that dialog once, as a
// person would: every message box on the way is answered, its text kept;
// a second dialog is refused with IDABORT.
#pragma once

#include "platform/core/String.h"

#include <functional>
#include <vector>

namespace zultest {

class CDialogRun {
public:
    // RUN opens the dialog; STEP gets its window once it has drawn itself.
    INT_PTR Run(const std::function<INT_PTR()>& run, const std::function<void(HWND)>& step);
    // The same with the next step each time a dialog waits (the first, one
    // it opens, or one a step left open); once they are used up, refused.
    INT_PTR Run(const std::function<INT_PTR()>& run, const std::vector<std::function<void(HWND)>>& steps);

    // Each box's text, in order; boxes are answered with nBoxAnswer.
    std::vector<CString> m_boxes;
    INT_PTR m_nBoxAnswer = 1;  // IDOK
    int m_nDialogs = 0;
};

} // namespace zultest
