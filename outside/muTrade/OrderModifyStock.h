// COrderModifyStock: the trade manager's change-order dialog: a working
// order's new price (modify type 1) or the quantity taken off it (type 0).
// OK writes the value into the order, ready to be sent as a change.
#pragma once

#include "platform/mfc.h"

class COrder;

#define IDD_ORDER_MODIFY 25163

class COrderModifyStock : public CDialog {
public:
    COrderModifyStock(COrder* pOrder, CWnd* pParent);

    // What the next dialogs change: 1 the price, 0 the quantity.
    static int m_nModifyType;
    void SetCreditType(int nCreditType) { m_nCreditType = nCreditType; }
    int GetCreditType() const { return m_nCreditType; }
    // Runs the dialog on an order for a modify type with the trade
    // manager's credit type; its end code, IDOK when the order carries the change.
    static INT_PTR RunOn(COrder& order, int nModifyType, CWnd* pParent);
    // Writes a typed value into the order: a price above 0, or a quantity
    // from 1 to the order's open quantity. FALSE leaves the order as it was.
    static BOOL ApplyValue(int nModifyType, const CString& strValue, COrder& order);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Writes the typed value into the order; FALSE keeps the dialog open.
    virtual BOOL Apply(const CString& strValue);
    // A whole typed number: FALSE for an empty text, one that is no number
    // or does not end with it.
    static BOOL ReadNumber(const CString& strValue, double& dValue);

    COrder* m_pOrder;
    int m_nType;

private:
    int m_nCreditType = 0;
};
