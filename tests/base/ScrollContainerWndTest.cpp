/*
 * Checks CScrollContainerWnd, a child window that holds a flat scroll bar and keeps its own range,
 * page and position beside those of the bar. The fixture builds a main frame, a parent that counts
 * erasing repaints, and the container inside that parent. Tests set values through SetScrollParams
 * or send WM_HSCROLL, then compare the container's values with the bar's, because the two must not
 * drift apart. The last test draws the bar into a bitmap and saves it as a picture.
 */
#include "base/ScrollContainerWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "platform/test/desktop/Artifacts.h"
#include "tests/frame/FrameMgrDesktop.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace {

// Reads the container's own values, as a view built on it would.
class CInspectedContainer : public CScrollContainerWnd {
public:
    int PageSize() const { return m_nPage; }
    int RangeMax() const { return m_nMax; }
    // Reads range, page and position from the bar itself, to be held against the container's own
    // fields.
    SCROLLINFO BarInfo() const
    {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        m_scrollBar.GetScrollInfo(&info, SIF_ALL);
        return info;
    }
    CFlatScrollbar& Bar() { return m_scrollBar; }
};

// A parent that counts its erasing repaints.
class CCountingParent : public CWnd {
public:
    // Tests set this back to 0 just before the action they measure.
    int m_nErased = 0;

protected:
    // Returning TRUE says that the background is done, so the count is the only effect.
    afx_msg BOOL OnEraseBkgnd(CDC*)
    {
        ++m_nErased;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingParent, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class ScrollContainerWndTest : public CFrameMgrDesktop {
protected:
    void SetUp() override
    {
        CFrameMgrDesktop::SetUp();
        // The frame has to exist first, because the container can only be created where a colour
        // set is found above it.
        ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
        m_pFrame = m_pMgr->GetMainFrameAt(0);
        ASSERT_NE(GetColorSetOf(m_pFrame), nullptr);
        ASSERT_TRUE(m_parent.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 40), m_pFrame, 100));
        ASSERT_TRUE(m_container.Create(&m_parent, CRect(0, 0, 200, 16), 101));
    }
    void TearDown() override
    {
        // Windows go from the innermost outwards, and the frames from the last index down, so that
        // removing one does not shift those still to come.
        m_container.DestroyWindow();
        m_parent.DestroyWindow();
        for (int i = m_pMgr->GetMainFrameCount(); i-- > 0;)
            m_pMgr->GetMainFrameAt(i)->DestroyWindow();
        CFrameMgrDesktop::TearDown();
    }

    CMainFrame* m_pFrame = nullptr;
    CCountingParent m_parent;
    CInspectedContainer m_container;
};

} // namespace

TEST_F(ScrollContainerWndTest, IsMadeByNameAndOnlyUnderAColourSet)
{
    CRuntimeClass* pClass = CRuntimeClass::FromName("CScrollContainerWnd");
    ASSERT_NE(pClass, nullptr);
    // CreateObject hands over a heap object, so the pointer takes ownership; no window is created
    // for it.
    std::unique_ptr<CObject> pMade(pClass->CreateObject());
    EXPECT_NE(dynamic_cast<CScrollContainerWnd*>(pMade.get()), nullptr);

    CWnd alone;
    ASSERT_TRUE(alone.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr));
    CScrollContainerWnd orphan;
    EXPECT_FALSE(orphan.Create(&alone, CRect(0, 0, 100, 16), 1)) << "no main window, no colour set";
    alone.DestroyWindow();

    CWnd* pBar = m_container.GetDlgItem(SCROLLCONTAINER_BAR_ID);
    ASSERT_EQ(pBar, &m_container.Bar());
    // Only the container is moved; the bar has to follow through the container's own size
    // handling.
    m_container.MoveWindow(0, 0, 240, 18);
    CRect rc;
    pBar->GetWindowRect(&rc);
    // GetWindowRect answers in screen coordinates, which have to be converted before comparing
    // with the client area.
    m_container.ScreenToClient(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 240, 18)) << "the bar covers the whole client";
    m_container.HideScrollBar();
    EXPECT_FALSE(pBar->IsWindowVisible());
    m_container.SetScrollParams(0, 100, 0, 10);
    EXPECT_TRUE(pBar->IsWindowVisible()) << "setting the values shows the bar again";
}

TEST_F(ScrollContainerWndTest, TheParamsSetOnlyWhatTheyName)
{
    // The -1 in third place leaves the position alone, so it remains 0 while range and page are
    // set.
    m_container.SetScrollParams(0, 100, -1, 10);
    SCROLLINFO info = m_container.BarInfo();
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 100);
    EXPECT_EQ(info.nPage, 10u);
    EXPECT_EQ(info.nPos, 0);
    EXPECT_EQ(m_container.RangeMax(), 100);
    EXPECT_EQ(m_container.PageSize(), 10);

    // Now only the position is named: -1 keeps both ends of the range and a page of 0 keeps the
    // page of 10.
    m_container.SetScrollParams(-1, -1, 5, 0);
    info = m_container.BarInfo();
    EXPECT_EQ(info.nPos, 5);
    EXPECT_EQ(info.nMax, 100);
    EXPECT_EQ(info.nPage, 10u);
    EXPECT_EQ(m_container.RangeMax(), 100);
    EXPECT_EQ(m_container.PageSize(), 10);
    EXPECT_EQ(m_container.GetScrollPos(), 5);

    // The range needs both ends. A minimum of 0 with a maximum of -1 changes neither, and a page
    // of -1 is ignored just like 0.
    m_container.SetScrollParams(0, -1, 7, -1);
    info = m_container.BarInfo();
    EXPECT_EQ(info.nPos, 7);
    EXPECT_EQ(info.nMax, 100) << "one end of -1 leaves the range";
    EXPECT_EQ(info.nPage, 10u);
    EXPECT_EQ(m_container.RangeMax(), 100);
    EXPECT_EQ(m_container.PageSize(), 10);
}

