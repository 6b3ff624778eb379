/*
 * Sends the frame manager its alert commands and checks what they leave behind: the saved price
 * alerts, the single history window and the host services of the symbol alert libraries. The
 * set-up dialog is modal, so CDialogRun takes two functions, one that opens the dialog and one
 * that works in it and ends it. The fixture sets the connection state the commands need and
 * deletes the saved list, so each test starts without price alerts.
 */
#include "base/AppPaths.h"
#include "frame/FrameMgr.h"
#include "panes/signal/StrategyStoreAPI.h"

#include "servers/MgrAlert.h"
#include "base/AppContext.h"
#include "frame/HostApp.h"
#include "outside/MuAlert/MuAlertConditions.h"
#include "outside/MuAlert/MuAlertConstants.h"
#include "outside/MuAlert/MuAlertHistDlg.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "platform/core/PathMap.h"
#include "platform/test/desktop/DialogRun.h"
#include "servers/ServerModules.h"
#include "tests/frame/StartedFrameMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class FrameMgrAlertsTest : public CStartedFrameMgr {
protected:
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        // The alert commands need the connection.
        SetServerConnState(2);
        m_strShared = GetAppPaths()->GetUserRoot() + "\\Data";
        std::error_code ec;
        // With the error code passed in, a list that does not exist yet is no failure.
        std::filesystem::remove(ZulNativePath(MuAlertListPath(m_strShared)), ec);
    }

    void TearDown() override
    {
        SetServerConnState(0);
        CStartedFrameMgr::TearDown();
    }

    static void Type(HWND hDlg, int nID, LPCTSTR pszText) { ::SetWindowText(::GetDlgItem(hDlg, nID), pszText); }
    // SendMessage returns after the button's handler has run, so the list can be read right after
    // a click.
    static void Click(HWND hDlg, int nID) { ::SendMessage(::GetDlgItem(hDlg, nID), BM_CLICK, 0, 0); }
    static int Rows(HWND hDlg)
    {
        return static_cast<int>(::SendMessage(::GetDlgItem(hDlg, MUALERT_IDC_LIST), LB_GETCOUNT, 0, 0));
    }

    // Reads the conditions from the data folder and not from a dialog, so it shows what was really
    // saved, as texts such as "2330 > 600.5".
    std::vector<std::string> Saved() const
    {
        std::vector<CMuAlertCondition> conditions;
        EXPECT_TRUE(LoadAlertConditions(m_strShared, conditions));
        std::vector<std::string> texts;
        for (const CMuAlertCondition& c : conditions)
            texts.push_back(FormatAlertCondition(c).GetString());
        return texts;
    }

    CString m_strShared;
};

