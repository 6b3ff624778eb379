/*
 * Opens CStartMessageDlg modeless and checks its place on screen, the layout of its page and
 * Cancel button, and which content it shows. Text and address are set before Create, since the
 * page is filled while the window is being made. Sizes are compared in client coordinates through
 * the two helpers of the fixture.
 */
#include "trade/StartMessageDlg.h"

#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

class StartMessageDlgTest : public CLanguagePackDesktop {
protected:
    static CRect WindowRect(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }
    // GetWindowRect answers in screen coordinates, so the result is moved into the parent's client
    // area. The control must exist, as the pointer is used unchecked.
    static CRect ChildRect(CWnd& parent, int nID)
    {
        CRect rect;
        parent.GetDlgItem(nID)->GetWindowRect(&rect);
        parent.ScreenToClient(&rect);
        return rect;
    }
};

} // namespace

// 0 x 0 keeps the template's size; either way the window is topmost in the
// top-left corner with the page over the Cancel button.
TEST_F(StartMessageDlgTest, OpensTopmostInTheCornerAtItsSize)
{
    for (const CSize size : {CSize(0, 0), CSize(480, 300)}) {
        CStartMessageDlg dialog(NULL, size.cx, size.cy);
        dialog.SetHtmlText("<p>hello</p>");
        ASSERT_TRUE(dialog.Create(CStartMessageDlg::IDD, NULL));
        const CRect rect = WindowRect(dialog);
        EXPECT_EQ(rect.TopLeft(), CPoint(0, 0));
        if (size.cx != 0) {
            EXPECT_EQ(rect.Size(), size);
        }
        EXPECT_NE(dialog.GetExStyle() & WS_EX_TOPMOST, 0u);
        EXPECT_TRUE(dialog.IsWindowVisible());
        CRect rcClient;
        dialog.GetClientRect(&rcClient);
        const CRect rcHtml = ChildRect(dialog, 235);
        const CRect rcCancel = ChildRect(dialog, IDCANCEL);
        EXPECT_EQ(rcHtml.left, 7);
        // The page keeps 7 pixels on both sides, and the button lines up with its right edge, 9
        // pixels below it.
        EXPECT_EQ(rcHtml.right, rcClient.right - 7);
        EXPECT_EQ(rcCancel.right, rcHtml.right);
        EXPECT_EQ(rcCancel.top, rcHtml.bottom + 9);
        if (size.cx != 0) {
            // Lets the page paint before the picture is taken.
            PumpUntilIdle();
            SaveWindowPng(dialog.GetSafeHwnd(), "trade/start-message");
        }

        // Laid out for a width of 0, the page would end at -7, left of where it begins.
        dialog.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(0, 0));
        EXPECT_EQ(ChildRect(dialog, 235), rcHtml) << "a zero size is ignored";
        dialog.SetWindowPos(NULL, 0, 0, 520, 360, SWP_NOMOVE | SWP_NOZORDER);
        dialog.GetClientRect(&rcClient);
        // A real resize moves the controls along, so the right margin is 7 again at the new width.
        EXPECT_EQ(ChildRect(dialog, IDCANCEL).right, rcClient.right - 7);
        dialog.DestroyWindow();
    }
}

// The HTML text wins over an address; an address that is no web page is
// never opened.
TEST_F(StartMessageDlgTest, ShowsItsTextFirstAndOpensOnlyWebAddresses)
{
    CStartMessageDlg dialog(NULL, 0, 0);
    dialog.SetUrl("ftp://broker.example/start.htm");
    dialog.SetHtmlText("");
    ASSERT_TRUE(dialog.Create(CStartMessageDlg::IDD, NULL));
    ASSERT_NE(dialog.GetHtmlWnd().GetHtmlCtrl(), nullptr);
    // Find gives -1 when the text is absent; the host name would show up if the address had
    // reached the page.
    EXPECT_EQ(dialog.GetHtmlWnd().GetHtmlCtrl()->GetHTML().Find("broker"), -1) << "ftp: is refused";
    dialog.DestroyWindow();

    CStartMessageDlg both(NULL, 0, 0);
    both.SetUrl("https://broker.example/start.htm");
    both.SetHtmlText("<p>text wins</p>");
    ASSERT_TRUE(both.Create(CStartMessageDlg::IDD, NULL));
    EXPECT_GE(both.GetHtmlWnd().GetHtmlCtrl()->GetHTML().Find("text wins"), 0);
    both.DestroyWindow();
}
