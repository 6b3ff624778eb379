/*
 * Offers the bid/ask groups in a combo and keeps the chosen group's comma-joined symbols as the
 * pane's ID. ReadModeData takes the ID from the settings, LoadData fills the combo around it, and
 * a new choice goes back to the wizard's copy through StoreData and WriteModeData. A selected
 * index is looked up in m_groupSymbols, so the combo must keep its entries in the order they were
 * added.
 */
#include "modesettings/pages/BidAskSymbolPage.h"

#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/level2/BidAskModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 268;
constexpr int kGroup = 1242;

} // namespace

BEGIN_MESSAGE_MAP(CBidAskSymbolPage, CWizardSettingsPage)
    ON_CBN_SELCHANGE(kGroup, OnSelChangeGroup)
END_MESSAGE_MAP()

CBidAskSymbolPage::CBidAskSymbolPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

void CBidAskSymbolPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The exchange runs again with each UpdateData, while the combo needs attaching just once.
    if (m_cbGroup.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kGroup, m_cbGroup);
}

BOOL CBidAskSymbolPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

CBidAskModeData* CBidAskSymbolPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CBidAskModeData>(this, CBidAskModeData::MODE);
}

BOOL CBidAskSymbolPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CBidAskModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_strID = pData->GetID();
    return TRUE;
}

void CBidAskSymbolPage::WriteModeData(CModeData* pModeData)
{
    if (auto* pData = dynamic_cast<CBidAskModeData*>(pModeData))
        pData->SetID(m_strID);
}

void CBidAskSymbolPage::StoreData()
{
    WriteModeData(GetSheetModeData());
}

void CBidAskSymbolPage::LoadData()
{
    FillGroupCombo(GetBidAskGroups());
    BuildStepTab();
}

std::vector<CBidAskSymbolPage::Group> CBidAskSymbolPage::GetBidAskGroups()
{
    std::vector<Group> groups;
    CBidAskModeData::ForEachSubGroup([&](int, const CString& strName, const CStringArray& symbols) {
        Group group {strName, CString()};
        // The comma goes before each symbol but the first, so A, B and C give "A,B,C".
        for (INT_PTR i = 0; i < symbols.GetSize(); ++i)
            group.strSymbols += (i > 0 ? "," : "") + symbols[i];
        groups.push_back(group);
        return FALSE;
    });
    return groups;
}

void CBidAskSymbolPage::FillGroupCombo(const std::vector<Group>& groups)
{
    m_cbGroup.ResetContent();
    m_groupSymbols.clear();
    // Entry 0 stands when no group's symbols equal m_strID. SetCurSel raises no CBN_SELCHANGE, so
    // filling the combo does not alter m_strID.
    int nSel = 0;
    for (const Group& group : groups) {
        const int nItem = m_cbGroup.AddString(group.strName);
        m_groupSymbols.push_back(group.strSymbols);
        if (group.strSymbols == m_strID)
            nSel = nItem;
    }
    m_cbGroup.SetCurSel(nSel);
}

// The wizard's copy takes the symbol at once, for the layout page that
// offers each market's own items.
void CBidAskSymbolPage::OnSelChangeGroup()
{
    const int nSel = m_cbGroup.GetCurSel();
    // GetCurSel gives CB_ERR, which is -1, when nothing is selected.
    if (nSel < 0 || nSel >= static_cast<int>(m_groupSymbols.size()))
        return;
    m_strID = m_groupSymbols[static_cast<size_t>(nSel)];
    StoreData();
}

} // namespace wizpages
