/*
 * Checks which list entries the line style dialog shows for a preset and what it hands back after
 * OK. Each test gives Run a style and a step; Run presets the dialog, lets the step work on the
 * live window, then copies the style out of the dialog object into the caller's variable. The step
 * records what it saw in locals, which the test compares once the dialog has closed.
 */
#include "charts/tools/LineStyleDlg.h"

#include "tests/charts/tools/DialogStep.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class LineStyleDlgTest : public CLanguagePackDesktop {
protected:
    // Runs the dialog with pStyle preset; step acts on it and ends it.
    INT_PTR Run(CToolLineStyle* pStyle, const std::function<void(HWND)>& step)
    {
        CLineStyleDlg dlg(NULL);
        dlg.SetLineStyle(*pStyle);
        const INT_PTR nResult = RunDialogStep(dlg, step);
        dlg.GetLineStyle(*pStyle);
        return nResult;
    }
    static int Selection(HWND hDlg, int nID) { return static_cast<int>(::SendMessage(::GetDlgItem(hDlg, nID), CB_GETCURSEL, 0, 0)); }
    // CB_SETCURSEL does not make a combo box notify its parent, so the CBN_SELCHANGE that a user's
    // choice would cause is sent by hand.
    static void Pick(HWND hDlg, int nID, int nItem)
    {
        ::SendMessage(::GetDlgItem(hDlg, nID), CB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
    }
    static void Close(HWND hDlg, int nID) { ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
};

} // namespace

TEST_F(LineStyleDlgTest, ThePresetIsSelectedAndAPickComesBack)
{
    // The width list starts at 1, so width 4 is entry 3, and picking entry 2 below gives width 3.
    CToolLineStyle style{2, 4, 65280, 255};
    int nStyleSel = -2;
    int nWidthSel = -2;
    EXPECT_EQ(Run(&style,
                  [&](HWND hDlg) {
                      nStyleSel = Selection(hDlg, CLineStyleDlg::IDC_STYLE);
                      nWidthSel = Selection(hDlg, CLineStyleDlg::IDC_WIDTH);
                      Pick(hDlg, CLineStyleDlg::IDC_STYLE, 0);
                      Pick(hDlg, CLineStyleDlg::IDC_WIDTH, 2);
                      ::RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                      SaveWindowPng(hDlg, "charts/tools/line-dialogs");
                      Close(hDlg, IDOK);
                  }),
        IDOK);
    EXPECT_EQ(nStyleSel, 2);
    EXPECT_EQ(nWidthSel, 3);
    EXPECT_EQ(style, (CToolLineStyle{0, 3, 65280, 255})) << "solid, width 3, the colours kept";
}

TEST_F(LineStyleDlgTest, AValueOutsideTheListsShowsNoSelectionAndStaysUnlessPicked)
{
    CToolLineStyle style{7, 9, -1, -1};
    // Starts at -2 because CB_ERR is -1: a step that never ran cannot pass for an empty selection.
    int nStyleSel = -2;
    int nWidthSel = -2;
    EXPECT_EQ(Run(&style,
                  [&](HWND hDlg) {
                      nStyleSel = Selection(hDlg, CLineStyleDlg::IDC_STYLE);
                      nWidthSel = Selection(hDlg, CLineStyleDlg::IDC_WIDTH);
                      Close(hDlg, IDOK);
                  }),
        IDOK);
    EXPECT_EQ(nStyleSel, CB_ERR);
    EXPECT_EQ(nWidthSel, CB_ERR);
    EXPECT_EQ(style, (CToolLineStyle{7, 9, -1, -1}));
}
