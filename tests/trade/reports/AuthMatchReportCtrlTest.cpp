// The account report grid: columns fitted to their texts and then to the
// width, scrolling by rows that tells the parent once per scroll without
// moving the focused row, the record walk, the row colours and the symbol
// link of a text cell.
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/AuthMatchReportRecordItemText.h"
#include "trade/reports/ZulReportPaintManager.h"

#include "platform/mfc.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "platform/test/desktop/PostedMessages.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

// The grid's control ID, by which CWindowWnd picks its notifications out of those from other
// controls.
const UINT kReportID = 9703;

// The host of the window that holds the grid: it takes the chosen symbols.
class CHostWnd : public CWnd {
public:
    // Held as copies, because the pointer in the message belongs to the sender and need not
    // outlive the call.
    std::vector<std::string> m_symbols;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The grid's direct parent is m_window, so a symbol that turns up here has gone one level
        // further, to the parent's parent.
        if (message == WM_REPORT_SYMBOLCHOSEN) {
            m_symbols.emplace_back(reinterpret_cast<LPCSTR>(wParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CWindowWnd : public CWnd {
public:
    std::vector<int> m_codes;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        // NMHDR keeps the code unsigned, hence the cast before comparing. The notification still
        // goes on to the base class after it is recorded.
        if (pHeader->idFrom == kReportID && static_cast<int>(pHeader->code) == NM_REPORT_HEADERCLICKED)
            m_codes.push_back(NM_REPORT_HEADERCLICKED);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

// Each text becomes one cell with the value 0, in column order. The record is handed on to the
// grid or to a child list, which then owns it.
CXTPReportRecord* Record(std::initializer_list<LPCSTR> texts)
{
    auto* pRecord = new CXTPReportRecord();
    for (LPCSTR pszText : texts)
        pRecord->AddItem(new CAuthMatchReportRecordItemText(pszText, 0));
    return pRecord;
}

// Three nested windows stand in for the real surroundings: the host holds the window, and the
// window holds the grid. Scroll notices are looked for at the window and chosen symbols at the
// host, so both levels are needed.
class AuthMatchReportCtrlTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 400, nullptr, nullptr));
        ASSERT_TRUE(m_window.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 400), &m_host, 9690));
        ASSERT_TRUE(m_report.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 600, 300), &m_window, kReportID));
        // SetPaintManager hands the object to the grid; m_pPaintManager is just a way to reach it
        // and must not be deleted here.
        m_pPaintManager = new CZulReportPaintManager();
        m_report.SetPaintManager(m_pPaintManager);
    }
    void TearDown() override
    {
        // Destroyed from the inside out, the grid first and the host last.
        m_report.DestroyWindow();
        m_window.DestroyWindow();
        m_host.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }

    void AddColumns(int nCount, int nWidth = 40)
    {
        for (int i = 0; i < nCount; ++i)
            m_report.AddColumn(new CXTPReportColumn(i, "C", nWidth));
    }
    void AddRows(int nCount)
    {
        for (int i = 0; i < nCount; ++i) {
            CString text;
            text.Format("%d", i);
            m_report.AddRecord(Record({ text, "x" }));
        }
        // Rows come into being at Populate, so one call after the loop builds them all.
        m_report.Populate();
    }
    // Returns every column in collection order, without asking whether it is shown.
    std::vector<CXTPReportColumn*> Visible()
    {
        std::vector<CXTPReportColumn*> columns;
        for (int i = 0; i < m_report.GetColumns()->GetCount(); ++i)
            columns.push_back(m_report.GetColumns()->GetAt(i));
        return columns;
    }
    std::vector<int> Widths()
    {
        std::vector<int> widths;
        for (CXTPReportColumn* pColumn : Visible())
            widths.push_back(pColumn->GetWidth());
        return widths;
    }
    // Client width = the best fits' sum + nDelta.
    std::vector<int> SizeTo(int nDelta)
    {
        // The best fits are measured before the resize and returned, so a test can state its
        // expected widths relative to them. A negative nDelta makes the client that many pixels
        // too narrow.
        std::vector<int> fits = m_report.CalcBestFitWidths(Visible()).first;
        const int nSum = std::accumulate(fits.begin(), fits.end(), 0);
        m_report.MoveWindow(0, 0, nSum + nDelta, 300);
        return fits;
    }
    // Taking the posted notices also removes them from the queue, so each call counts those since
    // the last one. Calling it and ignoring the result clears the queue.
    size_t ScrollNotices() { return zultest::TakePosted(m_window.GetSafeHwnd(), WM_REPORT_SCROLLED).size(); }

    CHostWnd m_host;
    CWindowWnd m_window;
    CAuthMatchReportCtrl m_report;
    CZulReportPaintManager* m_pPaintManager = nullptr;
};

}

