// The tick chart module page: the view hands input, refreshes and font
// commands to its module pane, which keeps one chart in place 0, its own
// settings, and never marks the page modified.
#include "pages/views/TickChartModuleViews.h"

#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "pages/views/TickTSModuleView.h"
#include "pages/views/muView.h"

#include "panes/PaneFrame.h"
#include "panes/tick/TickChartChequeAccRateModuleWnd.h"
#include "panes/tick/TickChartChequeRateModuleWnd.h"
#include "panes/tick/TickChartChequeSymbolRateModuleWnd.h"
#include "panes/tick/TickChartModuleWnd.h"
#include "panes/tick/TickChartTermRateWnd.h"
#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "base/FontSetting.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickTSModuleWnd.h"
#include "tests/frame/MainFrameParent.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

// Opens one module page per test on the parent window that the base fixture provides. The fixture
// keeps a base-class pointer for the teardown, while OpenView returns the concrete page type, so
// TView has to derive from CTickChartBaseModuleWnd.
class TickChartModuleViewsTest : public CTickPaneHubDesktop {
protected:
    void SetUp() override
    {
        CTickPaneHubDesktop::SetUp();
        // The panels above the term-rate charts take the main window's colours.
        ASSERT_NE(MakeMainFrameTheParent(m_hParent, TRUE), nullptr);
    }
    void TearDown() override
    {
        // The view is a child of m_hParent, so its window is destroyed before the base class takes
        // down its own things.
        if (m_pView != nullptr && ::IsWindow(m_pView->GetSafeHwnd()))
            m_pView->DestroyWindow();
        CTickPaneHubDesktop::TearDown();
    }
    // The order of the steps matters: the font size is set before Create, the symbol after it, and
    // InitialUpdate comes last so that the first update finds both. PumpUntilIdle then lets the
    // pending work finish before the test looks at the page. If Create fails, m_pView is cleared
    // and null returned, so TearDown leaves the view alone.
    template <class TView = CTickChartBaseModuleWnd>
    TView* OpenView(const char* pszSymbol)
    {
        auto* pView = new TView;
        m_pView = pView;
        m_pView->GetPane().GetModeData(1)->SetFontSize(12);
        if (!m_pView->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), CWnd::FromHandle(m_hParent), 1))
            return static_cast<TView*>(m_pView = nullptr);
        m_pView->GetPane().GetModeData(1)->CheckSymbol(pszSymbol, TRUE, TRUE);
        m_pView->InitialUpdate();
        PumpUntilIdle();
        return pView;
    }
    CTickChartBaseModuleWnd* m_pView = nullptr;
};

TEST_F(TickChartModuleViewsTest, ThePaneKeepsOneChartOfItsOwnSettings)
{
    CTickChartBaseModuleWnd* pView = OpenView("2330.TW");
    ASSERT_NE(pView, nullptr);
    CTickChartPaneModuleWnd& pane = pView->GetPane();
    EXPECT_EQ(pane.GetDlgCtrlID(), TICKMODULE_PANE_ID);
    for (int nIndex : {0, 2, 3, 46, 47, 48})
        EXPECT_EQ(pane.GetChildClass(nIndex), nullptr) << nIndex;
    // Class indices and places are counted apart: the chart's class has index 1, but its window
    // sits in place 0.
    EXPECT_EQ(pane.GetChildClass(1), RUNTIME_CLASS(CTickChartModuleWnd));
    ASSERT_NE(pane.GetChild(0), nullptr);
    for (int i = 1; i <= TICK_KIND_COUNT; ++i)
        EXPECT_EQ(pane.GetChild(i), nullptr) << i;
    auto* pChart = dynamic_cast<CTickChartModuleWnd*>(pane.GetChild(0));
    ASSERT_NE(pChart, nullptr);
    EXPECT_TRUE(pChart->IsWindowVisible());
    EXPECT_TRUE(pChart->IsClickable());
    // A tool the main window's manager does not know is never taken.
    EXPECT_FALSE(pChart->SelectTool(999));
    CModeData* pData = pView->GetModeData();
    // The view hands out the pane's own mode data and not a copy, so a setting changed through one
    // is seen through the other.
    ASSERT_EQ(pData, pane.GetModeData(1));
    auto* pTick = static_cast<CTickModeData*>(pData);
    EXPECT_EQ(pTick->GetCurrentLayout(), 1);
    EXPECT_FALSE(pTick->GetShowTab());
    EXPECT_FALSE(pTick->GetShowTitle());
    CString strSymbol;
    EXPECT_TRUE(pView->GetActiveSymbolID(&strSymbol));
    EXPECT_EQ(strSymbol, "2330.TW");
    // A symbol typed on the page is not taken, even one the pane accepts: a later test switches to
    // the same 2317.TW through the pane's SetSymbol.
    EXPECT_FALSE(pView->TakesTypedSymbol("2317.TW"));
}

TEST_F(TickChartModuleViewsTest, FontCommandsAndRefreshesReachThePane)
{
    CTickChartBaseModuleWnd* pView = OpenView("2330.TW");
    ASSERT_NE(pView, nullptr);
    CModeData* pData = pView->GetModeData();
    const int nStart = pData->GetFontSize();
    pView->SendMessage(WM_COMMAND, TICK_FONT_LARGER_ID, 0);
    EXPECT_GT(pData->GetFontSize(), nStart);
    // The id after the larger command makes the font smaller, and one step down undoes exactly one
    // step up.
    pView->SendMessage(WM_COMMAND, TICK_FONT_LARGER_ID + 1, 0);
    EXPECT_EQ(pData->GetFontSize(), nStart);
    pView->SendMessage(WM_COMMAND, TICK_FONT_LARGER_ID, 0);
    // The size is raised first so that the default command has a change to undo. The check asks
    // for a size other than 0 and does not fix the default itself.
    pView->SendMessage(WM_COMMAND, TICK_FONT_DEFAULT_ID, 0);
    EXPECT_NE(pData->GetFontSize(), 0);
    // The window answers each of these messages with 1; the 0 that DefWindowProc gives for a
    // message it does not know would fail the checks.
    EXPECT_EQ(pView->SendMessage(WM_MU_REFRESH, 0, 0), 1);
    EXPECT_EQ(pView->SendMessage(WM_COLORSET_CHANGED, 0, 0), 1);
    EXPECT_EQ(pView->SendMessage(WM_DRAWTOOL_MODE, 13, 1), 1);
    // The view answers a wheel turn even for the pane.
    EXPECT_EQ(pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 120), MAKELPARAM(10, 10)), TRUE);
}

