// Every entry of the main window's menu bar and tool bars, run one after
// another in the started program as a person picks them: none ends the
// program or leaves it unable to close whole, and each the window shows
// enabled at the start is handled by something. The walk's table (what each entry opened: a page, a window, a
// dialog, a box or a menu, or "off" for an entry shown disabled) goes to the
// output. A second walk runs with a trade session, which no entry ends.
#include "brokersim/BrokerSim.h"
#include "platform/core/Clock.h"
#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPControl.h"
#include "platform/kit/XTPControlPopup.h"
#include "platform/kit/XTPPopupBar.h"
#include "servers/MgrZK2.h"
#include "tests/app/StartedProgram.h"
#include "tests/connector/ConnectorTestKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Entries that end the run, the login or the program: named, not run.
const std::set<UINT> kNotRun = {
    57665, // close
    1942,  // exit
    ID_TRADE_LOGOUT_FIRST,
};

// Taken by the window before any handler is looked for: the refresh, handed
// to every window below its page, and the close.
const std::set<UINT> kTakenBeforeTheMaps = {6203, 57665};

// The trade login dialog's identity kind, identity and password; a
// service's state once logged in.
const int kTradeIdKind = 6519;
const int kTradeIdEdit = 6523;
const int kTradePasswordEdit = 6534;
const int kTradeConnected = 2;

// pControl holds while the bars are not built again: an entry is looked up
// anew before it runs.
struct CEntry {
    std::string strPath;
    UINT nID;
    CXTPControl* pControl;
    CXTPCommandBar* pBar;
};

struct CWindowShown {
    HWND hWnd;
    std::string strTitle;
};

std::string Caption(const CXTPControl* pControl)
{
    std::string s = pControl->GetCaption().GetString();
    const size_t tab = s.find('\t');
    if (tab != std::string::npos)
        s.erase(tab);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != '&')
            out += s[i];
    return out;
}

// Each command once, under the first path it is met on.
void Collect(CXTPCommandBar* pTop, CXTPCommandBar* pBar, const std::string& strPath, std::vector<CEntry>& entries,
    std::set<UINT>& met, int nDepth = 0)
{
    if (pBar == nullptr || nDepth > 6)
        return;
    for (int i = 0; i < pBar->GetControlCount(); ++i) {
        CXTPControl* pControl = pBar->GetControl(i);
        if (pControl == nullptr)
            continue;
        const std::string strText = Caption(pControl);
        const XTPControlType type = pControl->GetType();
        if (type == xtpControlPopup || type == xtpControlButtonPopup || type == xtpControlSplitButtonPopup) {
            Collect(pTop, static_cast<CXTPControlPopup*>(pControl)->GetCommandBar(), strPath + strText + " ▸ ",
                entries, met, nDepth + 1);
            if (type != xtpControlSplitButtonPopup)
                continue;
        }
        // A popup shows over its own kind of workspace; a button hidden for
        // good is no entry a person meets.
        if ((type != xtpControlButton && type != xtpControlSplitButtonPopup) || !pControl->IsVisible())
            continue;
        const UINT nID = static_cast<UINT>(pControl->GetID());
        if (nID == 0 || strText.empty() || !met.insert(nID).second)
            continue;
        entries.push_back({strPath + strText, nID, pControl, pTop});
    }
}

// The entries of the menu bar and the tool bars as they are now.
std::vector<CEntry> Entries(CXTPCommandBars* pBars)
{
    std::vector<CEntry> entries;
    std::set<UINT> met;
    Collect(pBars->GetMenuBar(), pBars->GetMenuBar(), "", entries, met);
    for (int i = 0; i < pBars->GetCount(); ++i)
        Collect(pBars->GetAt(i), pBars->GetAt(i), pBars->GetAt(i)->GetTitle().GetString() + std::string(": "), entries,
            met);
    return entries;
}