TEST_F(AuthMatchReportCtrlTest, SpareWidthIsSharedAndOverflowTakenFromTheShrinkColumns)
{
    AddColumns(3);
    m_report.AddRecord(Record({ "2330.TW", "1,234.50", "" }));
    m_report.AddRecord(Record({ "1101", "12", "" }));
    m_report.Populate();

    std::vector<int> fits = SizeTo(10);
    // The pair names a column to shrink and its minimum width, and -1 names none. The 10 spare
    // pixels over three columns give 3 each, and the one left over goes to the first column.
    m_report.AutoFitColumns(TRUE, { -1, 10 });
    EXPECT_EQ(Widths(), (std::vector<int> { fits[0] + 4, fits[1] + 3, fits[2] + 3 }));

    // Without spreading the best fits stand.
    m_report.AutoFitColumns(FALSE, { -1, 10 });
    EXPECT_EQ(Widths(), fits);

    // In the last case column 1 may give up just 5 of the 20 pixels before it reaches its minimum,
    // so column 0 gives the other 15. Without the list, as in the case before it, the rest of the
    // overflow simply stays.
    const struct {
        const char* pszCase;
        int nDelta;
        std::vector<std::pair<int, int>> shrink;
        BOOL bList;
        std::vector<int> expected;
    } cases[] = {
        { "no shrink column keeps the best fits", -20, { { -1, 10 } }, FALSE, fits },
        { "one column gives the overflow", -20, { { 1, 10 } }, FALSE,
            { fits[0], std::max(fits[1] - 20, 10), fits[2] } },
        { "down to its minimum only", -20, { { 1, fits[1] - 5 } }, FALSE, { fits[0], fits[1] - 5, fits[2] } },
        { "the list goes on while overflow remains", -20, { { 1, fits[1] - 5 }, { 0, 10 } }, TRUE,
            { fits[0] - 15, fits[1] - 5, fits[2] } },
    };
    for (const auto& c : cases) {
        // The expected widths use the fits measured at the start. That works because best fits
        // follow the texts and not the current column widths, which the case before has changed.
        SizeTo(c.nDelta);
        if (c.bList)
            m_report.AutoFitColumnsList(TRUE, c.shrink);
        else
            m_report.AutoFitColumns(TRUE, c.shrink.front());
        EXPECT_EQ(Widths(), c.expected) << c.pszCase;
    }
}

TEST_F(AuthMatchReportCtrlTest, EmptyColumnKeepsItsWidthAndClearReportEmptiesAll)
{
    m_report.AddColumn(new CXTPReportColumn(0, "", 57));
    m_report.AddRecord(Record({ "" }));
    m_report.Populate();
    auto [widths, nResizable] = m_report.CalcBestFitWidths(Visible());
    // With neither caption nor cell text there is nothing to measure, so the column's own width of
    // 57 is used, plus 6 pixels.
    EXPECT_EQ(widths, (std::vector<int> { 57 + 6 }));
    EXPECT_EQ(nResizable, 1);

    m_report.ClearReport();
    EXPECT_EQ(m_report.GetColumns()->GetCount(), 0);
    EXPECT_EQ(m_report.GetRecords()->GetCount(), 0);
    // No columns must give an empty list of widths.
    EXPECT_TRUE(m_report.CalcBestFitWidths(Visible()).first.empty());
}

