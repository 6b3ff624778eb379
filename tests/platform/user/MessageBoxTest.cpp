/*
 * Exercises a Win32-style MessageBox: its buttons, keys, return values, quit handling, and the
 * limits on its text and size. The call blocks until the box closes, so each test installs a
 * responder beforehand, and this runs while the box is up. A responder either answers at once by
 * storing a result and returning true, or injects input and returns false to let the box handle
 * it. What must be checked about the box itself is captured in the responder, because its window
 * is gone when the call returns.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Input.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/Monitor.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Provides an enabled, visible owner window and the script of input steps. A plain DefWindowProc
// is enough for the owner, since the tests look only at the box and at the owner's enabled state.
class MessageBoxTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ZulMessageBoxTest";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_owner = CreateWindowEx(0, "ZulMessageBoxTest", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500,
            400, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_owner, nullptr);
        PumpUntilIdle();
    }
    void TearDown() override
    {
        // Taken away first because a responder may capture the fixture. The owner must then be
        // destroyed before its class can be unregistered.
        ZulSetModalResponder(nullptr);
        DestroyWindow(m_owner);
        UnregisterClass("ZulMessageBoxTest", nullptr);
        CHeadlessDesktop::TearDown();
    }

    // Runs one input step per quiet moment of the box; -1 when the steps run out and the box is still up.
    void RespondWith(std::vector<std::function<void(HWND box)>> steps)
    {
        // Starts a new script at its first step, so it can be called again for each box in a test.
        // A step gets just the box's window and cannot answer; only input, or running out of
        // steps, ends the box.
        m_steps = std::move(steps);
        m_step = 0;
        ZulSetModalResponder([this](const CModalRequest& request, INT_PTR* result) {
            if (m_step >= m_steps.size()) {
                *result = -1;
                return true;
            }
            m_steps[m_step++](request.hwnd);
            return false;
        });
    }

    HWND m_owner = nullptr;
    std::vector<std::function<void(HWND)>> m_steps;
    size_t m_step = 0;
};

TEST_F(MessageBoxTest, ResponderAnswersByCaptionTextAndButtons)
{
    CModalRequest seen;
    // Starts as true so that only a reading taken while the box is up can turn it false.
    bool ownerEnabledDuringBox = true;
    ZulSetModalResponder([&](const CModalRequest& request, INT_PTR* result) {
        seen = request;
        ownerEnabledDuringBox = IsWindowEnabled(m_owner) != FALSE;
        // Both boxes in this test pass MB_TOPMOST, so the check holds for each call. The answer is
        // IDNO only for a yes/no box with the expected caption; otherwise it is IDCANCEL, which
        // the second call returns although its box has only an OK button.
        EXPECT_NE(GetWindowLongPtr(request.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
        *result = (request.style & MB_TYPEMASK) == MB_YESNO && request.caption == "刪除" ? IDNO : IDCANCEL;
        return true;
    });
    EXPECT_EQ(MessageBox(m_owner, "確定刪除自選股？", "刪除", MB_YESNO | MB_ICONQUESTION | MB_TOPMOST), IDNO);
    EXPECT_EQ(seen.kind, static_cast<UINT>(ZUL_MODAL_MESSAGEBOX));
    EXPECT_EQ(seen.text, "確定刪除自選股？");
    EXPECT_EQ(seen.owner, m_owner);
    EXPECT_FALSE(ownerEnabledDuringBox) << "the owner is disabled while the box runs";
    EXPECT_TRUE(IsWindowEnabled(m_owner));
    EXPECT_FALSE(IsWindow(seen.hwnd));

    // Without a caption the box says "Error", as Windows does.
    EXPECT_EQ(MessageBox(nullptr, "x", nullptr, MB_OK | MB_TOPMOST), IDCANCEL);
    EXPECT_EQ(seen.caption, "Error");
}

TEST_F(MessageBoxTest, KeysAnswerAsOnWindows)
{
    auto key = [this](UINT vk) { return [this, vk](HWND box) { PressKey(box, vk); }; };
    auto type = [this](const char* text) { return [this, text](HWND box) { TypeText(box, text); }; };
    // Each row gives the buttons, the input and the expected answer. With MB_DEFBUTTON2 the
    // default of Yes, No, Cancel is No, so Enter gives IDNO. In the last row Escape must leave the
    // box open, or the "y" that follows would never be used. A box still up after its steps
    // returns -1, which matches no row.
    struct {
        const char* name;
        UINT type;
        std::vector<std::function<void(HWND)>> steps;
        int expected;
    } const cases[] = {
        {"escape cancels", MB_OKCANCEL, {key(VK_ESCAPE)}, IDCANCEL},
        {"escape on OK alone", MB_OK | MB_ICONINFORMATION, {key(VK_ESCAPE)}, IDOK},
        {"enter takes the default button", MB_YESNOCANCEL | MB_DEFBUTTON2, {key(VK_RETURN)}, IDNO},
        {"tab moves to the next button", MB_OKCANCEL, {key(VK_TAB), key(VK_SPACE)}, IDCANCEL},
        {"mnemonic", MB_ABORTRETRYIGNORE, {type("i")}, IDIGNORE},
        {"yes/no ignores escape", MB_YESNO, {key(VK_ESCAPE), type("y")}, IDYES},
    };
    for (const auto& c : cases) {
        RespondWith(c.steps);
        EXPECT_EQ(MessageBox(m_owner, "text", "caption", c.type), c.expected) << c.name;
    }
}

TEST_F(MessageBoxTest, ClickOnAButton)
{
    // The picture is saved before the click, which closes the box. The point is 20 from the right
    // and 21 from the bottom of the client area, where Cancel is the last of the two buttons.
    RespondWith({[this](HWND box) {
        SaveWindowPng(box, "MessageBoxTest_RetryCancel");
        RECT client;
        GetClientRect(box, &client);
        // The last button sits at the right end of the bottom strip.
        Click(box, client.right - 20, client.bottom - 21);
    }});
    EXPECT_EQ(MessageBox(m_owner, "Retry the order?\n委託失敗，是否重送？", "Order", MB_RETRYCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
}

TEST_F(MessageBoxTest, QuitEndsTheBoxAndReachesTheOuterLoop)
{
    // A quit posted inside the box has to end it and still be there for the caller's loop, with
    // its exit code 3 in wParam. A box with a Cancel button reports IDCANCEL.
    RespondWith({[](HWND) { PostQuitMessage(3); }});
    EXPECT_EQ(MessageBox(m_owner, "text", "caption", MB_OKCANCEL), IDCANCEL);
    MSG msg;
    // Taking the quit out of the queue matters as much as finding it, since otherwise it would end
    // the next box at once.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);

    RespondWith({[](HWND) { PostQuitMessage(4); }});
    EXPECT_EQ(MessageBox(m_owner, "text", "caption", MB_YESNO), 0) << "no button stands for the quit";
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(MessageBoxTest, WithoutAResponderTheHeadlessBoxCancelsInsteadOfWaiting)
{
    ZulSetModalResponder(nullptr);
    EXPECT_EQ(MessageBox(m_owner, "nobody here", "caption", MB_OKCANCEL), IDCANCEL);
}

TEST_F(MessageBoxTest, InvalidRequestsFail)
{
    // The value 0x0F names no known set of buttons, and the second owner is not a window. Zero is
    // the failure result, distinct from every button's identifier.
    EXPECT_EQ(MessageBox(m_owner, "text", "caption", 0x0F), 0);
    EXPECT_EQ(MessageBox(reinterpret_cast<HWND>(0x7777777), "text", "caption", MB_OK), 0);
}


TEST_F(MessageBoxTest, ShowsABoundedExcerptOfALongText)
{
    std::vector<std::string> seen;
    ZulSetModalResponder([&](const CModalRequest& request, INT_PTR* result) {
        seen.push_back(request.text.GetString());
        *result = IDOK;
        return true;
    });
    // The texts are extreme in different ways: one word of 6000 letters, 20000 short lines of 7
    // bytes, 1000 numbered lines and 5000 spaces. Their order in the loop fixes the indices used
    // on seen below.
    const std::string strName(6000, 'x');
    std::string strNested;
    for (int i = 0; i < 20000; ++i)
        strNested += "{\"a\":[\n";
    const std::string strLines = [] {
        std::string s;
        for (int i = 0; i < 1000; ++i)
            s += "第" + std::to_string(i) + "行\n";
        return s;
    }();
    for (const std::string& strText : {"名稱 " + strName + " 不在資料夾內", strNested, strLines, std::string(5000, ' ')})
        EXPECT_EQ(MessageBox(m_owner, strText.c_str(), "匯入", MB_OK | MB_ICONWARNING), IDOK);
    ASSERT_EQ(seen.size(), 4u);
    const std::string kEllipsis = "\xE2\x80\xA6";
    // Only the overlong word is shortened, to MAX_PATH letters and an ellipsis; the words on
    // either side stay whole.
    EXPECT_EQ(seen[0], "名稱 " + std::string(MAX_PATH, 'x') + kEllipsis + " 不在資料夾內");
    for (const std::string& strShown : seen) {
        // The limit is 1024 characters of up to three bytes each plus a three-byte ellipsis, 3075
        // bytes in all. At most 23 line breaks means at most 24 lines.
        EXPECT_LE(strShown.size(), 1024u * 3 + 3);
        EXPECT_LE(std::count(strShown.begin(), strShown.end(), '\n'), 23);
    }
    EXPECT_EQ(seen[1].substr(0, 14), "{\"a\":[\n{\"a\":[\n");
    EXPECT_EQ(seen[2].substr(seen[2].size() - 3), kEllipsis);

    seen.clear();
    // The folder has 200 characters and the path built from it 218, which is long but still below
    // MAX_PATH, so nothing may be cut from this message.
    const std::string strFolder = "\\work\\" + std::string(180, 'd') + "\\User\\123\\Data";
    const std::string strOrdinary = "匯入的頁面清單中有項目指向資料夾之外：\n" + strFolder + "\\Pages\\..\\..\\x.mup\n已停止匯入。";
    MessageBox(m_owner, strOrdinary.c_str(), "匯入", MB_OK);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], strOrdinary) << "an ordinary message is shown whole";
}

// Whatever the text, the box lies within its monitor's work area: a long
// address or path breaks across lines instead of widening it.
TEST_F(MessageBoxTest, EveryBoxFitsTheWorkArea)
{
    std::vector<RECT> boxes;
    ZulSetModalResponder([&](const CModalRequest& request, INT_PTR* result) {
        RECT rect = {};
        GetWindowRect(request.hwnd, &rect);
        boxes.push_back(rect);
        *result = IDOK;
        return true;
    });
    const std::string strAddress = "http://127.0.0.1:47380/html/brisel/list.htm?idno=A123456789&name=%E7%8E%8B"
                                   "&account=1234567&brokerNo=9800&loginTime=2027010493005&SessionCode="
        + std::string(88, 'Q');
    // Each text strains the layout differently: an address within a sentence, unbroken runs of
    // wide letters, 400 ideographs without a space, and 30 lines of 120 letters.
    const std::vector<std::string> texts = {
        "這部電腦的桌面沒有設定網頁瀏覽器,無法開啟 " + strAddress + "。請先在桌面的設定中選擇預設的網頁瀏覽器。",
        std::string(MAX_PATH, 'W'),
        std::string(1000, 'M'),
        [] {
            std::string s;
            for (int i = 0; i < 400; ++i)
                s += "寬";
            return s;
        }(),
        [] {
            std::string s;
            for (int i = 0; i < 30; ++i)
                s += std::string(120, 'x') + "\n";
            return s;
        }(),
    };
    for (const std::string& strText : texts)
        EXPECT_EQ(MessageBox(m_owner, strText.c_str(), "zulKOR", MB_OKCANCEL | MB_ICONWARNING), IDOK);
    // The size member must be set before the call, which uses it to tell which form of the
    // structure it was given.
    MONITORINFO monitor = {sizeof(MONITORINFO), {}, {}, 0};
    ASSERT_TRUE(GetMonitorInfo(MonitorFromWindow(m_owner, MONITOR_DEFAULTTONEAREST), &monitor));
    // The loop pairs each box with its text by index, so there must be exactly one recorded
    // rectangle for each text.
    ASSERT_EQ(boxes.size(), texts.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(texts[i].substr(0, 40));
        EXPECT_GE(boxes[i].left, monitor.rcWork.left);
        EXPECT_GE(boxes[i].top, monitor.rcWork.top);
        EXPECT_LE(boxes[i].right, monitor.rcWork.right);
        EXPECT_LE(boxes[i].bottom, monitor.rcWork.bottom);
        EXPECT_LE(boxes[i].right - boxes[i].left, 640) << "a long word wraps at the text's limit";
    }
}

} // namespace
