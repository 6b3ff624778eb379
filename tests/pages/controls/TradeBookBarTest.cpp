/*
 * Tests the two hosts of the trade book, a bar in a floating dock frame and a dialog, on top of a
 * started frame manager. They cover the bar's size and position on a known monitor, the parent it
 * accepts, which mode changes reach the book, and how both windows are hidden, shown and made
 * again. Some tests create a bar of their own with a second ID, others use the bar and the dialog
 * that the frame manager holds.
 */
#include "pages/controls/TradeBookBar.h"

#include "base/TextUtil.h"
#include "html/MuDockFrame.h"
#include "pages/controls/TradeBookDlg.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "servers/ServerModules.h"
#include "tests/frame/StartedFrameMgr.h"
#include "trade/TradeBookWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A string resource number; the bar's window text must be the text loaded from it.
const UINT kCaption = 44305;
const UINT kSecondBarID = 59435;

// Besides the connection state, the fixture looks after what a single test may add: its own bar
// and a changed monitor layout. Both pointers stay null in tests that use neither.
class TradeBookBarTest : public CStartedFrameMgr {
protected:
    // The trade book's commands need the connection.
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        // Set once the frame manager is running and returned to 0 first thing in TearDown.
        SetServerConnState(2);
    }
    void TearDown() override
    {
        SetServerConnState(0);
        // The test's bar is a child of the frame manager's window, so it is destroyed before the
        // base class ends the manager.
        if (m_pBar != nullptr && m_pBar->GetSafeHwnd() != NULL)
            m_pBar->DestroyWindow();
        m_pBar.reset();
        if (m_pBackend != nullptr)
            m_pBackend->SetMonitors(m_saved);
        CStartedFrameMgr::TearDown();
    }

    // One monitor whose work area is 1920 by 1040 below a 40-pixel bar.
    void UseTallTaskbarMonitor()
    {
        // Only the headless backend lets the monitors be set, so any other backend ends the helper
        // here.
        m_pBackend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        ASSERT_NE(m_pBackend, nullptr);
        // Kept before the change, for TearDown to put back.
        m_saved = m_pBackend->Monitors();
        m_pBackend->SetMonitors({{{0, 0, 1920, 1080}, {0, 40, 1920, 1080}, true}});
    }

    // The entries the book's views keep after one more is added and the
    // mode is set.
    template <class SetModeFn>
    static int StatesAfter(CTradeBookWnd* pBook, SetModeFn setMode)
    {
        // The added entry shows whether the mode got through: a logout passed on empties the
        // states and gives 0, one held back leaves the probe and gives 1.
        pBook->GetViewStates()->Add("probe");
        setMode();
        return pBook->GetViewStates()->GetCount();
    }

    CHeadlessBackend* m_pBackend = nullptr;
    std::vector<CBackendMonitor> m_saved;
    std::unique_ptr<CTradeBookBar> m_pBar;
};

