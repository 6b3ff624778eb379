#include "outside/muStock/StockKey.h"
#include "outside/muTrade/Order.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/OptionPaneWnd.h"
#include "panes/option/SpreadQuoteGridWnd.h"
#include "tests/panes/option/OptionPaneFixture.h"

#include <gtest/gtest.h>

namespace {

using zultest::CTestOptionPane;
using OptionSpreadViewTest = zultest::COptionPaneFixture;
using Leg = COptionPaneWnd::SPREADLEG;

std::vector<CString> Texts(int nKind, const Leg& a, const Leg& b)
{
    std::vector<GRIDCELL> cells;
    COptionPaneWnd::FillSpreadCells(nKind, a, b, &cells);
    std::vector<CString> texts;
    for (const GRIDCELL& cell : cells)
        texts.push_back(cell.strText);
    return texts;
}

// The settings as a page hands them over, with their fonts.
void Validated(CTestOptionPane* pPane)
{
    pPane->m_data.Validate();
}

// A gap of nGap positions chosen in the top strip.
void ChooseGap(COptionPaneWnd* pPane, int nGap)
{
    CComboBox* pCombo = pPane->GetStrikeGapCombo();
    pCombo->SetCurSel(nGap - 1);
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(OPTION_STRIKE_GAP_COMBO_ID, CBN_SELENDOK),
        reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
}

// A grid that keeps the legs of the orders it would send.
class CCapturingGrid : public CSpreadQuoteGridWnd {
public:
    BOOL SendSpreadOrder(const CString& strLeg1, const CString& strLeg2) override
    {
        m_legs.emplace_back(strLeg1, strLeg2);
        return TRUE;
    }
    std::vector<std::pair<CString, CString>> m_legs;
};

} // namespace

TEST_F(OptionSpreadViewTest, EachKindsFormulasAndNoValueFlowThrough)
{
    struct Case {
        int nKind;
        Leg a;
        Leg b;
        std::vector<CString> expected; // columns 0 to 5
    } cases[] = {
        // Bought the lower call: loss B.bid - A.ask, gain W - (A.ask - B.bid).
        {1, {"48", "50", "3", "4", "9000"}, {"20", "22", "5", "6", "9100"}, {"-30.00", "70.00", "2.33", "9030.00", "26.00", "-30.00"}},
        // Sold the lower call: loss (A.bid - B.ask) - W, gain A.bid - B.ask.
        {2, {"48", "50", "3", "4", "9000"}, {"20", "22", "5", "6", "9100"}, {"-74.00", "26.00", "0.35", "9026.00", "-30.00", "26.00"}},
        {3, {"48", "50", "3", "4", "9000"}, {"20", "22", "5", "6", "9100"}, {"-130.00", "-30.00", "-0.23", "9130.00", "26.00", "-30.00"}},
        {4, {"48", "50", "3", "4", "9000"}, {"20", "22", "5", "6", "9100"}, {"26.00", "126.00", "4.85", "9126.00", "-30.00", "26.00"}},
        // No ask on A: every formula with it is "--"; the ratio then has no loss.
        {1, {"48", "--", "3", "4", "9000"}, {"20", "22", "5", "6", "9100"}, {"--", "--", "--", "--", "26.00", "--"}},
        // No ask on B for kind 4: the gain is "--", the ratio 0.00 of a real loss.
        {4, {"48", "50", "3", "4", "9000"}, {"20", "--", "5", "6", "9100"}, {"--", "--", "--", "--", "-30.00", "--"}},
        {2, {"48", "50", "3", "4", "9000"}, {"20", "--", "5", "6", "9100"}, {"--", "--", "--", "--", "-30.00", "--"}},
        // A loss of nothing gives no ratio.
        {1, {"48", "50", "3", "4", "9000"}, {"50", "52", "5", "6", "9100"}, {"0.00", "100.00", "--", "9000.00", "-4.00", "0.00"}},
    };
    for (const Case& c : cases) {
        const std::vector<CString> texts = Texts(c.nKind, c.a, c.b);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(texts[i], c.expected[i]) << "kind " << c.nKind << " column " << i;
    }
    // Only the gain missing: the ratio of nothing over the loss.
    Leg a {"48", "50", "3", "4", "9000"};
    Leg b {"20", "22", "5", "6", ""};
    EXPECT_EQ(Texts(1, a, b)[0], "-30.00");
    EXPECT_EQ(Texts(1, a, b)[1], "--");
    EXPECT_EQ(Texts(1, a, b)[2], "0.00");
    // The bought leg's ask and size, both strikes, the sold leg's bid and size.
    EXPECT_EQ(Texts(1, {"48", "50", "3", "4", "9000"}, {"20", "22", "5", "6", "9100"}),
        (std::vector<CString> {"-30.00", "70.00", "2.33", "9030.00", "26.00", "-30.00", "50", "4", "9000", "9100", "20", "5"}));
    std::vector<GRIDCELL> cells;
    COptionPaneWnd::FillSpreadCells(1, {"48", "50", "3", "4", "9000"}, {"20", "22", "5", "6", "9100"}, &cells);
    EXPECT_EQ(cells[0].nTextColor, 29);
    EXPECT_EQ(cells[1].nTextColor, 21);
    EXPECT_EQ(cells[2].nTextColor, 21);
    EXPECT_EQ(cells[5].nTextColor, 29);
}

