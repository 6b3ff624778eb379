// CViewRAVStockHisOrder: the trade workspace's 帳務 → 歷史委託記錄: the past
// orders of one securities account between the two dates picked (form
// 25230), of one trade type and of the symbol typed, each with its state
// and the service's reply. The list runs in virtual mode over the held
// answer; a refused order's reply opens the reply box.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "panes/reports/QuickReportProviders.h"
#include "trade/queryviews/StockHistoryListView.h"

#include <vector>

#define RAVHISORDER_TEMPLATE_ID 25230

class CViewRAVStockHisOrder : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewRAVStockHisOrder)
public:
    CViewRAVStockHisOrder();
    ~CViewRAVStockHisOrder() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    // No row number or share column; the time in force only on a real
    // service.
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    CString FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg) override;
    int GetExportOption(int nColumn) override;
    // A refused order's reply is a link.
    int IsLinkCell(int nItemIndex, int nRow) override;

    BOOL HasAnswer() const { return m_pAnswer ? TRUE : FALSE; }
    int GetVirtualRowCount() const { return static_cast<int>(m_shown.size()); }
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL RebuildRows() override;
    BOOL IsQuantityColumn(int nColumn) const override;

    void OnHeaderClicked(CXTPReportColumn* pColumn) override;
    void SortRows() override;
    static CQuickReportSortValue GetSortKey(const COrder& order, int nColumn);

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    BOOL ImportRecord(const ZKP_QUERYHISORDER2_REC& record, COrder& order) const;
    void DropAnswer() override;

    CTSPtr<ITSResultHisOrder2> m_pAnswer;
    std::vector<const ZKP_QUERYHISORDER2_REC*> m_shown;
    CSortIndex m_sortIndex;
};
