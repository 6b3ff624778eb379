/*
 * Runs the page rule parser and manager against fake frames and a fake page view. The frames own
 * real windows whose procedure logs messages 1537, 1538 and 1549 in a global map keyed by window,
 * while calls made directly on a frame are logged in its own members. The tests parse a rule
 * string, apply a symbol, a list change or a sort, and compare both logs. The window class must be
 * registered before a frame is built, and the fixture drops its frames before the desktop is torn
 * down.
 */
#include "pages/windows/PageRuleMgr.h"

#include "outside/muSymbol/ListID.h"
#include "pages/layout/PageLayout.h"
#include "pages/windows/PageRule.h"
#include "pages/windows/PageRuleView.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a pane window received: "1537 2330", "1538 5:list|sort text".
std::map<HWND, std::vector<std::string>> g_received;

// Messages 1537 and 1549 carry a text pointer in wParam, while 1538 carries a CListID there and an
// optional text in lParam. All of it is copied into strings before returning, so the pointers need
// to be valid only during the call.
LRESULT CALLBACK PaneProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == 1537 || message == 1549) {
        g_received[hWnd].push_back(std::to_string(message) + " " + reinterpret_cast<LPCTSTR>(wParam));
        return 0;
    }
    if (message == 1538) {
        auto* pID = reinterpret_cast<CListID*>(wParam);
        std::string text = "1538 ";
        if (pID != NULL)
            text += static_cast<LPCTSTR>(pID->GetString());
        // The bar appears only when a second text came along, so "1538 5:WL1" is a plain list
        // change and "1538 5:WL|sort:..." a sort.
        if (lParam != 0)
            text += std::string("|") + reinterpret_cast<LPCTSTR>(lParam);
        g_received[hWnd].push_back(text);
        return 0;
    }
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

// Tab i is described by entry i of m_tabs, m_modes and m_ready, so the three vectors must keep the
// same length. Tabs start out ready and share one mode; tests then change single entries.
class CFakeFrame : public IPageRuleFrame {
public:
    CFakeFrame(int nTabs, int nMode, BOOL bNotice = FALSE) : m_bNotice(bNotice)
    {
        for (int i = 0; i < nTabs; i++) {
            m_tabs.push_back(::CreateWindowEx(0, "RuleTestPane", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL));
            m_modes.push_back(nMode);
            m_ready.push_back(TRUE);
        }
    }
    ~CFakeFrame() override
    {
        for (HWND hWnd : m_tabs)
            ::DestroyWindow(hWnd);
    }

    int GetTabCount() const override { return static_cast<int>(m_tabs.size()); }
    int GetActiveTab() const override { return m_nActive; }
    HWND GetTabWnd(int nTab) const override
    {
        return nTab >= 0 && nTab < GetTabCount() ? m_tabs[static_cast<size_t>(nTab)] : NULL;
    }
    // Unlike GetTabWnd and GetTabMode, this expects a tab index that is in range.
    BOOL IsTabReady(int nTab) const override { return m_ready[static_cast<size_t>(nTab)]; }
    int GetTabMode(int nTab) const override
    {
        return nTab >= 0 && nTab < GetTabCount() ? m_modes[static_cast<size_t>(nTab)] : 0;
    }
    int GetPaneNumber() const override { return m_nNumber; }
    void ApplySymbol(const CString& strSymbol) override { m_applied.push_back(static_cast<LPCTSTR>(strSymbol)); }
    BOOL HasNoticeWnd() const override { return m_bNotice; }
    void ShowNotice(const CString& strText) override { m_strNotice = static_cast<LPCTSTR>(strText); }
    // The marker tells a hide call from a frame whose notice was never touched, which keeps an
    // empty string.
    void HideNotice() override { m_strNotice = "(hidden)"; }
    void KeepListText(int nTab, const CString& strList) override
    {
        m_kept.push_back(std::to_string(nTab) + " " + static_cast<LPCTSTR>(strList));
    }
    void KeepSort(int nTab, const CString& strSymbol, const CUIntArray& indices, int nScreenStart, int nSortColumn,
                  int nAscending) override
    {
        // Builds tab, symbol and indices, then after the slash the screen start, sort column and
        // direction, as in "1 2330 4 9 2 / 10 3 1".
        std::string text = std::to_string(nTab) + " " + static_cast<LPCTSTR>(strSymbol);
        for (INT_PTR i = 0; i < indices.GetSize(); i++)
            text += " " + std::to_string(indices[i]);
        text += " / " + std::to_string(nScreenStart) + " " + std::to_string(nSortColumn) + " "
            + std::to_string(nAscending);
        m_kept.push_back(text);
    }

