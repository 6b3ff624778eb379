// The custom trade panel over the simulated market: the order summary's
// sums by side and state, open positions, the recent-symbol list, the quote
// table of the symbol, and the match alert.
#include "trade/quicktrade/CustomTradeWnd.h"

#include "outside/muTrade/Order.h"
#include "tests/trade/quicktrade/QuickTradeDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Also the contract the panel is expected to put first among its defaults.
const char kSymbol[] = "FITX202406.TF";

// Holds a panel made on the desktop's parent window, narrow and tall, and builds the orders to
// feed it.
class CustomTradeWndTest : public CQuickTradeDesktop {
protected:
    void SetUp() override
    {
        CQuickTradeDesktop::SetUp();
        ASSERT_TRUE(m_panel.Create(&m_parent, 1));
        m_panel.MoveWindow(0, 0, 170, 560);
    }
    // The panel is destroyed before the base class takes down what it stands on.
    void TearDown() override
    {
        m_panel.DestroyWindow();
        CQuickTradeDesktop::TearDown();
    }

    COrder* Add(std::vector<std::unique_ptr<COrder>>& orders, char cSide, int nQty, int nMatched, int nCancelled,
        int nStatus = 0)
    {
        // The vector owns the orders, and the lists given to the panel hold bare pointers. With
        // unique_ptr an order's address stays the same when the vector grows, so the pointer
        // returned here remains valid until the vector goes.
        orders.push_back(std::make_unique<COrder>());
        COrder* pOrder = orders.back().get();
        pOrder->SetSide(cSide);
        pOrder->SetQuantity(nQty);
        pOrder->m_nMatchQty = nMatched;
        pOrder->m_nCancelQty = nCancelled;
        pOrder->m_nStatusCode = nStatus;
        return pOrder;
    }

    CCustomTradeWnd m_panel;
};

} // namespace

TEST_F(CustomTradeWndTest, TheSummarySumsEachSideByState)
{
    // Before a list is set the cells read "--", which differs from the "0" an empty list gives
    // further down.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(m_panel.GetSummaryText(r, 1), "--");
    std::vector<std::unique_ptr<COrder>> orders;
    // Buys: ordered 5 + 3 = 8, cancelled 1, matched 2. Outstanding is 5 - 2 - 1 = 2, since the
    // refused order of 3 counts as failed and not as outstanding. The order with side X must be
    // added to neither column, or 9 would show up in the sums.
    Add(orders, 'B', 5, 2, 1);
    Add(orders, 'B', 3, 0, 0, 90);
    Add(orders, 'S', 4, 4, 0);
    Add(orders, 'X', 9, 9, 0);
    CPtrArray list;
    for (auto& pOrder : orders)
        list.Add(pOrder.get());
    ASSERT_TRUE(m_panel.SetOrders(&list));
    // Ordered, cancelled, outstanding, matched, failed (the service refused the
    // order: its state 90): written out by hand.
    const char* const buy[] = {"8", "1", "2", "2", "3"};
    // The one sell order of 4 is wholly matched, so nothing of it is outstanding: 4 - 4 - 0 = 0.
    const char* const sell[] = {"4", "0", "0", "4", "0"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m_panel.GetSummaryText(r, 1), buy[r]) << r;
        EXPECT_EQ(m_panel.GetSummaryText(r, 2), sell[r]) << r;
    }
    std::vector<std::unique_ptr<COrder>> positions;
    Add(positions, 'B', 2, 0, 0);
    // A position with this flag is left out of the sum: the buy side of row 5 must read 2, not 2 +
    // 7 = 9.
    Add(positions, 'B', 7, 0, 0)->m_dwFlags = 0x20;
    Add(positions, 'S', 1, 0, 0);
    CPtrArray held;
    for (auto& pPosition : positions)
        held.Add(pPosition.get());
    ASSERT_TRUE(m_panel.SetPositions(&held));
    EXPECT_EQ(m_panel.GetSummaryText(5, 1), "2");
    EXPECT_EQ(m_panel.GetSummaryText(5, 2), "1");
    // An empty list is valid and brings the sums to zero, while NULL is refused with FALSE.
    CPtrArray none;
    ASSERT_TRUE(m_panel.SetOrders(&none));
    EXPECT_EQ(m_panel.GetSummaryText(0, 1), "0");
    EXPECT_FALSE(m_panel.SetOrders(NULL));
    EXPECT_FALSE(m_panel.SetPositions(NULL));
}

