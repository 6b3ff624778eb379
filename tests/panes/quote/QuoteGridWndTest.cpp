/*
 * Opens a quote grid window without a real desktop, over a scripted data source, and reads back
 * what it painted, hovered, selected and reported. A test usually fills the source's public
 * members, calls Open to build and paint the grid inside a plain parent window, then acts on it
 * and pumps messages before it looks. The source maps a colour index to a pixel value, so a check
 * can name the index that was drawn. Clicks, links, menus and trade offers come back through the
 * source's recorded members, and parent messages through a spy.
 */
#include "panes/quote/QuoteGridWnd.h"

#include "base/SysParam.h"
#include "base/TitleColumnSet.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muTrade/DealMgr.h"
#include "panes/option/calc/CalcFieldService.h"
#include "platform/core/Clock.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/outside/muKWSymbolAlertMgr/AlertedSymbols.h"
#include "tests/outside/muKWSymbolAlertMgr/RecordingExaminer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr UINT kGridID = 8050;

// Every colour index its own colour, so that pixels tell which was drawn.
COLORREF Color(int nIndex)
{
    // The low byte goes to red and the next to green: 58 gives RGB(58, 0, 77), 257 gives RGB(1, 1,
    // 77) and 277 gives RGB(21, 1, 77). Indices from 0 to 65535 cannot collide.
    return RGB(nIndex & 0xFF, (nIndex >> 8) & 0xFF, 77);
}

// Answers the grid from plain members a test can set at any time, and records what the grid hands
// back. It owns the font, title, keys and marks that it returns as pointers, so it has to outlive
// the grid's use of them; the fixture holds it as a member and drops the grid in TearDown.
class CFakeSource : public CQuoteGridSource {
public:
    CFakeSource()
    {
        // A negative height asks for 12-pixel characters, not a 12-pixel cell. Tests measure text
        // with this same font to find where the text lies in a cell, so changing it moves those
        // points along.
        m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "DejaVu Sans");
    }
    COLORREF GetGridColor(int nIndex) override
    {
        if (!m_bReadable)
            return Color(nIndex);
        // Used for the saved picture only. An index missing here comes out white, so several
        // indices share a colour and pixel checks by index need m_bReadable left FALSE.
        static const std::map<int, COLORREF> kReadable = {{0, RGB(160, 160, 160)}, {20, RGB(0, 0, 0)},
            {21, RGB(255, 255, 255)}, {28, RGB(150, 0, 0)}, {51, RGB(60, 60, 90)}, {52, RGB(200, 200, 200)},
            {53, RGB(90, 90, 90)}, {56, RGB(230, 230, 230)}, {57, RGB(255, 255, 0)}, {58, RGB(30, 30, 30)},
            {62, RGB(255, 220, 0)}, {66, RGB(0, 40, 110)}, {257, RGB(230, 0, 0)}, {277, RGB(0, 200, 0)}};
        auto it = kReadable.find(nIndex);
        return it != kReadable.end() ? it->second : RGB(255, 255, 255);
    }
    const CTitleColumnSet* GetGridTitle() override { return &m_title; }
    void SetColumns(std::initializer_list<int> fields)
    {
        // Builds a fresh title with one column per field number, in the order given, and moves it
        // into the column set. The list order is thus the column order: {1, 2, 48, 253} puts field
        // 48 in column 2.
        auto pTitle = std::make_unique<CMUTitle>("", "", 0, FALSE);
        for (int nField : fields)
            pTitle->AddTitleField({{nField, 0, 0}});
        m_title.HoldTitle(std::move(pTitle));
    }
    CFont* GetGridFont(BOOL) override { return &m_font; }
    int GetSortField() override { return m_nSortField; }
    CStockKey* GetRowKey(const CString& strSymbol) override
    {
        // A symbol without an entry yields NULL, which is how most rows of these tests run. The
        // map keeps ownership of the key.
        auto it = m_keys.find(strSymbol);
        return it != m_keys.end() ? it->second.get() : NULL;
    }
    CStockKey* GetSpotKey(const CString&) override { return NULL; }
    // Cues a single cell, field 2 of the item m_nCueItem, in colour 28. Elsewhere the colour is 20
    // and the answer FALSE; the default item of -1 matches no symbol row.
    BOOL GetCellCue(int nItem, int nField, int* pColor) override
    {
        *pColor = nItem == m_nCueItem && nField == 2 ? 28 : 20;
        return *pColor != 20;
    }
    BOOL GetKBar(int nItem, long* pValues) override
    {
        auto it = m_kbars.find(nItem);
        if (it == m_kbars.end())
            return FALSE;
        // Copies four longs, so the caller's buffer must hold at least that many. In the tests'
        // data the first is the open and the fourth the last price.
        std::copy(it->second.begin(), it->second.end(), pValues);
        return TRUE;
    }
    CCalcFieldService* GetCellMarks() override { return &m_marks; }
    CString GetMarkerText() override { return ">>"; }
    BOOL GetSignalCueText(const CString&, CString&, int*) override { return FALSE; }
    // Kind 0 marks the one symbol that must not be underlined as a link; other symbols get kind 1.
    int GetSymbolKind(const CString& strSymbol) override { return strSymbol == "NOLINK.TW" ? 0 : 1; }
    BOOL IsSplitterTracking() override { return FALSE; }
    BOOL IsFullScreen() override { return m_bFullScreen; }
    CColorSet* GetGridColorSet() override { return NULL; }
    void OnLinkClick(const CString& strSymbol, const CString&) override { m_strClicked = strSymbol; }
    void OpenSymbolLink(const CString& strSymbol) override { m_strOpened = strSymbol; }
    void TrackSymbolMenu(int nRowIndex, CPoint ptMenu, int nField) override
    {
        m_nMenuRow = nRowIndex;
        m_ptMenu = ptMenu;
        m_nMenuField = nField;
    }
    BOOL OfferFieldToTrade(CStockKey*, int nField, BOOL bQuery, int nBarType) override
    {
        // Logged whether or not the offer is taken, and in step with m_barTypes, so entry n of
        // both belongs to the same call. bQuery tells a mere question, as for the cursor, from a
        // real offer.
        m_offers.push_back({nField, bQuery});
        m_barTypes.push_back(nBarType);
        return m_bTradeTakes;
    }
    IAlertInspectSink* GetAlertInspector() override { return m_bInspector ? &m_inspector : NULL; }
    // A set cursor handle doubles as the signal that sync groups are being assigned; NULL means
    // that no assignment is going on.
    BOOL GetSyncAssignCursor(HCURSOR* pCursor) override
    {
        *pCursor = m_hSyncCursor;
        return m_hSyncCursor != NULL;
    }

    CFont m_font;
    CTitleColumnSet m_title{nullptr, nullptr};
    int m_nSortField = -1;
    int m_nCueItem = -1;
    BOOL m_bFullScreen = FALSE;
    // Colours a reader of the picture can tell apart.
    BOOL m_bReadable = FALSE;
    std::map<CString, std::unique_ptr<CStockKey>> m_keys;
    std::map<int, std::array<long, 4>> m_kbars;
    CCalcFieldService m_marks;
    CString m_strClicked;
    CString m_strOpened;
    int m_nMenuRow = -1;
    CPoint m_ptMenu;
    int m_nMenuField = -1;
    std::vector<std::pair<int, BOOL>> m_offers;
    std::vector<int> m_barTypes;
    BOOL m_bTradeTakes = FALSE;
    BOOL m_bInspector = TRUE;
    CRecordingInspector m_inspector;
    HCURSOR m_hSyncCursor = NULL;
};

