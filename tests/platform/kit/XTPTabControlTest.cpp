/*
 * Drives a tab control inside a popup owner window, with clicks, mouse moves and direct calls, and
 * checks selection, page windows, header layout, scrolling and colours. A selection change runs
 * through the owner: the control sends TCN_SELCHANGING, the owner may refuse, and if it does not,
 * the selection moves, the page windows swap and TCN_SELCHANGE follows. The owner records the
 * codes and the tests compare them with the selection and with which pages are visible. Rectangles
 * come from the control in its own client coordinates, so window positions are converted before
 * they are compared. Simulated input and painting need a message pump before their results are
 * read.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr UINT ID_TABS = 6639;

// The tab control's owner: keeps the selection notifications and may refuse a change.
class CTabOwner : public CWnd {
public:
    std::vector<UINT> m_codes;
    BOOL m_bVeto = FALSE;
    // Starts at -2 because GetCurSel uses -1 for no selection; a value still at -2 means the owner
    // was not asked.
    int m_nSelectedWhenChanging = -2;
    CXTPTabControl* m_pTabs = nullptr;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        // Notifications from other children, and other codes from this control, go to the base
        // class and are not recorded.
        if (pHeader->idFrom != ID_TABS || (pHeader->code != TCN_SELCHANGING && pHeader->code != TCN_SELCHANGE))
            return CWnd::OnNotify(wParam, lParam, pResult);
        m_codes.push_back(pHeader->code);
        if (pHeader->code == TCN_SELCHANGING)
            m_nSelectedWhenChanging = m_pTabs->GetCurSel();
        *pResult = pHeader->code == TCN_SELCHANGING ? m_bVeto : 0;
        return TRUE;
    }
};

class XTPTabControlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "tabs", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // Set before the control exists, since OnNotify reads the selection through this pointer
        // as soon as a change is announced.
        m_owner.m_pTabs = &m_tabs;
        ASSERT_TRUE(m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(10, 10, 370, 250), &m_owner, ID_TABS));
    }
    void TearDown() override
    {
        // Innermost first: dropping the CWnd objects destroys the page windows while their parent
        // still exists, then the control goes, then its owner.
        m_pages.clear();
        m_tabs.DestroyWindow();
        m_owner.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // Three tabs, each with a page window of the control's.
    void AddPagedTabs()
    {
        for (const char* caption : {"設定", "交易所", "群組"}) {
            auto page = std::make_unique<CWnd>();
            // Created without WS_VISIBLE, so a page that turns up visible was shown by the
            // control.
            ASSERT_TRUE(page->CreateEx(0, nullptr, caption, WS_CHILD, 0, 0, 10, 10, m_tabs.m_hWnd, nullptr));
            m_tabs.InsertItem(m_tabs.GetItemCount(), caption, page->m_hWnd);
            // Moving the pointer leaves the window and its handle as they are, so the handle given
            // to the tab stays good until m_pages is cleared.
            m_pages.push_back(std::move(page));
        }
    }

    std::vector<BOOL> Visible() const
    {
        std::vector<BOOL> visible;
        for (const auto& page : m_pages)
            visible.push_back(::IsWindowVisible(page->m_hWnd));
        return visible;
    }

    CTabOwner m_owner;
    CXTPTabControl m_tabs;
    std::vector<std::unique_ptr<CWnd>> m_pages;
};

TEST_F(XTPTabControlTest, AnotherTabAsksTheOwnerFirstAndReselectingSendsNothing)
{
    AddPagedTabs();
    // The first tab inserted becomes the selected one without a call to SetCurSel.
    ASSERT_EQ(m_tabs.GetCurSel(), 0);
    EXPECT_EQ(Visible(), (std::vector<BOOL>{TRUE, FALSE, FALSE}));

    struct Case {
        const char* name;
        bool bClick;
        int nTab;
        BOOL bVeto;
        std::vector<UINT> codes;
        int nSelected;
    };
    // The cases depend on their order, each starting from the selection the one before left: 0,
    // then 1, 1, 2, 2, and still 2 after both refusals.
    const std::vector<Case> cases = {
        {"click on another tab", true, 1, FALSE, {TCN_SELCHANGING, TCN_SELCHANGE}, 1},
        {"click on the selected tab", true, 1, FALSE, {}, 1},
        {"the program selects another", false, 2, FALSE, {TCN_SELCHANGING, TCN_SELCHANGE}, 2},
        {"the program selects the selected", false, 2, FALSE, {}, 2},
        {"the owner refuses a click", true, 0, TRUE, {TCN_SELCHANGING}, 2},
        {"the owner refuses the program", false, 1, TRUE, {TCN_SELCHANGING}, 2},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the codes compared below come from this step alone.
        m_owner.m_codes.clear();
        m_owner.m_bVeto = c.bVeto;
        if (c.bClick) {
            CPoint centre = m_tabs.GetItem(c.nTab)->GetRect().CenterPoint();
            Click(m_tabs.m_hWnd, centre.x, centre.y);
            // A click arrives through the message queue and needs the pump; SetCurSel has done its
            // work when it returns.
            PumpUntilIdle();
        } else {
            m_tabs.SetCurSel(c.nTab);
        }
        EXPECT_EQ(m_owner.m_codes, c.codes) << c.name;
        EXPECT_EQ(m_tabs.GetCurSel(), c.nSelected) << c.name;
        // The visible page must match the selection even after a refusal, so a change that swaps
        // pages before asking fails here.
        std::vector<BOOL> expected(3, FALSE);
        expected[static_cast<size_t>(c.nSelected)] = TRUE;
        EXPECT_EQ(Visible(), expected) << c.name;
    }
    // The owner is asked while the old tab is still the selected one.
    m_owner.m_bVeto = FALSE;
    // Select on the item takes the same route through the owner as SetCurSel: it moves from 2 to
    // 0, and 2 is what the owner sees when asked.
    m_tabs.GetItem(0)->Select();
    EXPECT_EQ(m_owner.m_nSelectedWhenChanging, 2);
    EXPECT_EQ(m_tabs.GetCurSel(), 0);
}

TEST_F(XTPTabControlTest, TheSelectedWindowFillsThePageAndFollowsTheControl)
{
    AddPagedTabs();
    auto placed = [&](int nPage) {
        CRect rect;
        m_pages[static_cast<size_t>(nPage)]->GetWindowRect(&rect);
        m_tabs.ScreenToClient(&rect);
        return rect;
    };
    EXPECT_EQ(placed(0), m_tabs.GetPageRect());
    EXPECT_FALSE(m_tabs.GetPageRect().IsRectEmpty());

    m_tabs.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(placed(0), m_tabs.GetPageRect());
    // The page stops one pixel short of the control's edge to leave room for the frame: 299 in a
    // control 300 wide.
    EXPECT_EQ(m_tabs.GetPageRect().right, 300 - 1);

    // A window given later shows at once when its tab is the selected one.
    m_tabs.SetCurSel(2);
    CWnd late;
    ASSERT_TRUE(late.CreateEx(0, nullptr, "late", WS_CHILD, 0, 0, 10, 10, m_tabs.m_hWnd, nullptr));
    m_tabs.GetItem(2)->SetHandle(late.m_hWnd);
    EXPECT_TRUE(late.IsWindowVisible());

    // A page beside the control, not in it, is laid over the page and above the control.
    CWnd beside;
    // Sent to the bottom of the order next, so that its place above the control later on must be
    // the control's doing.
    ASSERT_TRUE(beside.CreateEx(0, nullptr, "beside", WS_CHILD, 0, 0, 10, 10, m_owner.m_hWnd, nullptr));
    ::SetWindowPos(beside.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    m_tabs.InsertItem(3, "旁", beside.m_hWnd);
    m_tabs.SetCurSel(3);
    CRect besideRect, pageOnScreen = m_tabs.GetPageRect();
    beside.GetWindowRect(&besideRect);
    // This window is a sibling of the control, not its child, so the two rectangles are compared
    // in screen coordinates.
    m_tabs.ClientToScreen(&pageOnScreen);
    EXPECT_EQ(besideRect, pageOnScreen);
    EXPECT_TRUE(beside.IsWindowVisible());
    // GW_HWNDPREV gives the next window up in the order, so this asks for directly above, not just
    // somewhere above.
    EXPECT_EQ(::GetWindow(m_tabs.m_hWnd, GW_HWNDPREV), beside.m_hWnd);
    m_tabs.DeleteItem(3);

    // Deleting the selected tab selects the one in its place, without asking.
    m_owner.m_codes.clear();
    m_tabs.SetCurSel(1);
    // SetCurSel has just recorded its own codes; without this second clear they would be taken for
    // the deletion's.
    m_owner.m_codes.clear();
    m_tabs.DeleteItem(1);
    EXPECT_TRUE(m_owner.m_codes.empty());
    // The index stays 1 but now means the former tab 2, whose window is the late one, so that
    // window must show.
    EXPECT_EQ(m_tabs.GetCurSel(), 1);
    EXPECT_TRUE(late.IsWindowVisible());
    // The tabs still refer to local windows; they are emptied before those windows go out of
    // scope.
    m_tabs.DeleteAllItems();
    EXPECT_EQ(m_tabs.GetCurSel(), -1);
    EXPECT_EQ(m_tabs.GetSelectedItem(), nullptr);
}

TEST_F(XTPTabControlTest, TabsLieAlongTheHeaderOnEachSideAndHitTestFindsThem)
{
    for (const char* caption : {"證券", "期貨選擇權", "帳務"})
        m_tabs.InsertItem(-1, caption);
    CXTPTabPaintManager* pPaint = m_tabs.GetPaintManager();
    pPaint->SetPadding(CSize(7, 4));
    // The margin turns with the header: 3 lies before the first tab, 1 on the control's outer edge
    // and 0 towards the page, whichever side the tabs are on.
    pPaint->SetHeaderMargin(CRect(3, 1, 4, 0));

    const CRect control(0, 0, 360, 240);
    for (int nPosition : {xtpTabPositionTop, xtpTabPositionLeft, xtpTabPositionBottom, xtpTabPositionRight}) {
        pPaint->SetPosition(nPosition);
        const bool bHorizontal = nPosition == xtpTabPositionTop || nPosition == xtpTabPositionBottom;
        const CRect header = m_tabs.GetHeaderRect();
        const CRect page = m_tabs.GetPageRect();
        SCOPED_TRACE(nPosition);
        EXPECT_EQ(pPaint->GetPosition(), nPosition);
        // The header takes one side; the page the rest, inside a one-pixel frame.
        CRect framed = page;
        framed.InflateRect(1, 1);
        CRect whole;
        // UnionRect gives the bounding box, which overlapping parts could fill as well; the
        // intersection test after it rules that out.
        whole.UnionRect(&header, &framed);
        EXPECT_EQ(whole, control);
        EXPECT_FALSE(CRect().IntersectRect(&header, &framed));

        // Runs along the header from tab to tab: the first starts 3 in, and each next one starts
        // exactly where the last ended, with no gap.
        int nAlong = bHorizontal ? header.left + 3 : header.top + 3;
        for (int i = 0; i < 3; ++i) {
            const CRect item = m_tabs.GetItem(i)->GetRect();
            EXPECT_EQ(bHorizontal ? item.left : item.top, nAlong) << i;
            nAlong = bHorizontal ? item.right : item.bottom;
            // Padding 4 above and below the caption; margin 1 on the control's edge.
            const int nThickness = bHorizontal ? item.Height() : item.Width();
            EXPECT_EQ(bHorizontal ? header.Height() : header.Width(), 1 + nThickness);
            // Measures the gap on the side away from the page: above for top tabs, below for
            // bottom ones, and likewise left and right.
            const int nOuter = nPosition == xtpTabPositionTop      ? item.top - header.top
                : nPosition == xtpTabPositionBottom ? header.bottom - item.bottom
                : nPosition == xtpTabPositionLeft   ? item.left - header.left
                                                    : header.right - item.right;
            EXPECT_EQ(nOuter, 1);
            EXPECT_EQ(m_tabs.HitTest(item.CenterPoint()), m_tabs.GetItem(i));
        }
        EXPECT_EQ(m_tabs.HitTest(page.CenterPoint()), nullptr);
        // Past the last tab, the header is no tab.
        EXPECT_EQ(m_tabs.HitTest(bHorizontal ? CPoint(nAlong + 2, header.CenterPoint().y)
                                             : CPoint(header.CenterPoint().x, nAlong + 2)),
            nullptr);
    }
}

TEST_F(XTPTabControlTest, TabsTooLongForTheHeaderScrollOrShrinkByLayout)
{
    // Made narrow so that six equal captions cannot fit; equal captions also give equal widths,
    // which the scroll check relies on.
    m_tabs.MoveWindow(0, 0, 200, 120);
    for (int i = 0; i < 6; ++i)
        m_tabs.InsertItem(i, "國國國國");
    CXTPTabPaintManager* pPaint = m_tabs.GetPaintManager();
    CXTPTabManagerNavigateButton* pLeft = m_tabs.FindNavigateButton(xtpTabNavigateButtonLeft);
    CXTPTabManagerNavigateButton* pRight = m_tabs.FindNavigateButton(xtpTabNavigateButtonRight);
    CXTPTabManagerNavigateButton* pClose = m_tabs.FindNavigateButton(xtpTabNavigateButtonClose);

    // Caption-sized tabs overflow: the scroll buttons show when needed.
    ASSERT_EQ(pPaint->GetLayout(), xtpTabLayoutAutoSize);
    EXPECT_TRUE(pLeft->IsVisible());
    EXPECT_TRUE(pRight->IsVisible());
    EXPECT_FALSE(pClose->IsVisible());
    // Nothing is scrolled off yet, so there is nothing to go back to; the left button is shown but
    // disabled.
    EXPECT_FALSE(pLeft->IsEnabled());
    EXPECT_TRUE(pRight->IsEnabled());
    const int nWidth = m_tabs.GetItem(0)->GetRect().Width();
    EXPECT_GT(nWidth * 6, m_tabs.GetHeaderRect().Width());

    // The right button shows the next tab at the header's start.
    CPoint start = m_tabs.GetItem(0)->GetRect().CenterPoint();
    CPoint right = pRight->GetRect().CenterPoint();
    Click(m_tabs.m_hWnd, right.x, right.y);
    PumpUntilIdle();
    EXPECT_EQ(m_tabs.GetFirstShownItem(), 1);
    EXPECT_EQ(m_tabs.HitTest(start), m_tabs.GetItem(1));
    // Scrolling moves the view and leaves the selection alone.
    EXPECT_EQ(m_tabs.GetCurSel(), 0);
    EXPECT_TRUE(pLeft->IsEnabled());

    // Selecting a tab past the header's end scrolls it into view, and back.
    m_tabs.SetCurSel(5);
    const CRect last = m_tabs.GetItem(5)->GetRect();
    EXPECT_GT(m_tabs.GetFirstShownItem(), 1);
    // The buttons sit at the header's end, so in view means ending before the left button, not
    // merely inside the header.
    EXPECT_LE(last.right, pLeft->GetRect().left);
    EXPECT_EQ(m_tabs.HitTest(last.CenterPoint()), m_tabs.GetItem(5));
    m_tabs.SetCurSel(0);
    EXPECT_EQ(m_tabs.GetFirstShownItem(), 0);

    // Hidden buttons leave the room to the tabs; flag 2 shows one always.
    pLeft->SetFlags(xtpTabNavigateButtonNone);
    pRight->SetFlags(xtpTabNavigateButtonNone);
    pClose->SetFlags(xtpTabNavigateButtonAlways);
    EXPECT_FALSE(pLeft->IsVisible());
    EXPECT_FALSE(pRight->IsVisible());
    EXPECT_TRUE(pClose->IsVisible());
    EXPECT_EQ(pClose->GetRect().right, m_tabs.GetHeaderRect().right - pPaint->GetHeaderMargin().right);

    // The other layouts shrink the tabs into the header, scrolling none.
    pPaint->SetLayout(xtpTabLayoutSizeToFit);
    EXPECT_EQ(m_tabs.GetFirstShownItem(), 0);
    // Compared with the caption-sized width measured earlier, since the tabs now share what the
    // close button leaves.
    EXPECT_LT(m_tabs.GetItem(0)->GetRect().Width(), nWidth);
    EXPECT_LE(m_tabs.GetItem(5)->GetRect().right, pClose->GetRect().left);
    EXPECT_EQ(m_tabs.HitTest(m_tabs.GetItem(5)->GetRect().CenterPoint()), m_tabs.GetItem(5));

    // The close button closes the selected tab.
    CPoint close = pClose->GetRect().CenterPoint();
    Click(m_tabs.m_hWnd, close.x, close.y);
    PumpUntilIdle();
    EXPECT_EQ(m_tabs.GetItemCount(), 5);
}

TEST_F(XTPTabControlTest, TheFaceOfEachTabIsItsStatesColour)
{
    m_tabs.InsertItem(0, "一");
    // The caller builds this tab and hands it over: AddItem returns the same pointer, and nothing
    // in the test deletes it.
    auto* pRibbon = new CXTPRibbonTab;
    pRibbon->SetID(2);
    EXPECT_EQ(m_tabs.AddItem(1, pRibbon), pRibbon);
    pRibbon->SetCaption("二");
    EXPECT_EQ(pRibbon->GetIndex(), 1);
    EXPECT_STREQ(m_tabs.GetItem(1)->GetCaption(), "二");

    CXTPTabPaintManager* pPaint = m_tabs.GetPaintManager();
    const COLORREF back = RGB(10, 20, 30), pushed = RGB(40, 50, 60), hilite = RGB(70, 80, 90), checked = RGB(200, 0, 0);
    // The style is chosen first and the colours set on the object it returns; the other way round,
    // choosing the style would drop them. Four different values let one pixel name the state.
    pPaint->SetColor(xtpTabColorCustom)->SetCustomColors(back, pushed, hilite, checked);
    pPaint->m_bHotTracking = TRUE;
    pPaint->DisableLunaColors(FALSE);
    EXPECT_EQ(pPaint->GetColor(), xtpTabColorCustom);

    // A pixel just inside each tab's frame shows its face.
    auto face = [&](int nTab) {
        // The pump lets a pending repaint finish, so the pixel shows the present state and not the
        // one before.
        PumpUntilIdle();
        CRect rect = m_tabs.GetItem(nTab)->GetRect();
        CClientDC dc(&m_tabs);
        return dc.GetPixel(rect.left + 2, rect.top + 2);
    };
    EXPECT_EQ(face(0), checked);
    EXPECT_EQ(face(1), back);
    CPoint over = pRibbon->GetRect().CenterPoint();
    MoveMouse(m_tabs.m_hWnd, over.x, over.y);
    EXPECT_EQ(face(1), hilite);
    EXPECT_TRUE(pRibbon->IsHighlighted());

    // Without the Luna colours the header is the system's face; the custom colours stay.
    EXPECT_NE(pPaint->GetColorSet()->m_clrHeaderFace, ::GetSysColor(COLOR_3DFACE));
    pPaint->DisableLunaColors(TRUE);
    EXPECT_EQ(pPaint->GetColorSet()->m_clrHeaderFace, ::GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(face(0), checked);

    // A new colour style drops the custom colours.
    pPaint->SetColor(xtpTabColorDefault);
    EXPECT_EQ(face(0), pPaint->GetColorSet()->m_clrButtonSelected.GetStandardColor());
}

// The refresh dialog's tab control: theme 1, no navigate buttons, padding 7
// by 4, three tabs, a check list on the selected page.
TEST_F(XTPTabControlTest, TheRefreshDialogsTabsMakeAPicture)
{
    m_owner.MoveWindow(0, 0, 380, 260);
    // Leaves an even border of 8 in the owner: 8 + 364 + 8 = 380 across and 8 + 244 + 8 = 260
    // down.
    m_tabs.MoveWindow(8, 8, 364, 244);
    CXTPTabPaintManager* pPaint = m_tabs.GetPaintManager();
    pPaint->SetAppearance(xtpTabAppearancePropertyPageSelected);
    pPaint->SetPadding(CSize(7, 4));
    m_tabs.FindNavigateButton(xtpTabNavigateButtonLeft)->SetFlags(xtpTabNavigateButtonNone);
    m_tabs.FindNavigateButton(xtpTabNavigateButtonRight)->SetFlags(xtpTabNavigateButtonNone);
    AddPagedTabs();

    CCheckListBox list;
    // CCheckListBox draws its own check boxes and needs an owner-draw style to be created. Its
    // parent is page 1, so it shows once that tab is selected.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(8, 8, 200, 120), m_pages[1].get(), 6675));
    for (const char* item : {"台灣證券交易所", "證券櫃檯買賣中心", "期貨交易所"}) {
        int n = list.AddString(item);
        list.SetCheck(n, 1);
    }
    m_tabs.SetCurSel(1);
    EXPECT_EQ(Visible(), (std::vector<BOOL>{FALSE, TRUE, FALSE}));
    PumpUntilIdle();
    // Checks that a picture was written, not what it looks like.
    EXPECT_TRUE(std::filesystem::exists(SaveWindowPng(m_owner.m_hWnd, "kit/tabs")));
}

} // namespace
