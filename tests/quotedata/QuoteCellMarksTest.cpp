/*
 * Draws quote cells into a small off-screen canvas and checks them by counting pixels of exact
 * colours, along with the rectangles and strings the drawing functions hand back. The fixture owns
 * the font, the canvas and the colour table that the tests share. Each drawing starts from a
 * cleared canvas, so a count speaks for the last call alone. Expected positions come either from
 * text measured in the same font or from the fixed margins of a 120 by 20 cell.
 */
#include "quotedata/QuoteCellMarks.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/quotedata/CellPixels.h"

#include <gtest/gtest.h>

using zultest::CCellCanvas;
using zultest::CIndexColors;

namespace {

// Pixels are told apart by exact value, so every ink in a drawing needs a colour of its own. These
// differ by a single step of blue, which is enough for counting but not for the eye in a saved
// image.
constexpr COLORREF kNormal = RGB(0, 0, 1);
constexpr COLORREF kUp = RGB(0, 0, 2);
constexpr COLORREF kDown = RGB(0, 0, 3);

class QuoteCellMarksTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // A negative height asks for a character height of 12 rather than a line height of 12. The
        // tests measure marks through Width() instead of assuming pixels, so they follow whatever
        // metrics the font gives.
        m_pFont = std::make_unique<CFontRef>(CreateFont(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "DejaVu Sans"));
        m_pCanvas = std::make_unique<CCellCanvas>(120, 20);
    }
    void TearDown() override
    {
        // The canvas and font go before the base class is torn down. Left to the member
        // destructors, they would outlive it, because the fixture object is destroyed only after
        // TearDown().
        m_pCanvas.reset();
        m_pFont.reset();
        CHeadlessDesktop::TearDown();
    }
    // Clears, draws one mark and returns the rectangle left over for the text. The canvas keeps
    // the mark afterwards, so a Count() that follows a Mark() call inspects that call's pixels.
    CRect Mark(int nState, int nPrice, int nCompare, int nAuth = EXCHAUTH_REALTIME, BOOL bMarkFlag = TRUE,
               CRect rc = CRect(0, 0, 120, 20))
    {
        m_pCanvas->Clear();
        return DrawQuoteStateMark(m_pCanvas->DC(), m_pFont.get(), &m_colors, rc, nState, 0, nPrice, nCompare, kNormal,
            kUp, kDown, 0, nAuth, TRUE, bMarkFlag, -1);
    }
    // Measures with the font and device context used for drawing, so room computed from it can be
    // compared to the pixel.
    int Width(const CString& str) { return m_pFont->CalcTextSizeCached(m_pCanvas->DC(), str).cx; }

    std::unique_ptr<CFontRef> m_pFont;
    std::unique_ptr<CCellCanvas> m_pCanvas;
    CIndexColors m_colors;
};

} // namespace

TEST_F(QuoteCellMarksTest, TheMarkOfTheStateOrTheTickSitsAtTheRightAndNarrowsTheText)
{
    // States are character codes, so '2' is 50 in a failure message, while 0 stands for no state
    // and lets the two prices decide. kBlank as the ink means that no mark is expected.
    struct Case {
        int nState;
        int nPrice;
        int nCompare;
        int nAuth;
        COLORREF crInk;
    } cases[] = {
        {'1', 0, 0, EXCHAUTH_REALTIME, kNormal},
        {'2', 0, 0, EXCHAUTH_REALTIME, CIndexColors::Of(470)},
        {'4', 0, 0, EXCHAUTH_REALTIME, CIndexColors::Of(474)},
        {'7', 0, 0, EXCHAUTH_REALTIME, CIndexColors::Of(474)},
        {'9', 0, 0, EXCHAUTH_REALTIME, CIndexColors::Of(474)},
        {0, 105, 100, EXCHAUTH_REALTIME, kUp},
        {0, 95, 100, EXCHAUTH_REALTIME, kDown},
        {0, 100, 100, EXCHAUTH_REALTIME, kNormal},
        // Without a price to compare no arrow.
        {0, 100, 0, EXCHAUTH_REALTIME, CCellCanvas::kBlank},
        // The data's kind comes before any state.
        {'2', 0, 0, EXCHAUTH_EOD, CIndexColors::Of(546)},
        {'4', 0, 0, EXCHAUTH_DELAY, CIndexColors::Of(545)},
    };
    zultest::CCellSheet sheet(120, static_cast<int>(std::size(cases)), 20);
    for (const Case& c : cases) {
        const CRect rcText = Mark(c.nState, c.nPrice, c.nCompare, c.nAuth);
        // Added before the checks, so the case that expects no ink and leaves the loop early still
        // gets its place in the saved image.
        sheet.Add(m_pCanvas.get());
        EXPECT_EQ(rcText.left, 0);
        // This holds for the case without an arrow too: the text is narrowed even when nothing is
        // drawn beside it.
        EXPECT_LT(rcText.right, 119) << c.nState;
        if (c.crInk == CCellCanvas::kBlank) {
            // TRUE inverts the count to pixels that are not blank, so 0 means an untouched canvas.
            EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
            continue;
        }
        EXPECT_GT(m_pCanvas->Count(c.crInk, CRect(rcText.right, 0, 120, 20)), 0) << c.nState << " " << c.nPrice;
        // Equal counts over the whole cell and over the strip right of the text prove that no mark
        // pixel strays into the text's room.
        EXPECT_EQ(m_pCanvas->Count(c.crInk), m_pCanvas->Count(c.crInk, CRect(rcText.right, 0, 120, 20)))
            << "only in the mark's room";
    }
    EXPECT_TRUE(sheet.Save("quotedata/cells-marks.png"));
    // A "*" state without the mark flag keeps a mark's room and draws nothing.
    EXPECT_EQ(Mark('4', 0, 0, EXCHAUTH_REALTIME, FALSE).right, 119 - Width("s"));
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
    // A mark that does not fit leaves the rectangle and draws nothing.
    EXPECT_EQ(Mark('2', 0, 0, EXCHAUTH_REALTIME, TRUE, CRect(0, 0, 3, 20)), CRect(0, 0, 3, 20));
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
}

