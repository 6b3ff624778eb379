/*
 * Drives an open quote pane through its commands, menus, timers, mouse wheel and border drags, and
 * checks what reaches the settings, the shared title, the tiles and the clipboard. Commands are
 * sent as window messages and finish before the send returns, whereas simulated mouse input needs
 * the message queue pumped and timers run on when the test advances the clock. Column commands
 * depend on the hit column that a header menu leaves behind, so the order of those steps matters.
 * Questions and message boxes are answered by a scoped responder that also records what was asked.
 */
#include "tests/panes/quote/QuotePaneFixture.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <initializer_list>

namespace {

// Menus and questions come from the language pack.
class QuotePaneCommandsTest : public CQuotePanePackFixture {
protected:
    // The title's fields of title row 0, joined by ";".
    std::string TitleFields(const char* pszID = "T_TEST")
    {
        // The title object belongs to the caller and is deleted on return. If there is no such
        // title the loop does not run and the text stays empty.
        std::unique_ptr<CMUTitle> pTitle(m_hub.GetTitleMgr()->GetTitle(pszID));
        std::string text;
        for (int i = 0; pTitle != nullptr && i < pTitle->GetCount(); ++i) {
            MUTitleField field = {};
            pTitle->GetTitleField(i, &field);
            text += (i > 0 ? ";" : "") + std::to_string(field.m_nField[0]);
        }
        return text;
    }

    int ScreenStart() const { return m_pPane->m_data.m_nScreenStart; }

    // Presses the right border of a tile's header cell 1; returns where, on screen.
    POINT PressColumnBorder(CQuoteGridWnd* pGrid)
    {
        CRect rect;
        EXPECT_TRUE(pGrid->GetHeaderCellRect(1, &rect));
        // The right edge of the cell, at half its height, is where the border can be grabbed. The
        // button is left down, so the caller has to release it; releasing at the returned point
        // ends the drag without moving the border.
        POINT border = {rect.right, rect.CenterPoint().y};
        ::ClientToScreen(pGrid->GetSafeHwnd(), &border);
        // The move is handled before the press is sent, so the press finds the mouse already over
        // the border.
        MoveMouseOnScreen(border);
        PumpUntilIdle();
        ButtonOnScreen(WM_LBUTTONDOWN, border);
        PumpUntilIdle();
        return border;
    }
};

// What a command's update handler said.
class CSeenCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override { bEnabled = bOn; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }

    // Both values start at -1, which no handler is expected to set, so a handler that stayed
    // silent differs from one that said 0.
    BOOL bEnabled = -1;
    int nChecked = -1;
};

CSeenCmdUI UpdateOf(CCmdTarget* pTarget, UINT nID)
{
    CSeenCmdUI cmdUI;
    cmdUI.m_nID = nID;
    // FALSE tells the framework not to disable the command by itself when no handler is found, so
    // what is recorded comes from a handler.
    cmdUI.DoUpdate(pTarget, FALSE);
    return cmdUI;
}

// Builds a title with fields in the first row alone; the remaining entries of each column stay 0.
std::vector<MUTitleField> Columns(std::initializer_list<int> fields)
{
    std::vector<MUTitleField> columns;
    for (int nField : fields) {
        MUTitleField field = {};
        field.m_nField[0] = nField;
        columns.push_back(field);
    }
    return columns;
}

std::string FieldsOf(const std::vector<MUTitleField>& columns)
{
    std::string text;
    for (const MUTitleField& column : columns)
        text += (text.empty() ? "" : ";") + std::to_string(column.m_nField[0]);
    return text;
}

} // namespace

