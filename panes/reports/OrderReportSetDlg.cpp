/*
 * Loads two style bits and the sound flag into check boxes when the dialog opens; OnOK writes them
 * to the running settings first and then to the application profile. The two style boxes are
 * independent, so both bits may be set at once.
 */
#include "panes/reports/OrderReportSetDlg.h"

#include "app/GlobalServices.h"
#include "html/AppSettings.h"
#include "platform/mfc/WinApp.h"

namespace {
const char kSettings[] = "Settings";
}

COrderReportSetDlg::COrderReportSetDlg(CWnd* pParent) : CDialog(ORDERREPORTSETDLG_IDD, pParent) {}

BOOL COrderReportSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int nStyle = GetAppSettings()->GetActReportStyle();
    CheckDlgButton(ORDERREPORTSET_IDC_LIST, (nStyle & ORDERREPORT_STYLE_LIST) != 0 ? 1 : 0);
    CheckDlgButton(ORDERREPORTSET_IDC_NOLIST, (nStyle & ORDERREPORT_STYLE_NOLIST) != 0 ? 1 : 0);
    CheckDlgButton(ORDERREPORTSET_IDC_SOUND, CAppSettings::GetActReportSound() != 0 ? 1 : 0);
    return TRUE;
}

void COrderReportSetDlg::OnOK()
{
    CAppSettings* pSettings = GetAppSettings();
    // Only the two bits shown here are cleared, so other style bits survive: 0x05 with just the
    // list box checked becomes 0x04, then 0x06.
    int nStyle = pSettings->GetActReportStyle() & ~(ORDERREPORT_STYLE_LIST | ORDERREPORT_STYLE_NOLIST);
    if (IsDlgButtonChecked(ORDERREPORTSET_IDC_LIST))
        nStyle |= ORDERREPORT_STYLE_LIST;
    if (IsDlgButtonChecked(ORDERREPORTSET_IDC_NOLIST))
        nStyle |= ORDERREPORT_STYLE_NOLIST;
    pSettings->SetActReportStyle(nStyle);
    const int nSound = IsDlgButtonChecked(ORDERREPORTSET_IDC_SOUND) ? 1 : 0;
    CAppSettings::SetActReportSound(nSound);
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileInt(kSettings, "ActReportStyle", nStyle);
        pApp->WriteProfileInt(kSettings, "ActReportSound", nSound);
    }
    // The base call closes the dialog, so the boxes are read before it.
    CDialog::OnOK();
}
