/*
 * Clicks, types and sorts in a live report grid and checks how its kinds of cells answer: by
 * caption, comparison, state and the notices sent to the owner window. The main fixture makes ten
 * columns from one table and fills each order row in the same order, so one item index finds both
 * column and cell. Input passes from the click helpers through the grid to the cell; the owner
 * records the notices, which tests read and clear between steps. Rows must be added and the grid
 * populated before a cell is clicked. Some tests build bare cells without a grid and question them
 * directly.
 */
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/viewbase/ReportGridFixture.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutInplaceEdit.h"
#include "outside/muTrade/BrokerInfoData.h"
#include "outside/muTrade/MutVolPicker.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemButtonsEx.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/MutRecItemThemeButton.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutRecItemCheck2.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutRecItemEdit.h"
#include "trade/viewbase/MutRecItemRadio.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/QuickRecordItemNumber.h"
#include "trade/viewbase/RecordItemVirtualText.h"
#include "trade/viewbase/ReportRecordItemAmount.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"
#include "trade/viewbase/ReportRecordTypeSortItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The basket's columns, by item index.
enum { kCheck, kButtons, kSide, kKind, kVolume, kPrice, kAmount, kLink, kType, kSymbol, kCount };

// The second field is the item index that ties a column to a cell, the fourth its width in pixels.
// Click offsets in the tests rest on these widths: offset 60 in the 110 wide side column is past
// its middle and hits the second choice, and offset 90 in the 100 wide button column is past both
// buttons.
const COLUMNDESC kBasket[] = {
    {RUNTIME_CLASS(CMutRepColCheck), kCheck, 39128, 30, -1, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), kButtons, 39128, 100, -1, false, 0, true, true, false},
    {RUNTIME_CLASS(CMutRepColBS), kSide, 37143, 110, -1, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutRepColOT), kKind, 37145, 70, -1, true, 0, true, true, true},
    {RUNTIME_CLASS(CMutRepColVol), kVolume, 37274, 90, -1, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColPrice), kPrice, 39128, 290, -1, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), kAmount, 39128, 70, -1, true, 2, true, true, true},
    {RUNTIME_CLASS(CMutReportCol), kLink, 39128, 60, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), kType, 39128, 50, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), kSymbol, 39128, 60, -1, true, 0, false, true, true},
};

// Makes a new array at each call, because a strip keeps hit rectangles and pressed flags in its
// links; two rows sharing one array would overwrite each other's state. The second link carries
// command 6907, which the strip test expects.
CRowCmdLinkArray* TwoButtons()
{
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdLink(6905, 5, TRUE));
    pLinks->Add(new CRowCmdLink(6907, 7, TRUE));
    return pLinks;
}

class CMutRecItemsTest : public CReportGridTest {
protected:
    void SetUp() override
    {
        CReportGridTest::SetUp();
        // A failed ASSERT ends SetUp, and the test framework then skips the test body, so the Find
        // calls below and in the tests can count on all ten columns.
        ASSERT_TRUE(InitReportColumns(&m_grid, kBasket, kCount));
        m_grid.GetColumns()->Find(kKind)->GetEditOptions()->AddConstraint("ROD", 'R');
        m_grid.GetColumns()->Find(kKind)->GetEditOptions()->AddConstraint("IOC", 'I');
        // The table's widths add up to 930, so a 960 wide grid keeps the ten basket columns within
        // reach of a click.
        m_owner.SetWindowPos(nullptr, 0, 0, 960, 160, SWP_NOMOVE | SWP_NOZORDER);
        m_grid.SetWindowPos(nullptr, 0, 0, 960, 160, SWP_NOMOVE | SWP_NOZORDER);
    }

