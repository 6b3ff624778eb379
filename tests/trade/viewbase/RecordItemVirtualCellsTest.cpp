// The check and button cells of a virtual list's template row: the grid's
// owner sets their state for each drawn row before they draw, and their
// clicks reach it with the point.
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/RecordItemVirtualButtons.h"
#include "trade/viewbase/RecordItemVirtualCheck.h"
#include "trade/viewbase/RecordItemVirtualImageButtons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The owner recognises the grid's notices by this id.
constexpr UINT kGridID = 6948;
enum { kCheck, kButtons, kDetail, kItems };

// Checks the even rows and shows the second button only on row 0.
class CVirtualOwner : public CWnd {
public:
    // Holds one row index per cell about to be drawn, so a row appears once for each of its cells
    // and again with each paint.
    std::vector<int> m_predrawn;
    std::vector<CPoint> m_clicks;
    std::vector<int> m_clickedItems;

protected:
    // Handles two notices of the grid and passes all others to CWnd. Before a cell draws, it
    // records the row and sets the cell's state for that row; after a click, it records the point
    // and the column. Both are answered with TRUE, so CWnd does not see them.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
        const bool bCell = pHeader->code == NM_ITEMPREDRAW || pHeader->code == NM_ITEMBUTTONCLICK;
        // The order of the tests matters: lParam is only known to point to a report structure once
        // the id and code match, so pRow is read last. Notices without a row go to the base class.
        if (pHeader->idFrom != kGridID || !bCell || pItem->pRow == nullptr)
            return CWnd::OnNotify(wParam, lParam, pResult);
        const int nRow = pItem->pRow->GetIndex();
        if (pHeader->code == NM_ITEMPREDRAW) {
            m_predrawn.push_back(nRow);
            // One check cell serves all rows, so it must be cleared for odd rows as well as set
            // for even ones. Otherwise row 1 would show the state left by row 0.
            if (auto* pCheck = dynamic_cast<CRecordItemVirtualCheck*>(pItem->pItem))
                pCheck->SetChecked(nRow % 2 == 0);
            if (auto* pButtons = dynamic_cast<CRecordItemVirtualButtons*>(pItem->pItem))
                if (pButtons->GetLinks()->GetSize() > 1)
                    pButtons->GetLinks()->GetLink(1)->m_bFramed = nRow == 0;
            *pResult = 0;
            return TRUE;
        }
        if (pHeader->code == NM_ITEMBUTTONCLICK) {
            m_clicks.push_back(pItem->pt);
            // -1 stands for a click that came without a column.
            m_clickedItems.push_back(pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1);
            *pResult = 0;
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

// A visible owner window with a virtual grid of three rows. The rows have no records of their own:
// one template record holds the three cells that are drawn for each of them.
class RecordItemVirtualCellsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "virtual", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
        ASSERT_TRUE(m_grid.CreateReport(&m_owner, kGridID, CRect(0, 0, 400, 200), 74, 0x50810115));
        m_grid.AddColumn(new CXTPReportColumn(kCheck, "", 40));
        m_grid.AddColumn(new CXTPReportColumn(kButtons, "", 80));
        m_grid.AddColumn(new CXTPReportColumn(kDetail, "", 60));
        auto* pTemplate = new CXTPReportRecord;
        m_pCheck = new CRecordItemVirtualCheck(FALSE, "");
        pTemplate->AddItem(m_pCheck);
        auto* pLinks = new CRowCmdLinkArray;
        pLinks->Add(new CRowCmdLink(6901, 4, TRUE));
        pLinks->Add(new CRowCmdLink(6902, 5, TRUE));
        m_pButtons = new CRecordItemVirtualButtons(pLinks, 19, TRUE);
        pTemplate->AddItem(m_pButtons);
        auto* pDetail = new CRowCmdLinkArray;
        pDetail->Add(new CRowCmdLink(6914, 12, TRUE));
        m_pDetail = new CRecordItemVirtualImageButtons(pDetail, 74, CSize(32, 16), 38);
        pTemplate->AddItem(m_pDetail);
        // The template must have all its items by now, in the order of the columns' item indexes.
        // The 3 is the number of rows.
        m_grid.SetVirtualMode(pTemplate, 3);
        m_grid.Populate();
    }
    void TearDown() override
    {
        // The grid goes before its parent window, and both before the shared managers are
        // released.
        m_grid.DestroyWindow();
        m_owner.DestroyWindow();
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }

