// CReportMatchWnd: the stock match report of a report page. It shows the
// message server's orders and fills of the query account in one of the
// match data kinds, between a title band, an account band and a summary
// band; a new message of the account starts an incremental query, and each
// result reloads the rows and follows the end while the last page is in view.
#pragma once

#include "base/ReportColorScheme.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/OrderHelper.h"
#include "quotedata/SummaryTable.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/ReportDataBase.h"
#include "trade/reports/ReportFonts.h"
#include "trade/reports/ReportSummary.h"

#include <memory>

#define WM_REPORT_REFRESH 0x605
#define WM_REPORT_SYMBOL 0x601
#define WM_REPORT_COLORSCHEME 0x60B

class CReportViewBase;

class CReportMatchWnd : public CWnd {
    DECLARE_DYNAMIC(CReportMatchWnd)
public:
    static const UINT kWindowID = 9690;
    static const UINT kReportID = 9703;
    // The type of the account's service entry: the match reports' message id.
    static const int kQueryType = 1;

    CReportMatchWnd();
    ~CReportMatchWnd() override;

    virtual void SwitchLayout();
    virtual void StartReport();
    void Reset();

    CAuthMatchReportCtrl& GetReport() { return m_report; }
    CWnd& GetFocusTarget() { return m_report; }
    CReportDataBase* GetDataKind() const { return m_data.get(); }
    const MSGParamQuery& GetRequest() const { return m_request; }
    UINT GetQueryHandle() const { return m_hMsgQuery; }
    BOOL IsQueryPending() const { return m_bQueryPending; }
    const CRect& GetReportRect() const { return m_rcReport; }
    const CRect& GetSummaryRect() const { return m_rcSummary; }

    // The bands and the grid's place in rcClient.
    void RecalcLayout(const CRect& rcClient);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReportScroll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSchemeChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnReportHeaderMenu(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnReportHyperlink(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnReportSortChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnFontSizeCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CReportViewBase* GetHost() const;
    BOOL LoadAccountKey();
    BOOL SetupDataKind();
    BOOL ClearRows();
    void LoadFonts();
    void TakeMsgStatus();
    void ClearScrollInfo();
    void InvalidateBands();
    void DrawWindow(CDC* pDC);
    void DrawTitle(CDC* pDC);
    void DrawInfoBand(CDC* pDC);

    CReportSummary m_summary;
    CAuthMatchReportCtrl m_report;
    CSummaryTable m_infoTable;
    CRect m_rcTitle;
    CRect m_rcInfo;
    CRect m_rcReport;
    CRect m_rcSummary;
    CStockkeyPoolMgr m_pool;
    COrderHelper m_helper;
    UINT m_hMsgQuery;
    MSGParamQuery m_request;
    CReportFonts m_fonts;
    std::shared_ptr<CReportDataBase> m_data;
    ColorSchemePtr m_colors;
    UINT m_nScrollCode;
    short m_nScrollPos;
    bool m_bQueryPending;
    // The pair this window subscribed, kept to release it after the query
    // login has ended; empty without a subscription.
    CString m_strSubscribedID;
    CString m_strSubscribedKey;
};
