/*
 * Exercises edit controls through typed text, key presses and EM_ messages, comparing text,
 * selection, notifications, clipboard contents and, for passwords, pixels. The controls are
 * children of the inherited parent window, which records their notifications for Codes. Typed
 * input needs PumpUntilIdle before its effect is read, while sent messages act at once. Positions
 * and limits count characters, whereas std::string sizes count bytes, so the two differ for
 * Chinese text. The clipboard is shared state, which the fixture empties after a test.
 */
#include "ControlParent.h"

#include "platform/controls/DialogCodes.h"
#include "platform/controls/EditControl.h"
#include "platform/gdi/Drawing.h"
#include "platform/test/desktop/WindowText.h"
#include "platform/user/Clipboard.h"
#include "platform/user/GlobalMemory.h"
#include "platform/user/Input.h"
#include "platform/user/Paint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class EditControlTest : public CControlParentTest {
protected:
    void TearDown() override
    {
        // What the clipboard still holds at exit would count as leaked.
        if (OpenClipboard(m_parent)) {
            EmptyClipboard();
            CloseClipboard();
        }
        CControlParentTest::TearDown();
    }
    // Makes a 200 by 24 control with id 5 and gives it the focus. Clearing the notices afterwards
    // hides the EN_SETFOCUS this causes, so tests see only what they trigger.
    HWND Edit(DWORD style = ES_AUTOHSCROLL, LPCTSTR text = "")
    {
        HWND edit = Control("Edit", text, style, {10, 10, 210, 34}, 5);
        SetFocus(edit);
        PumpUntilIdle();
        m_notices.clear();
        return edit;
    }
    static bool SamePixels(HWND a, HWND b)
    {
        HDC da = GetDC(a);
        HDC db = GetDC(b);
        bool same = true;
        // Covers the 200 by 24 size that the compared controls are created with, and stops at the
        // first difference.
        for (int y = 0; y < 24 && same; ++y)
            for (int x = 0; x < 200 && same; ++x)
                same = GetPixel(da, x, y) == GetPixel(db, x, y);
        ReleaseDC(a, da);
        ReleaseDC(b, db);
        return same;
    }
    static std::pair<DWORD, DWORD> Selection(HWND hwnd)
    {
        DWORD start = 0;
        DWORD end = 0;
        // Uses the two pointers, because the message's return value has just 16 bits for each end.
        SendMessage(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    static std::string ClipboardText()
    {
        std::string text;
        // An empty result can mean that the clipboard would not open as well as that it holds no
        // text.
        if (!OpenClipboard(nullptr))
            return text;
        if (HANDLE block = GetClipboardData(CF_TEXT)) {
            // The block still belongs to the clipboard, so it is copied and unlocked but not
            // freed.
            text = static_cast<const char*>(GlobalLock(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return text;
    }
    void SetClipboardText(const std::string& text)
    {
        // A failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(OpenClipboard(m_parent));
        EmptyClipboard();
        // One byte more for the terminating null, which CF_TEXT requires. Clipboard data must be
        // in a movable block.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        // Once this succeeds the system owns the block, so it is not freed here.
        EXPECT_NE(SetClipboardData(CF_TEXT, block), nullptr);
        CloseClipboard();
    }
};

TEST_F(EditControlTest, TextFromTheInputMethodBecomesTheControlsText)
{
    HWND edit = Edit();
    TypeText(edit, "台積電2330");
    PumpUntilIdle();
    EXPECT_EQ(zultest::WindowText(edit), "台積電2330");
    // The length is in bytes, while the caret below stands at 7: three Chinese characters and four
    // digits.
    EXPECT_EQ(GetWindowTextLength(edit), static_cast<int>(std::string("台積電2330").size()));
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD {7}, DWORD {7}));
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
}

TEST_F(EditControlTest, LimitCountsCharactersAndReportsMaxText)
{
    HWND edit = Edit();
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 3);
    TypeText(edit, "元大台");
    PumpUntilIdle();
    EXPECT_EQ(zultest::WindowText(edit), "元大台");
    m_notices.clear();
    // The control is full at 3 characters. The fourth is refused, and EN_MAXTEXT comes alone, with
    // no update or change.
    TypeText(edit, "灣");
    PumpUntilIdle();
    EXPECT_EQ(zultest::WindowText(edit), "元大台");
    EXPECT_EQ(Codes(5), std::vector<UINT> {EN_MAXTEXT});
    // The program itself is not held to the limit, as on Windows.
    SetWindowText(edit, "元大台灣50");
    EXPECT_EQ(zultest::WindowText(edit), "元大台灣50");
}

TEST_F(EditControlTest, ChangeNotificationsComeUpdateFirst)
{
    HWND edit = Edit();
    TypeText(edit, "a");
    PumpUntilIdle();
    EXPECT_EQ(Codes(5), (std::vector<UINT> {EN_UPDATE, EN_CHANGE}));
    m_notices.clear();
    SetWindowText(edit, "b");
    EXPECT_EQ(Codes(5), (std::vector<UINT> {EN_UPDATE, EN_CHANGE}));
    // Typing "a" had marked the text as modified, and setting it from the program clears that
    // mark.
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));

    HWND multi = Control("Edit", "", ES_MULTILINE, {10, 50, 210, 150}, 6);
    m_notices.clear();
    SetWindowText(multi, "x\r\ny");
    // A multiline control reports text set by the program with EN_UPDATE but no EN_CHANGE.
    EXPECT_EQ(Codes(6), std::vector<UINT> {EN_UPDATE});
}

