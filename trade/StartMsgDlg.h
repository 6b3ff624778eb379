// The trade service's HTML start message (template 234), created on first
// use with its two texts and its size.
#pragma once

#include "platform/mfc.h"

class CStartMsgDlg : public CDialog {
public:
    enum { IDD = 234 };
    explicit CStartMsgDlg(CWnd* pParent);

    CString m_strHtml;
    CString m_strText;
    CSize m_size;
};