// A field of 0 marks a case that deletes, any other a case that inserts. The two treat a column
// outside the title differently: deleting refuses it, while inserting appends, so 3 and -1 both
// put 79 at the end of "1;2;48".
TEST(QuotePaneTitleEditTest, ColumnsAreDeletedAndInsertedAroundTheHitColumn)
{
    struct Case {
        int nField;
        int nCol;
        BOOL bChanged;
        const char* pszAfter;
    } cases[] = {
        // Deleting: never the code column, nor past the title.
        {0, 0, FALSE, "1;2;48"},
        {0, 1, TRUE, "1;48"},
        {0, 2, TRUE, "1;2"},
        {0, 3, FALSE, "1;2;48"},
        {0, -1, FALSE, "1;2;48"},
        // Inserting: after the column, at the end after the last one.
        {79, 0, TRUE, "1;79;2;48"},
        {79, 1, TRUE, "1;2;79;48"},
        {79, 2, TRUE, "1;2;48;79"},
        {79, 3, TRUE, "1;2;48;79"},
        {79, -1, TRUE, "1;2;48;79"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since both calls edit the vector in place.
        std::vector<MUTitleField> columns = Columns({1, 2, 48});
        const BOOL bChanged = c.nField > 0 ? CQuotePaneWnd::InsertTitleColumn(columns, c.nField, c.nCol)
                                           : CQuotePaneWnd::RemoveTitleColumn(columns, c.nCol);
        EXPECT_EQ(bChanged, c.bChanged) << c.nField << " at " << c.nCol;
        EXPECT_EQ(FieldsOf(columns), c.pszAfter) << c.nField << " at " << c.nCol;
    }
    std::vector<MUTitleField> none;
    // Inserting into a title without columns is refused, even though an out-of-range column
    // otherwise appends.
    EXPECT_FALSE(CQuotePaneWnd::InsertTitleColumn(none, 79, 0));
}

TEST_F(QuotePaneCommandsTest, FieldCommandsEditTheSharedTitleOnlyAfterAColumnMenu)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48"), nullptr);
    // A field id arriving without a column menu is some other command.
    m_pPane->SendMessage(WM_COMMAND, 79, 0);
    EXPECT_EQ(TitleFields(), "1;2;48");
    // Stands in for opening a column menu on column 1. The same command that was ignored before
    // now puts 79 after field 2.
    m_pPane->SetHitColumn(1);
    m_pPane->SendMessage(WM_COMMAND, 79, 0);
    EXPECT_EQ(TitleFields(), "1;2;79;48");

    UINT nAsked = 0;
    INT_PTR nAnswer = IDNO;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        // The mask keeps just the button set of the box's style and drops icon and default-button
        // bits, so it can be compared with MB_YESNO.
        nAsked = request.style & MB_TYPEMASK;
        *pResult = nAnswer;
        return true;
    });
    m_pPane->SendMessage(WM_COMMAND, QUOTE_DELETE_COLUMN_ID, 0);
    EXPECT_EQ(nAsked, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(TitleFields(), "1;2;79;48");
    nAnswer = IDYES;
    // The hit column is still 1 after the insert and the declined question, so Yes removes field 2
    // and leaves "1;79;48".
    m_pPane->SendMessage(WM_COMMAND, QUOTE_DELETE_COLUMN_ID, 0);
    EXPECT_EQ(TitleFields(), "1;79;48");

    // A system title takes the edit and stays a system title.
    m_pPane->m_data.m_strTitleListID = "SYS_INDEX";
    ASSERT_EQ(TitleFields("SYS_INDEX"), "2;48;78;79;52;47");
    // Column 1 of this title is field 48. The hit column and the answer Yes both carry over from
    // the steps above.
    m_pPane->SendMessage(WM_COMMAND, QUOTE_DELETE_COLUMN_ID, 0);
    std::unique_ptr<CMUTitle> pSystem(m_hub.GetTitleMgr()->GetTitle("SYS_INDEX"));
    ASSERT_NE(pSystem, nullptr);
    EXPECT_TRUE(pSystem->IsSystemTitle());
    EXPECT_EQ(TitleFields("SYS_INDEX"), "2;78;79;52;47");
}

// A notch is 120 units. Half a notch (-60) is not handled and moves nothing; two notches at once
// (-240) still turn a single page; +120 goes back to the start. The result of 0 or 1 tells whether
// the pane used the message.
TEST_F(QuotePaneCommandsTest, TheWheelPagesByWholeNotchesOnlyWhenRowsOverflow)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    ASSERT_TRUE(m_pPane->NeedsScrolling());
    const int nPage = m_pPane->GetRowsPerScreen();
    struct Case {
        short nDelta;
        LRESULT nHandled;
        int nStart;
    } cases[] = {
        {-60, 0, 0},
        {-240, 1, nPage},
        {120, 1, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        // The delta travels in the high word of wParam.
        const LRESULT nHandled = m_pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, c.nDelta), 0);
        EXPECT_EQ(nHandled, c.nHandled) << c.nDelta;
        EXPECT_EQ(ScreenStart(), c.nStart) << c.nDelta;
    }
    m_pPane->DestroyWindow();
    // Here the rows fit on the screen, so even a whole notch goes unhandled.
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    EXPECT_EQ(m_pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0), 0);
}

TEST_F(QuotePaneCommandsTest, CyclingPagesOnItsTimerUntilSwitchedOff)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    m_pPane->m_data.m_nCycleTime = 2;
    // More than two cycle times of 2 seconds pass, yet nothing moves, because the mode is still
    // off.
    AdvanceTime(5000);
    EXPECT_EQ(ScreenStart(), 0);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_CYCLE_BUTTON_ID, 0);
    EXPECT_EQ(m_pPane->m_data.m_nCycleMode, 1);
    AdvanceTime(2000);
    EXPECT_EQ(ScreenStart(), m_pPane->GetRowsPerScreen());
    // The last page wraps to the first.
    for (int i = 0; i < 40 && ScreenStart() != 0; ++i)
        AdvanceTime(2000);
    // The loop above also ends after 40 turns, so a pane that failed to wrap would fail here and
    // not hang the test.
    EXPECT_EQ(ScreenStart(), 0);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_CYCLE_BUTTON_ID, 0);
    EXPECT_EQ(m_pPane->m_data.m_nCycleMode, 0);
}

TEST_F(QuotePaneCommandsTest, TheTimersWaitWhileATilesColumnBorderIsDragged)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    m_pPane->m_data.m_nCycleTime = 2;
    m_pPane->SendMessage(WM_COMMAND, QUOTE_CYCLE_BUTTON_ID, 0);
    const POINT border = PressColumnBorder(m_pPane->GetGrid(0));
    EXPECT_TRUE(m_pPane->IsColumnDragging());
    // Grabbing a border is enough to leave automatic column widths off, before any movement.
    EXPECT_EQ(m_pPane->m_data.m_bAutoColumnWidth, 0);
    // Two full cycle times pass with the button held, and the page must stay where it is.
    AdvanceTime(4000);
    EXPECT_EQ(ScreenStart(), 0) << "paged during the drag";
    ButtonOnScreen(WM_LBUTTONUP, border);
    PumpUntilIdle();
    EXPECT_FALSE(m_pPane->IsColumnDragging());
    // One cycle time after the release is enough for the next page, so the drag postpones cycling
    // without switching it off.
    AdvanceTime(2000);
    EXPECT_EQ(ScreenStart(), m_pPane->GetRowsPerScreen());

    // A drag whose capture is taken away ends as well.
    ButtonOnScreen(WM_LBUTTONDOWN, border);
    PumpUntilIdle();
    ASSERT_TRUE(m_pPane->IsColumnDragging());
    ::SetCapture(m_hParent);
    // Giving the capture to another window notifies the old owner at once, so the drag is over
    // without pumping messages.
    EXPECT_FALSE(m_pPane->IsColumnDragging());
    ::ReleaseCapture();
    // The simulated button is still down from the second press and has to be released before the
    // test ends.
    ButtonOnScreen(WM_LBUTTONUP, border);
    PumpUntilIdle();
}

