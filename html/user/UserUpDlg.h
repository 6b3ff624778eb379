// The installed applications of the product family: a column of items with
// each one's icon, name and versions, and beside it the same facts with the
// versions of its components. Nothing on the page reacts to the mouse.
#pragma once

#include "html/user/UserForm.h"
#include "platform/kit/XTMenuListBox.h"
#include "platform/kit/XTPagerCtrl.h"

class CAppRecord;

// The menu list box shown only: no highlight, no choice.
class CAppMenuListBox : public CXTMenuListBox {
    DECLARE_DYNAMIC(CAppMenuListBox)
public:
    CAppMenuListBox() = default;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    DECLARE_MESSAGE_MAP()
};

class CUserUpDlg : public CUserForm {
    DECLARE_DYNCREATE(CUserUpDlg)
public:
    enum { IDD = 378 };
    CUserUpDlg();
    explicit CUserUpDlg(CWnd* pParent);

    CAppMenuListBox& GetAppList() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    // FALSE without the frame manager's application list.
    BOOL CreateAppList();
    void FillAppText();
    void AppendText(const CString& strText);

    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnButton();
    afx_msg void OnPagerCalcSize(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPagerScroll(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnKitQuery(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CXTPagerCtrl m_pager;
    CAppMenuListBox m_list;
    CXTButton m_button;
};
