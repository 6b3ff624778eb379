// The performance pane's first wizard page: the main symbol, typed or
// searched, whether the pane keeps it or follows its page, the symbol code
// shown, and the watch list with the rotation through it. A symbol shown
// for a copy without one, and the chosen list, are stored on Finish only.
#pragma once

#include "modesettings/pages/WizardSymbolPage.h"
#include "outside/muSymbol/ListID.h"

class CEffectModeData;

namespace wizpages {

class CEffectSymbolPage : public CWizardSymbolPage {
public:
    CEffectSymbolPage();

    void OnSelectWatchList() override;

protected:
    CModeData* GetSymbolModeData() const override;
    BOOL IsPageModeData(CModeData* pModeData) const override;
    void ReadChoices(CModeData* pModeData, Choices& choices) override;
    void WriteChoices(CModeData* pModeData, const Choices& choices) override;
    BOOL KeepsShownSymbol() const override { return FALSE; }
    void LoadWatchList() override;

private:
    void ShowWatchListName();

    CListID m_WatchListID;
};

} // namespace wizpages
