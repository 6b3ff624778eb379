/*
 * Edits two trade bar values, the price type and the real-time price, for the product kind picked
 * in a combo box. Loading sets up a copy of the settings per kind, the click handlers change the
 * copy of the selected kind, and OnApply carries the copies into the settings object. Changing the
 * kind only redraws the controls from its copy, so edits to several kinds are kept until they are
 * applied together.
 */
#include "trade/settings/TradeBarSettingTab.h"

namespace {
const int kProductCombo = 1242;
const int kRadioFirst = 1161;
const int kRadioLast = 1163;
const int kRealTime = 1181;
const int kRealTimeLabel = 651;
const int kHKProduct = 4;
// The bars that follow a listed kind: stocks, futures, options.
const std::pair<int, int> kBarFollowers[] = {{0, 5}, {1, 6}, {2, 3}};
} // namespace

IMPLEMENT_DYNCREATE(CTradeBarSettingTab, CTradeSettingTabBase)

BEGIN_MESSAGE_MAP(CTradeBarSettingTab, CTradeSettingTabBase)
    ON_CBN_SELCHANGE(kProductCombo, OnProductChange)
    ON_COMMAND_RANGE(kRadioFirst, kRadioLast, OnPriceRadio)
    ON_BN_CLICKED(kRealTime, OnRealTime)
END_MESSAGE_MAP()

CTradeBarSettingTab::CTradeBarSettingTab() : CTradeSettingTabBase(25166) {}

void CTradeBarSettingTab::DoDataExchange(CDataExchange* pDX)
{
    CTradeSettingTabBase::DoDataExchange(pDX);
    DDX_Control(pDX, kProductCombo, m_cmbProduct);
}

void CTradeBarSettingTab::LoadSetting()
{
    BuildProductList(PriceProducts(), TRADE_PRODUCTS_ACCOUNTS | TRADE_PRODUCTS_SERVICE);
    LoadCopies();
    // The combo must be filled before the controls are shown, since both Show methods find their
    // copy by its selection.
    FillProductCombo(m_cmbProduct);
    ShowRadios();
    ShowRealTime();
}

void CTradeBarSettingTab::ShowRadios()
{
    const CTPSettingType* pCopy = FindCopy(SelectedProduct(m_cmbProduct));
    if (pCopy == NULL)
        return;
    // Radio IDs 1161 to 1163 stand for price types 0 to 2, so type 1 checks 1162; a value outside
    // that range leaves all three unchecked.
    for (int nID = kRadioFirst; nID <= kRadioLast; ++nID)
        SetCheck(nID, pCopy->GetBarPriceType() == nID - kRadioFirst);
}

// Hong Kong shares show no real-time price on the bar.
void CTradeBarSettingTab::ShowRealTime()
{
    const int nProduct = SelectedProduct(m_cmbProduct);
    const BOOL bHK = nProduct == kHKProduct;
    ShowItem(kRealTimeLabel, !bHK);
    ShowItem(kRealTime, !bHK);
    // For Hong Kong the hidden box is cleared on screen only; the copy keeps its value.
    if (const CTPSettingType* pCopy = FindCopy(nProduct))
        SetCheck(kRealTime, !bHK && pCopy->GetShowBarRTPrice());
}

void CTradeBarSettingTab::OnProductChange()
{
    ShowRealTime();
    ShowRadios();
}

void CTradeBarSettingTab::OnPriceRadio(UINT nID)
{
    if (CTPSettingType* pCopy = FindCopy(SelectedProduct(m_cmbProduct)))
        pCopy->SetBarPriceType(static_cast<int>(nID) - kRadioFirst);
}

void CTradeBarSettingTab::OnRealTime()
{
    if (CTPSettingType* pCopy = FindCopy(SelectedProduct(m_cmbProduct)))
        pCopy->SetShowBarRTPrice(Checked(kRealTime));
}

BOOL CTradeBarSettingTab::OnApply()
{
    CTradePriceSetting* pSetting = GetTradePriceSetting();
    if (pSetting == NULL)
        return FALSE;
    // Followers are written first, so a kind that is also listed ends up with the values of its
    // own copy from the loop below. Kind 5, for instance, takes the copy of kind 0, and is skipped
    // if either side is missing.
    for (const auto& [nSource, nTarget] : kBarFollowers) {
        CTPSettingType* pTarget = pSetting->GetTPSettingType(nTarget);
        const CTPSettingType* pCopy = FindCopy(nSource);
        if (pTarget == NULL || pCopy == NULL)
            continue;
        pTarget->SetBarPriceType(pCopy->GetBarPriceType());
        pTarget->SetShowBarRTPrice(pCopy->GetShowBarRTPrice());
    }
    for (const auto& product : m_products) {
        CTPSettingType* pType = pSetting->GetTPSettingType(product.first);
        const CTPSettingType* pCopy = FindCopy(product.first);
        if (pType == NULL || pCopy == NULL)
            continue;
        pType->SetBarPriceType(pCopy->GetBarPriceType());
        pType->SetShowBarRTPrice(pCopy->GetShowBarRTPrice());
    }
    return TRUE;
}
