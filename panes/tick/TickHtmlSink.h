// The tick pane's one window for the HTML information pages of its
// sub-windows; they show their pages through it.
#pragma once

#include "platform/mfc.h"

class CTickHtmlSink : public CWnd {
    DECLARE_DYNCREATE(CTickHtmlSink)
public:
    // Passed to the page control once there is one.
    void SetNoFocus(BOOL bNoFocus) { m_bNoFocus = bNoFocus; }
    BOOL IsNoFocus() const { return m_bNoFocus; }

private:
    BOOL m_bNoFocus = FALSE;
};
