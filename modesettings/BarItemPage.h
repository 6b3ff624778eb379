// The index bar sheet's page: which items the bar shows, in which order and
// which of them are ticked, chosen group by group, with the title switch
// and the fonts. Everything is written on OK.
#pragma once

#include "modesettings/ChosenItemLists.h"
#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"

class CBarModeData;

class CBarItemPage : public CModePropertyPage {
public:
    CBarItemPage();

    // The copy of the sheet that holds the page; NULL outside one.
    CBarModeData* GetBarModeData() const;

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void OnGroupChange();
    // An item of the shown group comes back to its list when removed.
    void OnItemRemoved(const CString& strRemoved);

    CComboBox m_comboGroup;
    CListBox m_listAvailable;
    CCheckListBox m_listBar;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CToolTipCtrl m_toolTip;
    CChosenItemLists m_lists;
};
