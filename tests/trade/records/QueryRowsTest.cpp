// The order query rows, the order detail row, the holdings row and the
// order lines made from holdings and deals, cell by cell: volumes in
// lots or shares, price kinds, fill prices, failed messages as links, and a
// combination's leg row.
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/app/TestApp.h"
#include "trade/records/DetailRec.h"
#include "trade/records/FutOptQueryOrder.h"
#include "trade/records/StockHRLTradeRec.h"
#include "trade/records/StockHoldingDealRec.h"
#include "trade/records/StockHoldingRec.h"
#include "trade/records/StockQueryRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemComboSpin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Feeds hand-made orders to the record rows and compares the resulting cells. The orders come from
// two small factories, and a test overrides just the fields it is about, so a changed default
// there reaches many expected captions.
class QueryRowsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        // The base set-up runs before the application is made, and the fixture keeps the
        // application so that it lives through the whole test body.
        CHeadlessDesktop::SetUp();
        m_pApp = zultest::MakeLoadedApp();
    }

    // 5000 shares at a unit of 1000, which rows counting in lots show as 5. A result of 1 gives a
    // plain message cell; tests set it to 0 to get the failed order's link.
    static std::unique_ptr<COrder> StockOrder()
    {
        auto pOrder = std::make_unique<COrder>();
        pOrder->SetSymbol("2330.TW");
        pOrder->m_nBS = 'B';
        pOrder->m_nQty = 5000;
        pOrder->SetVolUnit(1000);
        pOrder->m_dPrice = 590;
        pOrder->m_nResult = 1;
        pOrder->m_strOrderNo = "A0001";
        pOrder->m_strMessage = "ok";
        return pOrder;
    }
    // A sell of 2 contracts at 17000 with no price decimals. Nothing is filled and no time is set,
    // so the fill price reads -- and the time cells stay blank until a test fills those fields.
    static std::unique_ptr<COrder> FutOrder()
    {
        auto pOrder = std::make_unique<COrder>();
        pOrder->m_nDeal = 1;
        pOrder->SetSymbol("TXFA7");
        pOrder->m_nBS = 'S';
        pOrder->m_nQty = 2;
        pOrder->m_dPrice = 17000;
        pOrder->m_nPriceDecimals = 0;
        pOrder->m_nResult = 1;
        return pOrder;
    }
    // Copies the caption into a std::string, so comparisons go by content and a failed check
    // prints the text. No column is passed, so the caption has to come from the item itself.
    static std::string Caption(CXTPReportRecord& row, int nItem)
    {
        return std::string(row.GetItem(nItem)->GetCaption(nullptr));
    }
    static std::string Res(UINT nID) { return std::string(CStrUtil::LoadResourceString(nID)); }

    std::unique_ptr<CWinApp> m_pApp;
};

} // namespace

