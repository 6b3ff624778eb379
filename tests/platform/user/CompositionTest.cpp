/*
 * Drives an input method composition through child windows and checks the messages the composing
 * window hears, the characters it receives and the focus flags kept for it. Two sibling children
 * share one top-level window, so a test can move the focus between them in mid-composition. Text
 * goes in through Compose and CommitComposition, a spy records what arrives, and the tests pump
 * until idle before they read the record.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/InputMethod.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Filtering by this list keeps the expected sequences exact. WM_KILLFOCUS is in it to show whether
// a composition ends before the focus is lost.
const std::initializer_list<UINT> kSeen = {WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION, WM_CHAR, WM_KILLFOCUS};

class CompositionTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_top = CreateWindowEx(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
            nullptr, nullptr);
        m_a = CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, m_top, nullptr, nullptr, nullptr);
        m_b = CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, m_top, nullptr, nullptr, nullptr);
        SetFocus(m_a);
        PumpUntilIdle();
    }
    void TearDown() override
    {
        DestroyWindow(m_top);
        CHeadlessDesktop::TearDown();
    }

    static std::vector<WPARAM> Chars(const CMessageSpy& spy)
    {
        std::vector<WPARAM> chars;
        for (const CSpiedMessage& m : spy.Messages())
            if (m.message == WM_CHAR)
                chars.push_back(m.wParam);
        return chars;
    }

    HWND m_top = nullptr;
    HWND m_a = nullptr;
    HWND m_b = nullptr;
};

TEST_F(CompositionTest, TheFocusHearsTheCompositionBeginOnceAndEndBeforeTheCommittedText)
{
    CMessageSpy spy(m_a);
    Compose(m_a, "ㄊ");
    Compose(m_a, "ㄊㄞˊ");
    CommitComposition(m_a, "台灣");
    PumpUntilIdle();
    EXPECT_EQ(spy.Only(kSeen),
        (std::vector<UINT>{WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION, WM_CHAR, WM_CHAR}));
    // One WM_CHAR comes for each committed character: 台 is 0x53F0 and 灣 is 0x7063. The ㄊㄞˊ that
    // was still being composed leaves no characters.
    EXPECT_EQ(Chars(spy), (std::vector<WPARAM>{0x53F0, 0x7063}));

    // Text committed with no composition open is typed text only.
    spy.Clear();
    CommitComposition(m_a, "x");
    Compose(m_a, "ㄅ");
    // An empty string closes the open composition without committing, so the end arrives with no
    // WM_CHAR after it.
    Compose(m_a, "");
    PumpUntilIdle();
    EXPECT_EQ(spy.Only(kSeen), (std::vector<UINT>{WM_CHAR, WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION}));
}

TEST_F(CompositionTest, SetImeStatusKeepsTheTwoFocusFlagsAndAnswersTheOldOnes)
{
    EXPECT_EQ(SendMessage(m_a, EM_GETIMESTATUS, EMSIS_COMPOSITIONSTRING, 0), 0);
    // The answer is the flags held before the call, here 0. EIMES_GETCOMPSTRATONCE is sent too,
    // but the next read comes back without it.
    EXPECT_EQ(SendMessage(m_a, EM_SETIMESTATUS, EMSIS_COMPOSITIONSTRING,
                  EIMES_GETCOMPSTRATONCE | EIMES_CANCELCOMPSTRONFOCUS | EIMES_COMPLETECOMPSTRKILLFOCUS),
        0);
    EXPECT_EQ(SendMessage(m_a, EM_GETIMESTATUS, EMSIS_COMPOSITIONSTRING, 0),
        EIMES_CANCELCOMPSTRONFOCUS | EIMES_COMPLETECOMPSTRKILLFOCUS);
    EXPECT_EQ(SendMessage(m_a, EM_SETIMESTATUS, EMSIS_COMPOSITIONSTRING, 0),
        EIMES_CANCELCOMPSTRONFOCUS | EIMES_COMPLETECOMPSTRKILLFOCUS);
    // Another status type is not kept.
    EXPECT_EQ(SendMessage(m_a, EM_SETIMESTATUS, 2, EIMES_CANCELCOMPSTRONFOCUS), 0);
    EXPECT_EQ(SendMessage(m_a, EM_GETIMESTATUS, EMSIS_COMPOSITIONSTRING, 0), 0);
}

// What the window that composes hears when the focus leaves it, by the
// flags of the two windows.
TEST_F(CompositionTest, TheFocusFlagsCommitOrCancelTheCompositionWhenTheFocusMoves)
{
    struct CCase {
        LPARAM oldFlags;
        LPARAM newFlags;
        std::vector<UINT> heard;
        std::vector<WPARAM> chars;
    };
    // The old window's flag commits and the new window's flag cancels. With both set the commit
    // wins, and with neither the composition stays open across the move.
    const CCase cases[] = {
        {EIMES_COMPLETECOMPSTRKILLFOCUS, EIMES_CANCELCOMPSTRONFOCUS,
            {WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION, WM_CHAR, WM_KILLFOCUS}, {0x53F0}},
        {0, EIMES_CANCELCOMPSTRONFOCUS, {WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION, WM_KILLFOCUS}, {}},
        {0, 0, {WM_IME_STARTCOMPOSITION, WM_KILLFOCUS}, {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oldFlags << "/" << c.newFlags);
        // The previous case left the focus on m_b. Focus and flags are set before the spy exists,
        // so they add nothing to its record.
        SetFocus(m_a);
        SendMessage(m_a, EM_SETIMESTATUS, EMSIS_COMPOSITIONSTRING, c.oldFlags);
        SendMessage(m_b, EM_SETIMESTATUS, EMSIS_COMPOSITIONSTRING, c.newFlags);
        CMessageSpy spy(m_a);
        Compose(m_a, "台");
        PumpUntilIdle();
        SetFocus(m_b);
        PumpUntilIdle();
        EXPECT_EQ(spy.Only(kSeen), c.heard);
        EXPECT_EQ(Chars(spy), c.chars);
        // The last case still has its composition open, and this closes it.
        Compose(m_a, "");
        PumpUntilIdle();
    }
}

} // namespace
