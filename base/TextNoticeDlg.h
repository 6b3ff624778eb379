// CTextNoticeDlg: a modal notice showing one text the caller sets before
// DoModal; the result is the button that closed it.
#pragma once

#include "platform/mfc.h"

#define TEXTNOTICEDLG_IDD 26150

class CTextNoticeDlg : public CDialog {
public:
    explicit CTextNoticeDlg(CWnd* pParent);

    void SetText(const CString& strText) { m_strText = strText; }

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strText;
};