TEST_F(TickChartModuleViewsTest, ASymbolShownAlreadyChangesNothing)
{
    CTickChartBaseModuleWnd* pView = OpenView("2330.TW");
    ASSERT_NE(pView, nullptr);
    CTickChartPaneModuleWnd& pane = pView->GetPane();
    CStockKey* pKey = pane.GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // The pointers are compared because a name check could not tell the kept key from a new one
    // for the same symbol.
    pane.SetSymbol("2330.TW");
    EXPECT_EQ(pane.GetStockKey(), pKey);
    pane.SetSymbol("2317.TW");
    CString strSymbol;
    pView->GetActiveSymbolID(&strSymbol);
    EXPECT_EQ(strSymbol, "2317.TW");
    CString strKey;
    ASSERT_NE(pane.GetStockKey(), nullptr);
    pane.GetStockKey()->GetID(strKey, 0);
    EXPECT_EQ(strKey, "2317.TW");
}

TEST_F(TickChartModuleViewsTest, EachModuleKindHasItsChartAndFirstSymbol)
{
    // Kinds 1 and 4 start with the same symbol but have different windows, a rate chart and a deal
    // list. Kind 7 gets the same answer as kind 0, the plain tick chart and an empty first symbol.
    const struct {
        int nKind;
        CRuntimeClass* pClass;
        const char* pszSymbol;
    } cases[] = {
        {0, RUNTIME_CLASS(CTickChartModuleWnd), ""},
        {1, RUNTIME_CLASS(CTickChartChequeRateModuleWnd), "SIRQ.TW"},
        {2, RUNTIME_CLASS(CTickChartChequeSymbolRateModuleWnd), "rit01.TW"},
        {3, RUNTIME_CLASS(CTickChartChequeAccRateModuleWnd), "ri01.TW"},
        {4, RUNTIME_CLASS(CTickTSModuleWnd), "SIRQ.TW"},
        {7, RUNTIME_CLASS(CTickChartModuleWnd), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTickChartPaneModuleWnd::ChildClassOf(c.nKind), c.pClass) << c.nKind;
        EXPECT_EQ(CTickChartPaneModuleWnd::DefaultSymbolOf(c.nKind), c.pszSymbol) << c.nKind;
    }
}

// The page's filter text reaches the chart, which asks the view per deal;
// a text that cannot be read keeps the filter, and the history keeps the text.
TEST_F(TickChartModuleViewsTest, TheRatePageKeepsTheFilterItsPageHandsOver)
{
    auto* pView = OpenView<CTickChartChequeRateBaseModuleWnd>("SIRQ.TW");
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetModuleKind(), 1);
    auto* pChart = dynamic_cast<CTickChartChequeRateModuleWnd*>(pView->GetPane().GetChild(0));
    ASSERT_NE(pChart, nullptr);
    // The chart holds the address of the view's filter, not a copy. A new filter text therefore
    // counts for the chart without being handed over again, and the filter must live as long as
    // the chart reads it.
    EXPECT_EQ(pChart->GetDealFilter(), &pView->GetDealFilter());
    // The chart lies below its two-line title band.
    CRect rcClient, rcBand, rcPlot;
    pChart->GetClientRect(&rcClient);
    ASSERT_TRUE(pChart->CalcTitleBand(NULL, rcClient, &rcBand));
    EXPECT_GT(rcBand.Height(), 0);
    CClientDC dc(pChart);
    ASSERT_TRUE(pChart->GetPlotRect(&dc, &rcPlot));
    EXPECT_GE(rcPlot.top, rcBand.bottom);
    // A client area 3 pixels high has no room for the band, and the answer is then FALSE.
    EXPECT_FALSE(pChart->CalcTitleBand(NULL, CRect(0, 0, 100, 3), &rcBand));
    CString strState;
    // No filter text has arrived yet, so there is no state to give; callers have to check the
    // result before they use the string.
    EXPECT_FALSE(pView->GetStateText(&strState));
    const CString strText = "10,7,14-2,5-2";
    // The message carries the address of a CString, so it has to be sent and not posted: the
    // string must live until the handler returns. The text names a range that ends at 14,
    // categories 2 and 5, and kind 2. The view counts categories and kinds from 0, so category 2
    // answers as IsCategoryShown(1), and kind 2 alone leaves IsKindShown(0) at 0. Term 14 is the
    // last one inside, 15 the first outside.
    EXPECT_EQ(pView->SendMessage(WM_MM_FILTER_TEXT, 0, reinterpret_cast<LPARAM>(&strText)), 0);
    EXPECT_EQ(pView->IsCategoryShown(1), 1);
    EXPECT_EQ(pView->IsCategoryShown(0), 0);
    EXPECT_EQ(pView->IsKindShown(0), 0);
    EXPECT_TRUE(pView->IsTermInRange(14));
    EXPECT_FALSE(pView->IsTermInRange(15));
    const CString strJunk = "1-2";
    pView->SendMessage(WM_MM_FILTER_TEXT, 0, reinterpret_cast<LPARAM>(&strJunk));
    // A null pointer counts as no text: the filter and the kept state stay as the last readable
    // text left them.
    pView->SendMessage(WM_MM_FILTER_TEXT, 0, 0);
    EXPECT_EQ(pView->IsCategoryShown(1), 1);
    ASSERT_TRUE(pView->GetStateText(&strState));
    EXPECT_EQ(strState, strText);
}

CString ShownSymbol(CTickChartBaseModuleWnd* pView)
{
    CString strSymbol;
    pView->GetActiveSymbolID(&strSymbol);
    return strSymbol;
}

