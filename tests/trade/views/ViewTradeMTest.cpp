// The order basket over the simulated market and the brokerage test
// service: cell edits follow the rows' orders, the send checks stop at the
// first failure, checked rows reach the service's desk, and basket files
// keep only what the current service can send.
#include "trade/views/ViewTradeM.h"

#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/quotedata/StockMgrOverMarket.h"
#include "trade/TradeMessages.h"
#include "trade/records/StockTradeRec.h"
#include "outside/muTrade/MutPicker.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutRepImgMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char kSymbol[] = "2330.TW";
const char kAccount[] = "9801234";
// The price cell of a Hong Kong row that carries its market, and the
// position effect of a futures row.
const int kHKMarketPriceItem = 8;
// Both constants are 8 because the items of a row depend on its market; the index means something
// only together with the row's kind.
const int kFutOptEffectItem = 8;

// Runs an order basket on a host window between a simulated market and a simulated brokerage
// service. SetUp brings up resources, host, service, log and view in that order, and TearDown
// takes them down again. Tests add rows through AddRow, act on the view, and judge the result by
// the rows' orders, the recorded message boxes, the basket's log lines and the orders at the desk.
class ViewTradeMTest : public CStockMgrOverMarketTest {
protected:
    void SetUp() override
    {
        CStockMgrOverMarketTest::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        // MFC takes strings and dialogs from this module from here on, so it is set before the
        // view is created and before Text loads a message to compare with.
        AfxSetResourceHandle(m_hPack);
        m_hHost = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 1100, 420);
        ASSERT_NE(m_hHost, nullptr);
        // ServiceValues is virtual and read here, so a derived fixture can change the service's
        // settings before the service starts.
        ASSERT_TRUE(m_session.Start(m_hHost, ServiceValues()));
        // The log goes to a temporary folder of this fixture, which BasketLog reads back.
        const CString strLogs = ZulWindowsPath(m_logs.Path());
        ASSERT_TRUE(MULogInit(strLogs, 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
        ASSERT_TRUE(CMULog::storage(strLogs, MULOG_CHANNEL_TS, "Mu", TRUE, FALSE));
        ASSERT_TRUE(CMuLogMgr::Init(MULOG_CHANNEL_TS));
        // Message boxes are collected in Boxes() from here on, so the tests can read their texts.
        CBrokerSimTradeSession::RecordBoxes();
        m_host.Attach(m_hHost);
        m_pView = new CViewTradeM;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1100, 420), &m_host, 0xE900));
        m_pView->SetTradeType(0);
        // Called directly because no document frame does it here; the trade type is set beforehand
        // so the set-up already sees it.
        m_pView->OnInitialUpdate();
        m_pView->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // Detached first because a CWnd destroys its attached window when it goes out of life; the
        // host is then destroyed once, by handle, and takes the child view with it.
        m_host.Detach();
        DestroyWindow(m_hHost);
        ReleaseSharedReportManagers();
        MULogFini();
        m_session.Stop();
        // The resource handle is reset before the library is unloaded, or MFC would look for
        // resources in a module that is gone.
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CStockMgrOverMarketTest::TearDown();
    }

    // The quantity is in shares for every trade type, so one lot of type 0 is 1000 and 499 lots
    // are 499000. The defaults give a buy at 550.
    static COrder StockOrder(int nTradeType, int nQuantity, char cSide = 'B', double dPrice = 550)
    {
        COrder order;
        order.SetProductKind(0);
        order.SetProductCode(COrderUtil::Convert(COrderUtil::Transform(0)));
        order.SetMarket(COrderUtil::Transform(0));
        order.SetAccount(kAccount);
        order.m_strAccountName = kAccount;
        order.SetSymbol(kSymbol);
        order.SetSide(cSide);
        order.SetTradeType(nTradeType);
        order.SetQuantity(nQuantity);
        order.SetPrice(dPrice);
        return order;
    }
    // The row goes first: row 0 is the one added last.
    CXTPReportRecord* AddRow(const COrder& order, BOOL bChecked = TRUE)
    {
        // The view gets its own heap copy, so a test can add the same COrder again or change it
        // later without touching the row.
        auto* pOrder = new COrder(order);
        // Set before the row is made, so the row starts with the wanted check mark.
        pOrder->m_bSelected = bChecked;
        EXPECT_TRUE(m_pView->AddOrderRow(pOrder));
        return m_pView->GetRecordAt(0);
    }
    std::vector<std::string>& Boxes() { return CBrokerSimTradeSession::Boxes(); }
    // The basket's log entries, without time and level.
    std::vector<std::string> BasketLog() const
    {
        std::vector<std::string> lines;
        for (const auto& entry : std::filesystem::directory_iterator(m_logs.Path())) {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                // Lines from other sources lack this marker and are skipped. The marker is 14
                // characters long, so the text kept starts at the bracketed tag, as in
                // "[CHECK_SEL] ...".
                const size_t nAt = line.find("CViewTradeM - ");
                if (nAt != std::string::npos)
                    lines.push_back(line.substr(nAt + 14));
            }
        }
        return lines;
    }
    std::string Text(UINT nID) const { return std::string(CStrUtil::LoadResourceString(nID)); }
    // More values of the service's list entry.
    virtual std::string ServiceValues() const { return ""; }
    // Reads the choices from the column's edit options, which the whole column shares, and returns
    // their data values in list order.
    std::vector<DWORD_PTR> OrderTypeChoices()
    {
        std::vector<DWORD_PTR> choices;
        CXTPReportRecordItemConstraints* pChoices =
            m_pView->GetReport()->GetColumns()->Find(BASKET_COL_ORDERTYPE)->GetEditOptions()->GetConstraints();
        for (int i = 0; i < pChoices->GetCount(); ++i)
            choices.push_back(pChoices->GetAt(i)->m_dwData);
        return choices;
    }
    // The position effects a futures row of the service offers.
    std::vector<DWORD_PTR> PositionEffectChoices()
    {
        COrder order = StockOrder(0, 1);
        order.m_nDeal = 1;
        // The effects offered depend on the service, so the row has to name the active one.
        order.m_strTSID = DealMgr()->GetActServiceTSID();
        CXTPReportRecord* pRecord = AddRow(order);
        // Unlike the order types, these choices sit on the row's own item, since only a futures
        // row has them.
        CXTPReportRecordItemConstraints* pChoices =
            pRecord->GetItem(kFutOptEffectItem)->GetEditOptions(nullptr)->GetConstraints();
        std::vector<DWORD_PTR> choices;
        for (int i = 0; i < pChoices->GetCount(); ++i)
            choices.push_back(pChoices->GetAt(i)->m_dwData);
        return choices;
    }
    // A basket in Hong Kong mode, made but not shown.
    CViewTradeM* CreateHKBasket()
    {
        auto* pHK = new CViewTradeM;
        // The bar is switched to the Hong Kong trade before the window is created, because the
        // view must already be in that mode while it builds its columns.
        pHK->GetTradeBar()->SetTrade(MUT_TRADE_TYPE_HK);
        EXPECT_TRUE(pHK->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1100, 420), &m_host, 0xE902));
        EXPECT_TRUE(pHK->IsHKMode());
        pHK->SetTradeType(0);
        return pHK;
    }

    HMODULE m_hPack = nullptr;
    HWND m_hHost = NULL;
    CWnd m_host;
    zultest::CTempFolder m_logs;
    CBrokerSimTradeSession m_session;
    CViewTradeM* m_pView = nullptr;
};

