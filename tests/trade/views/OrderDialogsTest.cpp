// The order dialogs of the lists: the refused order's reply box, the
// change dialog's values, and the trade server's XML info
// answers the reply box reads.
#include "trade/views/ViewErrMsgBox.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderModifyStock.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/TradeXmlInfo.h"

#include <gtest/gtest.h>

namespace {

// Gives the dialogs a real visible parent. The parent is a plain window made through the API, and
// m_owner wraps it because the dialogs take a CWnd pointer.
class OrderDialogsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_hOwner = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 600, 400);
        ASSERT_NE(m_hOwner, nullptr);
        m_owner.Attach(m_hOwner);
    }
    void TearDown() override
    {
        // The wrapper lets go of the handle before the window is destroyed. m_owner outlives
        // TearDown, so a handle still attached would be a dead one by the time its destructor ran.
        m_owner.Detach();
        ::DestroyWindow(m_hOwner);
        CLanguagePackDesktop::TearDown();
    }

    // Plain values copied out while the box is open, since its windows no longer exist once
    // DoModal has returned. Both widths are whole window widths. rcOK is read in screen
    // coordinates, then turned into the dialog's client coordinates corner by corner, so two boxes
    // can be compared wherever they opened.
    struct Shown {
        CString strText;
        int nWidth = 0;
        int nTextWidth = 0;
        CRect rcOK;
    };
    // Runs the box and reads it once it has drawn itself.
    Shown RunBox(CViewErrMsgBox& box)
    {
        Shown shown;
        zultest::CDialogRun run;
        // The first lambda blocks inside DoModal. The second gets the handle of the open dialog
        // and must end with the click on OK, because that click is what lets DoModal return.
        run.Run([&] { return box.DoModal(); }, [&](HWND hDlg) {
            CRect rc;
            ::GetWindowRect(hDlg, &rc);
            shown.nWidth = rc.Width();
            HWND hText = ::GetDlgItem(hDlg, 1121);
            ::GetWindowRect(hText, &rc);
            shown.nTextWidth = rc.Width();
            // GetWindowText cuts the text to the buffer, here 511 bytes and the terminator, so a
            // text compared through strText has to fit in that.
            char szText[512] = {};
            ::GetWindowText(hText, szText, sizeof(szText));
            shown.strText = szText;
            ::GetWindowRect(::GetDlgItem(hDlg, IDOK), &shown.rcOK);
            ::ScreenToClient(hDlg, reinterpret_cast<POINT*>(&shown.rcOK.left));
            ::ScreenToClient(hDlg, reinterpret_cast<POINT*>(&shown.rcOK.right));
            ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
        });
        return shown;
    }

    HWND m_hOwner = nullptr;
    CWnd m_owner;
};

}

TEST_F(OrderDialogsTest, TheReplyBoxShowsTheGivenTextsAndWidensOnlyForLongOnes)
{
    // The constructor takes the message before the code, while FormatPair takes the code first.
    // Both calls mean code 17 with the same message.
    CViewErrMsgBox shortBox("SIM", "餘額不足", "17", &m_owner);
    const Shown small = RunBox(shortBox);
    EXPECT_EQ(small.strText, CViewErrMsgBox::FormatPair("17", "餘額不足"));
    // Spells the pair out: label, colon and code, a line break, then label, colon and message. The
    // line before compares the box with FormatPair, and this one checks what FormatPair itself is
    // expected to build.
    EXPECT_EQ(small.strText, CStrUtil::LoadResourceString(37438) + ":17\r\n" + CStrUtil::LoadResourceString(37439) + ":餘額不足");

    CString strMessage;
    // Twelve copies of an eleven-character phrase make 132 characters without a break, enough to
    // need more room than the short box has.
    for (int i = 0; i < 12; ++i)
        strMessage += "委託價格超過漲跌幅限制";
    CViewErrMsgBox longBox("SIM", strMessage, "9", &m_owner);
    const Shown wide = RunBox(longBox);
    EXPECT_GT(wide.nTextWidth, small.nTextWidth);
    EXPECT_EQ(wide.nWidth, wide.nTextWidth + 14) << "the box is the text's width and its margin";
    // Both centres are halved as integers, so they may differ by one pixel.
    EXPECT_NEAR(wide.rcOK.CenterPoint().x, wide.nWidth / 2, 1) << "the OK button centred";
    // The box grows sideways: the button keeps the height it has in the short box.
    EXPECT_EQ(wide.rcOK.top, small.rcOK.top);
}

