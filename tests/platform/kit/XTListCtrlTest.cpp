/*
 * Tests CXTListCtrl as a report list with custom cell colours, sorting and column fitting. A
 * derived list colours rows by their item data, and a flat header subclassed over the list's own
 * shows the sort arrow. The tests fill rows through AddRow, sort them, then read the order back as
 * one joined string and the colours back as pixels. Because the mark is in the item data, it moves
 * with its row when the list is sorted.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr COLORREF kMarkText = RGB(255, 0, 0);
constexpr COLORREF kMarkBack = RGB(255, 225, 96);

// Colours the cells of rows whose item data is 1, and leaves every other
// stage to the kit.
class CMarkingList : public CXTListCtrl {
protected:
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
        // Colours are set per cell, so this takes the subitem stage only. That stage comes only if
        // the earlier ones ask for it, so they must go on to the base class below; without that
        // call no row would be marked.
        if (pDraw->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM) && pDraw->nmcd.lItemlParam == 1) {
            pDraw->clrText = kMarkText;
            pDraw->clrTextBk = kMarkBack;
            *pResult = CDRF_DODEFAULT;
            return;
        }
        CXTListCtrl::OnCustomDraw(pNMHDR, pResult);
    }
    DECLARE_MESSAGE_MAP()
};

// The derived class's map is searched before its base's, so the list's reflected custom draw comes
// here first and reaches CXTListCtrl only through the explicit call.
BEGIN_MESSAGE_MAP(CMarkingList, CXTListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

class XTListCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "list", WS_POPUP | WS_VISIBLE, 0, 0, 360, 160, nullptr, nullptr));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 360, 160),
            &m_owner, 1202));
    }
    void TearDown() override
    {
        m_list.DestroyWindow();
        m_owner.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    void AddRow(const char* code, const char* name, const char* price)
    {
        // Inserts at the current count, which is the end, and fills the other cells by the index
        // that comes back.
        int item = m_list.InsertItem(m_list.GetItemCount(), code);
        m_list.SetItemText(item, 1, name);
        m_list.SetItemText(item, 2, price);
    }
    std::string Column(int col) const
    {
        std::string texts;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            texts += std::string(row > 0 ? "," : "") + static_cast<LPCSTR>(m_list.GetItemText(row, col));
        return texts;
    }

    CWnd m_owner;
    CMarkingList m_list;
    CXTFlatHeaderCtrl m_header;
};

TEST_F(XTListCtrlTest, ColumnsFitTheirCaptionAndThenTheirWidestCell)
{
    EXPECT_EQ(m_list.AddColumn("代號", -1), 0);
    EXPECT_EQ(m_list.AddColumn("X", -1), 1);
    EXPECT_EQ(m_list.AddColumn("價", 200), 2);
    EXPECT_EQ(m_list.GetColumnCount(), 3);
    // A width of -1 fitted the caption, so this is the measure to beat: the long cell added below
    // must widen column 0, while column 2 shrinks from its fixed 200 to fit "1".
    const int captionWidth = m_list.GetColumnWidth(0);
    EXPECT_GT(captionWidth, m_list.GetColumnWidth(1));
    EXPECT_EQ(m_list.GetColumnWidth(2), 200);

    AddRow("2330 台灣積體電路製造", "", "1");
    m_list.AutoSizeColumn();
    EXPECT_GT(m_list.GetColumnWidth(0), captionWidth);
    EXPECT_LT(m_list.GetColumnWidth(2), 200);
}

TEST_F(XTListCtrlTest, SortedRowsShowTheArrowOnTheFlatHeaderAndAMarkedRowItsCellColours)
{
    m_list.AddColumn("代號", 70);
    m_list.AddColumn("名稱", 110);
    m_list.AddColumn("成交", 90, LVCFMT_RIGHT);
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    CXTFlatHeaderCtrl& header = m_header;
    ASSERT_TRUE(header.SubclassWindow(m_list.GetHeaderCtrl()->m_hWnd));
    header.InitializeHeader(TRUE);
    AddRow("2330", "台積電", "1,085.00");
    AddRow("1101", "台泥", "32.15");
    AddRow("2886", "兆豐金", "38.90");
    m_list.SetItemData(2, 1);
    AddRow("2454", "聯發科", "1,320.00");
    AddRow("2317", "鴻海", "");

    EXPECT_TRUE(m_list.SortList(1, TRUE));
    EXPECT_EQ(Column(1), "台泥,台積電,兆豐金,聯發科,鴻海");
    BOOL bAscending = FALSE;
    EXPECT_EQ(header.GetSortedCol(&bAscending), 1);
    EXPECT_TRUE(bAscending);

    // Sorts by value, not by text: 1,320.00 and 1,085.00 come before 38.90 and 32.15, although as
    // text "3" would rank above "1". The row with no price comes last.
    CXTSortClass(&m_list, 2).Sort(FALSE, xtSortDecimal);
    m_list.SetSortImage(2, FALSE);
    EXPECT_EQ(Column(0), "2454,2330,2886,1101,2317");
    EXPECT_EQ(header.GetSortedCol(&bAscending), 2);
    EXPECT_FALSE(bAscending);
    EXPECT_EQ(m_list.GetSortedCol(), 2);
    // The columns are 0 to 2, so column 3 does not exist and the sort must be refused.
    EXPECT_FALSE(m_list.SortList(3, TRUE));

    m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    PumpUntilIdle();
    // The marked row sorted to row 2; its cells, not its neighbours', take its colours.
    auto cellBack = [this](int row, int col) {
        CRect rc;
        m_list.GetSubItemRect(row, col, LVIR_BOUNDS, rc);
        CClientDC dc(&m_list);
        // Two pixels inside the cell's corner, clear of the grid lines and normally of the text,
        // so the pixel is the cell's background.
        return dc.GetPixel(rc.left + 2, rc.top + 2);
    };
    // Before sorting, the marked row 2886 was also at index 2. The descending sort put it third
    // again, behind 2454 and 2330, so its data of 1 is expected here.
    EXPECT_EQ(m_list.GetItemData(2), 1u);
    EXPECT_EQ(cellBack(2, 0), kMarkBack);
    EXPECT_EQ(cellBack(2, 2), kMarkBack);
    EXPECT_EQ(cellBack(3, 1), ::GetSysColor(COLOR_WINDOW));
    EXPECT_TRUE(std::filesystem::exists(SaveWindowPng(m_owner.m_hWnd, "kit/listctrl")));
}

} // namespace