// The strip has twelve boxes, each as wide as "s", and is filled from its left end. In a string of
// thirteen it is the final letter that gets no box.
TEST_F(QuoteCellMarksTest, TrendStringsDrawOnlyTheirLastTwelveMarksAndNeverTheirLetters)
{
    const int w = Width("s");
    const CRect rc(0, 0, 120, 20);
    // Thirteen marks: the boxes start 12 marks left of the right edge, so the
    // thirteenth would pass it.
    m_pCanvas->Clear();
    EXPECT_EQ(DrawTrendMarks(m_pCanvas->DC(), m_pFont.get(), rc, "UUUUUUUUUUUUD", kNormal, kUp, kDown), "");
    EXPECT_GT(m_pCanvas->Count(kUp), 0);
    // The D is the thirteenth letter, so a single pixel of its colour would mean that a box was
    // drawn past the right edge.
    EXPECT_EQ(m_pCanvas->Count(kDown), 0);
    EXPECT_EQ(m_pCanvas->Count(kUp, CRect(0, 0, 120 - 12 * w, 20)), 0);

    m_pCanvas->Clear();
    DrawTrendMarks(m_pCanvas->DC(), m_pFont.get(), rc, "DEXU", kNormal, kUp, kDown);
    // Box i covers x + i * w up to x + (i + 1) * w. If w were 7, x would be 36 and D, E, X and U
    // would take the boxes starting at 36, 43, 50 and 57. A short string starts at the same x as a
    // full one and is not moved to the right edge.
    const int x = 120 - 12 * w;
    EXPECT_GT(m_pCanvas->Count(kDown, CRect(x, 0, x + w, 20)), 0);
    EXPECT_GT(m_pCanvas->Count(kNormal, CRect(x + w, 0, x + 2 * w, 20)), 0);
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, CRect(x + 2 * w, 0, x + 3 * w, 20), TRUE), 0)
        << "an unknown letter leaves its box empty";
    // U is still found in the fourth box, so an unknown letter uses up its place instead of
    // pulling later marks to the left.
    EXPECT_GT(m_pCanvas->Count(kUp, CRect(x + 3 * w, 0, x + 4 * w, 20)), 0);
}

TEST_F(QuoteCellMarksTest, RatioBarsSplitAtTheLeftShare)
{
    constexpr COLORREF kLeft = RGB(0, 0, 11);
    constexpr COLORREF kRight = RGB(0, 0, 12);
    constexpr COLORREF kBack = RGB(0, 0, 13);
    const CRect rc(0, 0, 120, 20);
    struct Case {
        double dLeft;
        double dRight;
        bool bLeft;
        bool bRight;
        bool bFilled;
    } cases[] = {
        {100, 0, true, false, false},
        {0, 100, false, true, false},
        {25, 75, true, true, false},
        {0, 0, false, false, true},
    };
    for (const Case& c : cases) {
        m_pCanvas->Clear();
        DrawRatioBar(m_pCanvas->DC(), rc, kLeft, c.dLeft, kRight, c.dRight, kBack, FALSE);
        // A share of 0 must leave no sliver of its colour, which is why presence is compared in
        // both directions.
        EXPECT_EQ(m_pCanvas->Count(kLeft) > 0, c.bLeft) << c.dLeft;
        EXPECT_EQ(m_pCanvas->Count(kRight) > 0, c.bRight) << c.dLeft;
        // The border, and the whole bar when both shares are 0.
        EXPECT_EQ(m_pCanvas->Count(kBack), c.bFilled ? 116 * 13 : 2 * 116 + 2 * 11) << c.dLeft;
    }
    m_pCanvas->Clear();
    DrawRatioBar(m_pCanvas->DC(), rc, kLeft, 25, kRight, 75, kBack, FALSE);
    const int nSplit = m_pCanvas->FirstColumnOf(kRight);
    // The left share is 2500 ten-thousandths: 115 * 2500 / 10000.0 is 28.75, plus 3 is 31.75, cut
    // to column 31. The cut comes after the addition, and rounding instead would give 32.
    EXPECT_EQ(nSplit, static_cast<int>(115 * 2500 / 10000.0 + 3));
    // Narrower than its border: nothing.
    m_pCanvas->Clear();
    // The 120-pixel cell loses 4 pixels of width to its margins, so a cell 4 pixels wide has
    // nothing left for a bar.
    DrawRatioBar(m_pCanvas->DC(), CRect(0, 0, 4, 20), kLeft, 25, kRight, 75, kBack, FALSE);
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
}

