// CReportFXOPTOIWnd: the futures and options open-interest report of a
// report page. Three pages (summary, detail by match, the day's offsets),
// each filled by two asynchronous queries to the query server: the
// account's finance figures ("Q011", only for users who see them) and the
// page's table. The message server's ready keys fetch the answers; a header
// notice queries again. Without the finance figures a link to the trade
// query page takes the information band's end.
#pragma once

#include "base/ReportColorScheme.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/OrderHelper.h"
#include "quotedata/SummaryTable.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/FXOPTOIQueryData.h"
#include "trade/reports/ReportFonts.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class CMainFrame;
class CReportViewBase;
class IVEXTDF;

class CReportFXOPTOIWnd : public CWnd {
    DECLARE_DYNAMIC(CReportFXOPTOIWnd)
public:
    static const UINT kWindowID = 9691;
    static const UINT kReportID = 9707;
    // The type of the account's service entry: the query server's own.
    static const int kQueryType = 3;

    CReportFXOPTOIWnd();
    ~CReportFXOPTOIWnd() override;

    virtual void SwitchLayout();
    virtual void StartReport();
    virtual void Reset();

    CAuthMatchReportCtrl& GetReport() { return m_report; }
    CWnd& GetFocusTarget() { return m_report; }
    CReportDataBase* GetDataKind() const { return m_data.get(); }
    COrderHelper& GetHelper() { return m_helper; }
    CReportFonts* GetFonts() { return &m_fonts; }
    const VEXParamQueryTDF& GetHeaderRequest() const { return m_headerRequest; }
    const VEXParamQueryTDF& GetDataRequest() const { return m_dataRequest; }
    unsigned long GetHeaderQuery() const { return m_hHeaderQuery; }
    unsigned long GetDataQuery() const { return m_hDataQuery; }
    const std::vector<std::string>& GetQueryCodes() const { return m_codes; }
    const CRect& GetLinkRect() const { return m_rcLink; }
    const CRect& GetSummaryRect() const { return m_rcSummary; }
    // The six summary texts and whether each figure is negative; FALSE
    // without the account's figures.
    BOOL FormatSummaryFigures(CString* pTexts, BOOL* pbNegative);
    // The columns the column menu leaves out.
    std::set<int> GetHiddenMenuColumns();

    void RecalcLayout(const CRect& rcClient);
    // A complete header answer: the account's figures alone are replaced.
    void LoadHeaderAnswer(IVEXTDF* pTDF);
    // A complete data answer: the helper's open interest of the page's
    // code, then (with bRows) the rows again.
    void LoadDataAnswer(IVEXTDF* pTDF, BOOL bRows);

protected:
    // The page's data kind, NULL for a page the window has not.
    virtual std::shared_ptr<CMatchListData> MakeDataKind(int nPage);
    virtual BOOL HasFinanceLink() const { return TRUE; }
    // Whether sales-menu kind 1 keeps the window on its detail page.
    virtual BOOL ForcesSalesPage() const { return TRUE; }
    virtual void CleanResultData();
    // The codes the page takes, empty for a page the window has not.
    virtual std::vector<std::string> PageCodes(int nPage) const;
    BOOL IsShowFutureFin() const;
    int GetSalesMenuKind() const;
    BOOL SetupDataKind();
    CReportViewBase* GetHost() const;
    CMainFrame* GetFrame() const;
    CStockkeyPoolMgr& GetPool() { return m_pool; }
    // The rows again from the helper, the scroll state kept.
    void LoadRows();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnVexQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReportScroll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSchemeChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnReportHeaderMenu(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnFontSizeCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadQueryRequests(const std::vector<std::string>& codes);
    BOOL LoadAccountKey();
    BOOL SendQueries();
    BOOL ClearRows();
    BOOL OnHeaderQueryDone(int nKind, unsigned long hQuery);
    BOOL OnDataQueryDone(int nKind, unsigned long hQuery);
    // The result of hQuery, or NULL (the error shown, the handle released).
    IVEXTDF* TakeResult(int nKind, unsigned long* phQuery);
    // The page's table, when it has one besides the finance figures.
    BOOL SendDataQuery();
    void InvalidateBands();
    void DrawWindow(CDC* pDC);
    void DrawTitle(CDC* pDC);
    void DrawInfoBand(CDC* pDC);
    void DrawSummaryBand(CDC* pDC);

    CAuthMatchReportCtrl m_report;
    CSummaryTable m_infoTable;
    CRect m_rcTitle;
    CRect m_rcInfo;
    CRect m_rcReport;
    CRect m_rcSummary;
    CRect m_rcLink;
    BOOL m_bLinkHover;
    CStockkeyPoolMgr m_pool;
    COrderHelper m_helper;
    MSGParamQuery m_request;
    VEXParamQueryTDF m_headerRequest;
    VEXParamQueryTDF m_dataRequest;
    unsigned long m_hHeaderQuery;
    unsigned long m_hDataQuery;
    std::vector<std::string> m_codes;
    CString m_strSubscribedID;
    CString m_strSubscribedKey;
    CReportFonts m_fonts;
    std::shared_ptr<CMatchListData> m_data;
    ColorSchemePtr m_colors;
    UINT m_nScrollCode;
    short m_nScrollPos;
};
