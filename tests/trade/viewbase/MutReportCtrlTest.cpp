/*
 * Checks the grid itself more than its cells: columns made from a table, widths fitted to the
 * texts, sorting by header clicks, check boxes, virtual rows and the look that grids share. The
 * fitting tests keep a fixed order: columns and records first, then a measuring fit in a very
 * narrow window, then a resize that leaves a known surplus or shortage, and last the fit under
 * test. Header and key tests send window messages and read back the recorded notices or the edit's
 * text.
 */
#include "tests/trade/viewbase/ReportGridFixture.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/CustomReportHeader.h"
#include "trade/viewbase/MutInplaceEdit.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/TradeColor.h"
#include "trade/viewbase/MutRepPaintMgr.h"
#include "trade/viewbase/MutReportCol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

CXTPReportRecord* TextRecord(std::vector<const char*> texts)
{
    auto* pRecord = new CXTPReportRecord;
    for (const char* text : texts)
        pRecord->AddItem(new CXTPReportRecordItemText(text));
    return pRecord;
}

class CMutReportCtrlTest : public CReportGridTest {
protected:
    // Three resizable columns and a fixed one, measured by their texts.
    void AddFitColumns(BOOL bThirdResizable = TRUE)
    {
        // The check column is the fixed one although its last field is true: its class does not
        // take part in the fitting, so the tests expect its measured width to stay. The third
        // column's flag is left to the caller.
        const COLUMNDESC desc[] = {
            {RUNTIME_CLASS(CMutReportCol), 0, 39128, 50, -1, true, 0, false, true, true},
            {RUNTIME_CLASS(CMutReportCol), 1, 39128, 50, -1, true, 0, false, true, true},
            {RUNTIME_CLASS(CMutReportCol), 2, 39128, 50, -1, true, 0, false, true, bThirdResizable == TRUE},
            {RUNTIME_CLASS(CMutRepColCheck), 3, 39128, 40, -1, true, 0, true, true, true},
        };
        ASSERT_TRUE(InitReportColumns(&m_grid, desc, 4));
        m_grid.AddRecord(TextRecord({"aaaa", "bbbbbb", "cc", ""}));
        m_grid.Populate();
    }
    std::vector<int> Widths()
    {
        std::vector<int> widths;
        for (int i = 0; i < m_grid.GetColumns()->GetCount(); ++i)
            widths.push_back(m_grid.GetColumns()->GetAt(i)->GetWidth());
        return widths;
    }
    // The widths a fit with no spare width gives, then the client sized to
    // hold them and nExtra more.
    std::vector<int> Measured(int nExtra)
    {
        // A width of 5 leaves no spare room to share out, yet it is not 0, at which a fit changes
        // nothing. The pair with column -1 names no column, so nothing shrinks and the widths are
        // those of the texts.
        m_grid.SetWindowPos(nullptr, 0, 0, 5, 300, SWP_NOMOVE | SWP_NOZORDER);
        m_grid.AdjustColumnWidths(FALSE, std::pair<int, int>(-1, 0));
        std::vector<int> widths = Widths();
        int nSum = 0;
        for (int w : widths)
            nSum += w;
        CRect rcWindow;
        CRect rcClient;
        m_grid.GetWindowRect(&rcWindow);
        m_grid.GetClientRect(&rcClient);
        // The window is wider than its client by the frame, which has to be added back. With
        // widths of 200 in all, a frame of 4 and nExtra 7, the window is set to 211 and the client
        // gets 207.
        int nFrame = rcWindow.Width() - rcClient.Width();
        m_grid.SetWindowPos(nullptr, 0, 0, nSum + nExtra + nFrame, 300, SWP_NOMOVE | SWP_NOZORDER);
        return widths;
    }
};

