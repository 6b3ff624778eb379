// The batch time dialog (template 381): every schedule group of every named
// exchange in one check list, and one time range for all. On OK each listed
// group's download stops; checked groups are enabled with their configured
// window cut to the range, unchecked ones disabled (for this run only: the
// saved policies come back with the next load, the saved times stay).
#pragma once

#include "platform/core/Time.h"
#include "platform/kit/XTButton.h"
#include "platform/kit/XTCheckListBox.h"
#include "platform/mfc/DateTimeCtrl.h"
#include "platform/mfc/Dialog.h"

class CHistNode;

class CHistBatchTimeDlg : public CDialog {
public:
    enum { IDD = 381 };
    CHistBatchTimeDlg(CHistNode* pRoot, CWnd* pParent);

    // The window a checked group gets: its configured one cut to the chosen
    // range (times as hour x 100 + minute, the ends past midnight + 2400),
    // "%02d:%02d-%02d:%02d".
    static CString CutWindow(int nStart, int nEnd, time_t tDefaultStart, int nDefaultDuration);

    CTime m_tStart;
    CTime m_tEnd;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDefaults();
    afx_msg void OnAll();
    afx_msg void OnNone();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void ShowTimes();
    void CheckAll(int nCheck);

    CXTButton m_buttons[5];
    CDateTimeCtrl m_pickers[2];
    CXTCheckListBox m_list;
    CHistNode* m_pRoot;
};