    // A basket row over its own order; the orders go with the test.
    CStockTradeRec* AddOrderRow(const char* symbol, int nBS, int nQty, double dPrice, int nTradeType = 0, int nOrderType = 0)
    {
        auto pOrder = std::make_unique<COrder>();
        pOrder->m_strSymbol = symbol;
        pOrder->m_nBS = nBS;
        pOrder->m_nQty = nQty;
        pOrder->m_dPrice = dPrice;
        pOrder->m_nTradeType = nTradeType;
        pOrder->m_nOrderType = nOrderType;
        auto* pRow = new CStockTradeRec;
        // Items are numbered by their order of adding, so these lines must keep the order of the
        // column enum; a swapped pair would put a cell under the wrong column and break the casts
        // in the tests.
        pRow->AddItem(new CMutRecItemCheck(FALSE, ""));
        pRow->AddItem(new CMutRecItemButtons(TwoButtons()));
        // A side other than 'B' selects the second choice, so a row made with 'N' starts there
        // too, not unselected.
        pRow->AddItem(new CMutRecItemRadio(nBS == 'B' ? 0 : 1, 0));
        pRow->AddItem(new CMutRecItemComboCond('R'));
        pRow->AddItem(new CMutRecItemComboSpinVol(nQty, MUT_SPIN_VOLUME));
        pRow->AddItem(new CMutRecItemComboSpinButton(dPrice, MUT_SPIN_PRICE, 0, 1));
        pRow->AddItem(new CMutRecItemEdit(dPrice * nQty));
        pRow->AddItem(new CRecordItemVirtualText(symbol, m_owner.GetSafeHwnd()));
        pRow->AddItem(new CReportRecordTypeSortItem(symbol));
        pRow->AddItem(new CReportRecordItemProdID(symbol, symbol));
        // The raw pointer is taken before the move below, which empties pOrder. The order itself
        // stays at the same address.
        pRow->SetOrder(pOrder.get());
        m_orders.push_back(std::move(pOrder));
        m_grid.AddRecord(pRow);
        return pRow;
    }
    // The totals row is a plain kit record, so a basket cell compared with one of its cells finds
    // no order on that side.
    CXTPReportRecord* AddTotalsRow()
    {
        auto* pRow = new CXTPReportRecord;
        for (int i = 0; i < kCount; ++i)
            pRow->AddItem(new CReportRecordItemAmount);
        pRow->GetItem(kKind)->SetCaption("合計");
        m_grid.AddRecord(pRow);
        return pRow;
    }
    // Counts rows as shown, after sorting, and needs a populated grid. Tests that want a record by
    // its order of adding go through GetRecords instead.
    CXTPReportRecordItem* Cell(int nRow, int nItem) { return m_grid.GetRows()->GetAt(nRow)->GetRecord()->GetItem(nItem); }

    std::vector<std::unique_ptr<COrder>> m_orders;
};

// A comparison that ignored the sort direction would put the totals last one way and first the
// other. The totals are added second of four, so their last place, index 3, can't come from the
// order of adding.
TEST_F(CMutRecItemsTest, EveryCellFamilyKeepsTheTotalsRowLastBothWays)
{
    AddOrderRow("2330.TW", 'S', 3000, 580);
    CXTPReportRecord* pTotals = AddTotalsRow();
    AddOrderRow("2317.TW", 'B', 1000, 105.5, 2, 3);
    AddOrderRow("1101.TW", 'B', 2000, 40.1, 1, 5);
    for (int nItem : {kCheck, kSide, kKind, kVolume, kPrice, kAmount, kType, kSymbol}) {
        for (BOOL bIncreasing : {TRUE, FALSE}) {
            m_grid.GetColumns()->SetSortColumn(m_grid.GetColumns()->Find(nItem), bIncreasing);
            m_grid.Populate();
            EXPECT_EQ(m_grid.GetRows()->GetAt(3)->GetRecord(), pTotals) << nItem << " " << bIncreasing;
        }
    }
    // Ordinary rows keep their cells' own order: volumes 1000, 2000, 3000.
    m_grid.GetColumns()->SetSortColumn(m_grid.GetColumns()->Find(kVolume), TRUE);
    m_grid.Populate();
    EXPECT_EQ(static_cast<CStockTradeRec*>(m_grid.GetRows()->GetAt(0)->GetRecord())->GetOrder()->m_nQty, 1000);
    EXPECT_EQ(static_cast<CStockTradeRec*>(m_grid.GetRows()->GetAt(2)->GetRecord())->GetOrder()->m_nQty, 3000);
}

TEST_F(CMutRecItemsTest, TypeSortCellsSortByTheColumnsSortKind)
{
    AddOrderRow("B", 'S', 1, 1, 1, 2);
    AddOrderRow("C", 'B', 1, 1, 2, 2);
    AddOrderRow("A", 'B', 1, 1, 0, 1);
    auto* pColumn = dynamic_cast<CMutReportCol*>(m_grid.GetColumns()->Find(kType));
    ASSERT_NE(pColumn, nullptr);
    // Sorts and populates again at each call, so that the sort kind set just before reaches the
    // rows. Returns the three captions joined from the top.
    auto order = [&]() {
        m_grid.GetColumns()->SetSortColumn(pColumn, TRUE);
        m_grid.Populate();
        std::string shown;
        for (int i = 0; i < 3; ++i)
            shown += static_cast<LPCTSTR>(Cell(i, kType)->GetCaption(pColumn));
        return shown;
    };
    // Order types 1 before 2, then buy before sell.
    pColumn->SetSortKind(1);
    // A has order type 1 and comes first; B and C both have 2, and the buy C goes before the sell
    // B.
    EXPECT_EQ(order(), "ACB");
    // Trade types 0, then 2, then 1.
    pColumn->SetSortKind(2);
    // The same letters for another reason: trade types 0, 2, 1 belong to A, C, B. Plain numeric
    // order would give ABC.
    EXPECT_EQ(order(), "ACB");
    pColumn->SetSortKind(0);
    EXPECT_EQ(order(), "ABC");
    // A kit column sorts by text too.
    CXTPReportRecordItem* pA = Cell(0, kType);
    CXTPReportRecordItem* pB = Cell(1, kType);
    CXTPReportColumn plain(kType, "", 40);
    EXPECT_EQ(pA->Compare(&plain, pB), -1);
}