TEST_F(AuthMatchReportCtrlTest, KeysScrollByRowsWithoutMovingTheFocusAndTellTheParentOnce)
{
    AddColumns(2);
    AddRows(100);
    // Focus is put on a row in the middle so that a key which moved it would be noticed at the
    // end.
    m_report.SetFocusedRow(m_report.GetRows()->GetAt(3));
    // Drops the notices that filling the grid and setting the focus may have posted.
    ScrollNotices();
    // The limit depends on the row height and the client height, so it is read from the grid. It
    // must be above 0, or the grid could not scroll at all.
    const int nLimit = m_report.GetScrollLimit();
    ASSERT_GT(nLimit, 0);

    // The list runs into both ends: down at the limit and up at 0 leave the top row where it is,
    // yet each still posts one notice.
    const struct {
        UINT nKey;
        int nTop;
    } keys[] = {
        { VK_DOWN, 1 }, { VK_DOWN, 2 }, { VK_UP, 1 }, { VK_END, nLimit }, { VK_DOWN, nLimit }, { VK_HOME, 0 },
        { VK_UP, 0 },
    };
    for (const auto& key : keys) {
        // SendMessage returns after the key has been handled, so the new top row can be read at
        // once.
        m_report.SendMessage(WM_KEYDOWN, key.nKey, 0);
        EXPECT_EQ(m_report.GetTopRowIndex(), key.nTop) << key.nKey;
        EXPECT_EQ(ScrollNotices(), 1u) << key.nKey;
    }
    EXPECT_EQ(m_report.GetFocusedRow(), m_report.GetRows()->GetAt(3));

    // The thumb position in the high word is taken as a row index, so 37 makes row 37 the top one.
    m_report.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 37), 0);
    EXPECT_EQ(m_report.GetTopRowIndex(), 37);
    EXPECT_EQ(ScrollNotices(), 1u);
    // One wheel notch downwards. However many rows it moves, the parent gets a single notice.
    m_report.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(ScrollNotices(), 1u);
    // A key that does not scroll must not post anything.
    m_report.SendMessage(WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(ScrollNotices(), 0u);
}

TEST_F(AuthMatchReportCtrlTest, IteratorVisitsTopLevelRecordsOnceInRowOrder)
{
    AddColumns(1);
    CXTPReportRecord* pFirst = m_report.AddRecord(Record({ "b" }));
    CXTPReportRecord* pSecond = m_report.AddRecord(Record({ "a" }));
    pFirst->GetChilds()->Add(Record({ "b1" }));
    pFirst->GetChilds()->Add(Record({ "b2" }));
    auto walk = [&] {
        std::vector<CXTPReportRecord*> visited;
        for (CReportRecordIterator it = m_report.BeginRecords(); it != m_report.EndRecords(); ++it)
            visited.push_back(*it);
        return visited;
    };
    // Before the rows are built: insertion order.
    EXPECT_EQ(walk(), (std::vector<CXTPReportRecord*> { pFirst, pSecond }));

    m_report.Populate();
    m_report.ExpandAll();
    // Two records and two children make four rows, of which the walk may return just the two
    // top-level ones.
    ASSERT_EQ(m_report.GetRows()->GetCount(), 4);
    EXPECT_EQ(walk(), (std::vector<CXTPReportRecord*> { pFirst, pSecond }));

    m_report.GetColumns()->GetAt(0)->SetSortIncreasing(TRUE);
    m_report.GetColumns()->GetSortOrder()->Add(m_report.GetColumns()->GetAt(0));
    // The sort order takes effect when the rows are built again. The walk then follows the rows
    // and gives "a" before "b", although "b" was added first.
    m_report.Populate();
    m_report.ExpandAll();
    EXPECT_EQ(walk(), (std::vector<CXTPReportRecord*> { pSecond, pFirst }));

    m_report.ClearReport();
    // On an empty grid the begin iterator already equals the end, so the loop body does not run.
    EXPECT_EQ(walk(), (std::vector<CXTPReportRecord*> {}));
}

TEST_F(AuthMatchReportCtrlTest, RowsTakeTheEvenAndOddColours)
{
    AddColumns(1);
    AddRows(2);
    // SetRowColors returns the pair it replaces; both were 0 because nothing had been set yet.
    EXPECT_EQ(m_pPaintManager->SetRowColors(RGB(1, 2, 3), RGB(200, 100, 50)), std::make_pair(COLORREF(0), COLORREF(0)));
    CClientDC screen(&m_report);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    // Made from the screen DC because a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with that could not keep the colours read back below.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 20, 20));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // The rows are filled into the upper and lower half of the bitmap, and the two pixels read
    // afterwards lie well inside each half.
    m_pPaintManager->FillRow(&dc, m_report.GetRows()->GetAt(0), CRect(0, 0, 20, 10));
    m_pPaintManager->FillRow(&dc, m_report.GetRows()->GetAt(1), CRect(0, 10, 20, 20));
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(5, 15), RGB(200, 100, 50));
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // before the destructors run.
    dc.SelectObject(pOld);
}

