/*
 * Checks CViewBase by driving a probe subclass in a real popup window and comparing window
 * rectangles, flags and order fields with values worked out here. The fixture makes a host, a view
 * inside it, and a report grid and a list as children of the view; the tests then pass those two
 * controls into the view's methods. Destroying the host or the view takes the child windows along,
 * while the grid and list objects stay with the fixture. The order test fills a service table
 * shared by the process, so it resets that table at its start and its end.
 */
#include "trade/viewbase/ViewBase.h"

#include "outside/muTrade/Order.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"
#include "trade/ViewStateStore.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <memory>

// A view whose footer strip the test sizes, and that counts the paints a
// derived message map would see.
class CLayoutProbeView : public CViewBase {
public:
    // The height is set before the window is asked for, so the strip exists with its size known.
    // ASSERT_TRUE in a helper leaves only the helper: a test goes on after a failure here and may
    // then meet a missing footer.
    void UseFooter(int nHeight)
    {
        m_nFooterHeight = nHeight;
        ASSERT_TRUE(EnsureFooterWnd());
    }
    // Item index 0 is the check column; in the check-all test column 1 plays the ordinary header.
    int GetCheckColumn() override { return 0; }
    int m_nPaints = 0;

protected:
    // Expected not to run at all: the paint test wants the count to stay 0. Default() still hands
    // the message on, so a WM_PAINT that did arrive would be validated and not come back
    // endlessly.
    afx_msg void OnPaint()
    {
        ++m_nPaints;
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

// Without this entry the counter would stay 0 whatever the view did, and the paint test would
// prove nothing.
BEGIN_MESSAGE_MAP(CLayoutProbeView, CViewBase)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

class ViewBaseTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        MakeView();
    }
    // Replaces the view, grid and list together, so that a test can start over with no rows or
    // footer left. The old view's window goes first and takes the child windows with it; only then
    // are the grid and list objects behind them replaced.
    void MakeView()
    {
        if (m_pView != nullptr)
            m_pView->DestroyWindow();
        m_pView = new CLayoutProbeView;
        m_pMain = std::make_unique<CMutReportCtrl>();
        m_pList = std::make_unique<CListCtrl>();
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 400, 300), &m_host, 0xE900));
        m_pView->ShowWindow(SW_SHOW);
        ASSERT_TRUE(m_pMain->CreateReport(m_pView, 6947, CRect(0, 40, 400, 100), 74, WS_CHILD | WS_VISIBLE));
        ASSERT_TRUE(m_pList->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 10, 10), m_pView, 1000));
        // The two real columns add up to 300. The layout test passes its own list width to
        // RecalcLayout, so 450 or 395 there does not change these columns.
        m_pList->InsertColumn(0, "Key", LVCFMT_LEFT, 150);
        m_pList->InsertColumn(1, "Value", LVCFMT_LEFT, 150);
    }
    void TearDown() override
    {
        // The host goes first, while the grid and list objects still exist, because its
        // destruction reaches their windows through the view. The shared managers are released
        // only after the grid's window is gone.
        m_host.DestroyWindow();
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }
    // GetWindowRect answers in screen coordinates; the expected rectangles are written in the
    // view's client coordinates.
    CRect ClientRectOf(CWnd& wnd)
    {
        CRect rc;
        wnd.GetWindowRect(&rc);
        m_pView->ScreenToClient(&rc);
        return rc;
    }
    void AddRows(int nRows)
    {
        for (int i = 0; i < nRows; ++i)
            m_pList->InsertItem(i, "row");
    }

    CWnd m_host;
    CLayoutProbeView* m_pView = nullptr;
    std::unique_ptr<CMutReportCtrl> m_pMain;
    std::unique_ptr<CListCtrl> m_pList;
};