TEST_F(ViewTradeMTest, CellEditsChangeTheRowsOrderAsItsUnitsSay)
{
    struct Case {
        const char* name;
        int nTradeType;
        int nQuantity;
        // A value of 0 or more makes the case an edit of the trade type; -1 makes it an edit of
        // the quantity with dTyped.
        int nNewTradeType;
        double dTyped;
        int nShown;
        int nStored;
        size_t nBoxes;
    };
    // Changing the type keeps the number shown and changes its unit: 300 shares turned to
    // fixed-price lots become 300000 shares, while 600 is first cut to the most an order may hold,
    // 499. A typed number outside the rules is refused instead of cut. For 2147484 lots the shares
    // would be 2147484000, beyond the int maximum of 2147483647.
    const Case cases[] = {
        {"600 shares become at most 499 lots", 1, 600, 0, -1, 499, 499000, 0},
        {"lots become shares", 0, 499000, 1, -1, 499, 499, 0},
        {"fixed-price lots from shares", 1, 300, 2, -1, 300, 300000, 0},
        {"a whole number of lots", 0, 5000, -1, 3, 3, 3000, 0},
        {"2.5 lots are refused", 0, 5000, -1, 2.5, 5, 5000, 1},
        {"more lots than an order may hold", 0, 5000, -1, 500, 5, 5000, 1},
        {"a number whose shares overflow", 0, 5000, -1, 2147484, 5, 5000, 1},
        {"odd shares up to 999", 1, 100, -1, 999, 999, 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes().clear();
        CXTPReportRecord* pRecord = AddRow(StockOrder(c.nTradeType, c.nQuantity));
        // This is the row's own order, not the test's copy, so the edits show up in it.
        COrder* pOrder = m_pView->GetOrderAt(0);
        auto* pQuantity = static_cast<CMutRecItemComboSpin*>(pRecord->GetItem(BASKET_COL_QUANTITY));
        if (c.nNewTradeType >= 0) {
            static_cast<CMutRecItemCombo*>(pRecord->GetItem(BASKET_COL_TRADETYPE))->SetValue(c.nNewTradeType);
            // Setting the cell does not reach the order by itself; this call is what applies the
            // edit, as the grid does after typing.
            m_pView->OnCellValueChanged(pRecord, BASKET_COL_TRADETYPE);
            EXPECT_EQ(pOrder->m_nTradeType, c.nNewTradeType);
        } else {
            pQuantity->SetNumber(c.dTyped);
            m_pView->OnCellValueChanged(pRecord, BASKET_COL_QUANTITY);
        }
        // After a refusal the cell must go back to the old 5 while the order keeps its 5000
        // shares, so that cell and order never disagree.
        EXPECT_EQ(pQuantity->GetNumber(), c.nShown);
        EXPECT_EQ(pOrder->m_nQty, c.nStored);
        ASSERT_EQ(Boxes().size(), c.nBoxes);
        if (c.nBoxes > 0) {
            // The three refused inputs share one message, the text for check code -12 with a limit
            // of 999.
            EXPECT_EQ(Boxes()[0], std::string(COrderUtil::OrderCheckErrorString(-12, "", 999)));
        }
    }
}

TEST_F(ViewTradeMTest, TheSendChecksStopAtTheFirstFailureWithItsMessageLogLineAndRow)
{
    EXPECT_FALSE(m_pView->SendCheckedOrders());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], Text(37462)) << "an empty basket";

    // Valid although its price is 0, because trade type 2 trades at a fixed price; it serves as
    // the passing row in the cases below.
    COrder fixedPrice = StockOrder(2, 1000, 'B', 0);
    COrder noSide = StockOrder(0, 1000, 'N');
    COrder noPrice = StockOrder(0, 1000, 'B', 0);
    COrder noVolume = StockOrder(0, 0);
    // 500 lots, one more than the 499 an order may hold.
    COrder tooMany = StockOrder(0, 500000);
    COrder foreign = StockOrder(0, 1500);
    foreign.m_nDeal = 5;
    struct Case {
        const char* name;
        COrder order;
        UINT nMessage;
        const char* pszTag;
    };
    const Case cases[] = {
        {"no side", noSide, 37453, "CHECK_BS"},
        {"a limit order without a price", noPrice, 37452, "CHECK_PRICE"},
        {"a fixed-price order needs no price, but a volume", StockOrder(2, 0, 'B', 0), 37460, "CHECK_VOL"},
        {"more lots than allowed", tooMany, 59590, "CHECK_VOL"},
        {"1500 shares of the foreign market", foreign, 59590, "CHECK_ZERO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New rows go on top, so from the top the basket reads: a passing row, the failing one, an
        // unchecked one. The checks must pass the first, stop at the second and never be troubled
        // by the third.
        m_pView->RemoveAllRows();
        AddRow(StockOrder(0, 1000), FALSE);
        CXTPReportRecord* pFailing = AddRow(c.order);
        AddRow(fixedPrice);
        // The log grows over all cases, so the count before the send shows that a failure adds
        // exactly one line.
        const size_t nLines = BasketLog().size();
        Boxes().clear();
        EXPECT_FALSE(m_pView->SendCheckedOrders());
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0], Text(c.nMessage));
        const std::vector<std::string> log = BasketLog();
        ASSERT_EQ(log.size(), nLines + 1);
        EXPECT_EQ(log.back(), std::string("[") + c.pszTag + "] " + Text(c.nMessage));
        ASSERT_NE(m_pView->GetReport()->GetFocusedRow(), nullptr);
        // The focus must land on the failing row itself, which is neither the first nor the last
        // of the basket.
        EXPECT_EQ(m_pView->GetReport()->GetFocusedRow()->GetRecord(), pFailing);
        EXPECT_EQ(m_session.Sim().GetRequestCount(), 0u) << "nothing leaves";
    }

    m_pView->RemoveAllRows();
    AddRow(StockOrder(0, 1000), FALSE);
    Boxes().clear();
    EXPECT_FALSE(m_pView->SendCheckedOrders());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], Text(37462)) << "no row checked";
    // The message is the same as for an empty basket, but here the log names the selection check.
    EXPECT_EQ(BasketLog().back(), "[CHECK_SEL] " + Text(37462));

    // The foreign market takes an order below one lot (500) or in whole lots (2000), while the
    // 1500 above mixes the two and is refused.
    for (int nShares : {500, 2000}) {
        SCOPED_TRACE(nShares);
        m_pView->RemoveAllRows();
        foreign.m_nQty = nShares;
        AddRow(foreign);
        const size_t nLines = BasketLog().size();
        m_pView->SendCheckedOrders();
        // Only the log is judged: a failed check would have added a line. The return value is
        // ignored, as no account is logged in during this test.
        EXPECT_EQ(BasketLog().size(), nLines) << "the checks pass";
    }
}

