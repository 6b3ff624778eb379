// CReportFinanceQueryWnd: the financing report of a report page. It asks
// the query server for the query account's credit tables and shows the
// positions under a title band and the account's credit summary, and the
// account's match summary from the message server under them; each row
// follows its symbol's last price, and so does the whole account's
// maintenance ratio.
#pragma once

#include "base/ReportColorScheme.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/OrderHelper.h"
#include "quotedata/CreditSummaryTable.h"
#include "quotedata/SummaryTable.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/FinanceQueryData.h"
#include "trade/reports/ReportFonts.h"
#include "trade/reports/ReportSummary.h"

#include <memory>
#include <string>
#include <vector>

class CReportViewBase;
class IVEXTDF;

class CReportFinanceQueryWnd : public CWnd {
    DECLARE_DYNAMIC(CReportFinanceQueryWnd)
public:
    static const UINT kWindowID = 9692;
    static const UINT kReportID = 9705;
    // The type of the account's service entry: the query server's own.
    static const int kQueryType = 0;

    CReportFinanceQueryWnd();
    ~CReportFinanceQueryWnd() override;

    // The kind follows the sales-menu kind alone.
    virtual void SwitchLayout() {}
    virtual void StartReport();
    void Reset();

    CAuthMatchReportCtrl& GetReport() { return m_report; }
    CWnd& GetFocusTarget() { return m_report; }
    CFinanceQueryData* GetDataKind() const { return m_data.get(); }
    COrderHelper& GetHelper() { return m_helper; }
    const VEXParamQueryTDF& GetRequest() const { return m_tdfRequest; }
    unsigned long GetQueryHandle() const { return m_hTdfQuery; }
    const MSGParamQuery& GetMsgRequest() const { return m_request; }
    UINT GetMsgQueryHandle() const { return m_hMsgQuery; }
    double GetMaintenanceRatio() const { return m_summary.GetMaintenanceRatio(); }
    const CRect& GetInfoRect() const { return m_rcInfo; }
    const CRect& GetSummaryRect() const { return m_rcSummary; }
    // The credit summary's eight texts as the band shows them.
    BOOL FormatCreditSummary(CString* pTexts, int* pnStatus);

    void RecalcLayout(const CRect& rcClient);
    // A complete answer: the helper's credit data and holdings from its
    // blocks of the kind's codes, the rows again and the whole account's ratio.
    void LoadAnswer(IVEXTDF* pTDF);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnVexQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReportScroll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSchemeChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnReportHeaderMenu(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnFontSizeCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

protected:
    // The kind of the main window's sales-menu kind.
    virtual std::shared_ptr<CFinanceQueryData> MakeDataKind(int nSalesMenuKind);
    CReportFonts* GetFonts() { return &m_fonts; }

private:
    CReportViewBase* GetHost() const;
    BOOL SetupDataKind();
    // The codes the next requests name, in request order.
    void SetQueryCodes(const std::string* pCodes, int nCount);
    BOOL LoadQueryRequest(const std::vector<std::string>& codes);
    BOOL LoadAccountKey();
    void TakeMsgStatus();
    void CleanMsg();
    BOOL SendQuery();
    BOOL ClearRows();
    void LoadFonts();
    void ClearScrollInfo();
    void InvalidateBands();
    void DrawWindow(CDC* pDC);
    void DrawTitle(CDC* pDC);

    CReportSummary m_summary;
    CAuthMatchReportCtrl m_report;
    CCreditSummaryTable m_creditTable;
    CSummaryTable m_infoTable;
    CRect m_rcTitle;
    CRect m_rcInfo;
    CRect m_rcReport;
    CRect m_rcSummary;
    CStockkeyPoolMgr m_pool;
    COrderHelper m_helper;
    unsigned long m_hTdfQuery;
    std::vector<std::string> m_codes;
    VEXParamQueryTDF m_tdfRequest;
    UINT m_hMsgQuery;
    MSGParamQuery m_request;
    bool m_bQueryPending;
    // The pair this window subscribed, kept to release it after the query
    // login has ended; empty without a subscription.
    CString m_strSubscribedID;
    CString m_strSubscribedKey;
    CReportFonts m_fonts;
    std::shared_ptr<CFinanceQueryData> m_data;
    ColorSchemePtr m_colors;
    UINT m_nScrollCode;
    short m_nScrollPos;
};
