// The floating notice bar of a main window: the login server's notice page,
// in a CMuDockFrame that never docks, a third of the work area in size.
#pragma once

#include "pages/windows/SizingDialogBar.h"

class CNoticeBar : public CSizingDialogBar {
public:
    CNoticeBar();
    ~CNoticeBar() override;

    // Floated and hidden; the main window passes title 44302 and bar 59430.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);

};
