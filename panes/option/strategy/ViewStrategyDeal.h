// The option strategy trading view of a trade group: the legs of one
// strategy as orders in a grid, priced from live quotes and edited in
// place, beside the index's K-line chart in a docking pane.
#pragma once

#include "outside/muTrade/Order.h"
#include "platform/kit.h"
#include "trade/viewbase/ViewTitleReport.h"

#include "panes/option/strategy/StrategyRefButton.h"

#include <array>
#include <memory>
#include <vector>

class CStockTradeRec;
class CStrategyAnalysisDlg;
class CStrategyPackVector;
class CStrategyPane;
class CStrategyStatDlg;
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

    // Every pack's legs that are strategy products, each with its pack's
    // side and quantity 1, after the legs there (cleared with bClear, else
    // unchecked with bUncheck); FALSE for NULL. The caller keeps the vector.
    BOOL AddStrategyPacks(const CStrategyPackVector* pPacks, BOOL bClear, BOOL bUncheck);
    // The reference buttons' ids, one a strategy view of the layout.
    static constexpr UINT STRATEGY_BUTTON_FIRST_ID = 760;
    static constexpr size_t STRATEGY_BUTTON_COUNT = 10;
    // The layout's "StrategyButtons", read while the view has none yet.
    void ReadStrategyButtons(CXTPPropExchange* pPX);
    // The buttons take the load-positions button's place, 2 pixels apart,
    // and it follows the last one.
    void CreateStrategyButtons();
    void DestroyStrategyButtons();
    size_t GetStrategyButtonCount() const { return m_refButtons.size(); }
    CStrategyRefButton* GetStrategyButton(size_t nIndex) const { return m_refButtons[nIndex].get(); }
    // The candidates chosen in the card's strategy list join the grid,
    // unchecking those there; FALSE when none were chosen.
    BOOL AddListedPacks(CStrategyPane* pCard);
    // The legs now in the grid, and one of them; NULL outside them.
    int GetLegCount() const;
    const COrder* GetLeg(int i) const;
    // The uncheck flag of the last addition.
    BOOL GetUncheckFlag() const { return m_bUncheck; }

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
    // Every option leg one strike up or down among its month's strikes of
    // its kind; nothing moves when one leg is at the end. TRUE when some moved.
    BOOL ShiftOptionStrikes(BOOL bUp);
    // Every quantity times nFactor (1 sets them to 1), at most 1000.
    void MultiplyLegs(int nFactor);
    // The multiplier chosen in the number gallery of those bars' menu bar
    // below the multiplier button, or 0.
    int TrackMultiplierGallery(CXTPCommandBars* pCommandBars);
    // The index of the card chosen from the cards' gallery of those bars'
    // menu bar below the button, or -1.
    int TrackStrategyGallery(CXTPCommandBars* pCommandBars, UINT nButtonID, CXTPImageManager* pImages,
        const CArray<CStrategyPane*, CStrategyPane*>* pCards);
    // Every leg market at the current price or limit at the counter price;
    // TRUE when some leg's price type changed.
    BOOL SetAllLegPrices(BOOL bMarket);
    // ROD turns market legs back into limit legs at their cell's price.
    void SetAllTimeInForce(char cTimeInForce);
    static void SetTimeInForceChoices(CXTPReportColumn* pColumn, int nPriceType);
    BOOL UpdateLegQuotes(LPCTSTR lpszSymbol, int nColumn, CXTPReportControl* pGrid, BOOL* pChanged);
    // Whether strategy legs may use the symbol; pSymbolInfo (96 bytes)
    // receives its trade record.
    static BOOL IsDealedProd(LPCTSTR lpszID, void* pSymbolInfo);

    // An open position as the open-interest query gives it: rows of one
    // symbol, side and first field are one position of their summed
    // quantity, in the order they first come; each month of a spread is one
    // such row.
    struct Position {
        int nField = 0;
        CString strSymbol;
        int nSide = 0;
        int nQuantity = 0;
    };
    static void MergePosition(std::vector<Position>& positions, const BYTE* pRow);

    static CStockTradeRec* LegRow(CXTPReportRecord* pRecord);
    static BOOL IsLegChecked(CXTPReportRecord* pRecord);
    IStrategyChart* GetChart() const { return m_pChartIface; }
    CStrategyAnalysisDlg* GetAnalysisPanel() const { return m_pAnalysis.get(); }
    CStrategyStatDlg* GetStatPanel() const { return m_pStat.get(); }
    CWnd* GetChartWnd() const { return m_pChart; }
    BOOL IsLoading() const { return m_bLoading; }
    void SetLoading(BOOL bLoading) { m_bLoading = bLoading; }

    void OnInitialUpdate() override;
    // KeepOrder and the legs; read legs are appended, checked, when they are
    // still strategy legs.
    void ExchangeLayout(CXTPPropExchange* pPX) override;
    void ExchangeLegs(CXTPPropExchange* pPX);
    // An orders file of the user's folder, chosen in a file dialog; empty
    // when cancelled or when the folder cannot be made.
    CString BrowseOrdersFile(BOOL bOpen);
    // FALSE for a file that cannot be read or written; its legs are appended.
    BOOL LoadOrdersFile(LPCTSTR lpszPath);
    BOOL SaveOrdersFile(LPCTSTR lpszPath);
    void ClearContent() override;
    // The futures and options accounts; the file and send buttons only
    // while connected.
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    int GetCheckColumn() override { return COL_CHECK; }
    // The open-position query, its answer as legs, and the busy cursor
    // held while it is out.
    void EnableControls(BOOL bEnable) override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;

    // Grid notifications, by the cell.
    void OnLegChecked(CXTPReportRecord* pRow, int nColumn);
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
    afx_msg void OnStrategyButton(UINT nID);
    // The same through the frame manager's bars.
    int TrackStrategyGallery(
        UINT nButtonID, CXTPImageManager* pImages, const CArray<CStrategyPane*, CStrategyPane*>* pCards);
    afx_msg void OnLoadPositions();
    afx_msg void OnLoadOrdersFile();
    afx_msg void OnSaveOrdersFile();
    afx_msg void OnShiftStrikes(UINT nID);
    afx_msg void OnMultiplier();
    afx_msg void OnPriceMenu();
    afx_msg void OnAllPrices(UINT nID);
    afx_msg void OnAllTimeInForce(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // After a batch went out: the first sent order, copied, to the main
    // window for the trade view's query (or pre-order) target.
    void PostOrderSent(const COrder& order);
    void PlaceGrid(const CRect& rcArea, int nTop);
    // A row, checked, for an order that carries everything it shows, whose
    // symbol's key has nHolds holds with this leg's.
    CStockTradeRec* AddLegRow(COrder* pOrder, int nHolds);
    void ReleaseLeg(CStockTradeRec* pRow);
    void SetLegTimeInForce(CXTPReportRecord* pRecord, char cTimeInForce);
    CXTPReportColumn* FindColumn(int nItem) const;
    // The first popup of the bars' menu bar nMenuBarID loaded into menuBar;
    // NULL when it cannot be loaded or starts with no popup.
    static CXTPPopupBar* LoadMenuBarPopup(CXTPMenuBar& menuBar, CXTPCommandBars* pCommandBars, UINT nMenuBarID);
    static CXTPCommandBars* FrameMgrBars();

    std::array<CXTButton, 12> m_buttons;
    std::vector<std::unique_ptr<CStrategyRefButton>> m_refButtons;
    CXTPDockingPaneManager m_paneManager;
    // A checked leg's change reaches the analysis panel, which keeps the
    // checked legs; bPrice: only its price, then a recalculation.
    void LegChanged(CXTPReportRecord* pRow, BOOL bPrice);
    void CreatePanels();
    // The bottom dock keeps its share of the view's height as the view
    // resizes, the chart what the statistics leave of it: a view laid out
    // while still small would else keep a dock too low for the chart.
    void FitDock(int nHeight);

    std::unique_ptr<CStrategyStatDlg> m_pStat;
    std::unique_ptr<CStrategyAnalysisDlg> m_pAnalysis;
    CWnd* m_pChart = nullptr;
    IStrategyChart* m_pChartIface = nullptr;
    BOOL m_bLoading = FALSE;
    // The area's height the dock was last sized for, 0 before the layout;
    // the statistics panel's own height.
    int m_nDockedHeight = 0;
    int m_nStatHeight = 0;
    BOOL m_bUncheck = FALSE;
    BOOL m_bAllChecked = FALSE;
    std::unique_ptr<CWaitCursor> m_pBusy;
};
