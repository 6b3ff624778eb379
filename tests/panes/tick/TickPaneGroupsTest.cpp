#include "panes/tick/TickPaneWnd.h"

#include "outside/ZNProxy/ZNSymbolGroups.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// A tick pane whose strip is fed by the test, remembering the pages it opens.
class CGroupTickPane : public CTestTickPane {
public:
    using CTickPaneWnd::AddGroupItem;
    using CTickPaneWnd::AddGroupTag;
    using CTickPaneWnd::NumberGroupItems;
    using CTickPaneWnd::OrderGroupTags;
    using CTickPaneWnd::SortGroupItems;
    void OpenGroupPage(CString strGroup, CString strItem) override
    {
        m_opened.emplace_back(strGroup.GetString(), strItem.GetString());
    }
    // Records as the quote server sends them: a group, then its items.
    void Feed(const std::vector<std::pair<const char*, std::vector<const char*>>>& groups)
    {
        for (const auto& [pszGroup, items] : groups) {
            const ZNSymbolGroup group = Record(pszGroup, pszGroup, TRUE);
            AddGroupTag(reinterpret_cast<const char*>(&group));
            for (const char* pszItem : items) {
                const ZNSymbolGroup item = Record(pszItem, pszItem, FALSE);
                AddGroupItem(pszGroup, reinterpret_cast<const char*>(&item));
            }
        }
        OrderGroupTags();
        SortGroupItems();
        NumberGroupItems();
    }
    void Clear() { ClearGroupTags(); }
    static ZNSymbolGroup Record(const char* pszCode, const char* pszName, BOOL bGroup)
    {
        ZNSymbolGroup record;
        memset(&record, 0, sizeof(record));
        strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
        strncpy(record.m_szName, pszName, sizeof(record.m_szName) - 1);
        record.m_nGroup = bGroup;
        return record;
    }
    std::vector<std::pair<std::string, std::string>> m_opened;
};

class TickPaneGroupsTest : public CTickPaneDesktop {
protected:
    CGroupTickPane* OpenWithGroups(const char* pszSymbol, CRect rc = CRect(0, 0, 600, 400))
    {
        auto* pPane = Create<CGroupTickPane>(pszSymbol, 1, rc);
        if (pPane == nullptr)
            return nullptr;
        pPane->m_data.SetShowGroupInfo(TRUE);
        pPane->InitialUpdate();
        PumpUntilIdle();
        return pPane;
    }
    static std::vector<std::string> Codes(CTickPaneWnd* pPane)
    {
        std::vector<std::string> codes;
        for (const CGroupTag& tag : pPane->GetGroupTags())
            codes.push_back(tag.strCode.GetString());
        return codes;
    }
    static std::vector<std::string> Items(const CGroupTag& tag)
    {
        std::vector<std::string> items;
        for (const CGroupTag::CItem& item : tag.items)
            items.push_back(item.first.GetString());
        return items;
    }
};

} // namespace

