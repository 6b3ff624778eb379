// CReportWndBase: an account report window of a report page: a grid between
// a title band, an information band and a summary band, its rows in a data
// kind, and the message server's records of the query account, fetched
// again on each notice of the account. A window of it builds its data kinds,
// fills the information band and says what a message result changes.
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
#include <set>

#define WM_REPORT_REFRESH 0x605
#define WM_REPORT_SYMBOL 0x601
#define WM_REPORT_COLORSCHEME 0x60B

class CReportViewBase;

class CReportWndBase : public CWnd {
    DECLARE_DYNAMIC(CReportWndBase)
public:
    ~CReportWndBase() override;

    void Reset();

    CAuthMatchReportCtrl& GetReport() { return m_report; }
    CWnd& GetFocusTarget() { return m_report; }
    const CRect& GetSummaryRect() const { return m_rcSummary; }
    // The message pair of the account's notices.
    const MSGParamQuery& GetMsgRequest() const { return m_request; }

    // The bands and the grid's place in rcClient.
    virtual void RecalcLayout(const CRect& rcClient);
    // The columns the column menu leaves out.
    virtual std::set<int> GetHiddenMenuColumns() { return {}; }

protected:
    // nReportID is the grid's id, nQueryType the type of the account's
    // service entry, nInfoLines the lines of the information band.
    CReportWndBase(UINT nReportID, int nQueryType, int nInfoLines);

    // The helper's data the rows come from, before rows are loaded again.
    virtual void CleanRows() = 0;
    // What a full message result replaces.
    virtual void CleanMsgResult() {}
    // After a message result has reached the helper.
    virtual void ShowMsgResult() {}
    // After a quote notice changed rows the kind shows.
    virtual void OnQuoteShown() {}
    // The title's text left of the page number nPageWidth wide, in pDC's font.
    virtual CString GetTitleText(CDC* pDC, int nPageWidth);
    // The bands under the title, on the filled background.
    virtual void DrawBands(CDC* pDC) = 0;

    CReportViewBase* GetHost() const;
    BOOL LoadAccountKey();
    // The kind's grid laid out and shown in place of the last kind's.
    void ShowDataKind(std::shared_ptr<CReportDataBase> pData);
    BOOL ClearRows();
    void LoadFonts();
    void TakeMsgStatus();
    // The message query again from the start of the account's records.
    BOOL RestartMsgQuery();
    void ClearScrollInfo();
    virtual void InvalidateBands();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReportScroll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSchemeChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnReportHeaderMenu(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnFontSizeCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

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
    bool m_bQueryPending;
    // The pair this window subscribed, kept to release it after the query
    // login has ended; empty without a subscription.
    CString m_strSubscribedID;
    CString m_strSubscribedKey;
    CReportFonts m_fonts;
    std::shared_ptr<CReportDataBase> m_data;
    ColorSchemePtr m_colors;
    UINT m_nScrollCode;
    short m_nScrollPos;

private:
    void DrawWindow(CDC* pDC);
    void DrawTitle(CDC* pDC);

    const UINT m_nReportID;
    const int m_nQueryType;
    const int m_nInfoLines;
};
