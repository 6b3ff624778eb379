// The multi-chart's last wizard page: the grid of charts, paging through
// the list, the symbol every chart marks, the volume chart, the line width
// and the fonts. The marked symbol's edit is the multi-chart sheet's.
#pragma once

#include "modesettings/MarkSymbolInput.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "platform/mfc/ComboBox.h"

namespace wizpages {

class CMultiChartLayoutPage : public CWizardSettingsPage {
public:
    CMultiChartLayoutPage();

    BOOL OnInitDialog() override;
    // An edit whose text resolves to no symbol keeps the page, mark or not.
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

    const CString& GetMarkSymbol() const { return m_mark.GetSymbol(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void OnChoice(int nID, UINT nCode);

    CComboBox m_cbFontSize;
    CMUIconButton m_btnSearch;
    CMUSpinBox m_spinCycle;
    CMUSpinBox m_spinRows;
    CMUSpinBox m_spinCols;
    CMarkSymbolInput m_mark;
    int m_nCycleTime = 3;
    int m_nRows = 3;
    int m_nCols = 3;
    CString m_strMarkSymbol;
    CMuLineWidthComboBox m_cbLineWidth;
    CComboBox m_cbTextFace;
    CComboBox m_cbDigitFace;
    int m_nLineWidth = 0;
    int m_nFontSize = 0;
    CString m_strTextFontFace;
    CString m_strDigitFontFace;
    int m_bCycleMode = 0;
    int m_bMark = 0;
    int m_bVolChart = 0;
};

} // namespace wizpages
