// The content of the trade report pane 6703 (template 337): it follows the
// active trade service and lays its report out across the frame when the
// pane sits at the top or bottom, down the frame on either side.
#pragma once

#include "platform/kit/XTPReportControl.h"
#include "platform/mfc.h"

class CTradePaneManager;

#define IDD_TRADEREPORTPANE 337
// Lays the report out again to the client area.
#define ID_TRADEREPORT_RELAYOUT 6496

class CTradeReportPane : public CDialog {
public:
    explicit CTradeReportPane(CTradePaneManager* pManager);

    BOOL Create(CWnd* pParent);
    // The manager made anew for the frame.
    void SetManager(CTradePaneManager* pManager) { m_pManager = pManager; }
    // Takes the manager's remembered side of the report pane.
    void ApplyDockLayout();
    void SetServiceState(const CString& strTSID, BOOL bConnected);
    // Lays the two grids out over the client area: side by side across the
    // frame, one above the other down it.
    void Relayout();
    // Both grids show their records again.
    void ResetGrids();
    // 0 the orders, 1 the fills.
    CXTPReportControl& GetGrid(int nIndex) { return nIndex == 0 ? m_gridOrders : m_gridFills; }

    BOOL IsAcross() const { return m_bAcross; }
    const CString& GetServiceID() const { return m_strTSID; }
    BOOL IsServiceConnected() const { return m_bConnected; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
    void OnOK() override;
    void OnCancel() override;

private:
    CTradePaneManager* m_pManager;
    BOOL m_bAcross;
    CString m_strTSID;
    BOOL m_bConnected;
    CXTPReportControl m_gridOrders;
    CXTPReportControl m_gridFills;
};
