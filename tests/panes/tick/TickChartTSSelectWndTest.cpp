/*
 * Builds the option selector inside a tick pane and checks its row layout, the choices it posts,
 * and its colours with and without a colour set. Tests get a selector from CreateSelector, which
 * also files it in m_selectors for TearDown to destroy, then read control positions through
 * ControlRects or an off-screen pixel through DrawnPixel. The layout checks index the rectangles
 * in the order of kControlIDs, so that table and the numbers in the tests must change together.
 * Clicks go to a control's own window, and a CChoiceRecorder collects the choices that come out.
 */
#include "panes/tick/TickChartTSSelectWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Layout order: a title at 0, its six options at 1 to 6, the second title at 7, its three options
// at 8 to 10. An option's index in its group is its ID less the group's first ID, so 1104 is 1104
// - 1101 = 3.
const UINT kControlIDs[] = {1141, 1101, 1102, 1103, 1104, 1105, 1106, 1142, 1107, 1108, 1109};
const int kControls = 11;
const COLORREF kUntouched = RGB(1, 2, 3);

// The notify window: the choices posted to it, in turn.
class CChoiceRecorder : public CWnd {
public:
    std::vector<std::pair<UINT, WPARAM>> m_choices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message tells the group, 0x800 for the first and 0x801 for the second, and wParam is
        // the option's index in it. Recorded messages still go on to the base class.
        if (message == 0x800 || message == 0x801)
            m_choices.emplace_back(message, wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class TickChartTSSelectWndTest : public CTickQuoteBoardDesktop {
protected:
    void SetUp() override
    {
        CTickQuoteBoardDesktop::SetUp();
        ASSERT_NE(Open("2330.TW", 900, 400), nullptr);
        m_pBoard->ShowWindow(SW_HIDE);
        // Above the main window's own children, where clicks reach it.
        ::SetWindowPos(m_pPane->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    void TearDown() override
    {
        // A test may already have destroyed a selector's window, which leaves its object here with
        // a null handle. The windows go before their objects, and both before the base class
        // cleans up.
        for (auto& pSelector : m_selectors)
            if (pSelector->GetSafeHwnd() != NULL)
                pSelector->DestroyWindow();
        m_selectors.clear();
        CTickQuoteBoardDesktop::TearDown();
    }
    // A selector made as a host would make it: by its run-time class, in a tick pane.
    CTickChartTSSelectWnd* CreateSelector(CWnd* pParent, CRect rc)
    {
        CRuntimeClass* pClass = CRuntimeClass::FromName("CTickChartTSSelectWnd");
        // EXPECT with a plain return, because gtest's ASSERT macros return void and cannot stand
        // in a function that has a result.
        EXPECT_NE(pClass, nullptr);
        if (pClass == nullptr)
            return nullptr;
        auto* pSelector = dynamic_cast<CTickChartTSSelectWnd*>(pClass->CreateObject());
        EXPECT_NE(pSelector, nullptr);
        if (pSelector == nullptr)
            return nullptr;
        // Owned before Create is called, so the object is freed even when its window cannot be
        // made.
        m_selectors.emplace_back(pSelector);
        if (!pSelector->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rc, pParent, 0x7F10))
            return nullptr;
        PumpUntilIdle();
        return pSelector;
    }
    static CRect ControlRect(CWnd* pSelector, int i)
    {
        CRect rc;
        // GetWindowRect answers in screen coordinates; converted to the selector's client area,
        // the result does not depend on where the pane stands.
        pSelector->GetDlgItem(static_cast<int>(kControlIDs[i]))->GetWindowRect(&rc);
        pSelector->ScreenToClient(&rc);
        return rc;
    }
    static std::vector<CRect> ControlRects(CWnd* pSelector)
    {
        std::vector<CRect> rects;
        for (int i = 0; i < kControls; ++i)
            rects.push_back(ControlRect(pSelector, i));
        return rects;
    }
    void Resize(CWnd* pSelector, int cx, int cy)
    {
        pSelector->MoveWindow(0, 0, cx, cy, TRUE);
        PumpUntilIdle();
    }
    // A pixel of what Draw leaves on a surface filled with kUntouched.
    static COLORREF DrawnPixel(CTickChartTSSelectWnd* pSelector)
    {
        CClientDC screen(pSelector);
        CDC dc;
        CBitmap bitmap;
        // A new memory DC holds a 1 by 1 monochrome bitmap, so the new bitmap takes its format
        // from the screen DC to keep colours.
        if (!dc.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, 16, 16))
            return CLR_INVALID;
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 16, 16, kUntouched);
        pSelector->Draw(&dc);
        // This pixel lies in the margin, left of the first control at x = 6.
        const COLORREF crPixel = dc.GetPixel(2, 2);
        // The bitmap has to leave the DC before the two are destroyed at the end of the scope.
        dc.SelectObject(pOld);
        return crPixel;
    }
    // The right edge of the widest row, one control after another.
    static int RowRight(const std::vector<CRect>& rects) { return rects.back().right; }

    // Owns the selector objects. Destroying a selector's window does not free its object; erasing
    // it here or TearDown does.
    std::vector<std::unique_ptr<CTickChartTSSelectWnd>> m_selectors;
};

TEST_F(TickChartTSSelectWndTest, AWideWindowHoldsEveryControlInOneRow)
{
    CTickChartTSSelectWnd* pSelector = CreateSelector(m_pPane, CRect(0, 0, 880, 40));
    ASSERT_NE(pSelector, nullptr);
    const std::vector<CRect> rects = ControlRects(pSelector);
    EXPECT_EQ(rects[0].left, 6);
    for (int i = 1; i < kControls; ++i) {
        // The same band, 4 pixels apart, 2 more between the groups.
        EXPECT_EQ(rects[i].left, rects[i - 1].right + (i == 7 ? 6 : 4)) << i;
        EXPECT_GT(rects[i].Width(), 14) << i;
        EXPECT_EQ(rects[i].top, rects[0].top) << i;
    }
    EXPECT_LE(rects.back().right, 880 - 6);
    CButton* pFirst = static_cast<CButton*>(pSelector->GetDlgItem(1101));
    CButton* pSecond = static_cast<CButton*>(pSelector->GetDlgItem(1107));
    // Both groups start with their first option chosen.
    EXPECT_EQ(pFirst->GetCheck(), BST_CHECKED);
    EXPECT_EQ(pSecond->GetCheck(), BST_CHECKED);
    EXPECT_EQ(static_cast<CButton*>(pSelector->GetDlgItem(1102))->GetCheck(), BST_UNCHECKED);
    pSelector->UpdateWindow();
    SaveWindowPng(pSelector->GetSafeHwnd(), "tick/ts-select-wide");
}

TEST_F(TickChartTSSelectWndTest, ANarrowWindowStandsOneControlARow)
{
    // Less a margin of 6 at the top and bottom, 264 pixels remain, 24 for each of the 11 rows. At
    // 40 pixels wide, no two controls fit side by side.
    const int nHeight = 11 * 24 + 12;
    CTickChartTSSelectWnd* pSelector = CreateSelector(m_pPane, CRect(0, 0, 40, nHeight));
    ASSERT_NE(pSelector, nullptr);
    const std::vector<CRect> rects = ControlRects(pSelector);
    const int nRowHeight = (nHeight - 12) / 11;
    for (int i = 0; i < kControls; ++i) {
        EXPECT_EQ(rects[i].left, 6) << i;
        // Each in the middle of its own row.
        const int nMiddle = 6 + i * nRowHeight + nRowHeight / 2;
        // Row 0 has its middle at 6 + 0 + 12 = 18, row 10 at 6 + 240 + 12 = 258.
        EXPECT_LE(rects[i].top, nMiddle) << i;
        EXPECT_GE(rects[i].bottom, nMiddle - 1) << i;
    }
    pSelector->UpdateWindow();
    SaveWindowPng(pSelector->GetSafeHwnd(), "tick/ts-select-narrow");
}

TEST_F(TickChartTSSelectWndTest, ShrinkingMovesWhatNoLongerFitsToTheNextRow)
{
    CTickChartTSSelectWnd* pSelector = CreateSelector(m_pPane, CRect(0, 0, 880, 60));
    ASSERT_NE(pSelector, nullptr);
    const std::vector<CRect> wide = ControlRects(pSelector);
    // The last option one pixel short of room: it alone goes to the next row.
    Resize(pSelector, RowRight(wide) + 6 - 1, 60);
    // A control needs its right edge plus the margin of 6. If the last option ended at 700, a
    // width of 706 would hold it and 705 sends it down.
    std::vector<CRect> rects = ControlRects(pSelector);
    EXPECT_EQ(rects[10].left, 6);
    EXPECT_GT(rects[10].top, rects[9].top);
    EXPECT_EQ(rects[9].left, wide[9].left);
    // The second title short of room: it starts the next row, its options after it.
    Resize(pSelector, wide[7].right + 6 - 1, 60);
    rects = ControlRects(pSelector);
    EXPECT_EQ(rects[7].left, 6);
    // Option 6 is the last of the first group and stays in place, so option 8 being lower shows
    // that it went down with its title.
    EXPECT_GT(rects[8].top, rects[6].top);
    EXPECT_EQ(rects[8].left, rects[7].right + 4);
    EXPECT_EQ(rects[6].left, wide[6].left);
    // A size with no width or height leaves the controls where they are.
    pSelector->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(0, 60));
    // Only the message is sent and the window keeps its real size, so it is the handler that must
    // ignore a zero in either half of lParam.
    pSelector->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 0));
    const std::vector<CRect> after = ControlRects(pSelector);
    for (int i = 0; i < kControls; ++i)
        EXPECT_EQ(after[i], rects[i]) << i;
}

