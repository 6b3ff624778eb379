#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_PAGE = 129;
constexpr UINT ID_PAGE_REFRESH = 32771;
constexpr UINT ID_FRAME_ONLY = 32772;
constexpr UINT ID_CHILD_ONLY = 32773;
constexpr UINT ID_APP_ONLY = 32774;

// The window popup stands second from the right, before Help.
const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
STRINGTABLE
BEGIN
    128 "行情視窗\nQuote"
    129 "自選股\nPage"
END
128 MENU
BEGIN
    POPUP "檔案(&F)"
    BEGIN
        MENUITEM "更新", 32771
    END
    POPUP "視窗(&W)"
    BEGIN
        MENUITEM "重疊顯示", 57650
        MENUITEM "水平並排", 57651
        MENUITEM "垂直並排", 57652
    END
    POPUP "說明(&H)"
    BEGIN
        MENUITEM "關於", 32775
    END
END
)rc";

std::vector<std::string> g_log;

class CPageView : public CWnd {
protected:
    afx_msg void OnRefresh() { g_log.push_back("view refresh"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPageView, CWnd)
    ON_COMMAND(ID_PAGE_REFRESH, OnRefresh)
END_MESSAGE_MAP()

class CPageFrame : public CMDIChildWnd {
public:
    std::string m_name;
    CPageView m_view;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CMDIChildWnd::OnCreate(lpcs) == -1)
            return -1;
        return m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, AFX_IDW_PANE_FIRST)
            ? 0
            : -1;
    }
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
    {
        g_log.push_back(m_name + (bActivate ? " on" : " off") + " act=" + NameOf(pActivateWnd)
            + " deact=" + NameOf(pDeactivateWnd));
        CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    }
    afx_msg void OnChildOnly() { g_log.push_back(m_name + " child only"); }
    afx_msg void OnRefresh() { g_log.push_back(m_name + " refresh"); }
    static std::string NameOf(CWnd* pWnd)
    {
        auto* pPage = dynamic_cast<CPageFrame*>(pWnd);
        return pPage != nullptr ? pPage->m_name : "-";
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPageFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_MDIACTIVATE()
    ON_COMMAND(ID_CHILD_ONLY, OnChildOnly)
    ON_COMMAND(ID_PAGE_REFRESH, OnRefresh)
END_MESSAGE_MAP()

// Page frames of the terminal: no caption, always maximized.
class CFixedPageFrame : public CPageFrame {
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
        return CPageFrame::PreCreateWindow(cs);
    }
    void ActivateFrame(int = -1) override { CPageFrame::ActivateFrame(SW_MAXIMIZE); }
};

