#include "base/AppPaths.h"
#include "frame/FrameMgr.h"

#include "base/TextUtil.h"
#include "servers/MgrAlert.h"
#include "frame/KWPlugin.h"
#include "frame/MainFrame.h"
#include "frame/MiniHotKeyFile.h"
#include "frame/PluginRegistry.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/miniKWApp/miniKWApp.h"
#include "platform/kernel/Module.h"
#include "platform/test/desktop/WindowText.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockMgr.h"
#include "servers/ServerModules.h"
#include "tests/frame/FrameMgrDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The message hook and the end call of a plug-in library, the test program
// standing in for it.
namespace {
int s_nPluginKeys = 0;
int s_nPluginAnswer = 0;
// The plug-ins' releases from the site and their ends, in order.
std::string s_strEnds;
} // namespace

extern "C" int KWPluginPreTranslateMessage(MSG*)
{
    ++s_nPluginKeys;
    return s_nPluginAnswer;
}

namespace {

class CFakePlugin : public IKWPlugin {
public:
    CFakePlugin(bool bShown, bool bReady, const char* pszName = "") : m_bShown(bShown), m_bReady(bReady), m_strName(pszName) { }
    void Reserved0() override { }
    void Show(BOOL bShow) override
    {
        m_bShown = bShow != FALSE;
        m_strCalls += bShow ? "+" : "-";
    }
    bool IsShown() override { return m_bShown; }
    bool IsReady() override { return m_bReady; }
    void Reserved4() override { }
    void SetSite(IKWPluginSite*) override { }
    void ReleaseSite(IKWPluginSite*) override { s_strEnds += m_strName + ".release "; }

    bool m_bShown;
    bool m_bReady;
    std::string m_strName;
    std::string m_strCalls;
};

} // namespace

extern "C" void KWPluginFini(IKWPlugin* pPlugin)
{
    s_strEnds += static_cast<CFakePlugin*>(pPlugin)->m_strName + ".fini ";
}

