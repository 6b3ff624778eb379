// The single-price order list in a tick pane over the simulated market:
// run numbers of equal times, pages asked for while scrolling, page notices
// growing the rows, the market's own trades arriving page by page, and a
// picture under build/test-artifacts/level2/.
#include "panes/level2/TickSingleBAOrderWnd.h"

#include "base/ColorSet.h"
#include "outside/MUSProxy/MUSObj.h"
#include "panes/level2/TickBAOrderQueueWnd.h"
#include "outside/ZNProxy/ZNSim.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// One element a row: time (seconds), price, volume and sort key.
std::vector<ZNListRow> OrderRows(const std::vector<std::array<int, 4>>& elements)
{
    std::vector<ZNListRow> rows;
    for (const auto& e : elements) {
        ZNListRow row = {};
        row.m_nCount = 4;
        const short fields[] = {47, 48, 51, 198};
        for (int f = 0; f < 4; ++f) {
            row.m_nFields[f] = fields[f];
            row.m_nValues[f] = e[static_cast<size_t>(f)];
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::array<int, 4>> Elements(int nCount, int nFirstTime)
{
    std::vector<std::array<int, 4>> elements;
    for (int i = 0; i < nCount; ++i)
        elements.push_back({nFirstTime + i, 59500 + (i % 5) * 50, 1 + i % 7, 0});
    return elements;
}

class TickSingleBAOrderWndTest : public CTickQuoteBoardDesktop {
protected:
    CTickSingleBAOrderWnd* OpenList(int cx = 300, int cy = 260)
    {
        m_bDeliverOnOpen = TRUE;
        CTickSingleBAOrderWnd* pWnd = Open<CTickSingleBAOrderWnd>("2330.TW", cx, cy);
        if (pWnd == NULL)
            return NULL;
        // The window hears the pane's key itself, as a pane of the program tells it.
        m_pPane->m_pBoard = NULL;
        m_pPane->m_data.SetLayout(1);
        pWnd->OnWindowStatus(TRUE);
        // Shown, the window builds its rows at the next notice: here the
        // symbol table's, from the page the key took while it opened.
        pWnd->OnZNDataNotify(1, NULL, TRUE);
        Feed(pWnd);
        return pWnd;
    }
    void Feed(CTickSingleBAOrderWnd* pWnd)
    {
        DeliverRecords([this, pWnd](int nKind, BYTE* pRecord) {
            m_pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(pRecord));
            muStockZNSDataNotify(m_hFeed, nKind, reinterpret_cast<LPARAM>(pRecord));
            if (pWnd != NULL)
                pWnd->OnZNDataNotify(nKind, pRecord, pWnd->IsRecordOfKey(reinterpret_cast<const char*>(pRecord)));
        });
    }
    void Script(const std::vector<std::array<int, 4>>& elements)
    {
        const std::vector<ZNListRow> rows = OrderRows(elements);
        ASSERT_TRUE(ZNSimSetTickList("2330.TW", 32, rows.data(), static_cast<int>(rows.size()), TRUE));
    }
    static std::vector<BYTE> PageRecord(int nKind, int nStart, int nCount)
    {
        std::vector<BYTE> record(ZN_NOTIFY_SIZE, 0);
        const short nList = static_cast<short>(nKind);
        memcpy(record.data() + 0x14, &nList, sizeof(nList));
        memcpy(record.data() + 0x18, &nStart, sizeof(nStart));
        memcpy(record.data() + 0x1C, &nCount, sizeof(nCount));
        return record;
    }
};

TEST_F(TickSingleBAOrderWndTest, EqualTimesNumberTheirRunsButTheFirstRowOnScreenShowsItsTime)
{
    const int t = 9 * 3600 + 1;
    // 09:00:01 three times, a row without a time, then 09:00:01 once more and a later one.
    Script({{t - 1, 59500, 1, 0}, {t, 59500, 2, 0}, {t, 59600, 3, 0}, {t, 59500, 4, 0},
        {static_cast<int>(0x80000000), 59500, 5, 0}, {t, 59500, 6, 0}, {t + 1, 59500, 7, 0}});
    CTickSingleBAOrderWnd* pWnd = OpenList(300, 400);
    ASSERT_NE(pWnd, nullptr);
    ASSERT_EQ(pWnd->GetRowListSize(), 7);
    const std::vector<const char*> texts = {"09:00:00", "09:00:01", "2", "3", "--", "4", "09:00:02"};
    for (int r = 0; r < 7; ++r)
        EXPECT_STREQ(pWnd->GetTimeCellText(r), texts[static_cast<size_t>(r)]) << r;

    // Scrolled so that the third is the first row on screen, it shows its time.
    pWnd->MoveWindow(0, 0, 300, pWnd->GetHeaderHeight() + 3 * pWnd->GetRowHeight() + 4, TRUE);
    pWnd->GetScrollBar()->SetScrollPos(2, TRUE);
    int nFirst = -1;
    int nLast = -1;
    pWnd->GetVisibleRowRange(TRUE, nFirst, nLast);
    ASSERT_EQ(nFirst, 2);
    EXPECT_STREQ(pWnd->GetTimeCellText(2), "09:00:01");
    EXPECT_STREQ(pWnd->GetTimeCellText(3), "3");
}

TEST_F(TickSingleBAOrderWndTest, ScrollingBackAsksForThePagesOfRowsWithoutAPrice)
{
    Script(Elements(700, 9 * 3600));
    CTickSingleBAOrderWnd* pWnd = OpenList();
    ASSERT_NE(pWnd, nullptr);
    // The newest page came with the array; the rows before it hold no price yet.
    ASSERT_EQ(pWnd->GetRowListSize(), 700);
    EXPECT_EQ(pWnd->GetRowField(-1, 48), static_cast<int>(0x80000000));
    EXPECT_EQ(pWnd->GetRowField(-700, 48), 59500 + 699 % 5 * 50);

    int nFirst = 650;
    int nLast = 660;
    EXPECT_FALSE(pWnd->FindMissingRange(32, &nFirst, &nLast));
    EXPECT_EQ(nFirst, 150);
    EXPECT_EQ(nLast, 599);
    nFirst = 620;
    nLast = 699;
    EXPECT_FALSE(pWnd->FindMissingRange(32, &nFirst, &nLast));
    EXPECT_EQ(nFirst, 120);

    // To the top: the page of the rows shown and the 500 above comes, and nothing more is missing there.
    pWnd->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0), 0);
    for (int i = 0; i < 100; ++i)
        pWnd->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    Feed(pWnd);
    int nTop = -1;
    int nBottom = -1;
    pWnd->GetVisibleRowRange(TRUE, nTop, nBottom);
    ASSERT_EQ(nTop, 0);
    EXPECT_EQ(pWnd->GetRowField(-1, 48), 59500);
    EXPECT_TRUE(pWnd->FindMissingRange(32, &nTop, &nBottom));
    EXPECT_EQ(nTop, -1);
    EXPECT_EQ(nBottom, -1);
    EXPECT_EQ(pWnd->GetRowListSize(), 700);
}

