/*
 * Tests dialogs built from resource templates: unit scaling, data exchange, keyboard navigation,
 * modal runs, ownership and placement. COrderDialog holds the values, and its DoDataExchange moves
 * them to the controls at start and back when the dialog is accepted. Modal tests install a
 * responder before DoModal; it is called while the dialog is up, and returns true to end it with a
 * result or false to let it run on. Modeless tests that look at the focus first show the window
 * and pump until idle.
 */
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Dialog.h"

#include "platform/afx.h"
#include "platform/controls/ButtonControl.h"
#include "platform/res/Resources.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/platform/mfc/ResourcePackTest.h"
#include "platform/user/Input.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// The defines exist only inside this resource text, so the C++ code repeats the bare numbers;
// renumber both together. WS_GROUP on Buy opens the radio group and WS_GROUP on Market closes it,
// so Buy and Sell alone form the set that arrow keys and DDX_Radio work on.
const char kDialogs[] = R"rc(#define IDD_ORDER 100
#define IDC_NAME 1001
#define IDC_QTY 1002
#define IDC_BUY 1003
#define IDC_SELL 1004
#define IDC_MARKET 1005
IDD_ORDER DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "Order"
FONT 9, "Sans"
BEGIN
    EDITTEXT IDC_NAME, 10, 10, 80, 12
    EDITTEXT IDC_QTY, 10, 30, 80, 12
    CONTROL "Buy", IDC_BUY, "Button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 100, 10, 40, 10
    CONTROL "Sell", IDC_SELL, "Button", BS_AUTORADIOBUTTON, 100, 22, 40, 10
    CONTROL "Market", IDC_MARKET, "Button", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 100, 40, 50, 10
    DEFPUSHBUTTON "OK", IDOK, 40, 80, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 100, 80, 50, 14
END
101 DIALOGEX 0, 0, 120, 30
STYLE DS_SETFONT | WS_CHILD
FONT 9, "Sans"
BEGIN
    EDITTEXT IDC_NAME, 4, 4, 80, 12
END
)rc";

class COrderDialog : public CDialog {
public:
    explicit COrderDialog(CWnd* pParent = nullptr) : CDialog(100, pParent) {}
    CString m_name = "TXF";
    int m_qty = 5;
    // Zero-based place in the radio group: 0 is Buy (1003), 1 is Sell (1004), and -1 checks
    // neither.
    int m_side = 1;
    int m_market = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 1001, m_name);
        // Each DDV call must come right after the DDX call for its control, because a failed check
        // puts the focus on the control exchanged last.
        DDV_MaxChars(pDX, m_name, 6);
        DDX_Text(pDX, 1002, m_qty);
        // Both ends are allowed: 499 passes and 500 brings up the message box.
        DDV_MinMaxInt(pDX, m_qty, 1, 499);
        // Names only the first radio of the group; the others are found by walking to the next
        // WS_GROUP.
        DDX_Radio(pDX, 1003, m_side);
        DDX_Check(pDX, 1005, m_market);
    }
};

class DialogTest : public CResourcePackTest {
protected:
    DialogTest() : CResourcePackTest(kDialogs) {}
};

TEST_F(DialogTest, DialogUnitsFollowTheFontAndDataLoadsOnInit)
{
    COrderDialog dlg;
    ASSERT_TRUE(dlg.Create(100));
    CSize base = dlg.GetBaseUnits();
    ASSERT_GT(base.cx, 0);
    ASSERT_GT(base.cy, 0);
    // The quantity edit's template place as edges: x 10 to 10 + 80 = 90, y 30 to 30 + 12 = 42.
    CRect rc(10, 30, 90, 42);
    dlg.MapDialogRect(&rc);
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height, with half the divisor added to round. A base of 7 by 15 gives left (70 + 2) / 4 = 18
    // and bottom (630 + 4) / 8 = 79.
    EXPECT_EQ(rc.left, (10 * base.cx + 2) / 4);
    EXPECT_EQ(rc.bottom, (42 * base.cy + 4) / 8);
    CRect qty;
    dlg.GetDlgItem(1002)->GetWindowRect(&qty);
    dlg.ScreenToClient(&qty);
    // The control itself was placed by the same scaling that MapDialogRect applies.
    EXPECT_EQ(qty, rc);

    CString text;
    dlg.GetDlgItemText(1002, text);
    EXPECT_STREQ(text, "5");
    // m_side starts at 1, which is the second radio.
    EXPECT_EQ(dlg.IsDlgButtonChecked(1004), BST_CHECKED);
    // The low word is the id from DEFPUSHBUTTON and the high word the flag that there is a default
    // at all.
    EXPECT_EQ(dlg.GetDefID(), MAKELONG(IDOK, DC_HASDEFID));
}

