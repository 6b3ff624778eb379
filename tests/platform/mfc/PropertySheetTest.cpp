/*
 * Runs property sheets modally, with tabs and as wizards, on pages built from resource text held
 * in a string, and tests the tab control by itself. DoModal blocks, so a test gets its turn
 * through Run: a responder calls the test's step function when the modal loop idles, and the step
 * drives the sheet by messages until it returns true. The number page counts what the sheet asks
 * of it and answers from fields the test sets. Pages are declared before their sheet, because the
 * sheet keeps pointers to them.
 */
#include "platform/mfc/PropertySheet.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/WndClass.h"
#include "platform/res/Resources.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/WindowText.h"
#include "platform/win32.h"
#include "tests/platform/mfc/ResourcePackTest.h"
#include "platform/user/Input.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// The names defined in here exist only for the resource text; the C++ code repeats their numbers,
// 200 to 203 for the pages and 1001 and 1002 for the controls. The captions become the tab texts,
// or a wizard's title.
const char kPages[] = R"rc(#define IDD_PRICE 200
#define IDD_VOLUME 201
#define IDD_LAST 202
#define IDD_CHOICE 203
#define IDC_VALUE 1001
#define IDC_CHOICE 1002
IDD_PRICE DIALOGEX 0, 0, 160, 80
STYLE DS_SETFONT | WS_CHILD | WS_CAPTION
CAPTION "Price"
FONT 9, "Sans"
BEGIN
    EDITTEXT IDC_VALUE, 10, 10, 80, 12
END
IDD_VOLUME DIALOGEX 0, 0, 180, 90
STYLE DS_SETFONT | WS_CHILD | WS_CAPTION
CAPTION "Volume"
FONT 9, "Sans"
BEGIN
    EDITTEXT IDC_VALUE, 10, 10, 80, 12
END
IDD_LAST DIALOGEX 0, 0, 100, 40
STYLE DS_SETFONT | WS_CHILD | WS_CAPTION
CAPTION "Last"
FONT 9, "Sans"
BEGIN
    EDITTEXT IDC_VALUE, 10, 10, 80, 12
END
IDD_CHOICE DIALOGEX 0, 0, 160, 80
STYLE DS_SETFONT | WS_CHILD | WS_CAPTION
CAPTION "Choice"
FONT 9, "Sans"
BEGIN
    COMBOBOX IDC_CHOICE, 20, 30, 100, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
END
)rc";

// A page holding one number from 1 to 99, recording what the sheet asked of it.
class CNumberPage : public CPropertyPage {
public:
    explicit CNumberPage(UINT id, int value) : CPropertyPage(id), m_value(value) {}

    int m_value;
    // Counts calls of OnApply. It stays 0 for a page that was never shown.
    int m_applied = 0;
    int m_resets = 0;
    // FALSE makes the page refuse to be shown, so a wizard passes it over.
    BOOL m_activate = TRUE;
    // The answer to Next: 0 goes to the following page, a template id such as 202 jumps to that
    // page.
    LRESULT m_next = 0;
    // FALSE keeps the wizard open when Finish is pressed.
    BOOL m_finish = TRUE;
    // Optional; runs while the page is being activated, before the base class has its turn.
    std::function<void()> m_onSetActive;

    // A refusal returns before the hook and the base class, so a refused page does nothing but say
    // no.
    BOOL OnSetActive() override
    {
        if (!m_activate)
            return FALSE;
        if (m_onSetActive)
            m_onSetActive();
        return CPropertyPage::OnSetActive();
    }
    BOOL OnApply() override
    {
        ++m_applied;
        return CPropertyPage::OnApply();
    }
    void OnReset() override { ++m_resets; }
    LRESULT OnWizardNext() override { return m_next; }
    BOOL OnWizardFinish() override { return m_finish; }

protected:
    // The range check directly follows the exchange of the same control, as DDV routines need in
    // order to return the focus to it. On reading, a number outside 1 to 99 brings up a message
    // box and fails the update, which keeps the page in front. By then m_value already holds the
    // bad number, until a valid one is read.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 1001, m_value);
        DDV_MinMaxInt(pDX, m_value, 1, 99);
    }
};

// A page with a drop-down list of three rows, the first chosen.
class CChoicePage : public CPropertyPage {
public:
    CChoicePage() : CPropertyPage(203) {}

