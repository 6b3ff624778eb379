// The figures a K-line chart shows for one bar: the tip, the title strip, the
// data rows and the sub-chart labels agree on the bar and on its volume, and
// follow the cursor and the newest bar.
#include "charts/TAChartWnd.h"

#include "charts/TAObj.h"
#include "charts/ToolPoint.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/settings/MainChartParam.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

constexpr UINT kVolumeIndicator = 2001;
constexpr UINT kBollinger = 3009;

class TAChartWndFiguresTest : public CKChartPaneFixture {
protected:
    // A pane of the symbol at the frequency inside a main window, so that it
    // has a tool manager; no tool is current, as when a user opens it.
    CTAChartWnd* OpenChart(const char* pszSymbol, int nFreq,
        const std::function<void(CTestKChartPane&)>& prepare = nullptr)
    {
        CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, FALSE);
        if (pFrame == nullptr)
            return nullptr;
        CTestKChartPane* pPane = Open(nFreq, [&](CTestKChartPane& pane) {
            pane.m_data.CheckSymbol(pszSymbol, TRUE, FALSE);
            pane.m_item.SetToolSymbol(pszSymbol);
            if (prepare)
                prepare(pane);
        });
        if (pPane == nullptr)
            return nullptr;
        pFrame->GetToolMgr()->SetCurrentTool(0);
        m_pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
        return m_pChart;
    }

    CTAObj* Chart() const { return m_pChart->GetTAObj(); }
    const MUHistData* Bars() const { return Chart()->GetMainDataSet()->GetBars(); }
    int NewestRecord() const { return Chart()->GetMainDataSet()->GetLength() - 1; }

    CTAIndicator* SubChart(UINT nID) const
    {
        for (int i = 0; i < Chart()->GetSubChartIndicatorCount(); ++i)
            if (Chart()->GetSubChartIndicator(i)->GetID() == nID)
                return Chart()->GetSubChartIndicator(i);
        return nullptr;
    }

    CTAIndicator* Overlay(UINT nID) const
    {
        for (int i = 0; i < Chart()->GetMainChartIndicatorCount(); ++i)
            if (Chart()->GetMainChartIndicator(i)->GetID() == nID)
                return Chart()->GetMainChartIndicator(i);
        return nullptr;
    }

    // The point of the main chart over record nRecord.
    CPoint PointOver(int nRecord) const
    {
        CToolPoint at;
        at.nPos = nRecord - Chart()->GetLookBack();
        at.nDate = Bars()[nRecord].lDate;
        at.nTime = Bars()[nRecord].lTime;
        at.dValue = Bars()[nRecord].lClose;
        POINT pt = {0, 0};
        EXPECT_TRUE(m_pChart->ToolPointToPixel(0, &at, &pt));
        return CPoint(pt);
    }

    void MoveMouse(CPoint pt) { m_pChart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y)); }
    void LeaveMouse() { m_pChart->SendMessage(WM_MOUSELEAVE, 0, 0); }

    // The bar the title strip shows.
    const MUHistData* StripBar(MUHistData* pBuffer)
    {
        const MUHistData* pShown = nullptr;
        const MUHistData* pPrev = nullptr;
        CTAObj::PickTitleBars(m_pChart->GetTitleBars(pBuffer), &pShown, &pPrev);
        return pShown;
    }

    // The text a tool tip control gets for the bar under pt, as it asks for it.
    CString TipAt(CPoint pt)
    {
        CPoint ptScreen = pt;
        m_pChart->ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        const INT_PTR nTool = m_pChart->OnToolHitTest(pt, nullptr);
        EXPECT_GE(nTool, 2);
        TOOLTIPTEXTA tip = {};
        tip.hdr.hwndFrom = NULL;
        tip.hdr.idFrom = static_cast<UINT_PTR>(nTool);
        tip.hdr.code = TTN_NEEDTEXTA;
        m_pChart->SendMessage(WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip.hdr));
        return tip.lpszText != NULL && tip.lpszText != LPSTR_TEXTCALLBACK ? CString(tip.lpszText) : CString(tip.szText);
    }

    // The number after the tip's last space: its volume.
    static double TipVolume(const CString& strTip)
    {
        const int nSpace = strTip.ReverseFind(' ');
        return std::atof(strTip.Mid(nSpace + 1));
    }

    CTAChartWnd* m_pChart = nullptr;
};

// The volume in lots for a stock and in contracts for a future: the tip shows
// the whole figure, and the strip, the data rows and the volume label show
// one text with one unit.
struct VolumeCase {
    const char* pszSymbol;
    const char* pszUnit;
};

class TAChartWndVolumeTest : public TAChartWndFiguresTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(TAChartWndVolumeTest, EveryPlaceShowsTheSeriesVolumeInOneUnit)
{
    const VolumeCase& c = GetParam();
    ASSERT_NE(OpenChart(c.pszSymbol, FREQ_DAY), nullptr);
    CStockKey* pKey = m_pChart->GetStockKey();
    CTAIndicator* pVolume = SubChart(kVolumeIndicator);
    ASSERT_NE(pVolume, nullptr);
    const int nRecord = NewestRecord() - 5;
    const MUHistData& bar = Bars()[nRecord];
    ASSERT_GT(bar.dVolume, 10000.0) << "a figure long enough for the tip's last digits";

