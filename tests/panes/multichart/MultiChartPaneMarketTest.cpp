// The multi-chart pane on a page over the simulated market: its grid of a
// list's symbols, paging, the shared scale, what a tick repaints,
// and pictures of the grid under build/test-artifacts/panes/multichart/.
#include "base/ColorSet.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/PaneFrame.h"
#include "panes/multichart/MultiChartModeData.h"
#include "panes/multichart/MultiChartPaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"
#include "tests/panes/PaneDesktop.h"
#include "tests/quotedata/CellPixels.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int kToday = 20261230;
// Twenty symbols fill two pages of nine and leave a remainder, which the paging tests need.
constexpr char kTwenty[] = "2330.TW,2317.TW,2454.TW,2308.TW,2382.TW,2412.TW,2881.TW,2882.TW,2891.TW,2886.TW,"
                           "2884.TW,2885.TW,2892.TW,2880.TW,2883.TW,2887.TW,2890.TW,5880.TW,2303.TW,3711.TW";

} // namespace

// Brings up the simulated market and a stock manager under the desktop, then lets a test open one
// multi-chart pane with OpenPane and reach its chart through GetChart. The manager is handed to
// the panes through the global g_pStockMgr, so it has to be ready before a page opens.
class MultiChartPaneMarketTest : public CPaneDesktop {
protected:
    void SetUp() override
    {
        CPaneDesktop::SetUp();
        // The market is connected before the stock manager is created. The time passed is 13 *
        // 3600000 = 46800000 ms, thirteen hours into kToday, so that the day already has ticks to
        // draw.
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(kToday, 13 * 3600000LL)));
        // TearDown runs even when an assertion ends SetUp early; this flag keeps it from calling
        // ZNFini for a connection that was not made.
        m_bConnected = true;
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        // Published last, once Init has succeeded, so the global does not point to a manager that
        // is half set up.
        g_pStockMgr = &m_hub;
    }

    // The desktop goes first, while g_pStockMgr still points to a live manager. The pointer is
    // then cleared before Term, the manager's parent window is destroyed after it, and the market
    // connection is closed last.
    void TearDown() override
    {
        CPaneDesktop::TearDown();
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        if (m_bConnected)
            ZNFini();
    }

    // Opens a page with a single multi-chart pane over the twenty symbols. The mode data is filled
    // in and validated before Open, so the window starts with the wanted grid. Returns nullptr if
    // the mode data or the window is not of the expected type or the page does not open; callers
    // assert on that before using the pane.
    CMultiChartPaneWnd* OpenPane(int nCol, int nRow, int bVolume)
    {
        CPageLayout* pPage = AddPage({CRect(1, 1, 399, 299)}, CMultiChartModeData::MODE);
        CPaneItem* pItem = pPage->GetEntry(0)->m_pItems->GetAt(0);
        auto* pData = dynamic_cast<CMultiChartModeData*>(pItem->CreateModeData(CMultiChartModeData::MODE));
        if (pData == nullptr)
            return nullptr;
        pData->SetInitFlag(1);
        CListID id;
        id.SetData(5, kTwenty, 0);
        pData->SetListID(id);
        pData->SetCol(nCol);
        pData->SetRow(nRow);
        pData->SetVolChart(bVolume);
        pData->Validate();
        if (Open() == nullptr)
            return nullptr;
        return dynamic_cast<CMultiChartPaneWnd*>(m_pView->GetPaneFrame(0)->GetPaneWnd(0));
    }

    // Draws through DrawContent into a canvas of the client's size, not through a paint message,
    // so the picture does not depend on what is invalid on screen.
    void SavePicture(CMultiChartBase& chart, const char* pszName)
    {
        CRect rc;
        chart.GetClientRect(&rc);
        zultest::CCellCanvas canvas(rc.Width(), rc.Height());
        chart.DrawContent(canvas.DC());
        QImage image(rc.Width(), rc.Height(), QImage::Format_RGB32);
        canvas.CopyInto(&image, 0, 0);
        EXPECT_TRUE(image.save(QString::fromStdString(zultest::ArtifactFile(pszName)), "PNG"));
    }

    bool m_bConnected = false;
    // Only gives the manager a parent window; it is created without WS_VISIBLE and is not shown.
    CWnd m_hubParent;
    CStockMgr m_hub;
};

