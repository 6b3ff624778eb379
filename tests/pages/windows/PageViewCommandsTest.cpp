/*
 * Runs the split, merge and zoom commands of the page view against a real split window and a page
 * layout. The two are separate lists, panes on one side and layout entries on the other, and a
 * command has to change both so that index i means the same pane in each. SetUp ties them together
 * once, and ExpectEntriesInStep checks the tie after commands that add, remove or refuse panes.
 * Many cases first drag the bar to fill the undo history, because a split or merge must empty it.
 */
#include "pages/windows/PageViewCommands.h"

#include "tests/app/TestApp.h"
#include "pages/layout/PageLayout.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/ModalResponder.h"
#include "tests/pages/windows/PageSplitDesktop.h"

#include <gtest/gtest.h>

namespace {

class PageViewCommandsTest : public CPageSplitDesktop {
protected:
    void SetUp() override
    {
        CPageSplitDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_pLayout = new CPageLayout;
        for (int i = 0; i < m_pSplit->GetPaneCount(); ++i) {
            ASSERT_TRUE(m_pLayout->InsertPane(-1, new CPaneItem));
            // The frame pointer is the tie between entry and pane that the commands have to keep
            // up.
            m_pLayout->GetEntry(i)->m_pFrameWnd = m_pSplit->GetPane(i);
        }
        m_set.InsertPage(-1, m_pLayout);
    }

    // Every layout entry names the pane of its index.
    void ExpectEntriesInStep(const char* step)
    {
        // The counts must agree before the loop reads both lists by index. A failed assertion
        // leaves just this helper, not the calling test.
        ASSERT_EQ(m_pLayout->GetPaneNo(), m_pSplit->GetPaneCount()) << step;
        for (int i = 0; i < m_pLayout->GetPaneNo(); ++i)
            EXPECT_EQ(m_pLayout->GetEntry(i)->m_pFrameWnd, m_pSplit->GetPane(i)) << step << ", pane " << i;
    }

    // Goes from the command number to the split kind as the command does, so the tests can speak
    // in command numbers.
    BOOL Split(UINT nID, CWnd* pActive)
    {
        return CPageViewCommands::Split(&m_set, m_pLayout, m_pSplit, pActive, CPageViewCommands::SplitKindOf(nID));
    }

    CPageLayout* m_pLayout = NULL;
};

} // namespace

TEST_F(PageViewCommandsTest, EachSplitCommandDividesOnlyTheActivePaneAndGivesTheNewPanesEntries)
{
    struct Case {
        UINT nID;
        int nKind;
        int nNew;
    };
    // The page is not reset between the cases, so it grows from 2 panes to 3, 5, 6 and 8.
    const Case cases[] = {{6109, MUUI_SPLIT_LEFTRIGHT, 1}, {6110, MUUI_SPLIT_COLUMNS, 2},
        {6111, MUUI_SPLIT_TOPBOTTOM, 1}, {6112, MUUI_SPLIT_ROWS, 2}};
    EXPECT_EQ(CPageViewCommands::SplitKindOf(6108), -1);
    for (const Case& c : cases) {
        std::string step = "command " + std::to_string(c.nID);
        EXPECT_EQ(CPageViewCommands::SplitKindOf(c.nID), c.nKind) << step;
        // Two pixels are enough to record an undo step, which the split below must drop.
        DragBarTo(BarAfter(0) - 2);
        ASSERT_TRUE(m_pSplit->CanUndo());
        CWnd* pActive = m_pSplit->GetPane(1);
        std::vector<CRect> before = PaneRects();
        int nItems = m_set.GetPaneItemCount();

        ASSERT_TRUE(Split(c.nID, pActive)) << step;
        ASSERT_EQ(m_pSplit->GetPaneCount(), static_cast<int>(before.size()) + c.nNew) << step;
        EXPECT_EQ(m_set.GetPaneItemCount(), nItems + c.nNew) << step;
        EXPECT_FALSE(m_pSplit->CanUndo()) << step;
        ExpectEntriesInStep(step.c_str());
        // Starts with what is left of the divided pane; the loop adds the new panes to it. Old
        // panes keep their index, so an index past the old count means a new pane.
        CRect covered = PaneRect(m_pSplit->GetPaneIndex(pActive));
        for (int i = 0; i < m_pSplit->GetPaneCount(); ++i) {
            CRect rect = PaneRect(i);
            if (i < static_cast<int>(before.size()) && m_pSplit->GetPane(i) != pActive)
                EXPECT_EQ(rect, before[i]) << step << ", pane " << i;
            else
                covered.UnionRect(&covered, &rect);
        }
        // Together the parts take up the old rectangle of the divided pane, so no space was taken
        // from a neighbour.
        EXPECT_EQ(covered, before[1]) << step;
    }
}