// A printed term page holds the panel at the top and the pane below it,
// each as it prints alone.
TEST_F(TickChartModuleViewsTest, ATermPagePrintsItsPanelAboveItsPane)
{
    auto* pView = OpenView<CTickChartChequeSymbolRateBaseModuleWnd>("rit01.TW");
    ASSERT_NE(pView, nullptr);
    CRect rcView, rcPanel;
    pView->GetClientRect(&rcView);
    pView->GetPanel().GetWindowRect(&rcPanel);
    // GetWindowRect gives screen coordinates. After the conversion rcPanel.bottom is the view's
    // row where the pane begins, which the pixel comparison below uses as its offset.
    pView->ScreenToClient(&rcPanel);
    ASSERT_GT(rcPanel.Height(), 4);
    CClientDC screen(pView);
    struct CCanvas {
        CDC dc;
        CBitmap bitmap;
    } page, panel, pane;
    // The three canvases have the size of the view and the same unusual ground colour. A pixel
    // that nobody paints then compares equal, while one painted on the page but not by the part
    // alone, or the other way round, shows up as a difference.
    for (CCanvas* p : {&page, &panel, &pane}) {
        ASSERT_TRUE(p->dc.CreateCompatibleDC(&screen));
        ASSERT_TRUE(p->bitmap.CreateCompatibleBitmap(&screen, rcView.Width(), rcView.Height()));
        p->dc.SelectObject(&p->bitmap);
        p->dc.FillSolidRect(rcView, RGB(1, 2, 3));
    }
    // At this size the page prints at its own scale.
    ASSERT_EQ(CmuView::PrintScale(page.dc.GetDeviceCaps(HORZRES), page.dc.GetDeviceCaps(VERTRES), rcView.Width(),
                  rcView.Height()),
        1);
    pView->Print(&page.dc, 0, 0, NULL);
    pView->GetPanel().Print(&panel.dc);
    pView->GetPane().Print(&pane.dc, 1);
    int nChecked = 0;
    // Samples each seventh row and each thirteenth column and leaves out a rim of one pixel. An
    // area of 600 by 400 gives 57 rows of 46 points, 2622 in all, far above the 100 asked for at
    // the end; that last check catches a view too small to compare.
    for (int y = 1; y < rcView.Height() - 1; y += 7) {
        for (int x = 1; x < rcView.Width() - 1; x += 13) {
            // Above the panel's bottom the page must match the panel at the same spot. Below it
            // the pane's own print starts at row 0, so the offset is taken off: with a panel 40
            // pixels high, page row 50 is compared with pane row 10.
            const COLORREF cr = y < rcPanel.bottom ? panel.dc.GetPixel(x, y) : pane.dc.GetPixel(x, y - rcPanel.bottom);
            ASSERT_EQ(page.dc.GetPixel(x, y), cr) << x << "," << y;
            ++nChecked;
        }
    }
    EXPECT_GT(nChecked, 100);
}

// Each radio button of the panel switches the chart to its term; the
// chart's trading date reaches the panel's date line.
TEST_F(TickChartModuleViewsTest, TheTermRatePanelSwitchesTheTermAndShowsTheDate)
{
    auto* pView = OpenView<CTickChartChequeSymbolRateBaseModuleWnd>("rit01.TW");
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetModuleKind(), 2);
    ASSERT_NE(dynamic_cast<CTickChartChequeSymbolRateModuleWnd*>(pView->GetPane().GetChild(0)), nullptr);
    for (int i = 0; i < CTRLWND_CHOICES; ++i) {
        // Sending the button's id to the panel takes the same path as a click: the panel keeps the
        // choice and the view changes the symbol of its pane. Both ends are checked, since either
        // could change without the other.
        pView->GetPanel().SendMessage(WM_COMMAND, CTRLWND_FIRST_CHOICE_ID + static_cast<UINT>(i), 0);
        EXPECT_EQ(ShownSymbol(pView), CTickChartChequeSymbolRateBaseModuleWnd::SymbolOfTerm(i)) << i;
        EXPECT_EQ(pView->GetPanel().GetChoice(), i);
    }
    // The lookup ignores case, as the page itself is opened with rit06.TW in small letters. A
    // symbol that belongs to no term gives -1.
    EXPECT_EQ(CTickChartChequeSymbolRateBaseModuleWnd::TermOf("RIT06.TW"), 2);
    EXPECT_EQ(CTickChartChequeSymbolRateBaseModuleWnd::TermOf("2330.TW"), -1);
    // The date travels as a plain char pointer, unlike the filter text, which travels as a pointer
    // to a CString; a sender must not mix up the two.
    EXPECT_EQ(pView->SendMessage(WM_MM_DATE_TEXT, 0, reinterpret_cast<LPARAM>("2027/01/04")), 1);
    CString strDate;
    pView->GetPanel().GetControl(CTRLWND_DATE_ID)->GetWindowText(strDate);
    // The last ten characters are the date itself, whatever caption the line puts in front of it.
    EXPECT_EQ(strDate.Right(10), "2027/01/04");
    // The panel stands above the pane.
    CRect rcPanel;
    CRect rcPane;
    pView->GetPanel().GetWindowRect(&rcPanel);
    pView->GetPane().GetWindowRect(&rcPane);
    EXPECT_GT(rcPanel.Height(), 0);
    // Both rectangles are in screen coordinates, so they compare directly; equal edges mean
    // neither a gap nor an overlap.
    EXPECT_EQ(rcPane.top, rcPanel.bottom);
}

TEST_F(TickChartModuleViewsTest, TheStripsButtonsSwitchTheTermAndWriteItsDate)
{
    auto* pView = OpenView<CTickChartChequeAccRateBaseModuleWnd>("ri01.TW");
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetModuleKind(), 3);
    ASSERT_NE(dynamic_cast<CTickChartChequeAccRateModuleWnd*>(pView->GetPane().GetChild(0)), nullptr);
    // Going down from the last period, the loop ends on period 0, and the date check that follows
    // reads the strip and the pane's key for that term.
    for (int i = BTNWND_PERIODS - 1; i >= 0; --i) {
        pView->GetStrip().SendMessage(WM_COMMAND, BTNWND_FIRST_PERIOD_ID + static_cast<UINT>(i), 0);
        EXPECT_EQ(ShownSymbol(pView), CTickChartChequeAccRateBaseModuleWnd::SymbolOfTerm(i)) << i;
    }
    // The chart wrote the term's date (or the no-date mark) into the strip.
    CString strDate;
    pView->GetStrip().GetDateLabel().GetWindowText(strDate);
    CString strExpected = CTickChartModuleWnd::TradingDateText(pView->GetPane().GetStockKey());
    // The tail of the label is compared, as long as the expected text, so a caption in front of
    // the date does not matter.
    EXPECT_EQ(strDate.Right(strExpected.GetLength()), strExpected);
    pView->OnPeriodSelected(9);
    EXPECT_EQ(ShownSymbol(pView), "ri01.TW");
    CRect rcStrip;
    CRect rcPane;
    pView->GetStrip().GetWindowRect(&rcStrip);
    pView->GetPane().GetWindowRect(&rcPane);
    EXPECT_GT(rcStrip.Height(), 0);
    EXPECT_EQ(rcPane.top, rcStrip.bottom);
}

