// The list chooser: the user's lists of kinds 1 and 6 by name, the one the
// caller named selected.
#pragma once

#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

#include <utility>
#include <vector>

class CMUSymbolListMgr;

class CSymbolListChooserDlg : public CDialog {
    DECLARE_DYNAMIC(CSymbolListChooserDlg)
public:
    CSymbolListChooserDlg(const CMUSymbolListMgr& lists, int nType, const CString& strID, CWnd* pParent);

    int GetType() const { return m_nType; }
    const CString& GetID() const { return m_strID; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnListDblClk();
    DECLARE_MESSAGE_MAP()

private:
    const CMUSymbolListMgr& m_lists;
    int m_nType;
    CString m_strID;
    // Kind and id of each row.
    std::vector<std::pair<int, CString>> m_rows;
    CListBox m_list;
};
