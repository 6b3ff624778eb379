// The schedule dialog's task panel: the kit's panel, but folding or unfolding
// an exchange also clicks its selected symbol type again, so the list keeps
// showing the type the panel shows selected.
#pragma once

#include "platform/kit/XTPTaskPanel.h"

class CScheduleTaskPanel : public CXTPTaskPanel {
    DECLARE_DYNAMIC(CScheduleTaskPanel)

protected:
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
