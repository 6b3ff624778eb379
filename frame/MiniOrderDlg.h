// CMiniOrderDlg: the quote panes' mini order window (template 25170), which
// the frame manager keeps: the window it stands by, the trade service whose
// login it follows, the order it was last filled with and its page.
#pragma once

#include "outside/muTrade/Order.h"
#include "platform/mfc.h"

class CTradeSvcMuc2;

class CMiniOrderDlg : public CDialog {
public:
    enum { IDD = 25170 };

    CMiniOrderDlg() = default;

    // The window, hidden, owned by pParent.
    BOOL Create(CWnd* pParent);

    // The window the dialog stands by; NULL once that window is gone.
    void SetTargetWnd(CWnd* pTarget) { m_hWndTarget = pTarget != NULL ? pTarget->GetSafeHwnd() : NULL; }
    HWND GetTargetWnd() const { return ::IsWindow(m_hWndTarget) ? m_hWndTarget : NULL; }

    // A service's login (TRUE) or logout; the dialog follows one service.
    void SetLoginState(LPCTSTR lpszTSID, BOOL bLoggedIn);
    const CString& GetTSID() const { return m_strTSID; }
    BOOL IsLoggedIn() const { return m_bLoggedIn; }

    // Takes a copy of the order for its service's trade information; FALSE,
    // keeping the last order, without either.
    BOOL FillOrder(const COrder* pOrder, const CTradeSvcMuc2* pTradeInfo);
    // NULL before an order is filled in.
    const COrder* GetOrder() const { return m_bFilled ? &m_order : NULL; }

    // Follows the active trade service and its login state again.
    void Refresh();
    // A trade type's page; -1 the default page (0).
    void SelectPage(int nPage) { m_nPage = nPage < 0 ? 0 : nPage; }
    int GetPage() const { return m_nPage; }

private:
    HWND m_hWndTarget = NULL;
    CString m_strTSID;
    BOOL m_bLoggedIn = FALSE;
    COrder m_order;
    BOOL m_bFilled = FALSE;
    int m_nPage = 0;
};
