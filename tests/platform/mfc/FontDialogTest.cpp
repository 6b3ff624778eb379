/*
 * Works the font dialog through CFontDialog and ChooseFont and checks the LOGFONT and point size
 * that come back. The responder sets controls by message and adds the notifications a user's
 * action would cause, since setting a control by message does not tell the dialog. OK then either
 * closes the dialog or raises a message box, which reaches the same responder.
 */
#include "platform/mfc/FontDialog.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class FontDialogTest : public CHeadlessDesktop {};

// Chooses an entry by its exact text, ignoring case. A failed ASSERT leaves just this helper, so
// the calling responder still goes on.
void Pick(HWND dialog, int id, const char* text)
{
    HWND combo = GetDlgItem(dialog, id);
    LRESULT at = SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    ASSERT_GE(at, 0) << text;
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    // CB_SETCURSEL sends no notification, so the dialog learns of the choice from this message.
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

void Press(HWND dialog, int id)
{
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::string Text(HWND dialog, int id)
{
    char text[64] = {};
    GetWindowText(GetDlgItem(dialog, id), text, sizeof(text));
    return text;
}

TEST_F(FontDialogTest, TheChosenFaceStyleSizeAndEffectsComeBackAsALogFont)
{
    LOGFONT initial = {};
    // A negative height is the character height in pixels, without the leading.
    initial.lfHeight = -16;
    initial.lfWeight = FW_BOLD;
    initial.lfCharSet = 136;
    std::strcpy(initial.lfFaceName, "Arial");
    CFontDialog dlg(&initial);
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        HWND dialog = request.hwnd;
        // 16 pixels at 96 dots an inch are 12 points.
        EXPECT_EQ(Text(dialog, ZUL_IDC_FONTFACE), "Arial");
        EXPECT_EQ(Text(dialog, ZUL_IDC_FONTSTYLE), "Bold");
        EXPECT_EQ(Text(dialog, ZUL_IDC_FONTSIZE), "12");
        // Face comes first, as the styles and sizes on offer may depend on it.
        Pick(dialog, ZUL_IDC_FONTFACE, "新細明體");
        Pick(dialog, ZUL_IDC_FONTSTYLE, "Italic");
        Pick(dialog, ZUL_IDC_FONTSIZE, "18");
        SendMessage(GetDlgItem(dialog, ZUL_IDC_UNDERLINE), BM_SETCHECK, BST_CHECKED, 0);
        // BM_SETCHECK changes the mark silently; the click message reports it to the dialog.
        Press(dialog, ZUL_IDC_UNDERLINE);
        Press(dialog, IDOK);
        return false;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    LOGFONT chosen = {};
    dlg.GetCurrentFont(&chosen);
    EXPECT_STREQ(dlg.GetFaceName(), "新細明體");
    // GetSize counts tenths of a point: 18 points are 180, and at 96 dots an inch 18 * 96 / 72
    // gives the 24 pixels below.
    EXPECT_EQ(dlg.GetSize(), 180);
    EXPECT_EQ(chosen.lfHeight, -24);
    // "Italic" replaces "Bold", so the weight has to fall back to normal.
    EXPECT_EQ(chosen.lfWeight, FW_NORMAL);
    EXPECT_TRUE(dlg.IsItalic());
    EXPECT_TRUE(dlg.IsUnderline());
    EXPECT_FALSE(dlg.IsStrikeOut());
    EXPECT_EQ(chosen.lfCharSet, 136);
    EXPECT_EQ(dlg.m_cf.nFontType, SCREEN_FONTTYPE | ITALIC_FONTTYPE);
}

TEST_F(FontDialogTest, ASizeThatIsNoNumberOrOutOfRangeIsRefused)
{
    LOGFONT lf = {};
    CHOOSEFONT cf = {};
    cf.lStructSize = sizeof(cf);
    cf.lpLogFont = &lf;
    // CF_LIMITSIZE puts nSizeMin and nSizeMax into force. CF_EFFECTS is absent, which is why the
    // underline box must not exist.
    cf.Flags = CF_SCREENFONTS | CF_LIMITSIZE;
    cf.nSizeMin = 8;
    cf.nSizeMax = 20;
    std::vector<CString> boxes;
    int asked = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            boxes.push_back(request.text);
            *result = IDOK;
            return true;
        }
        HWND dialog = request.hwnd;
        EXPECT_EQ(GetDlgItem(dialog, ZUL_IDC_UNDERLINE), nullptr);
        switch (++asked) {
        case 1:
            SetWindowText(GetDlgItem(dialog, ZUL_IDC_FONTSIZE), "big");
            Press(dialog, IDOK);
            // 36 is a number but above the limit of 20, so it draws the second message. Both
            // refusals happen in round one, as each leaves the dialog open.
            SetWindowText(GetDlgItem(dialog, ZUL_IDC_FONTSIZE), "36");
            Press(dialog, IDOK);
            return false;
        default:
            SetWindowText(GetDlgItem(dialog, ZUL_IDC_FONTSIZE), "10.5");
            Press(dialog, IDOK);
            return false;
        }
    });
    ASSERT_TRUE(ChooseFont(&cf));
    EXPECT_EQ(boxes, (std::vector<CString>{"Size must be a number.", "Size must be between 8 and 20 points."}));
    // 10.5 points are 105 tenths, and 10.5 * 96 / 72 is 14 pixels.
    EXPECT_EQ(cf.iPointSize, 105);
    EXPECT_EQ(lf.lfHeight, -14);
    EXPECT_STRNE(lf.lfFaceName, "");

    cf.lStructSize = 4;
    EXPECT_FALSE(ChooseFont(&cf));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

} // namespace
