/*
 * Puts the fixture's laid-out quote board and a direct board on one pane with one symbol and
 * checks where their drawings agree and where they differ. OpenBoth creates the pair, and a
 * synchronous paint precedes each reading of the field areas that FieldsOf collects. Render and
 * DrawnIn compare pixels instead, for a strip of the board. Both boards take their key from the
 * shared pane, so after a change of key each has to be told.
 */
#include "panes/tick/TickOddLotTradeWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickQuoteTexts.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The direct board, with its template's counts in view.
class CDirectBoard : public CTickOddLotTradeWnd {
public:
    // Counts cells, not rows: two cells share a row, so the tests halve it to get the upper
    // table's height.
    int UpperCount(int nRow) const { return m_aQDTCount[nRow][0]; }
};

class TickQuoteDirectTest : public CTickQuoteBoardDesktop {
protected:
    // The direct board's window was created on the fixture's pane, so it goes before the base
    // class tears down its own.
    void TearDown() override
    {
        if (m_direct.GetSafeHwnd() != NULL)
            m_direct.DestroyWindow();
        CTickQuoteBoardDesktop::TearDown();
    }
    // The board printed into a bitmap of its size, pixel by pixel.
    static std::vector<COLORREF> Render(CTickQuoteWnd* pBoard)
    {
        CRect rc;
        pBoard->GetClientRect(&rc);
        CClientDC screen(pBoard);
        CDC dc;
        CBitmap bitmap;
        std::vector<COLORREF> pixels;
        if (!dc.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, rc.Width(), rc.Height()))
            return pixels;
        CBitmap* pOld = dc.SelectObject(&bitmap);
        pBoard->Print(&dc, 1);
        // Row by row, the order DrawnIn indexes by: at width 420, pixel (5, 2) is element 845.
        for (int y = 0; y < rc.Height(); ++y)
            for (int x = 0; x < rc.Width(); ++x)
                pixels.push_back(dc.GetPixel(x, y));
        // The bitmap is destroyed before dc, and GDI does not delete a bitmap that is still
        // selected.
        dc.SelectObject(pOld);
        return pixels;
    }
    // The laid-out board of the fixture beside a direct one on the same pane.
    BOOL OpenBoth(const char* pszSymbol, int nWidth)
    {
        m_pLaidOut = Open(pszSymbol, nWidth, 360);
        if (m_pLaidOut == NULL)
            return FALSE;
        m_direct.SetOwnerPane(m_pPane);
        if (!m_direct.CreateSubWnd(m_pPane, 2))
            return FALSE;
        m_direct.MoveWindow(0, 0, nWidth, 360, TRUE);
        m_direct.OnSymbolChange();
        PumpUntilIdle();
        return TRUE;
    }
    void Resize(int nWidth)
    {
        for (CWnd* pWnd : {static_cast<CWnd*>(m_pLaidOut), static_cast<CWnd*>(&m_direct)})
            pWnd->MoveWindow(0, 0, nWidth, 360, TRUE);
        PumpUntilIdle();
    }
    // A multiset keeps repeats, so a field drawn twice on one board and once on the other counts
    // as a difference.
    static std::multiset<int> FieldsOf(CTickQuoteWnd* pBoard)
    {
        std::multiset<int> fields;
        for (const auto& area : pBoard->GetFieldAreas())
            fields.insert(area.second);
        return fields;
    }
    // RDW_UPDATENOW paints before the call returns, so the field areas can be read straight after.
    static void Paint(CWnd* pWnd)
    {
        ::RedrawWindow(pWnd->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    // Pixels other than the background in rows nTop to nBottom of a render.
    int DrawnIn(const std::vector<COLORREF>& pixels, int nWidth, int nTop, int nBottom)
    {
        const COLORREF crBack = GetColorSetOf(m_pLaidOut)->GetColor(20);
        int n = 0;
        for (int y = nTop; y < nBottom; ++y)
            for (int x = 0; x < nWidth; ++x)
                n += pixels[static_cast<size_t>(y * nWidth + x)] != crBack ? 1 : 0;
        return n;
    }
    // A key of the board's symbol recast as another symbol type, for both boards.
    void UseType(int nType)
    {
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        attr.m_nSymbolType = nType;
        ASSERT_TRUE(m_key.Setup("TSE.TW", 0, &attr, "ZUL", 1, FALSE));
        m_pPane->UseKey(&m_key);
        for (CTickQuoteWnd* pBoard : {m_pLaidOut, static_cast<CTickQuoteWnd*>(&m_direct)}) {
            pBoard->OnSymbolChange();
            pBoard->CalcCells();
        }
        PumpUntilIdle();
    }
    void ExpectSameFields(const char* pszSymbol)
    {
        ASSERT_TRUE(OpenBoth(pszSymbol, 480));
        Paint(m_pLaidOut);
        Paint(&m_direct);
        // Two boards that drew nothing would compare equal below.
        EXPECT_FALSE(FieldsOf(&m_direct).empty());
        EXPECT_EQ(FieldsOf(m_pLaidOut), FieldsOf(&m_direct));
    }
    CStockKey m_key;
    CTickQuoteWnd* m_pLaidOut = NULL;
    CDirectBoard m_direct;
};

} // namespace

