/*
 * Runs the tool colour dialog over the main window and checks its two colour pickers, first with
 * nothing preset, then with preset colours, other defaults and a disabled fill. Run lets the step
 * drive the live dialog and afterwards has GetColors write the result into the caller's style. The
 * second test makes its choice with mouse messages sent to the picker's popup and compares the
 * result with the palette loaded from the frame's colour set.
 */
#include "charts/tools/ToolColorDlg.h"

#include "base/ColorSet.h"
#include "outside/muUI/MyXTColorPopup.h"
#include "tests/charts/tools/DialogStep.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ToolColorDlgTest : public CMainFrameFixture {
protected:
    // Runs the dialog over the main window; step acts on it and ends it.
    INT_PTR Run(CToolColorDlg& dlg, CToolLineStyle* pStyle, const std::function<void(HWND)>& step)
    {
        const INT_PTR nResult = RunDialogStep(dlg, step);
        dlg.GetColors(*pStyle);
        return nResult;
    }
    static CXTColorPicker* Picker(HWND hDlg, int nID)
    {
        // FromHandlePermanent finds only windows that an MFC object is attached to, and the
        // downcast gives NULL for another class, so this returns the dialog's own picker object
        // and no temporary wrapper.
        return DYNAMIC_DOWNCAST(CXTColorPicker, CWnd::FromHandlePermanent(::GetDlgItem(hDlg, nID)));
    }
    static void Close(HWND hDlg, int nID) { ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
};

} // namespace

TEST_F(ToolColorDlgTest, WithoutPresetsLineIsRedAndFillGreenAsTheirDefaults)
{
    CToolColorDlg dlg(m_pFrame);
    // The zero colours differ from both results, so the last check sees them replaced: 65280 is
    // green in crFill and 255 is red in crLine.
    CToolLineStyle style{3, 2, 0, 0};
    COLORREF colors[4] = {};
    BOOL bFillEnabled = FALSE;
    EXPECT_EQ(Run(dlg, &style,
                  [&](HWND hDlg) {
                      colors[0] = Picker(hDlg, CToolColorDlg::IDC_LINE)->GetColor();
                      colors[1] = Picker(hDlg, CToolColorDlg::IDC_LINE)->GetDefaultColor();
                      colors[2] = Picker(hDlg, CToolColorDlg::IDC_FILL)->GetColor();
                      colors[3] = Picker(hDlg, CToolColorDlg::IDC_FILL)->GetDefaultColor();
                      bFillEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, CToolColorDlg::IDC_FILL));
                      Close(hDlg, IDOK);
                  }),
        IDOK);
    EXPECT_EQ(colors[0], RGB(255, 0, 0));
    EXPECT_EQ(colors[1], RGB(255, 0, 0));
    EXPECT_EQ(colors[2], RGB(0, 255, 0));
    EXPECT_EQ(colors[3], RGB(0, 255, 0));
    EXPECT_TRUE(bFillEnabled);
    EXPECT_EQ(style, (CToolLineStyle{3, 2, 65280, 255})) << "pen style and width stay";
}

TEST_F(ToolColorDlgTest, APaletteChoiceComesBackAndAGreyedFillStaysAsPreset)
{
    CToolColorDlg dlg(m_pFrame);
    // crFill comes third and crLine fourth in the initializer, so the preset fill is RGB(7, 7, 7)
    // and the preset line RGB(0, 0, 9).
    CToolLineStyle style{0, 1, static_cast<int>(RGB(7, 7, 7)), static_cast<int>(RGB(0, 0, 9))};
    dlg.SetColors(style);
    dlg.SetDefaultColors(RGB(1, 1, 1), RGB(2, 2, 2));
    dlg.EnableFillColor(FALSE);
    COLORREF palette[CMuColorPicker::PALETTE_COLORS] = {};
    m_pFrame->GetColorSet()->LoadSelectSymbolColors(CMuColorPicker::PALETTE_COLORS, palette, 0);
    int nCells = 0;
    BOOL bLabelEnabled = TRUE;
    BOOL bFillEnabled = TRUE;
    EXPECT_EQ(Run(dlg, &style,
                  [&](HWND hDlg) {
                      bLabelEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, CToolColorDlg::IDC_FILL_LABEL));
                      bFillEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, CToolColorDlg::IDC_FILL));
                      CXTColorPicker* pLine = Picker(hDlg, CToolColorDlg::IDC_LINE);
                      pLine->SendMessage(CPM_XT_SHOWPOPUP);
                      // SendMessage returns with the popup open and holding the mouse capture, so
                      // the capture window leads to the popup object.
                      auto* pPopup = dynamic_cast<CMyXTColorPopup*>(CWnd::FromHandlePermanent(::GetCapture()));
                      ASSERT_NE(pPopup, nullptr);
                      nCells = pPopup->GetCellCount();
                      // Cell 0 is the default colour, so cell 6 is entry 5 of the palette.
                      const CPoint pt = pPopup->GetCellRect(6).CenterPoint();
                      pPopup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
                      pPopup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
                      ::RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                      SaveWindowPng(hDlg, "charts/tools/tool-colors");
                      Close(hDlg, IDOK);
                  }),
        IDOK);
    EXPECT_FALSE(bLabelEnabled);
    EXPECT_FALSE(bFillEnabled);
    EXPECT_EQ(nCells, CMuColorPicker::PALETTE_COLORS + 1) << "the default and the colour set's 64";
    EXPECT_EQ(static_cast<COLORREF>(style.crLine), palette[5]);
    EXPECT_EQ(style.crFill, static_cast<int>(RGB(7, 7, 7)));
}
