/*
 * Exercises the two colour dialogs, which edit rows of six colours through a list with a name
 * column in front. Rows and palettes are handed in before DoModal, a responder clicks cells and
 * buttons while the dialog is open, and the rows are read back with GetRows afterwards. The
 * fixture supplies the parent window, the title manager and a six-colour palette. The column width
 * rule and the row limits are tested without showing a dialog.
 */
#include "base/FieldColorDlg.h"
#include "base/SymbolColorDlg.h"

#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muUI/MyXTColorPopup2.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ColorDialogsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 800, 600), nullptr, 0));
        for (int c = 0; c < 6; ++c)
            m_palette.push_back(RGB(10 * c, 20, 30));
    }
    void TearDown() override
    {
        // The window has to go while the desktop it lives on is still up.
        m_parent.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }

    // One row per field of the title manager, all colours plain blue.
    std::vector<ColorRow> FieldRows() const
    {
        std::vector<ColorRow> rows(static_cast<size_t>(m_titles.GetFieldCount()));
        for (size_t i = 0; i < rows.size(); ++i) {
            // Field numbers count from 1 and rows from 0, so row 0 carries field 1.
            rows[i].dwID = static_cast<DWORD>(i + 1);
            rows[i].strName = m_titles.GetFieldName(static_cast<int>(i + 1));
            for (DWORD& clr : rows[i].colors)
                clr = RGB(0, 0, 255);
        }
        return rows;
    }

    // Gives each of the six colour columns the same palette. The dialog gets a pointer to
    // m_palette's data, and the vector does not change after SetUp, so that pointer stays good for
    // the whole test.
    void GivePalettes(CColorRowsDlg& dlg)
    {
        for (int c = 0; c < 6; ++c)
            ASSERT_TRUE(dlg.SetPalette(c, static_cast<int>(m_palette.size()), m_palette.data(), 0));
    }

    CWnd m_parent;
    CMUTitleMgr m_titles;
    std::vector<COLORREF> m_palette;
};

} // namespace

TEST_F(ColorDialogsTest, ColourColumnsShareTheWidthUpTo150)
{
    // The six colour columns divide what the first column leaves: (600 - 120) / 6 = 80. At 1200
    // the share would be 180, so it stops at 150 and the first column takes the rest, 1200 - 6 *
    // 150 = 300. At 100 the first column takes all of it and the colours get 0.
    const struct {
        int width;
        int first;
        int firstWidth;
        int colorWidth;
    } cases[] = {{600, 120, 120, 80}, {1200, 120, 300, 150}, {100, 120, 100, 0}};
    for (const auto& c : cases) {
        int nFirst = 0;
        int nColor = 0;
        CColorRowsDlg::SplitWidths(c.width, c.first, &nFirst, &nColor);
        EXPECT_EQ(nFirst, c.firstWidth) << c.width;
        EXPECT_EQ(nColor, c.colorWidth) << c.width;
    }
}

TEST_F(ColorDialogsTest, RowsGoInAndOutAsGiven)
{
    CFieldColorDlg dlg(&m_parent, &m_titles);
    std::vector<ColorRow> rows(5);
    // A count of 0 is refused even with a valid pointer.
    EXPECT_FALSE(dlg.SetRows(0, rows.data()));
    ASSERT_TRUE(dlg.SetRows(5, rows.data()));
    // There is room for eight but five are held: the return value is the number of rows copied,
    // not the size of the buffer.
    std::vector<ColorRow> out(8);
    EXPECT_EQ(dlg.GetRows(8, out.data()), 5);
    // Palette indexes run from 0 to 5, and an empty palette is refused.
    EXPECT_FALSE(dlg.SetPalette(6, 3, m_palette.data(), 0));
    EXPECT_FALSE(dlg.SetPalette(0, 0, m_palette.data(), 0));

    // Only excluded fields held: every group shows nothing.
    std::vector<ColorRow> excluded(3);
    // IDs 1 to 3 are fields that no group lists, so every group comes out empty although three
    // rows are held.
    for (int i = 0; i < 3; ++i)
        excluded[static_cast<size_t>(i)].dwID = static_cast<DWORD>(i + 1);
    ASSERT_TRUE(dlg.SetRows(3, excluded.data()));
    CStringArray names;
    CUIntArray ids;
    ASSERT_GT(m_titles.GetFieldGroupNames(names, ids), 0);
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        EXPECT_TRUE(dlg.RowsOfGroup(static_cast<int>(ids[i])).empty()) << ids[i];
}

