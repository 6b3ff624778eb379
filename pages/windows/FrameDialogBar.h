// The frame manager's floating dialog bar: a tool window owned by the
// manager, captioned with a resource string. It shows only while a trade
// service is logged in and it holds a window to show: an empty bar would
// stand over the main window and take its clicks.
#pragma once

#include "platform/mfc.h"

class CFrameDialogBar : public CWnd {
public:
    CFrameDialogBar();

    BOOL Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID);
    UINT GetBarID() const { return m_nBarID; }
    void Show();
    void SetLoginState(BOOL bLoggedIn, LPCTSTR lpszTSID);
    BOOL IsLoggedIn() const { return m_bLoggedIn; }

private:
    BOOL HasContent() const;

    UINT m_nBarID;
    BOOL m_bLoggedIn;
    BOOL m_bShowWanted;
    CString m_strTSID;
};
