// CMiniTradePopupDlg (template 25170): the floating mini trade window the
// frame manager keeps: a tab per trade type the service offers and an
// account of the user may trade, popped up over a main window (the window it
// stands by, which takes its forms' requests), prefilled with an order when
// one comes. It follows the active service's login.
#pragma once

#include "trade/workspace/MiniTradeContainer.h"

class CTradeSvcMuc2;

#define MINITRADE_POPUP_TEMPLATE_ID 25170

class CMiniTradePopupDlg : public CMiniTradeContainer {
public:
    enum { IDD = MINITRADE_POPUP_TEMPLATE_ID };

    CMiniTradePopupDlg();

    // The window, hidden, owned by pParent.
    BOOL Create(CWnd* pParent);

    // The window the dialog stands by; NULL once that window is gone.
    void SetTargetWnd(CWnd* pTarget);
    HWND GetTargetWnd() const { return ::IsWindow(m_hWndTarget) ? m_hWndTarget : NULL; }

    // A service's login (TRUE) or logout; the dialog follows one service.
    void SetLoginState(LPCTSTR lpszTSID, BOOL bLoggedIn);
    const CString& GetTSID() const { return m_strTSID; }
    BOOL IsLoggedIn() const { return m_bLoggedIn; }
    void RefreshService(LPCTSTR pszTSID, BOOL bConnected) override;

    // Takes a copy of the order for its service's trade information and
    // shows it in its form; FALSE, keeping the last order, without either.
    BOOL FillOrder(const COrder* pOrder, const CTradeSvcMuc2* pTradeInfo);
    // NULL before an order is filled in.
    const COrder* GetOrder() const { return m_bFilled ? &m_order : NULL; }

    // Follows the active trade service and its login state again.
    void Refresh();
    // A trade type's page; -1 the default page (0).
    void SelectPage(int nPage) { m_nPage = nPage < 0 ? 0 : nPage; }
    int GetPage() const { return m_nPage; }
    void ToggleSymbolPanel();
    BOOL IsSymbolPanelShown() const { return m_bSymbolPanelShown; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnFormRequest(LPARAM lParam) override;

private:
    void FitContent();

    HWND m_hWndTarget = NULL;
    CString m_strTSID;
    BOOL m_bLoggedIn = FALSE;
    COrder m_order;
    BOOL m_bFilled = FALSE;
    int m_nPage = 0;
    BOOL m_bSymbolPanelShown = FALSE;
};

// The quote panes' name for the window.
using CMiniOrderDlg = CMiniTradePopupDlg;
