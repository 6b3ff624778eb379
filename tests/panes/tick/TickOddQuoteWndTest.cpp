/*
 * Opens a real odd-lot quote board in a tick pane and checks its layout, hit areas, redraws,
 * colours and text fitting. OpenBoard creates and paints the board, and a test then reads the
 * geometry or the pixels left behind. Where exact prices matter, UseValueKey points the pane at
 * the fixture's m_key, which TearDown detaches again before the base fixture closes down.
 * CCellCanvas draws one cell into its own bitmap so that a colour can be counted apart from the
 * rest of the board. Layout expectations are measured with the pane's own fonts, while the
 * column-fitting tests use fixed numbers.
 */
#include "panes/tick/TickOddQuoteWnd.h"

#include "base/FontSetting.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"
#include "tests/panes/tick/ValueKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// A key whose trading state reads as its character, as the market's does.
class CStateValueKey : public CValueKey {
public:
    // Only the text of the state field changes; the returned number stays as the base gives it. A
    // state set as '5' is the number 53 and reads "5". The bounds keep zero, negative and
    // non-ASCII numbers away from the cast to a character.
    int GetFieldString(int nFieldID, CString& strText, int nMode = 0) const override
    {
        const int n = CValueKey::GetFieldString(nFieldID, strText, nMode);
        if (nFieldID == MU_FIELD_STATE && n > 0 && n < 128)
            strText = CString(static_cast<char>(n));
        return n;
    }
};

class TickOddQuoteWndTest : public CTickQuoteBoardDesktop {
protected:
    void TearDown() override
    {
        // The pane may still point at m_key, which is a member of this fixture, so it lets go of
        // the key before the base teardown. The pointer is null when no pane is open.
        if (m_pPane != NULL)
            m_pPane->UseKey(NULL);
        CTickQuoteBoardDesktop::TearDown();
    }
    CTickOddQuoteWnd* OpenBoard(int nWidth, int nHeight)
    {
        CTickOddQuoteWnd* pBoard = Open<CTickOddQuoteWnd>("2330.TW", nWidth, nHeight);
        // Paints synchronously, so the caller reads a board that has been drawn once instead of
        // one with its paint still queued.
        if (pBoard != NULL)
            pBoard->UpdateWindow();
        return pBoard;
    }
    // The pane's stock as a key whose fields the test sets.
    void UseValueKey()
    {
        // The attributes come from the stock the pane already shows, so a board must be open
        // before this is called. The odd-lot and the regular fields get the same reference of 5000
        // and limits of 5500 and 4500, which lets a colour case use either set with the same
        // prices.
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        m_key.SetField(MU_FIELD_ODDREF, 5000);
        m_key.SetField(MU_FIELD_ODDLIMITUP, 5500);
        m_key.SetField(MU_FIELD_ODDLIMITDOWN, 4500);
        m_key.SetField(MU_FIELD_REF, 5000);
        m_key.SetField(MU_FIELD_LIMITUP, 5500);
        m_key.SetField(MU_FIELD_LIMITDOWN, 4500);
        m_key.SetField(826, '0');
        m_key.SetField(MU_FIELD_STATE, '0');
        m_pPane->UseKey(&m_key);
    }
    int Width(int nFontType, const CString& str)
    {
        // A device context for the whole screen is enough to measure text, so no window is needed
        // here. The font is the pane's current one, and the result follows its size.
        CClientDC dc(NULL);
        return CFontRef::FromFont(m_pPane->m_data.GetFont(nFontType))->CalcTextSizeCached(&dc, str).cx;
    }
    int Height(CWnd* pWnd, int nFontType)
    {
        CClientDC dc(pWnd);
        // The cast is unchecked, so pWnd has to be a CTickChildWnd.
        return static_cast<CTickChildWnd*>(pWnd)->GetTextHeight(&dc, nFontType, FALSE, TRUE);
    }
    // Pixels other than the background between the first level's bid volume
    // and bid price cells: the bid bar, or the narrow book's bare gap.
    int CountBetweenVolumeAndPrice(CTickOddQuoteWnd* pBoard)
    {
        CRect rcVolume;
        CRect rcPrice;
        for (const auto& region : pBoard->GetHotRegions()) {
            if (region.nField == MU_FIELD_ODDBIDVOL1)
                rcVolume = region.rect;
            else if (region.nField == MU_FIELD_ODDBID1)
                rcPrice = region.rect;
        }
        CColorSet* pColors = GetColorSetOf(pBoard);
        CClientDC dc(pBoard);
        int n = 0;
        // Scans the strip from the volume cell's right edge up to, but not including, the price
        // cell's left edge, over the height of the volume cell. The mask keeps the three colour
        // bytes of a COLORREF and drops the high byte, which is not part of the colour.
        for (int x = rcVolume.right; x < rcPrice.left; ++x)
            for (int y = rcVolume.top; y < rcVolume.bottom; ++y)
                n += (dc.GetPixel(x, y) & 0xFFFFFF) != (pColors->GetColor(20) & 0xFFFFFF) ? 1 : 0;
        return n;
    }
    CStateValueKey m_key;
};

