/*
 * Drives the chart tools through mouse and key messages sent to a test host window and checks the
 * records they leave in the pane; the geometry functions are tested directly with plain numbers. A
 * test selects a tool with SetCurrentTool, then Send, Drag or Key feeds it. Finished figures
 * appear in Tools(), whose order gives the index that Hits and the modify tool's selection use. In
 * the host's scale bar n lies at x = 10 * (n + 1) and value v at y = 100 - v, so pixel (30, 40) is
 * bar 2 at value 60.
 */
#include "base/ColorSet.h"
#include "charts/ToolPoint.h"
#include "charts/tools/ArrowTool.h"
#include "charts/tools/BaseTool.h"
#include "charts/tools/FibRetracementTool.h"
#include "charts/tools/LRATool.h"
#include "charts/tools/ModifyTool.h"
#include "charts/tools/RateBlockTool.h"
#include "platform/mfc/Menu.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "panes/PaneItem.h"
#include "platform/user/InputRouter.h"
#include "platform/user/ModalResponder.h"
#include "tests/charts/tools/LineHost.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

namespace {

class ToolPlacementTest : public CToolHostTest {};

// A key held through the press and release (the manager probes it; no
// message of it reaches a window).
class CHeldKey {
public:
    // The press lasts as long as the object's scope, so the key is let go even when an ASSERT
    // leaves the test early, and it cannot affect a later test.
    explicit CHeldKey(UINT vk) : m_vk(vk) { CInputRouter::Key(NULL, m_vk, true); }
    ~CHeldKey() { CInputRouter::Key(NULL, m_vk, false); }

private:
    UINT m_vk;
};

} // namespace

TEST_F(ToolPlacementTest, TheManagerMakesEveryToolOnceUnderItsId)
{
    for (int nID = 0; nID <= 20; ++nID) {
        ASSERT_NE(m_pMgr->GetTool(nID), nullptr) << nID;
        // Slot 20 holds a second modify tool that reports id 0, so GetToolID does not lead back to
        // the slot there.
        EXPECT_EQ(m_pMgr->GetTool(nID)->GetToolID(), nID == 20 ? 0 : nID);
        EXPECT_EQ(m_pMgr->GetTool(nID)->GetToolStyle(), nID == 0 || nID == 20 ? 0x3417u : nID == 13 ? 0x3007u : 0x3006u)
            << nID;
    }
    EXPECT_NE(m_pMgr->GetTool(20), m_pMgr->GetTool(0));
    EXPECT_NE(dynamic_cast<CModifyTool*>(m_pMgr->GetTool(20).get()), nullptr);
    EXPECT_NE(dynamic_cast<CArrowTool*>(m_pMgr->GetTool(16).get()), nullptr);
    EXPECT_EQ(m_pMgr->GetTool(21), nullptr);
}

TEST_F(ToolPlacementTest, EveryToolHasItsCursorInEachColourSchemeOfBothPacks)
{
    for (const char* pszPack : {"muVersion", "muVersionTWCN"}) {
        HMODULE hPack = ::LoadLibrary(pszPack);
        ASSERT_NE(hPack, nullptr) << pszPack;
        // Each scheme is a block of 20 consecutive cursor ids with tool n at base + n - 1: tool 20
        // is 120, 12049 or 12079, so the blocks do not overlap.
        for (const UINT nBase : {101u, 12030u, 12060u})
            for (UINT nTool = 1; nTool <= 20; ++nTool)
                EXPECT_NE(::LoadCursor(hPack, MAKEINTRESOURCE(nBase + nTool - 1)), nullptr)
                    << pszPack << " " << nBase << " " << nTool;
        ::FreeLibrary(hPack);
    }
}

TEST_F(ToolPlacementTest, ADragPlacesATrendLineOnTheBarsUnderItsEnds)
{
    m_pMgr->SetCurrentTool(1);
    Send(WM_LBUTTONDOWN, 30, 40);
    EXPECT_TRUE(m_pHost->IsToolCapturing());
    EXPECT_EQ(::GetCapture(), m_pHost->GetSafeHwnd());
    Send(WM_MOUSEMOVE, 70, 20);
    Send(WM_LBUTTONUP, 70, 20);
    EXPECT_FALSE(m_pHost->IsToolCapturing());
    EXPECT_EQ(::GetCapture(), nullptr);
    ASSERT_EQ(Tools().size(), 1u);
    const CToolRecord& rec = Tools()[0];
    EXPECT_EQ(rec.nToolID, 1);
    EXPECT_EQ(rec.strSubChart, "2");
    EXPECT_EQ(rec.nFrequency, 8);
    EXPECT_EQ(rec.bWholeChart, 0);
    // The anchor's third and fourth fields are the value and the bar index: the press at (30, 40)
    // gives bar 2 and 100 - 40 = 60, the release at (70, 20) bar 6 and 80.
    EXPECT_EQ(rec.anchors[0], (CToolAnchor{kFirstDate + 2, 0, 60, 2}));
    EXPECT_EQ(rec.anchors[1], (CToolAnchor{kFirstDate + 6, 0, 80, 6}));
    EXPECT_EQ(static_cast<COLORREF>(rec.style.crLine), m_pFrame->GetColorSet()->GetColor(261));
    // After the symbol in brackets the text lists the tool id, the sub-chart, the frequency and
    // the whole-chart flag, the same four values as checked above.
    EXPECT_NE(m_pHost->m_item.GetToolDataCommand().Find("[2330.TW]1:2:8:0:"), -1) << "the pane's text keeps it";

    Drag(CPoint(50, 50), CPoint(50, 50));
    EXPECT_EQ(Tools().size(), 1u) << "press and release on one pixel store nothing";

    Send(WM_LBUTTONDOWN, 30, 40);
    Send(WM_MOUSEMOVE, 90, 30);
    Key(WM_KEYUP, VK_ESCAPE);
    EXPECT_FALSE(m_pHost->IsToolCapturing()) << "Escape cancels";
    // The release still arrives after the cancel and must find nothing to finish; the count stays
    // at the one line from the first drag.
    Send(WM_LBUTTONUP, 90, 30);
    EXPECT_EQ(Tools().size(), 1u);
}