// A term's rate is a fraction in the key's decimals, shown in percent: four
// decimals in texts, three on the axis, the change signed; the data window
// and a tool's summary read the deal so, and a click gives the pane the keys.
TEST_F(TickChartModuleViewsTest, TheTermChartsShowRatesInPercent)
{
    auto* pView = OpenView<CTickChartChequeSymbolRateBaseModuleWnd>("rit06.TW");
    ASSERT_NE(pView, nullptr);
    auto* pChart = dynamic_cast<CTickChartChequeSymbolRateModuleWnd*>(pView->GetPane().GetChild(0));
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pView->GetPane().GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // The market gives the term rates as fractions of six decimals.
    ASSERT_EQ(pKey->GetDecimalPt(), 6);
    // With six decimals 12345 is the fraction 0.012345, or 1.2345 percent. With three places the
    // text is 1.234, so the last digit is not rounded up. Zero is a real rate and prints as
    // 0.0000, while -1 and MU_NOVALUE print as dashes.
    for (const auto& [nValue, nPrecision, pszText] : {std::tuple {12345, 4, "1.2345"}, std::tuple {12345, 3, "1.234"},
             std::tuple {0, 4, "0.0000"}, std::tuple {-1, 4, "--"}, std::tuple {MU_NOVALUE, 3, "--"}})
        EXPECT_EQ(CTickChartTermRateWnd::RateText(pKey, nValue, nPrecision), pszText) << nValue;
    EXPECT_FALSE(pChart->DrawsOverlays());
    // The two term charts differ in this, and a temporary object without a window is enough to
    // ask.
    EXPECT_TRUE(CTickChartChequeAccRateModuleWnd().DrawsOverlays());
    const int nDeals = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(nDeals, 0);
    // The index call is used as the number of deals: valid indices run from 0 to nDeals - 1, and
    // nDeals itself serves below as the first index without a deal.
    const int nLast = nDeals - 1;
    CInfoRow rows[16];
    const int nRows = pChart->GetPriceInfoRows(nLast, pKey, rows, FALSE, 0, TRUE, 0, 0, 0, 0);
    ASSERT_GE(nRows, 5);
    CString strRate;
    CTickChartTermRateWnd::FormatTickRate(pKey, MU_TICKLIST_TRADES, nLast, MU_FIELD_LAST, &strRate);
    // Row 2 holds the rate and row 3 the change, both in the very text that FormatTickRate gives,
    // so the data window and the other texts cannot drift apart.
    EXPECT_EQ(rows[2].m_strValue, strRate);
    // The market trades near half a percent.
    EXPECT_GT(atof(strRate), 0.3) << strRate.GetString();
    EXPECT_LT(atof(strRate), 0.7) << strRate.GetString();
    CString strChange;
    CTickChartTermRateWnd::FormatTickRate(pKey, MU_TICKLIST_TRADES, nLast, MU_FIELD_CHANGE, &strChange);
    EXPECT_EQ(rows[3].m_strValue, strChange);
    // The sign is checked when the last deal is above its reference; a zero or negative change has
    // no plus, and the test must pass on either kind of market.
    if (pKey->GetTickField(MU_TICKLIST_TRADES, nLast, MU_FIELD_CHANGE) > 0) {
        EXPECT_EQ(strChange.Left(1), "+");
    }
    // Without a deal the rows say so; the cursor's value is a rate too.
    const int nNone = pChart->GetPriceInfoRows(-1, pKey, rows, TRUE, 12345, TRUE, 0, 0, 0, 0);
    ASSERT_GT(nNone, 0);
    // For index -1 row 2 holds the text of resource 39129 in place of a rate. The cursor's value
    // was asked for as well, and it comes in the last row filled.
    EXPECT_EQ(rows[2].m_strValue, LoadResString(39129));
    EXPECT_EQ(rows[nNone - 1].m_strValue, "1.2345");
    CString strAxis;
    pChart->FormatPrice(pKey, 12345, &strAxis);
    EXPECT_EQ(strAxis, "1.2345");
    CToolPoint point;
    point.nTime = nLast;
    CString strSummary;
    pChart->FormatTimeLabel(0, &point, &strSummary);
    EXPECT_NE(strSummary.Find(strRate), -1) << strSummary.GetString();
    point.nTime = nDeals;
    // The marker text shows that the string is left untouched for an index without a deal;
    // starting with an empty string could not tell that from one that was cleared.
    CString strKept = "kept";
    pChart->FormatTimeLabel(0, &point, &strKept);
    EXPECT_EQ(strKept, "kept");
    // The focus is put on the panel first, so the pane can have it afterwards only because of the
    // click.
    pView->GetPanel().SetFocus();
    pChart->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    pChart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(CWnd::GetFocus(), &pView->GetPane());
}

