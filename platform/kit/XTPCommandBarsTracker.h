// The thread's menu tracking: the bars in keyboard or menu mode, innermost
// last, and the nested loop over the thread's one GetMessage that feeds them
// keys and ends when they all have left. A control chosen inside ends the
// loop; it runs only when the popups and the loop are gone. A press outside
// the bars ends the loop and lands once the loop has handed back, so that
// what it does (a close box, a dialog's button) never takes away a window the
// loop still uses; so does a close posted to the window the menus belong to.
// A bar that goes while a loop runs over it ends the loop, which then leaves
// it alone.
#pragma once

#include "platform/user/Messages.h"

#include <vector>

class CModalLoop;
class CXTPCommandBar;
class CXTPControl;

class CXTPCommandBarsTracker {
public:
    static CXTPCommandBarsTracker* Get();

    void Add(CXTPCommandBar* pBar);
    void Remove(CXTPCommandBar* pBar);
    // A bar being deleted: it leaves tracking, and every loop it roots, with
    // those inside them, ends choosing nothing.
    void Forget(CXTPCommandBar* pBar);
    BOOL IsTracking() const { return !m_bars.empty(); }
    CXTPCommandBar* Innermost() const { return m_bars.empty() ? nullptr : m_bars.back(); }
    BOOL Contains(const CXTPCommandBar* pBar) const;

    // Runs until pRoot leaves tracking; the chosen control's id, 0 when none
    // (also when pRoot was deleted meanwhile). *ppControl: the chosen control,
    // still alive when its bar is.
    UINT Run(CXTPCommandBar* pRoot, HWND hwndOwner, UINT nFlags, CXTPControl** ppControl);
    BOOL IsRunning() const { return !m_runs.empty(); }
    // Ends tracking with pControl chosen; every tracked bar leaves.
    void Choose(CXTPControl* pControl);
    void CancelAll();

private:
    // A running loop, outermost first; pRoot is cleared when the bar is deleted.
    struct CRun {
        CXTPCommandBar* pRoot;
        CModalLoop* pLoop;
        HWND hwndOwner;
    };

    BOOL OnMessage(MSG& msg);
    static BOOL IsFrameShortcut(const CXTPCommandBar* pBar, const MSG& msg);
    BOOL IsTrackedWindow(HWND hwnd) const;
    // HWND is a window the menus were opened for, or holds one of their bars.
    BOOL HoldsMenus(HWND hwnd) const;

    std::vector<CXTPCommandBar*> m_bars;
    CXTPControl* m_pChosen = nullptr;
    UINT m_nChosenID = 0;
    std::vector<CRun> m_runs;
    CModalLoop* m_pLoop = nullptr;
};
