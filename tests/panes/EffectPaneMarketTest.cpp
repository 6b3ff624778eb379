// The performance pane on a page over the simulated market on a stopped
// clock: its header figures and its chart's lines against the market's bars.
#include "base/ColorSet.h"
#include "charts/compare/EffectCompareWnd.h"
#include "charts/compare/EffectModeData.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/simmarket/SimCalendar.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/EffectPaneWnd.h"
#include "panes/PaneFrame.h"
#include "quotedata/StockMgr.h"
#include "tests/panes/PaneDesktop.h"
#include "charts/ToolPoint.h"
#include "tools/ExamineRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Written as yyyymmdd, the form of the bars' lDate, so dates compare as plain integers.
constexpr int kToday = 20261230;

// Reads bars through a key of its own, so the expected figures do not pass through the pane under
// test. Any failure gives an empty vector, which callers must check before they index it. The bars
// run from the oldest to the newest.
std::vector<MUHistData> DailyBars(const char* pszSymbol, int nCount)
{
    CStockKey key;
    std::vector<MUHistData> bars;
    if (!key.Setup(pszSymbol, 0, nullptr, "ZUL", 1, FALSE) || !key.LoadSnapshot())
        return bars;
    MUHistData* p = nullptr;
    // The call allocates the buffer it returns in p, and the caller owns it: the bars are copied
    // out first, then the memory is released. Releasing a null p does nothing.
    const int n = key.GetNewHistData(8, -1, 0, nCount, 0, &p, TRUE, TRUE);
    if (n > 0 && p != nullptr)
        bars.assign(p, p + n);
    ::operator delete(p);
    return bars;
}

} // namespace

// Connects the simulated market before any pane is opened and closes it after the desktop is gone.
// OpenPane builds a page with a single performance pane on 2330.TW, from June to the end of
// December 2026, compared with the symbols the test names.
class EffectPaneMarketTest : public CPaneDesktop {
protected:
    void SetUp() override
    {
        CPaneDesktop::SetUp();
        // 9 * 3600000 + 30 * 60000 is 34200000 ms, half past nine on that day. The stored daily
        // bars end before it, so the day's own figures come from the live quote.
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(kToday, 9 * 3600000LL + 30 * 60000LL)));
        m_bConnected = true;
    }

    void TearDown() override
    {
        // The windows go first, while the market they draw from is still connected. A connection
        // that failed in SetUp leaves the flag false and is not closed.
        CPaneDesktop::TearDown();
        if (m_bConnected)
            ZNFini();
    }

    // Fills in the settings of the page's only item and then opens the page; the order matters
    // because the pane takes them up on opening. Gives null if the settings or the pane are not of
    // the expected type, so callers assert on the result.
    CEffectPaneWnd* OpenPane(const char* pszOthers)
    {
        CPageLayout* pPage = AddPage({CRect(1, 1, 399, 299)}, CEffectModeData::MODE);
        CPaneItem* pItem = pPage->GetEntry(0)->m_pItems->GetAt(0);
        auto* pData = dynamic_cast<CEffectModeData*>(pItem->CreateModeData(CEffectModeData::MODE));
        if (pData == nullptr)
            return nullptr;
        pData->SetInitFlag(1);
        pData->CheckSymbol("2330.TW", TRUE, TRUE);
        pData->SetRangeMode(2);
        pData->SetStartDate(CTime(2026, 6, 1, 0, 0, 0));
        pData->SetEndDate(CTime(2026, 12, 30, 0, 0, 0));
        CStringArray others;
        CString strOthers = pszOthers;
        // Splits at the commas. For "a,b" the first round adds "a" and moves to 2, the second
        // finds no comma, adds "b" and moves to 4, past the length of 3. Since the test is <=, an
        // empty text still yields one empty entry.
        for (int nStart = 0; nStart <= strOthers.GetLength();) {
            const int nComma = strOthers.Find(',', nStart);
            const int nEnd = nComma < 0 ? strOthers.GetLength() : nComma;
            others.Add(strOthers.Mid(nStart, nEnd - nStart));
            nStart = nEnd + 1;
        }
        pData->SetOthersID(others);
        if (Open() == nullptr)
            return nullptr;
        return dynamic_cast<CEffectPaneWnd*>(m_pView->GetPaneFrame(0)->GetPaneWnd(0));
    }

    bool m_bConnected = false;
};

