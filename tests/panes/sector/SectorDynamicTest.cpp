// The sector dynamics chart over the simulated market: shown by hand, since
// the pane keeps it hidden, in a main window that gives it its colour set.
#include "tests/panes/sector/SectorPaneFixture.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/sector/SectorIdxTabCtrl.h"
#include "quotedata/StockList.h"
#include "tests/frame/MainFrameParent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// A screen-compatible bitmap to paint into and read back.
class CCanvas {
public:
    CCanvas(int cx, int cy)
    {
        m_dc.CreateCompatibleDC(nullptr);
        HDC hScreen = ::GetDC(nullptr);
        // The bitmap is made from the screen's DC, because one made from a fresh memory DC would
        // be monochrome and lose the colours the tests count.
        m_hBitmap = ::CreateCompatibleBitmap(hScreen, cx, cy);
        ::ReleaseDC(nullptr, hScreen);
        m_hOld = m_dc.SelectObject(m_hBitmap);
        // White is the known starting state: a pixel still white afterwards was either not painted
        // or painted white.
        m_dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(255, 255, 255));
    }
    ~CCanvas()
    {
        // The bitmap has to leave the DC before it can be deleted, so the old object is selected
        // back first.
        m_dc.SelectObject(m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    // A copy would delete the same bitmap a second time.
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;
    CDC* DC() { return &m_dc; }
    // Counts exact colour matches, with the right and bottom edges left out as usual for a CRect.
    // A rectangle of 10 by 10 tests 100 pixels.
    int Count(COLORREF cr, const CRect& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y) {
            for (int x = rc.left; x < rc.right; ++x)
                n += m_dc.GetPixel(x, y) == cr ? 1 : 0;
        }
        return n;
    }

private:
    CDC m_dc;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
};

// The share in percent with a factor of 1. The result flag is dropped, and a failed calculation
// that leaves its output alone gives 0.
double Share(CStockKey* pKey, double dTotal)
{
    double dShare = 0;
    CSectorDynamic::CalcVolumeShare(pKey->GetSymbolType(), pKey->GetField(MU_FIELD_TOTALVOL), dTotal, 1, &dShare);
    return dShare;
}

} // namespace

class SectorDynamicTest : public CSectorPaneFixture {
protected:
    void SetUp() override
    {
        CSectorPaneFixture::SetUp();
        // The base set-up has to run first, as it provides the parent window that is placed under
        // the main frame here.
        m_pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
        ASSERT_NE(m_pFrame, nullptr);
    }

    static CSectorDynamic* Chart(CSectorPaneWnd* pPane)
    {
        // The cast gives null both when the pane has no such child and when the child is of
        // another type, so callers check it.
        return dynamic_cast<CSectorDynamic*>(pPane->GetDlgItem(SECTOR_DYNAMIC_ID));
    }

    // The chart at (0, 0) of the pane, shown, on a tab, with the active sector.
    CSectorDynamic* ShowChart(CTestSectorPane* pPane, int nTab, int cx = 600, int cy = 400,
        const char* pszActive = "TSE24.TW")
    {
        CSectorDynamic* pChart = Chart(pPane);
        if (pChart == nullptr)
            return nullptr;
        // The active sector is set before the reload that looks up its members, and the tab is
        // chosen last, with notification, so that the chart follows its strip.
        pPane->m_data.SetActiveSymbolID(0, pszActive);
        pChart->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_SHOWWINDOW);
        pChart->ReloadRelatedSymbols();
        pChart->GetTabCtrl().SetCurSel(nTab, TRUE);
        PumpUntilIdle();
        return pChart;
    }

    // Draws without a paint message. The tests rely on this call to bring the bubbles, the plot
    // rectangle and the hit maps up to date before they read them.
    static void Paint(CSectorDynamic* pChart, CCanvas& canvas) { pChart->DrawChart(canvas.DC()); }

    CMainFrame* m_pFrame = nullptr;
};

