// Which drawing tools the module tick chart takes, and how it hands the
// current tool the newest trade of the day.
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/tools/ExamineTool.h"
#include "charts/tools/Tool.h"
#include "charts/tools/ToolMgr.h"
#include "tests/panes/tick/module/ModuleChartDesktop.h"

namespace {

const int kModifyTool = 0;
const int kTrendTool = 1;
const int kInspectorTool = 13;

class TickChartHKModuleWndAcceptTest : public CModuleChartDesktop {
protected:
    void SetUp() override
    {
        CModuleChartDesktop::SetUp();
        ASSERT_NE(UnderMainFrame(), nullptr);
    }
};

TEST_F(TickChartHKModuleWndAcceptTest, ToolsOfTheChartKindAreTakenOnlyWhileAPageIsShown)
{
    // The kinds against this chart's 0x1001: one family bit other than
    // 0x1000 refuses, and the low byte must hold bit 0x01.
    struct {
        UINT nKind;
        BOOL bTaken;
    } const kinds[] = {{0x1001, TRUE}, {0x3001, TRUE}, {0x2001, FALSE}, {0x0401, FALSE}, {0x1000, FALSE},
        {0x3417, TRUE}, {0x3006, FALSE}};
    for (const auto& c : kinds)
        EXPECT_EQ(CToolPaneBase::AcceptsToolStyle(c.nKind, 0x1001), c.bTaken) << std::hex << c.nKind;

    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(pChart->GetToolMgr(), nullptr);
    struct {
        int nActivePage;
        int nToolID;
        BOOL bTaken;
    } const cases[] = {
        {1, kModifyTool, TRUE}, {1, kInspectorTool, TRUE}, {1, 999, FALSE},
        // The drawing tools' 0x3006 lacks the tick charts' bit 0x01.
        {1, kTrendTool, FALSE},
        {0, kModifyTool, FALSE}, {0, kInspectorTool, FALSE},
        // The main window itself answers: it shows its first page.
        {-1, kInspectorTool, TRUE},
    };
    for (const auto& c : cases) {
        pChart->m_nActivePage = c.nActivePage;
        EXPECT_EQ(pChart->SelectTool(c.nToolID), c.bTaken) << c.nActivePage << " " << c.nToolID;
    }
    pChart->m_nActivePage = 1;
    CToolMgr* pMgr = pChart->GetToolMgr();
    pMgr->SetCurrentTool(0);
    ASSERT_NE(pMgr->GetCurrentTool(), nullptr);
    EXPECT_TRUE(pChart->SelectTool(-1)) << "the modify tool, current";
    pMgr->SetCurrentTool(21);
    EXPECT_FALSE(pChart->SelectTool(-1)) << "no current tool";
}

TEST_F(TickChartHKModuleWndAcceptTest, EnteringToolModeAnchorsTheToolToTheNewestRow)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    pChart->SetToolAnchor(FALSE);
    pChart->EnableDrawTool(TRUE);
    EXPECT_TRUE(pChart->HasToolAnchor());
    pChart->EnableDrawTool(FALSE);
    EXPECT_TRUE(pChart->HasToolAnchor()) << "leaving tool mode keeps the anchor";

    // A day without trades anchors on row -1 all the same.
    m_table->m_rows.clear();
    pChart->SetToolAnchor(FALSE);
    EXPECT_TRUE(pChart->AnchorToolToLastTick(FALSE));
    EXPECT_TRUE(pChart->HasToolAnchor());
    // Without a trading date nothing changes.
    m_table->m_fields.erase(MU_FIELD_DATE);
    pChart->SetToolAnchor(FALSE);
    EXPECT_FALSE(pChart->AnchorToolToLastTick(TRUE));
    EXPECT_FALSE(pChart->HasToolAnchor());
}

TEST_F(TickChartHKModuleWndAcceptTest, AnAnchoredInspectorFollowsNewTrades)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    CToolMgr* pMgr = pChart->GetToolMgr();
    ASSERT_NE(pMgr, nullptr);
    pMgr->SetCurrentTool(kInspectorTool);
    pMgr->SetToolWnd(pChart, TRUE);
    auto pInspector = std::dynamic_pointer_cast<CInspectorTool>(pMgr->GetCurrentTool());
    ASSERT_NE(pInspector, nullptr);
    pChart->EnableDrawTool(TRUE);
    const int n = static_cast<int>(m_table->m_rows.size());
    EXPECT_EQ(pInspector->GetInspectedIndex(), n - 1);
    EXPECT_EQ(pInspector->GetInspectedDate(), CTickChartHKModuleWnd::GetTradingDate(m_table.get()));

    // A new trade of the pane's symbol moves the anchored tool onto it.
    m_table->Add(57000, kRef + 600, 100);
    pChart->OnZNDataNotify(7, nullptr, TRUE);
    EXPECT_EQ(pInspector->GetInspectedIndex(), n);
    // Once the point leaves the newest row the tool stays where it is.
    pChart->SetToolAnchor(FALSE);
    m_table->Add(57010, kRef + 800, 100);
    pChart->OnZNDataNotify(7, nullptr, TRUE);
    EXPECT_EQ(pInspector->GetInspectedIndex(), n);
}

} // namespace
