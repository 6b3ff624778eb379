// The page of a rotation list, alone in a property sheet for adding a list
// and for modifying one: its name, the pages it plays in order, taken from a
// tree of the user's pages, favourites or top menus, and their time.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "pages/dialogs/PageTreeCtrl.h"
#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/ListBox.h"

class AutoPlayMgr;
class CAutoPlayList;
class CMenuItemDef;

#define AUTOPLAYLISTPAGE_IDD 215
#define AUTOPLAYLISTPAGE_ADD 1101
#define AUTOPLAYLISTPAGE_REMOVE 1102
#define AUTOPLAYLISTPAGE_UP 1103
#define AUTOPLAYLISTPAGE_DOWN 1104
#define AUTOPLAYLISTPAGE_TIME 1121
#define AUTOPLAYLISTPAGE_NAME 1122
#define AUTOPLAYLISTPAGE_LINE 1141
#define AUTOPLAYLISTPAGE_TREE 1202
#define AUTOPLAYLISTPAGE_CHOSEN 1203
#define AUTOPLAYLISTPAGE_SOURCE 1242

class CAutoPlayListPage : public CPropertyPage {
public:
    // Mode 0 adds a list (pMgr for the name check), 1 modifies pList.
    CAutoPlayListPage(CWnd* pOwner, int nMode, CAutoPlayList* pList, AutoPlayMgr* pMgr);

    CString GetName() const { return m_strName; }
    const CStringArray& GetChosenNames() const { return m_chosenNames; }
    const CStringArray& GetChosenUrls() const { return m_chosenUrls; }
    int GetTime() const { return m_nTime; }

    // What the controls do, for the buttons and for a test.
    void SelectSource(int nSource);
    void AddSelectedPage();
    void RemoveChosenPage();
    void MoveChosenPage(int nStep);
    // Selects the tree's leaf with that name, TRUE when there is one.
    BOOL SelectTreePage(const CString& strName);
    // The message that refuses the page's values, 0 when they are taken;
    // -1 for a name the file-name check refused.
    UINT CheckValues();

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg void OnSourceChange();
    afx_msg void OnTreeChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnChosenChanged();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg LRESULT OnTreeDoubleClick(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void PlaceSheetButtons();
    void BuildTree();
    void AddFolder(const CString& strFolder, HTREEITEM hParent);
    void AddMenu(const CMenuItemDef* pMenu, HTREEITEM hParent);
    void DropChosenLeaves(HTREEITEM hItem);
    // Deletes the item and every ancestor it leaves without children.
    void DeleteWithEmptyAncestors(HTREEITEM hItem);
    HTREEITEM FindVisible(const CString& strText) const;
    void UpdateButtons();
    void UpdateMoveButtons();

    CWnd* m_pOwner;
    int m_nMode;
    CAutoPlayList* m_pList;
    AutoPlayMgr* m_pMgr;
    CComboBox m_source;
    CPageTreeCtrl m_tree;
    CListBox m_chosen;
    CEdit m_name;
    CMUSpinBox m_time;
    CMUIconButton m_up;
    CMUIconButton m_down;
    CToolTipCtrl m_tips;
    CStringArray m_sourceUrls;
    CStringArray m_chosenUrls;
    CStringArray m_chosenNames;
    CString m_strName;
    int m_nTime = 5;
};
