#include "modesettings/pages/QuoteGroupLists.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "modesettings/MoveButtons.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

namespace wizpages {

namespace {

const int kTabUp = 1101;
const int kTabDown = 1102;
const int kAddGroup = 1103;
const int kRemoveGroup = 1104;
const int kGroups = 1202;
const int kTabs = 1203;
const UINT kNoSelection = 43500;
const UINT kUserLists = 46001;
const UINT kCombinedLists = 46004;
// The group types of the table's groups and the list types they stand for.
const struct {
    int nGroupType;
    int nListType;
} kGroupTypes[] = {{1, 2}, {3, 3}};

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

template <size_t N>
CString TextOf(const char (&text)[N])
{
    return CString(text, static_cast<int>(strnlen(text, N)));
}

} // namespace

std::vector<AlertCondCtrl> QuoteConditionTable()
{
    return {{1, 0, AlertCondCtrl::CHECK_BOX, 1181, -1, 0, 0, -1, -1, -1, 0},
        {1, 2, AlertCondCtrl::DELTA_SPIN, 1121, 1181, 0, 100, 100, 999999, 0, 100}};
}

CQuoteGroupLists::CQuoteGroupLists(CWnd* pPage) : m_pPage(pPage) {}

void CQuoteGroupLists::Bind(CDataExchange* pDX)
{
    if (m_clbTabs.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kTabUp, m_btnTabUp);
    DDX_Control(pDX, kTabDown, m_btnTabDown);
    DDX_Control(pDX, kAddGroup, m_btnAddGroup);
    DDX_Control(pDX, kRemoveGroup, m_btnRemoveGroup);
    DDX_Control(pDX, kGroups, m_lbGroups);
    DDX_Control(pDX, kTabs, m_clbTabs);
}

void CQuoteGroupLists::Load(const QuoteGroupChoice& stored)
{
    Free();
    for (const auto& type : kGroupTypes)
        LoadGroupTable(type.nGroupType);
    FillGroupList();
    FillTabList(stored);
    RemoveTabsFromGroupList();
}

QuoteGroupChoice CQuoteGroupLists::Collect()
{
    QuoteGroupChoice choice;
    for (int i = 0; i < m_clbTabs.GetCount(); ++i) {
        const auto* pItem = static_cast<const GroupListItem*>(m_clbTabs.GetItemDataPtr(i));
        if (pItem == NULL)
            continue;
        choice.ids.push_back(pItem->strID);
        choice.types.push_back(static_cast<UINT>(pItem->nListType));
        if (m_clbTabs.GetCheck(i))
            choice.selected.push_back(static_cast<UINT>(i));
    }
    return choice;
}

BOOL CQuoteGroupLists::OnCommand(int nID, UINT nCode)
{
    if (m_clbTabs.GetSafeHwnd() == NULL)
        return FALSE;
    if (nID == kGroups && nCode == LBN_SELCHANGE)
        OnGroupSelChange();
    else if (nID == kTabs && nCode == LBN_SELCHANGE)
        UpdateTabButtons(m_clbTabs.GetCurSel());
    else if ((nID == kGroups && nCode == LBN_DBLCLK) || (nID == kAddGroup && nCode == BN_CLICKED))
        OnAddGroup();
    else if (nID == kRemoveGroup && nCode == BN_CLICKED)
        OnRemoveGroup();
    else if ((nID == kTabUp || nID == kTabDown) && nCode == BN_CLICKED)
        MoveTab(nID == kTabUp ? -1 : 1);
    else
        return FALSE;
    return TRUE;
}

// The lists point at the items: they are emptied before the items go.
void CQuoteGroupLists::Free()
{
    if (m_lbGroups.GetSafeHwnd() != NULL)
        m_lbGroups.ResetContent();
    if (m_clbTabs.GetSafeHwnd() != NULL)
        m_clbTabs.ResetContent();
    m_aGroupItems.clear();
}

void CQuoteGroupLists::LoadGroupTable(int nGroupType)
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

void CQuoteGroupLists::AddGroupEntry(const CString& strText, int nListType, const CString& strID)
{
    auto pItem = std::make_unique<GroupListItem>();
    pItem->nListType = nListType;
    pItem->strID = strID;
    const int nItem = m_lbGroups.AddString(strText);
    m_lbGroups.SetItemDataPtr(nItem, pItem.get());
    m_astrGroupText.Add(strText);
    m_aGroupItems.push_back(std::move(pItem));
}

void CQuoteGroupLists::FillGroupList()
{
    Free();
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

// A tab whose group is gone, or empty now, is dropped; the ticks stay with
// the stored groups.
void CQuoteGroupLists::FillTabList(const QuoteGroupChoice& stored)
{
    m_clbTabs.ResetContent();
    for (size_t i = 0; i < stored.ids.size() && i < stored.types.size(); ++i) {
        for (int k = 0; k < m_lbGroups.GetCount(); ++k) {
            const auto* pItem = static_cast<const GroupListItem*>(m_lbGroups.GetItemDataPtr(k));
            if (pItem == NULL || pItem->nListType != static_cast<int>(stored.types[i]) || pItem->strID != stored.ids[i])
                continue;
            CString strText;
            m_lbGroups.GetText(k, strText);
            const int nTab = m_clbTabs.AddString(strText);
            m_clbTabs.SetItemDataPtr(nTab, const_cast<GroupListItem*>(pItem));
            const bool bChecked = std::find(stored.selected.begin(), stored.selected.end(), i) != stored.selected.end();
            m_clbTabs.SetCheck(nTab, bChecked ? 1 : 0);
            break;
        }
    }
    m_clbTabs.SetCurSel(m_clbTabs.GetCount() - 1);
    UpdateTabButtons(m_clbTabs.GetCurSel());
}

void CQuoteGroupLists::RemoveTabsFromGroupList()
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

void CQuoteGroupLists::RebuildGroupList()
{
    if (m_astrGroupText.GetSize() != static_cast<int>(m_aGroupItems.size()))
        return;
    m_lbGroups.ResetContent();
    for (int i = 0; i < m_astrGroupText.GetSize(); ++i) {
        const int nItem = m_lbGroups.AddString(m_astrGroupText[i]);
        m_lbGroups.SetItemDataPtr(nItem, m_aGroupItems[static_cast<size_t>(i)].get());
    }
}

BOOL CQuoteGroupLists::HasSelection(const CListBox& list)
{
    if (list.GetCurSel() >= 0)
        return TRUE;
    ShowMessageID(m_pPage, kNoSelection, MB_OK);
    return FALSE;
}

void CQuoteGroupLists::OnGroupSelChange()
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
void CQuoteGroupLists::OnAddGroup()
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

void CQuoteGroupLists::OnRemoveGroup()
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

void CQuoteGroupLists::MoveTab(int nStep)
{
    if (!HasSelection(m_clbTabs))
        return;
    MoveCheckListEntry(m_clbTabs, nStep);
    UpdateTabButtons(m_clbTabs.GetCurSel());
}

void CQuoteGroupLists::UpdateGroupButtons()
{
    if (m_lbGroups.GetCount() > 0) {
        m_btnAddGroup.EnableWindow(TRUE);
    } else {
        m_btnRemoveGroup.SetFocus();
        m_btnAddGroup.EnableWindow(FALSE);
    }
    UpdateTabButtons(m_clbTabs.GetCurSel());
}

void CQuoteGroupLists::UpdateTabButtons(int nSel)
{
    UpdateMoveButtons(m_pPage, kTabUp, kTabDown, nSel, m_clbTabs.GetCount());
    if (m_clbTabs.GetCount() > 0) {
        m_btnRemoveGroup.EnableWindow(TRUE);
    } else {
        m_btnAddGroup.SetFocus();
        m_btnRemoveGroup.EnableWindow(FALSE);
    }
}

} // namespace wizpages
