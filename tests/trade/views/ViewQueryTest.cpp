// The order query view over the brokerage test service's desk, with a
// stock hook that lists the account's orders as a derived view does: the
// trade-type choices and their columns, checking by side, cancelling the
// checked order and the message when none is checked; and the variant
// without the filter.
#include "trade/views/ViewQuery.h"

#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "trade/records/StockQueryRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/views/ViewQueryNext.h"

#include <gtest/gtest.h>

namespace {

// The query hook lists the desk's orders of the chosen account.
class CListingQueryView : public CViewQuery {
public:
    // Runs one full request: account data, a query-all request, the typed result, then one row per
    // order. It returns 1 when the list was rebuilt and 0 when the service, the account, the
    // request or the reply is lacking.
    int QueryStock() override
    {
        // Counted before any early return, so the tests see how often the view asked, not how
        // often a query succeeded.
        ++m_nQueries;
        CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
        const TSAccountRecord* pAccount = GetCurAccountData();
        if (!object || pAccount == nullptr)
            return 0;
        ZKP_ACCOUNT_INFO account {};
        DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, '\0');
        ZKP_QUERY_INFO info;
        CTSPtr<ITSRequest> request;
        if (ZKPRequest_QueryAll(object.Get(), &request, &info) == 0)
            return 0;
        request->SetAccountInfo(&account);
        CTSPtr<ITSResult> result;
        CTSPtr<ITSResultQueryOrder> typed;
        if (!DealMgr()->HandleRequest(request.Get(), &result, 1, 1) || ZKPResult_QueryAll(result.Get(), &typed) == 0)
            return 0;
        // The old rows go only once the reply is in hand, so a failed query leaves the list as it
        // was.
        ClearContent();
        for (int i = 0; i < typed->GetCount(); ++i) {
            // The order and its button array are made for the record and passed to it; nothing
            // here frees them.
            auto* pOrder = new COrder;
            pOrder->ImportQueryResData(typed->GetRecord(i));
            auto* pButtons = new CRowCmdLinkArray;
            pButtons->Add(new CRowCmdLink(VIEWQUERY_CMD_CANCEL, 1, TRUE));
            m_pReport->AddRecord(new CStockQueryRec(FALSE, pButtons, pOrder, TRUE));
        }
        // Added records become visible rows only after Populate.
        m_pReport->Populate();
        return 1;
    }
    int m_nQueries = 0;
};

class ViewQueryTest : public COrderDeskTest {
protected:
    std::vector<std::string>& Boxes() { return CBrokerSimTradeSession::Boxes(); }
    // The record is cast unchecked, so the index must be that of an existing trade row.
    static COrder* OrderAt(CViewQuery* pView, int nRow)
    {
        return static_cast<CStockTradeRec*>(pView->GetReport()->GetRecords()->GetAt(nRow))->GetOrder();
    }
    // Selects by the trade type stored as item data, not by position. SetCurSel sends no
    // notification of its own, so CBN_SELCHANGE is sent by hand to make the view react as it does
    // to a user.
    static void Choose(CViewQuery* pView, int nTradeType)
    {
        CComboBox& combo = pView->GetTradeTypeCombo();
        for (int i = 0; i < combo.GetCount(); ++i)
            if (static_cast<int>(combo.GetItemData(i)) == nTradeType)
                combo.SetCurSel(i);
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWQUERY_TRADETYPE_ID, CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(combo.m_hWnd));
    }
    // The trade type is set before WM_INITIALUPDATE because the set-up picks the combo entry from
    // it and then queries. A failed Create is only reported, since the ASSERT macros cannot be
    // used in a function that returns a value.
    template <class TView>
    TView* MakeView(int nTradeType)
    {
        auto* pView = new TView;
        EXPECT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 500), &m_host, 0xE900));
        pView->SetTradeType(nTradeType);
        pView->SendMessage(WM_INITIALUPDATE);
        return pView;
    }
};

}

