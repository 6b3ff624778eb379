// The variant-3 quick-trade window over the simulated market and the
// brokerage test service: its owner interface sends and cancels at the
// service's desk, its layout follows the bar size and the side panel, its
// start-up picks a symbol, its side panel shows the positions' average and
// profit and loss, and its dialog sizes itself, keeps its floor and shows
// the trading notice once a login.
#include "base/TextUtil.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/user/ModalResponder.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/trade/quicktrade/QuickTradeDesktop.h"
#include "tests/trade/quicktrade/RecordingQuickTradeOwner.h"
#include "html/HtmlMessageDlg.h"
#include "trade/quicktrade/CustomTradeWnd3.h"
#include "trade/quicktrade/QTLadderWnd3.h"
#include "trade/quicktrade/QTSettingDlg.h"
#include "trade/quicktrade/QuickBarWnd3.h"
#include "trade/quicktrade/QuickTradeDlg3.h"
#include "trade/quicktrade/QuickTradeWnd3.h"
#include "trade/quicktrade/QuickTradeWndBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kSymbol[] = "FITX202406.TF";
// Desk() asks for the orders booked under this account, so it has to be the futures account of the
// "9801234" login that LogIn makes. Change one and the other has to follow.
const char kFutOptAccount[] = "F9801234";

// Adds to the shared desktop fixture what the window tests repeat: a login that leaves a symbol
// picked, counts of the desk's orders, child rectangles and hand-made positions.
class QuickTradeWnd3Test : public CQuickTradeWndDesktop<CQuickTradeWnd3> {
protected:
    // Each call fetches the desk's list anew and returns it by value, so a list taken before a
    // send or a cancel does not change with it. Ask again after each step.
    std::vector<CBrokerSimOrderDesk::Order> Desk() { return m_session.Sim().GetDeskOrders(kFutOptAccount); }
    // The login comes first because the active TSID is read after it, and the symbol comes last so
    // that the window already has its account when it takes one. A failed ASSERT in a void helper
    // leaves the helper alone: the calling test still runs on.
    void LogIn()
    {
        ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
        m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
        ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    }
    // Counts the side's orders whose state is not "30", the state a cancelled order ends in. A
    // filled order would count too, so the number means "not cancelled" rather than "still open".
    // With one cancelled buy and one resting sell, "B" gives 0 and "S" gives 1.
    int Working(const char* pszSide)
    {
        int n = 0;
        for (const auto& order : Desk())
            n += order.strSide == pszSide && order.strState != "30" ? 1 : 0;
        return n;
    }
    // Goes by way of the screen to the client coordinates of m_pWnd, so that the expected
    // rectangles do not depend on where the window stands in its host.
    CRect ChildRect(CWnd* pWnd)
    {
        CRect rc;
        pWnd->GetWindowRect(&rc);
        m_pWnd->ScreenToClient(&rc);
        return rc;
    }
    // The caller owns the order. The CPtrArray lists handed to the panel hold bare pointers, so
    // the unique_ptr has to live at least as long as the list is in use.
    std::unique_ptr<COrder> Position(const char* pszSymbol, char cSide, double dPrice, int nQty)
    {
        auto pPosition = std::make_unique<COrder>();
        pPosition->SetSymbol(pszSymbol);
        pPosition->SetSide(cSide);
        pPosition->SetPrice(dPrice);
        pPosition->m_nQty = nQty;
        pPosition->m_dwFlags = 0x10;
        return pPosition;
    }
};

