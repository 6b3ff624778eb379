// The futures and options quick-bar host over the simulated market and the
// brokerage test service: which bar a command shows, what the shown bar
// fills into an order from the logged-in accounts, and what a bar's
// messages make the quick-trade window do.
#include "outside/muTrade/Order.h"
#include "tests/trade/quicktrade/QuickTradeDesktop.h"
#include "trade/quicktrade/QuickBarSlots.h"
#include "trade/quicktrade/QuickBarWnd.h"
#include "trade/quicktrade/QuickBarWnd2.h"
#include "trade/quicktrade/QuickBarWnd3.h"
#include "trade/quicktrade/QuickTradeOwner.h"
#include "trade/quicktrade/TradeBarSetting.h"
#include "trade/quicktrade/QuickTradeOwner2.h"
#include "trade/quicktrade/QuickTradeWnd.h"
#include "platform/user/ModalResponder.h"
#include "trade/quicktrade/QuickBarAccountDlg.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/workspace/MiniHoldingDlg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kSymbol[] = "FITX202406.TF";
// The account that the test service gives for the login used below.
const char kFutOptAccount[] = "F9801234";

// A bar whose window cannot be made.
class CNoWindowBar : public CQuickBarBase {
    // The slots are given a runtime class and make the bar from it, so the class needs dynamic
    // creation and a constructor without arguments.
    DECLARE_DYNCREATE(CNoWindowBar)
public:
    CNoWindowBar() : CQuickBarBase(ACCINFO_KIND_FUTOPT, 1) {}
    BOOL CtxCreate(UINT, CWnd*) override
    {
        ++s_nTries;
        return FALSE;
    }
    // Static because the slots make the object and let it go again after the failure, so the test
    // has no instance to ask.
    static int s_nTries;
};
IMPLEMENT_DYNCREATE(CNoWindowBar, CQuickBarBase)
int CNoWindowBar::s_nTries = 0;

// Each test starts with a futures and options host, 560 by 60, as a child of the desktop's parent
// window. The stock host and the third host are made inside their own tests.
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
        // A test may have destroyed the window already, hence the check. The host goes before the
        // base class takes down the desktop around it.
        if (m_pHost->GetSafeHwnd() != NULL)
            m_pHost->DestroyWindow();
        m_pHost.reset();
        CQuickTradeDesktop::TearDown();
    }
    // The command is sent and not posted, so the bar has switched by the time this returns.
    void Command(UINT nID) { m_pHost->SendMessage(WM_COMMAND, nID, 0); }
    // Takes a null bar as not shown, since the options bar does not exist until its first command.
    // IsWindowVisible is also false when a parent window is hidden.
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
    // The futures bar is there as soon as the host is created, without a command.
    ASSERT_NE(dynamic_cast<CQTBarFut*>(pFutures), nullptr);
    EXPECT_EQ(pFutures->GetDlgCtrlID(), 1010);
    EXPECT_TRUE(Shown(pFutures));
    CQuickBarBase* pOptions = NULL;
    // nActive is the command that the host reports afterwards, pszShown the bar that can be seen.
    // The two part at the empty slot: no bar is visible, but the options bar stays the active one.
    // 999 and 1003 belong to no slot and change nothing.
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
        // Kept from the first options step on, so the later steps check the same bar object.
        if (pOptions == NULL && step.nActive == QT_BAR_OPTIONS)
            pOptions = m_pHost->GetActiveBar();
        EXPECT_EQ(Shown(pFutures), std::string(step.pszShown) == "futures") << step.nCommand;
        EXPECT_EQ(Shown(pOptions), std::string(step.pszShown) == "options") << step.nCommand;
    }
    ASSERT_NE(dynamic_cast<CQTBarOpt*>(pOptions), nullptr);
    // The pointer is the one from before the steps: returning to futures shows the old bar again
    // and does not make a new one.
    EXPECT_EQ(m_pHost->GetActiveBar(), pFutures);
    // The bars take the host's size.
    CRect rcBar;
    pFutures->GetWindowRect(&rcBar);
    EXPECT_EQ(rcBar.Width(), 560);
    // MoveWindow has the host handle its new size before it returns, so the bar's width can be
    // read at once.
    m_pHost->MoveWindow(0, 0, 500, 60);
    pFutures->GetWindowRect(&rcBar);
    EXPECT_EQ(rcBar.Width(), 500);
    PumpUntilIdle();
    SaveWindowPng(m_pHost->GetSafeHwnd(), "quicktrade/quickbar-fut");
}

