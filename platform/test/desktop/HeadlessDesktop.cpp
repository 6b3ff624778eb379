#include "platform/test/desktop/HeadlessDesktop.h"

#include "platform/test/desktop/Artifacts.h"

#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc/WinThread.h"
#include "platform/user/AppActivation.h"
#include "platform/user/Composition.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/InputRouter.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Window.h"
#include "platform/user/WindowSystem.h"
#include "platform/user/WindowTable.h"

#include <QImage>

#include <cstdlib>

namespace {

// A window that never validates itself would paint for ever.
constexpr int kMaxPumpedMessages = 100000;

POINT ToScreen(HWND hwnd, int x, int y)
{
    POINT pt{x, y};
    ClientToScreen(hwnd, &pt);
    return pt;
}

// The thread's own PreTranslateMessage, as its message loop runs it; a thread
// without a CWinThread walks its windows as a plain one would.
BOOL PreTranslate(MSG* pMsg)
{
    if (CWinThread* pThread = AfxGetThread())
        return pThread->PreTranslateMessage(pMsg);
    CWinThread plain;
    return plain.PreTranslateMessage(pMsg);
}

} // namespace

void CHeadlessDesktop::SetUp()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A runtime folder of this test process alone: windows of other test
    // programs running at the same time are never found across instances.
    static zultest::CTempFolder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    // A program folder of this test alone, which the system's folders (and
    // the registry's hive in it) follow until the test ends.
    const char* pszHome = getenv("ZUL_HOME");
    m_savedHome = pszHome != nullptr ? std::optional<std::string>(pszHome) : std::nullopt;
    m_home = std::make_unique<zultest::CTempFolder>();
    setenv("ZUL_HOME", m_home->Path().c_str(), 1);
    ZulResetAppPaths();
    // 2024-01-02 09:00 in Taipei, a trading day.
    CProcessClock::SetWall(1704157200LL * 1000000);
    ZulEnsureWindowSystem();
    m_pointer = CInputRouter::CursorPos();
}

void CHeadlessDesktop::TearDown()
{
    ZulSetModalResponder(nullptr);
    // A composition a test left open ends with it.
    CComposition::Preedit(nullptr, "");
    // The pointer goes back where the test found it: one left over a spot
    // would hold whatever the next test shows there.
    CInputRouter::Mouse(WM_MOUSEMOVE, m_pointer);
    PumpUntilIdle();
    CProcessClock::Reset();
    m_home.reset();
    if (m_savedHome)
        setenv("ZUL_HOME", m_savedHome->c_str(), 1);
    else
        unsetenv("ZUL_HOME");
    ZulResetAppPaths();
}

void CHeadlessDesktop::PumpUntilIdle()
{
    MSG msg;
    for (int i = 0; i < kMaxPumpedMessages && PeekMessage(&msg, NULL, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (PreTranslate(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void CHeadlessDesktop::AdvanceTime(DWORD milliseconds)
{
    CProcessClock::Advance(static_cast<LONGLONG>(milliseconds) * 1000);
    ZulWakeAllQueues();
    PumpUntilIdle();
}

void CHeadlessDesktop::AdvanceClock(DWORD milliseconds)
{
    CProcessClock::Advance(static_cast<LONGLONG>(milliseconds) * 1000);
    ZulWakeAllQueues();
}

void CHeadlessDesktop::DuringModalLoops(std::vector<std::function<void()>> steps)
{
    auto left = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
    auto next = std::make_shared<size_t>(0);
    ZulSetModalResponder([left, next](const CModalRequest&, INT_PTR* result) {
        if (*next >= left->size()) {
            *result = 0;
            return true;
        }
        (*left)[(*next)++]();
        return false;
    });
}

void CHeadlessDesktop::SwitchToOtherProgram()
{
    ZulApplicationDeactivated();
    PumpUntilIdle();
}

void CHeadlessDesktop::SwitchBackToThisProgram()
{
    ZulApplicationActivated();
    PumpUntilIdle();
}

void CHeadlessDesktop::MoveMouse(HWND hwnd, int x, int y)
{
    MoveMouseOnScreen(ToScreen(hwnd, x, y));
}

void CHeadlessDesktop::Click(HWND hwnd, int x, int y, UINT downMessage)
{
    POINT pt = ToScreen(hwnd, x, y);
    MoveMouseOnScreen(pt);
    ButtonOnScreen(downMessage, pt);
    ButtonOnScreen(downMessage + 1, pt);
}

void CHeadlessDesktop::MoveMouseOnScreen(POINT screen)
{
    CInputRouter::Mouse(WM_MOUSEMOVE, screen);
}

void CHeadlessDesktop::ButtonOnScreen(UINT message, POINT screen)
{
    CInputRouter::Mouse(message, screen);
}

void CHeadlessDesktop::WheelOnScreen(POINT screen, int delta)
{
    CInputRouter::Wheel(WM_MOUSEWHEEL, screen, delta);
}

void CHeadlessDesktop::PressKey(HWND hwnd, UINT vk)
{
    KeyDown(hwnd, vk);
    KeyUp(hwnd, vk);
}

void CHeadlessDesktop::KeyDown(HWND hwnd, UINT vk)
{
    CInputRouter::Key(GetAncestor(hwnd, GA_ROOT), vk, true);
}

void CHeadlessDesktop::KeyUp(HWND hwnd, UINT vk)
{
    CInputRouter::Key(GetAncestor(hwnd, GA_ROOT), vk, false);
}

void CHeadlessDesktop::TypeText(HWND hwnd, const std::string& utf8)
{
    CInputRouter::Text(GetAncestor(hwnd, GA_ROOT), utf8);
}

void CHeadlessDesktop::Compose(HWND hwnd, const std::string& utf8Preedit)
{
    CComposition::Preedit(GetAncestor(hwnd, GA_ROOT), utf8Preedit);
}

void CHeadlessDesktop::CommitComposition(HWND hwnd, const std::string& utf8)
{
    CComposition::Commit(GetAncestor(hwnd, GA_ROOT), utf8);
}

std::string CHeadlessDesktop::SaveWindowPng(HWND hwnd, const std::string& name)
{
    std::string path = zultest::ArtifactFile(name + ".png");
    SaveWindowPngAs(hwnd, path);
    return path;
}

bool CHeadlessDesktop::SaveWindowPngAs(HWND hwnd, const std::string& path)
{
    return ZulWindowImage(hwnd).save(QString::fromStdString(path), "PNG");
}