TEST_F(CMutReportCtrlTest, InitReportColumnsRefusesBadTablesAndKeepsWhatItMade)
{
    const COLUMNDESC good[] = {
        {RUNTIME_CLASS(CMutRepColCheck), 0, 61000, 36, 0, true, 0, true, true, true},
        {RUNTIME_CLASS(CMutRepColBS), 1, 61011, 38, -1, false, 1, false, true, true},
        {RUNTIME_CLASS(CMutRepColPrice), 2, 61002, 130, -1, true, 2, true, true, true},
    };
    ASSERT_TRUE(InitReportColumns(&m_grid, good, 3));
    ASSERT_EQ(m_grid.GetColumns()->GetCount(), 3);
    auto* pCheck = dynamic_cast<CMutReportCol*>(m_grid.GetColumns()->GetAt(0));
    auto* pSide = dynamic_cast<CMutReportCol*>(m_grid.GetColumns()->GetAt(1));
    auto* pPrice = dynamic_cast<CMutRepColPrice*>(m_grid.GetColumns()->GetAt(2));
    ASSERT_TRUE(pCheck != nullptr && pSide != nullptr && pPrice != nullptr);
    EXPECT_FALSE(pCheck->GetEditOptions()->m_bAllowEdit);
    EXPECT_FALSE(pCheck->IsFitResizable());
    EXPECT_TRUE(pSide->GetEditOptions()->m_bConstraintEdit);
    EXPECT_EQ(pSide->GetEditOptions()->GetConstraints()->GetCount(), 2);
    EXPECT_EQ(pSide->GetEditOptions()->GetConstraints()->GetAt(1)->m_dwData, static_cast<DWORD_PTR>('S'));
    // Without a simulation service the price column offers five kinds.
    EXPECT_EQ(pPrice->GetEditOptions()->GetConstraints()->GetCount(), 5);
    pPrice->SetPriceTypes(0);
    ASSERT_EQ(pPrice->GetEditOptions()->GetConstraints()->GetCount(), 1);
    EXPECT_EQ(pPrice->GetEditOptions()->GetConstraints()->GetAt(0)->m_dwData, 4u);
    // Switching the constraints off empties the list, and setting the price types afterwards fills
    // it again with five.
    pPrice->EnableConstraints(FALSE);
    EXPECT_EQ(pPrice->GetEditOptions()->GetConstraints()->GetCount(), 0);
    pPrice->SetPriceTypes(1);
    EXPECT_EQ(pPrice->GetEditOptions()->GetConstraints()->GetCount(), 5);

    const COLUMNDESC noClass[] = {good[0], {nullptr, 1, 39128, 10, -1, true, 0, false, true, true}};
    const COLUMNDESC notAColumn[] = {good[0], good[1], {RUNTIME_CLASS(CXTPReportColumn), 2, 39128, 10, -1, true, 0, false, true, true}};
    // The order of the cases matters, as they share one grid. A null grid or table leaves the
    // three columns made above; the next two tables replace them and keep what came before the bad
    // entry, 1 and 2 columns.
    struct {
        CXTPReportControl* pGrid;
        const COLUMNDESC* pDesc;
        int nCount;
        int nKept;
    } cases[] = {{nullptr, good, 3, 3}, {&m_grid, nullptr, 3, 3}, {&m_grid, noClass, 2, 1}, {&m_grid, notAColumn, 3, 2}};
    for (const auto& c : cases) {
        EXPECT_FALSE(InitReportColumns(c.pGrid, c.pDesc, c.nCount));
        EXPECT_EQ(m_grid.GetColumns()->GetCount(), c.nKept);
    }
}

// The second argument says whether a null picker may drop the present one. When it may not, the
// call returns FALSE and the picker stays.
TEST_F(CMutReportCtrlTest, PickerIsOwnedAndDroppedOnlyWhenAllowed)
{
    CMutReportCol column;
    auto* pPicker = new CMutVolPicker;
    EXPECT_TRUE(column.SetPicker(pPicker, FALSE));
    EXPECT_FALSE(column.SetPicker(nullptr, FALSE));
    EXPECT_EQ(column.GetPicker(), pPicker);
    EXPECT_TRUE(column.SetPicker(nullptr, TRUE));
    EXPECT_EQ(column.GetPicker(), nullptr);
}

// 7 spare pixels over three resizable columns give 2 each, and the 1 left over goes to the first:
// 3, 2, 2. The pair is for a shortage and has no effect here.
TEST_F(CMutReportCtrlTest, SpareWidthIsSharedOutOverTheResizableColumns)
{
    AddFitColumns();
    std::vector<int> measured = Measured(7);
    m_grid.AdjustColumnWidths(TRUE, std::pair<int, int>(1, 20));
    EXPECT_EQ(Widths(), (std::vector<int> {measured[0] + 3, measured[1] + 2, measured[2] + 2, measured[3]}));
}

