// CMarketCreditListView: a named-query list narrowed over its held answer
// by market (671: all, 上市, 上櫃, 興櫃 where the trade bar trades it) and
// credit kind (672: all, cash, margin, short, 9, 15); a choice rebuilds the
// rows without a query.
#pragma once

#include "trade/othereditions/NamedQueryListView.h"

#define MARKETCREDIT_MARKET_ID 671
#define MARKETCREDIT_KIND_ID 672

class CMarketCreditListView : public CNamedQueryListView {
    DECLARE_DYNAMIC(CMarketCreditListView)
public:
    void OnInitialUpdate() override;

    CComboBox& GetMarketCombo() { return m_cbMarket; }
    CComboBox& GetKindCombo() { return m_cbKind; }

protected:
    using CNamedQueryListView::CNamedQueryListView;

    // A row of market code strMarket and credit code strCredit passes the
    // entries chosen.
    BOOL PassesChosen(const CString& strMarket, const CString& strCredit) const;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CComboBox m_cbMarket;
    CComboBox m_cbKind;
};
