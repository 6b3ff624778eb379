// The message inbox: the instance messages of the servers' operators, grouped
// by day, with a link to the operators' web page.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

class CMsgInboxDlg : public CXTResizeDialog {
public:
    explicit CMsgInboxDlg(CWnd* pParent = NULL);

    // The address the link button opens; set from the login's "MsgWebUrl".
    void SetLink(LPCTSTR lpszLink) { m_strLink = lpszLink != NULL ? lpszLink : ""; }
    const CString& GetLink() const { return m_strLink; }
    // The operators' system notices; empty without a notice host.
    void SetNoticeUrl(const CString& strUrl) { m_strNoticeUrl = strUrl; }
    const CString& GetNoticeUrl() const { return m_strNoticeUrl; }

    // Takes the CInboxMessages of ar over and shows them; FALSE (the caller
    // keeps them) while the list is not made.
    BOOL AddRecords(const CPtrArray& ar);
    CXTPReportControl& GetReport() { return m_wndReport; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnLink();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CXTPReportControl m_wndReport;
    HICON m_hIcon;
    CString m_strLink;
    CString m_strNoticeUrl;
};