// The market's groups of 2330.TW in the order of its exchange, the wafer
// foundry item split out after its industry, and the strip under the title.
TEST_F(TickPaneGroupsTest, TheSymbolsGroupsComeFromTheMarketInTheExchangesOrder)
{
    CGroupTickPane* pPane = OpenWithGroups("2330.TW");
    ASSERT_NE(pPane, nullptr);
    const std::vector<std::string> expected
        = {"G04510", "G04510:G14510064", "G04010", "G00030", "G00040", "G04210", "G04410", "G05010"};
    EXPECT_EQ(Codes(pPane), expected) << "G09999 is not in the order of exchange 1";
    const std::vector<CGroupTag>& tags = pPane->GetGroupTags();
    ASSERT_EQ(tags.size(), expected.size());
    EXPECT_EQ(Items(tags[0]), std::vector<std::string>({"G14510063"}));
    EXPECT_EQ(tags[1].strName, tags[0].strName) << "a split tag keeps its group's name";
    EXPECT_EQ(Items(tags[2]), std::vector<std::string>({"G14010070", "G14010020", "G14010045"}));
    EXPECT_EQ(tags[2].nLastItem, 4);
    EXPECT_EQ(tags.back().nLastItem, 9);

    // Shown under the title, each tag by its first item's name.
    const CRect rcStrip = pPane->GetGroupStripRect();
    EXPECT_FALSE(rcStrip.IsRectEmpty());
    EXPECT_TRUE(pPane->GetGroupIconButton()->IsWindowVisible());
    EXPECT_GE(rcStrip.top, pPane->GetCachedTitleRect().bottom);

    // A click on a tag opens its group's page with its item; a split tag
    // names its parent group.
    const CPoint at = tags[1].rect.CenterPoint();
    pPane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    EXPECT_TRUE(pPane->GetGroupTags()[1].bHover);
    pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(pPane->m_opened.size(), 1u);
    EXPECT_EQ(pPane->m_opened[0], std::make_pair(std::string("G04510"), std::string("G14510064")));
    pPane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, rcStrip.bottom + 40));
    EXPECT_FALSE(pPane->GetGroupTags()[1].bHover);
    // A right click on a tag shows no menu.
    int nMenus = 0;
    {
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* pResult) {
            nMenus += request.kind == ZUL_MODAL_MENU;
            *pResult = 0;
            return request.kind == ZUL_MODAL_MENU;
        });
        CPoint screen = at;
        pPane->ClientToScreen(&screen);
        pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pPane->GetSafeHwnd()), MAKELPARAM(screen.x, screen.y));
    }
    EXPECT_EQ(nMenus, 0);

    // Off, the strip goes and the tags of the last load stay.
    pPane->m_data.SetShowGroupInfo(FALSE);
    pPane->LoadGroupInfo();
    CClientDC dc(pPane);
    pPane->DrawLayout(&dc, 1);
    EXPECT_TRUE(pPane->GetGroupStripRect().IsRectEmpty());
    EXPECT_EQ(pPane->GetGroupTags().size(), expected.size());
}

TEST_F(TickPaneGroupsTest, TagsFollowTheExchangesOrderAndItemsTheItemOrder)
{
    CGroupTickPane* pHK = OpenWithGroups("0700.HK");
    ASSERT_NE(pHK, nullptr);
    pHK->Clear();
    pHK->Feed({{"G03020", {"G13020001"}}, {"G09999", {"G19999001"}}, {"G04010", {"G14010001"}}});
    EXPECT_EQ(Codes(pHK), std::vector<std::string>({"G04010", "G03020"}));
    pHK->DestroyWindow();

    CGroupTickPane* pPane = OpenWithGroups("2330.TW");
    ASSERT_NE(pPane, nullptr);
    // The group's only item is split out; the emptied group is never placed.
    pPane->Clear();
    pPane->Feed({{"G04510", {"G14510064"}}});
    EXPECT_EQ(Codes(pPane), std::vector<std::string>({"G04510", "G04510:G14510064"}));
    EXPECT_TRUE(pPane->GetGroupTags()[0].items.empty());
    EXPECT_EQ(pPane->GetGroupTags()[0].nLastItem, -1);
    CClientDC dc(pPane);
    pPane->DrawLayout(&dc, 1);
    EXPECT_TRUE(pPane->GetGroupTags()[0].rect.IsRectEmpty());
    EXPECT_FALSE(pPane->GetGroupTags()[1].rect.IsRectEmpty());

    // Ranked items by the item order, the others by code without case.
    pPane->Clear();
    pPane->Feed({{"G04010", {"G14010060", "g14010099", "G14010050", "G14010098"}}});
    ASSERT_EQ(pPane->GetGroupTags().size(), 1u);
    EXPECT_EQ(Items(pPane->GetGroupTags()[0]),
        std::vector<std::string>({"G14010050", "G14010060", "G14010098", "g14010099"}));
}

