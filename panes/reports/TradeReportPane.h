// The content of the trade report pane 6703 (template 337): the order and
// match lists of the active trade service's accounts, as the quick report
// shows them, laid out by the pane's settings: the order list alone, the
// lists stacked when the pane sits at either side of the frame, side by
// side when it sits at the top or bottom. 741 toggles between the single
// list and the side-by-side lists, 743 closes the pane.
#pragma once

#include "panes/reports/ReportPaneDlg.h"
#include "panes/reports/TradeReportModeData.h"
#include "platform/kit/XTPReportControl.h"

class CTradePaneManager;

#define IDD_TRADEREPORTPANE 337
// Lays the report out again to the client area.
#define ID_TRADEREPORT_RELAYOUT 6496

class CTradeReportPane : public CReportPaneDlg {
public:
    explicit CTradeReportPane(CTradePaneManager* pManager);

    BOOL Create(CWnd* pParent);
    // The manager made anew for the frame.
    void SetManager(CTradePaneManager* pManager) { m_pManager = pManager; }
    // The layout the docking side asks for: stacked at either side, side by
    // side at the top or bottom; the single list stays while chosen.
    void ApplyDockLayout();
    // The service's accounts loaded and queried.
    void SetServiceState(const CString& strTSID, BOOL bConnected);
    void OnServiceChanged(const CString& strTSID, BOOL bConnected) { SetServiceState(strTSID, bConnected); }
    // The lists laid out again over the client area.
    void Relayout();
    // Both lists show their records again.
    void ResetGrids();
    void FitListColumns();
    // 0 the orders, 1 the fills.
    CXTPReportControl& GetGrid(int nIndex);

    // The lists lie side by side.
    BOOL IsAcross() const { return m_settings.GetLayout() == 2; }
    const CString& GetServiceID() const { return m_strTSID; }
    BOOL IsServiceConnected() const { return m_bConnected; }
    CTradeReportModeData& GetSettings() { return m_settings; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnSortNotify(NMHDR* pHeader, LRESULT* pResult) override;

private:
    CTradePaneManager* m_pManager;
    CTradeReportModeData m_settings;
    CString m_strTSID;
    BOOL m_bConnected = FALSE;
};
