// CReportMatchWnd: the stock match report of a report page. It shows the
// message server's orders and fills of the query account in one of the
// match data kinds, between a title band, an account band and a summary
// band; a new message of the account starts an incremental query, and each
// result reloads the rows and follows the end while the last page is in view.
#pragma once

#include "trade/reports/ReportWndBase.h"

class CReportMatchWnd : public CReportWndBase {
    DECLARE_DYNAMIC(CReportMatchWnd)
public:
    static const UINT kWindowID = 9690;
    static const UINT kReportID = 9703;
    // The type of the account's service entry: the match reports' message id.
    static const int kQueryType = 1;

    CReportMatchWnd();

    virtual void SwitchLayout();
    virtual void StartReport();

    CReportDataBase* GetDataKind() const { return m_data.get(); }
    const MSGParamQuery& GetRequest() const { return m_request; }
    UINT GetQueryHandle() const { return m_hMsgQuery; }
    BOOL IsQueryPending() const { return m_bQueryPending; }
    const CRect& GetReportRect() const { return m_rcReport; }

protected:
    void CleanRows() override;
    void CleanMsgResult() override;
    void ShowMsgResult() override;
    void DrawBands(CDC* pDC) override;

    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnReportHyperlink(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnReportSortChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL SetupDataKind();
    void DrawInfoBand(CDC* pDC);
};