TEST_F(CustomTradeWndTest, TheRecentListKeepsFiveNewestFirstAndRepeatsStayPut)
{
    const char* const symbols[] = {"A.TF", "B.TF", "C.TF", "D.TF", "E.TF", "F.TF"};
    // Six symbols go into a list of five, so A, the oldest, drops out and the order is F, E, D, C,
    // B.
    for (const char* pszSymbol : symbols)
        m_panel.AddRecentSymbol(pszSymbol, 1);
    ASSERT_EQ(m_panel.GetRecent().size(), 5u);
    EXPECT_EQ(m_panel.GetRecent().front().strSymbol, "F.TF");
    EXPECT_EQ(m_panel.GetRecent().back().strSymbol, "B.TF");
    // D already stands at index 2. Adding it again moves it nowhere and keeps its kind of 1,
    // although 2 is passed.
    m_panel.AddRecentSymbol("D.TF", 2);
    EXPECT_EQ(m_panel.GetRecent()[2].strSymbol, "D.TF");
    EXPECT_EQ(m_panel.GetRecent()[2].nKind, 1);
    // A button without a caption does nothing.
    m_panel.SendMessage(WM_COMMAND, CTW_IDC_CONTRACT1 + 4, 0);
}

TEST_F(CustomTradeWndTest, TheQuoteTableShowsTheSymbolAndTheAlertReplacesReset)
{
    // TRUE means that the symbol changed: the same symbol again and an empty one both return
    // FALSE.
    EXPECT_TRUE(m_panel.SetSymbol(kSymbol, 1));
    EXPECT_FALSE(m_panel.SetSymbol(kSymbol, 1));
    EXPECT_FALSE(m_panel.SetSymbol("", 1));
    EXPECT_NE(m_panel.GetQuoteItem(0), nullptr);
    // Mode 4 draws white on the rising colour; this row is checked for that by its pixels in the
    // limits test.
    EXPECT_EQ(m_panel.GetQuoteItem(4)->GetMode(), 4);
    EXPECT_TRUE(m_panel.GetResetButton().IsWindowVisible());
    m_panel.ShowMatchAlert();
    EXPECT_TRUE(m_panel.GetMatchAlert().IsWindowVisible());
    EXPECT_FALSE(m_panel.GetResetButton().IsWindowVisible());
    // Paints at once, so that the pixels read below are those of the alert and not of an earlier
    // state.
    m_panel.UpdateWindow();
    SaveWindowPng(m_panel.GetSafeHwnd(), "quicktrade/custom-panel");

    // The alert shows the system's warning mark at 15 by 15 and its caption in red.
    CClientDC dc(&m_panel.GetMatchAlert());
    CRect rc;
    m_panel.GetMatchAlert().GetClientRect(&rc);
    CRect rcWarning;
    int nRed = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            const COLORREF clr = dc.GetPixel(x, y);
            // Yellow needs green above 150 and the caption's red needs green below 80, so no pixel
            // counts as both. Each yellow pixel widens the rectangle by its own 1 by 1 square,
            // which leaves the box around the mark.
            if (GetRValue(clr) > 200 && GetGValue(clr) > 150 && GetBValue(clr) < 100)
                rcWarning.UnionRect(rcWarning, CRect(x, y, x + 1, y + 1));
            nRed += GetRValue(clr) > 150 && GetGValue(clr) < 80 && GetBValue(clr) < 80 ? 1 : 0;
        }
    // The lower bound shows that the mark is there at all, the upper ones that it was scaled to
    // fit.
    EXPECT_GT(rcWarning.Width(), 8);
    EXPECT_LE(rcWarning.Width(), 15);
    EXPECT_LE(rcWarning.Height(), 15);
    EXPECT_GT(nRed, 5);
}