TEST_F(MultiChartPaneMarketTest, NineMiniChartsOfTheListOnOneScale)
{
    CMultiChartPaneWnd* pPane = OpenPane(3, 3, 0);
    ASSERT_NE(pPane, nullptr);
    CMultiChartBase& chart = pPane->GetChart();
    ASSERT_NE(chart.GetList(), nullptr);
    ASSERT_GT(chart.GetList()->GetCount(), 9);
    EXPECT_EQ(chart.GetShownCount(), 9);
    for (int k = 0; k < 9; ++k) {
        CStockKey* pKey = chart.GetCellKey(k);
        ASSERT_NE(pKey, nullptr) << k;
        // A newest tick index above 10 means the cell has a real line to draw, which the range
        // check below relies on.
        EXPECT_GT(pKey->GetTickCurrentIndex(CMChartItem::TICK_LIST), 10) << k;
        EXPECT_FALSE(chart.GetCell(k).GetChartRect().IsRectEmpty()) << k;
    }
    // The scale holds every cell's range and is symmetric in whole percents.
    ASSERT_GT(chart.GetTop(), 0);
    EXPECT_EQ(chart.GetBottom(), -chart.GetTop());
    // The scale counts hundredths of a percent, so a whole percent is a multiple of 100.
    EXPECT_EQ(static_cast<int>(chart.GetTop()) % 100, 0);
    for (int k = 0; k < 9; ++k) {
        double dHigh = 0;
        double dLow = 0;
        ASSERT_TRUE(chart.GetCell(k).CalcRangePercent(chart.GetCellKey(k), &dHigh, &dLow));
        EXPECT_LE(dHigh, chart.GetTop());
        EXPECT_GE(dLow, chart.GetBottom());
    }
    SavePicture(chart, "panes/multichart/grid-3x3.png");
}

TEST_F(MultiChartPaneMarketTest, PageDownShowsTheNextSymbolsAndTheWheelPagesToo)
{
    CMultiChartPaneWnd* pPane = OpenPane(3, 3, 0);
    ASSERT_NE(pPane, nullptr);
    CMultiChartBase& chart = pPane->GetChart();
    const int nCount = chart.GetList()->GetCount();
    // More than 18 symbols guarantee a full second page, so a page down from 0 lands on 9 exactly
    // and is not pulled back.
    ASSERT_GT(nCount, 18);
    CString strTenth;
    // Index 9 is the tenth symbol; after the page down it has to be in cell 0.
    chart.GetList()->GetSymbolStr(9, strTenth, FALSE);
    // The key goes to the chart itself, whereas the wheel messages below go to the pane around it.
    chart.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(chart.GetFirstIndex(), 9);
    CString strShown;
    chart.GetCellKey(0)->GetID(strShown, 0);
    EXPECT_EQ(strShown, strTenth);
    // A delta of 60 is half a wheel notch of 120 and does not page. The whole notch that follows
    // has a positive delta, so it pages up, from 9 to 0.
    pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0);
    EXPECT_EQ(chart.GetFirstIndex(), 9);
    pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(120)), 0);
    EXPECT_EQ(chart.GetFirstIndex(), 0);
    EXPECT_TRUE(chart.GetVertBar().IsWindowVisible());
    EXPECT_TRUE(chart.GetCycleButton().IsWindowVisible());

    // A start saved beyond the list shows the first page, one the list shrank
    // under the last full page; both are written back.
    CMultiChartModeData* pData = pPane->GetMultiChartData();
    pData->SetScreenStart(30);
    EXPECT_EQ(chart.GetFirstIndex(), 0);
    EXPECT_EQ(pData->GetScreenStart(), 0);
    // With twenty symbols 15 is a valid index, but 15 + 9 = 24 runs past the end, so the start
    // becomes 20 - 9 = 11. A start of 30 is no index at all and falls back to 0.
    pData->SetScreenStart(15);
    EXPECT_EQ(chart.GetFirstIndex(), nCount - 9);
    EXPECT_EQ(pData->GetScreenStart(), nCount - 9);
}

