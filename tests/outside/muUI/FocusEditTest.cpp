/*
 * Checks that an edit control selects its whole text when the focus comes to it, by keyboard or by
 * click, so that typing replaces it. A second edit exists only to take the focus away between the
 * two cases.
 */
#include "outside/muUI/FocusEdit.h"

#include "platform/mfc.h"
#include "platform/mfc/Edit.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

namespace {

class FocusEditTest : public CHeadlessDesktop {};

std::pair<int, int> Selection(const CEdit& edit)
{
    // Starts at -1, which is no valid selection, so a call that fills nothing cannot pass for an
    // empty one.
    int nStart = -1;
    int nEnd = -1;
    edit.GetSel(nStart, nEnd);
    return { nStart, nEnd };
}

} // namespace

TEST_F(FocusEditTest, WhatIsTypedAfterTheFocusComesReplacesTheWholeText)
{
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    CWnd* pParent = CWnd::FromHandle(hParent);
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 60, 100, 80), pParent, 6533));
    CFocusEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 150, 30), pParent, 25108));
    edit.SetWindowText("17250");

    edit.SetFocus();
    PumpUntilIdle();
    EXPECT_EQ(Selection(edit), std::make_pair(0, 5)) << "by the keyboard";

    // The click that brings the focus keeps the selection; the next places the caret.
    other.SetFocus();
    PumpUntilIdle();
    Click(edit.m_hWnd, 3, 5);
    PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    EXPECT_EQ(Selection(edit), std::make_pair(0, 5)) << "by a click";
    // With all five characters selected, the typed one leaves just "9"; a mere caret would have
    // given six characters.
    TypeText(edit.m_hWnd, "9");
    PumpUntilIdle();
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "9");
    // The focus stays in the edit here, so the next click is an ordinary one and must leave an
    // empty selection.
    edit.SetWindowText("17250");
    Click(edit.m_hWnd, 3, 5);
    PumpUntilIdle();
    std::pair<int, int> caret = Selection(edit);
    EXPECT_EQ(caret.first, caret.second) << "a click in the focused edit";

    edit.DestroyWindow();
    other.DestroyWindow();
    DestroyWindow(hParent);
}
