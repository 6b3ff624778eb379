// CViewKORStockRealizedGain: the trade workspace's 帳務 → 已實現損益 of the KOR
// service: the realised trades of one securities account between the two
// dates picked (form 25262), of the symbol typed, asked for by the named
// query "eGains" and shown a row each with a totals row. The market (671)
// and credit-kind (672) filters narrow the held answer without a query; a
// row's 均價 corrects the trade's cost (CGainsAvgCostDlg) and, once the
// service took it, asks again. A change of account asks at once.
#pragma once

#include "trade/othereditions/KORStockRealizedGainsReportRec.h"
#include "trade/queryviews/StockHistoryListView.h"

#include <vector>

#define KORREALIZEDGAIN_TEMPLATE_ID 25262
#define KORREALIZEDGAIN_MARKET_ID 671
#define KORREALIZEDGAIN_KIND_ID 672
// Once after the first query, the held answer is shown again.
#define KORREALIZEDGAIN_REBUILD_TIMER 0
#define KORREALIZEDGAIN_REBUILD_DELAY 2000

class CViewKORStockRealizedGain : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewKORStockRealizedGain)
public:
    CViewKORStockRealizedGain();
    ~CViewKORStockRealizedGain() override;

    void OnInitialUpdate() override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL RebuildRows() override;
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL IsQuantityColumn(int nColumn) const override;
    int GetExportOption(int nColumn) override;

    // The rows of an "eGains" answer's text, each field by its name ("" when
    // absent); FALSE for a text that is not such an answer.
    static BOOL ParseAnswerRows(const CString& strAnswer, std::vector<KORGainsFields>& rows);
    // Whether a row passes market entry nMarket and credit-kind entry nKind
    // (CB_ERR: none chosen).
    static BOOL PassesFilters(const KORGainsFields& fields, int nMarket, int nKind);
    // The cost dialog of the row's trade; its end, or -1 when there is none.
    INT_PTR OpenCostDialog(CXTPReportRow* pRow);

    const CString& GetAnswer() const { return m_strAnswer; }
    CComboBox& GetMarketCombo() { return m_cbMarket; }
    CComboBox& GetKindCombo() { return m_cbKind; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillFilterCombos();
    void DropAnswer() override;

    CString m_strAnswer;
    // The account the held answer was asked for, which a request still
    // pending does not change.
    CString m_strAnswerAccount;
    std::vector<KORGainsFields> m_rows;
    CComboBox m_cbMarket;
    CComboBox m_cbKind;
    BOOL m_bFirstQuery = TRUE;
};
