// The add-to-list dialog: the symbol to add and the user's list to add it
// to, or, with bGroups, a list's head or one of its groups.
#pragma once

#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Dialog.h"

#include <vector>

class CMUSymbolListMgr;

class CSymbolAddDlg : public CDialog {
    DECLARE_DYNAMIC(CSymbolAddDlg)
public:
    // strListID preselects that list; the first list otherwise.
    CSymbolAddDlg(const CMUSymbolListMgr& lists, const CString& strSymbol, const CString& strListID, CWnd* pParent,
        BOOL bGroups = FALSE);

    const CString& GetListID() const { return m_strListID; }
    // CSymbolListGroups's index of the group chosen: its kHead for the list.
    int GetGroup() const { return m_nGroup; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void AddChoice(const CString& strID, int nGroup, const CString& strText);

    const CMUSymbolListMgr& m_lists;
    CString m_strSymbol;
    CString m_strListID;
    BOOL m_bGroups;
    int m_nGroup;
    std::vector<CString> m_ids;
    std::vector<int> m_groups;
    CComboBox m_combo;
};