namespace {

class FrameMgrMiniModeTest : public CFrameMgrDesktop {
protected:
    void SetUp() override
    {
        CFrameMgrDesktop::SetUp();
        ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
        m_pFrame = m_pMgr->GetMainFrameAt(0);
        ASSERT_NE(m_pFrame, nullptr);
        m_pFrame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        m_pMgr->SetDisplayMode(0);
        if (m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
        CFrameMgrDesktop::TearDown();
    }
    CString Shortcut(UINT nID)
    {
        CXTPControl* pItem
            = m_pFrame->GetCommandBars()->GetMenuBar()->FindControl(xtpControlError, static_cast<int>(nID), FALSE, TRUE);
        return pItem != nullptr ? pItem->GetShortcutText() : CString("(none)");
    }
    static CString FKey(int nKey)
    {
        CString str;
        str.Format(LoadResString(38246), nKey - 0x6F);
        return str;
    }
    static CString HotKeyFile() { return GetMiniHotKeyFile(GetAppPaths()->GetUserSubFolder(FALSE)); }

    CMainFrame* m_pFrame = nullptr;
};

} // namespace

// A key changed outside the normal mode reaches the menus on the return to
// it, at once in the normal mode; both keys are kept in the user's file.
TEST_F(FrameMgrMiniModeTest, HotKeysReachTheMenusInNormalModeAndTheFile)
{
    EXPECT_TRUE(m_pMgr->SetHotkey(0, 0x74));
    EXPECT_EQ(Shortcut(6266), FKey(0x74));
    m_pMgr->SetDisplayMode(1);
    EXPECT_TRUE(m_pMgr->SetHotkey(0, 0x75));
    EXPECT_EQ(Shortcut(6266), FKey(0x74)) << "the menus wait for the normal mode";
    m_pMgr->SetDisplayMode(0);
    EXPECT_EQ(Shortcut(6266), FKey(0x75));
    EXPECT_TRUE(m_pMgr->SetHotkey(1, 0x76));
    EXPECT_EQ(Shortcut(6267), FKey(0x76));
    EXPECT_FALSE(m_pMgr->SetHotkey(2, 0x77));
    EXPECT_EQ(m_pMgr->GetMiniHotKey(2), 0);

    int nKey = 0;
    ASSERT_TRUE(GetHotkey(nKey, 0, HotKeyFile(), true));
    EXPECT_EQ(nKey, 0x75);
    ASSERT_TRUE(GetHotkey(nKey, 1, HotKeyFile(), true));
    EXPECT_EQ(nKey, 0x76);
    ASSERT_TRUE(SetHotkey(0, 0x78, HotKeyFile(), true));
    m_pMgr->ReloadHotkeys();
    EXPECT_EQ(m_pMgr->GetMiniHotKey(0), 0x78);
    EXPECT_EQ(m_pMgr->GetMiniHotKey(1), 0x76);
}

// Leaving the normal mode stops the alert messages; mini mode hides the
// plug-ins and shows again those it hid that are still running and ready.
TEST_F(FrameMgrMiniModeTest, PlugInsAndAlertMessagesFollowTheDisplayMode)
{
    CPluginRegistry* pRegistry = m_pMgr->GetPluginRegistry();
    CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr();
    ASSERT_NE(pAlert, nullptr);
    CFakePlugin shown(true, true), hidden(false, true), unready(true, false), finished(true, true);
    pRegistry->Insert("a.dll", {NULL, &shown, m_pFrame});
    pRegistry->Insert("b.dll", {NULL, &hidden, m_pFrame});
    pRegistry->Insert("c.dll", {NULL, &unready, m_pFrame});
    pRegistry->Insert("d.dll", {NULL, &finished, m_pFrame});
    struct Step {
        int mode;
        BOOL alerts;
        const char* shown;
        const char* hidden;
        const char* unready;
    } const steps[] = {
        {1, FALSE, "--", "-", "--"},
        {0, TRUE, "--+", "-", "--"},
        {2, FALSE, "--+", "-", "--"},
        {1, FALSE, "--+", "-", "--"},
        {2, FALSE, "--+", "-", "--"},
        {0, TRUE, "--+", "-", "--"},
        {1, FALSE, "--+--", "--", "---"},
        {2, FALSE, "--+--+", "--", "---"},
    };
    for (const Step& s : steps) {
        m_pMgr->SetDisplayMode(s.mode);
        if (s.mode == 1 && finished.m_strCalls == "--")
            // Finished while hidden: never asked again.
            pRegistry->Insert("d.dll", {NULL, NULL, m_pFrame});
        EXPECT_EQ(pAlert->IsShowAletMsg(), s.alerts) << s.mode;
        EXPECT_EQ(shown.m_strCalls, s.shown) << s.mode;
        EXPECT_EQ(hidden.m_strCalls, s.hidden) << s.mode;
        EXPECT_EQ(unready.m_strCalls, s.unready) << s.mode;
    }
    EXPECT_EQ(finished.m_strCalls, "--");
    // Finished, they leave the registry's running list before they go.
    for (CFakePlugin* pPlugin : {&shown, &hidden, &unready})
        m_pMgr->FinishPlugin(pPlugin);
    EXPECT_TRUE(pRegistry->GetRunningPlugins().empty());
}

// A key goes to the mini-mode window entered from the normal mode when it is
// the window's own, then to the plug-in libraries, then to the frame.
TEST_F(FrameMgrMiniModeTest, KeysReachTheMiniWindowThenThePlugInsThenTheFrame)
{
    // Its plug-in finished, a library still sees the keys; one not loaded
    // never does.
    m_pMgr->GetPluginRegistry()->Insert("k.dll", {::GetModuleHandle(NULL), NULL, m_pFrame});
    m_pMgr->GetPluginRegistry()->Insert("n.dll", {NULL, NULL, m_pFrame});
    struct Case {
        std::vector<int> modes;
        bool toMini;
        int answer;
        BOOL taken;
        int pluginKeys;
    } const cases[] = {
        {{0}, false, 1, TRUE, 1},
        {{0}, false, 0, FALSE, 1},
        {{1}, true, 1, TRUE, 0},
        {{1}, false, 1, TRUE, 1},
        // Mini mode entered from the hidden mode leaves the keys alone.
        {{2, 1}, true, 0, FALSE, 1},
    };
    for (const Case& c : cases) {
        for (int nMode : c.modes)
            m_pMgr->SetDisplayMode(nMode);
        IMiniWindow* pMini = m_pMgr->GetMiniWindow();
        HWND hTarget = c.toMini ? (pMini != nullptr ? pMini->GetHwnd() : NULL) : m_pFrame->GetSafeHwnd();
        ASSERT_NE(hTarget, nullptr);
        s_nPluginKeys = 0;
        s_nPluginAnswer = c.answer;
        MSG msg = {hTarget, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
        EXPECT_EQ(m_pMgr->PreTranslateMessage(&msg), c.taken) << c.modes.back() << c.toMini;
        EXPECT_EQ(s_nPluginKeys, c.pluginKeys) << c.modes.back() << c.toMini;
        m_pMgr->SetDisplayMode(0);
    }
}

// The quote hub's notice that the feed went (a logout) takes the mini
// window's figures as current no longer: its caption says so until the feed
// is back.
TEST_F(FrameMgrMiniModeTest, TheMiniWindowSaysWhileTheQuoteFeedIsGone)
{
    m_pMgr->SetDisplayMode(1);
    IMiniWindow* pMini = m_pMgr->GetMiniWindow();
    ASSERT_NE(pMini, nullptr);
    const std::string strTitle = zultest::WindowText(pMini->GetHwnd());
    const std::string strNoFeed = strTitle + " - " + std::string(LoadResString(43779));
    struct Step {
        int nStatus;
        std::string strCaption;
    } const steps[] = {{ZNS_STATUS_CONNECTING, strTitle}, {ZNS_STATUS_DISCONNECTED, strNoFeed},
        {ZNS_STATUS_CONNECTING, strNoFeed}, {ZNS_STATUS_CONNECTED, strTitle}};
    for (const Step& step : steps) {
        ZNSystemStatus status {step.nStatus};
        // As the quote hub hands it to the windows registered with it.
        ::SendMessage(pMini->GetHwnd(), WM_ZUL_QUOTEDATA, ZNS_SystemStatus, reinterpret_cast<LPARAM>(&status));
        EXPECT_EQ(zultest::WindowText(pMini->GetHwnd()), step.strCaption) << step.nStatus;
    }
}

// Mini mode ends a running page rotation with its timer; the normal mode
// does not start it again, and stopping twice is harmless.
TEST_F(FrameMgrMiniModeTest, MiniModeStopsAPageRotation)
{
    m_pFrame->RunPageRotation();
    ASSERT_TRUE(m_pFrame->IsPageRotationRunning());
    m_pMgr->SetDisplayMode(1);
    EXPECT_FALSE(m_pFrame->IsPageRotationRunning());
    EXPECT_FALSE(::KillTimer(m_pFrame->GetSafeHwnd(), 3)) << "the rotation's timer is gone";
    m_pMgr->SetDisplayMode(0);
    EXPECT_FALSE(m_pFrame->IsPageRotationRunning());
    m_pFrame->StopPageRotation();
    EXPECT_FALSE(m_pFrame->IsPageRotationRunning());
}

// A second launch in mini or hidden mode brings back the normal mode and
// opens nothing more: the hidden windows show again, the mini window goes,
// and no box says the windows are at their limit, with one window or with
// as many as may open.
TEST_F(FrameMgrMiniModeTest, ASecondLaunchOnlyBringsBackTheHiddenWindows)
{
    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDOK;
        return true;
    });
    for (bool bAtLimit : {false, true}) {
        while (bAtLimit && m_pMgr->CreateMainWindows(1, NULL))
            continue;
        boxes.clear();
        const int nFrames = m_pMgr->GetMainFrameCount();
        for (int nMode : {1, 2}) {
            m_pMgr->SetDisplayMode(nMode);
            ASSERT_FALSE(m_pFrame->IsWindowVisible());
            EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_NEWMAINFRAME), 1);
            EXPECT_EQ(m_pMgr->GetDisplayMode(), 0) << nMode << bAtLimit;
            EXPECT_EQ(m_pMgr->GetMiniWindow(), nullptr) << nMode << bAtLimit;
            EXPECT_EQ(m_pMgr->GetMainFrameCount(), nFrames) << nMode << bAtLimit;
            for (int i = 0; i < nFrames; ++i)
                EXPECT_TRUE(m_pMgr->GetMainFrameAt(i)->IsWindowVisible()) << nMode << bAtLimit << i;
            EXPECT_TRUE(boxes.empty()) << nMode << bAtLimit;
        }
    }
    // Without the application the windows do not leave the list themselves.
    while (m_pMgr->GetMainFrameCount() > 1) {
        CMainFrame* pNew = m_pMgr->GetMainFrameAt(m_pMgr->GetMainFrameCount() - 1);
        m_pMgr->RemoveMainFrame(pNew);
        pNew->DestroyWindow();
    }
}

// At the frame manager's end each plug-in is released from the site and then
// ended, in the order of the file names; the registry goes after them.
TEST_F(FrameMgrMiniModeTest, UnloadingReleasesEachPlugInBeforeItsEndInFileOrder)
{
    CFakePlugin second(true, true, "b");
    CFakePlugin first(true, true, "a");
    m_pMgr->GetPluginRegistry()->Insert("b.dll", {::GetModuleHandle(NULL), &second, m_pFrame});
    m_pMgr->GetPluginRegistry()->Insert("a.dll", {::GetModuleHandle(NULL), &first, m_pFrame});
    s_strEnds.clear();
    m_pMgr->UnloadAllPlugins();
    EXPECT_EQ(s_strEnds, "a.release a.fini b.release b.fini ");
    EXPECT_EQ(m_pMgr->GetPluginRegistry(), nullptr);
}
