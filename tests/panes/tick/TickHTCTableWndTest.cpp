/*
 * Scripts tick series for one symbol and checks how the table turns them into columns, rows,
 * scroll positions and printed pixels. The pane's data holds the table type and the sort order;
 * the window picks them up when it is shown or when its order button is pressed. A test scripts a
 * series, then delivers it, and only after that do the rows follow. The same series is scripted
 * again, longer or empty, to check appending and restarting.
 */
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickHTCTableWnd.h"
#include "tests/panes/tick/HKModuleDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const char* const kSymbol = "2330.TW";

// One scripted record of a tick series: its fields and values.
struct CSeriesRecord {
    std::vector<std::pair<short, int>> fields;
};

class TickHTCTableWndTest : public CHKModuleDesktop {
protected:
    TickHTCTableWndTest() { m_bDeliverOnOpen = TRUE; }

    static void Script(int nList, const std::vector<CSeriesRecord>& records)
    {
        std::vector<ZNListRow> rows;
        for (const CSeriesRecord& r : records) {
            ZNListRow row = {};
            for (const auto& [nField, nValue] : r.fields) {
                // m_nCount is both the next free place and the number of fields in use, so it
                // grows after both arrays are written. A record may hold no more fields than the
                // row's arrays.
                row.m_nFields[row.m_nCount] = nField;
                row.m_nValues[row.m_nCount] = nValue;
                ++row.m_nCount;
            }
            rows.push_back(row);
        }
        ASSERT_TRUE(ZNSimSetTickList(kSymbol, nList, rows.data(), static_cast<int>(rows.size()), TRUE));
    }
    // n trades of 2330 a second apart from 9:00, prices 500.00 up.
    static std::vector<CSeriesRecord> Trades(int n)
    {
        std::vector<CSeriesRecord> records;
        // Prices are in hundredths and repeat every five trades: 50000 up to 50400, then 50000
        // again, shown as 500.00 to 504.00. Field 47 is the time in seconds of the day, 32400
        // being 9:00.
        for (int i = 0; i < n; ++i)
            records.push_back({{{47, 32400 + i}, {1, 2330}, {49, 49900}, {50, 50100}, {48, 50000 + 100 * (i % 5)},
                {51, 10 + i}}});
        return records;
    }
    CTickHTCTableWnd* OpenTable(int nType, int cx = 420, int cy = 200)
    {
        auto* pWnd = Open<CTickHTCTableWnd>(kSymbol, cx, cy);
        if (pWnd == nullptr)
            return nullptr;
        // The type is set before the window is shown, because the window lays itself out for the
        // type when OnWindowStatus runs.
        m_pPane->m_data.SetHTType(nType);
        pWnd->OnWindowStatus(TRUE);
        Deliver();
        return pWnd;
    }
    int ScrollPos(CTickHTCTableWnd* pWnd)
    {
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        pWnd->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
        return si.nPos;
    }
};

} // namespace

TEST_F(TickHTCTableWndTest, EachTypeHasItsSeriesColumnsDateLineAndToggle)
{
    struct Case {
        int nType;
        int nCode;
        std::vector<int> columns;
        int nAreaTop;
        BOOL bToggle;
    };
    // The area top of 33 against 1 is the room for type 1's date line. The toggle belongs to types
    // 2 and 4, the ones whose first column is field 47.
    const Case cases[] = {
        {1, '5', {1, 49, 101, 50, 102}, 33, FALSE},
        {2, '\'', {47, 1, 49, 50, 48, 51}, 1, TRUE},
        {3, '+', {1, 71, 48, 51}, 1, FALSE},
        {4, '*', {47, 1, 48, 51}, 1, TRUE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTickHTCTableWnd::GetSeriesCode(c.nType), c.nCode) << c.nType;
        ASSERT_EQ(CTickHTCTableWnd::GetColumnCount(c.nType), static_cast<int>(c.columns.size())) << c.nType;
        for (size_t i = 0; i < c.columns.size(); ++i)
            EXPECT_EQ(CTickHTCTableWnd::GetColumnId(c.nType, static_cast<int>(i)), c.columns[i]) << c.nType;
        EXPECT_EQ(CTickHTCTableWnd::GetColumnId(c.nType, 9), 1);
    }
    EXPECT_EQ(CTickHTCTableWnd::GetColumnCount(0), 0);
    EXPECT_EQ(CTickHTCTableWnd::GetSeriesCode(5), 0);

    CTickHTCTableWnd* pWnd = OpenTable(1);
    ASSERT_NE(pWnd, nullptr);
    for (const Case& c : cases) {
        m_pPane->m_data.SetHTType(c.nType);
        pWnd->OnWindowStatus(TRUE);
        EXPECT_EQ(pWnd->GetAreaRect().top, c.nAreaTop) << c.nType;
        EXPECT_EQ(pWnd->GetOrderButton()->IsWindowVisible() != FALSE, c.bToggle != FALSE) << c.nType;
    }
    // Type 0: the notice, the button hidden.
    m_pPane->m_data.SetHTType(0);
    pWnd->OnWindowStatus(TRUE);
    Paint();
    EXPECT_FALSE(pWnd->GetOrderButton()->IsWindowVisible());
}

