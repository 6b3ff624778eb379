/*
 * Checks CXTButton in two settings: as the buttons of a small order dialog built from a resource
 * script, and as bare children of a plain popup window. The dialog tests send keys and clicks
 * through Run, which acts inside the modal loop, and then look at DoModal's result or the recorded
 * commands. The drawing tests pump until the window has painted, read pixels back from its device
 * context and compare them with a colour or with the same text drawn on a memory bitmap. The last
 * test composes a picture of the styles and states.
 */
#include "platform/kit.h"
#include "platform/mfc/DataExchange.h"
#include "platform/user/Input.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/WindowTable.h"
#include "tests/platform/mfc/ResourcePackTest.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The script spells its ids as numbers, so 100 and 1003 must stay equal to IDD_ORDER and IDC_APPLY
// below; DDX_Control and SetDefID find the Apply button through that match. DEFPUSHBUTTON makes OK
// the default at the start.
const char kDialogs[] = R"rc(#define IDD_ORDER 100
IDD_ORDER DIALOGEX 0, 0, 200, 80
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "Order"
FONT 9, "Sans"
BEGIN
    EDITTEXT 1004, 10, 10, 120, 12
    DEFPUSHBUTTON "OK", IDOK, 10, 50, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 70, 50, 50, 14
    PUSHBUTTON "Apply", 1003, 130, 50, 50, 14
END
)rc";

constexpr UINT IDD_ORDER = 100;
constexpr UINT IDC_APPLY = 1003;

class COrderDialog : public CXTResizeDialog {
public:
    COrderDialog() : CXTResizeDialog(IDD_ORDER) {}

    CXTButton m_btnOK;
    CXTButton m_btnCancel;
    CXTButton m_btnApply;
    // Every command the dialog was given: id and notification.
    std::vector<std::pair<UINT, UINT>> m_commands;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDOK, m_btnOK);
        DDX_Control(pDX, IDCANCEL, m_btnCancel);
        DDX_Control(pDX, IDC_APPLY, m_btnApply);
    }
    BOOL OnInitDialog() override
    {
        CXTResizeDialog::OnInitDialog();
        SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
        SetResize(IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
        SetResize(IDC_APPLY, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
        // The name box, first in the tab order, takes the focus: Enter there is the dialog's.
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        if (LOWORD(wParam) == IDC_APPLY) {
            // Apply has no standard meaning in a dialog, so it is closed here with its own id.
            // DoModal then returns 1003, which lets a test tell Apply from OK and Cancel.
            EndDialog(IDC_APPLY);
            return TRUE;
        }
        return CXTResizeDialog::OnCommand(wParam, lParam);
    }
};

class XTButtonTest : public CResourcePackTest {
protected:
    XTButtonTest() : CResourcePackTest(kDialogs) {}

    // Runs the dialog modal; STEP acts on it once it shows.
    INT_PTR Run(COrderDialog& dlg, std::function<void(COrderDialog&)> step)
    {
        // Limits step to the first request the responder gets, so the input is not sent a second
        // time if another modal request follows. The responder returns false, which leaves the
        // dialog running until that input ends it; a step that closes nothing would leave DoModal
        // waiting.
        bool done = false;
        CScopedModalResponder responder([&](const CModalRequest&, INT_PTR*) {
            if (!done) {
                done = true;
                step(dlg);
            }
            return false;
        });
        return dlg.DoModal();
    }
};

TEST_F(XTButtonTest, EnterPressesTheDefaultAndEscapeCancels)
{
    struct CCase {
        UINT key;
        UINT nDefault; // 0 keeps the template's
        INT_PTR result;
    } cases[] = {{VK_RETURN, 0, IDOK}, {VK_RETURN, IDC_APPLY, IDC_APPLY}, {VK_ESCAPE, 0, IDCANCEL}};
    for (const CCase& c : cases) {
        COrderDialog dlg;
        EXPECT_EQ(Run(dlg,
                      [&](COrderDialog& d) {
                          // Only the second case moves the default: Enter then presses Apply,
                          // OnCommand ends the dialog and the result is 1003. With 0 the script's
                          // default stays, so the same key gives IDOK.
                          if (c.nDefault != 0)
                              d.SetDefID(c.nDefault);
                          PressKey(d.m_hWnd, c.key);
                      }),
            c.result)
            << c.key << " " << c.nDefault;
    }
}

TEST_F(XTButtonTest, TheDefaultMovesButEveryButtonStaysOwnerDrawn)
{
    COrderDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_ORDER));
    EXPECT_TRUE(dlg.m_btnOK.IsDefault());
    EXPECT_FALSE(dlg.m_btnApply.IsDefault());
    dlg.SetDefID(IDC_APPLY);
    EXPECT_FALSE(dlg.m_btnOK.IsDefault());
    EXPECT_TRUE(dlg.m_btnApply.IsDefault());
    // The button type is one value within BS_TYPEMASK, so a button cannot be BS_OWNERDRAW and
    // BS_DEFPUSHBUTTON at once. The default therefore has to be asked of IsDefault, and moving it
    // must not write the plain push button types into the style, or the owner drawing would be
    // lost.
    for (CXTButton* button : {&dlg.m_btnOK, &dlg.m_btnCancel, &dlg.m_btnApply})
        EXPECT_EQ(button->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW)) << button->GetDlgCtrlID();
    dlg.DestroyWindow();
}