TEST_F(PageViewCommandsTest, SplitsAreRefusedOnALockedOrZoomedPageAndPastTheItemLimit)
{
    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDOK;
        // True means the request is answered here.
        return true;
    });
    m_set.SetLock(TRUE);
    EXPECT_FALSE(Split(6109, m_pSplit->GetPane(1))) << "locked";
    m_set.SetLock(FALSE);
    m_pSplit->Zoom(m_pSplit->GetPane(1), TRUE);
    EXPECT_FALSE(Split(6109, m_pSplit->GetPane(1))) << "zoomed";
    m_pSplit->Zoom(NULL, FALSE);
    // 63 items: one more pane would reach 65 with the two the check counts.
    while (m_set.GetPaneItemCount() < 63)
        m_pLayout->GetEntry(0)->m_pItems->Add(new CPaneItem);
    EXPECT_FALSE(Split(6109, m_pSplit->GetPane(1))) << "item limit";
    // One box for three refusals: the locked and the zoomed page refuse silently, and the limit is
    // named in the text.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].Find("64"), 0) << boxes[0].GetString();
    EXPECT_EQ(m_pSplit->GetPaneCount(), 2);
    ExpectEntriesInStep("refused");
    CPaneItemArray* pItems = m_pLayout->GetEntry(0)->m_pItems;
    // The item is freed first, since the array holds pointers. That leaves 62 items, and with the
    // two counted by the check 64, which is still allowed.
    delete pItems->GetAt(pItems->GetSize() - 1);
    pItems->RemoveAt(pItems->GetSize() - 1);
    EXPECT_TRUE(Split(6109, m_pSplit->GetPane(1))) << "at the limit";
}

TEST_F(PageViewCommandsTest, MergeHandsTheActivePaneToTheFirstNeighbourThatCanTakeIt)
{
    // Three columns: the left one has no left neighbour, so its right one takes it.
    ASSERT_TRUE(Split(6109, m_pSplit->GetPane(1)));
    CWnd* pLeft = m_pSplit->GetPane(0);
    CWnd* pMiddle = m_pSplit->GetPane(1);
    CRect leftRect = PaneRect(0);
    // Gives the history a step that the merge has to drop. The left pane's outer edge does not
    // move, so leftRect.left stays valid for the check below.
    DragBarTo(BarAfter(0) + 10);
    ASSERT_TRUE(CPageViewCommands::Merge(&m_set, m_pLayout, m_pSplit, pLeft));
    EXPECT_EQ(m_pSplit->GetPaneIndex(pLeft), -1);
    EXPECT_FALSE(m_pSplit->CanUndo());
    ExpectEntriesInStep("left merged");
    EXPECT_EQ(m_pLayout->GetEntry(m_pLayout->GetActive())->m_pFrameWnd, pMiddle);
    EXPECT_EQ(PaneRect(m_pSplit->GetPaneIndex(pMiddle)).left, leftRect.left);

    // The right one goes into its left neighbour, the last pane left is told.
    CWnd* pRight = m_pSplit->GetPane(1);
    // Set before the merge, because the message comes during it.
    CMessageSpy spy(pMiddle->m_hWnd);
    ASSERT_TRUE(CPageViewCommands::Merge(&m_set, m_pLayout, m_pSplit, pRight));
    ASSERT_EQ(m_pSplit->GetPaneCount(), 1);
    EXPECT_EQ(m_pSplit->GetPane(0), pMiddle);
    EXPECT_EQ(spy.Count(0x60C), 1);
    ExpectEntriesInStep("right merged");
    EXPECT_FALSE(CPageViewCommands::Merge(&m_set, m_pLayout, m_pSplit, pMiddle)) << "no neighbour";
}