// Works upwards from 300: the footer takes its strip, the list stands on it, and the main window
// gets the rest. In the last case ten rows need a vertical bar, so 395 plus the bar's width
// exceeds 400 and room for a horizontal bar is added too.
TEST_F(ViewBaseTest, LaysTheFooterTheListAndTheMainWindowOutFromTheBottom)
{
    struct Case {
        const char* name;
        int nFooter;
        int nRows;
        int nAreaWidth;
        int nListWidth;
    };
    const Case cases[] = {
        {"no footer, no rows", 0, 0, 400, 300},
        {"footer, no rows", 30, 0, 400, 300},
        {"ten rows show three", 0, 10, 400, 300},
        {"three rows, columns wider than the view", 30, 3, 400, 450},
        {"ten rows, columns fit only without the vertical bar", 0, 10, 400, 395},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeView();
        if (c.nFooter > 0)
            m_pView->UseFooter(c.nFooter);
        AddRows(c.nRows);
        CRect rcArea(0, 0, c.nAreaWidth, 300);
        m_pView->RecalcLayout(&rcArea, m_pMain.get(), m_pList.get(), c.nListWidth, m_pView->GetFooterWnd());
        // The area may come back emptied or untouched; both are accepted.
        EXPECT_TRUE(rcArea.IsRectEmpty() || rcArea == CRect(0, 0, c.nAreaWidth, 300));

        int nBottom = 300;
        if (c.nFooter > 0) {
            EXPECT_EQ(ClientRectOf(*m_pView->GetFooterWnd()), CRect(0, 300 - c.nFooter, c.nAreaWidth, 300));
            nBottom -= c.nFooter;
        }
        if (c.nRows == 0) {
            EXPECT_FALSE(m_pList->IsWindowVisible()) << "an empty list is hidden";
        } else {
            CRect rcItem;
            m_pList->GetItemRect(0, &rcItem, LVIR_BOUNDS);
            CRect rcHeader;
            m_pList->GetHeaderCtrl()->GetItemRect(0, &rcHeader);
            const int nShown = c.nRows < 3 ? c.nRows : 3;
            const int nNeeded = c.nRows > 3 ? c.nListWidth + ::GetSystemMetrics(SM_CXVSCROLL) : c.nListWidth;
            const int nScroll = c.nAreaWidth < nNeeded ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
            // At most three rows count, with one extra pixel for each. With rows 17 high, a header
            // of 20 and no horizontal bar, ten rows give 17 * 3 + 3 + 0 + 20 = 74; the list then
            // starts at 300 - 74 - 1 = 225, which is also where the main window ends.
            const int nHeight = rcItem.Height() * nShown + nShown + nScroll + rcHeader.Height();
            EXPECT_TRUE(m_pList->IsWindowVisible());
            EXPECT_EQ(ClientRectOf(*m_pList), CRect(0, nBottom - nHeight - 1, c.nAreaWidth, nBottom));
            nBottom -= nHeight + 1;
        }
        EXPECT_EQ(ClientRectOf(*m_pMain), CRect(0, 40, c.nAreaWidth, nBottom)) << "the main window keeps its top";
    }
}

// Only the saving is checked, by a path that is not empty; what the picture shows is not compared.
TEST_F(ViewBaseTest, APictureShowsTheMainWindowTheListAndTheFooter)
{
    m_pView->UseFooter(36);
    m_pView->SetFooterHTML("<body style='background:#fff3c4'><b>Footer</b> from the broker</body>");
    const COLUMNDESC desc[] = {{RUNTIME_CLASS(CMutReportCol), 0, 39128, 200, -1, true, 0, false, true, true}};
    ASSERT_TRUE(InitReportColumns(m_pMain.get(), desc, 1));
    m_pMain->Populate();
    AddRows(5);
    CRect rcArea(0, 0, 400, 300);
    m_pView->RecalcLayout(&rcArea, m_pMain.get(), m_pList.get(), 300, m_pView->GetFooterWnd());
    PumpUntilIdle();
    const std::string strPath = SaveWindowPng(m_host.m_hWnd, "trade/account-view");
    EXPECT_FALSE(strPath.empty());
}