TEST_F(ViewTradeMTest, OnADayWithoutTradingNothingLeavesAndNoRowIsFocused)
{
    // Logged in and with a good row, so the closed market is the only thing left to stop the send.
    ASSERT_EQ(m_session.Login(kAccount, "pw1234"), ZKP_LOGIN_OK);
    AddRow(StockOrder(0, 1000));
    // The market runs on a Saturday.
    SimPublishMarketClock(CSimClock(SimUtcMillis(20240615, 10 * 3600000LL), 0, 0));
    EXPECT_FALSE(m_pView->SendCheckedOrders());
    EXPECT_EQ(Boxes(), std::vector<std::string> {Text(37021)});
    EXPECT_EQ(BasketLog().back(), "[CHECK_STOP] " + Text(37021));
    // The trading-day check concerns no single row, so it must not move the focus.
    EXPECT_EQ(m_pView->GetReport()->GetFocusedRow(), nullptr);
    EXPECT_EQ(m_session.Sim().GetRequestCount(), 0u);
    EXPECT_EQ(m_pView->GetOrderCount(), 1);
}

// Stands in for the message box call: the text is still recorded, so a test can check what was
// asked, but the answer is yes and the action goes on.
int AnswerYes(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    CBrokerSimTradeSession::Boxes().push_back(lpszText);
    return IDYES;
}