TEST_F(SectorDynamicTest, TheChartsTabStripTakesTheDynamicSettingAndRefillsToFourTabs)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorDynamic* pChart = Chart(pPane);
    ASSERT_NE(pChart, nullptr);
    CSectorDynamicTabCtrl& tabs = pChart->GetTabCtrl();
    EXPECT_EQ(tabs.GetDlgCtrlID(), SECTOR_DYNAMIC_TAB_ID);
    pPane->m_data.SetDynamic(2);
    tabs.SetTabRotate(1);
    tabs.FillTabs();
    // Filling twice shows that the strip is emptied first: four tabs must remain, not eight.
    tabs.FillTabs();
    ASSERT_EQ(tabs.GetTabCount(), 4);
    const UINT texts[] = {40312, 40313, 40316, 40317};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabs.GetTabText(i), LoadResString(texts[i])) << i;
    // Two missing texts would compare equal above, so one of them is checked to exist.
    EXPECT_FALSE(LoadResString(40316).IsEmpty());
    EXPECT_EQ(tabs.GetCurSel(), 2);
    EXPECT_FALSE(tabs.GetTabRotate());
    // Quietly: the chart's own tab stays until the strip tells it.
    EXPECT_EQ(pChart->GetTab(), 0);
}

TEST_F(SectorDynamicTest, TheIndexTabStripHasThreeTabsOrTwoThatShareTheChangeRatioText)
{
    CSectorIdxTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 18), CWnd::FromHandle(m_hParent), 8527));
    tabs.SetShowRotationBtn(TRUE);
    tabs.FillTabs(TRUE);
    ASSERT_EQ(tabs.GetTabCount(), 3);
    EXPECT_EQ(tabs.GetTabText(2), LoadResString(62696));
    EXPECT_EQ(tabs.GetTabText(0), LoadResString(62694));
    // The last of three tabs is selected on purpose. Index 2 does not exist once the strip has two
    // tabs, so the refill has to bring the selection back to 0.
    tabs.SetCurSel(2, FALSE);
    tabs.FillTabs(FALSE);
    ASSERT_EQ(tabs.GetTabCount(), 2);
    EXPECT_EQ(tabs.GetTabText(0), LoadResString(62696));
    EXPECT_EQ(tabs.GetTabText(1), LoadResString(62698));
    EXPECT_FALSE(LoadResString(62698).IsEmpty());
    EXPECT_EQ(tabs.GetCurSel(), 0);
    // The button was switched on before the first fill, so this shows that filling turns it off.
    EXPECT_FALSE(tabs.GetShowRotationBtn());
    tabs.DestroyWindow();
}

TEST(SectorDynamicShareTest, SharesFollowTheSymbolType)
{
    const double dTotal = 500000;
    // With a total of 500000, a volume of 2500 is 0.5 percent for an index. A stock's total is
    // scaled by 10000, giving 0.00005. For the Hong Kong type the factor scales the total: 4 gives
    // 0.125, and 0 counts as 1 and gives 0.5.
    struct Case {
        int nType;
        double dVolume;
        int nFactor;
        BOOL bResult;
        double dShare;
    } cases[] = {
        {MU_TYPE_STOCK, 2500, 1, TRUE, 2500 * 100 / (dTotal * 10000)},
        {MU_TYPE_INDEX, 2500, 1, TRUE, 2500 * 100 / dTotal},
        {3, 2500, 1, TRUE, 2500 * 100 / dTotal},
        {4, 100000, 1, TRUE, 100000 * 100 / dTotal},
        {MU_TYPE_HKSTOCK, 2500, 4, TRUE, 2500 * 100 / (dTotal * 4)},
        {MU_TYPE_HKSTOCK, 2500, 0, TRUE, 2500 * 100 / dTotal},
        {MU_TYPE_HKSTOCK, 2500, MU_NOVALUE, FALSE, -1},
    };
    for (const Case& c : cases) {
        // The marker of -1 shows whether the output was written. The factor without a value must
        // return FALSE and leave it as it is.
        double dShare = -1;
        EXPECT_EQ(CSectorDynamic::CalcVolumeShare(c.nType, c.dVolume, dTotal, c.nFactor, &dShare), c.bResult) << c.nType;
        EXPECT_DOUBLE_EQ(dShare, c.dShare) << c.nType << "/" << c.nFactor;
    }
}

