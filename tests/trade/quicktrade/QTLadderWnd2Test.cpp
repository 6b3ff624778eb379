// The stock ladder over the simulated market's 2330 key with the quote
// fields the cases set: what it does differently from the futures ladder
// (the list never laid around the market, the limit rows pinned while
// locked, the current price on row 50 without limits) and the owner's
// handler taking every order, cancel and unlock.
#include "base/KeyPoolName.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/trade/quicktrade/LadderDesktop.h"
#include "trade/quicktrade/QTLadderWnd2.h"
#include "trade/quicktrade/QTMutReportCtrl2.h"
#include "trade/quicktrade/QuickTradeHandler.h"
#include "trade/viewbase/CustomReportHeader.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/QTReportItemText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const char kSymbol[] = "2330.TW";

// Records each call as one line.
class CFakeHandler : public CQuickTradeHandler {
public:
    // In the order the calls arrive, so a test compares order and count as well as content.
    std::vector<std::string> m_calls;
    CTradeBarSetting2 m_setting;

    BOOL CancelOrders(int nBS) override { return Note("CancelOrders " + Side(nBS)); }
    BOOL CancelOrdersAt(double dPrice, int nBS) override { return Note("CancelOrdersAt " + Price(dPrice) + " " + Side(nBS)); }
    BOOL SendOrders(int nBS, int nPriceType, const CArray<double, double>& prices) override
    {
        // Only the number of prices is kept; the different name is enough to tell a batch from a
        // single SendOrder.
        return Note("SendOrders " + Side(nBS) + " " + std::to_string(prices.GetSize()));
    }
    BOOL SendOrder(int nBS, int nPriceType, double dPrice) override
    {
        return Note("SendOrder " + Side(nBS) + " " + std::to_string(nPriceType) + " " + Price(dPrice));
    }
    // This call, ChangeSymbol, TrimFinished and ResetQuery succeed without being noted, so the
    // expected lists hold only orders, cancels and settings.
    BOOL RequestRefresh(int) override { return TRUE; }
    // Hands out the member itself, so a change made through the pointer can be read back from
    // m_setting.
    CTradeBarSetting2* GetSettings() override { return &m_setting; }
    BOOL ApplySettings(CTradeBarSetting2* pSet, BOOL bNotify) override
    {
        return Note(std::string("ApplySettings lock ") + (pSet->GetLock() ? "on" : "off") + (bNotify ? " notify" : ""));
    }
    BOOL ChangeSymbol(const CString&, int) override { return TRUE; }
    BOOL TrimFinished() override { return TRUE; }
    BOOL ResetQuery() override { return TRUE; }

private:
    BOOL Note(const std::string& strCall)
    {
        m_calls.push_back(strCall);
        return TRUE;
    }
    // The side travels as a character code: 'B' becomes the text "B".
    static std::string Side(int nBS) { return std::string(1, static_cast<char>(nBS)); }
    static std::string Price(double d)
    {
        CString str;
        str.Format("%.2f", d);
        return static_cast<LPCTSTR>(str);
    }
};

// Adds the key pool and the recording handler to the ladder desktop, with Quote to set the market
// and Show to apply settings and paint.
class QTLadderWnd2Test : public CLadderDesktop<CQTLadderWnd2> {
protected:
    QTLadderWnd2Test() : CLadderDesktop(kSymbol, 400) { }

    void SetUp() override
    {
        // Makes the ladder that the next two calls need.
        CLadderDesktop::SetUp();
        m_pLadder->SetKeyPool(&m_pool);
        m_pLadder->SetHandler(&m_handler);
    }