// The item number is not the row number: once a group row stands in between they part. In kRows
// row 3 holds item 2 and row 4 holds item 3.
CQuoteRow SymbolRow(int nItem, const char* pszSymbol)
{
    CQuoteRow row;
    row.nIndex = nItem;
    row.nListPos = nItem;
    row.strSymbol = pszSymbol;
    return row;
}

// Its index is the subtitle base instead of an item number, and it carries text but no symbol.
CQuoteRow GroupRow(const char* pszText)
{
    CQuoteRow row;
    row.nIndex = QUOTE_SUBTITLE_BASE;
    row.strText = pszText;
    return row;
}

class QuoteGridWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // Tests change these shared settings, so both are put back to 0 here before a grid is
        // created.
        GetSysParam()->SetGridLineType(0);
        GetSysParam()->SetShowSimQuote(0);
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 480, 300);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        // A test may have destroyed the window itself while the grid object lives on, hence the
        // IsWindow check. The window goes before its object, and the grid before its parent.
        if (m_pGrid != nullptr && ::IsWindow(m_pGrid->GetSafeHwnd()))
            m_pGrid->DestroyWindow();
        m_pGrid.reset();
        DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }

    // Code (fixed), name, last, K-bar, in 80-pixel columns, over the rows.
    CQuoteGridWnd* Open(const std::vector<CQuoteRow>& rows, std::vector<UINT> widths = {80, 80, 80, 80})
    {
        // Sets the title before Create, and destroys the window of an earlier call first, so a
        // test may call Open repeatedly. A failed Create gives nullptr, which callers must assert
        // on before using m_pGrid's cells. The default widths add up to 320 pixels and fit the
        // 400-pixel window without scrolling.
        m_source.SetColumns({1, 2, 48, 253});
        if (m_pGrid != nullptr && ::IsWindow(m_pGrid->GetSafeHwnd()))
            m_pGrid->DestroyWindow();
        m_pGrid = std::make_unique<CQuoteGridWnd>();
        if (!m_pGrid->Create(CWnd::FromHandle(m_hParent), CRect(0, 0, 400, 200), kGridID, &m_source))
            return nullptr;
        m_pGrid->SetFixedColumns(1);
        m_pGrid->SetColumns(&widths, FALSE);
        m_pGrid->SetRowMap(rows, static_cast<int>(rows.size()));
        m_pGrid->SetRowCount(static_cast<int>(rows.size()));
        m_pGrid->ShowGroupRows(TRUE);
        m_pGrid->SetTopRow(0);
        Repaint();
        return m_pGrid.get();
    }

    void Repaint()
    {
        // Invalidating only queues the paint; pixels are current once the pump has delivered
        // WM_PAINT. FALSE skips the background erase, so the grid itself has to cover what was
        // there.
        m_pGrid->Invalidate(FALSE);
        PumpUntilIdle();
    }

    // Takes client coordinates. A point outside the window's visible area reads as CLR_INVALID,
    // which equals none of the test colours.
    COLORREF Pixel(int x, int y)
    {
        CClientDC dc(m_pGrid.get());
        return dc.GetPixel(x, y);
    }

    // Rows count from the top row shown, not from the start of the row map: after SetTopRow(1),
    // Cell(0, 1) is the name cell of map row 1.
    CRect Cell(int nRow, int nCol)
    {
        CRect rect;
        m_pGrid->GetCellRect(nRow, nCol, &rect);
        return rect;
    }

    // Right and bottom are exclusive, as in a Windows rectangle, so an 80 by 20 cell checks 1600
    // pixels.
    int CountInRect(const CRect& rect, COLORREF crWanted)
    {
        CClientDC dc(m_pGrid.get());
        int nCount = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                nCount += dc.GetPixel(x, y) == crWanted ? 1 : 0;
        }
        return nCount;
    }

    // Paints straight onto the window without invalidating it. A pixel that later has another
    // colour was therefore drawn after this call.
    void Fill(COLORREF cr)
    {
        CClientDC dc(m_pGrid.get());
        CRect rect;
        m_pGrid->GetClientRect(&rect);
        dc.FillSolidRect(&rect, cr);
    }

    HWND m_hParent = nullptr;
    CFakeSource m_source;
    std::unique_ptr<CQuoteGridWnd> m_pGrid;
};

