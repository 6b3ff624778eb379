// 報價功能 ▸ 港股個股全覽 in the started program: the Hong Kong module view
// over its module-16 document, as a person drives it.
#include "tests/app/StartedProgram.h"

#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "panes/tick/HKModuleViewWnd.h"
#include "panes/tick/TickCreditRateWnd.h"
#include "panes/tick/TickIndexWnd.h"
#include "panes/tick/TickSymbolInfoWnd.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UINT kPrevSymbol = 6204;
constexpr UINT kNextSymbol = 6205;

class HKModuleViewShownTest : public CStartedProgram {
protected:
    CHKModuleViewWnd* OpenView(const char* pszUrl)
    {
        if (MainFrame()->OpenPage(pszUrl, 0) == nullptr)
            return nullptr;
        PumpUntilIdle();
        CmuView* pView = MainFrame()->GetActivePageView();
        return pView != nullptr ? dynamic_cast<CHKModuleViewWnd*>(pView->GetContentWnd()) : nullptr;
    }
    static std::string Address(CHKModuleViewWnd* pView)
    {
        auto* pDoc = dynamic_cast<CmuDoc*>(pView->GetPage()->GetHostDocument());
        return pDoc != nullptr ? pDoc->GetAddress().GetString() : std::string();
    }
    static std::string Symbol(CHKModuleViewWnd* pView)
    {
        CString strSymbol;
        pView->GetActiveSymbolID(&strSymbol);
        return strSymbol.GetString();
    }
    void Send(CHKModuleViewWnd* pView, const char* pszSymbol)
    {
        pView->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(pszSymbol), 0);
        PumpUntilIdle();
    }
};

} // namespace

