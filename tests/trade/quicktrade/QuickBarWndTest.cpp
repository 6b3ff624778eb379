// The futures and options quick-bar host over the simulated market and the
// brokerage test service: which bar a command shows, what the shown bar
// fills into an order from the logged-in accounts, and what a bar's
// messages make the quick-trade window do.
#include "outside/muTrade/Order.h"
#include "tests/trade/quicktrade/QuickTradeDesktop.h"
#include "trade/quicktrade/QuickBarSlots.h"
#include "trade/quicktrade/QuickBarWnd.h"
#include "trade/quicktrade/QuickTradeWnd.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char kSymbol[] = "FITX202406.TF";
const char kFutOptAccount[] = "F9801234";

// A bar whose window cannot be made.
class CNoWindowBar : public CQuickBarBase {
    DECLARE_DYNCREATE(CNoWindowBar)
public:
    CNoWindowBar() : CQuickBarBase(ACCINFO_KIND_FUTOPT, 1) {}
    BOOL CtxCreate(UINT, CWnd*) override
    {
        ++s_nTries;
        return FALSE;
    }
    static int s_nTries;
};
IMPLEMENT_DYNCREATE(CNoWindowBar, CQuickBarBase)
int CNoWindowBar::s_nTries = 0;

class QuickBarWndTest : public CQuickTradeDesktop {
protected:
    void SetUp() override
    {
        CQuickTradeDesktop::SetUp();
        m_pHost = std::make_unique<CQuickBarWnd>();
        ASSERT_TRUE(m_pHost->Create(&m_parent, CRect(0, 0, 560, 60)));
    }
    void TearDown() override
    {
        if (m_pHost->GetSafeHwnd() != NULL)
            m_pHost->DestroyWindow();
        m_pHost.reset();
        CQuickTradeDesktop::TearDown();
    }
    void Command(UINT nID) { m_pHost->SendMessage(WM_COMMAND, nID, 0); }
    static bool Shown(CWnd* pBar) { return pBar != NULL && pBar->IsWindowVisible(); }
    static CString Text(CWnd* pBar, int nID)
    {
        CString strText;
        pBar->GetDlgItemText(nID, strText);
        return strText;
    }

    std::unique_ptr<CQuickBarWnd> m_pHost;
};

} // namespace

TEST_F(QuickBarWndTest, ACommandShowsItsBarMadeOnceAndTheEmptySlotShowsNone)
{
    CQuickBarBase* pFutures = m_pHost->GetActiveBar();
    ASSERT_NE(dynamic_cast<CQTBarFut*>(pFutures), nullptr);
    EXPECT_EQ(pFutures->GetDlgCtrlID(), 1010);
    EXPECT_TRUE(Shown(pFutures));
    CQuickBarBase* pOptions = NULL;
    struct Step {
        UINT nCommand;
        UINT nActive;
        const char* pszShown;
    } const steps[] = {
        { 999, QT_BAR_FUTURES, "futures" },
        { 1003, QT_BAR_FUTURES, "futures" },
        { QT_BAR_OPTIONS, QT_BAR_OPTIONS, "options" },
        { QT_BAR_OPTIONS, QT_BAR_OPTIONS, "options" },
        { QT_BAR_EMPTY, QT_BAR_OPTIONS, "none" },
        { QT_BAR_FUTURES, QT_BAR_FUTURES, "futures" },
    };
    for (const Step& step : steps) {
        Command(step.nCommand);
        EXPECT_EQ(m_pHost->GetActiveCommand(), step.nActive) << step.nCommand;
        if (pOptions == NULL && step.nActive == QT_BAR_OPTIONS)
            pOptions = m_pHost->GetActiveBar();
        EXPECT_EQ(Shown(pFutures), std::string(step.pszShown) == "futures") << step.nCommand;
        EXPECT_EQ(Shown(pOptions), std::string(step.pszShown) == "options") << step.nCommand;
    }
    ASSERT_NE(dynamic_cast<CQTBarOpt*>(pOptions), nullptr);
    EXPECT_EQ(m_pHost->GetActiveBar(), pFutures);
    // The bars take the host's size.
    CRect rcBar;
    pFutures->GetWindowRect(&rcBar);
    EXPECT_EQ(rcBar.Width(), 560);
    m_pHost->MoveWindow(0, 0, 500, 60);
    pFutures->GetWindowRect(&rcBar);
    EXPECT_EQ(rcBar.Width(), 500);
    PumpUntilIdle();
    SaveWindowPng(m_pHost->GetSafeHwnd(), "quicktrade/quickbar-fut");
}

