/*
 * Drives a report grid in a window on a headless desktop and checks what it shows, sends and
 * paints. The fixture gives the grid three columns and a parent that copies its notifications,
 * answers them from a table and can run a handler in the middle of one. Tests add records, set
 * grouping or sorting and call Populate to turn records into rows, then send mouse and key input
 * and compare rows, notification codes or pixels. Rectangles are read after a window update, so
 * that they match the current layout. A derived fixture adds an editable cell and an in-place
 * edit.
 */
#include "platform/kit.h"
#include "platform/mfc/Bitmap.h"
#include "platform/mfc/DC.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr UINT ID_REPORT = 4711;

// What the parent saw of one notification, copied while it was valid.
struct CNotice {
    int nCode;
    // -1 when the notification came without a row.
    int nRow;
    // The column's item index, not its display place, so it names the same column after a move; -1
    // when there was no column.
    int nColumnItem;
    int nHyperlink;
    CPoint pt;
};

// The report's parent: records the notifications (not -61 unless asked),
// answers them, and may run a handler that rebuilds the grid.
class CReportOwner : public CWnd {
public:
    std::vector<CNotice> m_notices;
    // Keyed by notification code. A code without an entry is answered 0, which lets the grid go on
    // with its own action.
    std::map<int, LRESULT> m_answers;
    std::map<int, std::function<void(NMHDR*)>> m_handlers;

    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const CNotice& n : m_notices)
            codes.push_back(n.nCode);
        return codes;
    }

protected:
    // Works in a fixed order: copy the notice, run the handler, look up the answer. The handler
    // may remove the row that the header points to, so nothing is read from the header after it.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        if (pHeader->idFrom != ID_REPORT)
            return CWnd::OnNotify(wParam, lParam, pResult);
        int nCode = static_cast<int>(pHeader->code);
        // Item metrics are asked for while cells are painted and come with another structure, so
        // they are neither recorded nor read as an item. A key press is recorded by its code
        // alone.
        if (nCode != XTP_NM_REPORT_GETITEMMETRICS && nCode != static_cast<int>(NM_KEYDOWN)) {
            auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
            m_notices.push_back({nCode, pItem->pRow != nullptr ? pItem->pRow->GetIndex() : -1,
                pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1, pItem->nHyperlink, pItem->pt});
        } else if (nCode == static_cast<int>(NM_KEYDOWN)) {
            m_notices.push_back({nCode, -1, -1, -1, CPoint()});
        }
        if (auto it = m_handlers.find(nCode); it != m_handlers.end())
            it->second(pHeader);
        // Looked up after the handler has run, so a handler can still set the answer to the
        // notification it is handling.
        auto answer = m_answers.find(nCode);
        *pResult = answer != m_answers.end() ? answer->second : 0;
        return TRUE;
    }
};

// Adds the items in the order group, name, value, which gives them the item indexes 0, 1 and 2
// that the fixture's columns refer to. The caller passes the new record on to the report or to a
// parent record's children.
CXTPReportRecord* MakeRecord(const char* group, const char* name, double value)
{
    auto* pRecord = new CXTPReportRecord;
    pRecord->AddItem(new CXTPReportRecordItemText(group));
    pRecord->AddItem(new CXTPReportRecordItemText(name));
    pRecord->AddItem(new CXTPReportRecordItemNumber(value, "%.1f"));
    return pRecord;
}

class XTPReportControlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "report", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr));
        ASSERT_TRUE(m_report.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 400, 300), &m_owner, ID_REPORT));
        // The first argument is the item index, the last the width. The widths add up to 80 + 120
        // + 80 = 280 of the report's 400 pixels, so a part of the header has no column; the
        // right-click test uses it.
        m_report.AddColumn(new CXTPReportColumn(0, "Group", 80));
        m_report.AddColumn(new CXTPReportColumn(1, "Name", 120));
        m_report.AddColumn(new CXTPReportColumn(2, "Value", 80));
    }
    void TearDown() override
    {
        // The child window goes before its parent, and both go before the desktop they were made
        // on.
        m_report.DestroyWindow();
        m_owner.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // Each shown row as "group caption" or "name", indented by depth.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        CXTPReportRows* pRows = m_report.GetRows();
        for (int i = 0; i < pRows->GetCount(); ++i) {
            CXTPReportRow* pRow = pRows->GetAt(i);
            // Every test that calls Shown thereby also checks that a row's own index agrees with
            // its place in the list.
            EXPECT_EQ(pRow->GetIndex(), i);
            // Under one group level a record has depth 1 and its child depth 2, as in "  e.1";
            // without groups the same child has depth 1.
            std::string text(static_cast<size_t>(pRow->GetTreeDepth()), ' ');
            if (pRow->IsGroupRow())
                text += std::string("[") + static_cast<LPCTSTR>(static_cast<CXTPReportGroupRow*>(pRow)->GetCaption()) + "]";
            else
                text += static_cast<LPCTSTR>(pRow->GetRecord()->GetItem(1)->GetCaption(nullptr));
            shown.push_back(text);
        }
        return shown;
    }

    // A point in the middle of a shown row's cell of the column at display place nColumn.
    CPoint CellPoint(int nRow, int nColumn)
    {
        // Brings the layout up to date first. The x comes from the column and the y from the row,
        // because neither rectangle describes the cell alone.
        m_report.UpdateWindow();
        CRect rcRow = m_report.GetRows()->GetAt(nRow)->GetRect();
        CRect rcColumn = m_report.GetColumns()->GetAt(nColumn)->GetRect();
        return CPoint(rcColumn.CenterPoint().x, rcRow.CenterPoint().y);
    }

    // Sends the message directly, so its handler has finished on return. Shift and Ctrl travel in
    // flags, without a key being pressed.
    void Mouse(UINT message, UINT flags, CPoint pt)
    {
        m_report.SendMessage(message, flags, MAKELPARAM(pt.x, pt.y));
    }

    // Finds by item index, so the result stays the same column after a header drag, unlike GetAt
    // with a display place.
    CXTPReportColumn* Column(int nItemIndex) { return m_report.GetColumns()->Find(nItemIndex); }

    // Declared before the report, so the report object is destroyed first, while its parent object
    // still exists.
    CReportOwner m_owner;
    CXTPReportControl m_report;
};