// The strip is cut from the bottom: 300 less 30 leaves 270. A rectangle just as high as the footer
// is left with no height, not with a negative one.
TEST_F(ViewBaseTest, ExcludeFooterTakesTheStripOnlyWhenThereIsOne)
{
    CRect rc(0, 0, 400, 300);
    m_pView->ExcludeFooter(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 400, 300));
    m_pView->UseFooter(30);
    m_pView->ExcludeFooter(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 400, 270));
    CRect rcLow(0, 0, 400, 30);
    m_pView->ExcludeFooter(&rcLow);
    EXPECT_TRUE(rcLow.IsRectEmpty());
}

TEST_F(ViewBaseTest, PaintsThroughTheBufferAndNeverThroughADerivedMap)
{
    m_pView->Invalidate();
    m_pView->UpdateWindow();
    PumpUntilIdle();
    EXPECT_EQ(m_pView->m_nPaints, 0);
    // TRUE tells Windows that the background needs no erasing, so nothing is wiped ahead of the
    // buffered paint.
    EXPECT_EQ(m_pView->SendMessage(WM_ERASEBKGND), TRUE);
    EXPECT_EQ(m_pView->SendMessage(WM_MOUSEACTIVATE), MA_NOACTIVATE);
}

TEST_F(ViewBaseTest, TheCheckAllToggleAnswersOnlyTheCheckColumnsHeader)
{
    const COLUMNDESC desc[] = {{RUNTIME_CLASS(CMutRepColCheck), 0, 39128, 40, -1, true, 0, true, true, true},
        {RUNTIME_CLASS(CMutReportCol), 1, 39128, 80, -1, true, 0, true, true, true}};
    ASSERT_TRUE(InitReportColumns(m_pMain.get(), desc, 2));
    auto* pRecord = new CXTPReportRecord;
    pRecord->AddItem(new CMutRecItemCheck(FALSE, ""));
    pRecord->AddItem(new CXTPReportRecordItemText("x"));
    m_pMain->AddRecord(pRecord);
    m_pMain->Populate();
    // Painted before the column rectangles are read, since the click points below are computed
    // from them.
    m_pMain->RedrawControl();
    m_pMain->UpdateWindow();

    XTP_NM_REPORTRECORDITEM notice = {};
    LRESULT nResult = 0;
    // Calls the handler directly with a filled notice instead of sending a real click; only the
    // column and the point are set.
    auto clickHeaderOf = [&](int nItem) {
        CXTPReportColumn* pColumn = m_pMain->GetColumns()->Find(nItem);
        notice.pColumn = pColumn;
        notice.pt = CPoint(pColumn->GetRect().CenterPoint().x, pColumn->GetRect().CenterPoint().y);
        m_pView->OnReportHeaderClick(&notice.hdr, &nResult);
    };
    clickHeaderOf(1);
    EXPECT_FALSE(m_pView->IsCheckAll());
    EXPECT_FALSE(pRecord->GetItem(0)->IsChecked());
    clickHeaderOf(0);
    EXPECT_TRUE(m_pView->IsCheckAll());
    EXPECT_TRUE(pRecord->GetItem(0)->IsChecked());
    // A null notice must leave the toggle as the last click set it.
    m_pView->OnReportHeaderClick(nullptr, &nResult);
    EXPECT_TRUE(m_pView->IsCheckAll());
}

