// The K-line pane's inspection strip: its bands, where an item's texts go,
// and what it paints over the main window's colours.
#include "tools/ExamineWnd.h"

#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "platform/user/WindowTable.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three distinct colours, so that finding one of them in a rectangle tells which group of items
// was painted there.
const COLORREF kCaption = RGB(10, 200, 30);
const COLORREF kBottom = RGB(200, 20, 210);
const COLORREF kSub = RGB(30, 40, 250);

class ExamineWndTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_pStrip = new CInspectWnd;
        ASSERT_TRUE(m_pStrip->Create(m_pFrame));
        m_pStrip->SetWindowPos(NULL, 0, 0, 160, 400, SWP_SHOWWINDOW);
        m_pStrip->BringWindowToTop();
        ASSERT_TRUE(GetFontMgr2()->GetDefaultFontRef(15, &m_pFont));
    }
    // The strip goes before the frame it was created in. The mode is put back to 0 here as well,
    // since the layout test switches it to 2 and a failed assertion would leave that test before
    // its own reset.
    void TearDown() override
    {
        m_pStrip->DestroyWindow();
        delete m_pStrip;
        m_pFrame->SetDispMode(0);
        CMainFrameFixture::TearDown();
    }
    COLORREF Color(int n) { return m_pFrame->GetColorSet()->GetColor(n) & 0xFFFFFF; }
    COLORREF At(int x, int y) { return ZulWindowPixel(m_pStrip->GetSafeHwnd(), x, y) & 0xFFFFFF; }
    // Whether the colour is drawn anywhere in the rectangle.
    bool Painted(const CRect& rc, COLORREF cr)
    {
        // The strip is printed into a bitmap, so the answer does not depend on what the screen
        // shows. The match is exact, and the rectangle's right and bottom edges are left out.
        // Without a bitmap the answer is false.
        CClientDC screen(m_pStrip);
        CDC mem;
        CBitmap bitmap;
        if (!mem.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, 160, 400))
            return false;
        CBitmap* pOld = mem.SelectObject(&bitmap);
        m_pStrip->Print(&mem, 1);
        bool bFound = false;
        for (int y = rc.top; y < rc.bottom && !bFound; ++y)
            for (int x = rc.left; x < rc.right && !bFound; ++x)
                bFound = (mem.GetPixel(x, y) & 0xFFFFFF) == cr;
        // The bitmap is declared after the DC and so destroyed first; it must be out of the DC by
        // then, because GDI does not delete a selected bitmap.
        mem.SelectObject(pOld);
        return bFound;
    }
    // Unlike Painted this reads the window itself. UpdateWindow paints before it returns, so the
    // pixel comes from the current lines and layout.
    COLORREF Shown(int x, int y)
    {
        m_pStrip->Invalidate(FALSE);
        m_pStrip->UpdateWindow();
        return At(x, y);
    }
    // A title, four summary items, two for the bottom band; the overlays; one
    // line per sub-chart.
    CInspectLines Lines(int nSubCharts)
    {
        CInspectLines lines(2);
        lines[0].emplace_back("Date", "2024/06/03", kCaption, "");
        for (LPCSTR psz : {"O", "H", "L", "C"})
            lines[0].emplace_back(psz, "600", kCaption, "");
        lines[0].emplace_back("Chg", "5", kBottom, "");
        lines[0].emplace_back("Vol", "9", kBottom, "");
        // The marks U, D and N select colours 28, 29 and 21, which the painting test looks for.
        lines[1].emplace_back("MA5", "598", kCaption, "U");
        lines[1].emplace_back("MA10", "590", kCaption, "D");
        lines[1].emplace_back("MA20", "580", kCaption, "N");
        for (int i = 0; i < nSubCharts; ++i) {
            std::vector<CInspectItem>& line = lines.emplace_back();
            // An item without a value is painted as a heading, in colour 299.
            line.emplace_back("KD", "", kSub, "");
            line.emplace_back("K", "50", kSub, "");
        }
        return lines;
    }
    // nLines counts the sub-chart lines alone and need not match the rectangles: with bMain the
    // first rectangle belongs to the main section, so two rectangles leave room for one sub-chart
    // line.
    void Lay(const std::vector<CRect>& subCharts, int nLines, BOOL bMain = TRUE)
    {
        m_pStrip->ShowMainSection(bMain);
        m_pStrip->SetLayout(subCharts);
        m_pStrip->SetLines(Lines(nLines));
    }

    CInspectWnd* m_pStrip = nullptr;
    CFontRef* m_pFont = nullptr;
};

