// A trader's long day in one run of the program: pages of every kind, the
// account pages, the trade workspaces, second windows opened and closed,
// previews and prints, colours, full screen and the trade screens, one after
// another as the menus run them; at the end every page still opens.
#include "pages/views/MUPreviewView.h"
#include "platform/mfc/PrintPreviewState.h"
#include "tests/app/StartedProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Command ids sent straight to a window, so no menu has to be opened.
const UINT kCmdPreview = 6007;
const UINT kCmdPrint = 6008;
const UINT kCmdNewWindow = 6491;
const UINT kCmdCopyWindow = 6492;
const UINT kCmdFullScreen = 6207;
const UINT kCmdBorderlessFullScreen = 6251;
const UINT kFirstColourSet = 6401;
const UINT kLastColourSet = 6406;
const UINT kCmdLoginData = 6281;
const UINT kFirstGroupDoc = 500;

// What the menus open, as their entries name it.
struct CPage {
    // Used only to name the page in a failure message; the address decides what opens.
    const char* name;
    const char* url;
};
const CPage kPages[] = {
    {"個股看盤", "page://[ZUL.RCFILE]\\SymbolQuote"},
    {"證券交易畫面", "module://23?0"},
    {"指數報價", "page://[ZUL.RCFILE]\\IndexQuote"},
    {"看盤", "page://[ZUL.RCFILE]\\Home"},
    {"資訊頁", "module://3"},
    {"港股個股全覽", "module://16?0700.HK"},
    {"期權交易畫面", "module://23?1"},
    {"基本資料表(互動)", "module://22?2330.TW"},
    {"期貨報價", "page://[ZUL.RCFILE]\\FutureQuote"},
};

// Keeps one started program for a whole test. Its helpers send a command or open an address and
// then pump until idle, so each step begins when the work of the one before it is done. Failures
// inside a helper are recorded and the later steps still run.
class LongSessionTest : public CStartedProgram {
protected:
    void SetUp() override
    {
        CStartedProgram::SetUp();
        ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
        // Taken after Start has succeeded, since the frame manager and the main window are there
        // only once the program runs.
        m_pMgr = GetAppContext()->GetFrameMgr();
        m_pFrame = MainFrame();
        ASSERT_NE(m_pFrame, nullptr);
        // Boxes are kept and answered; a second window closes alone; other
        // dialogs (the printer's) are cancelled.
        ZulSetModalResponder([this](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_boxes.push_back(request.text.GetString());
                *pResult = IDOK;
                return true;
            }
            // This request gets no result here and the responder returns false, unlike the two
            // other branches. It has to be checked before the general answer, or closing a second
            // window would be cancelled.
            if (CloseThisWindowOnly(request))
                return false;
            *pResult = IDCANCEL;
            return true;
        });
    }

    // Looked up at each call, because second windows come and go during a test. Index 0 is the
    // first window and 1 the second.
    CMainFrame* Frame(int nIndex = 0) const { return m_pMgr->GetMainFrameAt(nIndex); }
    void Run(UINT nID, int nFrame = 0)
    {
        Frame(nFrame)->SendMessage(WM_COMMAND, nID);
        PumpUntilIdle();
    }
    BOOL Open(const char* pszUrl, int nFrame = 0)
    {
        const CString strUrl = GetAppContext()->ExpandMacros(pszUrl);
        // The count before the call tells whether a box came up during this opening, so a failure
        // does not quote an older one.
        const size_t nBoxes = m_boxes.size();
        const BOOL bOpened = Frame(nFrame)->OpenUrl(strUrl, 0);
        PumpUntilIdle();
        // A failure is recorded here without ending the test, so steps that ignore the return
        // value still make the run fail.
        if (!bOpened)
            ADD_FAILURE() << strUrl.GetString() << ": " << (m_boxes.size() > nBoxes ? m_boxes.back() : "no box");
        return bOpened;
    }
    void PreviewAndClose(int nFrame = 0)
    {
        CMainFrame* pFrame = Frame(nFrame);
        CmuView* pView = pFrame->GetActivePageView();
        ASSERT_NE(pView, nullptr);
        // The command goes to the page's view and not to the frame. While the preview shows, it is
        // the frame's active view, which the cast below relies on.
        pView->SendMessage(WM_COMMAND, kCmdPreview);
        PumpUntilIdle();
        auto* pPreview = dynamic_cast<CMUPreviewView*>(pFrame->GetActiveView());
        ASSERT_NE(pPreview, nullptr) << "no preview";
        pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        PumpUntilIdle();
    }
    void OpenAndCloseASecondWindow(UINT nCommand)
    {
        // Works for the new window and for the copy alike. The second window must open a page and
        // show a preview of its own before it is closed, and the count has to return to 1, or the
        // next step would find the wrong window at index 1.
        Run(nCommand);
        ASSERT_EQ(m_pMgr->GetMainFrameCount(), 2);
        EXPECT_TRUE(Open("page://[ZUL.RCFILE]\\SymbolQuote", 1));
        PreviewAndClose(1);
        Frame(1)->SendMessage(WM_CLOSE);
        PumpUntilIdle();
        ASSERT_EQ(m_pMgr->GetMainFrameCount(), 1);
    }

    CFrameMgr* m_pMgr = nullptr;
    CMainFrame* m_pFrame = nullptr;
};

} // namespace

