// CQTLadderHost: what the two price-ladder panes (futures and options,
// stocks) share, a quick-trade window's child 6632. It builds one row per
// price between the day's limits (or 101 around the current price), fills
// them from the symbol's quote and the user's working orders, keeps the
// last whole row as the totals, and turns clicks on the grid into orders
// and cancels, which each pane hands to its owner its own way.
#pragma once

#include "platform/mfc.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/quicktrade/QTOrderLevel.h"
#include "trade/quicktrade/QTPriceList.h"
#include "trade/quicktrade/TradeBarSetting.h"

#include <map>
#include <memory>

class COrder;
class CQTLadderGrid;
class CStockKey;
class CStockkeyPoolMgr;
class CQTCellButtonArray;
class CQTReportItemText;
class CXTPReportRecord;
class CXTPReportRecordItem;
struct XTP_REPORTRECORDITEM_DRAWARGS;

#define QT_IDC_LADDER 6632
#define QT_IDC_LADDERGRID 6950

class CQTLadderHost : public CWnd {
public:
    ~CQTLadderHost() override;

    BOOL Create(CWnd* pParent, const RECT& rect);

    // The owner's pool, which holds the symbol's key; not owned.
    void SetKeyPool(CStockkeyPoolMgr* pPool) { m_pKeyPool = pPool; }
    CStockkeyPoolMgr* GetKeyPool() const { return m_pKeyPool; }
    // A new symbol: no orders, a new price list, the middle of it shown.
    virtual BOOL SetSymbol(const CString& strSymbol);
    // The window's orders (COrder*), summed by side and price.
    BOOL SetWorkingOrders(CPtrArray* pOrders);
    // One price of one side ('B' or 'S') again, from the orders given.
    BOOL UpdatePriceOrders(double dPrice, int nBS, CMapStringToPtr* pOrders);
    // After a quote of the symbol, a scroll or a change: the shown rows.
    BOOL Refresh();
    // The last row the grid shows whole, which shows the totals.
    BOOL IsSummaryRow(int nRow);
    int GetSummaryRow();

    // A click's meaning at a row and column: a button (bButton) cancels its
    // side at the price; an order column orders (bPrimary) or cancels.
    BOOL OnCellAction(int nRow, int nColumn, BOOL bButton, BOOL bPrimary);

    CQTLadderGrid* GetLadderGrid() const { return m_pCtrl.get(); }
    const CString& GetSymbol() const { return m_strSymbol; }
    const CQTPriceList& GetPriceList() const { return m_prices; }
    BOOL GetLock() const { return m_bLock; }
    // One ladder column of the kit's column table.
    static COLUMNDESC LadderColumn(int nItem, UINT nCaption, int nWidth);

protected:
    explicit CQTLadderHost(std::unique_ptr<CQTLadderGrid> pCtrl);

    // The click, level and lock settings.
    BOOL ApplySettings(CTradeBarSetting* pSet);
    // The click and level settings, to the grid too.
    void ApplyClickSettings(const CTradeBarSettingBase& set);
    void SetLockMode(BOOL bLock) { m_bLock = bLock; }
    void ClearPrices() { m_prices.Clear(); }
    virtual const COLUMNDESC* LadderColumns() const;
    // After the prices were built, the current price's row before them.
    virtual void OnPricesBuilt(int nOldCurRow);
    // A cell's colours by a colour index of the trade colours.
    virtual void ColourCell(CQTReportItemText* pItem, int nKey);
    virtual void ColourPriceCell(CQTReportItemText* pItem, int nRow, CStockKey* pKey);
    virtual int SummaryPriceKey() const;
    // A column whose click orders at the row's price or cancels there.
    virtual BOOL IsOrderColumn(int nColumn) const;
    // After a footer command was handled.
    virtual void OnFooterCommandDone(UINT nID);
    // One row's record, taking the two cancel-button strips over.
    virtual CXTPReportRecord* NewRecord(CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons) const;
    // Where the rows are shown once they were made again.
    virtual void CentreAfterRebuild();
    virtual std::unique_ptr<CQTLadderGrid> NewGrid() const = 0;
    virtual BOOL BuildPriceList(CQTPriceList& prices, const QTLADDERQUOTE& quote, const CQTPriceSteps& steps) = 0;
    // The owner's order and cancel calls; FALSE when it cannot be reached.
    virtual BOOL DoSendOrder(int nBS, int nPriceType, double dPrice) = 0;
    virtual BOOL DoSendOrders(int nBS, int nPriceType, const CArray<double, double>& prices) = 0;
    virtual BOOL DoCancelAt(double dPrice, int nBS) = 0;
    virtual BOOL DoCancelSide(int nBS) = 0;
    // The owner's settings with the lock off, applied to all its parts.
    virtual void Unlock() = 0;
    // While locked the scroll bar stays at its middle.
    virtual BOOL CentresWhenLocked() const = 0;
    // A lock turned on also centres the current-price row.
    virtual BOOL CentresAfterLock() const = 0;
    // Where a new symbol's ladder is shown.
    virtual void CentreOnSymbol() = 0;
    // The record that Refresh updates for row nRow of the rows shown.
    virtual int RowToUpdate(int nRow, int nFirst, int nLast);
    // Locked, the first row shown updates row 0 and the one before the
    // last the last price row, which the grid pins there.
    int PinnedRowToUpdate(int nRow, int nFirst, int nLast) const;
    // The last deal, else the reference.
    static int LastPrice(CStockKey* pKey);
    // The first and last of the rows the market stands on: the current
    // price's and the best bid's and ask's; FALSE while none has a row.
    BOOL GetMarketRows(int& nFirst, int& nLast) const;
    // Rows nFirst to nLast are all among the price rows shown, with up to
    // nMargin rows more each side where the rows shown leave room for them.
    BOOL AreRowsShown(int nFirst, int nLast, int nMargin = 0);
    // The market's rows to the middle of the rows shown; FALSE while the
    // grid shows no page.
    BOOL CentreOnMarket();
    virtual COLORREF PriceBackColor(int nRow);
    // The grid's top row at the middle of its scroll range.
    void CentreScroll();
    void CentreCurPriceRow();
    int GetRowCount() const { return m_prices.GetRowCount(); }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnFooterCommand(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScrollOverflow(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPriceOrder(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CStockKey* GetKey() const;
    // The key's price divisor.
    int GetBase() const;
    void UpdateRow(int nRow, CStockKey* pKey);
    void UpdateSummaryRow();
    BOOL RebuildRows();

private:
    using COrderLevels = std::map<double, std::unique_ptr<CQTOrderLevel>>;

    BOOL BuildPrices();
    BOOL AddWorkingOrder(const COrder* pOrder);
    void ClearOrders();
    void ResetScroll();
    void SetTop(int nRow);
    BOOL IsValidPrice(double dPrice);
    BOOL CancelAt(double dPrice, int nBS);

    CStockkeyPoolMgr* m_pKeyPool = nullptr;
    COrderLevels m_mapBuy;
    COrderLevels m_mapSell;
    std::unique_ptr<CQTLadderGrid> m_pCtrl;
    CString m_strSymbol;
    BOOL m_bDblClick = TRUE;
    BOOL m_bRightClick = FALSE;
    BOOL m_bLock = FALSE;
    int m_nLevelStep = 0;
    int m_nLevelCount = 0;
    BOOL m_bMultiLevel = FALSE;
    int m_nRowHeight = 22;
    CQTPriceList m_prices;
};