TEST_F(EffectPaneMarketTest, TheHeaderComparesTheLiveQuoteWithTheLastDailyBar)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW,2454.TW");
    ASSERT_NE(pPane, nullptr);
    CStockKey* pKey = pPane->GetMainStockKey();
    ASSERT_NE(pKey, nullptr);
    const std::vector<MUHistData> bars = DailyBars("2330.TW", 3);
    ASSERT_EQ(bars.size(), 3u);
    // Today must have no daily bar yet; otherwise the last bar would be today's own and not the
    // reference close.
    ASSERT_LT(bars.back().lDate, kToday);
    const CEffectFigures& figures = pPane->GetFigures();
    EXPECT_EQ(figures.nDate, kToday);
    EXPECT_EQ(figures.nRefClose, bars.back().lClose);
    EXPECT_EQ(figures.nClose, pKey->GetField(48));
    EXPECT_EQ(figures.nChange, pKey->GetField(48) - bars.back().lClose);
    // The figure is in hundredths of a percent with the fraction cut off: from 1000 to 1015 it is
    // 15 * 10000 / 1000 = 150, meaning 1.50%.
    EXPECT_EQ(figures.nPercent,
        static_cast<int>((pKey->GetField(48) - bars.back().lClose) * 10000.0 / bars.back().lClose));
}

TEST_F(EffectPaneMarketTest, EachLineStartsAtZeroAndFollowsItsCloses)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW,2330.TW,2454.TW,2317.TW");
    ASSERT_NE(pPane, nullptr);
    // The main symbol and the repeat were cleaned out on load.
    const CStringArray& others = pPane->GetCompareSymbols();
    // A cleaned slot is emptied, not closed up, so 2454.TW keeps index 2.
    EXPECT_EQ(others[0], "2317.TW");
    EXPECT_TRUE(others[1].IsEmpty());
    EXPECT_EQ(others[2], "2454.TW");
    EXPECT_TRUE(others[3].IsEmpty());

    CEffectCompareWnd* pChart = pPane->GetChart();
    ASSERT_NE(pChart, nullptr);
    // The axis comes before the series, which hold one percentage for each of its dates. The bound
    // of 100 also keeps the sampled places below, up to 80, inside the axis.
    ASSERT_GT(pChart->BuildDateAxis(), 100);
    pChart->BuildPercentSeries();
    const std::set<int>& dates = pChart->GetDates();
    // Today is on the axis although the daily bars stop earlier; its value comes from the live
    // quote and is checked at the end.
    EXPECT_EQ(*dates.rbegin(), kToday);
    const std::deque<double>& main = pChart->GetMainPercents();
    ASSERT_EQ(main.size(), dates.size());
    EXPECT_DOUBLE_EQ(main.front(), 0.0);
    EXPECT_DOUBLE_EQ(pChart->GetOtherPercents(0).front(), 0.0);

    // Five dates against the closes read straight from the market.
    const std::vector<MUHistData> bars = DailyBars("2330.TW", 200);
    size_t nBase = 0;
    // The base is the first bar on or after the axis start, since the bars fetched reach further
    // back than the range.
    while (nBase < bars.size() && bars[nBase].lDate < *dates.begin())
        ++nBase;
    ASSERT_LT(nBase, bars.size());
    const double dBase = bars[nBase].lClose;
    const std::vector<int> axis(dates.begin(), dates.end());
    // The last place is left out because today has no stored bar; size - 2 is the latest date that
    // can be checked against one.
    for (const size_t k : {size_t(1), size_t(10), size_t(40), size_t(80), axis.size() - 2}) {
        const int nDate = axis[k];
        // Zero stands for a date without a bar, and the assertion after the search stops on it
        // before the percentage is compared.
        double dClose = 0;
        for (const MUHistData& bar : bars)
            if (bar.lDate == nDate)
                dClose = bar.lClose;
        ASSERT_GT(dClose, 0) << nDate;
        // With a base of 1000, a close of 1050 must stand at 5.0.
        EXPECT_NEAR(main[k], (dClose - dBase) / dBase * 100.0, 1e-9) << nDate;
    }
    CStockKey* pKey = pPane->GetMainStockKey();
    EXPECT_NEAR(main.back(), (pKey->GetField(48) - dBase) / dBase * 100.0, 1e-9);
    // Each line starts at zero, so the value range has to take in zero even if all later values
    // lie on one side of it.
    EXPECT_LE(pChart->GetMinValue(), 0.0);
    EXPECT_GE(pChart->GetMaxValue(), 0.0);
}

