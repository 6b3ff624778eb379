// The thread's menu tracking: the bars in keyboard or menu mode, innermost
// last, and the nested loop over the thread's one GetMessage that feeds them
// keys and ends when they all have left. A control chosen inside ends the
// loop; it runs only when the popups and the loop are gone.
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
    BOOL IsTracking() const { return !m_bars.empty(); }
    CXTPCommandBar* Innermost() const { return m_bars.empty() ? nullptr : m_bars.back(); }
    BOOL Contains(const CXTPCommandBar* pBar) const;

    // Runs until pRoot leaves tracking; the chosen control's id, 0 when none.
    // *ppControl: the chosen control, still alive when its bar is.
    UINT Run(CXTPCommandBar* pRoot, HWND hwndOwner, UINT nFlags, CXTPControl** ppControl);
    BOOL IsRunning() const { return m_nLoops > 0; }
    // Ends tracking with pControl chosen; every tracked bar leaves.
    void Choose(CXTPControl* pControl);
    void CancelAll();

private:
    BOOL OnMessage(MSG& msg);
    BOOL IsTrackedWindow(HWND hwnd) const;

    std::vector<CXTPCommandBar*> m_bars;
    CXTPControl* m_pChosen = nullptr;
    UINT m_nChosenID = 0;
    int m_nLoops = 0;
    CModalLoop* m_pLoop = nullptr;
};