TEST_F(QuickBarWndTest, ABarThatCannotBeMadeIsLetGoAndTriedAgain)
{
    // Two slots starting at command 2000 cover 2000 and 2001. The first gets the bar that fails,
    // the second stays empty, and 2002 is past the end.
    CQuickBarSlots slots(2000, 2);
    slots.SetSlot(0, 1, RUNTIME_CLASS(CNoWindowBar));
    // The counter outlives a single test run, so it is set back before use.
    CNoWindowBar::s_nTries = 0;
    EXPECT_FALSE(slots.Select(2000, m_pHost.get()));
    EXPECT_EQ(slots.GetActive(), nullptr);
    EXPECT_FALSE(slots.Select(2000, m_pHost.get()));
    // Two calls and two tries: the failed bar was not kept, so the second Select made a new one.
    EXPECT_EQ(CNoWindowBar::s_nTries, 2);
    // An empty slot and a command outside the range.
    EXPECT_FALSE(slots.Select(2001, m_pHost.get()));
    EXPECT_FALSE(slots.Select(2002, m_pHost.get()));
    slots.DestroyAll();
    // With no slots left, even 2000 is out of range.
    EXPECT_EQ(slots.GetCount(), 0);
    EXPECT_FALSE(slots.Select(2000, m_pHost.get()));
}

TEST_F(QuickBarWndTest, TheShownBarFillsOrdersFromTheLoggedInFuturesAccount)
{
    COrder order;
    AccInfo account;
    // The symbol is set before the login, so the refusals that follow come from the missing
    // account.
    m_pHost->SetSymbol(1, kSymbol);
    EXPECT_FALSE(m_pHost->GetAccount(&account));
    EXPECT_FALSE(m_pHost->FillOrder(&order));
    // A refused fill leaves the order as it was.
    EXPECT_TRUE(order.GetSymbol().IsEmpty());

    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    // The host is told of the login through this call; the account is then available from the
    // shown bar.
    m_pHost->SetAccountState(NULL, 1);
    ASSERT_TRUE(m_pHost->GetAccount(&account));
    EXPECT_EQ(account.nKind, ACCINFO_KIND_FUTOPT);
    EXPECT_STREQ(account.szAccount, kFutOptAccount);
    EXPECT_FALSE(m_pHost->FillOrder(NULL));

    // The presets as buttons, zeros dropped; a button sets the quantity.
    CUIntArray volumes;
    // 1, 0 and 5 become two buttons, 1 and 5, without a gap for the zero. The second button
    // therefore reads "5" and the third is hidden.
    for (UINT n : { 1u, 0u, 5u })
        volumes.Add(n);
    EXPECT_EQ(m_pHost->SetVolArray(volumes), 0);
    CQuickBarBase* pBar = m_pHost->GetActiveBar();
    EXPECT_EQ(Text(pBar, QUICKBAR_FIRST_VOLUME + 1), "5");
    EXPECT_FALSE(pBar->GetDlgItem(QUICKBAR_FIRST_VOLUME + 2)->IsWindowVisible());
    // Pressing the second button puts 5 into the quantity, which FillOrder then copies into the
    // order.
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
    // The account is still logged in, so this refusal comes from the bar having been reset.
    EXPECT_FALSE(m_pHost->FillOrder(&order));

    EXPECT_EQ(m_pHost->SetAccountState(NULL, 0), 3);
    // Filling sends nothing.
    EXPECT_TRUE(m_session.Sim().GetDeskOrders(kFutOptAccount).empty());
}