    // Prices in yuan; 0 for a field the quote lacks.
    void Quote(double dUp, double dDown, double dLast, double dBid, double dAsk)
    {
        // Every field starts as having no value, so the ladder sees only the ones set below. A
        // price of 0 is stored as 0, not as ZN_NOVALUE.
        int values[ZNF_COUNT];
        for (int& value : values)
            value = ZN_NOVALUE;
        values[ZNF_LIMITUP] = Units(dUp);
        values[ZNF_LIMITDOWN] = Units(dDown);
        // The last price also serves as the reference, so the quote shows no change on the day.
        values[ZNF_REF] = Units(dLast);
        values[ZNF_PRICE] = Units(dLast);
        values[ZNF_BID1] = Units(dBid);
        values[ZNF_ASK1] = Units(dAsk);
        values[ZNF_BIDVOL1] = 120;
        values[ZNF_ASKVOL1] = 80;
        BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
        memcpy(pData, values, sizeof(values));
        ASSERT_TRUE(m_pKey->SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, FALSE));
    }
    // A quote field as the key holds it.
    int Field(int nField) const { return m_pKey->GetField(nField); }
    // Adding a half rounds to the nearest unit for prices from 0 up; the cast alone could lose a
    // unit when the product falls just below a whole number.
    int Units(double d) const { return static_cast<int>(d * m_nBase + 0.5); }
    void Show(BOOL bLock)
    {
        CTradeBarSetting2 setting;
        setting.SetLock(bLock);
        setting.SetClickMode(FALSE);
        // On in every case; the order test below expects the stock ladder to send a single order
        // all the same.
        setting.SetMultiOrder(TRUE);
        ASSERT_TRUE(m_pLadder->ApplySettings(&setting));
        ASSERT_TRUE(m_pLadder->SetSymbol(kSymbol));
        // The grid has to be painted before the tests can ask what was drawn where.
        Grid()->RedrawControl();
        Grid()->UpdateWindow();
    }
    CQTMutReportCtrl2* Grid() { return m_pLadder->GetGrid(); }
    const CQTPriceList& Prices() { return m_pLadder->GetPriceList(); }
    int RowAtTopPlace()
    {
        CRect rc = Grid()->GetReportRectangle();
        // Looks 2 pixels below the top of the rows, hence inside the first one drawn. It gives the
        // index of the row seen there, which is 0 when row 0 is pinned even though the list is
        // scrolled, and -1 when nothing is hit.
        CXTPReportRow* pRow = Grid()->HitTestDrawn(CPoint(rc.CenterPoint().x, rc.top + 2));
        return pRow != NULL ? pRow->GetIndex() : -1;
    }
    COLORREF PriceColor(int nRow)
    {
        // Column 3 holds the price. The fallback has its high byte set, which RGB never produces,
        // so a missing item cannot pass for a red or green cell.
        auto* pItem = dynamic_cast<CQTReportItemText*>(Grid()->GetRecords()->GetAt(nRow)->GetItem(3));
        return pItem != NULL ? pItem->GetBackColor() : 0xFFFFFFFF;
    }

    // The ladder keeps a pointer to this; TearDown drops the ladder before the fixture's members
    // are destroyed.
    CFakeHandler m_handler;
};