TEST_F(DialogTest, TabArrowsAndNavigationHelpers)
{
    COrderDialog dlg;
    ASSERT_TRUE(dlg.Create(100));
    dlg.ShowWindow(SW_SHOW);
    PumpUntilIdle();
    HWND name = dlg.GetDlgItem(1001)->m_hWnd;
    HWND qty = dlg.GetDlgItem(1002)->m_hWnd;
    HWND buy = dlg.GetDlgItem(1003)->m_hWnd;
    // The message below is handed straight to IsDialogMessage, so the focus has to be on its
    // window beforehand.
    dlg.GotoDlgCtrl(CWnd::FromHandle(name));
    MSG tab = {name, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(IsDialogMessage(dlg, &tab));
    EXPECT_EQ(::GetFocus(), qty);

    dlg.GotoDlgCtrl(CWnd::FromHandle(buy));
    // Down moves within the radio group rather than to the next tab stop.
    MSG down = {buy, WM_KEYDOWN, VK_DOWN, 0, 0, {}};
    EXPECT_TRUE(IsDialogMessage(dlg, &down));
    EXPECT_EQ(::GetFocus(), dlg.GetDlgItem(1004)->m_hWnd);
    EXPECT_EQ(dlg.IsDlgButtonChecked(1004), BST_CHECKED);
    dlg.SetDefID(IDCANCEL);
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDCANCEL);
}

// Alt and a button's letter click it: a check box toggles, and a push button
// of no size still sends its command.
TEST_F(DialogTest, AltAndAButtonsLetterClicksTheButton)
{
    // Records the id of each click notification in order of arrival, then lets the dialog handle
    // it as usual.
    class CCommandDialog : public COrderDialog {
    public:
        std::vector<UINT> m_commands;

    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            // Edits report their changes through WM_COMMAND too, so the notification code in the
            // high word has to be checked.
            if (HIWORD(wParam) == BN_CLICKED)
                m_commands.push_back(LOWORD(wParam));
            return COrderDialog::OnCommand(wParam, lParam);
        }
    };
    CCommandDialog dlg;
    ASSERT_TRUE(dlg.Create(100));
    dlg.ShowWindow(SW_SHOW);
    PumpUntilIdle();
    // The template's caption has no ampersand, so without this line Alt+M would match nothing.
    dlg.SetDlgItemText(1005, "&Market");
    CButton page;
    // An empty rectangle leaves nothing to hit with the mouse; only the letter can reach this
    // button.
    ASSERT_TRUE(page.Create("(&G)", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &dlg, 1115));
    HWND name = dlg.GetDlgItem(1001)->m_hWnd;
    // The Alt flag belongs in the high word of lParam, hence the shift: 0x2000 becomes 0x20000000.
    // Small g has to match the capital G in the caption.
    MSG altG = {name, WM_SYSCHAR, 'g', static_cast<LPARAM>(KF_ALTDOWN) << 16, 0, {}};
    EXPECT_TRUE(IsDialogMessage(dlg, &altG));
    MSG altM = {name, WM_SYSCHAR, 'M', static_cast<LPARAM>(KF_ALTDOWN) << 16, 0, {}};
    EXPECT_TRUE(IsDialogMessage(dlg, &altM));
    EXPECT_EQ(dlg.m_commands, (std::vector<UINT>{1115, 1005}));
    // m_market starts at 1, so a single click clears the box.
    EXPECT_EQ(dlg.IsDlgButtonChecked(1005), BST_UNCHECKED);
}

TEST_F(DialogTest, NextDlgCtrlFromAnEditGoesToTheRadioGroupAfterIt)
{
    // The checked radio is the group's stop; with none checked, the first one is.
    struct Case {
        int side;
        int radio;
    } cases[] = {{1, 1004}, {0, 1003}, {-1, 1003}};
    for (const Case& c : cases) {
        COrderDialog dlg;
        dlg.m_side = c.side;
        ASSERT_TRUE(dlg.Create(100));
        dlg.ShowWindow(SW_SHOW);
        PumpUntilIdle();
        // The quantity edit is the last stop before the radio group.
        dlg.GotoDlgCtrl(dlg.GetDlgItem(1002));
        dlg.NextDlgCtrl();
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), c.radio) << c.side;
        // One step leaves the group whichever radio had the focus, since a group counts as one
        // stop.
        dlg.NextDlgCtrl();
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), 1005) << c.side;
        dlg.PrevDlgCtrl();
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), c.radio) << c.side;
    }
}

