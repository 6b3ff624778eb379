// The user's data entitlements: the exchanges and the news providers the
// account may receive, each with its check box and dates, read-only. A menu
// on the left switches between the two lists.
#pragma once

#include "html/user/SizedListCtrl.h"
#include "html/user/UserForm.h"
#include "platform/kit/XTMenuListBox.h"
#include "platform/kit/XTPagerCtrl.h"

class CUserAuthDlg : public CUserForm {
    DECLARE_DYNCREATE(CUserAuthDlg)
public:
    enum { IDD = 376 };
    enum { kExchanges = 0, kNewsProviders = 1 };
    CUserAuthDlg();
    explicit CUserAuthDlg(CWnd* pParent);

    // Rebuilds the list from the servers: nKind 0 the exchanges, 1 the news providers.
    BOOL FillList(int nKind);

    CSizedListCtrl& GetList() { return m_list; }
    CXTMenuListBox& GetMenu() { return m_menu; }
    CXTPagerCtrl& GetPager() { return m_pager; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL CreateMenuPager();
    afx_msg LRESULT OnMenuItemNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnItemChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPagerCalcSize(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPagerScroll(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void ShowCaption(const CString& strItem);

    CSizedListCtrl m_list;
    CXTPagerCtrl m_pager;
    CXTMenuListBox m_menu;
    CString m_strCaptionFormat;
    int m_nFilled;
};
