// CCustomTradeWnd3: the side panel of the variant-3 quick-trade window: the
// contract buttons, reset and match alert and the order summary of
// CCustomTradeWnd, then the positions' average open price and their
// unrealised profit and loss. It reaches its window through the window's
// IQuickTradeOwner, and a button released anywhere on it hands the keyboard
// focus back to the ladder.
#pragma once

#include "trade/quicktrade/CustomTradeWnd.h"

class COrder;
class IQuickTradeOwner;

#define CTW_IDC_AVERAGE 11072
#define CTW_IDC_PROFITLOSS 11073
#define CTW_IDC_SPARE 1112
// Posted to itself on a button-up: the focus back to the ladder.
#define WM_CTW_FOCUSLADDER 100

class CCustomTradeWnd3 : public CCustomTradeWnd {
public:
    CCustomTradeWnd3();
    ~CCustomTradeWnd3() override;

    void SetOwner(IQuickTradeOwner* pOwner) { m_pOwner = pOwner; }
    // Row 5 of the summary, the average open price, and the kept positions
    // (the owner's records) for the profit and loss.
    BOOL SetPositions(CPtrArray* pPositions);
    void ReloadDefaults();
    void UpdateProfitLoss();
    // 0 without a key of the symbol, for a key of another symbol, or before
    // its first trade.
    static double GetCurrentPrice(const CString& strSymbol);
    // The symbol's field-184 entry of stock-info list 12, else 1.
    static double GetPointValue(const CString& strSymbol);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CString GetAverageText() const { return ValueText(m_average); }
    CString GetProfitLossText() const { return ValueText(m_profitLoss); }

protected:
    BOOL CreateControls() override;
    void RecalcLayout(int cx, int cy) override;
    BOOL ListsGroupFutures() const override { return FALSE; }
    CCustomRecordItem* NewSummaryItem(LPCTSTR lpszText) const override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuoteNotify3(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFocusLadder(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContract3(UINT nID);
    afx_msg void OnReset3();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateOneRowTable(CXTPReportControl& table, UINT nID, UINT nCaption);
    static CString ValueText(const CXTPReportControl& table);
    static void SetValueText(CXTPReportControl& table, const CString& strText);
    // The focus back to the ladder while the settings' keyboard mode is on.
    void OfferFocusReturn();

    IQuickTradeOwner* m_pOwner = nullptr;
    CXTPReportControl m_average;
    CXTPReportControl m_profitLoss;
    CXTButton m_spare;
    std::vector<const COrder*> m_positions;
};
