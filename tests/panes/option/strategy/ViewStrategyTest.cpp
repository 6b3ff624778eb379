// The strategy view's cards: read from the layout with their rules and
// pictures, laid out in rows of 232 x 243 with their buttons in each card's
// bottom-right corner, scrolled by the keys, and their first button taking
// the rule's own legs.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/option/strategy/RuleBase.h"
#include "panes/option/strategy/StrategyPane.h"
#include "panes/option/strategy/ViewStrategy.h"
#include "platform/kit.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

namespace {

// The bullish view's first cards, and one without a rule class.
const char kLayout[] = "<Views><View-0 Class=\"CViewStrategy\" ViewData=\"64\">"
                       "<Strategy Name=\"買進買權\" Description=\"預期短期大漲\" IconIndex=\"0\" ClassRule=\"CRule00\"/>"
                       "<Strategy Name=\"賣出賣權\" Description=\"預期緩漲或不跌\" IconIndex=\"1\" ClassRule=\"CRule01\"/>"
                       "<Strategy Name=\"買權多頭價差\" Description=\"預期緩漲\" IconIndex=\"2\" ClassRule=\"CRule02\"/>"
                       "<Strategy Name=\"無規則\" Description=\"\"/>"
                       "</View-0></Views>";

// The tests share one plain parent window and one view, held in m_pView. A test opens its view
// through Open, and TearDown destroys whatever view is still there before the parent goes.
class ViewStrategyTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        // A test that destroyed its own view has set m_pView to null, so nothing is destroyed
        // twice. The handle check covers a view whose window was not created.
        if (m_pView != nullptr && m_pView->GetSafeHwnd() != NULL)
            m_pView->DestroyWindow();
        ::DestroyWindow(m_hParent);
        PumpUntilIdle();
        CStockMgr2::arrOption.Clean();
        CStockMgr2::arrFutures.Clean();
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }

    // The view at the size given, its cards read from kLayout.
    CViewStrategy* Open(int cx, int cy)
    {
        // Made through its runtime class, as a frame would make it. The pointer kept before is
        // overwritten, so a test that opens a second view must destroy the first one beforehand.
        m_pView = static_cast<CViewStrategy*>(RUNTIME_CLASS(CViewStrategy)->CreateObject());
        EXPECT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), CWnd::FromHandle(m_hParent), 1));
        EXPECT_TRUE(m_doc.load_string(kLayout));
        m_pView->SetTradeType(64);
        // TRUE makes the exchange a load, so ExchangeLayout reads the cards from the node View-0
        // instead of writing them.
        CXTPPropExchangeXMLNode layout(TRUE, m_doc.child("Views"), "View-0");
        layout.SetCompactMode(TRUE);
        m_pView->ExchangeLayout(&layout);
        // No frame window stands above the view to send this message, so the test sends it itself.
        m_pView->SendMessage(WM_INITIALUPDATE);
        m_pView->ShowWindow(SW_SHOW);
        PumpUntilIdle();
        return m_pView;
    }

    // The button's place in the view's client pixels. It is read from the real window, so it moves
    // with scrolling, while a card's own rectangle is compared without the scroll offset.
    CRect ButtonRect(CWnd* pButton) const
    {
        CRect rc;
        pButton->GetWindowRect(&rc);
        m_pView->ScreenToClient(&rc);
        return rc;
    }

    HWND m_hParent = nullptr;
    CViewStrategy* m_pView = nullptr;
    // The exchange nodes point into this document, so it is a member that lives through the test;
    // one test makes a second node from it.
    pugi::xml_document m_doc;
};

