// CReportFinanceQueryWnd: the financing report of a report page. It asks
// the query server for the query account's credit tables and shows the
// positions under a title band and the account's credit summary, and the
// account's match summary from the message server under them; each row
// follows its symbol's last price, and so does the whole account's
// maintenance ratio.
#pragma once

#include "outside/VEXProxy/VEXProxy.h"
#include "quotedata/CreditSummaryTable.h"
#include "trade/reports/FinanceQueryData.h"
#include "trade/reports/ReportWndBase.h"

#include <memory>
#include <string>
#include <vector>

class IVEXTDF;

class CReportFinanceQueryWnd : public CReportWndBase {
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

    CFinanceQueryData* GetDataKind() const { return static_cast<CFinanceQueryData*>(m_data.get()); }
    COrderHelper& GetHelper() { return m_helper; }
    const VEXParamQueryTDF& GetRequest() const { return m_tdfRequest; }
    unsigned long GetQueryHandle() const { return m_hTdfQuery; }
    UINT GetMsgQueryHandle() const { return m_hMsgQuery; }
    double GetMaintenanceRatio() const { return m_summary.GetMaintenanceRatio(); }
    const CRect& GetInfoRect() const { return m_rcInfo; }
    // The credit summary's eight texts as the band shows them.
    BOOL FormatCreditSummary(CString* pTexts, int* pnStatus);
    // A complete answer: the helper's credit data and holdings from its
    // blocks of the kind's codes, the rows again and the whole account's ratio.
    void LoadAnswer(IVEXTDF* pTDF);

protected:
    afx_msg LRESULT OnVexQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The kind of the main window's sales-menu kind.
    virtual std::shared_ptr<CFinanceQueryData> MakeDataKind(int nSalesMenuKind);
    CReportFonts* GetFonts() { return &m_fonts; }

    void CleanRows() override;
    void CleanMsgResult() override;
    void ShowMsgResult() override;
    void OnQuoteShown() override;
    void DrawBands(CDC* pDC) override;

private:
    BOOL SetupDataKind();
    // The codes the next requests name, in request order.
    void SetQueryCodes(const std::string* pCodes, int nCount);
    BOOL LoadQueryRequest(const std::vector<std::string>& codes);
    BOOL SendQuery();

    CCreditSummaryTable m_creditTable;
    unsigned long m_hTdfQuery;
    std::vector<std::string> m_codes;
    VEXParamQueryTDF m_tdfRequest;
};
