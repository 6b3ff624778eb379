// The quick report's fill lists over the test service's desk through the
// real connector: the stock list's one template row is the stock fill row,
// whose drawn cells show the fill of each row, in the column that holds
// them whatever order the columns are in; the futures list has a futures
// fill row per fill.
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/QuickReportPaneWnd.h"
#include "panes/reports/QuickReportModeData.h"
#include "panes/reports/QuickReportPane.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportProvider.h"
#include "platform/core/PtrArray.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "trade/records/QuickFutOptMatchQuery.h"
#include "trade/records/QuickStockMatchQuery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// Places an order that fills on the simulated market, then checks the rows the quick report's fill
// list shows for it. The fixture sets the market clock before logging in. A test then sends its
// order, creates the pane under the host window and pumps messages until the row arrives or ten
// seconds pass. The pane hands out the mode data it holds by value, and the layout is set there
// before the window is created. Stock fills are read through the draw metrics of a virtual list,
// futures fills from each row's own record.
class CTestQuickReportPane : public CQuickReportPaneWnd {
public:
    CQuickReportModeData* GetQuickReportModeData() override { return &m_data; }
    CQuickReportModeData m_data;
};

class QuickStockFillListTest : public CHoldingViewTest {
protected:
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        LONGLONG nOpen = 0;
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &nOpen));
        // The clock is set before the login, so the session and the orders of each test start at
        // 10:00 local market time.
        m_session.Sim().Market().SetClock(nOpen, 0);
        LogIn();
    }
    void TearDown() override
    {
        // The pointer is still null when a test stopped before making its pane. The window goes
        // before the base tear-down takes away what the pane was built on.
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        CHoldingViewTest::TearDown();
    }

    // Two FITX contracts sold at the market's price: they fill.
    void SellFuturesAtMarket()
    {
        const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
        ASSERT_FALSE(fitx.empty());
        COrder order;
        order.SetProductKind(5);
        order.SetMarket(COrderUtil::Transform(5));
        order.SetAccount("F9801234");
        order.SetOrderKind(5);
        order.SetSide('S');
        order.SetSymbol(fitx.c_str());
        order.SetQuantity(2);
        order.SetPriceType(4);
        order.SetTimeInForce('R');
        CPtrArray orders;
        // The array keeps only the address of the local order, so the order has to outlive the
        // SendOrder call. The failure message reads the reply text from that same object.
        orders.Add(&order);
        int nCount = -1;
        ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL)) << order.GetReplyText().GetString();
    }
    void OpenPane()
    {
        m_pPane = new CTestQuickReportPane;
        m_pPane->m_data.SetLayout(1);
        ASSERT_TRUE(m_pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1100, 400), &m_host, 1));
        m_pPane->InitialUpdate();
        ASSERT_NE(m_pPane->GetReportPage(), nullptr);
    }
    void WaitForRows(CXTPReportControl& list, int nRows)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The wait ends at the wanted row count or at the deadline, whichever comes first, and
        // reports nothing itself. Callers must check the count afterwards.
        while (list.GetRows()->GetCount() < nRows && std::chrono::steady_clock::now() < deadline) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The text a drawn cell of the column of item nItem shows in row nRow.
    static std::string DrawnText(CXTPReportControl& list, int nRow, int nItem)
    {
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pControl = &list;
        args.pRow = list.GetRows()->GetAt(nRow);
        // Find goes by the item index, not by the place on screen, so the same nItem names the
        // same column after the columns are reordered.
        args.pColumn = list.GetColumns()->Find(nItem);
        XTP_REPORTRECORDITEM_METRICS metrics;
        // The row travels in the arguments because a virtual list draws its rows through one
        // template record, which has to learn from them which fill is asked for.
        args.pRow->GetRecord()->GetItemMetrics(&args, &metrics);
        return std::string(metrics.strText);
    }

    CTestQuickReportPane* m_pPane = nullptr;
};

} // namespace

