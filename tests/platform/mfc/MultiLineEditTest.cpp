/*
 * Checks a multi-line edit's wrapping, caret movement, scrolling and handling of Enter, through
 * the messages and keys a program or user would send. The fixture measures a fixed-pitch font
 * first, and the edits are sized in whole characters and lines of it, so expected breaks and
 * scroll positions can be worked out by counting. Tests that look at what the parent was told
 * clear m_notices first and then filter it by control number with Codes.
 */
#include "tests/platform/controls/ControlParent.h"

#include "platform/controls/EditControl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DialogNavigation.h"
#include "platform/user/Input.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/SystemMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The edit's inner margin on each side.
const int kMargin = 2;

class MultiLineEditTest : public CControlParentTest {
protected:
    void SetUp() override
    {
        CControlParentTest::SetUp();
        // Fixed pitch gives the Latin letters one width, so measuring a single "a" is enough to
        // size an edit in columns.
        m_font = CreateFont(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Courier New");
        HDC hdc = GetDC(m_parent);
        HGDIOBJ old = SelectObject(hdc, m_font);
        SIZE size = {};
        GetTextExtentPoint32(hdc, "a", 1, &size);
        m_charWidth = size.cx;
        std::string cjk = "國";
        // The length passed is in bytes, and this one character takes more than one. Its width is
        // measured apart because it need not be a whole number of Latin columns.
        GetTextExtentPoint32(hdc, cjk.c_str(), static_cast<int>(cjk.size()), &size);
        m_cjkWidth = size.cx;
        TEXTMETRIC tm = {};
        GetTextMetrics(hdc, &tm);
        m_lineHeight = tm.tmHeight;
        SelectObject(hdc, old);
        ReleaseDC(m_parent, hdc);
    }
    void TearDown() override
    {
        CControlParentTest::TearDown();
        // WM_SETFONT lends the font without handing it over, so the fixture deletes it, after the
        // base class has done its own teardown.
        DeleteObject(m_font);
    }

    // A multi-line edit COLUMNS characters wide and ROWS lines high.
    HWND Edit(DWORD style, int columns, int rows, const char* text = "")
    {
        // A vertical bar takes its width from the text area, so the window is widened by as much
        // to keep the asked number of columns.
        int extra = (style & WS_VSCROLL) != 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0;
        HWND edit = Control("Edit", "", ES_MULTILINE | style,
            {10, 10, 10 + columns * m_charWidth + 2 * kMargin + extra, 10 + rows * m_lineHeight}, 5);
        // The font is set before the text, so the lines are laid out with the widths measured in
        // SetUp.
        SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        SetWindowText(edit, text);
        return edit;
    }

    // The character index at which each shown line begins. Wrapped lines count as lines of their
    // own, so this shows where the edit broke the text.
    static std::vector<LRESULT> LineStarts(HWND edit)
    {
        std::vector<LRESULT> starts;
        LRESULT count = SendMessage(edit, EM_GETLINECOUNT, 0, 0);
        for (LRESULT line = 0; line < count; ++line)
            starts.push_back(SendMessage(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
        return starts;
    }

    static std::string Line(HWND edit, int line)
    {
        // EM_GETLINE reads the buffer's capacity from its first WORD and adds no terminator, so
        // the string is built from the returned count. Lines longer than the 128 bytes would be
        // cut.
        char buffer[128] = {};
        *reinterpret_cast<WORD*>(buffer) = sizeof(buffer);
        LRESULT copied = SendMessage(edit, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer));
        return std::string(buffer, static_cast<size_t>(copied));
    }

    // Asks through pointers because the message's packed return value has just 16 bits for each
    // end. Equal values mean a bare caret.
    static std::pair<DWORD, DWORD> Sel(HWND edit)
    {
        DWORD start = 0;
        DWORD end = 0;
        SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    HFONT m_font = nullptr;
    int m_charWidth = 0;
    int m_cjkWidth = 0;
    int m_lineHeight = 0;
};

TEST_F(MultiLineEditTest, WrapsAtSpacesAroundCjkAndInsideLongWords)
{
    ASSERT_GT(m_charWidth, 0);
    struct Case {
        const char* text;
        std::vector<LRESULT> starts;
        std::vector<std::string> lines;
    };
    // Worked for ten columns. "hello " and "world " make twelve, so they part, while "two three "
    // fills a line exactly. Spaces at a break stay on the upper line even past its edge: "spaces"
    // and six blanks make twelve, and "hang" starts at 12. A CR LF pair counts in the indices but
    // not in the line's text, so "two" starts at 5 after "one".
    const Case cases[] = {
        {"hello world again", {0, 6, 12}, {"hello ", "world ", "again"}},
        {"abcdefghijklmnopqrstuvwxy", {0, 10, 20}, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"one\r\ntwo three four", {0, 5, 15}, {"one", "two three ", "four"}},
        {"ab\r\n\r\n", {0, 4, 6}, {"ab", "", ""}},
        {"spaces      hang", {0, 12}, {"spaces      ", "hang"}},
    };
    HWND edit = Edit(0, 10, 6);
    for (const Case& c : cases) {
        SetWindowText(edit, c.text);
        EXPECT_EQ(LineStarts(edit), c.starts) << c.text;
        for (size_t line = 0; line < c.lines.size() && line < c.starts.size(); ++line) {
            EXPECT_EQ(Line(edit, static_cast<int>(line)), c.lines[line]) << c.text << " line " << line;
            LRESULT start = c.starts[line];
            // An index at a wrap belongs to the line that starts there, not to the one that ends
            // there.
            EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(start), 0), static_cast<LRESULT>(line));
            // EM_LINELENGTH takes a character index, not a line number, so the line's start is
            // passed.
            EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, static_cast<WPARAM>(start), 0),
                static_cast<LRESULT>(c.lines[line].size()));
        }
    }

    // CJK text breaks between any two characters, and before one after a word.
    int perLine = 10 * m_charWidth / m_cjkWidth;
    ASSERT_GT(perLine, 0);
    SetWindowText(edit, "國泰金控富邦金控兆豐金控玉山金控");
    std::vector<LRESULT> expected;
    // The text has 16 characters and indices count characters, not bytes. If a CJK character is
    // twice as wide as a letter, five fit on a line and the starts are 0, 5, 10 and 15.
    for (int start = 0; start < 16; start += perLine)
        expected.push_back(start);
    EXPECT_EQ(LineStarts(edit), expected);
    SetWindowText(edit, "abcdefgh國泰");
    // Eight letters leave two columns free. If one CJK character fits there, the break comes after
    // it, at 9; otherwise at 8.
    EXPECT_EQ(LineStarts(edit), (std::vector<LRESULT>{0, 8 + (m_cjkWidth <= 2 * m_charWidth ? 1 : 0)}));
}

