// The dock bar at a main window's bottom that hosts the scrolling news bar; it
// docks at the bottom only and is as wide as the work area.
#pragma once

#include "pages/windows/SizingDialogBar.h"

class CNewsBarHost : public CSizingDialogBar {
public:
    CNewsBarHost();
    ~CNewsBarHost() override;

    // Docked and hidden; the main window passes title 44302 and bar 59431.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);

    CSize GetFloatingSize() const override { return m_sizeFloating; }
    void SetFloatingSize(int cx, int cy) override { m_sizeFloating = CSize(cx, cy); }
    BOOL OnFrameClose() override { return TRUE; }
};