TEST_F(TickQuoteDirectTest, AnIndexBoardDrawsTheSameFieldsEitherWay)
{
    ExpectSameFields("TSE.TW");
}

TEST_F(TickQuoteDirectTest, AFuturesBoardDrawsTheSameFieldsEitherWay)
{
    ExpectSameFields("FITX202406.TF");
}

TEST_F(TickQuoteDirectTest, DisplayTypeTwoHasItsBarOnlyInTheDirectSet)
{
    ASSERT_TRUE(OpenBoth("TSE.TW", 420));
    UseType(13);
    int nDisplay = 0;
    ASSERT_TRUE(m_direct.GetQDTType(&m_key, &nDisplay));
    ASSERT_EQ(nDisplay, 2);
    const int h = m_direct.GetRowHeight();
    const int nUpper = m_direct.UpperCount(13);
    ASSERT_GT(nUpper, 0);
    // With rows of 15 and 12 upper cells this is 1 + 90 + 4 = 95, so rows 95 to 109 are examined.
    const int nBarTop = 1 + h * (nUpper / 2) + 4;
    EXPECT_EQ(DrawnIn(Render(m_pLaidOut), 420, nBarTop, nBarTop + h), 0);
    EXPECT_GT(DrawnIn(Render(&m_direct), 420, nBarTop, nBarTop + h), 0);
    // The pane gives up m_key before the fixture that owns it is torn down.
    m_pPane->UseKey(NULL);
}

TEST_F(TickQuoteDirectTest, AShortIndexBoardDrawsItsUpperTableAlone)
{
    ASSERT_TRUE(OpenBoth("TSE.TW", 420));
    const int h = m_direct.GetRowHeight();
    Paint(&m_direct);
    const std::multiset<int> full = FieldsOf(&m_direct);
    // One pixel short of the bar row below the upper table.
    const int nUpper = m_direct.UpperCount(GetTemplateRow(m_pPane->GetStockKey()));
    // With rows of 15 and 12 upper cells the height is 107, where the bar row would need 108.
    m_direct.MoveWindow(0, 0, 420, 2 + h * (nUpper / 2) + 1 + h - 1, TRUE);
    PumpUntilIdle();
    Paint(&m_direct);
    const std::multiset<int> upper = FieldsOf(&m_direct);
    EXPECT_LT(upper.size(), full.size());
    // Rules out an empty board, which would also pass the size comparison.
    EXPECT_EQ(upper.count(48), 1u);
    EXPECT_EQ(upper.count(41), 0u);
}

TEST_F(TickQuoteDirectTest, AStockBoardDrawsItsSixteenFieldsAndLevels)
{
    ASSERT_TRUE(OpenBoth("2330.TW", 420));
    Paint(&m_direct);
    const std::multiset<int> fields = FieldsOf(&m_direct);
    // Fields 17 and 21 are the first and last bid prices, 26 and 36 the fifth bid and ask volumes,
    // so a table that loses its deepest level fails here.
    for (int nField : {48, 15, 106, 107, 17, 21, 26, 36})
        EXPECT_EQ(fields.count(nField), 1u) << nField;
    // The laid-out board's two further fields are not in the direct table.
    EXPECT_EQ(fields.count(96), 0u);
    EXPECT_EQ(fields.count(206), 0u);
}