// The drag starts on the second tile, yet the first reports resizing as well: the state is shared
// by the tiles and cleared for both on release.
TEST_F(QuotePaneCommandsTest, EveryTileKnowsWhileOneTilesColumnBorderIsDragged)
{
    ASSERT_NE(Open(kForty, 1, 2), nullptr);
    CQuoteGridWnd* pFirst = m_pPane->GetGrid(0);
    CQuoteGridWnd* pSecond = m_pPane->GetGrid(1);
    ASSERT_NE(pSecond, nullptr);
    const POINT border = PressColumnBorder(pSecond);
    EXPECT_TRUE(pFirst->IsResizing());
    EXPECT_TRUE(pSecond->IsResizing());
    ButtonOnScreen(WM_LBUTTONUP, border);
    PumpUntilIdle();
    EXPECT_FALSE(pFirst->IsResizing());
    EXPECT_FALSE(pSecond->IsResizing());
}

// In "48,79" the comma gives the third column a field for each title row, so header column 2 shows
// 48 and then 79.
TEST_F(QuotePaneCommandsTest, ATitleOfTwoRowsShowsThemInTurn)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48,79"), nullptr);
    // Without a cycle time the title keeps its first row.
    AdvanceTime(6000);
    EXPECT_EQ(m_pPane->GetTitleGroup(), 0);
    // Stores the title again under the same identifier, now with a cycle time of 2 seconds;
    // InitialUpdate makes the pane take it up.
    m_hub.GetTitleMgr()->AddNewTitle("T_TEST", "test", 2, "1;2;48,79");
    m_pPane->InitialUpdate();
    EXPECT_EQ(m_pPane->HeaderField(2), 48);
    AdvanceTime(2000);
    EXPECT_EQ(m_pPane->GetTitleGroup(), 1);
    EXPECT_EQ(m_pPane->HeaderField(2), 79);
    // A column without a second row keeps its field.
    EXPECT_EQ(m_pPane->HeaderField(1), 2);
    // With two rows, the second turn comes back to the first.
    AdvanceTime(2000);
    EXPECT_EQ(m_pPane->GetTitleGroup(), 0);
}

// On the fixed columns the column's title field decides: the code is never
// deleted and the name takes no field after it; past them both items work.
TEST_F(QuotePaneCommandsTest, MenusEnableWhatTheClickedColumnAndTheListAllow)
{
    struct Case {
        const char* pszTitle;
        int nCol;
        BOOL bDelete;
        BOOL bInsert;
    } cases[] = {
        {"1;2;48", 0, FALSE, TRUE},
        {"1;2;48", 1, TRUE, FALSE},
        {"1;2;48", 2, TRUE, TRUE},
        {"1;2;48", 3, FALSE, TRUE},
        // One fixed column: only column 0 asks its field.
        {"1;48;79", 0, FALSE, TRUE},
        {"1;48;79", 1, TRUE, TRUE},
        // Column 0 is never deleted, whatever its field lets the menu do.
        {"48;2;79", 0, FALSE, TRUE},
        {"48;2;79", 1, TRUE, TRUE},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Open(kTwice, 1, 1, c.pszTitle), nullptr);
        CMenu menu;
        CMenu* pPopup = m_pPane->BuildHeaderMenu(menu, c.nCol);
        ASSERT_NE(pPopup, nullptr);
        // Deleting is the first item of the popup and inserting the second. In "1;2;48", column 3
        // lies past the last one: nothing can be deleted there, but a field can still be added.
        EXPECT_EQ((pPopup->GetMenuState(0, MF_BYPOSITION) & MF_DISABLED) == 0, c.bDelete) << c.pszTitle << " " << c.nCol;
        EXPECT_EQ((pPopup->GetMenuState(1, MF_BYPOSITION) & MF_DISABLED) == 0, c.bInsert) << c.pszTitle << " " << c.nCol;
        // Building the menu is what records the clicked column for the commands that follow.
        EXPECT_EQ(m_pPane->GetHitColumn(), c.nCol);
        // The insert popup: the code, the five name fields (with a title
        // that has no name column too), then the field groups.
        CMenu* pInsert = pPopup->GetSubMenu(1);
        ASSERT_NE(pInsert, nullptr);
        EXPECT_EQ(pInsert->GetMenuItemID(0), 1u);
        ASSERT_NE(pInsert->GetSubMenu(1), nullptr);
        EXPECT_EQ(pInsert->GetSubMenu(1)->GetMenuItemCount(), 5);
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
    }
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48"), nullptr);
    // Without groups the group items are off; with symbols the last item is on.
    CMenu menu;
    CMenu* pPane = m_pPane->BuildPaneMenu(menu);
    ASSERT_NE(pPane, nullptr);
    // The pane's own menu resets the hit column, so a field identifier arriving after it is not
    // taken as a column edit.
    EXPECT_EQ(m_pPane->GetHitColumn(), -1);
    EXPECT_NE(pPane->GetMenuState(QUOTE_SHOW_SUBTITLE_ID, MF_BYCOMMAND) & MF_DISABLED, 0u);
    EXPECT_NE(pPane->GetMenuState(QUOTE_PARTIAL_SORT_ON_ID, MF_BYCOMMAND) & MF_DISABLED, 0u);
    EXPECT_EQ(pPane->GetMenuState(QUOTE_EDIT_LIST_ID, MF_BYCOMMAND) & MF_DISABLED, 0u);
    EXPECT_EQ(pPane->GetMenuItemID(static_cast<int>(pPane->GetMenuItemCount()) - 1), 6131u);

    // A user's own list shows its groups; sorting in them needs them shown.
    ASSERT_TRUE(m_hub.GetSymbolListMgr()->AddSymbolList("U_MENU", 1, "Mine", kTwice, FALSE));
    m_pPane->m_data.SetListID(CListID(1, "U_MENU"));
    // The item that shows the groups stays enabled in both states, as it is the way to bring them
    // back; the item for sorting within them follows whether they are shown.
    for (BYTE bShown : {1, 0}) {
        m_pPane->m_data.m_nShowSubTitle = bShown;
        m_pPane->InitialUpdate();
        CMenu userMenu;
        CMenu* pUser = m_pPane->BuildPaneMenu(userMenu);
        ASSERT_NE(pUser, nullptr);
        EXPECT_EQ(pUser->GetMenuState(QUOTE_SHOW_SUBTITLE_ID, MF_BYCOMMAND) & MF_DISABLED, 0u);
        EXPECT_EQ((pUser->GetMenuState(QUOTE_PARTIAL_SORT_ON_ID, MF_BYCOMMAND) & MF_DISABLED) == 0, bShown != 0);
    }
}