// FALSE asks for a blank state to save into, TRUE for one saved earlier. The state is found
// through the view's owner, so both calls give null until a CMutView is set as owner.
TEST_F(ViewBaseTest, SnapshotsLiveInTheTradeViewThatHostsTheView)
{
    EXPECT_EQ(m_pView->FindViewState("CViewQuery", FALSE), nullptr) << "a plain window hosts no snapshots";
    EXPECT_EQ(m_pView->CreateViewState("CViewQuery", 1, 2), nullptr);

    auto* pTradeView = new CMutView;
    ASSERT_TRUE(pTradeView->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &m_host, 0x5000));
    m_pView->SetOwner(pTradeView);
    CViewState* pSaved = m_pView->FindViewState("CViewQuery", FALSE);
    ASSERT_NE(pSaved, nullptr);
    pSaved->m_strAccount = "A1";
    EXPECT_EQ(m_pView->FindViewState("CViewQuery", TRUE), pSaved);
    EXPECT_EQ(m_pView->FindViewState("CViewQuery", TRUE)->m_strAccount, "A1") << "finding keeps what was saved";
    EXPECT_EQ(m_pView->FindViewState("CViewQuery", FALSE)->m_strAccount, "") << "saving starts afresh";

    ASSERT_NE(m_pView->CreateViewState("CViewQuery", 1, 2), nullptr);
    // One entry comes from the FindViewState calls and one from CreateViewState, so the repeated
    // FALSE call did not add another.
    EXPECT_EQ(pTradeView->GetViewStates()->GetCount(), 2);
    EXPECT_EQ(m_pView->FindViewState("CViewQuery", TRUE), nullptr) << "two snapshots of one name restore nothing";
    // The owner is cleared before the trade view is destroyed, so the view does not keep a dead
    // window as its owner.
    m_pView->SetOwner(nullptr);
    pTradeView->DestroyWindow();
}

}

namespace {

// A market listed for the service gives its name and both values, but its order type 3 reaches
// only the order with m_nDeal 4; the one with 5 keeps 0. T9 lists no HK market, so 0700.HK shows
// the bare code and gets 4 and 4. Without a service the names stay empty and the values become 2
// and 2.
TEST_F(ViewBaseTest, AnOrdersMarketComesFromItsServicesListsAndUnsetValuesGetTheKindsOwn)
{
    ResetTSServiceInfo();
    RUVServiceInfo* pInfo = GetTSServiceInfo("T9");
    ASSERT_NE(pInfo, nullptr);
    RUVServiceInfo::MarketEntry us;
    us.strName = "US market";
    us.nValue1 = 7;
    us.nValue2 = 8;
    us.nOrderType = 3;
    pInfo->SetMarket("US", us);
    pInfo->SetCurrencyName("USD", "US dollar");
    pInfo->SetExchangeName("HK", "HK exchange");
    struct Case {
        int nDeal;
        const char* pszTSID;
        const char* pszSymbol;
        const char* pszMarketName;
        int nValue1;
        int nValue2;
        int nOrderType;
        const char* pszCurrency;
    };
    const Case cases[] = {
        {5, "T9", "AAPL.US", "US market", 7, 8, 0, "US dollar"},
        {4, "T9", "MSFT.US", "US market", 7, 8, 3, "US dollar"},
        {4, "T9", "0700.HK", "HK", 4, 4, 0, "US dollar"},
        {0, "", "2330.TW", "", 2, 2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszSymbol);
        COrder order;
        order.m_nDeal = c.nDeal;
        order.SetTSID(c.pszTSID);
        order.SetSymbol(c.pszSymbol);
        order.m_strCurrency = "USD";
        m_pView->CompleteOrderMarket(&order);
        EXPECT_EQ(order.m_strMarketName, c.pszMarketName);
        EXPECT_EQ(order.m_anMarketValue[0], c.nValue1);
        EXPECT_EQ(order.m_anMarketValue[1], c.nValue2);
        EXPECT_EQ(order.GetOrderType(), c.nOrderType);
        EXPECT_EQ(order.m_strCurrencyName, c.pszCurrency);
    }
    COrder hk;
    hk.SetTSID("T9");
    hk.SetSymbol("0700.HK");
    m_pView->CompleteHKOrderMarket(&hk);
    EXPECT_EQ(hk.m_strExchangeName, "HK exchange");
    hk.SetSymbol("0700.SZ");
    m_pView->CompleteHKOrderMarket(&hk);
    EXPECT_EQ(hk.m_strExchangeName, "SZ") << "a code not listed is shown as itself";
    // There is nothing to compare after a null order; the call only has to return.
    m_pView->CompleteOrderMarket(nullptr);
    ResetTSServiceInfo();
}

} // namespace
