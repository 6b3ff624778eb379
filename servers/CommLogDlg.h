// The communication log's dialog of one channel (template 239), created on
// first use. It takes no entries until it has a list to show them in: the
// channel's files keep them.
#pragma once

#include "platform/mfc.h"

class CCommLogDlg : public CDialog {
public:
    enum { IDD = 239 };
    CCommLogDlg(int nChannel, CWnd* pParent);

    int GetChannel() const { return m_nChannel; }
    // TRUE when the dialog took the entries (and owns them).
    BOOL AddEntries(CPtrArray& entries);

private:
    int m_nChannel;
};
