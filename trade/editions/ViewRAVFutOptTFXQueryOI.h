// CViewRAVFutOptTFXQueryOI: the futures and options open-interest tab of the
// trade view. It queries the account's open positions, shows one row per
// position (equal positions merged) with the live price of each leg, the
// floating profit at the product's point value, the return on margin and
// the margin, and the floating profit per currency under the grid. Checked
// positions become closing orders in the futures basket; a row's close
// link prefills one into the trade bar. The view sends nothing itself.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "platform/kit/XTListCtrl.h"
#include "trade/viewbase/ViewTitleReport.h"

#include <optional>
#include <utility>
#include <vector>

class CFutOptTFXQueryOIRec;
class CStockKey;

#define FUTOI_TEMPLATE_ID 472
#define FUTOI_TRADETYPE_ID 671
#define FUTOI_CHECKMENU_ID 750
#define FUTOI_CLOSE_ID 754
#define FUTOI_SUMMARY_ID 1203

class CViewRAVFutOptTFXQueryOI : public CViewTitleReport {
    DECLARE_DYNCREATE(CViewRAVFutOptTFXQueryOI)
public:
    CViewRAVFutOptTFXQueryOI();
    ~CViewRAVFutOptTFXQueryOI() override;

    // Whether a position of trade type nType shows under the choice nChosen
    // (7 every kind; 5 also futures combinations, 6 option combinations).
    static BOOL AcceptTradeType(int nType, int nChosen);
    static BOOL IsSamePosition(const COrder& a, const COrder& b);
    // Equal positions as one: quantities, margins summed, costs averaged by
    // quantity, the later open date kept.
    static std::vector<COrder> MergePositions(const std::vector<COrder>& positions);
    // The point value of the position's product in the quote library's
    // product table; none when the table lacks the product.
    static std::optional<double> GetContractMultiplier(const COrder& position);
    // The leg's live price: the last trade, else the delivered price, else
    // the reference price; 0 without any.
    static double GetLegPrice(LPCTSTR lpszSymbol, double dFallback);
    // The floating profit in the position's currency; none when its point
    // value is unknown, 0 without a quote.
    static std::optional<double> CalcFloatingProfit(const COrder& position);
    // The closing order of a position (the sides reversed, at the current
    // price), of nQty contracts.
    static COrder MakeClosingOrder(const COrder& position, int nQty);
    static double GetComboPrice(const COrder& position);

    // The rows of a result; FALSE for NULL.
    BOOL ReloadPositions(ITSResultTFXQueryOI* pResult);
    const std::vector<COrder>& GetShownPositions() const { return m_shown; }
    // (currency code, amount), NTD, UST and JPY first.
    const std::vector<std::pair<CString, double>>& GetProfitSummary() const { return m_summary; }
    CXTListCtrl* GetSummaryList() { return m_wndSummary.GetSafeHwnd() != nullptr ? &m_wndSummary : nullptr; }
    // The risk summary of every position, a row per underlying, above the
    // footer; hidden while empty.
    CXTListCtrl* GetRiskList() { return m_wndRisk.GetSafeHwnd() != nullptr ? &m_wndRisk : nullptr; }
    CFutOptTFXQueryOIRec* GetRow(int nIndex);
    // Checks the rows of buy (or sell) positions, unchecks the rest.
    void CheckBySide(BOOL bBuy);
    // The checked positions as closing orders for the basket; FALSE, with
    // a message, when none is checked.
    BOOL ClosePositions();
    // The closing order a row's close link prefills into the trade bar.
    BOOL OnCommandLinkClick(CXTPReportRecord* pRecord, UINT nCommand);
    // The closing orders of the last close, copies.
    const std::vector<COrder>& GetLastClosing() const { return m_lastClosing; }
    // Re-reads the live prices of every shown leg.
    void RefreshPrices();
    void OnQuoteNotify(LPCTSTR lpszSymbol);
    // Another view's broadcast (sender, kind 2) to the shown tab while the
    // trade workspace shows, or a plain (0, 0): a query again.
    void OnAccountDataChanged(WPARAM wParam, LPARAM lParam);
    void OnTradeServerNotify(WPARAM wParam, LPARAM lParam);
    // The keys of the rows and of the positions given back.
    void UnsubscribePositions();
    void SelectTradeType(int nIndex);

    void SetTradeType(int nTradeType) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void ClearContent() override;
    void EnableControls(BOOL bEnable) override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL UpdateLayout() override;
    int GetCheckColumn() override;
    void OnInitialUpdate() override;
    // A combination's row takes the price of the leg the key is: the first
    // in its own cells, the second in its leg row's.
    BOOL UpdateDerivativeRow(CStockKey* pKey, CXTPReportRecord* pRecord) override;
    // The row's profit and return at the prices its order holds, for a
    // position of the key's symbol (any, without a key).
    BOOL UpdateRowValues(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey* pKey) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox* GetTradeTypeCombo();
    int GetChosenTradeType();
    void BuildRows();
    // The symbol's live price into the positions and rows that show it;
    // NULL when the symbol has no pooled key, else the key.
    CStockKey* ApplySymbolPrice(LPCTSTR lpszSymbol, BOOL& bChanged);
    // UpdateRowValues on every row.
    void RefreshRowValues();
    void SumProfitByCurrency();
    void ShowProfitSummary();
    void InitSummaryList();
    void InitTradeTypes();
    // The summary counts every position, shown or not: the view holds a
    // key for each leg of each, the rows' own keys besides.
    void HoldPositionKeys();
    void SubscribePositions();
    void BuildCheckMenu();
    void ShowRiskSummary();
    CRect LayoutFooter(CRect* pRect, CWnd* pFooter) override;

    std::vector<COrder> m_raw;
    std::vector<COrder> m_shown;
    std::vector<COrder> m_merged;
    std::vector<std::pair<CString, double>> m_summary;
    std::vector<COrder> m_lastClosing;
    std::vector<CString> m_heldSymbols;
    CXTListCtrl m_wndSummary;
    CXTListCtrl m_wndRisk;
    CComboBox m_wndTradeTypes;
};
