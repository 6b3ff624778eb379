/*
 * Reaches the sheet's settings through a checked cast of the page's sheet.
 */
#include "modesettings/TickSheetPage.h"

#include "modesettings/TickModeSheet.h"

CTickModeData* CTickSheetPage::GetTickModeData() const
{
    auto* pSheet = dynamic_cast<CTickModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetTickModeData() : NULL;
}
