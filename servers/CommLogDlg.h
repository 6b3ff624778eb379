// The communication log's dialog of one list (template 239): today's entries
// of the list, oldest first, created on first use.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

class CCommLogDlg : public CXTResizeDialog {
public:
    enum { IDD = 239 };
    CCommLogDlg(int nChannel, CWnd* pParent);

    int GetChannel() const { return m_nChannel; }
    // TRUE when the dialog took the CCommLogEntries over; FALSE (the caller
    // keeps them) while the list is not made.
    BOOL AddEntries(CPtrArray& entries);
    CXTPReportControl& GetReport() { return m_wndReport; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    int m_nChannel;
    CXTPReportControl m_wndReport;
    HICON m_hIcon;
};