TEST_F(QuickTradeWnd3Test, ItsOwnerInterfaceSendsAndCancelsAtTheDeskAndNCancelsBothSides)
{
    LogIn();
    // Sending and cancelling go through the interface pointer, so the test covers what the window
    // does as an IQuickTradeOwner and not just methods of its own class.
    IQuickTradeOwner* pOwner = m_pWnd.get();
    ASSERT_TRUE(pOwner->SendOrder('B', 0, 17250));
    ASSERT_TRUE(pOwner->SendOrder('S', 0, 17290));
    Settle();
    ASSERT_EQ(Working("B"), 1);
    ASSERT_EQ(Working("S"), 1);
    ASSERT_TRUE(pOwner->CancelOrders('B'));
    // Read without a Settle in between: the cancel has to be booked at the desk by the time
    // CancelOrders returns.
    EXPECT_EQ(Working("B"), 0);
    EXPECT_EQ(Working("S"), 1);
    Settle();
    // A new buy puts one order on each side again. With the earlier sell alone, an 'N' that
    // cancelled nothing but sells would pass as well.
    ASSERT_TRUE(pOwner->SendOrder('B', 0, 17240));
    Settle();
    ASSERT_TRUE(pOwner->CancelOrders('N'));
    EXPECT_EQ(Working("B"), 0);
    EXPECT_EQ(Working("S"), 0);
    // The ladder got the window as its owner with the symbol.
    EXPECT_EQ(m_pWnd->GetLadder()->GetSymbol(), kSymbol);
    // The symbol change in LogIn also has to leave the symbol and its kind in the window's
    // settings, since the start-up reads its last symbol from there.
    CString strLast;
    int nKind = 0;
    m_pWnd->GetSetting()->GetLastStock(strLast, nKind);
    EXPECT_EQ(strLast, kSymbol);
    EXPECT_EQ(nKind, 1);
}

TEST_F(QuickTradeWnd3Test, TheLadderAndThePanelShareWhatTheBarLeaves)
{
    CTradeBarSetting3 setting;
    // At bar size 2 the bar takes the top 70 pixels, and a shown side panel takes the right 144.
    // In a window of 480 by 600 that leaves the ladder x from 0 to 336 and the panel x from 336 to
    // 480, both with y from 70 to 600.
    setting.SetBarSize(2);
    m_pWnd->InitSettings(&setting);
    CSideBarStatus shown;
    shown.SetSideBar(1);
    m_pWnd->InitSideBar(&shown);
    m_pWnd->MoveWindow(0, 0, 480, 600);
    EXPECT_EQ(ChildRect(m_pWnd->GetLadder()), CRect(0, 70, 480 - 144, 600));
    EXPECT_EQ(ChildRect(m_pWnd->GetSidePanel()), CRect(480 - 144, 70, 480, 600));
    // A height of 70 is used up by the bar alone, so both children have to shrink to empty
    // rectangles instead of lying over it.
    m_pWnd->MoveWindow(0, 0, 480, 70);
    EXPECT_TRUE(ChildRect(m_pWnd->GetLadder()).IsRectEmpty());
    EXPECT_TRUE(ChildRect(m_pWnd->GetSidePanel()).IsRectEmpty());

    // A default status has no side bar switched on, so passing it hides the panel.
    CSideBarStatus hidden;
    m_pWnd->InitSideBar(&hidden);
    EXPECT_FALSE(m_pWnd->IsSidePanelShown());
    // IsWindowVisible is also false when a parent is hidden, so the window's own flag is checked
    // beside it.
    EXPECT_FALSE(m_pWnd->GetSidePanel()->IsWindowVisible());
    // With the panel hidden its 144 pixels go to the ladder, which now spans the whole width of
    // 470.
    m_pWnd->MoveWindow(0, 0, 470, 600);
    EXPECT_EQ(ChildRect(m_pWnd->GetLadder()), CRect(0, 70, 470, 600));
}

TEST_F(QuickTradeWnd3Test, StartUpTakesTheLastSymbolOrElseTheFirstContractButton)
{
    CTradeBarSetting3 setting;
    // Leaves the window no last symbol to open on, so InitSettings has to fall back to the first
    // of the panel's contracts.
    setting.SetLastStock("", 99);
    m_pWnd->InitSettings(&setting);
    const auto& recent = m_pWnd->GetSidePanel()->GetRecent();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(m_pWnd->GetSymbol(), recent[0].strSymbol);

    // The window already shows the first contract here, so this also proves that a stored symbol
    // replaces one picked by the fallback.
    setting.SetLastStock(kSymbol, 1);
    m_pWnd->InitSettings(&setting);
    EXPECT_EQ(m_pWnd->GetSymbol(), kSymbol);
}

