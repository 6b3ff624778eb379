/*
 * Edits one bit mask per product through a set of check boxes. Masks come in through SetClearType
 * and are held in m_clearTypes. ShowChecks displays the mask of the product chosen in the combo
 * box, a click makes StoreClearType rebuild it from the boxes, and GetClearType hands it back. The
 * class works as a dialog of its own or as a page of a property sheet, which IsStandalone tells
 * apart.
 */
#include "trade/settings/TradeAfterSettingTab.h"

#include "base/TextUtil.h"
#include "platform/mfc/PropertySheet.h"

namespace {
const int kProductCombo = 1242;
const int kAllActions = 1181;
const int kClearAll = 1182;
const int kClearPrice = 1183;
const int kClearVolume = 1184;
const int kFutOptFirst = 1185;
const int kFutOptSecond = 1186;
const int kPresetButton = 1101;

// Has no check box: GetClearType adds it to the mask it returns.
const int kReturnedBit = 0x0002;
const int kBitFutOptSecond = 0x0010;
const int kBitFutOptFirst = 0x0020;
const int kBitAll = 0x0080;
const int kBitPrice = 0x0100;
const int kBitVolume = 0x0200;
const int kAllActionBits = 0x1000 | 0x2000 | 0x4000;

BOOL IsFutOpt(int nProduct) { return nProduct == 1 || nProduct == 2; }

// Combines the product's all-actions bit, 0x0002 and the detail bits: 0x2332 is 0x2000 + 0x0300
// for price and volume + 0x0030 for the two futures and options boxes + 0x0002.
int Preset(int nProduct)
{
    switch (nProduct) {
    case 0:
        return 0x1302;
    case 1:
    case 2:
        return 0x2332;
    case 4:
        return 0x4302;
    default:
        return 0;
    }
}

UINT PriceCaption(int nProduct)
{
    if (nProduct == 0)
        return 64614;
    return nProduct == 4 ? 64619 : 64615;
}
} // namespace

IMPLEMENT_DYNCREATE(CTradeAfterSettingTab, CTradeSettingTabBase)

BEGIN_MESSAGE_MAP(CTradeAfterSettingTab, CTradeSettingTabBase)
    ON_CBN_SELCHANGE(kProductCombo, OnProductChange)
    ON_BN_CLICKED(kAllActions, OnAllActions)
    ON_COMMAND_RANGE(kClearAll, kFutOptSecond, OnDetail)
    ON_BN_CLICKED(kPresetButton, OnPreset)
END_MESSAGE_MAP()

CTradeAfterSettingTab::CTradeAfterSettingTab() : CTradeSettingTabBase(25168)
{
    for (int nProduct : {0, 1, 2, 4})
        m_clearTypes[nProduct] = 0;
}

// bClearFirst also drops the constructor's zero entries, so a product not set afterwards gives -1
// in GetClearType.
void CTradeAfterSettingTab::SetClearType(int nProduct, int nValue, BOOL bClearFirst)
{
    if (bClearFirst)
        m_clearTypes.clear();
    m_clearTypes[nProduct] = nValue;
}

int CTradeAfterSettingTab::GetClearType(int nProduct) const
{
    const auto found = m_clearTypes.find(nProduct);
    return found != m_clearTypes.end() ? found->second | kReturnedBit : -1;
}

void CTradeAfterSettingTab::DoDataExchange(CDataExchange* pDX)
{
    CTradeSettingTabBase::DoDataExchange(pDX);
    DDX_Control(pDX, kProductCombo, m_cmbProduct);
}

BOOL CTradeAfterSettingTab::IsStandalone() const
{
    // A page is a child of its sheet; a dialog of its own may be owned by a
    // sheet it was opened from, which is no parent of a page.
    return (GetStyle() & WS_CHILD) == 0 || DYNAMIC_DOWNCAST(CPropertySheet, GetParent()) == NULL;
}

void CTradeAfterSettingTab::LoadSetting()
{
    ShowItem(IDOK, IsStandalone());
    ShowItem(IDCANCEL, IsStandalone());
    BuildProductList(PriceProducts(), TRADE_PRODUCTS_ACCOUNTS);
    FillProductCombo(m_cmbProduct);
    ShowChecks();
    UpdateEnabling();
    UpdateCaption();
}