// Tags run to the strip's end: the one passing it is cut there, one that
// starts beyond it is empty, neither drawn nor hit.
TEST_F(TickPaneGroupsTest, TheLastTagIsCutAtTheEdgeAndTheNextNeverHit)
{
    CGroupTickPane* pPane = OpenWithGroups("2330.TW");
    ASSERT_NE(pPane, nullptr);
    pPane->Clear();
    pPane->Feed({{"G04510", {"G14510063"}}, {"G04010", {"G14010020"}}, {"G00030", {"G10030050"}},
        {"G00040", {"G10040010"}}});
    CClientDC dc(pPane);
    pPane->LayoutGroupTags(&dc, CRect(0, 0, 600, 20));
    const std::vector<CGroupTag>& wide = pPane->GetGroupTags();
    const int nCut = wide[0].rect.right + (wide[1].rect.left - wide[0].rect.right) + wide[1].rect.Width() / 2;
    pPane->LayoutGroupTags(&dc, CRect(0, 0, nCut, 20));
    const std::vector<CGroupTag>& tags = pPane->GetGroupTags();
    EXPECT_EQ(tags[1].rect.right, nCut);
    EXPECT_EQ(tags[1].bFits, 0);
    EXPECT_TRUE(tags[2].rect.IsRectEmpty());
    EXPECT_TRUE(tags[3].rect.IsRectEmpty()) << "a tag after the edge does not start again at the left";
    CString strGroup;
    CString strItem;
    EXPECT_TRUE(pPane->HitTestGroupTag(CPoint(nCut - 1, 10), strGroup, strItem));
    EXPECT_EQ(strGroup, "G04010");
    EXPECT_FALSE(pPane->HitTestGroupTag(CPoint(nCut + 5, 10), strGroup, strItem));
    EXPECT_TRUE(strGroup.IsEmpty());
}

// Commands 1..100 number the items of all tags in order.
TEST_F(TickPaneGroupsTest, ItemCommandsNumberTheItemsOfAllTags)
{
    CGroupTickPane* pPane = OpenWithGroups("0700.HK");
    ASSERT_NE(pPane, nullptr);
    pPane->Clear();
    pPane->Feed({{"G04010", {"A1", "A2"}}, {"G03020", {"B1", "B2", "B3", "B4"}}});
    pPane->SendMessage(WM_COMMAND, 3, 0);
    pPane->SendMessage(WM_COMMAND, 6, 0);
    pPane->SendMessage(WM_COMMAND, 7, 0);
    const std::vector<std::pair<std::string, std::string>> expected = {{"G03020", "B1"}, {"G03020", "B4"}};
    EXPECT_EQ(pPane->m_opened, expected) << "7 lies past the last item";
}

// The server's texts need not end within their fields (exchange 4 keeps
// every group).
TEST_F(TickPaneGroupsTest, RecordTextsAreReadToTheirFieldsEnd)
{
    CGroupTickPane* pPane = OpenWithGroups("TWD.FX");
    ASSERT_NE(pPane, nullptr);
    pPane->Clear();
    ZNSymbolGroup group;
    memset(&group, 'G', sizeof(group));
    group.m_nGroup = 1;
    pPane->AddGroupTag(reinterpret_cast<const char*>(&group));
    ZNSymbolGroup item;
    memset(&item, 'x', sizeof(item));
    item.m_nGroup = 0;
    pPane->AddGroupItem(CString(group.m_szCode, sizeof(group.m_szCode)), reinterpret_cast<const char*>(&item));
    ASSERT_EQ(pPane->GetGroupTags().size(), 1u);
    const CGroupTag& tag = pPane->GetGroupTags()[0];
    EXPECT_EQ(tag.strCode.GetLength(), 17);
    EXPECT_EQ(tag.strName.GetLength(), 49);
    ASSERT_EQ(tag.items.size(), 1u);
    EXPECT_EQ(tag.items[0].first, CString('x', 17));
    EXPECT_EQ(tag.items[0].second, CString('x', 49));
}
