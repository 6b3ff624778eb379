// The floating pane of the alert inspection: the fired alerts of a symbol,
// in a CAlertInspectFrame. It remembers whether the user asked to see it,
// apart from whether it is on screen now.
#pragma once

#include "tools/TextPane.h"

class CAlertTextPane : public CTextPane {
    DECLARE_DYNAMIC(CAlertTextPane)
public:
    CAlertTextPane() = default;

    // Floated in a CAlertInspectFrame and hidden.
    BOOL Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, const CFontSetting& font);

    BOOL IsShown() const { return m_bShown; }
    void SetShown(BOOL bShown) { m_bShown = bShown; }

private:
    BOOL m_bShown = FALSE;
};
