// The print preview with ten fixed zoom steps: a zoom list on its bar, and
// clicks on a page that zoom in (left) and out (right) one step. Its bar's
// buttons are icon buttons with tips; the printer can be set up from it, and
// the whole-page button brings the whole page back from a zoom.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#define MUPREVIEW_BAR 8436
#define MUPREVIEW_ZOOMLIST 8434
#define MUPREVIEW_SETUP 8435
#define MUPREVIEW_PAGES 8437
#define MUPREVIEW_BUTTONS 4
#define MUPREVIEW_STATES 10
// The whole-page state; the others show one page with scroll bars.
#define MUPREVIEW_WHOLEPAGE 0
#define MUPREVIEW_SMALLEST 9
#define MUPREVIEW_LARGEST 8

class CMUPreviewView : public CPreviewView {
    DECLARE_DYNCREATE(CMUPreviewView)
public:
    CMUPreviewView();

    // The list shows the states from the smallest up.
    static int ListPositionOf(int nState) { return (nState + 1) % MUPREVIEW_STATES; }
    static int StateAtPosition(int nPosition) { return (nPosition + MUPREVIEW_STATES - 1) % MUPREVIEW_STATES; }
    // The state's scale as numerator (cx) over denominator (cy).
    static CSize ScaleOf(int nState);
    // A left click steps up to the largest, a right click down to the smallest.
    static int StateAfterLeftClick(int nState);
    static int StateAfterRightClick(int nState);

    int GetZoomState() const { return static_cast<int>(m_nZoomState); }
    // The tip the bar's control nID shows; empty without one.
    CString GetTipOf(UINT nID) const;

protected:
    void SetScaledSize(UINT nPage) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnZoomListChosen();
    afx_msg void OnPagesButton();
    // The printer set up again: the preview starts anew with the choice.
    afx_msg void OnPrintSetup();
    // The preview closes and the previewed view prints, as the main window
    // would route the print command to it.
    afx_msg void OnPrintFromPreview();
    DECLARE_MESSAGE_MAP()

private:
    void ChangeState(int nState, UINT nPage, CPoint point);
    // The bar's placeholder control nID gives way; its rectangle stays.
    BOOL TakePlace(UINT nID, CRect& rc);
    BOOL CreateButtons();
    BOOL CreateTips();
    CComboBox m_zoomList;
    CMUIconButton m_buttons[MUPREVIEW_BUTTONS];
    CToolTipCtrl m_tips;
};
