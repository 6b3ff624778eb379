/*
 * Covers two services a tick pane offers the program around it: naming the chart that drawing
 * tools act on, and printing itself. For the tools, chart classes with a settable cursor flag
 * replace the real ones, so no mouse has to be moved. For printing, a pane under a main window is
 * drawn on PDF pages by both print paths, and pixels are sampled from each page before it is
 * ended.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickKWnd.h"
#include "platform/gdi/Printers.h"
#include "platform/test/TempFolder.h"
#include "tests/frame/MainFrameParent.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <string>

namespace {

// Chart kinds that say where the cursor is.
template <class TChart>
class CPointedChart : public TChart {
public:
    BOOL IsCursorInWindow() override { return m_bUnderCursor; }
    BOOL m_bUnderCursor = FALSE;
};

// The pane creates its children from runtime classes, so each pointed chart needs one of its own.
// The template between has none, which is why the macros name the real chart class as the base.
class CPointedChartWnd : public CPointedChart<CTickChartWnd> {
    DECLARE_DYNCREATE(CPointedChartWnd)
};
IMPLEMENT_DYNCREATE(CPointedChartWnd, CTickChartWnd)

class CPointedKWnd : public CPointedChart<CTickKWnd> {
    DECLARE_DYNCREATE(CPointedKWnd)
};
IMPLEMENT_DYNCREATE(CPointedKWnd, CTickKWnd)

class CTwoChartPane : public CTestTickPane {
public:
    // Kinds count from 1 here, while GetChild counts from 0: kind 1 becomes child 0 and kind 8
    // becomes child 7.
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        if (nIndex == 1)
            return RUNTIME_CLASS(CPointedChartWnd);
        if (nIndex == 8)
            return RUNTIME_CLASS(CPointedKWnd);
        return CTestTickPane::GetChildClass(nIndex);
    }
};

class TickPaneServicesTest : public CTickPaneDesktop {};

TEST_F(TickPaneServicesTest, InLayoutThreeTheToolsGoToTheChartUnderTheCursor)
{
    auto* pPane = Create<CTwoChartPane>("2330.TW", 3);
    ASSERT_NE(pPane, nullptr);
    pPane->InitialUpdate();
    // The free slot shows the mini K-line chart beside the tick chart.
    pPane->ShowSubchart(8);
    auto* pChart = dynamic_cast<CPointedChartWnd*>(pPane->GetChild(0));
    auto* pKChart = dynamic_cast<CPointedKWnd*>(pPane->GetChild(7));
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(pKChart, nullptr);
    ASSERT_EQ(pPane->GetLayoutChild(1), 7);
    // With the cursor over neither chart, the tools go to the one in the free slot. The tick chart
    // gets them only while the cursor is over it.
    EXPECT_EQ(pPane->GetDrawToolWnd(), pKChart);
    pChart->m_bUnderCursor = TRUE;
    EXPECT_EQ(pPane->GetDrawToolWnd(), pChart);
    pChart->m_bUnderCursor = FALSE;
    pKChart->m_bUnderCursor = TRUE;
    EXPECT_EQ(pPane->GetDrawToolWnd(), pKChart);
    EXPECT_TRUE(pPane->IsToolKind(0));
    EXPECT_FALSE(pPane->IsToolKind(1));
}

TEST_F(TickPaneServicesTest, InTheSingleLayoutOnlyAChartKindTakesTools)
{
    CTestTickPane* pPane = Open("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    // The test does not fix which kind the single window shows. It reads the kind from the layout
    // and expects the tick chart for kind 1 and no tool window for another.
    const int nKind = pPane->GetLayoutChild(0) + 1;
    CWnd* pTool = pPane->GetDrawToolWnd();
    EXPECT_EQ(pTool, nKind == 1 ? static_cast<CWnd*>(pPane->GetChild(0)) : nullptr);
}

// Panes of a shown main window, whose colour set they print in.
class TickPanePrintTest : public CTickPaneDesktop {
protected:
    void SetUp() override
    {
        CTickPaneDesktop::SetUp();
        // The frame is built around the parent window that the base SetUp creates, so it has to
        // come second.
        CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
        ASSERT_NE(pFrame, nullptr);
        m_pColors = pFrame->GetColorSet();
        ASSERT_NE(m_pColors, nullptr);
    }

    // Of the pane's pixels on the page, every fourth in each direction: how
    // many are its background and how many are neither that nor paper.
    std::pair<int, int> CountPanePixels(CDC* pDC, CRect rc)
    {
        const COLORREF crBack = m_pColors->GetColor(20);
        int nBack = 0;
        int nInk = 0;
        for (int y = rc.top; y < rc.bottom; y += 4) {
            for (int x = rc.left; x < rc.right; x += 4) {
                const COLORREF cr = pDC->GetPixel(x, y);
                nBack += cr == crBack;
                nInk += cr != crBack && cr != RGB(255, 255, 255);
            }
        }
        return {nBack, nInk};
    }

    CColorSet* m_pColors = nullptr;
};

TEST_F(TickPanePrintTest, BothPrintPathsDrawThePaneOnAPdfPage)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CRect rcPane;
    pPane->GetClientRect(&rcPane);
    zultest::CTempFolder folder;
    const std::string file = folder.File("tick-pane.pdf");
    HDC hdc = ::CreateDC("winspool", ZUL_PDF_PRINTER, nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    // FromHandle gives a wrapper that does not own the device context, so the handle is deleted by
    // hand at the end.
    CDC* pDC = CDC::FromHandle(hdc);
    DOCINFO info = {sizeof(DOCINFO), "Tick pane", file.c_str(), nullptr, 0};
    ASSERT_GT(::StartDoc(hdc, &info), 0);
    const struct {
        const char* pszName;
        bool bBuffered;
    } paths[] = {{"through the buffer", true}, {"straight onto the page", false}};
    for (const auto& path : paths) {
        // Each path gets a fresh page, so what the first one drew cannot count for the second.
        ASSERT_GT(::StartPage(hdc), 0);
        if (path.bBuffered)
            pPane->Print(pDC, 1);
        else
            pPane->PrintPane(pDC, 1);
        // The pane's background with its title, board and chart on it, and
        // nothing beside the pane.
        const auto [nBack, nInk] = CountPanePixels(pDC, rcPane);
        // Both divisions round down while the sampling loops round up, so this is at most the
        // number of pixels sampled. A width of 10 counts as 2 here but is sampled at 0, 4 and 8.
        const int nSamples = (rcPane.Width() / 4) * (rcPane.Height() / 4);
        EXPECT_GT(nBack, nSamples / 3) << path.pszName;
        EXPECT_GT(nInk, 200) << path.pszName;
        EXPECT_EQ(CountPanePixels(pDC, CRect(rcPane.right + 4, 0, rcPane.right + 200, 200)),
                  std::make_pair(0, 0)) << path.pszName;
        ASSERT_GT(::EndPage(hdc), 0);
    }
    ASSERT_GT(::EndDoc(hdc), 0);
    ::DeleteDC(hdc);
    // The file is read after EndDoc has finished the document. Searching backwards from position 0
    // can match only at the very start, so 0 means that the file begins with the PDF signature.
    EXPECT_EQ(zultest::ReadAll(file).rfind("%PDF", 0), 0u);
}

} // namespace