TEST_F(OptionSpreadViewTest, ARowPairsSeriesOfOneSideTheChosenDistanceApart)
{
    CTestOptionPane* pPane = Open(1, 4, 800, Validated);
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pPane->GetSpreadGrid(), nullptr);
    ASSERT_NE(pPane->GetCurGroup(), nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    const size_t nCalls = pGroup->calls.size();
    ASSERT_GT(nCalls, 3u);
    ChooseGap(pPane, 3);
    const std::vector<SPREADROW>& rows = pPane->GetSpreadRows();
    ASSERT_EQ(rows.size(), nCalls - 3);
    EXPECT_EQ(rows[0].legs[0], CString(pGroup->calls[0]->szSymbol));
    EXPECT_EQ(rows[0].legs[1], CString(pGroup->calls[3]->szSymbol));
    EXPECT_EQ(rows[0].legs[3], CString(pGroup->calls[3]->terms.szStrike));
    EXPECT_EQ(pPane->GetSpreadGrid()->GetRows().size(), rows.size());
    EXPECT_EQ(pPane->m_data.GetPriceGapInfo(), "3");
    // The puts at the same positions for kind 3.
    pPane->SendMessage(WM_COMMAND, OPTION_SPREAD_KIND_FIRST_ID + 1, 0);
    EXPECT_EQ(pPane->GetSpreadQuoteType(), 3);
    ASSERT_EQ(rows.size(), nCalls - 3);
    EXPECT_EQ(rows[1].legs[0], CString(pGroup->puts[1]->szSymbol));
    EXPECT_EQ(rows[1].legs[1], CString(pGroup->puts[4]->szSymbol));
    // The rows' quotes arrive: computed cells, and the tables give way.
    EXPECT_FALSE(pPane->GetTable(TRUE)->IsWindowVisible());
    EXPECT_TRUE(pPane->GetSpreadGrid()->IsWindowVisible());
    // No distance chosen, no rows.
    pPane->GetStrikeGapCombo()->SetCurSel(-1);
    pPane->BuildSpreadRows();
    EXPECT_TRUE(pPane->GetSpreadRows().empty());
}

TEST_F(OptionSpreadViewTest, TheMonthComboIsCentredOverWideColumnsAndWidensNarrowOnes)
{
    CTestOptionPane* pPane = Open(1, 4, 800, Validated);
    ASSERT_NE(pPane, nullptr);
    CSpreadQuoteGridWnd* pGrid = pPane->GetSpreadGrid();
    ASSERT_NE(pGrid, nullptr);
    for (int nWidth : {50, 120}) {
        for (int nCol = 0; nCol < pGrid->GetColumnCount(); ++nCol)
            pGrid->SetColumnWidth(nCol, nWidth, FALSE);
        pGrid->RecalcLayout();
        const GRIDCOLDEF& group = pGrid->GetColumnGroups()[1];
        const CRect rc8 = pGrid->GetColumnRect(8);
        const CRect rc9 = pGrid->GetColumnRect(9);
        const CRect rc10 = pGrid->GetColumnRect(10);
        EXPECT_EQ(group.rcHeader.Width(), 160) << nWidth;
        if (nWidth == 50) {
            // 60 pixels short: each column 30 wider, the later ones moved on.
            EXPECT_EQ(rc8.Width(), 80);
            EXPECT_EQ(rc9.Width(), 80);
            EXPECT_EQ(rc9.left, rc8.right);
            EXPECT_EQ(rc10.left, rc9.right);
            EXPECT_EQ(group.rcHeader.left, rc8.left);
        } else {
            EXPECT_EQ(rc8.Width(), 120);
            EXPECT_EQ(group.rcHeader.left, rc8.left + 40);
        }
        CRect rcCombo;
        pPane->GetSpreadMonthCombo()->GetWindowRect(&rcCombo);
        pGrid->ScreenToClient(&rcCombo);
        EXPECT_EQ(rcCombo.left, group.rcHeader.left) << nWidth;
    }
}

