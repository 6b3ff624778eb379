// A sub-window that hosts the window of a Hong Kong page. The tick pane
// knows it by class: page messages reach the page through its own window,
// and the page's tool window serves as the pane's.
#pragma once

#include "panes/tick/TickChildWnd.h"

class CTickHKWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickHKWnd)
public:
    // NULL while the hosted page has no window.
    CWnd* GetPageWnd() const { return m_pPageWnd; }
    void SetPageWnd(CWnd* pPageWnd) { m_pPageWnd = pPageWnd; }

private:
    CWnd* m_pPageWnd = NULL;
};