// Opened before the symbol lists came, the window fills its contract
// buttons when they come and, having no symbol yet, takes the first.
TEST_F(QuickTradeWnd3Test, TheContractButtonsFillWhenTheListsComeAndTheFirstIsTaken)
{
    CTradeBarSetting3 setting;
    setting.SetLastStock("", 99);
    CStockMgr* pHub = g_pStockMgr;
    // The hub is taken away just for InitSettings, so the panel finds no symbol lists to fill its
    // buttons from. It has to be back before the notice below, whose handling reads them.
    g_pStockMgr = nullptr;
    m_pWnd->InitSettings(&setting);
    g_pStockMgr = pHub;
    CCustomTradeWnd3* pPanel = m_pWnd->GetSidePanel();
    ASSERT_TRUE(pPanel->GetRecent().empty()) << "no lists yet";
    EXPECT_TRUE(m_pWnd->GetSymbol().IsEmpty());
    // SendMessage returns after the panel has handled the notice, so the buttons, the recent list
    // and the window's symbol can be checked at once without pumping.
    pPanel->SendMessage(WM_ZUL_QUOTEDATA, 2, 0);
    ASSERT_FALSE(pPanel->GetRecent().empty());
    CString strCaption;
    pPanel->GetContractButton(0).GetWindowText(strCaption);
    EXPECT_FALSE(strCaption.IsEmpty());
    EXPECT_EQ(m_pWnd->GetSymbol(), pPanel->GetRecent()[0].strSymbol);

    // With a symbol of its own, lists that come again leave it.
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    // The notice comes with another kind, 14, and by now the window has a symbol. The first
    // contract is taken just to fill a gap, so the user's choice has to survive.
    pPanel->SendMessage(WM_ZUL_QUOTEDATA, 14, 0);
    EXPECT_EQ(m_pWnd->GetSymbol(), kSymbol);
}

TEST_F(QuickTradeWnd3Test, ThePanelShowsTheAverageAndTheProfitAndLossOfThePositions)
{
    LogIn();
    CCustomTradeWnd3* pPanel = m_pWnd->GetSidePanel();
    // The price is read from the market instead of being written here, and the positions below are
    // priced relative to it. The expected sums therefore hold whatever the market opens at, as
    // long as there is a price.
    const double P = CCustomTradeWnd3::GetCurrentPrice(kSymbol);
    ASSERT_NE(P, 0);
    // The market's contract list gives the index future's point value; a
    // symbol without one counts 1 a point.
    const double M = CCustomTradeWnd3::GetPointValue(kSymbol);
    EXPECT_EQ(M, 200.0);
    EXPECT_EQ(CCustomTradeWnd3::GetPointValue("NOSUCH.TF"), 1.0);
    EXPECT_EQ(CCustomTradeWnd3::GetCurrentPrice("NOSUCH.TF"), 0);
    // Builds the expected text the way the panel shows it, with two decimals and then
    // ConvertNumber, so the checks compare amounts and do not depend on how the digits are
    // grouped.
    const auto expect = [](double dTotal) {
        CString strTotal;
        strTotal.Format("%.2f", dTotal);
        return COrderUtil::ConvertNumber(strTotal, -1);
    };

    // An empty list is a valid answer that means no positions: the profit is 0, not the "--" shown
    // when it cannot be worked out.
    CPtrArray none;
    ASSERT_TRUE(pPanel->SetPositions(&none));
    EXPECT_EQ(pPanel->GetProfitLossText(), expect(0));

    // Two long lots bought 30 points under the price.
    std::vector<std::unique_ptr<COrder>> positions;
    positions.push_back(Position(kSymbol, 'B', P - 30, 2));
    CPtrArray list;
    list.Add(positions[0].get());
    ASSERT_TRUE(pPanel->SetPositions(&list));
    CString strAverage;
    strAverage.Format("%.2f", P - 30);
    EXPECT_EQ(pPanel->GetAverageText(), strAverage);
    // Points gained times point value times lots: 30 * 200 * 2 = 12000.
    EXPECT_EQ(pPanel->GetProfitLossText(), expect((P - (P - 30)) * M * 2));
    EXPECT_EQ(pPanel->GetSummaryText(5, 1), "2");

    // A long side under 1 counts 0; both sides held show 59692.
    positions.clear();
    // The buy is 0.6 / 200 = 0.003 points under the price, a profit of 0.6, which is under 1 and
    // counts 0. The sell is 250 / 200 = 1.25 points under it, a loss of 250. The total is -250;
    // had the 0.6 been kept it would be -249.40.
    positions.push_back(Position(kSymbol, 'B', P - 0.6 / M, 1));
    positions.push_back(Position(kSymbol, 'S', P - 250 / M, 1));
    // Clearing the vector freed the orders this list still points to, so it has to be emptied and
    // filled again before the panel gets it.
    list.RemoveAll();
    for (const auto& pPosition : positions)
        list.Add(pPosition.get());
    ASSERT_TRUE(pPanel->SetPositions(&list));
    EXPECT_EQ(pPanel->GetAverageText(), LoadResString(59692));
    EXPECT_EQ(pPanel->GetProfitLossText(), expect(-250));

    // Without a price the loss is not made up.
    positions.clear();
    positions.push_back(Position("NOSUCH.TF", 'B', 100, 1));
    list.RemoveAll();
    list.Add(positions[0].get());
    ASSERT_TRUE(pPanel->SetPositions(&list));
    EXPECT_EQ(pPanel->GetProfitLossText(), "--");
    // NULL is refused, unlike the empty list above, which is accepted and shown as 0.
    EXPECT_FALSE(pPanel->SetPositions(NULL));
}