TEST_F(XTPReportControlTest, PopulateGroupsThenSortsStablyWithChildRowsCountedInIndexes)
{
    // Equal keys ("b" 2.0 twice) must keep record order: b1 before b2.
    m_report.AddRecord(MakeRecord("東", "b1", 2));
    m_report.AddRecord(MakeRecord("west", "c", 1));
    m_report.AddRecord(MakeRecord("東", "a", 2));
    m_report.AddRecord(MakeRecord("West", "d", 5));
    m_report.AddRecord(MakeRecord("東", "b2", 2));
    CXTPReportRecord* pParent = m_report.AddRecord(MakeRecord("東", "e", 9));
    pParent->GetChilds()->Add(MakeRecord("東", "e.2", 1));
    pParent->GetChilds()->Add(MakeRecord("東", "e.1", 1));
    CXTPReportRecord* pHidden = m_report.AddRecord(MakeRecord("west", "hidden", 3));
    // Its value 3 would put it between d (5) and c (1) in the first group; being invisible, it
    // must give no row at all.
    pHidden->SetVisible(FALSE);

    CXTPReportColumns* pColumns = m_report.GetColumns();
    pColumns->GetGroupsOrder()->Add(Column(0));
    // FALSE means decreasing: e with 9 leads its group, and the three records with 2 follow by
    // name. In the other group d comes first, so its spelling "West" becomes the caption.
    pColumns->GetSortOrder()->Add(Column(2), FALSE);
    pColumns->GetSortOrder()->Add(Column(1), TRUE);
    m_report.Populate();
    // "west" and "West" are one group (no case); ASCII sorts before CJK.
    // Children are collapsed until expanded.
    // A group shows the caption of its first row.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"[West]", " d", " c", "[東]", " e", " a", " b1", " b2"}));

    // Row 4 is e. Its children take the indexes 5 and 6, which moves a from 5 to 7. They were
    // added as e.2, e.1 and have equal values, so the name key turns them round.
    m_report.GetRows()->GetAt(4)->SetExpanded(TRUE);
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "[West]", " d", " c", "[東]", " e", "  e.1", "  e.2", " a", " b1", " b2"}));
    // The record keeps the expansion across a Populate.
    EXPECT_TRUE(pParent->IsExpanded());
    // Without keys the rows return to the order of adding, e.2 before e.1 included: sorting
    // arranges rows and leaves the records as they were.
    pColumns->GetGroupsOrder()->Clear();
    pColumns->GetSortOrder()->Clear();
    m_report.Populate();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b1", "c", "a", "d", "b2", "e", " e.2", " e.1"}));
    // Takes effect without a Populate: the two child rows go and 6 of 8 remain.
    m_report.CollapseAll();
    EXPECT_EQ(m_report.GetRows()->GetCount(), 6);
}

TEST_F(XTPReportControlTest, PopulateKeepsTheFocusedRecordAndTheTopRow)
{
    for (int i = 0; i < 40; ++i) {
        CString name;
        name.Format("n%02d", i);
        m_report.AddRecord(MakeRecord("g", name, i));
    }
    m_report.Populate();
    m_report.SetTopRow(10);
    m_report.SetFocusedRow(m_report.GetRows()->GetAt(12));
    // Records are kept for the comparison, not rows or indexes, since sorting gives the records
    // other places.
    CXTPReportRecord* pFocused = m_report.GetFocusedRow()->GetRecord();
    CXTPReportRecord* pTop = m_report.GetRows()->GetAt(10)->GetRecord();
    // The decreasing sort turns the list round: n12 moves from row 12 to 39 - 12 = 27 and n10 from
    // row 10 to 29. Focus and top row must follow the records there.
    m_report.GetColumns()->SetSortColumn(Column(2), FALSE);
    m_report.Populate();
    EXPECT_EQ(m_report.GetFocusedRow()->GetRecord(), pFocused);
    EXPECT_EQ(m_report.GetRows()->GetAt(m_report.GetTopRowIndex())->GetRecord(), pTop);
}

