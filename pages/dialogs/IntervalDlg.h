// Rotation of a pane's tabs or a page set's pages: on or off, and every how
// many seconds, 3 to 180.
#pragma once

#include "outside/muUI/MUSpinBox.h"
#include "platform/mfc.h"

#define INTERVALDLG_IDD 25183
#define INTERVALDLG_OFF 1161
#define INTERVALDLG_ON 1162
#define INTERVALDLG_SECONDS 1121
#define INTERVALDLG_MIN 3
#define INTERVALDLG_MAX 180

class CIntervalDlg : public CDialog {
public:
    // nMode 0 is off, any other value on.
    CIntervalDlg(CWnd* pParent, int nMode, int nSeconds);

    int GetMode() const { return m_nMode; }
    int GetSeconds() const { return m_nSeconds; }

protected:
    BOOL OnInitDialog() override;
    // Seconds outside the range keep the dialog open on them.
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CMUSpinBox m_spinSeconds;
    int m_nMode;
    int m_nSeconds;
};
