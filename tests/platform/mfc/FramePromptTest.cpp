/*
 * Checks the texts a frame window shows in its status bar and tool tips, using strings from a
 * resource pack written for the test. A menu selection makes the frame note the command, and the
 * menu's idle message or the thread's idle round then shows its prompt; closing the menu brings
 * the idle text back. The fixture loads the pack before it builds the frame, because the menu and
 * the strings come from it. MDI children pass their prompts to the outer frame.
 */
#include "platform/mfc.h"
#include "platform/user/ModalLoop.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT ID_FILE_OPEN = 32771;
constexpr UINT ID_FILE_SAVE = 32772;
constexpr UINT ID_NO_PROMPT = 32773;
constexpr UINT ID_LONG_TIP = 32774;

// A string's first line is the prompt and its second the tip. 32771 has a third line that must
// show up in neither, 32772 has no tip, and 32773 is left out so that a command without a string
// can be tested.
const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
STRINGTABLE
BEGIN
    0xE001 "就緒"
    0xEF06 "關閉使用中的視窗"
    0xEF1F "啟動這個視窗"
    128 "行情"
    32771 "開啟一個版面檔\n開啟\n多餘"
    32772 "儲存版面"
    32774 "長\n一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
END
128 MENU
BEGIN
    POPUP "檔案(&F)"
    BEGIN
        MENUITEM "開啟(&O)", 32771
        MENUITEM "儲存(&S)", 32772
    END
END
)rc";

class CPaneWnd : public CWnd {};

// m_pFrame and m_status are shared by MakeFrame, Prompt and MenuSelect, so a test has to call
// MakeFrame before the other two.
class FramePromptTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("TW"));
        std::ofstream(m_folder.File("TW/muVersion.rc"), std::ios::binary) << kPack;
        // Set before LoadLibrary, which finds the pack under this folder by its bare name.
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        // From here on, string and menu lookups go to the pack.
        AfxSetResourceHandle(m_hPack);
    }
    void TearDown() override
    {
        // The frame was made with new but is not deleted here: an MFC frame deletes itself when
        // its window is destroyed.
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        // The handle is withdrawn before the library is freed, so no lookup can reach an unloaded
        // pack.
        AfxSetResourceHandle(nullptr);
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        CHeadlessDesktop::TearDown();
    }

    // A frame of the menu resource with a status bar, its idle prompt shown.
    void MakeFrame(CFrameWnd* pFrame)
    {
        m_pFrame = pFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        ASSERT_TRUE(m_status.Create(m_pFrame));
        const UINT indicators[] = {ID_SEPARATOR};
        ASSERT_TRUE(m_status.SetIndicators(indicators, 1));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->RecalcLayout();
        // The idle text is put up by the idle round, so the queue is run until it is empty.
        PumpUntilIdle();
    }
    CString Prompt() const { return m_status.GetPaneText(0); }
    // A selection, then the menu's loop idles.
    void MenuSelect(UINT nID, UINT nFlags)
    {
        m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(nID, nFlags), 0);
        m_pFrame->SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
    }

    zultest::CTempFolder m_folder;
    HMODULE m_hPack = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    CStatusBar m_status;
};

TEST_F(FramePromptTest, AMenuSelectionShowsItsPromptAndClosingTheMenuTheIdleText)
{
    MakeFrame(new CFrameWnd);
    EXPECT_STREQ(Prompt(), "就緒");
    EXPECT_EQ(m_pFrame->m_nIDLastMessage, static_cast<UINT>(AFX_IDS_IDLEMESSAGE));

    struct Case {
        UINT nID;
        UINT nFlags;
        const char* prompt;
    };
    // A popup, a separator and a command without a string each give an empty prompt. The open
    // command is repeated between two of them, so that an empty result is seen to replace a real
    // text. The system command and the window-list entry find their texts under other ids, 0xEF06
    // and 0xEF1F in the pack.
    const Case cases[] = {
        {ID_FILE_OPEN, MF_HILITE, "開啟一個版面檔"},
        {ID_FILE_SAVE, MF_HILITE, "儲存版面"},
        {0, MF_POPUP | MF_HILITE, ""},
        {ID_FILE_OPEN, MF_HILITE, "開啟一個版面檔"},
        {0, MF_SEPARATOR, ""},
        {SC_CLOSE, MF_HILITE | MF_SYSMENU, "關閉使用中的視窗"},
        {AFX_IDM_FIRST_MDICHILD + 2, MF_HILITE, "啟動這個視窗"},
        {ID_NO_PROMPT, MF_HILITE, ""},
    };
    for (const Case& c : cases) {
        MenuSelect(c.nID, c.nFlags);
        EXPECT_STREQ(Prompt(), c.prompt) << c.nID;
    }

    // Without the menu's idle the thread's idle round shows the prompt.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_FILE_SAVE, MF_HILITE), 0);
    // The selection alone shows nothing new: the text is still the empty one of the last case.
    EXPECT_STREQ(Prompt(), "");
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_STREQ(Prompt(), "儲存版面");
    // While the menu is open the bars' fly-by cannot pop the prompt.
    m_pFrame->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    EXPECT_STREQ(Prompt(), "儲存版面");
    // Flags of 0xFFFF with no menu handle are how WM_MENUSELECT reports that the menu has closed.
    MenuSelect(0, 0xFFFF);
    EXPECT_STREQ(Prompt(), "就緒");
    EXPECT_EQ(m_pFrame->m_nIDTracking, static_cast<UINT>(AFX_IDS_IDLEMESSAGE));

    // Texts of the frame's own, then the pop that follows them.
    m_pFrame->SetMessageText("連線中");
    EXPECT_STREQ(Prompt(), "連線中");
    // A text passed as a string has no id, so 0 is recorded.
    EXPECT_EQ(m_pFrame->m_nIDLastMessage, 0u);
    m_pFrame->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    EXPECT_STREQ(Prompt(), "就緒");
    m_pFrame->SetMessageText(ID_FILE_SAVE);
    EXPECT_STREQ(Prompt(), "儲存版面");
    EXPECT_EQ(m_pFrame->GetMessageBar(), &m_status);
}

