/*
 * Drives a status bar inside a frame window on a headless desktop and checks pane indexes, widths,
 * child windows, drawn pixels and tooltip answers. The fixture builds the same five panes before
 * each test, so the tests can use fixed positions: 0 tabs, 1 separator, 2 login, 3 quote, 4 clock.
 * The bar and its pane objects show one shared state, so a change made through one is often read
 * back through the other. Geometry is read straight after the call that changes it, while pixels
 * are read once the message queue has run empty.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT ID_PANE_TABS = 5061;
constexpr UINT ID_PANE_LOGIN = 5075;
constexpr UINT ID_PANE_QUOTE = 5065;
constexpr UINT ID_PANE_CLOCK = 5066;
constexpr UINT ID_PANE_TOGGLE = 5068;

class XTPStatusBarTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // Not deleted by the fixture: CFrameWnd deletes its own object once its window is
        // destroyed, so TearDown calls DestroyWindow and a delete on top would free it twice.
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "行情", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 400)));
        ASSERT_TRUE(m_bar.Create(m_pFrame));
        m_pFrame->ShowWindow(SW_SHOW);
        const UINT indicators[] = {ID_PANE_TABS, ID_SEPARATOR, ID_PANE_LOGIN, ID_PANE_QUOTE, ID_PANE_CLOCK};
        // The panes have no strings: that is no failure here.
        ASSERT_TRUE(m_bar.SetIndicators(indicators, 5));
        m_pFrame->RecalcLayout();
    }
    void TearDown() override
    {
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // The pixels of one colour inside the pane's rectangle, left and right of its middle.
    std::pair<int, int> CountColour(int nIndex, COLORREF clr)
    {
        // Painting waits in the message queue; without the pump the old pixels would be counted.
        PumpUntilIdle();
        CRect rect;
        m_bar.GetItemRect(nIndex, &rect);
        CClientDC dc(&m_bar);
        // The middle column counts as right: a pane from 10 to 20 has its middle at 15, so 10 to
        // 14 go to first and 15 to 19 to second.
        std::pair<int, int> counts{0, 0};
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (dc.GetPixel(x, y) == clr)
                    ++(x < rect.CenterPoint().x ? counts.first : counts.second);
        return counts;
    }

    CFrameWnd* m_pFrame = nullptr;
    CXTPStatusBar m_bar;
};

TEST_F(XTPStatusBarTest, PanesComeAndGoOneByOneAndKeepTheirObjects)
{
    CXTPStatusBarPane* pClock = m_bar.FindPane(ID_PANE_CLOCK);
    ASSERT_NE(pClock, nullptr);
    EXPECT_EQ(pClock->GetIndex(), 4);

    // Inserted at the login pane's index 2, the toggle takes that place and pushes the clock from
    // 4 to 5.
    CXTPStatusBarPane* pToggle = m_bar.AddIndicator(ID_PANE_TOGGLE, m_bar.CommandToIndex(ID_PANE_LOGIN));
    ASSERT_NE(pToggle, nullptr);
    EXPECT_EQ(pToggle->GetIndex(), 2);
    EXPECT_EQ(pToggle->GetID(), ID_PANE_TOGGLE);
    EXPECT_EQ(m_bar.GetPane(2), pToggle);
    EXPECT_EQ(pClock->GetIndex(), 5);
    // An ID may stand in the bar once, separators excepted. The refused duplicate adds nothing, so
    // the count is 5 + toggle + separator = 7.
    EXPECT_EQ(m_bar.AddIndicator(ID_PANE_TOGGLE), nullptr);
    EXPECT_NE(m_bar.AddIndicator(ID_SEPARATOR), nullptr);
    EXPECT_EQ(m_bar.GetCount(), 7);

    pClock->SetText(" 09:30:00 ");
    EXPECT_STREQ(m_bar.GetPaneText(5), " 09:30:00 ");
    pClock->BestFit();
    EXPECT_GT(pClock->GetWidth(), 0);
    EXPECT_EQ(pClock->GetWidth(), pClock->GetBestFit());
    m_bar.SetPaneWidth(5, 70);
    EXPECT_EQ(pClock->GetWidth(), 70);
    // The width set is the content's; the rectangle is 6 pixels wider, here 76.
    CRect rect = pClock->GetRect();
    EXPECT_EQ(rect.Width(), 70 + 6);

    pClock->SetEnabled(FALSE);
    EXPECT_NE(m_bar.GetPaneStyle(5) & SBPS_DISABLED, 0u);
    EXPECT_FALSE(pClock->IsEnabled());
    pClock->SetEnabled(TRUE);
    EXPECT_TRUE(pClock->IsEnabled());

    // The pointer fetched at the start stays valid while indexes shift: the clock goes back from 5
    // to 4 as the same object.
    EXPECT_TRUE(m_bar.RemoveIndicator(ID_PANE_TOGGLE));
    EXPECT_FALSE(m_bar.RemoveIndicator(ID_PANE_TOGGLE));
    EXPECT_EQ(pClock->GetIndex(), 4);
    EXPECT_EQ(m_bar.FindPane(ID_PANE_CLOCK), pClock);
}

TEST_F(XTPStatusBarTest, AControlLiesOverItsPaneAndFollowsIt)
{
    // The stretching separator takes up the spare width, so the panes behind it move when the
    // frame is resized.
    m_bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_STRETCH | SBPS_NOBORDERS, 100);
    m_bar.SetPaneWidth(0, 120);
    m_bar.SetPaneStyle(0, SBPS_NOBORDERS);
    // On the heap, because AddControl by default lets the pane delete the control. The handle is
    // kept apart, as pTabs must not be read after that.
    auto* pTabs = new CWnd;
    ASSERT_TRUE(pTabs->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_bar, ID_PANE_TABS));
    HWND hTabs = pTabs->m_hWnd;
    ASSERT_TRUE(m_bar.AddControl(pTabs, ID_PANE_TABS));
    EXPECT_FALSE(m_bar.AddControl(pTabs, 4242));

    auto placed = [&] {
        CRect rect;
        pTabs->GetWindowRect(&rect);
        m_bar.ScreenToClient(&rect);
        return rect;
    };
    CRect pane;
    m_bar.GetItemRect(0, &pane);
    // A pane without borders is covered whole; the clock's pane keeps its borders, so its control
    // lies one pixel inside.
    EXPECT_EQ(placed(), pane);
    m_bar.SetPaneWidth(0, 150);
    m_bar.GetItemRect(0, &pane);
    EXPECT_EQ(placed().Width(), 150 + 6);

    // The clock pane moves right when the frame grows; its control goes with it.
    CWnd clock;
    // The child's own ID is 1: the ID passed to AddControl, not the window's, ties a control to
    // its pane.
    ASSERT_TRUE(clock.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_bar, 1));
    ASSERT_TRUE(m_bar.AddControl(&clock, ID_PANE_CLOCK, FALSE));
    m_pFrame->MoveWindow(0, 0, 1000, 400);
    CRect clockPane, clockRect;
    m_bar.GetItemRect(4, &clockPane);
    clock.GetWindowRect(&clockRect);
    m_bar.ScreenToClient(&clockRect);
    clockPane.DeflateRect(1, 1);
    EXPECT_EQ(clockRect, clockPane);

    // A pane window is a child of the bar, hidden until shown.
    CXTPStatusBarPaneWnd marker;
    EXPECT_FALSE(marker.Create(nullptr, WS_CHILD, CRect(0, 0, 0, 0), nullptr, 0));
    ASSERT_TRUE(marker.Create(nullptr, WS_CHILD, CRect(0, 0, 0, 0), &m_bar, 0));
    EXPECT_EQ(::GetParent(marker.m_hWnd), m_bar.m_hWnd);
    EXPECT_FALSE(marker.IsWindowVisible());

    // The pane takes its auto-delete control with it; the other stays its owner's.
    EXPECT_TRUE(m_bar.RemoveIndicator(ID_PANE_TABS));
    EXPECT_FALSE(::IsWindow(hTabs));
    EXPECT_TRUE(m_bar.RemoveIndicator(ID_PANE_CLOCK));
    EXPECT_TRUE(::IsWindow(clock.m_hWnd));
}

// A frame maximised or restored at the size it already has shows or hides the
// grip: the clock's control follows its pane though the bar keeps its size.
TEST_F(XTPStatusBarTest, AControlFollowsItsPaneWhenTheGripComesAndGoes)
{
    m_bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_STRETCH | SBPS_NOBORDERS, 100);
    CWnd clock;
    ASSERT_TRUE(clock.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_bar, 1));
    ASSERT_TRUE(m_bar.AddControl(&clock, ID_PANE_CLOCK, FALSE));
    m_pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    CRect rcMax;
    m_pFrame->GetWindowRect(&rcMax);
    m_pFrame->ShowWindow(SW_RESTORE);
    m_pFrame->MoveWindow(&rcMax);
    CRect rcBar;
    m_bar.GetWindowRect(&rcBar);

    // The clock is the last pane, so its right edge tells whether room is left for the grip: none
    // when maximised, one scroll bar's width when restored.
    const int cxGrip = ::GetSystemMetrics(SM_CXVSCROLL);
    struct {
        const char* name;
        int nCmdShow;
        int cxRight;
    } const cases[] = {{"maximised", SW_SHOWMAXIMIZED, 0}, {"restored", SW_RESTORE, cxGrip}};
    for (const auto& c : cases) {
        m_pFrame->ShowWindow(c.nCmdShow);
        CRect rcNow;
        m_bar.GetWindowRect(&rcNow);
        // An equal rectangle is the point of the case: the bar gets no new size that could prompt
        // it to place the control again.
        ASSERT_EQ(rcNow, rcBar) << c.name;
        CRect client, clockPane, clockRect;
        m_bar.GetClientRect(&client);
        m_bar.GetItemRect(4, &clockPane);
        EXPECT_EQ(clockPane.right, client.right - c.cxRight) << c.name;
        clock.GetWindowRect(&clockRect);
        m_bar.ScreenToClient(&clockRect);
        clockPane.DeflateRect(1, 1);
        EXPECT_EQ(clockRect, clockPane) << c.name;
    }
    // The bar outlives this local window, so the pane lets go of it before the test returns.
    EXPECT_TRUE(m_bar.RemoveIndicator(ID_PANE_CLOCK));
}

TEST_F(XTPStatusBarTest, PanesDrawInTheirOwnColoursAndAlignment)
{
    const COLORREF red = RGB(200, 0, 0);
    const COLORREF back = RGB(0, 0, 160);
    CXTPStatusBarPane* pLogin = m_bar.FindPane(ID_PANE_LOGIN);
    pLogin->SetText("已登入 ###");
    m_bar.SetPaneWidth(2, 200);
    pLogin->SetTextColor(red);
    pLogin->SetTextAlignment(DT_RIGHT);
    auto right = CountColour(2, red);
    EXPECT_EQ(right.first, 0);
    EXPECT_GT(right.second, 0);

    pLogin->SetTextAlignment(DT_LEFT);
    auto left = CountColour(2, red);
    EXPECT_GT(left.first, 0);
    EXPECT_EQ(left.second, 0);

    pLogin->SetBackgroundColor(back);
    // The text is now at the left, so the right half holds background alone.
    auto filled = CountColour(2, back);
    EXPECT_GT(filled.second, 100);

    // Disabled, the text shows only when the bar draws disabled text, then grey.
    pLogin->SetTextColor(COLORREF_NULL);
    pLogin->SetEnabled(FALSE);
    COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
    EXPECT_EQ(CountColour(2, grey).first, 0);
    m_bar.SetDrawDisabledText(TRUE);
    EXPECT_GT(CountColour(2, grey).first, 0);
}

TEST_F(XTPStatusBarTest, APaneWithATooltipAnswersTheToolTipRequest)
{
    CXTPStatusBarPane* pQuote = m_bar.FindPane(ID_PANE_QUOTE);
    pQuote->SetTooltip("行情連線中");
    CRect rect = pQuote->GetRect();

    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    EXPECT_EQ(m_bar.OnToolHitTest(rect.CenterPoint(), &ti), static_cast<INT_PTR>(ID_PANE_QUOTE));
    EXPECT_EQ(ti.hwnd, m_bar.m_hWnd);
    EXPECT_EQ(CRect(ti.rect), rect);
    EXPECT_STREQ(CWnd::GetToolTipText(&m_bar, nullptr, ti), "行情連線中");

    CRect login = m_bar.FindPane(ID_PANE_LOGIN)->GetRect();
    // A pane without a tooltip answers -1, as a point outside any tool does; the TOOLINFO may be
    // null.
    EXPECT_EQ(m_bar.OnToolHitTest(login.CenterPoint(), nullptr), -1);
}

} // namespace