TEST_F(ViewTradeMTest, CheckedRowsReachTheDeskAndAcceptedOnesLeaveUnlessKept)
{
    ASSERT_EQ(m_session.Login(kAccount, "pw1234"), ZKP_LOGIN_OK);
    // The rows' prices lie outside the day's limits: the send asks first.
    MU_WINDOW_CALLS calls = {AnswerYes, nullptr, nullptr};
    muSetWindowCalls(&calls);
    AddRow(StockOrder(0, 1000, 'B', 550));
    AddRow(StockOrder(0, 3000, 'S', 551));
    AddRow(StockOrder(0, 2000), FALSE);

    EXPECT_TRUE(m_pView->SendCheckedOrders());
    std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(desk.size(), 2u);
    ASSERT_EQ(m_pView->GetOrderCount(), 1) << "the accepted rows left";
    // The unchecked order of 2000 shares is the one that stays.
    EXPECT_EQ(m_pView->GetOrderAt(0)->m_nQty, 2000);

    m_pView->SetKeepOrders(TRUE);
    AddRow(StockOrder(0, 4000, 'B', 552));
    EXPECT_TRUE(m_pView->SendCheckedOrders());
    // Two orders from the first send plus this one; the unchecked row stays behind again.
    EXPECT_EQ(m_session.Sim().GetDeskOrders(kAccount).size(), 3u);
    ASSERT_EQ(m_pView->GetOrderCount(), 2) << "kept";
    EXPECT_EQ(m_pView->GetOrderAt(0)->m_nQty, 4000);
    EXPECT_TRUE(m_pView->GetOrderAt(0)->m_strOrderNo.IsEmpty()) << "its results reset";
    // The accepted mark survives the reset of the results, so a kept row still shows that it has
    // been sent once.
    EXPECT_NE(m_pView->GetOrderAt(0)->m_dwFlags & MUT_ORDER_ACCEPTED, 0u);

    m_pView->OnTradeConnChanged(DealMgr()->GetActServiceTSID(), TRUE);
    EXPECT_TRUE(m_pView->GetDlgItem(BASKET_SAVE_ID)->IsWindowEnabled());
    auto* pPrice = m_pView->GetRecordAt(0)->GetItem(BASKET_COL_QUOTE);
    EXPECT_FALSE(pPrice->GetCaption(nullptr).IsEmpty()) << "the row shows the live price";
    // Populate, redraw and update bring the grid fully up to date, so the picture is not taken of
    // a half-painted window.
    m_pView->GetReport()->Populate();
    m_pView->GetReport()->RedrawControl();
    m_pView->UpdateWindow();
    EXPECT_FALSE(SaveWindowPng(m_pView->GetSafeHwnd(), "trade/basket").empty());
}

TEST_F(ViewTradeMTest, TheButtonsActOnTheCheckedRowsAndARowsSendButtonSendsItAlone)
{
    ASSERT_EQ(m_session.Login(kAccount, "pw1234"), ZKP_LOGIN_OK);
    MU_WINDOW_CALLS calls = {AnswerYes, nullptr, nullptr};
    muSetWindowCalls(&calls);
    AddRow(StockOrder(0, 1000, 'B'));
    AddRow(StockOrder(0, 2000, 'S'));
    CXTPReportRecord* pThird = AddRow(StockOrder(1, 300, 'B'));
    auto click = [this](UINT nID) { m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); };
    // Writes the check marks as text, one character per row from the top, so "x.." would mean only
    // the newest row is checked.
    auto checks = [this] {
        std::string marks;
        for (int i = 0; i < m_pView->GetOrderCount(); ++i)
            marks += m_pView->GetRecordAt(i)->GetItem(BASKET_COL_CHECK)->IsChecked() ? 'x' : '.';
        return marks;
    };
    // The order's own flag is tested next to the marks because the cell and the order each hold
    // the state and must change together.
    click(BASKET_UNSELECTALL_ID);
    EXPECT_EQ(checks(), "...");
    EXPECT_FALSE(m_pView->GetOrderAt(0)->m_bSelected);
    click(BASKET_SELECTALL_ID);
    EXPECT_EQ(checks(), "xxx");

    click(BASKET_LIMITPRICE_ID);
    EXPECT_EQ(m_pView->GetOrderAt(0)->m_nPriceType, 1) << "a buy at the day's high";
    EXPECT_EQ(m_pView->GetOrderAt(1)->m_nPriceType, 2) << "a sell at the day's low";
    // The price is 0 because the price type now decides it; the number typed before no longer
    // counts.
    EXPECT_EQ(m_pView->GetOrderAt(1)->m_dPrice, 0);

    // All three rows are checked here, yet only the row whose button was used may leave.
    ASSERT_TRUE(m_pView->SendRowOrder(pThird));
    EXPECT_EQ(m_session.Sim().GetDeskOrders(kAccount).size(), 1u);
    ASSERT_EQ(m_pView->GetOrderCount(), 2) << "the sent row left";

    // A row's own button checks the volume before the price.
    CXTPReportRecord* pEmpty = AddRow(StockOrder(0, 0, 'B', 0), FALSE);
    Boxes().clear();
    EXPECT_FALSE(m_pView->SendRowOrder(pEmpty));
    EXPECT_EQ(Boxes(), std::vector<std::string> {Text(37460)});
    m_pView->RemoveRow(pEmpty);

    m_pView->GetRecordAt(1)->GetItem(BASKET_COL_CHECK)->SetChecked(FALSE);
    Boxes().clear();
    // Deleting asks first, and the installed answer is yes. The checked sell of 2000 shares goes,
    // the unchecked buy stays, and nothing is sent to the desk.
    click(BASKET_DELETE_ID);
    EXPECT_EQ(Boxes(), std::vector<std::string> {Text(37463)});
    ASSERT_EQ(m_pView->GetOrderCount(), 1) << "only the checked row went";
    EXPECT_EQ(m_pView->GetOrderAt(0)->m_nQty, 1000);
    EXPECT_EQ(m_session.Sim().GetDeskOrders(kAccount).size(), 1u);
}

