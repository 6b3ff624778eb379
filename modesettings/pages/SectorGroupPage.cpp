/*
 * Offers the groups of a table that each LoadData rebuilds, and keeps the choice as ids in
 * members. The tables must be built before the groups are filled, and the groups before the
 * subgroups, as each step reads the one before. A group choice passes through SetNational, which
 * puts the flag into the sheet's copy at once, while the ids wait for WriteModeData.
 */
#include "modesettings/pages/SectorGroupPage.h"

#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "panes/sector/SectorModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 275;
constexpr int kSubGroup = 1242;
constexpr int kGroup = 1243;
// The table's columns a national-index group has none of.
constexpr int kFirstGroupField = 4;
constexpr int kLastGroupField = 7;

} // namespace

BEGIN_MESSAGE_MAP(CSectorGroupPage, CWizardSettingsPage)
    ON_CBN_SELCHANGE(kGroup, OnGroupChange)
    ON_CBN_SELCHANGE(kSubGroup, OnSubGroupChange)
END_MESSAGE_MAP()

CSectorGroupPage::CSectorGroupPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

CSectorModeData* CSectorGroupPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CSectorModeData>(this, CSectorModeData::MODE);
}

void CSectorGroupPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The two combos are bound together on the first exchange, so testing one is enough to avoid
    // attaching either twice.
    if (m_cbGroup.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kSubGroup, m_cbSubGroup);
    DDX_Control(pDX, kGroup, m_cbGroup);
}

BOOL CSectorGroupPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

// The national-index flag comes from the group table, not the settings.
BOOL CSectorGroupPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CSectorModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    // This id is only carried through: the page writes it back unchanged, and the combos work with
    // the other two.
    m_strGroupID = pData->GetGroupID();
    m_strGroupIdx = pData->GetGroupIdx();
    m_strGroupSubIdx = pData->GetGroupSubIdx();
    return TRUE;
}

void CSectorGroupPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CSectorModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetGroupID(m_strGroupID);
    pData->SetGroupIdx(m_strGroupIdx);
    pData->SetGroupSubIdx(m_strGroupSubIdx);
    pData->SetNationalIndex(m_bNational);
    if (!pData->GetNationalIndex())
        return;
    // Indexes 4 to 7 are the fields numbered 5 to 8. Clearing them here keeps the data consistent
    // with the group even if the display page is not written afterwards.
    for (int i = kFirstGroupField; i <= kLastGroupField; ++i)
        pData->SetShowField(i, 0);
    pData->SetShowIdxInfo(0);
    pData->SetShowScatter(0);
}

void CSectorGroupPage::StoreData()
{
    WriteModeData(GetSheetModeData());
}

void CSectorGroupPage::LoadData()
{
    BuildGroupTables();
    FillGroups();
    FillSubGroups();
    BuildStepTab();
}

void CSectorGroupPage::BuildGroupTables()
{
    // Emptied first, so that if the library gives no array the page lists no groups instead of the
    // earlier ones.
    m_groups.RemoveAll();
    if (const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_MONEYFLOW))
        m_groups.Load(*pRows);
}

void CSectorGroupPage::SetNational(const CString& strGroup)
{
    m_bNational = m_groups.IsNationalIndexGroup(strGroup);
    // Outside the wizard there is no copy, and only the member changes.
    if (CSectorModeData* pData = GetSheetModeData())
        pData->SetNationalIndex(m_bNational);
}

void CSectorGroupPage::FillGroups()
{
    m_cbGroup.ResetContent();
    const std::vector<CString>& ids = m_groups.GetGroupIds();
    size_t nSel = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        m_cbGroup.AddString(m_groups.GetGroupName(ids[i]));
        // With no stored id the first group is adopted and then matches itself just below.
        if (m_strGroupIdx.IsEmpty())
            m_strGroupIdx = ids[i];
        if (m_strGroupIdx.CompareNoCase(ids[i]) == 0)
            nSel = i;
    }
    // An id that is not found leaves nSel at 0, so the first group replaces it. Case is ignored:
    // with ids A, B and C, a stored "b" gives nSel 1 and becomes "B".
    if (!ids.empty())
        m_strGroupIdx = ids[nSel];
    SetNational(m_strGroupIdx);
    // Combo positions are used as indexes into the id list here and in the handlers, so the combo
    // must keep the order of insertion and not sort.
    m_cbGroup.SetCurSel(ids.empty() ? -1 : static_cast<int>(nSel));
}

const std::vector<CString>* CSectorGroupPage::ChosenGroupKeys() const
{
    const int nGroup = m_cbGroup.GetCurSel();
    const std::vector<CString>& ids = m_groups.GetGroupIds();
    // No selection gives -1, which must be caught before the cast to an unsigned index.
    if (nGroup < 0 || static_cast<size_t>(nGroup) >= ids.size())
        return NULL;
    return m_groups.GetSubgroupKeys(ids[static_cast<size_t>(nGroup)]);
}

void CSectorGroupPage::FillSubGroups()
{
    m_cbSubGroup.ResetContent();
    const std::vector<CString>* pKeys = ChosenGroupKeys();
    // A group without subgroups leaves the combo empty and the remembered subgroup id untouched.
    // Otherwise the choice works as in FillGroups: the stored key, or the first.
    if (pKeys != NULL && !pKeys->empty()) {
        size_t nSel = 0;
        for (size_t i = 0; i < pKeys->size(); ++i) {
            const CString& strKey = (*pKeys)[i];
            m_cbSubGroup.AddString(m_groups.GetSubgroupName(strKey));
            if (m_strGroupSubIdx.IsEmpty())
                m_strGroupSubIdx = strKey;
            if (m_strGroupSubIdx.CompareNoCase(strKey) == 0)
                nSel = i;
        }
        m_strGroupSubIdx = (*pKeys)[nSel];
        m_cbSubGroup.SetCurSel(static_cast<int>(nSel));
    }
    m_cbSubGroup.EnableWindow(!m_bNational);
}

void CSectorGroupPage::OnGroupChange()
{
    const int nGroup = m_cbGroup.GetCurSel();
    const std::vector<CString>& ids = m_groups.GetGroupIds();
    if (nGroup < 0 || static_cast<size_t>(nGroup) >= ids.size())
        return;
    m_strGroupIdx = ids[static_cast<size_t>(nGroup)];
    // Goes before FillSubGroups, which reads m_bNational to enable its combo. If the old subgroup
    // id is not among the new group's keys, the first key takes its place.
    SetNational(m_strGroupIdx);
    FillSubGroups();
}

void CSectorGroupPage::OnSubGroupChange()
{
    const std::vector<CString>* pKeys = ChosenGroupKeys();
    const int nSub = m_cbSubGroup.GetCurSel();
    // Only the member changes here; the copy gets the subgroup when the page is written.
    if (pKeys != NULL && nSub >= 0 && static_cast<size_t>(nSub) < pKeys->size())
        m_strGroupSubIdx = (*pKeys)[static_cast<size_t>(nSub)];
}

} // namespace wizpages
