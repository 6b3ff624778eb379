/*
 * Drives the warning mark of a main frame through its states with messages sent straight to its
 * window, and checks the state, the blink count, the visibility and the painted colour after them.
 * The fixture switches the system parameter on and fetches the mark from the frame; each test then
 * raises or clears warnings by number through OnWarning. Timer ticks are sent by hand, so the
 * phases advance without waiting for a clock. The last test follows a click through to the window
 * it opens.
 */
#include "html/WarningIndicator.h"

#include "base/SysParam.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "tests/frame/StartedFrameMgr.h"

#include <gtest/gtest.h>

namespace {

class WarningIndicatorTest : public CStartedFrameMgr {
protected:
    // The base SetUp comes first because m_pMgr is used right after it. The parameter must be on
    // before a test calls OnWarning, which otherwise leaves the mark hidden. A failed ASSERT_NE
    // ends SetUp and the test body is skipped.
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        GetSysParam()->SetMiniWarningMsg(TRUE);
        m_pFrame = m_pMgr->GetMainFrameCount() > 0 ? m_pMgr->GetMainFrameAt(0) : m_pMgr->NewMainFrame();
        ASSERT_NE(m_pFrame, nullptr);
        m_pMark = m_pFrame->GetWarningIndicator();
        ASSERT_NE(m_pMark, nullptr);
    }
    // Runs even when SetUp stopped early, so it touches neither m_pFrame nor m_pMark. The
    // parameter goes back to FALSE so that the next test does not inherit it.
    void TearDown() override
    {
        GetSysParam()->SetMiniWarningMsg(FALSE);
        CStartedFrameMgr::TearDown();
    }
    // The square where its command bar put it, as painted now.
    void SavePicture(const std::string& name)
    {
        PumpUntilIdle();
        m_pMark->Invalidate();
        m_pMark->UpdateWindow();
        SaveWindowPng(m_pMark->GetSafeHwnd(), name);
    }
    // SendMessage returns after the handler has run, so the new state can be checked on the next
    // line.
    void Tick() { m_pMark->SendMessage(WM_TIMER, 1000, 0); }
    // Reads the mark's own style bit; IsWindowVisible would also depend on its parents being
    // shown.
    BOOL Shown() const { return (::GetWindowLong(m_pMark->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }
    // A pixel of the square's background, painted now.
    COLORREF BackPixel()
    {
        m_pMark->Invalidate();
        m_pMark->UpdateWindow();
        CClientDC dc(m_pMark);
        return dc.GetPixel(1, 1);
    }

    CMainFrame* m_pFrame = nullptr;
    CWarningIndicator* m_pMark = nullptr;
};

TEST_F(WarningIndicatorTest, AWarningShowsLitBlinksTenPhasesAndStaysLit)
{
    EXPECT_EQ(m_pMark->GetDlgCtrlID(), 6300);
    CRect rc;
    m_pMark->GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(24, 24));
    EXPECT_FALSE(Shown());
    m_pMark->OnWarning(2, TRUE);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(m_pMark->GetState(), CWarningIndicator::Lit);
    // The first tick only starts the phases; ten changes follow.
    for (int i = 1; i <= 10; ++i) {
        // The count goes 10, 9, 8 down to 1 while the state alternates 1, 2; the eleventh tick,
        // after the loop, brings 0 and Lit.
        Tick();
        EXPECT_EQ(m_pMark->GetState(), i % 2 == 1 ? 1 : 2) << i;
        EXPECT_EQ(m_pMark->GetBlinkCount(), i == 1 ? 10 : 11 - i) << i;
    }
    Tick();
    EXPECT_EQ(m_pMark->GetState(), CWarningIndicator::Lit);
    EXPECT_EQ(m_pMark->GetBlinkCount(), 0);
}

TEST_F(WarningIndicatorTest, HoverTurnsItAmberAndTheBlinkingGoesOnFromPhaseOne)
{
    m_pMark->OnWarning(2, TRUE);
    m_pMark->SendMessage(WM_MOUSEHOVER, 0, 0);
    EXPECT_EQ(m_pMark->GetState(), CWarningIndicator::Hovered);
    SavePicture("frame/warning-hover");
    Tick();
    EXPECT_EQ(m_pMark->GetState(), CWarningIndicator::BlinkA);
    m_pMark->SendMessage(WM_MOUSEHOVER, 0, 0);
    EXPECT_EQ(m_pMark->GetState(), CWarningIndicator::BlinkA);
    // Raising the same warning again ends the blinking, so the next hover counts and the leave has
    // something to undo.
    m_pMark->OnWarning(2, TRUE);
    m_pMark->SendMessage(WM_MOUSEHOVER, 0, 0);
    m_pMark->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(m_pMark->GetState(), CWarningIndicator::Lit);
    SavePicture("frame/warning-lit");
}

TEST_F(WarningIndicatorTest, TheLastWarningOffHidesItAndAnUnknownOneChangesNothing)
{
    m_pMark->OnWarning(5, FALSE);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_pMark->GetState(), CWarningIndicator::Hidden);
    m_pMark->OnWarning(1, TRUE);
    m_pMark->OnWarning(2, TRUE);
    m_pMark->OnWarning(1, FALSE);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(m_pMark->IsRaised(2));
    // Warning 7 was not raised, so clearing it must leave 2 standing and the mark shown.
    m_pMark->OnWarning(7, FALSE);
    EXPECT_TRUE(Shown());
    m_pMark->OnWarning(2, FALSE);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_pMark->GetState(), CWarningIndicator::Hidden);
    EXPECT_EQ(m_pMark->GetBlinkCount(), 0);
}