// 30 pixels are missing. Column 0 may go down to its measured width less 10 and gives 10; column 1
// may go down to 5 and gives the other 20. Column 2 has no pair and keeps its width, and so does
// the fixed column.
TEST_F(CMutReportCtrlTest, AShortageShrinksThePairsInTurnDownToTheirMinimums)
{
    AddFitColumns();
    std::vector<int> measured = Measured(-30);
    // The first pair gives 10 and stops at its minimum; the second takes the rest.
    std::vector<std::pair<int, int>> shrink {{0, measured[0] - 10}, {1, 5}};
    m_grid.AdjustColumnWidths(FALSE, shrink);
    EXPECT_EQ(Widths(), (std::vector<int> {measured[0] - 10, measured[1] - 20, measured[2], measured[3]}));

    // A pair on a column that is not resizable changes nothing.
    m_grid.ClearReport();
    AddFitColumns(FALSE);
    measured = Measured(-30);
    m_grid.AdjustColumnWidths(FALSE, std::pair<int, int>(2, 5));
    EXPECT_EQ(Widths(), measured);
}

// Both ways of having nothing to fit are tried on one column: first a grid without records, then
// one record in a window of no size. The table's width of 50 must stand each time.
TEST_F(CMutReportCtrlTest, FittingWithoutRecordsOrRoomChangesNothing)
{
    const COLUMNDESC desc[] = {{RUNTIME_CLASS(CMutReportCol), 0, 39128, 50, -1, true, 0, false, true, true}};
    ASSERT_TRUE(InitReportColumns(&m_grid, desc, 1));
    m_grid.AdjustColumnWidths(TRUE, std::pair<int, int>(0, 10));
    EXPECT_EQ(Widths(), std::vector<int> {50});
    m_grid.AddRecord(TextRecord({"x"}));
    m_grid.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
    m_grid.AdjustColumnWidths(TRUE, std::pair<int, int>(0, 10));
    EXPECT_EQ(Widths(), std::vector<int> {50});
}

// The texts are added as b, c, a, so the first row tells the three states apart: a when
// increasing, c when decreasing, and b when the third click brings back the order of adding. The
// parent hears of the click before the changed sort, at the third click too.
TEST_F(CMutReportCtrlTest, HeaderClicksCycleIncreasingDecreasingUnsortedAndTellTheParent)
{
    const COLUMNDESC desc[] = {{RUNTIME_CLASS(CMutReportCol), 0, 39128, 120, -1, true, 0, false, true, true}};
    ASSERT_TRUE(InitReportColumns(&m_grid, desc, 1));
    for (const char* text : {"b", "c", "a"})
        m_grid.AddRecord(TextRecord({text}));
    m_grid.Populate();
    m_grid.UpdateWindow();
    auto* pHeader = dynamic_cast<CCustomReportHeader*>(m_grid.GetReportHeader());
    ASSERT_NE(pHeader, nullptr);
    CPoint pt = m_grid.GetColumns()->GetAt(0)->GetRect().CenterPoint();
    std::vector<int> directions;
    std::vector<std::string> firsts;
    for (int i = 0; i < 3; ++i) {
        Click(m_grid.m_hWnd, pt.x, pt.y);
        PumpUntilIdle();
        directions.push_back(pHeader->GetSortDirection());
        firsts.push_back(static_cast<LPCTSTR>(m_grid.GetRows()->GetAt(0)->GetRecord()->GetItem(0)->GetCaption(nullptr)));
    }
    EXPECT_EQ(directions, (std::vector<int> {1, -1, 0}));
    EXPECT_EQ(firsts, (std::vector<std::string> {"a", "c", "b"}));
    EXPECT_EQ(m_owner.Codes(), (std::vector<int> {MUT_WM_HEADERCLICKED, XTP_NM_REPORT_SORTORDERCHANGED,
                                   MUT_WM_HEADERCLICKED, XTP_NM_REPORT_SORTORDERCHANGED, MUT_WM_HEADERCLICKED,
                                   XTP_NM_REPORT_SORTORDERCHANGED}));

    m_owner.m_notices.clear();
    CRect rcHeader = m_grid.GetHeaderRect();
    Click(m_grid.m_hWnd, rcHeader.right - 5, rcHeader.CenterPoint().y, WM_RBUTTONDOWN);
    PumpUntilIdle();
    ASSERT_FALSE(m_owner.m_notices.empty());
    EXPECT_EQ(m_owner.m_notices[0].nCode, XTP_NM_REPORT_HEADER_RCLICK);
    EXPECT_EQ(m_owner.m_notices[0].nColumnItem, -1);
}