TEST_F(LongSessionTest, EveryPageStillOpensAfterALongMixedDay)
{
    // The order matters, since each step starts from the state the one before it left. The steps
    // are only stored here and run in the loop below, and each name is the trace that tells which
    // step a failure belongs to.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"the account pages", [&] {
             for (const char* pszUrl : {"module://8", "module://9", "module://10", "module://11", "module://12", "module://13"})
                 Open(pszUrl);
         }},
        {"the trade workspace's groups", [&] {
             // The group commands run in workspace 2 with ids 500 to 503, and workspace 0 is
             // brought back for the steps that follow.
             m_pFrame->SwitchChildWorkspace(2, TRUE, TRUE);
             PumpUntilIdle();
             for (UINT nGroup = 0; nGroup < 4; ++nGroup)
                 Run(kFirstGroupDoc + nGroup);
             m_pFrame->SwitchChildWorkspace(0, TRUE, TRUE);
             PumpUntilIdle();
         }},
        {"a second window opened and closed", [&] { OpenAndCloseASecondWindow(kCmdNewWindow); }},
        {"the trade module's login data", [&] { Run(kCmdLoginData); }},
        {"two previews", [&] {
             Open("page://[ZUL.RCFILE]\\SymbolQuote");
             PreviewAndClose();
             // The second round shows that closing a preview leaves the page able to open another.
             PreviewAndClose();
         }},
        {"two prints", [&] {
             Run(kCmdPrint);
             Run(kCmdPrint);
         }},
        {"the colour sets", [&] {
             for (UINT nID = kFirstColourSet; nID <= kLastColourSet; ++nID)
                 Run(nID);
             // After all six sets from 6401 to 6406 the first is chosen again, so the later steps
             // run in its colours.
             Run(kFirstColourSet);
         }},
        {"full screen and back", [&] {
             // Each command switches its mode on and the same command switches it off, so both are
             // sent twice.
             Run(kCmdFullScreen);
             Run(kCmdFullScreen);
             Run(kCmdBorderlessFullScreen);
             Run(kCmdBorderlessFullScreen);
         }},
        {"the quick-trade windows", [&] {
             for (const char* pszUrl : {"command://sz_Map_QuickTradeFutOpt", "command://sz_Map_QuickTradeStock",
                      "command://sz_Map_QuickTrade3"})
                 Open(pszUrl);
         }},
        {"a copy of the window opened and closed", [&] { OpenAndCloseASecondWindow(kCmdCopyWindow); }},
        {"the interactive basic data twice", [&] {
             // The second opening asks for the address that is already showing.
             Open("module://22?2330.TW");
             Open("module://22?2330.TW");
         }},
        {"the securities trade screen", [&] { Open("module://23?0"); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
    }
    // Boxes from the mixed steps are allowed and dropped here; only those raised while the pages
    // open again count below.
    m_boxes.clear();
    for (const CPage& page : kPages)
        EXPECT_TRUE(Open(page.url)) << page.name;
    // Compared as a list, so a failure prints the texts of the boxes.
    EXPECT_EQ(m_boxes, std::vector<std::string>());
}

// The menu's print while a preview shows prints from the preview: the preview
// closes first, and the program then closes whole.
TEST_F(LongSessionTest, TheMenusPrintWhileAPreviewShowsClosesThePreviewFirst)
{
    ASSERT_TRUE(Open("page://[ZUL.RCFILE]\\SymbolQuote"));
    CmuView* pView = m_pFrame->GetActivePageView();
    ASSERT_NE(pView, nullptr);
    pView->SendMessage(WM_COMMAND, kCmdPreview);
    PumpUntilIdle();
    ASSERT_NE(dynamic_cast<CMUPreviewView*>(m_pFrame->GetActiveView()), nullptr);
    // Sent to the main window while the preview is its active view, as the menu would do it.
    Run(kCmdPrint);
    EXPECT_EQ(dynamic_cast<CMUPreviewView*>(m_pFrame->GetActiveView()), nullptr);
    // The page's view must have left preview mode itself, besides no longer being covered by the
    // preview.
    EXPECT_FALSE(pView->IsPrintPreview());
    EXPECT_TRUE(Open("page://[ZUL.RCFILE]\\Home"));
}
