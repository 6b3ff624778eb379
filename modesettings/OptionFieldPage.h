// Page 2 of the option sheet: the quote fields the call and put tables show,
// in order. The shown list ends with a blank end entry that stays last, so
// a field can be added after the last one.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ListBox.h"
#include "platform/mfc/ToolTipCtrl.h"

class COptionModeData;

class COptionFieldPage : public CModePropertyPage {
public:
    COptionFieldPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    // Refused with 43524 while no field is shown; the column widths of the
    // old field list go with it.
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override { CPropertyPage::OnOK(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    COptionModeData* GetOptionModeData() const;
    void FillAvailable();
    void RemoveShownFromAvailable();
    BOOL IsShown(const CString& strText) const;
    BOOL IsField(int nItem) const;
    void UpdateMoveButtons(int nItem);
    void UpdateAddRemove();
    void RefuseAdd();
    BOOL RequireSelection(const CListBox& list);
    void OnAdd();
    void OnRemove();
    void OnMove(int nStep);
    void OnAvailableChange();
    void GoTo(int nID);

    CButton m_btnAdd;
    CButton m_btnRemove;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CListBox m_lbAvailable;
    CListBox m_lbShown;
    CToolTipCtrl m_toolTip;
    CUIntArray m_arrTitleIDs;
};
