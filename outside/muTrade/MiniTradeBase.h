// CMiniTradeBase: the trade manager's small order form of one trade type
// (TRADE_TYPE 0 to 7): account, symbol, side, price and quantity, and a
// send button that hands the order to the window told (trade message 0x537,
// code -1, lParam the form's COrder, which the form keeps). CCreateMiniDialog
// makes one as a child window.
#pragma once

#include "outside/muTrade/Order.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Edit.h"

#define MUT_MINI_TYPE_COUNT 8
#define MUT_WM_MINITRADE 0x537
#define MUT_MINITRADE_SEND (-1)

class CMiniTradeBase : public CWnd {
public:
    explicit CMiniTradeBase(int nType) : m_nType(nType) {}

    int GetDlgType() const { return m_nType; }
    void SetNotifyWnd(CWnd* pWnd) { m_pNotify = pWnd; }
    // The service's accounts of the form's trade type when it is logged in;
    // none when it is not.
    virtual void OnServiceState(LPCTSTR lpszTSID, BOOL bConnected);
    // The order's symbol, side, price and quantity in the fields; bAskPrice
    // leaves the price to the user.
    virtual void OnOrder(const COrder* pOrder, BOOL bAskPrice);
    virtual void OnStartUp(int nArg);

    // The form's fields as an order; FALSE when a field is missing.
    BOOL ReadOrder(COrder& order);
    CString GetSymbolText() const;
    int GetAccountCount() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void Send();

    int m_nType;
    CWnd* m_pNotify = nullptr;
    CString m_strTSID;
    CComboBox m_wndAccount;
    CEdit m_wndSymbol;
    CComboBox m_wndSide;
    CEdit m_wndPrice;
    CEdit m_wndQuantity;
    CButton m_wndSend;
    COrder m_order;
};

class CCreateMiniDialog {
public:
    // A form of the trade type as a hidden child of pParent; NULL for a type
    // out of range or a window that cannot be made. nFlag 1: the form is
    // embedded in a pane.
    static CMiniTradeBase* CreateMiniDlg(CWnd* pParent, int nType, int nFlag);
};
