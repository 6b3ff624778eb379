// The inspection rows and the floating inspection pane's layouts.
#include "tools/TextPane.h"

#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

TEST(InspectItem, CopyAssignmentAndSwapKeepAllFourMembers)
{
    const CInspectItem a("Open", "600.00", RGB(1, 2, 3), "U");
    const CInspectItem b("Volume", "12,345", RGB(4, 5, 6), "d");
    auto same = [](const CInspectItem& x, const CInspectItem& y) {
        return x.strLabel == y.strLabel && x.strValue == y.strValue && x.crColor == y.crColor
            && x.strMark == y.strMark;
    };
    CInspectItem copy(a);
    EXPECT_TRUE(same(copy, a));
    CInspectItem assigned;
    assigned = b;
    EXPECT_TRUE(same(assigned, b));
    assigned = assigned;
    EXPECT_TRUE(same(assigned, b)) << "assigned to itself";
    copy.swap(assigned);
    EXPECT_TRUE(same(copy, b));
    EXPECT_TRUE(same(assigned, a));
    EXPECT_TRUE(copy.IsMark("D"));
    EXPECT_TRUE(a.IsMark("u"));
    EXPECT_FALSE(a.IsMark("N"));
    EXPECT_TRUE(CInspectItem().strLabel.IsEmpty());
    EXPECT_EQ(CInspectItem().crColor, 0u);
}

class TextPaneTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        ASSERT_NE(Pane(), nullptr);
        m_source.Attach(::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 100, m_hWndFrame,
            NULL, NULL, NULL));
        CClientDC dc(Pane());
        m_screen = CSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        CFontRef* pFont = NULL;
        ASSERT_TRUE(GetFontMgr2()->GetDefaultFontRef(Pane()->GetFontSize(), &pFont));
        CFont* pOld = dc.SelectObject(pFont->GetFont());
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        m_nRow = tm.tmHeight;
        m_nCharWidth = dc.GetTextExtent("x").cx;
        for (int n = 0; n <= m_screen.cx / m_nCharWidth; ++n)
            m_widths.push_back(n == 0 ? 0 : dc.GetTextExtent(CString('x', n)).cx);
        dc.SelectObject(pOld);
    }
    void TearDown() override
    {
        ::DestroyWindow(m_source.Detach());
        CMainFrameFixture::TearDown();
    }
    CTextPane* Pane() { return m_pFrame->GetInspectPane(); }
    // n rows whose captions are nCaption and values nValue characters wide.
    void Show(int n, int nCaption, int nValue, LPCSTR pszMark = "")
    {
        std::vector<CInspectItem> rows(static_cast<size_t>(n),
            CInspectItem(CString('x', nCaption), CString('x', nValue), RGB(255, 255, 255), pszMark));
        Pane()->ShowInspection(&m_source, CToolPoint(), 1, 0, n, rows.data(), FALSE, TRUE);
    }

    CWnd m_source;
    int m_nRow = 0;
    int m_nCharWidth = 0;
    // The text width of n "x".
    std::vector<int> m_widths;
    CSize m_screen;
};