TEST_F(DialogTest, FocusStartsOnTheFirstTabStopWhenShown)
{
    COrderDialog modeless;
    ASSERT_TRUE(modeless.Create(100));
    modeless.ShowWindow(SW_SHOW);
    PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), modeless.GetDlgItem(1001)->m_hWnd);
    modeless.DestroyWindow();

    // Set inside the responder, so the final check also fails if the responder was never called.
    HWND focused = nullptr;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        focused = ::GetFocus();
        EXPECT_EQ(focused, ::GetDlgItem(request.hwnd, 1001));
        *result = IDCANCEL;
        return true;
    });
    COrderDialog modal;
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_NE(focused, nullptr);
}

TEST_F(DialogTest, ResponderAnswersAModalDialog)
{
    int asked = 0;
    // Returning true with 42 ends the dialog with that value, which belongs to none of its
    // buttons.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        ++asked;
        EXPECT_EQ(request.kind, UINT(ZUL_MODAL_DIALOG));
        EXPECT_STREQ(request.caption, "Order");
        *result = 42;
        return true;
    });
    COrderDialog dlg;
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_EQ(asked, 1);
    // The window is already gone when DoModal returns, though the object remains.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

// Win32 makes a child's top-level window the owner of the popup: that window
// is held while the dialog runs and given back on every way out.
TEST_F(DialogTest, AChildParentHoldsItsTopLevelWindowUntilTheDialogEnds)
{
    HWND hTop = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND hChild = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, hTop, nullptr, nullptr,
        nullptr);
    ASSERT_NE(hChild, nullptr);
    // Return leaves through IDOK and Escape through IDCANCEL, so both ways out must enable the
    // owner again.
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        // Both flags start opposite to what is expected, so a responder that never ran cannot
        // pass.
        BOOL bTopEnabled = TRUE;
        BOOL bChildEnabled = FALSE;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            bTopEnabled = ::IsWindowEnabled(hTop);
            bChildEnabled = ::IsWindowEnabled(hChild);
            EXPECT_EQ(request.owner, hTop);
            // Only the key is sent; returning false leaves the dialog to close through its own
            // handling.
            PressKey(request.hwnd, key);
            return false;
        });
        COrderDialog dlg(CWnd::FromHandle(hChild));
        EXPECT_EQ(dlg.DoModal(), key == VK_RETURN ? IDOK : IDCANCEL);
        EXPECT_FALSE(bTopEnabled) << key;
        // Disabling a parent does not change a child's own enabled state, so the child still
        // reports TRUE while its top-level window is held.
        EXPECT_TRUE(bChildEnabled) << key;
        EXPECT_TRUE(::IsWindowEnabled(hTop)) << key;
        EXPECT_TRUE(::IsWindowEnabled(hChild)) << key;
    }
    ::DestroyWindow(hTop);
}

// Whatever a dialog is opened over, it is owned by, and holds, the shown
// window that stands for it, as MFC's safe owner: a child's or a pane's
// top-level window, the active window for a hidden helper window (an
// application's main window may be one) or for none, and a hidden window's
// shown owner; the hidden helper itself is never held.
TEST_F(DialogTest, ADialogIsOwnedByTheShownWindowItsParentStandsFor)
{
    HWND hTop = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND hChild = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 150, hTop, nullptr, nullptr,
        nullptr);
    HWND hPane = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 5, 5, 100, 60, hChild, nullptr, nullptr,
        nullptr);
    // Created without WS_VISIBLE, so it stays hidden and is passed over as an owner.
    HWND hHelper = zultest::CreatePlainWindow(WS_OVERLAPPED, 0, 0, 1, 1);
    // For a popup the parent argument names the owner, so this hidden window leads to hTop by
    // ownership.
    HWND hOwnedHelper = ::CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, hTop, nullptr, nullptr, nullptr);
    ASSERT_FALSE(::IsWindowVisible(hHelper));
    ::SetActiveWindow(hTop);
    // Every case must end at hTop: the child and the pane through their parents, the owned window
    // through its owner, and the plain helper and the null parent because hTop was just made
    // active.
    const struct {
        const char* name;
        HWND parent;
    } cases[] = {{"a child", hChild}, {"a pane", hPane}, {"a hidden helper", hHelper},
        {"a hidden owned window", hOwnedHelper}, {"none", nullptr}};
    for (const auto& c : cases) {
        HWND hOwner = nullptr;
        BOOL bTopEnabled = TRUE;
        BOOL bHelperEnabled = FALSE;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            hOwner = ::GetWindow(request.hwnd, GW_OWNER);
            bTopEnabled = ::IsWindowEnabled(hTop);
            // Read in every case, not just the helper's own, as nothing here may disable it.
            bHelperEnabled = ::IsWindowEnabled(hHelper);
            *result = IDCANCEL;
            return true;
        });
        COrderDialog dlg(c.parent != nullptr ? CWnd::FromHandle(c.parent) : nullptr);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.name;
        EXPECT_EQ(hOwner, hTop) << c.name;
        EXPECT_FALSE(bTopEnabled) << c.name;
        EXPECT_TRUE(bHelperEnabled) << c.name;
        EXPECT_TRUE(::IsWindowEnabled(hTop)) << c.name;
    }
    ::DestroyWindow(hOwnedHelper);
    ::DestroyWindow(hHelper);
    ::DestroyWindow(hTop);
}

