#include "modesettings/pages/QuoteGroupAlertPage.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

namespace wizpages {

namespace {

const UINT kTemplate = 295;
const int kQuoteMode = 4;
const int kTabUp = 1101;
const int kTabDown = 1102;
const int kAddGroup = 1103;
const int kRemoveGroup = 1104;
const int kGroups = 1202;
const int kTabs = 1203;
const int kConditionCheck = 1181;
const int kShowMessage = 1184;
const UINT kNoSelection = 43500;
const UINT kUserLists = 46001;
const UINT kCombinedLists = 46004;
const int kConditionStep = 50;
const AlertPickerConfig kPicker = {MU_GROUP_QUOTE_ALERT, 1242, 1243, 1204, 1205, 1107, 1108, 1105, 1106, FALSE};
// The group types of the table's groups and the list types they stand for.
const struct {
    int nGroupType;
    int nListType;
} kGroupTypes[] = {{1, 2}, {3, 3}};

// Market 1's volume condition: its box, and the threshold it owns.
std::vector<AlertCondCtrl> ConditionTable()
{
    return {{1, 0, AlertCondCtrl::CHECK_BOX, kConditionCheck, -1, 0, 0, -1, -1, -1, 0},
        {1, 2, AlertCondCtrl::DELTA_SPIN, 1121, kConditionCheck, 0, 100, 100, 999999, 0, 100}};
}

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

template <size_t N>
CString TextOf(const char (&text)[N])
{
    return CString(text, static_cast<int>(strnlen(text, N)));
}

std::vector<AlertCondItem> ToSignalConditions(const std::vector<CQuoteAlertCondition>& conditions)
{
    std::vector<AlertCondItem> items;
    for (const CQuoteAlertCondition& condition : conditions) {
        AlertCondItem item;
        item.nMarket = condition.nMarket;
        item.nKind = condition.nChoice;
        item.bEnabled = condition.nEnabled;
        item.values = condition.values;
        item.nAlertIndex = condition.nCheckedIndex;
        items.push_back(item);
    }
    return items;
}

std::vector<CQuoteAlertCondition> ToQuoteConditions(const std::vector<AlertCondItem>& items)
{
    std::vector<CQuoteAlertCondition> conditions;
    for (const AlertCondItem& item : items) {
        CQuoteAlertCondition condition;
        condition.nMarket = item.nMarket;
        condition.nChoice = item.nKind;
        condition.nEnabled = item.bEnabled;
        condition.values = item.values;
        condition.nCheckedIndex = item.nAlertIndex;
        conditions.push_back(condition);
    }
    return conditions;
}

void ToArray(const std::vector<CString>& from, CStringArray& to)
{
    to.RemoveAll();
    for (const CString& str : from)
        to.Add(str);
}

std::vector<CString> FromArray(const CStringArray& from)
{
    std::vector<CString> to;
    for (int i = 0; i < from.GetSize(); ++i)
        to.push_back(from[i]);
    return to;
}

} // namespace

BEGIN_MESSAGE_MAP(CQuoteGroupAlertPage, CWizardSettingsPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQuoteGroupAlertPage::CQuoteGroupAlertPage()
    : CWizardSettingsPage(kTemplate, 4, FALSE), m_picker(this, kPicker), m_conditions(this, m_aCondBtn, m_aCondSpin)
{
    m_conditions.SetTable(ConditionTable());
}

void CQuoteGroupAlertPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_clbTabs.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kTabUp, m_btnTabUp);
        DDX_Control(pDX, kTabDown, m_btnTabDown);
        DDX_Control(pDX, kAddGroup, m_btnAddGroup);
        DDX_Control(pDX, kRemoveGroup, m_btnRemoveGroup);
        DDX_Control(pDX, kGroups, m_lbGroups);
        DDX_Control(pDX, kTabs, m_clbTabs);
        DDX_Control(pDX, kShowMessage, m_btnShowMessage);
    }
    m_picker.Bind(pDX);
    m_conditions.Exchange(pDX);
    m_aCondSpin[0].SetDelta(kConditionStep);
}

BOOL CQuoteGroupAlertPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    SetUpMoveButtons(m_ToolTip, this, m_btnTabUp, m_btnTabDown);
    SetUpMoveButtons(m_ToolTip, this, m_picker.GetUpButton(), m_picker.GetDownButton());
    RefreshControls();
    return TRUE;
}

