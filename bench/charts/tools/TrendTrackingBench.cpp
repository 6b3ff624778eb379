// One mouse move while a trend line is placed: the rubber band taken down
// and drawn again, the crosshair and value mark moved and the status text
// set, in a 1000 x 600 chart; against the floor of two inverted lines drawn
// straight on the window's DC.
#include "charts/ToolPoint.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/TrendTool.h"
#include "platform/mfc.h"

#include <benchmark/benchmark.h>

namespace {

// Times the trend tool's answer to a mouse move against bare line drawing on the same window.
// CBenchHost stands in for a chart pane with one sub-chart and a fixed linear scale, so converting
// points costs next to nothing. CTrendFixture builds the windows, hands the host to the tool
// manager and presses the button once; the benchmarks then alternate between two end points.
const CRect kChart(0, 0, 1000, 600);

// Bar n at x = 10 + 4 n, a value v at y = 600 - v.
class CBenchHost : public CToolPaneBase {
public:
    int GetWndType() override { return 0x3002; }
    BOOL GetChartRect(CRect* pRect, int) override
    {
        *pRect = kChart;
        return TRUE;
    }
    int GetSubChartCount() override { return 1; }
    BOOL GetSubChartName(int, CString* pName) override
    {
        *pName = "2";
        return TRUE;
    }
    int FindSubChart(LPCSTR, BOOL) override { return 0; }
    // The area is filled in even when the point misses. PtInRect leaves out the right and bottom
    // edges, so x = 1000 returns -1.
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL) override
    {
        if (pArea != NULL)
            GetSubChartScale(0, pArea);
        return kChart.PtInRect(*pPt) ? 0 : -1;
    }
    BOOL GetSubChartScale(int, CToolArea* pArea) override
    {
        pArea->m_rcArea = pArea->m_rcData = kChart;
        pArea->m_nFrequency = 8;
        pArea->m_bValid = TRUE;
        return TRUE;
    }
    // Whole-number division snaps x to a bar: x = 100 gives 90 / 4 = 22, which ToolPointToPixel
    // turns back into 98. The date is just a base plus the bar number, not a calendar date.
    BOOL PixelToToolPoint(int, const POINT* pPoint, CToolPoint* pTool) override
    {
        pTool->nPos = (pPoint->x - 10) / 4;
        pTool->nDate = 20240101 + pTool->nPos;
        pTool->dValue = 600 - pPoint->y;
        return TRUE;
    }
    BOOL ToolPointToPixel(int, const CToolPoint* pTool, POINT* pPoint) override
    {
        pPoint->x = 10 + 4 * pTool->nPos;
        pPoint->y = 600 - static_cast<int>(pTool->dValue);
        return TRUE;
    }
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange) override
    {
        POINT pt;
        *pInRange = ToolPointToPixel(nSubChart, pPt, &pt);
        *pOut = pt;
        return TRUE;
    }
    // Undoes the date made in PixelToToolPoint by subtracting the same base, so the two constants
    // must stay equal.
    BOOL FindToolPoint(int, int nDate, int, double dValue, CToolPoint* pTool, BOOL* pExact) override
    {
        pTool->nPos = nDate - 20240101;
        pTool->nDate = nDate;
        pTool->dValue = dValue;
        *pExact = TRUE;
        return TRUE;
    }
    BOOL SetAnchorBarIndex(int, CToolPoint* pPt, CToolAnchor* pAnchor, int, BOOL) override
    {
        pAnchor->nBarIndex = pPt->nPos;
        return TRUE;
    }
    void FormatTimeLabel(int, CToolPoint* pPt, CString* pText) override { pText->Format("%d %.2f", pPt->nDate, pPt->dValue); }
};

struct CTrendFixture {
    // The order matters: the frame must exist before it can be the host's parent, and the tool
    // must be selected and attached before it gets the button press that sets the line's first
    // point at (100, 300).
    CTrendFixture()
    {
        m_frame.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1010, 640),
            NULL, 0);
        m_host.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, kChart, &m_frame, 1);
        m_mgr.Init(&m_frame);
        m_mgr.SetCurrentTool(1);
        m_mgr.AttachToolWnd(&m_host);
        m_pTool = m_mgr.GetTool(1).get();
        m_pTool->OnMouseMessage(&m_host, WM_LBUTTONDOWN, 0, 100, 300);
        m_host.SetToolCapturing(TRUE);
    }
    CWnd m_frame;
    CBenchHost m_host;
    CToolMgr m_mgr;
    // Borrowed from m_mgr, so it must not be deleted here.
    CTool* m_pTool = nullptr;
};

void BM_TrendLineMouseMove(benchmark::State& state)
{
    CTrendFixture fixture;
    int i = 0;
    for (auto _ : state) {
        // Flips between x = 400 and 600, and y between 200 and 250, so no move repeats the
        // position before it.
        const int x = 400 + (i & 1) * 200;
        fixture.m_pTool->OnMouseMessage(&fixture.m_host, WM_MOUSEMOVE, MK_LBUTTON, x, 200 + (i & 1) * 50);
        ++i;
    }
}
BENCHMARK(BM_TrendLineMouseMove);

void BM_FloorTwoInvertedLines(benchmark::State& state)
{
    CTrendFixture fixture;
    int i = 0;
    for (auto _ : state) {
        CClientDC dc(&fixture.m_host);
        // R2_NOT inverts the pixels beneath, so drawing the same line a second time takes it away
        // again, which happens here every other pass.
        dc.SetROP2(R2_NOT);
        const int x = 400 + (i & 1) * 200;
        dc.MoveTo(100, 300);
        dc.LineTo(x, 200);
        dc.MoveTo(100, 300);
        dc.LineTo(x + 1, 201);
        ++i;
    }
}
BENCHMARK(BM_FloorTwoInvertedLines);

} // namespace
