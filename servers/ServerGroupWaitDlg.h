// The small modeless window that waits for a server-group move (template
// 26087): one line of text and the group it waits for.
#pragma once

#include "platform/mfc.h"

class CServerGroupWaitDlg : public CDialog {
public:
    enum { IDD = 26087 };
    explicit CServerGroupWaitDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

    void SetGroupID(const CString& strGroupID) { m_strGroupID = strGroupID; }
    const CString& GetGroupID() const { return m_strGroupID; }
    void SetText(const CString& strText);

private:
    CString m_strGroupID;
};