TEST_F(QuickBarWndTest, ATypedSymbolSwitchesTheWindowAndCodesWithoutAgentsDoNothing)
{
    // Without an owner every code from 0 to 5 is still answered with 1, while the side panel
    // message gives 0 in this host.
    for (WPARAM nCode = 0; nCode <= 5; ++nCode)
        EXPECT_EQ(m_pHost->SendMessage(WM_QUICKBAR_NOTIFY, nCode, 0), 1) << nCode;
    EXPECT_EQ(m_pHost->SendMessage(WM_QUICKBAR_SIDEPANEL, 0, 0), 0);

    CQuickTradeWnd wnd;
    ASSERT_TRUE(wnd.Create(&m_parent, CRect(0, 0, 300, 500), 1));
    CQuickBarBase* pBar = wnd.GetQuickBar()->GetActiveBar();
    ASSERT_NE(pBar, nullptr);
    // A symbol that the market lacks empties both the window's symbol and the field. Lower case is
    // accepted, and both then show the upper-case form.
    struct Typed {
        const char* pszText;
        const char* pszSymbol;
    } const typed[] = {
        { "NOSUCH.TF", "" },
        { "fitx202406.tf", kSymbol },
    };
    for (const Typed& t : typed) {
        pBar->SetDlgItemText(QUICKBAR_SYMBOL, t.pszText);
        // Setting the text by code does not move the focus, so the message for leaving the field
        // is sent by hand; that is when the bar takes up the typed symbol.
        pBar->SendMessage(WM_COMMAND, MAKEWPARAM(QUICKBAR_SYMBOL, EN_KILLFOCUS), 0);
        EXPECT_EQ(wnd.GetSymbol(), t.pszSymbol) << t.pszText;
        EXPECT_EQ(Text(pBar, QUICKBAR_SYMBOL), t.pszSymbol) << t.pszText;
    }
    for (WPARAM nCode = 1; nCode <= 2; ++nCode)
        EXPECT_EQ(wnd.GetQuickBar()->SendMessage(WM_QUICKBAR_NOTIFY, nCode, 0), 1) << nCode;
    // wnd is a local object under a parent that lives on, so its window is destroyed before the
    // object goes out of scope.
    wnd.DestroyWindow();
}

namespace {

// Records what the host asks of the stock window.
class CRecordingOwner : public IQuickTradeOwner2 {
public:
    BOOL CancelOrders(int) override { return FALSE; }
    BOOL CancelOrdersAt(double, int) override { return FALSE; }
    BOOL SendOrders(int, int, const CArray<double, double>&) override { return FALSE; }
    BOOL SendOrder(int, int, double) override { return FALSE; }
    // The host has to cope with an owner that has no settings to give.
    CTradeBarSetting2* GetSettings() override { return NULL; }
    BOOL ApplySettings(CTradeBarSetting2*, BOOL) override { return FALSE; }
    BOOL TrimFinished() override { return TRUE; }
    BOOL ResetQuery() override { return TRUE; }
    BOOL ChangeSymbol(const CString& strSymbol, int nKind) override
    {
        // Calls are kept as text, name first and then the arguments, so a test can compare their
        // order and values in one step.
        m_calls.push_back("ChangeSymbol " + std::string(strSymbol) + " " + std::to_string(nKind));
        return TRUE;
    }
    BOOL RequestRefresh(int nWhat) override
    {
        m_calls.push_back("RequestRefresh " + std::to_string(nWhat));
        return TRUE;
    }
    std::vector<std::string> m_calls;
};

} // namespace

