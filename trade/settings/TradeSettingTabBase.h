// CTradeSettingTabBase: a page of the trade settings sheet. It finds the
// sheet's settings object, and the per-product pages keep here the product
// kinds they offer and a working copy of each kind's settings, which their
// controls change until OnApply writes them back.
#pragma once

#include "outside/muTrade/TradePriceSetting.h"
#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/PropertyPage.h"

#include <map>
#include <utility>
#include <vector>

// One row of a page's product table: the product kind, the trade-kind bit
// (MUT_SUPPORT_*) that offers it, and the string of its name. Rows of kind
// TRADE_PRODUCT_NONE are never offered.
struct TradeProductRow {
    int nType;
    int nTradeBit;
    UINT nNameID;
};
#define TRADE_PRODUCT_NONE 99

// What a product list keeps: rows the logged-in accounts trade, and those
// the active service trades too.
#define TRADE_PRODUCTS_ACCOUNTS 0x01
#define TRADE_PRODUCTS_SERVICE 0x02

class CTradeSettingTabBase : public CPropertyPage {
    DECLARE_DYNAMIC(CTradeSettingTabBase)
public:
    explicit CTradeSettingTabBase(UINT nIDTemplate);

    // Reads the settings object into the page and shows it.
    virtual void LoadSetting() {}
    BOOL IsPageInitialized() const { return m_bInitialized; }

    // The product tables the pages share.
    static const std::vector<TradeProductRow>& PriceProducts();
    static const std::vector<TradeProductRow>& DefaultProducts();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // The sheet's settings object; NULL outside a trade settings sheet.
    CTradePriceSetting* GetTradePriceSetting() const;

    void BuildProductList(const std::vector<TradeProductRow>& rows, int nFilter);
    void FillProductCombo(CComboBox& combo) const;
    // A copy of every listed kind the settings object has.
    void LoadCopies();
    // The product kind chosen in the combo; -1 without one.
    static int SelectedProduct(const CComboBox& combo);
    CTPSettingType* FindCopy(int nType);
    BOOL IsListed(int nType) const;

    BOOL Checked(int nID) const { return IsDlgButtonChecked(nID) != BST_UNCHECKED; }
    void SetCheck(int nID, BOOL bCheck) { CheckDlgButton(nID, bCheck ? BST_CHECKED : BST_UNCHECKED); }
    void EnableItem(int nID, BOOL bEnable);
    void ShowItem(int nID, BOOL bShow);

    std::vector<std::pair<int, UINT>> m_products;
    std::map<int, CTPSettingType> m_copies;

private:
    BOOL m_bInitialized = FALSE;
};