TEST_F(QueryRowsTest, AStockQueryRowShowsVolumesInItsUnitAndThePriceKind)
{
    auto pOrder = StockOrder();
    // Traced through the unit of 1000: 5000 less 2000 cancelled leaves 3 lots in cell 6, the
    // cancelled 2000 gives 2 in cell 8 and the matched 1000 gives 1 in cell 9.
    pOrder->m_nCancelQty = 2000;
    pOrder->m_dwFlags = MUT_OF_PARTCANCEL;
    pOrder->m_nMatchQty = 1000;
    CStockQueryRec row(FALSE, nullptr, pOrder.get(), TRUE);
    ASSERT_EQ(row.GetItemCount(), 11);
    // The row refers to the caller's order and makes no copy. pOrder still frees it, so it must
    // stay alive as long as the row is used.
    EXPECT_EQ(row.GetOrder(), pOrder.get());
    EXPECT_TRUE(row.GetItem(0)->IsEditable());
    EXPECT_EQ(Caption(row, 2), "") << "no order time";
    EXPECT_EQ(Caption(row, 3), "A0001");
    EXPECT_EQ(row.GetItem(4)->GetTextColor(), GetColor(0));
    EXPECT_EQ(Caption(row, 6), "3") << "ordered less the cancelled part, in lots";
    EXPECT_EQ(Caption(row, 7), "590.00");
    EXPECT_EQ(Caption(row, 8), "2");
    EXPECT_EQ(Caption(row, 9), "1");
    EXPECT_EQ(row.GetItem(10)->GetHyperlinksCount(), 0);

    struct Case {
        int nTradeType;
        int nPriceType;
        std::string strPrice;
    };
    // With a price of 0, price kinds 1 and 2 are shown as words and kind 0 as the number. The
    // trade type picks the count: 300 shares stay 300 for type 1, but 300 / 1000 is 0 whole lots
    // for type 0.
    const Case cases[] = { { 1, 1, Res(37226) }, { 0, 2, Res(37227) }, { 0, 0, "0" } };
    for (const Case& c : cases) {
        auto pOdd = StockOrder();
        pOdd->m_nTradeType = c.nTradeType;
        pOdd->m_nQty = 300;
        pOdd->m_dPrice = 0;
        pOdd->SetPriceType(c.nPriceType);
        pOdd->m_nResult = 0;
        // A side that is neither B nor S takes colour 5 instead of a buy or sell colour.
        pOdd->m_nBS = 'X';
        pOdd->m_tOrderTime = 1800000000;
        CStockQueryRec odd(FALSE, nullptr, pOdd.get(), FALSE);
        EXPECT_FALSE(odd.GetItem(0)->IsEditable());
        EXPECT_NE(Caption(odd, 2), "");
        EXPECT_EQ(odd.GetItem(4)->GetTextColor(), GetColor(5));
        EXPECT_EQ(Caption(odd, 6), c.nTradeType == 1 ? "300" : "0") << "odd lots in shares";
        EXPECT_EQ(Caption(odd, 7), c.strPrice);
        ASSERT_EQ(odd.GetItem(10)->GetHyperlinksCount(), 1) << "a failed order's message is a link";
        // The link spans the whole message, here the two letters of "ok".
        EXPECT_EQ(odd.GetItem(10)->GetHyperlinkAt(0)->m_nHyperTextLen, 2);
    }

    // A null order gives a row without cells, so code that may hold such a row has to check the
    // item count before it asks for a cell.
    CStockQueryRec empty(FALSE, nullptr, nullptr, FALSE);
    EXPECT_EQ(empty.GetItemCount(), 0);
    EXPECT_EQ(empty.GetOrder(), nullptr);
}