TEST_F(QuoteCellMarksTest, TheEarlierFormsKeepTheRoomAndTellTheDataKindOnlyInTradingHours)
{
    const CRect rc(0, 0, 120, 20);
    // Same contract as Mark(): clear first, then draw, so the counts below belong to the latest
    // call.
    auto mark2 = [&](int nState, int nPrice, int nCompare, int nAuth, BOOL bMarkFlag) {
        m_pCanvas->Clear();
        return DrawQuoteStateMark2(m_pCanvas->DC(), m_pFont.get(), &m_colors, rc, nState, nPrice, nCompare, kNormal,
            kUp, kDown, 0, nAuth, 0, bMarkFlag);
    };
    // States 4 and 9 without the mark flag keep the room of their mark and draw nothing.
    EXPECT_EQ(mark2('4', 0, 0, EXCHAUTH_REALTIME, FALSE).right, 119 - Width("*"));
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
    EXPECT_EQ(mark2('9', 0, 0, EXCHAUTH_REALTIME, FALSE).right, 119 - Width("#"));
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
    mark2('4', 0, 0, EXCHAUTH_REALTIME, TRUE);
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(474)), 0);
    // State 7 shows "*" whatever the flag.
    mark2('7', 0, 0, EXCHAUTH_REALTIME, FALSE);
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(474)), 0);
    // In trading hours end-of-day data shows "e"; with no state the tick arrow shows.
    mark2('1', 0, 0, EXCHAUTH_EOD, TRUE);
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(546)), 0);
    const CRect rcArrow = mark2(0, 105, 100, EXCHAUTH_EOD, TRUE);
    // The data kind is the same as in the call before, but without a state its mark must give way
    // to the arrow.
    EXPECT_EQ(m_pCanvas->Count(CIndexColors::Of(546)), 0);
    EXPECT_GT(m_pCanvas->Count(kUp, CRect(rcArrow.right, 0, 120, 20)), 0);

    const int w = Width("s");
    m_pCanvas->Clear();
    EXPECT_EQ(DrawTrendMarks2(m_pCanvas->DC(), m_pFont.get(), rc, "UUUUUUUUUUUUD", kNormal, kUp, kDown), "");
    EXPECT_GT(m_pCanvas->Count(kUp), 0);
    EXPECT_EQ(m_pCanvas->Count(kDown), 0);
    EXPECT_EQ(m_pCanvas->Count(kUp, CRect(0, 0, 120 - 12 * w, 20)), 0);

    constexpr COLORREF kLeft = RGB(0, 0, 11);
    constexpr COLORREF kRight = RGB(0, 0, 12);
    constexpr COLORREF kBack = RGB(0, 0, 13);
    m_pCanvas->Clear();
    DrawRatioBar2(m_pCanvas->DC(), rc, kLeft, 100, kRight, 0, kBack, FALSE);
    EXPECT_GT(m_pCanvas->Count(kLeft), 0);
    EXPECT_EQ(m_pCanvas->Count(kRight), 0);
    // Same geometry as DrawRatioBar: a box of 116 by 13 with 254 frame pixels, or 1508 when both
    // shares are 0.
    EXPECT_EQ(m_pCanvas->Count(kBack), 2 * 116 + 2 * 11) << "a one-pixel frame";
    m_pCanvas->Clear();
    DrawRatioBar2(m_pCanvas->DC(), rc, kLeft, 0, kRight, 0, kBack, FALSE);
    EXPECT_EQ(m_pCanvas->Count(kBack), 116 * 13);
}