TEST_F(EffectPaneMarketTest, ComparedSymbolsAreAddedAndRemovedWithTheirRefusals)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW");
    ASSERT_NE(pPane, nullptr);
    // The answer is 0 on success and otherwise a number for the refusal: 60064 for the main
    // symbol, 60060 for one already compared, 60061 when there is no room and 60063 for removing
    // one that is not there.
    EXPECT_EQ(pPane->AddCompareSymbol("2330.TW"), 60064u);
    EXPECT_EQ(pPane->AddCompareSymbol("2317.TW"), 60060u);
    EXPECT_EQ(pPane->AddCompareSymbol("2454.TW"), 0u);
    EXPECT_NE(pPane->GetCompareKey(1), nullptr);
    // Two symbols are in already, so these four bring the total to six at most, and the next one
    // is refused for lack of room.
    for (const char* p : {"0050.TW", "1301.TW", "2303.TW", "2412.TW"})
        pPane->AddCompareSymbol(p);
    EXPECT_EQ(pPane->AddCompareSymbol("2882.TW"), 60061u);
    EXPECT_EQ(pPane->RemoveCompareSymbol("2882.TW"), 60063u);
    EXPECT_EQ(pPane->RemoveCompareSymbol("2454.TW"), 0u);
    // Removal empties the slot without moving the later symbols down, and the stored list shows
    // the same gap.
    EXPECT_EQ(pPane->GetCompareKey(1), nullptr);
    CStringArray stored;
    pPane->GetEffectModeData()->GetOthersID(stored);
    EXPECT_TRUE(stored[1].IsEmpty());
}

TEST_F(EffectPaneMarketTest, ToolPointsAreAxisPlacesAndPercentagesOnTheDrawnScale)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW");
    ASSERT_NE(pPane, nullptr);
    CEffectCompareWnd* pChart = pPane->GetChart();
    ASSERT_NE(pChart, nullptr);
    // The value scale is worked out before any conversion, since the points below are percentages
    // on it.
    ASSERT_TRUE(pChart->CalcValueScale());

    CRect rcPlot;
    ASSERT_TRUE(pChart->GetChartRect(&rcPlot, 0));
    ASSERT_FALSE(rcPlot.IsRectEmpty());
    const POINT inside = {rcPlot.CenterPoint().x, rcPlot.CenterPoint().y};
    CToolPoint tool;
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &inside, &tool));
    // nPos counts places from the start of the sorted dates, and nDate must be the date at that
    // place.
    EXPECT_EQ(tool.nDate, *std::next(pChart->GetDates().begin(), tool.nPos));
    POINT back = {0, 0};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &tool, &back));
    // The horizontal position snaps to a date, so the way back may be off by one date's width: 600
    // pixels over 150 dates allow 4. The vertical one is off by rounding only.
    EXPECT_NEAR(back.x, inside.x, rcPlot.Width() / static_cast<double>(pChart->GetDates().size()));
    EXPECT_NEAR(back.y, inside.y, 1);

    // Above the plot a point takes the top row; keys stop at the axis ends.
    const POINT above = {rcPlot.left - 50, rcPlot.top - 40};
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &above, &tool));
    EXPECT_EQ(tool.nPos, 0);
    CToolPoint moved;
    int nSubChart = -1;
    // Five steps to the left from the first place must stay at 0 and not give a negative index.
    ASSERT_TRUE(pChart->MoveToolPoint(0, &tool, &moved, -5, 0, &nSubChart, nullptr, nullptr));
    EXPECT_EQ(moved.nPos, 0);
    EXPECT_EQ(nSubChart, 0);

    // The cursor's labels: its date on the date strip below the point, its
    // value at the value strip; gone again when the cursor leaves.
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &inside, &tool));
    // The tool point was read again from the inner position because the conversion above the plot
    // had overwritten it.
    pChart->ShowValueMark(0.0, 0, tool, 0, TRUE);
    const CToolYValueWnd& date = pChart->GetDateLabel();
    const CToolYValueWnd& value = pChart->GetValueLabel();
    ASSERT_TRUE(date.IsWindowVisible());
    ASSERT_TRUE(value.IsWindowVisible());
    EXPECT_EQ(date.GetText(), CEffectCompareWnd::AxisDateText(tool.nDate, 0));
    CString strValue;
    strValue.Format("%.1f", tool.dValue);
    EXPECT_EQ(value.GetText(), strValue);
    CRect rcDate;
    date.GetWindowRect(&rcDate);
    pChart->ScreenToClient(&rcDate);
    // The label centres on the date's own column, the position converted back, and not on the raw
    // cursor.
    EXPECT_NEAR(rcDate.CenterPoint().x, back.x, 1);
    EXPECT_GE(rcDate.top, rcPlot.bottom);
    CRect rcValue;
    value.GetWindowRect(&rcValue);
    pChart->ScreenToClient(&rcValue);
    EXPECT_GE(rcValue.left, rcPlot.right);
    // Hiding with 3 leaves the labels, which were shown with 0; only a hide that names the same
    // number takes them away.
    pChart->ShowValueMark(0.0, 3, tool, 0, FALSE);
    EXPECT_TRUE(date.IsWindowVisible());
    pChart->ShowValueMark(0.0, 0, tool, 0, FALSE);
    EXPECT_FALSE(date.IsWindowVisible());
    EXPECT_FALSE(value.IsWindowVisible());
}