TEST_F(QuickBarWndTest, TheStockHostsTabsKeepTheirBarsStateAndItsAccountDialogCloses)
{
    CQuickBarWnd2 host;
    ASSERT_TRUE(host.Create(&m_parent, CRect(0, 60, 560, 140)));
    // Declared after the host and so destroyed before it. The host keeps the pointer, which is why
    // the test destroys the host's window at the end while the owner still exists.
    CRecordingOwner owner;
    host.SetOwner(&owner);
    CXTPTabControl& tabs = host.GetTabs();
    ASSERT_EQ(tabs.GetItemCount(), 2);
    CString strName;
    ASSERT_TRUE(m_pStockMgr->LookUpSymbolString(2, "2330.TW", "", strName));
    EXPECT_EQ(tabs.GetItem(0)->GetCaption(), strName);
    // The market does not know this symbol, so the tab shows the symbol itself where the first tab
    // shows a name.
    EXPECT_EQ(tabs.GetItem(1)->GetCaption(), "1234.TW");
    EXPECT_EQ(tabs.GetSelectedItem(), tabs.GetItem(0));
    ASSERT_NE(dynamic_cast<CQTBarStock2*>(host.GetFrame()->GetActiveBar()), nullptr);
    int nKind = -1;
    CString strSymbol;
    host.GetCurrentTab(nKind, strSymbol);
    EXPECT_EQ(nKind, 0);
    EXPECT_EQ(strSymbol, "2330.TW");

    // A futures bar's state while the stock tab is selected: only the last int.
    TabData& stock = *host.GetTabData()[0];
    QuickBarState state;
    state.nKind = 1;
    // The five values are 10 to 14, so each expected number tells which position it was copied
    // from.
    for (int i = 0; i < QUICKBAR_STATE_COUNT; ++i)
        state.anState[i] = 10 + i;
    // The message carries a pointer to a local. That works because SendMessage returns only after
    // the host has handled it.
    EXPECT_EQ(host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_STATE, reinterpret_cast<LPARAM>(&state)), 1);
    EXPECT_EQ(stock.anState[QUICKBAR_STATE_COUNT - 1], 14);
    EXPECT_EQ(stock.anState[0], 0);
    // The state of a bar of the other kind also makes the host ask its owner for a refresh.
    EXPECT_EQ(owner.m_calls, (std::vector<std::string> { "RequestRefresh 0" }));
    // The same state of a stock bar: the first and second ints too, no refresh.
    state.nKind = 0;
    owner.m_calls.clear();
    host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_STATE, reinterpret_cast<LPARAM>(&state));
    EXPECT_EQ(stock.anState[0], 10);
    EXPECT_EQ(stock.anState[1], 11);
    EXPECT_EQ(stock.anState[2], 0);
    EXPECT_TRUE(owner.m_calls.empty());

    // The bar to its tab: the owner switches, the tab shows the symbol's name.
    host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_SYMBOL, 0);
    host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_REQUERY, 0);
    // The symbol code gives ChangeSymbol with the tab's symbol and kind, the requery code
    // RequestRefresh with 1.
    EXPECT_EQ(owner.m_calls, (std::vector<std::string> { "ChangeSymbol 2330.TW 0", "RequestRefresh 1" }));
    EXPECT_EQ(tabs.GetItem(0)->GetCaption(), strName);
    PumpUntilIdle();
    SaveWindowPng(host.GetSafeHwnd(), "quicktrade/quickbar-stock-tabs");
    // A tab whose symbol the market lacks: its bar has none, and the caption
    // the bar gives back is the empty-caption text.
    tabs.SetSelectedItem(tabs.GetItem(1));
    host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_SYMBOL, 0);
    EXPECT_EQ(tabs.GetItem(1)->GetCaption(), "未命名");
    // Back to the stock that the market knows, before the account dialog is opened.
    tabs.SetSelectedItem(tabs.GetItem(0));

    // No account: no dialog. With one, the dialog shows the account's
    // holdings until the logout closes it.
    EXPECT_EQ(host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_ACCOUNTDLG, 0), 0);
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    host.SetAccountState(NULL, 1);
    bool bShown = false;
    // -1 means that the holdings were never read, which differs from a report with no rows.
    int nRows = -1;
    // The dialog is modal, so the message that opens it does not return while it is open. What the
    // test does with the open dialog therefore has to happen in this callback.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        // Other kinds of modal request, and dialogs after the first has been seen, are left alone.
        if (request.kind != ZUL_MODAL_DIALOG || bShown)
            return false;
        bShown = host.GetAccountDlg() != NULL;
        CMiniHoldingDlg* pHoldings = bShown ? host.GetAccountDlg()->GetHoldingsDlg() : NULL;
        // The query answers from the service's thread.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits until the query is finished and at least one record has arrived, for ten seconds
        // at most. Pumping lets the answer reach the dialog, and the short sleep keeps the loop
        // from spinning.
        while (pHoldings != NULL && (pHoldings->IsQueryPending() || pHoldings->GetReport()->GetRecords()->GetCount() == 0)
            && std::chrono::steady_clock::now() < deadline) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (pHoldings != NULL)
            nRows = pHoldings->GetReport()->GetRecords()->GetCount();
        // The logout has to be sent from here: it closes the dialog, and without it the message
        // that opened the dialog would not return.
        host.SetAccountState(NULL, 0);
        return false;
    });
    // Returns once the logout above has closed the dialog, so the values read in the callback are
    // ready to check.
    EXPECT_EQ(host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_ACCOUNTDLG, 0), 1);
    EXPECT_TRUE(bShown);
    EXPECT_GT(nRows, 0);
    // The host must not keep a pointer to the closed dialog.
    EXPECT_EQ(host.GetAccountDlg(), nullptr);
    host.SetAccountState(NULL, 0);
    host.DestroyWindow();
}

