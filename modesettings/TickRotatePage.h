// Page 3 of the tick sheet: which sub-window kinds the pane's free slot
// rotates through, in order, and which of them are ticked.
#pragma once

#include "modesettings/TickSheetPage.h"
#include "outside/muUI/MUIconButton.h"

#include <vector>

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
    void FillAvailableKinds();
    // What the rotation list holds leaves the available list.
    void RemoveChosenKinds();
    void UpdateAddRemove();
    void UpdateArrows(int nIndex);
    // Focus to remove and add disabled while the text is already chosen.
    void UpdateAddFor(const CString& strText);
    void OnAdd();
    void OnRemove();
    void OnMove(int nStep);
    BOOL HasSelection(CListBox& list);

    CListBox m_listAvailable;
    CCheckListBox m_listRotate;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CToolTipCtrl m_toolTip;
};