TEST_F(EffectPaneMarketTest, ALockedSymbolStaysAndItsStepCommandsAreOff)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW");
    ASSERT_NE(pPane, nullptr);
    CEffectModeData* pData = pPane->GetEffectModeData();
    // SendMessage returns after the pane has handled the message, so the text need only live for
    // the call and the new symbol can be checked at once.
    pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2454.TW"), 0);
    EXPECT_EQ(pData->GetSymbol(), "2454.TW");
    EXPECT_NE(pPane->GetMainStockKey(), nullptr);

    pData->SetLockSymbol(1);
    CString strOffered = "2330.TW";
    EXPECT_FALSE(pPane->AcceptSymbol(&strOffered));
    pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330.TW"), 0);
    EXPECT_EQ(pData->GetSymbol(), "2454.TW");
    for (const UINT nID : {6204u, 6205u}) {
        EXPECT_EQ(UpdateOf(pPane, nID).bEnabled, FALSE) << nID;
        // The command is sent even though it is reported as disabled: the locked symbol must hold
        // against the command itself, not only in the menu's state.
        pPane->SendMessage(WM_COMMAND, nID, 0);
        EXPECT_EQ(pData->GetSymbol(), "2454.TW");
    }
}

TEST_F(EffectPaneMarketTest, FrequencyAndRangeCommandsReloadTheLines)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW");
    ASSERT_NE(pPane, nullptr);
    CEffectCompareWnd* pChart = pPane->GetChart();
    ASSERT_TRUE(pChart->CalcValueScale());
    const size_t nDaily = pChart->GetDates().size();
    pPane->SendMessage(WM_COMMAND, 8611, 0);
    EXPECT_EQ(pPane->GetEffectModeData()->GetFreqType(), 1);
    EXPECT_EQ(UpdateOf(pPane, 8611).nChecked, 1);
    ASSERT_TRUE(pChart->CalcValueScale());
    // A week has about five trading days, so 150 daily dates become some 30 weekly ones, well
    // under a third.
    EXPECT_LT(pChart->GetDates().size(), nDaily / 3);

    pPane->SendMessage(WM_COMMAND, 60026, 0);
    // OpenPane had set range mode 2, so the 0 here comes from the command.
    EXPECT_EQ(pPane->GetEffectModeData()->GetRangeMode(), 0);
    EXPECT_EQ(pPane->GetEffectModeData()->GetRangeType(), 0);
    EXPECT_EQ(UpdateOf(pPane, 60026).nChecked, 1);
    EXPECT_EQ(UpdateOf(pPane, 60027).nChecked, 0);
}