    std::vector<HWND> m_tabs;
    std::vector<int> m_modes;
    std::vector<BOOL> m_ready;
    int m_nActive = 0;
    // With -1 the frame goes by its place in the view; the Com test sets 3 to override that.
    int m_nNumber = -1;
    BOOL m_bNotice;
    std::vector<std::string> m_applied;
    std::string m_strNotice;
    std::vector<std::string> m_kept;
};

class CFakeView : public IPageRuleView {
public:
    int GetPaneFrameCount() const override { return static_cast<int>(m_frames.size()); }
    IPageRuleFrame* GetPaneFrame(int nIndex) const override
    {
        return nIndex >= 0 && nIndex < GetPaneFrameCount() ? m_frames[static_cast<size_t>(nIndex)].get() : NULL;
    }
    // Searches every tab of every frame, not just the active one. nPageIndex is written only on a
    // match.
    IPageRuleFrame* GetFrameOf(HWND hPaneWnd, int& nPageIndex) const override
    {
        for (const auto& pFrame : m_frames) {
            for (HWND hWnd : pFrame->m_tabs) {
                if (hWnd == hPaneWnd) {
                    nPageIndex = m_nPage;
                    return pFrame.get();
                }
            }
        }
        return NULL;
    }

    CFakeFrame& Add(int nTabs, int nMode = 4, BOOL bNotice = FALSE)
    {
        // Frames are held by pointer so that a reference returned here stays valid when a later
        // Add grows the vector.
        m_frames.push_back(std::make_unique<CFakeFrame>(nTabs, nMode, bNotice));
        return *m_frames.back();
    }
    CFakeFrame& Frame(int i) { return *m_frames[static_cast<size_t>(i)]; }

    std::vector<std::unique_ptr<CFakeFrame>> m_frames;
    int m_nPage = 0;
};

// Makes the related symbol predictable: 2330 becomes 2330R, so a log shows which of the two a pane
// was given.
class CTestRuleMgr : public PageRuleMgr {
protected:
    CString GetRelatedSymbol(const CString& strSymbol) const override { return strSymbol + "R"; }
};

class PageRuleMgrTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = PaneProc;
        wc.lpszClassName = "RuleTestPane";
        ::RegisterClass(&wc);
        // The map outlives a test and window handles can be reused, so old entries could show up
        // under a new pane.
        g_received.clear();
    }
    void TearDown() override
    {
        // The fixture's members outlive TearDown, so the windows are destroyed here while the
        // desktop is still up.
        m_view.m_frames.clear();
        CHeadlessDesktop::TearDown();
    }

    std::vector<std::string>& Received(int nFrame, int nTab = 0)
    {
        return g_received[m_view.Frame(nFrame).m_tabs[static_cast<size_t>(nTab)]];
    }

    CFakeView m_view;
    CTestRuleMgr m_rules;
};

} // namespace

// The type before the dash sets the group size: two numbers for 34, four for 17, five for 1.
// Leftover numbers make ParseGroups return an empty type, yet complete groups before them can
// still be found: 34-0,0,1 finds 0,0 but not 1,0.
TEST(PageRule, ComValuesGroupByTheirType)
{
    const struct {
        const char* value;
        const char* type;
        int first;
        int second;
        BOOL found;
    } cases[] = {
        {"34-0,0,1,2", "34", 1, 2, TRUE},
        {"34-0,0,1", "", 0, 0, TRUE},
        {"34-0,0,1", "", 1, 0, FALSE},
        {"034-0,0", "034", 0, 0, TRUE},
        {"1-1,2,3,4,5", "1", 1, 2, TRUE},
        {"1-1,2,3,4", "", 1, 2, FALSE},
        {"17-1,2,3,4,1,2,7,8", "17", 1, 2, TRUE},
        {"0-1,2", "", 1, 2, FALSE},
        {"35-1,2", "", 1, 2, FALSE},
        {"-1,2", "", 1, 2, FALSE},
        {"34-5", "", 5, 0, FALSE},
    };
    for (const auto& c : cases) {
        CPageRule rule("Com", c.value);
        EXPECT_STREQ(c.type, rule.ParseGroups()) << c.value;
        CStringArray group;
        EXPECT_EQ(c.found, rule.FindGroup(c.first, c.second, group)) << c.value;
    }
    CPageRule rule("Com", "17-1,2,3,4,1,2,7,8");
    rule.ParseGroups();
    CStringArray group;
    ASSERT_TRUE(rule.FindGroup(1, 2, group));
    ASSERT_EQ(4, group.GetSize());
    // Both groups begin with 1,2 and the later one wins, so the third number is 7 and not 3.
    EXPECT_STREQ("7", group[2]);
}