TEST_F(QueryRowsTest, AFuturesQueryRowShowsItsEighteenCellsAndACombinationsLeg)
{
    auto pOrder = FutOrder();
    pOrder->m_nCondition = 'Z';
    pOrder->m_dMatchPrice = 99;
    // The links are moved into the row and come back out of cell 17, the button strip. The row for
    // the combination further down gets a null array instead.
    auto pButtons2 = std::make_unique<CRowCmdLinkArray>();
    pButtons2->Add(new CRowCmdLink(6914, 12, TRUE));
    CFutOptQueryOrder row(FALSE, nullptr, pOrder.get(), FALSE, std::move(pButtons2));
    ASSERT_EQ(row.GetItemCount(), 18);
    EXPECT_EQ(Caption(row, 3), "") << "no order time";
    EXPECT_EQ(Caption(row, 5), Res(37144));
    EXPECT_EQ(Caption(row, 8), "17000");
    EXPECT_EQ(Caption(row, 10), Res(37279)) << "an unknown condition is ROD";
    EXPECT_FALSE(row.GetItem(10)->IsEditable());
    EXPECT_EQ(Caption(row, 13), "--") << "no fill, whatever the fill price holds";
    EXPECT_EQ(Caption(row, 15), "") << "no last time";
    EXPECT_EQ(row.GetItem(16)->GetHyperlinksCount(), 0);
    auto* pStrip = dynamic_cast<CMutRecItemButtons*>(row.GetItem(17));
    ASSERT_NE(pStrip, nullptr);
    EXPECT_EQ(pStrip->GetLinks()->GetSize(), 1);
    EXPECT_EQ(row.GetChilds()->GetCount(), 0) << "one leg, no child row";

    auto pCombo = FutOrder();
    pCombo->m_nTradeType = 10;
    // The first leg sells and the second buys. With opposite sides, the checks on the side colour
    // and on the leg row's cell 5 can tell the two legs apart.
    pCombo->m_cSide2 = 'B';
    pCombo->SetSymbol2("TXFB7");
    pCombo->m_dPrice = 0;
    pCombo->SetPriceType(4);
    pCombo->m_nMatchQty = 1;
    pCombo->m_dMatchPrice = 12;
    // The fill price has its own decimals, apart from those of the order price: 12 with one
    // decimal reads 12.0, while m_nPriceDecimals stays 0.
    pCombo->m_nMatchDecimals = 1;
    pCombo->m_tOrderTime = 1800000000;
    pCombo->m_tTime2 = 1800000000;
    pCombo->m_nResult = 0;
    pCombo->m_strMessage = "margin";
    CFutOptQueryOrder combo(TRUE, nullptr, pCombo.get(), TRUE, nullptr);
    EXPECT_TRUE(combo.GetItem(0)->IsEditable());
    EXPECT_NE(Caption(combo, 3), "");
    EXPECT_EQ(Caption(combo, 8), Res(37229)) << "price kind 4 with no price";
    EXPECT_EQ(Caption(combo, 13), "12.0");
    EXPECT_NE(std::string(combo.GetItem(15)->GetTooltip()), "");
    EXPECT_EQ(combo.GetItem(16)->GetHyperlinksCount(), 1);
    EXPECT_EQ(combo.GetSideColor(), GetColor(39)) << "the second leg's side";
    ASSERT_EQ(combo.GetChilds()->GetCount(), 1);
    CXTPReportRecord* pLeg = combo.GetChilds()->GetAt(0);
    ASSERT_EQ(pLeg->GetItemCount(), 18);
    EXPECT_EQ(Caption(*pLeg, 5), Res(37143));
    EXPECT_NE(Caption(*pLeg, 6).find("TXFB7"), std::string::npos);
    EXPECT_EQ(Caption(*pLeg, 7), "");
}

TEST_F(QueryRowsTest, ADetailRowShowsOnlyTheVolumeItsEntryKindMoved)
{
    struct Case {
        DWORD dwKind;
        int nTradeType;
        int nCancelQty;
        int nResult;
        std::string strOrdered;
        std::string strCancelled;
        std::string strFilled;
        std::string strEntry;
        int nLinks;
    };
    const std::string none = Res(39128);
    // The unit word is asked of an order instead of being written out, so the expected texts
    // follow whatever word the order itself gives.
    const std::string lots = std::string(StockOrder()->GetVolUnitTypeString());
    // The entry kind picks which of the three volume cells is filled, and the other two show the
    // placeholder. Kind 5 fills the filled cell (3000 / 1000 = 3), kinds 1 and 9 the ordered cell
    // (5000 / 1000 = 5), kind 3 the cancelled cell. A negative cancelled quantity of -20 is shown
    // as 0, and the unknown kind 77 fills none of them and has no entry word. The link depends on
    // the result alone: both kind 9 cases differ in nothing else.
    const Case cases[] = {
        { 5, 0, 0, 1, none, none, "3" + lots, Res(37166), 0 },
        { 1, 0, 0, 1, "5" + lots, none, none, Res(59270), 0 },
        { 9, 0, 0, 0, "5" + lots, none, none, Res(59271), 1 },
        { 9, 0, 0, 1, "5" + lots, none, none, Res(59271), 0 },
        { 3, 1, -20, 1, none, "0", none, Res(37164), 0 },
        { 77, 0, 0, 0, none, none, none, "", 1 },
    };
    for (const Case& c : cases) {
        auto pOrder = StockOrder();
        pOrder->m_dwFlags2 = c.dwKind;
        pOrder->m_nTradeType = c.nTradeType;
        pOrder->m_nCancelQty = c.nCancelQty;
        pOrder->m_nResult = c.nResult;
        pOrder->m_nMatchQty = 3000;
        pOrder->m_dMatchPrice = 591;
        pOrder->m_nQty2 = 2000;
        // Trade type 1 counts single shares, so the unit drops to 1 and the open 2000 reads 2,000
        // with no unit word, against 2 lots in the other cases.
        if (c.nTradeType == 1)
            pOrder->SetVolUnit(1);
        CDetailRec row(std::move(pOrder));
        // The row is given the order but does not free it, so the test takes it back here. pOwned
        // is declared after the row and is therefore destroyed first, which means the row's
        // destructor must not touch the order.
        std::unique_ptr<COrder> pOwned(row.GetOrder());
        ASSERT_EQ(row.GetItemCount(), 10);
        SCOPED_TRACE(c.dwKind);
        EXPECT_EQ(Caption(row, 0), "") << "no entry time";
        EXPECT_EQ(Caption(row, 1), Res(37143));
        EXPECT_EQ(Caption(row, 5), c.strOrdered);
        EXPECT_EQ(Caption(row, 6), c.strCancelled);
        EXPECT_EQ(Caption(row, 7), c.strFilled);
        EXPECT_EQ(Caption(row, 3), c.nTradeType == 1 ? "2,000" : "2" + lots) << "open after the entry";
        EXPECT_EQ(Caption(row, 8), "591.00");
        EXPECT_EQ(Caption(row, 9), c.strEntry);
        EXPECT_EQ(row.GetItem(9)->GetHyperlinksCount(), c.nLinks);
        EXPECT_EQ(row.GetChilds()->GetCount(), 0);
    }
}