TEST_F(QuickBarWndTest, ABarThatCannotBeMadeIsLetGoAndTriedAgain)
{
    CQuickBarSlots slots(2000, 2);
    slots.SetSlot(0, 1, RUNTIME_CLASS(CNoWindowBar));
    CNoWindowBar::s_nTries = 0;
    EXPECT_FALSE(slots.Select(2000, m_pHost.get()));
    EXPECT_EQ(slots.GetActive(), nullptr);
    EXPECT_FALSE(slots.Select(2000, m_pHost.get()));
    EXPECT_EQ(CNoWindowBar::s_nTries, 2);
    // An empty slot and a command outside the range.
    EXPECT_FALSE(slots.Select(2001, m_pHost.get()));
    EXPECT_FALSE(slots.Select(2002, m_pHost.get()));
    slots.DestroyAll();
    EXPECT_EQ(slots.GetCount(), 0);
    EXPECT_FALSE(slots.Select(2000, m_pHost.get()));
}

TEST_F(QuickBarWndTest, TheShownBarFillsOrdersFromTheLoggedInFuturesAccount)
{
    COrder order;
    AccInfo account;
    m_pHost->SetSymbol(1, kSymbol);
    EXPECT_FALSE(m_pHost->GetAccount(&account));
    EXPECT_FALSE(m_pHost->FillOrder(&order));
    EXPECT_TRUE(order.GetSymbol().IsEmpty());

    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    m_pHost->SetAccountState(NULL, 1);
    ASSERT_TRUE(m_pHost->GetAccount(&account));
    EXPECT_EQ(account.nKind, ACCINFO_KIND_FUTOPT);
    EXPECT_STREQ(account.szAccount, kFutOptAccount);
    EXPECT_FALSE(m_pHost->FillOrder(NULL));

    // The presets as buttons, zeros dropped; a button sets the quantity.
    CUIntArray volumes;
    for (UINT n : { 1u, 0u, 5u })
        volumes.Add(n);
    EXPECT_EQ(m_pHost->SetVolArray(volumes), 0);
    CQuickBarBase* pBar = m_pHost->GetActiveBar();
    EXPECT_EQ(Text(pBar, QUICKBAR_FIRST_VOLUME + 1), "5");
    EXPECT_FALSE(pBar->GetDlgItem(QUICKBAR_FIRST_VOLUME + 2)->IsWindowVisible());
    pBar->SendMessage(WM_COMMAND, MAKEWPARAM(QUICKBAR_FIRST_VOLUME + 1, BN_CLICKED), 0);
    ASSERT_TRUE(m_pHost->FillOrder(&order));
    EXPECT_EQ(order.GetSymbol(), kSymbol);
    EXPECT_EQ(order.GetAccount(), kFutOptAccount);
    EXPECT_EQ(order.GetQuantity(), 5);
    EXPECT_EQ(order.GetProductKind(), 5);

    // Kind 3 changes neither the bar nor its symbol; kind 2 shows the options bar.
    m_pHost->SetSymbol(3, "TXO202406C20000.TF");
    EXPECT_EQ(m_pHost->GetActiveCommand(), static_cast<UINT>(QT_BAR_FUTURES));
    EXPECT_EQ(Text(pBar, QUICKBAR_SYMBOL), kSymbol);
    m_pHost->ResetBar();
    EXPECT_FALSE(m_pHost->FillOrder(&order));

    EXPECT_EQ(m_pHost->SetAccountState(NULL, 0), 3);
    // Filling sends nothing.
    EXPECT_TRUE(m_session.Sim().GetDeskOrders(kFutOptAccount).empty());
}

TEST_F(QuickBarWndTest, ATypedSymbolSwitchesTheWindowAndCodesWithoutAgentsDoNothing)
{
    for (WPARAM nCode = 0; nCode <= 5; ++nCode)
        EXPECT_EQ(m_pHost->SendMessage(WM_QUICKBAR_NOTIFY, nCode, 0), 1) << nCode;
    EXPECT_EQ(m_pHost->SendMessage(WM_QUICKBAR_SIDEPANEL, 0, 0), 0);

    CQuickTradeWnd wnd;
    ASSERT_TRUE(wnd.Create(&m_parent, CRect(0, 0, 300, 500), 1));
    CQuickBarBase* pBar = wnd.GetQuickBar()->GetActiveBar();
    ASSERT_NE(pBar, nullptr);
    struct Typed {
        const char* pszText;
        const char* pszSymbol;
    } const typed[] = {
        { "NOSUCH.TF", "" },
        { "fitx202406.tf", kSymbol },
    };
    for (const Typed& t : typed) {
        pBar->SetDlgItemText(QUICKBAR_SYMBOL, t.pszText);
        pBar->SendMessage(WM_COMMAND, MAKEWPARAM(QUICKBAR_SYMBOL, EN_KILLFOCUS), 0);
        EXPECT_EQ(wnd.GetSymbol(), t.pszSymbol) << t.pszText;
        EXPECT_EQ(Text(pBar, QUICKBAR_SYMBOL), t.pszSymbol) << t.pszText;
    }
    for (WPARAM nCode = 1; nCode <= 2; ++nCode)
        EXPECT_EQ(wnd.GetQuickBar()->SendMessage(WM_QUICKBAR_NOTIFY, nCode, 0), 1) << nCode;
    wnd.DestroyWindow();
}
