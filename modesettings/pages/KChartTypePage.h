// The wizard's second K-line page: the main chart's kind and coordinate,
// the O/X box unit, size and reversal, the line count of the three-line
// break and the symbol the comparison kind compares with, which is stored
// the moment it resolves.
#pragma once

#include "modesettings/SymbolEditInput.h"
#include "modesettings/pages/KChartWizardPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/mfc/ToolTipCtrl.h"


namespace wizpages {

class CKChartTypePage : public CKChartWizardPage {
public:
    CKChartTypePage();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL SaveData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

    // The text, or the symbol search for an empty one, as the compared
    // symbol of every frequency; FALSE when nothing was taken.
    BOOL LookupCompareSymbol(const CString& strText);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowChartType();
    void ShowOXParams();
    void ShowLineCount();
    void ShowCompareSymbol();
    void ReadChartType();

    CComboBox m_comboUnit;
    CMUIconButton m_btnSearch;
    CMUSpinBox m_spinBox;
    CMUSpinBox m_spinReversal;
    CMUSpinBox m_spinLines;
    CToolTipCtrl m_toolTip;
    CSymbolEditInput m_compareEdit;
    CString m_strTitle;
    int m_nChartType = 0;
    int m_nCoord = 1;
    int m_nUnit = 0;
    int m_nBox = 0;
    int m_nReversal = 0;
    int m_nLines = 3;
};

} // namespace wizpages
