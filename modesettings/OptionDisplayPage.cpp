#include "modesettings/OptionDisplayPage.h"

#include "base/DialogDrawUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/OptionModeSheet.h"
#include "panes/option/OptionExchangeRights.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/StockMgr.h"

namespace {

constexpr UINT kTemplate = 310;
constexpr int kExchange = 1246;
constexpr int kGroup = 1247;
constexpr int kProduct = 1242;
constexpr int kByMonth = 1161;
constexpr int kByStrike = 1162;
constexpr int kShowBoth = 1163;
constexpr int kShowCalls = 1164;
constexpr int kShowPuts = 1165;
constexpr int kShowSpread = 1170;
constexpr int kAscending = 1166;
constexpr int kDescending = 1167;
constexpr int kFieldType1 = 1168;
constexpr int kFieldType2 = 1169;
constexpr int kShowQuote = 1181;
constexpr int kShowArbitrage = 1182;
constexpr int kCycleMode = 1185;
constexpr int kCycleSec = 1121;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1244;
constexpr int kDigitFace = 1245;
constexpr int kSeparator = 1141;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;
constexpr int kSpreadOnly[] = {kByMonth, kByStrike, kAscending, kDescending, kFieldType1, kFieldType2, kShowQuote};

CString RecordAt(const CStringArray& record, int n)
{
    return n < record.GetSize() ? record[n] : CString();
}

} // namespace

BEGIN_MESSAGE_MAP(COptionDisplayPage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

COptionDisplayPage::COptionDisplayPage() : CModePropertyPage(kTemplate) {}

COptionModeData* COptionDisplayPage::GetOptionModeData() const
{
    auto* pSheet = dynamic_cast<COptionModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetOptionModeData() : NULL;
}

void COptionDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    if (m_comboExchange.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kExchange, m_comboExchange);
        DDX_Control(pDX, kGroup, m_comboGroup);
        DDX_Control(pDX, kProduct, m_comboProduct);
        DDX_Control(pDX, kFontSize, m_comboSize);
        DDX_Control(pDX, kTextFace, m_comboText);
        DDX_Control(pDX, kDigitFace, m_comboDigit);
    }
    DDX_SpinBox(pDX, kCycleSec, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleSec);
    const COptionModeData* pData = GetOptionModeData();
    if (pData != NULL && pData->GetCycleMode() != 0)
        DDV_MinMaxSpinBox(pDX, kCycleSec, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleSec);
}

BOOL COptionDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    ShowItem(kSeparator, FALSE);
    LoadData();
    return TRUE;
}

void COptionDisplayPage::CheckOneOf(std::initializer_list<int> ids, int nChecked)
{
    for (int nID : ids)
        SetCheck(nID, nID == nChecked);
}

void COptionDisplayPage::FillExchanges()
{
    m_comboExchange.ResetContent();
    m_exchangeIDs.RemoveAll();
    CStringArray names;
    if (g_pStockMgr != NULL)
        g_pStockMgr->GetCatalogueGroups(&names, &m_exchangeIDs);
    FilterOptionExchangesByLogin(&names, &m_exchangeIDs);
    int nSelect = 0;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        m_comboExchange.AddString(names[i]);
        if (names[i] == RecordAt(m_record, 0) && m_exchangeIDs[i] == RecordAt(m_record, 1))
            nSelect = static_cast<int>(i);
    }
    m_comboExchange.SetCurSel(names.IsEmpty() ? -1 : nSelect);
}

void COptionDisplayPage::FillGroups()
{
    m_comboGroup.ResetContent();
    m_groups.RemoveAll();
    const int nExchange = m_comboExchange.GetCurSel();
    if (nExchange < 0 || nExchange >= m_exchangeIDs.GetSize() || g_pStockMgr == NULL)
        return;
    g_pStockMgr->GetCatalogueSubgroups(m_exchangeIDs[nExchange], &m_groups);
    int nSelect = 0;
    for (INT_PTR i = 0; i < m_groups.GetSize(); ++i) {
        m_comboGroup.AddString(m_groups[i]);
        if (m_groups[i] == RecordAt(m_record, 2))
            nSelect = static_cast<int>(i);
    }
    m_comboGroup.SetCurSel(m_groups.IsEmpty() ? -1 : nSelect);
}

void COptionDisplayPage::FillProducts()
{
    m_comboProduct.ResetContent();
    m_productSymbols.RemoveAll();
    const int nExchange = m_comboExchange.GetCurSel();
    const int nGroup = m_comboGroup.GetCurSel();
    if (nExchange < 0 || nGroup < 0 || nGroup >= m_groups.GetSize() || g_pStockMgr == NULL)
        return;
    CStringArray names;
    g_pStockMgr->GetCatalogueItems(m_exchangeIDs[nExchange], m_groups[nGroup], &names, &m_productSymbols);
    int nSelect = 0;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        m_comboProduct.AddString(names[i]);
        if (names[i] == RecordAt(m_record, 3) && m_productSymbols[i] == RecordAt(m_record, 4))
            nSelect = static_cast<int>(i);
    }
    m_comboProduct.SetCurSel(names.IsEmpty() ? -1 : nSelect);
}

