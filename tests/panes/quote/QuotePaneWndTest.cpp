#include "panes/quote/QuotePaneWnd.h"

#include "app/KeyPoolName.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "tests/panes/quote/TradeRecord.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/quote/QuoteModeData.h"
#include "platform/test/desktop/PlainWindow.h"
#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "quotedata/StockMgr.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// A quote pane with its own settings, outside a pane frame.
class CTestQuotePane : public CQuotePaneWnd {
public:
    CQuoteModeData* GetQuoteModeData() override { return &m_data; }
    CQuoteModeData m_data;
};

const char kTwice[] = "2330.TW,2317.TW,2330.TW,0050.TW";
const char kForty[] = "2330.TW,2317.TW,2454.TW,2308.TW,2382.TW,2412.TW,2881.TW,2882.TW,2891.TW,2886.TW,"
                      "2884.TW,2885.TW,2892.TW,2880.TW,2883.TW,2887.TW,2890.TW,5880.TW,2303.TW,3711.TW,"
                      "2002.TW,1301.TW,1303.TW,1326.TW,6505.TW,1216.TW,2207.TW,2603.TW,2609.TW,2615.TW,"
                      "3008.TW,2357.TW,2395.TW,3034.TW,3037.TW,2379.TW,2345.TW,3231.TW,2356.TW,4938.TW";
constexpr COLORREF kMarker = RGB(1, 2, 3);

// The hub over the simulated market, with its window, as the panes use it.
class QuotePaneWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        g_pStockMgr = &m_hub;
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 640, 400);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        if (m_pPane != nullptr && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        DestroyWindow(m_hParent);
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    CTestQuotePane* Open(const char* pszCodes, int nRow, int nColumn)
    {
        m_pPane = new CTestQuotePane;
        // Code, name, last, change, change %, volume.
        m_hub.GetTitleMgr()->AddNewTitle("T_PLAIN", "plain", 0, "1;2;48;78;79;80");
        m_pPane->m_data.m_strTitleListID = "T_PLAIN";
        m_pPane->m_data.m_nRow = nRow;
        m_pPane->m_data.m_nColumn = nColumn;
        CListID id;
        id.SetData(5, pszCodes, 0);
        m_pPane->m_data.SetListID(id);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), CWnd::FromHandle(m_hParent), 1))
            return nullptr;
        m_pPane->InitialUpdate();
        m_pPane->SetPaneActive(TRUE);
        PumpUntilIdle();
        return m_pPane;
    }

    // Sent through the hub, as the library's notifications come.
    void SendTrade(const char* pszCode)
    {
        CStockkeyPoolMgr pool;
        pool.Init(ZUL_KEYPOOL_NAME);
        ASSERT_TRUE(pool.AddPoolStockKey(pszCode, TRUE, FALSE, TRUE));
        CStockKey* pKey = pool.GetPoolStockKey(pszCode);
        ASSERT_NE(pKey, nullptr);
        ZNSymbolNotify record = zultest::TradeRecord(pszCode, pKey->GetField(MU_FIELD_LAST) + 1000);
        m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }

    LRESULT SendToPane(int nKind, const void* pRecord)
    {
        return m_pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(pRecord));
    }

    // Paints the tile over, so that what is drawn after shows.
    static void Mark(HWND hGrid)
    {
        HDC hdc = ::GetDC(hGrid);
        RECT rect;
        ::GetClientRect(hGrid, &rect);
        HBRUSH hBrush = ::CreateSolidBrush(kMarker);
        ::FillRect(hdc, &rect, hBrush);
        ::DeleteObject(hBrush);
        ::ReleaseDC(hGrid, hdc);
    }

    // Per visible row, which columns were drawn again since Mark.
    std::vector<std::string> Redrawn(HWND hGrid, int nRows, int nColumns)
    {
        std::vector<std::string> rows;
        CQuoteGridWnd* pGrid = m_pPane->GetGrid(0);
        HDC hdc = ::GetDC(hGrid);
        for (int j = 0; j < nRows; ++j) {
            std::string row;
            for (int c = 0; c < nColumns; ++c) {
                CRect rect;
                pGrid->GetCellRect(j, c, &rect);
                row += ::GetPixel(hdc, rect.left + 2, rect.top + 2) == kMarker ? '.' : 'x';
            }
            rows.push_back(row);
        }
        ::ReleaseDC(hGrid, hdc);
        return rows;
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    HWND m_hParent = nullptr;
    CTestQuotePane* m_pPane = nullptr;
};

} // namespace