void CQuoteGroupAlertPage::OnDestroy()
{
    m_picker.FreeAlertCatalogue();
    FreeGroupItems();
    CWizardSettingsPage::OnDestroy();
}

void CQuoteGroupAlertPage::LoadData()
{
    BuildStepTab();
    FreeGroupItems();
    for (const auto& type : kGroupTypes)
        LoadGroupTable(type.nGroupType);
    FillGroupList();
    FillTabList();
    RemoveTabsFromGroupList();
    m_picker.Refresh(m_astrChosenID, m_astrCheckedID);
    m_conditions.EnableByEntitlement();
    m_conditions.LoadConditions(m_aCondition);
    UpdateAllOwnedSpins();
    const CQuoteModeData* pSheetData = CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode);
    SetCheck(kShowMessage, pSheetData != NULL && pSheetData->GetShowMessageField() != 0);
}

// The lists point at the items: they are emptied before the items go.
void CQuoteGroupAlertPage::FreeGroupItems()
{
    if (m_lbGroups.GetSafeHwnd() != NULL)
        m_lbGroups.ResetContent();
    if (m_clbTabs.GetSafeHwnd() != NULL)
        m_clbTabs.ResetContent();
    m_aGroupItems.clear();
}

void CQuoteGroupAlertPage::LoadGroupTable(int nGroupType)
{
    std::vector<GroupInfo>& table = m_aGroupTable[nGroupType == 1 ? 0 : 1];
    table.clear();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    for (int i = 0; pMgr != NULL && i < pMgr->GetGroupCount(nGroupType, NULL); ++i) {
        GroupInfo info = {};
        if (!pMgr->GetGroupInfo(nGroupType, NULL, i, &info)) {
            table.clear();
            return;
        }
        table.push_back(info);
    }
}

void CQuoteGroupAlertPage::AddGroupEntry(const CString& strText, int nListType, const CString& strID)
{
    auto pItem = std::make_unique<GroupListItem>();
    pItem->nListType = nListType;
    pItem->strID = strID;
    const int nItem = m_lbGroups.AddString(strText);
    m_lbGroups.SetItemDataPtr(nItem, pItem.get());
    m_astrGroupText.Add(strText);
    m_aGroupItems.push_back(std::move(pItem));
}

void CQuoteGroupAlertPage::FillGroupList()
{
    FreeGroupItems();
    m_astrGroupText.RemoveAll();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    if (pMgr == NULL)
        return;
    AddGroupEntry(LoadResString(kUserLists), 1, "");
    if (pMgr->GetMUSymbolListCount(6) != 0)
        AddGroupEntry(LoadResString(kCombinedLists), 6, "");
    for (size_t t = 0; t < std::size(kGroupTypes); ++t) {
        for (const GroupInfo& info : m_aGroupTable[t]) {
            HANDLE hGroup = NULL;
            if (pMgr->GetGroupHandle(kGroupTypes[t].nGroupType, info.m_szID, &hGroup, FALSE)
                && pMgr->GetGroupCount(kGroupTypes[t].nGroupType, hGroup) != 0)
                AddGroupEntry(TextOf(info.m_szName), kGroupTypes[t].nListType, TextOf(info.m_szID));
        }
    }
}

// A tab whose group is gone, or empty now, is dropped.
void CQuoteGroupAlertPage::FillTabList()
{
    m_clbTabs.ResetContent();
    for (size_t i = 0; i < m_astrGroupID.size(); ++i) {
        for (int k = 0; k < m_lbGroups.GetCount(); ++k) {
            const auto* pItem = static_cast<const GroupListItem*>(m_lbGroups.GetItemDataPtr(k));
            if (pItem == NULL || pItem->nListType != static_cast<int>(m_anGroupType[i]) || pItem->strID != m_astrGroupID[i])
                continue;
            CString strText;
            m_lbGroups.GetText(k, strText);
            const int nTab = m_clbTabs.AddString(strText);
            m_clbTabs.SetItemDataPtr(nTab, const_cast<GroupListItem*>(pItem));
            const bool bChecked = std::find(m_anSelectedGroup.begin(), m_anSelectedGroup.end(), i) != m_anSelectedGroup.end();
            m_clbTabs.SetCheck(nTab, bChecked ? 1 : 0);
            break;
        }
    }
    m_clbTabs.SetCurSel(m_clbTabs.GetCount() - 1);
    UpdateTabButtons(m_clbTabs.GetCurSel());
    for (UINT nTab : m_anSelectedGroup)
        if (static_cast<int>(nTab) < m_clbTabs.GetCount())
            m_clbTabs.SetCheck(static_cast<int>(nTab), 1);
}