// The cells all have empty text, so their ranking must come from the order of the record that
// holds them. That is why each is added to a basket record, as item kCount, before it is compared.
TEST_F(CMutRecItemsTest, QuickTypeCellsRankTradeTypesThenSides)
{
    AddOrderRow("x", 'B', 1, 1, 9);
    AddOrderRow("y", 'S', 1, 1, 0);
    AddOrderRow("z", 'B', 1, 1, 0);
    m_grid.Populate();
    auto* pOther = new CQuickRecordItemType("");
    auto* pSell = new CQuickRecordItemType("");
    auto* pBuy = new CQuickRecordItemType("");
    m_grid.GetRecords()->GetAt(0)->AddItem(pOther);
    m_grid.GetRecords()->GetAt(1)->AddItem(pSell);
    m_grid.GetRecords()->GetAt(2)->AddItem(pBuy);
    CXTPReportColumn column(kCount, "", 40);
    EXPECT_EQ(pOther->Compare(&column, pBuy), -1);
    EXPECT_EQ(pBuy->Compare(&column, pSell), -1);
    EXPECT_EQ(pBuy->Compare(&column, pBuy), 0);
}

TEST_F(CMutRecItemsTest, CheckCellsNotifyByTheirTextAndIgnoreClicksBesideTheBox)
{
    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'B', 1000, 580);
    m_grid.Populate();
    ClickCell(0, kCheck);
    EXPECT_TRUE(pRow->GetItem(kCheck)->IsChecked());
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {XTP_NM_REPORT_CHECKED});

    // A labelled switch draws its box at the left and tells a choice.
    auto* pSwitch = new CMutRecItemCheck(FALSE, "ok");
    m_owner.m_notices.clear();
    CXTPReportRecord* pLabelled = new CXTPReportRecord;
    for (int i = 0; i < kCount; ++i)
        pLabelled->AddItem(i == kCheck ? static_cast<CXTPReportRecordItem*>(pSwitch) : new CMutBaseRecItem);
    m_grid.AddRecord(pLabelled);
    m_grid.Populate();
    CPoint ptCentre = CellPoint(1, kCheck);
    CRect rcBox = pSwitch->GetCheckboxRect();
    EXPECT_LT(rcBox.right, ptCentre.x);
    // ClickCell takes an offset from the column's left edge, but the box is in grid coordinates,
    // so the column's left is taken off; the 2 puts the point just inside the box.
    ClickCell(1, kCheck, rcBox.left + 2 - m_grid.GetColumns()->Find(kCheck)->GetRect().left);
    EXPECT_TRUE(pSwitch->IsChecked());
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {NM_ITEMCHOICECLICK});

    // Beside the box: a click, nothing toggled.
    m_owner.m_notices.clear();
    ClickCell(1, kCheck, 27);
    EXPECT_TRUE(pSwitch->IsChecked());
    EXPECT_EQ(m_owner.Codes(), std::vector<int> {static_cast<int>(NM_CLICK)});

    // A column that is not editable draws the disabled box and ignores it.
    m_grid.GetColumns()->Find(kCheck)->SetEditable(FALSE);
    m_owner.m_notices.clear();
    ClickCell(0, kCheck);
    EXPECT_TRUE(pRow->GetItem(kCheck)->IsChecked());
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {});
}

// This cell leaves its own state alone and sends a button click, so the receiver has to change the
// check if it wants it changed. One item is enough for the record because kCheck is index 0.
TEST_F(CMutRecItemsTest, CheckCellsOfTheViewOnlyTellTheirClick)
{
    auto* pRecord = new CXTPReportRecord;
    auto* pCheck = new CMutRecItemCheck2(FALSE, "");
    pRecord->AddItem(pCheck);
    m_grid.AddRecord(pRecord);
    m_grid.Populate();
    ClickCell(0, kCheck);
    EXPECT_FALSE(pCheck->IsChecked());
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {NM_ITEMBUTTONCLICK});
}

