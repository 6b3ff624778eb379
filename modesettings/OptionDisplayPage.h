// Page 1 of the option sheet: the product whose option chain the pane
// shows. It edits nothing yet, so the copy passes through unchanged.
#pragma once

#include "modesettings/ModePropertyPage.h"

class COptionDisplayPage : public CModePropertyPage {
public:
    COptionDisplayPage();

    void LoadData() override;
    BOOL OnInitDialog() override;
};
