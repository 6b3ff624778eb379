// CViewMatch: the day's deals of the chosen account, asked and shown at
// once: a list row per deal and, for a securities account, a summary row of
// the buy and sell totals, their difference, the fees and the taxes. A
// futures view lists its deals by date and time only.
#pragma once

#include "trade/viewbase/ViewTitleListView.h"

#define VIEWMATCH_TEMPLATE_ID 405
#define VIEWMATCH_SUMMARY_ID 1203
#define VIEWMATCH_TRADETYPE_ID 672

class CViewMatch : public CViewTitleListView {
    DECLARE_DYNCREATE(CViewMatch)
public:
    CViewMatch();
    explicit CViewMatch(UINT nIDTemplate);
    ~CViewMatch() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    void ClearContent() override;
    BOOL OnPageActivate(BOOL bActive) override;
    int AddListItem(COrder* pOrder) override;
    void LayoutList(int cx, int cy) override;

    // The query button's query; 1 when the list was filled.
    int Query();
    BOOL IsStockView() const;
    // The five totals as the summary row shows them; -1 leaves a cell empty.
    void SetSummaryValues(const double (&dValues)[5]);
    CXTListCtrl& GetSummary() { return m_lstSummary; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The main list's rows take their colours here, on their way to the
    // list's own answer; the summary row is drawn and measured here.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int QueryStock();
    int QueryFutures();
    // A query that gets no answer says why, as the account views do; the
    // rows and totals stay.
    void ShowFailure(ITSResult* pResult);
    void SetUpSummary();
    // A securities deal's row in its side's colour, buy or sell.
    void ColorRow(NMLVCUSTOMDRAW* pDraw) const;

    CXTListCtrl m_lstSummary;
    CComboBox m_cboTradeType;
    BOOL m_bRowColors = FALSE;
};