// While a modal dialog runs its owner takes no input: what a person clicks
// and types there is refused, and what follows reaches the dialog.
TEST_F(DialogTest, TheOwnerTakesNoInputWhileAModalDialogRuns)
{
    HWND hTop = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 700, 500);
    // Placed towards the owner's lower right, away from the centre where the dialog opens.
    HWND hEdit = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 500, 400, 100, 20, hTop, nullptr, nullptr,
        nullptr);
    ASSERT_NE(hEdit, nullptr);
    // The responder is asked again after each false, so the counter splits the work over calls.
    // Input sent in one call can then be handled before the next looks: first the owner's edit,
    // then the dialog's, then both texts are read.
    int step = 0;
    HWND hActive = nullptr;
    CString ownerText;
    CString nameText;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        switch (step++) {
        case 0:
            Click(hEdit, 5, 5);
            TypeText(hEdit, "x");
            return false;
        case 1:
            // Read one call later, once the click on the owner has had its chance to activate it.
            hActive = ::GetActiveWindow();
            Click(::GetDlgItem(request.hwnd, 1001), 2, 2);
            TypeText(request.hwnd, "y");
            return false;
        default:
            CWnd::FromHandle(hEdit)->GetWindowText(ownerText);
            CWnd::FromHandle(::GetDlgItem(request.hwnd, 1001))->GetWindowText(nameText);
            *result = IDCANCEL;
            return true;
        }
    });
    COrderDialog dlg(CWnd::FromHandle(hTop));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_NE(hActive, hTop);
    EXPECT_EQ(ownerText, "");
    // Searches for the letter instead of comparing the whole text, because the edit starts with
    // TXF and the click decides where the caret stands.
    EXPECT_NE(nameText.Find('y'), -1) << nameText.GetString();
    ::DestroyWindow(hTop);
}

TEST_F(DialogTest, EnterSavesDataAndEscapeCancels)
{
    struct Case {
        UINT key;
        // Return copies 17 into m_qty. Escape skips the exchange, so m_qty stays at 5 although the
        // edit shows 17.
        INT_PTR result;
        int qty;
    } cases[] = {{VK_RETURN, IDOK, 17}, {VK_ESCAPE, IDCANCEL, 5}};
    for (const Case& c : cases) {
        COrderDialog dlg;
        // Keeps the text and the key from being sent again if the responder is asked once more
        // before the dialog ends.
        bool pressed = false;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            if (!pressed) {
                pressed = true;
                ::SetWindowText(::GetDlgItem(request.hwnd, 1002), "17");
                PressKey(request.hwnd, c.key);
            }
            return false;
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.key;
        EXPECT_EQ(dlg.m_qty, c.qty) << c.key;
    }
}

TEST_F(DialogTest, FailedValidationKeepsTheDialogOpenOnTheFaultyControl)
{
    struct Case {
        const char* qty;
        // 500 parses but lies outside 1 to 499, so the range check speaks; x1 is not a number, so
        // the exchange fails before any range is looked at.
        const char* message;
    } cases[] = {{"500", "Please enter an integer between 1 and 499."}, {"x1", "Please enter an integer."}};
    for (const Case& c : cases) {
        COrderDialog dlg;
        std::vector<CString> boxes;
        int dialogAsks = 0;
        // Serves the dialog and the message box it raises, telling them apart by kind. The box
        // comes up while the first dialog call is still inside SendMessage, so this lambda is
        // entered a second time before that call returns.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                boxes.push_back(request.text);
                *result = IDOK;
                return true;
            }
            if (++dialogAsks == 1) {
                ::SetWindowText(::GetDlgItem(request.hwnd, 1002), c.qty);
                ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
                // SendMessage returns only after the box has been answered, so the dialog's state
                // after the failure can be checked right here.
                EXPECT_TRUE(::IsWindowVisible(request.hwnd));
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(request.hwnd, 1002)) << c.qty;
                return false;
            }
            *result = IDCANCEL;
            return true;
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // Exactly one box: the first fault ends the exchange.
        ASSERT_EQ(boxes.size(), 1u) << c.qty;
        EXPECT_STREQ(boxes[0], c.message);
        EXPECT_EQ(dialogAsks, 2);
    }
}