TEST_F(XTPReportControlTest, HeaderClickSortsIncreasingThenDecreasingAndSendsNoSortNotice)
{
    m_report.AddRecord(MakeRecord("g", "b", 1));
    m_report.AddRecord(MakeRecord("g", "c", 3));
    m_report.AddRecord(MakeRecord("g", "a", 2));
    m_report.Populate();
    m_report.UpdateWindow();
    CPoint ptHeader = Column(2)->GetRect().CenterPoint();
    Click(m_report.m_hWnd, ptHeader.x, ptHeader.y);
    PumpUntilIdle();
    // The values are b 1, a 2 and c 3, so increasing order shows b, a, c; the second click on the
    // same header reverses it.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b", "a", "c"}));
    Click(m_report.m_hWnd, ptHeader.x, ptHeader.y);
    PumpUntilIdle();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(Column(2)->IsSortedDecreasing());

    // Shift adds a second key after the first.
    m_report.UpdateWindow();
    CPoint ptName = Column(1)->GetRect().CenterPoint();
    // Sent through Mouse, because the added sort key depends on the Shift flag in the message.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, ptName);
    Mouse(WM_LBUTTONUP, MK_SHIFT, ptName);
    EXPECT_EQ(m_report.GetColumns()->GetSortOrder()->GetCount(), 2);
    EXPECT_EQ(m_report.GetColumns()->GetSortOrder()->GetAt(1), Column(1));
    for (const CNotice& n : m_owner.m_notices)
        EXPECT_NE(n.nCode, XTP_NM_REPORT_SORTORDERCHANGED);
}

// A template cell that records the rows it was drawn for.
class CCountingItem : public CXTPReportRecordItemText {
public:
    explicit CCountingItem(std::vector<int>* pDrawn) : m_pDrawn(pDrawn) {}
    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override
    {
        // Takes the index from the draw arguments, because a single template item is drawn for
        // many rows.
        m_pDrawn->push_back(pDrawArgs->pRow->GetIndex());
        return CXTPReportRecordItemText::Draw(pDrawArgs);
    }

private:
    std::vector<int>* m_pDrawn;
};

TEST_F(XTPReportControlTest, VirtualModePaintsOnlyTheRowsInView)
{
    std::vector<int> drawn;
    auto* pTemplate = new CXTPReportRecord;
    // With one item in the template, a painted row adds one entry to drawn, so the length of drawn
    // can be compared with a number of rows.
    pTemplate->AddItem(new CCountingItem(&drawn));
    m_report.SetVirtualMode(pTemplate, 100000);
    m_report.Populate();
    EXPECT_EQ(m_report.GetRecords()->GetCount(), 100000);
    EXPECT_EQ(m_report.GetRows()->GetCount(), 100000);

    // Lets pending paints finish before the log is cleared, so that what follows comes from the
    // redraw alone.
    PumpUntilIdle();
    drawn.clear();
    m_report.RedrawWindow();
    int nPage = m_report.GetPageRowCount();
    ASSERT_FALSE(drawn.empty());
    // The extra one allows for a row that is partly visible at the bottom.
    EXPECT_LE(static_cast<int>(drawn.size()), nPage + 1);
    EXPECT_EQ(drawn.front(), 0);

    m_report.SetFocus();
    PressKey(m_report.m_hWnd, VK_END);
    PumpUntilIdle();
    drawn.clear();
    m_report.RedrawWindow();
    ASSERT_FALSE(drawn.empty());
    EXPECT_LE(static_cast<int>(drawn.size()), nPage + 1);
    EXPECT_EQ(drawn.back(), 99999);
    // After End the view must hold the last page: nothing above row 99999 - nPage may be painted
    // on the way.
    EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), 99999 - nPage);
    // The row count says 100000, but row objects may exist for about one page, even after a jump
    // from the first row to the last.
    EXPECT_LE(m_report.GetRows()->GetMadeVirtualRows(), nPage + 1);
    EXPECT_EQ(m_report.GetFocusedRowIndex(), 99999);
}

// A text cell that notes what editing asks of it.
class CEditedItem : public CXTPReportRecordItemText {
public:
    explicit CEditedItem(LPCTSTR lpszText) : CXTPReportRecordItemText(lpszText) {}
    // Stores the whole text after each change, not the typed character, and does not pass the call
    // on to the base class.
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS*, LPCTSTR szText) override { m_changes.push_back(szText); }
    void OnCancelEdit(CXTPReportControl* pControl, BOOL bApply) override
    {
        ++m_nCancels;
        CXTPReportRecordItemText::OnCancelEdit(pControl, bApply);
    }
    // Notes the data of the picked entry, then lets the base class carry out the change; the combo
    // test checks both the number and the new cell value.
    void OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pArgs, CXTPReportRecordItemConstraint* pConstraint) override
    {
        m_picked = pConstraint->m_dwData;
        CXTPReportRecordItemText::OnConstraintChanged(pArgs, pConstraint);
    }
    std::vector<std::string> m_changes;
    int m_nCancels = 0;
    DWORD_PTR m_picked = 0;
};

class CCountedEdit : public CXTPReportInplaceEdit {
public:
    static int s_nMade;
    CCountedEdit() { ++s_nMade; }
};
int CCountedEdit::s_nMade = 0;