// Four symbols with a group title at row 2, which gives tests an even and an odd row above it and
// something to skip in the middle.
const std::vector<CQuoteRow> kRows = {SymbolRow(0, "2330.TW"), SymbolRow(1, "2317.TW"), GroupRow("Group A"),
    SymbolRow(2, "2454.TW"), SymbolRow(3, "NOLINK.TW")};

} // namespace

TEST_F(QuoteGridWndTest, RowsAreStripedAndGroupTitlesRunAcrossTheRow)
{
    ASSERT_NE(Open(kRows), nullptr);
    // The point lies near the cell's top left corner, to hit the background and miss the text. Row
    // 0 gets colour 58 and row 1 colour 20.
    EXPECT_EQ(Pixel(Cell(0, 1).left + 3, Cell(0, 1).top + 2), Color(58));
    EXPECT_EQ(Pixel(Cell(1, 1).left + 3, Cell(1, 1).top + 2), Color(20));
    // The group title fills all four columns, in colour 66 with its text in 62.
    const CRect rcGroup(Cell(2, 0).left, Cell(2, 0).top, Cell(2, 3).right, Cell(2, 3).bottom);
    EXPECT_EQ(Pixel(Cell(2, 3).left + 3, Cell(2, 3).top + 3), Color(66));
    // The short text starts in the first cell and does not reach the last, so the title is drawn
    // once across the row and not once per column.
    EXPECT_GT(CountInRect(Cell(2, 0), Color(62)), 0);
    EXPECT_EQ(CountInRect(Cell(2, 3), Color(62)), 0);
    const int yMiddle = rcGroup.top + rcGroup.Height() / 2;
    // Row 2 is even and would be striped in 58. A one-pixel strip through its middle without that
    // colour shows that the title covers the whole width, column borders included.
    EXPECT_EQ(CountInRect(CRect(rcGroup.left + 1, yMiddle, rcGroup.right, yMiddle + 1), Color(58)), 0);
}

TEST_F(QuoteGridWndTest, GridLinesFollowTheLineType)
{
    // Type 0 draws no lines, type 1 both directions, and type 2 vertical lines only.
    struct Case {
        int nType;
        BOOL bHorizontal;
        BOOL bVertical;
    } cases[] = {{0, FALSE, FALSE}, {1, TRUE, TRUE}, {2, FALSE, TRUE}};
    for (const Case& c : cases) {
        GetSysParam()->SetGridLineType(c.nType);
        ASSERT_NE(Open(kRows), nullptr);
        const CRect rcCell = Cell(1, 1);
        const COLORREF crLine = QUOTE_GRID_LINE_COLOR;
        // The last pixel line inside a cell is bottom - 1, and the last pixel column right - 1.
        // Probing halfway along the edge keeps clear of the crossing line at the corner.
        EXPECT_EQ(Pixel(rcCell.left + rcCell.Width() / 2, rcCell.bottom - 1) == crLine, c.bHorizontal) << c.nType;
        EXPECT_EQ(Pixel(rcCell.right - 1, rcCell.top + rcCell.Height() / 2) == crLine, c.bVertical) << c.nType;
    }
}

TEST_F(QuoteGridWndTest, ANarrowHeaderShowsDotsUnlessTheKBarNameFits)
{
    CClientDC dc(CWnd::FromHandle(m_hParent));
    CFont* pOld = dc.SelectObject(&m_source.m_font);
    // Just wide enough for the K-bar header text plus 4 pixels, which is what lets that one name
    // fit where the name of the last-price column does not.
    const UINT nNarrow = static_cast<UINT>(dc.GetTextExtent("K棒").cx + 4);
    dc.SelectObject(pOld);
    // Code, name and last narrow, the K-bar column as narrow.
    ASSERT_NE(Open(kRows, {nNarrow, 120, nNarrow, nNarrow}), nullptr);
    CRect rcLast;
    CRect rcKBar;
    CRect rcName;
    m_pGrid->GetHeaderCellRect(2, &rcLast);
    m_pGrid->GetHeaderCellRect(3, &rcKBar);
    m_pGrid->GetHeaderCellRect(1, &rcName);
    const int nDots = CountInRect(rcLast, Color(56));
    EXPECT_GT(nDots, 0);
    // Dots light few pixels and a name lights many, so more than twice the dots' count in header
    // text colour 56 means that the name was written out.
    EXPECT_GT(CountInRect(rcKBar, Color(56)), 2 * nDots);
    EXPECT_GT(CountInRect(rcName, Color(56)), 2 * nDots);
}