void COptionDisplayPage::UpdateSymbolGroupInfo()
{
    const int nExchange = m_comboExchange.GetCurSel();
    const int nGroup = m_comboGroup.GetCurSel();
    const int nProduct = m_comboProduct.GetCurSel();
    if (nExchange < 0 || nGroup < 0 || nProduct < 0 || nProduct >= m_productSymbols.GetSize())
        return;
    GetOptionModeData()->SetSymbolGroupInfo(
        m_exchangeIDs[nExchange] + "," + m_groups[nGroup] + "," + m_productSymbols[nProduct]);
}

void COptionDisplayPage::EnableByShowType()
{
    const BOOL bSpread = IsChecked(kShowSpread);
    for (int nID : kSpreadOnly)
        EnableItem(nID, !bSpread);
    EnableItem(kShowArbitrage, !bSpread && GetOptionModeData()->GetShowType() == 1);
}

void COptionDisplayPage::LoadData()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_comboExchange.GetSafeHwnd() == NULL)
        return;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    m_record.RemoveAll();
    if (g_pStockMgr != NULL && !strSymbol.IsEmpty())
        g_pStockMgr->FindCatalogueRow(strSymbol, &m_record);
    FillExchanges();
    FillGroups();
    FillProducts();
    UpdateSymbolGroupInfo();
    CheckOneOf({kByMonth, kByStrike}, pData->GetType() == 1 ? kByMonth : pData->GetType() == 2 ? kByStrike : 0);
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    SetCheck(kCycleMode, pData->GetCycleMode());
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetDP(0);
    m_spinCycle.SetUseInnerMinMax(TRUE);
    m_nCycleSec = pData->GetCycleSec();
    m_spinCycle.SetValue(m_nCycleSec);
    EnableItem(kCycleSec, pData->GetCycleMode() != 0);
    const int kShowTypes[] = {kShowBoth, kShowCalls, kShowPuts, kShowSpread};
    const int nShowType = pData->GetShowType();
    CheckOneOf({kShowBoth, kShowCalls, kShowPuts, kShowSpread}, nShowType >= 1 && nShowType <= 4 ? kShowTypes[nShowType - 1] : 0);
    EnableByShowType();
    CheckOneOf({kAscending, kDescending},
        pData->GetPriceSortType() == 1 ? kAscending : pData->GetPriceSortType() == 2 ? kDescending : 0);
    CheckOneOf({kFieldType1, kFieldType2},
        pData->GetFieldType() == 1 ? kFieldType1 : pData->GetFieldType() == 2 ? kFieldType2 : 0);
    SetCheck(kShowQuote, pData->GetShowQuote());
    SetCheck(kShowArbitrage, pData->GetShowArbitrage());
}

BOOL COptionDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || lParam == 0 || m_comboExchange.GetSafeHwnd() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nCode == CBN_SELCHANGE && (nID == kExchange || nID == kGroup || nID == kFontSize)) {
        if (nID == kFontSize) {
            pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
            return TRUE;
        }
        if (nID == kExchange)
            FillGroups();
        FillProducts();
        UpdateSymbolGroupInfo();
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CModePropertyPage::OnCommand(wParam, lParam);
    switch (nID) {
    case kByMonth:
    case kByStrike:
        pData->SetType(IsChecked(kByStrike) ? 2 : 1);
        break;
    case kShowBoth:
    case kShowCalls:
    case kShowPuts:
    case kShowSpread:
        pData->SetShowType(IsChecked(kShowSpread) ? 4 : IsChecked(kShowPuts) ? 3 : IsChecked(kShowCalls) ? 2 : 1);
        EnableByShowType();
        break;
    case kAscending:
    case kDescending:
        pData->SetPriceSortType(IsChecked(kDescending) ? 2 : 1);
        break;
    case kFieldType1:
    case kFieldType2:
        pData->SetFieldType(IsChecked(kFieldType2) ? 2 : 1);
        break;
    case kShowQuote:
        pData->SetShowQuote(IsChecked(kShowQuote));
        break;
    case kShowArbitrage:
        pData->SetShowArbitrage(IsChecked(kShowArbitrage));
        break;
    case kCycleMode:
        pData->SetCycleMode(IsChecked(kCycleMode));
        EnableItem(kCycleSec, IsChecked(kCycleMode));
        break;
    default:
        return CModePropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

BOOL COptionDisplayPage::SaveData()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_comboExchange.GetSafeHwnd() == NULL)
        return TRUE;
    const int nProduct = m_comboProduct.GetCurSel();
    if (nProduct < 0 || nProduct >= m_productSymbols.GetSize())
        return FALSE;
    const int nCycle = m_spinCycle.GetValue();
    if (UpdateData(TRUE) && pData->GetCycleMode() != 0)
        pData->SetCycleSec(nCycle);
    const BOOL bProduct = pData->CheckSymbol(m_productSymbols[nProduct], 1, FALSE);
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    return bProduct;
}

void COptionDisplayPage::OnPaint()
{
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, kSeparator, 7);
}
