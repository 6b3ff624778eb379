/*
 * Drives a pair of combo boxes, groups in one and the lists of the chosen group in the other, over
 * a real symbol list manager in a temporary folder. A picker must be given its boxes by Init, then
 * filled by mode; choosing a group fills the second box, and the choice there yields a list ID.
 * The reload calls refill the boxes after the manager's data changes and are expected to keep the
 * user's choice.
 */
#include "base/TextUtil.h"
#include "quotedata/SymbolListComboPair.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/kit.h"
#include "platform/test/TempFolder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

class SymbolListComboPairTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_mgr.Init(m_folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
        // Needs the manager initialised first; this is the one user list the tests start with.
        ASSERT_TRUE(m_mgr.AddSymbolList("MINE", MU_LIST_USER, "Mine", "2330.TW", FALSE));
    }
    // Declared before the manager so that it is destroyed after it, and the folder outlasts its
    // user.
    zultest::CTempFolder m_folder;
    CMUSymbolListMgr m_mgr;
    CXTPControlComboBox m_groups;
    CXTPControlComboBox m_lists;
};

TEST_F(SymbolListComboPairTest, GroupsByModeListsByGroupAndTheChosenListsID)
{
    CSymbolListComboPair picker(&m_mgr);
    ASSERT_TRUE(picker.Init(&m_groups, &m_lists));
    // Init only attaches the boxes; filling is a separate step, and mode 2 adds no groups here.
    EXPECT_EQ(m_groups.GetCount(), 0);
    picker.FillCategories(2);
    EXPECT_EQ(m_groups.GetCount(), 0);

    picker.FillCategories(1);
    ASSERT_GT(m_groups.GetCount(), 1);
    // The user's own lists come first, under a caption from the string resources.
    EXPECT_EQ(m_groups.GetLBText(0), LoadResString(5006));
    int nUserGroups = m_groups.GetCount();
    ASSERT_TRUE(picker.SelectCategory(0));
    int nMine = m_lists.FindStringExact(-1, "Mine");
    ASSERT_GE(nMine, 0);
    ASSERT_TRUE(picker.SelectItem(nMine));
    CListID id;
    ASSERT_TRUE(picker.GetSelectedListID(&id));
    EXPECT_EQ(id.GetType(), MU_LIST_USER);
    EXPECT_EQ(id.GetID(), "MINE");

    // The box shows the manager's display name, not the key "TWSE", so the name is looked up
    // before searching.
    int nTWSE = m_groups.FindStringExact(-1, m_mgr.GetGroupName(MU_GROUP_NORMAL, "TWSE"));
    ASSERT_GE(nTWSE, 0);
    ASSERT_TRUE(picker.SelectCategory(nTWSE));
    int nTW50 = m_lists.FindStringExact(-1, "TW50");
    ASSERT_TRUE(picker.SelectItem(nTW50));
    ASSERT_TRUE(picker.GetSelectedListID(&id));
    EXPECT_EQ(id.GetType(), 2);
    // A sub-group's ID joins the group's display name and the sub-group with a comma, whereas a
    // user list gives its plain ID.
    EXPECT_EQ(id.GetID(), m_mgr.GetGroupName(MU_GROUP_NORMAL, "TWSE") + ",TW50");
    // The count is one past the last valid index.
    EXPECT_FALSE(picker.SelectItem(m_lists.GetCount()));

    // A reload keeps the choice.
    ASSERT_TRUE(picker.ReloadGroups(MU_GROUP_NORMAL, TRUE));
    EXPECT_EQ(m_groups.GetCurSel(), nTWSE);
    EXPECT_EQ(m_lists.GetCurSel(), nTW50);
    EXPECT_EQ(m_groups.GetCount(), nUserGroups);
    EXPECT_FALSE(picker.FillItems(&m_lists, TRUE));

    // A reload of the lists shown keeps the chosen one, found by its id.
    ASSERT_TRUE(picker.SelectCategory(0));
    ASSERT_TRUE(picker.SelectItem(m_lists.FindStringExact(-1, "Mine")));
    // A new list may move "Mine" to another row, so the checks below compare IDs instead of row
    // numbers.
    ASSERT_TRUE(m_mgr.AddSymbolList("AAA", MU_LIST_USER, "Aaa", "2317.TW", FALSE));
    ASSERT_TRUE(picker.ReloadLists(TRUE));
    ASSERT_TRUE(picker.GetSelectedListID(&id));
    EXPECT_EQ(id.GetID(), "MINE");
    EXPECT_GE(m_lists.FindStringExact(-1, "Aaa"), 0);
    EXPECT_TRUE(picker.ReloadLists6(TRUE));
    ASSERT_TRUE(picker.GetSelectedListID(&id));
    EXPECT_EQ(id.GetID(), "MINE");
}

TEST_F(SymbolListComboPairTest, SubGroupsReloadOnlyForTheGroupShownAndKeepTheChoice)
{
    CSymbolListComboPair picker(&m_mgr);
    ASSERT_TRUE(picker.Init(&m_groups, &m_lists));
    picker.FillCategories(1);
    const int nTWSE = m_groups.FindStringExact(-1, m_mgr.GetGroupName(MU_GROUP_NORMAL, "TWSE"));
    ASSERT_TRUE(picker.SelectCategory(nTWSE));
    const int nItems = m_lists.GetCount();
    const int nTW50 = m_lists.FindStringExact(-1, "TW50");
    // Not the first row, so a reload that fell back to row 0 would be noticed by the checks below.
    ASSERT_GT(nTW50, 0);
    ASSERT_TRUE(picker.SelectItem(nTW50));

    // Another group, or the other kind, leaves the items alone.
    EXPECT_TRUE(picker.ReloadSubGroups(MU_GROUP_SPECIAL, "TWSE", TRUE));
    // With TRUE an unknown group still succeeds, as it is not the one shown; with FALSE, further
    // down, the same name fails.
    EXPECT_TRUE(picker.ReloadSubGroups(MU_GROUP_NORMAL, "NOSUCH", TRUE));
    EXPECT_EQ(m_lists.GetCurSel(), nTW50);
    // The group shown, named in any case, fills again and keeps its sub-group.
    EXPECT_TRUE(picker.ReloadSubGroups(MU_GROUP_NORMAL, "twse", TRUE));
    EXPECT_EQ(m_lists.GetCount(), nItems);
    EXPECT_EQ(m_lists.GetCurSel(), nTW50);
    CListID id;
    ASSERT_TRUE(picker.GetSelectedListID(&id));
    EXPECT_EQ(id.GetID(), m_mgr.GetGroupName(MU_GROUP_NORMAL, "TWSE") + ",TW50");
    // A group the manager does not know is refused.
    EXPECT_FALSE(picker.ReloadSubGroups(MU_GROUP_NORMAL, "NOSUCH", FALSE));

    // Freed, the picker offers nothing until loaded again.
    picker.FreeAll();
    // Filling alone does not bring the groups back after FreeAll; Init has to run again first.
    picker.FillCategories(1);
    EXPECT_EQ(m_groups.GetCount(), 0);
    ASSERT_TRUE(picker.Init(&m_groups, &m_lists));
    picker.FillCategories(1);
    EXPECT_GT(m_groups.GetCount(), 1);
}

} // namespace
