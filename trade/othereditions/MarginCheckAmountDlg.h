// CMarginCheckAmountDlg: the amount of the first maintenance check (form
// 25264), shown as "%f" of 0 whenever it opens and read back as a decimal
// number on OK.
#pragma once

#include "platform/mfc.h"

#define MARGINCHECK_AMOUNT_TEMPLATE_ID 25264
#define MARGINCHECK_AMOUNT_ID 1121

class CMarginCheckAmountDlg : public CDialog {
public:
    explicit CMarginCheckAmountDlg(CWnd* pParent, UINT nTemplate = MARGINCHECK_AMOUNT_TEMPLATE_ID);

    double GetAmount() const { return m_dAmount; }
    // The kind of check chosen: 1 here.
    virtual int GetCheckKind() const { return 1; }
    // The amount's starting text.
    CString FormatAmount(double dAmount) const;

protected:
    virtual const char* GetAmountFormat() const { return "%f"; }
    BOOL OnInitDialog() override;
    void OnOK() override;

    double m_dAmount = 0;
};
