// One page of the tool-bar customisation sheet: the commands a user tool bar
// may still take, the bar's commands in bar order, and its text style.
#pragma once

#include "frame/CommandListBox.h"
#include "platform/mfc.h"

class CToolBarCustomizePage : public CPropertyPage {
    DECLARE_DYNAMIC(CToolBarCustomizePage)
public:
    CToolBarCustomizePage();

    // The program-wide list the available commands come from, in its order.
    void SetCommands(const UINT* pCommands, int nCount);

    // The bar's commands (0 a separator), in and out.
    CUIntArray m_arrButtons;
    // 0 icons only, 1 icons and captions, 2 captions below the icons.
    int m_nTextStyle;

    void Add();
    void Remove();
    void MoveUp();
    void MoveDown();
    CCommandListBox& Available() { return m_lstAvailable; }
    CCommandListBox& Chosen() { return m_lstChosen; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnSelChange();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateButtons();
    // Where c goes back into the available list: its row, -2 when it is dropped.
    int ReturnRow(UINT nCmd) const;

    CCommandListBox m_lstAvailable;
    CCommandListBox m_lstChosen;
    const UINT* m_pCommands;
    int m_nCommands;
};
