/*
 * Edits the chart settings in member variables that stand between the mode data and the controls.
 * ReadModeData fills the members, LoadData shows them, the control handlers change them, and
 * WriteModeData puts them into a CAdvModeData. StoreData does that last step for the wizard's own
 * working copy.
 */
#include "modesettings/pages/AdvChartPage.h"

#include "base/TextUtil.h"
#include "modesettings/LineWidthCombo.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/AdvModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 257;
constexpr int kType1 = 1161;
constexpr int kType2 = 1162;
constexpr int kOverlap = 1183;
constexpr int kAdvID = 1242;
constexpr int kLineWidth = 1243;
constexpr UINT kSeriesNames = 44005;
constexpr int kOfferedSeries = 10;
constexpr int kOverlapSeries = 1;

// These two lie beyond the ten offered series, so they can come from stored settings but not from
// the combo.
bool IsFixedTypeSeries(int nAdvID)
{
    return nAdvID == 11 || nAdvID == 12;
}

} // namespace

BEGIN_MESSAGE_MAP(CAdvChartPage, CWizardSettingsPage)
    ON_CBN_SELCHANGE(kAdvID, OnAdvIDChange)
    ON_BN_CLICKED(kOverlap, OnOverlapClick)
    ON_BN_CLICKED(kType1, OnTypeClick)
    ON_BN_CLICKED(kType2, OnTypeClick)
    ON_CBN_SELCHANGE(kLineWidth, OnLineWidthChange)
END_MESSAGE_MAP()

CAdvChartPage::CAdvChartPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

void CAdvChartPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // All five controls are attached together, so one of them tells whether that was done.
    if (m_cbAdvID.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kAdvID, m_cbAdvID);
    DDX_Control(pDX, kOverlap, m_btnOverlap);
    DDX_Control(pDX, kType1, m_btnType1);
    DDX_Control(pDX, kType2, m_btnType2);
    DDX_Control(pDX, kLineWidth, m_cbLineWidth);
}

BOOL CAdvChartPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

BOOL CAdvChartPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CAdvModeData*>(pModeData);
    // Data of another mode fails the cast and leaves the members unchanged.
    if (pData == NULL)
        return FALSE;
    m_nAdvID = pData->GetAdvID();
    m_nType = pData->GetType();
    m_nLineWidth = pData->GetLineWidth();
    m_bOverlap = pData->GetOverlap();
    return TRUE;
}

void CAdvChartPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CAdvModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetAdvID(m_nAdvID);
    pData->SetOverlap(m_bOverlap);
    pData->SetType(m_nType);
    pData->SetLineWidth(m_nLineWidth);
}

void CAdvChartPage::StoreData()
{
    // When no data is found the pointer is NULL, and WriteModeData then does nothing.
    WriteModeData(CWizardPropertySheet::GetPageModeData<CAdvModeData>(this, CAdvModeData::MODE));
}

// A series the list does not offer shows as its first entry and stays the
// page's until another is picked.
void CAdvChartPage::LoadData()
{
    m_cbAdvID.ResetContent();
    int nSel = 0;
    for (int n = 1; n <= kOfferedSeries; ++n) {
        // Names follow the series number: series 4 loads string 44008.
        const int nItem = m_cbAdvID.AddString(LoadResString(kSeriesNames + static_cast<UINT>(n - 1)));
        // The number travels with the entry, so the handlers need neither its position nor its
        // text.
        m_cbAdvID.SetItemData(nItem, static_cast<DWORD_PTR>(n));
        if (n == m_nAdvID)
            nSel = nItem;
    }
    m_cbAdvID.SetCurSel(nSel);
    m_btnOverlap.EnableWindow(m_cbAdvID.GetItemData(nSel) == kOverlapSeries);
    const bool bFixedType = IsFixedTypeSeries(m_nAdvID);
    // The members are forced, not just the controls, so the next store writes type 2 and no
    // overlap even if the user touches nothing.
    if (bFixedType) {
        m_nType = 2;
        m_bOverlap = 0;
    }
    m_btnType1.EnableWindow(!bFixedType);
    m_btnType2.EnableWindow(!bFixedType);
    SetCheck(kType1, m_nType == 1);
    SetCheck(kType2, m_nType == 2);
    SetCheck(kOverlap, m_bOverlap);
    LoadLineWidthCombo(m_cbLineWidth, m_nLineWidth);
    BuildStepTab();
}

void CAdvChartPage::OnAdvIDChange()
{
    const int nSel = m_cbAdvID.GetCurSel();
    if (nSel < 0)
        return;
    m_nAdvID = static_cast<int>(m_cbAdvID.GetItemData(nSel));
    // A picked entry is one of series 1 to 10, none of them of fixed type, so the type buttons can
    // be freed without a test.
    m_btnType1.EnableWindow(TRUE);
    m_btnType2.EnableWindow(TRUE);
    m_btnOverlap.EnableWindow(m_nAdvID == kOverlapSeries);
}

void CAdvChartPage::OnOverlapClick()
{
    m_bOverlap = IsChecked(kOverlap);
}

void CAdvChartPage::OnTypeClick()
{
    // Type 2 wins if both are ticked and is also the result when neither is.
    m_nType = IsChecked(kType2) ? 2 : IsChecked(kType1) ? 1 : 2;
}

void CAdvChartPage::OnLineWidthChange()
{
    // The first entry stands for width 1, so index 2 gives width 3. With no selection the old
    // width stays.
    if (m_cbLineWidth.GetCurSel() >= 0)
        m_nLineWidth = m_cbLineWidth.GetCurSel() + 1;
}

} // namespace wizpages