// The command travels in the x of the notice's point. Buttons are 38 wide: offset 50 lies in the
// second, from 38 to 75, and so sends 6907, while offset 90 is past its end.
TEST_F(CMutRecItemsTest, AButtonStripSendsThePressedButtonsCommandOnce)
{
    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'B', 1000, 580);
    m_grid.Populate();
    ClickCell(0, kButtons, 50);
    ASSERT_EQ(m_owner.Codes(FALSE), std::vector<int> {NM_ITEMBUTTONCLICK});
    EXPECT_EQ(m_owner.Notice(NM_ITEMBUTTONCLICK).pt, CPoint(6907, 0));
    auto* pLinks = static_cast<CMutRecItemButtons*>(pRow->GetItem(kButtons))->GetLinks();
    EXPECT_EQ(pLinks->GetLink(0)->m_rcHit.Width(), 38);
    EXPECT_EQ(pLinks->GetLink(1)->m_rcHit.left - pLinks->GetLink(0)->m_rcHit.left, 38);
    EXPECT_FALSE(pLinks->GetLink(1)->m_bPressed);
    // Right of the entries nothing is pressed or sent.
    m_owner.m_notices.clear();
    ClickCell(0, kButtons, 90);
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {});
}

TEST_F(CMutRecItemsTest, ATooltipOfAQuickButtonFollowsItsEqualPart)
{
    auto* pLinks = TwoButtons();
    pLinks->Add(new CRowCmdLink(6901, -1, FALSE));
    CQuickRecItemButton cell(pLinks, 20);
    for (int x : {10, 29, 30, 59, 60, 89}) {
        // The call narrows the rectangle to the part under the point, so it is set to the full
        // cell again on each turn. With three parts in 90, x 29 gives left 0 and x 30 gives left
        // 30, since 29 / 30 * 30 is 0 in whole numbers.
        CRect rc(0, 0, 90, 20);
        cell.GetButtonTooltip(CPoint(x, 5), rc);
        EXPECT_EQ(rc.left, x / 30 * 30) << x;
        EXPECT_EQ(rc.Width(), 30);
    }
}

TEST_F(CMutRecItemsTest, ARadioCellNotifiesANewChoiceOnly)
{
    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'N', 1000, 580);
    auto* pRadio = static_cast<CMutRecItemRadio*>(pRow->GetItem(kSide));
    // Without this the row would start on choice 1. From -1 the first click picks 0, a repeat
    // sends nothing, and offset 60 picks 1.
    pRadio->SetSelected(-1);
    m_grid.Populate();
    ClickCell(0, kSide, 10);
    EXPECT_EQ(pRadio->GetSelected(), 0);
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {NM_ITEMCHOICECLICK});
    m_owner.m_notices.clear();
    ClickCell(0, kSide, 10);
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {});
    ClickCell(0, kSide, 60);
    EXPECT_EQ(pRadio->GetSelected(), 1);
    pRadio->SetReadOnly(TRUE);
    m_owner.m_notices.clear();
    ClickCell(0, kSide, 10);
    EXPECT_EQ(pRadio->GetSelected(), 1);
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {});
}

TEST_F(CMutRecItemsTest, ComboCaptionsAndTheDropButtonOpeningTheList)
{
    CXTPReportColumn* pKind = m_grid.GetColumns()->Find(kKind);
    // The plain combo looks its value up among the column's constraints: 'I' gives IOC, and 7
    // matches none, so it shows nothing. The other classes are checked against resource texts,
    // which this column's two constraints do not hold.
    struct {
        CMutRecItemCombo* pCell;
        std::string caption;
    } cases[] = {
        {new CMutRecItemCombo('I'), "IOC"},
        {new CMutRecItemCombo(7), ""},
        {new CMutRecItemComboCond('F'), static_cast<LPCTSTR>(CStrUtil::LoadResourceString(37282))},
        {new CMutRecItemComboCond('X'), ""},
        {new CMutRecItemComboTT(11), static_cast<LPCTSTR>(CStrUtil::LoadResourceString(38080))},
        {new CMutRecItemComboRes(16), static_cast<LPCTSTR>(CStrUtil::LoadResourceString(48009))},
        {new CMutRecItemComboRes(7), ""},
        {new CMutRecItemComboKind(3), static_cast<LPCTSTR>(CStrUtil::LoadResourceString(37369))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(c.pCell->GetCaption(pKind))), c.caption);
        // Condition cells must be blank when there is no column; for the other classes this only
        // checks that the call copes with a null one.
        EXPECT_TRUE(c.pCell->GetCaption(nullptr).IsEmpty() || dynamic_cast<CMutRecItemComboCond*>(c.pCell) == nullptr);
        delete c.pCell;
    }

    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'B', 1000, 580);
    m_grid.Populate();
    auto* pCombo = static_cast<CMutRecItemCombo*>(pRow->GetItem(kKind));
    CellPoint(0, kKind);
    CRect rcButton = pCombo->GetDropButtonRect();
    ASSERT_FALSE(rcButton.IsRectEmpty());
    ClickCell(0, kKind, rcButton.CenterPoint().x - pKind->GetRect().left);
    EXPECT_TRUE(m_grid.GetInplaceList()->IsWindowVisible());
    // Picking a choice takes its data.
    m_grid.OnInplaceListPick(1);
    EXPECT_EQ(pCombo->GetValue(), static_cast<DWORD>('I'));

    // A press elsewhere begins editing without the list.
    ClickCell(0, kKind, 5);
    EXPECT_FALSE(m_grid.GetInplaceList()->IsWindowVisible());

    // Not editable: grey, and neither presses nor clicks do anything.
    pCombo->SetEditable(FALSE);
    // Ends the editing that the last click began; otherwise the edit mode checked below could be
    // left over from it.
    m_grid.EditItem(nullptr);
    ClickCell(0, kKind, rcButton.CenterPoint().x - pKind->GetRect().left);
    EXPECT_FALSE(m_grid.IsEditMode());
}