namespace {

// Returns the clipboard's text, or nothing if the clipboard cannot be opened or holds no text. The
// block still belongs to the clipboard, so the text is copied while it is locked and the block is
// not freed.
std::string ClipboardText()
{
    std::string text;
    if (!::OpenClipboard(NULL))
        return text;
    if (HANDLE hBlock = ::GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(::GlobalLock(hBlock));
        ::GlobalUnlock(hBlock);
    }
    ::CloseClipboard();
    return text;
}

} // namespace

// Fields 253 and 126 are blanked while their separators stay, so "48,126,0" becomes "48,,0" and
// the places of the other entries do not shift. 1126 and 2530 contain the same digits but are
// different fields and must survive.
TEST_F(QuotePaneCommandsTest, FieldsThatNoLinkCarriesLeaveTheExportWholeIdsOnly)
{
    const struct {
        const char* pszFields;
        const char* pszLeft;
    } cases[] = {
        {"1,0,0;253,0,0;48,126,0", "1,0,0;,0,0;48,,0"},
        {"1126,0,0;2530,0,0", "1126,0,0;2530,0,0"},
        {"126", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQuotePaneWnd::RemoveNonDDEFields(c.pszFields), c.pszLeft) << c.pszFields;
}

// Each export says what it copied: the clipboard alone shows nothing.
TEST_F(QuotePaneCommandsTest, ExportPutsTheRowsOrTheCursorRowOnTheClipboardAsLinks)
{
    // Field 253 is in the title on purpose: the expected text has columns for 1 and 48 but none
    // for it.
    ASSERT_NE(Open("2330.TW,2317.TW", 1, 1, "1;48;253"), nullptr);
    std::vector<CString> boxes;
    // Records the text of message boxes and answers them with OK; other modal requests are left to
    // run normally.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_MESSAGEBOX)
            return false;
        boxes.push_back(request.text);
        *pResult = IDOK;
        return true;
    });
    CString strTwo;
    strTwo.Format(47433, 2);
    CString strOne;
    strOne.Format(47433, 1);
    // Makes sure the message was really loaded, since two empty strings would also compare equal
    // below.
    ASSERT_FALSE(strTwo.IsEmpty());
    m_pPane->SendMessage(WM_COMMAND, QUOTE_EXPORT_ALL_ID, 0);
    EXPECT_EQ(boxes, (std::vector<CString> {strTwo}));
    // Tabs separate the cells and each line ends in a carriage return and line feed. The heading
    // line begins with a tab because the symbol column has no heading.
    EXPECT_EQ(ClipboardText(), "\t1\t48\r\n"
                               "2330.TW\t=DDE(\"ZULDDE\";\"2330.TW\";\"1\")\t=DDE(\"ZULDDE\";\"2330.TW\";\"48\")\r\n"
                               "2317.TW\t=DDE(\"ZULDDE\";\"2317.TW\";\"1\")\t=DDE(\"ZULDDE\";\"2317.TW\";\"48\")\r\n");
    CString strCurrent;
    BYTE bTop = 0;
    BYTE bBottom = 0;
    // Moves the cursor from the first row to "2317.TW", so exporting the cursor row must give that
    // one line and the message for one row. The values handed back are not needed.
    m_pPane->SelectNextSymbol(strCurrent, bTop, bBottom);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_EXPORT_CURSOR_ID, 0);
    EXPECT_EQ(ClipboardText(), "\t1\t48\r\n"
                               "2317.TW\t=DDE(\"ZULDDE\";\"2317.TW\";\"1\")\t=DDE(\"ZULDDE\";\"2317.TW\";\"48\")\r\n");
    EXPECT_EQ(boxes, (std::vector<CString> {strTwo, strOne}));
}