TEST_F(QuoteGridWndTest, KBarsTakeTheirColourFromOpenAgainstLast)
{
    // Item 0 opens at 100 and ends at 110, so it takes the rising colour 257. Item 1 ends at 100,
    // equal to its open, and takes 277: only a last price above the open counts as a rise.
    m_source.m_kbars[0] = {100, 120, 90, 110};
    m_source.m_kbars[1] = {100, 120, 90, 100};
    ASSERT_NE(Open(kRows), nullptr);
    auto centre = [&](int nRow) {
        const CRect rect = Cell(nRow, 3);
        return Pixel(rect.left + rect.Width() / 2 - 3, rect.top + rect.Height() / 2);
    };
    EXPECT_GT(CountInRect(Cell(0, 3), Color(257)), 0);
    EXPECT_EQ(CountInRect(Cell(0, 3), Color(277)), 0);
    EXPECT_GT(CountInRect(Cell(1, 3), Color(277)), 0);
    // Row 3 holds item 2, which has no K-bar data, so its cell stays plain background in the odd
    // row's colour 20.
    EXPECT_EQ(centre(3), Color(20));
    // Asked for no falling colour, the body is drawn in colour 0.
    CClientDC dc(m_pGrid.get());
    CRect rect = Cell(1, 3);
    // Wipes the bar painted earlier, so that the counts below see nothing but the direct
    // DrawKBarCell call.
    dc.FillSolidRect(&rect, Color(20));
    m_pGrid->DrawKBarCell(1, &rect, &dc, TRUE);
    EXPECT_EQ(CountInRect(Cell(1, 3), Color(277)), 0);
    EXPECT_GT(CountInRect(Cell(1, 3), Color(0)), 0);
}

TEST_F(QuoteGridWndTest, TheMarkerShowsInTheFirstColumnOfTheSelectedRowOnly)
{
    ASSERT_NE(Open(kRows), nullptr);
    // The selection has to be switched on as well as a row chosen before a marker is expected.
    m_pGrid->ShowSelection(1);
    EXPECT_TRUE(m_pGrid->SelectRow(1));
    Repaint();
    EXPECT_GT(CountInRect(Cell(1, 0), Color(57)), 0);
    EXPECT_EQ(CountInRect(Cell(0, 0), Color(57)), 0);
    EXPECT_EQ(CountInRect(Cell(1, 1), Color(57)), 0);
    // The selection itself is left alone here; full screen by itself takes the marker away at the
    // next paint.
    m_source.m_bFullScreen = TRUE;
    Repaint();
    EXPECT_EQ(CountInRect(Cell(1, 0), Color(57)), 0);
}

TEST_F(QuoteGridWndTest, RedrawingACellTouchesOnlyItsPixels)
{
    m_source.m_kbars[1] = {100, 120, 90, 110};
    ASSERT_NE(Open(kRows), nullptr);
    const COLORREF crMark = RGB(1, 2, 3);
    Fill(crMark);
    // No pump comes between this call and the counts, so the cell must be drawn at once and not
    // merely invalidated.
    m_pGrid->RedrawCell(1, 3);
    CRect rcClient;
    m_pGrid->GetClientRect(&rcClient);
    const CRect rcCell = Cell(1, 3);
    EXPECT_EQ(CountInRect(rcCell, crMark), 0);
    // Equality checks both sides together: a pixel drawn outside the cell would lower the count,
    // and one missed inside it would raise the count.
    EXPECT_EQ(CountInRect(rcClient, crMark), rcClient.Width() * rcClient.Height() - rcCell.Width() * rcCell.Height());
}