    const CString strTip = TipAt(PointOver(nRecord));
    EXPECT_EQ(TipVolume(strTip), bar.dVolume * Chart()->GetLotSize()) << strTip.GetString();

    const CString strText = Chart()->FormatVolumeText(pKey, bar.dVolume);
    EXPECT_EQ(strText.Right(static_cast<int>(strlen(c.pszUnit))), c.pszUnit) << strText.GetString();
    EXPECT_EQ(std::atof(strText), bar.dVolume * Chart()->GetLotSize()) << strText.GetString();

    CToolPoint at;
    at.nPos = nRecord - Chart()->GetLookBack();
    at.nDate = bar.lDate;
    at.nTime = bar.lTime;
    std::vector<CInspectItem> rows;
    ASSERT_GT(Chart()->GetPriceRowGroup(pKey, at, rows), 0);
    EXPECT_EQ(rows.back().strValue, strText);

    const std::vector<std::pair<CString, CString>> panel = CTAChartWnd::PanelValues(*Chart(), pKey, bar);
    EXPECT_EQ(panel.back().second, strText);

    MoveMouse(PointOver(nRecord));
    EXPECT_EQ(std::atof(pVolume->GetTitleValueText(0)), bar.dVolume * Chart()->GetLotSize())
        << pVolume->GetTitleValueText(0).GetString();
}

INSTANTIATE_TEST_SUITE_P(Symbols, TAChartWndVolumeTest,
    ::testing::Values(VolumeCase{"2330.TW", "張"}, VolumeCase{"FITX202406.TF", "口"}));

// Weekly and minute strips show the bar under the cursor, else the newest,
// each in its period's date form.
struct StripCase {
    int nFreq;
    const char* pszName;
};

class TAChartWndStripTest : public TAChartWndFiguresTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(TAChartWndStripTest, TheStripShowsTheCursorBarElseTheNewest)
{
    const StripCase& c = GetParam();
    ASSERT_NE(OpenChart("2330.TW", c.nFreq), nullptr);
    CStockKey* pKey = m_pChart->GetStockKey();
    MUHistData buffer[3] = {};
    const MUHistData* pShown = StripBar(buffer);
    ASSERT_NE(pShown, nullptr);
    const MUHistData& newest = Bars()[NewestRecord()];
    EXPECT_EQ(pShown->lClose, pKey->GetField(48));
    EXPECT_EQ(pShown->dVolume, newest.dVolume);
    const CString strNewest = CTAObj::BarDateText(pShown, c.nFreq);
    CString strWant;
    if (CFrequencyUtility::IsMin(c.nFreq)) {
        strWant.Format("%02d日 %02d:%02d", newest.lDate % 100, newest.lTime / 10000, newest.lTime / 100 % 100);
        EXPECT_GE(newest.lTime, 90000);
    } else {
        // The week's bar ends on its last trading day, today.
        const int nToday = pKey->GetTradingDate();
        strWant.Format("%d/%02d/%02d", nToday / 10000, nToday / 100 % 100, nToday % 100);
    }
    EXPECT_EQ(strNewest, strWant);

    const int nRecord = NewestRecord() - 3;
    MoveMouse(PointOver(nRecord));
    pShown = StripBar(buffer);
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->lDate, Bars()[nRecord].lDate);
    EXPECT_EQ(pShown->lTime, Bars()[nRecord].lTime);
    EXPECT_EQ(pShown->dVolume, Bars()[nRecord].dVolume);

    LeaveMouse();
    pShown = StripBar(buffer);
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->lTime, newest.lTime);
    EXPECT_EQ(pShown->dVolume, newest.dVolume);
}

INSTANTIATE_TEST_SUITE_P(Periods, TAChartWndStripTest,
    ::testing::Values(StripCase{FREQ_WEEK, "week"}, StripCase{FREQ_MIN1, "minute"}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return std::string(info.param.pszName); });

