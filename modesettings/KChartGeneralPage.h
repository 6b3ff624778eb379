// Page 1 of the K-line sheet: the chart's symbol and watch list, the bar
// frequency, fonts and line width, the symbol lock, the rotation through the
// watch list and the display flags. Clicks and choices write the copy at
// once; the symbol when its text resolves, the rotation time and the faces
// on OK.
#pragma once

#include "modesettings/KChartSheetPage.h"
#include "modesettings/SymbolEditInput.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "platform/kit.h"
#include "platform/mfc/ToolTipCtrl.h"

class CKChartGeneralPage : public CKChartSheetPage {
public:
    CKChartGeneralPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnKillActive() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The text resolved to one symbol the settings take; an empty text opens
    // the symbol search. A symbol the settings refuse shows their own again.
    BOOL SetSymbolFromInput(CString strInput);
    void ShowListName(int nType, CString strID);
    void OnChooseList();
    BOOL IsBusy() const { return m_symbolEdit.IsBusy(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSymbol();
    void FillFrequencies(int nFreq);
    void StoreChoices(int nID, UINT nCode);

    CComboBox m_comboFreq;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CMuLineWidthComboBox m_comboLineWidth;
    CMUIconButton m_btnSearch;
    CToolTipCtrl m_toolTip;
    CString m_strTitle;
    CSymbolEditInput m_symbolEdit;
    CMUSpinBox m_spinCycle;
    int m_nCycle = 5;
};
