// What the wizard's symbol pages share (the tick board's and the performance
// chart's): the symbol, typed or searched, whether the pane keeps it or
// follows its page, whether it shows the code, the watch list and the
// rotation through its symbols with the interval.
#pragma once

#include "modesettings/SymbolEditInput.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/mfc/ToolTipCtrl.h"

namespace wizpages {

class CWizardSymbolPage : public CWizardSettingsPage {
public:
    // The two check boxes stand in other places on each mode's template.
    struct Layout {
        UINT nTemplate;
        int nRotateID;
        int nShowSymbolIDID;
    };
    explicit CWizardSymbolPage(const Layout& layout);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL SaveData() override { return CommitByExchange(); }
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

    // The typed text, or the symbol search for an empty one, resolved into
    // the page and the copy; FALSE when nothing was taken.
    BOOL ApplySymbolInput(const CString& strInput);
    void OnSearchSymbol();
    virtual void OnSelectWatchList() = 0;

protected:
    // The page's choices as its mode's settings name them.
    struct Choices {
        int bShowSymbolID = 0;
        int bRotate = 0;
        int nCycleTime = 5;
        int nLockSymbol = 0;
    };
    // The wizard's copy of the page's mode; NULL outside the wizard.
    virtual CModeData* GetSymbolModeData() const = 0;
    // Whether the settings are of the page's mode; the page leaves others.
    virtual BOOL IsPageModeData(CModeData* pModeData) const = 0;
    virtual void ReadChoices(CModeData* pModeData, Choices& choices) = 0;
    // The interval is written only while the rotation is on.
    virtual void WriteChoices(CModeData* pModeData, const Choices& choices) = 0;
    // Whether a symbol shown for a copy without one goes into it at once.
    virtual BOOL KeepsShownSymbol() const = 0;
    // The watch list the page shows, taken from the copy when it loads.
    virtual void LoadWatchList() = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    static constexpr int LIST_NAME_EDIT = 1122;

private:
    void ShowSymbol();
    BOOL IsInputUnchanged(const CString& strText) const { return strText.CompareNoCase(m_strSymbolTitle) == 0; }

    Layout m_layout;
    CMUIconButton m_btnSearch;
    CToolTipCtrl m_toolTip;
    CMUSpinBox m_spinCycle;
    CSymbolEditInput m_symbolEdit;
    CString m_strSymbol;
    CString m_strSymbolTitle;
    Choices m_choices;
};

} // namespace wizpages
