/*
 * Drives a title view holding an order list through real windows, and checks the column fitting,
 * list header theme and enable guard used beside it. The fixture nests a list in a probe view in a
 * popup host, sets the columns up from a table, then adds three orders, in that sequence because
 * items need columns to fill. Sorting tests send the view the notice a header click would produce
 * and read the outcome back as the symbols joined from top to bottom.
 */
#include "trade/viewbase/ViewTitleListView.h"

#include "outside/muTrade/Order.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/viewbase/ColumnFit.h"
#include "trade/viewbase/EnableWindowGuard.h"
#include "trade/viewbase/ListHeaderTheme.h"
#include "trade/viewbase/MutRepImgMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Items show their order's symbol and a number column.
class CListProbeView : public CViewTitleListView {
public:
    // The row's item data is the raw order pointer, so the order must stay alive as long as the
    // item does. Later calls use the index InsertItem returns, since the control decides where the
    // row lands.
    int AddListItem(COrder* pOrder) override
    {
        const int nItem = m_wndList.InsertItem(m_wndList.GetItemCount(), pOrder->GetSymbol());
        CString strNumber;
        strNumber.Format("%d", pOrder->GetQuantity());
        m_wndList.SetItemText(nItem, 1, strNumber);
        m_wndList.SetItemData(nItem, reinterpret_cast<DWORD_PTR>(pOrder));
        return nItem;
    }
};

class ViewTitleListViewTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 600, 300, nullptr, nullptr));
        m_pView = new CListProbeView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), &m_host, 0xE900));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, 40, 600, 260), m_pView,
            VIEWLIST_LIST_ID));
        // The second entry gives column 1 the caption string 37439, right alignment for the 1 and
        // a width of 80; the first and third tests read these back.
        static const LISTCOLDESC kColumns[] = {{37438, 0, 120}, {37439, 1, 80}};
        // Detaches m_list but leaves its window alive. MFC ties a window handle to one permanent
        // CWnd at a time, so the handle must be free before another list object can take it.
        m_list.UnsubclassWindow();
        ASSERT_TRUE(m_pView->InitListColumns(kColumns, 2));
        // Arrival: sequence 2, 1, 1 (the equal ones in the order collected).
        Add("B", 300, 2);
        Add("C", 100, 1);
        Add("A", 200, 1);
    }
    void TearDown() override
    {
        // Destroying the host takes the child view and list windows with it, so they are gone
        // before the shared managers are released.
        m_host.DestroyWindow();
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }
    void Add(const char* pszSymbol, int nQuantity, int nSequence)
    {
        auto* pOrder = new COrder;
        pOrder->SetSymbol(pszSymbol);
        pOrder->SetQuantity(nQuantity);
        pOrder->m_nSequence = nSequence;
        m_pView->AddListItem(pOrder);
    }
    // Reads column 0 from top to bottom; with one-letter symbols, "CAB" means rows C, A, B.
    std::string Symbols()
    {
        std::string strOrder;
        for (int i = 0; i < m_pView->GetList()->GetItemCount(); ++i)
            strOrder += m_pView->GetList()->GetItemText(i, 0).GetString();
        return strOrder;
    }
    // SendMessage returns after the view has handled the notice, so the new order can be read
    // straight away.
    void ClickHeader(int nColumn)
    {
        NMHEADER notice {};
        notice.hdr.hwndFrom = m_pView->GetList()->GetHeaderCtrl()->GetSafeHwnd();
        notice.hdr.idFrom = 0;
        notice.hdr.code = HDN_ITEMCLICK;
        notice.iItem = nColumn;
        m_pView->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    }

    CWnd m_host;
    CListCtrl m_list;
    CListProbeView* m_pView = nullptr;
};

TEST_F(ViewTitleListViewTest, TheListIsSetUpFromItsTable)
{
    CXTListCtrl* pList = m_pView->GetList();
    // The fixture created the list with this style bit, so its absence shows that the column setup
    // changed the existing window.
    EXPECT_EQ(pList->GetStyle() & LVS_OWNERDRAWFIXED, 0u);
    EXPECT_NE(pList->GetStyle() & LVS_SINGLESEL, 0u);
    EXPECT_EQ(pList->GetColumnWidth(1), 80);
    LVCOLUMN column {};
    column.mask = LVCF_FMT;
    ASSERT_TRUE(pList->GetColumn(1, &column));
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
}