TEST_F(ViewTradeMTest, TheBarsOrderBecomesACheckedRowOfTheServicesAccount)
{
    ASSERT_EQ(m_session.Login(kAccount, "pw1234"), ZKP_LOGIN_OK);
    COrder fromBar = StockOrder(0, 1000);
    // StockOrder fills in the account number and name; both are emptied so that the view has to
    // supply the service's account.
    fromBar.SetAccount("");
    fromBar.m_strAccountName.Empty();
    // The order travels as a pointer in the message. SendMessage returns only after the view has
    // handled it, so a local order is enough, and the view must copy it because it may not change
    // the sender's.
    EXPECT_EQ(m_pView->SendMessage(WM_ZUL_TRADECOMMAND, static_cast<WPARAM>(BASKET_TRADECMD_ADD),
                  reinterpret_cast<LPARAM>(&fromBar)),
        1);
    ASSERT_EQ(m_pView->GetOrderCount(), 1);
    EXPECT_EQ(m_pView->GetOrderAt(0)->GetAccount(), kAccount);
    EXPECT_TRUE(m_pView->GetRecordAt(0)->GetItem(BASKET_COL_CHECK)->IsChecked());
    EXPECT_TRUE(fromBar.GetAccount().IsEmpty()) << "the sender's order is not changed";

    COrder unknown = StockOrder(0, 1000);
    unknown.SetSymbol("NOSUCH.TW");
    Boxes().clear();
    EXPECT_EQ(m_pView->SendMessage(WM_ZUL_TRADECOMMAND, static_cast<WPARAM>(BASKET_TRADECMD_ADD),
                  reinterpret_cast<LPARAM>(&unknown)),
        0);
    // The plain recording box is in use here, so the question for an unknown symbol gets no yes,
    // and the message returns 0 without a new row.
    EXPECT_EQ(Boxes().size(), 1u) << "asked, and not answered yes";
    EXPECT_EQ(m_pView->GetOrderCount(), 1);
}

