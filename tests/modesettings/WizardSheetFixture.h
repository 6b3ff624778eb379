// The settings wizard's sheet and first page for one run, and the steps a
// person takes on the pages.
#pragma once

#include "modesettings/wizard/WizardNavigation.h"
#include "modesettings/wizard/WizardPage.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muUI/VerticalTab.h"
#include "panes/PaneItem.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "tests/modesettings/ModeSettingsDesktop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The settings wizard over the simulated market, with the TW pack, and what
// a person does on its pages.
class CWizardSheetFixture : public CModeSettingsDesktop {
protected:
    void TearDown() override
    {
        GetDefaultPaneItem()->SetDefault();
        CModeSettingsDesktop::TearDown();
    }

    // As the pane menu starts the wizard of mode NINDEX + 1: defaults, page 0
    // and the mode's pages, the first of them shown.
    void StartOn(int nIndex, bool bWithPages)
    {
        m_pSheet = std::make_unique<CWizardPropertySheet>("", nullptr);
        m_pPage = std::make_unique<CWizardPage>();
        m_pSheet->m_nModeIndex = nIndex;
        m_pSheet->InitSettings(NULL);
        if (bWithPages)
            m_pPage->AddToSheet(*m_pSheet);
        else
            m_pSheet->AddPage(m_pPage.get());
    }
    INT_PTR Run(const std::function<void(HWND)>& step)
    {
        return m_run.Run([&] { return m_pSheet->DoModal(); }, step);
    }
    HWND Page() const { return m_pSheet->GetActivePage()->GetSafeHwnd(); }
    void Press(int nID) { m_pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    // A click on one of the page's own controls, as the control reports it.
    void Click(int nID)
    {
        ::SendMessage(Page(), WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(Page(), nID)));
    }
    void Step(int nStep) { ::SendMessage(Page(), WM_LBUTTONDOWN, 0, MAKELPARAM(nStep, 0)); }
    void SetButton(int nID, bool bOn)
    {
        HWND hItem = ::GetDlgItem(Page(), nID);
        ::SendMessage(hItem, BM_SETCHECK, bOn ? BST_CHECKED : BST_UNCHECKED, 0);
        ::SendMessage(Page(), WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hItem));
    }
    void Choose(int nID, int nItem)
    {
        HWND hItem = ::GetDlgItem(Page(), nID);
        ::SendMessage(hItem, CB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
        ::SendMessage(Page(), WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hItem));
    }
    std::vector<CString> ComboTexts(int nID) const
    {
        std::vector<CString> texts;
        HWND hCombo = ::GetDlgItem(Page(), nID);
        const int nCount = static_cast<int>(::SendMessage(hCombo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < nCount; ++i) {
            char szText[128] = {};
            ::SendMessage(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(szText));
            texts.push_back(szText);
        }
        return texts;
    }
    int ComboSel(int nID) const
    {
        return static_cast<int>(::SendMessage(::GetDlgItem(Page(), nID), CB_GETCURSEL, 0, 0));
    }
    CString Text(int nID) const
    {
        char szText[512] = {};
        ::GetWindowText(::GetDlgItem(Page(), nID), szText, sizeof szText);
        return szText;
    }
    CString SheetText(int nID) const
    {
        char szText[128] = {};
        ::GetWindowText(::GetDlgItem(m_pSheet->GetSafeHwnd(), nID), szText, sizeof szText);
        return szText;
    }
    bool Visible(int nID) const { return ::IsWindowVisible(::GetDlgItem(m_pSheet->GetSafeHwnd(), nID)) != FALSE; }
    CRect SheetRect(int nID) const
    {
        CRect rect;
        ::GetWindowRect(::GetDlgItem(m_pSheet->GetSafeHwnd(), nID), &rect);
        return rect;
    }
    CVerticalTab* StepTab() const
    {
        return dynamic_cast<CVerticalTab*>(CWnd::FromHandlePermanent(::GetDlgItem(Page(), WIZARD_STEP_TAB)));
    }
    void Save(const char* pszName)
    {
        ::RedrawWindow(m_pSheet->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(m_pSheet->GetSafeHwnd(), std::string("modesettings/") + pszName);
    }

    std::unique_ptr<CWizardPropertySheet> m_pSheet;
    std::unique_ptr<CWizardPage> m_pPage;
    zultest::CDialogRun m_run;
};