TEST_F(TickSingleBAOrderWndTest, APageNoticeAppendsItsPositionsSortedByTheirKeys)
{
    Script(Elements(10, 9 * 3600));
    CTickSingleBAOrderWnd* pWnd = OpenList();
    ASSERT_NE(pWnd, nullptr);
    ASSERT_EQ(pWnd->GetRowListSize(), 10);
    // Ten more elements reach the key but not the window yet.
    std::vector<std::array<int, 4>> elements = Elements(20, 9 * 3600);
    const int keys[] = {3, 1, 2, 0, 0, 5, 4, 1, 2, 0};
    for (int i = 0; i < 10; ++i)
        elements[static_cast<size_t>(10 + i)][3] = keys[i];
    Script(elements);
    Feed(NULL);

    struct CCase {
        const char* pszName;
        int nKind;
        int nStart;
        int nCount;
        BOOL bResult;
        int nRows;
    };
    const std::vector<CCase> cases = {
        {"another array", 31, 11, 10, FALSE, 10},
        {"a negative count", 32, 11, -2, FALSE, 10},
        {"a page already held", 32, 1, 10, TRUE, 10},
        {"count -1 is one", 32, 11, -1, TRUE, 11},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<BYTE> record = PageRecord(c.nKind, c.nStart, c.nCount);
        EXPECT_EQ(pWnd->ExtendTickIndex(record.data()), c.bResult);
        EXPECT_EQ(pWnd->GetRowListSize(), c.nRows);
    }
    EXPECT_FALSE(pWnd->ExtendTickIndex(NULL));
    std::vector<BYTE> record = PageRecord(32, 11, 10);
    ASSERT_TRUE(pWnd->ExtendTickIndex(record.data()));
    // Positions 11 to 19 by key (0: 13, 14, 19; 1: 11, 17; 2: 12, 18; 4: 16; 5: 15), after 0 to 10.
    std::vector<int> expected;
    for (int p = 0; p <= 10; ++p)
        expected.push_back(-(p + 1));
    for (int p : {13, 14, 19, 11, 17, 12, 18, 16, 15})
        expected.push_back(-(p + 1));
    EXPECT_EQ(pWnd->GetDisplayRows(), expected);
}

TEST_F(TickSingleBAOrderWndTest, NoRowsAskForNothingAndFindNoRange)
{
    Script({});
    CTickSingleBAOrderWnd* pWnd = OpenList();
    ASSERT_NE(pWnd, nullptr);
    EXPECT_EQ(pWnd->GetRowListSize(), 0);
    int nFirst = -1;
    int nLast = -1;
    pWnd->GetVisibleRowRange(TRUE, nFirst, nLast);
    EXPECT_FALSE(pWnd->FindMissingRange(32, &nFirst, &nLast));
    EXPECT_EQ(nFirst, -1);
    EXPECT_EQ(nLast, -1);
    pWnd->RequestMissingPages();
    Feed(pWnd);
    EXPECT_EQ(pWnd->GetRowListSize(), 0);
}