TEST_F(ExamineWndTest, TheLayoutHasATitleBandASectionPerSubChartAndABottomBand)
{
    // The rectangles are 500 wide while the strip is 160: their top and bottom are taken over, the
    // width is the strip's own.
    const std::vector<CRect> subCharts = {{0, 30, 500, 200}, {0, 202, 500, 300}};
    for (const int nMode : {0, 2}) {
        m_pFrame->SetDispMode(nMode);
        m_pStrip->SetLayout(subCharts);
        // The title band ends 2 pixels above the first section, 30 - 2 = 28. In mode 0 the bottom
        // band starts 2 below the last one, 300 + 2 = 302.
        EXPECT_EQ(m_pStrip->GetTitleBand(), CRect(0, 0, 160, 28)) << nMode;
        ASSERT_EQ(m_pStrip->GetSections().size(), 2u);
        EXPECT_EQ(m_pStrip->GetSections()[0], CRect(0, 30, 160, 200));
        EXPECT_EQ(m_pStrip->GetSections()[1], CRect(0, 202, 160, 300));
        EXPECT_EQ(m_pStrip->GetBottomBand(), CRect(0, nMode == 2 ? 300 : 302, 160, 400)) << "borderless: no gap";
    }
    m_pFrame->SetDispMode(0);
    m_pStrip->SetLayout({});
    EXPECT_EQ(m_pStrip->GetSections().size(), 2u) << "no sub-charts changes nothing";
    // No SetLayout follows the move, so the strip must work out its sections again from the layout
    // it keeps.
    m_pStrip->MoveWindow(0, 0, 120, 400);
    EXPECT_EQ(m_pStrip->GetSections()[1], CRect(0, 202, 120, 300)) << "the width follows the strip";
}

TEST_F(ExamineWndTest, AnItemsCaptionGoesLeftAndItsValueWithTheMarkRight)
{
    CClientDC dc(m_pStrip);
    const CRect rcArea(10, 20, 150, 120);
    const int nHeight = m_pFont->GetHeight();
    const int u = m_pFont->CalcTextSizeCached(&dc, "9").cx / 4;
    const CSize caption = m_pFont->CalcTextSizeCached(&dc, "MA5");
    const CSize value = m_pFont->CalcTextSizeCached(&dc, "598.5");
    const CSize mark = m_pFont->CalcTextSizeCached(&dc, "U");

    CInspectWnd::CItemPlace place = CInspectWnd::LayoutItem(&dc, m_pFont, rcArea, FALSE, {"MA5", "598.5", 0, "U"});
    EXPECT_EQ(place.rcLine, CRect(10, 20, 150, 20 + nHeight));
    // Texts stay 2 pixels inside the area: 10 + 2 = 12 on the left, 150 - 2 = 148 on the right.
    EXPECT_EQ(place.rcCaption, CRect(12, 20, 12 + caption.cx, 20 + nHeight));
    // Worked back from the right edge: first the mark, then a gap of a quarter digit, then the
    // value. Without a mark the gap goes too.
    const int nValueLeft = 148 - mark.cx - u - value.cx;
    EXPECT_EQ(place.rcValue, CRect(nValueLeft, 20, nValueLeft + value.cx, 20 + nHeight));
    EXPECT_EQ(place.rcMark, CRect(nValueLeft + value.cx + u, 20, 148, 20 + nHeight));

    place = CInspectWnd::LayoutItem(&dc, m_pFont, rcArea, TRUE, {"MA5", "598.5", 0, ""});
    EXPECT_EQ(place.rcLine, CRect(10, 120 - nHeight, 150, 120)) << "from the bottom";
    EXPECT_EQ(place.rcValue, CRect(148 - value.cx, 120 - nHeight, 148, 120));
    EXPECT_EQ(place.rcMark.left, 148);

    place = CInspectWnd::LayoutItem(&dc, m_pFont, rcArea, FALSE, {"KD", "", 0, ""});
    EXPECT_EQ(place.rcCaption, CRect(12, 20, 148, 20 + nHeight)) << "a caption alone takes the line";
    EXPECT_TRUE(place.rcValue.IsRectEmpty());

    // Too wide: the value starts at the caption's end and is cut at the
    // line's end, so it does not fit and is not drawn.
    place = CInspectWnd::LayoutItem(&dc, m_pFont, CRect(10, 20, 60, 120), FALSE, {"MA5", "598.5598.5", 0, ""});
    EXPECT_EQ(place.rcValue.left, place.rcCaption.right);
    EXPECT_EQ(place.rcValue.right, 58);
    EXPECT_LT(place.rcValue.Width(), m_pFont->CalcTextSizeCached(&dc, "598.5598.5").cx);

    place = CInspectWnd::LayoutItem(&dc, m_pFont, CRect(10, 20, 150, 26), FALSE, {"MA5", "1", 0, ""});
    EXPECT_EQ(place.rcLine.Height(), 6) << "no taller than the area";
    EXPECT_TRUE(CInspectWnd::LayoutItem(&dc, m_pFont, CRect(), FALSE, {"MA5", "1", 0, ""}).rcLine.IsRectEmpty());
}