TEST_F(QueryRowsTest, ADetailRowsPriceTextFollowsItsTradeTypeAndPriceKind)
{
    struct Case {
        int nTradeType;
        int nPriceType;
        double dPrice;
        std::string strText;
    };
    // Kind 1 has one word for trade type 0 and another for trade type 2, so the kind alone does
    // not settle the text. Kind 3 has no word and falls back to the number, which takes the
    // order's two decimals: 0 gives 0.00 and 15.5 gives 15.50.
    const Case cases[] = {
        { 0, 1, 0, Res(37226) },
        { 0, 3, 0, "0.00" },
        { 2, 1, 0, Res(37231) },
        { 2, 0, 15.5, "15.50" },
        { 0, 4, 0, Res(37229) },
    };
    for (const Case& c : cases) {
        COrder order;
        order.m_nTradeType = c.nTradeType;
        order.SetPriceType(c.nPriceType);
        order.m_dPrice = c.dPrice;
        order.m_nPriceDecimals = 2;
        EXPECT_EQ(std::string(CDetailRec::GetDetailPriceText(order)), c.strText) << c.nTradeType << "/" << c.nPriceType;
    }
}

TEST_F(QueryRowsTest, ACombinationsDetailRowHasOneLegRow)
{
    auto pOrder = FutOrder();
    pOrder->m_nTradeType = 8;
    pOrder->m_cSide2 = 'B';
    pOrder->SetSymbol2("TXFB7");
    pOrder->m_dwFlags2 = 5;
    pOrder->m_nMatchQty = 2;
    pOrder->m_dMatchPrice = 10;
    pOrder->m_anExt[8] = 2;
    // The second leg's price differs from the fill price of 10, so 20.00 in the leg's cell 8
    // proves that the leg row reads its own price. It shows two decimals although the order's
    // price decimals are 0.
    pOrder->m_dPrice2 = 20;
    pOrder->m_nChangeQty = 2;
    pOrder->m_tOrderTime = 1800000000;
    CDetailRec row(std::move(pOrder));
    std::unique_ptr<COrder> pOwned(row.GetOrder());
    EXPECT_NE(Caption(row, 0), "");
    EXPECT_NE(Caption(row, 2).find("TXFA7"), std::string::npos);
    ASSERT_EQ(row.GetChilds()->GetCount(), 1);
    CXTPReportRecord* pLeg = row.GetChilds()->GetAt(0);
    ASSERT_EQ(pLeg->GetItemCount(), 10);
    // Parent and leg row refer to one order, so it is freed once, through pOwned. The cast is
    // needed because children are kept as plain report records.
    EXPECT_EQ(static_cast<CDetailRec*>(pLeg)->GetOrder(), pOwned.get());
    EXPECT_EQ(Caption(*pLeg, 1), Res(37143));
    EXPECT_NE(Caption(*pLeg, 2).find("TXFB7"), std::string::npos);
    EXPECT_EQ(Caption(*pLeg, 3), "2") << "no unit word";
    EXPECT_EQ(Caption(*pLeg, 7), "2");
    EXPECT_EQ(Caption(*pLeg, 8), "20.00");
}

