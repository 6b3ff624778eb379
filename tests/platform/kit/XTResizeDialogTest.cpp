/*
 * Builds a resizable dialog from an in-memory resource script and checks how its controls move and
 * stretch as the window grows. The derived dialog registers one anchor rule per control while it
 * initialises, and the fixture takes snapshots of the control rectangles that the tests compare
 * before and after a resize. The size and rectangles measured right after creation are the
 * baseline, so a test has to record them before its first resize. Further tests cover the minimum
 * size, dialogs whose rules have no effect, the size grip and a saved picture.
 */
#include "platform/kit.h"
#include "platform/user/WindowTable.h"
#include "tests/platform/mfc/ResourcePackTest.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <map>

namespace {

// The login dialog's controls, without a sizing frame of their own; 1122 is
// centred, so that half shares of odd growths show their rounding.
const char kDialogs[] = R"rc(#define IDD_LOGIN 100
IDD_LOGIN DIALOGEX 0, 0, 200, 140
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Login"
FONT 9, "Sans"
BEGIN
    EDITTEXT 6510, 50, 8, 140, 12
    EDITTEXT 6511, 50, 24, 140, 12
    COMBOBOX 6514, 50, 40, 140, 60, CBS_DROPDOWNLIST
    EDITTEXT 6517, 50, 56, 140, 12
    EDITTEXT 6516, 8, 72, 182, 24, ES_MULTILINE
    LTEXT "Servers", 1121, 8, 100, 182, 12
    LTEXT "", 1122, 90, 100, 20, 12
    PUSHBUTTON "Settings", 6900, 8, 120, 50, 14
    DEFPUSHBUTTON "OK", IDOK, 86, 120, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 140, 120, 50, 14
END
)rc";

// Has to match the number that kDialogs defines for the template.
constexpr UINT IDD_LOGIN = 100;

// Ties each of two opposite corners of a control to a point of the dialog. Equal points move the
// control and keep its size, while different ones stretch it between them.
struct CAnchor {
    UINT nID;
    CXTResizePoint ptTopLeft;
    CXTResizePoint ptBottomRight;
};

// The table is used twice: OnInitDialog registers its rules and ControlRects measures the same
// controls. An id added here must also be in kDialogs, because ControlRects uses the result of
// GetDlgItem without a check.
const CAnchor kLoginAnchors[] = {
    {6900, XT_ANCHOR_BOTTOMLEFT, XT_ANCHOR_BOTTOMLEFT},
    {IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT},
    {IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT},
    {6510, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPRIGHT},
    {6511, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPRIGHT},
    {6514, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPRIGHT},
    {6517, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPRIGHT},
    {6516, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPRIGHT},
    {1121, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT},
    {1122, XT_ANCHOR_TOPCENTER, XT_ANCHOR_BOTTOMCENTER},
};

class CLoginLikeDialog : public CXTResizeDialog {
public:
    explicit CLoginLikeDialog(UINT nFlags = 0) : CXTResizeDialog(IDD_LOGIN, nullptr, nFlags) {}

    BOOL OnInitDialog() override
    {
        // The rules are added after the base class has initialised, but still inside Create, so a
        // test's first measurement already has them in place.
        CXTResizeDialog::OnInitDialog();
        for (const CAnchor& anchor : kLoginAnchors)
            SetResize(anchor.nID, anchor.ptTopLeft, anchor.ptBottomRight);
        return TRUE;
    }

    using CXTResizeDialog::IsOnSizeGrip;
};

// A dialog that keeps its layout to itself: the kit's start step is replaced.
class CSelfLaidOutDialog : public CLoginLikeDialog {
protected:
    // The rules are still registered by the inherited OnInitDialog, but with this step empty they
    // are expected to move nothing.
    void Init() override {}
};

class XTResizeDialogTest : public CResourcePackTest {
protected:
    XTResizeDialogTest() : CResourcePackTest(kDialogs) {}

