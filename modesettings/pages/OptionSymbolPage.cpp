#include "modesettings/pages/OptionSymbolPage.h"

#include "modesettings/ConditionControls.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace wizpages {

namespace {

constexpr UINT kTemplate = 265;
constexpr int kMarket = 1243;
constexpr int kUnderlying = 1244;
constexpr int kSeries = 1242;

BOOL IsWithin(int nIndex, const CStringArray& ar)
{
    return nIndex >= 0 && nIndex < ar.GetSize();
}

} // namespace

BEGIN_MESSAGE_MAP(COptionSymbolPage, CWizardSettingsPage)
    ON_CBN_SELCHANGE(kMarket, OnMarketChange)
    ON_CBN_SELCHANGE(kUnderlying, OnUnderlyingChange)
    ON_CBN_SELCHANGE(kSeries, OnSeriesChange)
END_MESSAGE_MAP()

COptionSymbolPage::COptionSymbolPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

void COptionSymbolPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_cbMarket.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kMarket, m_cbMarket);
    DDX_Control(pDX, kUnderlying, m_cbUnderlying);
    DDX_Control(pDX, kSeries, m_cbSeries);
}

BOOL COptionSymbolPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

COptionModeData* COptionSymbolPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<COptionModeData>(this, COptionModeData::MODE);
}

// Settings without a symbol take the table's first series.
BOOL COptionSymbolPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<COptionModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    pData->GetSymbolID(&m_strSymbolID);
    return TRUE;
}

// A symbol the option table does not list leaves the stored one.
void COptionSymbolPage::WriteModeData(CModeData* pModeData)
{
    if (auto* pData = dynamic_cast<COptionModeData*>(pModeData))
        pData->CheckSymbol(m_strSymbolID, 1, FALSE);
}

void COptionSymbolPage::StoreData()
{
    WriteModeData(GetSheetModeData());
}

void COptionSymbolPage::LoadData()
{
    m_arCurInfo.RemoveAll();
    if (g_pStockMgr != NULL)
        g_pStockMgr->FindCatalogueRow(m_strSymbolID, &m_arCurInfo);
    m_cbMarket.SetCurSel(FillMarketCombo());
    m_cbUnderlying.SetCurSel(FillUnderlyingCombo());
    m_cbSeries.SetCurSel(FillSeriesCombo());
    StoreSymbolGroup();
    BuildStepTab();
}

CString COptionSymbolPage::CurInfo(int n) const
{
    return n < m_arCurInfo.GetSize() ? m_arCurInfo.GetAt(n) : CString();
}

int COptionSymbolPage::FillMarketCombo()
{
    m_arMarketCodes.RemoveAll();
    CStringArray names;
    if (g_pStockMgr == NULL || !g_pStockMgr->GetOptionMarkets(names, m_arMarketCodes))
        return 0;
    FilterEntitledMarkets(names, m_arMarketCodes);
    m_cbMarket.ResetContent();
    int nSel = 0;
    const INT_PTR nCount = std::min(names.GetSize(), m_arMarketCodes.GetSize());
    for (INT_PTR i = 0; i < nCount; ++i) {
        m_cbMarket.AddString(names[i]);
        if (!m_arCurInfo.IsEmpty() && names[i] == CurInfo(0) && m_arMarketCodes[i] == CurInfo(1))
            nSel = static_cast<int>(i);
    }
    return nSel;
}

void COptionSymbolPage::FilterEntitledMarkets(CStringArray& names, CStringArray& codes)
{
    std::vector<CConditionControls::EntitledExchange> entitled;
    CConditionControls::GetEntitledExchanges(entitled);
    for (INT_PTR i = std::min(names.GetSize(), codes.GetSize()) - 1; i >= 0; --i) {
        const bool bEntitled = std::any_of(entitled.begin(), entitled.end(),
            [&](const CConditionControls::EntitledExchange& exch) { return exch.strName == names[i]; });
        if (!bEntitled) {
            names.RemoveAt(i);
            codes.RemoveAt(i);
        }
    }
}