TEST_F(QueryRowsTest, AHoldingRowShowsFiveQuantitiesOfEachGroupAndASellButtonForWhatItCanSell)
{
    auto pOrder = StockOrder();
    // Each figure carries its own index, so a caption names the slot it came from: 102 is slot 2.
    for (int i = 0; i < 20; ++i)
        pOrder->m_anExt[i] = 100 + i;
    // A negative figure is shown with its sign and not cut to 0.
    pOrder->m_anExt[4] = -5;
    CStockHoldingRec row(std::move(pOrder));
    std::unique_ptr<COrder> pOwned(row.GetOrder());
    ASSERT_EQ(row.GetItemCount(), 21);
    // The slots form three groups of six, starting at 0, 6 and 12. From each group the row shows
    // offsets 0, 2, 4, 3 and 5 in that order, so the second group reads 106, 108, 110, 109, 111.
    // Offset 1 (slots 1, 7 and 13) is left out, as are slots 18 and 19.
    const char* const shown[] = { "100", "102", "-5", "103", "105", "106", "108", "110", "109", "111", "112", "114",
        "116", "115", "117" };
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(Caption(row, 3 + i), shown[i]) << "cell " << 3 + i;
    EXPECT_EQ(Caption(row, HOLDING_COL_PRICE), "0");
    EXPECT_EQ(Caption(row, HOLDING_COL_VALUE), "0");
    EXPECT_EQ(Caption(row, 19), "--");
    EXPECT_EQ(Caption(row, 20), "--");

    struct Case {
        int nIndex;
        int nButtons;
    };
    // A shown figure such as 9 (6 + 3) or 17 (12 + 5) is enough for the sell button. The left-out
    // slots give none, even with 1000 in them, and -1 stands for a holding with no figures set.
    const Case cases[] = { { 9, 1 }, { 17, 1 }, { 1, 0 }, { 7, 0 }, { 13, 0 }, { 18, 0 }, { 19, 0 }, { -1, 0 } };
    for (const Case& c : cases) {
        auto pOne = StockOrder();
        if (c.nIndex >= 0)
            pOne->m_anExt[c.nIndex] = 1000;
        CStockHoldingRec one(std::move(pOne));
        std::unique_ptr<COrder> pOneOwned(one.GetOrder());
        auto* pStrip = dynamic_cast<CMutRecItemButtons*>(one.GetItem(1));
        ASSERT_NE(pStrip, nullptr);
        // Stops the test on a wrong count, because the next check reads link 0 and needs it to
        // exist.
        ASSERT_EQ(pStrip->GetLinks()->GetSize(), c.nButtons) << "figure " << c.nIndex;
        if (c.nButtons == 1) {
            EXPECT_EQ(pStrip->GetLinks()->GetLink(0)->m_nCmdID, static_cast<UINT>(HOLDING_CMD_SELL));
        }
        if (c.nButtons == 0) {
            // The one figure that is set would appear as 1,000 with its separator, so its absence
            // from cells 3 to 17 shows that the slot is really hidden and not just without a
            // button.
            for (int i = 3; i < 18; ++i)
                EXPECT_NE(Caption(one, i), "1,000") << "figure " << c.nIndex << " is not shown";
        }
    }
}