TEST_F(QuotePaneCommandsTest, SwitchCommandsFlipTheirSettingAndCheckTheirMenuItem)
{
    ASSERT_NE(OpenOwnList("U_CMD", kForty), nullptr);
    // This reference and the pointers in the table belong to the pane opened here. The part that
    // opens another pane reads its settings through m_pPane again.
    CQuoteModeData& data = m_pPane->m_data;
    struct Case {
        UINT nID;
        int* pValue;
    } cases[] = {
        {QUOTE_SHOW_TITLE_ID, &data.m_nShowTitle},
        {QUOTE_SHOW_HEADER_ID, &data.m_nShowHeader},
        {QUOTE_SHOW_UPDOWN_ID, &data.m_nShowUpDownSymbol},
        {QUOTE_SHOW_SUTTLE_ID, &data.m_nShowSuttle},
        {QUOTE_SHOW_SUBTITLE_ID, &data.m_nShowSubTitle},
    };
    for (const Case& c : cases) {
        const int nBefore = *c.pValue;
        // Each command is sent twice, and the check mark has to match the setting before and after
        // the first flip. The second flip restores the value, so the cases do not affect one
        // another.
        EXPECT_EQ(UpdateOf(m_pPane, c.nID).nChecked, nBefore) << c.nID;
        m_pPane->SendMessage(WM_COMMAND, c.nID, 0);
        EXPECT_EQ(*c.pValue, nBefore != 0 ? 0 : 1) << c.nID;
        EXPECT_EQ(UpdateOf(m_pPane, c.nID).nChecked, *c.pValue) << c.nID;
        m_pPane->SendMessage(WM_COMMAND, c.nID, 0);
        EXPECT_EQ(*c.pValue, nBefore) << c.nID;
    }
    // The header switch reaches every tile.
    m_pPane->SendMessage(WM_COMMAND, QUOTE_SHOW_HEADER_ID, 0);
    CRect rcHeader;
    m_pPane->GetGrid(0)->GetHeaderRect(&rcHeader);
    EXPECT_TRUE(rcHeader.IsRectEmpty());
    // A list of kind 5 has no top bar to switch.
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    EXPECT_FALSE(UpdateOf(m_pPane, QUOTE_SHOW_TITLE_ID).bEnabled);
    // The command is sent although its item is disabled, and the setting must not change: the
    // handler itself has to refuse it.
    m_pPane->SendMessage(WM_COMMAND, QUOTE_SHOW_TITLE_ID, 0);
    EXPECT_EQ(m_pPane->m_data.m_nShowTitle, 1);
}

// The commands are numbered in a row, so the first identifier plus n - 1 selects n columns; adding
// 2 asks for three.
TEST_F(QuotePaneCommandsTest, GridColumnCommandsRetileTheTableAndKeepTheCursorOnScreen)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    EXPECT_EQ(UpdateOf(m_pPane, QUOTE_GRID_COLUMNS_FIRST_ID).nChecked, 1);
    EXPECT_EQ(UpdateOf(m_pPane, QUOTE_GRID_COLUMNS_FIRST_ID + 2).nChecked, 0);
    for (int i = 0; i < 35; ++i)
        m_pPane->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    // The cursor is moved well down the table first, so that fewer or more rows on a screen could
    // leave it out of view.
    const int nCursor = m_pPane->GetCurRow();
    CQuoteGridWnd* pFirst = m_pPane->GetGrid(0);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_GRID_COLUMNS_FIRST_ID, 0);
    EXPECT_EQ(m_pPane->GetGrid(0), pFirst) << "the current count rebuilds nothing";
    // The count goes up, up again and then down, so tiles are both added and removed.
    for (int nColumns : {3, 5, 2}) {
        m_pPane->SendMessage(WM_COMMAND, QUOTE_GRID_COLUMNS_FIRST_ID + nColumns - 1, 0);
        EXPECT_EQ(m_pPane->m_data.m_nColumn, nColumns);
        EXPECT_EQ(m_pPane->GetGridCount(), nColumns);
        EXPECT_EQ(m_pPane->m_data.m_nGridAlign, 1);
        EXPECT_EQ(UpdateOf(m_pPane, QUOTE_GRID_COLUMNS_FIRST_ID + nColumns - 1).nChecked, 1);
        const int nStart = ScreenStart();
        // Together with the next check this says the cursor lies on the screen shown: from the
        // first row up to, but not including, the first row plus the rows per screen.
        EXPECT_LE(nStart, nCursor) << nColumns;
        EXPECT_LT(nCursor, nStart + m_pPane->GetRowsPerScreen()) << nColumns;
        EXPECT_EQ(m_pPane->GetCurRow(), nCursor);
    }
}

