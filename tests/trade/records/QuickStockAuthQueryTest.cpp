// The quick report's stock order row: the filled row's cells, the
// template's placeholder cells, and the template's column texts with their
// odd-lot volumes, price and fill texts and status colours.
#include "base/OrderKindText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/app/TestApp.h"
#include "trade/records/QuickStockAuthQuery.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/RecordItemVirtualButtons.h"
#include "trade/viewbase/RecordItemVirtualCheck.h"
#include "trade/viewbase/RecordItemVirtualImageButtons.h"
#include "trade/viewbase/RecordItemVirtualText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The template row is a member, so it is built with the fixture object before SetUp has loaded the
// app, and gtest makes a new fixture for each test. It is declared after m_pApp and is therefore
// destroyed before the app.
class QuickStockAuthQueryTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_pApp = zultest::MakeLoadedApp();
    }

    // An odd-lot order counted in shares.
    static std::unique_ptr<COrder> OddLot(int nQty, int nCancelQty)
    {
        auto pOrder = std::make_unique<COrder>();
        pOrder->m_nTradeType = 1;
        // The volume unit of 1 makes the quantities plain share counts. The cancelled quantity is
        // passed as a negative number, so 300 with -200 stands for an order of 500.
        pOrder->SetVolUnit(1);
        pOrder->m_nQty = nQty;
        pOrder->m_nCancelQty = nCancelQty;
        pOrder->m_strOrderSeq = "S01";
        pOrder->m_nBS = 'S';
        pOrder->m_dPrice = 15.5;
        pOrder->m_nPriceDecimals = 2;
        // 1 stands for an accepted order here; the tests set 0 to get a failed one.
        pOrder->m_nResult = 1;
        return pOrder;
    }
    static std::string Caption(CXTPReportRecord& row, int nItem)
    {
        return std::string(row.GetItem(nItem)->GetCaption(nullptr));
    }
    // FormatColumnText does more than return the text: it also recolours the template's cell of
    // that column. A test must therefore call Text first and read the cell's colour afterwards.
    std::string Text(COrder& order, int nColumn) { return std::string(m_template.FormatColumnText(&order, nColumn)); }

    std::unique_ptr<CWinApp> m_pApp;
    CQuickStockAuthQuery m_template { std::make_unique<COrder>(), NULL, FALSE };
};

} // namespace

TEST_F(QuickStockAuthQueryTest, TheFilledRowCarriesItsOrdersEighteenCells)
{
    auto pButtons = std::make_unique<CRowCmdLinkArray>();
    pButtons->Add(new CRowCmdLink(6901, 4, TRUE));
    auto pOrder = OddLot(300, -200);
    // This bit is what makes the check in cell 2 editable; the plain order further down leaves it
    // clear and gets a check that cannot be edited.
    pOrder->m_dwFlags2 = 0x1;
    pOrder->m_nResult = 0;
    pOrder->m_strMessage = "rejected";
    CQuickStockAuthQuery row(FALSE, std::move(pButtons), std::move(pOrder));
    ASSERT_EQ(row.GetItemCount(), 18);
    EXPECT_EQ(Caption(row, 0), "S01");
    EXPECT_TRUE(row.GetItem(2)->IsEditable()) << "a cancellable order's check";
    EXPECT_EQ(row.GetItem(5)->GetTextColor(), GetColor(1));
    EXPECT_EQ(Caption(row, 6), "15.5") << "trimmed";
    // 300 - (-200) = 500, so the cell shows the volume as ordered, and the cancelled cell 13 shows
    // 0 instead of repeating the -200.
    EXPECT_EQ(Caption(row, 7), "500") << "the odd lot's cancelled part is a part of the order";
    EXPECT_EQ(Caption(row, 13), "0");
    EXPECT_EQ(Caption(row, 9), "0") << "no fill shows 0 in the filled row";
    EXPECT_EQ(Caption(row, 10), "--");
    EXPECT_EQ(row.GetItem(11)->GetHyperlinksCount(), 1) << "a failed order's message is a link";
    EXPECT_EQ(Caption(row, 12), "") << "no order time";
    auto* pDetail = dynamic_cast<CMutRecItemImageButtons*>(row.GetItem(17));
    ASSERT_NE(pDetail, nullptr);
    ASSERT_EQ(pDetail->GetLinks()->GetSize(), 1);
    EXPECT_EQ(pDetail->GetLinks()->GetLink(0)->m_nCmdID, 6914u);

    // The counterpart order: nothing cancelled, no cancel flag, no message, a result of 1 and no
    // price. The row also has to accept a null button array.
    auto pPlain = OddLot(300, 0);
    pPlain->m_dPrice = 0;
    CQuickStockAuthQuery plain(FALSE, nullptr, std::move(pPlain));
    EXPECT_FALSE(plain.GetItem(2)->IsEditable());
    EXPECT_EQ(Caption(plain, 6), std::string(GetOrderPriceTypeText(plain.GetOrder()))) << "a price of 0 shows its kind";
    EXPECT_EQ(plain.GetItem(11)->GetHyperlinksCount(), 0);
}

