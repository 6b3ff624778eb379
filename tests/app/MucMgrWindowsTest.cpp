#include "app/MucMgr.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/app/TestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A module in the registration order; those that have no window of their
// own make none.
class CFakeModule : public CMgrBase {
public:
    CFakeModule(LPCTSTR lpszName, BOOL bWindow) : CMgrBase(lpszName), m_bWindow(bWindow) {}
    BOOL InitPos(CWnd* pParent) override { return m_bWindow ? CMgrBase::InitPos(pParent) : TRUE; }

private:
    BOOL m_bWindow;
};

class MucMgrWindowsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_hParent = zultest::CreatePlainWindow();
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        ::DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }
    CWnd* Parent() { return CWnd::FromHandle(m_hParent); }

    HWND m_hParent = nullptr;
};

TEST_F(MucMgrWindowsTest, WindowsAreNumberedInRegistrationOrderAndASecondInitPosMakesNone)
{
    struct Entry {
        LPCTSTR name;
        BOOL window;
        int id;
    } entries[] = {{"MgrMus", TRUE, 1}, {"MgrZN", TRUE, 2}, {"MgrZK2", TRUE, 3}, {"MgrAlert", FALSE, 0},
        {"MgrDDE", FALSE, 0}, {"MgrMsg", TRUE, 4}, {"", TRUE, 5}, {"", FALSE, 0}};
    std::vector<std::unique_ptr<CFakeModule>> modules;
    CMucMgr mgr;
    for (const Entry& e : entries) {
        modules.push_back(std::make_unique<CFakeModule>(e.name, e.window));
        mgr.AddModule(modules.back().get());
    }
    ASSERT_TRUE(mgr.InitPos(Parent()));
    for (size_t i = 0; i < modules.size(); ++i) {
        HWND hWnd = modules[i]->GetSafeHwnd();
        EXPECT_EQ(hWnd != nullptr, entries[i].window) << i;
        if (hWnd != nullptr) {
            EXPECT_EQ(::GetDlgCtrlID(hWnd), entries[i].id) << i;
            EXPECT_EQ(::GetParent(hWnd), m_hParent);
            EXPECT_FALSE(::IsWindowVisible(hWnd));
        }
    }
    HWND hFirst = modules[0]->GetSafeHwnd();
    EXPECT_TRUE(modules[0]->InitPos(Parent()));
    EXPECT_EQ(modules[0]->GetSafeHwnd(), hFirst);
    mgr.ClearModules();
}

} // namespace