// A list of codes becomes the watch list the step commands walk; a special
// list (type 3) is refused and an empty one is taken but answers 0.
TEST_F(EffectPaneMarketTest, AListFromThePageBecomesTheWatchList)
{
    CWnd hubParent;
    ASSERT_TRUE(hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    CStockMgr hub;
    ASSERT_TRUE(hub.Create(&hubParent, ZUL_IDW_STOCKMGR));
    ASSERT_TRUE(hub.Init());
    g_pStockMgr = &hub;
    // Its destructor also runs when an assertion leaves the test early. The global pointer is
    // cleared before the hub is ended, so nothing finds a hub that is shutting down.
    struct CHubEnd {
        CStockMgr& hub;
        ~CHubEnd()
        {
            g_pStockMgr = NULL;
            hub.Term();
        }
    } hubEnd {hub};
    CEffectPaneWnd* pPane = OpenPane("2317.TW");
    ASSERT_NE(pPane, nullptr);
    CEffectModeData* pData = pPane->GetEffectModeData();
    // The lambda passes the address of its own copy of the list, which is valid because
    // SendMessage does not return until the pane is done with it.
    auto send = [&](CListID id) { return pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), 0); };
    CListID codes;
    codes.SetData(5, "2454.TW,0050.TW", 0);
    EXPECT_EQ(send(CListID(3, "TSE")), 0);
    EXPECT_NE(pData->GetWatchListID().GetType(), 3);
    EXPECT_EQ(pPane->SendMessage(WM_PANE_LIST, 0, 0), 0);
    // The level is zeroed first, so the 1 read afterwards shows that taking a list marks the page
    // as changed.
    m_pView->SetModifiedLevel(0);
    EXPECT_EQ(send(codes), 1);
    EXPECT_EQ(pData->GetWatchListID().GetType(), 5);
    EXPECT_EQ(m_pView->GetModifiedLevel(), 1);
    // The pane still shows 2330.TW, which is not among the two codes, so this step lands on the
    // first and the next one on the second.
    pPane->SendMessage(WM_COMMAND, 6205, 0);
    EXPECT_EQ(pData->GetSymbol(), "2454.TW") << "a symbol not in the list steps to the first";
    pPane->SendMessage(WM_COMMAND, 6205, 0);
    EXPECT_EQ(pData->GetSymbol(), "0050.TW");
    CListID none;
    none.SetData(5, "", 0);
    EXPECT_EQ(send(none), 0);
    EXPECT_EQ(pPane->SendMessage(0x608, reinterpret_cast<WPARAM>(""), 0), 0);
    // The view is destroyed here, while the hub local to this test still exists; left to TearDown,
    // the pane would outlive it.
    m_pView->DestroyWindow();
    m_pView = nullptr;
}

TEST_F(EffectPaneMarketTest, TheCloseIsFollowedByItsPriceUnit)
{
    struct Case {
        const char* pszSymbol;
        const char* pszUnit;
    };
    for (const Case& c : {Case {"2330.TW", "元"}, Case {"TSE.TW", "點"}}) {
        CStockKey key;
        ASSERT_TRUE(key.Setup(c.pszSymbol, 0, nullptr, "ZUL", 1, FALSE)) << c.pszSymbol;
        ASSERT_TRUE(key.LoadSnapshot()) << c.pszSymbol;
        EXPECT_EQ(CEffectPaneWnd::PriceUnitText(&key), c.pszUnit) << c.pszSymbol << " type " << key.GetSymbolType();
    }
    EXPECT_EQ(CEffectPaneWnd::PriceUnitText(nullptr), "");
}