class XTPReportEditTest : public XTPReportControlTest {
protected:
    void SetUp() override
    {
        XTPReportControlTest::SetUp();
        m_pEdit = new CCountedEdit;
        m_report.SetInplaceEdit(m_pEdit);
        m_report.AllowEdit(TRUE);
        auto* pRecord = new CXTPReportRecord;
        pRecord->AddItem(new CXTPReportRecordItemText("g"));
        // The pointer is kept for the tests, but the record holds the item; once the record is
        // removed from the report, m_pItem must not be used.
        m_pItem = static_cast<CEditedItem*>(pRecord->AddItem(new CEditedItem("old")));
        m_report.AddRecord(pRecord);
        m_report.Populate();
    }
    // Opens the edit by a direct call, without a click. The row is looked up on each call, because
    // a Populate may have replaced the earlier one.
    void EditName()
    {
        XTP_REPORTRECORDITEM_ARGS args(&m_report, m_report.GetRows()->GetAt(0), Column(1));
        m_report.EditItem(&args);
    }
    CCountedEdit* m_pEdit = nullptr;
    CEditedItem* m_pItem = nullptr;
};

TEST_F(XTPReportEditTest, EnterCommitsAndNotifiesEscapeCancels)
{
    EditName();
    ASSERT_TRUE(m_report.IsEditMode());
    EXPECT_TRUE(m_pEdit->IsWindowVisible());
    EXPECT_EQ(::GetFocus(), m_pEdit->m_hWnd);
    // The typed letters land behind the existing text, so "old" becomes "oldab" and not "ab".
    TypeText(m_pEdit->m_hWnd, "ab");
    PumpUntilIdle();
    ASSERT_FALSE(m_pItem->m_changes.empty());
    EXPECT_EQ(m_pItem->m_changes.back(), "oldab");
    PressKey(m_pEdit->m_hWnd, VK_RETURN);
    PumpUntilIdle();
    EXPECT_FALSE(m_report.IsEditMode());
    EXPECT_FALSE(m_pEdit->IsWindowVisible());
    EXPECT_EQ(m_pItem->GetValue(), "oldab");
    // Exactly one notice: typing sends the parent nothing, the commit does.
    EXPECT_EQ(m_owner.Codes(), std::vector<int>{XTP_NM_REPORT_VALUECHANGED});

    m_owner.m_notices.clear();
    EditName();
    // Escape must drop these letters: the cell keeps "oldab" from the first round, its cancel hook
    // runs once and the parent hears nothing.
    TypeText(m_pEdit->m_hWnd, "zz");
    PressKey(m_pEdit->m_hWnd, VK_ESCAPE);
    PumpUntilIdle();
    EXPECT_EQ(m_pItem->m_nCancels, 1);
    EXPECT_FALSE(m_report.IsEditMode());
    EXPECT_EQ(m_pItem->GetValue(), "oldab");
    EXPECT_TRUE(m_owner.m_notices.empty());
}