// The positions the service answers are open positions priced at their
// cost: after a filled market buy the panel shows that cost as 平均成本 and
// values the position at the market, not 0.00 beside 未平倉 買進.
TEST_F(QuickTradeWnd3Test, TheServicesPositionsGiveThePanelsAverageAndProfit)
{
    // The service's market keeps the terminal's, so that the buy fills.
    m_session.Sim().Market().SetClock(SimUtcMillis(20240614, 10 * 3600000LL), 0);
    LogIn();
    // Kind 4 with price 0 is a market order, so it takes whatever the service's market offers and
    // needs no price from the ladder.
    ASSERT_TRUE(m_pWnd->SendOrder('B', 4, 0.0));
    Settle();
    // The first Settle sees the order through; the positions are then asked for again, and the
    // second Settle waits for that answer. Without the Refresh the panel could still show what was
    // queried before the fill.
    m_pWnd->Refresh();
    Settle();
    CCustomTradeWnd3* pPanel = m_pWnd->GetSidePanel();
    // Guards the back() calls below, which are undefined on an empty vector.
    ASSERT_FALSE(Desk().empty());
    // "40" is the state of a filled order here; the desk's message is printed on failure because
    // it tells why the buy was not filled.
    EXPECT_EQ(Desk().back().strState, "40") << Desk().back().strCodeMsg;
    ASSERT_NE(pPanel->GetSummaryText(5, 1), "--") << "the bought position is open";
    ASSERT_NE(pPanel->GetSummaryText(5, 1), "0");
    // atof gives 0 for text that does not start with a number, so "--" fails here just as "0.00"
    // does.
    EXPECT_GT(atof(pPanel->GetAverageText()), 0) << pPanel->GetAverageText().GetString();
    EXPECT_NE(pPanel->GetProfitLossText(), "--");
}