TEST_F(QuickStockFillListTest, TheFillListDrawsEachFillFromTheStockFillTemplateInItsOwnColumns)
{
    BuyAtMarket();
    m_pPane = new CTestQuickReportPane;
    m_pPane->m_data.SetLayout(1);
    ASSERT_TRUE(m_pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1100, 400), &m_host, 1));
    m_pPane->InitialUpdate();
    CQuickReportPane* pDlg = m_pPane->GetReportPage();
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    CMutReportCtrl& fills = pImpl->GetMatchList();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fills.GetRows()->GetCount() < 1 && std::chrono::steady_clock::now() < deadline) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(fills.GetRows()->GetCount(), 1) << "the fill of the market order";
    ASSERT_TRUE(fills.IsVirtualMode());
    // In a virtual list this record is the template, so its type is checked here while the fill's
    // values come from the provider below.
    ASSERT_NE(dynamic_cast<CQuickStockMatchQuery*>(fills.GetRows()->GetAt(0)->GetRecord()), nullptr);

    const COrder fill = pImpl->GetMatchProvider()->GetOrder(0);
    ASSERT_FALSE(fill.m_strOrderNo.IsEmpty());
    EXPECT_EQ(DrawnText(fills, 0, 0), std::string(fill.m_strOrderNo));
    const std::string strVolume = DrawnText(fills, 0, 5);
    // Searching backwards from position 0 tests the prefix only. A text of "1000" would pass it
    // too, which is why the next check rules that out.
    EXPECT_EQ(strVolume.rfind("1", 0), 0u) << "one board lot, in lots: " << strVolume;
    EXPECT_EQ(strVolume.find("1000"), std::string::npos) << strVolume;
    const std::string strTime = DrawnText(fills, 0, 6);
    // Only the length is compared, twelve characters from the hour to the milliseconds, since the
    // exact moment of the fill is not fixed.
    EXPECT_EQ(strTime.size(), std::string("10:00:00.000").size()) << strTime;

    // The time column moved to the front still shows the time.
    fills.GetColumns()->ChangeColumnOrder(0, 6);
    EXPECT_EQ(DrawnText(fills, 0, 6), strTime);
    // The order number is no longer the first column on screen, yet item index 0 must still lead
    // to it.
    EXPECT_EQ(DrawnText(fills, 0, 0), std::string(fill.m_strOrderNo));
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/reports/quick-report-fills");
}

TEST_F(QuickStockFillListTest, TheFuturesFillListHasAFuturesFillRowPerFillOfTheDesk)
{
    SellFuturesAtMarket();
    OpenPane();
    CQuickReportPaneImpl* pImpl = m_pPane->GetReportPage()->GetImpl();
    pImpl->SetKindChosen(CQuickReportPaneImpl::KIND_FUTOPT);
    pImpl->OnKindChosen();
    CMutReportCtrl& fills = pImpl->GetMatchList();
    WaitForRows(fills, 1);
    ASSERT_EQ(fills.GetRows()->GetCount(), 1) << "the fill of the market order";
    // Without virtual mode each row has a record of its own, so the order can be taken from the
    // row itself.
    ASSERT_FALSE(fills.IsVirtualMode());
    auto* pRow = dynamic_cast<CQuickFutOptMatchQuery*>(fills.GetRows()->GetAt(0)->GetRecord());
    ASSERT_NE(pRow, nullptr);
    ASSERT_NE(pRow->GetOrder(), nullptr);
    EXPECT_EQ(std::string(pRow->GetOrder()->GetAccount()), "F9801234");
    EXPECT_FALSE(pRow->GetOrder()->m_strOrderNo.IsEmpty());
    EXPECT_EQ(std::string(pRow->GetItem(0)->GetCaption(nullptr)), std::string(pRow->GetOrder()->m_strOrderNo));
    // The whole order of two contracts shows as one fill with quantity 2.
    EXPECT_EQ(std::string(pRow->GetItem(5)->GetCaption(nullptr)), "2");

    // Querying again leaves one row, its order the pane's to delete.
    pImpl->Query(FALSE);
    // The row is already there before the query, so WaitForRows would return at once. Fifty passes
    // of at least 10 ms give the new answer half a second to arrive and show a doubled row.
    for (int i = 0; i < 50; ++i) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(fills.GetRows()->GetCount(), 1);
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/reports/quick-report-futures-fills");
}
