/*
 * Tests the list control whose cells show and edit colours: the text form of a colour, the drawn
 * swatches, and the popup that a click opens. The fixture's parent window records the notification
 * codes the list sends, and Fill creates the same two-row list for each window test. A plain
 * CColorListCtrl only selects the clicked row, while CPaletteList supplies colours and so gets the
 * popup. Input is posted as clicks and keys, and PumpUntilIdle has to run before the result is
 * looked at.
 */
#include "base/ColorListCtrl.h"

#include "outside/muUI/MyXTColorPopup.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The dialog's side: the codes the list sends.
class CCommandSink : public CWnd {
public:
    std::vector<UINT> m_codes;

protected:
    // 1202 is the control ID that Fill gives the list, and the code is in the high word of wParam.
    // The message still goes on to CWnd.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 1202)
            m_codes.push_back(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

// Returning TRUE with a palette is what makes a click on a colour cell open the popup. The list
// receives a pointer into m_colors, so the vector must not grow or shrink while the popup uses it.
class CPaletteList : public CColorListCtrl {
public:
    BOOL GetPopupColors(int, int, int* pCount, const COLORREF** ppColors, COLORREF* pDefault) override
    {
        *pCount = static_cast<int>(m_colors.size());
        *ppColors = m_colors.data();
        *pDefault = RGB(255, 255, 255);
        return TRUE;
    }
    std::vector<COLORREF> m_colors {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 255)};
};

class ColorListCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    void Fill(CColorListCtrl& list)
    {
        // Created with LVS_LIST, yet the style checks find LVS_REPORT and owner drawing: the
        // control sets those itself.
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_LIST, CRect(0, 0, 300, 200), &m_parent, 1202));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "Up", LVCFMT_CENTER, 80);
        list.InsertColumn(2, "Down", LVCFMT_CENTER, 80);
        // Columns have to be inserted before they are marked. With three of them the last index is
        // 2, so 3 is refused.
        ASSERT_TRUE(list.SetColorColumn(1));
        ASSERT_TRUE(list.SetColorColumn(2));
        EXPECT_FALSE(list.SetColorColumn(3));
        list.InsertItem(0, "Bid");
        list.InsertItem(1, "Ask");
        list.SetItemColor(0, 1, RGB(1, 2, 3));
        // One character short of a colour. Together with cell (1, 2), which is left empty, this
        // gives the two cases of a colour column without a colour.
        list.SetItemText(0, 2, "ABCDE");
        list.SetItemColor(1, 1, RGB(0, 0, 255));
        PumpUntilIdle();
    }

    // Gives a point 6 pixels in from the left edge at mid height, not the middle of the cell; the
    // pixel checks find the swatch's fill at that spot.
    CPoint CellCentre(CColorListCtrl& list, int nRow, int nCol)
    {
        const CRect rect = list.GetCellRect(nRow, nCol);
        return CPoint(rect.left + 6, rect.CenterPoint().y);
    }

    CCommandSink m_parent;
};

} // namespace

