// The option pane's settings sheet over a copy of the pane's settings; its
// one page names the product and switches the futures arbitrage columns.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/OptionDisplayPage.h"
#include "panes/option/OptionModeData.h"

class COptionModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(COptionModeSheet)
public:
    explicit COptionModeSheet(CWnd* pParent);

    CModeData* GetModeData() override { return &m_data; }

private:
    COptionModeData m_data;
    COptionDisplayPage m_pageDisplay;
};
