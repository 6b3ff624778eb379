/*
 * Works the colour dialog from inside its modal loop. Each test installs a responder that is
 * called with the dialog's window, presses swatches and buttons as a user would and ends the
 * dialog, after which the test checks the returned colour and the custom slots. The responder has
 * to be in place before the dialog opens, since the opening call does not return until it is
 * closed.
 */
#include "platform/mfc/ColorDialog.h"

#include "platform/controls/ButtonControl.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Input.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ColorDialogTest : public CHeadlessDesktop {};

LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}

// The centre of a swatch of a grid.
LPARAM SwatchCentre(int top, int index)
{
    // A row holds eight swatches, so index 9 is column 1 of row 1. Half a swatch is added each way
    // to reach the centre.
    return At(kZulColorGridLeft + (index % 8) * kZulSwatchWidth + kZulSwatchWidth / 2,
        top + (index / 8) * kZulSwatchHeight + kZulSwatchHeight / 2);
}

// Sends what a clicked button sends to its parent. SendMessage returns after the dialog has
// handled it, so the next step sees the effect.
void Press(HWND dialog, int id)
{
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

TEST_F(ColorDialogTest, ABasicSwatchOrTheRgbEditsGiveTheColourAndAddFillsACustomSlot)
{
    COLORREF custom[16];
    // White marks the slots that stay unused, as slot 2 shows at the end.
    std::fill(custom, custom + 16, RGB(255, 255, 255));
    CHOOSECOLOR cc = {};
    cc.lStructSize = sizeof(cc);
    cc.lpCustColors = custom;
    cc.rgbResult = RGB(1, 2, 3);
    // CC_RGBINIT makes rgbResult the starting colour, and CC_FULLOPEN shows the edits from the
    // start.
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        HWND dialog = request.hwnd;
        char red[8] = {};
        GetWindowText(GetDlgItem(dialog, COLOR_RED), red, sizeof(red));
        EXPECT_STREQ(red, "1");
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, COLOR_BLUE)));
        // The second swatch of the second row is yellow.
        SendMessage(dialog, WM_LBUTTONDOWN, MK_LBUTTON, SwatchCentre(kZulBasicColorsTop, 9));
        Press(dialog, COLOR_ADD);
        // Red keeps the 255 of the yellow swatch and 300 is cut to 255, so with blue 64 the second
        // slot gets 255, 255, 64.
        SetWindowText(GetDlgItem(dialog, COLOR_GREEN), "300");
        SetWindowText(GetDlgItem(dialog, COLOR_BLUE), "64");
        Press(dialog, COLOR_ADD);
        Press(dialog, IDOK);
        return false;
    });
    ASSERT_TRUE(ChooseColor(&cc));
    EXPECT_EQ(cc.rgbResult, RGB(255, 255, 64));
    EXPECT_EQ(custom[0], RGB(255, 255, 0));
    EXPECT_EQ(custom[1], RGB(255, 255, 64));
    EXPECT_EQ(custom[2], RGB(255, 255, 255));
}

TEST_F(ColorDialogTest, CColorDialogStartsHalfOpenPicksACustomSwatchAndCancelKeepsTheColour)
{
    // These slots are shared by the dialogs of this class, so the colour is there before the
    // dialog is made.
    CColorDialog::GetSavedCustomColors()[3] = RGB(10, 20, 30);
    {
        // The inner block ends this dialog and its responder before the second pair is set up.
        CColorDialog dlg(RGB(0, 0, 255));
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(request.hwnd, COLOR_RED)));
            SendMessage(request.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, SwatchCentre(kZulCustomColorsTop, 3));
            Press(request.hwnd, IDOK);
            return false;
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetColor(), RGB(10, 20, 30));
    }
    CColorDialog dlg(RGB(0, 0, 255), CC_PREVENTFULLOPEN);
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(request.hwnd, COLOR_MIX)));
        // A swatch is picked first, so that the cancel has a choice to discard.
        SendMessage(request.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, SwatchCentre(kZulBasicColorsTop, 0));
        Press(request.hwnd, IDCANCEL);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetColor(), RGB(0, 0, 255));
    // Zero marks a plain cancel; a failure of the dialog would leave an error code.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

} // namespace