TEST_F(ExamineWndTest, TheStripPaintsFramesValuesMarksHeadingsAndTheBottomBand)
{
    const std::vector<CRect> subCharts = {{0, 30, 160, 250}, {0, 252, 160, 300}};
    // Inset by 2 from the bottom band (302 to 400) and the sub-chart (252 to 300), so that a frame
    // pixel cannot count as an item's.
    const CRect rcBottom(2, 304, 158, 398);
    const CRect rcSub(2, 254, 158, 298);
    Lay(subCharts, 0);
    m_pStrip->SetLines({});
    EXPECT_EQ(Shown(0, 100), Color(70)) << "the strip's frame, on the screen";
    EXPECT_TRUE(Painted(CRect(0, 100, 1, 101), Color(70)));
    EXPECT_TRUE(Painted(CRect(5, 30, 6, 31), Color(70))) << "the main section's frame";
    EXPECT_TRUE(Painted(CRect(5, 302, 6, 303), Color(70))) << "the bottom band's frame";
    EXPECT_FALSE(Painted(CRect(1, 1, 159, 399), kCaption)) << "no lines";

    Lay(subCharts, 1);
    EXPECT_TRUE(Painted(CRect(2, 2, 158, 28), kCaption)) << "the title";
    EXPECT_TRUE(Painted(CRect(2, 32, 158, 248), Color(28))) << "up";
    EXPECT_TRUE(Painted(CRect(2, 32, 158, 248), Color(29))) << "down";
    EXPECT_TRUE(Painted(CRect(2, 32, 158, 248), Color(21))) << "unchanged";
    EXPECT_TRUE(Painted(rcBottom, kBottom)) << "items 5 and 6";
    EXPECT_FALSE(Painted(CRect(2, 32, 158, 248), kBottom));
    EXPECT_TRUE(Painted(rcSub, Color(299))) << "the heading";
    EXPECT_TRUE(Painted(rcSub, kSub));
    Shown(0, 0);
    SaveWindowPng(m_pStrip->GetSafeHwnd(), "tools/inspect-strip");

    Lay(subCharts, 1, FALSE);
    EXPECT_TRUE(Painted(CRect(2, 32, 158, 248), Color(299))) << "line 2 in the top section";
    EXPECT_FALSE(Painted(CRect(2, 32, 158, 248), Color(28)));
    EXPECT_FALSE(Painted(rcSub, Color(299)));
    Shown(0, 0);
    SaveWindowPng(m_pStrip->GetSafeHwnd(), "tools/inspect-strip-nomain");

    // The main section leaves one rectangle for two sub-chart lines: no heading is drawn at all,
    // not even the first.
    Lay(subCharts, 2);
    EXPECT_FALSE(Painted(CRect(1, 1, 159, 399), Color(299))) << "fewer sections than sub-chart lines";

    m_pStrip->SendMessage(0x605);
    EXPECT_TRUE(m_pStrip->GetLines().empty());
}

TEST_F(ExamineWndTest, AValueTooWideForTheStripIsLeftOut)
{
    Lay({{0, 30, 160, 250}}, 0);
    CInspectLines lines(2);
    lines[0].emplace_back("", "", kCaption, "");
    lines[1].emplace_back("MA", CString('8', 60), kBottom, "");
    m_pStrip->SetLines(lines);
    // Right of the caption, where the value would be.
    const CRect rcValue(60, 32, 158, 248);
    EXPECT_TRUE(Painted(CRect(2, 32, 60, 248), kBottom)) << "the caption";
    EXPECT_FALSE(Painted(rcValue, kBottom));
    // The same rectangle is found painted with a short value, which shows that it covers the place
    // where the value goes.
    lines[1][0].strValue = "8";
    m_pStrip->SetLines(lines);
    EXPECT_TRUE(Painted(rcValue, kBottom));
}

} // namespace
