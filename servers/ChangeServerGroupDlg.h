// The server-group move (template 26086): the current group, the others to
// choose from, and the move after the user confirmed it.
#pragma once

#include "base/IServerGroupChangeSvc.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#include <memory>
#include <utility>
#include <vector>

class CChangeServerGroupDlg : public CDialog {
public:
    enum { IDD = 26086 };
    CChangeServerGroupDlg(std::shared_ptr<IServerGroupChangeSvc> pService, CWnd* pParent);

    // The group chosen on OK; empty when none was.
    const CString& GetNextServerGroupID() const { return m_strNextServerGroupID; }
    const CString& GetSelectedName() const { return m_strSelected; }
    // The id of the first group whose name holds strText; empty when none.
    static CString FindGroupID(const std::vector<std::pair<CString, CString>>& groups, const CString& strText);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelEndOK();
    DECLARE_MESSAGE_MAP()

private:
    void HandleChangeServerGroup();

    std::shared_ptr<IServerGroupChangeSvc> m_pService;
    CComboBox m_wndGroups;
    CXTButton m_btnOK;
    CXTButton m_btnCancel;
    CString m_strSelected;
    CString m_strNextServerGroupID;
    std::vector<std::pair<CString, CString>> m_groups;
};