// Types a text into the in-place edit of a row's cell.
class CMutRecItemSpinTest : public CMutRecItemsTest {
protected:
    // Returns the edit's text after the cell has had its chance to rewrite it, so a test can
    // compare what was typed with what is left. The grid must be populated and the cell must lie
    // in its first row.
    CString Type(int nItem, const char* text)
    {
        m_grid.EditItem(nullptr);
        ClickCell(0, nItem, 5);
        EXPECT_TRUE(m_grid.IsEditMode());
        CXTPReportInplaceEdit* pEdit = m_grid.GetInplaceEdit();
        pEdit->SetWindowText(text);
        PumpUntilIdle();
        CString shown;
        pEdit->GetWindowText(shown);
        return shown;
    }
};

TEST_F(CMutRecItemSpinTest, TypedNumbersLoseStrayMinusesAndTheMarketPriceMark)
{
    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'B', 5000, 12.5);
    m_grid.Populate();
    auto* pPrice = static_cast<CMutRecItemComboSpin*>(pRow->GetItem(kPrice));
    EXPECT_STREQ(Type(kPrice, "12-3"), "123");
    EXPECT_DOUBLE_EQ(pPrice->GetNumber(), 123);
    EXPECT_STREQ(Type(kPrice, "-5"), "5");
    pPrice->SetAllowNegative(TRUE);
    EXPECT_STREQ(Type(kPrice, "-5"), "-5");
    EXPECT_DOUBLE_EQ(pPrice->GetNumber(), -5);
    EXPECT_STREQ(Type(kPrice, "999999999"), CStrUtil::LoadResourceString(37229));
    EXPECT_TRUE(std::find(m_owner.Codes().begin(), m_owner.Codes().end(), XTP_NM_REPORT_VALUECHANGED)
        != m_owner.Codes().end());

    // A volume out of the spin's range falls back to the initial one.
    auto* pVolume = static_cast<CMutRecItemComboSpin*>(pRow->GetItem(kVolume));
    // 300 is accepted, which shows that the fallback is not the last good value: after 6000 and
    // after 0 the cell returns to the row's 5000, not to 300.
    Type(kVolume, "300");
    EXPECT_DOUBLE_EQ(pVolume->GetNumber(), 300);
    Type(kVolume, "6000");
    EXPECT_DOUBLE_EQ(pVolume->GetNumber(), 5000);
    Type(kVolume, "0");
    EXPECT_DOUBLE_EQ(pVolume->GetNumber(), 5000);
}

// Option 4 replaces the number by a text when the last constructor argument is 1, and by nothing
// when it is 0. A price cell that is not editable is blank too, even though it was given 1.5.
TEST_F(CMutRecItemSpinTest, SpinCaptionsCutTrailingZerosAndNameThePriceKind)
{
    CXTPReportColumn* pColumn = m_grid.GetColumns()->Find(kPrice);
    CMutRecItemComboSpin quantity(3000, MUT_SPIN_VOLUME);
    CMutRecItemComboSpin price(1.5, MUT_SPIN_PRICE);
    EXPECT_STREQ(quantity.GetCaption(pColumn), "3000");
    EXPECT_STREQ(price.GetCaption(pColumn), "1.5");
    CMutRecItemComboSpinButton market(0, MUT_SPIN_PRICE, 4, 1);
    EXPECT_STREQ(market.GetCaption(pColumn), CStrUtil::LoadResourceString(37229));
    CMutRecItemComboSpinButton blank(0, MUT_SPIN_PRICE, 4, 0);
    EXPECT_STREQ(blank.GetCaption(pColumn), "");
    price.SetEditable(FALSE);
    EXPECT_STREQ(price.GetCaption(pColumn), "");
}

