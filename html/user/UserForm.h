// A resizable dialog that lives as a child form inside another window, so
// Enter and Escape never close it.
#pragma once

#include "platform/kit.h"
#include "platform/kit/XTMenuListBox.h"
#include "platform/kit/XTPagerCtrl.h"

class CUserForm : public CXTResizeDialog {
    DECLARE_DYNCREATE(CUserForm)
public:
    CUserForm();
    CUserForm(UINT nIDTemplate, CWnd* pParent);

protected:
    // The pager and its menu list box in the place of the placeholder
    // control nListID; FALSE without the placeholder or the windows.
    BOOL CreatePagedList(CXTPagerCtrl& pager, UINT nPagerID, CXTMenuListBox& list, UINT nListID);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()
};