TEST_F(QuoteGridWndTest, TheSweepClearsMarksASecondOldAndRepaintsOnlyTheirRows)
{
    // The wall clock counts microseconds. Fixing it makes the stamps and the sweep's comparison
    // independent of how long the test runs.
    CProcessClock::SetWall(1'700'000'000LL * 1'000'000);
    ASSERT_NE(Open(kRows), nullptr);
    CCalcFieldService& marks = m_source.m_marks;
    const int fields[] = {1, 2, 48, 253};
    CUIntArray items;
    for (UINT n : {0u, 1u, 2u, 3u})
        items.Add(n);
    // Builds the mark rows that FindRow returns below; without them there would be no cells to
    // mark. Cell numbers are positions in fields, so cell 2 is field 48 and cell 1 is field 2.
    marks.BuildRows(NULL, NULL, fields, 4, &items);
    // As a refresh marks a cell: stamped a second after the change.
    const auto mark = [&](int nItem, int nCell, BOOL bHighlight) {
        CCalcFieldCell* pCell = marks.FindRow(nItem)->GetCellPtr(nCell);
        if (bHighlight)
            pCell->SetHighlight(1);
        else
            pCell->SetChanged(1);
        pCell->SetStamp(CTime::GetCurrentTime() + CTimeSpan(1));
    };
    const auto cell = [&](int nItem, int nCell) { return marks.FindRow(nItem)->GetCellPtr(nCell); };
    // Call the start T. This mark is stamped T+1; after the advance the next two are stamped T+2.
    // The sweep at T+1 clears the first, whose stamp has been reached, and leaves the others until
    // the clock stands at T+2.
    mark(0, 2, FALSE);
    CProcessClock::Advance(1'000'000);
    mark(3, 2, FALSE);
    mark(2, 1, TRUE);
    // Flushes pending paints, so that the update rectangle read after the tick holds just what the
    // sweep invalidated. The same pump precedes the later ticks.
    PumpUntilIdle();
    m_pGrid->OnTimerTick();
    EXPECT_EQ(cell(0, 2)->GetChanged(), 0);
    EXPECT_EQ(cell(3, 2)->GetChanged(), 1);
    EXPECT_EQ(cell(2, 1)->GetHighlight(), 1);
    CRect rcUpdate;
    ASSERT_TRUE(::GetUpdateRect(m_pGrid->GetSafeHwnd(), &rcUpdate, FALSE));
    CRect rcRow;
    m_pGrid->GetRowRect(0, &rcRow);
    // The two surviving marks sit in rows 4 and 3. Had their rows been invalidated too, the
    // rectangle would reach below row 0.
    EXPECT_EQ(rcUpdate, rcRow);
    // A second on, the rest go; nothing is left for the next sweep.
    PumpUntilIdle();
    CProcessClock::Advance(1'000'000);
    m_pGrid->OnTimerTick();
    EXPECT_EQ(cell(3, 2)->GetChanged(), 0);
    EXPECT_EQ(cell(2, 1)->GetHighlight(), 0);
    PumpUntilIdle();
    m_pGrid->OnTimerTick();
    EXPECT_FALSE(::GetUpdateRect(m_pGrid->GetSafeHwnd(), &rcUpdate, FALSE));
    // A row is redrawn at once from its first changed cell.
    mark(1, 1, FALSE);
    // Item 1 is also row 1, and has a fresh mark. Row 0 lost its mark in the first sweep, so there
    // is nothing to redraw and the answer is FALSE.
    EXPECT_TRUE(m_pGrid->RedrawChangedCell(1));
    EXPECT_FALSE(m_pGrid->RedrawChangedCell(0));
}

TEST_F(QuoteGridWndTest, SelectionSkipsGroupRowsAndStopsAtAnEdgeOntoOne)
{
    ASSERT_NE(Open(kRows), nullptr);
    m_pGrid->ShowSelection(1);
    ASSERT_TRUE(m_pGrid->SelectRow(1));
    // From row 1 the step passes the group title at row 2 and lands on row 3; the step back passes
    // it the other way.
    EXPECT_TRUE(m_pGrid->MoveSelectionDown());
    EXPECT_EQ(m_pGrid->GetSelectedRow(), 3);
    EXPECT_TRUE(m_pGrid->MoveSelectionUp());
    EXPECT_EQ(m_pGrid->GetSelectedRow(), 1);
    // Selecting the group row lands on the next symbol in the direction.
    ASSERT_TRUE(m_pGrid->SelectRow(2));
    EXPECT_EQ(m_pGrid->GetSelectedRow(), 3);
    EXPECT_FALSE(m_pGrid->SelectRow(-1));
    // The last row of the map is a group title: the move onto it fails.
    ASSERT_NE(Open({SymbolRow(0, "2330.TW"), SymbolRow(1, "2317.TW"), GroupRow("End")}), nullptr);
    m_pGrid->ShowSelection(1);
    ASSERT_TRUE(m_pGrid->SelectRow(1));
    EXPECT_FALSE(m_pGrid->MoveSelectionDown());
    // A refused move leaves the selection where it was instead of clearing it or parking it on the
    // title.
    EXPECT_EQ(m_pGrid->GetSelectedRow(), 1);
    ASSERT_TRUE(m_pGrid->SelectRow(0));
    EXPECT_FALSE(m_pGrid->MoveSelectionUp());
}

// Creates the grid by hand, because Open always sets four columns and this case needs one fixed
// and one scrolled column.
TEST_F(QuoteGridWndTest, ASingleScrolledColumnStaysBesideTheFixedOnes)
{
    m_source.SetColumns({1, 48});
    m_pGrid = std::make_unique<CQuoteGridWnd>();
    ASSERT_TRUE(m_pGrid->Create(CWnd::FromHandle(m_hParent), CRect(0, 0, 100, 100), kGridID, &m_source));
    m_pGrid->SetFixedColumns(1);
    const std::vector<UINT> widths = {80, 80};
    m_pGrid->SetColumns(&widths, FALSE);
    for (int nMode : {1, 2}) {
        m_pGrid->SetLayoutMode(nMode);
        // With a single scrolled column there is nothing to scroll to. Its left edge must stay at
        // 80, the width of the fixed column, in both layout modes.
        EXPECT_FALSE(m_pGrid->ScrollColumns(TABLE_SCROLL_RIGHT));
        m_pGrid->RecalcLayout();
        EXPECT_EQ(m_pGrid->GetColumnRect(1).left, 80) << nMode;
    }
    // A column without a kept width fits its header name; the signal column follows the title's.
    m_pGrid->SetColumns(NULL, TRUE);
    // The title's two fields, 1 and 48, plus the signal column at index 2 make three.
    EXPECT_EQ(m_pGrid->GetColumnCount(), 3);
    EXPECT_EQ(m_pGrid->GetColumnField(2), QUOTE_SIGNAL_FIELD);
    EXPECT_GT(m_pGrid->GetColumn(0)->nWidth, 6);
}

TEST_F(QuoteGridWndTest, ClicksAndHoverOnLinkCells)
{
    // Gives rows 0 and 4 a key; the other symbol rows get NULL from the source.
    for (const char* pszSymbol : {"2330.TW", "NOLINK.TW"})
        m_source.m_keys[pszSymbol] = std::make_unique<CStockKey>();
    ASSERT_NE(Open(kRows), nullptr);
    CMessageSpy spy(m_hParent);
    // A plain click on a cell that is no link tells the pane of the row, not of a link.
    const CRect rcLast = Cell(0, 2);
    Click(m_pGrid->GetSafeHwnd(), rcLast.left + 10, rcLast.top + rcLast.Height() / 2);
    PumpUntilIdle();
    EXPECT_EQ(spy.Count(WM_NOTIFY), 1);
    EXPECT_TRUE(m_source.m_strClicked.IsEmpty()) << m_source.m_strClicked;
    CRect rcHeader;
    m_pGrid->GetHeaderCellRect(2, &rcHeader);
    Click(m_pGrid->GetSafeHwnd(), rcHeader.left + 10, rcHeader.top + 4);
    PumpUntilIdle();
    EXPECT_EQ(spy.Count(WM_NOTIFY), 2);
    // The code column is fixed: over its text the cell is a link, underlined
    // only for a symbol the table knows as one.
    struct Case {
        int nRow;
        BOOL bUnderline;
    } cases[] = {{0, TRUE}, {4, FALSE}};
    for (const Case& c : cases) {
        const CRect rcCode = Cell(c.nRow, 0);
        CClientDC dc(m_pGrid.get());
        dc.SelectObject(&m_source.m_font);
        const int nMarker = dc.GetTextExtent(">>").cx;
        // Text in the code column begins after room for the marker, selected or not, so the point
        // must lie beyond the width of ">>" to be over the code and not the marker.
        MoveMouse(m_pGrid->GetSafeHwnd(), rcCode.left + nMarker + 3, rcCode.top + rcCode.Height() / 2);
        PumpUntilIdle();
        EXPECT_EQ(m_pGrid->GetHoverRow(), c.nRow);
        EXPECT_EQ(m_pGrid->GetHoverColumn(), 0);
        // The underline is looked for in the bottom three pixel lines, in colour 21. Row 4 still
        // hovers, but its symbol has kind 0 and gets no underline.
        EXPECT_EQ(CountInRect(CRect(rcCode.left, rcCode.bottom - 3, rcCode.right, rcCode.bottom), Color(21)) > 0,
            c.bUnderline)
            << c.nRow;
    }
    // A right click in the header remembers its column; the pane gets it.
    CPoint ptScreen(rcHeader.left + 10, rcHeader.top + 4);
    // WM_CONTEXTMENU carries screen coordinates, unlike the mouse messages, which carry client
    // ones.
    m_pGrid->ClientToScreen(&ptScreen);
    m_pGrid->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pGrid->GetSafeHwnd()),
        MAKELPARAM(ptScreen.x, ptScreen.y));
    int nContext = -1;
    EXPECT_TRUE(m_pGrid->GetContextHeaderColumn(&nContext));
    EXPECT_EQ(nContext, 2);
    EXPECT_EQ(spy.Count(WM_CONTEXTMENU), 1);
    const CRect rcCode = Cell(0, 0);
    CClientDC dc(m_pGrid.get());
    dc.SelectObject(&m_source.m_font);
    // The code cell of row 0 is a link, so this click reaches OnLinkClick, where the click on the
    // last-price cell left m_strClicked empty.
    Click(m_pGrid->GetSafeHwnd(), rcCode.left + dc.GetTextExtent(">>").cx + 3, rcCode.top + rcCode.Height() / 2);
    PumpUntilIdle();
    EXPECT_EQ(m_source.m_strClicked, "2330.TW");
}

