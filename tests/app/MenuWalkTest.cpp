// Every entry of the main window's menu bar and tool bars, run one after
// another in the started program as a person picks them: none ends the
// program or leaves it unable to close whole. The walk's table (what each
// entry opened: a page, a window, a dialog or a box, or "off" for an entry
// shown disabled) goes to the output.
#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPControl.h"
#include "platform/kit/XTPControlPopup.h"
#include "tests/app/StartedProgram.h"

#include <gtest/gtest.h>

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
};

struct CEntry {
    std::string strPath;
    UINT nID;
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
void Collect(const CXTPCommandBar* pBar, const std::string& strPath, std::vector<CEntry>& entries,
    std::set<UINT>& met, int nDepth = 0)
{
    if (pBar == nullptr || nDepth > 6)
        return;
    for (int i = 0; i < pBar->GetControlCount(); ++i) {
        const CXTPControl* pControl = pBar->GetControl(i);
        if (pControl == nullptr)
            continue;
        const std::string strText = Caption(pControl);
        const XTPControlType type = pControl->GetType();
        if (type == xtpControlPopup || type == xtpControlButtonPopup || type == xtpControlSplitButtonPopup) {
            Collect(static_cast<const CXTPControlPopup*>(pControl)->GetCommandBar(), strPath + strText + " ▸ ",
                entries, met, nDepth + 1);
            if (type != xtpControlSplitButtonPopup)
                continue;
        }
        if (type != xtpControlButton && type != xtpControlSplitButtonPopup)
            continue;
        const UINT nID = static_cast<UINT>(pControl->GetID());
        if (nID == 0 || strText.empty() || !met.insert(nID).second)
            continue;
        entries.push_back({strPath + strText, nID});
    }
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
    void SetUp() override
    {
        CStartedProgram::SetUp();
        ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
        // Boxes are kept and answered; a second window closes alone; other
        // dialogs are named and cancelled.
        ZulSetModalResponder([this](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_shown.push_back("box 「" + std::string(request.text.GetString()) + "」");
                *pResult = IDOK;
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
        pFrame->SendMessage(WM_COMMAND, entry.nID);
        PumpUntilIdle();
        AdvanceTime(300);
        PumpUntilIdle();
        std::vector<std::string> seen = m_shown;
        std::set<HWND> frames;
        for (int i = 0; i < pMgr->GetMainFrameCount(); ++i)
            frames.insert(pMgr->GetMainFrameAt(i)->GetSafeHwnd());
        if (frames.size() > 1)
            seen.push_back("main window " + std::to_string(frames.size()));
        for (const CWindowShown& window : ShownWindows())
            if (before.count(window.hWnd) == 0 && frames.count(window.hWnd) == 0) {
                seen.push_back("window 「" + window.strTitle + "」");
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

    std::vector<std::string> m_shown;
};

} // namespace

TEST_F(MenuWalkTest, EveryEntryRunsAndTheProgramStillOpensPagesAndClosesWhole)
{
    std::vector<CEntry> entries;
    std::set<UINT> met;
    CXTPCommandBars* pBars = MainFrame()->GetCommandBars();
    ASSERT_NE(pBars, nullptr);
    Collect(pBars->GetMenuBar(), "", entries, met);
    for (int i = 0; i < pBars->GetCount(); ++i)
        Collect(pBars->GetAt(i), pBars->GetAt(i)->GetTitle().GetString() + std::string(": "), entries, met);
    ASSERT_GT(entries.size(), 50u);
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
        const std::string shown = Run(entry);
        ASSERT_NE(MainFrame(), nullptr) << entry.strPath << " ended the program";
        table << entry.strPath << " | " << entry.nID << " | " << (shown.empty() ? "in the window" : shown) << "\n";
    }
    std::cout << table.str();
    m_shown.clear();
    for (const char* pszUrl : {"page://[ZUL.RCFILE]\\SymbolQuote", "module://23?1", "page://[ZUL.RCFILE]\\Home"})
        EXPECT_TRUE(MainFrame()->OpenUrl(GetAppContext()->ExpandMacros(pszUrl), 0)) << pszUrl;
    PumpUntilIdle();
    EXPECT_EQ(m_shown, std::vector<std::string>());
}