TEST_F(MultiLineEditTest, HorizontalScrollingStylesDoNotWrap)
{
    // Either style alone turns wrapping off: 17 characters stay one line in a ten-column edit.
    for (DWORD style : {static_cast<DWORD>(ES_AUTOHSCROLL), static_cast<DWORD>(WS_HSCROLL)}) {
        HWND edit = Edit(style, 10, 4, "hello world again");
        EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 1) << style;
        DestroyWindow(edit);
    }
}

TEST_F(MultiLineEditTest, HorizontalBarScrollsByCharactersUpToTheWidestLine)
{
    HWND edit = Edit(WS_HSCROLL, 10, 4, "abcdefghijklmnopqrstuvwxy\r\nshort");
    SCROLLINFO info = {sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(edit, SB_HORZ, &info);
    // The bar counts pixels and its maximum is inclusive, hence the minus one for the 25 letters
    // of the widest line. With a page of ten columns, the furthest position is 25 - 10 = 15
    // columns.
    EXPECT_EQ(info.nMax, 25 * m_charWidth - 1);
    EXPECT_EQ(info.nPage, static_cast<UINT>(10 * m_charWidth));
    // Drops what setting up the edit may have reported, so that the five codes below match the
    // five scroll messages.
    m_notices.clear();
    SendMessage(edit, WM_HSCROLL, SB_LINERIGHT, 0);
    SendMessage(edit, WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(GetScrollPos(edit, SB_HORZ), 2 * m_charWidth);
    SendMessage(edit, WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_EQ(GetScrollPos(edit, SB_HORZ), 15 * m_charWidth);
    // Two pages left are more than the 15 columns scrolled, so the position stops at 0.
    SendMessage(edit, WM_HSCROLL, SB_PAGELEFT, 0);
    SendMessage(edit, WM_HSCROLL, SB_PAGELEFT, 0);
    EXPECT_EQ(GetScrollPos(edit, SB_HORZ), 0);
    // 5 is the number Edit gives its control.
    EXPECT_EQ(Codes(5), (std::vector<UINT>{EN_HSCROLL, EN_HSCROLL, EN_HSCROLL, EN_HSCROLL, EN_HSCROLL}));
}

TEST_F(MultiLineEditTest, CaretMovesByShownLines)
{
    // Wraps into "hello " from 0, "world " from 6 and "again" from 12, so the caret starts on the
    // middle line, at 8.
    HWND edit = Edit(0, 10, 6, "hello world again");
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 8, 8);
    PressKey(edit, VK_HOME);
    PumpUntilIdle();
    EXPECT_EQ(Sel(edit), std::make_pair(6u, 6u));
    // End stays on the wrapped line: its end is the next line's start.
    PressKey(edit, VK_END);
    PumpUntilIdle();
    EXPECT_EQ(Sel(edit), std::make_pair(12u, 12u));
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 1);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, static_cast<WPARAM>(-1), 0), 6);
    // Column 2 is kept on the way down: 0 + 2, 6 + 2, then 12 + 2. Down on the last line leaves
    // the caret where it is.
    SendMessage(edit, EM_SETSEL, 2, 2);
    PressKey(edit, VK_DOWN);
    PumpUntilIdle();
    EXPECT_EQ(Sel(edit), std::make_pair(8u, 8u));
    PressKey(edit, VK_DOWN);
    PumpUntilIdle();
    EXPECT_EQ(Sel(edit), std::make_pair(14u, 14u));
    PressKey(edit, VK_DOWN);
    PumpUntilIdle();
    EXPECT_EQ(Sel(edit), std::make_pair(14u, 14u));
    PressKey(edit, VK_UP);
    PumpUntilIdle();
    EXPECT_EQ(Sel(edit), std::make_pair(8u, 8u));
}