TEST_F(ViewStrategyTest, TheLayoutsCardsTakeTheirRulesNamesPicturesAndButtonIds)
{
    CViewStrategy* pView = Open(1000, 700);
    const auto& cards = pView->GetCards();
    ASSERT_EQ(cards.GetSize(), 4);
    EXPECT_EQ(cards[0]->m_strName, "買進買權");
    EXPECT_EQ(cards[2]->m_strDescription, "預期緩漲");
    EXPECT_EQ(cards[1]->m_nIconIndex, 1);
    // The fourth card has no IconIndex attribute, which reads as -1 and not as picture 0.
    EXPECT_EQ(cards[3]->m_nIconIndex, -1);
    ASSERT_NE(cards[2]->GetRule(), nullptr);
    EXPECT_STREQ(cards[2]->GetRule()->GetRuntimeClass()->m_lpszClassName, "CRule02");
    EXPECT_EQ(cards[2]->GetRule()->GetUnderlying(), "TXO00.TF");
    // A card without a rule class gets the base, which builds nothing.
    ASSERT_NE(cards[3]->GetRule(), nullptr);
    EXPECT_STREQ(cards[3]->GetRule()->GetRuntimeClass()->m_lpszClassName, "CRuleBase");
    // The button numbers run in pairs from 740: card i has 740 + 2i and 741 + 2i, so card 1 has
    // 742 and 743.
    EXPECT_EQ(cards[1]->GetFirstButton()->GetDlgCtrlID(), 742);
    EXPECT_EQ(cards[1]->GetSecondButton()->GetDlgCtrlID(), 743);
    CString strCaption;
    cards[0]->GetFirstButton()->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, "建立");
    // The strip is cut into pictures of 204 x 153, one a card.
    ASSERT_NE(pView->GetImageManager(), nullptr);
    // The picture list does not depend on the layout: eleven pictures are there although four
    // cards were read.
    for (UINT i = 0; i < 11; ++i) {
        CXTPImageManagerIcon* pImage = pView->GetImageManager()->GetImage(i, 204);
        ASSERT_NE(pImage, nullptr) << i;
        EXPECT_EQ(pImage->GetExtent(), CSize(204, 153));
    }
    // A later load reads nothing again.
    CXTPPropExchangeXMLNode again(TRUE, m_doc.child("Views"), "View-0");
    pView->ExchangeLayout(&again);
    EXPECT_EQ(pView->GetCards().GetSize(), 4);
    SaveWindowPng(pView->GetSafeHwnd(), "panes/option/strategy-cards");
}

TEST_F(ViewStrategyTest, CardsWrapBeforeTheirRightEdgeReachesTheWidth)
{
    struct Case {
        int cx;
        CRect second;
    };
    // Two cards are 2 x 232 = 464 wide. At 464 the second card's right edge would equal the width,
    // so it wraps to the next row; 465 is the narrowest view that keeps both in one row.
    for (const Case& c : {Case {464, CRect(0, 243, 232, 486)}, Case {465, CRect(232, 0, 464, 243)},
             Case {1000, CRect(232, 0, 464, 243)}}) {
        CViewStrategy* pView = Open(c.cx, 600);
        EXPECT_EQ(pView->GetCards()[1]->GetCardRect(), c.second) << c.cx;
        EXPECT_EQ(pView->GetCards()[0]->GetCardRect(), CRect(0, 0, 232, 243)) << c.cx;
        // The next case opens a new view under the same parent. The pointer is cleared so that
        // TearDown does not touch a view that is gone.
        pView->DestroyWindow();
        m_pView = nullptr;
    }
}