TEST_F(EditControlTest, FocusNotificationsReachTheParent)
{
    HWND edit = Edit();
    HWND other = Control("Edit", "", 0, {10, 50, 210, 74}, 6);
    SetFocus(other);
    EXPECT_EQ(Codes(5), std::vector<UINT> {EN_KILLFOCUS});
    EXPECT_EQ(Codes(6), std::vector<UINT> {EN_SETFOCUS});
    (void)edit;
}

TEST_F(EditControlTest, StylesFilterWhatTheUserTypes)
{
    struct Case {
        DWORD style;
        const char* typed;
        const char* expected;
    };
    // ES_NUMBER drops the "a" and the point and keeps the rest. A typed return is ignored in a
    // single line, but becomes the two characters \r\n with ES_WANTRETURN.
    const Case cases[] = {
        {ES_NUMBER, "12a3.4", "1234"},
        {ES_READONLY, "abc", ""},
        {ES_UPPERCASE, "tsmc", "TSMC"},
        {ES_LOWERCASE, "TSMC", "tsmc"},
        {0, "ab\rc", "abc"},
        {ES_MULTILINE | ES_WANTRETURN, "ab\rc", "ab\r\nc"},
    };
    for (const Case& c : cases) {
        HWND edit = Edit(c.style);
        TypeText(edit, c.typed);
        PumpUntilIdle();
        EXPECT_EQ(zultest::WindowText(edit), c.expected) << c.style;
        DestroyWindow(edit);
    }
}

TEST_F(EditControlTest, KeysMoveAndExtendTheSelectionByCharacters)
{
    HWND edit = Edit(ES_AUTOHSCROLL, "");
    TypeText(edit, "國泰金");
    PumpUntilIdle();
    // The caret goes from 3 to 2, and Shift with Home then extends back to 0, selecting the first
    // two characters. The typing that follows replaces them.
    PressKey(edit, VK_LEFT);
    KeyDown(edit, VK_SHIFT);
    PressKey(edit, VK_HOME);
    KeyUp(edit, VK_SHIFT);
    PumpUntilIdle();
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD {0}, DWORD {2}));
    TypeText(edit, "富邦");
    PumpUntilIdle();
    EXPECT_EQ(zultest::WindowText(edit), "富邦金");
    // Backspace at 2 removes the second character, and End with Backspace removes the last,
    // leaving one. Undo brings back only the latest deletion.
    PressKey(edit, VK_BACK);
    PressKey(edit, VK_END);
    PressKey(edit, VK_BACK);
    PumpUntilIdle();
    EXPECT_EQ(zultest::WindowText(edit), "富");
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO, 0, 0));
    SendMessage(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(zultest::WindowText(edit), "富金");
}