// One cell drawn into a bitmap of its own, and the colours it left.
class CCellCanvas {
public:
    CCellCanvas(CWnd* pWnd, CColorSet* pColors) : m_pColors(pColors)
    {
        CClientDC dc(pWnd);
        m_dc.CreateCompatibleDC(&dc);
        // The bitmap is made from the window's device context, not from m_dc: a new memory context
        // holds a one-pixel monochrome bitmap, and a bitmap compatible with that would lose the
        // colours that Count looks for.
        m_bitmap.CreateCompatibleBitmap(&dc, 200, 40);
        m_pOld = m_dc.SelectObject(&m_bitmap);
    }
    // A bitmap cannot be deleted while it is selected, and m_bitmap is destroyed before m_dc
    // because members go in reverse order. Putting the old bitmap back first lets both be
    // released.
    ~CCellCanvas() { m_dc.SelectObject(m_pOld); }
    // Fills the canvas with colour slot 20, the same background CountBetweenVolumeAndPrice
    // compares with. It must run before each drawing, or pixels of the last one are counted again.
    CDC* Clear()
    {
        m_dc.FillSolidRect(0, 0, 200, 40, m_pColors->GetColor(20));
        return &m_dc;
    }
    // Counts exact matches only, so blended edge pixels of smoothed text do not count. Two slots
    // that hold the same colour cannot be told apart, which is why callers test for some or none
    // and not for a precise number.
    int Count(int nSlot)
    {
        int n = 0;
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 40; ++y)
                n += (m_dc.GetPixel(x, y) & 0xFFFFFF) == (m_pColors->GetColor(nSlot) & 0xFFFFFF) ? 1 : 0;
        return n;
    }

private:
    CColorSet* m_pColors;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = NULL;
};

} // namespace

