// The tick pane's first wizard page: the symbol, typed or searched and taken
// into the working copy the moment it resolves, whether the pane keeps it or
// follows its page, the watch list, and the rotation through the list's
// symbols with its interval.
#pragma once

#include "modesettings/SymbolEditInput.h"
#include "modesettings/pages/TickWizardPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/mfc/ToolTipCtrl.h"

namespace wizpages {

class CTickSymbolPage : public CTickWizardPage {
public:
    CTickSymbolPage();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

    // The typed text, or the symbol search for an empty one, resolved into
    // the page and the copy; FALSE when nothing was taken.
    BOOL ApplySymbolInput(const CString& strInput);
    void OnSearchSymbol();
    void OnSelectWatchList();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowSymbol();
    void ShowWatchListName();
    BOOL IsInputUnchanged(const CString& strText) const { return strText.CompareNoCase(m_strSymbolTitle) == 0; }

    CMUIconButton m_btnSearch;
    CToolTipCtrl m_toolTip;
    CMUSpinBox m_spinCycle;
    CSymbolEditInput m_symbolEdit;
    CString m_strSymbol;
    CString m_strSymbolTitle;
    int m_nSymbolCycleTime = 5;
    int m_nLockSymbol = 0;
    int m_bSymbolRotate = 0;
    int m_bShowSymbolID = 0;
};

} // namespace wizpages
