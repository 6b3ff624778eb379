// The option strategy trading view of a trade group: the legs of one
// strategy as orders in a grid, priced from live quotes and edited in
// place, beside the index's K-line chart in a docking pane.
#pragma once

#include "outside/muTrade/Order.h"
#include "platform/kit.h"
#include "trade/viewbase/ViewTitleReport.h"

#include <array>
#include <memory>

class CStockTradeRec;
class IStrategyChart;

class CViewStrategyDeal : public CViewTitleReport {
    DECLARE_DYNCREATE(CViewStrategyDeal)
public:
    static constexpr UINT FORM_ID = 421;
    static constexpr UINT CHART_ID = 346;
    static constexpr UINT KEEP_ORDER_ID = 730;
    static constexpr int COL_CHECK = 0;
    static constexpr int COL_DELETE = 1;
    static constexpr int COL_SIDE = 2;
    static constexpr int COL_SYMBOL = 3;
    static constexpr int COL_CHANGE = 4;
    static constexpr int COL_PRICE_NOW = 5;
    static constexpr int COL_QUANTITY = 6;
    static constexpr int COL_PRICE = 7;
    static constexpr int COL_ORDER_KIND = 8;
    static constexpr int COL_TIME_IN_FORCE = 9;
    static constexpr int MAX_QUANTITY = 1000;

    CViewStrategyDeal();
    ~CViewStrategyDeal() override;

    // Copies of the list's legs, after the old ones unless bClear; the
    // caller keeps the list.
    void LoadLegs(const CPtrArray* pLegs, BOOL bClear, BOOL bFlag);
    // The legs now in the grid.
    int GetLegCount() const;
    // The second flag of the last load.
    BOOL GetLoadFlag() const { return m_bLoadFlag; }

    // The leg grid.
    BOOL CreateColumns();
    // One leg with a new order and row; volume below 1 means 1. FALSE when
    // it could not be built, leaving nothing behind. Callers repopulate.
    BOOL AddLeg(LPCTSTR lpszSymbol, LPCTSTR lpszName, int nSide, BOOL bOption, int nVolume);
    BOOL DeleteLeg(CXTPReportRecord* pRow);
    BOOL ClearLegs();
    void CheckAllLegs(BOOL bCheck);
    // Makes the symbol's quotes flow here; the pooled key's hold count.
    int SubscribeSymbol(LPCTSTR lpszSymbol);
    void SetLegPriceType(CXTPReportRecord* pRow, BOOL bMarket);
    static void SetTimeInForceChoices(CXTPReportColumn* pColumn, int nPriceType);
    BOOL UpdateLegQuotes(LPCTSTR lpszSymbol, int nColumn, CXTPReportControl* pGrid, BOOL* pChanged);
    // Whether strategy legs may use the symbol; pSymbolInfo (96 bytes)
    // receives its trade record.
    static BOOL IsDealedProd(LPCTSTR lpszID, void* pSymbolInfo);

    static CStockTradeRec* LegRow(CXTPReportRecord* pRecord);
    static BOOL IsLegChecked(CXTPReportRecord* pRecord);
    IStrategyChart* GetChart() const { return m_pChartIface; }
    CWnd* GetChartWnd() const { return m_pChart; }
    BOOL IsLoading() const { return m_bLoading; }
    void SetLoading(BOOL bLoading) { m_bLoading = bLoading; }

    void OnInitialUpdate() override;
    void ClearContent() override;
    // The futures and options accounts; the file and send buttons only
    // while connected.
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    int GetCheckColumn() override { return COL_CHECK; }

    // Grid notifications, by the cell.
    void OnGridClick(CXTPReportRecord* pRow, CXTPReportColumn* pColumn);
    void OnGridKeyDown(UINT nKey);
    LRESULT OnRowCommand(CXTPReportRecord* pRow, UINT nCommand);
    void OnValueChanged(CXTPReportRecord* pRow, int nColumn);
    LRESULT OnCellToggled(CXTPReportRecord* pRow, int nColumn);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDockingPaneNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCheckAll();
    // 740 an option leg, 741 a futures leg, through the symbol picker.
    afx_msg void OnAddLeg(UINT nID);
    afx_msg void OnDeleteChecked();
    // The checked legs as one batch for the chosen account; KeepOrder off
    // drops the legs the desk took, the others are reset to be sent again.
    afx_msg void OnSendLegs();
    DECLARE_MESSAGE_MAP()

private:
    void PlaceGrid(const CRect& rcArea, int nTop);
    // A row, checked, for an order that carries everything it shows, whose
    // symbol's key has nHolds holds with this leg's.
    CStockTradeRec* AddLegRow(COrder* pOrder, int nHolds);
    void ReleaseLeg(CStockTradeRec* pRow);
    CXTPReportColumn* FindColumn(int nItem) const;

    std::array<CXTButton, 12> m_buttons;
    CXTPDockingPaneManager m_paneManager;
    CWnd* m_pChart = nullptr;
    IStrategyChart* m_pChartIface = nullptr;
    BOOL m_bLoading = FALSE;
    BOOL m_bLoadFlag = FALSE;
    BOOL m_bAllChecked = FALSE;
};