std::vector<CWindowShown> ShownWindows()
{
    std::vector<CWindowShown> windows;
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            if (::IsWindowVisible(hWnd)) {
                CString strTitle;
                CWnd::FromHandle(hWnd)->GetWindowText(strTitle);
                reinterpret_cast<std::vector<CWindowShown>*>(lParam)->push_back({hWnd, strTitle.GetString()});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

class MenuWalkTest : public CStartedProgram {
protected:
    // The program started to its home page; then boxes are kept and
    // answered, a second window closes alone, other dialogs are named and
    // cancelled.
    void StartToWalk()
    {
        ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
        AnswerAsTheWalk();
    }
    void AnswerAsTheWalk()
    {
        ZulSetModalResponder([this](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_shown.push_back("box 「" + std::string(request.text.GetString()) + "」");
                *pResult = IDOK;
                return true;
            }
            if (request.kind == ZUL_MODAL_MENU) {
                m_shown.push_back("menu");
                *pResult = 0;
                return true;
            }
            if (CloseThisWindowOnly(request))
                return false;
            CString strTitle;
            CWnd::FromHandle(request.hwnd)->GetWindowText(strTitle);
            m_shown.push_back("dialog 「" + std::string(strTitle.GetString()) + "」");
            *pResult = IDCANCEL;
            return true;
        });
    }

    // What running the entry opened, or empty when it opened nothing (a bar,
    // a colour set or a workspace of the same window).
    std::string Run(const CEntry& entry)
    {
        CFrameMgr* pMgr = GetAppContext()->GetFrameMgr();
        CMainFrame* pFrame = MainFrame();
        const std::string strAddress = ActiveAddress();
        const std::string strTitle = ActiveTitle();
        const std::string strFrameTitle = FrameTitle();
        std::set<HWND> before;
        for (const CWindowShown& window : ShownWindows())
            before.insert(window.hWnd);
        m_shown.clear();
        // As the bars run a chosen entry: its notice first, then its command.
        // A popup made from a menu learns its site as it opens.
        CWnd* pSite = entry.pControl->GetParent()->GetSite();
        CXTPCommandBars::ExecuteControl(entry.pControl, pSite != nullptr ? pSite : pFrame);
        PumpUntilIdle();
        AdvanceTime(300);
        PumpUntilIdle();
        std::vector<std::string> seen = m_shown;
        // All windows hidden come back as a second start brings them.
        if (!pFrame->IsWindowVisible()) {
            seen.push_back("windows hidden");
            pMgr->SendMessage(WM_ZUL_NEWMAINFRAME);
            PumpUntilIdle();
        }
        std::set<HWND> frames;
        for (int i = 0; i < pMgr->GetMainFrameCount(); ++i)
            frames.insert(pMgr->GetMainFrameAt(i)->GetSafeHwnd());
        if (frames.size() > 1)
            seen.push_back("main window " + std::to_string(frames.size()));
        for (const CWindowShown& window : ShownWindows())
            if (before.count(window.hWnd) == 0 && frames.count(window.hWnd) == 0) {
                const bool bMenu = DYNAMIC_DOWNCAST(CXTPPopupBar, CWnd::FromHandlePermanent(window.hWnd)) != nullptr;
                seen.push_back(bMenu ? "menu" : "window 「" + window.strTitle + "」");
                ::SendMessage(window.hWnd, WM_CLOSE, 0, 0);
            }
        if (ActiveAddress() != strAddress || ActiveTitle() != strTitle)
            seen.push_back("page 「" + ActiveTitle() + "」");
        else if (FrameTitle() != strFrameTitle)
            seen.push_back("caption 「" + FrameTitle() + "」");
        for (int n = pMgr->GetMainFrameCount(); n > 1; n = pMgr->GetMainFrameCount()) {
            pMgr->GetMainFrameAt(n - 1)->SendMessage(WM_CLOSE);
            PumpUntilIdle();
            if (pMgr->GetMainFrameCount() == n) {
                ADD_FAILURE() << "a second window does not close";
                break;
            }
        }
        PumpUntilIdle();
        std::string text;
        for (const std::string& s : seen)
            text += (text.empty() ? "" : "; ") + s;
        return text;
    }

    // Whether an entry the window shows enabled, as it stands, is handled by
    // something: its notice or its command. The menu bar is always at hand
    // (Ctrl+F10 brings it in the easy bar's place); a hidden tool bar is not.
    bool IsHandled(const CEntry& entry) const
    {
        const bool bShown = entry.pBar == MainFrame()->GetCommandBars()->GetMenuBar() || entry.pBar->IsVisible();
        if (!bShown || kTakenBeforeTheMaps.count(entry.nID) != 0)
            return true;
        CTestCmdUI state;
        state.m_nID = entry.nID;
        MainFrame()->OnCmdMsg(entry.nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        AFX_CMDHANDLERINFO handler {};
        return !state.m_bEnabled
            || MainFrame()->OnCmdMsg(entry.nID, MAKELONG(CBN_XTP_EXECUTE, WM_NOTIFY), nullptr, &handler)
            || MainFrame()->OnCmdMsg(entry.nID, CN_COMMAND, nullptr, &handler);
    }

    // Each entry of the menu bar and the tool bars run in turn, after which
    // AFTER looks at the program; the walk's table.
    std::string Walk(const std::function<void(const CEntry&)>& after = nullptr)
    {
        CXTPCommandBars* pBars = MainFrame()->GetCommandBars();
        if (pBars == nullptr) {
            ADD_FAILURE() << "no command bars";
            return std::string();
        }
        const std::vector<CEntry> entries = Entries(pBars);
        EXPECT_GT(entries.size(), 50u);
        for (const CEntry& entry : entries)
            EXPECT_TRUE(IsHandled(entry)) << entry.strPath << " is an entry nothing handles";
        std::ostringstream table;
        for (const CEntry& entry : entries) {
            if (kNotRun.count(entry.nID) != 0) {
                table << entry.strPath << " | " << entry.nID << " | not run\n";
                continue;
            }
            CTestCmdUI state;
            state.m_nID = entry.nID;
            MainFrame()->OnCmdMsg(entry.nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
            if (!state.m_bEnabled) {
                table << entry.strPath << " | " << entry.nID << " | off\n";
                continue;
            }
            SCOPED_TRACE(entry.strPath);
            const std::vector<CEntry> now = Entries(pBars);
            auto current = std::find_if(now.begin(), now.end(),
                [&](const CEntry& e) { return e.nID == entry.nID && e.strPath == entry.strPath; });
            if (current == now.end()) {
                table << entry.strPath << " | " << entry.nID << " | gone\n";
                continue;
            }
            const std::string shown = Run(*current);
            if (MainFrame() == nullptr) {
                ADD_FAILURE() << entry.strPath << " ended the program";
                break;
            }
            table << entry.strPath << " | " << entry.nID << " | " << (shown.empty() ? "in the window" : shown) << "\n";
            if (after)
                after(entry);
        }
        return table.str();
    }

    // The pages a person opens next still open without a word.
    void ExpectPagesStillOpen()
    {
        ASSERT_NE(MainFrame(), nullptr);
        m_shown.clear();
        for (const char* pszUrl : {"page://[ZUL.RCFILE]\\SymbolQuote", "module://23?1", "page://[ZUL.RCFILE]\\Home"})
            EXPECT_TRUE(MainFrame()->OpenUrl(GetAppContext()->ExpandMacros(pszUrl), 0)) << pszUrl;
        PumpUntilIdle();
        EXPECT_EQ(m_shown, std::vector<std::string>());
    }

    std::vector<std::string> m_shown;
};

// The brokerage test service in this process, which the program's trade
// service names, and the market in session, so that the walk meets the trade
// menus with a session.
class MenuWalkAfterTradeLoginTest : public MenuWalkTest {
protected:
    void SetUp() override
    {
        MenuWalkTest::SetUp();
        CProcessClock::SetWall(static_cast<LONGLONG>(CTime(2027, 1, 5, 9, 45, 0).GetTime()) * 1000000);
        ASSERT_TRUE(m_sim.Start());
        ASSERT_TRUE(m_sim.StartTlsPages());
        std::vector<std::string> lines;
        for (int i = 0; i < 32; ++i)
            lines.push_back(conntest::KeyLine(i));
        m_sim.SetKeyLines(lines);
        m_sim.SetAccountSecrets(conntest::PasswordKey(), conntest::CheckSalt());
        const std::string strConfig = ZulWritableRoot() + "/Config";
        std::filesystem::create_directories(strConfig);
        conntest::WriteKeys(strConfig + "/tsKOR.keys");
        ASSERT_TRUE(m_sim.WriteTlsPagesCaPem(strConfig + "/SimBrokerCA.pem"));
        for (const char* pszFile : {"SimBroker.xml", "TradeService.ini"}) {
            std::string strText = zultest::ReadAll(ZulShareFolder() + "/Config/" + pszFile);
            Replace(strText, ":47380/", ":" + std::to_string(m_sim.GetPort()) + "/");
            Replace(strText, ":47381/", ":" + std::to_string(m_sim.GetTlsPagesPort()) + "/");
            std::ofstream(strConfig + "/" + pszFile, std::ios::binary) << strText;
        }
    }
    void TearDown() override
    {
        MenuWalkTest::TearDown();
        m_sim.Stop();
    }

    static void Replace(std::string& strText, const std::string& strOld, const std::string& strNew)
    {
        for (size_t at = strText.find(strOld); at != std::string::npos; at = strText.find(strOld, at + strNew.size()))
            strText.replace(at, strOld.size(), strNew);
    }

    static bool IsTradeLoggedIn() { return GetMgrZK()->TradeConnState(0) == kTradeConnected; }

    // The service's login from its entry, the dialog filled in as a person
    // does: identity, password, 登入; boxes are answered.
    void LogInToTrade()
    {
        AnswerAsAPerson(kTradeIdEdit, &m_bTradeDialogFilled, [](HWND hDlg) {
            ::SendMessage(::GetDlgItem(hDlg, kTradeIdKind), BM_CLICK, 0, 0);
            ::SetWindowText(::GetDlgItem(hDlg, kTradeIdEdit), "A123456789");
            ::SetWindowText(::GetDlgItem(hDlg, kTradePasswordEdit), "pw1234");
        });
        MainFrame()->SendMessage(WM_COMMAND, ID_TRADE_LOGIN_FIRST);
        for (int i = 0; i < 600 && !IsTradeLoggedIn(); ++i)
            AdvanceTime(100);
        PumpUntilIdle();
        ASSERT_TRUE(m_bTradeDialogFilled) << "no trade login dialog";
        ASSERT_TRUE(IsTradeLoggedIn()) << "boxes: " << ::testing::PrintToString(m_boxes);
    }

    CBrokerSim m_sim;
    bool m_bTradeDialogFilled = false;
};

} // namespace

TEST_F(MenuWalkTest, EveryEntryRunsAndTheProgramStillOpensPagesAndClosesWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartToWalk());
    std::cout << Walk();
    ExpectPagesStillOpen();
}

TEST_F(MenuWalkAfterTradeLoginTest, EveryEntryRunsWithATradeSessionWhichItKeeps)
{
    ASSERT_NO_FATAL_FAILURE(StartToWalk());
    ASSERT_NO_FATAL_FAILURE(LogInToTrade());
    AnswerAsTheWalk();
    std::cout << Walk([this](const CEntry& entry) {
        EXPECT_TRUE(IsTradeLoggedIn()) << entry.strPath << " ended the trade login";
    });
    ExpectPagesStillOpen();
}