TEST_F(QuickTradeWnd3Test, AButtonReleasedOnThePanelHandsTheFocusBackToTheLadder)
{
    // A panel of its own with a recording owner, so each call the panel makes on its owner can be
    // read back by name and in order.
    CCustomTradeWnd3 panel;
    ASSERT_TRUE(panel.Create(&m_parent, 1));
    CRecordingQuickTradeOwner owner;
    panel.SetOwner(&owner);
    // The button release is made by hand and given straight to PreTranslateMessage, since the
    // hand-back happens in the panel's message filter and not in the button's own click handling.
    MSG msg = {};
    msg.hwnd = panel.GetDlgItem(CTW_IDC_RESET)->GetSafeHwnd();
    msg.message = WM_LBUTTONUP;
    panel.PreTranslateMessage(&msg);
    PumpUntilIdle();
    EXPECT_EQ(owner.m_calls, std::vector<std::string>({"FocusLadder 1"}));
    // The reset queries again; the focus follows only in keyboard mode.
    owner.m_calls.clear();
    owner.m_setting.SetKeyboardMode(1);
    // The high word of wParam is 0, which is BN_CLICKED, so the bare control id is enough to stand
    // for a click.
    panel.SendMessage(WM_COMMAND, CTW_IDC_RESET, 0);
    EXPECT_EQ(owner.m_calls, std::vector<std::string>({"ResetQuery", "FocusLadder 1"}));

    // The match alert, the panel's own kind of button: shown after a fill,
    // a click on it queries again and puts the reset back.
    CCustomButton& alert = panel.GetMatchAlert();
    EXPECT_TRUE(alert.IsKindOf(RUNTIME_CLASS(CCustomButton3)));
    EXPECT_EQ(alert.GetOwnTextColor(), RGB(255, 0, 0));
    panel.ShowMatchAlert();
    // The style bit is read instead of IsWindowVisible, which would also be false whenever a
    // parent of the button is hidden.
    EXPECT_NE(alert.GetStyle() & WS_VISIBLE, 0u);
    owner.m_calls.clear();
    panel.SendMessage(WM_COMMAND, CTW_IDC_MATCHALERT, 0);
    EXPECT_EQ(alert.GetStyle() & WS_VISIBLE, 0u);
    EXPECT_NE(panel.GetDlgItem(CTW_IDC_RESET)->GetStyle() & WS_VISIBLE, 0u);
    // Just the first call is compared, because keyboard mode is still on and a focus call may
    // follow the query.
    EXPECT_EQ(owner.m_calls.front(), "ResetQuery");
}

// The dialog ------------------------------------------------------------------------

class QuickTradeDlg3Test : public CQuickTradeDesktop {
protected:
    // The base set-up runs first, then the service is stopped and started again with a notice
    // text, without which there would be nothing for ConfirmNotice to show. The hook that runs the
    // notice goes in last.
    void SetUp() override
    {
        CQuickTradeDesktop::SetUp();
        m_session.Stop();
        ASSERT_TRUE(m_session.Start(m_hParent, "Notices=10004:QuickTradeMsg:400:300:<p>快速下單注意事項</p>\n"));
        if (StockMgr()->GetSafeHwnd() == NULL) {
            ASSERT_TRUE(StockMgr()->Create(nullptr, 0));
        }
        CBrokerSimTradeSession::RecordBoxes();
        // Static, because the table has to stay valid after SetUp returns, for as long as the hook
        // is installed.
        static const MU_WINDOW_CALLS s_calls = {NULL, &QuickTradeDlg3Test::RunNotice, NULL};
        muSetWindowCalls(&s_calls);
        Shown().clear();
    }
    // The hook is taken out first, so that no dialog run during the rest of the tear-down reaches
    // RunNotice.
    void TearDown() override
    {
        muSetWindowCalls(NULL);
        ReleaseSharedReportManagers();
        CQuickTradeDesktop::TearDown();
    }
    // Shared by the whole process, because RunNotice is a plain callback without a fixture to
    // store into. SetUp empties it, or one test would count the notices of another.
    static std::vector<CString>& Shown()
    {
        static std::vector<CString> s_shown;
        return s_shown;
    }
    // Runs the notice modally and then keeps the HTML it showed, once per run and whatever the
    // answer, so the size of Shown() is the number of times the user was asked. Other dialogs are
    // refused with -1.
    static INT_PTR RunNotice(CWnd* pDialog)
    {
        auto* pDlg = dynamic_cast<CHtmlMessageDlg*>(pDialog);
        if (pDlg == NULL)
            return -1;
        const INT_PTR nResult = pDlg->DoModal();
        Shown().push_back(pDlg->GetShownHtml());
        return nResult;
    }
    // Calls ConfirmNotice with a responder that ends any modal dialog with nAnswer. The responder
    // lives just for this call. When no notice is pending nothing opens, nAnswer is never used and
    // the result is ConfirmNotice's own.
    INT_PTR Answer(INT_PTR nAnswer)
    {
        INT_PTR nResult = -1;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (nAnswer == IDOK)
                SaveWindowPng(request.hwnd, "quicktrade/notice");
            *pResult = nAnswer;
            return true;
        });
        nResult = CQuickTradeDlg3::ConfirmNotice(NULL);
        return nResult;
    }
};