class CQuoteMainFrame : public CMDIFrameWnd {
protected:
    afx_msg void OnFrameOnly() { g_log.push_back("frame only"); }
    afx_msg void OnRefresh() { g_log.push_back("frame refresh"); }
    afx_msg void OnChildOnly() { g_log.push_back("frame child only"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CQuoteMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_FRAME_ONLY, OnFrameOnly)
    ON_COMMAND(ID_PAGE_REFRESH, OnRefresh)
END_MESSAGE_MAP()

class CQuoteApp : public CWinApp {
public:
    CQuoteApp() : CWinApp("ZulMdiTest") {}

protected:
    afx_msg void OnAppOnly() { g_log.push_back("app only"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CQuoteApp, CWinApp)
    ON_COMMAND(ID_APP_ONLY, OnAppOnly)
END_MESSAGE_MAP()

std::string Text(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return std::string(text.GetString());
}

class MDIFrameWndTest : public CHeadlessDesktop {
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
        g_log.clear();
        m_pFrame = new CQuoteMainFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME));
        m_hFrame = m_pFrame->m_hWnd;
        m_pFrame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (::IsWindow(m_hFrame))
            ::DestroyWindow(m_hFrame);
        AfxSetResourceHandle(nullptr);
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        CHeadlessDesktop::TearDown();
    }
    template <class T = CPageFrame> T* Page(const char* name)
    {
        auto* pPage = new T;
        pPage->m_name = name;
        EXPECT_TRUE(pPage->LoadFrame(IDR_PAGE, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_pFrame));
        // Titled from its string; a title of its own shows on the next update.
        EXPECT_EQ(Text(pPage), "自選股");
        pPage->SetTitle(name);
        pPage->OnUpdateFrameTitle(TRUE);
        return pPage;
    }

    zultest::CTempFolder m_folder;
    HMODULE m_hPack = nullptr;
    CQuoteMainFrame* m_pFrame = nullptr;
    HWND m_hFrame = nullptr;
};

TEST_F(MDIFrameWndTest, TheClientFillsTheFrameAndListsItsChildrenInTheWindowMenu)
{
    ASSERT_NE(m_pFrame->m_hWndMDIClient, nullptr);
    EXPECT_EQ(::GetDlgCtrlID(m_pFrame->m_hWndMDIClient), AFX_IDW_PANE_FIRST);
    CRect frameClient, client;
    m_pFrame->GetClientRect(&frameClient);
    ::GetWindowRect(m_pFrame->m_hWndMDIClient, &client);
    EXPECT_EQ(client.Size(), frameClient.Size());
    EXPECT_EQ(m_pFrame->MDIGetActive(), nullptr);
    EXPECT_EQ(m_pFrame->GetActiveFrame(), m_pFrame);

    CPageFrame* pA = Page("A");
    EXPECT_EQ(pA->GetMDIFrame(), m_pFrame);
    EXPECT_EQ(::GetParent(pA->m_hWnd), m_pFrame->m_hWndMDIClient);
    EXPECT_EQ(m_pFrame->GetActiveFrame(), pA);
    CMenu* pWindowMenu = m_pFrame->GetMenu()->GetSubMenu(1);
    ASSERT_EQ(pWindowMenu->GetMenuItemCount(), 5u);
    CString item;
    pWindowMenu->GetMenuString(4, item, MF_BYPOSITION);
    EXPECT_STREQ(item, "&1 A");
    EXPECT_NE(pWindowMenu->GetMenuState(4, MF_BYPOSITION) & MF_CHECKED, 0u);
    EXPECT_EQ(m_pFrame->GetWindowMenuPopup(m_pFrame->GetMenu()->m_hMenu), pWindowMenu->m_hMenu);
}

TEST_F(MDIFrameWndTest, ActivationTellsBothChildrenAndTheActiveOneIsAnswered)
{
    CPageFrame* pA = Page("A");
    CPageFrame* pB = Page("B");
    EXPECT_EQ(m_pFrame->MDIGetActive(), pB);
    g_log.clear();
    pA->MDIActivate();
    EXPECT_EQ(g_log, (std::vector<std::string>{"B off act=A deact=B", "A on act=A deact=B"}));
    EXPECT_EQ(m_pFrame->MDIGetActive(), pA);
    // The focus goes through the child frame to its view.
    EXPECT_EQ(CWnd::GetFocus(), &pA->m_view);

    g_log.clear();
    m_pFrame->MDINext();
    EXPECT_EQ(m_pFrame->MDIGetActive(), pB);
    m_pFrame->MDIPrev();
    EXPECT_EQ(m_pFrame->MDIGetActive(), pA);

    // Ctrl+F6 through the frame's message filter.
    MSG msg = {pA->m_view.m_hWnd, WM_KEYDOWN, VK_F6, 0, 0, {0, 0}};
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(m_pFrame->PreTranslateMessage(&msg));
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    EXPECT_EQ(m_pFrame->MDIGetActive(), pB);
}

TEST_F(MDIFrameWndTest, MaximizingAddsTheChildToTheTitleAndRestoringTakesItOff)
{
    CPageFrame* pA = Page("A");
    CPageFrame* pB = Page("B");
    pB->MDIMaximize();
    BOOL bMaximized = FALSE;
    EXPECT_EQ(m_pFrame->MDIGetActive(&bMaximized), pB);
    EXPECT_TRUE(bMaximized);
    EXPECT_EQ(Text(m_pFrame), "行情視窗 - [B]");
    // The frame's own title update keeps the child's part.
    m_pFrame->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(Text(m_pFrame), "行情視窗 - [B]");

    m_pFrame->MDIActivate(pA);
    EXPECT_TRUE(pA->IsZoomed());
    EXPECT_EQ(Text(m_pFrame), "行情視窗 - [A]");
    m_pFrame->MDIRestore(pA);
    EXPECT_FALSE(pA->IsZoomed());
    EXPECT_EQ(Text(m_pFrame), "行情視窗");
}

TEST_F(MDIFrameWndTest, PageFramesWithoutCaptionFillTheClientWhenActivated)
{
    auto* pPage = Page<CFixedPageFrame>("P");
    pPage->ActivateFrame();
    EXPECT_TRUE(pPage->IsZoomed());
    EXPECT_EQ(pPage->GetStyle() & WS_CAPTION, 0u);
    CRect client, page;
    ::GetClientRect(m_pFrame->m_hWndMDIClient, &client);
    pPage->GetWindowRect(&page);
    ::ScreenToClient(m_pFrame->m_hWndMDIClient, &page.TopLeft());
    ::ScreenToClient(m_pFrame->m_hWndMDIClient, &page.BottomRight());
    EXPECT_EQ(page, client);
}

TEST_F(MDIFrameWndTest, CommandsGoToTheActiveChildsViewThenTheChildThenTheFrame)
{
    CQuoteApp app;
    Page("A");
    CPageFrame* pB = Page("B");
    struct Case {
        UINT id;
        const char* handler;
    } cases[] = {
        {ID_PAGE_REFRESH, "view refresh"},
        {ID_CHILD_ONLY, "B child only"},
        {ID_APP_ONLY, "app only"},
        {ID_FRAME_ONLY, "frame only"},
    };
    for (const Case& c : cases) {
        g_log.clear();
        m_pFrame->SendMessage(WM_COMMAND, c.id);
        EXPECT_EQ(g_log, (std::vector<std::string>{c.handler})) << c.id;
    }

    // The window commands: enabled with an active child, and they arrange the children.
    CTestCmdUI state;
    state.m_nID = ID_WINDOW_CASCADE;
    m_pFrame->OnCmdMsg(ID_WINDOW_CASCADE, CN_UPDATE_COMMAND_UI, &state, nullptr);
    EXPECT_TRUE(state.m_bEnabled);
    m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT);
    CRect client, rb;
    ::GetClientRect(m_pFrame->m_hWndMDIClient, &client);
    pB->GetWindowRect(&rb);
    EXPECT_EQ(rb.Width(), client.Width() / 2);