TEST_F(QuotePaneCommandsTest, PartialSortTakesItsTwoEntriesAndTheButtonToggles)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    CQuoteModeData& data = m_pPane->m_data;
    data.m_bPartialSort = true;
    EXPECT_EQ(UpdateOf(m_pPane, QUOTE_PARTIAL_SORT_ON_ID).nChecked, 1);
    EXPECT_EQ(UpdateOf(m_pPane, QUOTE_PARTIAL_SORT_OFF_ID).nChecked, 0);
    // The two menu entries set a state and do not toggle it: choosing On while it is on, or Off
    // while it is off, changes nothing.
    m_pPane->SendMessage(WM_COMMAND, QUOTE_PARTIAL_SORT_ON_ID, 0);
    EXPECT_TRUE(data.m_bPartialSort);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_PARTIAL_SORT_OFF_ID, 0);
    EXPECT_FALSE(data.m_bPartialSort);
    EXPECT_EQ(UpdateOf(m_pPane, QUOTE_PARTIAL_SORT_OFF_ID).nChecked, 1);
    // The button works the other way round from the setting: it is checked while partial sorting
    // is off.
    EXPECT_EQ(m_pPane->GetPartialSortButton().GetCheck(), 1);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_PARTIAL_SORT_OFF_ID, 0);
    EXPECT_FALSE(data.m_bPartialSort);
    // The tips tell the sort that is on, and which way the column buttons scroll.
    auto tipOf = [this](CWnd& button) {
        CString strTip;
        m_pPane->GetToolTip().GetText(strTip, &button);
        return strTip;
    };
    // Unlike the menu entries, the button's command toggles. Partial sorting is off at this point,
    // so the first press turns it on and the second off, and the tip changes with it.
    for (bool bAfter : {true, false}) {
        m_pPane->SendMessage(WM_COMMAND, QUOTE_PARTIAL_SORT_BUTTON_CMD, 0);
        EXPECT_EQ(data.m_bPartialSort, bAfter);
        EXPECT_EQ(m_pPane->GetPartialSortButton().GetCheck(), bAfter ? 0 : 1);
        EXPECT_EQ(tipOf(m_pPane->GetPartialSortButton()), LoadResString(bAfter ? 40133 : 40132));
    }
    // Without this check, missing strings would make the tip comparisons pass as empty against
    // empty.
    EXPECT_FALSE(LoadResString(40132).IsEmpty());
    EXPECT_EQ(tipOf(m_pPane->GetColumnButton(FALSE)), LoadResString(40033));
    EXPECT_EQ(tipOf(m_pPane->GetColumnButton(TRUE)), LoadResString(40032));
}

TEST_F(QuotePaneCommandsTest, FontCommandsStepTheSizeAndStopAtTheEnds)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    CQuoteModeData& data = m_pPane->m_data;
    m_pPane->SendMessage(WM_COMMAND, QUOTE_FONT_DEFAULT_ID, 0);
    const int nDefault = data.GetFontSize();
    ASSERT_GT(nDefault, 0);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_FONT_LARGER_ID, 0);
    EXPECT_GT(data.GetFontSize(), nDefault);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_FONT_DEFAULT_ID, 0);
    EXPECT_EQ(data.GetFontSize(), nDefault);
    int nLast = -1;
    // Goes smaller until a step changes nothing, with 30 steps as the limit. If the limit came
    // first, the last two sizes would still differ and the check after the loop would fail.
    for (int i = 0; i < 30 && nLast != data.GetFontSize(); ++i) {
        nLast = data.GetFontSize();
        m_pPane->SendMessage(WM_COMMAND, QUOTE_FONT_SMALLER_ID, 0);
    }
    EXPECT_EQ(data.GetFontSize(), nLast) << "the smallest size stays";
    EXPECT_LT(nLast, nDefault);
}

TEST_F(QuotePaneCommandsTest, KeyCommandsMoveTheCursorLikeTheArrowKeys)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    EXPECT_TRUE(UpdateOf(m_pPane, QUOTE_KEY_DOWN_ID).bEnabled);
    // Two steps down from row 0 reach row 2, and one step up returns to row 1.
    m_pPane->SendMessage(WM_COMMAND, QUOTE_KEY_DOWN_ID, 0);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_KEY_DOWN_ID, 0);
    EXPECT_EQ(m_pPane->GetCurRow(), 2);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_KEY_UP_ID, 0);
    EXPECT_EQ(m_pPane->GetCurRow(), 1);
    // With no symbols there is nothing to move through, so the command is disabled.
    ASSERT_NE(Open("", 1, 1), nullptr);
    EXPECT_FALSE(UpdateOf(m_pPane, QUOTE_KEY_DOWN_ID).bEnabled);
}

TEST_F(QuotePaneCommandsTest, TheColumnButtonsTakeTheGlyphOfTheirStyleAndARaisedFrameWhileEnabled)
{
    struct Case {
        int nStyle;
        UINT nID;
        int nLeft;
    } cases[] = {{0, 8068, 0}, {0, 8069, 16}, {1, 8068, 32}, {2, 8069, 80}, {4, 8069, 48}};
    // A style takes 32 pixels of the strip and the second button lies 16 further in: style 2 with
    // 8069 gives 64 + 16 = 80. Style 4 comes out at 32 + 16 = 48, in the pair of style 1.
    for (const Case& c : cases)
        EXPECT_EQ(CQuoteColumnButton::GlyphLeft(c.nStyle, c.nID), c.nLeft) << c.nStyle << " " << c.nID;

    ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
    CColorSet colors;
    colors.SelectStyle(0);
    // The two frame colours must differ, or the corner checks below could not tell them apart.
    ASSERT_NE(colors.GetColor(52), colors.GetColor(53));
    m_hub.SetColorSet(&colors);
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    // The hub has the local colour set just while the pane opens. The pane keeps the pointer it
    // took then, as the next check shows.
    m_hub.SetColorSet(NULL);
    CColorSet* pColors = m_pPane->GetGridColorSet();
    ASSERT_EQ(pColors, &colors);
    CQuoteColumnButton& button = m_pPane->GetColumnButton(TRUE);
    CClientDC screen(m_pPane);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 32, 18));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const CRect rect(0, 0, 32, 18);
    button.EnableWindow(TRUE);
    button.DrawButton(&dc, rect, QUOTE_COLUMNS_RIGHT_ID);
    // The opposite corners of the raised frame have different colours: 52 at the top left and 53
    // at the bottom right.
    EXPECT_EQ(dc.GetPixel(0, 0), pColors->GetColor(52));
    EXPECT_EQ(dc.GetPixel(31, 17), pColors->GetColor(53));
    // Disabled: the glyph alone, from the strip's lower half.
    dc.FillSolidRect(&rect, RGB(1, 2, 3));
    // The rectangle was just filled with a marker colour, so a corner the button does not paint
    // would still show it.
    button.EnableWindow(FALSE);
    button.DrawButton(&dc, rect, QUOTE_COLUMNS_RIGHT_ID);
    EXPECT_NE(dc.GetPixel(31, 17), pColors->GetColor(53));
    EXPECT_NE(dc.GetPixel(31, 17), RGB(1, 2, 3)) << "the glyph covers the button";
    // The bitmap is destroyed before the device context, so it has to be deselected first.
    dc.SelectObject(pOld);
    // The pane holds a pointer to the colour set declared in this test, so it must be gone before
    // that object leaves scope.
    m_pPane->DestroyWindow();
    m_pPane = nullptr;
}