// A template that gives no place opens the dialog over its owner, modal or
// not, at the size its initialisation gave it; a dialog that places itself on
// initialisation keeps that place.
TEST_F(DialogTest, ADialogWithNoPlaceOpensCentredOverItsOwner)
{
    class CPlacedDialog : public COrderDialog {
    public:
        // SWP_NOMOVE makes the dialog change only its size, SWP_NOSIZE only its place.
        CPlacedDialog(CWnd* pParent, UINT nFlags) : COrderDialog(pParent), m_nFlags(nFlags) {}

    protected:
        BOOL OnInitDialog() override
        {
            SetWindowPos(nullptr, 40, 30, 480, 360, m_nFlags | SWP_NOZORDER | SWP_NOACTIVATE);
            return COrderDialog::OnInitDialog();
        }
        UINT m_nFlags;
    };
    HWND hOwner = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 700, 500);
    CWnd* pOwner = CWnd::FromHandle(hOwner);
    CRect owner;
    pOwner->GetWindowRect(&owner);
    auto centreOf = [](const CRect& rc) { return rc.CenterPoint(); };

    CRect modalRect;
    // The rectangle has to be taken here, as the window no longer exists after DoModal.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        ::GetWindowRect(request.hwnd, &modalRect);
        *result = IDCANCEL;
        return true;
    });
    COrderDialog modal(pOwner);
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    // One pixel is allowed for halving odd sizes: a dialog 301 wide in an owner 700 wide starts at
    // 199, and its centre comes out at 349 instead of 350.
    EXPECT_LE(std::abs(centreOf(modalRect).x - centreOf(owner).x), 1);
    EXPECT_LE(std::abs(centreOf(modalRect).y - centreOf(owner).y), 1);

    COrderDialog modeless;
    ASSERT_TRUE(modeless.Create(100, pOwner));
    CRect modelessRect;
    modeless.GetWindowRect(&modelessRect);
    // Same template and same owner, so modal and modeless must agree exactly.
    EXPECT_EQ(modelessRect, modalRect);
    modeless.DestroyWindow();

    CPlacedDialog sized(pOwner, SWP_NOMOVE);
    ASSERT_TRUE(sized.Create(100, pOwner));
    CRect sizedRect;
    sized.GetWindowRect(&sizedRect);
    // The centre checks below use the enlarged size, so centring has to come after OnInitDialog.
    EXPECT_EQ(sizedRect.Size(), CSize(480, 360));
    EXPECT_LE(std::abs(centreOf(sizedRect).x - centreOf(owner).x), 1);
    EXPECT_LE(std::abs(centreOf(sizedRect).y - centreOf(owner).y), 1);
    sized.DestroyWindow();

    CPlacedDialog placed(pOwner, SWP_NOSIZE);
    ASSERT_TRUE(placed.Create(100, pOwner));
    CRect placedRect;
    placed.GetWindowRect(&placedRect);
    EXPECT_EQ(placedRect.TopLeft(), CPoint(40, 30));
    placed.DestroyWindow();
    ::DestroyWindow(hOwner);
}

// A strip of fields made from a child template sits where its template puts
// it in its parent, which places it; centred, it would lie half outside.
TEST_F(DialogTest, AChildDialogWithNoPlaceStaysAtItsParentsCorner)
{
    HWND hOwner = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 700, 500);
    CWnd* pOwner = CWnd::FromHandle(hOwner);
    // Template 101 has WS_CHILD, so its position counts from the parent's client area, not from
    // the screen.
    CDialog strip(101, pOwner);
    ASSERT_TRUE(strip.Create(101, pOwner));
    CRect rect;
    strip.GetWindowRect(&rect);
    pOwner->ScreenToClient(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(0, 0));
    strip.DestroyWindow();
    ::DestroyWindow(hOwner);
}

TEST_F(DialogTest, MissingTemplateFails)
{
    CDialog dlg(999);
    // DoModal gives -1 when the dialog cannot be created, which no button id can be mistaken for;
    // no responder is needed since nothing opens.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.Create(999));
}

} // namespace