TEST_F(OptionSpreadViewTest, ADoubleClickOnTheOrderColumnSendsTheRowUnderItsLine)
{
    CTestOptionPane* pPane = Open(1, 4, 800, Validated);
    ASSERT_NE(pPane, nullptr);
    ASSERT_GE(pPane->GetSpreadRows().size(), 4u);
    auto* pGrid = new CCapturingGrid;
    std::unique_ptr<CCapturingGrid> owner(pGrid);
    ASSERT_TRUE(pGrid->Create(pPane, CRect(0, 0, 900, 400), 99));
    std::vector<GRIDCOLDEF> defs(12);
    CStringArray titles;
    CUIntArray widths;
    for (int i = 0; i < 12; ++i) {
        defs[static_cast<size_t>(i)].nTitleID = i == 5 ? SPREAD_ORDER_TITLE : 43411 + i;
        titles.Add("T");
        widths.Add(60);
    }
    pGrid->SetColumnDefs(defs);
    pGrid->SetColumns(titles, widths, widths);
    pGrid->ResetColumnLayout();
    pGrid->SetRows(pPane->GetSpreadRows());
    pGrid->SetFirstRow(3);
    CRect rcCell;
    ASSERT_TRUE(pGrid->GetCellRect(0, 5, &rcCell));
    pGrid->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(rcCell.CenterPoint().x, rcCell.CenterPoint().y));
    ASSERT_GE(pGrid->GetCellRect(0, 4, &rcCell), TRUE);
    pGrid->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(rcCell.CenterPoint().x, rcCell.CenterPoint().y));
    ASSERT_EQ(pGrid->m_legs.size(), 1u);
    EXPECT_EQ(pGrid->m_legs[0].first, pPane->GetSpreadRows()[3].legs[0]);
    EXPECT_EQ(pGrid->m_legs[0].second, pPane->GetSpreadRows()[3].legs[1]);
    pGrid->DestroyWindow();
}

TEST_F(OptionSpreadViewTest, TwoCallLegsSellBothAndAPutSecondLegBuysIt)
{
    CTestOptionPane* pPane = Open(1, 1);
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    CStockkeyPoolMgr* pPool = pPane->GetSeriesPool();
    CStockKey* pCall1 = pPool->GetPoolStockKey(pGroup->calls[pGroup->nTopRow]->szSymbol);
    CStockKey* pCall2 = pPool->GetPoolStockKey(pGroup->calls[pGroup->nTopRow + 1]->szSymbol);
    CStockKey* pPut = pPool->GetPoolStockKey(pGroup->puts[pGroup->nTopRow + 1]->szSymbol);
    ASSERT_NE(pCall1, nullptr);
    ASSERT_NE(pCall2, nullptr);
    ASSERT_NE(pPut, nullptr);
    COrder order;
    CSpreadQuoteGridWnd::BuildSpreadOrder(pCall1, pCall2, &order);
    EXPECT_EQ(order.GetSymbol(), CString(pGroup->calls[pGroup->nTopRow]->szSymbol));
    EXPECT_EQ(order.GetSymbol2(), CString(pGroup->calls[pGroup->nTopRow + 1]->szSymbol));
    EXPECT_EQ(order.GetLegKind(), 3);
    EXPECT_EQ(order.GetSide(), 'S');
    EXPECT_EQ(order.m_nLegBS, 'S');
    EXPECT_EQ(order.GetPrice(), 0.0);
    COrder mixed;
    CSpreadQuoteGridWnd::BuildSpreadOrder(pCall1, pPut, &mixed);
    EXPECT_EQ(mixed.GetSide(), 'S');
    EXPECT_EQ(mixed.m_nLegBS, 'B');
}

TEST_F(OptionSpreadViewTest, AChangedCellStaysMarkedUntilTheHeartbeatTwoSecondsOn)
{
    CTestOptionPane* pPane = Open(1, 4, 800, Validated);
    ASSERT_NE(pPane, nullptr);
    ASSERT_FALSE(pPane->GetSpreadRows().empty());
    // Rows built anew hold no texts: their first quote changes every cell.
    pPane->BuildSpreadRows();
    const CString strLeg = pPane->GetSpreadRows()[0].legs[0];
    pPane->OnSpreadLegQuote(strLeg);
    ASSERT_TRUE(pPane->GetSpreadRows()[0].cells[8].bChanged);
    AdvanceClock(1000);
    pPane->ExpireSpreadMarks();
    EXPECT_TRUE(pPane->GetSpreadRows()[0].cells[8].bChanged);
    AdvanceClock(1000);
    pPane->ExpireSpreadMarks();
    EXPECT_FALSE(pPane->GetSpreadRows()[0].cells[8].bChanged);
    EXPECT_FALSE(pPane->GetSpreadGrid()->GetRows()[0].cells[8].bChanged);
}

TEST_F(OptionSpreadViewTest, TheKindButtonsLabelAndDistanceTakeTwentyFourUnitsAndFiftyTwoPixels)
{
    CTestOptionPane* pPane = Open(1, 4, 800, Validated);
    ASSERT_NE(pPane, nullptr);
    pPane->SetCharWidth(12);
    pPane->MoveWindow(0, 0, 1200, 800);
    CRect rcFirst;
    CRect rcGap;
    pPane->GetSpreadKindButton(OPTION_SPREAD_KIND_FIRST_ID)->GetWindowRect(&rcFirst);
    pPane->GetStrikeGapCombo()->GetWindowRect(&rcGap);
    EXPECT_EQ(rcGap.right - rcFirst.left, 340);
    EXPECT_EQ(rcFirst.Width(), 48);
    EXPECT_EQ(pPane->GetSpreadLabelRect().Width(), 48);
    // The quote lines end where the buttons begin.
    CPoint ptFirst = rcFirst.TopLeft();
    pPane->ScreenToClient(&ptFirst);
    EXPECT_EQ(pPane->GetTopLineRect().right, ptFirst.x);
}