TEST_F(XTPReportEditTest, AClickOnTheFocusedRowsItemOpensTheEditAndFocusLeavingCommits)
{
    CPoint pt = CellPoint(0, 1);
    Click(m_report.m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    EXPECT_FALSE(m_report.IsEditMode()) << "the first click only focuses the row";
    Click(m_report.m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    ASSERT_TRUE(m_report.IsEditMode());
    TypeText(m_pEdit->m_hWnd, "x");
    PumpUntilIdle();
    // Moving the focus to the parent ends the edit as Enter does, with the typed x kept and a
    // value notice sent.
    m_owner.SetFocus();
    PumpUntilIdle();
    EXPECT_FALSE(m_report.IsEditMode());
    EXPECT_EQ(m_pItem->GetValue(), "oldx");
    EXPECT_EQ(m_owner.Codes().back(), XTP_NM_REPORT_VALUECHANGED);

    // With editing switched off, even the direct call to EditItem opens nothing.
    m_report.AllowEdit(FALSE);
    EditName();
    EXPECT_FALSE(m_report.IsEditMode());
}

TEST_F(XTPReportEditTest, InplaceButtonAsksTheParentBeforeTheListOpens)
{
    CXTPReportRecordItemEditOptions* pOptions = Column(1)->GetEditOptions();
    pOptions->AddConstraint("Buy", 'B');
    pOptions->AddConstraint("Sell", 'S');
    CXTPReportInplaceButton* pCombo = pOptions->AddComboButton();
    EXPECT_EQ(pCombo->GetID(), static_cast<UINT>(XTP_ID_REPORT_COMBOBUTTON));

    // The order matters: 1 makes the parent claim the click, so the list stays shut; 0 then lets
    // it open, and the steps after the loop pick from that open list.
    for (LRESULT answer : {1, 0}) {
        m_owner.m_notices.clear();
        m_owner.m_answers[XTP_NM_REPORT_INPLACEBUTTONDOWN] = answer;
        EditName();
        m_report.UpdateWindow();
        CPoint pt = pCombo->GetRect().CenterPoint();
        Click(m_report.m_hWnd, pt.x, pt.y);
        PumpUntilIdle();
        EXPECT_EQ(m_owner.Codes(), std::vector<int>{XTP_NM_REPORT_INPLACEBUTTONDOWN});
        CXTPReportInplaceList* pList = m_report.GetInplaceList();
        // The list may have no window before it is first opened, so the handle is tested before
        // its visibility.
        EXPECT_EQ(pList->GetSafeHwnd() != nullptr && pList->IsWindowVisible(), answer == 0) << answer;
    }
    CXTPReportInplaceList* pList = m_report.GetInplaceList();
    ASSERT_EQ(pList->GetCount(), 2);
    // Entry 1 is "Sell". Return passes its data 'S' to the cell's hook, makes the caption the
    // cell's value and ends the edit.
    pList->SetCurSel(1);
    PressKey(pList->m_hWnd, VK_RETURN);
    PumpUntilIdle();
    EXPECT_EQ(m_pItem->m_picked, static_cast<DWORD_PTR>('S'));
    EXPECT_EQ(m_pItem->GetValue(), "Sell");
    EXPECT_EQ(m_owner.Codes().back(), XTP_NM_REPORT_VALUECHANGED);
    EXPECT_FALSE(m_report.IsEditMode());
}

TEST_F(XTPReportEditTest, RemovingOrRepopulatingTheEditedRecordEndsTheEditWithoutCommit)
{
    EditName();
    TypeText(m_pEdit->m_hWnd, "lost");
    // Populate closes the edit and discards "lost", unlike a loss of focus, which commits.
    m_report.Populate();
    EXPECT_FALSE(m_report.IsEditMode());
    EXPECT_EQ(m_pItem->GetValue(), "old");

    EditName();
    TypeText(m_pEdit->m_hWnd, "gone");
    // The edit must end with the removal itself, before the next Populate, and leave no active
    // item. From here on the test reads nothing from m_pItem, whose record is gone.
    m_report.GetRecords()->RemoveAt(0);
    EXPECT_FALSE(m_report.IsEditMode());
    EXPECT_EQ(m_report.GetActiveItem(), nullptr);
    // Rebuilds and paints once more without the record. No notice may have been sent for either of
    // the two abandoned edits.
    m_report.Populate();
    m_report.UpdateWindow();
    EXPECT_TRUE(m_owner.m_notices.empty());
}

TEST_F(XTPReportControlTest, CheckBoxHyperlinkTipAndHeaderRightClick)
{
    CXTPReportRecord* pRecord = MakeRecord("g", "see the link", 1);
    pRecord->GetItem(0)->HasCheckbox(TRUE);
    pRecord->GetItem(1)->AddHyperlink(new CXTPReportHyperlink(4, 4));
    // The caption has 12 characters. Starting at 9 and asking for 40, this link can cover just the
    // last three.
    pRecord->GetItem(1)->AddHyperlink(new CXTPReportHyperlink(9, 40));
    m_report.AddRecord(pRecord);
    m_report.Populate();
    m_report.UpdateWindow();

    // The rectangle is filled in by painting, which is why the window is updated first and an
    // empty one stops the test.
    CRect rcBox = pRecord->GetItem(0)->GetCheckboxRect();
    ASSERT_FALSE(rcBox.IsRectEmpty());
    Click(m_report.m_hWnd, rcBox.CenterPoint().x, rcBox.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_TRUE(pRecord->GetItem(0)->IsChecked());
    // A click on the box reports the check first and the plain click after it.
    EXPECT_EQ(m_owner.Codes(), (std::vector<int>{XTP_NM_REPORT_CHECKED, static_cast<int>(NM_CLICK)}));
    EXPECT_EQ(m_owner.m_notices[0].nColumnItem, 0);

    // The second link runs past the caption: it is drawn, and hit, up to the caption's end.
    m_owner.m_notices.clear();
    m_report.UpdateWindow();
    CRect rcLink = pRecord->GetItem(1)->GetHyperlinkAt(1)->m_rcHyperSpot;
    ASSERT_FALSE(rcLink.IsRectEmpty());
    EXPECT_LE(rcLink.right, Column(1)->GetRect().right);
    Click(m_report.m_hWnd, rcLink.left + 2, rcLink.CenterPoint().y);
    PumpUntilIdle();
    ASSERT_FALSE(m_owner.m_notices.empty());
    EXPECT_EQ(m_owner.m_notices[0].nCode, XTP_NM_REPORT_HYPERLINK);
    // The number is the link's index within its cell, so the second link gives 1.
    EXPECT_EQ(m_owner.m_notices[0].nHyperlink, 1);

    // A cell's tip goes to the thread's tool tip, the cell as its tool.
    pRecord->GetItem(2)->SetTooltip("tip");
    TOOLINFO ti = {};
    CPoint ptValue = CellPoint(0, 2);
    // The cell's address serves as the tool's id, so moving to another cell with a tip counts as
    // another tool.
    EXPECT_EQ(m_report.OnToolHitTest(ptValue, &ti), reinterpret_cast<INT_PTR>(pRecord->GetItem(2)));
    ASSERT_NE(ti.lpszText, nullptr);
    EXPECT_STREQ(ti.lpszText, "tip");
    // The text is a malloc copy that belongs to the caller.
    std::free(ti.lpszText);
    EXPECT_EQ(m_report.OnToolHitTest(CellPoint(0, 1), &ti), -1);

    struct Case {
        CPoint pt;
        int nColumnItem;
    };
    CRect rcValue = Column(2)->GetRect();
    // The second point lies 20 pixels to the right of the last column. The notice must come there
    // too, with -1 for the column.
    for (const Case& c : {Case{rcValue.CenterPoint(), 2}, Case{CPoint(rcValue.right + 20, rcValue.CenterPoint().y), -1}}) {
        m_owner.m_notices.clear();
        Click(m_report.m_hWnd, c.pt.x, c.pt.y, WM_RBUTTONDOWN);
        PumpUntilIdle();
        ASSERT_EQ(m_owner.Codes(), std::vector<int>{XTP_NM_REPORT_HEADER_RCLICK});
        EXPECT_EQ(m_owner.m_notices[0].nColumnItem, c.nColumnItem);
        CPoint ptScreen = c.pt;
        m_report.ClientToScreen(&ptScreen);
        // The click is given in client coordinates, but the notice carries screen coordinates.
        EXPECT_EQ(m_owner.m_notices[0].pt, ptScreen);
    }
}

TEST_F(XTPReportControlTest, KeyDownNotifiesBeforeTheArrowsMoveAndSelectionFollowsShiftAndCtrl)
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        m_report.AddRecord(MakeRecord("g", name, 0));
    m_report.Populate();
    CPoint pt0 = CellPoint(0, 1);
    Click(m_report.m_hWnd, pt0.x, pt0.y);
    // No row has the index -2, so the check below also fails if the handler is never called.
    int nFocusedWhenAsked = -2;
    m_owner.m_handlers[static_cast<int>(NM_KEYDOWN)] = [&](NMHDR*) { nFocusedWhenAsked = m_report.GetFocusedRowIndex(); };
    PressKey(m_report.m_hWnd, VK_DOWN);
    PumpUntilIdle();
    // The parent is asked while row 0 still has the focus; the move to row 1 follows its answer.
    EXPECT_EQ(nFocusedWhenAsked, 0);
    EXPECT_EQ(m_report.GetFocusedRowIndex(), 1);
    // A parent that answers the key keeps the focus where it is.
    m_owner.m_answers[static_cast<int>(NM_KEYDOWN)] = 1;
    PressKey(m_report.m_hWnd, VK_DOWN);
    EXPECT_EQ(m_report.GetFocusedRowIndex(), 1);
    m_owner.m_answers.clear();

    CPoint pt3 = CellPoint(3, 1);
    // Shift extends the selection from the focused row 1 to the clicked row 3.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, pt3);
    Mouse(WM_LBUTTONUP, MK_SHIFT, pt3);
    EXPECT_EQ(m_report.GetSelectedRowIndexes(), (std::vector<int>{1, 2, 3}));
    CPoint pt2 = CellPoint(2, 1);
    // Ctrl changes the clicked row alone: row 2 drops out and rows 1 and 3 stay selected.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, pt2);
    Mouse(WM_LBUTTONUP, MK_CONTROL, pt2);
    EXPECT_EQ(m_report.GetSelectedRowIndexes(), (std::vector<int>{1, 3}));

    // With multiple selection off, the Shift flag has no effect and the clicked row replaces the
    // selection.
    m_report.SetMultipleSelection(FALSE);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, pt0);
    Mouse(WM_LBUTTONUP, MK_SHIFT, pt0);
    EXPECT_EQ(m_report.GetSelectedRowIndexes(), std::vector<int>{0});
}

TEST_F(XTPReportControlTest, HandlersThatRebuildTheGridInsideNotificationsAreSafe)
{
    for (const char* name : {"a", "b", "c"})
        m_report.AddRecord(MakeRecord("g", name, 0));
    m_report.Populate();
    // Removes the first record and rebuilds the rows while the grid is still inside its own
    // notification, so the row it was working on may no longer exist when the handler returns.
    auto rebuild = [this](NMHDR*) {
        m_report.GetRecords()->RemoveAt(0);
        m_report.Populate();
    };
    m_owner.m_handlers[static_cast<int>(NM_CLICK)] = rebuild;
    m_owner.m_handlers[static_cast<int>(NM_KEYDOWN)] = rebuild;
    CPoint pt = CellPoint(0, 1);
    Click(m_report.m_hWnd, pt.x, pt.y);
    PressKey(m_report.m_hWnd, VK_DOWN);
    PumpUntilIdle();
    // The click removes a and the key press removes b, so one record is left.
    EXPECT_EQ(Shown(), std::vector<std::string>{"c"});
}

// The order of a paint's steps, as one log.
class CLoggingPaintManager : public CXTPReportPaintManager {
public:
    explicit CLoggingPaintManager(std::vector<std::string>* pLog) : m_pLog(pLog) {}
    void FillRow(CDC* pDC, CXTPReportRow* pRow, CRect rcRow) override
    {
        m_pLog->push_back("fill " + std::to_string(pRow->GetIndex()));
        CXTPReportPaintManager::FillRow(pDC, pRow, rcRow);
    }

private:
    std::vector<std::string>* m_pLog;
};

class CLoggingRecord : public CXTPReportRecord {
public:
    explicit CLoggingRecord(std::vector<std::string>* pLog) : m_pLog(pLog) {}
    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override
    {
        m_pLog->push_back("metrics " + std::to_string(pDrawArgs->pRow->GetIndex()));
        CXTPReportRecord::GetItemMetrics(pDrawArgs, pMetrics);
        // Set after the base class call, so that the base class can't overwrite the colour.
        if (pDrawArgs->pColumn->GetItemIndex() == 0)
            pMetrics->clrBackground = RGB(200, 0, 0);
    }

private:
    std::vector<std::string>* m_pLog;
};

TEST_F(XTPReportControlTest, EachRowIsFilledBeforeItsCellsAndTheirMetricsReachTheCell)
{
    std::vector<std::string> log;
    m_report.SetPaintManager(new CLoggingPaintManager(&log));
    for (int i = 0; i < 2; ++i) {
        auto* pRecord = new CLoggingRecord(&log);
        pRecord->AddItem(new CXTPReportRecordItemText("x"));
        pRecord->AddItem(new CXTPReportRecordItemText("y"));
        m_report.AddRecord(pRecord);
    }
    // Leaves two cells in a row. A row then logs one fill and two pairs of metrics and parent,
    // five entries, and two rows log ten.
    m_report.GetColumns()->GetAt(2)->SetVisible(FALSE);
    m_report.Populate();
    // The parent colours the second column after the record had its say.
    m_owner.m_handlers[XTP_NM_REPORT_GETITEMMETRICS] = [&log](NMHDR* pHeader) {
        auto* pMetrics = reinterpret_cast<XTP_NM_REPORTITEMMETRICS*>(pHeader);
        log.push_back("parent " + std::to_string(pMetrics->pDrawArgs->pRow->GetIndex()));
        if (pMetrics->pDrawArgs->pColumn->GetItemIndex() == 1)
            pMetrics->pItemMetrics->clrBackground = RGB(0, 0, 200);
    };
    CRect rcClient;
    m_report.GetClientRect(&rcClient);
    CClientDC screen(&m_report);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, rcClient.Width(), rcClient.Height());
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // Draws into a bitmap in memory, so the pixels can be read without depending on what the
    // screen shows.
    m_report.OnDraw(&dc);

    EXPECT_EQ(log, (std::vector<std::string>{"fill 0", "metrics 0", "parent 0", "metrics 0", "parent 0", "fill 1",
                       "metrics 1", "parent 1", "metrics 1", "parent 1"}));
    CRect rcRow = m_report.GetRows()->GetAt(1)->GetRect();
    // The sample points lie near the cells' outer edges, to meet the background and not the text.
    EXPECT_EQ(dc.GetPixel(Column(0)->GetRect().left + 1, rcRow.top + 2), RGB(200, 0, 0));
    EXPECT_EQ(dc.GetPixel(Column(1)->GetRect().right - 2, rcRow.top + 2), RGB(0, 0, 200));

    // A selected row keeps the highlight under its highlight text; the parent still has the last say.
    m_report.GetRows()->GetAt(1)->SetSelected(TRUE);
    m_report.OnDraw(&dc);
    const COLORREF clrHighlight = m_report.GetPaintManager()->m_clrHighlight;
    // Selection replaces the record's red in row 1. Row 0 is not selected and keeps it, and the
    // parent's blue in the other column survives in both cases.
    EXPECT_EQ(dc.GetPixel(Column(0)->GetRect().left + 1, rcRow.top + 2), clrHighlight);
    EXPECT_EQ(dc.GetPixel(Column(0)->GetRect().left + 1, m_report.GetRows()->GetAt(0)->GetRect().top + 2), RGB(200, 0, 0));
    EXPECT_EQ(dc.GetPixel(Column(1)->GetRect().right - 2, rcRow.top + 2), RGB(0, 0, 200));
    // The bitmap is destroyed before the device context, being declared after it, and must not be
    // selected in it at that time.
    dc.SelectObject(pOld);
}

