#include "panes/tick/TickPaneWnd.h"

#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickKWnd.h"
#include "tests/panes/tick/TickPaneDesktop.h"

namespace {

// Chart kinds that say where the cursor is.
template <class TChart>
class CPointedChart : public TChart {
public:
    BOOL IsCursorInWindow() override { return m_bUnderCursor; }
    BOOL m_bUnderCursor = FALSE;
};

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
    pPane->ShowKindInFreeSlot(8);
    auto* pChart = dynamic_cast<CPointedChartWnd*>(pPane->GetChild(0));
    auto* pKChart = dynamic_cast<CPointedKWnd*>(pPane->GetChild(7));
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(pKChart, nullptr);
    ASSERT_EQ(pPane->GetLayoutChild(1), 7);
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
    const int nKind = pPane->GetLayoutChild(0) + 1;
    CWnd* pTool = pPane->GetDrawToolWnd();
    EXPECT_EQ(pTool, nKind == 1 ? static_cast<CWnd*>(pPane->GetChild(0)) : nullptr);
}

} // namespace
