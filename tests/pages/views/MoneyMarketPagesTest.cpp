// The money-market pages in the started program, reached through the
// 報價功能 menu's addresses: the rate chart of SIRQ.TW's deals and its filter,
// and the two term-rate pages switching their terms.
#include "tests/app/StartedProgram.h"

#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUI/HtmlExternalLink.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "pages/document/muDoc.h"
#include "platform/gdi/Printers.h"
#include "platform/gdi/PreviewPage.h"
#include "platform/mfc/PrintInfo.h"
#include "pages/views/TickChartModuleViews.h"
#include "pages/views/TickTSModuleView.h"
#include "panes/tick/TickChartChequeRateModuleWnd.h"
#include "panes/tick/TickTSModuleWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {

const UINT kCmdBack = 6201;

class MoneyMarketPagesTest : public CStartedProgram {
protected:
    template <class TView>
    TView* OpenModule(const char* pszAddress)
    {
        auto* pDoc = dynamic_cast<CmuDoc*>(MainFrame()->OpenPage(pszAddress, 0));
        if (pDoc == nullptr)
            return nullptr;
        auto* pView = dynamic_cast<TView*>(pDoc->GetContentWnd());
        PumpUntilIdle();
        AdvanceClock(1000);
        // The quote server's thread answers the page before the loop runs.
        ZNSimSync();
        PumpUntilIdle();
        return pView;
    }
    CString Shown(CTickChartBaseModuleWnd* pView)
    {
        CString strSymbol;
        pView->GetActiveSymbolID(&strSymbol);
        return strSymbol;
    }
};

} // namespace