TEST_F(ViewStrategyTest, ButtonsSitInTheCardsCornerAlsoWhenTheViewIsScrolled)
{
    // At 300 wide one card fits in a row, so card 1 lies at (0, 243, 232, 486). Four rows make 4 x
    // 243 = 972, more than the 400 shown, which leaves room to scroll.
    CViewStrategy* pView = Open(300, 400);
    CStrategyPane* pCard = pView->GetCards()[1];
    // The button is 46 x 22 and ends 8 pixels inside the card: 232 - 8 = 224 and 486 - 8 = 478.
    // The second button stands 4 pixels to its left, ending at 178 - 4 = 174.
    EXPECT_EQ(ButtonRect(pCard->GetFirstButton()), CRect(178, 456, 224, 478));
    EXPECT_EQ(ButtonRect(pCard->GetSecondButton()), CRect(128, 456, 174, 478));
    // The same rectangle moves nothing.
    EXPECT_FALSE(pCard->SetCardRect(0, 243, 232, 486));
    // The keys scroll the view even from a button.
    MSG msg = {pCard->GetFirstButton()->GetSafeHwnd(), WM_KEYDOWN, VK_NEXT, 0, 0, {0, 0}};
    // The message is addressed to the button, so the view has to take the key here, before it is
    // dispatched to the button.
    pView->PreTranslateMessage(&msg);
    const int nScroll = pView->GetScrollPosition().y;
    ASSERT_GT(nScroll, 0);
    EXPECT_EQ(ButtonRect(pCard->GetFirstButton()), CRect(178, 456 - nScroll, 224, 478 - nScroll));
    // A size message lays the cards out again at the same size. The buttons must keep the scroll
    // offset and not return to their unscrolled places.
    pView->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 400));
    EXPECT_EQ(ButtonRect(pCard->GetFirstButton()), CRect(178, 456 - nScroll, 224, 478 - nScroll));
    msg.wParam = VK_UP;
    pView->PreTranslateMessage(&msg);
    EXPECT_LT(pView->GetScrollPosition().y, nScroll);
}

TEST_F(ViewStrategyTest, ACardMadeAloneHasNoRuleForANullClassAndPlacesNoButtonsBeforeTheyExist)
{
    CStrategyPane card;
    EXPECT_FALSE(card.SetRule(nullptr, "TXO00.TF"));
    EXPECT_EQ(card.GetRule(), nullptr);
    // Without buttons the call returns FALSE and stores nothing, so the card's rectangle stays
    // empty.
    EXPECT_FALSE(card.SetCardRect(0, 0, 232, 243));
    EXPECT_EQ(card.GetCardRect(), CRect(0, 0, 0, 0));
    EXPECT_TRUE(card.SetRule(RUNTIME_CLASS(CRuleBase), "TXO00.TF"));
    ASSERT_TRUE(card.CreateButtons(CWnd::FromHandle(m_hParent), 740, 741));
    // The rectangle refused above is accepted now: since it was not stored then, it still counts
    // as a change. The repeat on the next line does not.
    EXPECT_TRUE(card.SetCardRect(0, 0, 232, 243));
    EXPECT_FALSE(card.SetCardRect(0, 0, 232, 243));
}

TEST_F(ViewStrategyTest, HoveringAButtonTipsItsRole)
{
    CViewStrategy* pView = Open(1000, 600);
    struct Case {
        CWnd* pButton;
        const char* pszTitle;
    };
    for (const Case& c : {Case {pView->GetCards()[0]->GetFirstButton(), "建立"},
             Case {pView->GetCards()[2]->GetSecondButton(), "列表"}}) {
        // The message is handed straight to PreTranslateMessage, so the test does not depend on
        // where the real mouse is. The second case must retitle the tip that the first one left
        // showing.
        MSG msg = {c.pButton->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {0, 0}};
        pView->PreTranslateMessage(&msg);
        EXPECT_EQ(pView->GetTipWindow()->GetTipTitle(), c.pszTitle);
        EXPECT_FALSE(pView->GetTipWindow()->GetTipText().IsEmpty());
        EXPECT_TRUE(pView->GetTipWindow()->IsWindowVisible());
    }
}

TEST_F(ViewStrategyTest, AButtonOutsideTheCardsOrARuleThatBuildsNothingSendsNothing)
{
    CViewStrategy* pView = Open(1000, 600);
    // Without a trade view to send to, the strategy made is dropped; the
    // leak checker sees one that is not.
    pView->OnCardButton(740);
    pView->OnCardButton(746);
    pView->OnCardButton(789);
    pView->OnCardButton(790);
    PumpUntilIdle();
    EXPECT_EQ(pView->GetCards().GetSize(), 4);
}

} // namespace
