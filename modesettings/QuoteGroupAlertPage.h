// Page 2 of the quote sheet: the symbol groups, alert cues and alert
// condition the quote table watches. Its window is the template's; it edits
// nothing yet, so the copy's groups and alerts pass through unchanged.
#pragma once

#include "modesettings/ModePropertyPage.h"

class CQuoteGroupAlertPage : public CModePropertyPage {
public:
    CQuoteGroupAlertPage();
};
