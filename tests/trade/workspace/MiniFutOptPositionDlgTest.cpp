// The quote pane's small positions dialog in the quick report pane, over the
// simulated market and the brokerage test service's book: the starting
// positions as its rows, the closing order a quantity click makes, the kind
// filter, and a logout emptying it.
#include "trade/workspace/MiniFutOptPositionDlg.h"
#include "trade/workspace/MiniHKHoldingDlg.h"
#include "trade/workspace/MiniHoldingDlg.h"

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "modesettings/QuickReportLayoutPage.h"
#include "panes/QuickReportPaneWnd.h"
#include "panes/reports/QuickReportModeData.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "trade/records/ModeViewFutOptOIRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include "platform/user/ModalResponder.h"

#include "tests/trade/workspace/QuickReportPaneFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Opens the pane over the host window of the holding fixture, whose session supplies the book.
// Tests that need rows log in before OpenPane, because the new page queries by itself; the
// MakeOrder, ScaledSpread and MatchesKind tests call static functions and open no pane.
class MiniFutOptPositionDlgTest : public CHoldingViewTest {
protected:
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        // Puts the simulated market at ten hours into a day within the month of FITX202406, so
        // that this contract and FITX202407 are the near and the next month.
        m_session.Sim().Market().SetClock(SimUtcMillis(20240614, 10 * 3600000LL), 0);
    }
    // The pane is a child of the host, so it is destroyed before the base fixture cleans up. A
    // test that closes the pane itself must set m_pPane to null, or it would be destroyed twice.
    void TearDown() override
    {
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        CHoldingViewTest::TearDown();
    }
    // A quick report pane of that layout over the host, set up as a page
    // sets its panes up.
    CMiniFutOptPositionDlg* OpenPane(int nLayout = QUICKREPORT_LAYOUT_POSITIONS)
    {
        EXPECT_EQ(CPaneWnd::GetPaneWndClass(15), RUNTIME_CLASS(CQuickReportPaneWnd)) << "mode 15 is the quick report pane";
        m_pPane = new CTestQuickReportPane;
        // Chosen before Create and InitialUpdate, so that the first pages already follow this
        // layout.
        m_pPane->m_data.SetLayout(nLayout);
        EXPECT_TRUE(m_pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 1));
        m_pPane->InitialUpdate();
        // With a layout that shows another dialog, the caller looks for that dialog through
        // FindView and leaves this result alone; the settings test sees no window behind it under
        // layout 5.
        return m_pPane->GetPositionsPage();
    }
    // Two contracts at 17000, with type and side from the caller. m_nOpenClose stays as the
    // constructor leaves it, and the click test compares against that value.
    static COrder Position(int nType, char cSide)
    {
        COrder order;
        order.SetSymbol("FITX202406.TF");
        order.SetTradeType(nType);
        order.SetSide(cSide);
        order.SetQuantity(2);
        order.m_dPrice = 17000;
        return order;
    }

    CTestQuickReportPane* m_pPane = nullptr;
};

