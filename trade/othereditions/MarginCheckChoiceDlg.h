// CMarginCheckChoiceDlg: the second maintenance check (form 25265): an
// amount shown as "%.0f" of 0 and the kind, 2 (720, chosen at first) or 3
// (721).
#pragma once

#include "trade/othereditions/MarginCheckAmountDlg.h"

#define MARGINCHECK_CHOICE_TEMPLATE_ID 25265
#define MARGINCHECK_KIND2_ID 720
#define MARGINCHECK_KIND3_ID 721

class CMarginCheckChoiceDlg : public CMarginCheckAmountDlg {
public:
    explicit CMarginCheckChoiceDlg(CWnd* pParent);

    int GetCheckKind() const override { return m_nKind; }

protected:
    const char* GetAmountFormat() const override { return "%.0f"; }
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nKind = 2;
};
