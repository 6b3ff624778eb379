// The user page numbers 500 to 999 of the page number table, each with the
// name of the page it opens.
#pragma once

#include "platform/kit/XTResizeDialog.h"
#include "platform/mfc.h"

#define PAGENODLG_IDD 206
#define PAGENODLG_LIST 1202

class CPageNoDlg : public CXTResizeDialog {
public:
    explicit CPageNoDlg(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CListCtrl m_list;
};
