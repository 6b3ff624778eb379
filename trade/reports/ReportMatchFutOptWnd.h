// CReportMatchFutOptWnd: the futures and options match report of a report
// page. The account's fills come from the message server, each new one by
// push; the finance figures ("Q011") and their ready notices from the query
// server, as on the open-interest report, whose bands, link and keys it
// shares. One query of the fills runs at a time.
#pragma once

#include "trade/reports/ReportFXOPTOIWnd.h"

class CReportMatchFutOptWnd : public CReportFXOPTOIWnd {
    DECLARE_DYNCREATE(CReportMatchFutOptWnd)
public:
    // The type of the account's service entry: the futures and options fills.
    static const int kFillType = 2;

    CReportMatchFutOptWnd();
    ~CReportMatchFutOptWnd() override;

    // One data kind: nothing to switch to.
    void SwitchLayout() override {}
    void StartReport() override;
    void Reset() override;

    const MSGParamQuery& GetFillRequest() const { return m_fillRequest; }
    UINT GetFillQuery() const { return m_hFillQuery; }
    BOOL IsFillQueryPending() const { return m_bFillPending; }

protected:
    std::shared_ptr<CMatchListData> MakeDataKind(int nPage) override;
    std::vector<std::string> PageCodes(int nPage) const override;
    BOOL ForcesSalesPage() const override { return FALSE; }
    void CleanResultData() override;

    afx_msg void OnDestroy();
    afx_msg LRESULT OnFillNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFillQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadFillRequest();
    void TakeMsgStatus();
    void ReleaseFillQuery();

    MSGParamQuery m_fillRequest;
    UINT m_hFillQuery;
    bool m_bFillPending;
    CString m_strFillID;
    CString m_strFillKey;
};
