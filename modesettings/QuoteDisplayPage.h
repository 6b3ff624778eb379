// Page 1 of the quote sheet: the column set with its field preview, the
// symbol list, fonts, display switches, cycling and the tile matrix.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/kit.h"

class CQuoteModeData;

class CQuoteDisplayPage : public CModePropertyPage {
public:
    CQuoteDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

    // The selected column set's field names, a line broken before the name
    // that would take it past 370 pixels a line.
    void UpdateFieldPreview();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CQuoteModeData* GetQuoteModeData() const;
    void FillTitleCombo();
    void UpdateEditButton();
    void ShowListName(int nType, const CString& strID);
    void OnTitleChange();
    void OnNewTitle();
    void OnEditTitle();
    void OnChooseList();
    void OnEditGroups();
    void UpdateSortRadios();

    CComboBox m_comboTitle;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CMUIconButton m_btnNewTitle;
    CMUIconButton m_btnEditTitle;
    CMUSpinBox m_spinCycle;
    CMUSpinBox m_spinRow;
    CMUSpinBox m_spinColumn;
    int m_nCycleTime = 3;
    int m_nRow = 1;
    int m_nColumn = 1;
};