TEST_F(QTLadderWnd2Test, TheStockLadderKeepsItsListAndPinsTheLimitRowsWhileLocked)
{
    // Without limits there are 101 rows: 50 above the current price at row 50, 49 below it, and
    // the last row, 100, which holds 0. The lock changes the pinning but not that layout.
    const struct {
        const char* pszCase;
        double dUp, dDown, dLast;
        BOOL bLock;
        int nRows;      // -1: from limit-up down to limit-down
        int nCurRow;    // -1: not checked
        BOOL bPinned;
    } cases[] = {
        {"unlocked, between limits", 110, 90, 100, FALSE, -1, -1, FALSE},
        {"locked: not laid around the market, limits pinned", 110, 90, 100, TRUE, -1, -1, TRUE},
        {"no limits: the current price on row 50", 0, 0, 50, FALSE, 101, 50, FALSE},
        {"no limits, locked: still row 50", 0, 0, 50, TRUE, 101, 50, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        Quote(c.dUp, c.dDown, c.dLast, c.dLast - 0.5, c.dLast);
        Show(c.bLock);
        EXPECT_EQ(m_pLadder->GetLockMode(), c.bLock);
        const int nCount = Prices().GetRowCount();
        ASSERT_GT(nCount, 2);
        if (c.nRows < 0) {
            // Limit-up is row 0. Limit-down is the last row but one, because the final row holds 0
            // and not a price.
            EXPECT_EQ(Prices().GetAt(0), Field(MU_FIELD_LIMITUP));
            EXPECT_EQ(Prices().GetAt(nCount - 2), Field(MU_FIELD_LIMITDOWN));
        } else {
            EXPECT_EQ(nCount, c.nRows);
        }
        if (c.nCurRow >= 0) {
            EXPECT_EQ(Prices().GetCurPriceRow(), c.nCurRow);
            EXPECT_EQ(Prices().GetAt(c.nCurRow), Field(MU_FIELD_LAST));
        }
        EXPECT_EQ(Prices().GetAt(nCount - 1), 0);
        // The list must be scrolled; otherwise row 0 would be at the top anyway and the next check
        // would say nothing about pinning.
        ASSERT_GT(Grid()->GetTopRowIndex(), 0);
        EXPECT_EQ(RowAtTopPlace() == 0, c.bPinned);
        // The pure red and green backgrounds mark pinned rows. They are expected while locked even
        // in the case without limits, and must be absent while unlocked.
        EXPECT_EQ(PriceColor(0) == RGB(255, 0, 0), c.bPinned);
        EXPECT_EQ(PriceColor(nCount - 2) == RGB(0, 255, 0), c.bPinned);
        if (!c.bPinned) {
            EXPECT_EQ(PriceColor(0), GetColor(57));
        }
    }
}

TEST_F(QTLadderWnd2Test, OrdersCancelsAndTheUnlockGoThroughTheHandler)
{
    Quote(110, 90, 100, 99.5, 100);
    Show(FALSE);
    const int nRow = Prices().FindRow(Field(MU_FIELD_LAST));
    ASSERT_GE(nRow, 0);
    COrder order;
    order.m_nQty = 2;
    order.m_nBS = 'B';
    // The flag and the side matter below: it is this buy order at 100 that makes the cancel cell
    // of its row act.
    order.m_dwFlags2 = MUT_OA_CANCEL;
    order.m_dPrice = 100;
    CPtrArray orders;
    orders.Add(&order);
    ASSERT_TRUE(m_pLadder->SetWorkingOrders(&orders));

    // Locked in the handler's settings, while the ladder itself was shown unlocked, so that the
    // scroll button has a lock to switch off.
    m_handler.m_setting.SetLock(TRUE);
    m_pLadder->OnCellAction(nRow, 1, FALSE, TRUE);
    // Column 0 cancels the buys at the row's price. Column 6 gets the same action but leaves no
    // line in the expected calls, as the only working order is a buy.
    m_pLadder->OnCellAction(nRow, 0, TRUE, FALSE);
    m_pLadder->OnCellAction(nRow, 6, TRUE, FALSE);
    // Five commands give the last five calls. The two market orders carry price type 4 and a price
    // of 0, and the scroll command ends the lock through ApplySettings.
    for (UINT nID : {QT_IDC_CANCELBUYS, QT_IDC_BUYMARKET, QT_IDC_SELLMARKET, QT_IDC_CANCELSELLS, QT_IDC_SCROLLUP})
        m_pLadder->SendMessage(WM_QT_FOOTERCMD, nID, 0);
    EXPECT_EQ(m_handler.m_calls, (std::vector<std::string> {"SendOrder B 0 100.00", "CancelOrdersAt 100.00 B",
                                     "CancelOrders B", "SendOrder B 4 0.00", "SendOrder S 4 0.00", "CancelOrders S",
                                     "ApplySettings lock off notify"}));
    EXPECT_FALSE(m_handler.m_setting.GetLock());

    // Multi-level settings read as off: one order, not a batch.
    m_handler.m_calls.clear();
    CTradeBarSetting2 setting;
    setting.SetClickMode(FALSE);
    setting.SetLock(FALSE);
    setting.SetMultiOrder(TRUE);
    setting.SetMultiCount(3);
    ASSERT_TRUE(m_pLadder->ApplySettings(&setting));
    // Column 5 is the sell side. With a count of 3 set, a batch would have been noted as
    // SendOrders S 3.
    m_pLadder->OnCellAction(nRow, 5, FALSE, TRUE);
    EXPECT_EQ(m_handler.m_calls, (std::vector<std::string> {"SendOrder S 0 100.00"}));

    // Without a handler the same cell and footer actions must do nothing, and must not fail on the
    // missing pointer.
    m_pLadder->SetHandler(NULL);
    m_handler.m_calls.clear();
    m_pLadder->OnCellAction(nRow, 1, FALSE, TRUE);
    m_pLadder->SendMessage(WM_QT_FOOTERCMD, QT_IDC_CANCELBUYS, 0);
    EXPECT_TRUE(m_handler.m_calls.empty());
}

TEST_F(QTLadderWnd2Test, AButtonUpNotesTheHeadersFirstSortColumn)
{
    Quote(110, 90, 100, 99.5, 100);
    Show(FALSE);
    auto* pHeader = dynamic_cast<CCustomReportHeader*>(Grid()->GetReportHeader());
    ASSERT_NE(pHeader, nullptr);
    // The middle of the rows, not the header: the grid itself takes the button-up and passes the
    // sort column on.
    const CPoint pt = Grid()->GetReportRectangle().CenterPoint();
    for (BOOL bIncreasing : {FALSE, TRUE}) {
        CXTPReportColumn* pColumn = Grid()->GetColumns()->GetAt(3);
        // Cleared each time, so the column added next is the first one, with the direction of this
        // round.
        Grid()->GetColumns()->GetSortOrder()->Clear();
        Grid()->GetColumns()->GetSortOrder()->Add(pColumn, bIncreasing);
        Grid()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(pHeader->m_pRememberedSortColumn, pColumn);
        EXPECT_EQ(pHeader->m_bRememberedIncreasing, bIncreasing);
    }
    // With no sort column the remembered one must be reset to null, not left from the last round.
    Grid()->GetColumns()->GetSortOrder()->Clear();
    Grid()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(pHeader->m_pRememberedSortColumn, nullptr);
}

TEST_F(QTLadderWnd2Test, ARightToLeftWindowDrawsRightToLeftText)
{
    Quote(110, 90, 100, 99.5, 100);
    Show(FALSE);
    CClientDC screen(Grid());
    // FALSE comes first because the style is only ever added: after the second round the grid
    // stays right to left.
    for (BOOL bRtl : {FALSE, TRUE}) {
        if (bRtl)
            Grid()->ModifyStyleEx(0, WS_EX_RTLREADING);
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 400, 640));
        CBitmap* pOld = dc.SelectObject(&bitmap);
        // Draws straight into the memory DC. Text alignment is a state of the DC, so it can still
        // be read once OnDraw has returned.
        Grid()->OnDraw(&dc);
        EXPECT_EQ((::GetTextAlign(dc.GetSafeHdc()) & TA_RTLREADING) != 0, bRtl);
        dc.SelectObject(pOld);
    }
}