TEST_F(TradeBookBarTest, OnA1920By1040WorkAreaTheBookFloatsAtFourFifthsByTwoThirdsATenthInAndAQuarterDown)
{
    // Done before Create, because the floating size and position are worked out from the work
    // area.
    UseTallTaskbarMonitor();
    m_pBar = std::make_unique<CTradeBookBar>();
    ASSERT_TRUE(m_pBar->Create(m_pMgr, kCaption, kSecondBarID));
    // 1920 * 4 / 5 = 1536 and 1040 * 2 / 3 = 693 after the fraction is dropped.
    EXPECT_EQ(m_pBar->GetFloatSize(), CSize(1536, 693));
    CMuDockFrame* pFrame = m_pBar->GetDockFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetBar(), m_pBar.get());
    CRect rcFrame;
    pFrame->GetWindowRect(&rcFrame);
    // 1920 / 10 = 192 from the left and 1040 / 4 = 260 from the top, plus the 40 pixels by which
    // the work area starts lower.
    EXPECT_EQ(rcFrame.TopLeft(), CPoint(192, 40 + 260));
    // Create leaves both the frame and the bar hidden until a command shows them.
    EXPECT_FALSE(pFrame->IsWindowVisible());
    EXPECT_FALSE(m_pBar->IsWindowVisible());
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLong(m_pBar->m_hWnd, GWL_EXSTYLE)), static_cast<DWORD>(WS_EX_TRANSPARENT));
    CString strCaption;
    m_pBar->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, LoadResString(kCaption));

    const CSize sizeDocked = m_pBar->GetDockedSize();
    ASSERT_GT(sizeDocked.cx, 0);
    // The modes for a floating bar give the floating size. A stretched docked bar gives 32767
    // along its edge and keeps its docked thickness, as in the horizontal case with (32767, docked
    // height). Without stretching the docked size is returned as it is.
    struct {
        DWORD dwMode;
        CSize size;
    } const cases[] = {
        {LM_MRUWIDTH, CSize(1536, 693)},
        {LM_LENGTHY, CSize(1536, 693)},
        {LM_HORZDOCK | LM_HORZ | LM_STRETCH, CSize(32767, sizeDocked.cy)},
        {LM_VERTDOCK | LM_STRETCH, CSize(sizeDocked.cx, 32767)},
        {LM_HORZDOCK | LM_HORZ, sizeDocked},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_pBar->CalcDynamicLayout(-1, c.dwMode), c.size) << c.dwMode;
    // The most recent floating size reaches the book.
    m_pBar->SetFloatSize(CSize(400, 300));
    m_pBar->CalcDynamicLayout(-1, LM_MRUWIDTH);
    CRect rcBook;
    m_pBar->GetBook()->GetWindowRect(&rcBook);
    EXPECT_EQ(rcBook.Size(), CSize(400, 300));

    // Destroying the bar's window takes the book with it and detaches the bar from its frame,
    // while the frame object can still be asked.
    m_pBar->DestroyWindow();
    EXPECT_EQ(m_pBar->GetBook(), nullptr);
    EXPECT_EQ(pFrame->GetBar(), nullptr);
}

TEST_F(TradeBookBarTest, OnlyTheFrameManagerCarriesTheBar)
{
    // A frame deletes itself with its window.
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CTradeBookBar bar;
    // An ordinary frame window is refused as a parent.
    EXPECT_FALSE(bar.Create(pFrame, kCaption, kSecondBarID));
    // A refused Create may still leave a window behind, which has to go before the bar object
    // leaves scope.
    if (bar.GetSafeHwnd() != NULL)
        bar.DestroyWindow();
    pFrame->DestroyWindow();
}

// The hosts pass a mode on only when it differs from the last one; a logout
// empties the book's view states, so a repeated logout leaves them.
TEST_F(TradeBookBarTest, AModeEqualToTheLastOneIsNotPassedOnByEitherHost)
{
    CTradeBookBar* pBar = m_pMgr->GetTradeBookBar();
    ASSERT_NE(pBar, nullptr);
    CTradeBookWnd* pBook = pBar->GetBook();
    ASSERT_NE(pBook, nullptr);
    EXPECT_EQ(StatesAfter(pBook, [&] { pBar->SetMode(FALSE, "SIM"); }), 0);
    // The second identical call is held back, so the probe stays and the count is 1.
    EXPECT_EQ(StatesAfter(pBook, [&] { pBar->SetMode(FALSE, "SIM"); }), 1);
    // Changes the last mode, so the logout on the next line differs from it again and is passed
    // on.
    pBar->SetMode(TRUE, "SIM");
    EXPECT_EQ(StatesAfter(pBook, [&] { pBar->SetMode(FALSE, "SIM"); }), 0);

    ASSERT_TRUE(m_pMgr->ShowTradeBook(TRUE));
    CTradeBookDlg* pDlg = m_pMgr->GetTradeBookDlg();
    ASSERT_NE(pDlg, nullptr);
    CTradeBookWnd* pDlgBook = pDlg->GetBook();
    ASSERT_NE(pDlgBook, nullptr);
    // The dialog takes the same two arguments in the opposite order.
    EXPECT_EQ(StatesAfter(pDlgBook, [&] { pDlg->SetMode("SIM", FALSE); }), 0);
    EXPECT_EQ(StatesAfter(pDlgBook, [&] { pDlg->SetMode("SIM", FALSE); }), 1);
    // The frame manager's login changes reach both.
    m_pMgr->SetTradeWindowsLoginState(2, "SIM");
    // The dialog's book still holds the probe from the held-back call above, so its count of 0
    // below shows that this change reached it.
    m_pMgr->SetTradeWindowsLoginState(0, "SIM");
    EXPECT_EQ(pBook->GetViewStates()->GetCount(), 0);
    EXPECT_EQ(pDlgBook->GetViewStates()->GetCount(), 0);
}

