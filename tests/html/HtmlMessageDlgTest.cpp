/*
 * Opens the HTML message dialog under a plain owner window and measures the result. HTML text, an
 * address, a title, a size and the button mode are set before the dialog is created, and the
 * layout is then read from the child windows' positions. The dialogs are created without a modal
 * loop, so the test keeps control and destroys them itself.
 */
#include "html/HtmlMessageDlg.h"

#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

class HtmlMessageDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 100, 100, 800, 600, NULL, NULL));
    }
    void TearDown() override
    {
        m_owner.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    // The dialog opened as a run would open it.
    void Open(CHtmlMessageDlg& dlg)
    {
        ASSERT_TRUE(dlg.Create(HTMLMESSAGE_IDD, &m_owner));
        PumpUntilIdle();
    }
    CRect ChildRect(CDialog& dlg, int nID)
    {
        // The position is converted to the dialog's client area, so it can be compared with the
        // client rectangle directly.
        CRect rc;
        dlg.GetDlgItem(nID)->GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
        return rc;
    }

    CWnd m_owner;
};

TEST_F(HtmlMessageDlgTest, HtmlTextWinsOverAnAddressAndTheSizeIsKeptWithoutBoth)
{
    // The height is 0, so the size counts as not given. The width of 420 must then be ignored too
    // and the template's own size kept.
    CHtmlMessageDlg dlg(&m_owner, 420, 0);
    dlg.SetUrl("https://broker.example/notice.html");
    dlg.SetHtml("<p>notice</p>");
    dlg.SetTitle("Notice");
    Open(dlg);
    EXPECT_EQ(dlg.GetShownHtml(), "<p>notice</p>");
    EXPECT_TRUE(dlg.GetShownUrl().IsEmpty());
    ASSERT_NE(dlg.GetHtmlWnd(), nullptr);
    CString strTitle;
    dlg.GetWindowText(strTitle);
    EXPECT_EQ(strTitle, "Notice");
    CRect rcTemplate;
    dlg.GetWindowRect(&rcTemplate);
    EXPECT_NE(rcTemplate.Width(), 420);
    dlg.DestroyWindow();

    CHtmlMessageDlg sized(&m_owner, 420, 300);
    sized.SetUrl("https://broker.example/notice.html");
    Open(sized);
    CRect rc;
    sized.GetWindowRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(420, 300));
    EXPECT_EQ(sized.GetShownUrl(), "https://broker.example/notice.html");
    // Without a title of its own it bears the program's name, as a notice box does.
    CString strProgram;
    strProgram.LoadString(57344);
    sized.GetWindowText(strTitle);
    EXPECT_FALSE(strProgram.IsEmpty());
    EXPECT_EQ(strTitle, strProgram);
    // Centred on its owner.
    CRect rcOwner;
    m_owner.GetWindowRect(&rcOwner);
    // One pixel of play allows for the rounding when widths are halved.
    EXPECT_NEAR(rc.CenterPoint().x, rcOwner.CenterPoint().x, 1);
    // OK left and Cancel right of the middle, the page above them.
    CRect rcClient;
    sized.GetClientRect(&rcClient);
    const CRect rcOK = ChildRect(sized, IDOK);
    // The buttons keep a gap of 24 around the middle. In a client area 400 wide, OK would end at
    // 188 and Cancel would start at 212.
    EXPECT_EQ(rcOK.right, rcClient.Width() / 2 - 12);
    EXPECT_EQ(ChildRect(sized, IDCANCEL).left, rcClient.Width() / 2 + 12);
    // The page ends 14 above the space taken by a button's height, measured from the bottom edge.
    EXPECT_EQ(ChildRect(sized, HTMLMESSAGE_WND_ID).bottom, rcClient.bottom - rcOK.Height() - 14);
    sized.DestroyWindow();
}

TEST_F(HtmlMessageDlgTest, InModeZeroOkStandsAloneInTheMiddle)
{
    CHtmlMessageDlg dlg(&m_owner, 400, 260);
    dlg.SetButtonMode(0);
    Open(dlg);
    // Cancel is hidden but still exists in the dialog, so looking it up gives a window in this
    // mode too.
    EXPECT_FALSE(dlg.GetDlgItem(IDCANCEL)->IsWindowVisible());
    CRect rcClient;
    dlg.GetClientRect(&rcClient);
    const CRect rcOK = ChildRect(dlg, IDOK);
    // The button's own width is halved as well: in a client area 400 wide, a button of 80 would
    // start at 160.
    EXPECT_EQ(rcOK.left, rcClient.Width() / 2 - rcOK.Width() / 2);
    CString strCaption;
    dlg.GetDlgItem(IDOK)->GetWindowText(strCaption);
    CString strExpected;
    strExpected.LoadString(HTMLMESSAGE_OK_TEXT);
    EXPECT_EQ(strCaption, strExpected);
    dlg.DestroyWindow();
}

} // namespace