// The inspection of a date: the date, then the main symbol's and each
// compared symbol's name, close, change and performance there.
TEST_F(EffectPaneMarketTest, TheInspectionOfADateGivesEachSymbolsCloseChangeAndPerformance)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW,2454.TW");
    ASSERT_NE(pPane, nullptr);
    CEffectCompareWnd* pChart = pPane->GetChart();
    ASSERT_NE(pChart, nullptr);
    ASSERT_GT(pChart->BuildDateAxis(), 100);
    const std::vector<int> axis(pChart->GetDates().begin(), pChart->GetDates().end());
    const int nDate = axis[40];
    CToolPoint pt;
    // Place and date must name the same point of the axis, so both are taken from index 40.
    pt.nPos = 40;
    pt.nDate = nDate;
    std::vector<CInspectItem> rows(64);
    // Without a main window there is no colour set to draw them in.
    EXPECT_EQ(pChart->GetInspectorRows(0, &pt, rows.data()), 0);
    CEffectCompareWnd::CInspectColors colors;
    colors.crDate = RGB(1, 1, 1);
    colors.crMain = RGB(2, 2, 2);
    colors.crOthers[0] = RGB(3, 3, 3);
    // One date row and four rows for each of the three symbols make 1 + 3 * 4 = 13. The main
    // symbol has rows 1 to 4, and the first compared one starts at row 5.
    ASSERT_EQ(pChart->FillInspectRows(&pt, rows.data(), colors), 13);
    EXPECT_EQ(rows[0].crColor, RGB(1, 1, 1));
    CString strDate;
    strDate.Format("%4d/%02d/%02d", nDate / 10000, nDate / 100 % 100, nDate % 100);
    EXPECT_EQ(rows[0].strValue, strDate);

    const std::vector<MUHistData> bars = DailyBars("2330.TW", 200);
    size_t nBase = 0;
    while (nBase < bars.size() && bars[nBase].lDate < axis.front())
        ++nBase;
    size_t nAt = 0;
    while (nAt < bars.size() && bars[nAt].lDate != nDate)
        ++nAt;
    // nAt must be above 0 because the change is measured against the bar before it.
    ASSERT_TRUE(nBase < bars.size() && nAt < bars.size() && nAt > 0);
    CStockKey* pKey = pPane->GetMainStockKey();
    // Closes are stored as integers scaled by the key's decimals, while FindSpread can change how
    // many are shown. With two decimals 105000 is 1050.00, and with nShown at 0 it reads 1050.
    int nShown = pKey->GetDecimalPt();
    pKey->FindSpread(1, &nShown);
    CString strClose;
    strClose.Format("%.*f", nShown, bars[nAt].lClose / std::pow(10.0, pKey->GetDecimalPt()));
    CString strChange;
    strChange.Format("%.2f%%", (bars[nAt].lClose - bars[nAt - 1].lClose) * 100.0 / bars[nAt - 1].lClose);
    CString strPerformance;
    // Performance is measured from the base bar, the change from the previous one: at 1020, after
    // 1000 and with a base of 800, they are 27.50% and 2.00%.
    strPerformance.Format("%.2f%%", (bars[nAt].lClose - bars[nBase].lClose) * 100.0 / bars[nBase].lClose);
    EXPECT_EQ(rows[2].strValue, strClose);
    EXPECT_EQ(rows[3].strValue, strChange);
    EXPECT_EQ(rows[4].strValue, strPerformance);
    EXPECT_EQ(rows[4].crColor, RGB(2, 2, 2));
    EXPECT_EQ(rows[5].crColor, RGB(3, 3, 3));

    // The status text of a tool point there: the date and the main symbol's bar.
    HINSTANCE hOld = AfxGetResourceHandle();
    HMODULE hPack = ::LoadLibrary("muVersion");
    ASSERT_NE(hPack, nullptr);
    // The label's text is formatted with the pack as the resource module; the old handle is put
    // back before the pack is freed.
    AfxSetResourceHandle(hPack);
    pt.dValue = 1.5;
    CString strLabel;
    pChart->FormatTimeLabel(0, &pt, &strLabel);
    CString strBar;
    strBar.Format("%.2f", bars[nAt].lClose / 100.0);
    EXPECT_GE(strLabel.Find(strDate), 0) << strLabel;
    EXPECT_GE(strLabel.Find(strBar), 0) << strLabel;
    EXPECT_GE(strLabel.Find("1.50%"), 0) << strLabel;
    // A place of -1 is no point on the axis, and the label then stays empty.
    pt.nPos = -1;
    CString strNone;
    pChart->FormatTimeLabel(0, &pt, &strNone);
    EXPECT_TRUE(strNone.IsEmpty());
    AfxSetResourceHandle(hOld);
    ::FreeLibrary(hPack);

    // A weekly key reads as its month and week.
    EXPECT_EQ(CEffectCompareWnd::AxisDateText(20261203, 1).Left(7), "2026/12");
    EXPECT_EQ(CEffectCompareWnd::AxisDateText(202612, 2), "2026/12");
}

