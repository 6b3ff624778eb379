// The window of mode 0, a pane with no mode yet: it names the mode in a
// frame that blinks once a second and asks for a mode on a click or Enter.
// It holds no data, so it does not listen to the quote hub.
#pragma once

#include "panes/PaneWnd.h"

#define WM_SYSTEM_FONTS_CHANGED 0x609

class CUnassignedPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CUnassignedPaneWnd)
public:
    static constexpr UINT_PTR ID_BLINK_TIMER = 1;

    void DrawPane(CDC* pDC) override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    int Print(CDC* pDC, int nScale) override;
    virtual void DrawCaption(CDC* pDC, BOOL bBlink);

    // The largest of sizes 10, 20 and 32 whose caption fits two thirds of
    // the width; 10 when none does, 0 without a pane item.
    int PickCaptionFont(CDC* pDC);
    int GetCaptionSize() const { return m_nCaptionSize; }
    BOOL GetBlink() const { return m_bBlink; }

protected:
    BOOL WantsQuoteNotifications() override { return FALSE; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnSystemFontsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString GetCaption();
    void RequestModeChoice();

    BOOL m_bBlink = FALSE;
    int m_nCaptionSize = 0;
};