TEST_F(QuoteGridWndTest, TheQuoteTipListsTheStateOnlyWhereItHasAText)
{
    struct Case {
        int nState;
        BYTE bSimQuote;
        // State 54 is listed only while simulated quotes are shown. Turning that setting on does
        // not help a state without a text, such as 99.
        BOOL bListed;
    } cases[] = {{10, 0, TRUE}, {52, 0, TRUE}, {53, 0, TRUE}, {54, 0, FALSE}, {54, 1, TRUE}, {55, 0, TRUE},
        {0, 0, FALSE}, {99, 1, FALSE}};
    for (const Case& c : cases) {
        GetSysParam()->SetShowSimQuote(c.bSimQuote);
        CString strText;
        EXPECT_EQ(CQuoteGridWnd::GetTipStateText(c.nState, &strText), c.bListed) << c.nState;
    }
    // A badge's tip goes by the state, else by the flag; 52 to 54 have none.
    struct Badge {
        // With state 0 the flag decides, and it is a character: '1' and '2' have a tip and '3' has
        // none.
        int nState;
        int nFlag;
        BOOL bTip;
    } badges[] = {{10, 0, TRUE}, {55, '2', TRUE}, {0, '1', TRUE}, {0, '2', TRUE}, {52, 0, FALSE}, {54, 0, FALSE},
        {0, '3', FALSE}};
    for (const Badge& b : badges) {
        CString strText;
        EXPECT_EQ(CQuoteGridWnd::GetBadgeText(b.nState, b.nFlag, &strText), b.bTip) << b.nState << " " << b.nFlag;
    }
    CString str52;
    CString str53;
    CQuoteGridWnd::GetTipStateText(52, &str52);
    CQuoteGridWnd::GetTipStateText(53, &str53);
    EXPECT_EQ(str52, str53);
    // A key without a state: nine lines, empty values shown as "--", the
    // change lines left empty.
    CStockKey key;
    const CString strTip = CQuoteGridWnd::BuildQuoteTip(&key, "Name");
    int nLines = 0;
    // Slides a two-character window over the text and counts line ends, so a last line without one
    // would not be counted. The bound i + 1 keeps the window inside the string.
    for (int i = 0; i + 1 < strTip.GetLength(); ++i)
        nLines += strTip.Mid(i, 2) == "\r\n" ? 1 : 0;
    EXPECT_EQ(nLines, 9);
    EXPECT_GE(strTip.Find("： Name\r\n"), 0);
    EXPECT_GE(strTip.Find("： \r\n"), 0);
    EXPECT_GE(strTip.Find("： --\r\n"), 0);
}

