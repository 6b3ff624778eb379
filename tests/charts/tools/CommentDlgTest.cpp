/*
 * Runs the real comment dialog over a pane with one stored comment and operates its controls from
 * a callback while the modal loop is up. Changes go from a control through the dialog to the tool,
 * which writes them into the pane's record, so the tests compare the dialog's getters with
 * Tools()[0]. What belongs to the open dialog is copied into locals inside the callback and
 * checked after the dialog has closed.
 */
#include "base/ColorSet.h"
#include "charts/tools/CommentDlg.h"
#include "charts/tools/CommentTool.h"
#include "outside/muUI/MyXTColorPopup.h"
#include "platform/user/KeyboardLayout.h"
#include "tests/charts/tools/DialogStep.h"
#include "tests/charts/tools/LineHost.h"

#include <gtest/gtest.h>

namespace {

// Puts a comment, tool 19, into the pane before each test. It is the only record, so the index 0
// given to the dialog in Open refers to it.
class CommentDlgTest : public CToolHostTest {
protected:
    void SetUp() override
    {
        CToolHostTest::SetUp();
        CToolRecord rec;
        rec.nToolID = 19;
        rec.strSubChart = "2";
        rec.text.strText = "note";
        m_pHost->m_item.AddTool(rec);
    }
    // An edit of the pane's one comment, its dialog previewing through the tool.
    void Open(CCommentDlg& dlg)
    {
        dlg.SetText("note");
        dlg.SetPrompting(FALSE);
        dlg.SetRecordIndex(0);
        dlg.SetHostWnd(m_pHost);
        dlg.SetTool(dynamic_cast<CCommentTool*>(m_pMgr->GetTool(19).get()));
    }
    // Sends the command as the control itself would, with its handle in LPARAM. SendMessage
    // returns after the handler has run, so the effect can be read on the next line.
    static void Click(HWND hDlg, UINT nID, UINT nCode = BN_CLICKED)
    {
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
    }
    static BOOL Pressed(CToolBar* pBar, UINT nID)
    {
        // GetButtonStyle takes a position and not a command, hence the conversion.
        return (pBar->GetButtonStyle(pBar->CommandToIndex(nID)) & TBBS_CHECKED) != 0;
    }
};

} // namespace

TEST_F(CommentDlgTest, StyleButtonsToggleTheirBitAndAnActiveAlignmentGoesBackToLeft)
{
    CCommentDlg dlg(m_pFrame);
    Open(dlg);
    BOOL bItalic = FALSE;
    BOOL bBold = TRUE;
    BOOL bRight = FALSE;
    RunDialogStep(dlg, [&](HWND hDlg) {
        Click(hDlg, CCommentDlg::ID_BOLD);
        Click(hDlg, CCommentDlg::ID_BOLD);
        // Bold and then bold again cancel out; the button after it sets the bit of value 2, so the
        // style ends as 2.
        Click(hDlg, CCommentDlg::ID_BOLD + 1);
        Click(hDlg, CCommentDlg::ID_ALIGN_RIGHT);
        bRight = Pressed(dlg.GetAlignBar(), CCommentDlg::ID_ALIGN_RIGHT);
        bItalic = Pressed(dlg.GetStyleBar(), CCommentDlg::ID_BOLD + 1);
        bBold = Pressed(dlg.GetStyleBar(), CCommentDlg::ID_BOLD);
        ::RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hDlg, "charts/tools/comment-dialog");
        // The second click on the active alignment does not leave it pressed but returns to left,
        // which is 0.
        Click(hDlg, CCommentDlg::ID_ALIGN_RIGHT);
        Click(hDlg, IDCANCEL);
    });
    EXPECT_TRUE(bRight);
    EXPECT_TRUE(bItalic);
    EXPECT_FALSE(bBold) << "bold twice is no bold";
    EXPECT_EQ(dlg.GetStyle(), 2);
    EXPECT_EQ(dlg.GetAlign(), 0);
    // The dialog ended with IDCANCEL, yet the record keeps the previewed style: the dialog does
    // not take its previews back itself.
    EXPECT_EQ(Tools()[0].text.nStyle, 2) << "each change is shown on the chart";
    EXPECT_EQ(Tools()[0].text.nAlign, 0);
}

