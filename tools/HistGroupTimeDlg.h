// The group time dialog (template 380): one schedule group's window, chosen
// within its configured one; opened to enable the group, it also turns it on.
#pragma once

#include "platform/core/Time.h"
#include "platform/mfc/DateTimeCtrl.h"
#include "platform/mfc/Dialog.h"

class CHistSchGroup;

class CHistGroupTimeDlg : public CDialog {
public:
    enum { IDD = 380 };
    CHistGroupTimeDlg(CHistSchGroup* pGroup, BOOL bEnable, CWnd* pParent);

    // FALSE when the chosen range (hour x 100 + minute) does not lie within
    // the configured window or runs backwards; its start and end within
    // the window otherwise (each possibly + 2400).
    static BOOL FitRange(int nStart, int nEnd, int nWindowStart, int nWindowEnd, int* pStart, int* pEnd);

    CTime m_tStart;
    CTime m_tEnd;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CDateTimeCtrl m_pickers[2];
    CHistSchGroup* m_pGroup;
    BOOL m_bEnable;
};