TEST_F(SectorDynamicTest, SharesAreTakenAgainstBothMarketsAndChangesAgainstTheLastIndexVolume)
{
    struct Case {
        const char* pszGroup;
        const char* pszSubgroup;
        const char* pszSecond;
    } cases[] = {{"1", "1,1", "OTC.TW"}, {"2", "2,1", "399001.SZ"}};
    // Each market group is paired with its own second index, so a pane is opened for both groups
    // before the figures are checked on the first one.
    for (const Case& c : cases) {
        CTestSectorPane* pPane = Open(c.pszGroup, c.pszSubgroup);
        ASSERT_NE(pPane, nullptr);
        CSectorDynamic* pChart = ShowChart(pPane, 2);
        ASSERT_NE(pChart, nullptr);
        ASSERT_NE(pChart->GetSecondIndexKey(), nullptr) << c.pszSecond;
        CString strSecond;
        pChart->GetSecondIndexKey()->GetID(strSecond, 0);
        EXPECT_EQ(strSecond, c.pszSecond);
    }
    CTestSectorPane* pPane = m_panes.front();
    CSectorDynamic* pChart = Chart(pPane);
    CStockKey* pIndex = pPane->GetBaseIndexKey(0);
    CStockKey* pSecond = pChart->GetSecondIndexKey();
    // One operand is converted before the addition, so the sum is made in double and cannot
    // overflow an int.
    const double dTotal = static_cast<double>(pIndex->GetField(MU_FIELD_TOTALVOL)) + pSecond->GetField(MU_FIELD_TOTALVOL);
    ASSERT_TRUE(pChart->InitData());
    EXPECT_EQ(pChart->GetTotalVolume(), dTotal);
    ASSERT_EQ(pChart->GetBubbles().size(), 7u);
    std::map<CString, double> shares;
    // Starting at 1 mirrors the chart's floor: shares below one percent still give an axis end of
    // 1.5, while a largest share of 4 would give 6.
    double dMax = 1;
    for (const SectorBubble& bubble : pChart->GetBubbles()) {
        shares[bubble.strSymbol] = bubble.dX;
        dMax = std::max(dMax, bubble.dX);
    }
    for (int nRow = 0; nRow < pPane->GetSectorCount(); ++nRow) {
        CStockKey* pKey = pPane->GetRowStockKey(nRow);
        CString strID;
        pKey->GetID(strID, 0);
        // Looking up a symbol that has no bubble yields 0, so a missing sector fails here unless
        // its share really is 0.
        EXPECT_DOUBLE_EQ(shares[strID], Share(pKey, dTotal)) << strID;
    }
    EXPECT_DOUBLE_EQ(pChart->GetXMax(), 1.5 * dMax);
    // Largest volume first.
    for (size_t i = 1; i < pChart->GetBubbles().size(); ++i)
        EXPECT_GE(pChart->GetBubbles()[i - 1].nVolume, pChart->GetBubbles()[i].nVolume);

    // Tab 3 leaves out what the second market's volume does not exceed.
    pChart->GetTabCtrl().SetCurSel(3, TRUE);
    ASSERT_EQ(pChart->GetTab(), 3);
    ASSERT_TRUE(pChart->InitData());
    const int nSecond = pSecond->GetField(MU_FIELD_TOTALVOL);
    int nLeftOut = 0;
    for (const SectorBubble& bubble : pChart->GetBubbles()) {
        CStockKey* pKey = nullptr;
        // Bubbles carry only the symbol, so the row with the same ID is searched to get at the
        // quote behind it.
        for (int nRow = 0; nRow < pPane->GetSectorCount(); ++nRow) {
            CString strID;
            pPane->GetRowStockKey(nRow)->GetID(strID, 0);
            if (strID == bubble.strSymbol)
                pKey = pPane->GetRowStockKey(nRow);
        }
        ASSERT_NE(pKey, nullptr);
        const int v = pKey->GetField(MU_FIELD_TOTALVOL);
        CString strReference;
        ASSERT_NE(pKey->GetFieldString(MU_FIELD_PREVVOLUMESHARE, strReference, 0), MU_NOVALUE);
        // A sector at or above the second market's volume keeps its entry in the list but with
        // volume and position 0, so it has nothing to draw.
        if (v >= nSecond) {
            ++nLeftOut;
            EXPECT_EQ(bubble.nVolume, 0) << bubble.strSymbol;
            EXPECT_EQ(bubble.dX, 0.0);
        } else {
            EXPECT_EQ(bubble.nVolume, v);
            // The reference is a fraction and the share a percentage, hence the factor of 100. A
            // share of 1.5 against a reference of 0.012 puts the bubble at 1.5 - 1.2 = 0.3.
            EXPECT_NEAR(bubble.dX, Share(pKey, dTotal) - atof(strReference) * 100, 1e-9) << bubble.strSymbol;
        }
    }
    // Without at least one sector left out, the branch above would have proved nothing.
    EXPECT_GT(nLeftOut, 0);
    EXPECT_LE(pChart->GetXMin(), -1.5);
}