TEST_F(CMutReportCtrlTest, TheNumberEditTakesDigitsAndCapsDecimals)
{
    auto* pEdit = dynamic_cast<CMutInplaceEdit*>(m_grid.GetInplaceEdit());
    ASSERT_NE(pEdit, nullptr);
    ASSERT_TRUE(pEdit->CreateFor(&m_grid));
    pEdit->ShowWindow(SW_SHOW);
    // Each case types its keys after the start text. With a cap of 2, "1.2" takes the 3 and
    // refuses the 4; with 0 the point itself is refused; -1 sets no limit. Backspace must work at
    // the cap as well, and letters are dropped.
    struct {
        int nMaxDecimals;
        const char* start;
        const char* keys;
        const char* result;
    } cases[] = {
        {2, "1.2", "34", "1.23"},
        {0, "15", ".", "15"},
        {-1, "1.2", "345", "1.2345"},
        {2, "", "-5", "-5"},
        {2, "1.23", "\b", "1.2"},
        {2, "", "a1x", "1"},
        {1, "", ".55", ".55"},
    };
    for (const auto& c : cases) {
        pEdit->m_nMaxDecimals = c.nMaxDecimals;
        pEdit->SetWindowText(c.start);
        // Puts the caret at the end, because setting the text leaves it at the start and the keys
        // would go in front.
        pEdit->SetSel(static_cast<int>(strlen(c.start)), static_cast<int>(strlen(c.start)));
        for (const char* p = c.keys; *p != '\0'; ++p)
            pEdit->SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(*p)), 0);
        CString text;
        pEdit->GetWindowText(text);
        EXPECT_STREQ(text, c.result) << c.start << " + " << c.keys;
    }
}

// The hidden record is hidden before Populate and so gets no row. Unchecking all rows passes it
// by, while the search for a checked item finds it. Afterwards an item index that does not exist
// and an empty grid must both be refused without harm.
TEST_F(CMutReportCtrlTest, CheckAllTouchesOnlyVisibleRowsAndFindFirstCheckedSeesHiddenOnes)
{
    const COLUMNDESC desc[] = {{RUNTIME_CLASS(CMutRepColCheck), 0, 39128, 40, -1, true, 0, true, true, true}};
    ASSERT_TRUE(InitReportColumns(&m_grid, desc, 1));
    CXTPReportRecord* pHidden = m_grid.AddRecord(TextRecord({""}));
    CXTPReportRecord* pShown = m_grid.AddRecord(TextRecord({""}));
    pHidden->SetVisible(FALSE);
    pHidden->GetItem(0)->SetChecked(TRUE);
    m_grid.Populate();
    EXPECT_EQ(m_grid.FindFirstChecked(0), pHidden);
    EXPECT_TRUE(m_grid.CheckAllItems(FALSE, 0));
    EXPECT_TRUE(pHidden->GetItem(0)->IsChecked());
    EXPECT_TRUE(m_grid.ToggleItemCheck(pShown, 0));
    EXPECT_TRUE(pShown->GetItem(0)->IsChecked());
    EXPECT_FALSE(m_grid.ToggleItemCheck(pShown, 5));
    m_grid.ClearReport();
    EXPECT_FALSE(m_grid.CheckAllItems(TRUE, 0));
    EXPECT_EQ(m_grid.FindFirstChecked(0), nullptr);
}

} // namespace

