// Page 2 of the K-line sheet: the main chart's kind and price scale, the O/X
// box and reversal, the three-line break's line count and the compare
// symbol, each for every frequency at once. Kind, scale and box unit are
// written as they are chosen, the spins on OK, the compare symbol when its
// text resolves.
#pragma once

#include "modesettings/KChartSheetPage.h"
#include "modesettings/SymbolEditInput.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/kit.h"
#include "platform/mfc/ToolTipCtrl.h"

class CKChartTypePage : public CKChartSheetPage {
public:
    CKChartTypePage();

    // The radio of chart kind 0 to 6.
    static int KindRadio(int nKind);

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The text resolved to one symbol, which every frequency compares with;
    // an empty text opens the symbol search.
    BOOL SetCompareSymbolFromInput(CString strInput);
    // The box size's range and decimals, and the label, by the box unit.
    void UpdateOXControls();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void StoreChoices(int nClicked);

    CMUSpinBox m_spinBox;
    CMUSpinBox m_spinReversal;
    CMUSpinBox m_spinLines;
    CComboBox m_comboUnit;
    CMUIconButton m_btnSearch;
    CToolTipCtrl m_toolTip;
    CString m_strTitle;
    CSymbolEditInput m_compareEdit;
    int m_nBox = 0;
    int m_nReversal = 3;
    int m_nLines = 3;
};