TEST_F(QuickStockAuthQueryTest, TheTemplateHoldsNineteenPlaceholdersWithTheVirtualCells)
{
    // The template has one cell more than the filled row, and from the price on its numbers are
    // one higher: price 7 against 6, volume 8 against 7, fill 10 against 9, detail 18 against 17.
    // A column number from one row must not be used on the other.
    ASSERT_EQ(m_template.GetItemCount(), 19);
    ASSERT_NE(m_template.GetOrder(), nullptr);
    EXPECT_NE(dynamic_cast<CRecordItemVirtualCheck*>(m_template.GetItem(2)), nullptr);
    auto* pLinks = dynamic_cast<CRecordItemVirtualButtons*>(m_template.GetItem(3));
    ASSERT_NE(pLinks, nullptr);
    ASSERT_EQ(pLinks->GetLinks()->GetSize(), 3);
    EXPECT_EQ(pLinks->GetLinks()->GetLink(2)->m_nCmdID, 6903u);
    EXPECT_NE(dynamic_cast<CRecordItemVirtualText*>(m_template.GetItem(12)), nullptr);
    auto* pDetail = dynamic_cast<CRecordItemVirtualImageButtons*>(m_template.GetItem(18));
    ASSERT_NE(pDetail, nullptr);
    EXPECT_EQ(pDetail->GetValue(), 74);
    // Without an order, or without any report arguments, the text is empty and nothing is
    // dereferenced.
    EXPECT_EQ(m_template.FormatColumnText(NULL, 0), CString());
    EXPECT_EQ(m_template.GetQuickReportColumnText(NULL, NULL, 0), CString());
}

TEST_F(QuickStockAuthQueryTest, TheTemplatesColumnTexts)
{
    auto pOrder = OddLot(300, -200);
    COrder& order = *pOrder;
    // The order number is still empty here, so column 0 falls back to the sequence; once a number
    // is set it takes precedence.
    EXPECT_EQ(Text(order, 0), "S01");
    order.m_strOrderNo = "A0001";
    EXPECT_EQ(Text(order, 0), "A0001");
    EXPECT_EQ(Text(order, 5), std::string(GetOrderSideText(&order, 7)));
    EXPECT_EQ(m_template.GetItem(5)->GetTextColor(), GetColor(1));
    EXPECT_EQ(Text(order, 7), "15.50") << "untrimmed in the template";
    order.m_nPriceDecimals = -1;
    EXPECT_EQ(Text(order, 7), "15.50") << "without a decimal count, two";
    order.m_nPriceDecimals = 2;
    EXPECT_EQ(Text(order, 8), "500");
    EXPECT_EQ(Text(order, 9), "500");
    EXPECT_EQ(Text(order, 14), "0");
    EXPECT_EQ(Text(order, 10), "--") << "no fill";
    EXPECT_EQ(Text(order, 11), "--");
    EXPECT_EQ(Text(order, 13), "") << "no millisecond time";
    EXPECT_EQ(Text(order, 15), "");
    // These columns hold the check, the command links and the detail button, which are drawn by
    // their virtual cells and have no text.
    for (int nColumn : {2, 3, 18})
        EXPECT_EQ(Text(order, nColumn), "") << nColumn;

    // Type 0 turns the same order into a board-lot one. The exact unit word comes from elsewhere,
    // so the test asks just for a text longer than the bare number.
    order.m_nTradeType = 0;
    EXPECT_GT(Text(order, 8).size(), std::string("300").size()) << "a board-lot order's volume has its unit word";
    // With this deal kind volume and cancelled part stay separate, 300 and -200, where the odd lot
    // merged them into 500 and 0.
    order.m_nDeal = 4;
    EXPECT_EQ(Text(order, 8), "300") << "a regular order keeps its figures";
    EXPECT_EQ(Text(order, 14), "-200");
    order.m_nMatchQty = 100;
    order.m_dMatchPrice = 15.25;
    order.m_nMatchDecimals = 2;
    EXPECT_EQ(Text(order, 10), "100");
    EXPECT_EQ(Text(order, 11), "15.25");
    // A price of 0 is no figure to print; the text names the kind of price instead, as in the
    // filled row.
    order.m_dPrice = 0;
    EXPECT_EQ(Text(order, 7), std::string(GetOrderPriceTypeText(&order)));
    order.m_tmTime3 = CTimeMs(2026, 12, 28, 9, 1, 2, 7);
    EXPECT_EQ(Text(order, 13), "09:01:02.007");
    order.m_strSourceText = "W";
    EXPECT_EQ(Text(order, 17), "W") << "without service information, the record's own text";

    order.m_strMessage = "no";
    // The message is drawn in red because the result is 0; the trade report below formats the same
    // message with a result of 1 and gets black.
    order.m_nResult = 0;
    EXPECT_EQ(Text(order, 12), "no");
    EXPECT_EQ(m_template.GetItem(12)->GetTextColor(), RGB(255, 0, 0));
    CQuickStockAuthQuery trade(std::make_unique<COrder>(), NULL, TRUE);
    order.m_nResult = 1;
    // The cell first gets a colour that is not black. Otherwise a 0 read afterwards could be the
    // cell's initial colour and would not show that the call had set it.
    trade.GetItem(4)->SetTextColor(RGB(1, 2, 3));
    trade.FormatColumnText(&order, 4);
    EXPECT_EQ(trade.GetItem(4)->GetTextColor(), 0u) << "a trade report draws in black";
    trade.FormatColumnText(&order, 12);
    EXPECT_EQ(trade.GetItem(12)->GetTextColor(), 0u);
}
