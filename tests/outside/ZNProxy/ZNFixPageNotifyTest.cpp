// Kind 24 over the simulated market: each new server minute of the session
// tells every page that its heading row, which shows that minute, changed.
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const LONG kDay = 20240614;

class ZNFixPageNotifyTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        // 10:00:30 Taipei, in the session.
        ZNSimConfigure(7, SimUtcMillis(kDay, 10 * 3600 * 1000LL + 30000), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
        Changes();
    }
    void TearDown() override
    {
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }
    std::vector<ZNFixPageNotify> Changes()
    {
        ZNSimSync();
        std::vector<ZNFixPageNotify> changes;
        MSG msg;
        while (PeekMessage(&msg, m_hWnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            BYTE record[ZN_NOTIFY_SIZE];
            int kind = -1;
            if (ZNGetNotify(msg.lParam, record, &kind) && kind == ZNS_SymbolFixPageChange) {
                ZNFixPageNotify notify;
                memcpy(&notify, record, sizeof notify);
                changes.push_back(notify);
            }
        }
        return changes;
    }
    static std::string Heading(int nPage)
    {
        std::string row(ZN_FIXPAGE_COLUMNS, ' ');
        EXPECT_EQ(ZNReadFixPage(nPage, 0, ZN_FIXPAGE_COLUMNS, row.data()), ZN_FIXPAGE_COLUMNS);
        return row;
    }

    HWND m_hWnd = nullptr;
};

} // namespace

TEST_F(ZNFixPageNotifyTest, ANewMinuteRewritesEachPagesHeading)
{
    EXPECT_NE(Heading(100).find("10:00"), std::string::npos) << Heading(100);
    ZNSimAdvance(20000);
    EXPECT_TRUE(Changes().empty()) << "the same minute";

    ZNSimAdvance(15000);
    const std::vector<ZNFixPageNotify> changes = Changes();
    ASSERT_EQ(changes.size(), 13u);
    EXPECT_STREQ(changes.front().m_szCode, "0100.HK");
    EXPECT_EQ(changes.front().m_nPageID, 100);
    EXPECT_STREQ(changes.back().m_szCode, "0112.HK");
    for (const ZNFixPageNotify& change : changes)
        EXPECT_STREQ(change.m_szRanges, "0,80") << change.m_szCode;
    EXPECT_NE(Heading(100).find("10:01"), std::string::npos) << Heading(100);
}