TEST_F(XTButtonTest, AClickSendsClicked)
{
    COrderDialog dlg;
    HWND apply = nullptr;
    EXPECT_EQ(Run(dlg,
                  [&](COrderDialog& d) {
                      apply = d.m_btnApply.m_hWnd;
                      CRect rect;
                      d.m_btnApply.GetClientRect(&rect);
                      Click(apply, rect.CenterPoint().x, rect.CenterPoint().y);
                  }),
        IDC_APPLY);
    ASSERT_FALSE(dlg.m_commands.empty());
    // Looks at the last command only, since m_commands also takes whatever the other controls sent
    // before the click. The vector lives in the dialog object and so can still be read after the
    // window is gone.
    EXPECT_EQ(dlg.m_commands.back(), std::make_pair(IDC_APPLY, static_cast<UINT>(BN_CLICKED)));
}

TEST_F(XTButtonTest, AStyleRepaintsOnlyWhenAskedTo)
{
    COrderDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_ORDER));
    dlg.ShowWindow(SW_SHOWNA);
    for (BOOL bRedraw : {FALSE, TRUE}) {
        // Paints whatever is pending, so that an update region found after SetXButtonStyle can
        // come only from that call. GetUpdateRect returns nonzero when there is such a region,
        // which is why bRedraw itself serves as the expected value.
        PumpUntilIdle();
        ASSERT_FALSE(::GetUpdateRect(dlg.m_btnApply.m_hWnd, nullptr, FALSE));
        dlg.m_btnApply.SetXButtonStyle(BS_XT_SEMIFLAT, bRedraw);
        EXPECT_EQ(dlg.m_btnApply.GetXButtonStyle(), static_cast<DWORD>(BS_XT_SEMIFLAT));
        EXPECT_EQ(::GetUpdateRect(dlg.m_btnApply.m_hWnd, nullptr, FALSE), bRedraw);
        // Takes the style back to 0 so that the second pass makes a real change again, and not a
        // repeat of the style already set.
        dlg.m_btnApply.SetXButtonStyle(0, FALSE);
    }
    dlg.DestroyWindow();
}

// A theme that draws its own face; the text and the rest stay the kit's.
class CRedFaceTheme : public CXTButtonTheme {
public:
    void DrawButtonBackground(CDC* pDC, UINT, CRect rcItem, CXTButton*) override
    {
        pDC->FillSolidRect(&rcItem, RGB(255, 0, 0));
    }
};

TEST_F(XTButtonTest, AThemeOfItsOwnOrTheDefaultOneDrawsTheFace)
{
    COrderDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_ORDER));
    dlg.ShowWindow(SW_SHOWNA);
    // Reads a pixel close to the top left, away from the centred caption, after letting pending
    // paints run. Without the pump it could return what was on screen before the theme changed.
    auto corner = [&](CXTButton& button) {
        PumpUntilIdle();
        CClientDC dc(&button);
        return dc.GetPixel(1, 1);
    };
    dlg.m_btnApply.SetTheme(new CRedFaceTheme);
    EXPECT_EQ(corner(dlg.m_btnApply), RGB(255, 0, 0));
    EXPECT_NE(corner(dlg.m_btnCancel), RGB(255, 0, 0));
    CXTButton::SetDefaultTheme(new CRedFaceTheme);
    // Cancel was already painted by the check above, so it has to be invalidated for the new
    // default theme to show.
    dlg.m_btnCancel.Invalidate();
    EXPECT_EQ(corner(dlg.m_btnCancel), RGB(255, 0, 0));
    // The default theme is set through a static call and outlasts this dialog, so it is put back
    // to null. Otherwise later tests in the same process would draw red buttons too.
    CXTButton::SetDefaultTheme(nullptr);
    dlg.m_btnCancel.Invalidate();
    EXPECT_NE(corner(dlg.m_btnCancel), RGB(255, 0, 0));
    dlg.DestroyWindow();
}