TEST_F(ToolPlacementTest, PageUpSnapsBothAnchorsOfAFreshLineToTheHigh)
{
    m_pMgr->SetCurrentTool(1);
    ::SetCursorPos(30, 40);
    Send(WM_LBUTTONDOWN, 30, 40);
    Key(WM_KEYDOWN, VK_PRIOR);
    // rec refers to the record the tool is still building, not to a stored one, so it shows the
    // effect of each key before Enter stores the line.
    const CToolRecord& rec = m_pMgr->GetTool(1)->GetRecord();
    EXPECT_EQ(rec.anchors[0].dValue, 90);
    EXPECT_EQ(rec.anchors[1].dValue, 90);
    Key(WM_KEYDOWN, VK_RIGHT);
    EXPECT_EQ(rec.anchors[0].nDate, kFirstDate + 2) << "a move after the snap moves the second point only";
    EXPECT_EQ(rec.anchors[1].nDate, kFirstDate + 3);
    Key(WM_KEYDOWN, VK_RETURN);
    ASSERT_EQ(Tools().size(), 1u);
    EXPECT_EQ(Tools()[0].anchors[1].nDate, kFirstDate + 3);
}

TEST_F(ToolPlacementTest, AKeyHeldDownAtTheButtonsSnapsThePointsOnlyWhileHeld)
{
    m_pMgr->SetCurrentTool(1);
    {
        CHeldKey pageUp(VK_PRIOR);
        Drag(CPoint(30, 40), CPoint(70, 20));
    }
    ASSERT_EQ(Tools().size(), 1u);
    EXPECT_EQ(Tools()[0].anchors[0].dValue, 90) << "PageUp held at the press: the high";
    EXPECT_EQ(Tools()[0].anchors[1].dValue, 80) << "the release keeps the point the drag reached";
    EXPECT_EQ(m_pMgr->GetTool(1)->GetHeldKey(), 0) << "cleared after the message";
    {
        CHeldKey s('S');
        CHeldKey pageDown(VK_NEXT);
        // Without a snap the press at y 70 would give 100 - 70 = 30, so the 10 checked below comes
        // from the snap to the low.
        Drag(CPoint(30, 70), CPoint(90, 20));
    }
    ASSERT_EQ(Tools().size(), 2u);
    EXPECT_EQ(Tools()[1].anchors[0].dValue, 10) << "PageDown is probed before S: the low";
    Drag(CPoint(30, 40), CPoint(110, 20));
    ASSERT_EQ(Tools().size(), 3u);
    EXPECT_EQ(Tools()[2].anchors[0].dValue, 60) << "released: the point as pressed";
    EXPECT_EQ(Tools()[2].anchors[1].dValue, 80);
}

TEST_F(ToolPlacementTest, AChangedToolKeyRepaintsTheOtherWindowsOfThatKeyOnly)
{
    m_pHost->m_item.SetToolSymbol("2330.TW");
    CLineHost* pSame = NewHost("2330.tw");
    CLineHost* pOther = NewHost("2317.TW");
    ASSERT_NE(pSame, nullptr);
    ASSERT_NE(pOther, nullptr);
    CToolRecord rec;
    rec.nToolID = 3;
    rec.strSubChart = "2";
    rec.nFrequency = 8;
    rec.anchors[0] = CToolAnchor{kFirstDate + 2, 0, 60, 2};
    // AddTool puts the record straight into this host's own pane, so that the reload has something
    // to read back; losing it would show in the count below.
    pSame->m_item.AddTool(rec);
    // Validating all three windows first clears areas still waiting to be painted, so that
    // IsInvalid reports only what the broadcast caused.
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pHost), static_cast<CWnd*>(pSame), static_cast<CWnd*>(pOther)})
        pWnd->ValidateRect(NULL);

    m_pHost->BroadcastToolKey("2330.TW");
    EXPECT_FALSE(IsInvalid(m_pHost)) << "the sender does not reload";
    EXPECT_TRUE(IsInvalid(pSame)) << "a key in another case is the same key";
    EXPECT_FALSE(IsInvalid(pOther));
    EXPECT_EQ(pSame->m_item.GetToolCount(), 1) << "reloaded from its own text";

    pSame->ValidateRect(NULL);
    // A wParam of 0 stands for no key. The window was validated just before, so an invalid area
    // could only come from this message.
    pSame->SendMessage(WM_ZUL_TOOLLISTCHANGE, 0, reinterpret_cast<LPARAM>(m_pHost));
    EXPECT_FALSE(IsInvalid(pSame)) << "no key, nothing to reload";
    pSame->DestroyWindow();
    pOther->DestroyWindow();
}