TEST_F(TickChartTSSelectWndTest, EveryClickIsPostedWithTheOptionsIndex)
{
    CTickChartTSSelectWnd* pSelector = CreateSelector(m_pPane, CRect(0, 150, 880, 190));
    ASSERT_NE(pSelector, nullptr);
    // Without a notify window a click only changes the choice.
    CWnd* pOption = pSelector->GetDlgItem(1104);
    Click(pOption->GetSafeHwnd(), 4, 4);
    PumpUntilIdle();
    EXPECT_EQ(pSelector->GetFirstSel(), 3);
    CChoiceRecorder recorder;
    // Created after the click on 1104, so that choice cannot be among those recorded. A window
    // need not be visible to receive posted messages.
    ASSERT_TRUE(recorder.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 1, 1), m_pFrame, 0x7F11));
    EXPECT_TRUE(pSelector->SetNotifyWnd(recorder.GetSafeHwnd()));
    for (UINT nID : {1103u, 1107u, 1107u}) {
        Click(pSelector->GetDlgItem(static_cast<int>(nID))->GetSafeHwnd(), 4, 4);
        // Apart enough not to make a double click.
        AdvanceTime(1000);
    }
    // 1103 is index 2 of the first group and 1107 index 0 of the second. The repeated click on
    // 1107 changes nothing but is posted all the same.
    const std::vector<std::pair<UINT, WPARAM>> expected = {{0x800, 2}, {0x801, 0}, {0x801, 0}};
    EXPECT_EQ(recorder.m_choices, expected);
    EXPECT_EQ(pSelector->GetFirstSel(), 2);
    EXPECT_EQ(pSelector->GetSecondSel(), 0);
    // Choosing 1103 must also clear 1104, the choice before it.
    EXPECT_EQ(static_cast<CButton*>(pSelector->GetDlgItem(1103))->GetCheck(), BST_CHECKED);
    EXPECT_EQ(static_cast<CButton*>(pSelector->GetDlgItem(1104))->GetCheck(), BST_UNCHECKED);
    recorder.DestroyWindow();
}