// Where a header caption's ink starts and ends in a column 200 pixels wide.
TEST_F(AuthMatchReportCtrlTest, HeaderCaptionsAlignLikeTheirColumns)
{
    CClientDC screen(&m_report);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 200, 24));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // Draws the header twice, first without a caption and then with one, and compares the pixels.
    // What differs is the caption's ink, so header background and borders do not count. The result
    // is the first and last column with ink, or -1 for both if none was drawn.
    auto inkSpan = [&](int nAlignment) {
        CXTPReportColumn column(0, "", 200);
        column.SetAlignment(nAlignment);
        const CRect rc(0, 0, 200, 24);
        m_pPaintManager->DrawColumn(&dc, &column, m_report.GetReportHeader(), rc);
        std::vector<COLORREF> plain;
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 24; ++y)
                plain.push_back(dc.GetPixel(x, y));
        column.SetCaption("WWWW");
        m_pPaintManager->DrawColumn(&dc, &column, m_report.GetReportHeader(), rc);
        std::pair<int, int> span { -1, -1 };
        // The last five pixel columns are left out of the comparison. The index x * 24 + y follows
        // the order in which the plain pixels were stored, column by column, so both loops must
        // keep the same nesting.
        for (int x = 0; x < 195; ++x)
            for (int y = 0; y < 24; ++y)
                if (dc.GetPixel(x, y) != plain[static_cast<size_t>(x * 24 + y)]) {
                    span.first = span.first < 0 ? x : span.first;
                    span.second = x;
                }
        return span;
    };
    const std::pair<int, int> left = inkSpan(DT_LEFT);
    const std::pair<int, int> right = inkSpan(DT_RIGHT);
    const std::pair<int, int> centre = inkSpan(DT_CENTER);
    // Restored before the assertion below, which would leave the test early if it failed.
    dc.SelectObject(pOld);
    // Without this check a caption that was not drawn at all, with -1, would pass the next line.
    ASSERT_GE(left.first, 0);
    EXPECT_LT(left.first, 12);
    EXPECT_GT(right.second, 185);
    EXPECT_GT(right.first, 100);
    // The middle of the ink may lie up to 8 pixels from the middle of the 200 pixel column.
    EXPECT_NEAR((centre.first + centre.second) / 2, 100, 8);
}

TEST_F(AuthMatchReportCtrlTest, TextCellKeepsAColourPerSchemeAndLinksSymbols)
{
    CAuthMatchReportRecordItemText item("2330", 12.5);
    EXPECT_EQ(item.GetValue(), 12.5);
    // SetColor stores the colour for the index chosen here, so the index has to be set first.
    // Going back to 1 later finds its colour again after 3 was given another.
    item.SetColorIndex(1);
    item.SetColor(RGB(9, 9, 9));
    item.SetColorIndex(3);
    item.SetColor(RGB(7, 7, 7));
    COLORREF clr = 0;
    ASSERT_TRUE(item.GetSelectedColor(&clr));
    EXPECT_EQ(clr, RGB(7, 7, 7));
    item.SetColorIndex(1);
    ASSERT_TRUE(item.GetSelectedColor(&clr));
    EXPECT_EQ(clr, RGB(9, 9, 9));
    item.SetColorIndex(4);
    // Index 4 was given no colour, so the call reports FALSE and the caller has to use its own
    // default.
    EXPECT_FALSE(item.GetSelectedColor(&clr));

    XTP_REPORTRECORDITEM_CLICKARGS args;
    args.pControl = &m_report;
    // Both cells show the same caption and differ just in the tooltip. The one with the market
    // suffix acts as a link, with a hand cursor and a click that sends the symbol.
    for (LPCSTR pszTip : { "2330.TW", "2330" }) {
        CAuthMatchReportRecordItemText cell("2330", 0);
        cell.SetTooltip(pszTip);
        ::SetCursor(NULL);
        // The cursor was cleared just before, so a hand left over from the first pass cannot count
        // for the second.
        cell.OnMouseMove(0, CPoint(1, 1), &m_report);
        EXPECT_EQ(::GetCursor() == ::LoadCursor(NULL, IDC_HAND), std::string(pszTip) == "2330.TW") << pszTip;
        cell.OnClick(&args);
    }
    // Two clicks but one symbol: the click on the cell without a full symbol sent nothing.
    EXPECT_EQ(m_host.m_symbols, (std::vector<std::string> { "2330.TW" }));
}
