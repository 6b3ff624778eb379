// The pages a main window had open when it last closed, offered with a check
// box each: on OK the ticked ones become the chosen list ("title;address"),
// the window goes and the owner gets command 6014. Modeless.
#pragma once

#include "platform/mfc.h"

#define RESTOREPAGESDLG_IDD 212
#define RESTOREPAGESDLG_LIST 1202
#define ID_OPEN_CHOSEN_LAST_PAGES 6014

class CRestorePagesDlg : public CDialog {
public:
    explicit CRestorePagesDlg(CWnd* pOwner);

    // Title then address, pair by pair.
    void SetPairs(const CStringArray& arrPairs);
    int GetPairCount() const { return static_cast<int>(m_arrPages.GetSize() / 2); }
    // Every pair whose title and address are both there, without showing.
    void ChooseAll();
    const CStringArray& GetChosen() const { return m_arrChosen; }

    // Creates the window as pParent's child, shows and centres it.
    BOOL Show(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    CString PairText(int nPair) const;
    void Finish();

    CWnd* m_pOwner;
    CStringArray m_arrPages;
    CStringArray m_arrChosen;
    CCheckListBox m_lstPages;
};