TEST_F(SectorDynamicTest, AnItemAtTheTotalAndAMarketWithoutVolumeGiveNoBubble)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorDynamic* pChart = ShowChart(pPane, 2);
    ASSERT_NE(pChart, nullptr);
    CStockKey* pIndex = pPane->GetBaseIndexKey(0);
    CStockKey* pSecond = pChart->GetSecondIndexKey();
    ASSERT_NE(pSecond, nullptr);
    const int nTotal = pIndex->GetField(MU_FIELD_TOTALVOL) + pSecond->GetField(MU_FIELD_TOTALVOL);
    CStockKey* pFirst = pChart->GetItemKey(0);
    ASSERT_NE(pFirst, nullptr);
    // The item's volume is made equal to the whole of both markets, the exact boundary at which it
    // must lose its bubble.
    SetQuote(pFirst, 10000, 10100, nTotal);
    CCanvas canvas(600, 400);
    Paint(pChart, canvas);
    CString strFirst;
    pFirst->GetID(strFirst, 0);
    for (const SectorBubble& bubble : pChart->GetBubbles()) {
        if (bubble.strSymbol == strFirst) {
            EXPECT_EQ(bubble.nVolume, 0);
            EXPECT_EQ(bubble.dX, 0.0);
        }
    }
    // One of the seven sectors has dropped out, which leaves six regions to hit.
    ASSERT_EQ(pChart->GetRegionMap().size(), 6u);
    for (const auto& region : pChart->GetRegionMap())
        EXPECT_NE(region.second, strFirst);

    // Before the market's first volume: no share, no bubble, nothing divided.
    pChart->Refresh(FALSE);
    // Only the first index goes to zero. The second market's volume is left as it was, and still
    // no bubble may appear.
    SetQuote(pIndex, 10000, 10000, 0);
    CCanvas empty(600, 400);
    Paint(pChart, empty);
    EXPECT_TRUE(pChart->GetRegionMap().empty());
    for (const SectorBubble& bubble : pChart->GetBubbles())
        EXPECT_EQ(bubble.nVolume, 0);
}

