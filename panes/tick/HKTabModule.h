// What the Hong Kong page's tab modules change in a tick window they are
// made of: the mouse only ends the pane's drawing tool and shows the arrow,
// the tool data broadcast is ignored, and the page's fast tick repaints a
// shown module at once.
#pragma once

#include "panes/tick/TickNoToolChildWnd.h"

// The message map entries of such a module.
#define ON_HK_TAB_MODULE_MESSAGES()               \
    ON_MESSAGE(WM_SETCURSOR, OnModuleDefault)     \
    ON_MESSAGE(WM_LBUTTONDOWN, OnModuleLButton)   \
    ON_MESSAGE(WM_LBUTTONUP, OnModuleDefault)     \
    ON_MESSAGE(WM_LBUTTONDBLCLK, OnModuleDefault) \
    ON_MESSAGE(WM_RBUTTONDOWN, OnModuleDefault)   \
    ON_MESSAGE(WM_RBUTTONUP, OnModuleDefault)     \
    ON_MESSAGE(WM_RBUTTONDBLCLK, OnModuleDefault) \
    ON_MESSAGE(WM_MOUSEMOVE, OnModuleMouseMove)   \
    ON_MESSAGE(WM_ZUL_TOOLLISTCHANGE, OnModuleToolData) \
    ON_MESSAGE(WM_HK_PAGE_TICK, OnPageTick)

#define WM_HK_PAGE_TICK 0x659

template <class TBase>
class CHKTabModule : public TBase {
public:
    // The page's fast tick: a shown module repaints at once, a hidden one not.
    afx_msg LRESULT OnPageTick(WPARAM, LPARAM)
    {
        if (this->IsWindowVisible()) {
            this->Invalidate(TRUE);
            this->UpdateWindow();
        }
        return 0;
    }

protected:
    afx_msg LRESULT OnModuleDefault(WPARAM, LPARAM) { return this->Default(); }
    afx_msg LRESULT OnModuleLButton(WPARAM, LPARAM)
    {
        CTickNoToolChildWnd::ReleasePaneTool(this);
        return this->Default();
    }
    afx_msg LRESULT OnModuleMouseMove(WPARAM, LPARAM)
    {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return 0;
    }
    afx_msg LRESULT OnModuleToolData(WPARAM, LPARAM) { return 0; }
};