TEST_F(MiniFutOptPositionDlgTest, ThePaneShowsTheAccountsPositionsAndALogoutEmptiesIt)
{
    LogIn();
    CMiniFutOptPositionDlg* pDlg = OpenPane();
    ASSERT_NE(pDlg->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_pPane->GetActivePage(), pDlg);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    CRect rcPage;
    pDlg->GetWindowRect(&rcPage);
    EXPECT_EQ(rcPage.Size(), CSize(400, 300)) << "the page fills the pane";
    ASSERT_NE(pDlg->GetAccount(), nullptr);
    EXPECT_TRUE(pDlg->GetAccount()->m_nType == 0 || pDlg->GetAccount()->m_nType == 2);
    ASSERT_TRUE(WaitForRows(pDlg->GetReport(), 4)) << "the pane's query lists the starting book";

    // These three single positions and one spread make up the four rows. The spread is looked up
    // separately below.
    struct {
        const char* product;
        const char* side;
        int nQty;
    } expected[] = {{"FITX", "B", 2}, {"FIMTX", "S", 1}, {"TXO", "B", 3}};
    CXTPReportRecords* pRecords = pDlg->GetReport()->GetRecords();
    for (const auto& position : expected) {
        CModeViewFutOptOIRec* pFound = nullptr;
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            auto* pRow = dynamic_cast<CModeViewFutOptOIRec*>(pRecords->GetAt(i));
            // An empty second symbol leaves out the spread. The symbol must begin with the product
            // and go on with something other than a letter: FITX202406.TF has '2' at index 4 and
            // counts as FITX, while a longer product code beginning with the same letters does
            // not. The cast to unsigned char is needed because isalpha is undefined for negative
            // values.
            if (pRow != nullptr && pRow->GetOrder()->GetSymbol2().IsEmpty()
                && pRow->GetOrder()->GetSymbol().Find(position.product) == 0
                && !isalpha(static_cast<unsigned char>(pRow->GetOrder()->GetSymbol()[strlen(position.product)])))
                pFound = pRow;
        }
        ASSERT_NE(pFound, nullptr) << position.product;
        EXPECT_EQ(pFound->GetOrder()->GetSide(), position.side[0]) << position.product;
        EXPECT_EQ(pFound->GetOrder()->GetQuantity(), position.nQty) << position.product;
        EXPECT_EQ(pFound->GetItem(MODEOI_COL_QTY)->GetCaption(nullptr), CString(std::to_string(position.nQty).c_str()));
    }

    // The spread's compact leg row: the sold second month.
    CModeViewFutOptOIRec* pSpread = nullptr;
    for (int i = 0; i < pRecords->GetCount(); ++i)
        if (auto* pRow = dynamic_cast<CModeViewFutOptOIRec*>(pRecords->GetAt(i)); !pRow->GetOrder()->GetSymbol2().IsEmpty())
            pSpread = pRow;
    ASSERT_NE(pSpread, nullptr);
    // The second leg hangs below the spread as a child record, so the spread counts as one row in
    // the totals.
    ASSERT_EQ(pSpread->GetChilds()->GetCount(), 1);
    EXPECT_EQ(pSpread->GetChilds()->GetAt(0)->GetItem(MODEOI_COL_SIDE)->GetCaption(nullptr),
        CStrUtil::LoadResourceString(37144));

    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "trade/quick-report-positions");

    // Each kind shows the last result again at once, with no new request.
    CMenuDropButton* pKind = pDlg->GetKindButton();
    ASSERT_NE(pKind, nullptr);
    EXPECT_EQ(pKind->GetItemCount(), 5);
    // The row counts follow from the book. Futures (5) list FITX, FIMTX and the spread, which
    // makes 3; options (6) list TXO; future combinations (10) list the spread; and 7 lists 3 + 1 =
    // 4. Ending on 7 leaves the full list for the logout check.
    struct {
        int nKind;
        int nRows;
        const char* caption;
    } kinds[] = {{5, 3, "期貨"}, {6, 1, "選擇權"}, {10, 1, "期貨組合"}, {7, 4, "全部"}};
    for (const auto& k : kinds) {
        UINT nFlags = 0;
        {
            // The click opens a modal menu, so the answer has to be in place before the command is
            // sent. The chosen kind is returned as the menu's result, which fits the TPM_RETURNCMD
            // flag checked below. nFlags starts at 0, so a menu that did not open fails that
            // check, and the inner block removes the responder afterwards.
            CScopedModalResponder choose([&](const CModalRequest& request, INT_PTR* pResult) {
                nFlags = request.style;
                *pResult = k.nKind;
                return request.kind == ZUL_MODAL_MENU;
            });
            pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(MINIOI_KIND_ID, BN_CLICKED), reinterpret_cast<LPARAM>(pKind->m_hWnd));
        }
        EXPECT_EQ(nFlags & (TPM_RETURNCMD | TPM_NONOTIFY), static_cast<UINT>(TPM_RETURNCMD | TPM_NONOTIFY)) << k.nKind;
        EXPECT_EQ(pDlg->GetKind(), k.nKind);
        EXPECT_EQ(pRecords->GetCount(), k.nRows) << k.nKind;
        CString strCaption;
        pKind->GetWindowText(strCaption);
        EXPECT_EQ(strCaption, CString(k.caption)) << k.nKind;
    }

    // The logout is acted out by changing the connection state and telling the dialog directly.
    // Rows, account and combo box must be empty when RefreshByConnection returns, since nothing is
    // pumped in between.
    DealMgr()->SetConnState(0, DealMgr()->GetActServiceTSID());
    pDlg->RefreshByConnection();
    EXPECT_EQ(pRecords->GetCount(), 0);
    EXPECT_EQ(pDlg->GetAccount(), nullptr);
    EXPECT_EQ(pDlg->GetAccountCombo()->GetCount(), 0);
}