// The bands and their average in colours of their own, none the background's
// nor an average's, and their labels one after another on a row of their own.
TEST_F(TAChartWndFiguresTest, BollingerBandsDrawInTheirOwnColoursOnTheirOwnRow)
{
    ASSERT_NE(OpenChart("2330.TW", FREQ_DAY, [](CTestKChartPane& pane) {
        pane.m_data.GetMainChartParam(FREQ_DAY)->SetBBandOn(true);
    }), nullptr);
    CTAIndicator* pBands = Overlay(kBollinger);
    ASSERT_NE(pBands, nullptr);
    ASSERT_EQ(pBands->GetLineCount(), 3);
    std::set<COLORREF> averages;
    for (int i = 0; i < Chart()->GetMainChartIndicatorCount(); ++i) {
        CTAIndicator* pAverage = Chart()->GetMainChartIndicator(i);
        if (pAverage->GetID() >= 3001 && pAverage->GetID() <= 3006)
            averages.insert(pAverage->GetLineColor(0));
    }
    ASSERT_FALSE(averages.empty());
    const COLORREF crBack = m_colors.GetColor(20);
    std::set<COLORREF> seen;
    for (int nLine = 0; nLine < 3; ++nLine) {
        const COLORREF cr = pBands->GetLineColor(nLine);
        EXPECT_NE(cr, crBack) << nLine;
        EXPECT_EQ(averages.count(cr), 0u) << nLine;
        seen.insert(cr);
    }
    EXPECT_GE(seen.size(), 2u) << "the bands apart from their average";

    CTAIndicator* pFirst = Chart()->GetMainChartIndicator(0);
    const CRect rcAverage = pFirst->GetTitleEntryRect(0);
    ASSERT_FALSE(rcAverage.IsRectEmpty());
    for (int nLine = 0; nLine < 3; ++nLine) {
        const CRect rc = pBands->GetTitleEntryRect(nLine);
        ASSERT_FALSE(rc.IsRectEmpty()) << nLine;
        EXPECT_GT(rc.top, rcAverage.top) << nLine;
        if (nLine > 0) {
            EXPECT_GT(rc.left, pBands->GetTitleEntryRect(nLine - 1).right) << nLine;
        }
    }
}

// A tick moves the newest bar: the labels move with it; over a bar the
// labels read that bar, and back to the newest when the cursor leaves.
TEST_F(TAChartWndFiguresTest, SubChartLabelsFollowTheCursorAndTheNewestBar)
{
    ASSERT_NE(OpenChart("2330.TW", FREQ_DAY), nullptr);
    CStockKey* pKey = m_pChart->GetStockKey();
    CTAIndicator* pVolume = SubChart(kVolumeIndicator);
    ASSERT_NE(pVolume, nullptr);
    auto label = [&] { return std::atof(pVolume->GetTitleValueText(0)); };
    EXPECT_EQ(label(), Bars()[NewestRecord()].dVolume);

    const double dBefore = Bars()[NewestRecord()].dVolume;
    ZNSimAdvance(10 * 60 * 1000LL);
    ZNSimSync();
    ASSERT_TRUE(pKey->LoadSnapshot());
    m_pChart->DoUpdateTick(FALSE);
    ASSERT_GT(Bars()[NewestRecord()].dVolume, dBefore);
    EXPECT_EQ(label(), Bars()[NewestRecord()].dVolume);

    const int nRecord = NewestRecord() - 4;
    MoveMouse(PointOver(nRecord));
    EXPECT_EQ(label(), Bars()[nRecord].dVolume);
    LeaveMouse();
    EXPECT_EQ(label(), Bars()[NewestRecord()].dVolume);
}

// The market's own notices, fanned out by the quote hub, bring each trade to
// a chart of days and to a chart of minutes, also when another pane of the
// symbol, ahead in the hub's list, had the shared key take the notice first:
// the newest bar and its volume label move on.
TEST_F(TAChartWndFiguresTest, TheMarketsNoticesMoveTheNewestBarOfEachFrequency)
{
    const HWND hFeed = zultest::CreatePlainWindow();
    ASSERT_NE(hFeed, nullptr);
    ASSERT_TRUE(ZNSInit(hFeed, 1, "ZUL", "1", 3));
    for (const bool bKeyFirst : {false, true}) {
        for (int nFreq : {FREQ_DAY, FREQ_MIN1}) {
            ASSERT_NE(OpenChart("2330.TW", nFreq), nullptr) << nFreq;
            CStockKey* pKey = m_pChart->GetStockKey();
            CTAIndicator* pVolume = SubChart(kVolumeIndicator);
            ASSERT_NE(pVolume, nullptr);
            const MUHistData before = Bars()[NewestRecord()];
            ZNSimAdvance(3 * 60 * 1000LL);
            ZNSimSync();
            MSG msg;
            while (::PeekMessage(&msg, hFeed, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
                alignas(int) BYTE record[ZN_NOTIFY_SIZE];
                int nKind = -1;
                if (!ZNGetNotify(msg.lParam, record, &nKind))
                    continue;
                if (bKeyFirst)
                    pKey->OnZNSDataNotify(nKind, record);
                m_pStockMgr->SendNotifyWndMsg(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
            }
            PumpUntilIdle();
            const MUHistData& after = Bars()[NewestRecord()];
            EXPECT_TRUE(after.lTime != before.lTime || after.dVolume > before.dVolume)
                << nFreq << (bKeyFirst ? " (key first)" : "") << ": the newest bar stays at " << before.lTime
                << " with " << before.dVolume;
            EXPECT_EQ(std::atof(pVolume->GetTitleValueText(0)), after.dVolume) << nFreq;
            m_pPane->DestroyWindow();
            m_pPane = nullptr;
        }
    }
    ::DestroyWindow(hFeed);
}

} // namespace