TEST_F(MoneyMarketPagesTest, TheRateAndTermPagesShowTheMarketsDealsAndRates)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    // A typed money-market symbol opens its own page.
    for (const auto& [pszSymbol, pszPage] : {std::pair {"SIRQ.TW", "module://18?SIRQ.TW"},
             std::pair {"rit03.TW", "module://20?rit03.TW"}, std::pair {"ri09.TW", "module://21?ri09.TW"}}) {
        CString strUrl;
        EXPECT_TRUE(MainFrame()->GetSymbolMapPage(pszSymbol, strUrl)) << pszSymbol;
        EXPECT_EQ(strUrl, pszPage);
    }
    auto* pView = OpenModule<CTickChartChequeRateBaseModuleWnd>("module://18");
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(Shown(pView), "SIRQ.TW");
    auto* pChart = dynamic_cast<CTickChartChequeRateModuleWnd*>(pView->GetPane().GetChild(0));
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pView->GetPane().GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // The market's deals: a symbol of the money market.
    EXPECT_EQ(pKey->GetSymbolType(), 32);
    pChart->BuildMinuteSeries(pKey);
    const size_t nAll = pChart->GetBuckets().GetBuckets().size();
    // The detail page above the chart is the HTML server's filter page.
    CTickChartChequeRateHtmlWnd& page = pView->GetDetailPage();
    EXPECT_NE(page.GetAddress().Find("/zulweb/muv1.aspx?a=S&c=10"), -1) << page.GetAddress().GetString();
    CRect rcPage, rcPane, rcView;
    page.GetWindowRect(&rcPage);
    pView->GetPane().GetWindowRect(&rcPane);
    pView->GetClientRect(&rcView);
    EXPECT_EQ(rcPage.Height(), rcView.Height() / 3);
    EXPECT_EQ(rcPane.top, rcPage.bottom);
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "pages/mm-rate-chart");
    // A choice on the page, as its link calls the program.
    ASSERT_TRUE(CallHtmlExternalLink(&page, "zulext:ExtraCallA?10,1,14&1&1"));
    PumpUntilIdle();
    EXPECT_EQ(pView->IsCategoryShown(1), 0);
    EXPECT_FALSE(pView->IsTermInRange(30));
    EXPECT_LE(pChart->GetBuckets().GetBuckets().size(), nAll);
    CString strState;
    ASSERT_TRUE(pView->GetStateText(&strState));
    EXPECT_EQ(strState, "10,1,14-1-1");
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "pages/mm-rate-chart-filtered");
    // Another page and back through the history: the filter comes back.
    ASSERT_NE(OpenModule<CTickChartChequeSymbolRateBaseModuleWnd>("module://20"), nullptr);
    MainFrame()->SendMessage(WM_COMMAND, kCmdBack, 0);
    PumpUntilIdle();
    auto* pBack = dynamic_cast<CTickChartChequeRateBaseModuleWnd*>(ActiveDoc()->GetContentWnd());
    ASSERT_NE(pBack, nullptr) << ActiveAddress();
    EXPECT_EQ(pBack->IsCategoryShown(1), 0);
    EXPECT_FALSE(pBack->IsTermInRange(30));
    CString strBack;
    pBack->GetDetailPage().GetFilterText(CString(), CString(), CString(), strBack);
    EXPECT_EQ(strBack, "10,1,14-1-1");
    // No script runs in the page, so it reads the window's filter text from
    // its address when it is served, and again when it is reloaded.
    CMUHtmlCtrl* pBackHtml = pBack->GetDetailPage().GetHtmlCtrl();
    ASSERT_NE(pBackHtml, nullptr);
    EXPECT_NE(pBackHtml->GetLocationURL().Find("&f=10,1,14-1-1"), -1) << pBackHtml->GetLocationURL().GetString();
    pBack->SendMessage(WM_MU_REFRESH, 0, 0);
    PumpUntilIdle();
    EXPECT_NE(pBackHtml->GetLocationURL().Find("&f=10,1,14-1-1"), -1) << pBackHtml->GetLocationURL().GetString();

    auto* pTerms = OpenModule<CTickChartChequeSymbolRateBaseModuleWnd>("module://20");
    ASSERT_NE(pTerms, nullptr);
    EXPECT_EQ(Shown(pTerms), "rit01.TW");
    pTerms->GetPanel().SendMessage(WM_COMMAND, CTRLWND_FIRST_CHOICE_ID + 2, 0);
    PumpUntilIdle();
    EXPECT_EQ(Shown(pTerms), "rit06.TW");
    ASSERT_NE(pTerms->GetPane().GetStockKey(), nullptr);
    EXPECT_EQ(pTerms->GetPane().GetStockKey()->GetSubType(), 1);
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "pages/mm-term-rate");
    auto* pPeriods = OpenModule<CTickChartChequeAccRateBaseModuleWnd>("module://21?ri06.TW");
    ASSERT_NE(pPeriods, nullptr);
    EXPECT_EQ(Shown(pPeriods), "ri06.TW");
    EXPECT_EQ(pPeriods->GetStrip().GetSelected(), 2);
    pPeriods->GetStrip().SendMessage(WM_COMMAND, BTNWND_FIRST_PERIOD_ID + 4, 0);
    PumpUntilIdle();
    EXPECT_EQ(Shown(pPeriods), "ri12.TW");
    // The chart wrote its symbol's trading date into the strip.
    CString strDate;
    pPeriods->GetStrip().GetDateLabel().GetWindowText(strDate);
    const CString strExpected = CTickChartModuleWnd::TradingDateText(pPeriods->GetPane().GetStockKey());
    EXPECT_EQ(strDate.Right(strExpected.GetLength()), strExpected);
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "pages/mm-term-rate-strip");

    // A quarter of an hour of the market's deals.
    AdvanceClock(15 * 60 * 1000);
    AdvanceTime(3000);
    ZNSimSync();
    PumpUntilIdle();
    auto* pDeals = OpenModule<CTickTSBaseModuleWnd>("module://19");
    ASSERT_NE(pDeals, nullptr);
    EXPECT_EQ(Shown(pDeals), "SIRQ.TW");
    ASSERT_NE(pDeals->GetList(), nullptr);
    // The detail strip above the list: its page's choice filters the list,
    // and it is told the trading date.
    RUVChequeRateDetailHtmlWnd& strip = pDeals->GetTSPane().GetDetailWnd();
    EXPECT_NE(strip.GetAddress().Find("/zulweb/muv1.aspx?a=S&c=12"), -1) << strip.GetAddress().GetString();
    EXPECT_EQ(strip.GetNotifyWnd(), pDeals->GetList()->GetSafeHwnd());
    CRect rcStrip, rcList;
    strip.GetWindowRect(&rcStrip);
    pDeals->GetList()->GetWindowRect(&rcList);
    EXPECT_GE(rcStrip.Height(), CTickPaneTSModuleWnd::DetailBandHeight(strip.GetRowCount(), 0));
    EXPECT_GE(rcList.top, rcStrip.bottom);
    EXPECT_EQ(strip.GetTradeDate(), CTickChartModuleWnd::TradingDateText(pDeals->GetPane().GetStockKey()));
    EXPECT_FALSE(pDeals->GetList()->GetDisplayRows().empty());
    // The list starts with the strip's filter.
    EXPECT_EQ(pDeals->GetList()->GetMaxTerm(), 180);
    ASSERT_TRUE(CallHtmlExternalLink(&strip, "zulext:ExtraCallC?10,1,90&3&1,2"));
    PumpUntilIdle();
    ASSERT_FALSE(pDeals->GetList()->GetDisplayRows().empty());
    for (int nTick : pDeals->GetList()->GetDisplayRows())
        ASSERT_EQ(pDeals->GetList()->GetRowField(nTick, MU_FIELD_DEALID + 1), 3);
    pDeals->GetList()->SendMessage(WM_MM_SELECT_KIND, 1, 0);
    CString strListState;
    ASSERT_TRUE(pDeals->GetStateText(&strListState));
    EXPECT_EQ(strListState, "8&1");
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "pages/mm-ts-list");
    // The list shows a deal's rate, a fraction, in percent.
    const int nFirstDeal = pDeals->GetList()->GetDisplayRows().front();
    const CString strListed = CTickTSModuleWnd::RateText(
        pDeals->GetPane().GetStockKey(), pDeals->GetList()->GetRowField(nFirstDeal, MU_FIELD_LAST));
    EXPECT_GT(atof(strListed), 0.3) << strListed.GetString();
    EXPECT_LT(atof(strListed), 0.7) << strListed.GetString();
    // Printed as a page, the list has the frame's title and the page number
    // above it and the time below; printed without print information, neither.
    HDC hPrinter = ::CreateDC("winspool", ZUL_PDF_PRINTER, nullptr, nullptr);
    ASSERT_NE(hPrinter, nullptr);
    CDC dc;
    dc.Attach(ZulCreatePreviewPageDC(hPrinter));
    ASSERT_NE(dc.GetSafeHdc(), nullptr);
    const int cx = dc.GetDeviceCaps(HORZRES);
    const int cy = dc.GetDeviceCaps(VERTRES);
    const auto inkIn = [&](CPrintInfo* pInfo, int nTop, int nBottom) {
        dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(255, 255, 255));
        const int nSaved = dc.SaveDC();
        pDeals->Print(&dc, 1, DMORIENT_PORTRAIT, pInfo);
        dc.RestoreDC(nSaved);
        int nInk = 0;
        for (int y = nTop; y < nBottom; y += 2)
            for (int x = 150; x < cx - 150; x += 2)
                nInk += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        return nInk;
    };
    CPrintInfo info;
    info.SetMaxPage(1);
    info.m_nCurPage = 1;
    EXPECT_GT(inkIn(&info, 0, 200), 0);
    EXPECT_GT(inkIn(&info, cy - 100, cy), 0);
    EXPECT_EQ(inkIn(nullptr, 0, 200), 0);
    EXPECT_EQ(inkIn(nullptr, cy - 100, cy), 0);
    ::DeleteDC(dc.Detach());
    ::DeleteDC(hPrinter);

    // A quarter of an hour on, the rate chart's data window reads a minute's bucket.
    auto* pRates = OpenModule<CTickChartChequeRateBaseModuleWnd>("module://18");
    ASSERT_NE(pRates, nullptr);
    auto* pRateChart = dynamic_cast<CTickChartChequeRateModuleWnd*>(pRates->GetPane().GetChild(0));
    ASSERT_NE(pRateChart, nullptr);
    pRateChart->BuildMinuteSeries(pRates->GetPane().GetStockKey());
    const std::vector<CChequeBucket>& buckets = pRateChart->GetBuckets().GetBuckets();
    ASSERT_FALSE(buckets.empty());
    CInfoRow rows[16];
    const int nRows = pRateChart->GetPriceInfoRows(
        0, pRates->GetPane().GetStockKey(), rows, TRUE, buckets[0].nRate, TRUE, 0, 0, 0, 0);
    ASSERT_EQ(nRows, 8);
    CString strTime;
    strTime.Format("%02d:%02d", buckets[0].nTime / 3600, buckets[0].nTime / 60 % 60);
    EXPECT_EQ(rows[1].m_strValue, strTime);
    EXPECT_EQ(rows[2].m_strValue, CTickChartChequeRateModuleWnd::RateText(pRates->GetPane().GetStockKey(), buckets[0].nRate));
    EXPECT_EQ(rows[2].m_strValue.GetLength() - rows[2].m_strValue.Find('.'), 5);
    EXPECT_EQ(rows[7].m_strValue, rows[2].m_strValue);
    // A deal's rate is a fraction: the market trades near 0.48 %, and the
    // axis and the tool's summary show it so.
    EXPECT_GT(atof(rows[2].m_strValue), 0.3) << rows[2].m_strValue.GetString();
    EXPECT_LT(atof(rows[2].m_strValue), 0.7) << rows[2].m_strValue.GetString();
    CString strAxis;
    pRateChart->FormatPrice(pRates->GetPane().GetStockKey(), buckets[0].nRate, &strAxis);
    EXPECT_EQ(strAxis, rows[2].m_strValue);
    CToolPoint point;
    point.nTime = 0;
    CString strSummary;
    pRateChart->FormatTimeLabel(0, &point, &strSummary);
    EXPECT_NE(strSummary.Find(strTime + " "), -1) << strSummary.GetString();
    EXPECT_NE(strSummary.Find(" " + rows[2].m_strValue + " "), -1) << strSummary.GetString();
    point.nTime = static_cast<int>(buckets.size());
    CString strNone = "kept";
    pRateChart->FormatTimeLabel(0, &point, &strNone);
    EXPECT_EQ(strNone, "kept");
    EXPECT_EQ(pRateChart->GetPriceInfoRows(static_cast<int>(buckets.size()), pRates->GetPane().GetStockKey(), rows,
                  FALSE, 0, TRUE, 0, 0, 0, 0),
        0);

    // The annotation tools the rate chart does not take show grey.
    for (UINT nID = 6246; nID <= 6250; ++nID) {
        CTestCmdUI state;
        state.m_nID = nID;
        EXPECT_TRUE(pRates->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) << nID;
        EXPECT_FALSE(state.m_bEnabled) << nID;
    }
}
