// The dialog bars that float in a CMuDockFrame or dock at a main window's
// bottom: each keeps a docked and a floating size, and the frame asks it for
// the floating size, gives it the size a resize ends with, and tells it
// before it hides the bar.
#pragma once

#include "pages/controls/DockDialogBar.h"

class CMuDockFrame;

class CSizingDialogBar : public CDockDialogBar {
    DECLARE_DYNAMIC(CSizingDialogBar)
public:
    CSizingDialogBar();
    ~CSizingDialogBar() override;

    CSize GetFloatSize() const override { return m_sizeFloating; }
    void SetFloatSize(CSize size) override { m_sizeFloating = size; }
    BOOL OnCloseFloat() override { return TRUE; }

    CSize GetDockedSize() const { return m_sizeDocked; }
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override { return CalcSizingLayout(nLength, dwMode); }
    // The floating frame the bar sits in; NULL while docked.
    CMuDockFrame* GetDockFrame() const;

protected:
    // The bar from the shared template, titled with string nTitleID.
    BOOL CreateBar(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);
    // Docked at pFrame's bottom and hidden, as wide as the work area and a
    // fifth of its height, docked and floating alike.
    BOOL CreateBottomBar(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);
    // Floating in a CMuDockFrame and hidden, sized to nNum / nDen of the
    // work area's width and height; the docked size follows the floating.
    BOOL CreateFloatingBar(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont, CSize sizeNum, CSize sizeDen);
    // The work area of the monitor nearest to the window; empty without one.
    static CRect GetWorkAreaOf(CWnd* pWnd);

    // The sizing every bar follows: docked, the docked size (stretched to
    // the edge when asked); floating, a length offered by the frame becomes
    // the floating width or height (and the docked one with the follow
    // flag), and the controls are laid out for the answer.
    CSize CalcSizingLayout(int nLength, DWORD dwMode);
    // Before the docked size is answered without stretching.
    virtual void FitToView() {}
    // The docked width becomes the view's, and the controls follow; nothing
    // without a view.
    void FitDockedWidthTo(CWnd* pView);
    virtual void LayoutControls(int cx, int cy) {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The floating frame forgets the bar as it goes.
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CSize m_sizeDocked;
    CSize m_sizeFloating;
    BOOL m_bFollowFloating;
};
