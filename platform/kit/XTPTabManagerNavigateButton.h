// A button at the far end of a tab header: scroll left, scroll right or
// close. Its flags say whether it shows never, when the tabs overflow
// (for close: while there is a tab), or always.
#pragma once

#include "platform/core/Rect.h"

class CXTPTabManager;

class CXTPTabManagerNavigateButton {
public:
    CXTPTabManagerNavigateButton(CXTPTabManager* pManager, UINT nID, int nFlags);

    UINT GetID() const { return m_nID; }
    void SetFlags(int nFlags);
    int GetFlags() const { return m_nFlags; }

    // Empty while the button does not show.
    CRect GetRect() const { return m_rcButton; }
    BOOL IsVisible() const { return !m_rcButton.IsRectEmpty(); }
    // A scroll button that has nowhere to go is shown disabled.
    BOOL IsEnabled() const { return m_bEnabled; }

protected:
    friend class CXTPTabPaintManager;

    CXTPTabManager* m_pManager;
    UINT m_nID;
    int m_nFlags;
    CRect m_rcButton;
    BOOL m_bEnabled;
};