    // Client coordinates leave out the dialog's place on the screen, so that only movement inside
    // the dialog shows. The map is keyed by control id and can be compared as a whole.
    static std::map<UINT, CRect> ControlRects(CWnd& dlg)
    {
        std::map<UINT, CRect> rects;
        for (const CAnchor& anchor : kLoginAnchors) {
            CRect rect;
            dlg.GetDlgItem(static_cast<int>(anchor.nID))->GetWindowRect(&rect);
            dlg.ScreenToClient(&rect);
            rects[anchor.nID] = rect;
        }
        return rects;
    }

    // Growth counts from the given start and not from the present size, so repeated calls with one
    // start do not add up. Negative values ask for a smaller window.
    static void Grow(CWnd& dlg, CSize start, CSize growth)
    {
        dlg.SetWindowPos(nullptr, 0, 0, start.cx + growth.cx, start.cy + growth.cy,
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // This is the outer size with frame and caption, the same measure that SetWindowPos takes in
    // Grow.
    static CSize WindowSize(CWnd& dlg)
    {
        CRect rect;
        dlg.GetWindowRect(&rect);
        return rect.Size();
    }
};

TEST_F(XTResizeDialogTest, ControlsFollowTheirSharesOfTheGrowth)
{
    CLoginLikeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LOGIN));
    // The template has no WS_THICKFRAME in its style, so the bit can only come from the dialog
    // class.
    EXPECT_NE(dlg.GetStyle() & WS_THICKFRAME, 0u) << "a sizing frame is added";
    const CSize start = WindowSize(dlg);
    const std::map<UINT, CRect> before = ControlRects(dlg);

    struct CCase {
        CSize growth;
        UINT nID;
        CRect moved; // left, top, right and bottom moved by
    } cases[] = {
        {{0, 0}, 6900, {0, 0, 0, 0}},
        {{0, 0}, IDOK, {0, 0, 0, 0}},
        {{0, 0}, 1121, {0, 0, 0, 0}},
        {{120, 80}, 6900, {0, 80, 0, 80}},
        {{120, 80}, IDOK, {120, 80, 120, 80}},
        {{120, 80}, IDCANCEL, {120, 80, 120, 80}},
        {{120, 80}, 6510, {0, 0, 120, 0}},
        {{120, 80}, 6514, {0, 0, 120, 0}},
        {{120, 80}, 6516, {0, 0, 120, 0}},
        {{120, 80}, 1121, {0, 0, 120, 80}},
        {{120, 80}, 1122, {60, 0, 60, 80}},
        {{33, 7}, 6900, {0, 7, 0, 7}},
        {{33, 7}, IDCANCEL, {33, 7, 33, 7}},
        {{33, 7}, 6517, {0, 0, 33, 0}},
        {{33, 7}, 1121, {0, 0, 33, 7}},
        {{33, 7}, 1122, {17, 0, 17, 7}},
    };
    // The cases share one dialog and run in order, so the last group also shrinks it from 120x80
    // growth to 33x7. Controls must then land where the start layout plus 33x7 puts them, with no
    // rounding left over from the larger size. For 1122 half of 33 is 16.5 and 17 is expected on
    // both edges, which keeps its width, while its bottom takes the full 7.
    for (const CCase& c : cases) {
        Grow(dlg, start, c.growth);
        const CRect& from = before.at(c.nID);
        CRect expected(from.left + c.moved.left, from.top + c.moved.top, from.right + c.moved.right,
            from.bottom + c.moved.bottom);
        EXPECT_EQ(ControlRects(dlg).at(c.nID), expected)
            << "control " << c.nID << " at growth " << c.growth.cx << "x" << c.growth.cy;
    }
    dlg.DestroyWindow();
}

TEST_F(XTResizeDialogTest, TheDialogNeverGetsSmallerThanItStarted)
{
    CLoginLikeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LOGIN));
    const CSize start = WindowSize(dlg);
    const std::map<UINT, CRect> before = ControlRects(dlg);
    // The request is 60 narrower and 40 lower than the start; the whole of it must be refused, in
    // both directions.
    Grow(dlg, start, CSize(-60, -40));
    EXPECT_EQ(WindowSize(dlg), start);
    EXPECT_EQ(ControlRects(dlg), before);
    dlg.DestroyWindow();
}