TEST_F(QueryRowsTest, AHoldingOrDealLineIsColouredByItsOrderTypeAndCountsInItsUnit)
{
    struct Case {
        int nOrderType;
        int nColor;
    };
    // Order types 0, 5 and 6 have colours of their own. Type 7 stands for the rest and takes 29,
    // the colour a null order also gets below.
    const Case cases[] = { { 0, 36 }, { 5, 37 }, { 6, 38 }, { 7, 29 } };
    for (const Case& c : cases) {
        auto pOrder = StockOrder();
        pOrder->SetOrderType(c.nOrderType);
        CStockHoldingDealRec row(FALSE, nullptr, pOrder.get());
        ASSERT_EQ(row.GetItemCount(), 8);
        // The arguments are zeroed, with no control, row or column, so the background colour has
        // to be worked out from the order alone.
        XTP_REPORTRECORDITEM_DRAWARGS args {};
        XTP_REPORTRECORDITEM_METRICS metrics;
        row.GetItemMetrics(&args, &metrics);
        EXPECT_EQ(metrics.clrBackground, GetColor(c.nColor)) << "order type " << c.nOrderType;
        // The number is right-aligned to four places: 5 gets three blanks before it, while the
        // 1000 of the Hong Kong line fills the width and gets none.
        EXPECT_EQ(Caption(row, 5), "   5 " + std::string(pOrder->GetVolUnitTypeString())) << "5,000 shares in lots";
        EXPECT_EQ(dynamic_cast<CMutRecItemComboSpin*>(row.GetItem(6))->GetNumber(), 5);
    }
    EXPECT_EQ(CStockHoldingDealRec::GetOrderTypeColorIndex(nullptr), 29);

    auto pHK = StockOrder();
    // Deal 4 overrides the unit: the order still has a unit of 1000, yet 1000 shares stay 1000 in
    // both the text and the spin cell instead of becoming 1.
    pHK->m_nDeal = 4;
    pHK->m_nQty = 1000;
    CStockHoldingDealRec hk(FALSE, nullptr, pHK.get());
    EXPECT_EQ(Caption(hk, 5), "1000 " + std::string(pHK->GetVolUnitTypeString())) << "Hong Kong counts shares";
    EXPECT_EQ(dynamic_cast<CMutRecItemComboSpin*>(hk.GetItem(6))->GetNumber(), 1000);
    EXPECT_NE(dynamic_cast<CXTPReportRecordItemNumber*>(hk.GetItem(HOLDINGDEAL_COL_PRICE)), nullptr);

    CStockHoldingDealRec empty(FALSE, nullptr, nullptr);
    EXPECT_EQ(empty.GetItemCount(), 0);
    EXPECT_EQ(empty.GetOrder(), nullptr);
}

TEST_F(QueryRowsTest, AnHRLLineShowsTheMarketPriceSwitchOnlyWhereTheMarketHasOne)
{
    auto pOrder = StockOrder();
    pOrder->SetPriceType(5);
    CStockHRLTradeRec row(TRUE, nullptr, pOrder.get());
    ASSERT_EQ(row.GetItemCount(), 12);
    // The checked state follows price kind 5 even where the market has no switch. Without the
    // market attribute the cell just hides its box and its caption, so a checked item does not
    // mean a visible one.
    EXPECT_FALSE(row.GetItem(11)->GetHasCheckbox());
    EXPECT_TRUE(row.GetItem(11)->IsChecked());
    EXPECT_EQ(Caption(row, 11), "");

    // The same order with the attribute set goes to a second row, so the box and the caption can
    // differ for no other reason.
    pOrder->m_nMarketAttr = 1;
    CStockHRLTradeRec priced(TRUE, nullptr, pOrder.get());
    EXPECT_TRUE(priced.GetItem(11)->GetHasCheckbox());
    EXPECT_EQ(Caption(priced, 11), Res(37230));

    auto pFut = FutOrder();
    CStockHRLTradeRec fut(TRUE, nullptr, pFut.get());
    // Compared with a real entry line instead of a fixed number, so the check holds when the entry
    // line gains or loses a cell.
    CStockTradeRec entry(TRUE, nullptr, pFut.get(), nullptr);
    EXPECT_EQ(fut.GetItemCount(), entry.GetItemCount()) << "the futures entry line";
    EXPECT_EQ(fut.GetOrder(), pFut.get());
}
