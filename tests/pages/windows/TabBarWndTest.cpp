#include "pages/windows/TabBarWnd.h"

#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/StalePixels.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const int kEdge = 10;

// A horizontal bar 16 high on a plain parent, its tabs given.
class TabBarWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 640, 100);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        ::DestroyWindow(m_hParent);
        CLanguagePackDesktop::TearDown();
    }

    CTabBarWnd* Make(BOOL bVertical, const std::vector<CString>& texts, int nLength, int nActive)
    {
        auto* pBar = new CTabBarWnd(bVertical);
        m_bars.emplace_back(pBar);
        const CRect rc = bVertical ? CRect(0, 0, 25, nLength) : CRect(0, 0, nLength, 16);
        if (!pBar->Create(CWnd::FromHandle(m_hParent), rc, 1))
            return nullptr;
        for (const CString& strText : texts)
            pBar->InsertTab(-1, strText);
        pBar->SetActiveTab(nActive, FALSE);
        return pBar;
    }

    // The natural length of each tab's body.
    static std::vector<int> Widths(CTabBarWnd* pBar, const std::vector<CString>& texts)
    {
        CClientDC dc(pBar);
        std::vector<int> widths;
        for (const CString& strText : texts)
            widths.push_back(dc.GetTextExtent(strText).cx + 5);
        return widths;
    }

    HWND m_hParent = nullptr;
    std::vector<std::unique_ptr<CTabBarWnd>> m_bars;
};

} // namespace

// Long mode names once overlapped their neighbours at a fixed tab width.
TEST_F(TabBarWndTest, HorizontalTabsTakeTheirTextsWidthsAfterTheMenuButton)
{
    const std::vector<CString> texts = {"2330.TW 台積電 成交明細", "分時走勢", "K 線"};
    CTabBarWnd* pBar = Make(FALSE, texts, 600, 0);
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->IsHorizontal());
    EXPECT_FALSE(pBar->HasScrollButtons());
    EXPECT_EQ(pBar->GetButtonRect(0), CRect(0, 0, 16, 16));
    const std::vector<int> widths = Widths(pBar, texts);
    int x = 16;
    for (int i = 0; i < 3; ++i) {
        x += kEdge;
        TOOLINFO info = {};
        ASSERT_EQ(pBar->OnToolHitTest(CPoint(x + 1, 8), &info), i * TABBAR_TIP_STEP + x + 1) << i;
        EXPECT_EQ(CRect(info.rect), CRect(x, 0, x + widths[static_cast<size_t>(i)], 16)) << i;
        x += widths[static_cast<size_t>(i)];
    }
}

