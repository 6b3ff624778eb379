// The base of every settings page of a pane mode's sheet. A page fills its
// controls from the sheet's working copy in LoadData and checks and writes
// them back in SaveData; a page that was never shown is neither.
#pragma once

#include "platform/mfc.h"

class CModeData;

class CModePropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CModePropertyPage)
public:
    CModePropertyPage();
    explicit CModePropertyPage(UINT nIDTemplate);

    // While the page has its window and has been filled.
    BOOL IsInitialized() const { return m_bInitialized; }
    CWnd* GetSheet() const { return GetParent(); }

    // FALSE when the input was refused: the page has said why and holds the
    // focus on the faulty control.
    virtual BOOL SaveData() { return TRUE; }
    virtual void StoreData() {}
    virtual void FetchData() {}
    virtual void LoadData() {}
    virtual BOOL ReadModeData(CModeData*) { return FALSE; }
    virtual void WriteModeData(CModeData*) {}

    // The wizard's names of the same protocol.
    BOOL CommitControls() { return SaveData(); }
    void OnControlsCommitted() { StoreData(); }
    void RefreshControls() { LoadData(); }
    BOOL LoadModeData(CObject* pModeData);
    void SaveModeData(CObject* pModeData);
    BOOL IsCreated() const { return IsInitialized(); }

    BOOL OnInitDialog() override;
    // A page writes nothing on OK unless it says so.
    void OnOK() override {}

protected:
    void SetCheck(int nID, int bOn) { CheckDlgButton(nID, bOn ? BST_CHECKED : BST_UNCHECKED); }
    int IsChecked(int nID) const { return IsDlgButtonChecked(nID) == BST_CHECKED ? 1 : 0; }
    void EnableItem(int nID, BOOL bEnable);
    void ShowItem(int nID, BOOL bShow);
    // An item's window rectangle in the page's client coordinates; empty
    // without the item.
    CRect GetItemRect(int nID) const;
    afx_msg void OnDestroy();
    afx_msg void OnPageOK() { OnOK(); }
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bInitialized = FALSE;
};
