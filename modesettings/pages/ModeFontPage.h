// The last wizard page of a mode whose fonts and title switch are all it
// sets: the font size, the text and digit faces and whether the pane shows
// its title. Each mode's page names its controls and reads its own class.
#pragma once

#include "modesettings/pages/ModeFontControls.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/Button.h"

namespace wizpages {

class CModeFontPage : public CWizardSettingsPage {
public:
    struct Ids {
        int nFontSize;
        int nShowTitle;
        int nTextFace;
        int nDigitFace;
    };

    CModeFontPage(UINT nIDTemplate, int nStep, int nMode, const Ids& ids);

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    // The mode's own settings class, and its title switch.
    virtual BOOL IsOwnClass(CModeData* pModeData) const = 0;
    virtual int GetShowTitleOf(CModeData* pModeData) const = 0;
    virtual void SetShowTitleOf(CModeData* pModeData, int bShowTitle) const = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    int m_nMode;
    Ids m_ids;
    CModeFontControls m_fonts;
    CButton m_btnShowTitle;
    int m_bShowTitle = 0;
};

// The page of the settings class TDATA, whose title switch it edits.
template <class TData>
class CModeFontPageOf : public CModeFontPage {
public:
    using CModeFontPage::CModeFontPage;

protected:
    BOOL IsOwnClass(CModeData* pModeData) const override { return dynamic_cast<TData*>(pModeData) != NULL; }
    int GetShowTitleOf(CModeData* pModeData) const override { return static_cast<TData*>(pModeData)->GetShowTitle(); }
    void SetShowTitleOf(CModeData* pModeData, int bShowTitle) const override
    {
        static_cast<TData*>(pModeData)->SetShowTitle(bShowTitle);
    }
};

} // namespace wizpages