TEST_F(TradeBookBarTest, ClosingTheFloatingFrameHidesTheBookAndItsCommandShowsItAgain)
{
    CTradeBookBar* pBar = m_pMgr->GetTradeBookBar();
    ASSERT_NE(pBar, nullptr);
    CMuDockFrame* pFrame = pBar->GetDockFrame();
    ASSERT_NE(pFrame, nullptr);
    // The second round shows that closing only hid the frame and that the command can bring the
    // same one back.
    for (int i = 0; i < 2; ++i) {
        m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_TRADEBOOKBAR);
        // Showing and hiding may finish through queued messages, so they are worked off before the
        // state is checked.
        PumpUntilIdle();
        EXPECT_TRUE(pBar->IsWindowVisible()) << i;
        EXPECT_TRUE(pFrame->IsWindowVisible()) << i;
        pFrame->SendMessage(WM_CLOSE);
        PumpUntilIdle();
        EXPECT_FALSE(pFrame->IsWindowVisible()) << i;
        // The frame is hidden and not replaced, so the pointer taken before the loop stays valid.
        EXPECT_EQ(pBar->GetDockFrame(), pFrame);
    }
}

// The dialog is made on first use with the book filling it, and made again
// once its window is gone.
TEST_F(TradeBookBarTest, TheDialogIsMadeOnDemandAndAgainAfterItsWindowWent)
{
    m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_TRADEBOOKDLG);
    CTradeBookDlg* pDlg = m_pMgr->GetTradeBookDlg();
    ASSERT_NE(pDlg, nullptr);
    ASSERT_TRUE(pDlg->IsWindowVisible());
    CRect rcClient;
    pDlg->GetClientRect(&rcClient);
    CRect rcBook;
    pDlg->GetBook()->GetClientRect(&rcBook);
    EXPECT_EQ(rcBook.Size(), rcClient.Size());
    // Resizes only, keeping place and order, to check that the book follows the dialog's new
    // client area.
    pDlg->SetWindowPos(NULL, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    pDlg->GetClientRect(&rcClient);
    pDlg->GetBook()->GetClientRect(&rcBook);
    EXPECT_EQ(rcBook.Size(), rcClient.Size());
    EXPECT_EQ(pDlg->GetBook()->GetDlgCtrlID(), TRADEBOOK_WND_ID);

    // The window goes but the object can still be asked, and it no longer gives out a book.
    pDlg->DestroyWindow();
    EXPECT_EQ(pDlg->GetBook(), nullptr);
    // The same command now has to make a new window with a new book, as the old one cannot be
    // shown again.
    m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_TRADEBOOKDLG);
    ASSERT_NE(m_pMgr->GetTradeBookDlg(), nullptr);
    EXPECT_TRUE(m_pMgr->GetTradeBookDlg()->IsWindowVisible());
    EXPECT_NE(m_pMgr->GetTradeBookDlg()->GetBook(), nullptr);
}

} // namespace