TEST_F(PageViewCommandsTest, MergingAPaneWithAModeAsksFirstAndALockedPageRefuses)
{
    // One answer for each question, in order: the first merge attempt is declined, the second
    // accepted.
    std::vector<INT_PTR> answers{IDNO, IDYES};
    int nAsked = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
        *result = answers[nAsked++];
        return true;
    });
    // The mode is what makes the merge ask; the panes merged in the test before have none set and
    // go without a question.
    m_pLayout->GetEntry(1)->GetActiveItem()->SetMode(3);
    CWnd* pActive = m_pSplit->GetPane(1);
    m_set.SetLock(TRUE);
    EXPECT_FALSE(CPageViewCommands::Merge(&m_set, m_pLayout, m_pSplit, pActive)) << "locked";
    // The lock is checked before the question, so the user is not asked about something that
    // cannot happen.
    EXPECT_EQ(nAsked, 0);
    m_set.SetLock(FALSE);
    EXPECT_FALSE(CPageViewCommands::Merge(&m_set, m_pLayout, m_pSplit, pActive)) << "answered No";
    EXPECT_EQ(m_pSplit->GetPaneCount(), 2);
    EXPECT_TRUE(CPageViewCommands::Merge(&m_set, m_pLayout, m_pSplit, pActive)) << "answered Yes";
    EXPECT_EQ(nAsked, 2);
    EXPECT_EQ(m_pSplit->GetPaneCount(), 1);
}

TEST_F(PageViewCommandsTest, ZoomMarksTheLayoutAndLeavingItLaysThePageOutAtTheNewSize)
{
    // The page name alone decides here: the same two panes may zoom under the other name.
    m_pLayout->SetName("Warrant board");
    EXPECT_FALSE(CPageViewCommands::CanZoom(m_pLayout, m_pSplit));
    m_pLayout->SetName("Quotes");
    ASSERT_TRUE(CPageViewCommands::CanZoom(m_pLayout, m_pSplit));

    ASSERT_TRUE(CPageViewCommands::Zoom(m_pLayout, m_pSplit, m_pSplit->GetPane(1), TRUE));
    EXPECT_EQ(m_pLayout->GetZoom(), 1);
    EXPECT_FALSE(CPageViewCommands::CanZoom(m_pLayout, m_pSplit));
    // Resized while zoomed, so the hidden pane's rectangle is out of date until the zoom ends.
    m_pSplit->SetWindowPos(NULL, 0, 0, 600, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    PumpUntilIdle();

    ASSERT_TRUE(CPageViewCommands::Zoom(m_pLayout, m_pSplit, NULL, FALSE));
    EXPECT_EQ(m_pLayout->GetZoom(), 0);
    EXPECT_FALSE(CPageViewCommands::Zoom(m_pLayout, m_pSplit, NULL, FALSE)) << "not zoomed";
    std::vector<CRect> rects = PaneRects();
    // Both outer edges follow the 600 by 200 window, so the command lays the page out again, which
    // the split window's own Zoom does not do.
    EXPECT_EQ(rects[1].right, 600 - m_pSplit->GetArea().GetBorder());
    EXPECT_EQ(rects[0].bottom, 200 - m_pSplit->GetArea().GetBorder());
    EXPECT_TRUE(m_pSplit->GetPane(0)->IsWindowVisible());

    // Just the layout loses a pane; the split window still has two. The refusal therefore comes
    // from the layout's count.
    m_pLayout->RemovePane(1);
    EXPECT_FALSE(CPageViewCommands::CanZoom(m_pLayout, m_pSplit)) << "one pane";
}
