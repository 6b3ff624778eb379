// The tick pane's first wizard page: the symbol, taken into the working copy
// the moment it resolves or is shown for a copy without one, the watch list,
// chosen into the copy at once, and the rotation through the list.
#pragma once

#include "modesettings/pages/WizardSymbolPage.h"

class CTickModeData;

namespace wizpages {

class CTickSymbolPage : public CWizardSymbolPage {
public:
    CTickSymbolPage();

    void OnSelectWatchList() override;

protected:
    CModeData* GetSymbolModeData() const override;
    BOOL IsPageModeData(CModeData* pModeData) const override;
    void ReadChoices(CModeData* pModeData, Choices& choices) override;
    void WriteChoices(CModeData* pModeData, const Choices& choices) override;
    BOOL KeepsShownSymbol() const override { return TRUE; }
    void LoadWatchList() override;

private:
    CTickModeData* GetSheetModeData() const;
};

} // namespace wizpages
