// The print dialog with a paper orientation, which can also stand in for
// itself without a window: then it takes the default printer.
#pragma once

#include "platform/mfc.h"

#define MUPRINTDIALOG_IDD 8433
#define MUPRINTDIALOG_PORTRAIT 8431
#define MUPRINTDIALOG_LANDSCAPE 8432

class CMUPrintDialog : public CPrintDialog {
    DECLARE_DYNAMIC(CMUPrintDialog)
public:
    CMUPrintDialog(BOOL bPrintSetupOnly, BOOL bShowDialog, DWORD dwFlags, CWnd* pParent);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    // 1 portrait, 2 landscape.
    int m_nOrientation;
    BOOL m_bShowDialog;
    // The all-pages choice stays enabled.
    BOOL m_bEnableAll;
    // The orientation may be chosen while the selection is the range.
    BOOL m_bOrientationForSelection;

protected:
    afx_msg void OnPortrait();
    afx_msg void OnLandscape();
    afx_msg void OnRangeClicked(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void EnableOrientation(BOOL bEnable);
};
