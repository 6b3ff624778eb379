// CAdapterAddressDlg: the hardware addresses of the network adapters, one a
// line; filled just after the dialog shows, and again on refresh (1101).
#pragma once

#include "platform/mfc.h"

#define ADAPTERADDRESSDLG_IDD 25178

class CAdapterAddressDlg : public CDialog {
public:
    explicit CAdapterAddressDlg(CWnd* pParent);

    void FillList();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnRefresh();
    DECLARE_MESSAGE_MAP()
};
