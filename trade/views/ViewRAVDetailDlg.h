// CViewRAVDetailDlg: one order's fields, a line each, as the order list
// shows them. It owns the copy of the order it is given.
#pragma once

#include "platform/mfc.h"

#include <memory>

class COrder;

#define IDD_VIEW_RAVDETAIL 9400

class CViewRAVDetailDlg : public CDialog {
public:
    // nMode 0 stock, 1 futures and options; any other shows no fields.
    CViewRAVDetailDlg(int nMode, COrder* pOrder, CWnd* pParent);
    ~CViewRAVDetailDlg() override;

    // Runs the dialog on a copy of the order.
    static void ShowForOrder(int nMode, const COrder& order, CWnd* pParent);
    // The lines the dialog lists for an order, "caption: value".
    static std::vector<CString> FieldLines(int nMode, const COrder& order);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nMode;
    std::unique_ptr<COrder> m_pOrder;
    CListBox m_wndFields;
};
