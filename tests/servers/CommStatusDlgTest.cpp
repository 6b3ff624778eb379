#include "servers/CommStatusDlg.h"

#include "base/AppRegConfig.h"
#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "frame/FrameMgr.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNServer.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/user/ModalResponder.h"
#include "servers/ChangeServerGroupDlg.h"
#include "servers/RouteTest.h"
#include "tests/servers/LoadedAppDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

const UINT kStatusID = 7031;
const UINT kConnTimeID = 7030;
const UINT kFrameTimeID = 7032;
const UINT kFramesID = 7034;
const UINT kOutputID = 7037;
const UINT kHostsID = 7039;
const UINT kTestID = 7040;

class CFakeGroups : public IServerGroupChangeSvc {
public:
    CString CurrentServerGroupID() override { return "G1"; }
    CString CurrentServerGroupName() override { return "North"; }
    std::vector<CString> OtherServerGroupIDs() override { return m_ids; }
    std::vector<CString> OtherServerGroupNames() override { return m_names; }
    BOOL HandleChangeServerGroup(const CString& strGroupID) override
    {
        m_moves.push_back(strGroupID);
        return TRUE;
    }

    std::vector<CString> m_ids {"G2", "G3"};
    std::vector<CString> m_names {"South East", "East"};
    std::vector<CString> m_moves;
};

class CommStatusDlgTest : public CLoadedAppDesktop {
protected:
    void SetUp() override
    {
        CLoadedAppDesktop::SetUp();
        zultest::InstallAppWindowCalls();
    }
    static CString Text(CWnd& dlg, UINT nID)
    {
        CString strText;
        dlg.GetDlgItemText(nID, strText);
        return strText;
    }
    // Boxes are answered in turn and their texts kept.
    std::unique_ptr<CScopedModalResponder> AnswerBoxes(std::vector<INT_PTR> answers)
    {
        return std::make_unique<CScopedModalResponder>(
            [this, answers, n = size_t(0)](const CModalRequest& request, INT_PTR* result) mutable {
                if (request.kind != ZUL_MODAL_MESSAGEBOX)
                    return false;
                m_boxes.push_back(request.text.GetString());
                *result = n < answers.size() ? answers[n++] : IDOK;
                return true;
            });
    }
    void WaitForTest(CCommStatusDlg& dlg)
    {
        for (int i = 0; i < 500 && dlg.IsTestRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            PumpUntilIdle();
        }
    }

    std::vector<std::string> m_boxes;
};

} // namespace

// Connected shows "(HTTP)" while the feed pulls and the time; connecting and
// disconnected show their text; other states change nothing.
TEST_F(CommStatusDlgTest, TheStatusShowsTheStatesOfTheQuoteConnection)
{
    CCommStatusDlg dlg(Parent());
    ASSERT_TRUE(dlg.Create(CCommStatusDlg::IDD, Parent()));
    dlg.SetStatus(4, "connecting");
    EXPECT_EQ(Text(dlg, kStatusID), "connecting");
    EXPECT_EQ(Text(dlg, kConnTimeID), "");

    ZNConnectionInfo info {};
    info.m_pszPushHost = "sim:";
    info.m_nDataMode = 1;
    ZNRTConnect(&info);
    ASSERT_NE(ZNRTGetPullState(), 0);
    dlg.SetStatus(3, "connected");
    EXPECT_EQ(Text(dlg, kStatusID), "connected(HTTP)");
    const CString strTime = Text(dlg, kConnTimeID);
    EXPECT_EQ(strTime.GetLength(), 19) << strTime.GetString();
    info.m_nDataMode = 0;
    ZNRTConnect(&info);
    ZNRTDisconnect();

    dlg.SetStatus(6, "ignored");
    dlg.SetStatus(2, "ignored");
    EXPECT_EQ(Text(dlg, kStatusID), "connected(HTTP)");
    dlg.SetConnState(5, "off");
    EXPECT_EQ(Text(dlg, kStatusID), "off");
    EXPECT_EQ(Text(dlg, kConnTimeID), strTime);
    EXPECT_EQ(dlg.GetConnState(), 5);

    // Shown, the counters come twice a second; no feed time leaves the time.
    dlg.ShowWindow(SW_SHOW);
    AdvanceTime(600);
    EXPECT_FALSE(Text(dlg, kFramesID).IsEmpty());
    EXPECT_EQ(Text(dlg, kFrameTimeID), "");
    SaveWindowPng(dlg.GetSafeHwnd(), "servers/comm-status");
    dlg.DestroyWindow();
}