// Groups: 0 user lists, 1 combined lists, 2 TWSE, 3 a group the directory
// does not name, 4 TPEx.
TEST_F(QuotePaneCommandsTest, TheGroupComboShowsTheGroupsThatHaveEntriesAndSelectsTheShownOne)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CMUSymbolListMgr* pMgr = m_hub.GetSymbolListMgr();
    // Group 1 depends on there being a combined list. None exists yet, so it gets no entry in the
    // first fill.
    ASSERT_EQ(pMgr->GetMUSymbolListCount(6), 0);
    MUSymbolListInfo user;
    ASSERT_TRUE(pMgr->GetMUSymbolListInfo(0, &user, 1));
    CQuoteModeData& data = m_pPane->m_data;
    // The type and identifier arrays run in parallel, and the selected array holds indexes into
    // them.
    data.m_arrGroupType = {1, 6, 2, 2, 2};
    data.m_arrGroupID = {"1", "6", "TWSE", "NOSUCH", "TPEx"};
    data.m_arrSelectedGroup = {0, 1, 2, 3, 4};
    m_pPane->LoadGroupNames();
    ASSERT_EQ(m_pPane->GetGroupNames().count("TPEx"), 1u);
    EXPECT_EQ(m_pPane->GetGroupNames().count("NOSUCH"), 0u);
    CMUCustomizeComboBox& combo = m_pPane->GetGroupCombo();
    auto entries = [&combo] {
        std::string text;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString strItem;
            combo.GetLBText(i, strItem);
            text += (i > 0 ? ";" : "") + std::string(strItem);
        }
        return text;
    };
    const std::string strCombined = std::string(LoadResString(46004));
    const std::string strUser = std::string(LoadResString(46001));
    const std::string strTWSE = std::string(m_pPane->GetGroupNames().at("TWSE"));
    const std::string strTPEx = std::string(m_pPane->GetGroupNames().at("TPEx"));

    // Matched case-insensitively: the selection is its own entry, past the
    // groups before it that have none, listless or unnamed.
    data.SetListID(CListID(2, "tpex"));
    // Three of the five groups have an entry, so the last group is entry 2 and not 4. Finding it
    // by "tpex" does not rewrite the list's own spelling, which is checked below.
    ASSERT_TRUE(m_pPane->FillGroupCombo());
    EXPECT_TRUE(m_pPane->HasNoGroupLists());
    EXPECT_EQ(entries(), strUser + ";" + strTWSE + ";" + strTPEx);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_GE(combo.GetDroppedWidth(), 156);
    EXPECT_EQ(data.GetListID(0)->GetID(), "tpex");

    // With a combined list the combined lists have an entry too.
    ASSERT_TRUE(pMgr->AddSymbolList("Both", 6, "Both", "2330.TW", FALSE));
    ASSERT_EQ(pMgr->GetMUSymbolListCount(6), 1);
    ASSERT_TRUE(m_pPane->FillGroupCombo());
    EXPECT_FALSE(m_pPane->HasNoGroupLists());
    EXPECT_EQ(entries(), strUser + ";" + strCombined + ";" + strTWSE + ";" + strTPEx);
    EXPECT_EQ(combo.GetCurSel(), 3);
    // No list called "Other" was added, yet the combined entry is selected: for this type the
    // match goes by type, not by identifier.
    data.SetListID(CListID(6, "Other"));
    ASSERT_TRUE(m_pPane->FillGroupCombo());
    EXPECT_EQ(combo.GetCurSel(), 1);

    // No group matches: the pane switches to the first entry's first list.
    data.SetListID(CListID(2, "Nowhere"));
    // Filling the combo can change the pane's list. Here it moves to the first user list, read at
    // the start of the test, and the list object in use must follow the settings.
    ASSERT_TRUE(m_pPane->FillGroupCombo());
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_TRUE(*data.GetListID(0) == CListID(1, user.m_szID));
    auto* pShown = dynamic_cast<CStockList*>(m_pPane->GetActiveSymbolList());
    ASSERT_NE(pShown, nullptr);
    EXPECT_TRUE(pShown->GetListID() == CListID(1, user.m_szID));

    // Nothing to show.
    data.m_arrSelectedGroup = {3};
    EXPECT_FALSE(m_pPane->FillGroupCombo());
    // The combo is emptied as well as FALSE returned, so no old entries remain.
    EXPECT_EQ(combo.GetCount(), 0);
    data.m_arrSelectedGroup.clear();
    EXPECT_FALSE(m_pPane->FillGroupCombo());
}

