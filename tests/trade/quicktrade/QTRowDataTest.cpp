/*
 * Checks the state in which a cell button and an order level start, and that a button array gives
 * out its indexes in order and takes its buttons with it when it goes.
 */
#include "trade/quicktrade/QTCellButtonArray.h"
#include "trade/quicktrade/QTOrderLevel.h"

#include <gtest/gtest.h>

#include <memory>

TEST(QTRowData, NewButtonsCannotBeHitAndTheArrayOwnsThem)
{
    // Made as the host makes every row's cancel buttons.
    std::unique_ptr<CQTCellButtonArray> pArray = std::make_unique<CQTCellButtonArray>();
    EXPECT_EQ(pArray->Add(new CQTCellButton(QT_IDC_CANCELBUTTON, QT_IMAGE_CANCELBUTTON, TRUE, FALSE)), 0);
    EXPECT_EQ(pArray->Add(new CQTCellButton(7, -1, FALSE, TRUE)), 1);
    ASSERT_EQ(pArray->GetSize(), 2);
    const CQTCellButton* pButton = pArray->GetAt(0);
    EXPECT_EQ(pButton->m_nID, 6905u);
    EXPECT_EQ(pButton->m_nImage, 14);
    EXPECT_TRUE(pButton->m_bFramed);
    EXPECT_FALSE(pButton->m_bShow);
    EXPECT_FALSE(pButton->m_bPressed);
    EXPECT_TRUE(pButton->m_rc.IsRectEmpty());
    // An empty rectangle contains no point, not even its own corner at 0,0, so a button cannot be
    // hit until it is given an area.
    EXPECT_FALSE(pButton->m_rc.PtInRect(CPoint(0, 0)));
    EXPECT_EQ((*pArray)[1]->m_nImage, -1);
    // Its buttons go with it; the leak checker sees the rest.
    pArray.reset();

    std::unique_ptr<CQTOrderLevel> pLevel = std::make_unique<CQTOrderLevel>();
    // A new level counts as a buy until it is told otherwise.
    EXPECT_TRUE(pLevel->m_bBuy);
    EXPECT_EQ(pLevel->m_nQty, 0);
    EXPECT_EQ(pLevel->m_nMatchQty, 0);
    EXPECT_EQ(pLevel->m_dPrice, 0);
}