// A drawing tool's anchor on a term chart is the tick chart's: the day, the
// deal under x and the rate at y. A flat scale maps no y, so the deal's own
// rate is taken; the indicator area gives none without an indicator entry.
TEST_F(TickChartModuleViewsTest, TheTermChartsAnchorToolsAtTheirDeals)
{
    auto* pView = OpenView<CTickChartChequeSymbolRateBaseModuleWnd>("rit06.TW");
    ASSERT_NE(pView, nullptr);
    auto* pChart = dynamic_cast<CTickChartChequeSymbolRateModuleWnd*>(pView->GetPane().GetChild(0));
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pView->GetPane().GetStockKey();
    ASSERT_NE(pKey, nullptr);
    const int nDeals = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(nDeals, 0);
    CRect rcPrice, rcVolume;
    ASSERT_TRUE(pChart->GetPriceChartRect(NULL, &rcPrice));
    ASSERT_TRUE(pChart->GetVolumeChartRect(NULL, &rcVolume));
    ASSERT_GT(rcPrice.Height(), 10);
    ASSERT_GT(rcVolume.Height(), 4);
    // The points lie a few pixels inside or outside the edges of the price area, sub-chart 0, and
    // of the volume area, sub-chart 1. A point outside its area gives FALSE, yet the anchor is
    // still filled in: the loop checks its date and deal index in those cases too.
    const struct {
        int nSubChart;
        CPoint pt;
        BOOL bInside;
    } cases[] = {
        {0, rcPrice.CenterPoint(), TRUE},
        {0, CPoint(rcPrice.left + 2, rcPrice.top + 3), TRUE},
        {0, CPoint(rcPrice.right - 2, rcPrice.bottom - 1), TRUE},
        {0, CPoint(rcPrice.CenterPoint().x, rcPrice.bottom + 2), FALSE},
        {1, rcVolume.CenterPoint(), TRUE},
        {1, CPoint(rcVolume.left + 1, rcVolume.top - 3), FALSE},
    };
    for (const auto& c : cases) {
        CToolPoint anchor;
        CToolPoint tick;
        EXPECT_EQ(pChart->PixelToToolPoint(c.nSubChart, &c.pt, &anchor), c.bInside) << c.nSubChart << "," << c.pt.y;
        // The qualified call goes past the override to the tick chart's own mapping, so the two
        // anchors can be compared for one and the same pixel.
        EXPECT_EQ(pChart->CTickChartWnd::PixelToToolPoint(c.nSubChart, &c.pt, &tick), c.bInside);
        EXPECT_TRUE(anchor == tick) << c.nSubChart << "," << c.pt.y;
        EXPECT_EQ(anchor.nDate, pKey->GetField(MU_FIELD_DATE));
        EXPECT_GE(anchor.nTime, 0);
        EXPECT_LT(anchor.nTime, nDeals);
        POINT back = {0, 0};
        // The way back is tested for points inside the price area; the tolerance of one pixel
        // allows for rounding between pixel and rate.
        if (c.bInside && c.nSubChart == 0) {
            EXPECT_TRUE(pChart->ToolPointToPixel(0, &anchor, &back));
            EXPECT_NEAR(back.y, c.pt.y, 1);
        }
    }
    CToolPoint none;
    const CPoint ptAny = rcPrice.CenterPoint();
    EXPECT_FALSE(pChart->PixelToToolPoint(2, &ptAny, &none));
    EXPECT_FALSE(pChart->PixelToToolPoint(3, &ptAny, &none));
    const int nHigh = pChart->GetMaxPrice();
    const int nLow = pChart->GetMinPrice();
    // High equal to low leaves no scale to work out a rate from y. The term chart then falls back
    // to the deal's last rate and returns TRUE, while the tick chart's own mapping returns FALSE.
    // The limits were read beforehand, and both calls are made before they are put back, so the
    // checks run with the chart in its usual range.
    pChart->SetPriceRange(nHigh, nHigh);
    CToolPoint flat;
    CToolPoint tick;
    const BOOL bFlat = pChart->PixelToToolPoint(0, &ptAny, &flat);
    const BOOL bTick = pChart->CTickChartWnd::PixelToToolPoint(0, &ptAny, &tick);
    pChart->SetPriceRange(nHigh, nLow);
    EXPECT_TRUE(bFlat);
    EXPECT_FALSE(bTick);
    EXPECT_EQ(flat.dValue, pKey->GetTickField(MU_TICKLIST_TRADES, flat.nTime, MU_FIELD_LAST));
    EXPECT_EQ(flat.nClose, static_cast<int>(flat.dValue));
}

// The panel over the term-rate chart keeps a font size of its own.
TEST_F(TickChartModuleViewsTest, TheTermPanelsFontFollowsTheFontCommands)
{
    auto* pView = OpenView<CTickChartChequeSymbolRateBaseModuleWnd>("rit01.TW");
    ASSERT_NE(pView, nullptr);
    const int nStart = pView->GetPanelFontSetting().GetFontSize();
    // The panel starts at the default size, which is why the default command further down is
    // expected to bring back exactly nStart.
    EXPECT_EQ(nStart, CFontSetting::GetDefaultFontSize());
    pView->SendMessage(WM_COMMAND, TICK_FONT_LARGER_ID, 0);
    EXPECT_GT(pView->GetPanelFontSetting().GetFontSize(), nStart);
    pView->SendMessage(WM_COMMAND, TICK_FONT_DEFAULT_ID, 0);
    EXPECT_EQ(pView->GetPanelFontSetting().GetFontSize(), nStart);
    // The id just below the default command makes the font smaller; from the default size the
    // result must lie under nStart.
    pView->SendMessage(WM_COMMAND, TICK_FONT_DEFAULT_ID - 1, 0);
    EXPECT_LT(pView->GetPanelFontSetting().GetFontSize(), nStart);
}

// Labels from the low by the step, none nearer than a label's height plus a
// pixel to the one kept before or to the high, which comes last.
TEST(TickChartTermRateWnd, TheEvenLabelsKeepTheirDistance)
{
    // Screen rows grow downwards, so a higher rate has a smaller y: 100 lies at 300 and 200 at
    // 200. One unit is one pixel, so the distances in the cases can be read as pixels.
    const auto yOf = [](int v) { return 400 - v; };
    struct Case {
        int nLow, nHigh, nStep, nHeight;
        std::vector<int> labels;
    };
    // With a height of 30, labels must be 31 pixels apart: 125 is 25 from the low and drops out,
    // 150 is 50 away and stays, 175 is 25 from both 150 and the high and drops out. With a height
    // of 90 even 175 is just 75 from the low, so the two ends remain. From 100 to 110 no step of
    // 25 fits, and the low and the high stand alone, 10 pixels apart where 6 are needed.
    for (const Case& c : {Case {100, 200, 25, 10, {100, 125, 150, 175, 200}}, Case {100, 200, 25, 30, {100, 150, 200}},
             Case {100, 200, 25, 90, {100, 200}}, Case {100, 110, 25, 5, {100, 110}}}) {
        int anLabels[10] = {};
        // The fourth argument is the number of whole steps in the range, 100 / 25 = 4 or 10 / 25 =
        // 0, and the last one is the room in the array.
        const int n = CTickChartTermRateWnd::PlaceRateLabels(
            c.nHigh, c.nLow, c.nStep, (c.nHigh - c.nLow) / c.nStep, c.nHeight, yOf, anLabels, 10);
        EXPECT_EQ(std::vector<int>(anLabels, anLabels + n), c.labels) << c.nHeight;
    }
}