TEST_F(ViewQueryTest, TheTradeTypeChoicesAndTheirColumns)
{
    auto* pView = MakeView<CListingQueryView>(4);
    EXPECT_EQ(pView->GetTradeTypeCombo().GetCount(), 3);
    EXPECT_EQ(pView->GetTradeTypeCombo().GetItemData(pView->GetTradeTypeCombo().GetCurSel()), 0u)
        << "a trade type without an entry shows the first";
    EXPECT_EQ(pView->GetFilterCombo().GetCount(), 2);
    EXPECT_EQ(pView->GetReport()->GetColumns()->GetCount(), 11);
    EXPECT_EQ(pView->m_nQueries, 1) << "the set-up's trade-type change queries";
    Choose(pView, 2);
    EXPECT_FALSE(pView->GetReport()->GetColumns()->Find(7)->IsVisible());
    Choose(pView, 1);
    EXPECT_TRUE(pView->GetReport()->GetColumns()->Find(7)->IsVisible());
    EXPECT_EQ(pView->GetReport()->GetColumns()->Find(6)->GetCaption(), CStrUtil::LoadResourceString(61015));
    EXPECT_EQ(pView->GetReport()->GetColumns()->Find(9)->GetCaption(), CStrUtil::LoadResourceString(61018));
    // One query from the set-up plus one for each of the two choices.
    EXPECT_EQ(pView->m_nQueries, 3);
    pView->DestroyWindow();

    // Type 7 lands on the first entry and type 5 on the second; both get the futures and options
    // layout of 14 columns and four choices instead of 11 and three.
    for (const auto& [nTradeType, nSelected] : { std::pair { 7, 0 }, std::pair { 5, 1 } }) {
        auto* pFutOpt = MakeView<CViewQuery>(nTradeType);
        EXPECT_EQ(pFutOpt->GetReport()->GetColumns()->GetCount(), 14);
        EXPECT_EQ(pFutOpt->GetTradeTypeCombo().GetCount(), 4);
        EXPECT_EQ(pFutOpt->GetTradeTypeCombo().GetCurSel(), nSelected) << nTradeType;
        pFutOpt->DestroyWindow();
    }
}

TEST_F(ViewQueryTest, TheCheckedWorkingOrderIsCancelledAndNoneCheckedSaysSo)
{
    SendBuy(false);
    SendBuy(true);
    auto* pView = MakeView<CListingQueryView>(0);
    ASSERT_EQ(pView->GetReport()->GetRecords()->GetCount(), 2);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWQUERY_CHECKBUYS_ID, BN_CLICKED), 0);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(pView->GetReport()->GetRecords()->GetAt(i)->GetItem(0)->IsChecked()) << "both buy";
    // Checking the sells also clears the buys ticked just before, which leaves no row checked for
    // the cancel click that follows.
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWQUERY_CHECKSELLS_ID, BN_CLICKED), 0);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(pView->GetReport()->GetRecords()->GetAt(i)->GetItem(0)->IsChecked()) << "no sell";

    Boxes().clear();
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWQUERY_CANCEL_ID, BN_CLICKED), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], std::string(CStrUtil::LoadResourceString(37462)));

    // Picks the row with nothing matched instead of trusting the list's order; if row 0 has
    // matched shares, row 1 is the working one.
    const int nWorking = OrderAt(pView, 0)->m_nMatchQty == 0 ? 0 : 1;
    pView->GetReport()->SetItemCheck(pView->GetReport()->GetRecords()->GetAt(nWorking), 0, TRUE);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWQUERY_CANCEL_ID, BN_CLICKED), 0);
    PumpUntilIdle();
    int nCancelled = 0;
    // The desk keeps a cancelled order with both figures at "0". The filled order has a matched
    // quantity, so it is not counted and the sum must be exactly 1.
    for (const auto& order : m_session.Sim().GetDeskOrders(kAccount))
        nCancelled += order.strCurrent == "0" && order.strMatched == "0";
    EXPECT_EQ(nCancelled, 1) << "the working order is cancelled at the desk";
    pView->DestroyWindow();
}

TEST_F(ViewQueryTest, TheNextVariantHasNoFilterAndItsQueryButtonClosesUp)
{
    auto* pView = MakeView<CViewQueryNext>(0);
    EXPECT_FALSE(pView->GetFilterCombo().IsWindowVisible());
    EXPECT_FALSE(pView->GetFilterCombo().IsWindowEnabled());
    CRect rcType;
    CRect rcQuery;
    pView->GetTradeTypeCombo().GetWindowRect(&rcType);
    pView->GetDlgItem(VIEWTITLE_QUERY_ID)->GetWindowRect(&rcQuery);
    EXPECT_GT(pView->GetButtonGap(), 0);
    // With the filter hidden, the query button starts one gap right of the trade-type box. Both
    // rectangles are in screen coordinates, so their edges compare directly.
    EXPECT_EQ(rcQuery.left, rcType.right + pView->GetButtonGap());
    EXPECT_FALSE(pView->GetReport()->GetColumns()->Find(8)->IsVisible());
    EXPECT_FALSE(pView->GetReport()->GetColumns()->Find(9)->IsVisible());
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/query-next");
    pView->DestroyWindow();
}
