// CViewBookRate: the chosen account's credit positions, asked at once, each
// valued at its symbol's live quote with its maintenance ratio, and the
// account's figures above them, the first of which is the account's ratio,
// recomputed at every quote of a symbol the rows show.
#pragma once

#include "trade/views/ViewBookStock.h"

#define VIEWBOOKRATE_TEMPLATE_ID 412

class CViewBookRate : public CViewBookStock {
    DECLARE_DYNCREATE(CViewBookRate)
public:
    CViewBookRate();
    ~CViewBookRate() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    void ClearContent() override;
    LRESULT PaintBuffered() override;
    int AddListItem(COrder* pOrder) override;
    void LayoutList(int cx, int cy) override;
    int Query() override;

    // The positions and figures of an answer, replacing those shown.
    void FillPositions(ITSResultQueryCredit& typed);
    // The three figures' texts; an empty one leaves its cell as it is.
    void SetSummaryTexts(const CString& strRatio, const CString& strFinancing, const CString& strShort);
    // The live price of the symbol into its rows, their ratios and the
    // account's ratio.
    void UpdateSymbolPrice(LPCTSTR pszSymbol);
    // A position's ratio at price dPrice: "0" without a price or a base.
    static CString RowRatio(double dPrice, const COrder& order);
    // The account's ratio over the rows' orders at their current prices;
    // 0 without a base.
    static double OverallRatio(const std::vector<const COrder*>& orders);

protected:
    BOOL SetUpSummary() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    int QueryCredit();
    void UpdateOverallRatio();
};