void CTradeAfterSettingTab::ShowChecks()
{
    const int nProduct = SelectedProduct(m_cmbProduct);
    const auto found = m_clearTypes.find(nProduct);
    if (found == m_clearTypes.end())
        return;
    const int nValue = found->second;
    // All actions covers the details, so 0x1302 shows as that one box, with price and volume
    // unchecked although their bits are set.
    if ((nValue & kAllActionBits) != 0) {
        SetCheck(kAllActions, TRUE);
        for (int nID : {kClearPrice, kClearVolume, kFutOptFirst, kFutOptSecond})
            SetCheck(nID, FALSE);
        return;
    }
    SetCheck(kAllActions, FALSE);
    SetCheck(kClearAll, (nValue & kBitAll) != 0);
    SetCheck(kClearPrice, (nValue & kBitPrice) != 0);
    SetCheck(kClearVolume, (nValue & kBitVolume) != 0);
    if (IsFutOpt(nProduct)) {
        SetCheck(kFutOptFirst, (nValue & kBitFutOptFirst) != 0);
        SetCheck(kFutOptSecond, (nValue & kBitFutOptSecond) != 0);
    }
}

// Goes by the all-actions box, not the mask, so ShowChecks has to run first when the product
// changes.
void CTradeAfterSettingTab::UpdateEnabling()
{
    const BOOL bFree = !Checked(kAllActions);
    EnableItem(kClearPrice, bFree);
    EnableItem(kClearVolume, bFree);
    const BOOL bFutOpt = IsFutOpt(SelectedProduct(m_cmbProduct));
    for (int nID : {kFutOptFirst, kFutOptSecond}) {
        ShowItem(nID, bFutOpt && bFree);
        EnableItem(nID, bFutOpt && bFree);
    }
}

void CTradeAfterSettingTab::UpdateCaption()
{
    const int nProduct = SelectedProduct(m_cmbProduct);
    if (nProduct >= 0)
        SetDlgItemText(kClearPrice, LoadResString(PriceCaption(nProduct)));
    ShowChecks();
    UpdateEnabling();
}

// Nothing needs saving here: the clicks have already stored the former product's mask.
void CTradeAfterSettingTab::OnProductChange()
{
    UpdateCaption();
}

void CTradeAfterSettingTab::OnAllActions()
{
    UpdateEnabling();
    // Detail boxes may stay checked while disabled; the price and volume bits are in the preset
    // anyway.
    StoreClearType();
}

void CTradeAfterSettingTab::OnDetail(UINT) { StoreClearType(); }

void CTradeAfterSettingTab::OnPreset()
{
    SetCheck(kAllActions, TRUE);
    for (int nID : {kClearPrice, kClearVolume}) {
        SetCheck(nID, FALSE);
        EnableItem(nID, FALSE);
    }
    if (IsFutOpt(SelectedProduct(m_cmbProduct))) {
        for (int nID : {kFutOptFirst, kFutOptSecond}) {
            SetCheck(nID, FALSE);
            EnableItem(nID, FALSE);
        }
    }
    StoreClearType();
}

void CTradeAfterSettingTab::StoreClearType()
{
    const int nProduct = SelectedProduct(m_cmbProduct);
    if (nProduct < 0)
        return;
    // Starting from 0 drops the bits that have no box, such as 0x0400, which
    // CTradeAftDefSettingTab puts back. Stock with price and volume checked stores 0x0300, and
    // GetClearType returns 0x0302.
    int nValue = 0;
    if (Checked(kClearPrice))
        nValue |= kBitPrice;
    if (Checked(kClearVolume))
        nValue |= kBitVolume;
    if (Checked(kClearAll))
        nValue |= kBitAll;
    if (Checked(kAllActions))
        nValue |= Preset(nProduct);
    // These boxes can still hold another product's checks, so they are read for products 1 and 2
    // alone.
    if (IsFutOpt(nProduct)) {
        if (Checked(kFutOptFirst))
            nValue |= kBitFutOptFirst;
        if (Checked(kFutOptSecond))
            nValue |= kBitFutOptSecond;
    }
    m_clearTypes[nProduct] = nValue;
}

// The masks need no final save, as the clicks have stored them; a standalone dialog just ends.
void CTradeAfterSettingTab::OnOK()
{
    if (IsStandalone())
        EndDialog(IDOK);
    else
        CTradeSettingTabBase::OnOK();
}

void CTradeAfterSettingTab::OnCancel()
{
    if (IsStandalone())
        EndDialog(IDOK);
    else
        CTradeSettingTabBase::OnCancel();
}
