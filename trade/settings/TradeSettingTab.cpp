#include "trade/settings/TradeSettingTab.h"

namespace {
const int kProductCombo = 1242;
const int kRadioFirst = 1161;
const int kRadioLast = 1163;
const int kPriceToOrder = 1181;
// The stocks' trade bar follows the stocks.
const int kStockBarProduct = 5;
} // namespace

IMPLEMENT_DYNCREATE(CTradeSettingTab, CTradeSettingTabBase)

BEGIN_MESSAGE_MAP(CTradeSettingTab, CTradeSettingTabBase)
    ON_CBN_SELCHANGE(kProductCombo, OnProductChange)
    ON_COMMAND_RANGE(kRadioFirst, kRadioLast, OnTypeRadio)
END_MESSAGE_MAP()

CTradeSettingTab::CTradeSettingTab() : CTradeSettingTabBase(25165) {}

void CTradeSettingTab::DoDataExchange(CDataExchange* pDX)
{
    CTradeSettingTabBase::DoDataExchange(pDX);
    DDX_Control(pDX, kProductCombo, m_cmbProduct);
}

void CTradeSettingTab::LoadSetting()
{
    BuildProductList(PriceProducts(), TRADE_PRODUCTS_ACCOUNTS | TRADE_PRODUCTS_SERVICE);
    FillProductCombo(m_cmbProduct);
    LoadCopies();
    ShowRadios();
    const CTradePriceSetting* pSetting = GetTradePriceSetting();
    SetCheck(kPriceToOrder, pSetting != NULL && pSetting->GetPriceToOrder());
    EnableItem(kPriceToOrder, FALSE);
    ShowItem(kPriceToOrder, FALSE);
}

void CTradeSettingTab::ShowRadios()
{
    const CTPSettingType* pCopy = FindCopy(SelectedProduct(m_cmbProduct));
    if (pCopy == NULL)
        return;
    for (int nID = kRadioFirst; nID <= kRadioLast; ++nID)
        SetCheck(nID, pCopy->GetRTBSType() == nID - kRadioFirst);
}

void CTradeSettingTab::OnProductChange() { ShowRadios(); }

void CTradeSettingTab::OnTypeRadio(UINT nID)
{
    if (CTPSettingType* pCopy = FindCopy(SelectedProduct(m_cmbProduct)))
        pCopy->SetRTBSType(static_cast<int>(nID) - kRadioFirst);
}

BOOL CTradeSettingTab::OnApply()
{
    CTradePriceSetting* pSetting = GetTradePriceSetting();
    if (pSetting == NULL)
        return FALSE;
    for (const auto& product : m_products) {
        CTPSettingType* pType = pSetting->GetTPSettingType(product.first);
        const CTPSettingType* pCopy = FindCopy(product.first);
        if (pType != NULL && pCopy != NULL)
            pType->SetRTBSType(pCopy->GetRTBSType());
    }
    const CTPSettingType* pStock = FindCopy(0);
    if (CTPSettingType* pBar = pSetting->GetTPSettingType(kStockBarProduct); pBar != NULL && pStock != NULL)
        pBar->SetRTBSType(pStock->GetRTBSType());
    return TRUE;
}
