// The base of the windows in the news pane's split window: one protocol
// through which the split window and the pane drive them all, and the
// active child, which a click into a window makes it.
#pragma once

#include "pages/views/ChildPaneSplitWnd.h"

class CNewsChildWnd : public CChildPaneSplitWnd {
    DECLARE_DYNCREATE(CNewsChildWnd)
public:
    CNewsChildWnd() = default;

    // TRUE when the flag changed.
    virtual BOOL SetActive(BOOL bActive);
    virtual void InitialUpdate() {}
    virtual void OnFontChange() {}
    // The least height the split window may give the window.
    virtual int GetMinHeight() { return 0; }
    virtual void OnNewsChanged(BOOL) {}
    virtual void ResetContent() {}
    virtual void OnColorSetChange() {}
    virtual void DrawBackground(CDC* pDC, const CRect& rc);
    virtual void OnActiveChanged() {}

    BOOL IsActive() const { return m_bActive; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The colour of the owning main window's colour set.
    COLORREF GetColor(int nIndex, COLORREF crDefault);

private:
    BOOL m_bActive = FALSE;
};