TEST_F(PageRuleMgrTest, OnlyTheSixNamesAreKeptAndComFindsItsPanes)
{
    EXPECT_FALSE(m_rules.ParseRules("", 0));
    // Blank entries, unknown names and entries without a colon or a name are skipped without
    // failing the parse. Names are case-sensitive, so Warrant_hk is dropped too and the three Com
    // entries remain.
    EXPECT_TRUE(m_rules.ParseRules(";;Com:34-0,0,1,2;;Bogus:1;NoColon;:x;Warrant_hk:1;Com:034-0,0;Com:34-0,0,1", 0));
    EXPECT_EQ(3, m_rules.GetRuleCount());
    CPageLayout page;
    page.SetPageRule("Com:34-3,0");
    EXPECT_TRUE(m_rules.LoadRules(&page, 1));
    EXPECT_FALSE(m_rules.LoadRules(NULL, 2));

    m_view.Add(1);
    m_view.Add(3);
    CStringArray group;
    // The pair looked up is frame and tab: tab 2 of frame 1 matches 1,2 on page 0.
    EXPECT_TRUE(m_rules.FindComEntry("Com", 34, &m_view, m_view.Frame(1).m_tabs[2], group));
    EXPECT_EQ(2, group.GetSize());
    EXPECT_TRUE(m_rules.FindComEntry("Com", 34, &m_view, m_view.Frame(0).m_tabs[0], group));
    EXPECT_FALSE(m_rules.FindComEntry("Com", 34, &m_view, m_view.Frame(1).m_tabs[0], group));
    // A miss empties the group that the previous call had filled.
    EXPECT_EQ(0, group.GetSize());
    EXPECT_FALSE(m_rules.FindComEntry("Com", 35, &m_view, m_view.Frame(0).m_tabs[0], group));
    // The layout's pane number wins over the frame's place.
    m_view.Frame(1).m_nNumber = 3;
    m_view.m_nPage = 1;
    // Pane number 3, tab 0 and page 1 now match the 3,0 loaded from the layout for page 1.
    EXPECT_TRUE(m_rules.FindComEntry("Com", 34, &m_view, m_view.Frame(1).m_tabs[0], group));
    // No rule other than Com: the page view does its own syncing.
    EXPECT_FALSE(m_rules.ApplySymbolRules(NULL, &m_view, "2330"));
}

// The first pane of the rule gets nothing, the second the symbol and the third the related symbol.
// Mode 15 makes the third receive it as message 1549 instead of through ApplySymbol.
TEST_F(PageRuleMgrTest, AWarrantRuleSendsTheSymbolAndItsRelatedSymbol)
{
    for (int i = 0; i < 3; i++)
        m_view.Add(1);
    m_view.Frame(2).m_modes[0] = 15;
    ASSERT_TRUE(m_rules.ParseRules("Warrant:W-0,W-1,W-2", 0));
    EXPECT_TRUE(m_rules.ApplySymbolRules(NULL, &m_view, "2330"));
    EXPECT_EQ(std::vector<std::string>({"2330"}), m_view.Frame(1).m_applied);
    EXPECT_EQ(std::vector<std::string>({"1549 2330R"}), Received(2));
    EXPECT_TRUE(m_view.Frame(0).m_applied.empty());
}