TEST_F(TickHTCTableWndTest, TradesAppendFollowTheEndAndTurnWithTheToggle)
{
    Script('\'', Trades(30));
    CTickHTCTableWnd* pWnd = OpenTable(2);
    ASSERT_NE(pWnd, nullptr);
    ASSERT_EQ(pWnd->GetRows().size(), 30u);
    const int nPage = pWnd->GetPageRows();
    // The page must be shorter than the list, or there would be nothing to scroll and the
    // positions checked below would prove nothing.
    ASSERT_GT(nPage, 2);
    ASSERT_LT(nPage, 30);
    EXPECT_EQ(ScrollPos(pWnd), 30 - nPage);
    int nColor = 0;
    EXPECT_EQ(pWnd->GetCellText(0, 47, &nColor), "09:00:00");
    EXPECT_EQ(pWnd->GetCellText(0, 48, &nColor), "500.00");
    EXPECT_EQ(pWnd->GetCellText(0, 49, &nColor), "499.00");
    EXPECT_NE(pWnd->GetCellText(0, 1, &nColor), "2330");
    for (int c = 0; c < 6; ++c)
        EXPECT_GT(pWnd->GetColumnWidths()[c], 0) << c;

    // Two more at the end: appended, still at the end.
    Script('\'', Trades(32));
    Deliver();
    ASSERT_EQ(pWnd->GetRows().size(), 32u);
    EXPECT_EQ(pWnd->GetRows()[31].nTick, 31);
    EXPECT_EQ(ScrollPos(pWnd), 32 - nPage);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-htc-table.png")), "PNG");
    // Printing draws the same rows with the button and the bar at twice their places.
    CDC* pBuffer = m_pPane->GetBufferDC(840, 400, FALSE);
    CRect rcButton;
    pWnd->GetOrderButton()->GetWindowRect(&rcButton);
    pWnd->ScreenToClient(&rcButton);
    ASSERT_TRUE(pWnd->GetOrderButton()->IsWindowVisible());
    // The buffer is first filled with a colour that marks untouched pixels, then the button's area
    // is read at twice its client position, cut off at the buffer's width of 840.
    const auto printedButton = [&] {
        pBuffer->FillSolidRect(0, 0, 840, 400, RGB(1, 2, 3));
        pWnd->Print(pBuffer, 2);
        std::vector<COLORREF> pixels;
        for (int y = rcButton.top * 2; y < rcButton.bottom * 2; ++y)
            for (int x = rcButton.left * 2; x < std::min(840, static_cast<int>(rcButton.right) * 2); ++x)
                pixels.push_back(pBuffer->GetPixel(x, y));
        return pixels;
    };
    const std::vector<COLORREF> shown = printedButton();
    // At least one pixel must differ from the fill, so that the comparison with the hidden pane
    // cannot succeed on two blank prints.
    EXPECT_NE(std::count(shown.begin(), shown.end(), RGB(1, 2, 3)), static_cast<long>(shown.size()));
    // A print preview hides the page view, and with it the pane, while the table prints.
    m_pPane->ShowWindow(SW_HIDE);
    const std::vector<COLORREF> hidden = printedButton();
    m_pPane->ShowWindow(SW_SHOW);
    EXPECT_TRUE(hidden == shown) << "the button, the pane hidden";

    // Newest first: the view goes to the top, where the newest row is.
    const BOOL bWas = m_pPane->m_data.GetSeriesDescending();
    pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(HTC_ORDER_ID, BN_CLICKED), 0);
    EXPECT_NE(m_pPane->m_data.GetSeriesDescending(), bWas);
    ASSERT_TRUE(pWnd->IsDescending());
    EXPECT_EQ(ScrollPos(pWnd), 0);
    int nFirst = -1;
    int nLast = -1;
    pWnd->GetVisibleRange(nFirst, nLast);
    // The range counts in list order, not screen order: the top row is 31 and the bottom one 32 -
    // nPage, so with eight rows a page it runs from 31 down to 24.
    EXPECT_EQ(nFirst, 31);
    EXPECT_EQ(nLast, 32 - nPage);
    EXPECT_EQ(pWnd->GetOrderButton()->GetCheck(), 0);
    Script('\'', Trades(33));
    Deliver();
    EXPECT_EQ(ScrollPos(pWnd), 0);
    pWnd->GetVisibleRange(nFirst, nLast);
    EXPECT_EQ(nFirst, 32);

    // The series restarted empty: no rows, nothing read, the bar cleared.
    Script('\'', {});
    Deliver();
    EXPECT_TRUE(pWnd->GetRows().empty());
    pWnd->GetVisibleRange(nFirst, nLast);
    EXPECT_EQ(nFirst, -1);
    EXPECT_FALSE(pWnd->GetScrollBar()->IsWindowVisible());
    Paint();
}