TEST_F(XTResizeDialogTest, WithoutRulesOrWithItsOwnStartNothingMoves)
{
    CLoginLikeDialog cleared;
    ASSERT_TRUE(cleared.Create(IDD_LOGIN));
    // Drops the rules that OnInitDialog has just registered, so this dialog still has the kit's
    // start step but nothing to lay out.
    cleared.RemoveAllControls();
    CSelfLaidOutDialog own;
    ASSERT_TRUE(own.Create(IDD_LOGIN));
    // The cast gives both elements the same pointer type, without which the type of the braced
    // list could not be deduced.
    for (CLoginLikeDialog* dlg : {&cleared, static_cast<CLoginLikeDialog*>(&own)}) {
        const std::map<UINT, CRect> before = ControlRects(*dlg);
        Grow(*dlg, WindowSize(*dlg), CSize(120, 80));
        EXPECT_EQ(ControlRects(*dlg), before);
        dlg->DestroyWindow();
    }
}

TEST_F(XTResizeDialogTest, TheGripSizesFromTheCornerUnlessFlagFourHidesIt)
{
    struct CCase {
        UINT nFlags;
        LRESULT hit;
    } cases[] = {{0, HTBOTTOMRIGHT}, {XT_RESIZE_NOSIZEICON, HTCLIENT}};
    for (const CCase& c : cases) {
        CLoginLikeDialog dlg(c.nFlags);
        ASSERT_TRUE(dlg.Create(IDD_LOGIN));
        // WindowFromPoint finds visible windows only, so the dialog has to be shown; SW_SHOWNA
        // does this without activating it.
        dlg.ShowWindow(SW_SHOWNA);
        // Growing first shows that the grip follows the corner and does not stay where it was
        // created.
        Grow(dlg, WindowSize(dlg), CSize(40, 30));
        CRect client;
        dlg.GetClientRect(&client);
        // Three pixels inside the client area is clear of the sizing frame, so HTBOTTOMRIGHT here
        // comes from the grip and not from the border.
        CPoint corner(client.right - 3, client.bottom - 3);
        dlg.ClientToScreen(&corner);
        // The mouse goes through the grip to the dialog.
        EXPECT_EQ(::WindowFromPoint(corner), dlg.m_hWnd) << c.nFlags;
        // WM_NCHITTEST takes screen coordinates, which is why the corner was converted above.
        EXPECT_EQ(dlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), c.hit) << c.nFlags;
        dlg.DestroyWindow();
    }
}

TEST_F(XTResizeDialogTest, PictureOfTheLoginLayoutAtStartAndGrown)
{
    CLoginLikeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LOGIN));
    dlg.SetDlgItemText(1121, "Servers: primary and backups");
    dlg.ShowWindow(SW_SHOWNA);
    // Pending paint messages have to be handled before the window's image is taken, here and again
    // after the growth.
    PumpUntilIdle();
    const QImage start = ZulWindowImage(dlg.m_hWnd);
    Grow(dlg, WindowSize(dlg), CSize(120, 80));
    PumpUntilIdle();
    const QImage grown = ZulWindowImage(dlg.m_hWnd);
    ASSERT_FALSE(start.isNull());
    ASSERT_EQ(grown.size(), start.size() + QSize(120, 80));

    // The canvas holds both pictures side by side with a gap of 10 pixels. It is as high as the
    // grown one, so 80 white rows stay below the start picture.
    QImage both(start.width() + grown.width() + 10, grown.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, start);
    painter.drawImage(start.width() + 10, 0, grown);
    // Ends painting on the image before it is saved.
    painter.end();
    // Called for the path it returns; the joined picture is then written to that path.
    std::filesystem::path png = SaveWindowPng(dlg.m_hWnd, "kit/resize-dialog");
    ASSERT_TRUE(both.save(QString::fromStdString(png.string()), "PNG"));
    dlg.DestroyWindow();
}

} // namespace
