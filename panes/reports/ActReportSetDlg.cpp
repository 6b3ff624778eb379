#include "panes/reports/ActReportSetDlg.h"

#include "base/AppContext.h"
#include "html/AppSettings.h"
#include "platform/mfc/WinApp.h"
#include "servers/ServerModules.h"

namespace {

const char kSettings[] = "Settings";

// "ActReportAuto": reports pop up; the quick report pane opens a new report.
const int kAutoPopup = 0x02;
const int kAutoQuickPane = 0x08;
// "ActReportWarn": order reports, fills.
const int kWarnOrders = 0x01;
const int kWarnFills = 0x02;

}

BEGIN_MESSAGE_MAP(CActReportSetDlg, CDialog)
    ON_BN_CLICKED(ACTREPORTSET_IDC_POPUP, OnClickPopup)
    ON_BN_CLICKED(ACTREPORTSET_IDC_ORDERS, OnClickKind)
    ON_BN_CLICKED(ACTREPORTSET_IDC_FILLS, OnClickKind)
END_MESSAGE_MAP()

CActReportSetDlg::CActReportSetDlg(CWnd* pParent) : CDialog(ACTREPORTSETDLG_IDD, pParent) {}

BOOL CActReportSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnAuto.SubclassDlgItem(ACTREPORTSET_IDC_POPUP, this);
    m_btnKinds[0].SubclassDlgItem(ACTREPORTSET_IDC_ORDERS, this);
    m_btnKinds[1].SubclassDlgItem(ACTREPORTSET_IDC_FILLS, this);
    LoadChecks();
    return TRUE;
}

void CActReportSetDlg::LoadChecks()
{
    const int nAuto = CAppSettings::GetActReportAuto();
    const int nWarn = CAppSettings::GetActReportWarn();
    CheckDlgButton(ACTREPORTSET_IDC_SOUND, CAppSettings::GetActReportSound() != 0 ? 1 : 0);
    CheckDlgButton(ACTREPORTSET_IDC_LIGHT, CAppSettings::GetActReportLight() != 0 ? 1 : 0);
    CheckDlgButton(ACTREPORTSET_IDC_QUICKAUTO, (nAuto & kAutoQuickPane) != 0 ? 1 : 0);
    const bool bPopup = (nAuto & kAutoPopup) != 0;
    const bool bKinds = (nWarn & (kWarnOrders | kWarnFills)) != 0;
    // Popups without a kind, or kinds without popups, were never saved
    // here: both read as everything on.
    const bool bAll = bPopup != bKinds;
    m_btnAuto.SetCheck(bAll || bPopup ? 1 : 0);
    m_btnKinds[0].SetCheck(bAll || (nWarn & kWarnOrders) != 0 ? 1 : 0);
    m_btnKinds[1].SetCheck(bAll || (nWarn & kWarnFills) != 0 ? 1 : 0);
    const BOOL bPopups = (GetAppSettings()->GetActReportStyle() & ACTREPORT_STYLE_POPUPS) != 0;
    CheckRadioButton(ACTREPORTSET_IDC_STYLE_POPUPS, ACTREPORTSET_IDC_STYLE_LIST,
        bPopups ? ACTREPORTSET_IDC_STYLE_POPUPS : ACTREPORTSET_IDC_STYLE_LIST);
}

void CActReportSetDlg::OnClickPopup()
{
    if (m_btnAuto.GetCheck() == 0) {
        m_btnKinds[0].SetCheck(0);
        m_btnKinds[1].SetCheck(0);
    }
}

void CActReportSetDlg::OnClickKind()
{
    m_btnAuto.SetCheck(m_btnKinds[0].GetCheck() != 0 || m_btnKinds[1].GetCheck() != 0 ? 1 : 0);
}

BOOL CActReportSetDlg::ValidateChecks()
{
    if (m_btnAuto.GetCheck() != 0 && m_btnKinds[0].GetCheck() == 0 && m_btnKinds[1].GetCheck() == 0) {
        ShowMessageID(this, ACTREPORTSET_IDS_NOKIND, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    return TRUE;
}

void CActReportSetDlg::OnOK()
{
    if (!ValidateChecks())
        return;
    const int nAuto = (m_btnAuto.GetCheck() != 0 ? kAutoPopup : 0)
        | (IsDlgButtonChecked(ACTREPORTSET_IDC_QUICKAUTO) ? kAutoQuickPane : 0);
    const int nSound = IsDlgButtonChecked(ACTREPORTSET_IDC_SOUND) ? 1 : 0;
    const int nLight = IsDlgButtonChecked(ACTREPORTSET_IDC_LIGHT) ? 1 : 0;
    const int nWarn = (m_btnKinds[0].GetCheck() != 0 ? kWarnOrders : 0) | (m_btnKinds[1].GetCheck() != 0 ? kWarnFills : 0);
    const int nStyle = IsDlgButtonChecked(ACTREPORTSET_IDC_STYLE_POPUPS) ? ACTREPORT_STYLE_POPUPS : ACTREPORT_STYLE_LIST;
    CAppSettings::SetActReportAuto(nAuto);
    CAppSettings::SetActReportSound(nSound);
    CAppSettings::SetActReportLight(nLight);
    CAppSettings::SetActReportWarn(nWarn);
    GetAppSettings()->SetActReportStyle(nStyle);
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileInt(kSettings, "ActReportAuto", nAuto);
        pApp->WriteProfileInt(kSettings, "ActReportSound", nSound);
        pApp->WriteProfileInt(kSettings, "ActReportLight", nLight);
        pApp->WriteProfileInt(kSettings, "ActReportWarn", nWarn);
        pApp->WriteProfileInt(kSettings, "ActReportStyle", nStyle);
    }
    CDialog::OnOK();
}