    // The combo box can be filled only once the dialog's controls exist, which is the case here.
    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        for (LPCTSTR text : {"One", "Two", "Three"})
            SendDlgItemMessage(1002, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        // Comes after the rows are added: a new list has nothing selected, and index 0 needs a row
        // to point to.
        SendDlgItemMessage(1002, CB_SETCURSEL, 0, 0);
        return TRUE;
    }
};

class PropertySheetTest : public CResourcePackTest {
protected:
    // Hands the resource text to the base class, so the page ids can be found when a sheet creates
    // its pages.
    PropertySheetTest() : CResourcePackTest(kPages) {}

    // Runs the sheet modally; STEP gets the sheet's window each time the loop
    // idles until it returns true, so a step that returns false must leave
    // something for the loop to do. Message boxes are answered OK.
    INT_PTR Run(CPropertySheet& sheet, const std::function<bool(HWND)>& step)
    {
        // The loop may idle again before the sheet has closed; this keeps a finished step function
        // from being called once more.
        bool done = false;
        // Has to live as long as DoModal runs, since it is the only way back into the test while
        // the call blocks.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            // The box a failed validation shows.
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                *result = IDOK;
                // True means answered: the box ends with IDOK. Otherwise a failed validation would
                // wait for a user who is not there.
                return true;
            }
            if (!done)
                done = step(request.hwnd);
            // False leaves the sheet's own loop running; only a button press ends it.
            return false;
        });
        return sheet.DoModal();
    }

    // Sends what a click would send, straight to the sheet. The button is not looked at, so this
    // works on a disabled or hidden one too.
    static void Press(HWND sheet, int id) { ::SendMessage(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // A button that does not exist also reads as disabled, since its handle is null; the same goes
    // for Visible below.
    static bool Enabled(HWND sheet, int id) { return ::IsWindowEnabled(::GetDlgItem(sheet, id)) != FALSE; }
    static bool Visible(HWND sheet, int id) { return ::IsWindowVisible(::GetDlgItem(sheet, id)) != FALSE; }
    // The edits of all number pages share the id 1001 and are children of their page, so a control
    // has to be looked up in the page now shown.
    static HWND Page(HWND sheet) { return reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
};

TEST_F(PropertySheetTest, OkAppliesTheShownPagesAndANeverShownPageIsLeftAlone)
{
    CNumberPage price(200, 10), volume(201, 20), last(202, 30);
    CPropertySheet sheet("Settings");
    sheet.AddPage(&price);
    sheet.AddPage(&volume);
    sheet.AddPage(&last);
    // Kept outside the lambda, because each idle calls it afresh and the count has to survive.
    int step = 0;
    INT_PTR result = Run(sheet, [&](HWND hwnd) {
        switch (step++) {
        case 0:
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 3);
            EXPECT_FALSE(Enabled(hwnd, ID_APPLY_NOW));
            ::SetWindowText(::GetDlgItem(Page(hwnd), 1001), "11");
            // Leaving a page reads its controls first, so the 11 is in price.m_value from here on.
            EXPECT_TRUE(sheet.SetActivePage(1));
            // Not finished: turning the page gives the loop work, and it idles again for the next
            // case.
            return false;
        case 1:
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 1);
            EXPECT_FALSE(::IsWindowVisible(price.m_hWnd));
            // An invalid value keeps the page: the tab does not change.
            ::SetWindowText(::GetDlgItem(Page(hwnd), 1001), "500");
            // The 500 fails the range check; Run answers the message box, and the page that failed
            // stays active.
            EXPECT_FALSE(sheet.SetActivePage(0));
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            ::SetWindowText(::GetDlgItem(Page(hwnd), 1001), "21");
            // Text set by the program does not mark this page as changed; SetModified is what
            // enables Apply.
            volume.SetModified();
            EXPECT_TRUE(Enabled(hwnd, ID_APPLY_NOW));
            Press(hwnd, IDOK);
            return true;
        default:
            return true;
        }
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(price.m_value, 11);
    EXPECT_EQ(volume.m_value, 21);
    // Applied although another page was in front at OK: having been shown once is what counts.
    EXPECT_EQ(price.m_applied, 1);
    EXPECT_EQ(volume.m_applied, 1);
    EXPECT_EQ(last.m_applied, 0);
    // A page's window is made when the page is first shown, so this one never had one and its 30
    // was never checked.
    EXPECT_EQ(last.m_hWnd, nullptr);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, CancelResetsAndChangesNothingNotApplied)
{
    CNumberPage price(200, 10), volume(201, 20);
    CPropertySheet sheet("Settings");
    // Set before DoModal, which decides on the buttons when it creates the sheet.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&price);
    sheet.AddPage(&volume);
    INT_PTR result = Run(sheet, [&](HWND hwnd) {
        EXPECT_EQ(::GetDlgItem(hwnd, ID_APPLY_NOW), nullptr);
        ::SetWindowText(::GetDlgItem(Page(hwnd), 1001), "42");
        Press(hwnd, IDCANCEL);
        return true;
    });
    EXPECT_EQ(result, IDCANCEL);
    // The 42 stood only in the edit. Nothing read it, because the page was neither left nor
    // applied.
    EXPECT_EQ(price.m_value, 10);
    EXPECT_EQ(price.m_applied, 0);
    EXPECT_EQ(price.m_resets, 1);
    // OnReset goes to pages that were shown; this one was not.
    EXPECT_EQ(volume.m_resets, 0);
}

// Tab leaves the page's edit for the sheet's buttons, and Ctrl+Tab turns the page.
TEST_F(PropertySheetTest, KeyboardWalksFromThePageIntoTheSheet)
{
    CNumberPage price(200, 10), volume(201, 20);
    CPropertySheet sheet("Settings");
    sheet.AddPage(&price);
    sheet.AddPage(&volume);
    int step = 0;
    Run(sheet, [&](HWND hwnd) {
        switch (step++) {
        case 0:
            // A sheet opens with the focus inside its page, not on its own buttons.
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(Page(hwnd), 1001));
            PressKey(::GetFocus(), VK_TAB);
            // The check waits for the next idle, by which time the key has been handled.
            return false;
        case 1:
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(hwnd, IDOK));
            // Control is held down round the Tab, so the sheet sees the combination and turns the
            // page where a bare Tab moves the focus.
            KeyDown(hwnd, VK_CONTROL);
            PressKey(hwnd, VK_TAB);
            KeyUp(hwnd, VK_CONTROL);
            return false;
        default:
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            Press(hwnd, IDCANCEL);
            return true;
        }
    });
}

