// What the tick sheet's pages share: the sheet's settings copy.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "platform/kit.h"

class CTickModeData;

class CTickSheetPage : public CModePropertyPage {
public:
    explicit CTickSheetPage(UINT nIDTemplate) : CModePropertyPage(nIDTemplate) {}

    // The copy of the sheet that holds the page; NULL outside one.
    CTickModeData* GetTickModeData() const;
};
