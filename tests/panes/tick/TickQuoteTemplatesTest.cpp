#include "panes/tick/TickQuoteWnd.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A field table whose type-12 row has an odd count.
class COddCountBoard : public CTickQuoteWnd {
public:
    void InitQDTTable() override
    {
        CTickQuoteWnd::InitQDTTable();
        m_aQDTCount[12][0] = 11;
    }
};

class TickQuoteTemplatesTest : public CTickQuoteBoardDesktop {
protected:
    // The pane's symbol as a key of another symbol type.
    void UseSymbolType(CStockKey* pKey, int nType)
    {
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        attr.m_nSymbolType = nType;
        attr.m_nSubType = 0;
        ASSERT_TRUE(pKey->Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        m_pPane->UseKey(pKey);
    }
    int TextWidth(const CString& str)
    {
        CClientDC dc(NULL);
        CFont* pOld = dc.SelectObject(m_pPane->m_data.GetFont(0));
        const int cx = dc.GetTextExtent(str).cx;
        dc.SelectObject(pOld);
        return cx;
    }
};

TEST_F(TickQuoteTemplatesTest, RowsAndFieldsFollowTheSymbolClass)
{
    const struct {
        const char* pszName;
        int nType;
        bool bOddCount;
        int nRows;
        int nUpperHalfRows;
        std::vector<int> fields;
        const char* pszPng;
    } cases[] = {
        {"stock", 1, false, 9, 18, {48, 78, 79, 8, 9, 77, 225, 14, 96, 47, 51, 52, 13, 6, 7, 158, 15, 206},
         "panes/quote-board-t4"},
        {"future", 6, false, 7, 14, {48, 78, 79, 217, 8, 9, 77, 47, 51, 52, 13, 37, 6, 7}, nullptr},
        {"option", 9, false, 7, 14, {48, 78, 79, 114, 8, 9, 77, 47, 51, 52, 13, 37, 6, 7}, nullptr},
        {"type 12 from the field table", 12, false, 6, 12, {48, 78, 79, 8, 9, 77, 47, 51, 52, 13, 6, 7},
         "panes/quote-board-t5"},
        // Eleven ids: five rows, the height of five and a half.
        {"an odd count", 12, true, 5, 11, {48, 78, 79, 8, 9, 77, 47, 51, 52, 13}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTickQuoteWnd* pBoard = c.bOddCount ? Open<COddCountBoard>("2330.TW") : Open("2330.TW");
        ASSERT_NE(pBoard, nullptr);
        CStockKey* pPoolKey = m_pPane->GetStockKey();
        // The stock is the market's own key, with its figures.
        CStockKey key;
        if (pPoolKey->GetSymbolType() != c.nType)
            UseSymbolType(&key, c.nType);
        pBoard->OnSymbolChange();
        pBoard->UpdateWindow();

        const CTickQuoteCells& cells = pBoard->GetCells();
        const int h = pBoard->GetRowHeight();
        const CRect rcArea(1, 1, 339, 319);
        EXPECT_EQ(cells.m_rcUpper, CRect(1, 1, 339, 1 + h * c.nUpperHalfRows / 2));
        EXPECT_EQ(cells.m_rcBar, CRect(1, cells.m_rcUpper.bottom + 1, 339, cells.m_rcUpper.bottom + 1 + h));
        EXPECT_EQ(cells.m_rcLower, CRect(1, cells.m_rcBar.bottom + 1, 339, 319));
        // One character's width parts the columns about the middle.
        const int gW = TextWidth("國");
        const int mid = rcArea.left + (rcArea.Width() - gW) / 2;
        // Each caption column is as wide as its widest caption.
        int wL = 0;
        int wR = 0;
        for (int i = 0; i < c.nRows; ++i) {
            wL = std::max(wL, TextWidth(pBoard->GetFieldTitle(c.fields[i])));
            wR = std::max(wR, TextWidth(pBoard->GetFieldTitle(c.fields[c.nRows + i])));
        }
        for (int i = 0; i < c.nRows; ++i) {
            const CTickQuoteCells::CCell& left = cells.m_aUpperCell[i];
            const CTickQuoteCells::CCell& right = cells.m_aUpperCell[c.nRows + i];
            const int nTop = 1 + i * h;
            EXPECT_EQ(left.rcTitle, CRect(1, nTop, 1 + wL + 5, nTop + h)) << i;
            EXPECT_EQ(left.rcValue, CRect(1 + wL + 5, nTop, mid, nTop + h)) << i;
            EXPECT_EQ(right.rcTitle, CRect(mid + gW, nTop, mid + gW + wR + 5, nTop + h)) << i;
            EXPECT_EQ(right.rcValue, CRect(mid + gW + wR + 5, nTop, 339, nTop + h)) << i;
            // The paint shows the same fields where the layout put them.
            EXPECT_EQ(pBoard->HitTestField(left.rcValue.CenterPoint()), std::make_pair(true, c.fields[i])) << i;
            EXPECT_EQ(pBoard->HitTestField(right.rcValue.CenterPoint()),
                      std::make_pair(true, c.fields[c.nRows + i])) << i;
        }
        EXPECT_TRUE(cells.m_aUpperCell[2 * c.nRows].rcTitle.IsRectEmpty());
        // The grid under the bar, column by column.
        const int w = (rcArea.Width() - 10) / 6;
        EXPECT_EQ(cells.m_aLowerCell[1 * 6 + 1].rcValue,
                  CRect(1 + w + 2, cells.m_rcLower.top + h, 1 + 2 * w + 2, cells.m_rcLower.top + 2 * h));
        if (c.pszPng != nullptr)
            SaveWindowPng(pBoard->GetSafeHwnd(), c.pszPng);
        m_pPane->UseKey(pPoolKey);
        pBoard->OnSymbolChange();
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = NULL;
        m_pBoard.reset();
    }
}

TEST_F(TickQuoteTemplatesTest, SmallBoardsKeepTheirRectanglesUpright)
{
    CTickQuoteWnd* pBoard = Open("2330.TW", 60, 40);
    ASSERT_NE(pBoard, nullptr);
    pBoard->UpdateWindow();
    const CTickQuoteCells& cells = pBoard->GetCells();
    // Nine rows reach below the board: the lower area is empty, not upside down.
    EXPECT_EQ(cells.m_rcLower.top, cells.m_rcLower.bottom);
    EXPECT_GT(cells.m_rcLower.top, 39);
    // A caption wider than its half gives way to its value, which keeps the half.
    const CTickQuoteCells::CCell& left = cells.m_aUpperCell[0];
    EXPECT_EQ(left.rcTitle.Width(), 0);
    EXPECT_EQ(left.rcValue.left, left.rcTitle.right);
    EXPECT_GT(left.rcValue.Width(), 0);
    for (int i = 0; i < 18; ++i) {
        EXPECT_GE(cells.m_aUpperCell[i].rcTitle.Width(), 0) << i;
        EXPECT_GE(cells.m_aUpperCell[i].rcValue.Width(), 0) << i;
    }

    // Under ten pixels the grid's first five columns have no width; the last ends at the right edge.
    pBoard->MoveWindow(0, 0, 8, 400, TRUE);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cells.m_aLowerCell[c * 6].rcValue.Width(), 0) << c;
    EXPECT_EQ(cells.m_aLowerCell[5 * 6].rcValue.right, std::max<int>(cells.m_aLowerCell[5 * 6].rcValue.left, 7));
}

// The columns of pixels in the row band that are not the background.
std::pair<int, int> InkSpan(CDC& dc, int nWidth, int nTop, int nBottom)
{
    int nFirst = -1;
    int nLast = -1;
    for (int x = 0; x < nWidth; ++x) {
        for (int y = nTop; y < nBottom; ++y) {
            if (dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                nFirst = nFirst == -1 ? x : nFirst;
                nLast = x;
                break;
            }
        }
    }
    return {nFirst, nLast};
}

TEST_F(TickQuoteTemplatesTest, CellTextAlignsAndShortensOnlyWithAFont)
{
    CTickQuoteWnd* pBoard = Open("2330.TW");
    ASSERT_NE(pBoard, nullptr);
    CFont* pFont = m_pPane->m_data.GetFont(1);
    CClientDC screen(NULL);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 200, 40));
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    CFont* pOldFont = dc.SelectObject(pFont);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    const CRect rc(80, 10, 120, 30);
    const CString strText = "123,456,789";
    // Where the ink may start and end: a glyph's ink sits a few pixels inside its advance.
    const int nFull = dc.GetTextExtent(strText).cx;
    ASSERT_GT(nFull, rc.Width());
    const struct {
        const char* pszName;
        UINT nFlags;
        bool bFont;
        int nFirstFrom;
        int nFirstTo;
        int nLastFrom;
        int nLastTo;
    } cases[] = {
        {"left, whole and unclipped", 0, true, 80, 83, 80 + nFull - 4, 80 + nFull},
        {"right, whole and unclipped", 2, true, 120 - nFull, 120 - nFull + 3, 116, 120},
        {"a flag without a font", 2 | 0x8000, false, 120 - nFull, 120 - nFull + 3, 116, 120},
    };
    for (const auto& c : cases) {
        dc.FillSolidRect(0, 0, 200, 40, RGB(255, 255, 255));
        pBoard->DrawCellText(&dc, strText, &rc, c.nFlags, c.bFont ? CFontRef::FromFont(pFont) : NULL);
        const auto [nFirst, nLast] = InkSpan(dc, 200, 0, 40);
        EXPECT_GE(nFirst, c.nFirstFrom) << c.pszName;
        EXPECT_LE(nFirst, c.nFirstTo) << c.pszName;
        EXPECT_GE(nLast, c.nLastFrom) << c.pszName;
        EXPECT_LE(nLast, c.nLastTo) << c.pszName;
    }
    // A figure too wide for its cell: whole in the next size that holds it,
    // and only past the smallest size shortened from the left.
    const struct {
        CRect rc;
        bool bWhole;
    } figures[] = {{CRect(20, 10, 20 + nFull - 1, 30), true}, {rc, false}};
    for (const auto& f : figures) {
        pBoard->DrawCellText(&dc, strText, &f.rc, 2 | 0x8000, CFontRef::FromFont(pFont));
        ASSERT_FALSE(pBoard->GetDrawnFigures().empty());
        const auto& drawn = pBoard->GetDrawnFigures().back();
        EXPECT_EQ(drawn.strText, strText);
        if (f.bWhole) {
            EXPECT_EQ(drawn.strShown, strText);
            EXPECT_GE(drawn.rcText.left, f.rc.left);
        } else {
            EXPECT_EQ(drawn.strShown.Left(3), "...");
            EXPECT_EQ(drawn.strShown.Right(3), "789");
        }
        EXPECT_EQ(drawn.rcText.right, f.rc.right) << f.bWhole;
        EXPECT_LT(drawn.rcText.Height(), dc.GetTextExtent(strText).cy) << "a smaller size";
    }
    EXPECT_EQ(dc.GetCurrentFont()->GetSafeHandle(), pFont->GetSafeHandle()) << "the DC's font back";

    // A caption narrower than its cell needs is drawn whole in a smaller
    // size, not cut to an ellipsis, while one holds it.
    CFont* pTextFont = m_pPane->m_data.GetFont(0);
    dc.SelectObject(pTextFont);
    const CString strCaption = "成交金額";
    const CRect rcCaption(20, 10, 20 + dc.GetTextExtent(strCaption).cx * 3 / 4, 30);
    const auto pixels = [&]() {
        std::vector<COLORREF> all;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                all.push_back(dc.GetPixel(x, y));
        return all;
    };
    dc.FillSolidRect(0, 0, 200, 40, RGB(255, 255, 255));
    CRect rcEllipsis = rcCaption;
    dc.DrawText(strCaption, &rcEllipsis, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    const std::vector<COLORREF> ellipsis = pixels();
    dc.FillSolidRect(0, 0, 200, 40, RGB(255, 255, 255));
    pBoard->DrawCellText(&dc, strCaption, &rcCaption, CTickQuoteWnd::kCellEndEllipsis, NULL);
    EXPECT_NE(pixels(), ellipsis);
    const auto [nFirst, nLast] = InkSpan(dc, 200, 0, 40);
    EXPECT_GE(nFirst, rcCaption.left);
    EXPECT_LT(nLast, rcCaption.right);
    EXPECT_EQ(dc.GetCurrentFont()->GetSafeHandle(), pTextFont->GetSafeHandle());
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOldBitmap);
}

} // namespace