// Page 10, maximum 100: a page right stops where the last page fits, a page
// left at 0, and a thumb past the maximum is dropped.
TEST_F(ScrollContainerWndTest, ScrollCodesMoveThePositionAndRepaintTheParent)
{
    // The last position at which a full page fits is 100 - 10 + 1 = 91, so a page right from 85
    // stops there instead of at 95, while from 80 it reaches 90. Codes 7 and 6 move by one. The
    // last two columns are the container's position and the bar's.
    struct Case {
        const char* name;
        int from;
        UINT code;
        UINT thumb;
        int position;
        int bar;
    } cases[] = {
        {"page right near the end", 85, SB_PAGERIGHT, 0, 91, 91},
        {"page right with room", 80, SB_PAGERIGHT, 0, 90, 90},
        {"page left past 0", 5, SB_PAGELEFT, 0, 0, 0},
        {"thumb", 20, SB_THUMBPOSITION, 40, 40, 40},
        {"thumb past the maximum", 20, SB_THUMBPOSITION, 150, 20, 20},
        {"step right at the last page", 91, 7, 0, 91, 91},
        {"step right", 30, 7, 0, 31, 31},
        {"step left", 30, 6, 0, 29, 29},
        {"step left at 0: stored, bar left", 0, 6, 0, 0, 0},
        {"line right is no step", 30, SB_LINERIGHT, 0, 30, 30},
    };
    for (const Case& c : cases) {
        m_container.SetScrollParams(0, 100, -1, 10);
        // The parameters above leave the position alone, so each row is brought to its start by a
        // thumb message, which carries the position in the high word.
        m_container.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, c.from), 0);
        ASSERT_EQ(m_container.GetPosition(), c.from) << c.name;
        // Pending repaints are worked off before the counter is cleared; otherwise the move to the
        // start would be counted too.
        PumpUntilIdle();
        m_parent.m_nErased = 0;
        m_container.SendMessage(WM_HSCROLL, MAKEWPARAM(c.code, c.thumb), 0);
        EXPECT_EQ(m_container.GetPosition(), c.position) << c.name;
        EXPECT_EQ(m_container.GetScrollPos(), c.bar) << c.name;
        PumpUntilIdle();
        // The parent is repainted even in rows where the position does not change, such as the
        // dropped thumb.
        EXPECT_GT(m_parent.m_nErased, 0) << c.name;
    }
}

// Left for a person to look at: the bar over colour 20, thumb at 40 of 100.
TEST_F(ScrollContainerWndTest, ThePictureShowsTheBarOverTheBackground)
{
    CColorSet* pColors = GetColorSetOf(&m_container);
    ASSERT_NE(pColors, nullptr);
    const int cx = 240;
    const int cy = 40;
    const int nBar = 16;
    m_container.MoveWindow(0, 0, cx, nBar);
    m_container.SetScrollParams(0, 100, 40, 10);
    CClientDC screen(&m_container);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, cx, cy));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const COLORREF crBack = pColors->GetColor(20);
    // The whole bitmap gets one colour first, so that any pixel of another colour can be counted
    // as part of the bar.
    dc.FillSolidRect(0, 0, cx, cy, crBack);
    // The origin moves down by (40 - 16) / 2 = 12, which centres the bar in rows 12 to 27. It goes
    // back to 0 afterwards because GetPixel also works in logical coordinates.
    dc.SetViewportOrg(0, (cy - nBar) / 2);
    m_container.PrintScrollBar(&dc);
    dc.SetViewportOrg(0, 0);
    QImage image(cx, cy, QImage::Format_RGB32);
    int nBarPixels = 0;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            const COLORREF cr = dc.GetPixel(x, y);
            nBarPixels += cr != crBack ? 1 : 0;
            // COLORREF and QRgb order their channels differently, so each colour is taken apart
            // and put together again.
            image.setPixel(x, y, qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr)));
        }
    dc.SelectObject(pOld);
    EXPECT_EQ(dc.GetPixel(0, 0), crBack);
    // At least half of the bar's 240 * 16 = 3840 pixels, that is more than 1920, must differ from
    // the background.
    EXPECT_GT(nBarPixels, cx * nBar / 2) << "the bar was drawn";
    EXPECT_TRUE(image.save(QString::fromStdString(zultest::ArtifactFile("app/scroll-container.png")), "PNG"));
}