TEST_F(QuickTradeDlg3Test, TheNoticeShowsOnceALoginAndACancelAsksAgain)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    // The flag is static and outlives a test, so it is set explicitly. FALSE arms the notice; the
    // TRUE at the end of the test leaves it settled.
    CQuickTradeDlg3::ArmNotice(FALSE);
    EXPECT_FALSE(Answer(IDCANCEL));
    EXPECT_TRUE(CQuickTradeDlg3::IsNoticePending());
    EXPECT_TRUE(Answer(IDOK));
    // Two showings: the cancelled one left the notice pending, so the next call asked again. After
    // the OK a third call succeeds without adding to the count.
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_NE(Shown()[1].Find("快速下單"), -1);
    EXPECT_TRUE(Answer(IDOK));
    EXPECT_EQ(Shown().size(), 2u);
    // A logout arms it again, through a dialog or the frame manager.
    CQuickTradeDlg3 dlg;
    ASSERT_TRUE(dlg.Create(&m_parent));
    EXPECT_TRUE(dlg.SetAccountState(NULL, 0));
    EXPECT_TRUE(CQuickTradeDlg3::IsNoticePending());
    EXPECT_TRUE(Answer(IDOK));
    CQuickTradeDlg3::ArmNotice(TRUE);
    EXPECT_FALSE(CQuickTradeDlg3::IsNoticePending());
}

// Opened as the menu opens it after the trade login, locked and not, the
// window shows the market of its last symbol, or of the first contract when
// none is kept or the market no longer lists it.
TEST_F(QuickTradeDlg3Test, TheDialogOpensOnTheLastSymbolsMarketOrElseTheFirstContracts)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    // A null pszOpened stands for the first contract. The third row keeps a symbol the market does
    // not list, which has to end like no symbol at all, and the lock must make no difference to
    // the outcome.
    const struct {
        const char* pszLast;
        int nDealType;
        int nLock;
        const char* pszOpened;
    } cases[] = {{"", 99, 1, nullptr}, {"", 99, 0, nullptr}, {"FITX201001.TF", 1, 0, nullptr}, {kSymbol, 1, 0, kSymbol},
        {kSymbol, 1, 1, kSymbol}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszLast) + (c.nLock != 0 ? ", locked" : ", unlocked"));
        // Each case gets a new dialog, so that a symbol picked in one case cannot hide a failed
        // pick in the next.
        CQuickTradeDlg3 dlg;
        ASSERT_TRUE(dlg.Create(&m_parent));
        CTradeBarSetting3 setting;
        setting.SetLastStock(c.pszLast, c.nDealType);
        ASSERT_TRUE(dlg.InitSettings(&setting));
        CSideBarStatus status;
        status.SetSideBar(1);
        status.SetLock(c.nLock);
        ASSERT_TRUE(dlg.InitSideBar(&status));
        dlg.SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
        ExpectShownOn(dlg, c.pszOpened);
        dlg.DestroyWindow();
    }
}

