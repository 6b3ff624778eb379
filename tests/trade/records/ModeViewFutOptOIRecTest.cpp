// The compact positions row: its three cells from a copy of the shared
// position, the quantity's link by the position's actions, and the leg row
// of a combination.
#include "trade/records/ModeViewFutOptOIRec.h"

#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds futures positions by hand, feeds them to the compact row and reads the cells back, with
// expected side words taken from the string resources instead of being spelled out.
class ModeViewFutOptOIRecTest : public CLanguagePackDesktop {
protected:
    // Makes a position whose action flags go straight into m_dwFlags2, the field that decides the
    // quantity's link. It is returned shared so that a test can keep its own reference and change
    // the position after a row was made from it.
    static std::shared_ptr<COrder> Position(int nTradeType, char cSide, int nQty, DWORD dwActions)
    {
        auto spOrder = std::make_shared<COrder>();
        spOrder->SetSymbol("FITX202406.TF");
        spOrder->SetTradeType(nTradeType);
        spOrder->SetSide(cSide);
        spOrder->SetQuantity(nQty);
        spOrder->m_dwFlags2 = dwActions;
        return spOrder;
    }
};

TEST_F(ModeViewFutOptOIRecTest, ThreeCellsTheQuantityALinkOnlyForAPositionWithActions)
{
    struct Case {
        DWORD dwActions;
        int nQty;
        int nLinks;
        const char* pszCaption;
    };
    // The link follows the actions and not the quantity: 3 without actions is plain text, while a
    // quantity of 0 leaves the caption blank and still has its link.
    const Case cases[] = {
        {MUT_OA_CLOSE, 3, 1, "3"},
        {0, 3, 0, "3"},
        {MUT_OA_CLOSE, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "actions " << c.dwActions << ", quantity " << c.nQty);
        CModeViewFutOptOIRec row(Position(MUT_TT_FUTURES, 'S', c.nQty, c.dwActions));
        ASSERT_EQ(row.GetItemCount(), MODEOI_COL_COUNT);
        EXPECT_EQ(row.GetItem(MODEOI_COL_SIDE)->GetCaption(nullptr), CStrUtil::LoadResourceString(37144));
        EXPECT_EQ(row.GetItem(MODEOI_COL_QTY)->GetCaption(nullptr), c.pszCaption);
        EXPECT_EQ(row.GetItem(MODEOI_COL_QTY)->GetHyperlinksCount(), c.nLinks);
        EXPECT_EQ(row.GetChilds()->GetCount(), 0) << "a single leg has no leg row";
    }
}

TEST_F(ModeViewFutOptOIRecTest, TheRowKeepsItsOwnCopyAndACombinationItsLegRow)
{
    std::shared_ptr<COrder> spShared = Position(MUT_TT_FUTURES_COMBO, 'B', 2, MUT_OA_CLOSE);
    spShared->SetSymbol2("FITX202407.TF");
    // The second leg sells while the first buys, so the leg's side word and the row's side colour
    // show which leg they were taken from.
    spShared->m_nLegBS = 'S';
    auto pRow = std::make_unique<CModeViewFutOptOIRec>(spShared);
    ASSERT_NE(pRow->GetOrder(), spShared.get());
    // Changed after the row was built: a row that still read the shared position would now report
    // 9 instead of 2.
    spShared->SetQuantity(9);
    EXPECT_EQ(pRow->GetOrder()->GetQuantity(), 2);

    ASSERT_EQ(pRow->GetChilds()->GetCount(), 1);
    auto* pLeg = dynamic_cast<CModeViewFutOptOIRec*>(pRow->GetChilds()->GetAt(0));
    ASSERT_NE(pLeg, nullptr);
    EXPECT_EQ(pLeg->GetOrder(), pRow->GetOrder()) << "the leg row shows its parent's copy";
    ASSERT_EQ(pLeg->GetItemCount(), MODEOI_COL_COUNT);
    EXPECT_EQ(pLeg->GetItem(MODEOI_COL_SIDE)->GetCaption(nullptr), CStrUtil::LoadResourceString(37144));
    EXPECT_EQ(pLeg->GetItem(MODEOI_COL_QTY)->GetHyperlinksCount(), 0);
    EXPECT_EQ(pRow->GetSideColor(), GetColor(40)) << "a combination takes its second leg's side colour";
    pRow.reset();
}

}