TEST_F(MultiChartPaneMarketTest, ATickRepaintsOnlyItsCellsNewestStripAndTitles)
{
    CMultiChartPaneWnd* pPane = OpenPane(3, 3, 0);
    ASSERT_NE(pPane, nullptr);
    CMultiChartBase& chart = pPane->GetChart();
    // Paints what is pending, so that the update region read later holds nothing but what the
    // notification invalidated.
    chart.UpdateWindow();
    CStockKey* pKey = chart.GetCellKey(4);
    ASSERT_NE(pKey, nullptr);
    // Zeroed first, because strncpy copies at most one byte less than the field and the last byte
    // has to stay a terminator.
    ZNSymbolNotify record = {};
    CString strID;
    pKey->GetID(strID, 0);
    std::strncpy(record.m_szCode, strID, sizeof(record.m_szCode) - 1);
    // Reports a change in one list only, the ticks, which is what limits the repaint to part of
    // the cell.
    record.m_lists.m_nCount = 1;
    record.m_lists.m_nLists[0] = CMChartItem::TICK_LIST;
    chart.OnDataNotify(5, &record);
    CRect rcUpdate;
    ASSERT_TRUE(::GetUpdateRect(chart.GetSafeHwnd(), &rcUpdate, FALSE));
    const CRect rcFrame = chart.GetCell(4).GetFrameRect();
    CRect rcInside;
    rcInside.IntersectRect(&rcUpdate, &rcFrame);
    // If cutting the update rectangle with the frame of cell 4 leaves it unchanged, it lies wholly
    // inside that cell.
    EXPECT_EQ(rcInside, rcUpdate);
    // The dirty set has to be read before the next paint, while the notification is still pending.
    EXPECT_EQ(chart.GetDirtyCells(), std::set<int>({4}));
    EXPECT_FALSE(chart.IsFullRedraw());

    // A symbol not shown changes and repaints nothing.
    chart.UpdateWindow();
    // strncpy fills the rest of the field with zeros, so nothing of the longer or shorter code
    // before it remains.
    std::strncpy(record.m_szCode, "NOT.SHOWN", sizeof(record.m_szCode) - 1);
    chart.OnDataNotify(5, &record);
    EXPECT_FALSE(::GetUpdateRect(chart.GetSafeHwnd(), &rcUpdate, FALSE));
}

TEST_F(MultiChartPaneMarketTest, OneRowOfFiveWithVolumeBars)
{
    CMultiChartPaneWnd* pPane = OpenPane(5, 1, 1);
    ASSERT_NE(pPane, nullptr);
    CMultiChartBase& chart = pPane->GetChart();
    // A grid of one row pages sideways, so the horizontal bar is the one that has to be visible.
    EXPECT_TRUE(chart.IsHorzPaging());
    EXPECT_TRUE(chart.GetHorzBar().IsWindowVisible());
    for (int k = 0; k < 5; ++k) {
        EXPECT_GT(chart.GetCell(k).GetBucketCount(), 0) << k;
        EXPECT_GT(chart.GetCell(k).GetVolumeScale(), 0) << k;
        EXPECT_FALSE(chart.GetCell(k).GetVolumeRect().IsRectEmpty()) << k;
    }
    SavePicture(chart, "panes/multichart/grid-5x1-volume.png");
}

TEST_F(MultiChartPaneMarketTest, EditedSettingsAreTakenOverFieldByField)
{
    CMultiChartPaneWnd* pPane = OpenPane(3, 3, 0);
    ASSERT_NE(pPane, nullptr);
    CMultiChartModeData* pData = pPane->GetMultiChartData();
    ASSERT_NE(pData, nullptr);
    CMultiChartModeData edited;
    // Starting from a copy means that the edited settings differ from the pane's only in the
    // fields set below.
    edited.CopyFrom(pData);
    edited.SetCol(4);
    edited.SetLineWidth(4);
    edited.SetMark(1);
    edited.SetMarkID("TSE.TW");
    EXPECT_TRUE(pPane->ApplyEditedSettings(pData, &edited));
    EXPECT_EQ(pData->GetCol(), 4);
    EXPECT_EQ(pData->GetLineWidth(), 4);
    EXPECT_EQ(pData->GetMarkID(), "TSE.TW");
    CMultiChartBase& chart = pPane->GetChart();
    // Four columns by the untouched three rows give 12 cells, so the new column count has reached
    // the chart and not just the data.
    EXPECT_EQ(chart.GetShownCount(), 12);
    EXPECT_EQ(chart.GetCell(0).GetLineWidth(), 4);
    ASSERT_NE(chart.GetMarkKey(), nullptr);
    SavePicture(chart, "panes/multichart/benchmark.png");
    // The pane already has the other edited values, so the second call differs from it in the mark
    // setting alone.
    edited.SetMark(0);
    EXPECT_TRUE(pPane->ApplyEditedSettings(pData, &edited));
    EXPECT_EQ(pData->GetMark(), 0);
}
