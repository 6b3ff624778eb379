// The wizard's first K-line page: the chart's symbol and watch list, taken
// into the working copy the moment they are chosen, and the lock, the bar
// frequency, grid, line width, rotation and display switches, written on
// Finish. Leaving the page writes the frequency at once, so the overlay and
// sub-chart pages show it.
#pragma once

#include "modesettings/SymbolEditInput.h"
#include "modesettings/pages/KChartWizardPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"


namespace wizpages {

class CKChartGeneralPage : public CKChartWizardPage {
public:
    CKChartGeneralPage();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL SaveData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

    // The typed text, or the symbol search for an empty one, resolved and
    // stored; FALSE when nothing was taken.
    BOOL LookupSymbol(const CString& strInput);
    void OnChooseWatchList();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowSymbol();
    void ResetToDefaultSymbol();
    void ShowWatchList();
    void FillFrequencyCombo();
    void ShowTitle(const CString& strTitle);

    CComboBox m_comboFreq;
    CMuLineWidthComboBox m_comboLineWidth;
    CMUIconButton m_btnSearch;
    CMUSpinBox m_spinCycle;
    CToolTipCtrl m_toolTip;
    CSymbolEditInput m_symbolEdit;
    CString m_strTitle;
    int m_bLock = 0;
    int m_bGrid = 0;
    int m_bRotate = 0;
    int m_bSymbolID = 0;
    int m_bHighLow = 0;
    BYTE m_bInspect = 0;
    int m_nLineWidth = 15;
    int m_nFreq = 18;
    int m_nCycle = 5;
};

} // namespace wizpages