TEST_F(QuotePaneCommandsTest, GroupEntriesAreFoundByTypeAndIdentifierAndGroupSetsCompared)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CQuoteModeData& data = m_pPane->m_data;
    data.m_arrGroupType = {2, 1, 3, 2};
    data.m_arrGroupID = {"TWSE", "1", "TAG", "TPEx"};
    // Listed in reverse so that a position in this array differs from the group's own index:
    // "TWSE" is group 0 but sits at position 3, which is the expected answer.
    data.m_arrSelectedGroup = {3, 2, 1, 0};
    struct Case {
        int nType;
        const char* pszGroup;
        int nIndex;
    } cases[] = {{2, "twse", 3}, {2, "TPEx", 0}, {1, "any", 2}, {3, "tag", 1}, {3, "TWSE", -1}, {9, "TWSE", -1}};
    for (const Case& c : cases) {
        int nIndex = 7;
        // TRUE does not mean found: an unmatched group also returns TRUE, with -1 as the index.
        // Type 1 matches whatever identifier is given, whereas for types 2 and 3 both parts must
        // agree, so type 3 with "TWSE" finds nothing.
        EXPECT_TRUE(m_pPane->FindGroupEntry(c.nType, c.pszGroup, &nIndex));
        EXPECT_EQ(nIndex, c.nIndex) << c.nType << " " << c.pszGroup;
    }
    data.m_arrSelectedGroup.clear();
    int nIndex = 7;
    // FALSE is kept for an empty selection. The index starts at 7 to show that it is still
    // overwritten with -1.
    EXPECT_FALSE(m_pPane->FindGroupEntry(2, "TWSE", &nIndex));
    EXPECT_EQ(nIndex, -1);

    CQuoteModeData a;
    a.m_arrGroupType = {2, 2};
    a.m_arrGroupID = {"TWSE", "TPEx"};
    a.m_arrSelectedGroup = {0, 1};
    CQuoteModeData b;
    b.CopyFrom(&a);
    EXPECT_FALSE(CQuotePaneWnd::IsGroupSetChanged(&a, &b));
    b.m_arrGroupType = {3, 3};
    EXPECT_FALSE(CQuotePaneWnd::IsGroupSetChanged(&a, &b)) << "types are not compared";
    b.m_arrGroupID = {"TWSE", "OTC"};
    EXPECT_TRUE(CQuotePaneWnd::IsGroupSetChanged(&a, &b));
    b.m_arrGroupID = a.m_arrGroupID;
    // The same groups in another order count as a change.
    b.m_arrSelectedGroup = {1, 0};
    EXPECT_TRUE(CQuotePaneWnd::IsGroupSetChanged(&a, &b));
    // With no second set to compare, the answer is that nothing changed.
    EXPECT_FALSE(CQuotePaneWnd::IsGroupSetChanged(&a, nullptr));

    CString strFirst;
    CString strSecond;
    // Splits at the first comma, so later commas stay in the second part: "01,x". Without a comma
    // the second part is emptied, even though it still held the previous result.
    CQuotePaneWnd::SplitListText("TWSE,01,x", &strFirst, &strSecond);
    EXPECT_EQ(strFirst, "TWSE");
    EXPECT_EQ(strSecond, "01,x");
    CQuotePaneWnd::SplitListText("TWSE", &strFirst, &strSecond);
    EXPECT_EQ(strFirst, "TWSE");
    EXPECT_TRUE(strSecond.IsEmpty());
}

// The sub-title switch keeps the rows: a sorted table stays sorted in its
// sections, the cursor on its symbol; the grids count the headings only while
// they show.
TEST_F(QuotePaneCommandsTest, TheSubTitleSwitchKeepsTheSortAndTheCursorSymbol)
{
    // Entries ending in a colon are section headings, so this list has a section of three symbols
    // and one of two.
    ASSERT_NE(OpenOwnList("U_SUBTITLES", "電子:,2330.TW,2317.TW,2454.TW,金融:,2881.TW,2882.TW", 2, 1), nullptr);
    CQuoteModeData& data = m_pPane->m_data;
    data.m_bPartialSort = true;
    data.m_nShowSubTitle = 1;
    m_pPane->InitialUpdate();
    m_pPane->SortByField(MU_FIELD_LAST, TRUE);
    PumpUntilIdle();
    m_pPane->SelectCell(2, QUOTE_GRID_ID_BASE);
    // The cursor is remembered by symbol, because its row number may change when the headings are
    // hidden.
    const CString strCursor = m_pPane->GetRows()[static_cast<size_t>(m_pPane->GetCurRow())].strSymbol;
    // Lists the rows as text with "-" for a heading, so the comparison covers the places of the
    // headings as well as the order of the symbols.
    const auto order = [this] {
        std::string text;
        for (const CQuoteRow& row : m_pPane->GetRows())
            text += std::string(row.IsSymbolRow() ? row.strSymbol : CString("-")) + ",";
        return text;
    };
    const std::string strSorted = order();
    for (int nShown : {0, 1}) {
        m_pPane->SendMessage(WM_COMMAND, QUOTE_SHOW_SUBTITLE_ID, 0);
        PumpUntilIdle();
        EXPECT_EQ(data.m_nShowSubTitle, nShown);
        EXPECT_EQ(m_pPane->GetSortOrder(), 1);
        EXPECT_EQ(m_pPane->GetRows()[static_cast<size_t>(m_pPane->GetCurRow())].strSymbol, strCursor) << nShown;
        // The order is compared once the headings are back, which is the state strSorted was taken
        // in; while they are hidden, just the sort flag and the cursor symbol are checked.
        if (nShown == 1) {
            EXPECT_EQ(order(), strSorted);
        }
    }
}