// The deal list keeps the deals the filter and the kind choice name, in the
// colour of their status, and its state text comes back bounded.
TEST_F(TickChartModuleViewsTest, TheDealListFiltersItsRowsAndKeepsItsState)
{
    auto* pView = OpenView<CTickTSBaseModuleWnd>("SIRQ.TW");
    ASSERT_NE(pView, nullptr);
    CTickTSModuleWnd* pList = pView->GetList();
    ASSERT_NE(pList, nullptr);
    ASSERT_NE(pView->GetPane().GetStockKey(), nullptr);
    // Reloaded so that nAll counts the rows before a kind is chosen; choosing one can then only
    // keep or lower the count.
    pList->SendMessage(WM_MM_RELOAD_ROWS, 0, 0);
    const int nAll = pList->GetRowCount();
    pList->SendMessage(WM_MM_SELECT_KIND, 2, 0);
    EXPECT_LE(pList->GetRowCount(), nAll);
    EXPECT_EQ(pList->GetKindFilter(), 2);
    // 7 is no kind, and the message leaves the earlier choice of 2 in place.
    pList->SendMessage(WM_MM_SELECT_KIND, 7, 0);
    EXPECT_EQ(pList->GetKindFilter(), 2);
    // The display rows are tick indices and not row numbers, so they can go straight into
    // GetRowField. The fields after MU_FIELD_DEALID follow in the order category, kind, term and
    // status.
    for (int nTick : pList->GetDisplayRows())
        EXPECT_EQ(pList->GetRowField(nTick, MU_FIELD_DEALID + 2), 2);
    // Terms 1-30, category 3, kind 1 and not paired only (the last number is not 0).
    const CString strText = "10,1,30-3-1,2";
    pView->SendMessage(WM_MM_FILTER_TEXT, 0, reinterpret_cast<LPARAM>(&strText));
    // A filter text carries a kind of its own: the 1 in its third part replaces the 2 chosen by
    // message before.
    EXPECT_EQ(pList->GetKindFilter(), 1);
    EXPECT_FALSE(pList->IsPairedOnly());
    for (int nTick : pList->GetDisplayRows()) {
        EXPECT_EQ(pList->GetRowField(nTick, MU_FIELD_DEALID + 1), 3);
        EXPECT_EQ(pList->GetRowField(nTick, MU_FIELD_DEALID + 2), 1);
        EXPECT_LE(pList->GetRowField(nTick, MU_FIELD_DEALID + 3), 30);
        EXPECT_EQ(pList->GetRowField(nTick, MU_FIELD_DEALID + 4), 0);
    }
    CString strState;
    ASSERT_TRUE(pView->GetStateText(&strState));
    // The state is the category bits, an ampersand and the kind: category 3 alone is 1 << 3 = 8,
    // together with kind 1.
    EXPECT_EQ(strState, "8&1");
    // Kind 0 is chosen first so that a text taken by halves would show: the 1 in "64&1" would turn
    // the state into 8&1. Among the refused texts are ones with a part missing, with bits above
    // 63, with a kind above 2 and with something other than a single number.
    pList->SendMessage(WM_MM_SELECT_KIND, 0, 0);
    for (const char* pszJunk : {"", "&", "4&", "64&1", "4&3", "x&1", "1,2&1"})
        EXPECT_FALSE(pList->SetListStateText(pszJunk)) << pszJunk;
    EXPECT_EQ(pList->GetListStateText(), "8&0");
    EXPECT_TRUE(pList->SetListStateText("62&1"));
    EXPECT_EQ(pList->GetListStateText(), "62&1");
    // A kind out of range returns FALSE and also resets the choice: "62&1" had left kind 1, and
    // after the 3 it is 0. WM_MM_SELECT_KIND differs, as it kept the 2 when 7 was sent.
    EXPECT_FALSE(pList->SetKindFilter(3));
    EXPECT_EQ(pList->GetKindFilter(), 0);
    EXPECT_FALSE(pList->SetKindFilter(-1));
    EXPECT_TRUE(pList->SetKindFilter(2));
    EXPECT_NE(CTickTSModuleWnd::FieldText(MU_FIELD_DEALID + 4, 1), CTickTSModuleWnd::FieldText(MU_FIELD_DEALID + 4, 2));
    // Categories run from 1 to 5 and kinds from 1 to 2, so 6 and 0 are both outside, and values
    // without a name share one text.
    EXPECT_EQ(CTickTSModuleWnd::FieldText(MU_FIELD_DEALID + 1, 6), CTickTSModuleWnd::FieldText(MU_FIELD_DEALID + 2, 0));
    // The money market's own columns, left to right; no deal id.
    const int* pColumns = pList->GetColumnIds(pList->GetLayoutIndex(MM_SYMBOL_TYPE));
    EXPECT_EQ(std::vector<int>(pColumns, pColumns + 7),
        (std::vector<int> {MU_FIELD_TIME, 221, 222, 223, MU_FIELD_TICKVOL, MU_FIELD_LAST, 224}));
    EXPECT_EQ(pList->GetLayoutIndex(1), 0);
    EXPECT_FALSE(pList->GetColumnTitle(224).IsEmpty());
    for (size_t c = 0; c < 7; ++c)
        EXPECT_GT(pList->GetColumnWidths()[c], 0) << c;
}

// What a filter text leaves, part by part.
TEST(TickTSModuleWnd, AFilterTextSetsTheRangeCategoriesKindAndPairing)
{
    struct Case {
        const char* pszText;
        BOOL bTaken;
        int nMin, nMax;
        UINT nBits;
        int nKind;
        BOOL bPaired;
    };
    // Categories 1 to 5 set bits 1 to 5, and 2 + 4 + 8 + 16 + 32 = 62. In the second text the 9 is
    // no category and is skipped, which leaves 1 << 2 = 4. The last number of the third part is
    // the pairing, with 0 meaning paired only, and the numbers before it are kinds: 1 and 2
    // together mean no limit, kind 0, and a lone 1 is the pairing and names no kind. "10,5" has no
    // upper term, so the range stays 1 to 180, and x leaves no category at all.
    for (const Case& c : {Case {"10,1,180-1,2,3,4,5-1,2,1", TRUE, 1, 180, 62, 0, FALSE},
             Case {"10,7,30-2,9-2,0", TRUE, 7, 30, 4, 2, TRUE}, Case {"10,7,30-1-1", TRUE, 7, 30, 2, 0, FALSE},
             Case {"10,5-x-1,2,0", TRUE, 1, 180, 0, 0, TRUE}, Case {"", FALSE, 1, 180, 63, 0, FALSE}}) {
        // Each case gets a new list, since a text changes just the parts it can read. The starting
        // bits are 63, one more than the five categories add up to, so bit 0 is set until a text
        // is taken.
        CTickTSModuleWnd list;
        EXPECT_EQ(list.GetListStateText(), "63&0");
        EXPECT_EQ(list.SetFilterText(c.pszText), c.bTaken) << c.pszText;
        EXPECT_EQ(list.GetMinTerm(), c.nMin) << c.pszText;
        EXPECT_EQ(list.GetMaxTerm(), c.nMax) << c.pszText;
        EXPECT_EQ(list.GetCategoryBits(), c.nBits) << c.pszText;
        EXPECT_EQ(list.GetKindFilter(), c.nKind) << c.pszText;
        EXPECT_EQ(list.IsPairedOnly(), c.bPaired) << c.pszText;
    }
}