// The menu's set-up covers every symbol; a window's covers its symbol only,
// and the list is saved in the data folder on OK alone.
TEST_F(FrameMgrAlertsTest, TheSetUpAddsAndRemovesPriceAlertsAndSavesThemOnOK)
{
    zultest::CDialogRun run;
    BOOL bBusyInside = FALSE;
    run.Run([&] { return m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_ALERTSETUP); },
        [&](HWND hDlg) {
            // The busy mark can be seen just while the dialog is open, so it is taken here and
            // checked after the run.
            bBusyInside = m_pMgr->IsRunningModal();
            Type(hDlg, MUALERT_IDC_SYMBOL, "2330");
            Type(hDlg, MUALERT_IDC_PRICE, "600.5");
            Click(hDlg, MUALERT_IDC_ADD);
            Type(hDlg, MUALERT_IDC_SYMBOL, "2317");
            // The first alert was added without choosing a direction and is saved with ">"; this
            // click makes the second one "<".
            Click(hDlg, MUALERT_IDC_BELOW);
            Type(hDlg, MUALERT_IDC_PRICE, "100");
            Click(hDlg, MUALERT_IDC_ADD);
            EXPECT_EQ(Rows(hDlg), 2);
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    EXPECT_EQ(run.m_nDialogs, 1);
    EXPECT_TRUE(bBusyInside);
    EXPECT_FALSE(m_pMgr->IsRunningModal());
    EXPECT_EQ(Saved(), (std::vector<std::string> {"2330 > 600.5", "2317 < 100"}));

    const CString strSymbol = "2330";
    // The message carries a bare pointer to the symbol's text, so strSymbol must live until the
    // call returns.
    run.Run([&] { return m_pMgr->SendMessage(WM_ZUL_ALERTSETUP, 0, reinterpret_cast<LPARAM>(strSymbol.GetString())); },
        [&](HWND hDlg) {
            char szSymbol[32] = {};
            ::GetWindowText(::GetDlgItem(hDlg, MUALERT_IDC_SYMBOL), szSymbol, sizeof szSymbol);
            EXPECT_STREQ(szSymbol, "2330");
            // Two alerts are saved, but the dialog for 2330 lists one of them.
            ASSERT_EQ(Rows(hDlg), 1);
            ::SendMessage(::GetDlgItem(hDlg, MUALERT_IDC_LIST), LB_SETCURSEL, 0, 0);
            Click(hDlg, MUALERT_IDC_REMOVE);
            EXPECT_EQ(Rows(hDlg), 0);
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    EXPECT_FALSE(m_pMgr->IsRunningModal());
    // The alert for 2317 was not shown in that dialog, and saving its shorter list must not lose
    // it.
    EXPECT_EQ(Saved(), (std::vector<std::string> {"2317 < 100"}));

    run.Run([&] { return m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_ALERTSETUP); },
        [&](HWND hDlg) {
            Type(hDlg, MUALERT_IDC_SYMBOL, "2454");
            Type(hDlg, MUALERT_IDC_PRICE, "900");
            Click(hDlg, MUALERT_IDC_ADD);
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
    EXPECT_EQ(Saved(), (std::vector<std::string> {"2317 < 100"}));
}

TEST_F(FrameMgrAlertsTest, ASetUpWithoutASymbolRunsNoDialogAndLeavesNoBusyMark)
{
    zultest::CDialogRun run;
    // A null pointer and an empty text are both taken as no symbol: the message returns 0 and no
    // dialog opens.
    for (LPCTSTR pszSymbol : {static_cast<LPCTSTR>(NULL), ""}) {
        const LPARAM lSymbol = reinterpret_cast<LPARAM>(pszSymbol);
        EXPECT_EQ(run.Run([&] { return m_pMgr->SendMessage(WM_ZUL_ALERTSETUP, 0, lSymbol); }, [](HWND) {}), 0);
        EXPECT_FALSE(m_pMgr->IsRunningModal());
    }
    EXPECT_EQ(run.m_nDialogs, 0);
}

TEST_F(FrameMgrAlertsTest, OnlyASymbolWithAPositivePriceIsAdded)
{
    struct {
        const char* pszSymbol;
        const char* pszPrice;
        bool bAdded;
    } const cases[] = {
        {"2330", "600", true},
        {"2330", "abc", false},
        {"2330", "-5", false},
        {"2330", "0", false},
        {"2330", "12x", false},
        {"2330", "", false},
        {"  ", "600", false},
    };
    for (const auto& c : cases) {
        zultest::CDialogRun run;
        // Starting from -1 keeps a dialog that did not open from passing as one with 0 rows.
        int nRows = -1;
        run.Run([&] { return m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_ALERTSETUP); },
            [&](HWND hDlg) {
                Type(hDlg, MUALERT_IDC_SYMBOL, c.pszSymbol);
                Type(hDlg, MUALERT_IDC_PRICE, c.pszPrice);
                // The price text must be a number as a whole, so "12x" adds nothing, and neither
                // does a symbol made of blanks. Each case ends with Cancel, which leaves the next
                // one an empty list to count from.
                Click(hDlg, MUALERT_IDC_ADD);
                nRows = Rows(hDlg);
                ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
        EXPECT_EQ(nRows, c.bAdded ? 1 : 0) << c.pszSymbol << "/" << c.pszPrice;
    }
}

// The three ways to the history show one window, with every alert the data
// took, and rows come while it is open.
TEST_F(FrameMgrAlertsTest, TheHistoryWindowIsOneAndListsTheAlertsReceived)
{
    CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr();
    ASSERT_NE(pAlert, nullptr);
    CMuAlertHistEntry entry;
    // The time is in seconds since midnight: 32400 + 300 + 7 = 32707, shown as 09:05:07.
    entry.nTime = 9 * 3600 + 5 * 60 + 7;
    entry.strSymbol = "2330";
    entry.strName = "Breakout";
    entry.strText = "above 600";
    pAlert->AddAlertHistory(entry);

    HWND hHistory = NULL;
    auto show = [&](int nWay) {
        if (nWay == 0)
            m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_ALERTHISTORY);
        else if (nWay == 1)
            m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_ALERTHISTORY_MAIN);
        else
            EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_ALERTHISTORY), 0);
    };
    // Each way must give the handle that the first one gave. The window is hidden after each
    // round, so the next way has to show it again and cannot pass on a window left visible.
    for (int nWay = 0; nWay < 3; ++nWay) {
        show(nWay);
        CMuAlertHistDlg* pDlg = pAlert->GetAlertHistoryWnd();
        ASSERT_NE(pDlg, nullptr) << nWay;
        EXPECT_TRUE(pDlg->IsWindowVisible()) << nWay;
        if (hHistory == NULL)
            hHistory = pDlg->GetSafeHwnd();
        EXPECT_EQ(pDlg->GetSafeHwnd(), hHistory) << nWay;
        pDlg->ShowWindow(SW_HIDE);
    }
    CMuAlertHistDlg* pDlg = pAlert->GetAlertHistoryWnd();
    // The rows are compared with the manager's own history and not with 1, so alerts taken earlier
    // do no harm. The entry added above is expected in the last row.
    ASSERT_EQ(pDlg->GetRowCount(), static_cast<int>(pAlert->GetAlertHistory().size()));
    char szRow[256] = {};
    ::SendMessage(::GetDlgItem(pDlg->GetSafeHwnd(), MUALERT_IDC_HISTORY), LB_GETTEXT, pDlg->GetRowCount() - 1,
        reinterpret_cast<LPARAM>(szRow));
    EXPECT_STREQ(szRow, "09:05:07  2330 Breakout  above 600");
    entry.strSymbol = "2317";
    pAlert->AddAlertHistory(entry);
    EXPECT_EQ(pDlg->GetRowCount(), static_cast<int>(pAlert->GetAlertHistory().size()));
}

} // namespace