namespace {

// Does the same for the third window's owner interface, which adds the focus, side panel and
// number key calls. The overrides that matter here go through Note; the others return fixed
// values.
class CRecordingOwner3 : public IQuickTradeOwner {
public:
    BOOL CancelOrders(int) override { return FALSE; }
    BOOL CancelOrdersAt(double, int) override { return FALSE; }
    BOOL SendOrders(int, int, const CArray<double, double>&) override { return FALSE; }
    BOOL SendOrder(int, int, double) override { return FALSE; }
    CTradeBarSetting3* GetSetting() override { return NULL; }
    BOOL ApplySettings(CTradeBarSetting3*, BOOL) override { return FALSE; }
    CSideBarStatus* GetSideBarStatus() override { return NULL; }
    BOOL ApplySideBarStatus(CSideBarStatus*) override { return FALSE; }
    BOOL TrimFinished() override { return TRUE; }
    BOOL ResetQuery() override { return TRUE; }
    BOOL OnNumberKey(int) override { return TRUE; }
    BOOL ChangeSymbol(const CString& strSymbol, int nKind) override
    {
        return Note("ChangeSymbol " + std::string(strSymbol) + " " + std::to_string(nKind));
    }
    BOOL FocusLadder(int nFocus) override { return Note("FocusLadder " + std::to_string(nFocus)); }
    BOOL FocusByMode() override { return Note("FocusByMode"); }
    BOOL Refresh(int nWhat) override { return Note("Refresh " + std::to_string(nWhat)); }
    BOOL ToggleSidePanel(int nShow) override { return Note("ToggleSidePanel " + std::to_string(nShow)); }
    std::vector<std::string> m_calls;

private:
    // Returns TRUE so that an override can record its call and report success in one statement.
    BOOL Note(const std::string& strCall)
    {
        m_calls.push_back(strCall);
        return TRUE;
    }
};

} // namespace