// The last frame's time is the market's clock in the market's own hours,
// whatever zone the machine keeps.
TEST_F(CommStatusDlgTest, TheLastFrameTimeIsTheMarketsLocalTime)
{
    ZNSimConfigure(7, SimUtcMillis(20240614, (9 * 3600 + 21 * 60 + 45) * 1000LL), 0);
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    ASSERT_TRUE(ZNSInit(m_hParent, 1, "ZUL", "1", 3));
    {
        ZNSystemStatus status {ZNS_STATUS_CONNECTING};
        auto lock = CZNServer::Get().Lock();
        CZNServer::Get().Notifier().Post(ZNS_SystemStatus, &status, sizeof(status));
    }
    CCommStatusDlg dlg(Parent());
    ASSERT_TRUE(dlg.Create(CCommStatusDlg::IDD, Parent()));
    dlg.ShowWindow(SW_SHOW);
    AdvanceTime(600);
    EXPECT_EQ(Text(dlg, kFrameTimeID), "09:21:45");
    SaveWindowPng(dlg.GetSafeHwnd(), "servers/comm-status-last-frame");
    dlg.DestroyWindow();
    ZNSFini();
    ZNFini();
}

// A second click stops the test at once: the output keeps its header lines
// and the stopped test's answer is ignored; a test left to run ends with its
// outputs; no host gives the message and no test.
TEST_F(CommStatusDlgTest, TheServerTestRunsOnItsOwnThreadAndStopsOnASecondClick)
{
    // Logged in, the quote server's hosts are known.
    CMUSSession::Get().m_bLogin = TRUE;
    CCommStatusDlg dlg(Parent());
    ASSERT_TRUE(dlg.Create(CCommStatusDlg::IDD, Parent()));
    dlg.ShowWindow(SW_SHOW);
    CMUSSession::Get().m_bLogin = FALSE;
    HWND hHosts = ::GetDlgItem(dlg.GetSafeHwnd(), kHostsID);
    ASSERT_EQ(::SendMessage(hHosts, CB_GETCOUNT, 0, 0), 5);
    // The quote server's real-time host of the simulated market: "sim:".
    ::SendMessage(hHosts, CB_SETCURSEL, 0, 0);
    const CString strCaption = Text(dlg, kTestID);
    dlg.SendMessage(WM_COMMAND, kTestID);
    ASSERT_TRUE(dlg.IsTestRunning());
    EXPECT_EQ(Text(dlg, kTestID), LoadResString(37075));
    const CString strHeader = Text(dlg, kOutputID);
    EXPECT_NE(strHeader.Find(LoadResString(37180)), -1);
    dlg.SendMessage(WM_COMMAND, kTestID);
    EXPECT_FALSE(dlg.IsTestRunning());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    PumpUntilIdle();
    EXPECT_EQ(Text(dlg, kOutputID), strHeader);
    EXPECT_EQ(Text(dlg, kTestID), strCaption);

    dlg.SendMessage(WM_COMMAND, kTestID);
    WaitForTest(dlg);
    ASSERT_FALSE(dlg.IsTestRunning());
    const CString strOutput = Text(dlg, kOutputID);
    EXPECT_EQ(strOutput.Find(strHeader), 0);
    EXPECT_NE(strOutput.Find(LoadResString(37178)), -1) << strOutput.GetString();

    // The login's server: none without a login server.
    ::SendMessage(hHosts, CB_SETCURSEL, 4, 0);
    auto boxes = AnswerBoxes({IDOK});
    dlg.SendMessage(WM_COMMAND, kTestID);
    EXPECT_FALSE(dlg.IsTestRunning());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], std::string(LoadResString(37179)));
    dlg.DestroyWindow();
}