TEST_F(TickChartTSSelectWndTest, ColoursComeFromTheMainWindowsSet)
{
    CTickChartTSSelectWnd* pFirst = CreateSelector(m_pPane, CRect(0, 0, 880, 40));
    CTickChartTSSelectWnd* pSecond = CreateSelector(m_pPane, CRect(0, 40, 880, 80));
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    CColorSet* pColors = GetColorSetOf(m_pPane);
    ASSERT_NE(pColors, nullptr);
    // Sends the request a control makes of its parent before painting. The answer is the
    // background brush, while the text colour is set on the DC passed in, so it is read back
    // before dc is released.
    auto request = [](CWnd* pSelector) {
        CClientDC dc(pSelector);
        const HBRUSH hBrush = reinterpret_cast<HBRUSH>(pSelector->SendMessage(WM_CTLCOLORSTATIC,
            reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(pSelector->GetDlgItem(1101)->GetSafeHwnd())));
        return std::make_pair(hBrush, ::GetTextColor(dc.GetSafeHdc()));
    };
    const auto first = request(pFirst);
    ASSERT_NE(first.first, nullptr);
    EXPECT_EQ(first.second, pColors->GetColor(21));
    // One selector gone takes the shared brush with it; the other's next request makes a new one.
    pFirst->DestroyWindow();
    // The first selector made is at the front. Erasing it deletes the object, so pFirst must not
    // be used from here on.
    m_selectors.erase(m_selectors.begin());
    const auto second = request(pSecond);
    ASSERT_NE(second.first, nullptr);
    // A deleted brush's handle would give 0 here, so this catches a selector that still hands out
    // the brush destroyed with the other.
    ASSERT_EQ(::GetObjectType(second.first), static_cast<DWORD>(OBJ_BRUSH));
    LOGBRUSH lb = {};
    ASSERT_NE(::GetObject(second.first, sizeof(lb), &lb), 0);
    EXPECT_EQ(lb.lbColor, pColors->GetColor(20));
    // The background in colour 20, the controls to be painted over it.
    pSecond->UpdateWindow();
    EXPECT_EQ(DrawnPixel(pSecond), pColors->GetColor(20));
    // With the background freshly laid, the option must be left with an area to repaint.
    EXPECT_TRUE(::GetUpdateRect(pSecond->GetDlgItem(1101)->GetSafeHwnd(), NULL, FALSE));
}