TEST_F(EffectPaneMarketTest, OutsideAMainWindowTheLegendRegistersNoAlertMarksAndPlainNamesGiveNoTip)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW,2454.TW");
    ASSERT_NE(pPane, nullptr);
    CEffectCompareWnd* pChart = pPane->GetChart();
    ASSERT_NE(pChart, nullptr);
    // RDW_UPDATENOW paints before the call returns, so the legend has been drawn by the time its
    // marks are checked.
    pChart->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    // No alert inspector to lend the manager: nothing is registered.
    EXPECT_TRUE(pChart->GetMainMark().m_strID.IsEmpty());
    EXPECT_TRUE(pChart->GetOtherMarks().empty());
    // The simulated symbols trade normally, so no badge is drawn or tipped.
    CRect rc;
    pChart->GetClientRect(&rc);
    for (const CPoint pt : {CPoint(8, 10), CPoint(rc.Width() / 2, 10)}) {
        TOOLINFO info {};
        EXPECT_FALSE(pChart->HitTestMainBadge(pt, nullptr));
        EXPECT_EQ(pChart->HitTestOtherBadge(pt, nullptr), -1);
        EXPECT_EQ(pChart->OnToolHitTest(pt, &info), -1);
        EXPECT_TRUE(pChart->BadgeTipAt(pt).IsEmpty());
    }
    EXPECT_EQ(pChart->OnToolHitTest(CPoint(8, 10), nullptr), -1);
    // With no marks registered, removing them all has to be harmless.
    pChart->RemoveAllAlertMarks();
}

// With nothing plotted the range's dates still label the plot: a year label
// where the range starts, then the first day of each month where it fits;
// a weekly chart labels years only, and a range of one day or before 1971
// labels nothing.
TEST_F(EffectPaneMarketTest, TheEmptyChartLabelsTheRangesYearsAndMonths)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW");
    ASSERT_NE(pPane, nullptr);
    CEffectCompareWnd* pChart = pPane->GetChart();
    CEffectModeData* pData = pPane->GetEffectModeData();
    CColorSet colors;
    CColorSet* pColors = &colors;
    CRect rcPlot;
    ASSERT_TRUE(pChart->GetChartRect(&rcPlot, 0));
    CClientDC dc(pChart);
    // Each call draws again and returns a copy of the labels, so a later draw does not alter a
    // result already held. Drawing must also start its label list anew, or the empty cases at the
    // end would still see older labels.
    const auto labels = [&] {
        pChart->DrawEmptyChart(&dc, pColors, rcPlot, pData);
        std::vector<CString> texts(pChart->GetXLabelText().begin(), pChart->GetXLabelText().end());
        return texts;
    };

    std::vector<CString> texts = labels();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "2026/06");
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].Right(3), "/01") << texts[i];
    const std::vector<int>& xs = pChart->GetXLabelPos();
    // The label for the start of the range, at index 0, is kept out of the order check; only the
    // labels after it must run from left to right.
    EXPECT_TRUE(std::is_sorted(xs.begin() + 1, xs.end()));
    EXPECT_LE(xs.back(), rcPlot.right);

    pData->SetFreqType(1);
    pData->SetStartDate(CTime(2025, 11, 3, 0, 0, 0));
    texts = labels();
    // From November 2025 to December 2026 a weekly chart gets the start label and the one change
    // of year, with no months between.
    EXPECT_EQ(texts, (std::vector<CString> {"2025/11", "2026/01"}));

    // The first start falls on the same day as the end, though at nine o'clock, and so gives a
    // range of one day; the second lies before 1971.
    for (const CTime& start : {CTime(2026, 12, 30, 9, 0, 0), CTime(1970, 5, 1, 0, 0, 0)}) {
        pData->SetStartDate(start);
        EXPECT_TRUE(labels().empty()) << start.GetYear();
    }
}

// The pane's refresh rebuilds every line and keeps it: nothing is dropped
// after the rebuild, and the last axis date has the main symbol's bar the
// drawing tool is set on.
TEST_F(EffectPaneMarketTest, ARefreshKeepsTheLinesItRebuilt)
{
    CEffectPaneWnd* pPane = OpenPane("2317.TW");
    ASSERT_NE(pPane, nullptr);
    CEffectCompareWnd* pChart = pPane->GetChart();
    pPane->SendMessage(WM_MU_REFRESH, 0, 0);
    // Messages that the refresh leaves in the queue are handled before the lines are checked.
    PumpUntilIdle();
    ASSERT_TRUE(pChart->CalcValueScale());
    EXPECT_GT(pChart->GetDates().size(), 100u);
    EXPECT_EQ(pChart->GetMainPercents().size(), pChart->GetDates().size());
    const int nLast = *pChart->GetDates().rbegin();
    EXPECT_GE(pChart->FindBarByKey(nLast, "2330.TW"), 0);
    // A symbol that is not on the chart and a date of 0 both give -1, so a caller has to test the
    // index before using it.
    EXPECT_EQ(pChart->FindBarByKey(nLast, "1101.TW"), -1);
    EXPECT_EQ(pChart->FindBarByKey(0, "2330.TW"), -1);
}