TEST_F(ViewTradeMTest, ABasketFileKeepsOnlyTheOrdersTheServiceCanSendAndABadOneKeepsTheRows)
{
    ASSERT_EQ(m_session.Login(kAccount, "pw1234"), ZKP_LOGIN_OK);
    const CString strFolder = CViewTradeM::GetBasketFolder();
    ASSERT_FALSE(strFolder.IsEmpty());
    CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    ASSERT_NE(pService, nullptr);
    CString strName;
    // Orders in a basket file are matched to an account by its display name, so the test takes the
    // name the service gives its account of type 1 instead of assuming one.
    for (const TSAccountRecord& account : pService->GetAccounts())
        if (account.m_nType == 1)
            strName = account.GetDisplayName();
    ASSERT_FALSE(strName.IsEmpty());

    COrder mine = StockOrder(0, 2000);
    mine.m_strAccountName = strName;
    COrder other = StockOrder(1, 300);
    other.m_strAccountName = "Someone else";
    COrder unknown = mine;
    unknown.SetSymbol("NOSUCH.TW");
    COrder futures = mine;
    futures.m_nDeal = 1;
    // Each of the first three has its own reason to be dropped: the futures market kind, a symbol
    // that does not exist, and another account's name. Added last, the good order ends up on top.
    for (const COrder& order : {futures, unknown, other, mine})
        AddRow(order);
    const CString strPath = strFolder + "four.xml";
    ASSERT_TRUE(m_pView->SaveBasketFile(strPath));
    std::ifstream in(ZulNativePath(strPath));
    std::string strFirst;
    std::getline(in, strFirst);
    EXPECT_NE(strFirst.find("UTF-8"), std::string::npos) << "the declaration matches the bytes";

    // Loading replaces the rows: of the four on screen and in the file, only the one that can be
    // sent is left.
    ASSERT_TRUE(m_pView->LoadBasketFile(strPath));
    ASSERT_EQ(m_pView->GetOrderCount(), 1) << "another account, symbol or market is dropped";
    EXPECT_EQ(m_pView->GetOrderAt(0)->m_nQty, 2000);
    EXPECT_EQ(m_pView->GetOrderAt(0)->GetAccount(), kAccount);

    struct Case {
        const char* name;
        const char* text;
        BOOL bLoaded;
        int nRows;
    };
    // Kept in a named string because the case below holds only its c_str(), which must stay valid
    // through the loop.
    const std::string big5 = "<?xml version=\"1.0\" encoding=\"big5\"?><QvxOrdersFile><Orders><Order><Symbol>"
        + std::string(kSymbol) + "</Symbol><AccountName>" + std::string(strName)
        + "</AccountName></Order></Orders></QvxOrdersFile>";
    // For the two files that fail to load, the 1 is the row that was there before; for the big5
    // file it is the row just loaded.
    const Case cases[] = {
        {"not XML", "no basket here", FALSE, 1},
        {"another root", "<?xml version=\"1.0\"?><Layout><Orders><Order/></Orders></Layout>", FALSE, 1},
        {"declared big5", big5.c_str(), TRUE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString strCase = strFolder + "case.xml";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is loaded.
        std::ofstream(ZulNativePath(strCase)) << c.text;
        EXPECT_EQ(m_pView->LoadBasketFile(strCase), c.bLoaded);
        EXPECT_EQ(m_pView->GetOrderCount(), c.nRows);
    }
    EXPECT_FALSE(m_pView->LoadBasketFile(strFolder + "missing.xml"));
    EXPECT_EQ(m_pView->GetOrderCount(), 1);
}

TEST_F(ViewTradeMTest, TheWorkspaceLayoutKeepsTheKeepOrdersBoxAndTheRows)
{
    ASSERT_EQ(m_session.Login(kAccount, "pw1234"), ZKP_LOGIN_OK);
    CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    ASSERT_NE(pService, nullptr);
    COrder order = StockOrder(0, 3000);
    for (const TSAccountRecord& account : pService->GetAccounts())
        if (account.m_nType == 1)
            order.m_strAccountName = account.GetDisplayName();
    AddRow(order);
    m_pView->SetKeepOrders(TRUE);
    // FALSE makes the exchange object write and TRUE below makes it read. ExchangeLayout runs in
    // both directions, and OnBeforeExchange has to come first in either.
    CXTPPropExchangeXMLNode store(FALSE, pugi::xml_node(), "Layout");
    store.OnBeforeExchange();
    m_pView->ExchangeLayout(&store);

    // A second, empty basket takes the layout, so whatever it holds afterwards can only have come
    // from the stored XML.
    auto* pOther = new CViewTradeM;
    ASSERT_TRUE(pOther->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 600, 300), &m_host, 0xE901));
    CXTPPropExchangeXMLNode load(TRUE, pugi::xml_node(), "Layout");
    ASSERT_TRUE(load.LoadFromString(store.GetXML()));
    load.OnBeforeExchange();
    pOther->ExchangeLayout(&load);
    EXPECT_TRUE(pOther->IsKeepOrders());
    ASSERT_EQ(pOther->GetOrderCount(), 1);
    EXPECT_EQ(pOther->GetOrderAt(0)->m_nQty, 3000);
    pOther->OnTradeConnChanged(DealMgr()->GetActServiceTSID(), FALSE);
    EXPECT_EQ(pOther->GetOrderCount(), 0) << "a disconnection empties the basket";
    pOther->DestroyWindow();
}

TEST_F(ViewTradeMTest, TheBarAddsItsOrderAsARowAndTheButtonsSitBelowIt)
{
    ASSERT_EQ(m_session.Login(kAccount, "pw1234"), ZKP_LOGIN_OK);
    // Reports the service as connected before the bar's mode and deal type are read.
    m_pView->OnTradeConnChanged(DealMgr()->GetActServiceTSID(), TRUE);
    CTradeBar* pBar = m_pView->GetTradeBar();
    ASSERT_TRUE(m_pView->HasBar());
    EXPECT_EQ(pBar->GetBarMode(), 1);
    EXPECT_EQ(pBar->GetDealType(), 0);
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    ASSERT_GT(rcBar.Height(), 0);
    for (UINT nID : {BASKET_SELECTALL_ID, BASKET_SEND_ID, BASKET_KEEPORDER_ID}) {
        SCOPED_TRACE(nID);
        CRect rc;
        m_pView->GetDlgItem(nID)->GetWindowRect(&rc);
        // Both rectangles are in screen coordinates; the controls must start at or below the bar's
        // lower edge, or the bar would cover them.
        EXPECT_GE(rc.top, rcBar.bottom) << "moved down by the bar's height";
    }
    CRect rcGrid;
    m_pView->GetReport()->GetWindowRect(&rcGrid);
    EXPECT_GE(rcGrid.top, rcBar.bottom);

    COrder typed = StockOrder(0, 1000, 'B', 550);
    // Fills the bar's page with the order, so that its send button below has something to act on.
    ASSERT_TRUE(m_pView->ShowOrder(&typed));
    CWnd* pPage = pBar->GetActiveTradeDlg();
    ASSERT_NE(pPage->GetSafeHwnd(), nullptr);
    MU_WINDOW_CALLS calls = {AnswerYes, nullptr, nullptr};
    muSetWindowCalls(&calls);
    CBrokerSimTradeSession::Boxes().clear();
    // Presses the send button of the page inside the bar, not the basket's own.
    pPage->SendMessage(WM_COMMAND, MAKEWPARAM(MUT_STOCKPAGE_SEND, BN_CLICKED), 0);
    ASSERT_EQ(m_pView->GetOrderCount(), 1) << "mode 1 adds instead of sending";
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty()) << "one lot passes the volume check unasked";
    EXPECT_EQ(std::string(m_pView->GetOrderAt(0)->m_strSymbol), kSymbol);
    EXPECT_EQ(m_pView->GetOrderAt(0)->m_nQty, 1000);
    EXPECT_EQ(m_pView->GetOrderAt(0)->m_nBS, 'B');
    EXPECT_TRUE(m_session.Sim().GetDeskOrders(kAccount).empty());
}

