#include "trade/settings/TradeSettingTabBase.h"

#include "base/TextUtil.h"
#include "outside/muTrade/DealMgr.h"
#include "trade/settings/TradeSettingDlg.h"

IMPLEMENT_DYNAMIC(CTradeSettingTabBase, CPropertyPage)

BEGIN_MESSAGE_MAP(CTradeSettingTabBase, CPropertyPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTradeSettingTabBase::CTradeSettingTabBase(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

const std::vector<TradeProductRow>& CTradeSettingTabBase::PriceProducts()
{
    static const std::vector<TradeProductRow> rows = {
        {0, MUT_SUPPORT_STOCK, 62658},
        {1, MUT_SUPPORT_FUTURES, 62652},
        {2, MUT_SUPPORT_OPTIONS, 62654},
        {4, MUT_SUPPORT_HKSTOCK, 62656},
    };
    return rows;
}

const std::vector<TradeProductRow>& CTradeSettingTabBase::DefaultProducts()
{
    static const std::vector<TradeProductRow> rows = {
        {0, MUT_SUPPORT_STOCK, 62651},
        {1, MUT_SUPPORT_FUTURES, 62652},
        {TRADE_PRODUCT_NONE, MUT_SUPPORT_FUTURES, 62653},
        {2, MUT_SUPPORT_OPTIONS, 62654},
        {TRADE_PRODUCT_NONE, 0x08, 62655},
        {TRADE_PRODUCT_NONE, 0x20, 62657},
        {4, MUT_SUPPORT_HKSTOCK, 62656},
    };
    return rows;
}

BOOL CTradeSettingTabBase::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_bInitialized = TRUE;
    LoadSetting();
    return TRUE;
}

void CTradeSettingTabBase::OnDestroy()
{
    m_bInitialized = FALSE;
    CPropertyPage::OnDestroy();
}

CTradePriceSetting* CTradeSettingTabBase::GetTradePriceSetting() const
{
    CTradeSettingDlg* pSheet = DYNAMIC_DOWNCAST(CTradeSettingDlg, GetParent());
    return pSheet != NULL ? pSheet->GetTradePriceSetting() : NULL;
}

void CTradeSettingTabBase::BuildProductList(const std::vector<TradeProductRow>& rows, int nFilter)
{
    m_products.clear();
    CDealMgr* pDeals = DealMgr();
    const int nAccounts = pDeals->GetAccountSupportTrade();
    const int nService = pDeals->GetSupportTrade(pDeals->GetActServiceTSID());
    for (const TradeProductRow& row : rows) {
        if (row.nType == TRADE_PRODUCT_NONE)
            continue;
        if ((nFilter & TRADE_PRODUCTS_ACCOUNTS) != 0 && (nAccounts & row.nTradeBit) == 0)
            continue;
        if ((nFilter & TRADE_PRODUCTS_SERVICE) != 0 && (nService & row.nTradeBit) == 0)
            continue;
        m_products.emplace_back(row.nType, row.nNameID);
    }
}

void CTradeSettingTabBase::FillProductCombo(CComboBox& combo) const
{
    combo.ResetContent();
    for (const auto& [nType, nNameID] : m_products) {
        const int nItem = combo.AddString(LoadResString(nNameID));
        combo.SetItemData(nItem, static_cast<DWORD_PTR>(nType));
    }
    if (combo.GetCount() > 0)
        combo.SetCurSel(0);
}

void CTradeSettingTabBase::LoadCopies()
{
    m_copies.clear();
    CTradePriceSetting* pSetting = GetTradePriceSetting();
    if (pSetting == NULL)
        return;
    for (const auto& product : m_products) {
        if (const CTPSettingType* pType = pSetting->GetTPSettingType(product.first))
            m_copies[product.first] = *pType;
    }
}

int CTradeSettingTabBase::SelectedProduct(const CComboBox& combo)
{
    const int nSel = combo.GetSafeHwnd() != NULL ? combo.GetCurSel() : CB_ERR;
    return nSel == CB_ERR ? -1 : static_cast<int>(combo.GetItemData(nSel));
}

CTPSettingType* CTradeSettingTabBase::FindCopy(int nType)
{
    const auto found = m_copies.find(nType);
    return found != m_copies.end() ? &found->second : NULL;
}

BOOL CTradeSettingTabBase::IsListed(int nType) const
{
    for (const auto& product : m_products) {
        if (product.first == nType)
            return TRUE;
    }
    return FALSE;
}

void CTradeSettingTabBase::EnableItem(int nID, BOOL bEnable)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->EnableWindow(bEnable);
}

void CTradeSettingTabBase::ShowItem(int nID, BOOL bShow)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}