TEST_F(PropertySheetTest, ClickingATabTurnsThePageUnlessThePageRefusesToLeave)
{
    CNumberPage price(200, 10), volume(201, 20);
    CPropertySheet sheet("Settings");
    sheet.AddPage(&price);
    sheet.AddPage(&volume);
    int step = 0;
    // Measured in the first step and used again in the second, so it lives outside the lambda.
    CRect second;
    Run(sheet, [&](HWND hwnd) {
        CTabCtrl* tab = sheet.GetTabControl();
        switch (step++) {
        case 0:
            tab->GetItemRect(1, &second);
            ::SetWindowText(::GetDlgItem(Page(hwnd), 1001), "0");
            // The page holds 0, below the minimum of 1, so it refuses to be left and the click
            // must have no effect.
            Click(tab->m_hWnd, second.CenterPoint().x, second.CenterPoint().y);
            return false;
        case 1:
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            // The tab control has to agree with the sheet: a refused change must not leave the
            // clicked tab highlighted.
            EXPECT_EQ(tab->GetCurSel(), 0);
            ::SetWindowText(::GetDlgItem(Page(hwnd), 1001), "5");
            Click(tab->m_hWnd, second.CenterPoint().x, second.CenterPoint().y);
            return false;
        default:
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(tab->GetCurSel(), 1);
            Press(hwnd, IDCANCEL);
            return true;
        }
    });
    // The value was taken over when the page was left; the later Cancel does not bring the 10
    // back.
    EXPECT_EQ(price.m_value, 5);
}