// The service's settings: credit orders take the full set of order types,
// and Hong Kong orders may take the market price.
class ViewTradeMSettingsTest : public ViewTradeMTest {
protected:
    std::string ServiceValues() const override
    {
        return "CreditSetting=1:2\nPriceSetting=1:1:1\nOffSets=2:0:1:2;1:0:1:2:7\n";
    }
};

TEST_F(ViewTradeMTest, TheOrderTypesFollowTheAccountsCreditAndTheServicesCreditSetting)
{
    // The argument is the account's credit state: 0 leaves order type 0 as the only choice, and 1
    // opens the credit types that the service's settings allow.
    m_pView->RefillOrderTypeColumn(0);
    EXPECT_EQ(OrderTypeChoices(), std::vector<DWORD_PTR>({0}));
    m_pView->RefillOrderTypeColumn(1);
    EXPECT_EQ(OrderTypeChoices(), std::vector<DWORD_PTR>({0, 5, 6})) << "a service that sets no credit kind";
}

TEST_F(ViewTradeMSettingsTest, TheOrderTypesFollowTheAccountsCreditAndTheServicesCreditSetting)
{
    m_pView->RefillOrderTypeColumn(0);
    EXPECT_EQ(OrderTypeChoices(), std::vector<DWORD_PTR>({0}));
    // The same call as in the test without settings, which gave 0, 5 and 6; the service's
    // CreditSetting alone makes the difference.
    m_pView->RefillOrderTypeColumn(1);
    EXPECT_EQ(OrderTypeChoices(), std::vector<DWORD_PTR>({0, 1, 2, 3, 4}));
}

TEST_F(ViewTradeMTest, AFuturesRowOffersThePositionEffectsOfItsService)
{
    EXPECT_EQ(PositionEffectChoices(), std::vector<DWORD_PTR>({0, 1, 2, 3})) << "a service that names none";
}

TEST_F(ViewTradeMSettingsTest, AFuturesRowOffersThePositionEffectsOfItsService)
{
    // The row's market kind is 1, so the entry "1:0:1:2:7" applies: after the leading market
    // number come 0, 1, 2 and 7, and 7 is not offered. Without settings the list is 0 to 3.
    EXPECT_EQ(PositionEffectChoices(), std::vector<DWORD_PTR>({0, 1, 2})) << "its market's entry, without 7";
}

TEST_F(ViewTradeMTest, AServiceThatDoesNotOfferTheHongKongMarketPriceLeavesThePriceWithoutChoices)
{
    CViewTradeM* pHK = CreateHKBasket();
    EXPECT_EQ(pHK->GetReport()->GetColumns()->Find(BASKET_COL_PRICE)->GetEditOptions()->GetConstraints()->GetCount(), 0);
    COrder order = StockOrder(0, 1000, 'B', 551.3);
    order.m_nDeal = 4;
    // With this entry kind the row could offer price kinds, but only if the service allows them;
    // the settings fixture's Hong Kong test adds the same row and does get the buttons.
    order.m_dwEntryKind = MUT_EK_AUCTION;
    ASSERT_TRUE(pHK->AddOrderRow(new COrder(order)));
    EXPECT_EQ(dynamic_cast<CMutRecItemComboSpinButton*>(pHK->GetRecordAt(0)->GetItem(kHKMarketPriceItem)), nullptr)
        << "a market-ordered row's price has no price-kind buttons";
    pHK->DestroyWindow();
}

TEST_F(ViewTradeMTest, AClickedCellsPickerIsTheKindItsRowsMarketWants)
{
    struct Case {
        int nDeal;
        int nTradeType;
        int nVolumeKind;
        int nPriceKind;
    };
    // -1: no picker.
    const Case cases[] = {
        {0, 0, 0, 0},
        {0, 1, 1, 1},
        {1, 0, 2, 2},
        {2, 0, 4, 4},
        {3, 0, 4, -1},
        {4, 0, 6, 6},
        {5, 0, 9, 7},
        {6, 0, 255, 255},
        {0, 0, 0, 0},
    };
    CXTPReportColumns* pColumns = m_pView->GetReport()->GetColumns();
    // Asks the column for its picker, since the picker belongs to the column and not to a row. A
    // click on a cell therefore has to switch it to the kind that row's market needs.
    auto kindOf = [pColumns](int nItem) {
        CMutPicker* pPicker = static_cast<CMutReportCol*>(pColumns->Find(nItem))->GetPicker();
        return pPicker != nullptr ? pPicker->GetPickerType() : -1;
    };
    // Before any click both columns start with kind 0.
    EXPECT_EQ(kindOf(BASKET_COL_QUANTITY), 0);
    EXPECT_EQ(kindOf(BASKET_COL_PRICE), 0);
    // The rows are added to one basket without clearing it, so each case also proves the switch
    // from the kind left by the one before. The last case repeats the first to show that the way
    // back from 255 works too.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "market kind " << c.nDeal << ", trade type " << c.nTradeType);
        COrder order = StockOrder(c.nTradeType, 1000);
        order.m_nDeal = c.nDeal;
        CXTPReportRecord* pRecord = AddRow(order);
        m_pView->OnGridClick(pRecord, BASKET_COL_QUANTITY);
        m_pView->OnGridClick(pRecord, BASKET_COL_PRICE);
        EXPECT_EQ(kindOf(BASKET_COL_QUANTITY), c.nVolumeKind);
        EXPECT_EQ(kindOf(BASKET_COL_PRICE), c.nPriceKind);
        CMutPicker* pPicker = static_cast<CMutReportCol*>(pColumns->Find(BASKET_COL_QUANTITY))->GetPicker();
        // Holds for the quantity column in every case; the price column may have no picker, as for
        // market kind 3.
        ASSERT_NE(pPicker, nullptr);
        // The picker must report to the grid, which is where the cell being edited lives.
        EXPECT_EQ(pPicker->GetNotifyWnd(), m_pView->GetReport());
    }
}