TEST_F(SectorDynamicTest, BubbleSizesFollowThePlotAndTheShareOfTheVolume)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    // A client of 320 by 240 leaves a plot of 300 by 200.
    CSectorDynamic* pChart = ShowChart(pPane, 2, 320, 240);
    ASSERT_NE(pChart, nullptr);
    ASSERT_TRUE(pChart->InitData());
    // The plot is worked out directly, since no painting has been asked for at this point and the
    // radius depends on its size.
    pChart->CalcChartRect(nullptr);
    ASSERT_EQ(pChart->GetChartRect().Size(), CSize(300, 200));
    const double dTotal = pChart->GetTotalVolume();
    ASSERT_GT(dTotal, 0);
    // Half the total gives a radius of 22 in this plot. A volume of 1 is still visible with radius
    // 2, while zero and negative volumes, down to the smallest int, give 0.
    struct Case {
        double dVolume;
        int nRadius;
    } cases[] = {{dTotal / 2, 22}, {1, 2}, {0, 0}, {-5, 0}, {-2147483648.0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(pChart->CalcRadius(c.dVolume), c.nRadius) << c.dVolume;

    // Tab 0 comes last on purpose: the axis checks after the loop read the state it leaves behind.
    for (int nTab : {2, 0}) {
        pChart->GetTabCtrl().SetCurSel(nTab, TRUE);
        CCanvas canvas(320, 240);
        Paint(pChart, canvas);
        ASSERT_FALSE(pChart->GetRectMap().empty()) << nTab;
        const CRect& rcPlot = pChart->GetChartRect();
        for (const SectorBubble& bubble : pChart->GetBubbles()) {
            const auto found = pChart->GetRectMap().find(bubble.strSymbol);
            // A bubble that was not drawn has no rectangle, so there is nothing to measure.
            if (found == pChart->GetRectMap().end())
                continue;
            const CRect& rc = found->second;
            const CPoint centre = rc.CenterPoint();
            int r = pChart->CalcRadius(bubble.nVolume);
            if (nTab == 0) {
                // The member tab doubles the radius and then cuts it to the nearest plot edge. A
                // radius of 22 becomes 44, but with the centre 30 pixels below the top it ends at
                // 30.
                r = std::min({2 * r, static_cast<int>(rcPlot.bottom - centre.y), static_cast<int>(centre.y - rcPlot.top),
                    static_cast<int>(rcPlot.right - centre.x), static_cast<int>(centre.x - rcPlot.left)});
            }
            EXPECT_EQ(rc.Width(), 2 * r) << nTab << " " << bubble.strSymbol;
        }
    }
    // The member shares stay below a percent: 1.5 at most, whole-percent labels.
    EXPECT_DOUBLE_EQ(pChart->GetXMax(), 1.5);
    std::vector<std::string> labels;
    for (const AxisLabel& label : pChart->GetXLabels())
        labels.push_back(std::string(label.strText));
    // The axis ends at 1.5, so the next whole percent, 2, falls outside it and gets no label.
    EXPECT_EQ(labels, std::vector<std::string>({"0%", "1%"}));

    // A plot one pixel under 200 wide: frame and grid only.
    pChart->SetWindowPos(nullptr, 0, 0, 219, 240, SWP_NOZORDER | SWP_NOMOVE);
    CCanvas narrow(219, 240);
    Paint(pChart, narrow);
    EXPECT_EQ(pChart->GetChartRect().Width(), 199);
    EXPECT_TRUE(pChart->GetRegionMap().empty());
    CRect rcInside = pChart->GetChartRect();
    // The frame itself is left out of the count by taking one pixel off each side.
    rcInside.DeflateRect(1, 1);
    // White, the tab background and colour 73 must together account for each pixel inside, so any
    // other colour makes the sum too small. The three have to differ, or pixels would be counted
    // twice.
    EXPECT_EQ(narrow.Count(RGB(255, 255, 255), rcInside) + narrow.Count(pChart->GetTabCtrl().GetBKColor(), rcInside)
            + narrow.Count(GetColorSetOf(pChart)->GetColor(73), rcInside),
        rcInside.Width() * rcInside.Height());
}

TEST_F(SectorDynamicTest, TheTrailRunsThroughTheMinutesSinceTheSecondAndEndsAtTheQuote)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorDynamic* pChart = ShowChart(pPane, 2);
    ASSERT_NE(pChart, nullptr);
    CCanvas canvas(600, 400);
    // Painting first sets the plot and the axis ranges that CalcTrail and the conversions below
    // depend on.
    Paint(pChart, canvas);
    CStockKey* pKey = pPane->GetRowStockKey(4);
    CString strSymbol;
    pKey->GetID(strSymbol, 0);
    pChart->CalcTrail(strSymbol);
    // The points as the chart's own minutes give them.
    CStockKey* pIndex = pPane->GetBaseIndexKey(0);
    CStockKey* pSecond = pChart->GetSecondIndexKey();
    // The call allocates the minutes and leaves them to the caller, so they are copied into a
    // vector and the buffer is released before returning.
    const auto minutes = [](CStockKey* p) {
        MUMinTick* pItems = nullptr;
        const int n = p->GetNewMinTickData(1, 2, pItems, TRUE);
        std::vector<MUMinTick> out(pItems, pItems + n);
        ::operator delete(pItems);
        return out;
    };
    const std::vector<MUMinTick> index = minutes(pIndex);
    const std::vector<MUMinTick> second = minutes(pSecond);
    const std::vector<MUMinTick> symbol = minutes(pKey);
    ASSERT_GT(symbol.size(), 2u);
    // The shortest of the three series bounds the loop, so one index is valid in all of them.
    const size_t n = std::min({index.size(), second.size(), symbol.size()});
    std::vector<POINT> want;
    double dMarket = 0;
    double dVolume = 0;
    const int nRef = pKey->GetField(MU_FIELD_REF);
    // Points outside the plot are dropped, not moved to its edge, so the trail can have fewer
    // points than there are minutes.
    const auto add = [&](double dShare, double dChange) {
        const POINT pt = {pChart->ValueToX(dShare), pChart->ValueToY(dChange)};
        if (pChart->GetChartRect().PtInRect(pt))
            want.push_back(pt);
    };
    for (size_t p = 1; p < n; ++p) {
        ASSERT_EQ(index[p].lTime, symbol[p].lTime);
        // The volumes are running sums, so each point is the share since the start, not that of
        // one minute. Symbol volumes of 5 and 10 in markets of 1000 and 1000 give 15 * 100 / 2000
        // = 0.75 at the second step.
        dMarket += index[p].lVolume + second[p].lVolume;
        dVolume += symbol[p].lVolume;
        // The sums are kept but no point is added while either is below 1, which also keeps the
        // division away from zero.
        if (dVolume < 1 || dMarket < 1)
            continue;
        // The change is rounded to two decimals of a percent. A close of 3010 against a reference
        // of 3000 is 0.3333 percent and becomes 0.33.
        const double dChange = std::llround((symbol[p].lClose - nRef) * 100.0 / nRef * 100) / 100.0;
        add(dVolume * 100 / dMarket, dChange);
    }
    // The last point comes from the quote, not from the minutes. Its change is held in hundredths
    // of a percent, so 123 stands for 1.23.
    add(pKey->GetField(MU_FIELD_TOTALVOL) * 100.0
            / (static_cast<double>(pIndex->GetField(MU_FIELD_TOTALVOL)) + pSecond->GetField(MU_FIELD_TOTALVOL)),
        pKey->GetField(MU_FIELD_CHANGEPCT) / 100.0);
    ASSERT_EQ(pChart->GetTrail().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(pChart->GetTrail()[i].x, want[i].x) << i;
        EXPECT_EQ(pChart->GetTrail()[i].y, want[i].y) << i;
    }
    // No quote: no trail.
    pChart->CalcTrail("NOSUCH.TW");
    EXPECT_TRUE(pChart->GetTrail().empty());
}