TEST_F(ToolPlacementTest, AHorizontalLineTwiceByMouseIsStoredOnceButByEnterTwice)
{
    m_pMgr->SetCurrentTool(3);
    Drag(CPoint(30, 40), CPoint(30, 40));
    // A horizontal line is compared by its value alone: both clicks at y 40 give 60, so the
    // different bar does not make the second a new line.
    Drag(CPoint(80, 40), CPoint(80, 40));
    ASSERT_EQ(Tools().size(), 1u) << "the second is a duplicate";
    EXPECT_EQ(Tools()[0].anchors[0].dValue, 60);
    ::SetCursorPos(120, 40);
    // Enter stores a line at the cursor without that comparison, so a second one at value 60 is
    // accepted.
    Key(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(Tools().size(), 2u);

    m_pMgr->SetCurrentTool(2);
    Drag(CPoint(30, 40), CPoint(30, 40));
    // Both clicks are at x 30, which is bar 2; the different height does not count for a vertical
    // line.
    Drag(CPoint(30, 70), CPoint(30, 70));
    ASSERT_EQ(Tools().size(), 3u) << "a vertical line on the same bar is refused";
    EXPECT_EQ(Tools()[2].bWholeChart, 1);
}

TEST_F(ToolPlacementTest, TheModifyToolSelectsTheLaterToolAndOffersItsMenu)
{
    m_pMgr->SetCurrentTool(1);
    Drag(CPoint(30, 40), CPoint(90, 40));
    m_pMgr->SetCurrentTool(3);
    Drag(CPoint(60, 40), CPoint(60, 40));
    ASSERT_EQ(Tools().size(), 2u);
    m_pMgr->SetCurrentTool(0);
    auto* pModify = dynamic_cast<CModifyTool*>(m_pMgr->GetCurrentTool().get());
    ASSERT_NE(pModify, nullptr);

    std::vector<CString> menus;
    // Answers the popup menu in place of a user: it notes the ids of the menu's items in order and
    // returns 0 instead of one of them.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        CMenu* pMenu = CMenu::FromHandle(request.menu);
        CString strItems;
        for (int i = 0; pMenu != NULL && i < static_cast<int>(pMenu->GetMenuItemCount()); ++i)
            strItems.AppendFormat("%u ", pMenu->GetMenuItemID(i));
        menus.push_back(strItems);
        *result = 0;
        return true;
    });
    // The point (45, 40) lies on both figures, as the trend line is level at y 40 too. The
    // selection is an index into Tools(), so 1 means the second record.
    Send(WM_RBUTTONUP, 45, 40);
    EXPECT_EQ(pModify->GetSelection(), 1) << "the horizontal line, placed later, lies over the trend line";
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_STREQ(menus[0], "25153 25154 ");
    CToolLineStyle style;
    int nToolID = -1;
    ASSERT_TRUE(pModify->GetSelectedStyle(m_pHost, &style, &nToolID));
    EXPECT_EQ(nToolID, 3);
    style.nWidth = 4;
    const CString strBefore = m_pHost->m_item.GetToolDataCommand();
    EXPECT_TRUE(pModify->SetSelectedStyle(m_pHost, style));
    EXPECT_EQ(Tools()[1].style.nWidth, 4);
    EXPECT_NE(m_pHost->m_item.GetToolDataCommand(), strBefore) << "the pane's text follows";

    Send(WM_RBUTTONUP, 190, 95);
    EXPECT_EQ(pModify->GetSelection(), -1) << "empty space clears the selection";
    EXPECT_FALSE(pModify->GetSelectedStyle(m_pHost, &style, &nToolID));

    Send(WM_LBUTTONDOWN, 45, 40);
    Key(WM_KEYDOWN, VK_DELETE);
    ASSERT_EQ(Tools().size(), 1u);
    EXPECT_EQ(Tools()[0].nToolID, 1) << "Delete removed the selected horizontal line";
    // The deletion also ends the selection, so a second Delete does not move on to the trend line
    // that is left.
    Key(WM_KEYDOWN, VK_DELETE);
    EXPECT_EQ(Tools().size(), 1u) << "nothing selected, nothing removed";

    CColorSet* pColors = m_pFrame->GetColorSet();
    // Default colours are looked up by tool id and need no selection, which is gone by now. -1 as
    // a COLORREF is 0xFFFFFFFF, which RGB cannot produce; it marks a tool without a fill colour.
    EXPECT_EQ(pModify->GetDefaultLineColor(m_pHost, 1), pColors->GetColor(261));
    EXPECT_EQ(pModify->GetDefaultFillColor(m_pHost, 17), pColors->GetColor(284));
    EXPECT_EQ(pModify->GetDefaultFillColor(m_pHost, 1), static_cast<COLORREF>(-1));
}