TEST_F(CMutRecItemSpinTest, PriceKindButtonsChooseAndTellTheView)
{
    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'B', 1000, 580);
    m_grid.Populate();
    auto* pPrice = static_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(kPrice));
    CellPoint(0, kPrice);
    CRect rcPrice = m_grid.GetColumns()->Find(kPrice)->GetRect();
    // The last button, at the right, is the last constraint (market price, 4).
    m_owner.m_answers[NM_ITEMCHOICECLICK] = 1;
    ClickCell(0, kPrice, rcPrice.Width() - 5);
    EXPECT_EQ(pPrice->GetOption(), 4);
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {NM_ITEMCHOICECLICK});
    pPrice->SetOptionsActive(FALSE);
    ClickCell(0, kPrice, rcPrice.Width() - 60);
    EXPECT_EQ(pPrice->GetOption(), 4);
}

// Unlike the spin price above, an edit cell keeps its caption when it is not editable. Trailing
// zeros go, so 12 with two decimals shows as 12.
TEST_F(CMutRecItemSpinTest, EditCellsCapTheirDecimals)
{
    CMutRecItemEdit free(1234.56);
    EXPECT_STREQ(free.GetCaption(nullptr), "1234.56");
    CMutRecItemEdit whole(15);
    whole.SetDecimals(0);
    EXPECT_STREQ(whole.GetCaption(nullptr), "15");
    CMutRecItemEdit two(12.0);
    two.SetDecimals(2);
    two.SetEditable(FALSE);
    EXPECT_STREQ(two.GetCaption(nullptr), "12");

    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'B', 1, 1);
    m_grid.Populate();
    auto* pAmount = static_cast<CMutRecItemEdit*>(pRow->GetItem(kAmount));
    pAmount->SetDecimals(0);
    // The cap of 0 does not cut a text that is set as a whole, and the cell reads 1234.56 from it.
    // The cap is handed on to the edit control, as m_nMaxDecimals shows below.
    Type(kAmount, "1234.5600");
    EXPECT_DOUBLE_EQ(pAmount->GetValue(), 1234.56);
    ClickCell(0, kAmount, 5);
    auto* pEdit = dynamic_cast<CMutInplaceEdit*>(m_grid.GetInplaceEdit());
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->m_nMaxDecimals, 0);
}

// The cell is not rebuilt between the two clicks, yet the second follows the changed answer. An
// answer kept from the first click would leave the link dead.
TEST_F(CMutRecItemsTest, LinkCellsAskTheirOwnerAtEachClick)
{
    AddOrderRow("2330.TW", 'B', 1000, 580);
    m_grid.Populate();
    ClickCell(0, kLink);
    EXPECT_GT(m_owner.m_nLinkQuestions, 0);
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {});
    m_owner.m_nLinkAnswer = 1;
    ClickCell(0, kLink);
    EXPECT_EQ(m_owner.Codes(FALSE), std::vector<int> {XTP_NM_REPORT_HYPERLINK});
}

TEST(ReportNumberCells, CaptionsConvertTrimAndBlank)
{
    CReportRecordItemNumber amount(1234567.5, -1, " 元", "$", 0);
    amount.SetFormatString("%.2f");
    EXPECT_STREQ(amount.GetCaption(nullptr), "$1,234,567.50 元");
    CReportRecordItemNumber zero(0.0, 2, "%", "", 0);
    zero.SetBlankWhenZero(TRUE);
    EXPECT_STREQ(zero.GetCaption(nullptr), "");
    CReportRecordItemNumber small(0.01, 2, "%", "", 0);
    small.SetBlankWhenZero(TRUE);
    EXPECT_STREQ(small.GetCaption(nullptr), "0.01%");
    // The text is parsed to a number. The caption rounds it to one decimal, -12,345.7, while
    // GetValue keeps all three.
    CReportRecordItemNumber text(CString("-12345.678"), 1, "", "", 0);
    EXPECT_STREQ(text.GetCaption(nullptr), "-12,345.7");
    EXPECT_DOUBLE_EQ(text.GetValue(), -12345.678);

    // Only zeros after a decimal point go, and a bare point goes with them: 3.000 becomes 3, but
    // 100 keeps its zeros.
    struct {
        const char* text;
        const char* shown;
    } trims[] = {{"12.500", "12.5"}, {"3.000", "3"}, {"100", "100"}, {"0.000", "0"}};
    for (const auto& t : trims)
        EXPECT_STREQ(CQuickRecordItemNumber(CString(t.text), TRUE).GetCaption(nullptr), t.shown);
    EXPECT_STREQ(CQuickRecordItemNumber(CString("12.500"), FALSE).GetCaption(nullptr), "12.500");
}