TEST_F(CommentDlgTest, AChosenSizeIsShownOnTheChartAtOnce)
{
    CCommentDlg dlg(m_pFrame);
    Open(dlg);
    int nShown = 0;
    std::function<void(HWND)> choose = [&](HWND hDlg) {
        // Selecting by message sends no notification to the parent, so the CBN_SELENDOK of a
        // user's choice follows by hand. A start of -1 searches the list from its beginning.
        CWnd::FromHandle(hDlg)->SendDlgItemMessage(CCommentDlg::IDC_FONT_SIZE, CB_SELECTSTRING, static_cast<WPARAM>(-1),
            reinterpret_cast<LPARAM>("20"));
        Click(hDlg, CCommentDlg::IDC_FONT_SIZE, CBN_SELENDOK);
        MSG msg;
        // Empties the queue before the record is read, so that work posted by the choice is done
        // by then.
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        nShown = Tools()[0].text.nSize;
        Click(hDlg, IDOK);
    };
    EXPECT_EQ(RunDialogStep(dlg, choose), IDOK);
    EXPECT_EQ(nShown, 20);
    EXPECT_EQ(dlg.GetFontSize(), 20);
    EXPECT_EQ(dlg.GetText(), "note");
}

TEST_F(CommentDlgTest, TheColourPopupStaysInsideTheDialogAndItsPickColoursTheText)
{
    CCommentDlg dlg(m_pFrame);
    Open(dlg);
    CRect rcPopup;
    CRect rcDialog;
    COLORREF palette[64] = {};
    m_pFrame->GetColorSet()->LoadSelectSymbolColors(64, palette, 0);
    RunDialogStep(dlg, [&](HWND hDlg) {
        // FromHandlePermanent finds only an object already attached to the window. FromHandle
        // could give a temporary plain CWnd, on which the cast below would fail.
        CWnd* pWnd = CWnd::FromHandlePermanent(::GetDlgItem(hDlg, CCommentDlg::IDC_COLOR));
        auto* pButton = dynamic_cast<CCommentColorBtn*>(pWnd);
        ASSERT_NE(pButton, nullptr);
        auto* pPopup = dynamic_cast<CMyXTColorPopup*>(pButton->ShowColorPopup());
        ASSERT_NE(pPopup, nullptr);
        // Both rectangles are taken while the popup is still open, before the pick.
        pPopup->GetWindowRect(&rcPopup);
        ::GetWindowRect(hDlg, &rcDialog);
        // Cell 3 carries the colour at index 2 of the palette, so the cells count one ahead of the
        // palette.
        const CPoint pt = pPopup->GetCellRect(3).CenterPoint();
        pPopup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        pPopup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        Click(hDlg, IDOK);
    });
    EXPECT_LE(rcPopup.right, rcDialog.right);
    EXPECT_EQ(dlg.GetTextColor(), palette[2]);
    EXPECT_EQ(static_cast<COLORREF>(Tools()[0].text.crText), palette[2]);
}

TEST_F(CommentDlgTest, AScrollOfTheTextBoxRefreshesWithoutAPreview)
{
    CCommentDlg dlg(m_pFrame);
    Open(dlg);
    BOOL bHooked = FALSE;
    CString strShown;
    RunDialogStep(dlg, [&](HWND hDlg) {
        // The hook exists only while the dialog is open; it is asked for again after the close.
        bHooked = dlg.IsScrollHooked();
        // What the chart shows now: a preview would write the dialog's text over it.
        CToolRecord rec = Tools()[0];
        rec.text.strText = "elsewhere";
        m_pHost->m_item.ReplaceTool(0, rec);
        ::SendMessage(::GetDlgItem(hDlg, CCommentDlg::IDC_TEXT), WM_VSCROLL, SB_LINEDOWN, 0);
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        // Read before the cancel, so that only the scroll can have changed the record.
        strShown = Tools()[0].text.strText;
        Click(hDlg, IDCANCEL);
    });
    EXPECT_TRUE(bHooked);
    EXPECT_FALSE(dlg.IsScrollHooked());
    EXPECT_EQ(strShown, "elsewhere");
}

TEST_F(CommentDlgTest, OkOnThePromptIsAnEmptyTextAndClosingLeavesTheUSLayout)
{
    // Another layout is made active first, or the check at the end could pass without the dialog
    // having changed anything.
    LoadKeyboardLayout("00000404", KLF_ACTIVATE);
    // Open is not used here: without SetPrompting(FALSE) and a text of its own the dialog starts
    // on its prompt, and OK on the untouched prompt counts as no text.
    CCommentDlg dlg(m_pFrame);
    dlg.SetHostWnd(m_pHost);
    BOOL bStillOpen = FALSE;
    const INT_PTR nResult = RunDialogStep(dlg, [&](HWND hDlg) {
        Click(hDlg, IDOK);
        bStillOpen = ::IsWindow(hDlg);
        Click(hDlg, IDCANCEL);
    });
    EXPECT_TRUE(bStillOpen) << "an empty text keeps the dialog open";
    EXPECT_EQ(nResult, IDCANCEL);
    char szLayout[KL_NAMELENGTH] = {};
    ASSERT_TRUE(GetKeyboardLayoutName(szLayout));
    EXPECT_STREQ(szLayout, CCommentDlg::CLOSING_LAYOUT);
}