void CQuoteGroupAlertPage::RemoveTabsFromGroupList()
{
    for (int i = 0; i < m_clbTabs.GetCount(); ++i) {
        CString strText;
        m_clbTabs.GetText(i, strText);
        const int nItem = m_lbGroups.FindStringExact(-1, strText);
        if (nItem >= 0)
            m_lbGroups.DeleteString(static_cast<UINT>(nItem));
    }
    m_lbGroups.SetCurSel(0);
    if (m_clbTabs.GetCount() > 0 && m_clbTabs.GetCurSel() < 0)
        m_clbTabs.SetCurSel(0);
    UpdateGroupButtons();
}

void CQuoteGroupAlertPage::RebuildGroupList()
{
    if (m_astrGroupText.GetSize() != static_cast<int>(m_aGroupItems.size()))
        return;
    m_lbGroups.ResetContent();
    for (int i = 0; i < m_astrGroupText.GetSize(); ++i) {
        const int nItem = m_lbGroups.AddString(m_astrGroupText[i]);
        m_lbGroups.SetItemDataPtr(nItem, m_aGroupItems[static_cast<size_t>(i)].get());
    }
}

BOOL CQuoteGroupAlertPage::HasSelection(const CListBox& list)
{
    if (list.GetCurSel() >= 0)
        return TRUE;
    ShowMessageID(this, kNoSelection, MB_OK);
    return FALSE;
}

void CQuoteGroupAlertPage::OnGroupSelChange()
{
    const int nItem = m_lbGroups.GetCurSel();
    if (nItem < 0)
        return;
    CString strText;
    m_lbGroups.GetText(nItem, strText);
    if (m_clbTabs.FindStringExact(-1, strText) >= 0) {
        m_btnRemoveGroup.SetFocus();
        m_btnAddGroup.EnableWindow(FALSE);
    } else {
        m_btnAddGroup.EnableWindow(TRUE);
    }
}

// A group whose name only begins a tab's (電子 beside 電子零組件) is not that tab.
void CQuoteGroupAlertPage::OnAddGroup()
{
    if (!HasSelection(m_lbGroups))
        return;
    const int nItem = m_lbGroups.GetCurSel();
    CString strText;
    m_lbGroups.GetText(nItem, strText);
    if (m_clbTabs.FindStringExact(-1, strText) >= 0) {
        m_btnRemoveGroup.SetFocus();
        m_btnAddGroup.EnableWindow(FALSE);
        return;
    }
    const int nSel = m_clbTabs.GetCurSel();
    const int nTab = m_clbTabs.InsertString(nSel < 0 ? -1 : nSel + 1, strText);
    m_clbTabs.SetItemDataPtr(nTab, m_lbGroups.GetItemDataPtr(nItem));
    m_clbTabs.SetCheck(nTab, 1);
    m_clbTabs.SetCurSel(nTab);
    UpdateTabButtons(nTab);
    m_lbGroups.DeleteString(static_cast<UINT>(nItem));
    const int nNext = nItem < m_lbGroups.GetCount() ? nItem : m_lbGroups.GetCount() - 1;
    m_lbGroups.SetCurSel(nNext);
    OnGroupSelChange();
    UpdateGroupButtons();
}

void CQuoteGroupAlertPage::OnRemoveGroup()
{
    if (!HasSelection(m_clbTabs))
        return;
    const int nTab = m_clbTabs.GetCurSel();
    const int nCount = m_clbTabs.GetCount();
    const int nNew = nCount == 1 ? -1 : nTab == nCount - 1 ? nTab - 1 : nTab;
    m_clbTabs.DeleteString(static_cast<UINT>(nTab));
    m_clbTabs.SetCurSel(nNew);
    RebuildGroupList();
    RemoveTabsFromGroupList();
    UpdateTabButtons(nNew);
    UpdateGroupButtons();
}

void CQuoteGroupAlertPage::MoveTab(int nStep)
{
    if (!HasSelection(m_clbTabs))
        return;
    MoveCheckListEntry(m_clbTabs, nStep);
    UpdateTabButtons(m_clbTabs.GetCurSel());
}

void CQuoteGroupAlertPage::UpdateGroupButtons()
{
    if (m_lbGroups.GetCount() > 0) {
        m_btnAddGroup.EnableWindow(TRUE);
    } else {
        m_btnRemoveGroup.SetFocus();
        m_btnAddGroup.EnableWindow(FALSE);
    }
    UpdateTabButtons(m_clbTabs.GetCurSel());
}

