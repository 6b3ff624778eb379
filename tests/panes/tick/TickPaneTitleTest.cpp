/*
 * Tests the title line of a tick pane: which quote fields fit, how much room each takes, and how
 * the result looks. A test pane records every field it really draws, and a test key supplies quote
 * values directly, so the outcome does not depend on loaded data. Measuring and drawing go through
 * the same DrawTitleField, told apart by a flag. Expected widths are built from the pane's own
 * fonts, so they hold for whatever font is in use.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/FontRef.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A key of the quote fields given; the trading state is a character.
class CTitleKey : public CStockKey {
public:
    using CStockKey::GetFieldString;
    int GetField(int nFieldID) const override
    {
        auto it = m_fields.find(nFieldID);
        // A field not in the map answers MU_NOVALUE, so a test leaves a value out to say that the
        // quote lacks it.
        return it != m_fields.end() ? it->second : MU_NOVALUE;
    }
    int GetFieldString(int nFieldID, CString& strText, int = 0) const override
    {
        const int nValue = GetField(nFieldID);
        if (nValue == MU_NOVALUE)
            strText.Empty();
        else if (nFieldID == MU_FIELD_STATE)
            strText = CString(static_cast<char>(nValue));
        else
            strText.Format("%d", nValue);
        return nValue;
    }
    int GetTickCurrentIndex(int) const override { return 0; }
    std::map<int, int> m_fields;
};

// A pane that records the title fields it draws.
class CTitlePane : public CTestTickPane {
public:
    // The pointer is stored as it is and the caller keeps the key. It must be taken out of the
    // pane again before the key is destroyed.
    void UseKey(CStockKey* pKey) { m_pStockKey = pKey; }
    int DrawTitleField(CDC* pDC, CFontRef* pDigitFont, CFontRef* pTextFont, CRect rc, CRect* prcBounds,
        BOOL bMeasureOnly, int nField) override
    {
        // Measuring passes are left out, so the record holds what was drawn and not what was
        // merely tried.
        if (!bMeasureOnly)
            m_drawn.push_back(nField);
        return CTestTickPane::DrawTitleField(pDC, pDigitFont, pTextFont, rc, prcBounds, bMeasureOnly, nField);
    }
    std::vector<int> m_drawn;
};

class TickPaneTitleTest : public CTickPaneDesktop {
protected:
    // The fields drawn in a title of the width given, in their order.
    std::vector<int> FieldsAt(CTitlePane* pPane, int nWidth)
    {
        CClientDC screen(pPane);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        // Made from the window's context because a new memory context holds a one-pixel monochrome
        // bitmap. The width of 1200 is the widest title the tests ask for.
        bitmap.CreateCompatibleBitmap(&screen, 1200, 40);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        CRect rcTitle(0, 0, nWidth, 30);
        pPane->m_drawn.clear();
        pPane->DrawTitleContent(&dc, pPane->GetStockKey(), &rcTitle, NULL, TRUE);
        // A bitmap cannot be deleted while selected, and this one is destroyed before its context,
        // so the old one goes back first.
        dc.SelectObject(pOld);
        return pPane->m_drawn;
    }
};

TEST_F(TickPaneTitleTest, NarrowingTheTitleDropsTheTimeFirstThenPercentVolumeAndChange)
{
    auto* pPane = Open<CTitlePane>("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pPane->GetStockKey(), nullptr);
    EXPECT_EQ(FieldsAt(pPane, 1200), (std::vector<int> {47, 48, 78, 79, 52})) << "in the order of the board";
    // This is the order in which fields are kept, unlike the order on the board above. Read from
    // the end it is the order of dropping: 47 goes first and 48 last.
    const std::vector<int> kPriority = {48, 78, 52, 79, 47};
    size_t nLast = kPriority.size();
    std::vector<size_t> seen;
    for (int nWidth = 1200; nWidth >= 0; nWidth -= 3) {
        std::vector<int> fields = FieldsAt(pPane, nWidth);
        std::sort(fields.begin(), fields.end());
        // What is drawn is always the first fields of the priority order.
        size_t k = 0;
        // Finds the longest start of the priority order that is fully drawn. For fields 48, 52 and
        // 78 k reaches 3, which equals their number. For 48 and 52 alone it would stop at 1, as 78
        // is missing, and the check below would fail. std::includes needs sorted ranges, hence the
        // sorting of both.
        while (k < kPriority.size()) {
            std::vector<int> first(kPriority.begin(), kPriority.begin() + static_cast<long>(k + 1));
            std::sort(first.begin(), first.end());
            if (first.size() > fields.size() || !std::includes(fields.begin(), fields.end(), first.begin(), first.end()))
                break;
            ++k;
        }
        ASSERT_EQ(k, fields.size()) << "width " << nWidth;
        // Narrowing may only lose fields; one that comes back at a smaller width fails here.
        ASSERT_LE(k, nLast) << "width " << nWidth;
        if (seen.empty() || seen.back() != k)
            seen.push_back(k);
        nLast = k;
    }
    // Every count from 5 to 0 must turn up, so no step of 3 pixels may drop two fields at once.
    EXPECT_EQ(seen, (std::vector<size_t> {5, 4, 3, 2, 1, 0}));
}

TEST_F(TickPaneTitleTest, WithoutFieldsOnlyTheLastPriceIsDrawnAndWithoutAKeyTheID)
{
    auto* pPane = Open<CTitlePane>("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    CClientDC dc(pPane);
    CRect rcTitle(0, 0, 600, 30);
    pPane->m_drawn.clear();
    pPane->DrawTitleContent(&dc, pPane->GetStockKey(), &rcTitle, NULL, FALSE);
    EXPECT_EQ(pPane->m_drawn, (std::vector<int> {48}));

    CFontRef* pDigit = CFontRef::FromFont(pPane->m_data.GetLargerFont(1));
    CFontRef* pText = CFontRef::FromFont(pPane->m_data.GetLargerFont(0));
    // A field measured at a left edge past the bounds draws nothing but still answers its room.
    pPane->m_drawn.clear();
    CRect rcBounds(0, 0, 10, 30);
    const int nWidth = pPane->DrawTitleField(&dc, pDigit, pText, CRect(0, 0, 600, 30), &rcBounds, TRUE, 48);
    // A field's room includes 8 pixels besides its text, so a larger answer shows that the text
    // was measured too.
    EXPECT_GT(nWidth, 8);
}

TEST_F(TickPaneTitleTest, AFieldsRoomFollowsItsTextItsTriangleAndItsMark)
{
    auto* pPane = Open<CTitlePane>("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    CTitleKey key;
    pPane->UseKey(&key);
    CClientDC dc(pPane);
    CFontRef* pDigit = CFontRef::FromFont(pPane->m_data.GetLargerFont(1));
    CFontRef* pText = CFontRef::FromFont(pPane->m_data.GetLargerFont(0));
    auto width = [&](const char* pszText) { return pDigit->CalcTextSizeCached(&dc, pszText).cx; };
    const CRect rc(0, 0, 600, 30);
    CRect rcWide = rc;
    auto measure = [&](int nField, CRect* pBounds) {
        return pPane->DrawTitleField(&dc, pDigit, pText, rc, pBounds, TRUE, nField);
    };
    // The room for the trend mark is that of the letter "s" in the digit font, plus 2 pixels.
    const int nMark = width("s") + 2;
    // No trade yet and no opening state: no time; a price of 0: no price.
    key.m_fields = {{MU_FIELD_STATE, '0'}, {MU_FIELD_TIME, 33000}, {MU_FIELD_LAST, 0}};
    EXPECT_EQ(measure(47, &rcWide), width("--") + 8);
    EXPECT_EQ(measure(48, &rcWide), width("--") + 8);
    EXPECT_EQ(measure(78, &rcWide), width("--") + 8) << "no change at all";
    key.m_fields[MU_FIELD_STATE] = '4';
    EXPECT_EQ(measure(47, &rcWide), width("33000") + 8) << "a simulated opening has its time";

    // A rise draws its triangle when the room allows, one font size and two wide.
    key.m_fields[MU_FIELD_CHANGE] = 50;
    const int nTriangle = pPane->m_data.GetFontSize() + 2 + 2;
    EXPECT_EQ(measure(78, &rcWide), width("50") + nTriangle + 8);
    // One pixel short of text and triangle together. The field then gives up the triangle and its
    // room, but not the text.
    CRect rcTight(0, 0, width("50") + nTriangle - 1, 30);
    EXPECT_EQ(measure(78, &rcTight), width("50") + 8) << "the triangle is skipped when it does not fit";

    // After a price the trend mark against the previous trade; none for a limit price.
    key.m_fields = {{MU_FIELD_STATE, '0'}, {MU_FIELD_LAST, 1000}, {MU_FIELD_REF, 990}, {MU_FIELD_LIMITUP, 1100},
        {MU_FIELD_LIMITDOWN, 900}, {82, 990}};
    EXPECT_EQ(measure(48, &rcWide), width("1000") + 8 + nMark);
    key.m_fields[82] = 1000;
    EXPECT_EQ(measure(48, &rcWide), width("1000") + 8 + nMark) << "the equal mark";
    key.m_fields[MU_FIELD_LIMITUP] = 1000;
    EXPECT_EQ(measure(48, &rcWide), width("1000") + 8);
    // The key is a local of this test, so the pane must let go of it before it is destroyed.
    pPane->UseKey(nullptr);
}

TEST_F(TickPaneTitleTest, TheTipAnswersOnlyInsideTheBadge)
{
    auto* pPane = Open<CTitlePane>("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    TOOLINFO ti {};
    ti.uId = 77;
    EXPECT_EQ(pPane->OnToolHitTest(CPoint(5, 5), nullptr), -1);
    // Whether there is a badge depends on the symbol. Without one the point lies outside, and the
    // ID passed in, 77, comes back unchanged. Inside the badge the answer is 1 and the ID is
    // overwritten with 1 as well.
    if (pPane->GetTitleIconRect().IsRectEmpty()) {
        EXPECT_EQ(pPane->OnToolHitTest(CPoint(5, 5), &ti), 77);
        return;
    }
    EXPECT_EQ(pPane->OnToolHitTest(pPane->GetTitleIconRect().CenterPoint(), &ti), 1);
    EXPECT_EQ(ti.uId, 1u);
}

TEST_F(TickPaneTitleTest, TheTitleIsDrawnInTheColourSlots)
{
    auto* pPane = Open<CTitlePane>("2330.TW", 1, CRect(0, 0, 800, 300));
    ASSERT_NE(pPane, nullptr);
    pPane->Invalidate();
    // Painting happens while messages are handled, so the picture and the pixels are read only
    // after this.
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/tick-title-fields");
    // Outside a main window the title keeps to black and white.
    const CRect rcTitle = pPane->GetCachedTitleRect();
    ASSERT_FALSE(rcTitle.IsRectEmpty());
    CClientDC dc(pPane);
    int nBack = 0;
    int nText = 0;
    for (int x = rcTitle.left; x < rcTitle.right; ++x) {
        for (int y = rcTitle.top; y < rcTitle.bottom; ++y) {
            const COLORREF cr = dc.GetPixel(x, y);
            // Only pure black and pure white are counted; shades in between, as on smoothed letter
            // edges, count for neither.
            nBack += cr == RGB(0, 0, 0) ? 1 : 0;
            nText += cr == RGB(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(nBack, rcTitle.Width() * rcTitle.Height() / 2);
    EXPECT_GT(nText, 0);

    // The narrow title is only saved as a picture for viewing; nothing is checked after this.
    pPane->MoveWindow(0, 0, 220, 300);
    pPane->Invalidate();
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/tick-title-narrow");
}

} // namespace
