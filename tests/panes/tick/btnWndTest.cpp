// The period strip: its buttons tell the view the term, Tab moves the
// choice on without telling it, the date line is set only when it changes,
// and the height it needs grows as its width shrinks.
#include "panes/tick/btnWnd.h"

#include "tests/frame/MainFrameParent.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CStripHost : public CWnd, public CPeriodStripHost {
public:
    void OnPeriodSelected(int nIndex) override { m_picked.push_back(nIndex); }
    CModeData* GetModeData() override { return m_bSettings ? &m_data : NULL; }

    CTickModeData m_data;
    BOOL m_bSettings = TRUE;
    std::vector<int> m_picked;
};

class btnWndTest : public CTickPaneHubDesktop {
protected:
    void SetUp() override
    {
        CTickPaneHubDesktop::SetUp();
        ASSERT_NE(MakeMainFrameTheParent(m_hParent, TRUE), nullptr);
        m_host.m_data.SetFontSize(12);
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 300),
            CWnd::FromHandle(m_hParent), 100));
    }
    void TearDown() override
    {
        if (m_strip.GetSafeHwnd() != NULL)
            m_strip.DestroyWindow();
        if (m_host.GetSafeHwnd() != NULL)
            m_host.DestroyWindow();
        CTickPaneHubDesktop::TearDown();
    }
    void Make(int nSelected, int cx = 600)
    {
        m_strip.SetSelected(nSelected);
        ASSERT_TRUE(m_strip.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, 120), &m_host, 10009));
    }
    BOOL IsChecked(int i) { return m_strip.GetButton(i).GetCheck() == BST_CHECKED; }
    int Top(int i)
    {
        CRect rc;
        m_strip.GetButton(i).GetWindowRect(&rc);
        return rc.top;
    }

    CStripHost m_host;
    CbtnWnd m_strip;
};

TEST_F(btnWndTest, TheChosenButtonIsCheckedAndEveryPressTellsTheView)
{
    Make(2);
    for (int i = 0; i < BTNWND_PERIODS; ++i)
        EXPECT_EQ(IsChecked(i), i == 2) << i;
    m_strip.SendMessage(WM_COMMAND, BTNWND_FIRST_PERIOD_ID + 4, 0);
    m_strip.SendMessage(WM_COMMAND, BTNWND_FIRST_PERIOD_ID + 4, 0);
    EXPECT_EQ(m_host.m_picked, (std::vector<int>{4, 4}));
    EXPECT_EQ(m_strip.GetSelected(), 4);
}

TEST_F(btnWndTest, AnIndexOutOfRangeChecksNoButton)
{
    Make(7);
    for (int i = 0; i < BTNWND_PERIODS; ++i)
        EXPECT_FALSE(IsChecked(i)) << i;
}

TEST_F(btnWndTest, TabMovesTheChoiceOnAndWrapsWithoutTellingTheView)
{
    Make(0);
    m_strip.GetButton(4).SetFocus();
    m_strip.SelectNextButton();
    EXPECT_EQ(m_strip.GetSelected(), 0);
    EXPECT_TRUE(IsChecked(0));
    m_strip.SelectNextButton();
    EXPECT_EQ(m_strip.GetSelected(), 1);
    EXPECT_TRUE(IsChecked(1));
    EXPECT_FALSE(IsChecked(0));
    // The strip's own id lies below the buttons': nothing moves.
    m_strip.SetFocus();
    m_strip.SelectNextButton();
    EXPECT_EQ(m_strip.GetSelected(), 1);
    EXPECT_TRUE(m_host.m_picked.empty());
}

TEST_F(btnWndTest, TheDateLineReadsItsCaptionAndTheDate)
{
    Make(0);
    CString strText;
    m_strip.GetDateLabel().GetWindowText(strText);
    EXPECT_EQ(strText.Right(8), "--/--/--");
    m_strip.SetDateText("2027/01/01");
    m_strip.GetDateLabel().GetWindowText(strText);
    EXPECT_EQ(strText.Right(10), "2027/01/01");
    EXPECT_GT(strText.GetLength(), 10);
}

TEST_F(btnWndTest, ANarrowStripWrapsItsButtonsAndNeedsMoreHeight)
{
    Make(0);
    const CRect rcWide = m_strip.CalcLayout(CRect(0, 0, 1200, 0), TRUE);
    for (int i = 1; i < BTNWND_PERIODS; ++i)
        EXPECT_EQ(Top(i), Top(0)) << i;
    const CRect rcNarrow = m_strip.CalcLayout(CRect(0, 0, 150, 0), TRUE);
    EXPECT_GT(rcNarrow.Height(), rcWide.Height());
    EXPECT_GT(Top(4), Top(0));
    // Asking does not move the controls.
    const int nTop = Top(4);
    m_strip.CalcLayout(CRect(0, 0, 1200, 0), FALSE);
    EXPECT_EQ(Top(4), nTop);
    m_host.m_bSettings = FALSE;
    EXPECT_TRUE(m_strip.CalcLayout(CRect(0, 0, 1200, 0), TRUE).IsRectEmpty());
}

} // namespace
