// The report notification settings: whether reports pop up and which kinds,
// the quick report pane's automatic opening, the tray balloon, the sound
// and whether reports go to popups of their own or to the report list. OK
// stores them in the settings and the registry at once.
#pragma once

#include "platform/mfc/Button.h"
#include "platform/mfc/Dialog.h"

#define ACTREPORTSETDLG_IDD 386
#define ACTREPORTSET_IDC_QUICKAUTO 1181
#define ACTREPORTSET_IDC_POPUP 1182
#define ACTREPORTSET_IDC_ORDERS 1183
#define ACTREPORTSET_IDC_FILLS 1184
#define ACTREPORTSET_IDC_LIGHT 1185
#define ACTREPORTSET_IDC_SOUND 6686
#define ACTREPORTSET_IDC_STYLE_POPUPS 1161
#define ACTREPORTSET_IDC_STYLE_LIST 1162
// Refused OK: popups chosen without a kind.
#define ACTREPORTSET_IDS_NOKIND 43530
// "ActReportStyle" bits: a popup of its own for each report, the report list.
#define ACTREPORT_STYLE_POPUPS 0x01
#define ACTREPORT_STYLE_LIST 0x02

class CActReportSetDlg : public CDialog {
public:
    explicit CActReportSetDlg(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnClickPopup();
    afx_msg void OnClickKind();
    DECLARE_MESSAGE_MAP()

private:
    void LoadChecks();
    BOOL ValidateChecks();

    CButton m_btnAuto;
    CButton m_btnKinds[2];
};
