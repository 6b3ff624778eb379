/*
 * Runs the top bar of the quote pane: two combo boxes that pick a group and a list, and two
 * clickable labels at the right. The fill methods load the boxes and keep m_groupItems and
 * m_listItems in step with their entries, so a selected index leads back to a list id. A choice
 * goes through ChooseList, which has ShowChosenList reload the pane, tells the other panes and
 * then refreshes the bar. Layout sets the label rectangles, and painting, hover and clicks all
 * rely on them; an empty rectangle switches a label off.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "base/ColorSet.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"
#include "quotedata/TickGroupList.h"

#include <algorithm>

namespace {

constexpr UINT kListLabelText = 59288;
constexpr UINT kTitleLabelText = 59289;
constexpr UINT kUserListsText = 46001;
constexpr UINT kComboListsText = 46004;
// Width of a closed combo box, and the least width of its dropped list.
constexpr int kComboWidth = 150;
constexpr int kComboGap = 6;
constexpr int kLabelGap = 6;

// Gives NULL while there is no stock manager, so callers test the result before use.
CMUSymbolListMgr* ListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

CString LoadText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// Group type 3 reads the directory's special groups, every other its normal ones.
int GroupKindOfType(int nType)
{
    return nType == 3 ? MU_GROUP_SPECIAL : MU_GROUP_NORMAL;
}

// Types whose entries are the lists of that type, not groups.
BOOL IsListGroupType(int nType)
{
    return nType == 1 || nType == 6;
}

int TextHeight(CWnd* pWnd, CFont* pFont)
{
    if (pFont == NULL || pWnd->GetSafeHwnd() == NULL)
        return 0;
    CClientDC dc(pWnd);
    CFont* pOld = dc.SelectObject(pFont);
    // A full-size Chinese character serves as the sample for the line height.
    const int cy = dc.GetTextExtent(CString("國")).cy;
    dc.SelectObject(pOld);
    return cy;
}

int TextWidth(CWnd* pWnd, CFont* pFont, const CString& strText)
{
    if (pFont == NULL || strText.IsEmpty())
        return 0;
    CClientDC dc(pWnd);
    CFont* pOld = dc.SelectObject(pFont);
    const int cx = dc.GetTextExtent(strText).cx;
    dc.SelectObject(pOld);
    return cx;
}

} // namespace

CFont* CQuotePaneWnd::GetLargeFont()
{
    CQuoteModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetLargerFont(0) : NULL;
    return pFont != NULL ? pFont : GetGridFont(FALSE);
}

BOOL CQuotePaneWnd::CreateCombos()
{
    // The boxes are owner-drawn, so without CBS_HASSTRINGS they would not keep their texts and
    // GetLBText could not return them.
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    return m_cboGroup.Create(dwStyle, CRect(), this, QUOTE_GROUP_COMBO_ID)
        && m_cboList.Create(dwStyle, CRect(), this, QUOTE_LIST_COMBO_ID);
}

// A height of 0 means no bar: the title is switched off or the list is of type 5. Otherwise the
// bar is as high as the tallest of box, list item and large text with 4 pixels added, so 22, 20
// and 24 + 4 give 28.
int CQuotePaneWnd::GetTopBarHeight()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || !pData->m_nShowTitle || pData->GetListID(1)->GetType() == 5)
        return 0;
    CFont* pLarge = GetLargeFont();
    // The box is measured only while closed; while it is dropped the last measure stands, so the
    // bar keeps its height.
    if (m_cboList.GetSafeHwnd() != NULL && !m_cboList.GetDroppedState())
        m_rcComboLast = m_cboList.GetComboRect();
    int h = m_rcComboLast.Height();
    if (m_cboList.GetSafeHwnd() != NULL)
        h = std::max(h, m_cboList.GetItemHeight(0));
    return std::max(h, TextHeight(this, pLarge) + 4);
}

// Depends on the entries in the box, so FillGroupCombo has to run before the layout asks.
BOOL CQuotePaneWnd::UsesGroupCombo()
{
    CQuoteModeData* pData = GetModeData();
    return pData != NULL && m_cboGroup.GetSafeHwnd() != NULL && m_cboGroup.GetCount() > 0
        && !pData->m_arrSelectedGroup.empty();
}

void CQuotePaneWnd::PlaceTopBar(const CRect& rcClient, int nTop)
{
    CQuoteModeData* pData = GetModeData();
    if (m_cboList.GetSafeHwnd() == NULL)
        return;
    // The window height of a drop-down box includes its list, so it gets seven bar heights: 28
    // makes 196.
    const int nDropped = 7 * nTop;
    CRect rcList(rcClient.left, rcClient.top, rcClient.left + kComboWidth, rcClient.top + nDropped);
    if (UsesGroupCombo()) {
        m_cboGroup.MoveWindow(CRect(rcList));
        // With the group box in use the list box moves right by 150 + 6 pixels; otherwise it takes
        // the group box's place.
        rcList.OffsetRect(kComboWidth + kComboGap, 0);
    } else {
        m_cboGroup.MoveWindow(CRect());
    }
    m_cboList.MoveWindow(rcList);
    const BOOL bShow = nTop > 0;
    m_cboGroup.ShowWindow(bShow && UsesGroupCombo() ? SW_SHOW : SW_HIDE);
    m_cboList.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    // Cleared before the early return, so a hidden bar has no labels left to click.
    m_rcListLabel.SetRectEmpty();
    m_rcTitleLabel.SetRectEmpty();
    CFont* pFont = pData != NULL ? GetGridFont(FALSE) : NULL;
    if (!bShow || pFont == NULL)
        return;
    const CRect rcBand(rcClient.left, rcClient.top, rcClient.right, rcClient.top + nTop);
    InvalidateRect(rcBand);
    const int nTitle = TextWidth(this, pFont, LoadText(kTitleLabelText));
    const int nList = TextWidth(this, pFont, LoadText(kListLabelText));
    // The labels are set from the right: with a band ending at 800 and texts 60 and 50 wide, the
    // title label covers 734 to 794 and the list label 678 to 728.
    m_rcTitleLabel.SetRect(rcBand.right - kLabelGap - nTitle, rcBand.top, rcBand.right - kLabelGap, rcBand.bottom);
    m_rcListLabel.SetRect(m_rcTitleLabel.left - kLabelGap - nList, rcBand.top, m_rcTitleLabel.left - kLabelGap,
        rcBand.bottom);
}

// Splits at the first comma only: "A,B,C" gives "A" and "B,C". Without a comma the whole text is
// the first part and the second is empty.
void CQuotePaneWnd::SplitListText(const CString& strText, CString* pFirst, CString* pSecond)
{
    pFirst->Empty();
    pSecond->Empty();
    const int nComma = strText.Find(',');
    if (nComma < 0) {
        *pFirst = strText;
        return;
    }
    *pFirst = strText.Left(nComma);
    *pSecond = strText.Mid(nComma + 1);
}

// Fills the map from group id to name that FillGroupCombo reads but does not load itself. If a
// precondition is missing, the former names stay.
void CQuotePaneWnd::LoadGroupNames()
{
    CQuoteModeData* pData = GetModeData();
    CMUSymbolListMgr* pMgr = ListMgr();
    if (pData == NULL || pData->m_arrSelectedGroup.empty() || pMgr == NULL)
        return;
    m_mapGroupNames.clear();
    // Both kinds share one map, so for an id found in both the special group's name, read last,
    // wins.
    for (int nKind : {MU_GROUP_NORMAL, MU_GROUP_SPECIAL}) {
        GroupInfo info;
        for (int i = 0; i < pMgr->GetGroupCount(nKind, NULL); ++i) {
            if (pMgr->GetGroupInfo(nKind, NULL, i, &info))
                m_mapGroupNames[CString(info.m_szID)] = CString(info.m_szName);
        }
    }
}

BOOL CQuotePaneWnd::GetSelectedGroup(size_t nSelected, int* pType, CString* pGroup)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || nSelected >= pData->m_arrSelectedGroup.size())
        return FALSE;
    // The selection holds indexes into the group arrays: with a selection of 2, 0 the first
    // selected group is group 2.
    const size_t nGroup = pData->m_arrSelectedGroup[nSelected];
    // An index beyond either array is refused before anything is written to the outputs.
    if (nGroup >= pData->m_arrGroupType.size() || nGroup >= pData->m_arrGroupID.size())
        return FALSE;
    *pType = static_cast<int>(pData->m_arrGroupType[nGroup]);
    *pGroup = pData->m_arrGroupID[nGroup];
    return TRUE;
}

// TRUE only means the search could run; *pIndex is still -1 when no group matched. The index
// counts selected groups, not combo entries, and the first match wins.
BOOL CQuotePaneWnd::FindGroupEntry(int nType, const CString& strGroup, int* pIndex)
{
    *pIndex = -1;
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || ListMgr() == NULL || pData->m_arrSelectedGroup.empty())
        return FALSE;
    for (size_t s = 0; s < pData->m_arrSelectedGroup.size(); ++s) {
        int nGroupType = 0;
        CString strID;
        // Types 1 and 6 have one entry for the whole type, so their group id is not compared.
        if (GetSelectedGroup(s, &nGroupType, &strID) && nGroupType == nType
            && (IsListGroupType(nType) || strID.CompareNoCase(strGroup) == 0)) {
            *pIndex = static_cast<int>(s);
            break;
        }
    }
    return TRUE;
}

BOOL CQuotePaneWnd::IsGroupSetChanged(CQuoteModeData* pOld, CQuoteModeData* pNew)
{
    // With either side missing there is nothing to compare, which counts as unchanged.
    if (pOld == NULL || pNew == NULL)
        return FALSE;
    if (pOld->m_arrGroupID != pNew->m_arrGroupID || pOld->m_arrSelectedGroup != pNew->m_arrSelectedGroup)
        return TRUE;
    const auto groupOf = [](CQuoteModeData* pData, UINT nGroup) {
        return nGroup < pData->m_arrGroupID.size() ? pData->m_arrGroupID[nGroup] : CString();
    };
    for (UINT nGroup : pOld->m_arrSelectedGroup) {
        if (groupOf(pOld, nGroup) != groupOf(pNew, nGroup))
            return TRUE;
    }
    return FALSE;
}

// Builds the id of the first list a group offers, or an empty text if it has none. List types give
// the list's own id; groups give group and subgroup joined by a comma, the form SplitListText
// takes apart.
CString CQuotePaneWnd::GroupListText(int nType, const CString& strGroup)
{
    CMUSymbolListMgr* pMgr = ListMgr();
    if (pMgr == NULL)
        return CString();
    if (IsListGroupType(nType)) {
        MUSymbolListInfo info;
        if (pMgr->GetMUSymbolListCount(nType) < 1 || !pMgr->GetMUSymbolListInfo(0, &info, nType))
            return CString();
        return CString(info.m_szID);
    }
    const int nKind = GroupKindOfType(nType);
    HANDLE hGroup = NULL;
    GroupInfo info;
    if (!pMgr->GetGroupHandle(nKind, strGroup, &hGroup, FALSE) || !pMgr->GetGroupInfo(nKind, hGroup, 0, &info))
        return CString();
    // Group "A" with a first subgroup "7" becomes "A,7".
    return strGroup + "," + info.m_szID;
}

BOOL CQuotePaneWnd::GetGroupItemList(int nItem, CListID* pID)
{
    int nType = 0;
    CString strGroup;
    // The entry index leads through m_groupItems to the selected group, since skipped groups have
    // no entry. A box without a selection reports -1, which is refused here.
    if (nItem < 0 || nItem >= static_cast<int>(m_groupItems.size())
        || !GetSelectedGroup(static_cast<size_t>(m_groupItems[static_cast<size_t>(nItem)]), &nType, &strGroup))
        return FALSE;
    const CString strText = GroupListText(nType, strGroup);
    if (strText.IsEmpty())
        return FALSE;
    *pID = CListID(nType, strText);
    return TRUE;
}

BOOL CQuotePaneWnd::GetListItemList(int nItem, CListID* pID)
{
    if (nItem < 0 || nItem >= static_cast<int>(m_listItems.size()))
        return FALSE;
    *pID = m_listItems[static_cast<size_t>(nItem)];
    return TRUE;
}

// Refills the group box and selects the group of the shown list. If no group fits, it has a side
// effect: the pane switches to the first entry's first list. FALSE means the box was left empty or
// could not be filled.
BOOL CQuotePaneWnd::FillGroupCombo()
{
    CQuoteModeData* pData = GetModeData();
    CMUSymbolListMgr* pMgr = ListMgr();
    CListID* pShown = GetEffectiveListID(pData, 0);
    if (pData == NULL || pShown == NULL || pMgr == NULL || m_cboGroup.GetSafeHwnd() == NULL)
        return FALSE;
    // Emptied before the check for selected groups, so without any the box has no entries and
    // UsesGroupCombo drops it from the layout.
    m_cboGroup.ResetContent();
    m_groupItems.clear();
    if (pData->m_arrSelectedGroup.empty())
        return FALSE;
    CString strFirst;
    CString strSecond;
    SplitListText(pShown->GetID(), &strFirst, &strSecond);
    m_bNoGroupLists = 0;
    // The matched group's place among the entries: every group without an
    // entry before it moves it up, not only those without lists.
    int nMatched = -1;
    for (size_t s = 0; s < pData->m_arrSelectedGroup.size(); ++s) {
        int nType = 0;
        CString strGroup;
        if (!GetSelectedGroup(s, &nType, &strGroup))
            continue;
        CString strName;
        if (IsListGroupType(nType)) {
            // The current number of entries is the index this group's entry will get if it has
            // one.
            if (pShown->GetType() == nType && nMatched < 0)
                nMatched = static_cast<int>(m_groupItems.size());
            if (pMgr->GetMUSymbolListCount(nType) < 1)
                m_bNoGroupLists = 1;
            else
                strName = LoadText(nType == 1 ? kUserListsText : kComboListsText);
        } else {
            if (pShown->GetType() == nType && strFirst.CompareNoCase(strGroup) == 0 && nMatched < 0)
                nMatched = static_cast<int>(m_groupItems.size());
            if (auto it = m_mapGroupNames.find(strGroup); it != m_mapGroupNames.end())
                strName = it->second;
        }
        // A group without a name gets no entry: an empty list type, or an id missing from
        // m_mapGroupNames.
        if (strName.IsEmpty())
            continue;
        m_cboGroup.AddString(strName);
        // Keeps the selected-group index per entry: if the middle one of three groups is skipped,
        // the items are 0 and 2.
        m_groupItems.push_back(static_cast<int>(s));
    }
    if (m_groupItems.empty())
        return FALSE;
    int nSelect = 0;
    if (nMatched < 0) {
        CListID first;
        // The shown list belongs to none of the groups, so the first entry's list is written into
        // the mode data and then loaded.
        if (GetGroupItemList(0, &first)) {
            pShown->SetData(first.GetType(), first.GetID(), 1);
            ReloadSwitchedList();
        }
    } else {
        // A matched group that got no entry may point past the end: a match at 3 with three
        // entries selects 2.
        nSelect = std::min(nMatched, static_cast<int>(m_groupItems.size()) - 1);
    }
    CString strSelected;
    if (nSelect < m_cboGroup.GetCount())
        m_cboGroup.GetLBText(nSelect, strSelected);
    m_cboGroup.SetCurSelString(strSelected);
    m_cboGroup.SetCurSel(nSelect);
    m_cboGroup.SetDroppedWidth(static_cast<UINT>(kComboGap + WidestItemText(m_cboGroup)));
    EnableListCombos();
    return TRUE;
}

void CQuotePaneWnd::ReloadSwitchedList()
{
    CQuoteModeData* pData = GetModeData();
    // Returns when the loaded list is already the one in the mode data, which avoids a needless
    // reload.
    if (m_pStockList == NULL || pData == NULL || m_pStockList->GetListID() == *pData->GetListID(0))
        return;
    // Copied because ShowChosenList passes it to SetListID of the same mode data it comes from.
    const CListID id = *pData->GetListID(0);
    ShowChosenList(id);
}

int CQuotePaneWnd::WidestItemText(CMUCustomizeComboBox& combo)
{
    int nWidest = kComboWidth;
    CFont* pFont = GetGridFont(FALSE);
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString strText;
        combo.GetLBText(i, strText);
        nWidest = std::max(nWidest, TextWidth(this, pFont, strText));
    }
    return nWidest;
}

// Refills the list box with the neighbours of the shown list: all lists of its type for types 1
// and 6, the subgroups of its parent for types 2 and 3.
void CQuotePaneWnd::FillListCombo()
{
    CQuoteModeData* pData = GetModeData();
    if (m_cboList.GetSafeHwnd() == NULL)
        return;
    m_cboList.ResetContent();
    m_listItems.clear();
    if (pData == NULL)
        return;
    const CListID shown = *pData->GetListID(0);
    const int nType = shown.GetType();
    if (nType == 1 || nType == 6)
        FillComboWithLists(nType);
    else if (nType == 2 || nType == 3)
    {
        CString strParent;
        CString strSub;
        SplitListText(shown.GetID(), &strParent, &strSub);
        FillComboWithGroups(nType, strParent);
    }
    // Other types, and lookups that found nothing, still show one entry with the name of the
    // loaded list.
    if (m_listItems.empty() && m_pStockList != NULL) {
        m_cboList.AddString(m_pStockList->GetName());
        m_listItems.push_back(shown);
    }
    int nSelect = -1;
    for (size_t i = 0; i < m_listItems.size() && nSelect < 0; ++i) {
        if (m_listItems[i] == shown)
            nSelect = static_cast<int>(i);
    }
    // If the shown list is not among several entries nothing is selected; a single entry is
    // selected in any case.
    m_cboList.SetCurSel(nSelect >= 0 ? nSelect : (m_listItems.size() == 1 ? 0 : -1));
    m_cboList.SetDroppedWidth(static_cast<UINT>(kComboGap + WidestItemText(m_cboList)));
    EnableListCombos();
}

// A symbol lock disables both boxes, a group lock only the group box.
void CQuotePaneWnd::EnableListCombos()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    if (m_cboGroup.GetSafeHwnd() != NULL)
        m_cboGroup.EnableWindow(!pData->IsSymbolLocked() && !pData->IsGroupLocked());
    if (m_cboList.GetSafeHwnd() != NULL)
        m_cboList.EnableWindow(!pData->IsSymbolLocked());
}

BOOL CQuotePaneWnd::FillComboWithLists(int nListType)
{
    CMUSymbolListMgr* pMgr = ListMgr();
    if (pMgr == NULL)
        return FALSE;
    MUSymbolListInfo info;
    // There is no count here: the loop ends at the first index the manager refuses.
    for (int i = 0; pMgr->GetMUSymbolListInfo(i, &info, nListType); ++i) {
        m_cboList.AddString(CString(info.m_szName));
        m_listItems.emplace_back(nListType, info.m_szID);
    }
    return !m_listItems.empty();
}

BOOL CQuotePaneWnd::FillComboWithGroups(int nListType, const CString& strParent)
{
    CMUSymbolListMgr* pMgr = ListMgr();
    HANDLE hGroup = NULL;
    const int nKind = GroupKindOfType(nListType);
    if (pMgr == NULL || !pMgr->GetGroupHandle(nKind, strParent, &hGroup, TRUE))
        return FALSE;
    GroupInfo info;
    for (int i = 0; i < pMgr->GetGroupCount(nKind, hGroup); ++i) {
        // A group that cannot be read is skipped in both the box and m_listItems, so their indexes
        // stay aligned.
        if (!pMgr->GetGroupInfo(nKind, hGroup, i, &info))
            continue;
        m_cboList.AddString(CString(info.m_szName));
        m_listItems.emplace_back(nListType, strParent + "," + info.m_szID);
    }
    return !m_listItems.empty();
}

void CQuotePaneWnd::ApplyComboFonts()
{
    CQuoteModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? GetGridFont(FALSE) : NULL;
    if (pFont == NULL)
        return;
    const int cy = TextHeight(this, pFont) + 2;
    for (CMUCustomizeComboBox* pCombo : {&m_cboGroup, &m_cboList}) {
        if (pCombo->GetSafeHwnd() == NULL)
            continue;
        pCombo->SetFont(pFont);
        // Index -1 sets the height of the closed box and index 0 that of the list items;
        // GetTopBarHeight reads the latter back.
        pCombo->SetItemHeight(-1, static_cast<UINT>(cy));
        pCombo->SetItemHeight(0, static_cast<UINT>(cy));
    }
}

// Carries out a choice made in either box; while the symbol is locked it has no effect.
void CQuotePaneWnd::ChooseList(const CListID& id)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || pData->IsSymbolLocked())
        return;
    // Choosing the list already shown skips the reload and the notices, and just refreshes the
    // bar.
    if (!(*pData->GetListID(0) == id)) {
        ShowChosenList(id);
        if (CPaneItem* pItem = GetPaneItem()) {
            if (CPageViewWnd* pView = GetPageViewOf(this)) {
                // The broadcast takes a pointer it could write through, so it gets a copy and not
                // the caller's constant id.
                CListID shown = id;
                pView->BroadcastListID(this, pItem->GetSyncID(), &shown);
            }
        }
        if (CPaneFrame* pFrame = GetPaneFrameOf(this))
            pFrame->NotifyActiveListID();
        SetPageModified(1);
    }
    // Needed after a change as well, since a new group brings other entries into the list box.
    RefreshTopBar();
}

// Loads a list without telling other panes, which is why ReloadSwitchedList can use it too. The
// reload calls take no id, so the mode data must hold the new one, with start and cursor at 0,
// before they run.
void CQuotePaneWnd::ShowChosenList(const CListID& id)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    pData->SetListID(id);
    pData->m_nScreenStart = 0;
    m_nCurRow = 0;
    ReloadList();
    RebuildUnderlyingList();
    ReloadRows();
    ApplyTitleColumns();
}

void CQuotePaneWnd::RefreshTopBar()
{
    // The order matters: filling the group box may switch the shown list, which decides the
    // entries of the list box, and the layout then needs to know whether the group box has
    // entries.
    FillGroupCombo();
    FillListCombo();
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    Invalidate(FALSE);
}

void CQuotePaneWnd::OnSelectGroup()
{
    CListID id;
    // Picking a group shows its first list; a group without lists changes nothing.
    if (GetGroupItemList(m_cboGroup.GetCurSel(), &id))
        ChooseList(id);
}

void CQuotePaneWnd::OnSelectList()
{
    CListID id;
    if (GetListItemList(m_cboList.GetCurSel(), &id))
        ChooseList(id);
}

CString CQuotePaneWnd::GetSpecialCaption()
{
    // The cast gives NULL for other kinds of list and for no list at all, and both mean no
    // caption.
    auto* pSpecial = dynamic_cast<CSpecialList*>(m_pStockList);
    return pSpecial != NULL ? pSpecial->GetSpecialSubtitle() : CString();
}

void CQuotePaneWnd::DrawListCaption(CDC* pDC)
{
    CQuoteModeData* pData = GetModeData();
    const int nTop = GetTopBarHeight();
    CFont* pLarge = pData != NULL ? GetLargeFont() : NULL;
    const CString strCaption = GetSpecialCaption();
    if (nTop <= 0 || pLarge == NULL || strCaption.IsEmpty() || m_cboList.GetSafeHwnd() == NULL)
        return;
    CRect rcCombo;
    // The window rectangle is in screen coordinates and must be converted before it can position
    // text in the pane.
    m_cboList.GetWindowRect(&rcCombo);
    ScreenToClient(&rcCombo);
    CRect rcText(rcCombo.right + kComboGap, 0, 0, nTop);
    // The caption ends where the first label present begins, with an ellipsis if it is too long;
    // without labels it takes the width it needs.
    if (!m_rcListLabel.IsRectEmpty())
        rcText.right = m_rcListLabel.left;
    else if (!m_rcTitleLabel.IsRectEmpty())
        rcText.right = m_rcTitleLabel.left;
    else
        rcText.right = rcText.left + TextWidth(this, pLarge, strCaption);
    CFont* pOld = pDC->SelectObject(pLarge);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_pColorSet != NULL ? GetGridColor(21) : RGB(0, 0, 0));
    pDC->DrawText(strCaption, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SelectObject(pOld);
}

void CQuotePaneWnd::DrawLabel(CDC* pDC, const CRect& rect, UINT nText, BOOL bHot)
{
    CFont* pFont = GetGridFont(FALSE);
    const COLORREF crText = GetGridColor(21);
    CFont* pOld = pDC->SelectObject(pFont);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(crText);
    CRect rcText(rect);
    pDC->DrawText(LoadText(nText), &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SelectObject(pOld);
    if (bHot) {
        const int cy = TextHeight(this, pFont);
        // Places the underline below the vertically centred text: in a label from 0 to 28 with
        // text 16 high it lies at (28 + 16) / 2 = 22. The limit keeps it inside the label.
        const int y = std::min(rect.bottom - 1, rect.top + (rect.Height() + cy) / 2);
        pDC->FillSolidRect(rect.left, y, rect.Width(), 1, crText);
    }
}

void CQuotePaneWnd::DrawListLabel(CDC* pDC)
{
    CQuoteModeData* pData = GetModeData();
    if (IsBorderlessFullScreenOf(this) || pData == NULL || !pData->m_nShowTitle || m_pStockList == NULL)
        return;
    if (m_pStockList->GetListID().GetType() != 1 || pData->GetListID(1)->GetType() == 5) {
        // For lists other than type 1 the rectangle is emptied while painting, so hover and clicks
        // no longer find the label either.
        m_rcListLabel.SetRectEmpty();
        return;
    }
    if (m_rcListLabel.IsRectEmpty() || GetGridFont(FALSE) == NULL)
        return;
    DrawLabel(pDC, m_rcListLabel, kListLabelText, m_bHotList);
    // A one-pixel line two pixels to the right separates this label from the title label.
    pDC->FillSolidRect(m_rcListLabel.right + 2, m_rcListLabel.top + 1, 1, m_rcListLabel.Height() - 2,
        GetGridColor(21));
}

void CQuotePaneWnd::DrawTitleLabel(CDC* pDC)
{
    CQuoteModeData* pData = GetModeData();
    if (IsBorderlessFullScreenOf(this) || pData == NULL || !pData->m_nShowTitle
        || pData->GetListID(1)->GetType() == 5 || GetGridFont(FALSE) == NULL || m_rcTitleLabel.IsRectEmpty())
        return;
    // The background is filled first because the text is drawn transparently and would otherwise
    // lie over what was there.
    pDC->FillSolidRect(&m_rcTitleLabel, GetGridColor(20));
    DrawLabel(pDC, m_rcTitleLabel, kTitleLabelText, m_bHotTitle);
}

void CQuotePaneWnd::SetHotLabels(BOOL bHotList, BOOL bHotTitle)
{
    // Only a label whose state changes is repainted, so moving the mouse within one label causes
    // no redraw.
    if ((m_bHotList != 0) != (bHotList != FALSE)) {
        m_bHotList = static_cast<BYTE>(bHotList ? 1 : 0);
        InvalidateRect(m_rcListLabel);
    }
    if ((m_bHotTitle != 0) != (bHotTitle != FALSE)) {
        m_bHotTitle = static_cast<BYTE>(bHotTitle ? 1 : 0);
        InvalidateRect(m_rcTitleLabel);
    }
}

void CQuotePaneWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    SetHotLabels(m_rcListLabel.PtInRect(point), m_rcTitleLabel.PtInRect(point));
    // The leave notice is requested when a label becomes hot and not again while it is pending. A
    // failed request leaves the flag at 0, so the next move tries again.
    if (!m_bTrackingMouse && (m_bHotList || m_bHotTitle)) {
        TRACKMOUSEEVENT tme = {};
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = GetSafeHwnd();
        m_bTrackingMouse = static_cast<BYTE>(::TrackMouseEvent(&tme) ? 1 : 0);
    }
    CPaneWnd::OnMouseMove(nFlags, point);
}

void CQuotePaneWnd::OnMouseLeave()
{
    // The system ends the tracking when it sends this notice, so the flag is cleared to let the
    // next hover request it anew.
    m_bTrackingMouse = 0;
    SetHotLabels(FALSE, FALSE);
}

void CQuotePaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Label clicks are handled here and do not reach the base class; an empty rectangle contains
    // no point, so hidden labels do not react.
    if (m_rcTitleLabel.PtInRect(point))
        OnTitleLabelClick();
    else if (m_rcListLabel.PtInRect(point))
        OnListLabelClick();
    else
        CPaneWnd::OnLButtonDown(nFlags, point);
}

void CQuotePaneWnd::OnListLabelClick()
{
    CMUSymbolListMgr* pMgr = ListMgr();
    const CListID id = m_pStockList != NULL ? m_pStockList->GetListID() : CListID();
    CSymbolList* pList = NULL;
    // The list editor opens just for lists of type 1 that the manager can find.
    if (pMgr == NULL || id.GetType() != 1 || !pMgr->GetSymbolList(id.GetID(), &pList, 1))
        return;
    // A FALSE result leaves the pane as it is; otherwise list, rows, columns and layout are
    // rebuilt in that order.
    if (!CMUSymbolListMgr::DoGroupListUI(pMgr, pMgr->GetSymbolTableMgr(), pList, 0, this, 0))
        return;
    ReloadList();
    ReloadRows();
    ApplyTitleColumns();
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    Invalidate(FALSE);
}

void CQuotePaneWnd::OnTitleLabelClick()
{
    CQuoteModeData* pData = GetModeData();
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    // The title is reloaded and the other panes are told only if the editor reports success.
    if (pData == NULL || pMgr == NULL || !pMgr->DoTitleEditUI(GetSafeHwnd(), pData->m_strTitleListID))
        return;
    ReloadTitle();
    // The other panes of this title follow when the broadcast comes back.
    MUSCall("", -1, QUOTE_TITLES_CHANGED_CODE, "");
}
