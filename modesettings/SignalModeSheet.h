// The signal pane's settings sheet: it edits a copy of the pane's settings;
// its pages come later, so OK hands the copy back as it was.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "panes/signal/SignalModeData.h"

class CSignalModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CSignalModeSheet)
public:
    explicit CSignalModeSheet(CWnd* pParent);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, CSignalModeData& copy);

    CModeData* GetModeData() override { return &m_data; }

private:
    CSignalModeData m_data;
};
