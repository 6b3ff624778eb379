// The frame manager's system popup. Its window's user data holds the
// popup's message box, which goes with the window however the popup
// closes: a click, its show delay running out, or a producer closing it.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

class CNotifyPopup : public CXTPPopupControl {
public:
    // The box shown in the popup; NULL once it is gone.
    CWnd* GetMessageBox() const;

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