TEST_F(SectorDynamicTest, HoverNamesABubbleClicksToggleItsTrailAndTheKeysTurnTheTabs)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorDynamic* pChart = ShowChart(pPane, 2);
    ASSERT_NE(pChart, nullptr);
    // The window must have painted once, because the hit test and the rectangles come from the
    // last drawing.
    pChart->UpdateWindow();
    PumpUntilIdle();
    SaveWindowPng(pChart->GetSafeHwnd(), "sector/dynamics-tab2");
    ASSERT_FALSE(pChart->GetRectMap().empty());
    // The smallest bubble lies on top of the others.
    const SectorBubble& bubble = pChart->GetBubbles().back();
    const auto found = pChart->GetRectMap().find(bubble.strSymbol);
    ASSERT_NE(found, pChart->GetRectMap().end());
    const CPoint centre = found->second.CenterPoint();
    EXPECT_EQ(pChart->HitTest(centre), bubble.strSymbol);
    // Hovering names the bubble in the status bar; empty space clears it.
    CWnd* pMessageBar = m_pFrame->GetMessageBar();
    ASSERT_NE(pMessageBar, nullptr);
    pChart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    CString strStatus;
    pMessageBar->GetWindowText(strStatus);
    // A result of 0 means the status text begins with the name, the symbol and the label. The
    // figures after the colon are left open.
    EXPECT_EQ(strStatus.Find(bubble.strName + " " + bubble.strSymbol + " " + LoadResString(40314) + ":"), 0)
        << strStatus.GetString();
    const CRect& rcPlot = pChart->GetChartRect();
    // Two pixels in from the top right corner of the plot lies the empty space this step needs.
    pChart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rcPlot.right - 2, rcPlot.top + 2));
    pMessageBar->GetWindowText(strStatus);
    EXPECT_TRUE(strStatus.IsEmpty()) << strStatus.GetString();
    pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    PumpUntilIdle();
    EXPECT_EQ(pChart->GetSelected(), bubble.strSymbol);
    EXPECT_FALSE(pChart->GetTrail().empty());
    const COLORREF crTrail = RGB(255, 0, 0);
    // The trail is looked for in a separate bitmap, so the count does not depend on what covers
    // the window on screen.
    CCanvas canvas(600, 400);
    Paint(pChart, canvas);
    EXPECT_GT(canvas.Count(crTrail, pChart->GetChartRect()), 0);
    SaveWindowPng(pChart->GetSafeHwnd(), "sector/dynamics-trail");
    // A second click on the same spot takes the selection back, and the trail goes with it.
    pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    PumpUntilIdle();
    EXPECT_TRUE(pChart->GetSelected().IsEmpty());
    EXPECT_TRUE(pChart->GetTrail().empty());
    CCanvas plain(600, 400);
    Paint(pChart, plain);
    EXPECT_EQ(plain.Count(crTrail, pChart->GetChartRect()), 0);

    // The steps start from tab 2. Space goes forward and wraps from 3 to 0, Backspace goes back
    // and wraps from 0 to 3.
    struct Step {
        UINT nKey;
        int nTab;
    } steps[] = {{VK_SPACE, 3}, {VK_SPACE, 0}, {VK_BACK, 3}, {VK_BACK, 2}};
    for (const Step& step : steps) {
        // Clicking before each key gives the tab change a possible selection and trail to clear.
        pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        PumpUntilIdle();
        pChart->SendMessage(WM_KEYDOWN, step.nKey, 0);
        EXPECT_EQ(pChart->GetTab(), step.nTab);
        // The new tab is also stored in the pane's data, the setting from which the strip takes
        // its selection when it is filled.
        EXPECT_EQ(pPane->m_data.GetDynamic(), step.nTab);
        EXPECT_TRUE(pChart->GetSelected().IsEmpty());
        EXPECT_TRUE(pChart->GetTrail().empty());
    }
}