TEST_F(XTPReportControlTest, ACellsIconIsDrawnAfterItsCheckBoxAndBeforeItsCaption)
{
    CClientDC screen(&m_report);
    CDC dcIcons;
    dcIcons.CreateCompatibleDC(&screen);
    CBitmap icons;
    icons.CreateCompatibleBitmap(&screen, 16, 16);
    CBitmap* pOldIcons = dcIcons.SelectObject(&icons);
    dcIcons.FillSolidRect(0, 0, 16, 16, RGB(0, 160, 0));
    // The bitmap is released from this device context before the image manager uses it.
    dcIcons.SelectObject(pOldIcons);
    auto* pImages = new CXTPImageManager;
    // An identifier, not a position: the bitmap holds one picture, and the cell asks for it by the
    // same number 7.
    const UINT nIcon = 7;
    ASSERT_TRUE(pImages->SetIcons(icons, &nIcon, 1, CSize(16, 16)));
    m_report.SetImageManager(pImages);

    CXTPReportRecord* pWithIcon = MakeRecord("g", "with", 1.0);
    pWithIcon->GetItem(1)->SetIconIndex(static_cast<int>(nIcon));
    pWithIcon->GetItem(1)->HasCheckbox(TRUE);
    m_report.AddRecord(pWithIcon);
    m_report.AddRecord(MakeRecord("g", "without", 2.0));
    m_report.Populate();

    CRect rcClient;
    m_report.GetClientRect(&rcClient);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, rcClient.Width(), rcClient.Height());
    CBitmap* pOld = dc.SelectObject(&bitmap);
    m_report.OnDraw(&dc);

    // Scans the middle line of a row's Name cell and returns the offset of the first green pixel
    // from the cell's left edge and the number of green ones; -1 and 0 when there are none.
    auto greenRun = [&](int nRow) {
        CRect rcRow = m_report.GetRows()->GetAt(nRow)->GetRect();
        CRect rcCell = Column(1)->GetRect();
        int nFirst = -1;
        int nCount = 0;
        for (int x = rcCell.left; x < rcCell.right; ++x) {
            if (dc.GetPixel(x, rcRow.CenterPoint().y) == RGB(0, 160, 0)) {
                if (nFirst < 0)
                    nFirst = x - rcCell.left;
                ++nCount;
            }
        }
        return std::make_pair(nFirst, nCount);
    };
    auto withIcon = greenRun(0);
    // 16 is the picture's full width, so it is neither scaled, cut off nor covered by the caption.
    EXPECT_EQ(withIcon.second, 16);
    // The check box comes first.
    EXPECT_GT(withIcon.first, 10);
    EXPECT_EQ(greenRun(1).second, 0);
    dc.SelectObject(pOld);
}

