// The quick report's stock fill list over the test service's desk through
// the real connector: its one template row is the stock fill row, whose
// drawn cells show the fill of each row, in the column that holds them
// whatever order the columns are in.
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
#include "trade/records/QuickStockMatchQuery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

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
        m_session.Sim().Market().SetClock(nOpen, 0);
        LogIn();
    }
    void TearDown() override
    {
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        CHoldingViewTest::TearDown();
    }

    // A board lot of 2330 bought at the market's price: it fills.
    void BuyAtMarket()
    {
        COrder order;
        order.SetProductKind(0);
        order.SetMarket(COrderUtil::Transform(0));
        order.SetAccount(kAccount);
        order.SetSide('B');
        order.SetSymbol("2330.TW");
        order.SetQuantity(1000);
        order.SetPriceType(4);
        order.SetTimeInForce('R');
        CPtrArray orders;
        orders.Add(&order);
        int nCount = -1;
        ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL)) << order.GetReplyText().GetString();
    }

    // The text a drawn cell of the column of item nItem shows in row nRow.
    static std::string DrawnText(CXTPReportControl& list, int nRow, int nItem)
    {
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pControl = &list;
        args.pRow = list.GetRows()->GetAt(nRow);
        args.pColumn = list.GetColumns()->Find(nItem);
        XTP_REPORTRECORDITEM_METRICS metrics;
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
    ASSERT_NE(dynamic_cast<CQuickStockMatchQuery*>(fills.GetRows()->GetAt(0)->GetRecord()), nullptr);

    const COrder fill = pImpl->GetMatchProvider()->GetOrder(0);
    ASSERT_FALSE(fill.m_strOrderNo.IsEmpty());
    EXPECT_EQ(DrawnText(fills, 0, 0), std::string(fill.m_strOrderNo));
    const std::string strVolume = DrawnText(fills, 0, 5);
    EXPECT_EQ(strVolume.rfind("1", 0), 0u) << "one board lot, in lots: " << strVolume;
    EXPECT_EQ(strVolume.find("1000"), std::string::npos) << strVolume;
    const std::string strTime = DrawnText(fills, 0, 6);
    EXPECT_EQ(strTime.size(), std::string("10:00:00.000").size()) << strTime;

    // The time column moved to the front still shows the time.
    fills.GetColumns()->ChangeColumnOrder(0, 6);
    EXPECT_EQ(DrawnText(fills, 0, 6), strTime);
    EXPECT_EQ(DrawnText(fills, 0, 0), std::string(fill.m_strOrderNo));
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/reports/quick-report-fills");
}