void CQuoteGroupAlertPage::UpdateTabButtons(int nSel)
{
    UpdateMoveButtons(this, kTabUp, kTabDown, nSel, m_clbTabs.GetCount());
    if (m_clbTabs.GetCount() > 0) {
        m_btnRemoveGroup.EnableWindow(TRUE);
    } else {
        m_btnAddGroup.SetFocus();
        m_btnRemoveGroup.EnableWindow(FALSE);
    }
}

void CQuoteGroupAlertPage::UpdateAllOwnedSpins()
{
    m_conditions.EnableValues(kConditionCheck);
}

BOOL CQuoteGroupAlertPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0 || m_clbTabs.GetSafeHwnd() == NULL)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (m_picker.OnCommand(nID, nCode))
        return TRUE;
    if (nID == kGroups && nCode == LBN_SELCHANGE)
        OnGroupSelChange();
    else if (nID == kTabs && nCode == LBN_SELCHANGE)
        UpdateTabButtons(m_clbTabs.GetCurSel());
    else if ((nID == kGroups && nCode == LBN_DBLCLK) || (nID == kAddGroup && nCode == BN_CLICKED))
        OnAddGroup();
    else if (nCode != BN_CLICKED)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    else if (nID == kRemoveGroup)
        OnRemoveGroup();
    else if (nID == kTabUp || nID == kTabDown)
        MoveTab(nID == kTabUp ? -1 : 1);
    else if (nID == kConditionCheck)
        UpdateAllOwnedSpins();
    else if (nID == kShowMessage) {
        if (auto* pSheetData = CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode))
            pSheetData->SetShowMessageField(IsChecked(kShowMessage));
    } else
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CQuoteGroupAlertPage::SaveData()
{
    if (!UpdateData(TRUE))
        return FALSE;
    m_astrGroupID.clear();
    m_anGroupType.clear();
    m_anSelectedGroup.clear();
    for (int i = 0; i < m_clbTabs.GetCount(); ++i) {
        const auto* pItem = static_cast<const GroupListItem*>(m_clbTabs.GetItemDataPtr(i));
        if (pItem == NULL)
            continue;
        m_astrGroupID.push_back(pItem->strID);
        m_anGroupType.push_back(static_cast<UINT>(pItem->nListType));
        if (m_clbTabs.GetCheck(i))
            m_anSelectedGroup.push_back(static_cast<UINT>(i));
    }
    m_picker.CollectChosenAlertIDs(m_astrChosenID);
    m_picker.CollectCheckedAlertIDs(m_astrCheckedID);
    StoreData();
    return TRUE;
}

void CQuoteGroupAlertPage::StoreData()
{
    WriteGroupsAndAlerts(CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode));
}

void CQuoteGroupAlertPage::WriteGroupsAndAlerts(CQuoteModeData* pData)
{
    if (pData == NULL)
        return;
    pData->m_arrGroupID = m_astrGroupID;
    pData->m_arrGroupType = m_anGroupType;
    pData->m_arrSelectedGroup = m_anSelectedGroup;
    pData->m_arrSelectAlertID = FromArray(m_astrChosenID);
    pData->m_arrCheckedAlertID = FromArray(m_astrCheckedID);
}

BOOL CQuoteGroupAlertPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_astrGroupID = pData->m_arrGroupID;
    m_anGroupType = pData->m_arrGroupType;
    m_anSelectedGroup = pData->m_arrSelectedGroup;
    ToArray(pData->m_arrSelectAlertID, m_astrChosenID);
    ToArray(pData->m_arrCheckedAlertID, m_astrCheckedID);
    m_aCondition = ToSignalConditions(pData->m_vecAlertCondition);
    return TRUE;
}

void CQuoteGroupAlertPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return;
    WriteGroupsAndAlerts(pData);
    CollectConditions();
    pData->SetAlertConditions(ToQuoteConditions(m_aCondition));
}

// An unchecked condition keeps the working copy's threshold.
void CQuoteGroupAlertPage::CollectConditions()
{
    const auto* pSheetData = CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode);
    m_aCondition = m_conditions.SaveConditions(
        ToSignalConditions(pSheetData != NULL ? pSheetData->m_vecAlertCondition : std::vector<CQuoteAlertCondition>()));
}

} // namespace wizpages
