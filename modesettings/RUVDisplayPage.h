// Page 1 of the time-and-sales sheet: the layout (a table or a scrolling
// line), columns, scroll speed, fonts, symbol list, title and lock, header
// and arrows, and the UI type that switches between the classic controls and
// the alert list's sort and product filter. Everything but the faces is
// stored as it changes.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "platform/mfc/ComboBox.h"

class RUVModeData;

class RUVDisplayPage : public CModePropertyPage {
public:
    RUVDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    RUVModeData* GetRUVModeData() const;
    void ShowListName(int nType, const CString& strID);
    void ApplyType(int nType);
    void ShowUIType(int nUIType);
    void OnChooseList();

    CComboBox m_comboColumn;
    CComboBox m_comboSize;
    CComboBox m_comboMarquee;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CComboBox m_comboUIType;
};
