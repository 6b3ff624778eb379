// CNamedQueryListView: the frame the other editions' securities lists share
// (已實現損益, 對帳單, 未實現損益): a named query, for the span picked where the
// form has one, its answer's text held with the account it was asked for,
// so that only that account shows its rows, even while another account's
// request is pending; a change of account asks at once, and 2000 ms after
// the first query the held answer is shown again, once. Rows are ordinary
// grid rows, none virtual.
#pragma once

#include "trade/othereditions/NamedQueryRow.h"
#include "trade/queryviews/StockHistoryListView.h"

#include <vector>

// Once after the first query, the held answer is shown again.
#define NAMEDQUERY_REBUILD_TIMER 0
#define NAMEDQUERY_REBUILD_DELAY 2000

class CNamedQueryListView : public CStockHistoryListView {
    DECLARE_DYNAMIC(CNamedQueryListView)
public:
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL IsQuantityColumn(int nColumn) const override;

    const CString& GetAnswer() const { return m_strAnswer; }
    const CString& GetAnswerAccount() const { return m_strAnswerAccount; }
    // The selected account is the one the held answer was asked for.
    BOOL IsAnswerAccountShown() const;
    // The trade bar trades the emerging market, and the trade view shows
    // its group.
    BOOL TradesEmerging() const;
    BOOL ShowsEmergingGroup() const;
    // Whether a row of market code strCode passes market entry nEntry (all,
    // 上市, 上櫃, 興櫃; CB_ERR: none chosen, every market), and one of the
    // service's credit code strCode passes credit entry nEntry (all, cash,
    // the margin kinds, the short kinds, 9, 15; CB_ERR: none).
    static BOOL PassesMarket(const CString& strCode, int nEntry);
    static BOOL PassesCredit(const CString& strCode, int nEntry);

protected:
    CNamedQueryListView(UINT nIDTemplate, UINT nTitle, const COLUMNDESC* pColumns, int nColumns, int nSymbolColumn);

    // The market entries, 興櫃 where the trade bar trades it (chosen in its
    // group), and the credit entries.
    void FillMarketCombo(CComboBox& combo) const;
    static void FillCreditCombo(CComboBox& combo);
    // The named query pszLayout with pParam, sent for the selected account.
    BOOL SendNamedQuery(const char* pszLayout, ITSParam* pParam);
    // Cell nIndex: the symbol typed, as its trade id where the symbol
    // table has one; left unset when nothing is typed.
    BOOL PutSymbolParam(ITSParam* pParam, int nIndex) const;
    // The grid's rows again from the held answer read into m_rows.
    virtual void FillRows() = 0;
    BOOL RebuildRows() override;
    void DropAnswer() override;
    // The names of the answer's fields, in the rows' order.
    virtual void GetFieldNames(const char* const*& ppNames, size_t& nNames) const = 0;

    std::vector<NamedQueryRow> m_rows;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CString m_strAnswer;
    // The account the held answer was asked for, which a request still
    // pending does not change.
    CString m_strAnswerAccount;
    BOOL m_bFirstQuery = TRUE;
};