TEST_F(TickOddQuoteWndTest, TheLayoutSplitsTheBoardAtItsMiddleLine)
{
    for (const int nWidth : {300, 160}) {
        SCOPED_TRACE(nWidth);
        CTickOddQuoteWnd* pBoard = OpenBoard(nWidth, 400);
        ASSERT_NE(pBoard, nullptr);
        // The board keeps a one-pixel margin: a width of 300 gives a rectangle from 1 to 299. Ten
        // grid rows come first, then a ratio row, then the book, with one pixel between the areas.
        // With H at 16 the grid spans 1 to 161, the ratio row 162 to 178, and the book starts at
        // 179.
        const CRect R(1, 1, nWidth - 1, 399);
        const int H = std::max(Height(pBoard, 0), Height(pBoard, 1));
        const int G = Width(0, "國");
        // A gap one full-width character wide sits in the middle. At a board width of 300 and G of
        // 16, XM is 1 + (298 - 16) / 2 = 142, so the left cells end at 142 and the right captions
        // start at 158.
        const int XM = R.left + (R.Width() - G) / 2;
        EXPECT_EQ(pBoard->GetArea(CTickOddQuoteWnd::AREA_GRID), CRect(R.left, R.top, R.right, R.top + 10 * H));
        EXPECT_EQ(pBoard->GetArea(CTickOddQuoteWnd::AREA_RATIO),
                  CRect(R.left, R.top + 10 * H + 1, R.right, R.top + 11 * H + 1));
        EXPECT_EQ(pBoard->GetArea(CTickOddQuoteWnd::AREA_BOOK), CRect(R.left, R.top + 11 * H + 2, R.right, R.bottom));
        const int* pFields = pBoard->GetFieldIds();
        for (int i = 0; i < 10; ++i) {
            const int top = R.top + i * H;
            const int WL = Width(0, pBoard->GetFieldTitle(pFields[i]));
            const int WR = Width(0, pBoard->GetFieldTitle(pFields[10 + i]));
            const CTickOddQuoteWnd::CCell& left = pBoard->GetCells()[i];
            const CTickOddQuoteWnd::CCell& right = pBoard->GetCells()[10 + i];
            EXPECT_EQ(left.rcTitle, CRect(R.left, top, R.left + WL + 5, top + H)) << i;
            EXPECT_EQ(left.rcValue, CRect(R.left + WL + 5, top, XM, top + H)) << i;
            EXPECT_EQ(right.rcTitle, CRect(XM + G, top, XM + G + WR + 5, top + H)) << i;
            const int nValueLeft = XM + G + WR + 5;
            // On a narrow board the right caption can run past the edge. The value cell then
            // becomes empty at the caption's end, where a plain right edge would give an inverted
            // rectangle.
            EXPECT_EQ(right.rcValue, CRect(nValueLeft, top, std::max(nValueLeft, static_cast<int>(R.right)), top + H))
                << i;
        }
    }
    // The loop's own pointer is out of scope, so the board is taken from the fixture, which holds
    // the last one opened, 160 pixels wide.
    CTickOddQuoteWnd* pBoard = static_cast<CTickOddQuoteWnd*>(m_pBoard.get());
    const CRect rcLaid = pBoard->GetCells()[0].rcValue;
    pBoard->SendMessage(WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_EQ(pBoard->GetCells()[0].rcValue, rcLaid) << "a 0 x 0 size leaves the layout";
    // A window of no size sends the same 0 x 0 size that was just shown to keep the old layout, so
    // CalcLayout is called directly to reach the emptied rectangles.
    pBoard->MoveWindow(0, 0, 0, 0);
    pBoard->CalcLayout();
    EXPECT_TRUE(pBoard->GetCells()[0].rcValue.IsRectEmpty());
    EXPECT_TRUE(pBoard->GetArea(CTickOddQuoteWnd::AREA_BOOK).IsRectEmpty());
}

TEST_F(TickOddQuoteWndTest, EveryValueCellIsFoundUnderThePoint)
{
    CTickOddQuoteWnd* pBoard = OpenBoard(300, 400);
    ASSERT_NE(pBoard, nullptr);
    ASSERT_FALSE(pBoard->GetHotRegions().empty());
    const CRect& rcGrid = pBoard->GetArea(CTickOddQuoteWnd::AREA_GRID);
    for (int p = 0; p < 20; ++p) {
        const CTickOddQuoteWnd::CCell& cell = pBoard->GetCells()[p];
        // A cell its caption leaves no room for is not drawn.
        if (cell.rcValue.IsRectEmpty() || cell.rcValue.right > rcGrid.right)
            continue;
        int nField = -5;
        EXPECT_TRUE(pBoard->HitTestField(cell.rcValue.CenterPoint(), &nField)) << p;
        EXPECT_EQ(nField, pBoard->GetFieldIds()[p]) << p;
        EXPECT_FALSE(pBoard->HitTestField(cell.rcTitle.CenterPoint(), &nField)) << "a caption, " << p;
    }
    for (const auto& region : pBoard->GetHotRegions()) {
        int nField = -5;
        EXPECT_TRUE(pBoard->HitTestField(CRect(region.rect).CenterPoint(), &nField));
    }
    // The book's totals and levels are value cells too.
    int nBookCells = 0;
    for (const auto& region : pBoard->GetHotRegions())
        nBookCells += (region.nField >= MU_FIELD_ODDBID1 && region.nField <= 846) || region.nField == 858
            || region.nField == 859;
    // Four columns of five levels end at field 842 + 4 = 846, and fields 858 and 859 add one cell
    // each: 22 in all.
    EXPECT_EQ(nBookCells, 2 + 4 * 5);
}

TEST_F(TickOddQuoteWndTest, NotificationsRedrawAndALoginAsksAgain)
{
    CTickOddQuoteWnd* pBoard = OpenBoard(300, 400);
    ASSERT_NE(pBoard, nullptr);
    // A redraw flag of 1 invalidates the board even for another stock's symbol or for none at all,
    // so the symbol does not filter. The flags 0 and 2 leave it valid.
    const struct {
        int nKind;
        const char* pszSymbol;
        BOOL bRedraw;
        bool bInvalid;
    } cases[] = {
        {3, "2330.TW", 1, true}, {3, "2317.TW", 1, true}, {6, NULL, 1, true}, {7, "2330.TW", 1, true},
        {3, "2330.TW", 0, false}, {4, "2330.TW", 2, false},
    };
    for (const auto& c : cases) {
        // Clears whatever the previous case invalidated, so the update region found below belongs
        // to this notification alone.
        pBoard->ValidateRect(NULL);
        pBoard->OnZNDataNotify(c.nKind, const_cast<char*>(c.pszSymbol), c.bRedraw);
        CRect rc;
        EXPECT_EQ(::GetUpdateRect(pBoard->GetSafeHwnd(), &rc, FALSE) != FALSE, c.bInvalid) << c.nKind << " " << c.bRedraw;
    }
    int nOk = 0;
    int nFailed = 1;
    // The message must return 0 in all four forms, including the one without a result pointer.
    // SendMessage returns only after the handler has run, so passing the addresses of locals is
    // fine as long as the handler does not keep them.
    EXPECT_EQ(pBoard->SendMessage(WM_USER + 110, 0, 0), 0);
    EXPECT_EQ(pBoard->SendMessage(WM_USER + 110, 0, reinterpret_cast<LPARAM>(&nFailed)), 0);
    EXPECT_EQ(pBoard->SendMessage(WM_USER + 110, 1, reinterpret_cast<LPARAM>(&nOk)), 0);
    EXPECT_EQ(pBoard->SendMessage(WM_USER + 110, 0, reinterpret_cast<LPARAM>(&nOk)), 0);
    EXPECT_TRUE(pBoard->IsTradeLinkEnabled());
}

TEST_F(TickOddQuoteWndTest, ValueColoursByField)
{
    CTickOddQuoteWnd* pBoard = OpenBoard(300, 400);
    ASSERT_NE(pBoard, nullptr);
    UseValueKey();
    CColorSet* pColors = GetColorSetOf(pBoard);
    ASSERT_NE(pColors, nullptr);
    CCellCanvas canvas(pBoard, pColors);
    const int h = std::max(Height(pBoard, 0), Height(pBoard, 1));
    // One pixel short of the font size plus the digit's width. At this width field 863 has no room
    // for its triangle, so slot 28 must be absent, and the check after the loop finds the text in
    // slot 22 instead.
    const int nNarrow = m_pPane->m_data.GetFontSize() + Width(1, "1") - 1;
    // Each case lays its fields over those of UseValueKey and looks for one slot. Against the
    // reference of 5000, a price of 5100 shows 28, 4900 shows 29 and 5000 shows 27. A limit price
    // colours both background and text, so 5500 is looked up twice, as 31 and 347. With the
    // reference also at 5500 the limit colour still wins, so the limit is decided before the
    // comparison with the reference.
    const struct {
        const char* pszName;
        std::vector<std::pair<int, int>> fields;
        int nField;
        int nWidth;
        int nSlot;
        bool bDrawn;
    } cases[] = {
        {"837 marker", {{837, 999999999}}, 837, 150, 21, true},
        {"838 marker value is a price", {{838, 999999999}}, 838, 150, 28, true},
        {"above the reference", {{827, 5100}}, 827, 150, 28, true},
        {"below the reference", {{827, 4900}}, 827, 150, 29, true},
        {"at the reference", {{827, 5000}}, 827, 150, 27, true},
        {"the upper limit's background", {{827, 5500}}, 827, 150, 31, true},
        {"the upper limit's text", {{827, 5500}}, 827, 150, 347, true},
        {"the lower limit's background", {{827, 4500}}, 827, 150, 33, true},
        {"no price", {{827, MU_NOVALUE}}, 827, 150, 27, true},
        {"upper limit equal to the reference", {{MU_FIELD_ODDREF, 5500}, {827, 5500}}, 827, 150, 347, true},
        {"864 up", {{864, 120}}, 864, 150, 28, true},
        {"864 down", {{864, -120}}, 864, 150, 29, true},
        {"864 unchanged", {{864, 0}}, 864, 150, 22, true},
        {"229 bid side", {{229, 300}, {865, '1'}}, 229, 150, 29, true},
        {"229 ask side", {{229, 300}, {865, '2'}}, 229, 150, 28, true},
        {"849 other", {{849, 300}, {871, '0'}}, 849, 150, 27, true},
        {"863 up with its triangle", {{863, 50}}, 863, 150, 28, true},
        {"863 down", {{863, -50}}, 863, 150, 29, true},
        {"863 narrow: no triangle", {{863, 50}}, 863, nNarrow, 28, false},
        {"48 state 9 with the mark", {{MU_FIELD_STATE, '9'}, {468, 5100}, {48, 5100}}, 48, 150, 474, true},
        {"48 state 5", {{MU_FIELD_STATE, '5'}, {48, 5100}}, 48, 150, 474, true},
        {"48 rising tick", {{MU_FIELD_STATE, '0'}, {48, 5100}, {MU_FIELD_PREVLAST, 5000}}, 48, 150, 28, true},
        {"228 limit flag", {{228, 5100}, {826, '1'}}, 228, 150, 474, true},
        {"228 falling", {{228, 5100}, {MU_FIELD_ODDPREVIOUS, 5200}}, 228, 150, 29, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The fields are copied and put back after each case, so none leak into the next.
        // Otherwise the '1' that "228 limit flag" sets in field 826 would still be there for "228
        // falling".
        const std::map<int, int> kept = m_key.m_fields;
        for (const auto& [nField, nValue] : c.fields)
            m_key.SetField(nField, nValue);
        CDC* pDC = canvas.Clear();
        pBoard->DrawFieldValue(pDC, CRect(10, 10, 10 + c.nWidth, 10 + h), CRect(0, 0, 200, 40), c.nField);
        EXPECT_EQ(canvas.Count(c.nSlot) > 0, c.bDrawn);
        m_key.m_fields = kept;
    }
    // The narrow change keeps its text, in the plain colour.
    m_key.SetField(863, 50);
    canvas.Clear();
    pBoard->DrawFieldValue(canvas.Clear(), CRect(10, 10, 10 + nNarrow, 10 + h), CRect(0, 0, 200, 40), 863);
    EXPECT_GT(canvas.Count(22), 0);
    CString strText;
    m_key.SetField(861, 0);
    EXPECT_EQ(pBoard->GetFieldValue(861, strText), 0);
    // The same number is a marker in field 827 but an ordinary price in 828, so the field decides
    // as well as the value. Without a key the answer is false.
    EXPECT_TRUE(CTickOddQuoteWnd::IsPriceMarker(&m_key, 827, 999999999));
    EXPECT_FALSE(CTickOddQuoteWnd::IsPriceMarker(&m_key, 828, 999999999));
    EXPECT_FALSE(CTickOddQuoteWnd::IsPriceMarker(NULL, 827, 999999999));
}

// At the table's smallest size, with no smaller one to step to.
TEST_F(TickOddQuoteWndTest, ATextWiderThanItsCellKeepsItsTail)
{
    // Set before the board opens, so that the board is created at this size.
    m_nFontSize = CFontSetting::GetSizeTable().front();
    CTickOddQuoteWnd* pBoard = OpenBoard(300, 400);
    ASSERT_NE(pBoard, nullptr);
    CColorSet* pColors = GetColorSetOf(pBoard);
    CCellCanvas canvas(pBoard, pColors);
    CDC* pDC = canvas.Clear();
    CFont* pFont = m_pPane->m_data.GetFont(1);
    CFont* pOld = pDC->SelectObject(pFont);
    pDC->SetTextColor(pColors->GetColor(28));
    // One pixel narrower than the ellipsis itself, so not even a shortened text fits.
    CRect rcTiny(10, 10, 10 + Width(1, "...") - 1, 30);
    pBoard->DrawCellText(pDC, "123456789", &rcTiny, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS,
                         CFontRef::FromFont(pFont));
    EXPECT_EQ(canvas.Count(28), 0) << "narrower than the ellipsis: nothing";
    // Exactly as wide as the ellipsis and three of the nine digits, so a shortened text has to
    // appear in colour 28.
    CRect rcCell(10, 10, 10 + Width(1, "...789"), 30);
    pBoard->DrawCellText(pDC, "123456789", &rcCell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS,
                         CFontRef::FromFont(pFont));
    EXPECT_GT(canvas.Count(28), 0);
    pDC->SelectObject(pOld);
}

TEST_F(TickOddQuoteWndTest, RatioSharesOfTheTwoSides)
{
    // Each share is a side's part of the sum: 100 of 100 + 300 is 25.00%. With both sides at zero
    // there is nothing to divide by, and both read 0.00%. The last case sums to 4000000000, past
    // the 2147483647 that a 32-bit int or a Windows long can hold.
    const struct {
        long nBid;
        long nAsk;
        const char* pszBid;
        const char* pszAsk;
    } cases[] = {
        {0, 0, "0.00%", "0.00%"},
        {300, 0, "100.00%", "0.00%"},
        {0, 300, "0.00%", "100.00%"},
        {100, 300, "25.00%", "75.00%"},
        // A side without a value counts none; it never makes the other negative.
        {MU_NOVALUE, 300, "0.00%", "100.00%"},
        // Two large volumes sum past an int.
        {2000000000, 2000000000, "50.00%", "50.00%"},
    };
    for (const auto& c : cases) {
        CString strBid;
        CString strAsk;
        CTickOddQuoteWnd::FormatRatioShares(c.nBid, c.nAsk, &strBid, &strAsk);
        EXPECT_STREQ(strBid, c.pszBid) << c.nBid << " " << c.nAsk;
        EXPECT_STREQ(strAsk, c.pszAsk) << c.nBid << " " << c.nAsk;
    }
}

TEST_F(TickOddQuoteWndTest, BookColumnsFitTheWidth)
{
    CTickOddQuoteWnd* pBoard = OpenBoard(300, 400);
    ASSERT_NE(pBoard, nullptr);
    // The widths 30, 50, 50, 30 add up to 160, or 175 with three gaps of 5. At 150 that does not
    // fit and nothing changes. At 190 the wide two keep 100, and the remaining 190 - 15 - 100 = 75
    // gives the others 37 each. At 300 all four take 50 and each gap gets (300 - 200) / 3 = 33.
    const struct {
        int nWidth;
        std::array<int, 4> expected;
        int nGap;
    } narrow[] = {
        {150, {30, 50, 50, 30}, 5},  // S + 3 gap reaches the width: nothing
        {190, {37, 50, 50, 37}, 5},  // the narrow two share what the wide leave
        {300, {50, 50, 50, 50}, 33}, // all as wide as the widest, the rest to the gaps
    };
    for (const auto& c : narrow) {
        // The fit rewrites the board's widths in place, so they are loaded afresh for each case.
        const int anWidths[4] = {30, 50, 50, 30};
        std::copy(anWidths, anWidths + 4, pBoard->GetNarrowWidths());
        int nGap = 5;
        pBoard->FitNarrowColumns(CRect(0, 0, c.nWidth, 10), &nGap);
        EXPECT_EQ(std::vector<int>(pBoard->GetNarrowWidths(), pBoard->GetNarrowWidths() + 4),
                  std::vector<int>(c.expected.begin(), c.expected.end()))
            << c.nWidth;
        EXPECT_EQ(nGap, c.nGap) << c.nWidth;
    }
    // At 400 the rest is 400 - 260 - 20 = 120, so each gap gets 40. At 300 the total of 310 is too
    // wide; bars of 35 would make it exactly 300, which still does not count as fitting, so they
    // stop at 34. The rest of 32 then leaves gaps of 10. At 100 even bars of 0 do not help, and
    // the gap keeps its starting value.
    const struct {
        int nWidth;
        int nBar;
        int nGap;
    } wide[] = {
        {400, 40, 40},  // S 260 and 20 fixed: the gaps take a third of the rest each
        {300, 34, 10},  // bars give a pixel each until 3 gaps and 20 fit
        {100, 0, 10},   // the bars vanish
    };
    for (const auto& c : wide) {
        const int anWidths[8] = {30, 40, 50, 10, 10, 50, 40, 30};
        std::copy(anWidths, anWidths + 8, pBoard->GetWideWidths());
        int nGap = 10;
        pBoard->FitWideColumns(CRect(0, 0, c.nWidth, 10), &nGap);
        EXPECT_EQ(pBoard->GetWideWidths()[1], c.nBar) << c.nWidth;
        EXPECT_EQ(pBoard->GetWideWidths()[6], c.nBar) << c.nWidth;
        EXPECT_EQ(nGap, c.nGap) << c.nWidth;
    }
    // An even share of 150 would be 50. The column of 80 is already wider and keeps its width, and
    // the other two split the remaining 70 into 35 each.
    int anSpread[3] = {10, 80, 20};
    EXPECT_TRUE(CTickOddQuoteWnd::SpreadColumnWidths(150, anSpread, 3));
    EXPECT_EQ(std::vector<int>(anSpread, anSpread + 3), std::vector<int>({35, 80, 35}));
}

TEST_F(TickOddQuoteWndTest, TheWideBookHasBarsTheNarrowOneTexts)
{
    CTickOddQuoteWnd* pBoard = OpenBoard(360, 420);
    ASSERT_NE(pBoard, nullptr);
    CColorSet* pColors = GetColorSetOf(pBoard);
    ASSERT_NE(pColors, nullptr);
    CStockKey* pKey = m_pPane->GetStockKey();
    long nMax = 0;
    // The largest volume is taken over both sides of the book, fields 832 to 836 and 842 to 846,
    // because one maximum serves both.
    for (int i = 0; i < 5; ++i)
        nMax = std::max({nMax, static_cast<long>(pKey->GetField(832 + i)), static_cast<long>(pKey->GetField(842 + i))});
    EXPECT_EQ(pBoard->GetMaxBookVolume(), nMax);
    ASSERT_GT(nMax, 0) << "the simulated odd-lot book has volume";
    EXPECT_GT(CountBetweenVolumeAndPrice(pBoard), 0) << "the bid bar";
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/odd-board-wide");
    pBoard = OpenBoard(160, 420);
    ASSERT_NE(pBoard, nullptr);
    EXPECT_EQ(CountBetweenVolumeAndPrice(pBoard), 0) << "no room for bars";
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/odd-board-narrow");
    // Without any volume the narrow book is drawn whatever the width.
    pBoard = OpenBoard(360, 420);
    UseValueKey();
    for (int i = 0; i < 5; ++i) {
        m_key.SetField(832 + i, 0);
        m_key.SetField(842 + i, 0);
        m_key.SetField(827 + i, 5000 - i);
        m_key.SetField(837 + i, 5001 + i);
    }
    // The key and its fields changed after the board was painted. Repainting at once makes the
    // maximum and the pixel count reflect the zero volumes.
    pBoard->Invalidate(FALSE);
    pBoard->UpdateWindow();
    EXPECT_EQ(pBoard->GetMaxBookVolume(), 0);
    EXPECT_EQ(CountBetweenVolumeAndPrice(pBoard), 0);
}

TEST_F(TickOddQuoteWndTest, ASymbolWithoutOddLotsShowsTheNotice)
{
    // OpenBoard is tied to 2330.TW, so this test opens its own symbol and paints the board itself.
    CTickOddQuoteWnd* pBoard = Open<CTickOddQuoteWnd>("TSE.TW", 300, 400);
    ASSERT_NE(pBoard, nullptr);
    pBoard->UpdateWindow();
    EXPECT_FALSE(pBoard->HasOddSession());
    EXPECT_TRUE(pBoard->GetArea(CTickOddQuoteWnd::AREA_GRID).IsRectEmpty());
    EXPECT_TRUE(pBoard->GetHotRegions().empty());
    CClientDC dc(pBoard);
    EXPECT_TRUE(pBoard->DrawNotice(&dc));
}

// At every size the pane's strip steps through, on a narrow and a wide board,
// each caption and figure is drawn whole where the table's smallest size
// would hold it in its cell.
TEST_F(TickOddQuoteWndTest, EveryFigureIsDrawnWholeAtEveryFontSize)
{
    const std::array<int, 15>& sizes = CFontSetting::GetSizeTable();
    for (int nWidth : {300, 480}) {
        SCOPED_TRACE(nWidth);
        // The pane opens at the smallest size and is then stepped through the table on the same
        // board, so the steps themselves are tested and not just a fresh layout at each size.
        m_nFontSize = sizes.front();
        CTickOddQuoteWnd* pBoard = OpenBoard(nWidth, 400);
        ASSERT_NE(pBoard, nullptr);
        for (int nSize : sizes) {
            SCOPED_TRACE(nSize);
            StepFontSize(pBoard, nSize);
            // Without any figures the loop below would pass without checking a thing.
            ASSERT_FALSE(pBoard->GetDrawnFigures().empty());
            for (const auto& figure : pBoard->GetDrawnFigures()) {
                if (SmallestSizeHolds(pBoard, figure.strText, figure.rcCell.Width())) {
                    EXPECT_TRUE(figure.bWhole) << figure.strText.GetString();
                }
            }
        }
        // Closes the pane so that the second width starts from a new one at the smallest size, not
        // from the largest size the loop ended on.
        ClosePane();
    }
}
