// CViewRAVStockQueryCredit: the trade workspace's 帳務 → 整戶維持率: a
// securities account's credit figures in a two-row summary (1203) above a
// row per credit position (form 25239), each row's 明細 opening the
// entries behind it. The answer's text is kept, so that choosing the
// account asked for again shows it without a query and another account
// shows nothing.
#pragma once

#include "trade/queryviews/StockHistoryListView.h"
#include "trade/queryviews/edition/CreditPosition.h"

#include <memory>
#include <vector>

#define RAVQUERYCREDIT_TEMPLATE_ID 25239
#define RAVQUERYCREDIT_TODAY_ID 730
// The form's mark of the data area's top edge.
#define RAVQUERYCREDIT_DATATOP_ID 669

class CViewRAVStockQueryCredit : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewRAVStockQueryCredit)
public:
    CViewRAVStockQueryCredit();
    ~CViewRAVStockQueryCredit() override;

    void OnInitialUpdate() override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    BOOL RebuildRows() override;
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL IsQuantityColumn(int nColumn) const override;
    // No sorting: the rows keep the answer's order.
    void SortRows() override { }

    const std::vector<CREDIT_POSITION>& GetPositions() const { return m_positions; }
    // The summary's six values (the fourth never shown); empty without a
    // summary row.
    const std::vector<CString>& GetSummary() const { return m_summary; }
    CButton& GetTodayCheck() { return m_chkToday; }
    const TSAccountRecord& GetRequestAccount() const { return m_requestAccount; }
    // The summary's values of the answer's first "GroupAll" row.
    static std::vector<CString> ReadSummary(const CString& strAnswer);
    // The data area from the form's top edge down: the summary over the
    // grid, the grid over the footer.
    void RecalcLayout(CRect* pArea, CWnd* pMainWnd, CListCtrl* pList, int nListWidth, CWnd* pFooter) override;
    CRect LayoutListCtrl(CRect* pRect, CListCtrl* pList, int nListWidth, int nMaxRows) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void InitSummaryList() override;
    void FillSummaryList() override;
    void ClearSummary();
    void DropAnswer() override;
    // The detail of the row the button is on.
    void OnReportButton(CXTPReportRow* pRow, UINT nButton);

    CButton m_chkToday;
    CString m_strAnswer;
    std::vector<CString> m_summary;
    std::vector<CREDIT_POSITION> m_positions;
    TSAccountRecord m_requestAccount;
};