    // A window menu item activates its child.
    m_pFrame->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(static_cast<CPageFrame*>(m_pFrame->MDIGetActive())->m_name, "A");
}

TEST_F(MDIFrameWndTest, ClosingTheActiveChildActivatesTheNextAndTheFrameTakesTheRest)
{
    CPageFrame* pA = Page("A");
    CPageFrame* pB = Page("B");
    HWND hB = pB->m_hWnd;
    pB->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hB));
    EXPECT_EQ(m_pFrame->MDIGetActive(), pA);
    Page("C");
    CWnd* pStill = m_pFrame->MDIGetActive();
    ASSERT_NE(pStill, nullptr);
    HWND hC = pStill->m_hWnd;
    m_pFrame->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hC));
    EXPECT_FALSE(::IsWindow(m_hFrame));
}

TEST_F(MDIFrameWndTest, AChildNeedsAnMdiFrame)
{
    CFrameWnd* pPlain = new CFrameWnd;
    ASSERT_TRUE(pPlain->Create(nullptr, "plain"));
    CPageFrame page;
    EXPECT_FALSE(page.LoadFrame(IDR_PAGE, WS_CHILD | WS_OVERLAPPEDWINDOW, pPlain));
    EXPECT_EQ(page.m_hWnd, nullptr);
    pPlain->DestroyWindow();
}

} // namespace
