// The news pane's settings sheet: it edits a copy of the pane's settings on
// its display page (layout, ticker speed, caption line); OK hands the
// edited copy back.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/NewsDisplayPage.h"
#include "panes/news/NewsModeData.h"

class CNewsModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CNewsModeSheet)
public:
    explicit CNewsModeSheet(CWnd* pParent);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, CNewsModeData& copy);

    CModeData* GetModeData() override { return &m_data; }
    CNewsModeData* GetNewsModeData() { return &m_data; }

private:
    CNewsModeData m_data;
    CNewsDisplayPage m_display;
};
