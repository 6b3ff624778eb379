// The marker of a status bar's rotating notice: a hidden child whose
// visibility says that the notice shows, with the notice's text and place;
// its timer ends the notice.
#pragma once

#include "platform/kit.h"

// Posted to the bar: wParam 0 paints the notice, 1 ends it.
#define WM_ZUL_STATUSNOTICE 0x7E7

class CStatusNoticeWnd : public CXTPStatusBarPaneWnd {
    DECLARE_DYNAMIC(CStatusNoticeWnd)
public:
    CStatusNoticeWnd();

    // Marker timer 1 runs this long: the time a notice shows.
    static const UINT kShowMillis = 10000;

    BOOL IsShowing() const { return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0; }
    // Shows the marker with the notice, its timer running for a text.
    void Start(const CString& strText, int nLeft, int nRight);
    void Stop();

    CString m_strText;
    int m_nLeft;
    int m_nRight;
    BOOL m_bPaintRequested;
    BOOL m_bActive;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};
