// CReportQueryTransWnd: the transaction report of a report page. The query
// server gives the account's transactions ("Q040") as the body of a page,
// asked asynchronously: its ready notice on the message server fetches the
// answer, a header notice asks again. The page shows under a title band
// and the account's band. A failed answer leaves no earlier account's or
// day's page to show again.
#pragma once

#include "base/ReportColorScheme.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "quotedata/SummaryTable.h"
#include "trade/reports/ReportFonts.h"
#include "trade/reports/ReportHtmlCtrl.h"

class CReportViewBase;
class IVEXTDF;

class CReportQueryTransWnd : public CWnd {
    DECLARE_DYNCREATE(CReportQueryTransWnd)
public:
    static const UINT kWindowID = 9712;
    static const UINT kHtmlID = 9713;
    // The types of the account's service entries: the query server's own,
    // and the one of its ready notices.
    static const int kQueryType = 0;
    static const int kNoticeType = 3;

    CReportQueryTransWnd();
    ~CReportQueryTransWnd() override;

    void StartReport();
    // Lets go of the account: requests, subscription and page.
    void Reset();

    CReportHtmlCtrl& GetHtml() { return m_html; }
    // The page keeps the keys: the window, not its page, has the focus.
    CWnd& GetFocusTarget() { return *this; }
    const VEXParamQueryTDF& GetRequest() const { return m_vexQuery; }
    const MSGParamQuery& GetNoticeRequest() const { return m_msgNotice; }
    unsigned long GetQueryHandle() const { return m_hVex; }
    // A complete answer: its body shown; FALSE without one.
    BOOL LoadAnswer(IVEXTDF* pTDF);
    // An answer of the query of kind nKind: complete, it shows; else its
    // error shows over an empty page. FALSE for an error.
    BOOL TakeAnswer(IVEXTDF* pTDF, int nKind);
    void RecalcLayout(const CRect& rcClient);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnVexQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSchemeChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontSizeCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CReportViewBase* GetHost() const;
    BOOL LoadRequests();
    BOOL SendQuery();
    void ApplyColors();
    void DrawWindow(CDC* pDC);

    CReportHtmlCtrl m_html;
    CSummaryTable m_infoTable;
    CRect m_rcTitle;
    CRect m_rcInfo;
    CRect m_rcHtml;
    unsigned long m_hVex;
    VEXParamQueryTDF m_vexQuery;
    MSGParamQuery m_msgNotice;
    CString m_strSubscribedID;
    CString m_strSubscribedKey;
    CReportFonts m_fonts;
    ColorSchemePtr m_colors;
};
