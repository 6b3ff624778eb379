// The order-report settings: how order and fill reports reach the user (the
// report list instead of toasts, the list kept closed) and their sound. OK
// stores them in the settings and the registry.
#pragma once

#include "platform/mfc/Dialog.h"

#define ORDERREPORTSETDLG_IDD 11091
#define ORDERREPORTSET_IDC_LIST 1001
#define ORDERREPORTSET_IDC_NOLIST 1002
#define ORDERREPORTSET_IDC_SOUND 1003
// Report style bits.
#define ORDERREPORT_STYLE_NOLIST 0x01
#define ORDERREPORT_STYLE_LIST 0x02

class COrderReportSetDlg : public CDialog {
public:
    explicit COrderReportSetDlg(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