namespace {

// Counts the texts the grid asks of its virtual rows.
class CCountingRow : public CStockTradeRec {
public:
    explicit CCountingRow(int* pAsked) : m_pAsked(pAsked) { AddItem(new CXTPReportRecordItemText("")); }
    CString GetColumnText(CWnd*, CXTPReportRow*, int) override
    {
        ++*m_pAsked;
        return "123,456.78";
    }

private:
    int* m_pAsked;
};

// The work must depend on the screen, not on the 100000 rows: with 20 rows to a page the limit is
// 2 * 3 * 20 = 120 questions. Starting at row 50000 leaves full screens both above and below.
TEST_F(CMutReportCtrlTest, VirtualFittingAsksForAboutThreeScreensOfRows)
{
    const COLUMNDESC desc[] = {{RUNTIME_CLASS(CMutReportCol), 0, 39128, 20, -1, true, 0, false, true, true}};
    ASSERT_TRUE(InitReportColumns(&m_grid, desc, 1));
    int nAsked = 0;
    m_grid.SetVirtualMode(new CCountingRow(&nAsked), 100000);
    m_grid.Populate();
    m_grid.SetTopRow(50000);
    int nPage = m_grid.GetPageRowCount();
    m_grid.AdjustColumnWidths(FALSE, std::pair<int, int>(0, 10));
    EXPECT_GT(nAsked, 0);
    // Two passes at most, each a screen above the top row and two from it.
    EXPECT_LE(nAsked, 2 * 3 * nPage);
    EXPECT_GT(m_grid.GetColumns()->GetAt(0)->GetWidth(), 20);
}

} // namespace

namespace {

TEST_F(CMutReportCtrlTest, GridsShareOneLookMadeOnFirstRequest)
{
    CMutRepImgMgr* pSmall = GetSharedImageManager(TRUE);
    EXPECT_EQ(GetSharedImageManager(TRUE), pSmall);
    CMutRepImgMgr* pWide = GetSharedImageManager(FALSE);
    EXPECT_NE(pWide, pSmall);
    // Each request for the shared manager is matched by one release: two for the small one, one
    // for the wide.
    for (int i = 0; i < 2; ++i)
        pSmall->InternalRelease();
    pWide->InternalRelease();
    // The wide list holds bitmap 74's images by index, each of the row
    // buttons' images drawing something on a white ground.
    for (UINT nImage = 1; nImage <= 22; ++nImage) {
        CXTPImageManagerIcon* pIcon = m_grid.GetImageManager()->GetImage(nImage, 32);
        ASSERT_NE(pIcon, nullptr) << nImage;
        CClientDC screen(&m_owner);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        // Made from the screen's context, because a new memory context is monochrome and would
        // give a bitmap without colours. The old bitmap is selected back below before this one is
        // destroyed.
        bitmap.CreateCompatibleBitmap(&screen, 32, 16);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 32, 16, RGB(255, 255, 255));
        pIcon->Draw(&dc, CPoint(0, 0));
        int nInked = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                nInked += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        dc.SelectObject(pOld);
        EXPECT_GT(nInked, 20) << "image " << nImage << " is blank";
    }

    CMutReportCtrl second;
    ASSERT_TRUE(second.CreateReport(&m_owner, 2, CRect(0, 0, 100, 100), 76, WS_CHILD));
    EXPECT_EQ(second.GetPaintManager(), m_grid.GetPaintManager());
    EXPECT_NE(second.GetImageManager(), m_grid.GetImageManager());
    auto* pPaint = dynamic_cast<CMutRepPaintMgr*>(m_grid.GetPaintManager());
    ASSERT_NE(pPaint, nullptr);
    EXPECT_EQ(pPaint->m_clrHeaderFrom, GetColor(21));
    // The setters return the former colours, which are put back at the end because the paint
    // manager is shared: a change left here would show in other grids.
    auto old = pPaint->SetHeaderColors(RGB(1, 2, 3), RGB(4, 5, 6));
    EXPECT_EQ(old.first, GetColor(21));
    EXPECT_EQ(pPaint->SetDividerColor(RGB(7, 8, 9)), GetColor(35));
    pPaint->SetHeaderColors(old.first, old.second);
    pPaint->SetDividerColor(GetColor(35));
    second.DestroyWindow();
}

} // namespace
