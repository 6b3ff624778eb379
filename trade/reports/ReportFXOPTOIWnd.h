// CReportFXOPTOIWnd: the futures and options open-interest report of a
// report page. Three pages (summary, detail by match, the day's offsets),
// each filled by two asynchronous queries to the query server: the
// account's finance figures ("Q011", only for users who see them) and the
// page's table. The message server's ready keys fetch the answers; a header
// notice queries again. Without the finance figures a link to the trade
// query page takes the information band's end.
#pragma once

#include "outside/VEXProxy/VEXProxy.h"
#include "trade/reports/FXOPTOIQueryData.h"
#include "trade/reports/ReportWndBase.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class IMainWindow;
class IVEXTDF;

class CReportFXOPTOIWnd : public CReportWndBase {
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

    CReportDataBase* GetDataKind() const { return m_data.get(); }
    COrderHelper& GetHelper() { return m_helper; }
    CReportFonts* GetFonts() { return &m_fonts; }
    const VEXParamQueryTDF& GetHeaderRequest() const { return m_headerRequest; }
    const VEXParamQueryTDF& GetDataRequest() const { return m_dataRequest; }
    unsigned long GetHeaderQuery() const { return m_hHeaderQuery; }
    unsigned long GetDataQuery() const { return m_hDataQuery; }
    const std::vector<std::string>& GetQueryCodes() const { return m_codes; }
    const CRect& GetLinkRect() const { return m_rcLink; }
    // The six summary texts and whether each figure is negative; FALSE
    // without the account's figures.
    BOOL FormatSummaryFigures(CString* pTexts, BOOL* pbNegative);
    std::set<int> GetHiddenMenuColumns() override;

    void RecalcLayout(const CRect& rcClient) override;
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
    IMainWindow* GetFrame() const;
    CStockkeyPoolMgr& GetPool() { return m_pool; }
    // The rows again from the helper, the scroll state kept.
    void LoadRows();

    void CleanRows() override;
    CString GetTitleText(CDC* pDC, int nPageWidth) override;
    void DrawBands(CDC* pDC) override;
    void InvalidateBands() override;

    afx_msg void OnDestroy();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnVexQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryNotice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadQueryRequests(const std::vector<std::string>& codes);
    BOOL LoadMsgKey();
    BOOL SendQueries();
    BOOL OnHeaderQueryDone(int nKind, unsigned long hQuery);
    BOOL OnDataQueryDone(int nKind, unsigned long hQuery);
    // The result of hQuery, or NULL (the error shown, the handle released).
    IVEXTDF* TakeResult(int nKind, unsigned long* phQuery);
    // The page's table, when it has one besides the finance figures.
    BOOL SendDataQuery();
    void DrawInfoBand(CDC* pDC);
    void DrawSummaryBand(CDC* pDC);

    CRect m_rcLink;
    BOOL m_bLinkHover;
    VEXParamQueryTDF m_headerRequest;
    VEXParamQueryTDF m_dataRequest;
    unsigned long m_hHeaderQuery;
    unsigned long m_hDataQuery;
    std::vector<std::string> m_codes;
};