TEST_F(ColorListCtrlTest, ColoursReadAndWriteAsSixHexDigits)
{
    CColorListCtrl list;
    // The pairs are red, green, blue. A lower case f counts as 0, so "ff0000" is black and not
    // red. Fewer than six characters give CLC_NOCOLOR, and what follows the sixth is ignored.
    const struct {
        const char* text;
        COLORREF clr;
    } cases[] = {{"010203", RGB(1, 2, 3)}, {"FF0000", RGB(255, 0, 0)}, {"ff0000", RGB(0, 0, 0)},
        {"01020", CLC_NOCOLOR}, {"", CLC_NOCOLOR}, {"00FF00xx", RGB(0, 255, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(list.TextToColor(c.text), c.clr) << c.text;
    EXPECT_EQ(list.ColorToText(RGB(1, 2, 3)), "010203");
    EXPECT_EQ(list.ColorToText(RGB(0xAB, 0xCD, 0xEF)), "ABCDEF");
}

TEST_F(ColorListCtrlTest, ColourCellsDrawSwatchesAndOnlyColourColumnsTakeColours)
{
    CColorListCtrl list;
    Fill(list);
    EXPECT_TRUE(list.GetStyle() & LVS_OWNERDRAWFIXED);
    EXPECT_EQ(list.GetStyle() & LVS_TYPEMASK, static_cast<DWORD>(LVS_REPORT));
    // Column 0 was not marked as a colour column, so the call is refused and the name stays as it
    // was.
    EXPECT_FALSE(list.SetItemColor(0, 0, RGB(1, 1, 1)));
    EXPECT_EQ(list.GetItemText(0, 0), "Bid");
    COLORREF clr = 0;
    EXPECT_TRUE(list.GetItemColor(0, 1, &clr));
    EXPECT_EQ(clr, RGB(1, 2, 3));
    EXPECT_FALSE(list.GetItemColor(0, 2, &clr)) << "five characters are no colour";
    EXPECT_FALSE(list.GetItemColor(1, 2, &clr)) << "an empty cell";

    const CRect blue = list.GetCellRect(1, 1);
    EXPECT_EQ(ZulWindowPixel(list.m_hWnd, blue.left + 6, blue.CenterPoint().y), RGB(0, 0, 255));
    // The cell without a valid colour gets no swatch: it is white at the left, with a black mark
    // close to the centre.
    const CRect marked = list.GetCellRect(0, 2);
    EXPECT_EQ(ZulWindowPixel(list.m_hWnd, marked.left + 6, marked.CenterPoint().y), RGB(255, 255, 255));
    EXPECT_EQ(ZulWindowPixel(list.m_hWnd, marked.CenterPoint().x - 4, marked.CenterPoint().y), RGB(0, 0, 0));
    // The list is a local object while its parent lives on in the fixture, so the window is
    // destroyed before the object goes.
    list.DestroyWindow();
}

TEST_F(ColorListCtrlTest, AClickOnABaseListsColourCellOnlySelects)
{
    CColorListCtrl list;
    Fill(list);
    const CPoint pt = CellCentre(list, 1, 1);
    Click(list.m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    EXPECT_EQ(list.GetSelectedRow(), 1);
    // Both pointers may be null when only the answer whether a cell is being edited is wanted.
    EXPECT_FALSE(list.GetEditCell(nullptr, nullptr));
    EXPECT_TRUE(m_parent.m_codes.empty());
    list.DestroyWindow();
}

// A pick lands in the clicked cell and the parent hears 10028; closing the
// popup without one leaves the cell and sends 10029.
TEST_F(ColorListCtrlTest, ThePopupWritesTheChosenColourBack)
{
    CPaletteList list;
    Fill(list);
    const CPoint pt = CellCentre(list, 1, 1);
    Click(list.m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    int nRow = -1;
    int nCol = -1;
    ASSERT_TRUE(list.GetEditCell(&nRow, &nCol));
    EXPECT_EQ(nRow, 1);
    EXPECT_EQ(nCol, 1);
    auto* pPopup = dynamic_cast<CMyXTColorPopup*>(CWnd::FromHandlePermanent(::GetFocus()));
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->GetCellColor(pPopup->GetSelectedCell()), RGB(0, 0, 255)) << "the cell's colour is current";
    // Popup cells are numbered one ahead of the palette: cell 2 gives m_colors[1], the green.
    const CPoint pick = pPopup->GetCellRect(2).CenterPoint();
    Click(pPopup->m_hWnd, pick.x, pick.y);
    PumpUntilIdle();
    COLORREF clr = 0;
    EXPECT_TRUE(list.GetItemColor(1, 1, &clr));
    EXPECT_EQ(clr, RGB(0, 200, 0));
    // The edit cell is held only while the popup is open.
    EXPECT_FALSE(list.GetEditCell(nullptr, nullptr));
    const CRect cell = list.GetCellRect(1, 1);
    EXPECT_EQ(ZulWindowPixel(list.m_hWnd, cell.left + 6, cell.CenterPoint().y), RGB(0, 200, 0));

    // The second round uses a cell whose colour, RGB(1, 2, 3), is not in the palette, and leaves
    // by Escape.
    const CPoint other = CellCentre(list, 0, 1);
    Click(list.m_hWnd, other.x, other.y);
    PumpUntilIdle();
    PressKey(::GetFocus(), VK_ESCAPE);
    PumpUntilIdle();
    EXPECT_TRUE(list.GetItemColor(0, 1, &clr));
    EXPECT_EQ(clr, RGB(1, 2, 3));
    // One code per round, in order: a pick does not send CLC_POPUPCLOSED as well.
    EXPECT_EQ(m_parent.m_codes, (std::vector<UINT> {CLC_COLORCHOSEN, CLC_POPUPCLOSED}));
    list.DestroyWindow();
}