TEST_F(WarningIndicatorTest, WithoutTheSystemParameterAWarningNeverShows)
{
    GetSysParam()->SetMiniWarningMsg(FALSE);
    m_pMark->OnWarning(2, TRUE);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(m_pMark->IsRaised(2));
    EXPECT_EQ(m_pMark->GetState(), CWarningIndicator::Hidden);
}

TEST_F(WarningIndicatorTest, EachStatePaintsItsColour)
{
    // States 2 and 4 share one red, so a pixel alone cannot tell them apart.
    struct {
        int nState;
        COLORREF clr;
    } const cases[] = {
        {0, RGB(215, 215, 229)},
        {1, RGB(22, 161, 155)},
        {2, RGB(212, 20, 20)},
        {3, RGB(255, 202, 19)},
        {4, RGB(212, 20, 20)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWarningIndicator::GetBackColor(c.nState), c.clr) << c.nState;
    m_pMark->OnWarning(2, TRUE);
    PumpUntilIdle();
    EXPECT_EQ(BackPixel(), RGB(212, 20, 20));
    Tick();
    EXPECT_EQ(BackPixel(), RGB(22, 161, 155));
    // This hover falls in a blink phase and is ignored; the warning is raised again so that the
    // second one turns the mark amber.
    m_pMark->SendMessage(WM_MOUSEHOVER, 0, 0);
    m_pMark->OnWarning(2, TRUE);
    m_pMark->SendMessage(WM_MOUSEHOVER, 0, 0);
    EXPECT_EQ(BackPixel(), RGB(255, 202, 19));
}

// The shown windows whose caption ends in the communication log's.
int CommLogWindows()
{
    int nCount = 0;
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            CString strText;
            CWnd::FromHandle(hWnd)->GetWindowText(strText);
            if (::IsWindowVisible(hWnd) && strText.Right(CString("連線記錄").GetLength()) == "連線記錄")
                ++*reinterpret_cast<int*>(lParam);
            // TRUE keeps the enumeration going, so that a second log window would be counted too.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&nCount));
    return nCount;
}

TEST_F(WarningIndicatorTest, AClickOnTheLitMarkOpensTheCommunicationLog)
{
    // A click on the hidden mark must open nothing; the zero also shows that no log was open
    // beforehand.
    m_pMark->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    PumpUntilIdle();
    EXPECT_EQ(CommLogWindows(), 0);
    m_pMark->OnWarning(2, TRUE);
    m_pMark->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    PumpUntilIdle();
    EXPECT_EQ(CommLogWindows(), 1);
}

} // namespace
