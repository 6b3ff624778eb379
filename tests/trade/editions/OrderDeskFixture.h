// The holding views' desktop at 10:00 of a trade day, logged in, where a
// market buy fills at once and a buy limited to 1 rests.
#pragma once

#include "outside/muTrade/OrderUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/PtrArray.h"
#include "tests/trade/editions/HoldingViewFixture.h"

#include <gtest/gtest.h>

class COrderDeskTest : public CHoldingViewTest {
public:
    static constexpr const char* kFutAccount = "F9801234";

protected:
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        LONGLONG nOpen = 0;
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &nOpen));
        m_session.Sim().Market().SetClock(nOpen, 0);
        LogIn();
    }
    // A board lot of 2330.TW bought on the test account; bTaken tells
    // whether the desk is to take it.
    void SendBuy(bool bMarket = true, bool bTaken = true)
    {
        COrder order = BoardLotBuyOf2330(kAccount, bMarket);
        CPtrArray orders;
        orders.Add(&order);
        int nCount = -1;
        ASSERT_EQ(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL), bTaken);
    }
    // A market order of nContracts of the contract on the futures account,
    // or a limit order at dLimit when one is given.
    void SendFutures(const char* pszSymbol, char cSide, int nContracts, double dLimit = 0)
    {
        COrder order;
        order.SetProductKind(5);
        order.SetMarket(COrderUtil::Transform(5));
        order.SetAccount(kFutAccount);
        order.SetSide(cSide);
        order.SetSymbol(pszSymbol);
        order.SetQuantity(nContracts);
        order.SetPriceType(dLimit > 0 ? 0 : 4);
        order.SetPrice(dLimit);
        order.SetTimeInForce('R');
        CPtrArray orders;
        orders.Add(&order);
        int nCount = 0;
        ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL)) << order.GetReplyText().GetString();
    }
    // The entry of the combo with the item data chosen, as a click does.
    static void SelectByData(CWnd* pView, CComboBox& combo, int nData, int nID)
    {
        for (int i = 0; i < combo.GetCount(); ++i)
            if (static_cast<int>(combo.GetItemData(i)) == nData)
                combo.SetCurSel(i);
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    }
};