TEST_F(CustomTradeWndTest, TheDefaultContractsAreTheNearFuturesThenAnOptionWhichStaysAnOptionInThirdPlace)
{
    EXPECT_TRUE(m_panel.IsDefaultPending());
    // Building only collects the contracts; filling the recent list from them is the step that
    // ends the pending state.
    m_panel.BuildDefaultContracts();
    const CStringArray& defaults = m_panel.GetDefaultContracts();
    // FITE and FITF name no product of the market: two futures, then the option.
    ASSERT_EQ(defaults.GetSize(), 3);
    EXPECT_EQ(defaults[0], kSymbol);
    EXPECT_EQ(defaults[1], "FIMTX202406.TF");
    // Only the product's prefix is compared, leaving open which option of it is picked.
    EXPECT_EQ(defaults[2].Left(3), "TXO");
    m_panel.FillRecentFromDefaults();
    EXPECT_FALSE(m_panel.IsDefaultPending());
    const std::vector<CCustomTradeWnd::RecentSymbol>& recent = m_panel.GetRecent();
    ASSERT_EQ(recent.size(), 3u);
    // 1 for the two futures and 2 for the option. The recent list must keep the order of the
    // defaults, whereas adding them one by one with AddRecentSymbol would put the last one first.
    const int kinds[] = {1, 1, 2};
    for (size_t i = 0; i < recent.size(); ++i) {
        EXPECT_EQ(recent[i].strSymbol, defaults[static_cast<INT_PTR>(i)]) << i;
        EXPECT_EQ(recent[i].nKind, kinds[i]) << i;
        CString strCaption;
        m_panel.GetContractButton(static_cast<int>(i)).GetWindowText(strCaption);
        EXPECT_FALSE(strCaption.IsEmpty()) << i;
    }
}

// The day's limits stand white on the rising red and the falling green,
// not on black, before a symbol and with one.
TEST_F(CustomTradeWndTest, TheLimitsShowOnTheRisingAndFallingColours)
{
    const struct {
        int nRow;
        bool bRed;
    } cases[] = {{4, true}, {5, false}};
    // The run without a symbol has to come first: both use the same panel, and SetSymbol refuses
    // an empty symbol, so there is no way back.
    for (const bool bSymbol : {false, true}) {
        if (bSymbol) {
            ASSERT_TRUE(m_panel.SetSymbol(kSymbol, 1));
        }
        m_panel.GetQuotes().RedrawControl();
        m_panel.UpdateWindow();
        CClientDC dc(&m_panel.GetQuotes());
        for (const auto& c : cases) {
            const CRect rc = m_panel.GetQuoteItem(c.nRow)->GetCellRect();
            // With an empty rectangle the loops below would count nothing, so a missing cell is
            // reported here by its row.
            ASSERT_FALSE(rc.IsRectEmpty()) << c.nRow;
            int nFill = 0;
            int nBlack = 0;
            for (int y = rc.top; y < rc.bottom; ++y)
                for (int x = rc.left; x < rc.right; ++x) {
                    const COLORREF clr = dc.GetPixel(x, y);
                    const int r = GetRValue(clr), g = GetGValue(clr), b = GetBValue(clr);
                    // Fill is strong red for row 4 and strong green for row 5, with blue below 80
                    // in both cases. White text has all three parts high and so counts as neither
                    // fill nor black.
                    nFill += (c.bRed ? r > 150 && g < 80 : g > 100 && r < 80) && b < 80 ? 1 : 0;
                    nBlack += r < 40 && g < 40 && b < 40 ? 1 : 0;
                }
            // The fill must also outnumber the black pixels, so a black cell with a little
            // coloured text does not pass.
            EXPECT_GT(nFill, bSymbol ? 50 : 10) << c.nRow << " with symbol " << bSymbol;
            EXPECT_LT(nBlack, nFill) << c.nRow << " with symbol " << bSymbol;
        }
    }
}
