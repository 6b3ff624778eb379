// The dock bar that examines alerts: it remembers whether the user asked to see
// it, apart from whether it is on screen now.
#pragma once

#include "html/MuDockFrame.h"

class CAlertInspectFrame : public CMuDockFrame {
    DECLARE_DYNAMIC(CAlertInspectFrame)
public:
    CAlertInspectFrame() = default;

    BOOL IsShown() const { return m_bShown; }
    void SetShown(BOOL bShown) { m_bShown = bShown; }

private:
    BOOL m_bShown = FALSE;
};
