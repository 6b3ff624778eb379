// The module tick chart's tips: the names of the lines under the mouse.
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "base/ThreadToolTip.h"
#include "platform/controls/ToolTipControl.h"
#include "tests/panes/tick/module/ModuleChartDesktop.h"

namespace {

const int t10 = 10 * 3600;

class TickChartHKModuleWndTipsTest : public CModuleChartDesktop {
protected:
    // A sparse day: three trades in the morning, three in one second in the
    // afternoon (one column), and a last one.
    CTestModuleChart* OpenSparseDay()
    {
        CTestModuleChart* pChart = OpenTableDay();
        if (pChart == nullptr)
            return nullptr;
        m_table->m_rows = {{t10, kRef + 2000, 100}, {t10 + 1800, kRef - 2000, 100}, {t10 + 3600, kRef + 1000, 100},
            {48600, kRef, 100}, {48600, kRef + 1500, 100}, {48600, kRef - 1500, 100}, {50400, kRef, 100}};
        pChart->OnSymbolChange();
        Repaint(pChart);
        m_rcPrice = CRect();
        pChart->GetLayout().GetPriceRect(NULL, pChart, &m_rcPrice);
        return pChart;
    }
    CPoint At(CTickChartHKModuleWnd* pChart, int nTime, int nPrice)
    {
        POINT pt = {pChart->GetTimeMap().TimeToX(m_rcPrice, nTime), 0};
        CRect rcPlot;
        pChart->GetChartRect(&rcPlot, 0);
        pChart->PriceToChartY(nPrice, &pt, TRUE, rcPlot, m_rcPrice);
        return pt;
    }
    static int MaskAt(CTickChartHKModuleWnd* pChart, CPoint pt)
    {
        TOOLINFO ti {};
        return static_cast<int>(pChart->OnToolHitTest(pt, &ti) & 0xFFFF);
    }
    static CPoint Mid(CPoint a, CPoint b) { return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }
    CRect m_rcPrice;
};

TEST_F(TickChartHKModuleWndTipsTest, TheMainLineIsNamedOnItsTradesSegmentsAndRuns)
{
    CTestModuleChart* pChart = OpenSparseDay();
    ASSERT_NE(pChart, nullptr);
    ASSERT_FALSE(m_rcPrice.IsRectEmpty());
    const CPoint p0 = At(pChart, t10, kRef + 2000);
    const CPoint p1 = At(pChart, t10 + 1800, kRef - 2000);
    const CPoint open = At(pChart, 34200, kRef);
    const CPoint run = At(pChart, 48600, kRef + 700);
    struct {
        CPoint pt;
        int nMask;
        const char* pszWhere;
    } const cases[] = {
        {p0, 1, "on a trade"},
        {Mid(p0, p1), 1, "on the segment between two"},
        {Mid(p0, p1) + CPoint(4, 0), 0, "beside the segment"},
        {Mid(open, p0), 1, "on the lead-in from the open"},
        {run, 1, "on a column's run"},
        {At(pChart, 48600, kRef + 2500), 0, "above the run"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskAt(pChart, c.pt), c.nMask) << c.pszWhere;
    EXPECT_EQ(pChart->GetTipNames(1), m_table->GetName());
    // A trade with a time but no price is not on the line: the segment over it still is.
    m_table->m_rows.insert(m_table->m_rows.begin() + 1, CTableRow {t10 + 900, 0, 100});
    EXPECT_EQ(MaskAt(pChart, Mid(p0, p1)), 1);
    m_table->m_rows.erase(m_table->m_rows.begin() + 1);

    // The volume panel and the label columns never tip.
    CRect rcVolume;
    ASSERT_TRUE(pChart->GetLayout().GetVolumeRect(NULL, pChart, &rcVolume));
    EXPECT_EQ(MaskAt(pChart, rcVolume.CenterPoint()), 0);
    EXPECT_EQ(MaskAt(pChart, CPoint(m_rcPrice.left - 6, p0.y)), 0);
    EXPECT_EQ(pChart->HitTestArea(rcVolume.left + 1, rcVolume.top + 1), 3);
    EXPECT_EQ(pChart->HitTestArea(p0.x, p0.y), 2);

    // Three pixels along the line make another tool, and the tip asks anew.
    TOOLINFO a {};
    TOOLINFO b {};
    const CPoint pa = Mid(p0, p1);
    const CPoint pb = pa + CPoint(3, (p1.y - p0.y) * 3 / std::max(1, p1.x - p0.x));
    EXPECT_NE(pChart->OnToolHitTest(pa, &a), 0);
    EXPECT_NE(pChart->OnToolHitTest(pb, &b), 0);
    EXPECT_NE(a.uId, b.uId);
    EXPECT_EQ(a.hwnd, pChart->GetSafeHwnd());
    EXPECT_EQ(a.lpszText, LPSTR_TEXTCALLBACK);
}

TEST_F(TickChartHKModuleWndTipsTest, CrossingLinesNameBothMainSymbolFirst)
{
    CTestModuleChart* pChart = OpenSparseDay();
    ASSERT_NE(pChart, nullptr);
    // A benchmark falling where the symbol rises, on the same reference.
    auto* pBench = new CTableKey(m_table.get());
    pBench->m_fields = m_table->m_fields;
    pBench->m_rows = {{t10, kRef - 2000, 100}, {t10 + 1800, kRef + 2000, 100}};
    auto& keys = const_cast<CPtrArray&>(pChart->GetBenchmarkKeys());
    CTickBenchmarkKeys::ClearKeys(&keys);
    m_pModulePane->m_data.SetShowBenchmark(TRUE);
    keys.Add(pBench);
    const CPoint cross = Mid(At(pChart, t10, kRef + 2000), At(pChart, t10 + 1800, kRef - 2000));
    EXPECT_EQ(MaskAt(pChart, cross), 3);
    EXPECT_EQ(pChart->GetTipNames(3), m_table->GetName() + "\r\n" + pBench->GetName());
    // The mouse there: the thread's tip asks for the text of that tool.
    pChart->UseShippedColors();
    Repaint(pChart);
    ::SetActiveWindow(m_hParent);
    MoveMouse(pChart->GetSafeHwnd(), cross.x, cross.y);
    PumpUntilIdle();
    ASSERT_NE(GetThreadToolTip(), nullptr);
    TOOLINFO ti {};
    TOOLTIPTEXTA request = {};
    request.hdr.hwndFrom = GetThreadToolTip()->GetSafeHwnd();
    request.hdr.idFrom = static_cast<UINT_PTR>(pChart->OnToolHitTest(cross, &ti));
    request.hdr.code = TTN_NEEDTEXTA;
    pChart->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    ASSERT_NE(request.lpszText, nullptr);
    EXPECT_EQ(CString(request.lpszText), m_table->GetName() + "\r\n" + pBench->GetName());
    EXPECT_NE(GetThreadToolTip()->GetStyle() & TTS_NOPREFIX, 0u);
    SaveWindowPng(pChart->GetSafeHwnd(), "tick/hk-module-tip");
    m_pModulePane->m_data.SetShowBenchmark(FALSE);
    EXPECT_EQ(MaskAt(pChart, cross), 1) << "hidden benchmarks are not tested";

    // Only ten benchmarks are tested, and only seven are ever named.
    m_pModulePane->m_data.SetShowBenchmark(TRUE);
    keys.RemoveAll();
    for (int i = 0; i < 11; ++i)
        keys.Add(i == 10 ? pBench : nullptr);
    EXPECT_EQ(MaskAt(pChart, cross), 1) << "the eleventh key is never tested";
    keys.RemoveAll();
    for (int i = 0; i < 10; ++i)
        keys.Add(i == 9 ? pBench : nullptr);
    EXPECT_EQ(MaskAt(pChart, cross), 1 | 1 << 10);
    EXPECT_EQ(pChart->GetTipNames(1 << 8 | 1 << 10), "") << "bits past the seventh benchmark name nobody";
}

} // namespace
