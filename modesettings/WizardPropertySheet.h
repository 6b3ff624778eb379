// The settings wizard: a sheet in wizard mode over a working copy of every
// mode's settings, so the user may switch modes and pages without touching
// the pane; only Finish lets the caller copy the chosen mode's settings in.
#pragma once

#include "panes/ModeData.h"
#include "platform/mfc.h"

#include <array>
#include <memory>

class CPaneWnd;

#define WIZARD_MODE_COUNT 16

class CWizardPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CWizardPropertySheet)
public:
    // Finish on every page, in wizard mode.
    CWizardPropertySheet(LPCTSTR pszCaption, CWnd* pParent, UINT iSelectPage = 0);
    ~CWizardPropertySheet() override;

    // The working copy of mode 1 to 16; the fallback for any other number.
    CModeData* GetModeData(int nMode);
    CModeData* GetModeDataOfIndex(int nIndex) { return GetModeData(nIndex + 1); }

    // The target pane, whose settings of the chosen mode the copies start from.
    void InitSettings(CPaneWnd* pPaneWnd);
    void SetTargetPane(CPaneWnd* pPaneWnd) { m_pPaneWnd = pPaneWnd; }
    CPaneWnd* GetTargetPane() const { return m_pPaneWnd; }
    // Every mode from the default pane item, the chosen one from the pane.
    void ReloadSettings();
    // The working copy of the mode into the target pane's item, created
    // there when the item has none of that mode.
    void ApplyToPane(int nMode);

    // The chosen mode - 1; -1 while none is chosen.
    int m_nModeIndex = -1;

private:
    std::array<std::unique_ptr<CModeData>, WIZARD_MODE_COUNT> m_modes;
    CModeData m_fallback;
    CPaneWnd* m_pPaneWnd = NULL;
};
