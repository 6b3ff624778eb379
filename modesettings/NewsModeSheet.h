// The news pane's settings sheet: it edits a copy of the pane's settings;
// its pages come later, so OK hands the copy back as it was.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "panes/news/NewsModeData.h"

class CNewsModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CNewsModeSheet)
public:
    explicit CNewsModeSheet(CWnd* pParent);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, CNewsModeData& copy);

    CModeData* GetModeData() override { return &m_data; }

private:
    CNewsModeData m_data;
};
