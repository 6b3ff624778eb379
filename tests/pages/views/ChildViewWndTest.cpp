/*
 * Checks what a child view does on its own, without a main window: gathering typed characters into
 * one text, turning hot keys into posted commands, and answering questions about its content. A
 * derived view records the texts it would hand on, and a plain popup serves as its parent. Some
 * tests pump the message queue to the end, while others take messages out one at a time to see
 * what the view leaves behind.
 */
#include "pages/views/ChildViewWnd.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps what would have gone to the main window's symbol box.
class CTypingView : public CChildViewWnd {
public:
    std::vector<CString> m_texts;
    // Returns TRUE to report the text as taken; each call adds one entry, so split typing would
    // show as several.
    BOOL HandTypedText(const CString& strText) override
    {
        m_texts.push_back(strText);
        return TRUE;
    }
};

class ChildViewWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
        ASSERT_NE(m_hParent, nullptr);
        m_pView = new CTypingView;
        ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200),
            CWnd::FromHandle(m_hParent), 1));
        // The focus change and the creation may queue messages; they are handled here so that the
        // tests start from a quiet queue.
        m_pView->SetFocus();
        PumpUntilIdle();
    }

    void TearDown() override
    {
        // Destroying the parent destroys the view's window with it, and both go before the desktop
        // is taken down.
        DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }

    // The commands posted to the view, in order.
    std::vector<UINT> TakePostedCommands()
    {
        std::vector<UINT> commands;
        MSG msg;
        // Messages are removed but not dispatched, so the commands are counted without being
        // carried out. The filter leaves other messages in the queue.
        while (::PeekMessage(&msg, m_pView->m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            commands.push_back(static_cast<UINT>(msg.wParam));
        return commands;
    }

    HWND m_hParent = nullptr;
    CTypingView* m_pView = nullptr;
};

TEST_F(ChildViewWndTest, TypedCharactersReachTheSymbolBoxTogether)
{
    struct Case {
        const char* typed;
        std::vector<CString> expected;
    };
    // Each case expects a single entry. Ten of the Chinese characters take 30 bytes and an
    // eleventh would make 33, so it is dropped and does not arrive as a second text.
    const Case cases[] = {
        {"5", {"5"}},
        {"2330", {"2330"}},
        {"台積電", {"台積電"}},
        // Eleven three-byte characters: the eleventh would pass 32 bytes.
        {"一二三四五六七八九十百", {"一二三四五六七八九十"}},
    };
    for (const Case& c : cases) {
        m_pView->m_texts.clear();
        TypeText(m_pView->m_hWnd, c.typed);
        PumpUntilIdle();
        EXPECT_EQ(m_pView->m_texts, c.expected) << c.typed;
    }
}

TEST_F(ChildViewWndTest, ControlCharactersKeepTheirOwnMeaning)
{
    // A backspace is a character message too, but it must not open a text.
    TypeText(m_pView->m_hWnd, "\b");
    PumpUntilIdle();
    EXPECT_TRUE(m_pView->m_texts.empty());

    // A return queued behind a symbol is not swallowed with it.
    m_pView->PostMessage(WM_CHAR, 'A', 0);
    m_pView->PostMessage(WM_CHAR, '\r', 0);
    MSG msg;
    // Taken out by hand, since pumping would also dispatch the return and hide whether it had been
    // swallowed.
    ASSERT_TRUE(::PeekMessage(&msg, m_pView->m_hWnd, WM_CHAR, WM_CHAR, PM_REMOVE));
    // TRUE means the view has used up the character; it looks ahead in the queue for more and
    // stops at the return.
    EXPECT_TRUE(m_pView->PreTranslateMessage(&msg));
    ASSERT_TRUE(::PeekMessage(&msg, m_pView->m_hWnd, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('\r'));
    EXPECT_EQ(m_pView->m_texts, std::vector<CString>{"A"});
}

TEST_F(ChildViewWndTest, DefaultHotKeysPostTheViewsCommands)
{
    // Clears commands left over from the set-up, so each comparison below sees just its own key's
    // command.
    TakePostedCommands();
    const struct {
        UINT nKey;
        UINT nCommand;
    } viewKeys[] = {{VK_INSERT, 6118}, {VK_ADD, 6205}, {VK_SUBTRACT, 6204}, {VK_F7, 6477}, {VK_F8, 6478},
        {VK_F10, 6206}};
    for (const auto& key : viewKeys) {
        EXPECT_TRUE(m_pView->HandleDefaultHotKey(key.nKey));
        // Comparing the whole list also catches a command posted twice.
        EXPECT_EQ(TakePostedCommands(), std::vector<UINT>{key.nCommand});
    }
    // The main window's keys need a main window; others are no hot keys.
    for (UINT nKey : {UINT(VK_F2), UINT(VK_F5), UINT(VK_F6), UINT(VK_F9), UINT(VK_F12), UINT('A'), UINT(VK_F3)})
        EXPECT_FALSE(m_pView->HandleDefaultHotKey(nKey)) << nKey;
    // A refused key must not leave a command behind either.
    EXPECT_TRUE(TakePostedCommands().empty());
}

TEST_F(ChildViewWndTest, BaseAnswersAsAnEmptyContent)
{
    // Filled beforehand to show that a refused question still clears the caller's text.
    CString str = "x";
    EXPECT_FALSE(m_pView->GetActiveSymbolID(&str));
    EXPECT_TRUE(str.IsEmpty());
    str = "x";
    EXPECT_FALSE(m_pView->GetActiveSymbolText(&str));
    EXPECT_TRUE(str.IsEmpty());
    EXPECT_TRUE(m_pView->AcceptSymbolInput());
    EXPECT_TRUE(m_pView->OnDocumentClose());
    // A view created directly under a plain window has no document and no frame to be active in.
    EXPECT_EQ(m_pView->GetDocument(), nullptr);
    EXPECT_FALSE(m_pView->IsInActiveFrame());
}

}