// The settings sheet's layout radios choose the page: OK with another layout
// makes the pages anew, Cancel or the same layout changes nothing.
TEST_F(MiniFutOptPositionDlgTest, TheSettingsLayoutChoosesThePaneShown)
{
    LogIn();
    OpenPane(3);
    CMiniHoldingDlg* pHoldings = m_pPane->FindView<CMiniHoldingDlg>();
    ASSERT_NE(pHoldings, nullptr);
    EXPECT_EQ(m_pPane->GetActivePage(), pHoldings) << "layout 3 shows the holdings dialog";
    // Opens the sheet, picks a layout, presses the given button and returns the layout that was
    // checked on opening, or -1 if none was. The sheet is modal, so the command returns after the
    // second lambda has closed it.
    auto choose = [&](int nLayout, INT_PTR nButton) {
        zultest::CDialogRun run;
        int nShown = -1;
        run.Run([&] { return m_pPane->SendMessage(WM_COMMAND, QUICKREPORT_CMD_SETTINGS, 0); },
            [&](HWND hSheet) {
                HWND hPage = reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                const int nFirst = CQuickReportLayoutPage::FIRST_LAYOUT_ID;
                for (int i = 0; i < CQuickReportModeData::LAYOUT_COUNT; ++i) {
                    HWND hRadio = ::GetDlgItem(hPage, nFirst + i);
                    ASSERT_NE(hRadio, nullptr);
                    // The mark is read before it is cleared. With the whole group cleared, the
                    // click that follows leaves just the wanted radio checked.
                    if (::SendMessage(hRadio, BM_GETCHECK, 0, 0) == BST_CHECKED)
                        nShown = i;
                    ::SendMessage(hRadio, BM_SETCHECK, BST_UNCHECKED, 0);
                }
                ::SendMessage(::GetDlgItem(hPage, nFirst + nLayout), BM_CLICK, 0, 0);
                ::SendMessage(hSheet, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
            });
        EXPECT_EQ(run.m_nDialogs, 1);
        return nShown;
    };
    EXPECT_EQ(choose(QUICKREPORT_LAYOUT_POSITIONS, IDCANCEL), 3) << "the list starts at the pane's layout";
    EXPECT_EQ(m_pPane->m_data.GetLayout(), 3);
    EXPECT_EQ(m_pPane->GetActivePage(), pHoldings);

    choose(QUICKREPORT_LAYOUT_POSITIONS, IDOK);
    EXPECT_EQ(m_pPane->m_data.GetLayout(), QUICKREPORT_LAYOUT_POSITIONS);
    // Fetched after the OK, because the pages have been made anew; pHoldings belongs to the old
    // set and is not used from here on.
    CMiniFutOptPositionDlg* pDlg = m_pPane->GetPositionsPage();
    ASSERT_NE(m_pPane->GetActivePage(), nullptr);
    EXPECT_EQ(m_pPane->GetActivePage(), pDlg);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    CRect rcPage;
    pDlg->GetWindowRect(&rcPage);
    EXPECT_EQ(rcPage.Size(), CSize(400, 300));
    EXPECT_TRUE(WaitForRows(pDlg->GetReport(), 4)) << "the new page queries";

    // The return value shows that the sheet opened on the layout stored by the previous OK.
    // Pressing OK without a change must keep the very same page object, and with it the rows
    // already loaded.
    EXPECT_EQ(choose(QUICKREPORT_LAYOUT_POSITIONS, IDOK), QUICKREPORT_LAYOUT_POSITIONS);
    EXPECT_EQ(m_pPane->GetPositionsPage(), pDlg) << "the same layout keeps the page";
    choose(5, IDOK);
    EXPECT_EQ(m_pPane->m_data.GetLayout(), 5);
    ASSERT_NE(m_pPane->FindView<CMiniHKHoldingDlg>(), nullptr);
    EXPECT_EQ(m_pPane->GetActivePage(), m_pPane->FindView<CMiniHKHoldingDlg>());
    EXPECT_EQ(m_pPane->GetPositionsPage()->GetSafeHwnd(), nullptr);
}

// A query the user asks for is told to the other account windows through
// the trade side's stock manager; an automatic one is not, and the dialog
// does not answer its own notice with another query.
TEST_F(MiniFutOptPositionDlgTest, AQueryTheUserAsksForIsToldToTheOtherAccountWindows)
{
    // The stock manager's window, as the frame manager makes it at start.
    ASSERT_TRUE(StockMgr()->Create(nullptr, 0));
    LogIn();
    CMiniFutOptPositionDlg* pDlg = OpenPane();
    ASSERT_TRUE(WaitForRows(pDlg->GetReport(), 4));
    CAccountNoticeProbe probe;
    // A hidden window of one pixel that plays another account window. Registered with the stock
    // manager, it records the two message parameters of each notice as a pair.
    ASSERT_TRUE(probe.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    StockMgr()->AddNotifyWnd(probe.GetSafeHwnd());

    pDlg->SendMessage(WM_MU_REFRESH, 0, 0);
    ASSERT_TRUE(WaitForRows(pDlg->GetReport(), 4));
    // Pumping gives a posted notice time to arrive; without it the empty list would prove nothing.
    PumpUntilIdle();
    EXPECT_TRUE(probe.m_notices.empty()) << "an automatic query tells no one";

    CWnd* pQuery = pDlg->GetDlgItem(MINIOI_QUERY_ID);
    ASSERT_NE(pQuery, nullptr);
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(MINIOI_QUERY_ID, BN_CLICKED), reinterpret_cast<LPARAM>(pQuery->m_hWnd));
    ASSERT_TRUE(WaitForRows(pDlg->GetReport(), 4));
    PumpUntilIdle();
    ASSERT_EQ(probe.m_notices.size(), 1u);
    // The first value is the window that asked, which lets a receiver tell its own notice from
    // that of another window.
    EXPECT_EQ(probe.m_notices[0].first, reinterpret_cast<WPARAM>(pDlg->GetSafeHwnd()));
    EXPECT_EQ(probe.m_notices[0].second, 2);
    EXPECT_FALSE(pDlg->IsQueryPending() && !pQuery->IsWindowEnabled()) << "its own notice starts no query";
    // The probe and the pane are closed while the stock manager still exists, and it is ended
    // last. Clearing m_pPane keeps TearDown from destroying the pane again.
    probe.DestroyWindow();
    m_pPane->DestroyWindow();
    m_pPane = nullptr;
    StockMgr()->Fini();
}

TEST_F(MiniFutOptPositionDlgTest, AQuantityClickClosesASingleLegPositionAndOtherCellsHandItOverAsItIs)
{
    // A click on the quantity of a single position makes the closing order: a long future 'B' of 2
    // at 17000 becomes 'S' with open/close 1, still 2 at 17000. A position without a side gives
    // 'N'. Other cells, and a spread without quotes, pass the position on as it is.
    struct {
        const char* name;
        int nType;
        char cSide;
        int nItem;
        char cOrderSide;
        // -1: the position's own.
        int nOpenClose;
    } cases[] = {
        {"long future, quantity", 5, 'B', MODEOI_COL_QTY, 'S', 1},
        {"short option, quantity", 6, 'S', MODEOI_COL_QTY, 'B', 1},
        {"no side, quantity", 7, ' ', MODEOI_COL_QTY, 'N', 1},
        {"long future, symbol", 5, 'B', MODEOI_COL_SYMBOL, 'B',-1},
        {"long future, side", 5, 'B', MODEOI_COL_SIDE, 'B',-1},
        {"spread without a quote, quantity", 10, 'B', MODEOI_COL_QTY, 'B',-1},
    };
    for (const auto& c : cases) {
        const COrder position = Position(c.nType, c.cSide);
        const COrder order = CMiniFutOptPositionDlg::MakeOrder(position, c.nItem, nullptr, nullptr);
        EXPECT_EQ(order.m_nBS, c.cOrderSide) << c.name;
        EXPECT_EQ(order.m_nOpenClose, c.nOpenClose < 0 ? position.m_nOpenClose : c.nOpenClose) << c.name;
        EXPECT_EQ(order.m_dPrice, 17000) << c.name << ": without a quote the price stays";
        EXPECT_EQ(order.GetQuantity(), 2) << c.name;
    }
}

TEST_F(MiniFutOptPositionDlgTest, AQuantityClickClosesBothLegsOfASpreadAtTheirQuotesSpread)
{
    CStockkeyPoolMgr keys(0);
    keys.Init("");
    const DWORD nList = keys.AddQuoteListWithData("FITX202406.TF,FITX202407.TF", TRUE, FALSE, TRUE);
    ASSERT_NE(nList, 0u);
    CStockKey* pNear = keys.GetPoolStockKey("FITX202406.TF");
    CStockKey* pNext = keys.GetPoolStockKey("FITX202407.TF");
    ASSERT_NE(pNear, nullptr);
    ASSERT_NE(pNext, nullptr);
    // The near month is bought and the next month sold, so closing turns both legs round: 'S' for
    // the first, 'B' for the second.
    COrder spread = Position(10, 'B');
    spread.m_nDeal = 6;
    spread.SetSymbol2("FITX202407.TF");
    spread.m_nLegBS = 'S';

    const COrder order = CMiniFutOptPositionDlg::MakeOrder(spread, MODEOI_COL_QTY, pNear, pNext);
    EXPECT_EQ(order.m_cSide1, 'S');
    EXPECT_EQ(order.m_cSide2, 'B');
    EXPECT_EQ(order.m_nOpenClose, 1);
    // Each leg is priced for the side it closes with. The spread is the bought leg less the sold
    // one, so a near month at 17000 and a next month at 17040 would give 40.
    const double dNear = COrderUtil::GetFitPrice(pNear, 'S');
    const double dNext = COrderUtil::GetFitPrice(pNext, 'B');
    ASSERT_GT(dNear, 0) << "the market quotes the near month";
    ASSERT_GT(dNext, 0) << "the market quotes the next month";
    EXPECT_DOUBLE_EQ(order.m_dPrice, dNext - dNear);
    // One quote alone gives 0 and not the old price, unlike the earlier spread case with neither
    // quote and no second symbol, which keeps 17000.
    EXPECT_EQ(CMiniFutOptPositionDlg::MakeOrder(spread, MODEOI_COL_QTY, pNear, nullptr).m_dPrice, 0)
        << "a missing second quote gives no spread";
    EXPECT_EQ(CMiniFutOptPositionDlg::MakeOrder(spread, MODEOI_COL_SYMBOL, pNear, pNext).m_dPrice, 17000);
    keys.RemoveQuoteListWithData(nList);
}

TEST_F(MiniFutOptPositionDlgTest, AnOptionCombinationsLegPricesAreBroughtToOneDecimalCount)
{
    // The prices are whole numbers with their own decimal counts. In the first case 15 with one
    // decimal is 1.5, or 150 at two decimals; legs on the same side add up, 150 + 25 = 175, which
    // is 1.75. On different sides the first is taken from the second, so 25 - 150 = -125 gives
    // -1.25, and swapping the legs turns the sign.
    struct {
        long nPrice1;
        int nDecimals1;
        long nPrice2;
        int nDecimals2;
        BOOL bSame;
        double dSpread;
    } cases[] = {
        {15, 1, 25, 2, TRUE, 1.75},
        {15, 1, 25, 2, FALSE, -1.25},
        {25, 2, 15, 1, FALSE, 1.25},
        {3, 0, 7, 0, FALSE, 4},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(
            CMiniFutOptPositionDlg::ScaledSpread(c.nPrice1, c.nDecimals1, c.nPrice2, c.nDecimals2, c.bSame), c.dSpread)
            << c.nPrice1 << "/" << c.nPrice2 << " " << c.bSame;
    EXPECT_EQ(CMiniFutOptPositionDlg::ScaledSpread(nullptr, nullptr, 'B', 'S'), 0);
}

TEST_F(MiniFutOptPositionDlgTest, EachKindListsItsTradeTypesAndTheirLegs)
{
    // Kind 7 takes in the types tried here, 5 adds the future combination 10 to plain futures, and
    // 6 adds type 8 to plain options. The leg count belongs to the kind and not to the match: kind
    // 10 reports 2 legs even when type 5 is turned away.
    struct {
        int nKind;
        int nType;
        bool bShown;
        int nLegs;
    } cases[] = {
        {7, 5, true, 1}, {7, 8, true, 1}, {7, 10, true, 1},
        {6, 6, true, 1}, {6, 8, true, 1}, {6, 5, false, 1},
        {5, 5, true, 1}, {5, 10, true, 1}, {5, 8, false, 1},
        {8, 8, true, 2}, {10, 10, true, 2}, {10, 5, false, 2}, {9, 9, true, 0},
    };
    for (const auto& c : cases) {
        // Starts at -1, which no case expects, so a call that leaves the count unset is noticed.
        int nLegs = -1;
        EXPECT_EQ(CMiniFutOptPositionDlg::MatchesKind(c.nKind, c.nType, &nLegs) != FALSE, c.bShown)
            << c.nKind << "/" << c.nType;
        EXPECT_EQ(nLegs, c.nLegs) << c.nKind;
    }
}

}
