// The quote table's group tabs on a settings page: the groups that can be
// shown (the user's lists, the combined lists, the list manager's groups of
// kinds 1 and 3 that have members) and the chosen ones in order, each ticked
// or not, with the add, remove, up and down buttons.
#pragma once

#include "modesettings/ConditionControls.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/core/StringArray.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/CheckListBox.h"

#include <array>
#include <memory>
#include <vector>

namespace wizpages {

// "GroupID", "GroupType" and "SelectedGroup" of a quote settings object.
struct QuoteGroupChoice {
    std::vector<CString> ids;
    std::vector<UINT> types;
    std::vector<UINT> selected;
};

// The quote table's one alert condition: market 1's volume, its box 1181 and
// its threshold 1121.
std::vector<AlertCondCtrl> QuoteConditionTable();

class CQuoteGroupLists {
public:
    explicit CQuoteGroupLists(CWnd* pPage);
    CQuoteGroupLists(const CQuoteGroupLists&) = delete;
    CQuoteGroupLists& operator=(const CQuoteGroupLists&) = delete;

    void Bind(CDataExchange* pDX);
    CMUIconButton& GetUpButton() { return m_btnTabUp; }
    CMUIconButton& GetDownButton() { return m_btnTabDown; }

    // The groups read again and both lists filled; a stored group no longer
    // offered is left out, the others keep their ticks.
    void Load(const QuoteGroupChoice& stored);
    QuoteGroupChoice Collect();
    // The lists point at the entries: they are emptied before the entries go.
    void Free();
    // TRUE when the command was one of the lists' or their buttons'.
    BOOL OnCommand(int nID, UINT nCode);

private:
    // An offered entry: a list type and, for a group, its id.
    struct GroupListItem {
        int nListType = 0;
        CString strID;
    };

    void LoadGroupTable(int nGroupType);
    void FillGroupList();
    void AddGroupEntry(const CString& strText, int nListType, const CString& strID);
    void FillTabList(const QuoteGroupChoice& stored);
    void RemoveTabsFromGroupList();
    void RebuildGroupList();
    void OnGroupSelChange();
    void OnAddGroup();
    void OnRemoveGroup();
    void MoveTab(int nStep);
    void UpdateGroupButtons();
    void UpdateTabButtons(int nSel);
    BOOL HasSelection(const CListBox& list);

    CWnd* m_pPage;
    CMUIconButton m_btnTabUp;
    CMUIconButton m_btnTabDown;
    CButton m_btnAddGroup;
    CButton m_btnRemoveGroup;
    CListBox m_lbGroups;
    CCheckListBox m_clbTabs;
    std::array<std::vector<GroupInfo>, 2> m_aGroupTable;
    std::vector<std::unique_ptr<GroupListItem>> m_aGroupItems;
    CStringArray m_astrGroupText;
};

} // namespace wizpages
