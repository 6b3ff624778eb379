// Page 3 of the tick sheet: which sub-window kinds the pane's free slot
// rotates through, in order, and which of them are ticked.
#pragma once

#include "modesettings/ChosenItemLists.h"
#include "modesettings/TickSheetPage.h"
#include "outside/muUI/MUIconButton.h"

class CTickRotatePage : public CTickSheetPage {
public:
    CTickRotatePage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CListBox m_listAvailable;
    CCheckListBox m_listRotate;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CToolTipCtrl m_toolTip;
    CChosenItemLists m_lists;
};