namespace {

// With the quote connection ready the alert libraries start on the host's
// services, the manager with the connection record and switched on; a new
// connection keeps the manager; the end finishes both.
TEST_F(FrameMgrAlertsTest, TheSymbolAlertLibrariesStartOnTheHostServicesAndFinishTogether)
{
    CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr();
    ASSERT_TRUE(m_pMgr->InitSymbolAlerts());
    // The count is taken after the start, so it includes the host that the start registered; the
    // checks below are relative to it.
    const int nHosts = pAlert->GetAlertHistHostCount();
    ASSERT_GE(nHosts, 1);
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    ASSERT_NE(pMgr, nullptr);
    // The host hands out the same two objects as the global getters, under service numbers 17 and
    // 18.
    EXPECT_EQ(m_pMgr->GetHostApp()->GetService(17), pMgr);
    EXPECT_EQ(m_pMgr->GetHostApp()->GetService(18), GetIKWSymbolAlertData());
    EXPECT_TRUE(pMgr->IsEnabled());
    CStringArray info;
    CString strExchAuth;
    ASSERT_TRUE(pMgr->GetConnectInfo(info, strExchAuth));
    ASSERT_EQ(info.GetSize(), KWSAM_CONN_COUNT);
    EXPECT_EQ(info[KWSAM_CONN_APPID], GetAppId());
    EXPECT_EQ(info[KWSAM_CONN_LANG], GetAppContext()->GetLangCode());
    // The quote server's address comes with the login server's information.
    EXPECT_EQ(info[KWSAM_CONN_QUOTESERVER].IsEmpty(), !MUSIsLogin());
    EXPECT_EQ(info[KWSAM_CONN_QUOTESERVER], CStrategyStoreAPI::Instance().GetServerText());
    // These fields of the connection record are left empty, so a value put into one of them has to
    // be reflected here.
    for (int i : {0, 2, 3, 6, 7})
        EXPECT_TRUE(info[i].IsEmpty()) << i;

    // A second start succeeds, keeps the manager and registers no further history host, otherwise
    // the count would grow with each new connection.
    ASSERT_TRUE(m_pMgr->InitSymbolAlerts());
    EXPECT_EQ(GetIKWSymbolAlertMgr(), pMgr);
    EXPECT_EQ(pAlert->GetAlertHistHostCount(), nHosts);

    // Both getters return null afterwards and the count drops by one, so the finish also takes
    // back the history host.
    m_pMgr->FiniSymbolAlerts();
    EXPECT_EQ(GetIKWSymbolAlertMgr(), nullptr);
    EXPECT_EQ(GetIKWSymbolAlertData(), nullptr);
    EXPECT_EQ(pAlert->GetAlertHistHostCount(), nHosts - 1);
}

} // namespace