TEST_F(QuickBarWndTest, TheVariantThreeHostTurnsBarMessagesIntoOwnerCallsAndFollowsTheSettings)
{
    CQuickBarWnd3 host;
    ASSERT_TRUE(host.Create(&m_parent, CRect(0, 140, 560, 200)));
    ASSERT_NE(dynamic_cast<CQTBarFut3*>(host.GetActiveBar()), nullptr);
    // Without an owner nothing happens, and without settings there is no width.
    for (UINT nMessage : { WM_QUICKBAR_NOTIFY, WM_QUICKBAR_SIDEPANEL, WM_QUICKBAR_FOCUS })
        EXPECT_EQ(host.SendMessage(nMessage, 0, 0), 1);
    EXPECT_EQ(host.GetShowReportWidth(), 0);

    CRecordingOwner3 owner;
    CTradeBarSetting3 settings;
    CSideBarStatus sideBar;
    // The host is given pointers to three locals that are destroyed before it, so its window is
    // destroyed at the end of the test while they still exist.
    host.SetOwner(&owner);
    host.SetSettings(&settings);
    host.SetSideBarStatus(&sideBar);
    host.SetSymbol(1, kSymbol);
    settings.SetKeyboardMode(1);
    host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_SYMBOL, 0);
    host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_REFRESH, 0);
    host.SendMessage(WM_QUICKBAR_NOTIFY, QUICKBAR_CODE_REQUERY, 0);
    host.SendMessage(WM_QUICKBAR_SIDEPANEL, 0, 0);
    host.SendMessage(WM_QUICKBAR_FOCUS, 0, 0);
    // Five messages lead to eight calls. The order matters: the action comes first and FocusByMode
    // after it, so the focus is handed back once the work is done. Comparing the whole list also
    // catches a call too many.
    EXPECT_EQ(owner.m_calls, (std::vector<std::string> { "ChangeSymbol FITX202406.TF 1", "FocusLadder 1", "FocusByMode",
                                 "Refresh 1", "FocusByMode", "ToggleSidePanel 0", "FocusByMode", "FocusByMode" }));

    // The side bar hidden hides the bar's panel button; the bar size sets the width.
    settings.SetBarSize(2);
    // The test changed the settings object directly. The host holds a pointer to it and carries
    // the new values over to the bar in this call.
    host.UpdateLook();
    CQuickBarBase3* pBar = host.GetActiveBar();
    EXPECT_FALSE(pBar->GetDlgItem(QUICKBAR_SIDEPANEL)->IsWindowVisible());
    EXPECT_EQ(pBar->GetBarSize(), 2);
    // The host passes on the width of its active bar for the size in the settings; size 2 is wider
    // than size 0.
    EXPECT_EQ(host.GetShowReportWidth(), pBar->GetShowReportWidth(2));
    EXPECT_GT(pBar->GetShowReportWidth(2), pBar->GetShowReportWidth(0));

    // A number key presses its quantity button and hands the focus back.
    CUIntArray volumes;
    for (UINT n : { 2u, 7u })
        volumes.Add(n);
    host.SetVolArray(volumes);
    // The setup calls are dropped, so the list below holds what the number key caused and nothing
    // else.
    owner.m_calls.clear();
    // Number keys count from 1: key 2 presses the second button, which holds 7.
    EXPECT_TRUE(host.OnNumberKey(2));
    EXPECT_EQ(Text(pBar, QUICKBAR_QUANTITY), "7");
    EXPECT_EQ(owner.m_calls, (std::vector<std::string> { "FocusByMode" }));
    // Two volumes make two buttons, so key 3 has nothing to press and gives FALSE.
    EXPECT_FALSE(pBar->OnNumberKey(3));

    // The empty slot hides the bar; the operations then still find the last one.
    host.SendMessage(WM_COMMAND, QT_BAR_EMPTY3, 0);
    EXPECT_FALSE(pBar->IsWindowVisible());
    // The kind picks the bar, not the symbol: kSymbol is the futures symbol, yet kind 2 makes the
    // options bar the active one, even from the empty slot.
    host.SetSymbol(2, kSymbol);
    EXPECT_EQ(host.GetActiveCommand(), static_cast<UINT>(QT_BAR_OPTIONS3));
    host.DestroyWindow();
    // A number key that arrives after the window is gone has to be refused without reaching for a
    // bar.
    EXPECT_FALSE(host.OnNumberKey(1));
}
