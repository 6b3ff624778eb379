// The about box: the application's name, version, language and company,
// its icon and a notice. Its template's texts are patterns whose "%s"
// marks take those texts in order.
#pragma once

#include "platform/mfc.h"

#include <initializer_list>

#define ABOUTDLG_IDD 356

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    void FillItem(int nID, std::initializer_list<CString> texts);
};