TEST_F(ToolPlacementTest, ALineIsHitOnItsSegmentAndATrendLineBeyondItsAnchors)
{
    m_pMgr->SetCurrentTool(12);
    Drag(CPoint(30, 40), CPoint(90, 20));
    m_pMgr->SetCurrentTool(1);
    Drag(CPoint(30, 80), CPoint(90, 60));
    ASSERT_EQ(Tools().size(), 2u);
    EXPECT_EQ(Tools()[0].nToolID, 12);
    EXPECT_EQ(static_cast<COLORREF>(Tools()[0].style.crLine), m_pFrame->GetColorSet()->GetColor(272));
    // Record 0 is a plain segment with its middle at (60, 30). Record 1 goes on past its anchors:
    // it rises one pixel in three, so at x 150 it has reached y = 80 - 120 / 3 = 40, 60 pixels
    // beyond its second anchor.
    const struct {
        int nTool;
        CPoint pt;
        BOOL bHit;
    } cases[] = {
        {0, CPoint(60, 30), TRUE}, {0, CPoint(60, 32), FALSE}, {0, CPoint(150, 10), FALSE}, {0, CPoint(31, 39), TRUE},
        {1, CPoint(60, 70), TRUE}, {1, CPoint(150, 40), TRUE}, {1, CPoint(60, 74), FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hits(c.nTool, c.pt), c.bHit) << c.nTool << " at " << c.pt.x << "," << c.pt.y;
}

TEST(ToolGeometry, SpeedResistanceRaysStartLeftAndStopAtTheAreasEdges)
{
    const CRect area(0, 0, 200, 100);
    CPoint start;
    CPoint ends[CRateBlockTool::RAY_COUNT];
    // The rays take all, two thirds and one third of the move between the anchors. From (30, 40),
    // with 20 up over 60 across, the first reaches y 0 at x = 30 + 120 = 150; the others are at 40
    // - 170 * 2 / 9 = 2 and 40 - 170 / 9 = 21 when they meet x 200.
    ASSERT_EQ(CRateBlockTool::CalcRayEnds(90, 20, 30, 40, area, &start, ends), 3);
    EXPECT_EQ(start, CPoint(30, 40)) << "the left anchor, whichever came first";
    EXPECT_EQ(ends[0], CPoint(150, 0)) << "through the right anchor up to the top";
    EXPECT_EQ(ends[1], CPoint(200, 2)) << "past the right edge: ends there";
    EXPECT_EQ(ends[2], CPoint(200, 21));
    ASSERT_EQ(CRateBlockTool::CalcRayEnds(30, 20, 90, 50, area, &start, ends), 3);
    EXPECT_EQ(ends[0], CPoint(190, 100)) << "downwards to the bottom";
    // Anchors at one height make the three rays coincide, so a single one is returned; anchors in
    // one column give no slope and therefore no ray.
    ASSERT_EQ(CRateBlockTool::CalcRayEnds(30, 40, 90, 40, area, &start, ends), 1);
    EXPECT_EQ(ends[0], CPoint(200, 40)) << "one level ray";
    EXPECT_EQ(CRateBlockTool::CalcRayEnds(30, 40, 30, 20, area, &start, ends), 0);
}

TEST_F(ToolPlacementTest, ARateBlockIsHitOnItsRaysOnly)
{
    m_pMgr->SetCurrentTool(10);
    Drag(CPoint(30, 40), CPoint(90, 20));
    // This figure is stored although its anchors share a column and it has no rays; the last case
    // below shows that a point between its anchors does not hit it.
    Drag(CPoint(50, 70), CPoint(50, 90));
    ASSERT_EQ(Tools().size(), 2u);
    EXPECT_EQ(static_cast<COLORREF>(Tools()[0].style.crLine), m_pFrame->GetColorSet()->GetColor(270));
    // At x 120, 90 pixels right of the start, the rays have risen by 30, 20 and 10 and lie at y
    // 10, 20 and 30. Y 25 falls between two of them, and (20, 45) lies left of the start.
    const struct {
        int nRecord;
        CPoint pt;
        BOOL bHit;
    } cases[] = {
        {0, CPoint(120, 10), TRUE}, {0, CPoint(120, 20), TRUE}, {0, CPoint(120, 30), TRUE},
        {0, CPoint(120, 25), FALSE}, {0, CPoint(20, 45), FALSE}, {1, CPoint(50, 80), FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hits(c.nRecord, c.pt), c.bHit) << c.nRecord << " at " << c.pt.x << "," << c.pt.y;
}

TEST_F(ToolPlacementTest, RectanglesAndEllipsesAreHitAnywhereInsideTheirFill)
{
    m_pMgr->SetCurrentTool(17);
    Drag(CPoint(30, 20), CPoint(90, 60));
    m_pMgr->SetCurrentTool(18);
    Drag(CPoint(110, 20), CPoint(190, 80));
    ASSERT_EQ(Tools().size(), 2u);
    CColorSet* pColors = m_pFrame->GetColorSet();
    EXPECT_EQ(static_cast<COLORREF>(Tools()[0].style.crLine), pColors->GetColor(280));
    EXPECT_EQ(static_cast<COLORREF>(Tools()[0].style.crFill), pColors->GetColor(284));
    EXPECT_EQ(static_cast<COLORREF>(Tools()[1].style.crFill), pColors->GetColor(283));
    // The rectangle's right edge is not part of it, so x 90 misses. The ellipse has its centre at
    // (150, 50) and radii 40 and 30: (112, 22) gives (38/40)^2 + (28/30)^2 = 1.77, above 1 and
    // outside, while (150, 21) gives 0.93 and is inside.
    const struct {
        int nRecord;
        CPoint pt;
        BOOL bHit;
    } cases[] = {
        {0, CPoint(60, 40), TRUE}, {0, CPoint(31, 21), TRUE}, {0, CPoint(90, 40), FALSE}, {0, CPoint(100, 40), FALSE},
        {1, CPoint(150, 50), TRUE}, {1, CPoint(112, 22), FALSE} /* the box's corner, outside the ellipse */,
        {1, CPoint(150, 21), TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hits(c.nRecord, c.pt), c.bHit) << c.nRecord << " at " << c.pt.x << "," << c.pt.y;
}

TEST_F(ToolPlacementTest, AnArrowIsPlacedByAClickHitInsideItsOutlineAndHasNoMenu)
{
    m_pMgr->SetCurrentTool(15);
    Drag(CPoint(50, 40), CPoint(50, 40));
    m_pMgr->SetCurrentTool(16);
    Drag(CPoint(80, 40), CPoint(80, 40));
    ASSERT_EQ(Tools().size(), 2u);
    EXPECT_EQ(CArrowTool::GetArrowSize(m_pHost), 2) << "a host without K-line settings";
    // The arrow answers with colour 279 although index 261 is passed in, so for tool 16 the index
    // argument does not decide the colour.
    EXPECT_EQ(dynamic_cast<CArrowTool*>(m_pMgr->GetTool(16).get())->GetColor(m_pHost, 261),
        m_pFrame->GetColorSet()->GetColor(279));
    // Tool 15's arrow is hit three pixels above its click and tool 16's three pixels below. The
    // outline is narrow there: three pixels to the side of the first click already misses.
    const struct {
        int nRecord;
        CPoint pt;
        BOOL bHit;
    } cases[] = {
        {0, CPoint(50, 37), TRUE}, {0, CPoint(50, 41), TRUE}, {0, CPoint(50, 45), FALSE}, {0, CPoint(53, 40), FALSE},
        {1, CPoint(80, 43), TRUE}, {1, CPoint(80, 36), FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hits(c.nRecord, c.pt), c.bHit) << c.nRecord << " at " << c.pt.x << "," << c.pt.y;

    m_pMgr->SetCurrentTool(0);
    auto* pModify = dynamic_cast<CModifyTool*>(m_pMgr->GetCurrentTool().get());
    ASSERT_NE(pModify, nullptr);
    int nMenus = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
        ++nMenus;
        *result = 0;
        return true;
    });
    Send(WM_RBUTTONUP, 50, 39);
    EXPECT_EQ(pModify->GetSelection(), 0) << "selected";
    EXPECT_EQ(nMenus, 0) << "without a menu";
}

TEST_F(ToolPlacementTest, ResultCodesTakeTheCaptureOnceAndReleaseOnlyWhatIsHeld)
{
    EXPECT_FALSE(m_pHost->HandleToolResult(TOOL_NOTHANDLED));
    EXPECT_FALSE(m_pHost->HandleToolResult(4));
    EXPECT_TRUE(m_pHost->HandleToolResult(TOOL_CAPTURE));
    EXPECT_TRUE(m_pHost->HandleToolResult(TOOL_CAPTURE));
    EXPECT_EQ(::GetCapture(), m_pHost->GetSafeHwnd());
    EXPECT_TRUE(m_pHost->HandleToolResult(TOOL_RELEASE));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(m_pHost->IsToolCapturing());

    // Only the host's flag is set here, while the frame takes the real capture. A release must
    // then clear the flag but leave the capture with the window that holds it.
    m_pHost->SetToolCapturing(TRUE);
    CWnd* pOther = m_pFrame;
    pOther->SetCapture();
    EXPECT_TRUE(m_pHost->HandleToolResult(TOOL_RELEASE));
    EXPECT_FALSE(m_pHost->IsToolCapturing());
    EXPECT_EQ(::GetCapture(), pOther->GetSafeHwnd()) << "another window's capture stays";
    ::ReleaseCapture();
}

TEST(ToolGeometry, LinesAreClippedAtTheRectangleAndHitWithinTwoPixels)
{
    // expected holds two end points rather than a box, so a line that rises to the right gives a
    // CRect with top below bottom, such as (0, 100, 100, 0).
    struct Clip {
        int x, y, dx, dy;
        CRect expected;
    };
    const Clip clips[] = {
        {50, 40, 10, 0, CRect(0, 40, 200, 40)},
        {50, 40, 0, 7, CRect(50, 0, 50, 100)},
        {50, 50, 10, 10, CRect(0, 0, 100, 100)},
        {50, 50, 10, -10, CRect(0, 100, 100, 0)},
        {100, 50, 100, 10, CRect(0, 40, 200, 60)},
    };
    for (const Clip& c : clips) {
        int x1 = 0;
        int y1 = 0;
        int x2 = c.x;
        int y2 = c.y;
        // The known point on the line goes in through x2 and y2, and both ends come back in the
        // four variables. Through (100, 50) with 10 down per 100 across, the ends are (0, 40) and
        // (200, 60).
        CBaseTool::ClipLineToRect(&x1, &y1, &x2, &y2, c.dx, c.dy, 0, 0, 200, 100);
        EXPECT_EQ(CRect(x1, y1, x2, y2), c.expected) << c.x << "," << c.y << " " << c.dx << "," << c.dy;
    }
    struct Near {
        int dx, dy, px, py;
        BOOL bNear;
    };
    // Each line runs through the origin in direction (dx, dy). With (10, 2) it is at y 10 when x
    // is 50, so y 12 is two pixels away and hits, while y 14 misses.
    const Near nears[] = {
        {0, 5, 2, 90, TRUE}, {0, 5, 3, 0, FALSE}, {5, 0, 90, -2, TRUE}, {5, 0, 90, 3, FALSE},
        {10, 10, 40, 42, TRUE}, {10, 10, 40, 45, FALSE}, {10, 2, 50, 12, TRUE}, {10, 2, 50, 14, FALSE},
        {2, -10, -10, 50, TRUE}, {2, -10, -14, 50, FALSE},
    };
    for (const Near& n : nears)
        EXPECT_EQ(CBaseTool::IsNearLine(n.dx, n.dy, 0, 0, n.px, n.py), n.bNear)
            << n.dx << "," << n.dy << " at " << n.px << "," << n.py;
}

TEST(ToolGeometry, SnapKeysWithoutControlAreThePageKeysAndBrackets)
{
    struct Case {
        int nKind;
        UINT nMsg;
        UINT nChar;
        BOOL bNeedCtrl;
        BOOL bSnap;
    };
    // VK_RIGHT and the apostrophe share the code 0x27, so kind 2 has to look at the message too:
    // as WM_CHAR it is a snap key, as WM_KEYDOWN it is the arrow key. 'Q' counts only with
    // bNeedCtrl FALSE, as Ctrl is not held here. Kind 4 does not match even a bracket.
    const Case cases[] = {
        {1, WM_KEYDOWN, VK_PRIOR, TRUE, TRUE}, {1, WM_CHAR, ']', TRUE, TRUE}, {1, WM_KEYDOWN, 'Q', TRUE, FALSE},
        {1, WM_KEYDOWN, 'Q', FALSE, TRUE}, {2, WM_KEYDOWN, VK_NEXT, TRUE, TRUE}, {2, WM_KEYDOWN, VK_RIGHT, FALSE, FALSE},
        {2, WM_CHAR, '\'', TRUE, TRUE}, {3, WM_CHAR, '[', TRUE, TRUE}, {3, WM_CHAR, 'w', FALSE, TRUE},
        {4, WM_CHAR, '[', FALSE, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBaseTool::IsSnapKey(c.nKind, c.nMsg, c.nChar, c.bNeedCtrl), c.bSnap) << c.nKind << " " << c.nChar;
}

TEST_F(ToolPlacementTest, TheModifyToolDragsALineWholeOrByOneAnchor)
{
    m_pMgr->SetCurrentTool(1);
    Drag(CPoint(30, 40), CPoint(90, 20));
    ASSERT_EQ(Tools().size(), 1u);
    m_pMgr->SetCurrentTool(0);
    auto* pModify = dynamic_cast<CModifyTool*>(m_pMgr->GetCurrentTool().get());
    ASSERT_NE(pModify, nullptr);

    // The press is at the middle of the line, away from both end handles, so it takes the whole
    // line. Moving by (20, 10) adds two bars to both dates and takes 10 from both values.
    Send(WM_LBUTTONDOWN, 60, 30);
    EXPECT_EQ(pModify->GetHitCode(), CModifyTool::HIT_BODY);
    EXPECT_TRUE(m_pHost->IsToolCapturing());
    Send(WM_MOUSEMOVE, 80, 40);
    Send(WM_LBUTTONUP, 80, 40);
    EXPECT_FALSE(m_pHost->IsToolCapturing());
    ASSERT_EQ(Tools().size(), 1u);
    EXPECT_EQ(Tools()[0].anchors[0].nDate, kFirstDate + 4) << "two bars right";
    EXPECT_EQ(Tools()[0].anchors[0].dValue, 50);
    EXPECT_EQ(Tools()[0].anchors[1].nDate, kFirstDate + 10);
    EXPECT_EQ(Tools()[0].anchors[1].dValue, 70) << "ten pixels down";

    // The first drag left anchor 1 at bar 10 and value 70, which is pixel (110, 30).
    Send(WM_LBUTTONDOWN, 110, 30);
    EXPECT_EQ(pModify->GetHitCode(), CModifyTool::HIT_ANCHOR1) << "the handle wins over the line under it";
    Send(WM_MOUSEMOVE, 150, 50);
    Send(WM_LBUTTONUP, 150, 50);
    EXPECT_EQ(Tools()[0].anchors[0].nDate, kFirstDate + 4) << "the other anchor stays";
    EXPECT_EQ(Tools()[0].anchors[1].nDate, kFirstDate + 14);
    EXPECT_EQ(Tools()[0].anchors[1].dValue, 50);
    EXPECT_NE(m_pHost->m_item.GetToolDataCommand().Find("20240615"), -1) << "the pane's text follows the drop";
}

TEST_F(ToolPlacementTest, ABoxIsReshapedByItsEdgesAndMovedByItsCentre)
{
    m_pMgr->SetCurrentTool(17);
    Drag(CPoint(30, 20), CPoint(90, 60));
    m_pMgr->SetCurrentTool(0);
    auto* pModify = dynamic_cast<CModifyTool*>(m_pMgr->GetCurrentTool().get());
    ASSERT_NE(pModify, nullptr);
    // A copy, not a reference: it keeps the box as placed for the comparisons after Tools()[0] has
    // changed.
    CToolRecord rec = Tools()[0];
    // The handles reach three pixels: (93, 63) still belongs to anchor 1 at (90, 60), (94, 60) no
    // longer does. HIT_CORNER10 is the corner with anchor 1's x and anchor 0's y.
    const struct {
        CPoint pt;
        int nCode;
    } handles[] = {
        {CPoint(60, 40), CModifyTool::HIT_BODY}, {CPoint(60, 20), CModifyTool::HIT_TOP0},
        {CPoint(90, 20), CModifyTool::HIT_CORNER10}, {CPoint(27, 41), CModifyTool::HIT_SIDE0},
        {CPoint(93, 63), CModifyTool::HIT_ANCHOR1}, {CPoint(94, 60), CModifyTool::HIT_NONE},
    };
    for (const auto& h : handles)
        EXPECT_EQ(pModify->HitTestHandles(m_pHost, &rec, h.pt), h.nCode) << h.pt.x << "," << h.pt.y;

    Send(WM_LBUTTONDOWN, 60, 20);
    Send(WM_MOUSEMOVE, 60, 10);
    Send(WM_LBUTTONUP, 60, 10);
    EXPECT_EQ(Tools()[0].anchors[0].dValue, 90) << "the top edge moves anchor 0's value only";
    EXPECT_EQ(Tools()[0].anchors[0].nDate, rec.anchors[0].nDate);
    EXPECT_EQ(Tools()[0].anchors[1], rec.anchors[1]);

    // With the top edge moved up to y 10 the box spans 10 to 60, so its centre handle is now at y
    // 35.
    Send(WM_LBUTTONDOWN, 60, 35);
    EXPECT_EQ(pModify->GetHitCode(), CModifyTool::HIT_BODY);
    Send(WM_MOUSEMOVE, 70, 35);
    Key(WM_KEYDOWN, 'A');
    EXPECT_FALSE(m_pHost->IsToolCapturing()) << "a key ends the drag";
    EXPECT_EQ(Tools()[0].anchors[0].nDate, rec.anchors[0].nDate + 1) << "where the drag had got to";
    EXPECT_EQ(Tools()[0].anchors[1].nDate, rec.anchors[1].nDate + 1);

    // A box corner gets the arrow of the diagonal it lies on, worked out from the anchors'
    // positions; for a trend line the same hit code gives a cross.
    EXPECT_EQ(CModifyTool::GetHitCursor(CModifyTool::HIT_CORNER10, 17, CPoint(30, 20), CPoint(90, 60)),
        IDC_SIZENESW);
    EXPECT_EQ(CModifyTool::GetHitCursor(CModifyTool::HIT_ANCHOR0, 17, CPoint(30, 20), CPoint(90, 60)), IDC_SIZENWSE);
    EXPECT_EQ(CModifyTool::GetHitCursor(CModifyTool::HIT_ANCHOR0, 1, CPoint(30, 20), CPoint(90, 60)), IDC_CROSS);
    EXPECT_EQ(CModifyTool::GetHitCursor(CModifyTool::HIT_SIDE1, 17, CPoint(30, 20), CPoint(90, 60)), IDC_SIZEWE);
}

TEST_F(ToolPlacementTest, FibonacciAndGannFiguresAreHitOnTheirLinesOnly)
{
    m_pMgr->SetCurrentTool(5);
    Drag(CPoint(30, 50), CPoint(90, 50));
    EXPECT_TRUE(Tools().empty()) << "a retracement of no move is not stored";
    Drag(CPoint(30, 80), CPoint(90, 20));
    m_pMgr->SetCurrentTool(6);
    Drag(CPoint(30, 80), CPoint(90, 20));
    m_pMgr->SetCurrentTool(7);
    Drag(CPoint(30, 50), CPoint(90, 50));
    m_pMgr->SetCurrentTool(8);
    Drag(CPoint(30, 80), CPoint(90, 20));
    m_pMgr->SetCurrentTool(9);
    Drag(CPoint(30, 50), CPoint(30, 50));
    // X 32 still falls on bar 2, the bar of the section just placed.
    Drag(CPoint(32, 60), CPoint(32, 60));
    ASSERT_EQ(Tools().size(), 5u) << "a second time section from the same bar is not stored";
    CColorSet* pColors = m_pFrame->GetColorSet();
    for (size_t i = 0; i < Tools().size(); ++i)
        EXPECT_EQ(static_cast<COLORREF>(Tools()[i].style.crLine), pColors->GetColor(260 + Tools()[i].nToolID));
    EXPECT_EQ(Tools()[4].bWholeChart, 1);
    // The retracement runs from y 80 to 20, so level 0.5 is at y 50 and 0.236 at 20 + 14 = 34,
    // near enough to 35. The 0.5 arc has radius 30 around (90, 50), and (69, 29) is 29.7 away. The
    // time section counts its anchor at x 30 as bar 1, which puts bar 5 at x 70 and bar 13 at x
    // 150.
    const struct {
        int nRecord;
        CPoint pt;
        BOOL bHit;
    } cases[] = {
        {0, CPoint(150, 50), TRUE} /* the 0.500 level, far from the anchors */, {0, CPoint(150, 35), TRUE},
        {0, CPoint(150, 27), FALSE},
        {1, CPoint(60, 50), TRUE} /* the 1x1 ray */, {1, CPoint(60, 20), TRUE} /* the box's frame */,
        {1, CPoint(60, 60), FALSE} /* inside the box */, {1, CPoint(20, 50), FALSE} /* behind the origin */,
        {2, CPoint(69, 29), TRUE} /* the 0.5 arc */, {2, CPoint(111, 29), FALSE} /* the side not drawn */,
        {2, CPoint(75, 35), FALSE},
        {3, CPoint(90, 43), TRUE} /* the 0.382 line */, {3, CPoint(120, 30), FALSE},
        {4, CPoint(70, 10), TRUE} /* bar 5 from the anchor */, {4, CPoint(151, 90), TRUE} /* bar 13 */,
        {4, CPoint(60, 10), FALSE} /* bar 4 */,
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hits(c.nRecord, c.pt), c.bHit) << c.nRecord << " at " << c.pt.x << "," << c.pt.y;
    // The ratio is passed in thousandths, and zero is written without decimals.
    EXPECT_STREQ(CFibRetracementTool::FormatRatio(0), "0");
    EXPECT_STREQ(CFibRetracementTool::FormatRatio(236), "0.236");
    EXPECT_STREQ(CFibRetracementTool::FormatRatio(4236), "4.236");
}

TEST_F(ToolPlacementTest, AChannelTakesADragAndAClickAndIsHitOnEveryParallel)
{
    m_pMgr->SetCurrentTool(4);
    Drag(CPoint(50, 50), CPoint(50, 50));
    EXPECT_FALSE(m_pHost->IsToolCapturing()) << "an empty base line ends the tool";
    Drag(CPoint(30, 80), CPoint(90, 20));
    EXPECT_TRUE(m_pHost->IsToolCapturing()) << "the base line is fixed, the offset point is next";
    // Points on the base line have x + y = 110; (31, 80) gives 111, about one pixel off, which is
    // too close for an offset.
    Send(WM_MOUSEMOVE, 31, 80);
    Send(WM_LBUTTONDOWN, 31, 80);
    EXPECT_FALSE(m_pHost->IsToolCapturing());
    EXPECT_TRUE(Tools().empty()) << "an offset within two pixels of the base line stores nothing";

    Drag(CPoint(30, 80), CPoint(90, 20));
    Send(WM_MOUSEMOVE, 30, 60);
    Send(WM_LBUTTONDOWN, 30, 60);
    ASSERT_EQ(Tools().size(), 1u);
    EXPECT_EQ(Tools()[0].anchors[2].nDate, kFirstDate + 2);
    EXPECT_EQ(Tools()[0].anchors[2].dValue, 40);
    // The parallels repeat on both sides at the offset's distance. The offset point (30, 60) has x
    // + y = 90, so the lines are 20 apart in that sum: 150, 130 and 230 are whole steps from the
    // base line's 110, while (40, 80) gives 120, half a step.
    const struct {
        CPoint pt;
        BOOL bHit;
    } cases[] = {
        {CPoint(140, 10), TRUE} /* two offsets beyond the base line */, {CPoint(50, 80), TRUE},
        {CPoint(180, 50), TRUE}, {CPoint(40, 80), FALSE} /* between two parallels */,
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hits(0, c.pt), c.bHit) << c.pt.x << "," << c.pt.y;
}

TEST_F(ToolPlacementTest, TheEraserTakesEveryToolThroughThePointAndToolsOfNoKind)
{
    m_pMgr->SetCurrentTool(1);
    Drag(CPoint(30, 40), CPoint(90, 40));
    m_pMgr->SetCurrentTool(12);
    Drag(CPoint(60, 20), CPoint(60, 60));
    m_pMgr->SetCurrentTool(3);
    Drag(CPoint(60, 80), CPoint(60, 80));
    ASSERT_EQ(Tools().size(), 3u);
    m_pMgr->SetCurrentTool(14);
    const CString strBefore = m_pHost->m_item.GetToolDataCommand();
    Send(WM_LBUTTONDOWN, 150, 60);
    EXPECT_EQ(Tools().size(), 3u) << "a click on nothing erases nothing";
    // A copy of the horizontal line under an id that no tool has. Value 5 corresponds to y 95, far
    // from the click at (60, 40), so its removal is due to its id and not to a hit.
    CToolRecord unknown = Tools()[2];
    unknown.nToolID = 42;
    unknown.anchors[0].dValue = 5;
    m_pHost->m_item.AddTool(unknown);
    Send(WM_LBUTTONDOWN, 60, 40);
    ASSERT_EQ(Tools().size(), 1u) << "both lines through the point, and the record no tool draws";
    EXPECT_EQ(Tools()[0].nToolID, 3);
    EXPECT_NE(m_pHost->m_item.GetToolDataCommand(), strBefore);
}

TEST(ToolGeometry, ARegressionChannelRunsThroughTheMostExtremeHighAndLow)
{
    const std::vector<CPoint> closes = {CPoint(10, 50), CPoint(20, 40), CPoint(30, 30)};
    const std::vector<CPoint> highs = {CPoint(10, 45), CPoint(20, 30), CPoint(30, 28)};
    const std::vector<CPoint> lows = {CPoint(10, 60), CPoint(20, 45), CPoint(30, 35)};
    const CRect area(0, 0, 200, 100);
    CLine lines[CLRATool::LINE_COUNT];
    // The closes lie on y = 60 - x. At x 20 the high is at 30, 10 above the line's 40 and the
    // widest gap, so the upper line starts at 50; at x 10 the low is at 60, 10 below the line's
    // 50, so the lower one starts at 70. The ends sit on the area's left and right sides, and y
    // may run outside it.
    ASSERT_TRUE(CLRATool::CalcChannelLines(closes, highs, lows, FALSE, area, lines));
    EXPECT_EQ(lines[0].pt1(), CPoint(0, 60));
    EXPECT_EQ(lines[0].pt2(), CPoint(200, -140)) << "across the whole area";
    EXPECT_EQ(lines[1].pt1(), CPoint(0, 50)) << "through the high farthest above the line";
    EXPECT_EQ(lines[2].pt1(), CPoint(0, 70)) << "through the low farthest below it";
    // The closes lie exactly on the fitted line, so the widest gap is 0 and the upper line falls
    // on the middle one.
    ASSERT_TRUE(CLRATool::CalcChannelLines(closes, highs, lows, TRUE, area, lines));
    EXPECT_EQ(lines[1].pt1(), CPoint(0, 60)) << "a close-line chart takes the closes";
    double dIntercept = 0;
    double dSlope = 0;
    // A fit needs bars at two different x positions; otherwise the slope is undefined and FitLine
    // returns FALSE.
    EXPECT_FALSE(CLRATool::FitLine({CPoint(10, 50)}, &dIntercept, &dSlope)) << "one bar";
    EXPECT_FALSE(CLRATool::FitLine({CPoint(10, 50), CPoint(10, 40)}, &dIntercept, &dSlope)) << "one column";
}

TEST_F(ToolPlacementTest, TheFirstPressAfterAToolIsChosenElsewherePlacesIt)
{
    m_pMgr->SetCurrentTool(1);
    // The focus leaves after the tool is chosen, so the press meets a host without it; a press
    // spent only on taking the focus would leave no line.
    m_pFrame->SetFocus();
    Drag(CPoint(30, 40), CPoint(90, 20));
    EXPECT_EQ(Tools().size(), 1u) << "the press takes the focus back and starts the line";
}