TEST_F(OrderDialogsTest, AnOrderWithoutItsRepliesIsLookedUpAndAFailedStepIsNamed)
{
    COrder order;
    order.m_nDeal = 0;
    // No trade service is logged in: the first step fails.
    CViewErrMsgBox box("NONE", &order, &m_owner);
    CString strFailed;
    // String 62510 is a format that takes the number of the failed step, here 1.
    strFailed.Format(CStrUtil::LoadResourceString(62510).GetString(), 1);
    EXPECT_EQ(RunBox(box).strText, strFailed);

    COrder replied;
    replied.SetReply(17, "餘額不足");
    CString strShown;
    zultest::CDialogRun run;
    run.Run([&] {
        // The static call builds and opens its own box, so RunBox, which needs a box object,
        // cannot be used. The service name is again NONE: had the order been looked up, the failed
        // step would show here instead of the reply.
        CViewErrMsgBox::ShowForOrder("NONE", replied, &m_owner);
        return IDOK;
    }, [&](HWND hDlg) {
        char szText[256] = {};
        ::GetWindowText(::GetDlgItem(hDlg, 1121), szText, sizeof(szText));
        strShown = szText;
        ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(strShown, CViewErrMsgBox::FormatPair("17", "餘額不足")) << "an order with both replies is shown as it is";
}

TEST_F(OrderDialogsTest, TheChangeDialogTakesOnlyValuesTheOrderCanTake)
{
    // Type 1 changes the price and type 0 the quantity to cancel. An order for 5000 with 2000
    // matched has 3000 left, so 3000 is taken and 3001 refused. "58a" and "inf" are refused
    // although atof would make a number of them, so the whole text has to be a plain positive
    // number.
    struct {
        int nType;
        const char* pszValue;
        BOOL bTaken;
    } cases[] = {
        {1, "581.5", TRUE}, {1, "0", FALSE}, {1, "-3", FALSE}, {1, "58a", FALSE}, {1, "", FALSE}, {1, "inf", FALSE},
        {0, "1000", TRUE}, {0, "3000", TRUE}, {0, "3001", FALSE}, {0, "0", FALSE}, {0, "1.5", FALSE},
    };
    for (const auto& c : cases) {
        // A new order for each case, because a taken value is written into the order and would
        // carry over to the next one.
        COrder order;
        order.SetQuantity(5000);
        order.m_nMatchQty = 2000;
        order.SetPrice(580);
        EXPECT_EQ(COrderModifyStock::ApplyValue(c.nType, c.pszValue, order), c.bTaken) << c.nType << " " << c.pszValue;
        // A refused value must leave the order untouched: the price stays 580 and the cancel
        // quantity 0. A taken "1000" has to arrive as a cancel quantity of 1000.
        if (c.nType == 1)
            EXPECT_EQ(order.GetPrice(), c.bTaken ? std::atof(c.pszValue) : 580.0) << c.pszValue;
        else
            EXPECT_EQ(order.m_nCancelQty, c.bTaken ? std::atoi(c.pszValue) : 0) << c.pszValue;
    }

    COrder order;
    order.SetSymbol("2330.TW");
    order.SetPrice(580);
    order.SetPriceDecimals(1);
    // The kind of change is a static member, shared by all dialogs of the class, so it is set
    // before this one is made. 1 is the price, as in the table above.
    COrderModifyStock::m_nModifyType = 1;
    COrderModifyStock dialog(&order, &m_owner);
    CString strShown;
    zultest::CDialogRun run;
    const INT_PTR nEnd = run.Run([&] { return dialog.DoModal(); }, [&](HWND hDlg) {
        char szText[64] = {};
        ::GetWindowText(::GetDlgItem(hDlg, 1002), szText, sizeof(szText));
        strShown = szText;
        ::SetWindowText(::GetDlgItem(hDlg, 1002), "abc");
        ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
        EXPECT_TRUE(::IsWindow(hDlg)) << "a value the order cannot take keeps the dialog open";
        ::SendMessage(::GetDlgItem(hDlg, IDCANCEL), BM_CLICK, 0, 0);
    });
    // The edit box starts with the order's price at its one decimal place, so 580 is shown as
    // "580.0".
    EXPECT_EQ(strShown, "580.0");
    EXPECT_EQ(nEnd, IDCANCEL);
    // Neither the refused "abc" nor the cancelled dialog has changed the price.
    EXPECT_EQ(order.GetPrice(), 580.0);
}

TEST(TradeXmlInfoTest, RowsAreTheDataElementsFieldsInTheirOrder)
{
    std::vector<TradeXmlInfoRow> rows;
    // The fields are the texts of the child elements in document order, whatever the elements are
    // called. The second Data has no children and takes the attribute values in the same way.
    ASSERT_TRUE(ReadTradeXmlInfo("<Info><Data><a>1</a><b>R001</b><c>17</c><d>餘額不足</d></Data>"
                                 "<Data x=\"2\" y=\"R002\"/></Info>", rows));
    ASSERT_EQ(rows.size(), 2u);
    // Rows keep their own length: four fields here and two in the next row, with no padding.
    EXPECT_EQ(rows[0], (TradeXmlInfoRow {"1", "R001", "17", "餘額不足"}));
    EXPECT_EQ(rows[1], (TradeXmlInfoRow {"2", "R002"})) << "a row without elements takes its attributes";
    // Emptied first, so that the check below speaks of the next read alone.
    rows.clear();
    // A well-formed document without Data elements is a success with no rows. Text that is not XML
    // returns false, so a caller can tell the two apart.
    EXPECT_TRUE(ReadTradeXmlInfo("<Info/>", rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(ReadTradeXmlInfo("not <xml", rows));
}