TEST_F(SectorDynamicTest, TheMemberTabShowsTheActiveSectorsStocks)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorDynamic* pChart = ShowChart(pPane, 0);
    ASSERT_NE(pChart, nullptr);
    EXPECT_EQ(pChart->GetRelatedSymbols().GetSize(), 8);
    pChart->UpdateWindow();
    PumpUntilIdle();
    SaveWindowPng(pChart->GetSafeHwnd(), "sector/dynamics-tab0");
    // Printing draws the chart and its tab strip into the given DC.
    CCanvas printed(600, 400);
    pChart->DrawToDC(printed.DC(), FALSE);
    EXPECT_FALSE(pChart->GetRegionMap().empty());
    // The canvas began white, so a count of 0 shows that each pixel of this area was painted over.
    EXPECT_EQ(printed.Count(RGB(255, 255, 255), CRect(0, 0, 600, 380)), 0);
    EXPECT_GT(printed.Count(GetColorSetOf(pChart)->GetColor(41), CRect(20, 20, 580, 360)), 0);
    EXPECT_EQ(pChart->GetBubbles().size(), 8u);
    EXPECT_FALSE(pChart->GetRectMap().empty());
    // The vertical axis spans at least 4 even when the members' changes lie close together.
    EXPECT_GE(pChart->GetYMax() - pChart->GetYMin(), 4.0);
    // A member's item 37 repaints; another item, another symbol or no record does not.
    const auto dbNotice = [pChart](const char* pszSymbol, short nItem) {
        // The record holds the symbol from byte 0 and the item number as a short at byte 20.
        // Copying at most 19 characters into the zeroed buffer keeps the symbol terminated.
        char record[64] = {};
        strncpy(record, pszSymbol, 19);
        memcpy(record + 20, &nItem, sizeof(nItem));
        return pChart->SendMessage(WM_ZUL_QUOTEDATA, ZNS_DBDataChange, reinterpret_cast<LPARAM>(record));
    };
    // The symbol is copied out of the list, so it stays valid whatever happens to the list later.
    const CString strMember = pChart->GetRelatedSymbols()[0];
    EXPECT_EQ(dbNotice(strMember, 37), 1);
    EXPECT_EQ(dbNotice(strMember, 35), 0);
    EXPECT_EQ(dbNotice("9999.TW", 37), 0);
    EXPECT_EQ(pChart->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTickListChange, 0), 0);
    // Another sector reloads the members.
    pPane->m_data.SetActiveSymbolID(0, "TSE01.TW");
    pChart->ReloadRelatedSymbols();
    // A count other than 8 tells the new member list from the old one, and the next check rules
    // out a list that was merely emptied.
    EXPECT_NE(pChart->GetRelatedSymbols().GetSize(), 8);
    EXPECT_GT(pChart->GetRelatedSymbols().GetSize(), 0);
}