// A colour picked in a cell lands in its row; the reset clears the rows of
// the groups not shown too.
TEST_F(ColorDialogsTest, TheFieldDialogEditsItsRowsThroughTheList)
{
    std::vector<ColorRow> rows = FieldRows();
    CFieldColorDlg dlg(&m_parent, &m_titles);
    ASSERT_TRUE(dlg.SetRows(static_cast<int>(rows.size()), rows.data()));
    GivePalettes(dlg);
    int nPickedRow = -1;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        CColorCellList& list = dlg.GetList();
        EXPECT_EQ(list.GetItemCount(), dlg.GetLineCount());
        EXPECT_GT(list.GetItemCount(), 0);
        nPickedRow = dlg.RowOfLine(0);
        SaveWindowPng(request.hwnd, "util/field-colors");
        // Column 0 holds the name, so list column 3 is colors[2].
        const CRect cell = list.GetCellRect(0, 3);
        Click(list.m_hWnd, cell.left + 6, cell.CenterPoint().y);
        PumpUntilIdle();
        // The open popup has the focus, which is how it is found. The cast gives null if the focus
        // is on some other window.
        auto* pPopup = dynamic_cast<CMyXTColorPopup2*>(CWnd::FromHandlePermanent(::GetFocus()));
        EXPECT_NE(pPopup, nullptr);
        // ASSERT_NE needs a function returning void and this lambda returns a bool. With the
        // guard, the IDOK below is still sent when no popup came up, and DoModal can end.
        if (pPopup != nullptr) {
            // The last cell but one is the one that gives CLC_MARK_REDGREEN.
            const CPoint pt = pPopup->GetCellRect(pPopup->GetCellCount() - 2).CenterPoint();
            Click(pPopup->m_hWnd, pt.x, pt.y);
            PumpUntilIdle();
        }
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    std::vector<ColorRow> out(rows.size());
    ASSERT_EQ(dlg.GetRows(static_cast<int>(out.size()), out.data()), static_cast<int>(rows.size()));
    ASSERT_GE(nPickedRow, 0);
    EXPECT_EQ(out[static_cast<size_t>(nPickedRow)].colors[2], CLC_MARK_REDGREEN);
    // The column next to the picked one keeps its blue, so the pick changed one cell and not the
    // whole row.
    EXPECT_EQ(out[static_cast<size_t>(nPickedRow)].colors[1], RGB(0, 0, 255));

    CFieldColorDlg reset(&m_parent, &m_titles);
    ASSERT_TRUE(reset.SetRows(static_cast<int>(rows.size()), rows.data()));
    CScopedModalResponder resetter([&](const CModalRequest& request, INT_PTR*) {
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(1101, BN_CLICKED), 0);
        PumpUntilIdle();
        // A cell whose colour was cleared reads "-1" in the list.
        EXPECT_EQ(reset.GetList().GetItemText(0, 1), "-1");
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    EXPECT_EQ(reset.DoModal(), IDOK);
    reset.GetRows(static_cast<int>(out.size()), out.data());
    // Runs over every row, not only those of the group on display; the last of the six columns is
    // checked for each.
    for (const ColorRow& row : out)
        EXPECT_EQ(row.colors[5], CLC_NOCOLOR) << row.dwID;
}

TEST_F(ColorDialogsTest, TheSymbolDialogShowsEveryRowAndOffersTheListColours)
{
    std::vector<ColorRow> rows(3);
    const char* names[] = {"自選一", "自選二", "自選三"};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].strName = names[i];
        // IDs count from 0 here, so row 1 has ID 1, the value expected from GetCellPopupInfo
        // below.
        rows[i].dwID = static_cast<DWORD>(i);
    }
    CSymbolColorDlg dlg(&m_parent, nullptr);
    ASSERT_TRUE(dlg.SetRows(3, rows.data()));
    GivePalettes(dlg);
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        EXPECT_EQ(dlg.GetList().GetItemCount(), 3);
        EXPECT_EQ(dlg.GetList().GetItemText(2, 0), "自選三");
        SaveWindowPng(request.hwnd, "util/symbol-colors");
        int nCount = 0;
        const COLORREF* pColors = nullptr;
        COLORREF clrDefault = 0;
        DWORD dwID = 0;
        // Column 4 is a colour column and offers all six palette entries; column 0 holds the name
        // and has no popup.
        EXPECT_TRUE(dlg.GetCellPopupInfo(1, 4, &nCount, &pColors, &clrDefault, &dwID));
        EXPECT_EQ(nCount, 6);
        EXPECT_EQ(clrDefault, RGB(255, 244, 95));
        EXPECT_EQ(dwID, 1u);
        EXPECT_FALSE(dlg.GetCellPopupInfo(1, 0, &nCount, &pColors, &clrDefault, &dwID));
        ::SendMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