TEST_F(TabBarWndTest, EdgeCellsSplitIntoTrianglesBetweenNeighbours)
{
    const std::vector<CString> texts = {"One", "Two", "Three"};
    CTabBarWnd* pBar = Make(FALSE, texts, 600, 1);
    ASSERT_NE(pBar, nullptr);
    const std::vector<int> widths = Widths(pBar, texts);
    std::vector<int> edges;
    int x = 16;
    for (int w : widths) {
        edges.push_back(x);
        x += kEdge + w;
    }
    edges.push_back(x);
    struct Case {
        int nEdge;
        int dx;
        int y;
        int nTab;
    } const cases[] = {
        // The first tab's cell: its upper-left half only.
        {0, 1, 1, 0},
        {0, 9, 15, -1},
        // Before the active tab: its upper-right half, the left triangle the tab before.
        {1, 8, 1, 1},
        {1, 1, 8, 0},
        {1, 6, 15, -1},
        // After it: the upper-left half is the active one's, the right triangle the next.
        {2, 1, 1, 1},
        {2, 9, 8, 2},
        // The trailing cell belongs to the last tab by its upper-left half.
        {3, 1, 1, 2},
        {3, 9, 15, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pBar->HitTest(CPoint(edges[static_cast<size_t>(c.nEdge)] + c.dx, c.y)), c.nTab)
            << "edge " << c.nEdge << " at " << c.dx << "," << c.y;
    EXPECT_EQ(pBar->HitTest(CPoint(8, 8)), -1) << "the menu button";
}

TEST_F(TabBarWndTest, AnOverflowingHorizontalBarScrollsAndSharesWhatIsLeft)
{
    std::vector<CString> texts;
    for (int i = 0; i < 12; ++i)
        texts.push_back(CString("Mode tab ") + std::to_string(i).c_str());
    CTabBarWnd* pBar = Make(FALSE, texts, 300, 11);
    ASSERT_NE(pBar, nullptr);
    ASSERT_TRUE(pBar->HasScrollButtons());
    EXPECT_EQ(pBar->GetButtonRect(1), CRect(16, 0, 32, 16));
    EXPECT_EQ(pBar->GetButtonRect(2), CRect(284, 0, 300, 16));
    EXPECT_EQ(pBar->GetFirstVisible() + pBar->GetVisibleCount() - 1, 11);
    // Shown tabs fill the room between the scroll buttons: the last body
    // ends one edge cell before the next button.
    TOOLINFO info = {};
    const int nLastX = 284 - kEdge - 2;
    ASSERT_EQ(pBar->OnToolHitTest(CPoint(nLastX, 8), &info) / TABBAR_TIP_STEP, 11);
    EXPECT_EQ(info.rect.right, 284 - kEdge);

    // Previous from the first tab and next from the last change nothing.
    const CRect rcNext = pBar->GetButtonRect(2);
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rcNext.CenterPoint().x, rcNext.CenterPoint().y));
    EXPECT_EQ(pBar->GetActiveTab(), 11);
    pBar->SetActiveTab(0, FALSE);
    EXPECT_EQ(pBar->GetFirstVisible(), 0);
    const CRect rcPrev = pBar->GetButtonRect(1);
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rcPrev.CenterPoint().x, rcPrev.CenterPoint().y));
    EXPECT_EQ(pBar->GetActiveTab(), 0);
}

TEST_F(TabBarWndTest, VerticalEdgeCellsSplitTheOtherWay)
{
    const std::vector<CString> texts = {"AB", "CD"};
    CTabBarWnd* pBar = Make(TRUE, texts, 400, 1);
    ASSERT_NE(pBar, nullptr);
    EXPECT_FALSE(pBar->IsHorizontal());
    CClientDC dc(pBar);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    const int nBody = 2 * tm.tmHeight + 5;
    // The second tab's edge cell follows the menu button, the first edge cell
    // and the first body.
    const int y = 25 + 16 + nBody;
    EXPECT_EQ(pBar->HitTest(CPoint(12, y + 1)), 0) << "the upper triangle is the tab before";
    EXPECT_EQ(pBar->HitTest(CPoint(23, y + 14)), 1) << "the lower right half is the active tab's";
    EXPECT_EQ(pBar->HitTest(CPoint(1, y + 14)), -1);
    EXPECT_EQ(pBar->HitTest(CPoint(23, 25 + 14)), 0) << "the first cell's lower right half";
}

TEST_F(TabBarWndTest, TheStyleSpritesDrawTheTabsAndButtons)
{
    CTabBarWnd* pBar = Make(FALSE, {"One", "Two"}, 300, 0);
    ASSERT_NE(pBar, nullptr);
    CClientDC screen(pBar);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 300, 16));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    pBar->DrawTo(&dc);
    const std::vector<int> widths = Widths(pBar, {"One", "Two"});
    // Style 0: the active body's fill, the other body's, the frame line.
    EXPECT_EQ(dc.GetPixel(16 + kEdge + 1, 2), RGB(112, 112, 112));
    EXPECT_EQ(dc.GetPixel(16 + 2 * kEdge + widths[0] + 1, 2), RGB(64, 64, 64));
    EXPECT_EQ(dc.GetPixel(16 + kEdge + 1, 0), RGB(160, 160, 160));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(160, 160, 160)) << "the menu button's frame";
    dc.SelectObject(pOld);
    pBar->Invalidate();
    PumpUntilIdle();
    SaveWindowPng(pBar->GetSafeHwnd(), "pages/tab-bar");
}

