// The multi-chart sheet's page: the grid's rows and columns, the symbol
// list, paging through it, the symbol marked in every chart, the volume
// chart, the line width, the codes, the lock and the fonts. Clicks and
// choices write the copy at once; the spins, the faces and the mark symbol
// on OK.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "modesettings/MarkSymbolInput.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "platform/kit.h"

class CMultiChartModeData;

class CMultiChartGeneralPage : public CModePropertyPage {
public:
    CMultiChartGeneralPage();

    // The copy of the sheet that holds the page; NULL outside one.
    CMultiChartModeData* GetMultiChartModeData() const;

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The text resolved to one symbol, kept for the mark; the settings take
    // it on OK. An empty text opens the symbol search.
    BOOL SetMarkFromInput(CString strInput) { return m_mark.Apply(strInput); }
    void ShowListName(int nType, CString strID);
    const CString& GetMarkSymbol() const { return m_mark.GetSymbol(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void OnChooseList();
    void StoreChoice(int nID, UINT nCode);

    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CMuLineWidthComboBox m_comboLineWidth;
    CMUIconButton m_btnFindMark;
    CMUSpinBox m_spinCycle;
    CMUSpinBox m_spinRow;
    CMUSpinBox m_spinCol;
    int m_nCycle = 3;
    int m_nRow = 3;
    int m_nCol = 3;
    CMarkSymbolInput m_mark;
};
