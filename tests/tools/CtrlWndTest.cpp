#include "tools/CtrlWnd.h"

#include "base/TextUtil.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CtrlWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_parent.Attach(zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 800, 300));
    }
    void TearDown() override
    {
        if (m_panel.GetSafeHwnd() != NULL)
            m_panel.DestroyWindow();
        ::DestroyWindow(m_parent.Detach());
        CLanguagePackDesktop::TearDown();
    }
    void Make(int cx)
    {
        ASSERT_TRUE(m_panel.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, 200), &m_parent, 0));
    }
    CRect Place(UINT nID)
    {
        CRect rc;
        m_panel.GetControl(nID)->GetWindowRect(&rc);
        m_panel.ScreenToClient(&rc);
        return rc;
    }
    std::vector<CRect> Line()
    {
        std::vector<CRect> places;
        for (UINT nID = CTRLWND_LABEL_ID; nID < CTRLWND_FIRST_CHOICE_ID + CTRLWND_CHOICES; ++nID)
            places.push_back(Place(nID));
        return places;
    }
    BOOL IsChecked(int i)
    {
        return static_cast<CButton*>(m_panel.GetControl(CTRLWND_FIRST_CHOICE_ID + static_cast<UINT>(i)))->GetCheck()
            == BST_CHECKED;
    }

    CWnd m_parent;
    CCtrlWnd m_panel;
};

} // namespace

TEST_F(CtrlWndTest, TheControlsLineUpAndWrapInANarrowPanel)
{
    struct Case {
        int cx;
        BOOL bWrapped;
        const char* pszPicture;
    } const cases[] = {
        {800, FALSE, "tools/ctrl-wnd"},
        {150, TRUE, "tools/ctrl-wnd-wrapped"},
    };
    int nWideBottom = 0;
    for (const Case& c : cases) {
        Make(c.cx);
        m_panel.SetDateText("2024/06/14");
        m_panel.RecalcLayout();
        const CRect rcTitle = Place(CTRLWND_TITLE_ID);
        EXPECT_EQ(rcTitle.top, 20);
        EXPECT_NEAR(rcTitle.left + rcTitle.Width() / 2, c.cx / 2, 1) << "the title is centred";
        const CRect rcDate = Place(CTRLWND_DATE_ID);
        EXPECT_EQ(rcDate.top, rcTitle.Height() + 30);
        EXPECT_EQ(rcDate.right, c.cx - 20);
        CString strDate;
        m_panel.GetControl(CTRLWND_DATE_ID)->GetWindowText(strDate);
        EXPECT_STREQ(strDate, LoadResString(60202) + "2024/06/14");
        const std::vector<CRect> line = Line();
        EXPECT_EQ(line[0].left, 20);
        EXPECT_EQ(line[0].top, rcTitle.Height() + rcDate.Height() + 40);
        BOOL bWrapped = FALSE;
        for (size_t i = 1; i < line.size(); ++i) {
            if (line[i].top != line[i - 1].top) {
                bWrapped = TRUE;
                EXPECT_EQ(line[i].left, 20);
                EXPECT_EQ(line[i].top, line[i - 1].top + line[i].Height());
            } else {
                EXPECT_EQ(line[i].left, line[i - 1].right);
            }
            EXPECT_LE(line[i].right, c.cx) << i;
        }
        EXPECT_EQ(bWrapped, c.bWrapped) << c.cx;
        const CRect rcLayout = m_panel.GetLayoutRect();
        EXPECT_EQ(rcLayout.bottom, line.back().bottom + 10);
        EXPECT_EQ(rcLayout.Width(), c.cx);
        if (c.bWrapped) {
            EXPECT_GT(rcLayout.bottom, nWideBottom) << "a wrapped panel needs more height";
        }
        nWideBottom = rcLayout.bottom;
        m_panel.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(m_panel.GetSafeHwnd(), c.pszPicture);
        m_panel.DestroyWindow();
    }
}

TEST_F(CtrlWndTest, FontsSetLaterChangeTheMeasures)
{
    Make(800);
    m_panel.RecalcLayout();
    const int nLabel = Place(CTRLWND_LABEL_ID).Height();
    const int nTitle = Place(CTRLWND_TITLE_ID).Height();
    CFont big;
    ASSERT_TRUE(big.CreatePointFont(240, "DejaVu Sans"));
    m_panel.SetControlFont(&big);
    m_panel.SetTitleFont(NULL);
    CFont empty;
    m_panel.SetTitleFont(&empty);
    m_panel.RecalcLayout();
    EXPECT_GT(Place(CTRLWND_LABEL_ID).Height(), nLabel);
    EXPECT_EQ(Place(CTRLWND_TITLE_ID).Height(), nTitle) << "no font leaves the title's";
    m_panel.SetTitleFont(&big);
    m_panel.RecalcLayout();
    EXPECT_GT(Place(CTRLWND_TITLE_ID).Height(), nTitle);
}

TEST_F(CtrlWndTest, AChoiceSelectsOneButtonAndTellsTheParent)
{
    Make(800);
    EXPECT_EQ(m_panel.GetChoice(), 0);
    EXPECT_TRUE(IsChecked(0));
    CMessageSpy spy(m_parent.GetSafeHwnd());
    m_panel.SendMessage(WM_COMMAND, CTRLWND_FIRST_CHOICE_ID + 2, 0);
    EXPECT_EQ(m_panel.GetChoice(), 2);
    for (int i = 0; i < CTRLWND_CHOICES; ++i)
        EXPECT_EQ(IsChecked(i), i == 2) << i;
    ASSERT_EQ(spy.Count(WM_COMMAND), 1);

    // Tab walks the choices, after the fifth back to the first.
    m_panel.SendMessage(WM_COMMAND, CTRLWND_FIRST_CHOICE_ID, 0);
    spy.Clear();
    std::vector<WPARAM> commands;
    for (int i = 0; i < 5; ++i) {
        MSG msg = {};
        msg.hwnd = m_panel.GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = VK_TAB;
        EXPECT_FALSE(m_panel.PreTranslateMessage(&msg)) << "the key goes on";
        EXPECT_EQ(m_panel.GetChoice(), (i + 1) % 5);
        EXPECT_TRUE(IsChecked((i + 1) % 5));
    }
    for (const CSpiedMessage& m : spy.Messages()) {
        if (m.message == WM_COMMAND) {
            commands.push_back(m.wParam);
            EXPECT_EQ(m.lParam, 0);
        }
    }
    EXPECT_EQ(commands, (std::vector<WPARAM> {3204, 3205, 3206, 3207, 3203}));
}

TEST_F(CtrlWndTest, ThePrintShowsTheBackgroundAndTheTexts)
{
    Make(400);
    m_panel.SetBkColor(RGB(250, 240, 200));
    m_panel.SetTextColor(RGB(10, 20, 30));
    m_panel.RecalcLayout();
    CClientDC screen(&m_panel);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 400, 200));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    m_panel.Print(NULL);
    m_panel.Print(&dc);
    int nText = 0;
    const CRect rcTitle = Place(CTRLWND_TITLE_ID);
    for (int y = rcTitle.top; y < rcTitle.bottom; ++y)
        for (int x = rcTitle.left; x < rcTitle.right; ++x)
            nText += dc.GetPixel(x, y) != RGB(250, 240, 200) ? 1 : 0;
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(250, 240, 200));
    EXPECT_GT(nText, 0) << "the title is drawn";
    dc.SelectObject(pOld);
}