    void Redraw()
    {
        m_grid.RedrawControl();
        m_grid.UpdateWindow();
    }
    // Redraws first so that the rectangles are up to date, then takes x from the column, nDx
    // pixels from its left edge, and y from the middle of the row.
    CPoint CellPoint(int nRow, int nItem, int nDx)
    {
        Redraw();
        CRect rcRow = m_grid.GetRows()->GetAt(nRow)->GetRect();
        CRect rcColumn = m_grid.GetColumns()->Find(nItem)->GetRect();
        return CPoint(rcColumn.left + nDx, rcRow.CenterPoint().y);
    }
    void ClickCell(int nRow, int nItem, int nDx)
    {
        m_grid.SetFocusedRow(m_grid.GetRows()->GetAt(nRow));
        CPoint pt = CellPoint(nRow, nItem, nDx);
        // Pumping afterwards lets messages still in the queue reach the owner before a test looks
        // at m_clicks.
        Click(m_grid.m_hWnd, pt.x, pt.y);
        PumpUntilIdle();
    }

    CVirtualOwner m_owner;
    CMutReportCtrl m_grid;
    // These point into the template record, so they are good only while the grid keeps it.
    CRecordItemVirtualCheck* m_pCheck = nullptr;
    CRecordItemVirtualButtons* m_pButtons = nullptr;
    CRecordItemVirtualImageButtons* m_pDetail = nullptr;
};

} // namespace

TEST_F(RecordItemVirtualCellsTest, TheOwnerSetsEachDrawnRowsStateBeforeTheCellsDraw)
{
    Redraw();
    // At least nine, not exactly nine, because the window may be painted more than once.
    PumpUntilIdle();
    // Three rows, three cells each asked for.
    EXPECT_GE(m_owner.m_predrawn.size(), 9u);
    // The shared cell keeps whatever the last notice set: if row 2 was drawn last it is checked,
    // if row 1 it is not.
    EXPECT_TRUE(m_pCheck->IsChecked() == (m_owner.m_predrawn.back() % 2 == 0)) << "the last drawn row's check";
    EXPECT_EQ(m_pButtons->GetLinks()->GetLink(0)->m_rcHit.Width(), 19);
    EXPECT_EQ(m_pDetail->GetValue(), 74);
}

// The owner's lists grow by one entry per click, so each size is asserted before the new entry is
// read.
TEST_F(RecordItemVirtualCellsTest, ClicksReachTheOwnerWithTheirPoint)
{
    ClickCell(1, kCheck, 20);
    ASSERT_EQ(m_owner.m_clicks.size(), 1u);
    EXPECT_EQ(m_owner.m_clickedItems[0], kCheck);
    EXPECT_EQ(m_owner.m_clicks[0], CellPoint(1, kCheck, 20)) << "the owner finds the row from the point";

    // The buttons are 19 pixels wide, so 25 lies in the second, which covers 19 up to 38. Row 0 is
    // the row on which the owner frames that button.
    ClickCell(0, kButtons, 25);
    ASSERT_EQ(m_owner.m_clicks.size(), 2u);
    EXPECT_EQ(m_owner.m_clickedItems[1], kButtons);
    EXPECT_EQ(m_owner.m_clicks[1].x, m_grid.GetColumns()->Find(kButtons)->GetRect().left + 25) << "the second button's place";

    ClickCell(2, kDetail, 10);
    ASSERT_EQ(m_owner.m_clicks.size(), 3u);
    EXPECT_EQ(m_owner.m_clickedItems[2], kDetail);
}
