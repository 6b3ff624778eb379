// A floating window of the main window's panes: without a sizing border,
// and its close button only hides it; shown again it stays inside the work
// area.
#pragma once

#include "platform/kit.h"

class CKWPaneMiniWnd : public CXTPDockingPaneMiniWnd {
    DECLARE_DYNCREATE(CKWPaneMiniWnd)
public:
    BOOL Create(CWnd* pOwner, const CRect& rect) override;
    void OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton) override;
};
