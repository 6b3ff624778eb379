// The frame manager's communication log: entries of channel 0 (connections)
// and 1 (reports) written to the channel's files, and one pending text that
// another thread may leave for the main thread to log.
#pragma once

#include "platform/afx.h"
#include "platform/kernel/CriticalSection.h"

class CCommLogDlg;

class CCommLog {
public:
    CCommLog();

    // The dialog that shows a channel's entries (channel 0, or 1 for any
    // other value); NULL takes it away.
    void SetChannelDialog(int nChannel, CCommLogDlg* pDlg);
    BOOL AddCommLogEntry(int nChannel, LPCTSTR pszText, int nValue);
    // Any thread; a text of the id already pending or logged last is not
    // taken again.
    void SetPendingCommLogText(int nID, const CString& strText);
    // Main thread: the pending text goes to channel 0.
    void FlushPendingCommLogText();

protected:
    CCommLogDlg* m_pDialogs[2];
    CCriticalSection m_csPending;
    int m_nPendingID;
    BOOL m_bPendingText;
    CString m_strPendingText;
};