TEST_F(ViewTitleListViewTest, HeaderClicksSortIncreasingThenDecreasingThenByArrival)
{
    ClickHeader(1);
    EXPECT_EQ(Symbols(), "CAB");
    ClickHeader(1);
    EXPECT_EQ(Symbols(), "BAC");
    // The list now holds B, A, C. A and C share sequence 1 and keep that relative order, giving
    // ACB; going back to the order of insertion would give CAB.
    ClickHeader(1);
    EXPECT_EQ(m_pView->GetSortColumn(), -1);
    EXPECT_EQ(Symbols(), "ACB") << "sequence 1 in the order the list held them, then 2";
    ClickHeader(1);
    EXPECT_EQ(Symbols(), "CAB");
}

TEST_F(ViewTitleListViewTest, ClearingDeletesTheOrdersAndSortsByArrivalAgain)
{
    // Sorting first gives the -1 below a meaning: the clear has to reset a column that was really
    // set.
    ClickHeader(0);
    m_pView->ClearContent();
    EXPECT_EQ(m_pView->GetList()->GetItemCount(), 0);
    EXPECT_EQ(m_pView->GetSortColumn(), -1);
}

TEST_F(ViewTitleListViewTest, FittedListColumnsTakeTheirWidestTextAndAnUntitledOneStays)
{
    CXTListCtrl* pList = m_pView->GetList();
    pList->InsertColumn(2, "", LVCFMT_LEFT, 33);
    pList->SetItemText(0, 2, "a text wider than the column");
    AutoFitListColumns(pList);
    CClientDC dc(pList);
    // The extents must be taken with the font the fitting uses, or the exact width below would not
    // match.
    CFont* pOld = dc.SelectObject(XTPPaintManager()->GetRegularFont());
    const int nWidest = dc.GetTextExtent("300").cx;
    CString strCaption;
    strCaption.LoadString(37439);
    const int nCaption = dc.GetTextExtent(strCaption).cx;
    dc.SelectObject(pOld);
    // The wider of cell text and caption, plus 12: extents of 20 and 50 would give 62. All three
    // quantities have three digits, so "300" serves for the column.
    EXPECT_EQ(pList->GetColumnWidth(1), std::max(nWidest, nCaption) + 12);
    EXPECT_EQ(pList->GetColumnWidth(2), 33);
    AutoFitListColumns(nullptr);
}

TEST_F(ViewTitleListViewTest, TheListHeaderWritesItsWindowsTextInTheFirstItemOnly)
{
    m_pView->SetWindowText("Credit");
    CListHeaderTheme theme(m_pView);
    CClientDC screen(m_pView);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 200, 20);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // Paints one header item on a white bitmap and counts the pixels that changed. The count
    // covers all 200 by 20 pixels, so ink outside the item's 20 to 180 span is noticed too.
    auto inked = [&](UINT nItem) {
        dc.FillSolidRect(0, 0, 200, 20, RGB(255, 255, 255));
        DRAWITEMSTRUCT dis {};
        dis.hDC = dc.GetSafeHdc();
        dis.itemID = nItem;
        dis.rcItem = CRect(20, 0, 180, 20);
        theme.OnDrawItemBackground(&dis);
        theme.OnDrawItemText(&dis, nullptr);
        theme.OnDrawItemDivider(&dis);
        int nInk = 0;
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 20; ++y)
                nInk += dc.GetPixel(x, y) != RGB(255, 255, 255);
        return nInk;
    };
    EXPECT_GT(inked(0), 0);
    EXPECT_EQ(inked(1), 0) << "no caption, background or divider on the other items";
    // The bitmap is destroyed before the DC, being declared later, and GDI does not delete a
    // bitmap that is still selected.
    dc.SelectObject(pOld);
}

TEST_F(ViewTitleListViewTest, TheGuardTurnsAWindowsStateForItsScope)
{
    CWnd* pList = m_pView->GetList();
    // Both starting states are tried, because the guard must invert the state and then put back
    // what it found, not simply disable and enable.
    for (BOOL bEnabled : {TRUE, FALSE}) {
        pList->EnableWindow(bEnabled);
        {
            CEnableWindowGuard guard(pList);
            EXPECT_EQ(pList->IsWindowEnabled() != FALSE, bEnabled == FALSE);
        }
        EXPECT_EQ(pList->IsWindowEnabled() != FALSE, bEnabled != FALSE);
    }
    CEnableWindowGuard none(nullptr);
}

} // namespace