TEST_F(QTLadderWnd2Test, ADisabledLadderIsGreyAndTheLockedLadderAsAUserSeesIt)
{
    // Captions and images from the pack.
    m_pLadder.reset();
    // The ladder from SetUp was made without the pack. It and the shared managers go first, so
    // that the new ladder does not take over what they had loaded.
    ReleaseSharedReportManagers();
    HINSTANCE hPack = ::LoadLibrary("muVersion");
    ASSERT_NE(hPack, nullptr);
    // Must precede Create, since captions and images are looked up through this handle.
    AfxSetResourceHandle(hPack);
    m_pLadder = std::make_unique<CQTLadderWnd2>();
    ASSERT_TRUE(m_pLadder->Create(&m_parent, CRect(0, 0, 400, 640)));
    // SetUp gave the pool and the handler to the ladder just dropped, so the new one needs them
    // again.
    m_pLadder->SetKeyPool(&m_pool);
    m_pLadder->SetHandler(&m_handler);
    Quote(110, 90, 100, 99.5, 100);
    Show(TRUE);
    COrder order;
    // 5 ordered and 1 matched, which leaves 4 still working at 99, one below the current price.
    order.m_nQty = 5;
    order.m_nMatchQty = 1;
    order.m_nBS = 'B';
    order.m_dwFlags2 = MUT_OA_CANCEL;
    order.m_dPrice = 99;
    CPtrArray orders;
    orders.Add(&order);
    ASSERT_TRUE(m_pLadder->SetWorkingOrders(&orders));
    Grid()->RedrawControl();
    Grid()->UpdateWindow();
    EXPECT_FALSE(SaveWindowPng(m_pLadder->GetSafeHwnd(), "trade/ladder-stock").empty());

    // Greyed: no pixel of the rows keeps a saturated colour.
    Grid()->EnableWindow(FALSE);
    Grid()->RedrawControl();
    Grid()->UpdateWindow();
    CClientDC dc(Grid());
    const CRect rc = Grid()->GetReportRectangle();
    int nColoured = 0;
    // Every third pixel in both directions, one in nine, is enough to catch a coloured cell or
    // text.
    for (int y = rc.top; y < rc.bottom; y += 3)
        for (int x = rc.left; x < rc.right; x += 3) {
            const COLORREF clr = dc.GetPixel(x, y);
            // A pixel is grey when red, green and blue are equal; a single one that is not fails
            // the test.
            nColoured += GetRValue(clr) != GetGValue(clr) || GetGValue(clr) != GetBValue(clr) ? 1 : 0;
        }
    EXPECT_EQ(nColoured, 0);
    // All that may use the pack's resources is released before the library is unloaded. TearDown's
    // own reset then finds no ladder left to delete.
    m_pLadder.reset();
    ReleaseSharedReportManagers();
    AfxSetResourceHandle(NULL);
    ::FreeLibrary(hPack);
}

} // namespace
