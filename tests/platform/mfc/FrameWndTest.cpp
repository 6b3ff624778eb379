#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT ID_QUOTE_REFRESH = 32771;
constexpr UINT ID_QUOTE_ALERT = 32772;
constexpr UINT ID_QUOTE_NONE = 32773;
constexpr UINT ID_PANE_ONLY = 32774;
constexpr UINT ID_APP_ONLY = 32775;

const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
STRINGTABLE
BEGIN
    128 "行情視窗\nQuote"
END
128 MENU
BEGIN
    POPUP "報價(&Q)"
    BEGIN
        MENUITEM "更新(&R)\tF5", 32771
        MENUITEM "警示", 32772
        MENUITEM SEPARATOR
        MENUITEM "無處理", 32773
    END
END
128 ACCELERATORS
BEGIN
    VK_F5, 32771, VIRTKEY
END
)rc";

class CPaneWnd : public CWnd {
public:
    int m_commands = 0;

protected:
    afx_msg void OnPaneOnly() { ++m_commands; }
    afx_msg void OnRefresh() { ++m_commands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaneWnd, CWnd)
    ON_COMMAND(ID_PANE_ONLY, OnPaneOnly)
END_MESSAGE_MAP()

class CQuoteFrame : public CFrameWnd {
public:
    int* m_pRefreshes = nullptr;
    BOOL m_bAlert = TRUE;

protected:
    afx_msg void OnRefresh() { ++*m_pRefreshes; }
    afx_msg void OnPaneOnly() { ADD_FAILURE() << "the pane answers first"; }
    afx_msg void OnUpdateAlert(CCmdUI* pCmdUI)
    {
        EXPECT_NE(pCmdUI->m_pMenu, nullptr);
        pCmdUI->Enable();
        pCmdUI->SetCheck(m_bAlert);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CQuoteFrame, CFrameWnd)
    ON_COMMAND(ID_QUOTE_REFRESH, OnRefresh)
    ON_COMMAND(ID_PANE_ONLY, OnPaneOnly)
    ON_UPDATE_COMMAND_UI(ID_QUOTE_ALERT, OnUpdateAlert)
END_MESSAGE_MAP()

class CFrameApp : public CWinApp {
public:
    CFrameApp() : CWinApp("ZulFrameTest") {}
    int m_appCommands = 0;
    BOOL m_bClosePosted = FALSE;
    BOOL InitInstance() override
    {
        auto* pFrame = new CQuoteFrame;
        pFrame->m_pRefreshes = &m_appCommands;
        if (!pFrame->LoadFrame(IDR_MAINFRAME)) {
            delete pFrame;
            return FALSE;
        }
        m_pMainWnd = pFrame;
        pFrame->ShowWindow(SW_SHOW);
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override
    {
        BOOL bMore = CWinApp::OnIdle(lCount);
        if (!bMore && !m_bClosePosted && m_pMainWnd != nullptr) {
            m_bClosePosted = TRUE;
            m_pMainWnd->PostMessage(WM_CLOSE);
        }
        return bMore;
    }

protected:
    afx_msg void OnAppOnly() { ++m_appCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFrameApp, CWinApp)
    ON_COMMAND(ID_APP_ONLY, OnAppOnly)
END_MESSAGE_MAP()

class FrameWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("TW"));
        std::ofstream(m_folder.File("TW/muVersion.rc"), std::ios::binary) << kPack;
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
    }
    void TearDown() override
    {
        AfxSetResourceHandle(nullptr);
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        CHeadlessDesktop::TearDown();
    }

    zultest::CTempFolder m_folder;
    HMODULE m_hPack = nullptr;
};

TEST_F(FrameWndTest, LoadFrameTakesMenuTitleAndAcceleratorsFromTheResourceModule)
{
    int refreshes = 0;
    auto* pFrame = new CQuoteFrame;
    pFrame->m_pRefreshes = &refreshes;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_MAINFRAME));
    HWND hFrame = pFrame->m_hWnd;

    CString title;
    pFrame->GetWindowText(title);
    EXPECT_STREQ(title, "行情視窗");
    CMenu* pBar = pFrame->GetMenu();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->m_hMenu, pFrame->m_hMenuDefault);
    CString text;
    pBar->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_STREQ(text, "報價(&Q)");
    EXPECT_EQ(pBar->GetSubMenu(0)->GetMenuItemCount(), 4u);

    MSG msg = {hFrame, WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    PumpUntilIdle();
    EXPECT_EQ(refreshes, 1);

    pFrame->SetTitle("自選股");
    pFrame->DelayUpdateFrameTitle();
    pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    pFrame->GetWindowText(title);
    EXPECT_STREQ(title, "自選股");

    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hFrame));
}

TEST_F(FrameWndTest, AMissingMenuCreatesNothing)
{
    CQuoteFrame frame;
    EXPECT_FALSE(frame.LoadFrame(999));
    EXPECT_EQ(frame.m_hWnd, nullptr);
}

TEST_F(FrameWndTest, PopupItemsTakeTheStateOfTheirHandlersAndCommandsGoPaneFrameApplication)
{
    CFrameApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* pFrame = static_cast<CQuoteFrame*>(app.m_pMainWnd);
    CPaneWnd pane;
    ASSERT_TRUE(pane.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), pFrame, AFX_IDW_PANE_FIRST));
    pFrame->RecalcLayout();
    CRect client, paneRect;
    pFrame->GetClientRect(&client);
    pane.GetClientRect(&paneRect);
    EXPECT_EQ(paneRect.Size(), client.Size());

    CMenu* pPopup = pFrame->GetMenu()->GetSubMenu(0);
    struct Case {
        UINT id;
        BOOL alert;
        UINT expected;
    } cases[] = {
        {ID_QUOTE_REFRESH, TRUE, MF_ENABLED},
        {ID_QUOTE_ALERT, TRUE, MF_CHECKED},
        {ID_QUOTE_ALERT, FALSE, MF_UNCHECKED},
        {ID_QUOTE_NONE, TRUE, MF_GRAYED | MF_DISABLED},
    };
    for (const Case& c : cases) {
        pFrame->m_bAlert = c.alert;
        pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopup->m_hMenu), MAKELPARAM(0, FALSE));
        EXPECT_EQ(pPopup->GetMenuState(c.id, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED | MF_DISABLED), c.expected)
            << c.id;
    }

    pFrame->SendMessage(WM_COMMAND, ID_PANE_ONLY);
    EXPECT_EQ(pane.m_commands, 1);
    pFrame->SendMessage(WM_COMMAND, ID_APP_ONLY);
    EXPECT_EQ(app.m_appCommands, 1);

    pane.DestroyWindow();
    // Not as the main window: its going would leave a quit for the next test.
    app.m_pMainWnd = nullptr;
    pFrame->DestroyWindow();
}

TEST_F(FrameWndTest, ClosingTheMainFrameEndsRun)
{
    CFrameApp app;
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, const_cast<LPTSTR>(""), SW_SHOW), 0);
    EXPECT_TRUE(app.m_bClosePosted);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

} // namespace
