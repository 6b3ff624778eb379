// CQuickReportPane: the dialog of the quick report pane's layouts 0 to 2
// (template 390). Beyond what it shares with the trade report dialog it
// hands keys to the pane window, follows the colour set and takes another
// pane's query only while its main window shows one page.
#pragma once

#include "panes/reports/ReportPaneDlg.h"

#define IDD_QUICKREPORTPANE 390

class CQuickReportPane : public CReportPaneDlg {
public:
    CQuickReportPane();

    BOOL Create(CWnd* pParent);
    // The active service's accounts and a first query, once the pane window
    // made or showed the dialog.
    void RefreshService();

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL AcceptsBroadcast(HWND hSender, int nKindCode) const override;

private:
    void OnColorSet();
};