TEST_F(QuoteCellMarksTest, TwoCharacterNamesAreSpreadByAWholeIdeographicSpace)
{
    CStockKey share;
    BaseAttr attr {};
    attr.m_nSymbolType = 1;
    share.SetAttr(attr);
    CStockKey future;
    // Only the symbol type differs between the two keys, so it alone decides whether the name is
    // spread.
    attr.m_nSymbolType = 5;
    future.SetAttr(attr);
    struct Case {
        CStockKey* pKey;
        const char* pszName;
        BOOL bSpread;
        const char* pszShown;
    } cases[] = {
        {&share, "鴻海", TRUE, "鴻\xE3\x80\x80海"},
        {&share, "鴻海", FALSE, "鴻海"},
        {&future, "鴻海", TRUE, "鴻海"},
        {nullptr, "鴻海", TRUE, "鴻海"},
        {&share, "台積電", TRUE, "台積電"},
        // Four bytes are not two full-width characters.
        {&share, "ABCD", TRUE, "ABCD"},
    };
    for (const Case& c : cases) {
        // DrawSymbolName rewrites the string it is given, so each case needs a fresh copy. The
        // inserted space is U+3000, three bytes in UTF-8, which turns the six bytes of a spread
        // name into nine.
        CString strName = c.pszName;
        m_pCanvas->Clear();
        DrawSymbolName(m_pCanvas->DC(), c.pKey, 2, CRect(0, 0, 120, 20), &strName, DT_LEFT, c.bSpread);
        EXPECT_STREQ(strName.GetString(), c.pszShown) << c.pszName;
        EXPECT_GT(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
    }
}

TEST_F(QuoteCellMarksTest, SignedAndRangeBarsStayInsideTheirRangeAndNeverDivideByAnEmptyOne)
{
    constexpr COLORREF kPos = RGB(0, 0, 21);
    constexpr COLORREF kNeg = RGB(0, 0, 22);
    constexpr COLORREF kBack = RGB(0, 0, 23);
    constexpr COLORREF kInk = RGB(0, 0, 24);
    const CRect rc(0, 0, 120, 20);
    // The bars' room: 2, 4, 2 and 5 pixels in.
    const int nRoom = 116 * 11;
    // Without rows the range is empty: the signed bar shows its background
    // and the sign of a value beyond it, never a bar.
    struct Case {
        int nValue;
        bool bSign;
    } signedCases[] = {{0, false}, {-40, true}, {40, true}};
    for (const Case& c : signedCases) {
        m_pCanvas->Clear();
        // The sign is drawn in the text colour of the device context, as no parameter carries it;
        // a separate ink lets it be counted apart from bar and background.
        m_pCanvas->DC()->SetTextColor(kInk);
        DrawSignedBarCell(m_pCanvas->DC(), NULL, rc, kPos, kNeg, c.nValue, kBack);
        EXPECT_EQ(m_pCanvas->Count(kPos) + m_pCanvas->Count(kNeg), 0) << c.nValue;
        EXPECT_EQ(m_pCanvas->Count(kInk) > 0, c.bSign) << c.nValue;
        EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, CRect(2, 4, 118, 15)), 0) << "background fills the room";
    }
    // A missing value or a cell narrower than the margins draws nothing.
    for (const CRect& rcCell : {CRect(0, 0, 4, 20), rc}) {
        m_pCanvas->Clear();
        // Each cell tests one reason alone: the narrow one gets an ordinary 5, the full-sized one
        // the smallest int, which marks a missing value. Unlike a value of 0, neither paints even
        // the background.
        DrawSignedBarCell(m_pCanvas->DC(), NULL, rcCell, kPos, kNeg, rcCell == rc ? static_cast<int>(0x80000000) : 5,
            kBack);
        EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
    }

    // Beyond an empty range the range bar fills its whole room with the sign.
    for (int nValue : {7, -7}) {
        m_pCanvas->Clear();
        m_pCanvas->DC()->SetTextColor(kInk);
        DrawRangeBarCell(m_pCanvas->DC(), NULL, rc, kPos, kNeg, nValue);
        // Half the room, 638 of 1276 pixels, is the threshold because the sign covers part of the
        // bar. The fill is kPos for -7 as well as for 7.
        EXPECT_GT(m_pCanvas->Count(kPos), nRoom / 2) << nValue;
        // Equal counts show that the bar stays inside the margins.
        EXPECT_EQ(m_pCanvas->Count(kPos, CRect(0, 0, 120, 20)), m_pCanvas->Count(kPos, CRect(2, 4, 118, 15)));
        EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, CRect(2, 4, 118, 15)), 0) << nValue;
        EXPECT_GT(m_pCanvas->Count(kInk), 0) << nValue;
    }
    // A value of 0 is no bar.
    m_pCanvas->Clear();
    // DrawSignedBarCell still paints its background for 0; this bar takes no background colour and
    // leaves the cell untouched.
    DrawRangeBarCell(m_pCanvas->DC(), NULL, rc, kPos, kNeg, 0);
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
}