// The prefix leaves every tab but the active one from the next layout on,
// and the tabs are measured by what they show.
TEST_F(TabBarWndTest, ThePrefixLeavesTheInactiveTabsAtTheNextLayout)
{
    CTabBarWnd* pBar = Make(FALSE, {"Page One", "Page Two", "PageThree"}, 600, 0);
    ASSERT_NE(pBar, nullptr);
    pBar->RecalcLayout();
    pBar->SetTabPrefix("Page");
    EXPECT_EQ(pBar->GetDisplayText(1), "Page Two") << "not before the layout";
    struct Step {
        int nActive;
        const char* prefix;
        std::vector<CString> shown;
    } const steps[] = {
        {0, "Page", {"Page One", "Two", "Three"}},
        {1, "Page", {"One", "Page Two", "Three"}},
        {1, "", {"Page One", "Page Two", "PageThree"}},
    };
    for (const Step& s : steps) {
        pBar->SetTabPrefix(s.prefix);
        pBar->SetActiveTab(s.nActive, FALSE);
        pBar->RecalcLayout();
        std::vector<CString> shown;
        for (int i = 0; i < pBar->GetTabCount(); ++i)
            shown.push_back(pBar->GetDisplayText(i));
        EXPECT_EQ(shown, s.shown) << s.nActive << " '" << s.prefix << "'";
        EXPECT_EQ(pBar->GetTabText(0), "Page One") << "the texts stay whole";
    }
    pBar->SetTabPrefix("Page");
    pBar->RecalcLayout();
    const int x = 16 + kEdge + Widths(pBar, {"One"})[0] + kEdge;
    TOOLINFO info = {};
    ASSERT_EQ(pBar->OnToolHitTest(CPoint(x + 1, 8), &info), TABBAR_TIP_STEP + x + 1);
    EXPECT_EQ(CRect(info.rect).Width(), Widths(pBar, {"Page Two"})[0]);
}

// A K-line tab once kept the caption of its previous symbol until something
// else repainted the bar.
TEST_F(TabBarWndTest, ANewTabTextIsShownAtTheNextPaint)
{
    CTabBarWnd* pBar = Make(FALSE, {"鴻海 技術分析", "分時走勢"}, 600, 0);
    ASSERT_NE(pBar, nullptr);
    pBar->UpdateWindow();
    pBar->SetTabText(0, "台積電 技術分析");
    PumpUntilIdle();
    EXPECT_EQ(zultest::StalePixels(pBar->GetSafeHwnd(), "tabbar/new-text"), "");
    EXPECT_EQ(pBar->GetDisplayText(0), "台積電 技術分析");
}

// The bar keeps its own copy of the font it is given and measures by it.
TEST_F(TabBarWndTest, TheBarMeasuresWithItsOwnCopyOfTheGivenFont)
{
    CTabBarWnd* pBar = Make(FALSE, {"One", "Two"}, 600, 0);
    ASSERT_NE(pBar, nullptr);
    pBar->SetTabFont(nullptr, TRUE);
    LOGFONT lf = {};
    lf.lfHeight = -30;
    CFont* pFont = new CFont;
    ASSERT_TRUE(pFont->CreateFontIndirect(&lf));
    int nWanted = 0;
    {
        CClientDC dc(pBar);
        CFont* pOld = dc.SelectObject(pFont);
        nWanted = dc.GetTextExtent("One").cx + 5;
        dc.SelectObject(pOld);
    }
    pBar->SetTabFont(pFont, TRUE);
    delete pFont;
    pBar->RecalcLayout();
    const int x = 16 + kEdge;
    TOOLINFO info = {};
    ASSERT_EQ(pBar->OnToolHitTest(CPoint(x + 1, 8), &info), x + 1);
    EXPECT_EQ(CRect(info.rect).Width(), nWanted);
    EXPECT_GT(nWanted, Widths(pBar, {"One"})[0]);
}