// Makes a picture to look at and checks no pixels. It brings together a rising and a falling bar,
// a cued name cell, a sorted column, grid lines and a hovered code.
TEST_F(QuoteGridWndTest, APictureOfTheGrid)
{
    m_source.m_keys["2330.TW"] = std::make_unique<CStockKey>();
    m_source.m_kbars[0] = {100, 120, 90, 110};
    m_source.m_kbars[1] = {100, 120, 90, 95};
    m_source.m_nCueItem = 1;
    m_source.m_nSortField = 48;
    m_source.m_bReadable = TRUE;
    GetSysParam()->SetGridLineType(1);
    ASSERT_NE(Open(kRows), nullptr);
    m_pGrid->SetSortState(1);
    const CRect rcCode = Cell(0, 0);
    MoveMouse(m_pGrid->GetSafeHwnd(), rcCode.left + 20, rcCode.top + rcCode.Height() / 2);
    Repaint();
    SaveWindowPng(m_pGrid->GetSafeHwnd(), "panes/quote-grid");
}

TEST_F(QuoteGridWndTest, AlertIconsShowOnAlertedNameCellsUntilScrolledAndGoWithTheWindow)
{
    CAlertedSymbols alerts;
    alerts.m_symbols = {"2330.TW"};
    // The alert manager must know the alerted symbol before the grid first paints. It is given the
    // address of a local, so it is shut down at the end of the test, after the window is gone.
    ASSERT_TRUE(InitKWSymbolAlertMgr(&alerts, reinterpret_cast<IKWApp*>(&alerts)));
    ASSERT_NE(Open(kRows), nullptr);
    auto markOf = [this](const char* pszSymbol) {
        for (const CSymbolAlertMark& mark : m_pGrid->GetAlertMarks()) {
            if (mark.m_strID == pszSymbol)
                return mark.m_rect;
        }
        return CRect(-1, -1, -1, -1);
    };
    // Counts the pixels that differ from the row's stripe, so the result is 0 when no icon was
    // drawn. The caller must pass the right stripe: 58 for row 0, 20 for row 1.
    auto painted = [this](const CRect& rect, COLORREF crBack) {
        return rect.Width() * rect.Height() - CountInRect(rect, crBack);
    };
    // Every drawn name cell is registered, at the cell's right end; only
    // the alerted symbol's icon is painted.
    EXPECT_EQ(m_pGrid->GetAlertMarks().size(), 4u);
    const CRect rcAlerted = markOf("2330.TW");
    const CRect rcQuiet = markOf("2317.TW");
    EXPECT_EQ(rcAlerted.right, Cell(0, 1).right - 1);
    // The mark leaves 2 pixels free at the top and 2 at the bottom, hence 4 less than the cell
    // height.
    EXPECT_EQ(rcAlerted.Height(), Cell(0, 1).Height() - 4);
    EXPECT_GT(painted(rcAlerted, Color(58)), 0);
    EXPECT_EQ(painted(rcQuiet, Color(20)), 0);

    // Scrolling hides every icon until its row is drawn again.
    m_pGrid->SetTopRow(1);
    // Checked before the pump: the rectangles must be emptied by the scroll itself, not by the
    // paint that follows. After that paint 2317.TW has a place again, in the top row, while
    // 2330.TW has scrolled out and stays empty.
    for (const CSymbolAlertMark& mark : m_pGrid->GetAlertMarks())
        EXPECT_TRUE(mark.m_rect.IsRectEmpty()) << mark.m_strID.GetString();
    PumpUntilIdle();
    EXPECT_TRUE(markOf("2330.TW").IsRectEmpty());
    EXPECT_EQ(markOf("2317.TW").top, Cell(0, 1).top + 2);

    m_pGrid->DestroyWindow();
    EXPECT_TRUE(m_pGrid->GetAlertMarks().empty());
    // Without the main window's inspector nothing is registered.
    m_source.m_bInspector = FALSE;
    ASSERT_NE(Open(kRows), nullptr);
    EXPECT_TRUE(m_pGrid->GetAlertMarks().empty());
    m_pGrid->DestroyWindow();
    FiniKWSymbolAlertMgr();
}