// These cells belong to no record, so there is no order to compare, and 1101.TW goes before
// 2330.TW by product ID. Against a cell of another class the result is 1.
TEST(ReportProdIDCells, RowsWithoutOrdersCompareByProductID)
{
    CReportRecordItemProdID a("x", "1101.TW");
    CReportRecordItemProdID b("y", "2330.TW");
    CMutBaseRecItemText plain("anything");
    CXTPReportColumn column(0, "", 40);
    EXPECT_EQ(a.Compare(&column, &b), -1);
    EXPECT_EQ(b.Compare(&column, &a), 1);
    EXPECT_EQ(a.Compare(&column, &plain), 1);
}

} // namespace

namespace {

TEST_F(CMutRecItemsTest, ABasketGridDrawsItsCellsWithTheTotalsRowLast)
{
    AddOrderRow("2330.TW", 'B', 3, 580);
    AddOrderRow("2317.TW", 'S', 1, 105.5);
    AddOrderRow("0050.TW", 'B', 12, 168.35);
    CXTPReportRecord* pTotals = AddTotalsRow();
    m_grid.GetRecords()->GetAt(1)->GetItem(kCheck)->SetChecked(TRUE);
    static_cast<CMutRecItemComboSpinButton*>(m_grid.GetRecords()->GetAt(1)->GetItem(kPrice))->SetOption(4);
    // Decreasing volumes give 12, 3, 1 and then the totals at index 3.
    m_grid.GetColumns()->SetSortColumn(m_grid.GetColumns()->Find(kVolume), FALSE);
    m_grid.Populate();
    m_grid.AdjustColumnWidths(TRUE, std::pair<int, int>(kSymbol, 40));
    ASSERT_EQ(m_grid.GetRows()->GetAt(3)->GetRecord(), pTotals);
    m_grid.RedrawControl();
    m_grid.UpdateWindow();
    PumpUntilIdle();
    EXPECT_FALSE(SaveWindowPng(m_owner.GetSafeHwnd(), "trade/report-grid").empty());
}

} // namespace

namespace {

// The last constructor argument hides the first entry, so the second starts at the cell's left
// edge and offset 10 hits it. In the other row a single entry takes the full width of 100.
TEST_F(CMutRecItemsTest, HiddenEntriesTakeNoRoomAndASingleOneFillsTheCell)
{
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdLinkEx(6901, 1, TRUE, FALSE));
    pLinks->Add(new CRowCmdLinkEx(6902, 2, TRUE, TRUE));
    auto* pSingle = new CRowCmdLinkArray;
    pSingle->Add(new CRowCmdLinkEx(6914, 6, TRUE, TRUE));
    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'B', 1000, 580);
    AddOrderRow("2317.TW", 'B', 1000, 580);
    auto* pStrip = new CMutRecItemButtonsEx(pLinks);
    auto* pAlone = new CMutRecItemButtonsEx(pSingle);
    pRow->AddItem(pStrip);
    m_grid.GetRecords()->GetAt(1)->AddItem(pAlone);
    m_grid.AddColumn(new CXTPReportColumn(kCount, "", 100));
    m_grid.Populate();
    ClickCell(0, kCount, 10);
    EXPECT_EQ(m_owner.Notice(NM_ITEMBUTTONCLICK).pt, CPoint(6902, 0));
    EXPECT_EQ(pStrip->GetLink(1)->m_rcHit.left, m_grid.GetColumns()->Find(kCount)->GetRect().left);
    CellPoint(1, kCount);
    EXPECT_EQ(pAlone->GetLink(0)->m_rcHit.Width(), 100);
}

// Here the notice carries the clicked x, not a command as the other strips send, so the receiver
// has to find the entry itself.
TEST_F(CMutRecItemsTest, ViewKeptTextButtonsSendTheClickPoint)
{
    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'B', 1000, 580);
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdText(6903, "改", TRUE));
    pLinks->Add(new CRowCmdText(6901, "刪", FALSE));
    auto* pText = new CMutRecItemTextButtons2(pLinks);
    pRow->AddItem(pText);
    m_grid.AddColumn(new CXTPReportColumn(kCount, "", 80));
    // With the 290 wide price column hidden, the widths come to 930 - 290 + 80 = 720, so the new
    // column lies inside the 960 wide grid.
    m_grid.GetColumns()->Find(kPrice)->SetVisible(FALSE);
    m_grid.Populate();
    ClickCell(0, kCount, 50);
    ASSERT_EQ(m_owner.Codes(FALSE), std::vector<int> {NM_ITEMBUTTONCLICK});
    EXPECT_EQ(m_owner.Notice(NM_ITEMBUTTONCLICK).pt.x, m_grid.GetColumns()->Find(kCount)->GetRect().left + 50);
    // An entry not shown is drawn without its caption but keeps it: a
    // virtual list's next row may show it.
    EXPECT_EQ(pText->GetEntry(1)->m_strCaption, "刪");
}