TEST_F(EditControlTest, SetSelFollowsWin32sConventions)
{
    HWND edit = Edit(ES_AUTOHSCROLL, "");
    SetWindowText(edit, "永豐金控");
    // An end of -1 means the end of the text, so all 4 characters are selected.
    SendMessage(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD {0}, DWORD {4}));
    // Reversed ends are put in order, so 3 and 1 become 1 to 3. An end past the text is cut to its
    // length, so 100 becomes 4.
    SendMessage(edit, EM_SETSEL, 3, 1);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD {1}, DWORD {3}));
    SendMessage(edit, EM_SETSEL, 2, 100);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD {2}, DWORD {4}));
    // A start of -1 removes the selection and here leaves the caret at 4.
    SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD {4}, DWORD {4}));
    SendMessage(edit, EM_SETSEL, 0, 2);
    SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("中信"));
    EXPECT_EQ(zultest::WindowText(edit), "中信金控");
}

TEST_F(EditControlTest, ClipboardCutCopyAndPaste)
{
    HWND edit = Edit(ES_AUTOHSCROLL, "");
    SetWindowText(edit, "2330 台積電");
    SendMessage(edit, EM_SETSEL, 0, 4);
    SendMessage(edit, WM_CUT, 0, 0);
    EXPECT_EQ(ClipboardText(), "2330");
    EXPECT_EQ(zultest::WindowText(edit), " 台積電");
    // The remaining text is a space and three characters, so 4 is its end.
    SendMessage(edit, EM_SETSEL, 4, 4);
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(zultest::WindowText(edit), " 台積電2330");

    HWND number = Edit(ES_NUMBER);
    SetClipboardText("12x");
    // One character that is not a digit rejects the whole paste. Typing, by contrast, drops only
    // the unfit characters.
    SendMessage(number, WM_PASTE, 0, 0);
    EXPECT_EQ(zultest::WindowText(number), "");
}

TEST_F(EditControlTest, PasswordDrawsOnlyBulletsAndNeverLeavesTheControl)
{
    HWND password = Control("Edit", "", ES_PASSWORD | ES_AUTOHSCROLL, {10, 10, 210, 34}, 5);
    // Four bullets to match the four characters typed into the password field. Both controls have
    // the same size, so their pixels can be compared.
    HWND shown = Control("Edit", "●●●●", ES_AUTOHSCROLL, {10, 50, 210, 74}, 6);
    SetFocus(password);
    TypeText(password, "密碼ab");
    PumpUntilIdle();
    EXPECT_EQ(zultest::WindowText(password), "密碼ab");
    EXPECT_EQ(SendMessage(password, EM_GETPASSWORDCHAR, 0, 0), 0x25CF);
    // Takes the focus away, so that no caret shows in just one of the two.
    SetFocus(nullptr);
    PumpUntilIdle();
    EXPECT_TRUE(SamePixels(password, shown));

    // Known text that must survive: had the copy or the cut worked, it would be replaced. The cut
    // must not delete anything either.
    SetClipboardText("before");
    SendMessage(password, EM_SETSEL, 0, -1);
    SendMessage(password, WM_COPY, 0, 0);
    SendMessage(password, WM_CUT, 0, 0);
    EXPECT_EQ(ClipboardText(), "before");
    EXPECT_EQ(zultest::WindowText(password), "密碼ab");
}

TEST_F(EditControlTest, MultilineLinesAndGetLine)
{
    HWND edit = Control("Edit", "", ES_MULTILINE | ES_AUTOVSCROLL, {10, 10, 210, 110}, 5);
    SetWindowText(edit, "第一行\r\nsecond\r\n");
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1, 0), 5);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 5, 0), 6);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 6, 0), 1);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 3, 0), -1);
    // EM_GETLINE reads the buffer's size from its first WORD and adds no terminating null, so the
    // returned count sets the string's length.
    char buffer[32] = {};
    *reinterpret_cast<WORD*>(buffer) = sizeof(buffer);
    LRESULT copied = SendMessage(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer));
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(copied)), "第一行");
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    // A position and its character agree both ways.
    LRESULT pos = SendMessage(edit, EM_POSFROMCHAR, 7, 0);
    EXPECT_GT(HIWORD(pos), 0);
    // One pixel right and down puts the point inside the character. The answer holds the
    // character, 7, in its low word and the line, 1, in its high word.
    EXPECT_EQ(SendMessage(edit, EM_CHARFROMPOS, 0, MAKELPARAM(LOWORD(pos) + 1, HIWORD(pos) + 1)), MAKELRESULT(7, 1));
}

} // namespace