TEST_F(QuoteGridWndTest, DoubleClicksOfferTheFieldToTheTradePaneAndOpenLinks)
{
    m_source.m_keys["2330.TW"] = std::make_unique<CStockKey>();
    ASSERT_NE(Open(kRows), nullptr);
    CMessageSpy spy(m_hParent);
    const CRect rcLast = Cell(0, 2);
    auto doubleClick = [this](const CRect& rect, int dx) {
        // Sends the message directly, without moving the mouse. The hover state therefore stays as
        // the last MoveMouse left it, which matters for the link case below.
        m_pGrid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(rect.left + dx, rect.top + rect.Height() / 2));
        PumpUntilIdle();
    };
    // The offer goes to the stock trade bar the user chose.
    DealMgr()->GetTradeSetting()->SetStockBarType(2);
    // The bar type must be set while the double click is handled, as the offer carries it along: 2
    // is expected in m_barTypes. It is set to 0 straight afterwards, since the setting is shared.
    doubleClick(rcLast, 10);
    DealMgr()->GetTradeSetting()->SetStockBarType(0);
    ASSERT_EQ(m_source.m_offers.size(), 1u);
    // Column 2 is field 48, and FALSE marks a real offer and not a query.
    EXPECT_EQ(m_source.m_offers[0], std::make_pair(48, FALSE));
    EXPECT_EQ(m_source.m_barTypes, std::vector<int>{2});
    EXPECT_TRUE(m_source.m_strClicked.IsEmpty()) << "an offer not taken announces nothing";
    m_source.m_bTradeTakes = TRUE;
    doubleClick(rcLast, 10);
    EXPECT_EQ(m_source.m_strClicked, "2330.TW");
    // The last-price cell is no link, so a taken offer announces the symbol but opens nothing.
    EXPECT_TRUE(m_source.m_strOpened.IsEmpty());
    // A group row ends the handling.
    m_source.m_offers.clear();
    doubleClick(Cell(2, 2), 10);
    EXPECT_TRUE(m_source.m_offers.empty());

    // Over the code's text the double click also opens the symbol's link.
    CClientDC dc(m_pGrid.get());
    dc.SelectObject(&m_source.m_font);
    const int nMarker = dc.GetTextExtent(">>").cx;
    const CRect rcCode = Cell(0, 0);
    MoveMouse(m_pGrid->GetSafeHwnd(), rcCode.left + nMarker + 3, rcCode.top + rcCode.Height() / 2);
    PumpUntilIdle();
    // Opening the link depends on the hover, so the test stops here if the mouse is not over the
    // code column.
    ASSERT_EQ(m_pGrid->GetHoverColumn(), 0);
    doubleClick(rcCode, nMarker + 3);
    EXPECT_EQ(m_source.m_strOpened, "2330.TW");

    // The trade pane's cursor over a list row's cell, the table's elsewhere.
    m_source.m_offers.clear();
    // The mouse still rests on the code cell of row 0, so the grid asks about field 1, as a query
    // and with bar type -1 in place of a chosen bar.
    EXPECT_TRUE(m_pGrid->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_pGrid->GetSafeHwnd()), HTCLIENT));
    ASSERT_EQ(m_source.m_offers.size(), 1u);
    EXPECT_EQ(m_source.m_offers[0], std::make_pair(1, TRUE));
    EXPECT_EQ(m_source.m_barTypes.back(), -1);

    // A right click on the hovered link shows its menu at the cell's
    // lower-left corner instead of the pane's.
    spy.Clear();
    CPoint ptScreen(rcCode.left + nMarker + 3, rcCode.top + rcCode.Height() / 2);
    m_pGrid->ClientToScreen(&ptScreen);
    m_pGrid->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pGrid->GetSafeHwnd()),
        MAKELPARAM(ptScreen.x, ptScreen.y));
    // The menu is expected at the cell's corner in screen coordinates, wherever in the cell the
    // click fell.
    CPoint ptCorner(rcCode.left, rcCode.bottom);
    m_pGrid->ClientToScreen(&ptCorner);
    EXPECT_EQ(m_source.m_nMenuRow, 0);
    EXPECT_EQ(m_source.m_nMenuField, 1);
    EXPECT_EQ(m_source.m_ptMenu, ptCorner);
    // The grid handled the click through TrackSymbolMenu, so the parent must not get the message
    // as well, or two menus would compete.
    EXPECT_EQ(spy.Count(WM_CONTEXTMENU), 0);
}

TEST_F(QuoteGridWndTest, WhileThePageAssignsSyncGroupsTheGridShowsItsCursorAndNoLinks)
{
    m_source.m_keys["2330.TW"] = std::make_unique<CStockKey>();
    ASSERT_NE(Open(kRows), nullptr);
    const HCURSOR hSync = ::LoadCursor(NULL, IDC_CROSS);
    m_source.m_hSyncCursor = hSync;
    const CRect rcCode = Cell(0, 0);
    CClientDC dc(m_pGrid.get());
    dc.SelectObject(&m_source.m_font);
    const CPoint point(rcCode.left + dc.GetTextExtent(">>").cx + 3, rcCode.top + rcCode.Height() / 2);
    MoveMouse(m_pGrid->GetSafeHwnd(), point.x, point.y);
    PumpUntilIdle();
    EXPECT_EQ(::GetCursor(), hSync);
    // No hover row means that no link is offered, although the mouse is over the code's text of a
    // symbol that has a key.
    EXPECT_EQ(m_pGrid->GetHoverRow(), -1);
    m_pGrid->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_pGrid->GetSafeHwnd()), HTCLIENT);
    // The sync cursor comes first: the trade pane is not even asked whether it would take the
    // field.
    EXPECT_TRUE(m_source.m_offers.empty());

    // Once the assignment is over the link hovers again.
    m_source.m_hSyncCursor = NULL;
    // One pixel further on, so that the grid sees a real move; the mouse already stands at the old
    // point.
    MoveMouse(m_pGrid->GetSafeHwnd(), point.x + 1, point.y);
    PumpUntilIdle();
    EXPECT_EQ(m_pGrid->GetHoverRow(), 0);
    EXPECT_NE(::GetCursor(), hSync);
}
