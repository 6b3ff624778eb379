// CViewDUVStockTransPress: the trade workspace's 帳務 → 維持率試算 of the DUV
// service (form 25266): one row of the chosen securities account's
// maintenance ratio from the named query "eCredit", or, after one of the two
// checks (750: an amount, 754: an amount and a kind), the two trial ratios
// and the two amounts "eCreditCheck" answers for it. Another account shows
// no row until asked; choosing one asks nothing. The orders the trade
// server reports for the view's accounts are fetched and kept, those of
// the product (671) and state (672) chosen, for the row never shows them.
#pragma once

#include "trade/othereditions/DUVStockTransPressRec.h"
#include "trade/othereditions/NamedQueryListView.h"

#include <vector>

#define DUVPRESS_TEMPLATE_ID 25266
#define DUVPRESS_PRODUCT_ID 671
#define DUVPRESS_STATE_ID 672
#define DUVPRESS_CHECK_ID 750
#define DUVPRESS_CHOICE_ID 754

class CViewDUVStockTransPress : public CNamedQueryListView {
    DECLARE_DYNCREATE(CViewDUVStockTransPress)
public:
    CViewDUVStockTransPress();
    ~CViewDUVStockTransPress() override;

    void OnInitialUpdate() override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    void EnableControls(BOOL bEnable) override;

    // The row's texts from the first row of an answer of query mode nMode
    // (0 "eCredit", 1 "eCreditCheck"); pFirst NULL for an answer without rows.
    static void FillRowTexts(int nMode, const NamedQueryRow* pFirst, CString (&texts)[DUVPRESS_TEXTS]);
    // The check's cells: the kind and the amount with two decimals.
    static BOOL FillCheckParams(ITSParam* pParam, int nKind, double dAmount);
    // A check with the amount and kind of a dialog that ended with OK.
    BOOL StartCheck(int nKind, double dAmount);
    // A reported order passes product data nProduct (4: every product, else
    // its trade type) and order-state data nState.
    static BOOL PassesOrderFilters(const COrder& order, int nProduct, int nState);
    BOOL OnOrderNotify(const void* pNotice) override;
    BOOL OnMatchNotify(const void* pNotice) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    const std::vector<COrder>& GetReportedOrders() const { return m_orders; }
    int GetQueryMode() const { return m_nQueryMode; }
    const CString (&GetRowTexts() const)[DUVPRESS_TEXTS] { return m_texts; }

protected:
    void FillRows() override;
    void GetFieldNames(const char* const*& ppNames, size_t& nNames) const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The fetched order kept when it passes the filters, in place of the
    // one of its number; always TRUE, as no row waits for it.
    BOOL KeepReportedOrder(const ZKP_QUERYORDER_RECORD* pRecord);
    static int ComboData(const CComboBox& combo, int nNone);

    CComboBox m_cbProduct;
    CComboBox m_cbState;
    int m_nQueryMode = 0;
    // The mode of the answer held, which a check pending does not change.
    int m_nAnswerMode = 0;
    int m_nCheckKind = 1;
    double m_dCheckAmount = 0;
    CString m_texts[DUVPRESS_TEXTS];
    std::vector<COrder> m_orders;
};