TEST(QuotePaneScrollTest, PagesWrapOnlyInCycleMode)
{
    // 25 rows (last 24), 10 rows a screen.
    struct Case {
        UINT nCode;
        int nStart;
        BOOL bCycle;
        int nExpected;
    } cases[] = {
        {SB_PAGEDOWN, 0, TRUE, 10},
        {SB_PAGEDOWN, 10, TRUE, 15},
        {SB_PAGEDOWN, 15, TRUE, 0},
        {SB_PAGEDOWN, 15, FALSE, 15},
        {SB_LINEDOWN, 15, FALSE, 15},
        {SB_LINEDOWN, 14, FALSE, 15},
        {SB_LINEUP, 0, FALSE, 0},
        {SB_PAGEUP, 4, FALSE, 0},
        {SB_PAGEUP, 15, FALSE, 5},
        {SB_THUMBPOSITION, 3, FALSE, 7},
        {SB_ENDSCROLL, 3, FALSE, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQuotePaneWnd::ScrollTarget(c.nCode, c.nStart, 10, 24, c.bCycle, 7), c.nExpected)
            << c.nCode << " from " << c.nStart;
}

TEST_F(QuotePaneWndTest, TheQuoteModeShowsTheQuotePaneWithItsTileMatrix)
{
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(4), RUNTIME_CLASS(CQuotePaneWnd));
    ASSERT_NE(Open(kTwice, 2, 3), nullptr);
    for (int nID = QUOTE_GRID_ID_BASE; nID <= QUOTE_GRID_ID_BASE + 5; ++nID)
        EXPECT_NE(::GetDlgItem(m_pPane->GetSafeHwnd(), nID), nullptr) << nID;
    EXPECT_EQ(::GetDlgItem(m_pPane->GetSafeHwnd(), QUOTE_GRID_ID_BASE + 6), nullptr);
    EXPECT_EQ(m_pPane->GetRows().size(), 4u);
    // A list of explicit codes has no top bar.
    EXPECT_EQ(m_pPane->GetTopBarHeight(), 0);
    CListID id;
    id.SetData(1, "Mine", 0);
    m_pPane->m_data.SetListID(id);
    EXPECT_GT(m_pPane->GetTopBarHeight(), 0);
    m_pPane->m_data.m_nShowTitle = 0;
    EXPECT_EQ(m_pPane->GetTopBarHeight(), 0);
}

TEST_F(QuotePaneWndTest, ThreeScreensOfRowsAreSubscribedAroundTheScreen)
{
    // Three tiles of four rows: twelve rows a screen.
    ASSERT_NE(Open(kForty, 3, 1), nullptr);
    ASSERT_EQ(m_pPane->GetRowsPerScreen(), 12);
    ZNSymbolNotify first = zultest::TradeRecord("2330.TW", 1);
    ZNSymbolNotify last = zultest::TradeRecord("4938.TW", 1);
    EXPECT_NE(SendToPane(ZNS_SymbolChange, &first), 0);
    EXPECT_EQ(SendToPane(ZNS_SymbolChange, &last), 0);
    m_pPane->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    m_pPane->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(m_pPane->m_data.m_nScreenStart, 24);
    EXPECT_EQ(m_pPane->GetGrid(1)->GetTopRow(), 28);
    EXPECT_EQ(SendToPane(ZNS_SymbolChange, &first), 0);
    EXPECT_NE(SendToPane(ZNS_SymbolChange, &last), 0);
    // Hidden, the pane subscribes nothing.
    m_pPane->SetPaneActive(FALSE);
    EXPECT_EQ(SendToPane(ZNS_SymbolChange, &last), 0);
}