TEST_F(XTPReportControlTest, HeaderDragsSizeDownToTheMinimumAndMoveOnlyWhatMayMove)
{
    m_report.UpdateWindow();
    // Moves in two steps, halfway and then to the end, before the release. The update afterwards
    // makes the column rectangles current for the next drag.
    auto drag = [this](CPoint from, CPoint to) {
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from);
        Mouse(WM_MOUSEMOVE, MK_LBUTTON, CPoint((from.x + to.x) / 2, to.y));
        Mouse(WM_MOUSEMOVE, MK_LBUTTON, to);
        Mouse(WM_LBUTTONUP, 0, to);
        m_report.UpdateWindow();
    };
    CXTPReportColumn* pName = Column(1);
    pName->SetMinWidth(30);
    CPoint border(pName->GetRect().right, pName->GetRect().CenterPoint().y);
    // The pull asks for 120 - 200 = -80 pixels, so the width stops at the minimum of 30.
    drag(border, CPoint(border.x - 200, border.y));
    EXPECT_EQ(pName->GetWidth(), 30);

    pName->EnableResize(FALSE);
    // The border has moved with the shrunken column and has to be read again. With resizing off, a
    // pull of 50 to the right leaves 30, not 80.
    border = CPoint(pName->GetRect().right, pName->GetRect().CenterPoint().y);
    drag(border, CPoint(border.x + 50, border.y));
    EXPECT_EQ(pName->GetWidth(), 30);

    CXTPReportColumn* pGroup = Column(0);
    pGroup->SetAllowDrag(FALSE);
    CPoint value = Column(2)->GetRect().CenterPoint();
    // The same drag is tried twice: while the column may not be dragged it stays at place 0, and
    // once allowed it lands at place 2, where it was dropped.
    drag(pGroup->GetRect().CenterPoint(), value);
    EXPECT_EQ(pGroup->GetIndex(), 0);
    pGroup->SetAllowDrag(TRUE);
    drag(pGroup->GetRect().CenterPoint(), Column(2)->GetRect().CenterPoint());
    EXPECT_EQ(pGroup->GetIndex(), 2);
    EXPECT_TRUE(m_report.GetColumns()->GetSortOrder()->GetCount() == 0) << "a drag does not sort";

    // Automatic sizing shares the report's width among the columns.
    m_report.GetReportHeader()->SetAutoColumnSizing(TRUE);
    EXPECT_EQ(m_report.GetReportHeader()->GetWidth(), m_report.GetReportRectangle().Width());
}