TEST_F(MultiLineEditTest, ScrollingKeepsTheBarAndTheFirstLineTogether)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += std::to_string(i) + (i < 19 ? "\r\n" : "");
    HWND edit = Edit(WS_VSCROLL, 10, 5, text.c_str());
    PumpUntilIdle();
    // Reads the bar afresh on each call, so the checks compare its present state with the edit's
    // first line.
    auto bar = [&] {
        SCROLLINFO info = {sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(edit, SB_VERT, &info);
        return info;
    };
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 20);
    // The vertical bar counts lines, 0 to 19. With five shown, the last possible first line is 20
    // - 5 = 15, which is where the jump by 100 stops.
    EXPECT_EQ(bar().nMax, 19);
    EXPECT_EQ(bar().nPage, 5u);

    EXPECT_TRUE(SendMessage(edit, EM_LINESCROLL, 0, 3));
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 3);
    EXPECT_EQ(bar().nPos, 3);
    // The result's low word is the number of lines moved and its high word says that the message
    // worked.
    EXPECT_EQ(SendMessage(edit, EM_SCROLL, SB_PAGEDOWN, 0), MAKELRESULT(5, TRUE));
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 8);
    SendMessage(edit, EM_LINESCROLL, 0, 100);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 15);
    SendMessage(edit, EM_SCROLL, SB_LINEUP, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 14);
    EXPECT_EQ(bar().nPos, 14);

    SendMessage(edit, EM_SETSEL, 0, 0);
    SendMessage(edit, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);

    // The user clicks the bar's down arrow: one line on, and the parent hears of it.
    m_notices.clear();
    RECT rc;
    GetWindowRect(edit, &rc);
    // In screen coordinates: the middle of the bar's width, three pixels above its bottom end,
    // which falls on the down arrow.
    POINT arrow = {rc.right - GetSystemMetrics(SM_CXVSCROLL) / 2, rc.bottom - 3};
    MoveMouseOnScreen(arrow);
    ButtonOnScreen(WM_LBUTTONDOWN, arrow);
    ButtonOnScreen(WM_LBUTTONUP, arrow);
    PumpUntilIdle();
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    EXPECT_EQ(bar().nPos, 1);
    EXPECT_EQ(Codes(5), std::vector<UINT>{EN_VSCROLL});

    // Typing at the end brings the last line into view.
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    // The text is plain ASCII, so its byte size is also the index of its end.
    SendMessage(edit, EM_SETSEL, text.size(), text.size());
    TypeText(edit, "x");
    PumpUntilIdle();
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 15);
}

TEST_F(MultiLineEditTest, EnterInADialogIsTheDefaultButtonsUnlessTheEditWantsIt)
{
    for (DWORD style : {0ul, static_cast<unsigned long>(ES_WANTRETURN)}) {
        HWND edit = Edit(static_cast<DWORD>(style), 10, 4, "ab");
        SetFocus(edit);
        SendMessage(edit, EM_SETSEL, 2, 2);
        m_notices.clear();
        for (UINT message : {static_cast<UINT>(WM_KEYDOWN), static_cast<UINT>(WM_CHAR)}) {
            // The two messages that one press of Enter yields in a message loop, built by hand so
            // that each passes through IsDialogMessage.
            MSG msg = {edit, message, message == WM_KEYDOWN ? static_cast<WPARAM>(VK_RETURN) : '\r', 0, 0, {0, 0}};
            IsDialogMessage(m_parent, &msg);
        }
        PumpUntilIdle();
        char text[16] = {};
        GetWindowText(edit, text, sizeof(text));
        // The parent is told IDOK when the dialog takes Enter as its default button. With
        // ES_WANTRETURN the key reaches the edit instead and puts in one CR LF.
        bool pressed = !Codes(IDOK).empty();
        if (style == 0) {
            EXPECT_STREQ(text, "ab");
            EXPECT_TRUE(pressed);
        } else {
            EXPECT_STREQ(text, "ab\r\n");
            EXPECT_FALSE(pressed);
        }
        DestroyWindow(edit);
    }
}

} // namespace