int COptionSymbolPage::FillUnderlyingCombo()
{
    const int nMarket = m_cbMarket.GetCurSel();
    if (!IsWithin(nMarket, m_arMarketCodes) || g_pStockMgr == NULL)
        return 0;
    m_arUnderlyings.RemoveAll();
    g_pStockMgr->GetCatalogueSubgroups(m_arMarketCodes[nMarket], &m_arUnderlyings);
    m_cbUnderlying.ResetContent();
    int nSel = 0;
    for (INT_PTR i = 0; i < m_arUnderlyings.GetSize(); ++i) {
        m_cbUnderlying.AddString(m_arUnderlyings[i]);
        if (!m_arCurInfo.IsEmpty() && m_arUnderlyings[i] == CurInfo(2))
            nSel = static_cast<int>(i);
    }
    return nSel;
}

int COptionSymbolPage::FillSeriesCombo()
{
    const int nMarket = m_cbMarket.GetCurSel();
    const int nUnderlying = m_cbUnderlying.GetCurSel();
    if (m_arUnderlyings.IsEmpty() || !IsWithin(nMarket, m_arMarketCodes) || !IsWithin(nUnderlying, m_arUnderlyings)
        || g_pStockMgr == NULL)
        return 0;
    m_arSeriesIDs.RemoveAll();
    CStringArray labels;
    g_pStockMgr->GetCatalogueItems(m_arMarketCodes[nMarket], m_arUnderlyings[nUnderlying], &labels, &m_arSeriesIDs);
    m_cbSeries.ResetContent();
    int nSel = 0;
    const INT_PTR nCount = std::min(labels.GetSize(), m_arSeriesIDs.GetSize());
    for (INT_PTR i = 0; i < nCount; ++i) {
        m_cbSeries.AddString(labels[i]);
        if (!m_arCurInfo.IsEmpty() && labels[i] == CurInfo(3) && m_arSeriesIDs[i] == CurInfo(4))
            nSel = static_cast<int>(i);
    }
    return nSel;
}

void COptionSymbolPage::SetSymbolFromSeries(int nIndex)
{
    if (IsWithin(nIndex, m_arSeriesIDs))
        m_strSymbolID = m_arSeriesIDs[nIndex];
}

// The column page reads the choice from the copy, so it goes there at once.
void COptionSymbolPage::StoreSymbolGroup()
{
    const int nMarket = m_cbMarket.GetCurSel();
    const int nUnderlying = m_cbUnderlying.GetCurSel();
    const int nSeries = m_cbSeries.GetCurSel();
    COptionModeData* pData = GetSheetModeData();
    if (pData == NULL || !IsWithin(nMarket, m_arMarketCodes) || !IsWithin(nUnderlying, m_arUnderlyings)
        || !IsWithin(nSeries, m_arSeriesIDs))
        return;
    pData->SetSymbolGroupInfo(
        m_arMarketCodes[nMarket] + "," + m_arUnderlyings[nUnderlying] + "," + m_arSeriesIDs[nSeries]);
}

void COptionSymbolPage::OnMarketChange()
{
    m_cbUnderlying.SetCurSel(FillUnderlyingCombo());
    m_cbSeries.SetCurSel(FillSeriesCombo());
    SetSymbolFromSeries(m_cbSeries.GetCurSel());
    StoreSymbolGroup();
}

void COptionSymbolPage::OnUnderlyingChange()
{
    m_cbSeries.SetCurSel(FillSeriesCombo());
    SetSymbolFromSeries(m_cbSeries.GetCurSel());
    StoreSymbolGroup();
}

void COptionSymbolPage::OnSeriesChange()
{
    SetSymbolFromSeries(m_cbSeries.GetCurSel());
    StoreSymbolGroup();
}

} // namespace wizpages
