// The tool bar that stands in for the menu bar; the simple version (type 1)
// offers neither the first three commands nor the trade popup 6260.
#pragma once

#include "frame/MUToolBar.h"

class CEazyToolBar : public CMUToolBar {
    DECLARE_SERIAL(CEazyToolBar)
public:
    BOOL OnControlsLoaded() override;
    // The commands the version type nVerType (the frame manager's) offers.
    void ApplyVersionType(int nVerType);
};
