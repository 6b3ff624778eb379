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
    // The copy of mode NMODE of the wizard that holds PPAGE; NULL outside a
    // wizard.
    template <class TData>
    static TData* GetPageModeData(const CWnd* pPage, int nMode)
    {
        auto* pSheet = pPage != NULL ? dynamic_cast<CWizardPropertySheet*>(pPage->GetParent()) : NULL;
        return pSheet != NULL ? dynamic_cast<TData*>(pSheet->GetModeData(nMode)) : NULL;
    }

    // The target pane, whose settings of the chosen mode the copies start from.
    void InitSettings(CPaneWnd* pPaneWnd);
    void SetTargetPane(CPaneWnd* pPaneWnd) { m_pPaneWnd = pPaneWnd; }
    CPaneWnd* GetTargetPane() const { return m_pPaneWnd; }
    // Every mode from the default pane item, the chosen one from the pane.
    void ReloadSettings();
    // The working copy of the mode into the target pane's item, created
    // there when the item has none of that mode.
    void ApplyToPane(int nMode);

    // The page's settings from, and back into, the working copy of the
    // chosen mode; a page of another mode's class ignores it.
    virtual BOOL LoadPage(CPropertyPage* pPage);
    virtual void SavePage(CPropertyPage* pPage);

    // The chosen mode - 1; -1 while none is chosen.
    int m_nModeIndex = -1;

protected:
    // A step of a page's step strip arrives with key flags 0 and the step as
    // x: the step's page, or Finish for the step after the last page.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    std::array<std::unique_ptr<CModeData>, WIZARD_MODE_COUNT> m_modes;
    CModeData m_fallback;
    CPaneWnd* m_pPaneWnd = NULL;
};