TEST_F(QuickTradeDlg3Test, ThePresetSizesTheDialogAndADragStopsAtItsFloor)
{
    CQuickTradeDlg3 dlg;
    ASSERT_TRUE(dlg.Create(&m_parent));
    ASSERT_NE(dlg.GetQuickTradeWnd().GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.GetQuickTradeWnd().GetDlgCtrlID(), 6631);
    CTradeBarSetting3 setting;
    setting.SetBarSize(2);
    ASSERT_TRUE(dlg.InitSettings(&setting));
    CSideBarStatus status;
    status.SetSideBar(1);
    ASSERT_TRUE(dlg.InitSideBar(&status));
    // The ladder may report a width of its own; 365 stands in when it reports none. The panel gets
    // 30 parts to the ladder's 70: 365 / 0.7 * 0.3 is 156.4, cut to 156, and 365 + 156 = 521.
    const int nReport = dlg.GetQuickTradeWnd().GetShowReportWidth();
    const int nWidth = nReport > 0 ? nReport : 365;
    CRect rc;
    dlg.GetWindowRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(nWidth + static_cast<int>(nWidth / 0.7 * 0.3), 484));
    if (nReport == 0) {
        EXPECT_EQ(rc.Width(), 521);
    }
    dlg.ShowWindow(SW_SHOW);
    PumpUntilIdle();
    EXPECT_FALSE(SaveWindowPng(dlg.GetSafeHwnd(), "quicktrade/dialog3-preset2").empty());
    LOGFONT lf = {};
    ASSERT_TRUE(dlg.GetDialogFont().GetLogFont(&lf));
    EXPECT_EQ(lf.lfHeight, 12);
    // The body fills the client area.
    CRect rcClient;
    dlg.GetClientRect(&rcClient);
    CRect rcBody;
    dlg.GetQuickTradeWnd().GetWindowRect(&rcBody);
    EXPECT_EQ(rcBody.Size(), rcClient.Size());

    // The top edge dragged down stops at frame, caption and band.
    const int nFloor = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYSIZE) + 70;
    EXPECT_EQ(dlg.GetMinHeight(), nFloor);
    ASSERT_TRUE(dlg.IsOnResizeEdge(CPoint(rc.CenterPoint().x, rc.top + 2)));
    EXPECT_FALSE(dlg.IsOnResizeEdge(CPoint(rc.CenterPoint().x, rc.top + 40)));
    dlg.SendMessage(WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(rc.CenterPoint().x, rc.top + 2));
    ASSERT_TRUE(dlg.IsDragging());
    // WM_MOUSEMOVE carries client coordinates, and dragging the top edge moves the client origin.
    // The screen point is therefore converted anew for each move, against the window as it stands
    // then.
    const auto dragTo = [&](int nScreenY) {
        CPoint pt(rc.CenterPoint().x, nScreenY);
        dlg.ScreenToClient(&pt);
        dlg.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        CRect rcNow;
        dlg.GetWindowRect(&rcNow);
        return rcNow;
    };
    EXPECT_EQ(dragTo(rc.top + 100).top, rc.top + 100);
    // One pixel too far would leave a height of nFloor - 1. That move is ignored as a whole, so
    // the top stays where the last good move put it and is not pulled to the floor. The next move,
    // to exactly nFloor, is taken.
    EXPECT_EQ(dragTo(rc.bottom - nFloor + 1).top, rc.top + 100);
    EXPECT_EQ(dragTo(rc.bottom - nFloor).Height(), nFloor);
    dlg.SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(dlg.IsDragging());
}