// A type of -1 stands for no list ID. Base- moves the related symbol to its pane, a lone Warrant
// pane gets nothing, and the absent pane 7 does not stop pane 2 from getting 2330R. The call
// returns TRUE even where no pane is given a symbol.
TEST_F(PageRuleMgrTest, RulesOfOtherKindsAndOtherPagesActOnTheShownPage)
{
    const struct {
        const char* rules;
        int listType;
        std::vector<std::vector<std::string>> applied;
    } cases[] = {
        {"SplitPage:0,2", -1, {{"2330"}, {}, {"2330"}}},
        {"CB:0,Base-1,2", -1, {{"2330"}, {"2330R"}, {"2330"}}},
        {"Warrant_HK:0,1,2", 1, {{}, {}, {}}},
        {"Preferred:0,1,2", 5, {{}, {"2330"}, {"2330R"}}},
        {"Warrant:0", -1, {{}, {}, {}}},
        {"Warrant:0,7,2", -1, {{}, {}, {"2330R"}}},
    };
    for (const auto& c : cases) {
        // A new view and manager for each row keep the logs of one case out of the next.
        CFakeView view;
        for (int i = 0; i < 3; i++)
            view.Add(1);
        CTestRuleMgr rules;
        ASSERT_TRUE(rules.ParseRules(c.rules, 2));
        CListID id(c.listType, "L");
        EXPECT_TRUE(rules.ApplySymbolRules(c.listType == -1 ? NULL : &id, &view, "2330")) << c.rules;
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(c.applied[static_cast<size_t>(i)], view.Frame(i).m_applied) << c.rules << " " << i;
    }
}

// The text after the colon is the list name: empty shows the notice, WL1 hides it. A ready tab
// gets message 1538, while the unready tab 1 has the name kept by its frame. Pane 1 is named by
// both rules but gets one message per change.
TEST_F(PageRuleMgrTest, AListChangeShowsOrHidesTheNoticeAndReachesEveryTab)
{
    CFakeFrame& frame = m_view.Add(2, 4, TRUE);
    frame.m_ready[1] = FALSE;
    CFakeFrame& plain = m_view.Add(1);
    ASSERT_TRUE(m_rules.ParseRules("Warrant:W-0,W-1,W-2;Preferred:P-1", 0));

    m_rules.ApplySymbolRules(NULL, &m_view, "SymbolListChange:");
    EXPECT_EQ("Choose a list of warrants.", frame.m_strNotice);
    EXPECT_TRUE(plain.m_strNotice.empty());
    EXPECT_EQ(std::vector<std::string>({"1538 5:"}), Received(1));

    m_rules.ApplySymbolRules(NULL, &m_view, "SymbolListChange:WL1");
    EXPECT_EQ("(hidden)", frame.m_strNotice);
    EXPECT_EQ(std::vector<std::string>({"1538 5:", "1538 5:WL1"}), Received(0));
    EXPECT_EQ(std::vector<std::string>({"1 ", "1 WL1"}), frame.m_kept);
    EXPECT_EQ(std::vector<std::string>({"1538 5:", "1538 5:WL1"}), Received(1));
}

// Tab 0 is ready and gets the sort text unchanged. Tab 1 is not, so its frame keeps the parsed
// values: from "4,,9x,2" the blank is dropped and 9x reads as 9. Tab 2 is unready as well, but in
// mode 7 nothing is kept for it.
TEST_F(PageRuleMgrTest, ASortReachesReadyTabsAsSentAndIsKeptByTheOthers)
{
    CFakeFrame& frame = m_view.Add(3, 4);
    frame.m_ready[1] = FALSE;
    frame.m_ready[2] = FALSE;
    frame.m_modes[2] = 7;
    ASSERT_TRUE(m_rules.ParseRules("Warrant:0,1,2", 0));
    CListID id(5, "WL");
    const char kSort[] = "sort:2330,10,3,1;Idxs:4,,9x,2";
    m_rules.ApplySymbolRules(&id, &m_view, kSort);
    EXPECT_EQ(std::vector<std::string>({std::string("1538 5:WL|") + kSort}), Received(0));
    EXPECT_EQ(std::vector<std::string>({"1 2330 4 9 2 / 10 3 1"}), frame.m_kept);

    frame.m_kept.clear();
    m_rules.ApplySymbolRules(&id, &m_view, "sort:2330,,;Idxs:1");
    // The three numbers missing after the symbol are each kept as -1.
    EXPECT_EQ(std::vector<std::string>({"1 2330 1 / -1 -1 -1"}), frame.m_kept);
}