TEST_F(TickChartTSSelectWndTest, WithoutAColourSetDrawLeavesTheSurface)
{
    // The pane stands in a plain window instead of the main window, so the selector finds no
    // colour set.
    HWND hPlain = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 900, 100);
    ASSERT_NE(hPlain, nullptr);
    auto* pPane = new CBoardTestPane;
    pPane->m_data.SetFontSize(14);
    ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 100), CWnd::FromHandle(hPlain), 1));
    CTickChartTSSelectWnd* pSelector = CreateSelector(pPane, CRect(0, 0, 880, 40));
    ASSERT_NE(pSelector, nullptr);
    ASSERT_EQ(GetColorSetOf(pSelector), nullptr);
    pSelector->UpdateWindow();
    // Finishes pending paints first; an update region left over from creation would otherwise be
    // taken for one made by Draw.
    PumpUntilIdle();
    EXPECT_EQ(DrawnPixel(pSelector), kUntouched);
    // Without colours, Draw must not ask the controls to repaint either.
    for (UINT nID : kControlIDs)
        EXPECT_FALSE(::GetUpdateRect(pSelector->GetDlgItem(static_cast<int>(nID))->GetSafeHwnd(), NULL, FALSE)) << nID;
    // Windows are destroyed from the inside out. The selector's object stays in m_selectors until
    // TearDown.
    pSelector->DestroyWindow();
    pPane->DestroyWindow();
    ::DestroyWindow(hPlain);
}

} // namespace