TEST_F(QuotePaneWndTest, ATradeRedrawsOnlyTheCellsItChangedInEveryRowOfTheSymbol)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    HWND hGrid = ::GetDlgItem(m_pPane->GetSafeHwnd(), QUOTE_GRID_ID_BASE);
    Mark(hGrid);
    SendTrade("2317.TW");
    // Columns: code, name, last, change, change %, volume.
    const std::vector<std::string> redrawn = Redrawn(hGrid, 4, 6);
    EXPECT_EQ(redrawn[0], "......");
    EXPECT_EQ(redrawn[1][0], '.');
    EXPECT_EQ(redrawn[1][1], '.');
    EXPECT_EQ(redrawn[1][2], 'x');
    EXPECT_EQ(redrawn[2], "......");
    Mark(hGrid);
    SendTrade("2330.TW");
    const std::vector<std::string> twice = Redrawn(hGrid, 4, 6);
    EXPECT_EQ(twice[0].substr(0, 3), "..x");
    EXPECT_EQ(twice[1], "......");
    EXPECT_EQ(twice[2].substr(0, 3), "..x");
    EXPECT_EQ(twice[3], "......");
}

TEST_F(QuotePaneWndTest, ARowOffTheScreenRedrawsNothing)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    HWND hGrid = ::GetDlgItem(m_pPane->GetSafeHwnd(), QUOTE_GRID_ID_BASE);
    const int nRows = m_pPane->GetRowsPerScreen();
    ASSERT_LT(nRows, 30);
    Mark(hGrid);
    SendTrade("3008.TW");
    for (const std::string& row : Redrawn(hGrid, nRows, 6))
        EXPECT_EQ(row, "......");
}

TEST_F(QuotePaneWndTest, AHiddenPaneOnlyMarksItselfForAnUpdateWhenShown)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    const short record[40] = {};
    m_pPane->SetPaneActive(FALSE);
    for (int nKind : {ZNS_ExchChange, ZNS_GropTypeChange, ZNS_GroupChange}) {
        m_pPane->SetDirty(FALSE);
        SendToPane(nKind, record);
        EXPECT_TRUE(m_pPane->IsDirty()) << nKind;
    }
    m_pPane->SetPaneActive(TRUE);
    EXPECT_FALSE(m_pPane->IsDirty());
    EXPECT_EQ(m_pPane->GetRows().size(), 4u);
    // Shown, a group change for another list is no change.
    SendToPane(ZNS_GropTypeChange, record);
    EXPECT_FALSE(m_pPane->IsDirty());
}

TEST_F(QuotePaneWndTest, OnlyTheRunningJobsStatusMovesTheProgressState)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    const ZNBackProcStatus other {200, 10, 7, 0};
    SendToPane(ZNS_BackProcStatus, &other);
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_IDLE);
    const ZNBackProcStatus running {200, 10, 0, 0};
    SendToPane(ZNS_BackProcStatus, &running);
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_SHOWN);
    SendToPane(ZNS_BackProcStatus, &other);
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_SHOWN);
    const ZNBackProcStatus finished {200, 200, 0, 1};
    SendToPane(ZNS_BackProcStatus, &finished);
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_IDLE);
}

TEST_F(QuotePaneWndTest, MembershipIsAskedFromAnotherThreadWhileTheListIsReplaced)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    std::atomic<bool> bStop {false};
    std::atomic<int> nAnswers {0};
    std::thread reader([&] {
        while (!bStop) {
            m_pPane->IsSymbolListed("2317.TW");
            ++nAnswers;
        }
    });
    for (int i = 0; i < 20; ++i) {
        CListID id;
        id.SetData(5, i % 2 == 0 ? "2317.TW" : kTwice, 0);
        m_pPane->m_data.SetListID(id);
        m_pPane->InitialUpdate();
    }
    bStop = true;
    reader.join();
    EXPECT_GT(nAnswers.load(), 0);
    EXPECT_TRUE(m_pPane->IsSymbolListed("2317.TW"));
    EXPECT_FALSE(m_pPane->IsSymbolListed("2331.TW"));
}

TEST_F(QuotePaneWndTest, TilesShowConsecutiveBlocksOfRows)
{
    ASSERT_NE(Open(kForty, 2, 2), nullptr);
    const int nPerTile = m_pPane->GetRowsPerTile();
    ASSERT_GT(nPerTile, 0);
    m_pPane->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pPane->GetGrid(i)->GetTopRow(), 1 + i * nPerTile) << i;
    m_pPane->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/quote-pane");
}
