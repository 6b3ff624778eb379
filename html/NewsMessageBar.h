// The floating news article bar of a main window, in a CMuDockFrame that
// never docks; its size is the floating size whatever length the frame
// offers.
#pragma once

#include "pages/windows/SizingDialogBar.h"

class CNewsMessageBar : public CSizingDialogBar {
public:
    CNewsMessageBar();
    ~CNewsMessageBar() override;

    // Floated and hidden; the main window passes title 44301 and bar 59429.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);
    // The save dialog is open: headlines reaching the main window wait.
    BOOL IsSaving() const { return FALSE; }

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    CSize GetFloatingSize() const override { return m_sizeFloating; }
    void SetFloatingSize(int cx, int cy) override { m_sizeFloating = CSize(cx, cy); }
    BOOL OnFrameClose() override { return TRUE; }

protected:
    // Command 9593, also sent by the main window: the floating frame closes,
    // which hides the bar.
    afx_msg void OnCloseBar();
    DECLARE_MESSAGE_MAP()
};