TEST_F(PropertySheetTest, WizardButtonsFollowSetWizardButtons)
{
    // One row per combination, with the expected state of Back, Next and Finish. Without
    // PSH_WIZARDHASFINISH, Next and Finish share a place: asking for PSWIZB_FINISH or
    // PSWIZB_DISABLEDFINISH hides Next. With the flag both stay visible and only their enabling
    // varies, as in the last row, where both are disabled.
    struct Case {
        DWORD sheetFlags;
        DWORD buttons;
        bool back, next, nextVisible, finish, finishVisible;
    } cases[] = {
        {0, PSWIZB_NEXT, false, true, true, false, false},
        {0, PSWIZB_BACK | PSWIZB_FINISH, true, false, false, true, true},
        {0, PSWIZB_BACK | PSWIZB_DISABLEDFINISH, true, false, false, false, true},
        {PSH_WIZARDHASFINISH, PSWIZB_BACK | PSWIZB_NEXT, true, true, true, true, true},
        {PSH_WIZARDHASFINISH, PSWIZB_DISABLEDFINISH, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        CNumberPage first(200, 10);
        CPropertySheet sheet("");
        sheet.m_psh.dwFlags |= c.sheetFlags;
        sheet.SetWizardMode();
        sheet.AddPage(&first);
        // As the pages do: posted from OnSetActive.
        first.m_onSetActive = [&] { ::PostMessage(::GetParent(first.m_hWnd), PSM_SETWIZBUTTONS, 0, c.buttons); };
        // The posted PSM_SETWIZBUTTONS is handled before the loop idles, so the step sees the
        // buttons in their final state.
        Run(sheet, [&](HWND hwnd) {
            EXPECT_EQ(Enabled(hwnd, ID_WIZBACK), c.back) << c.buttons;
            EXPECT_EQ(Enabled(hwnd, ID_WIZNEXT), c.next) << c.buttons;
            EXPECT_EQ(Visible(hwnd, ID_WIZNEXT), c.nextVisible) << c.buttons;
            EXPECT_EQ(Enabled(hwnd, ID_WIZFINISH), c.finish) << c.buttons;
            EXPECT_EQ(Visible(hwnd, ID_WIZFINISH), c.finishVisible) << c.buttons;
            // A wizard has no row of tabs, and callers must expect a null pointer.
            EXPECT_EQ(sheet.GetTabControl(), nullptr);
            Press(hwnd, IDCANCEL);
            return true;
        });
    }
}

// Next asks the page where to go: a template id jumps, a refusing page is
// passed over in the direction of travel, and Finish ends with ID_WIZFINISH.
TEST_F(PropertySheetTest, WizardNextJumpsSkipsAndFinishes)
{
    CNumberPage first(200, 10), second(201, 20), third(202, 30);
    CPropertySheet sheet("");
    sheet.m_psh.dwFlags |= PSH_WIZARDHASFINISH;
    sheet.SetWizardMode();
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);
    int step = 0;
    // One call covers the whole walk, because Press sends its message and the page has turned by
    // the time it returns.
    INT_PTR result = Run(sheet, [&](HWND hwnd) {
        switch (step++) {
        case 0:
            // Without tabs the caption names the page shown.
            EXPECT_EQ(zultest::WindowText(hwnd), "Price");
            // 202 is the third page's template id, so Next goes from index 0 to 2 and leaves out
            // index 1.
            first.m_next = 202;
            Press(hwnd, ID_WIZNEXT);
            EXPECT_EQ(sheet.GetActiveIndex(), 2);
            EXPECT_EQ(zultest::WindowText(hwnd), "Last");
            // Back follows the order of the pages, not the path taken: from 2 it goes to 1,
            // although Next came straight from 0.
            Press(hwnd, ID_WIZBACK);
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(zultest::WindowText(hwnd), "Volume");
            Press(hwnd, ID_WIZBACK);
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            first.m_next = 0;
            // Next now tries index 1, is refused, and moves on in the same direction to 2.
            second.m_activate = FALSE;
            Press(hwnd, ID_WIZNEXT);
            EXPECT_EQ(sheet.GetActiveIndex(), 2);
            // Finish asks the page first; while it says no, the sheet stays open on the same page.
            third.m_finish = FALSE;
            Press(hwnd, ID_WIZFINISH);
            EXPECT_EQ(sheet.GetActiveIndex(), 2);
            third.m_finish = TRUE;
            ::PostMessage(hwnd, WM_COMMAND, ID_WIZFINISH, 0);
            return true;
        default:
            return true;
        }
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    // The page was shown on the way back and had a window then; the end of the sheet destroyed it.
    EXPECT_EQ(second.m_hWnd, nullptr);
}

// The window procedure below is a plain function with no way to the test object, so it shares
// these globals with the test.
std::vector<UINT> g_tabNotes;
// The answer to TCN_SELCHANGING: nonzero forbids the change, zero allows it.
LRESULT g_refuseChange = FALSE;

// Stands in for a parent window: it logs each notification in order and decides only about
// TCN_SELCHANGING.
LRESULT CALLBACK TabHostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        UINT code = reinterpret_cast<NMHDR*>(lParam)->code;
        g_tabNotes.push_back(code);
        return code == TCN_SELCHANGING ? g_refuseChange : 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(PropertySheetTest, TabControlNotifiesOnlyTheUsersChanges)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = TabHostProc;
    wc.lpszClassName = "TabHost";
    ASSERT_NE(RegisterClass(&wc), 0);
    // The tab control notifies its parent, so the host must carry the procedure that records.
    HWND host = ::CreateWindowEx(0, "TabHost", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr,
        nullptr, nullptr);
    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), CWnd::FromHandle(host), 5));
    tab.InsertItem(0, "One");
    tab.InsertItem(1, "Two");
    // The first tab inserted becomes the selected one without being asked for.
    EXPECT_EQ(tab.GetCurSel(), 0);
    // Returns the index selected before, 0, and moves the selection to 1.
    EXPECT_EQ(tab.SetCurSel(1), 0);
    CRect first;
    ASSERT_TRUE(tab.GetItemRect(0, &first));
    TCHITTESTINFO hit = {first.CenterPoint(), 0};
    EXPECT_EQ(tab.HitTest(&hit), 0);
    // Neither inserting nor selecting by program sent a notification; only a user's click does.
    EXPECT_TRUE(g_tabNotes.empty());

    g_refuseChange = TRUE;
    Click(tab.m_hWnd, first.CenterPoint().x, first.CenterPoint().y);
    PumpUntilIdle();
    // The host refused, so tab 1 stays selected although tab 0 was clicked.
    EXPECT_EQ(tab.GetCurSel(), 1);
    g_refuseChange = FALSE;
    Click(tab.m_hWnd, first.CenterPoint().x, first.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(tab.GetCurSel(), 0);
    // The refused click gives the first entry alone; the allowed one gives the question and then
    // the report of the change.
    EXPECT_EQ(g_tabNotes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGING, TCN_SELCHANGE}));

    CRect display(0, 0, 300, 100);
    // FALSE turns the control's rectangle into the area left for a page, TRUE goes the other way,
    // so the two calls cancel out.
    tab.AdjustRect(FALSE, &display);
    EXPECT_GT(display.top, 0);
    tab.AdjustRect(TRUE, &display);
    EXPECT_EQ(display, CRect(0, 0, 300, 100));

    // Selection and focus show in the row of tabs only: a page beneath the
    // display area keeps what it drew.
    CRect page(0, 0, 300, 100);
    tab.AdjustRect(FALSE, &page);
    // Moves the limit 2 pixels below the top of the display area, which is how far a repaint may
    // reach past it.
    page.DeflateRect(2, 2);
    for (int nStep = 0; nStep < 3; ++nStep) {
        // Empties the update region, so what is found below was caused by this step alone. No
        // messages are pumped in between, as painting would empty it too.
        tab.ValidateRect(NULL);
        if (nStep == 0)
            tab.SetCurSel(1);
        else if (nStep == 1)
            ::SetFocus(host);
        else
            tab.InsertItem(2, "Three");
        CRect update;
        // Also fails when nothing is to be repainted, so a step that forgot to redraw its tabs
        // would be noticed.
        ASSERT_TRUE(::GetUpdateRect(tab.m_hWnd, &update, FALSE)) << nStep;
        EXPECT_LE(update.bottom, page.top) << nStep;
    }
    tab.DestroyWindow();
    ::DestroyWindow(host);
}

