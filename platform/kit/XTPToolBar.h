// A tool bar: buttons from a tool-bar resource or a list of commands, each
// offered to the site as WM_XTP_CREATECONTROL first, docked in the frame's
// dock bars or floating in a mini frame.
#pragma once

#include "platform/kit/XTPCommandBar.h"

class CXTPToolBar : public CXTPCommandBar {
    DECLARE_DYNCREATE(CXTPToolBar)
public:
    CXTPToolBar();

    // The bar's window, a child of pParent; dwStyle its window styles and CBRS_* bits.
    virtual BOOL CreateToolBar(DWORD dwStyle, CWnd* pParentWnd, UINT nID = AFX_IDW_TOOLBAR);

    // The controls of the resource's buttons, in order, replacing the bar's.
    virtual BOOL LoadToolBar(UINT nIDResource, BOOL bLoadIcons = TRUE);
    // The same for a list of commands (0 begins a group).
    virtual BOOL SetButtons(const UINT* pButtons, int nCount);

    // The sides (xtpFlagAlign*) and xtpFlagFloating the bar may take; the
    // command bars dock it nowhere else.
    void EnableDocking(DWORD dwFlags);
    BOOL CanDock(XTPBarPosition barPosition) const;

    BOOL IsBuiltIn() const { return m_bBuiltIn; }
    void SetBuiltIn(BOOL bBuiltIn) { m_bBuiltIn = bBuiltIn; }

protected:
    BOOL AddButtons(const UINT* pButtons, int nCount);

    BOOL m_bBuiltIn;
};