// A button barely taller than its font, as in a status bar, shows its whole
// caption: the border gap keeps the text off the sides, not off the top and
// bottom. The text's rows are those of the same caption drawn unclipped.
TEST_F(XTButtonTest, ALowButtonShowsItsCaptionWhole)
{
    CFont font;
    // The size is in tenths of a point, so 120 asks for 12 points. The button below is 27 - 10 =
    // 17 pixels high, which leaves hardly any room above and below such text.
    ASSERT_TRUE(font.CreatePointFont(120, "Noto Sans CJK TC"));
    CWnd sheet;
    ASSERT_TRUE(sheet.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE)), "Low",
        WS_POPUP | WS_VISIBLE, 0, 0, 200, 40, nullptr, nullptr));
    CXTButton button;
    ASSERT_TRUE(button.Create("國國", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 27), &sheet, 100));
    button.SetFont(&font);
    button.Invalidate();
    PumpUntilIdle();
    // The rows holding dark pixels, in the button and on a bitmap of its size.
    auto darkRows = [](auto pixel, int cx, int cy) {
        std::vector<int> rows;
        // A row counts as soon as one pixel has both red and green below 96. Five columns at each
        // side are left out, because the button's dark vertical edges would otherwise make every
        // row count.
        for (int y = 0; y < cy; ++y)
            for (int x = 5; x < cx - 5; ++x)
                if (GetRValue(pixel(x, y)) < 96 && GetGValue(pixel(x, y)) < 96) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };
    CClientDC dc(&button);
    std::vector<int> shown = darkRows([&](int x, int y) { return dc.GetPixel(x, y); }, 100, 17);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 100, 17));
    CBitmap* pOldBitmap = mem.SelectObject(&bitmap);
    mem.FillSolidRect(0, 0, 100, 17, RGB(255, 255, 255));
    CFont* pOldFont = mem.SelectObject(&font);
    CRect rc(0, 0, 100, 17);
    mem.DrawText("國國", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    std::vector<int> whole = darkRows([&](int x, int y) { return mem.GetPixel(x, y); }, 100, 17);
    // The old objects go back first because the bitmap, declared after the device context, is
    // destroyed before it, and GDI does not delete a bitmap that is still selected.
    mem.SelectObject(pOldFont);
    mem.SelectObject(pOldBitmap);
    ASSERT_FALSE(whole.empty());
    ASSERT_FALSE(shown.empty());
    // One row of slack is allowed at each end. If the unclipped text covered rows 1 to 15, the
    // button's would have to start by row 2 and reach at least row 14.
    EXPECT_LE(shown.front(), whole.front() + 1);
    EXPECT_GE(shown.back(), whole.back() - 1);
    sheet.DestroyWindow();
}

// A caption wider than its button starts with its first character whole,
// as that character looks drawn alone: centred whole, the button would cut
// off its start as well as its end.
TEST_F(XTButtonTest, AWideCaptionKeepsItsFirstCharacterWhole)
{
    CFont font;
    // A negative height gives the character height in pixels. Nine full-width characters of 12
    // pixels already make 108, more than the button's 100, and the caption below is longer still.
    ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
        "Noto Sans CJK TC"));
    constexpr int kWidth = 100;
    constexpr int kHeight = 20;
    CWnd sheet;
    ASSERT_TRUE(sheet.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE)), "Wide",
        WS_POPUP | WS_VISIBLE, 0, 0, 200, 40, nullptr, nullptr));
    CXTButton button;
    ASSERT_TRUE(button.Create("國國國國國國國國國國國國", WS_CHILD | WS_VISIBLE,
        CRect(10, 10, 10 + kWidth, 10 + kHeight), &sheet, 100));
    button.SetFontEx(&font);
    button.Invalidate();
    PumpUntilIdle();
    // Dark pixels in each column, from the first column that has any.
    auto inkColumns = [](auto pixel, int left, int right, int cy) {
        std::vector<int> counts;
        for (int x = left; x < right; ++x) {
            int n = 0;
            for (int y = 0; y < cy; ++y)
                n += GetRValue(pixel(x, y)) < 96 && GetGValue(pixel(x, y)) < 96 ? 1 : 0;
            // Blank columns are dropped before the first ink but kept after it, so the lists line
            // up wherever the text starts: column counts 0, 0, 4, 0, 7 become 4, 0, 7.
            if (n > 0 || !counts.empty())
                counts.push_back(n);
        }
        return counts;
    };
    CClientDC dc(&button);
    // Inside the button's edge, which draws dark lines of its own.
    std::vector<int> shown =
        inkColumns([&](int x, int y) { return dc.GetPixel(x, y + 3); }, 3, kWidth - 3, kHeight - 6);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 40, kHeight));
    CBitmap* pOldBitmap = mem.SelectObject(&bitmap);
    mem.FillSolidRect(0, 0, 40, kHeight, RGB(255, 255, 255));
    CFont* pOldFont = mem.SelectObject(&font);
    mem.TextOut(10, 2, "國");
    std::vector<int> alone = inkColumns([&](int x, int y) { return mem.GetPixel(x, y); }, 0, 40, kHeight);
    mem.SelectObject(pOldFont);
    mem.SelectObject(pOldBitmap);
    // The bitmap is wider than the character, so its list ends in blank columns. They are cut off
    // because on the button the next character follows there.
    while (!alone.empty() && alone.back() == 0)
        alone.pop_back();
    ASSERT_FALSE(alone.empty());
    ASSERT_GE(shown.size(), alone.size());
    // Counts per column do not depend on the height at which the text sits, so the bitmap's text
    // at y = 2 can be compared with the button's centred text. Only the columns of the first
    // character are compared; the cut at the right end does not matter.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(alone.size())), alone);
    sheet.DestroyWindow();
}