TEST_F(XTPReportControlTest, PictureOfAGroupedSortedGridWithAnOpenComboEdit)
{
    m_report.AllowEdit(TRUE);
    m_report.SetGridStyle(TRUE, xtpReportGridSolid);
    CXTPReportColumn* pName = Column(1);
    pName->GetEditOptions()->AddConstraint("Buy", 1);
    pName->GetEditOptions()->AddConstraint("Sell", 2);
    pName->GetEditOptions()->AddComboButton();
    const char* rows[][2] = {{"現股", "Buy"}, {"融資", "Sell"}, {"現股", "Sell"}, {"融資", "Buy"}};
    double value = 1.5;
    for (const auto& row : rows) {
        CXTPReportRecord* pRecord = MakeRecord(row[0], row[1], value);
        value *= 3;
        pRecord->GetItem(0)->HasCheckbox(TRUE);
        // The value is tripled first, so the tests against 10 see 4.5, 13.5, 40.5 and 121.5: the
        // first record stays unchecked and the other three are checked.
        pRecord->GetItem(0)->SetChecked(value > 10);
        m_report.AddRecord(pRecord);
    }
    CXTPReportRecord* pParent = m_report.GetRecords()->GetAt(0);
    pParent->GetChilds()->Add(MakeRecord("現股", "Sell", 0.5));
    // Expanded before Populate, so the child row is in the picture from the start.
    pParent->SetExpanded(TRUE);
    // The caption is "1.5", so the three characters make the whole number a link.
    pParent->GetItem(2)->AddHyperlink(new CXTPReportHyperlink(0, 3));
    m_report.GetColumns()->GetGroupsOrder()->Add(Column(0));
    m_report.GetColumns()->SetSortColumn(Column(2), FALSE);
    m_report.Populate();
    // Row 0 is a group row without cells to edit; row 1 is the first record.
    m_report.SetFocusedRow(m_report.GetRows()->GetAt(1));
    XTP_REPORTRECORDITEM_ARGS args(&m_report, m_report.GetRows()->GetAt(1), pName);
    m_report.EditItem(&args);
    ASSERT_TRUE(m_report.OpenInplaceList());
    PumpUntilIdle();
    // Taken from the parent window while the edit and its list are open. The test checks that the
    // picture exists, not what it shows.
    std::filesystem::path png = SaveWindowPng(m_owner.m_hWnd, "kit/report");
    EXPECT_TRUE(std::filesystem::exists(png));
}

} // namespace
