// The settings wizard as the pane frame and the main window run it.
#include "panes/ModeWizard.h"

#include "modesettings/wizard/WizardPage.h"
#include "modesettings/wizard/WizardPropertySheet.h"

static_assert(IModeWizard::kModeCount == WIZARD_MODE_COUNT, "the wizard holds a copy of every mode");

namespace {

// Runs the property sheet behind the IModeWizard interface, so callers need no sheet or page
// classes. Callers count modes from 1, the sheet from 0.
class CModeWizardEntry : public IModeWizard {
public:
    explicit CModeWizardEntry(CWnd* pOwner) : m_sheet("", pOwner) {}

    int Run(Start start, int nStartMode, CPaneWnd* pPaneWnd) override
    {
        // Mode 3 becomes index 2; 0 or a number past the last mode becomes -1, no mode chosen.
        const int nIndex = nStartMode >= 1 && nStartMode <= WIZARD_MODE_COUNT ? nStartMode - 1 : -1;
        if (start == Start::FromPane) {
            m_sheet.m_nModeIndex = nIndex;
            m_sheet.InitSettings(pPaneWnd);
            // Set again so the requested mode holds whatever InitSettings leaves in the index.
            m_sheet.m_nModeIndex = nIndex;
            m_sheet.AddPage(&m_page);
        } else if (start == Start::ModeSettings) {
            // Here the settings are read before the index is set, unlike in the other two starts.
            m_sheet.InitSettings(pPaneWnd);
            m_sheet.m_nModeIndex = nIndex;
            m_page.AddToSheet(m_sheet);
        } else {
            m_sheet.m_nModeIndex = nIndex;
            m_sheet.InitSettings(pPaneWnd);
            m_page.AddToSheet(m_sheet);
        }
        if (m_sheet.DoModal() != ID_WIZFINISH)
            return 0;
        const int nMode = m_sheet.m_nModeIndex + 1;
        // An index of -1 comes out as 0, the same answer as a cancelled wizard.
        return nMode >= 1 && nMode <= WIZARD_MODE_COUNT ? nMode : 0;
    }

    void SetTargetPane(CPaneWnd* pPaneWnd) override { m_sheet.SetTargetPane(pPaneWnd); }
    void ApplyToPane(int nMode) override { m_sheet.ApplyToPane(nMode); }

private:
    CWizardPropertySheet m_sheet;
    CWizardPage m_page;
};

// The initializer registers the factory during static initialization; the variable exists only for
// that.
const BOOL s_bRegistered =
    IModeWizard::Register([](CWnd* pOwner) -> std::unique_ptr<IModeWizard> { return std::make_unique<CModeWizardEntry>(pOwner); });

} // namespace
