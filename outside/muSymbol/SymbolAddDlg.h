// The add-to-list dialog: the symbol to add and the user's list to add it to.
#pragma once

#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Dialog.h"

#include <vector>

class CMUSymbolListMgr;

class CSymbolAddDlg : public CDialog {
    DECLARE_DYNAMIC(CSymbolAddDlg)
public:
    // strListID preselects that list; the first list otherwise.
    CSymbolAddDlg(const CMUSymbolListMgr& lists, const CString& strSymbol, const CString& strListID, CWnd* pParent);

    const CString& GetListID() const { return m_strListID; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CMUSymbolListMgr& m_lists;
    CString m_strSymbol;
    CString m_strListID;
    std::vector<CString> m_ids;
    CComboBox m_combo;
};