TEST_F(TickSingleBAOrderWndTest, TheMarketsTradesArrivePageByPageAndShowUnderOneCaption)
{
    CTickSingleBAOrderWnd* pWnd = OpenList(300, 360);
    ASSERT_NE(pWnd, nullptr);
    const int nRows = pWnd->GetRowListSize();
    ASSERT_GT(nRows, 100);
    // Only the newest page is held; the last row is the day's last trade.
    EXPECT_EQ(pWnd->GetRowField(-1, 48), static_cast<int>(0x80000000));
    CStockKey* pKey = pWnd->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    EXPECT_EQ(pWnd->GetRowField(-nRows, 48), pKey->GetTickField(1, pKey->GetTickCount() - 1, 48));
    for (int i = 0; i < 60 && pWnd->GetRowListSize() == nRows; ++i) {
        ZNSimAdvance(1000);
        Feed(pWnd);
    }
    const int nGrown = pWnd->GetRowListSize();
    ASSERT_GT(nGrown, nRows);
    EXPECT_EQ(nGrown, pKey->GetTickCount());
    EXPECT_EQ(pWnd->GetRowField(-nGrown, 51), pKey->GetTickField(1, pKey->GetTickCount() - 1, 51));
    CString strTime;
    CString strTradeTime;
    pWnd->GetRowFieldString(-nGrown, 47, strTime, 0);
    pKey->GetTickFieldString(1, pKey->GetTickCount() - 1, 47, strTradeTime);
    EXPECT_EQ(strTime, strTradeTime);

    pWnd->Invalidate();
    PumpUntilIdle();
    SaveWindowPng(pWnd->GetSafeHwnd(), "level2/single-price-list");
    CClientDC screen(pWnd);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 300, 360);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    pWnd->Print(&dc, 1);
    CColorSet* pColors = pWnd->GetColorSet();
    ASSERT_NE(pColors, nullptr);
    // The caption row on its own colour inside the frame; the frame around the list.
    EXPECT_EQ(dc.GetPixel(4, 3), pColors->GetColor(399));
    EXPECT_EQ(dc.GetPixel(0, 200), pColors->GetColor(405));
    dc.SelectObject(pOld);
}

// A pane with the list as its kind 9, for the kinds it rotates through.
class CSinglePriceKindsPane : public CBoardTestPane {
public:
    CRuntimeClass* GetChildClass(int nKind) override
    {
        return nKind == 9 ? RUNTIME_CLASS(CTickSingleBAOrderWnd) : CBoardTestPane::GetChildClass(nKind);
    }
};

// The list is for the mainland's level-2 feeds: a pane rotates to it, or
// hosts it where its settings name it, only for a Shanghai or Shenzhen
// share whose feed the account holds. The order queue is never rotated to
// but shown wherever it is named.
TEST_F(TickSingleBAOrderWndTest, ThePaneOffersTheListOnlyWithTheLevel2FeedOfTheSymbol)
{
    EXPECT_TRUE(CTickSingleBAOrderWnd().IsRotationCandidate()) << "no symbol yet";
    HWND hLoginSink = zultest::CreatePlainWindow();
    ASSERT_TRUE(MUSLogin(hLoginSink, "l2user", "secret", "127.0.0.1", "mussvr", "", ""));
    struct Case {
        const char* pszSymbol;
        BOOL bOffered;
    } cases[] = {{"600000.SH", TRUE}, {"000001.SZ", TRUE}, {"2330.TW", FALSE}};
    for (const Case& c : cases) {
        auto* pPane = new CSinglePriceKindsPane;
        m_pPane = pPane;
        pPane->m_data.SetFontSize(14);
        ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 340, 320), m_pFrame, 0x7F00));
        ASSERT_TRUE(pPane->Open(c.pszSymbol)) << c.pszSymbol;
        pPane->m_strKinds = "3,9,12";
        pPane->RefreshTabs();
        const std::vector<UINT> rotated(pPane->GetRotateKinds().GetData(),
            pPane->GetRotateKinds().GetData() + pPane->GetRotateKinds().GetSize());
        EXPECT_EQ(rotated, c.bOffered ? std::vector<UINT>({3, 9, 12}) : std::vector<UINT>({3, 12})) << c.pszSymbol;
        for (const char* pszClass : {"CTickSingleBAOrderWnd", "CTickBAOrderQueueWnd"}) {
            pPane->m_data.SetSubClass(pszClass);
            pPane->ApplyLayout(1);
            CTickChildWnd* pHosted = pPane->GetChild(TICK_CHILD_HOSTED);
            ASSERT_NE(pHosted, nullptr) << pszClass;
            const BOOL bQueue = dynamic_cast<CTickBAOrderQueueWnd*>(pHosted) != nullptr;
            EXPECT_EQ(pHosted->IsRotationCandidate(), !bQueue && c.bOffered) << c.pszSymbol << pszClass;
            EXPECT_EQ(pPane->GetLayoutChild(0) == TICK_CHILD_HOSTED, bQueue || c.bOffered) << c.pszSymbol << pszClass;
        }
        m_pPane->DestroyWindow();
        m_pPane = NULL;
    }
    MUSLogout(hLoginSink);
    ::DestroyWindow(hLoginSink);
}

} // namespace