TEST(TickTSModuleWnd, RowsAlternateTheirColourAndRevisionsAndCancellationsHaveTheirOwn)
{
    // The first argument is the status, the second the row. Status 0 alternates by even and odd
    // rows, while a revision or cancellation has its colour in whatever row it stands; status 3 is
    // not known and gives 0.
    EXPECT_EQ(CTickTSModuleWnd::RowColorIndex(0, 0), MM_COLOR_ROW_EVEN);
    EXPECT_EQ(CTickTSModuleWnd::RowColorIndex(0, 1), MM_COLOR_ROW_ODD);
    EXPECT_EQ(CTickTSModuleWnd::RowColorIndex(0, 2), MM_COLOR_ROW_EVEN);
    EXPECT_EQ(CTickTSModuleWnd::RowColorIndex(1, 3), MM_COLOR_REVISED);
    EXPECT_EQ(CTickTSModuleWnd::RowColorIndex(2, 0), MM_COLOR_CANCELLED);
    EXPECT_EQ(CTickTSModuleWnd::RowColorIndex(3, 0), 0);
    COLORREF cr = 0;
    // A list created on its own, without a page around it, has no colour to give; the caller has
    // to check the result before using cr.
    EXPECT_FALSE(CTickTSModuleWnd().GetRowColor(0, 0, &cr));
}

// A revision or cancellation is no row: the deal it names shows its fields
// and status; with paired only, a deal is listed once per cancellation.
TEST_F(TickChartModuleViewsTest, ADealsRowShowsItsRecordOfTheSameDealID)
{
    auto* pView = OpenView<CTickTSBaseModuleWnd>("SIRQ.TW");
    ASSERT_NE(pView, nullptr);
    CTickTSModuleWnd* pList = pView->GetList();
    ASSERT_NE(pList, nullptr);
    CStockKey* pKey = pView->GetPane().GetStockKey();
    ASSERT_NE(pKey, nullptr);
    const CString strAll = "10,1,180-1,2,3,4,5-1,2,1";
    // The market's clock runs on, five minutes at a time, until it has cancelled a deal.
    int nDeals = 0;
    int nCancelled = -1;
    // Looks once at the present time and then after up to 47 steps of five minutes, 235 minutes in
    // all. The loop stops at the first cancellation, so nDeals, the display rows and nCancelled
    // all belong to the same moment.
    for (int nStep = 0; nStep < 48 && nCancelled < 0; ++nStep) {
        if (nStep > 0) {
            // The clock alone is not enough: the pump lets the new deals arrive before they are
            // counted.
            ZNSimAdvance(5 * 60000LL);
            PumpUntilIdle();
        }
        // Sent again after each step so that the display rows take in the deals that have come
        // since.
        pList->SendMessage(WM_MM_FILTER_TEXT, 0, reinterpret_cast<LPARAM>(&strAll));
        nDeals = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
        // Field 224 is the status, and 2 in it marks a cancellation.
        for (int i = 0; i < nDeals && nCancelled < 0; ++i)
            if (pList->GetRowField(i, 224) == 2)
                nCancelled = i;
    }
    ASSERT_GE(nCancelled, 0) << "no cancellation among " << nDeals << " deals in four hours";
    const int nID = pList->GetRowField(nCancelled, MU_FIELD_DEALID);
    const std::vector<int>& rows = pList->GetDisplayRows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), nCancelled), 0);
    const auto it = std::find_if(
        rows.begin(), rows.end(), [&](int nTick) { return pList->GetRowField(nTick, MU_FIELD_DEALID) == nID; });
    ASSERT_NE(it, rows.end());
    // GetMatchedTick and GetRowStatus speak of the row resolved last, so this call has to come
    // before them.
    pList->ResolveRowMatch(*it);
    // The first record of the deal id, which may be a revision before the cancellation.
    ASSERT_NE(pList->GetMatchedTick(), -1);
    EXPECT_EQ(pList->GetRowField(pList->GetMatchedTick(), MU_FIELD_DEALID), nID);
    EXPECT_LE(pList->GetMatchedTick(), nCancelled);
    EXPECT_EQ(pList->GetRowStatus(), pList->GetRowField(pList->GetMatchedTick(), 224));
    // CellText wants a position in the list while GetRowField wants a tick index; the iterator's
    // distance from the start turns one into the other.
    const int nRow = static_cast<int>(it - rows.begin());
    // When the match is the cancellation itself, the status cell ends with its time in brackets;
    // the + 2 takes in the two brackets. When an earlier revision is matched, there is nothing to
    // compare with the cancellation's time.
    if (pList->GetMatchedTick() == nCancelled) {
        CString strTime;
        pKey->GetTickFieldString(MU_TICKLIST_TRADES, nCancelled, MU_FIELD_TIME, strTime, 0);
        EXPECT_EQ(pList->CellText(nRow, 224).Right(strTime.GetLength() + 2), "(" + strTime + ")");
    }
    CString strOwnTime;
    pKey->GetTickFieldString(MU_TICKLIST_TRADES, *it, MU_FIELD_TIME, strOwnTime, 0);
    // The row mixes two records: the time stays the deal's own, while the volume comes from the
    // matched revision or cancellation.
    EXPECT_EQ(pList->CellText(nRow, MU_FIELD_TIME), strOwnTime);
    EXPECT_EQ(pList->CellText(nRow, MU_FIELD_TICKVOL),
        CTickTSModuleWnd::VolumeText(pKey, pList->GetRowField(pList->GetMatchedTick(), MU_FIELD_TICKVOL)));

    // The volume in millions of the key's unit, a deal's face value of a
    // million, so that every deal shows its amount; the rate in percent.
    ASSERT_EQ(pKey->GetField(MU_FIELD_MULTIPLIER), 1000000);
    // 125 units of 1000000 are 125 million, and the text counts in millions.
    EXPECT_EQ(CTickTSModuleWnd::VolumeText(pKey, 125), "125.00");
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_GT(std::atof(pList->CellText(static_cast<int>(i), MU_FIELD_TICKVOL)), 0.0) << i;
    // Zero and no value give one and the same text, for a volume as well as for a rate.
    EXPECT_EQ(CTickTSModuleWnd::VolumeText(pKey, 0), CTickTSModuleWnd::VolumeText(pKey, MU_NOVALUE));
    EXPECT_EQ(CTickTSModuleWnd::RateText(pKey, 0), CTickTSModuleWnd::VolumeText(pKey, 0));

    // Differs from strAll in its last number alone: 0 turns paired only on.
    const CString strPaired = "10,1,180-1,2,3,4,5-1,2,0";
    pList->SendMessage(WM_MM_FILTER_TEXT, 0, reinterpret_cast<LPARAM>(&strPaired));
    ASSERT_TRUE(pList->IsPairedOnly());
    ASSERT_FALSE(pList->GetDisplayRows().empty());
    for (int nTick : pList->GetDisplayRows()) {
        EXPECT_NE(pList->GetRowField(nTick, 224), 2);
        int nPartners = 0;
        // Goes through all the deals, not the display rows, because the cancellations that make a
        // deal paired are not listed themselves.
        for (int i = 0; i < nDeals; ++i)
            nPartners += pList->GetRowField(i, 224) == 2
                && pList->GetRowField(i, MU_FIELD_DEALID) == pList->GetRowField(nTick, MU_FIELD_DEALID);
        EXPECT_GT(nPartners, 0);
    }
}

