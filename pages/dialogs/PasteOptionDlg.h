// How a pasted pane takes its place: its modes as tabs (0), its active mode
// as one tab (1), in place of the pane (2) or of the active mode (3).
#pragma once

#include "platform/mfc.h"

#define PASTEOPTIONDLG_IDD 216
#define PASTEOPTIONDLG_FIRST 1161
#define PASTEOPTIONDLG_LAST 1164

class CPasteOptionDlg : public CDialog {
public:
    explicit CPasteOptionDlg(CWnd* pParent);

    int GetChoice() const { return m_nChoice; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnChoice(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    int m_nChoice = 0;
};