TEST_F(ViewTradeMSettingsTest, AHongKongBasketOffersTheMarketPriceAndTogglesItPerRow)
{
    CViewTradeM* pHK = CreateHKBasket();
    ASSERT_NE(pHK, nullptr);
    CXTPReportColumns* pColumns = pHK->GetReport()->GetColumns();
    struct Shown {
        int nItem;
        BOOL bVisible;
    };
    // The trade manager's defaults do not mark rows for price type 5.
    for (const Shown& c : {Shown {BASKET_COL_TRADETYPE, FALSE}, Shown {BASKET_COL_ORDERTYPE, FALSE},
             Shown {BASKET_COL_TEXT1, TRUE}, Shown {BASKET_COL_TEXT2, TRUE}, Shown {BASKET_COL_CHECK2, FALSE}}) {
        SCOPED_TRACE(c.nItem);
        EXPECT_EQ(pColumns->Find(c.nItem)->IsVisible(), c.bVisible);
    }
    CXTPReportRecordItemConstraints* pChoices = pColumns->Find(BASKET_COL_PRICE)->GetEditOptions()->GetConstraints();
    ASSERT_EQ(pChoices->GetCount(), 1);
    EXPECT_EQ(pChoices->GetAt(0)->m_dwData, 4u);

    COrder order = StockOrder(0, 1000, 'B', 551.3);
    order.m_nDeal = 4;
    // The row works on this very object, so the test can follow the changes through the pointer it
    // keeps.
    auto* pOrder = new COrder(order);
    ASSERT_TRUE(pHK->AddOrderRow(pOrder));
    CXTPReportRecord* pRecord = pHK->GetRecordAt(0);
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(BASKET_COL_PRICE));
    ASSERT_NE(pPrice, nullptr);
    // Sets only the cell's option; OnCellChoice then has to bring the order's price type to 4 and
    // returns 1 once it has handled the choice.
    pPrice->SetOption(4);
    EXPECT_EQ(pHK->OnCellChoice(pRecord, BASKET_COL_PRICE), 1);
    EXPECT_EQ(pOrder->m_nPriceType, 4);
    EXPECT_EQ(pPrice->GetOption(), 4);

    // Switching the market price off brings back option 0 and needs a real price again. It comes
    // from the current quote, not from the 551.3 the order began with.
    pHK->ToggleHKMarketPrice(pRecord, FALSE);
    EXPECT_EQ(pPrice->GetOption(), 0);
    CStockKey* pKey = StockMgr()->GetPoolStockKey(kSymbol);
    ASSERT_NE(pKey, nullptr);
    EXPECT_EQ(pOrder->m_dPrice, COrder::FitPriceHK(COrderUtil::GetFitPrice(pKey, 'B')))
        << "the side's best quote on the spread table";
    EXPECT_EQ(pPrice->GetNumber(), pOrder->m_dPrice);
    EXPECT_EQ(pHK->OnCellChoice(pRecord, BASKET_COL_CHECK2), 0) << "no price type 5 without the default";

    // Kinds 3 and 4 are kept, while 7 and -1 fall back to 0; the order and the cell must end up
    // with the same value.
    for (const auto& [nKind, nStored] : {std::pair {3, 3}, std::pair {4, 4}, std::pair {7, 0}, std::pair {-1, 0}}) {
        SCOPED_TRACE(nKind);
        pHK->SetPriceTypeEx(pRecord, BASKET_COL_PRICE, nKind);
        EXPECT_EQ(pOrder->m_nPriceType, nStored);
        EXPECT_EQ(pPrice->GetOption(), nStored);
    }
    order.m_dwEntryKind = MUT_EK_AUCTION;
    ASSERT_TRUE(pHK->AddOrderRow(new COrder(order)));
    // Row 0 is the one just added. The price sits in another item than BASKET_COL_PRICE here,
    // because a row with this entry kind has its own layout.
    EXPECT_NE(dynamic_cast<CMutRecItemComboSpinButton*>(pHK->GetRecordAt(0)->GetItem(kHKMarketPriceItem)), nullptr)
        << "a market-ordered row offers the price kinds";
    pHK->DestroyWindow();
}

}