TEST_F(FramePromptTest, KeyboardMenuTrackingPromptsEachItemAndRestoresTheIdleText)
{
    MakeFrame(new CFrameWnd);
    HMENU hPopup = ::GetSubMenu(::GetMenu(m_pFrame->m_hWnd), 0);
    ASSERT_NE(hPopup, nullptr);
    CString first, second;
    // The steps are queued beforehand because TrackPopupMenu does not return until the menu
    // closes. Each step reads the prompt caused by the key of the step before, and Escape in the
    // last one ends the loop.
    DuringModalLoops({
        [&] { PressKey(m_pFrame->m_hWnd, VK_DOWN); },
        [&] {
            first = Prompt();
            PressKey(m_pFrame->m_hWnd, VK_DOWN);
        },
        [&] {
            second = Prompt();
            PressKey(m_pFrame->m_hWnd, VK_ESCAPE);
        },
    });
    ::TrackPopupMenu(hPopup, TPM_LEFTALIGN, 100, 100, 0, m_pFrame->m_hWnd, nullptr);
    EXPECT_STREQ(first, "開啟一個版面檔");
    EXPECT_STREQ(second, "儲存版面");
    EXPECT_STREQ(Prompt(), "就緒");
}

TEST_F(FramePromptTest, TipsAreTheTextAfterTheFirstNewlineInEitherForm)
{
    MakeFrame(new CFrameWnd);
    CWnd control;
    // The control's id is that of the open command, so a request that carries its window handle
    // must lead to the same tip.
    ASSERT_TRUE(control.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), m_pFrame, ID_FILE_OPEN));
    struct Case {
        UINT_PTR idFrom;
        UINT uFlags;
        BOOL handled;
        std::string tip;
    };
    // Thirty characters of three bytes: cut at the last whole one in 79 bytes.
    std::string longTip = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    // The first two rows ask for one tip by id and by window handle. The save command is handled
    // with an empty tip, while the command without a string is not handled at all. The long tip is
    // 90 bytes; 26 whole characters make the 78 that fit.
    const Case cases[] = {
        {ID_FILE_OPEN, 0, TRUE, "開啟"},
        {reinterpret_cast<UINT_PTR>(control.m_hWnd), TTF_IDISHWND, TRUE, "開啟"},
        {ID_FILE_SAVE, 0, TRUE, ""},
        {ID_NO_PROMPT, 0, FALSE, ""},
        {ID_LONG_TIP, 0, TRUE, longTip.substr(0, 78)},
    };
    HWND hTip = ::CreateWindowEx(0, "static", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idFrom);
        NMTTDISPINFOA narrow = {};
        narrow.hdr = {hTip, c.idFrom, TTN_NEEDTEXTA};
        // A request the frame leaves alone keeps what was in the buffer.
        std::strcpy(narrow.szText, "?");
        narrow.lpszText = narrow.szText;
        narrow.uFlags = c.uFlags;
        m_pFrame->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&narrow));
        EXPECT_EQ(std::string(narrow.lpszText), c.handled ? c.tip : "?");

        // The wide form is compared by length. Each of these characters takes three bytes in UTF-8
        // and one UTF-16 unit, so the six bytes of "開啟" must give 2. An unhandled request leaves
        // the zeroed buffer, hence 0.
        NMTTDISPINFOW wide = {};
        wide.hdr = {hTip, c.idFrom, TTN_NEEDTEXTW};
        wide.lpszText = wide.szText;
        wide.uFlags = c.uFlags;
        m_pFrame->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide));
        // The wide buffer holds all thirty.
        EXPECT_EQ(std::u16string(wide.lpszText).size(),
            !c.handled ? 0u : c.idFrom == ID_LONG_TIP ? 30u : c.tip.size() / 3);
    }
    ::DestroyWindow(hTip);
}

TEST_F(FramePromptTest, AnMdiFrameAndItsChildrenPromptInTheFramesStatusBar)
{
    auto* pMDIFrame = new CMDIFrameWnd;
    MakeFrame(pMDIFrame);
    EXPECT_STREQ(Prompt(), "就緒");
    MenuSelect(ID_FILE_SAVE, MF_HILITE);
    EXPECT_STREQ(Prompt(), "儲存版面");
    MenuSelect(0, 0xFFFF);
    EXPECT_STREQ(Prompt(), "就緒");

    auto* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(nullptr, "自選股", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
        pMDIFrame));
    PumpUntilIdle();
    // The child has no status bar of its own and finds the one of the MDI frame.
    EXPECT_EQ(pChild->GetMessageBar(), &m_status);
    pChild->SetMessageText(ID_FILE_OPEN);
    EXPECT_STREQ(Prompt(), "開啟一個版面檔");
    // The id is recorded in the MDI frame although the text was set on the child, so popping it
    // through the child restores the idle text there.
    EXPECT_EQ(pMDIFrame->m_nIDLastMessage, ID_FILE_OPEN);
    pChild->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    EXPECT_STREQ(Prompt(), "就緒");
}

} // namespace