TEST_F(TickHTCTableWndTest, GroupsFlipWithFieldFourSeventeenAndMarkersStay)
{
    std::vector<CSeriesRecord> records;
    // The flag turns over each time field 417 differs from the row before: 7, 7 off, 8, 8, 8 on, 7
    // off, 9 on, and the extra record, also 9, leaves it on. The change counts, not the value.
    const int groups[] = {7, 7, 8, 8, 8, 7, 9};
    for (int i = 0; i < 7; ++i)
        records.push_back({{{47, 32400 + i}, {1, 2330}, {48, 50000}, {51, 5}, {417, groups[i]},
            {197, i == 3 ? 'm' : 0}}});
    // A code the symbol table does not hold.
    records.push_back({{{47, 32500}, {1, 999999}, {48, 50000}, {51, 5}, {417, 9}}});
    Script('*', records);
    CTickHTCTableWnd* pWnd = OpenTable(4, 420, 300);
    ASSERT_NE(pWnd, nullptr);
    ASSERT_EQ(pWnd->GetRows().size(), 8u);
    const bool expected[] = {false, false, true, true, true, false, true, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pWnd->GetRows()[static_cast<size_t>(i)].bGroup, expected[i]) << i;
    int nColor = 0;
    // The record does hold a price and a value for field 51, but its code is not in the symbol
    // table, so both show as dashes.
    EXPECT_EQ(pWnd->GetCellText(7, 48, &nColor), "--");
    EXPECT_EQ(pWnd->GetCellText(7, 51, &nColor), "--");
    Paint();
    EXPECT_TRUE(pWnd->HasMarkerRows());
    // Another symbol's rows keep the marker room.
    Script('*', Trades(2));
    pWnd->OnSymbolChange();
    EXPECT_TRUE(pWnd->HasMarkerRows());
}

TEST_F(TickHTCTableWndTest, ANoticeWhoseCountPassesItsLengthReadsNoFurther)
{
    Script('\'', Trades(3));
    CTickHTCTableWnd* pWnd = OpenTable(2);
    ASSERT_NE(pWnd, nullptr);
    // Exactly the record's own bytes: a count trusted past them would read beyond.
    std::vector<char> record(24 + 2 * 25);
    // The record is 74 bytes: the symbol first, the count at byte 20, then 25 two-byte places from
    // byte 24. The series code goes into the last of them, bytes 72 and 73.
    std::strcpy(record.data(), kSymbol);
    const int nCount = 0x7fffffff;
    std::memcpy(record.data() + 20, &nCount, sizeof(nCount));
    const short nCode = '\'';
    std::memcpy(record.data() + 24 + 2 * 24, &nCode, sizeof(nCode));
    Script('\'', Trades(4));
    // The key takes the list; the window is told by the record alone.
    DeliverRecords([this](int nKind, BYTE* pRecord) {
        muStockZNSDataNotify(m_hFeed, nKind, reinterpret_cast<LPARAM>(pRecord));
    });
    pWnd->OnZNDataNotify(5, record.data(), TRUE);
    // The fourth row has arrived, so a code in the very last place is still found although the
    // count claims far more places than there are.
    EXPECT_EQ(pWnd->GetRows().size(), 4u);
}
