// The title-list editor: the user's column sets renamed, reordered and
// deleted, new ones made and any one edited with the column-set editor, all
// over a copy that OK hands back. System titles stay first and keep their
// names; only their columns change.
#pragma once

#include "outside/muTitle/MUTitle.h"

#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

#include <vector>

class CMUTitleMgr;

class CTitleListDlg : public CDialog {
    DECLARE_DYNAMIC(CTitleListDlg)
public:
    CTitleListDlg(const CMUTitleMgr& mgr, CWnd* pParent);

    // Every title, system ones first, as OK left them.
    const std::vector<CMUTitle>& GetTitles() const { return m_titles; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelChange();
    afx_msg void OnRename();
    afx_msg void OnNew();
    afx_msg void OnEdit();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    void FillList(int nSelect);
    void UpdateControls();
    void Move(int nBy);
    BOOL IsUserRow(int nRow) const;
    CString FreeUserID() const;

    const CMUTitleMgr& m_mgr;
    std::vector<CMUTitle> m_titles;
    CListBox m_list;
};