TEST_F(HKModuleViewShownTest, TheViewFollowsItsSymbolAndPrints)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    CHKModuleViewWnd* pView = OpenView("module://16?0700.HK");
    ASSERT_NE(pView, nullptr) << ActiveTitle();
    EXPECT_EQ(Symbol(pView), "0700.HK");
    CStockKey* pKey = pView->GetPage()->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // Before the Hong Kong open the stock has no trade: the records the page
    // takes must not each ask for one more record of the same quote.
    ASSERT_EQ(pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES), 0);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) << msg.message;
    EXPECT_TRUE(pView->GetPage()->IsWindowVisible());

    // The margin lenders: the day before's first, then the last day's two in
    // turn at each 5-second cycle.
    auto* pCredit = dynamic_cast<CTickCreditRateWnd*>(pView->GetPage()->GetChild(6));
    ASSERT_NE(pCredit, nullptr);
    ASSERT_EQ(pCredit->GetRecordCount(), 3);
    EXPECT_EQ(pCredit->GetCycle().GetSize(), 2);
    EXPECT_EQ(pCredit->GetCurrentRecord(), 0);
    EXPECT_LT(pCredit->GetRecordDate(0), pCredit->GetRecordDate(1));
    for (int nExpected : {1, 2, 1}) {
        pCredit->OnCycleTimer();
        EXPECT_EQ(pCredit->GetCurrentRecord(), nExpected);
    }
    PumpUntilIdle();
    EXPECT_GT(pCredit->GetTitleWidth(), 0);

    // The listing's facts from the stock's fixed page, two lines of 19 bytes.
    auto* pInfo = dynamic_cast<CTickSymbolInfoWnd*>(pView->GetPage()->GetChild(1));
    ASSERT_NE(pInfo, nullptr);
    ASSERT_EQ(pInfo->GetRecordCount(), 1);
    EXPECT_STREQ(pInfo->GetRecord(0)->lines[0], "騰訊控股 主板");
    EXPECT_STREQ(pInfo->GetRecord(0)->lines[1], "上市 每手100股");
    pInfo->OnRefresh();
    pInfo->OnZNDataNotify(3, nullptr, FALSE);
    EXPECT_EQ(pInfo->GetRecordCount(), 0);
    pInfo->OnZNDataNotify(3, nullptr, TRUE);
    EXPECT_EQ(pInfo->GetRecordCount(), 1);

    // The index strips: the Hong Kong index group, the sub-indices by name,
    // then the indices that hold 0700.HK.
    auto* pStocks = dynamic_cast<CTickIndexWnd*>(pView->GetHeaderWnd(0));
    auto* pIndustry = dynamic_cast<CTickIndexWnd*>(pView->GetHeaderWnd(1));
    ASSERT_NE(pStocks, nullptr);
    ASSERT_NE(pIndustry, nullptr);
    EXPECT_EQ(pStocks->GetGroupCount(), 4);
    EXPECT_EQ(pStocks->GetFilteredCount(), 3);
    EXPECT_EQ(pStocks->GetRelatedCount(), 2);
    ASSERT_EQ(pStocks->GetDrawnTexts().GetSize(), 4);
    EXPECT_EQ(std::string(pStocks->GetDrawnTexts()[0].GetString()), "恒生指數");
    // The industry strip starts past its nine items: its first paint shows
    // nothing and goes back to the first.
    EXPECT_EQ(pIndustry->GetCurrentItem(), 0);
    pIndustry->SendMessage(WM_COMMAND, TICK_INDEX_FIRST_ITEM + 7);
    pIndustry->UpdateWindow();
    EXPECT_EQ(pIndustry->GetCurrentItem(), 7);
    pIndustry->SendMessage(WM_COMMAND, TICK_INDEX_LAST_ITEM + 1);
    EXPECT_EQ(pIndustry->GetCurrentItem(), 7);
    PumpUntilIdle();
    EXPECT_EQ(std::string(pIndustry->GetDrawnTexts()[0].GetString()), "恒生指數");
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "tick/hk-module-view");

    // A symbol typed for the view: the document's address follows it.
    Send(pView, "0941.HK");
    EXPECT_EQ(Symbol(pView), "0941.HK");
    EXPECT_EQ(Address(pView), "module://16?0941.HK");
    EXPECT_TRUE(pView->GetPage()->IsWindowVisible());

    // Not a Hong Kong stock: the notice in place of the page.
    Send(pView, "2330.TW");
    EXPECT_EQ(Symbol(pView), "2330.TW");
    EXPECT_FALSE(pView->IsHKSymbol());
    EXPECT_FALSE(pView->GetPage()->IsWindowVisible());
    // No lender for it: the cycle stays still.
    EXPECT_EQ(pCredit->GetRecordCount(), 0);
    pCredit->OnCycleTimer();
    EXPECT_EQ(pCredit->GetCurrentRecord(), 0);
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "tick/hk-not-hk-notice");

    // Printing on a sheet of the screen's size: the title row and the page
    // between the header and footer lines.
    Send(pView, "0700.HK");
    MainFrame()->MoveWindow(0, 0, 1200, 800, TRUE);
    PumpUntilIdle();
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    const HWND hPaper = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, cx, cy);
    ASSERT_NE(hPaper, nullptr);
    {
        CClientDC paper(CWnd::FromHandle(hPaper));
        paper.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
        pView->PrintPage(&paper, 1, 1, 1);
    }
    SaveWindowPng(hPaper, "tick/hk-print");
    ::DestroyWindow(hPaper);

    // The previous and next keys step through the address's list and wrap;
    // the flag after the list leaves it whole.
    pView = OpenView("module://16?HSI.HK|2:G03010,G13010010;SetSymbolToDoc");
    ASSERT_NE(pView, nullptr) << ActiveTitle();
    EXPECT_TRUE(pView->GetSetSymbolToDoc());
    pView->SendMessage(WM_COMMAND, kPrevSymbol);
    PumpUntilIdle();
    EXPECT_EQ(Symbol(pView), "HSC.HK");
    EXPECT_EQ(Address(pView), "module://16?HSC.HK|2:G03010,G13010010;SetSymbolToDoc");
    pView->SendMessage(WM_COMMAND, kNextSymbol);
    PumpUntilIdle();
    EXPECT_EQ(Symbol(pView), "HSI.HK");
}
