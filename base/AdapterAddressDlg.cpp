/*
 * Lists the network adapters' hardware addresses in a text control. OnInitDialog only starts a
 * timer, whose first tick calls FillList; the refresh button calls the same method directly.
 */
#include "base/AdapterAddressDlg.h"

#include "base/BrowserUtil.h"

namespace {

const int kAddresses = 1121;
const int kRefresh = 1101;
const UINT_PTR kFillTimer = 1;
const UINT kFillDelayMs = 100;

} // namespace

BEGIN_MESSAGE_MAP(CAdapterAddressDlg, CDialog)
    ON_WM_TIMER()
    ON_BN_CLICKED(kRefresh, OnRefresh)
END_MESSAGE_MAP()

CAdapterAddressDlg::CAdapterAddressDlg(CWnd* pParent) : CDialog(ADAPTERADDRESSDLG_IDD, pParent) {}

BOOL CAdapterAddressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The adapters are asked once the dialog is on screen.
    SetTimer(kFillTimer, kFillDelayMs, nullptr);
    return TRUE;
}

void CAdapterAddressDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFillTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // SetTimer repeats until it is killed, so this makes it a single shot; without it the list
    // would be filled again every 100 ms.
    KillTimer(kFillTimer);
    FillList();
}

void CAdapterAddressDlg::OnRefresh()
{
    FillList();
}

void CAdapterAddressDlg::FillList()
{
    CStringArray addresses;
    GetMacAddressList(addresses, FALSE);
    CString strText;
    for (INT_PTR i = 0; i < addresses.GetSize(); ++i)
        strText += addresses[i] + "\r\n";
    // The whole text is replaced, so a refresh that finds no adapter clears the old lines.
    SetDlgItemText(kAddresses, strText);
}