// A modal sheet with no owner in sight (a program's main window kept hidden)
// opens in the middle of its monitor's work area; a combo box on its page
// drops its list right below its field, with its rows, and picks from it.
TEST_F(PropertySheetTest, ASheetWithoutAShownOwnerIsCentredAndItsCombosDropBelowTheirFields)
{
    // Created without WS_VISIBLE: the window exists and can be named as owner, but is not shown.
    HWND hidden = zultest::CreatePlainWindow(WS_OVERLAPPED, 40, 40, 300, 200);
    ASSERT_NE(hidden, nullptr);
    MONITORINFO monitor = {};
    // GetMonitorInfo fails unless the structure's size is filled in first.
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const CRect work(monitor.rcWork);
    // The cast gives both list entries the same type, which the loop needs to deduce the list.
    for (HWND owner : {static_cast<HWND>(nullptr), hidden}) {
        SCOPED_TRACE(owner == nullptr ? "no owner" : "hidden owner");
        CChoicePage choice;
        CPropertySheet sheet("Settings", CWnd::FromHandle(owner));
        sheet.AddPage(&choice);
        INT_PTR result = Run(sheet, [&](HWND hwnd) {
            CRect window;
            ::GetWindowRect(hwnd, &window);
            // One pixel of tolerance, since halving an odd size rounds.
            EXPECT_LE(std::abs(window.CenterPoint().x - work.CenterPoint().x), 1);
            EXPECT_LE(std::abs(window.CenterPoint().y - work.CenterPoint().y), 1);

            HWND combo = ::GetDlgItem(Page(hwnd), 1002);
            ::SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
            PumpUntilIdle();
            // The dropped list is a top-level window, not a child of the combo box, so it is
            // searched for by class on the desktop.
            HWND list = ::FindWindowEx(nullptr, nullptr, "ComboLBox", nullptr);
            EXPECT_TRUE(::IsWindowVisible(list));
            CRect field;
            CRect dropped;
            ::GetWindowRect(combo, &field);
            ::GetWindowRect(list, &dropped);
            EXPECT_EQ(dropped.TopLeft(), CPoint(field.left, field.bottom));
            EXPECT_EQ(dropped.Width(), field.Width());
            const int row = static_cast<int>(::SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
            EXPECT_GE(dropped.Height(), 3 * row);
            // The right and bottom edges lie one past the last pixel, so one is taken off before
            // the corner is tested.
            EXPECT_TRUE(work.PtInRect(dropped.TopLeft()) && work.PtInRect(dropped.BottomRight() - CSize(1, 1)));
            // The middle of the second row: with rows 16 high, y is 16 + 8 = 24, which picks index
            // 1.
            Click(list, 4, row + row / 2);
            PumpUntilIdle();
            EXPECT_FALSE(::IsWindowVisible(list));
            EXPECT_EQ(::SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
            Press(hwnd, IDCANCEL);
            return true;
        });
        EXPECT_EQ(result, IDCANCEL);
    }
    ::DestroyWindow(hidden);
}

} // namespace

// A sheet opened over a hidden helper window, or over none, is owned by and
// holds the window the user works in, never the helper.
TEST_F(PropertySheetTest, ASheetOverAHiddenHelperIsOwnedByTheActiveWindow)
{
    // The frame is the only one of the two windows that is shown, so it is the one a user could be
    // working in.
    HWND hFrame = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    HWND hHelper = zultest::CreatePlainWindow(WS_OVERLAPPED, 0, 0, 1, 1);
    ::SetActiveWindow(hFrame);
    for (HWND hParent : {hHelper, static_cast<HWND>(nullptr)}) {
        CNumberPage price(200, 10);
        CPropertySheet sheet("Settings", hParent != nullptr ? CWnd::FromHandle(hParent) : nullptr);
        sheet.AddPage(&price);
        // Filled in by the step and checked after DoModal. Both start with values that fail the
        // checks, so a step that never ran would show up.
        HWND hOwner = nullptr;
        BOOL bFrameEnabled = TRUE;
        Run(sheet, [&](HWND hwnd) {
            hOwner = ::GetWindow(hwnd, GW_OWNER);
            // Has to be read while the sheet is up: a modal sheet disables its owner only as long
            // as it runs.
            bFrameEnabled = ::IsWindowEnabled(hFrame);
            Press(hwnd, IDCANCEL);
            return true;
        });
        EXPECT_EQ(hOwner, hFrame) << (hParent != nullptr ? "the helper" : "none");
        EXPECT_FALSE(bFrameEnabled);
        // The frame must accept input again once DoModal has returned, or the program would seem
        // dead.
        EXPECT_TRUE(::IsWindowEnabled(hFrame));
    }
    ::DestroyWindow(hHelper);
    ::DestroyWindow(hFrame);
}