TEST_F(XTButtonTest, PictureOfTheStylesInEveryState)
{
    const DWORD styles[] = {0, BS_XT_SEMIFLAT, BS_XT_THEMED | BS_XT_SHOWFOCUS};
    const char* states[] = {"Normal", "Hot", "Pushed", "Disabled", "Default"};
    constexpr int kWidth = 90;
    constexpr int kHeight = 26;
    CWnd sheet;
    ASSERT_TRUE(sheet.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE)), "Buttons",
        WS_POPUP | WS_VISIBLE, 0, 0, 5 * (kWidth + 8) + 8, 3 * (kHeight + 8) + 8, nullptr, nullptr));
    // The buttons are held by pointer because each window stays tied to the address of its
    // CXTButton, which must not change as the vector grows. They are stored row by row, so row 1
    // has its pushed button at 1 * 5 + 2 = 7.
    std::vector<std::unique_ptr<CXTButton>> buttons;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            auto button = std::make_unique<CXTButton>();
            int x = 8 + col * (kWidth + 8);
            int y = 8 + row * (kHeight + 8);
            ASSERT_TRUE(button->Create(states[col], WS_CHILD | WS_VISIBLE, CRect(x, y, x + kWidth, y + kHeight), &sheet,
                static_cast<UINT>(100 + row * 5 + col)));
            button->SetXButtonStyle(styles[row]);
            buttons.push_back(std::move(button));
        }
    }
    for (int row = 0; row < 3; ++row) {
        buttons[static_cast<size_t>(row * 5 + 2)]->SetState(TRUE);
        buttons[static_cast<size_t>(row * 5 + 3)]->EnableWindow(FALSE);
        CXTButton& def = *buttons[static_cast<size_t>(row * 5 + 4)];
        // A dialog would send this message when its default changes. The sheet is a plain window,
        // so the test sends it itself.
        def.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        EXPECT_TRUE(def.IsDefault());
    }
    // One mouse makes one button hot at a time: each row is taken while the mouse is over its hot button.
    QImage picture;
    for (int row = 0; row < 3; ++row) {
        CXTButton& hot = *buttons[static_cast<size_t>(row * 5 + 1)];
        MoveMouse(hot.m_hWnd, 5, 5);
        PumpUntilIdle();
        EXPECT_TRUE(hot.IsHot()) << row;
        QImage shot = ZulWindowImage(sheet.m_hWnd);
        // The first shot provides the whole picture, and then each row's strip is painted over it
        // from the shot in which that row was hot. For row 1 the strip starts at 4 + 34 = 38 and
        // is 34 high, which takes in the buttons from 42 to 68 with half the gap on either side.
        if (picture.isNull())
            picture = shot;
        QPainter painter(&picture);
        const int top = 4 + row * (kHeight + 8);
        painter.drawImage(QPoint(0, top), shot, QRect(0, top, shot.width(), kHeight + 8));
    }
    std::filesystem::path png = SaveWindowPng(sheet.m_hWnd, "kit/buttons");
    // Writes the composed picture over the file that SaveWindowPng has just made, whose single
    // shot could show only the last row's hot button.
    EXPECT_TRUE(picture.save(QString::fromStdString(png.string()), "PNG"));
    buttons.clear();
    sheet.DestroyWindow();
}

} // namespace
