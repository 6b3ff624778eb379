/*
 * Runs the connect dialog over two simulated trade services and checks its result and failure
 * text. Start writes the service list and brings the manager up, and it must come before Run. Run
 * answers the modal loop: it moves the clock until the dialog shows its button, keeps the text
 * shown and presses. A service is made to fail by naming a library that does not exist.
 */
#include "trade/TradeSvcConnectDlg.h"

#include "base/TextUtil.h"
#include "servers/MgrZK2.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/SimTradeService.h"
#include "tests/frame/StartedFrameMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The manager over SIM1 and SIM2; SIM2's connector library is missing
// unless the test lets it load.
class TradeSvcConnectDlgTest : public CStartedFrameMgr {
protected:
    void Start(bool bSecondLoads, bool bFirstLoads = true)
    {
        ZulResetAppPaths();
        const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
        std::filesystem::create_directories(strConfig);
        // The stream is a temporary, closed at the end of this statement, so the list is complete
        // on disk before InitPos runs.
        std::ofstream(strConfig + "/TradeService.ini")
            << "[TradeService]\nCount=2\n[TS0]\nID=SIM1\nName=Broker one\n"
            << (bFirstLoads ? "" : "Library=zulNoSuchConnector\n") << "[TS1]\nID=SIM2\nName=Broker two\n"
            << (bSecondLoads ? "" : "Library=zulNoSuchConnector\n");
        ASSERT_TRUE(GetMgrZK()->InitPos(m_pMgr));
        ASSERT_EQ(GetMgrZK()->GetServiceCount(), 2);
    }
    void TearDown() override
    {
        // InitPos was given the frame manager, so the services stop before the base class takes it
        // down.
        StopSimTradeManager();
        CStartedFrameMgr::TearDown();
    }

    // Runs the dialog; PRESS is the button pressed once it shows its
    // failures (0: none shows, the dialog must end by itself).
    INT_PTR Run(CTradeSvcConnectDlg& dialog, int nPress)
    {
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            if (request.kind != ZUL_MODAL_DIALOG)
                return false;
            HWND hOK = ::GetDlgItem(request.hwnd, IDOK);
            if (hOK == NULL || !::IsWindowVisible(hOK)) {
                // While the button is hidden the pass is still running; moving the clock lets its
                // timers come due without real waiting.
                AdvanceClock(USER_TIMER_MINIMUM);
                return false;
            }
            if (m_strShown.empty()) {
                char szText[512] = {};
                ::GetWindowText(::GetDlgItem(request.hwnd, 1141), szText, sizeof szText);
                m_strShown = szText;
                SaveWindowPng(request.hwnd, "trade/connect-dlg");
            }
            // With nPress 0 the button should never show. IDCANCEL is sent all the same, so that
            // the dialog can end and the test fails instead of hanging.
            EXPECT_NE(nPress, 0) << "failures showed";
            ::SendMessage(request.hwnd, WM_COMMAND, nPress != 0 ? nPress : IDCANCEL, 0);
            return false;
        });
        return dialog.DoModal();
    }

    std::string m_strShown;
};

} // namespace

TEST_F(TradeSvcConnectDlgTest, EveryServiceAnsweringEndsThePassAtOnce)
{
    Start(true);
    CTradeSvcConnectDlg dialog;
    EXPECT_EQ(Run(dialog, 0), IDYES);
    EXPECT_TRUE(dialog.GetFailureText().IsEmpty());
}

// One of two fails: its line and reason show, and continuing goes on with
// the service that answered.
TEST_F(TradeSvcConnectDlgTest, AFailedServiceIsListedWithItsReason)
{
    Start(false);
    CTradeSvcConnectDlg dialog;
    // The same press gives two results: IDYES here, because SIM1 answered, and IDOK in the next
    // test, where neither service did.
    EXPECT_EQ(Run(dialog, IDOK), IDYES);
    const std::string strExpected = std::string("Broker two ") + LoadResString(37365).GetString()
        + "\n[SIM2] - the connector library does not load\n";
    EXPECT_EQ(m_strShown, strExpected);
}

TEST_F(TradeSvcConnectDlgTest, WithNoServiceAnsweringContinuingFailsStartUp)
{
    Start(false, false);
    CTradeSvcConnectDlg dialog;
    EXPECT_EQ(Run(dialog, IDOK), IDOK);
    // Position 0 and then a later one prove the order of the list; a missing name would give -1
    // and fail either check.
    EXPECT_EQ(dialog.GetFailureText().Find("Broker one"), 0);
    EXPECT_GT(dialog.GetFailureText().Find("Broker two"), 0);
}
