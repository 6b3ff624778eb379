/*
 * Checks what CTickChildWnd gives the panes built on it: sums of two volumes over a sliding
 * sixteen minutes, minute statistics, a three-part ratio bar and repainting on quote data. The
 * minute tests feed records through a subclass and read the sums back from the newest one. The
 * drawing tests paint into a memory bitmap and compare single pixels with the colour set, so
 * nothing on the screen affects them. The last test needs real, visible windows, because it looks
 * at their update regions.
 */
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickNewsWnd.h"

#include "base/ColorSet.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

// The base with its minute list open to the test.
class CMinuteChild : public CTickChildWnd {
public:
    void Append(int nMinute, int nSide1, int nSide2)
    {
        CTickMinuteRec rec;
        rec.nMinute = nMinute;
        rec.nSide1 = nSide1;
        rec.nSide2 = nSide2;
        // The roll writes both window sums into rec, so it has to come before the push: the list
        // stores a copy, and back() would otherwise carry no sums.
        RollMinuteWindow(rec);
        m_arrMinute.push_back(rec);
    }
};

TEST(TickChildMinuteWindowTest, SumsTheSixteenMinutesEndingWithEachRecord)
{
    CMinuteChild child;
    child.Append(32400, 10, 1);
    child.Append(32460, 5, 2);
    child.Append(32520, 1, 0);
    EXPECT_EQ(child.GetMinuteRecs().back().nWindowSide1, 16);
    EXPECT_EQ(child.GetMinuteRecs().back().nWindowSide2, 3);
    // Sixteen minutes after the first, its slot is reused: its volumes leave the sums.
    child.Append(32400 + 16 * 60, 2, 2);
    EXPECT_EQ(child.GetMinuteRecs().back().nWindowSide1, 5 + 1 + 2);
    EXPECT_EQ(child.GetMinuteRecs().back().nWindowSide2, 2 + 2);
}

TEST(TickChildMinuteWindowTest, AGapOfMoreThanSixteenMinutesClearsTheWindow)
{
    CMinuteChild child;
    child.Append(32400, 10, 4);
    // 1200 seconds are twenty minutes, so the first record is out of range and the sums hold this
    // one alone: 3 and 7, not 13 and 11.
    child.Append(32400 + 20 * 60, 3, 7);
    EXPECT_EQ(child.GetMinuteRecs().back().nWindowSide1, 3);
    EXPECT_EQ(child.GetMinuteRecs().back().nWindowSide2, 7);
}

TEST(TickChildMinuteWindowTest, TheDayWrapCountsForward)
{
    CMinuteChild child;
    child.Append(86340, 4, 0);
    // Minute 1 (00:00:30) is two steps after 23:59 once the day wraps.
    child.Append(1, 1, 0);
    EXPECT_EQ(child.GetMinuteRecs().back().nWindowSide1, 5);
}

TEST(TickChildMinuteStatsTest, NothingWithoutARangeOrAKey)
{
    CTickChildWnd child;
    // An empty range (5 to 5) and starts at or below zero all give 0, here on a window that was
    // given no symbol.
    EXPECT_EQ(child.UpdateMinuteStats(5, 5), 0);
    EXPECT_EQ(child.UpdateMinuteStats(0, 5), 0);
    EXPECT_EQ(child.UpdateMinuteStats(-1, 5), 0);
}

class TickChildDrawTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
        m_colors.SetStyle(0);
        CClientDC screen(NULL);
        ASSERT_TRUE(m_dc.CreateCompatibleDC(&screen));
        // The bitmap is made from the screen DC: a new memory DC holds a monochrome bitmap, and
        // one compatible with that would lose the colours GetPixel compares.
        ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(&screen, 120, 30));
        m_pOld = m_dc.SelectObject(&m_bitmap);
    }
    void TearDown() override
    {
        // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
        // first.
        m_dc.SelectObject(m_pOld);
        m_dc.DeleteDC();
        m_bitmap.DeleteObject();
        CLanguagePackDesktop::TearDown();
    }
    void Bar(double p0, double p1, double p2)
    {
        // The 102 pixel width leaves 100 inside a one-pixel frame, so a percentage is also a pixel
        // count.
        CTickChildWnd::DrawRatioBar(&m_dc, &m_colors, "", "", p0, p1, p2, 0, 0, 0, TRUE, NULL, CRect(0, 0, 102, 20),
            FALSE, 1);
    }

    CColorSet m_colors;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

TEST_F(TickChildDrawTest, TheRatioBarSplitsByShareOneRowAlone)
{
    Bar(30, 0, 70);
    // Width 102: the left part ends at 1 + 100 * 30 / 100, the right starts a pixel on.
    EXPECT_EQ(m_dc.GetPixel(15, 10), m_colors.GetColor(33));
    EXPECT_EQ(m_dc.GetPixel(30, 10), m_colors.GetColor(33));
    EXPECT_EQ(m_dc.GetPixel(31, 10), m_colors.GetColor(301));
    EXPECT_EQ(m_dc.GetPixel(32, 10), m_colors.GetColor(28));
    EXPECT_EQ(m_dc.GetPixel(100, 10), m_colors.GetColor(28));
    EXPECT_EQ(m_dc.GetPixel(0, 10), m_colors.GetColor(301));
}

TEST_F(TickChildDrawTest, AnEmptyRatioBarShowsOnlyItsBackground)
{
    Bar(0, 0, 0);
    EXPECT_EQ(m_dc.GetPixel(0, 0), m_colors.GetColor(301));
    EXPECT_EQ(m_dc.GetPixel(50, 10), m_colors.GetColor(302));
}

// A kind shown only by its name has nothing a quote changes: data leaves it
// alone once it has painted, while a window that draws data repaints.
TEST_F(TickChildDrawTest, QuotesRepaintOnlyWindowsThatShowData)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
    auto* pName = new CTickNewsWnd;
    auto* pData = new CMinuteChild;
    ASSERT_TRUE(pName->CreateSubWnd(&parent, 0));
    ASSERT_TRUE(pData->CreateSubWnd(&parent, 1));
    pName->MoveWindow(0, 0, 100, 50);
    pData->MoveWindow(100, 0, 100, 50);
    PumpUntilIdle();

    pName->OnZNDataNotify(5, nullptr, TRUE);
    pData->OnZNDataNotify(5, nullptr, TRUE);
    // The pump has painted both windows, so an update region found now comes from the notice just
    // given.
    EXPECT_FALSE(::GetUpdateRect(pName->GetSafeHwnd(), NULL, FALSE));
    EXPECT_TRUE(::GetUpdateRect(pData->GetSafeHwnd(), NULL, FALSE));

    pName->DestroyWindow();
    pData->DestroyWindow();
    delete pName;
    delete pData;
    parent.DestroyWindow();
}

} // namespace