TEST(RouteTestHostTest, OnlyANameOrAnAddressIsTested)
{
    struct {
        const char* host;
        bool ok;
    } const cases[] = {{"127.0.0.1", true}, {"quote.example.com", true}, {"fe80::1", true}, {"-c", false},
        {"a b", false}, {"a;reboot", false}, {"$(id)", false}, {"", false}, {"host/path", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CRouteTest::IsTestHost(c.host) != FALSE, c.ok) << c.host;
}

// The first pair whose name holds the text, in list order.
TEST(ChangeServerGroupTest, AGroupIsPickedByTheFirstNameThatHoldsTheText)
{
    const std::vector<std::pair<CString, CString>> groups {{"G2", "South East"}, {"G3", "East"}, {"G4", "West"}};
    EXPECT_EQ(CChangeServerGroupDlg::FindGroupID(groups, "East"), "G2");
    EXPECT_EQ(CChangeServerGroupDlg::FindGroupID(groups, "West"), "G4");
    EXPECT_EQ(CChangeServerGroupDlg::FindGroupID(groups, "North"), "");
}

// The dialog offers the other groups; Yes moves to the chosen one, No
// changes nothing, and lists that do not pair up offer none.
TEST_F(CommStatusDlgTest, TheGroupDialogMovesToTheConfirmedGroupOnly)
{
    ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
    ASSERT_TRUE(zultest::InitAppFrameMgr(0));
    auto pGroups = std::make_shared<CFakeGroups>();
    for (INT_PTR answer : {IDNO, IDYES}) {
        CChangeServerGroupDlg dlg(pGroups, Parent());
        ASSERT_TRUE(dlg.Create(CChangeServerGroupDlg::IDD, Parent()));
        HWND hList = ::GetDlgItem(dlg.GetSafeHwnd(), 1242);
        ASSERT_EQ(::SendMessage(hList, CB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(Text(dlg, 1141), "North");
        EXPECT_EQ(dlg.GetSelectedName(), "South East") << "the first is chosen at first";
        ::SendMessage(hList, CB_SETCURSEL, 1, 0);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(1242, CBN_SELENDOK), reinterpret_cast<LPARAM>(hList));
        EXPECT_EQ(dlg.GetSelectedName(), "East");
        if (answer == IDYES)
            SaveWindowPng(dlg.GetSafeHwnd(), "servers/server-group");
        auto boxes = AnswerBoxes({answer});
        dlg.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(dlg.GetNextServerGroupID(), answer == IDYES ? "G2" : "") << "East is part of South East";
        dlg.DestroyWindow();
    }
    EXPECT_EQ(pGroups->m_moves, std::vector<CString> {"G2"});
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_NE(m_boxes[0].find("G1"), std::string::npos);
    EXPECT_NE(m_boxes[0].find("G2"), std::string::npos);

    pGroups->m_names.pop_back();
    CChangeServerGroupDlg uneven(pGroups, Parent());
    ASSERT_TRUE(uneven.Create(CChangeServerGroupDlg::IDD, Parent()));
    EXPECT_EQ(::SendMessage(::GetDlgItem(uneven.GetSafeHwnd(), 1242), CB_GETCOUNT, 0, 0), 0);
    uneven.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(uneven.GetNextServerGroupID(), "");
    EXPECT_EQ(pGroups->m_moves.size(), 1u);
    EXPECT_EQ(m_boxes.size(), 2u) << "nothing chosen, nothing asked";
    uneven.DestroyWindow();
    // The frame manager is the main window: its end asks the program to quit,
    // which would end the next test's message loops at once.
    GetFrameMgr()->DestroyWindow();
    MSG msg;
    while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    GetUserRegConfig()->Close();
}
