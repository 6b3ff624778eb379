// The container of the navigator/help pane: its caption buttons follow the
// selected pane's options and hide permission, its close button hides the
// pane, and its title shows only while the container is wider than the
// strip the pane last collapsed to.
#pragma once

#include "platform/kit.h"

class CKWPaneTabbedContainer : public CXTPDockingPaneTabbedContainer {
    DECLARE_DYNCREATE(CKWPaneTabbedContainer)
public:
    CKWPaneTabbedContainer();

    // The window rectangle before the pane collapsed; empty when none.
    const CRect& GetRememberedRect() const { return m_rcRemembered; }
    void SetRememberedRect(const CRect& rect) { m_rcRemembered = rect; }

    BOOL IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton) override;
    void OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton) override;
    // Close tells whether it closes the pane or, where the pane may not
    // hide, only hides it to its strip.
    CString GetCaptionButtonTooltip(CXTPDockingPaneCaptionButton* pButton) override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CRect m_rcRemembered;
};