TEST_F(CMutRecItemsTest, AThemeButtonSendsItsCommandWhenPressedAndReleased)
{
    CStockTradeRec* pRow = AddOrderRow("2330.TW", 'B', 1000, 580);
    auto* pTheme = new CMutRecItemThemeButton("下單", 6907);
    pRow->AddItem(pTheme);
    m_grid.AddColumn(new CXTPReportColumn(kCount, "", 60));
    m_grid.GetColumns()->Find(kPrice)->SetVisible(FALSE);
    m_grid.Populate();
    ClickCell(0, kCount);
    ASSERT_EQ(m_owner.Codes(FALSE), std::vector<int> {NM_ITEMBUTTONCLICK});
    EXPECT_EQ(m_owner.Notice(NM_ITEMBUTTONCLICK).pt, CPoint(6907, 0));
    EXPECT_FALSE(pTheme->IsPressed());
}

TEST(ReportComboCells, BrokerCombosAndEnabledOptions)
{
    // The text is given before there is a broker to match, so the match has to be made later than
    // the constructor. The right broker is added second, so simply taking the first would fail.
    CMutRecItemComboBroke broker("9A9 Alpha");
    broker.AddBroker(new CBrokerInfoData("9A8", "Beta"));
    broker.AddBroker(new CBrokerInfoData("9A9", "Alpha"));
    ASSERT_NE(broker.GetBrokerInfo(), nullptr);
    EXPECT_STREQ(broker.GetBrokerInfo()->m_strText2, "Alpha");
    EXPECT_STREQ(broker.GetCaption(nullptr), "9A9 Alpha");
    // A text that matches no broker clears the caption as well as the broker.
    broker.OnEditChanged(nullptr, "none");
    EXPECT_EQ(broker.GetBrokerInfo(), nullptr);
    EXPECT_STREQ(broker.GetCaption(nullptr), "");

    CMutRecItemComboSpinButton2 price(10, MUT_SPIN_PRICE, 3, 1);
    EXPECT_TRUE(price.IsOptionEnabled(2));
    price.SetOptionEnabled(FALSE, 2);
    EXPECT_FALSE(price.IsOptionEnabled(2));
    CMutRecItemComboSpinRadio checks(10, MUT_SPIN_PRICE, 4, 0);
    EXPECT_STREQ(checks.GetCaption(nullptr), "");
    CMutRecItemComboSpinRadio radios(10.25, MUT_SPIN_PRICE, 0, 1);
    EXPECT_STREQ(radios.GetCaption(nullptr), "10.25");
}

} // namespace

namespace {

TEST_F(CMutRecItemSpinTest, APickedVolumeReachesTheCellThroughTheSpin)
{
    CStockTradeRec* pRow = AddOrderRow("NONE.XX", 'B', 5000, 12.5);
    m_grid.Populate();
    auto* pColumn = dynamic_cast<CMutReportCol*>(m_grid.GetColumns()->Find(kVolume));
    ASSERT_NE(pColumn, nullptr);
    auto* pPicker = new CMutVolPicker;
    pColumn->SetPicker(pPicker, FALSE);
    // Typing opens the edit and with it the in-place button that brings up the picker, so this
    // must come before the buttons are read.
    Type(kVolume, "2");
    std::vector<CXTPReportInplaceButton*> buttons = m_grid.GetInplaceButtons();
    ASSERT_EQ(buttons.size(), 1u);
    m_grid.OnInplaceButtonClick(buttons[0]);
    ASSERT_TRUE(pPicker->GetSafeHwnd() != NULL && pPicker->IsWindowVisible());
    // A symbol the market does not know counts in single units: 1 to 10.
    EXPECT_EQ(pPicker->GetCount(), 10);
    // Pick takes an index from zero: in a list of 1 to 10, index 2 is 3.
    ASSERT_TRUE(pPicker->Pick(2));
    PumpUntilIdle();
    EXPECT_FALSE(pPicker->IsWindowVisible());
    auto* pVolume = static_cast<CMutRecItemComboSpin*>(pRow->GetItem(kVolume));
    EXPECT_DOUBLE_EQ(pVolume->GetNumber(), 3);
    CString text;
    m_grid.GetInplaceEdit()->GetWindowText(text);
    EXPECT_STREQ(text, "3");
}

} // namespace