TEST_F(QuickTradeDlg3Test, TheCaptionSettingsButtonOpensTheSheetWhoseOkAppliesAndRelaysTheWindow)
{
    CQuickTradeDlg3 dlg;
    ASSERT_TRUE(dlg.Create(&m_parent));
    CTradeBarSetting3 setting;
    setting.SetBarSize(2);
    ASSERT_TRUE(dlg.InitSettings(&setting));
    dlg.ShowWindow(SW_SHOW);
    PumpUntilIdle();
    CRect rcBefore;
    dlg.GetWindowRect(&rcBefore);
    ASSERT_FALSE(dlg.GetSettingsButtonRect().IsRectEmpty());
    // The button's rectangle counts from the window's top left corner, caption included, while the
    // non-client message wants screen coordinates.
    const CPoint ptButton = rcBefore.TopLeft() + dlg.GetSettingsButtonRect().CenterPoint();
    // Cancel goes first: it has to leave volume 1 and bar size 2 as they were, which also gives
    // the OK round an unchanged start.
    for (const BOOL bOk : {FALSE, TRUE}) {
        CString strCaption;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            // The caption press then starts a move loop, which ends at once.
            if (request.kind != ZUL_MODAL_DIALOG) {
                *pResult = 0;
                return true;
            }
            auto* pSheet = dynamic_cast<CQTSettingDlg*>(CWnd::FromHandlePermanent(request.hwnd));
            if (pSheet == nullptr) {
                ADD_FAILURE() << "a dialog other than the sheet";
                *pResult = IDCANCEL;
                return true;
            }
            pSheet->GetWindowText(strCaption);
            pSheet->GetActivePage()->SetDlgItemText(1121, "7");
            pSheet->SetActivePage(2);
            // CB_SETCURSEL sends no selection notice to the parent, so the sheet has to read the
            // combo box itself when OK is pressed.
            pSheet->GetActivePage()->SendDlgItemMessage(1242, CB_SETCURSEL, 0);
            ::SendMessage(request.hwnd, WM_COMMAND, bOk ? IDOK : IDCANCEL, 0);
            // False, because the sheet has already been answered through its own button; a result
            // set here would bypass the OK handling under test.
            return false;
        });
        dlg.SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptButton.x, ptButton.y));
        PumpUntilIdle();
        EXPECT_EQ(strCaption, LoadResString(QTSETTING_CAPTION));
        CUIntArray volumes;
        dlg.GetQuickTradeWnd().GetSetting()->GetVolumes(volumes);
        ASSERT_GT(volumes.GetSize(), 0);
        EXPECT_EQ(volumes[0], bOk ? 7u : 1u);
        EXPECT_EQ(dlg.GetQuickTradeWnd().GetSetting()->GetBarSize(), bOk ? 0 : 2);
        CRect rcNow;
        dlg.GetWindowRect(&rcNow);
        // A bool is compared with a BOOL, which works because bOk is exactly TRUE (1) or FALSE
        // (0).
        EXPECT_EQ(rcNow.Height() != rcBefore.Height(), bOk) << "a new size relays the window";
    }
}

TEST_F(QuickTradeDlg3Test, EnterAndEscapeKeepItOpenAndClosingSavesAndAsksTheParent)
{
    CQuickTradeDlg3 dlg;
    ASSERT_TRUE(dlg.Create(&m_parent));
    CTradeBarSetting3 setting;
    setting.SetBarSize(0);
    setting.SetLastStock(kSymbol, 1);
    ASSERT_TRUE(dlg.InitSettings(&setting));
    dlg.ShowWindow(SW_SHOW);
    // A dialog turns Enter into IDOK and Escape into IDCANCEL, whose default handlers would close
    // it.
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    ASSERT_NE(dlg.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.SendMessage(WM_CLOSE);
    MSG msg;
    // The notice is posted, not sent, so it waits in the parent's queue. The filter takes out this
    // message alone, and its wParam tells the parent which dialog wants to go.
    ASSERT_TRUE(::PeekMessage(&msg, m_hParent, WM_ZUL_QUICKTRADECLOSED, WM_ZUL_QUICKTRADECLOSED, PM_REMOVE));
    EXPECT_EQ(msg.wParam, reinterpret_cast<WPARAM>(&dlg));
    // Saved on the way: the stored text ends with the bar size's part.
    const CString& strStored = dlg.GetQuickTradeWnd().GetSetting()->GetStoredText();
    ASSERT_FALSE(strStored.IsEmpty());
    // Takes three characters after the last semicolon, so the bar size has to open the final part.
    // With no semicolon ReverseFind gives -1 and the text is read from its start.
    EXPECT_EQ(strStored.Mid(strStored.ReverseFind(';') + 1, 3), "0, ");
}

} // namespace