// Each column holds ceil(n / c) rows; a column count that needs as many rows
// as the one before is skipped, and a layout taller or wider than the screen
// (less 50 pixels of height) is not offered.
TEST_F(TextPaneTest, LayoutsGrowInColumnsAndFitTheScreen)
{
    const int m = 2;
    const int gap = m_nRow;
    const int nTallRows = (m_screen.cy - 50) / m_nRow + 2;
    const int nWideChars = m_screen.cx / m_nCharWidth / 3;
    const struct {
        int nRows;
        int nCaption;
        int nValue;
    } cases[] = {{1, 4, 6}, {3, 4, 6}, {5, 2, 3}, {nTallRows, 2, 2}, {3, 1, nWideChars}};
    for (const auto& c : cases) {
        Show(c.nRows, c.nCaption, c.nValue);
        std::vector<std::pair<int, CSize>> expected;
        int nLastRows = 0;
        for (int nColumns = 1; nColumns <= c.nRows; ++nColumns) {
            const int r = (c.nRows + nColumns - 1) / nColumns;
            if (!expected.empty() && r == nLastRows)
                continue;
            const int nUsed = (c.nRows + r - 1) / r;
            const CSize size((2 * nColumns + 3) * m
                    + nUsed * (m_widths[static_cast<size_t>(c.nCaption)] + m_widths[static_cast<size_t>(c.nValue)] + m + gap)
                    + (nColumns - nUsed) * (m + gap),
                (r + 4) * m + r * m_nRow);
            if (size.cy <= m_screen.cy - 50 && size.cx <= m_screen.cx) {
                expected.emplace_back(nColumns, size);
                nLastRows = r;
            }
        }
        ASSERT_EQ(Pane()->GetLayoutCount(), static_cast<int>(expected.size())) << c.nRows;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(Pane()->GetLayoutColumns(static_cast<int>(i)), expected[i].first) << c.nRows << " " << i;
            EXPECT_EQ(Pane()->GetLayoutSize(static_cast<int>(i)), expected[i].second) << c.nRows << " " << i;
        }
        EXPECT_EQ(Pane()->GetCurrentLayout(), 0);
        m_pFrame->HideInspectBar();
    }
    Show(1, 4, 6);
    EXPECT_EQ(Pane()->GetLayoutSize(0).cy, 5 * m + m_nRow) << "one row";
    Show(nTallRows, 2, 2);
    EXPECT_GT(Pane()->GetLayoutColumns(0), 1) << "too tall for one column";
}

TEST_F(TextPaneTest, ADraggedWidthOrHeightPicksALayoutAndNeverOneNarrowerThanTheFirst)
{
    Show(6, 3, 3);
    ASSERT_EQ(Pane()->GetLayoutCount(), 4);
    const CSize first = Pane()->GetLayoutSize(0);
    EXPECT_EQ(Pane()->CalcDynamicLayout(first.cx / 2, LM_HORZ), first) << "narrower than the first";
    const CSize third = Pane()->GetLayoutSize(2);
    EXPECT_EQ(Pane()->CalcDynamicLayout(third.cx + 1, LM_HORZ), third);
    EXPECT_EQ(Pane()->GetCurrentLayout(), 2);
    EXPECT_EQ(Pane()->CalcDynamicLayout(100000, LM_HORZ), Pane()->GetLayoutSize(3));
    EXPECT_EQ(Pane()->CalcDynamicLayout(first.cy, LM_HORZ | LM_LENGTHY), first) << "as tall as the first";
    EXPECT_EQ(Pane()->CalcDynamicLayout(1, LM_HORZ | LM_LENGTHY), Pane()->GetLayoutSize(3)) << "lower than all";
    EXPECT_EQ(Pane()->CalcDynamicLayout(Pane()->GetLayoutSize(1).cy, LM_HORZ | LM_LENGTHY), Pane()->GetLayoutSize(1));
    EXPECT_EQ(Pane()->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH), Pane()->GetLayoutSize(1)) << "kept";
}

TEST_F(TextPaneTest, NeedsRelayoutOnlyForWiderRows)
{
    Show(2, 4, 4);
    auto rows = [](int nCaption, int nValue, LPCSTR pszMark) {
        return std::vector<CInspectItem>(2, CInspectItem(CString('x', nCaption), CString('x', nValue), 0, pszMark));
    };
    const struct {
        int nCaption;
        int nValue;
        LPCSTR pszMark;
        BOOL bNeeds;
    } cases[] = {{5, 4, "", TRUE}, {4, 5, "", TRUE}, {4, 3, "xx", TRUE}, {3, 4, "", FALSE}, {4, 4, "", FALSE},
        {2, 2, "x", FALSE}};
    for (const auto& c : cases) {
        const std::vector<CInspectItem> next = rows(c.nCaption, c.nValue, c.pszMark);
        EXPECT_EQ(Pane()->NeedsRelayout(next.data(), 2), c.bNeeds) << c.nCaption << " " << c.nValue << c.pszMark;
    }
}

} // namespace
