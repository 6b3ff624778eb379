// Page 1 of the option sheet: the product whose option chain the pane
// shows and the futures arbitrage columns, which the working copy takes as
// soon as the box is clicked.
#pragma once

#include "modesettings/ModePropertyPage.h"

class COptionModeData;

class COptionDisplayPage : public CModePropertyPage {
public:
    COptionDisplayPage();

    void LoadData() override;
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnShowArbitrage();
    DECLARE_MESSAGE_MAP()

private:
    COptionModeData* GetWorkingCopy();
};