// The caption row stands 6 pixels taller than the plain list's; the gap after
// each column is its share of the room left, 10 to 70; every cell is framed,
// sharing its top line with the cell above, the row's last reaching the edge.
TEST_F(TickChartModuleViewsTest, TheListsCaptionGapAndCellFramesAreItsOwn)
{
    auto* pView = OpenView<CTickTSBaseModuleWnd>("SIRQ.TW");
    ASSERT_NE(pView, nullptr);
    CTickTSModuleWnd* pList = pView->GetList();
    ASSERT_NE(pList, nullptr);
    CClientDC dc(pList);
    const CRect rcCaption = pList->GetHeaderRect(&dc, FALSE);
    // The qualified call asks the plain list for its caption with the same device context, so the
    // difference of 6 pixels holds for whatever font is in use.
    const CRect rcPlain = pList->RUVBaseWnd::GetHeaderRect(&dc, FALSE);
    EXPECT_EQ(rcCaption.TopLeft(), rcPlain.TopLeft());
    EXPECT_EQ(rcCaption.Height(), rcPlain.Height() + 6);

    // The width of all columns without their gaps; the room in each case below is what the row has
    // beyond it.
    int nSum = 0;
    for (int w : pList->GetColumnWidths())
        nSum += w;
    const int nColumns = 7;
    // The room is divided by the 7 columns, rounded down and held between 10 and 70: 63 / 7 = 9 is
    // raised to 10, 216 / 7 gives 30, and 1400 / 7 = 200 is cut to 70.
    const struct {
        int nRoom;
        int nGap;
    } gaps[] = {{0, 10}, {7 * 9, 10}, {7 * 30, 30}, {7 * 30 + 6, 30}, {7 * 70, 70}, {7 * 200, 70}};
    for (const auto& g : gaps)
        EXPECT_EQ(pList->GetColumnGap(CRect(0, 0, nSum + g.nRoom, 20), CRect(), nColumns), g.nGap) << g.nRoom;

    ASSERT_NE(pList->GetColorSet(), nullptr);
    const COLORREF crFrame = pList->GetColorSet()->GetColor(MM_COLOR_CELL_FRAME);
    const COLORREF crCaption = pList->GetColorSet()->GetColor(MM_COLOR_TITLE_BACK);
    ASSERT_FALSE(pList->GetDisplayRows().empty());
    // The fill of a cell follows the status of the row resolved last, so the row is resolved
    // before the expected colour is read and before the frames are drawn.
    pList->ResolveRowMatch(pList->GetDisplayRows().front());
    COLORREF crRow = 0;
    ASSERT_TRUE(pList->GetRowColor(pList->GetRowStatus(), 0, &crRow));
    // If the two colours were equal, the pixel checks could not tell a line from the fill.
    ASSERT_NE(crFrame, crRow);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 200, 80));
    CBitmap* pOld = mem.SelectObject(&bitmap);
    const COLORREF crPaper = RGB(1, 2, 3);
    mem.FillSolidRect(0, 0, 200, 80, crPaper);
    // The last argument is the right edge. The caption cell's rectangle ends at 50, but its fill
    // runs on and its right line stands at 149, the last pixel before 150. The top line is drawn
    // at 9, one pixel above the rectangle.
    pList->DrawTitleCellFrame(&mem, CRect(10, 10, 50, 30), MU_FIELD_TIME, 150);
    pList->DrawCellFrame(&mem, CRect(10, 40, 50, 60), 0, MU_FIELD_TIME, 150);
    // This cell begins at 160, past the edge at 150, so nothing of it is drawn and the ground
    // colour stays.
    pList->DrawCellFrame(&mem, CRect(160, 40, 190, 60), 0, MU_FIELD_TIME, 150);
    const struct {
        int x, y;
        COLORREF cr;
        const char* pszWhere;
    } pixels[] = {
        {10, 9, crFrame, "the caption's top line, a pixel up"},
        {149, 20, crFrame, "the caption's right line at the edge"},
        {100, 20, crCaption, "the caption's fill past its own width"},
        {10, 8, crPaper, "above the caption"},
        {150, 20, crPaper, "past the edge"},
        {10, 39, crFrame, "the cell's top line, shared with the row above"},
        {10, 59, crFrame, "the cell's bottom line"},
        {30, 50, crRow, "the cell's fill, the row's colour"},
        {175, 50, crPaper, "a cell past the edge"},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(mem.GetPixel(p.x, p.y), p.cr) << p.pszWhere;
    mem.SelectObject(pOld);
}

} // namespace

// The deal list's strip takes 12 pixels and its rows of at least 12 pixels
// each above the list.
TEST(TickPaneTSModuleWnd, TheDetailStripsBandGrowsWithTheLineHeight)
{
    // Eight rows of 10 count as 12 each, 12 + 8 * 12 = 108, the same as rows of 12; rows of 16
    // give 12 + 8 * 16 = 140. A count of -1 is taken as one row: 12 + 12 = 24.
    struct {
        int nRows;
        int nLineHeight;
        int nBand;
    } const cases[] = {{8, 10, 108}, {8, 12, 108}, {8, 16, 140}, {-1, 10, 24}};
    for (const auto& c : cases)
        EXPECT_EQ(CTickPaneTSModuleWnd::DetailBandHeight(c.nRows, c.nLineHeight), c.nBand) << c.nLineHeight;
}
