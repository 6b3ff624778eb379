// The menu bar: the top items of a menu resource as popups, opened by a
// click, by Alt or F10 and the arrows, or by Alt and a mnemonic. It takes
// the frame's place of the Win32 menu.
#pragma once

#include "platform/kit/XTPToolBar.h"

class CXTPMenuBar : public CXTPToolBar {
    DECLARE_DYNCREATE(CXTPMenuBar)
public:
    CXTPMenuBar();

    // The menu resource's items as the bar's controls, replacing them.
    virtual BOOL LoadMenuBar(UINT nIDResource);
    UINT GetCurrentMenuResource() const { return m_nIDResource; }

    BOOL OnTrackKey(UINT message, UINT nChar, LPARAM lParam) override;

protected:
    UINT m_nIDResource;
};
