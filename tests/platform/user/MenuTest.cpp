/*
 * Exercises a Win32-style menu API: looking items up, changing them, running the popup loop, owner
 * drawing, menu bars and who destroys which menu. The fixture gives each test a visible owner
 * window and a five-item popup menu whose last item opens a two-item submenu. TrackPopupMenu
 * returns only when its loop ends, so a test queues its steps with Respond first, and these run
 * from inside the loop to inject input or to supply the answer. Results are then read from the
 * return value, from a message spy on the owner, and from two globals that the owner's window
 * procedure fills.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/Input.h"
#include "platform/user/Menu.h"
#include "platform/user/MenuBar.h"
#include "platform/user/Messages.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The values differ across the menu and its submenu, because a lookup by command also searches
// submenus and a shared value would make the match ambiguous.
enum {
    ID_OPEN = 101,
    ID_SAVE = 102,
    ID_GRAYED = 103,
    ID_RECENT_A = 201,
    ID_RECENT_B = 202,
    ID_DRAWN = 301,
};

// Global because OwnerProc is a plain function with no access to the fixture. They outlive a
// single test, so SetUp empties them.
std::vector<MEASUREITEMSTRUCT> g_measured;
std::vector<DRAWITEMSTRUCT> g_drawn;

// Gives owner-drawn items a fixed size of 80 by 30 and records both owner-draw messages. The
// structures are copied because lParam points at data that is only good while the message is being
// handled. The measure copy is taken after the size is filled in, so it holds the answer as well
// as the request. TRUE tells the sender that the message was handled.
LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_MEASUREITEM) {
        auto measure = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
        measure->itemWidth = 80;
        measure->itemHeight = 30;
        g_measured.push_back(*measure);
        return TRUE;
    }
    if (msg == WM_DRAWITEM) {
        g_drawn.push_back(*reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Owns the window, the menus and the script of steps that the loop tests run. m_recent belongs to
// m_menu once it is appended, so only m_menu is destroyed in TearDown.
class MenuTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = "ZulMenuTest";
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown,
        // which may then see null handles.
        ASSERT_NE(RegisterClass(&wc), 0);
        m_owner = CreateWindowEx(0, "ZulMenuTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
            nullptr, nullptr, nullptr);
        ASSERT_NE(m_owner, nullptr);
        // Handles the messages left from creating the window now, so that a spy installed later by
        // a test does not record them.
        PumpUntilIdle();

        // The submenu comes first because its handle is passed as the identifier of the popup
        // item. The finished menu has Open at position 0, Save at 1, the separator at 2, Grayed at
        // 3 and Recent at 4, and the tests use these positions as plain numbers.
        m_recent = CreatePopupMenu();
        AppendMenu(m_recent, MF_STRING, ID_RECENT_A, "&Alpha");
        AppendMenu(m_recent, MF_STRING, ID_RECENT_B, "&Beta");
        m_menu = CreatePopupMenu();
        AppendMenu(m_menu, MF_STRING, ID_OPEN, "&Open\tCtrl+O");
        AppendMenu(m_menu, MF_STRING, ID_SAVE, "&Save");
        AppendMenu(m_menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(m_menu, MF_STRING | MF_GRAYED, ID_GRAYED, "&Grayed");
        AppendMenu(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(m_recent), "&Recent");
        g_measured.clear();
        g_drawn.clear();
    }
    void TearDown() override
    {
        // The responder captures the fixture, so it has to go before the fixture does. The window
        // is destroyed before its class is unregistered, since a class with a living window cannot
        // be unregistered.
        ZulSetModalResponder(nullptr);
        DestroyMenu(m_menu);
        DestroyWindow(m_owner);
        UnregisterClass("ZulMenuTest", nullptr);
        CHeadlessDesktop::TearDown();
    }

    // Each quiet moment of the menu loop runs the next step; a step that
    // returns true ends the loop with RESULT. Running out of steps ends it with -1.
    typedef std::function<bool(const CModalRequest&, INT_PTR*)> Step;
    // Replaces the whole script and starts again at its first step, so a test can call it once for
    // each loop it runs. It must be called before the loop starts, as nothing can be queued while
    // TrackPopupMenu blocks.
    void Respond(std::vector<Step> steps)
    {
        m_steps = std::move(steps);
        m_step = 0;
        ZulSetModalResponder([this](const CModalRequest& request, INT_PTR* result) {
            if (m_step >= m_steps.size()) {
                *result = -1;
                return true;
            }
            // The index moves on before the step's body runs, so a further request made while the
            // step is still busy gets the next step and not the same one again.
            return m_steps[m_step++](request, result);
        });
    }
    // Builds a step that presses a key on the owner window, not on the popup. It returns false so
    // that the loop carries on and handles the key; the following step comes at the next quiet
    // moment.
    Step Key(UINT vk)
    {
        return [this, vk](const CModalRequest&, INT_PTR*) {
            PressKey(m_owner, vk);
            return false;
        };
    }
    Step ClickItem(HMENU menu, UINT position)
    {
        // The rectangle is looked up when the step runs, not when it is built, because the popup
        // has no place on the screen until the loop shows it. The click goes to the middle: edges
        // at 150 and 250 give 200.
        return [this, menu, position](const CModalRequest&, INT_PTR*) {
            RECT rect;
            EXPECT_TRUE(GetMenuItemRect(m_owner, menu, position, &rect));
            POINT pt = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
            MoveMouseOnScreen(pt);
            ButtonOnScreen(WM_LBUTTONDOWN, pt);
            ButtonOnScreen(WM_LBUTTONUP, pt);
            return false;
        };
    }

    HWND m_owner = nullptr;
    HMENU m_menu = nullptr;
    HMENU m_recent = nullptr;
    std::vector<Step> m_steps;
    size_t m_step = 0;
};

// Covers lookups and edits that need no loop. A position counts every item, the separator
// included, while a command lookup goes by identifier. The lines build on each other, as later
// expectations read the state that earlier calls left behind.
TEST_F(MenuTest, ItemsByPositionAndByCommand)
{
    EXPECT_EQ(GetMenuItemCount(m_menu), 5);
    EXPECT_EQ(GetMenuItemID(m_menu, 1), static_cast<UINT>(ID_SAVE));
    // A popup item has no command of its own, so asking for its identifier gives -1 even though
    // the position is valid.
    EXPECT_EQ(GetMenuItemID(m_menu, 4), static_cast<UINT>(-1));
    EXPECT_EQ(GetSubMenu(m_menu, 4), m_recent);
    EXPECT_EQ(GetSubMenu(m_menu, 0), nullptr);
    // A submenu item: its item count in the high byte.
    EXPECT_EQ(GetMenuState(m_menu, 4, MF_BYPOSITION), (2u << 8) | MF_POPUP);
    EXPECT_EQ(GetMenuState(m_menu, ID_GRAYED, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(m_menu, 2, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(m_menu, 999, MF_BYCOMMAND), static_cast<UINT>(-1));

    // By command reaches into submenus.
    char text[32];
    // The returned length leaves out the terminating null, so "&Beta" counts 5 with its ampersand.
    EXPECT_EQ(GetMenuString(m_menu, ID_RECENT_B, text, sizeof(text), MF_BYCOMMAND), 5);
    EXPECT_STREQ(text, "&Beta");
    // A null buffer asks for the length alone: "&Open" is 5, the tab 1 and "Ctrl+O" 6, together
    // 12. With a buffer of 4 the text is cut to three characters to leave room for the null.
    EXPECT_EQ(GetMenuString(m_menu, 0, nullptr, 0, MF_BYPOSITION), 12);
    EXPECT_EQ(GetMenuString(m_menu, 0, text, 4, MF_BYPOSITION), 3);
    EXPECT_STREQ(text, "&Op");

    // The return value is the state before the call, so the second call reports the check mark the
    // first one set. An unknown identifier gives -1, which is distinct from either state.
    EXPECT_EQ(CheckMenuItem(m_menu, ID_RECENT_A, MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(m_menu, ID_RECENT_A, MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(m_menu, 999, MF_CHECKED), static_cast<DWORD>(-1));
    EXPECT_EQ(EnableMenuItem(m_menu, ID_GRAYED, MF_ENABLED), MF_GRAYED);
    // Position 3 is the same item as ID_GRAYED. It reports MF_ENABLED because the line above has
    // just enabled it.
    EXPECT_EQ(EnableMenuItem(m_menu, 3, MF_BYPOSITION | MF_DISABLED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(m_menu, 999, MF_GRAYED), -1);

    // The new item goes in front of Save and takes position 1, moving Save to 2. ModifyMenu then
    // replaces the identifier too, so from there on the item answers to 111 and no longer to 110.
    ASSERT_TRUE(InsertMenu(m_menu, ID_SAVE, MF_BYCOMMAND | MF_STRING, 110, "New"));
    EXPECT_EQ(GetMenuItemID(m_menu, 1), 110u);
    ASSERT_TRUE(ModifyMenu(m_menu, 110, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 111, "Renamed"));
    EXPECT_EQ(GetMenuItemID(m_menu, 1), 111u);
    EXPECT_EQ(GetMenuState(m_menu, 111, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_FALSE(ModifyMenu(m_menu, 999, MF_BYCOMMAND, 1, "x"));
}

// However many menus the process has made, a command's search never meets a
// popup item, whose identifier is its menu's handle: a menu of popups made
// after thousands of others still finds the command behind them.
TEST_F(MenuTest, ACommandIsFoundBehindPopupsWhateverTheirHandles)
{
    std::vector<HMENU> made;
    // With so many popups ahead of the command, a search that compared their identifiers too could
    // stop at a handle whose value happened to be 6492.
    for (int i = 0; i < 20000; ++i)
        made.push_back(CreatePopupMenu());
    HMENU bar = CreateMenu();
    for (HMENU popup : made)
        ASSERT_TRUE(AppendMenu(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), "Popup"));
    HMENU last = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(last, MF_STRING, 6492, "Command"));
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(last), "Last"));
    char text[32];
    EXPECT_EQ(GetMenuString(bar, 6492, text, sizeof(text), MF_BYCOMMAND), 7);
    EXPECT_STREQ(text, "Command");
    // Destroys the popups as well, since all of them hang from the bar.
    DestroyMenu(bar);
}

TEST_F(MenuTest, RemoveKeepsTheSubmenuDeleteDestroysIt)
{
    HMENU other = CreatePopupMenu();
    AppendMenu(other, MF_STRING, 1, "x");
    AppendMenu(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(other), "Other");
    // The submenu was appended behind the fixture's five items and so sits at position 5. Removing
    // it only detaches it, which leaves this test to destroy it further down.
    ASSERT_TRUE(RemoveMenu(m_menu, 5, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(other));
    // Position 4 is the Recent item. Deleting it destroys its submenu, so m_recent is a dead
    // handle for the rest of the test.
    EXPECT_TRUE(DeleteMenu(m_menu, 4, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(m_recent));
    // Five fixture items plus one appended, less one removed and one deleted, leaves 4.
    EXPECT_EQ(GetMenuItemCount(m_menu), 4);
    EXPECT_FALSE(DeleteMenu(m_menu, 9, MF_BYPOSITION));

    // Destroying a menu destroys its submenus; the handles stay dead.
    AppendMenu(other, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "Inner");
    // The inner popup was created inside the call above, so its handle is fetched back from
    // position 1, behind the "x" item. It is needed afterwards to show that it died with its
    // parent.
    HMENU inner = GetSubMenu(other, 1);
    ASSERT_TRUE(DestroyMenu(other));
    EXPECT_FALSE(IsMenu(inner));
    EXPECT_FALSE(DestroyMenu(other));
    EXPECT_EQ(GetMenuItemCount(other), -1);
    EXPECT_FALSE(AppendMenu(other, MF_STRING, 1, "x"));
    // A popup item must refer to a living menu, so appending one with a destroyed handle is
    // refused.
    EXPECT_FALSE(AppendMenu(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "dead"));
}

// Works through the structure-based calls, where fMask decides which fields are read or written.
// The same info structure serves several queries, so its mask, buffer and length are set again
// whenever a query needs other values.
TEST_F(MenuTest, ItemInfoDefaultAndRadio)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_DATA | MIIM_SUBMENU;
    ASSERT_TRUE(GetMenuItemInfo(m_menu, ID_OPEN, FALSE, &info));
    EXPECT_EQ(info.cch, 12u) << "a NULL buffer asks for the length";
    char text[64];
    info.dwTypeData = text;
    // cch is both input and output: the query above left the text length 12 in it, so the buffer
    // size must be put back before text is asked for.
    info.cch = sizeof(text);
    ASSERT_TRUE(GetMenuItemInfo(m_menu, 4, TRUE, &info));
    EXPECT_STREQ(text, "&Recent");
    EXPECT_EQ(info.hSubMenu, m_recent);

    MENUITEMINFO change = {};
    change.cbSize = sizeof(change);
    // Only the data and the text are named in the mask, so the item keeps its identifier and can
    // still be found as ID_SAVE.
    change.fMask = MIIM_DATA | MIIM_STRING;
    change.dwItemData = 42;
    change.dwTypeData = const_cast<LPSTR>("報價");
    ASSERT_TRUE(SetMenuItemInfo(m_menu, ID_SAVE, FALSE, &change));
    // Lengths are counted in bytes: two characters of three bytes each make 6.
    EXPECT_EQ(GetMenuString(m_menu, ID_SAVE, text, sizeof(text), MF_BYCOMMAND), 6);
    EXPECT_STREQ(text, "報價");
    info.fMask = MIIM_DATA;
    ASSERT_TRUE(GetMenuItemInfo(m_menu, ID_SAVE, FALSE, &info));
    EXPECT_EQ(info.dwItemData, 42u);
    // A buffer too small for the second character keeps whole characters only.
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    // Five bytes leave four for text beside the null. The first character takes three, and the
    // second would need six in all, so it is dropped whole and not split.
    info.cch = 5;
    ASSERT_TRUE(GetMenuItemInfo(m_menu, ID_SAVE, FALSE, &info));
    EXPECT_STREQ(text, "報");

    MENUITEMINFO inserted = {};
    inserted.cbSize = sizeof(inserted);
    inserted.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE;
    inserted.fType = MFT_STRING;
    inserted.wID = 120;
    inserted.dwTypeData = const_cast<LPSTR>("Inserted");
    // Inserting at position 0 shifts the others down by one, so Open is now at 1 and Save at 2.
    // The default-item checks below depend on this.
    ASSERT_TRUE(InsertMenuItem(m_menu, 0, TRUE, &inserted));
    EXPECT_EQ(GetMenuItemID(m_menu, 0), 120u);
    // A cbSize that matches no form of the structure makes the call fail, even though position 0
    // exists.
    info.cbSize = 3;
    EXPECT_FALSE(GetMenuItemInfo(m_menu, 0, TRUE, &info));

    ASSERT_TRUE(SetMenuDefaultItem(m_menu, ID_SAVE, FALSE));
    EXPECT_EQ(GetMenuDefaultItem(m_menu, FALSE, 0), static_cast<UINT>(ID_SAVE));
    // Position 1 is Open after the insertion. Making it the default has to take the mark away from
    // Save, and passing -1 afterwards leaves the menu with no default at all.
    ASSERT_TRUE(SetMenuDefaultItem(m_menu, 1, TRUE));
    EXPECT_EQ(GetMenuDefaultItem(m_menu, TRUE, 0), 1u);
    EXPECT_EQ(GetMenuState(m_menu, ID_SAVE, MF_BYCOMMAND) & MF_DEFAULT, 0u) << "one default per menu";
    ASSERT_TRUE(SetMenuDefaultItem(m_menu, static_cast<UINT>(-1), FALSE));
    EXPECT_EQ(GetMenuDefaultItem(m_menu, FALSE, 0), static_cast<UINT>(-1));

    // Checks Beta as the one choice in the range from Alpha to Beta, which sets the radio style
    // along with the check and clears the check on Alpha.
    ASSERT_TRUE(CheckMenuRadioItem(m_recent, ID_RECENT_A, ID_RECENT_B, ID_RECENT_B, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(m_recent, ID_RECENT_B, MF_BYCOMMAND) & (MF_CHECKED | MFT_RADIOCHECK),
        static_cast<UINT>(MF_CHECKED | MFT_RADIOCHECK));
    EXPECT_EQ(GetMenuState(m_recent, ID_RECENT_A, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(MenuTest, ClickReturnsTheCommandWithTheLoopMessagesInOrder)
{
    CMessageSpy spy(m_owner);
    CModalRequest seen;
    Step click = ClickItem(m_menu, 1);
    // Wraps the click so that the request is kept for the checks after the call. The click step is
    // captured by value and its false is passed on, so the loop continues and handles the mouse
    // input.
    Respond({[&seen, click](const CModalRequest& request, INT_PTR* result) {
        seen = request;
        return click(request, result);
    }});
    BOOL command = TrackPopupMenu(m_menu, TPM_RETURNCMD | TPM_LEFTALIGN, 150, 150, 0, m_owner, nullptr);
    EXPECT_EQ(command, ID_SAVE);
    EXPECT_EQ(seen.kind, static_cast<UINT>(ZUL_MODAL_MENU));
    EXPECT_EQ(seen.menu, m_menu);
    EXPECT_FALSE(IsWindow(seen.hwnd)) << "the popup is gone once the call returns";

    std::vector<UINT> order = spy.Only({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_UNINITMENUPOPUP,
        WM_EXITMENULOOP, WM_COMMAND});
    // WM_COMMAND is in the filter but missing here, so a command sent during the loop would make
    // the two lists differ.
    std::vector<UINT> expected = {WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_UNINITMENUPOPUP, WM_EXITMENULOOP};
    EXPECT_EQ(order, expected);
    // The item under the pointer was selected, and the closing select says so.
    std::vector<CSpiedMessage> selects;
    for (const CSpiedMessage& m : spy.Messages()) {
        if (m.message == WM_MENUSELECT)
            selects.push_back(m);
    }
    ASSERT_GE(selects.size(), 2u);
    // WM_MENUSELECT carries the item in the low word of wParam, the flags in the high word and the
    // menu in lParam. The closing one has flags of 0xFFFF and no menu.
    EXPECT_EQ(LOWORD(selects.front().wParam), ID_SAVE);
    EXPECT_NE(HIWORD(selects.front().wParam) & MF_MOUSESELECT, 0u);
    EXPECT_EQ(reinterpret_cast<HMENU>(selects.front().lParam), m_menu);
    EXPECT_EQ(HIWORD(selects.back().wParam), 0xFFFF);
    EXPECT_EQ(selects.back().lParam, 0);

    // A posted command would reach the window only once messages are pumped, so the count means
    // something only after this.
    PumpUntilIdle();
    EXPECT_EQ(spy.Count(WM_COMMAND), 0) << "TPM_RETURNCMD posts nothing";
}

TEST_F(MenuTest, KeyboardAndMouseEndings)
{
    // Each row is a list of keys and the command they should end in. In the third, Up with nothing
    // selected goes to Recent at the end, Right opens its submenu on Alpha, Down moves to Beta and
    // Enter returns ID_RECENT_B. In the last, End and Up land on the grayed item, Enter does
    // nothing there, and Escape closes the menu with 0.
    struct {
        const char* name;
        std::vector<UINT> keys;
        UINT flags;
        INT_PTR expected;
    } const cases[] = {
        {"escape", {VK_ESCAPE}, TPM_RETURNCMD, 0},
        {"down twice and enter", {VK_DOWN, VK_DOWN, VK_RETURN}, TPM_RETURNCMD, ID_SAVE},
        {"up wraps to the last", {VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN}, TPM_RETURNCMD, ID_RECENT_B},
        {"left closes the submenu only", {VK_END, VK_RIGHT, VK_LEFT, VK_HOME, VK_RETURN}, TPM_RETURNCMD, ID_OPEN},
        {"a grayed item is not chosen", {VK_END, VK_UP, VK_RETURN, VK_ESCAPE}, TPM_RETURNCMD, 0},
    };
    for (const auto& c : cases) {
        std::vector<Step> steps;
        for (UINT vk : c.keys)
            steps.push_back(Key(vk));
        // Ends a loop that is still open after the row's keys. No row expects -2, so such a case
        // fails with its name instead of waiting on.
        steps.push_back([](const CModalRequest&, INT_PTR* result) {
            *result = -2;
            return true;
        });
        Respond(steps);
        EXPECT_EQ(TrackPopupMenu(m_menu, c.flags, 150, 150, 0, m_owner, nullptr), c.expected) << c.name;
    }
}

TEST_F(MenuTest, MnemonicsSubmenusAndTheCommandPosted)
{
    CMessageSpy spy(m_owner);
    // Typing is split into two steps because the "b" is meant for the submenu, which must have
    // been opened by the "r" first.
    Respond({[this](const CModalRequest& request, INT_PTR*) {
        CheckMenuItem(m_menu, ID_OPEN, MF_CHECKED);
        SaveWindowPng(request.hwnd, "MenuTest_Popup");
        TypeText(m_owner, "r");
        return false;
    },
        [this](const CModalRequest&, INT_PTR*) {
            TypeText(m_owner, "b");
            return false;
        }});
    EXPECT_EQ(TrackPopupMenu(m_menu, 0, 150, 150, 0, m_owner, nullptr), TRUE);
    // The submenu was opened from position 4 of the menu.
    bool sawSubmenu = false;
    for (const CSpiedMessage& m : spy.Messages()) {
        if (m.message == WM_INITMENUPOPUP && reinterpret_cast<HMENU>(m.wParam) == m_recent) {
            sawSubmenu = true;
            // For WM_INITMENUPOPUP the low word of lParam is the position of the item that opened
            // the submenu.
            EXPECT_EQ(LOWORD(m.lParam), 4);
        }
    }
    EXPECT_TRUE(sawSubmenu);
    // Without TPM_RETURNCMD the call returns TRUE and the command waits in the queue. The count
    // must be zero here and one after the pump, which tells posting from sending.
    EXPECT_EQ(spy.Count(WM_COMMAND), 0) << "the command is posted, not sent";
    PumpUntilIdle();
    std::vector<CSpiedMessage> commands;
    for (const CSpiedMessage& m : spy.Messages()) {
        if (m.message == WM_COMMAND)
            commands.push_back(m);
    }
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(ID_RECENT_B));
}

TEST_F(MenuTest, ClickOutsideCancelsAndNoNotifySendsNothing)
{
    CMessageSpy spy(m_owner);
    Respond({[this](const CModalRequest&, INT_PTR*) {
        // The popup opens at 150, 150, and this point is meant to lie well outside it, so the
        // press dismisses the menu without choosing an item.
        ButtonOnScreen(WM_LBUTTONDOWN, POINT{900, 900});
        ButtonOnScreen(WM_LBUTTONUP, POINT{900, 900});
        return false;
    }});
    EXPECT_EQ(TrackPopupMenu(m_menu, TPM_RETURNCMD | TPM_NONOTIFY, 150, 150, 0, m_owner, nullptr), 0);
    PumpUntilIdle();
    EXPECT_EQ(spy.Count(WM_INITMENUPOPUP), 0);
    EXPECT_EQ(spy.Count(WM_ENTERMENULOOP), 0);
    EXPECT_EQ(spy.Count(WM_MENUSELECT), 0);
    EXPECT_EQ(spy.Count(WM_LBUTTONDOWN), 0) << "the dismissing click is eaten";
}

TEST_F(MenuTest, ResponderAnswerPostsTheCommand)
{
    CMessageSpy spy(m_owner);
    // Answers the loop directly, with no input at all. As TPM_RETURNCMD is absent, the answer is
    // treated like a chosen item: the call returns TRUE and the command is posted.
    Respond({[](const CModalRequest&, INT_PTR* result) {
        *result = ID_OPEN;
        return true;
    }});
    EXPECT_EQ(TrackPopupMenu(m_menu, TPM_RIGHTBUTTON, 150, 150, 0, m_owner, nullptr), TRUE);
    PumpUntilIdle();
    ASSERT_EQ(spy.Count(WM_COMMAND), 1);

    // A handle that is no menu and a missing owner must both be refused. The single step is
    // already used up, so a loop that did start would be answered with -1 and not pass for a
    // failure.
    EXPECT_FALSE(TrackPopupMenu(reinterpret_cast<HMENU>(0x12345), TPM_RETURNCMD, 0, 0, 0, m_owner, nullptr));
    EXPECT_FALSE(TrackPopupMenu(m_menu, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr));
}

TEST_F(MenuTest, AlignmentFlagsPlaceThePopupAndTheScreenEdgeFlipsIt)
{
    // rightAt and bottomAt tell which edge of the popup should lie on the given point. In the last
    // row the flags ask for left and top, but the point is so close to the screen's corner that
    // the popup opens to the other side on both axes.
    struct {
        const char* name;
        UINT flags;
        POINT at;
        bool rightAt;
        bool bottomAt;
    } const cases[] = {
        {"left top", TPM_LEFTALIGN | TPM_TOPALIGN, {300, 300}, false, false},
        {"right bottom", TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {300, 300}, true, true},
        {"flipped at the right and bottom edges", TPM_LEFTALIGN | TPM_TOPALIGN, {1910, 1075}, true, true},
    };
    for (const auto& c : cases) {
        RECT popup = {};
        Respond({[&popup](const CModalRequest& request, INT_PTR* result) {
            // The rectangle has to be read here, while the popup exists; its window is gone once
            // TrackPopupMenu returns.
            GetWindowRect(request.hwnd, &popup);
            *result = 0;
            return true;
        }});
        TrackPopupMenu(m_menu, c.flags | TPM_RETURNCMD, c.at.x, c.at.y, 0, m_owner, nullptr);
        EXPECT_EQ(c.rightAt ? popup.right : popup.left, c.at.x) << c.name;
        EXPECT_EQ(c.bottomAt ? popup.bottom : popup.top, c.at.y) << c.name;
        // An empty rectangle has equal left and right edges and could match either expectation, so
        // the width is checked too.
        EXPECT_GT(popup.right - popup.left, 0) << c.name;
    }
}

TEST_F(MenuTest, OwnerDrawItemsAreMeasuredAndDrawnByTheOwner)
{
    // For an owner-drawn item the text argument carries the application's own value. The 77 should
    // come back as itemData in both the measure and the draw message.
    AppendMenu(m_menu, MF_OWNERDRAW, ID_DRAWN, reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(77)));
    RECT drawnRect = {};
    Respond({[this, &drawnRect](const CModalRequest&, INT_PTR* result) {
        EXPECT_TRUE(GetMenuItemRect(m_owner, m_menu, 5, &drawnRect));
        *result = 0;
        return true;
    }});
    TrackPopupMenu(m_menu, TPM_RETURNCMD, 150, 150, 0, m_owner, nullptr);
    // Measuring must happen exactly once, while drawing may happen more often, so only the first
    // draw is examined. Both are asserted before element 0 is read.
    ASSERT_EQ(g_measured.size(), 1u);
    EXPECT_EQ(g_measured[0].CtlType, static_cast<UINT>(ODT_MENU));
    EXPECT_EQ(g_measured[0].itemID, static_cast<UINT>(ID_DRAWN));
    EXPECT_EQ(g_measured[0].itemData, 77u);
    ASSERT_FALSE(g_drawn.empty());
    EXPECT_EQ(g_drawn[0].itemData, 77u);
    // For menus hwndItem holds the menu's handle and not a window. The height of 30 is what
    // OwnerProc answered, and the item's rectangle on the screen must agree with it.
    EXPECT_EQ(reinterpret_cast<HMENU>(g_drawn[0].hwndItem), m_menu);
    EXPECT_EQ(g_drawn[0].rcItem.bottom - g_drawn[0].rcItem.top, 30);
    EXPECT_EQ(drawnRect.bottom - drawnRect.top, 30);
}

// Follows a bar from being attached to being taken off: the client area it costs, the loop a press
// starts, the refusal for child windows and the window's system menu. The client height taken
// before SetMenu is kept to the end, where removing the bar must restore it.
TEST_F(MenuTest, MenuBarOfATopLevelWindow)
{
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&File");
    RECT before;
    GetClientRect(m_owner, &before);
    ASSERT_TRUE(SetMenu(m_owner, bar));
    EXPECT_EQ(GetMenu(m_owner), bar);
    RECT after;
    GetClientRect(m_owner, &after);
    EXPECT_EQ(before.bottom - after.bottom, 20) << "the bar takes SM_CYMENU from the client area";
    EXPECT_TRUE(DrawMenuBar(m_owner));

    // A press on the bar's item opens its popup below it; the command is posted.
    HMENU file = GetSubMenu(bar, 0);
    // The command is added after the bar is already on the window, so the popup must show the menu
    // as it is when opened.
    AppendMenu(file, MF_STRING, 900, "E&xit");
    RECT item;
    ASSERT_TRUE(GetMenuItemRect(m_owner, bar, 0, &item));
    RECT window;
    GetWindowRect(m_owner, &window);
    EXPECT_EQ(item.bottom - item.top, 20);
    EXPECT_GE(item.top, window.top);
    CMessageSpy spy(m_owner);
    Respond({Key(VK_DOWN), Key(VK_RETURN)});
    // Item rectangles are in screen coordinates, so the middle of the item can serve as the point
    // of the press. The two queued keys then select the only item and choose it.
    ZulTrackMenuBar(m_owner, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    PumpUntilIdle();
    bool entered = false;
    for (const CSpiedMessage& m : spy.Messages()) {
        // wParam is TRUE for a loop started by TrackPopupMenu and FALSE for one started from a
        // bar, so entered becomes true only for the latter.
        if (m.message == WM_ENTERMENULOOP)
            entered = m.wParam == FALSE;
        if (m.message == WM_INITMENU) {
            EXPECT_EQ(reinterpret_cast<HMENU>(m.wParam), bar);
        }
        if (m.message == WM_COMMAND) {
            EXPECT_EQ(m.wParam, 900u);
        }
    }
    EXPECT_TRUE(entered) << "WM_ENTERMENULOOP says it is not TrackPopupMenu";
    EXPECT_EQ(spy.Count(WM_COMMAND), 1);
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) & MF_HILITE, 0u);

    // For a child window the menu argument is its identifier, here 7. A child cannot carry a bar,
    // so SetMenu fails, and GetMenu must not hand the 7 back as a menu.
    HWND child = CreateWindowEx(0, "ZulMenuTest", "", WS_CHILD, 0, 0, 10, 10, m_owner,
        reinterpret_cast<HMENU>(7), nullptr, nullptr);
    EXPECT_FALSE(SetMenu(child, bar));
    EXPECT_EQ(GetMenu(child), nullptr);

    HMENU system = GetSystemMenu(m_owner, FALSE);
    ASSERT_NE(system, nullptr) << "class code disables items of it without checking";
    EXPECT_EQ(GetSystemMenu(m_owner, FALSE), system);
    EXPECT_EQ(EnableMenuItem(system, SC_CLOSE, MF_GRAYED), MF_ENABLED);
    // Passing TRUE resets the system menu: the call returns null and the copy handed out before is
    // destroyed, so the old handle must not be used again.
    EXPECT_EQ(GetSystemMenu(m_owner, TRUE), nullptr);
    EXPECT_FALSE(IsMenu(system));

    // Once taken off, the bar belongs to the test again and must be destroyed by hand. Left on the
    // window, it would go with it.
    ASSERT_TRUE(SetMenu(m_owner, nullptr));
    GetClientRect(m_owner, &after);
    EXPECT_EQ(after.bottom, before.bottom);
    DestroyMenu(bar);
}

// Takes the bar off while the window is being destroyed, so the destruction finds no menu left to
// destroy with it.
LRESULT CALLBACK KeepMenuProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY)
        SetMenu(hwnd, nullptr);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST_F(MenuTest, DestroyWindowDestroysItsMenuBarUnlessTakenOffFirst)
{
    HMENU file = CreatePopupMenu();
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    // For a top-level window the menu argument becomes its bar, so destroying the frame takes the
    // bar and the popup below it along.
    HWND frame = CreateWindowEx(0, "ZulMenuTest", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, bar, nullptr,
        nullptr);
    ASSERT_EQ(GetMenu(frame), bar);
    ASSERT_TRUE(DestroyWindow(frame));
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(file));

    // A child's HMENU argument is its id, never a menu to destroy.
    HMENU shared = CreateMenu();
    HWND child = CreateWindowEx(0, "ZulMenuTest", "", WS_CHILD, 0, 0, 10, 10, m_owner,
        reinterpret_cast<HMENU>(shared), nullptr, nullptr);
    ASSERT_TRUE(DestroyWindow(child));
    EXPECT_TRUE(IsMenu(shared));

    // A second class is needed because OwnerProc leaves the bar in place on WM_DESTROY. The shared
    // menu survived the child above and is used again here.
    WNDCLASS wc = {};
    wc.lpfnWndProc = KeepMenuProc;
    wc.lpszClassName = "ZulKeepMenuTest";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND keeper = CreateWindowEx(0, "ZulKeepMenuTest", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
        nullptr, nullptr);
    ASSERT_TRUE(SetMenu(keeper, shared));
    ASSERT_TRUE(DestroyWindow(keeper));
    EXPECT_TRUE(IsMenu(shared)) << "taken off in WM_DESTROY, it stays the caller's";
    DestroyMenu(shared);
    UnregisterClass("ZulKeepMenuTest", nullptr);
}

} // namespace
