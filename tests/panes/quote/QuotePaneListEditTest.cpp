/*
 * Drives the list edits of a quote pane and checks what each leaves in the pane's rows, in the
 * list the hub's manager stores, and in the cursor with its top and bottom flags. The pane tests
 * open a pane on a list, place the cursor, then call an edit method or send the pane its menu
 * command. A dialog or message box would wait for a user, so a scoped responder answers it and has
 * to exist before the command that opens it. Row numbers given to SelectCell count from the top of
 * the shown page, while GetCurRow counts through the whole table.
 */
#include "tests/panes/quote/QuotePaneFixture.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/SymbolListEditDlg.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <functional>
#include <string>
#include <vector>

namespace {

// Written without blanks or a closing comma, the form Rows() and Stored() build, so the three
// compare directly.
const char kFour[] = "2330.TW,2317.TW,2454.TW,2308.TW";

// The language pack of the base fixture is needed here: the edit dialog and the message texts are
// loaded from it.
class QuotePaneListEditTest : public CQuotePanePackFixture {
protected:
    // The pane on the user's list "U_TEST" of kFour, the cursor on row nRow.
    void OpenUserList(int nRow)
    {
        // The ASSERT macros leave with a bare return, so this helper has to return void. Kind 1
        // and the id "U_TEST" must match the SetData call below and the look-up in Stored().
        ASSERT_TRUE(m_hub.GetSymbolListMgr()->AddSymbolList("U_TEST", 1, "Mine", kFour, FALSE));
        // Open puts the pane on a fixed list of kind 5 with the same codes; the pane is then
        // switched to the user's list and loaded again by InitialUpdate.
        ASSERT_NE(Open(kFour, 1, 1), nullptr);
        CListID id;
        id.SetData(1, "U_TEST", 0);
        m_pPane->m_data.SetListID(id);
        m_pPane->InitialUpdate();
        // Stops a test whose list did not start from the four codes, for instance when an earlier
        // pass of a loop had edited it.
        ASSERT_EQ(Rows(), kFour);
        CString strCurrent;
        BYTE bTop = 0;
        BYTE bBottom = 0;
        // The cursor starts on row 0, so nRow steps down end on row nRow: three steps reach
        // 2308.TW.
        for (int i = 0; i < nRow; ++i)
            m_pPane->SelectNextSymbol(strCurrent, bTop, bBottom);
    }

    std::string Rows()
    {
        // The comma goes in front of a symbol once there is text, which leaves none at either end.
        std::string text;
        for (const CQuoteRow& row : m_pPane->GetRows())
            text += (text.empty() ? "" : ",") + std::string(row.strSymbol);
        return text;
    }

    // What the list holds in the manager, by the pane's own look-up.
    std::string Stored()
    {
        CString strCodes;
        m_hub.GetSymbolListMgr()->GetSymbolListIDs(1, "U_TEST", strCodes, NULL);
        // Drops a closing comma, if the manager gives one, so that the text can equal Rows().
        strCodes.TrimRight(',');
        return std::string(strCodes);
    }
};

// Runs each edit on a newly opened pane, so no case depends on the one before it.
TEST_F(QuotePaneListEditTest, EachEditChangesTheOwnListAndReportsTheCursorRow)
{
    using Step = std::function<void(CQuotePaneWnd*, CString&, BYTE&, BYTE&)>;
    // Binds a symbol to an edit method that takes one, giving it the same four-argument shape as
    // the methods that take none.
    auto entered = [](void (CQuotePaneWnd::*pfn)(CString&, CString&, BYTE&, BYTE&), const char* pszSymbol) {
        return [pfn, pszSymbol](CQuotePaneWnd* pPane, CString& strCurrent, BYTE& bTop, BYTE& bBottom) {
            // The methods take the entered symbol by non-const reference, so each call gets a
            // string of its own.
            CString strEntered = pszSymbol;
            (pPane->*pfn)(strEntered, strCurrent, bTop, bBottom);
        };
    };
    // In "delete", the cursor is on 2317.TW at row 1; the row goes and 2454.TW, moving up into it,
    // becomes current. In "delete the last", nothing follows row 3, so the cursor falls back to
    // 2454.TW at row 2 and the bottom flag is 1. A moved symbol takes the cursor along: 2317.TW
    // moved up from row 1 lands on row 0, hence top is 1.
    const struct {
        const char* what;
        int nStartRow;
        // std::function calls a member pointer on its first argument, so the plain methods fit
        // here without a lambda.
        Step step;
        const char* pszRows;
        const char* pszCurrent;
        BYTE bTop;
        BYTE bBottom;
    } cases[] = {
        {"cursor up", 1, &CQuotePaneWnd::SelectPrevSymbol, kFour, "2330.TW", 1, 0},
        {"cursor down to the last", 2, &CQuotePaneWnd::SelectNextSymbol, kFour, "2308.TW", 0, 1},
        {"delete", 1, &CQuotePaneWnd::DeleteCursorSymbol, "2330.TW,2454.TW,2308.TW", "2454.TW", 0, 0},
        {"delete the last", 3, &CQuotePaneWnd::DeleteCursorSymbol, "2330.TW,2317.TW,2454.TW", "2454.TW", 0, 1},
        {"move up", 1, &CQuotePaneWnd::MoveSymbolUp, "2317.TW,2330.TW,2454.TW,2308.TW", "2317.TW", 1, 0},
        {"move down", 1, &CQuotePaneWnd::MoveSymbolDown, "2330.TW,2454.TW,2317.TW,2308.TW", "2317.TW", 0, 0},
        {"move the last down", 3, &CQuotePaneWnd::MoveSymbolDown, kFour, "2308.TW", 0, 1},
        {"insert", 1, entered(&CQuotePaneWnd::InsertSymbolBefore, "0050.TW"), "2330.TW,0050.TW,2317.TW,2454.TW,2308.TW",
            "0050.TW", 0, 0},
        {"add", 1, entered(&CQuotePaneWnd::InsertSymbolAfter, "0050.TW"), "2330.TW,2317.TW,0050.TW,2454.TW,2308.TW",
            "0050.TW", 0, 0},
        {"replace", 1, entered(&CQuotePaneWnd::ReplaceCursorSymbol, "0050.TW"), "2330.TW,0050.TW,2454.TW,2308.TW",
            "0050.TW", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenUserList(c.nStartRow);
        CString strCurrent;
        // Neither flag may end as 9, so a method that fails to set one is caught.
        BYTE bTop = 9;
        BYTE bBottom = 9;
        c.step(m_pPane, strCurrent, bTop, bBottom);
        EXPECT_EQ(Rows(), c.pszRows);
        // The pane's rows and the manager's list are separate copies; an edit has to reach both.
        EXPECT_EQ(Stored(), c.pszRows);
        EXPECT_EQ(strCurrent, c.pszCurrent);
        EXPECT_EQ(bTop, c.bTop);
        EXPECT_EQ(bBottom, c.bBottom);
        // The next pass opens another pane. After the last pass the null pointer tells TearDown
        // that there is no window left to destroy.
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

// 2454.TW is already at row 2, so entering it adds nothing and the cursor goes from row 0 to that
// row.
TEST_F(QuotePaneListEditTest, AListedSymbolMovesTheCursorToItWithAMessage)
{
    OpenUserList(0);
    CString strText;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        strText = request.text;
        *pResult = IDOK;
        // True means the request has been answered with the result set above.
        return true;
    });
    CString strEntered = "2454.TW";
    CString strCurrent;
    BYTE bTop = 0;
    BYTE bBottom = 0;
    m_pPane->InsertSymbolAfter(strEntered, strCurrent, bTop, bBottom);
    EXPECT_EQ(Rows(), kFour);
    EXPECT_EQ(strCurrent, "2454.TW");
    CString strExpected;
    strExpected.LoadString(35074);
    // Without this check, a text missing from the pack would equal the empty strText of a message
    // that was not shown.
    EXPECT_FALSE(strExpected.IsEmpty());
    EXPECT_EQ(strText, strExpected);
}

TEST_F(QuotePaneListEditTest, AListThatIsNotTheUsersOwnStaysAsItIs)
{
    // Open gives the pane a list of kind 5, whereas the lists the other tests edit are of kind 1.
    ASSERT_NE(Open(kFour, 1, 1), nullptr);
    CString strCurrent;
    BYTE bTop = 0;
    BYTE bBottom = 0;
    m_pPane->DeleteCursorSymbol(strCurrent, bTop, bBottom);
    CString strEntered = "0050.TW";
    m_pPane->InsertSymbolAfter(strEntered, strCurrent, bTop, bBottom);
    EXPECT_EQ(Rows(), kFour);
    EXPECT_EQ(strCurrent, "2330.TW");
    // The flag started at 0, so a 1 shows that a refused edit still reports the cursor's row, here
    // the first.
    EXPECT_EQ(bTop, 1);
}

// Looks at the dialog three times: as it opens, after one step down, and after a code typed with
// blanks around it is entered.
TEST_F(QuotePaneListEditTest, TheDialogFollowsTheCursorAndAddsATypedCodeOnEnter)
{
    OpenUserList(0);
    struct Seen {
        BOOL bCursorUp;
        BOOL bMoveDown;
        BOOL bReplace;
        CString strCurrent;
    };
    std::vector<Seen> seen;
    // Counts the responder's calls for the one dialog, since it is called again while the dialog
    // stays open.
    int nStep = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        HWND hDlg = request.hwnd;
        auto look = [&]() {
            char szText[64] = {};
            ::GetWindowText(::GetDlgItem(hDlg, IDC_LIST_EDIT_CURRENT), szText, sizeof(szText));
            // The values follow the order of the fields in Seen.
            seen.push_back({::IsWindowEnabled(::GetDlgItem(hDlg, IDC_LIST_EDIT_CURSOR_UP)),
                ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_LIST_EDIT_MOVE_DOWN)),
                ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_LIST_EDIT_REPLACE)), szText});
        };
        HWND hEntered = ::GetDlgItem(hDlg, IDC_LIST_EDIT_ENTERED);
        switch (nStep++) {
        case 0:
            look();
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_LIST_EDIT_CURSOR_DOWN, BN_CLICKED),
                reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, IDC_LIST_EDIT_CURSOR_DOWN)));
            // SendMessage returns after the click has been handled, so this look already sees the
            // cursor on row 1.
            look();
            ::SetWindowText(hEntered, " 0050.TW ");
            ::SetFocus(hEntered);
            ::PostMessage(hEntered, WM_KEYDOWN, VK_RETURN, 0);
            // False leaves the dialog running. Enter was posted rather than sent so that it passes
            // through the dialog's message loop; the next call of the responder then sees the
            // symbol added.
            return false;
        default:
            look();
            *pResult = IDCANCEL;
            return true;
        }
    });
    m_pPane->SendMessage(WM_COMMAND, QUOTE_EDIT_LIST_ID, 0);
    // Guards the indexing below; fewer looks would mean that the dialog did not open or did not
    // come back to the responder.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].bCursorUp) << "at the top";
    EXPECT_TRUE(seen[0].bMoveDown);
    EXPECT_TRUE(seen[1].bCursorUp);
    EXPECT_TRUE(seen[0].bReplace);
    EXPECT_EQ(seen[1].strCurrent.Left(4), "2317");
    EXPECT_EQ(Rows(), "2330.TW,2317.TW,0050.TW,2454.TW,2308.TW") << "added after the cursor's row";
    EXPECT_EQ(Stored(), Rows());
    // The added symbol has become the cursor's row, and the dialog shows it as current.
    EXPECT_EQ(seen[2].strCurrent.Left(4), "0050");
}

TEST_F(QuotePaneListEditTest, ADisplayTextTypedBackResolvesToItsCode)
{
    // Outer blanks are dropped and the text is cut at the first blank inside: "  2330 台積電 " gives
    // "2330". Nothing is put back, so a code shown without its ".TW" also comes back without it.
    const struct {
        const char* pszTyped;
        const char* pszCode;
    } cases[] = {
        {"2330.TW", "2330.TW"},
        {"  2330 台積電 ", "2330"},
        {" 0050", "0050"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSymbolListEditDlg::TypedCode(c.pszTyped), c.pszCode) << c.pszTyped;
    // TRUE leaves the market suffix out of the shown code, FALSE keeps it.
    EXPECT_EQ(CSymbolListEditDlg::DisplayText("2330.TW", "台積電", TRUE), "2330 台積電");
    EXPECT_EQ(CSymbolListEditDlg::DisplayText("2330.TW", "台積電", FALSE), "2330.TW 台積電");
}

TEST_F(QuotePaneListEditTest, TheButtonsShowTheirPicturesAndANameIsFoundWithoutTheSearch)
{
    // On row 0 the cursor-up button is disabled, so the blended colour below is tried as well as
    // the full one.
    OpenUserList(0);
    // A colour each picture holds and no other shown here does.
    const COLORREF crArrow = RGB(48, 48, 48);
    const struct {
        UINT nID;
        COLORREF crPicture;
    } pictures[] = {
        {IDC_LIST_EDIT_CURSOR_UP, crArrow},
        {IDC_LIST_EDIT_MOVE_DOWN, crArrow},
        {IDC_LIST_EDIT_DELETE, RGB(200, 32, 32)},
        {IDC_LIST_EDIT_INSERT, RGB(32, 64, 160)},
        {IDC_LIST_EDIT_ADD, RGB(32, 128, 48)},
    };
    int nDialogs = 0;
    std::vector<UINT> missing;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        HWND hDlg = request.hwnd;
        // The count goes up on every dialog, so a second one is closed at once and shows up in the
        // check of nDialogs at the end.
        if (nDialogs++ > 0) {
            // The search window: it must not be needed.
            *pResult = IDCANCEL;
            return true;
        }
        for (const auto& picture : pictures) {
            HWND hButton = ::GetDlgItem(hDlg, picture.nID);
            // FromHandlePermanent finds only a CWnd attached to the handle, so the cast succeeds
            // only if the dialog made the button a CMUIconButton.
            EXPECT_NE(dynamic_cast<CMUIconButton*>(CWnd::FromHandlePermanent(hButton)), nullptr) << picture.nID;
            CRect rect;
            ::GetClientRect(hButton, &rect);
            // A disabled button shows its picture half blended into the face.
            COLORREF crWant = picture.crPicture;
            if (!::IsWindowEnabled(hButton)) {
                const COLORREF crFace = ::GetSysColor(COLOR_BTNFACE);
                // With a face of 240 in each channel, the arrow's 48 becomes (48 + 240) / 2 = 144.
                crWant = RGB((GetRValue(crWant) + GetRValue(crFace)) / 2, (GetGValue(crWant) + GetGValue(crFace)) / 2,
                             (GetBValue(crWant) + GetBValue(crFace)) / 2);
            }
            // A margin of 2 per channel takes up rounding in the blend.
            const auto isNear = [crWant](COLORREF cr) {
                return std::abs(GetRValue(cr) - GetRValue(crWant)) <= 2
                    && std::abs(GetGValue(cr) - GetGValue(crWant)) <= 2
                    && std::abs(GetBValue(cr) - GetBValue(crWant)) <= 2;
            };
            BOOL bSeen = FALSE;
            // Both loops test bSeen, so the first matching pixel ends the search.
            for (int y = 0; y < rect.bottom && !bSeen; ++y)
                for (int x = 0; x < rect.right && !bSeen; ++x)
                    bSeen = isNear(ZulWindowPixel(hButton, x, y));
            if (!bSeen)
                missing.push_back(picture.nID);
        }
        SaveWindowPng(hDlg, "panes/list-edit");
        HWND hEntered = ::GetDlgItem(hDlg, IDC_LIST_EDIT_ENTERED);
        ::SetWindowText(hEntered, "廣達");
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_LIST_EDIT_ADD, BN_CLICKED),
            reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, IDC_LIST_EDIT_ADD)));
        *pResult = IDCANCEL;
        // The add took effect when its click was sent; closing with IDCANCEL does not take it
        // back, as the rows checked below show.
        return true;
    });
    m_pPane->SendMessage(WM_COMMAND, QUOTE_EDIT_LIST_ID, 0);
    EXPECT_EQ(nDialogs, 1);
    EXPECT_EQ(missing, std::vector<UINT>{});
    // The typed name stood for 2382.TW, which went in below the cursor's row 0.
    EXPECT_EQ(Rows(), "2330.TW,2382.TW,2317.TW,2454.TW,2308.TW");
}

} // namespace

// A removed row's followers move up and take the list numbers after it; an
// inserted copy of the cursor row takes the next ones.
TEST_F(QuotePaneListEditTest, RowEditsRenumberTheListPositionsAndEntries)
{
    ASSERT_NE(Open("2330.TW,2317.TW,2454.TW,2308.TW,2382.TW", 1, 1), nullptr);
    // Writes each row as code:position/index, so one comparison covers the order and both numbers.
    const auto numbers = [&] {
        std::string text;
        for (const CQuoteRow& row : m_pPane->GetRows())
            text += std::string(row.strSymbol).substr(0, 4) + ":" + std::to_string(row.nListPos) + "/"
                + std::to_string(row.nIndex) + " ";
        return text;
    };
    // Row 2 is 2454.TW. 2308.TW moves up from position 3 to 2, and 2382.TW from 4 to 3.
    m_pPane->RemoveRow(2, 2);
    EXPECT_EQ(numbers(), "2330:0/0 2317:1/1 2308:2/2 2382:3/3 ");
    EXPECT_EQ(m_pPane->GetSymbolRowCount(), 4);

    m_pPane->SelectCell(1, QUOTE_GRID_ID_BASE);
    m_pPane->InsertRowAfterCursor(FALSE);
    EXPECT_EQ(numbers(), "2330:0/0 2317:1/1 2317:2/2 2308:3/3 2382:4/4 ");
    // The grid has to follow the table: five rows, less one removed, plus one copied.
    EXPECT_EQ(m_pPane->GetGrid(0)->GetRowCount(), 5);
}

// The first and the last symbol rows are the limits, whatever sub-title rows
// stand around them.
TEST_F(QuotePaneListEditTest, TheCursorLimitsAreTheFirstAndLastSymbolRows)
{
    ASSERT_NE(OpenOwnList("U_GROUPS", "電子:,2330.TW,2317.TW,金融:,2881.TW,其他:"), nullptr);
    // Headings count as rows: 0, 3 and 5 are headings, while 1, 2 and 4 are symbols.
    ASSERT_EQ(m_pPane->GetRows().size(), 6U);
    struct Case {
        int nRow;
        BOOL bFirst;
        BOOL bLast;
    } cases[] = {{1, TRUE, FALSE}, {2, FALSE, FALSE}, {4, FALSE, TRUE}};
    for (const Case& c : cases) {
        m_pPane->SelectCell(c.nRow, QUOTE_GRID_ID_BASE);
        ASSERT_EQ(m_pPane->GetCurRow(), c.nRow);
        BOOL bFirst = FALSE;
        BOOL bLast = FALSE;
        m_pPane->GetCursorLimits(&bFirst, &bLast);
        EXPECT_EQ(bFirst, c.bFirst) << c.nRow;
        EXPECT_EQ(bLast, c.bLast) << c.nRow;
    }
    m_pPane->SelectCell(1, QUOTE_GRID_ID_BASE);
    // Above row 1 stands only a heading, so the search with FALSE stays on row 1.
    EXPECT_EQ(m_pPane->FindNextSymbolRow(FALSE), 1);
    EXPECT_EQ(m_pPane->FindNextSymbolRow(TRUE), 2);
    m_pPane->SelectCell(2, QUOTE_GRID_ID_BASE);
    // The heading at row 3 is passed over.
    EXPECT_EQ(m_pPane->FindNextSymbolRow(TRUE), 4);
}

// The edits change the rows in place: a heading between symbols is passed
// over, the entry at the cursor row's own place in the list is the one that
// goes, and a sorted table stays in its order.
TEST_F(QuotePaneListEditTest, EditsKeepTheRowsInStepWithTheirPlacesInTheList)
{
    ASSERT_NE(OpenOwnList("U_HEADS", "電子:,2330.TW,2317.TW,金融:,2881.TW,2882.TW"), nullptr);
    // Headings as "-".
    const auto rows = [this] {
        std::string text;
        for (const CQuoteRow& row : m_pPane->GetRows())
            text += std::string(row.IsSymbolRow() ? row.strSymbol : CString("-")) + ",";
        return text;
    };
    const auto stored = [this] {
        CString strCodes;
        m_hub.GetSymbolListMgr()->GetSymbolListIDs(1, "U_HEADS", strCodes, NULL);
        strCodes.TrimRight(',');
        return std::string(strCodes);
    };
    ASSERT_EQ(rows(), "-,2330.TW,2317.TW,-,2881.TW,2882.TW,");
    // Row 4 is 2881.TW, the first symbol below the second heading. Moving up, it changes places
    // with 2317.TW at row 2, and the heading at row 3 stays where it is.
    m_pPane->SelectCell(4, QUOTE_GRID_ID_BASE);
    CString strCurrent;
    BYTE bTop = 9;
    BYTE bBottom = 9;
    m_pPane->MoveSymbolUp(strCurrent, bTop, bBottom);
    EXPECT_EQ(rows(), "-,2330.TW,2881.TW,-,2317.TW,2882.TW,");
    EXPECT_EQ(strCurrent, "2881.TW");
    EXPECT_EQ(m_pPane->GetCurRow(), 2);
    EXPECT_EQ(stored(), "電子:,2330.TW,2881.TW,金融:,2317.TW,2882.TW");

    // Row 5 is 2882.TW, the last. With it gone the cursor falls back to 2317.TW, now the last
    // symbol, so bottom is 1.
    m_pPane->SelectCell(5, QUOTE_GRID_ID_BASE);
    m_pPane->DeleteCursorSymbol(strCurrent, bTop, bBottom);
    EXPECT_EQ(rows(), "-,2330.TW,2881.TW,-,2317.TW,");
    EXPECT_EQ(stored(), "電子:,2330.TW,2881.TW,金融:,2317.TW");
    EXPECT_EQ(strCurrent, "2317.TW");
    EXPECT_EQ(bBottom, 1);

    // Sorted, the table keeps its order through an insert.
    m_pPane->m_data.m_bPartialSort = false;
    m_pPane->SortByField(MU_FIELD_LAST, TRUE);
    PumpUntilIdle();
    // The expected order is built from this copy, so the test need not know the simulated prices.
    std::string strSorted = rows();
    m_pPane->SelectCell(1, QUOTE_GRID_ID_BASE);
    const std::string strCursor = std::string(m_pPane->GetRows()[1].strSymbol);
    CString strEntered = "0050.TW";
    m_pPane->InsertSymbolBefore(strEntered, strCurrent, bTop, bBottom);
    EXPECT_EQ(strCurrent, "0050.TW");
    const size_t nAt = strSorted.find(strCursor);
    // string::insert throws for a position past the end, so a symbol that was not found must stop
    // the test here.
    ASSERT_NE(nAt, std::string::npos);
    // Inserting before the cursor puts the code directly in front of that row's symbol, not where
    // its own price would sort it.
    EXPECT_EQ(rows(), strSorted.insert(nAt, "0050.TW,"));
    EXPECT_EQ(m_pPane->GetGrid(0)->GetRowCount(), 6);
}

// Into an empty list the first symbol goes first; into a list of one, an
// added symbol leaves the cursor on the symbol it was on.
TEST_F(QuotePaneListEditTest, TheFirstSymbolsOfAListGoInAtTheTop)
{
    ASSERT_NE(OpenOwnList("U_EMPTY", ""), nullptr);
    ASSERT_EQ(m_pPane->GetSymbolRowCount(), 0);
    CString strEntered = "2330.TW";
    CString strCurrent;
    BYTE bTop = 9;
    BYTE bBottom = 9;
    // There is no cursor row to insert after; the new symbol becomes row 0 and is both first and
    // last.
    m_pPane->InsertSymbolAfter(strEntered, strCurrent, bTop, bBottom);
    EXPECT_EQ(Rows(), "2330.TW");
    EXPECT_EQ(strCurrent, "2330.TW");
    EXPECT_EQ(bTop, 1);
    EXPECT_EQ(bBottom, 1);
    strEntered = "2317.TW";
    m_pPane->InsertSymbolAfter(strEntered, strCurrent, bTop, bBottom);
    EXPECT_EQ(Rows(), "2330.TW,2317.TW");
    EXPECT_EQ(m_pPane->GetCurRow(), 0);
    EXPECT_EQ(strCurrent, "2330.TW");
    strEntered = "2454.TW";
    // With two symbols listed, the usual rule holds again: the new one goes in below row 0 and
    // takes the cursor.
    m_pPane->InsertSymbolAfter(strEntered, strCurrent, bTop, bBottom);
    EXPECT_EQ(Rows(), "2330.TW,2454.TW,2317.TW");
    EXPECT_EQ(strCurrent, "2454.TW");
}

// The add command offers the cursor row's symbol; on a heading it does nothing.
TEST_F(QuotePaneListEditTest, TheAddCommandOpensTheAddDialogOnlyOnASymbolRow)
{
    ASSERT_NE(OpenOwnList("U_ADD", "電子:,2330.TW,2317.TW"), nullptr);
    int nDialogs = 0;
    // Every kind of request is counted, so even a message box on the heading would fail the test.
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        ++nDialogs;
        *pResult = IDCANCEL;
        return true;
    });
    m_pPane->SelectCell(0, QUOTE_GRID_ID_BASE);
    // Makes sure the cursor really is on the heading; otherwise a count of 0 would prove nothing.
    ASSERT_FALSE(m_pPane->GetRows()[static_cast<size_t>(m_pPane->GetCurRow())].IsSymbolRow());
    m_pPane->SendMessage(WM_COMMAND, QUOTE_ADD_SYMBOLS_ID, 0);
    EXPECT_EQ(nDialogs, 0);
    m_pPane->SelectCell(2, QUOTE_GRID_ID_BASE);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_ADD_SYMBOLS_ID, 0);
    EXPECT_EQ(nDialogs, 1);
}

// Two tiles side by side: a symbol added below a tile's last row takes the
// cursor into the next tile, one added below the page's last row moves the
// page on by one; a replaced symbol's row is formed again alone.
TEST_F(QuotePaneListEditTest, TheCursorsTileFollowsInsertsAndAReplacedRowAloneIsFormedAgain)
{
    ASSERT_NE(OpenOwnList("U_TILES", kForty, 1, 2), nullptr);
    const int nPerTile = m_pPane->GetRowsPerTile();
    ASSERT_GT(nPerTile, 2);
    // Both tiles must be full with more rows below, or the page could not move on.
    ASSERT_LT(2 * nPerTile, 40);
    CString strCurrent;
    BYTE bTop = 9;
    BYTE bBottom = 9;
    m_pPane->SelectCell(nPerTile - 1, QUOTE_GRID_ID_BASE);
    CString strEntered = "0050.TW";
    m_pPane->InsertSymbolAfter(strEntered, strCurrent, bTop, bBottom);
    EXPECT_EQ(strCurrent, "0050.TW");
    // With 10 rows to a tile, the cursor was on row 9 and goes to row 10, which is row 0 of tile
    // 1.
    EXPECT_EQ(m_pPane->GetCurRow(), nPerTile);
    EXPECT_EQ(m_pPane->m_data.m_nScreenStart, 0);
    EXPECT_EQ(m_pPane->GetFocusGrid(), 1);
    EXPECT_EQ(m_pPane->GetGrid(1)->GetSelectedRow(), 0);

    m_pPane->SelectCell(nPerTile - 1, QUOTE_GRID_ID_BASE + 1);
    strEntered = "1101.TW";
    m_pPane->InsertSymbolAfter(strEntered, strCurrent, bTop, bBottom);
    EXPECT_EQ(strCurrent, "1101.TW");
    EXPECT_EQ(m_pPane->GetCurRow(), 2 * nPerTile);
    // With 10 rows to a tile, the page holds rows 0 to 19 and the cursor goes to row 20. The page
    // starts at 1 instead, which puts row 20 at 20 - 1 - 10 = 9, the last row of tile 1.
    EXPECT_EQ(m_pPane->m_data.m_nScreenStart, 1);
    EXPECT_EQ(m_pPane->GetFocusGrid(), 1);
    EXPECT_EQ(m_pPane->GetGrid(1)->GetSelectedRow(), nPerTile - 1);

    m_pPane->SelectCell(2, QUOTE_GRID_ID_BASE);
    // Read back rather than taken as 2, because the page now starts at row 1.
    const int nRow = m_pPane->GetCurRow();
    const CQuoteRow& other = m_pPane->GetRows()[static_cast<size_t>(nRow + 1)];
    CCalcFieldService* pCells = m_pPane->GetCellMarks();
    const CCalcFieldRow* pOtherCells = pCells->FindRow(other.nIndex);
    ASSERT_NE(pOtherCells, nullptr);
    strEntered = "2408.TW";
    m_pPane->ReplaceCursorSymbol(strEntered, strCurrent, bTop, bBottom);
    EXPECT_EQ(strCurrent, "2408.TW");
    // The same address means that the neighbour's cells were kept and not built again.
    EXPECT_EQ(pCells->FindRow(other.nIndex), pOtherCells);
    CString strCode;
    // Field 1 is the code column; the replaced row has to show the new code in its cells as well.
    pCells->GetFieldText(m_pPane->GetRows()[static_cast<size_t>(nRow)].nIndex, 1, strCode);
    EXPECT_EQ(strCode.Left(4), "2408");
}

// A cycling pane asks first (40042): No keeps it cycling and opens nothing;
// Yes stops it, and the dialog opens on the cursor's row, its page brought
// back on screen.
TEST_F(QuotePaneListEditTest, ACyclingPaneAsksBeforeTheDialogOpensOnTheCursorsPage)
{
    ASSERT_NE(OpenOwnList("U_LONG", kForty), nullptr);
    const int nPage = m_pPane->GetRowsPerScreen();
    ASSERT_LT(nPage, 20);
    CString strQuestion;
    strQuestion.LoadString(40042);
    ASSERT_FALSE(strQuestion.IsEmpty());
    // Both answers run on the same pane, so the cycle mode, its button, the page and the cursor
    // are set again in each pass.
    for (INT_PTR nAnswer : {IDNO, IDYES}) {
        m_pPane->m_data.m_nCycleMode = 1;
        m_pPane->GetCycleButton().SetCheck(1);
        // The cursor on the first row, the page scrolled on from it.
        m_pPane->SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
        // SelectCell counts from the page's top, so the page is scrolled up first; the pass before
        // may have left it further down.
        m_pPane->SelectCell(0, QUOTE_GRID_ID_BASE);
        m_pPane->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        ASSERT_EQ(m_pPane->GetCurRow(), 0);
        ASSERT_GE(m_pPane->m_data.m_nScreenStart, nPage) << "the cursor's row is off the page";
        CString strAsked;
        int nDialogs = 0;
        // Stays -1 if no dialog opens.
        int nStartSeen = -1;
        CString strCurrent;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                strAsked = request.text;
                *pResult = nAnswer;
                return true;
            }
            if (request.kind != ZUL_MODAL_DIALOG)
                return false;
            ++nDialogs;
            // Read while the dialog is open, to show that the page moved before it and not after.
            nStartSeen = m_pPane->m_data.m_nScreenStart;
            char szText[64] = {};
            ::GetWindowText(::GetDlgItem(request.hwnd, IDC_LIST_EDIT_CURRENT), szText, sizeof(szText));
            strCurrent = szText;
            *pResult = IDCANCEL;
            return true;
        });
        m_pPane->SendMessage(WM_COMMAND, QUOTE_EDIT_LIST_ID, 0);
        EXPECT_EQ(strAsked, strQuestion) << nAnswer;
        const BOOL bYes = nAnswer == IDYES;
        EXPECT_EQ(m_pPane->m_data.m_nCycleMode, bYes ? 0 : 1) << nAnswer;
        EXPECT_EQ(m_pPane->GetCycleButton().GetCheck(), bYes ? 0 : 1) << nAnswer;
        EXPECT_EQ(nDialogs, bYes ? 1 : 0) << nAnswer;
        if (bYes) {
            EXPECT_EQ(nStartSeen, 0);
            EXPECT_EQ(strCurrent.Left(4), "2330");
        }
    }
}

// The page's last row may show only in part: on it, the cursor's row is
// brought onto the page before the dialog opens.
TEST_F(QuotePaneListEditTest, TheDialogTakesThePagesLastRowAsOffThePage)
{
    ASSERT_NE(OpenOwnList("U_LAST", kForty), nullptr);
    const int nPage = m_pPane->GetRowsPerScreen();
    ASSERT_GT(nPage, 2);
    ASSERT_LT(nPage + 1, 40);
    // Moves the page off the top, so that the page's rows and the table's rows differ by one.
    m_pPane->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    ASSERT_EQ(m_pPane->m_data.m_nScreenStart, 1);
    m_pPane->SelectCell(nPage - 1, QUOTE_GRID_ID_BASE);
    ASSERT_EQ(m_pPane->GetCurRow(), nPage);
    // Selecting the last row must not scroll by itself, or the dialog's own scrolling would not be
    // tested.
    ASSERT_EQ(m_pPane->m_data.m_nScreenStart, 1);
    int nStartSeen = -1;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        nStartSeen = m_pPane->m_data.m_nScreenStart;
        *pResult = IDCANCEL;
        return true;
    });
    m_pPane->SendMessage(WM_COMMAND, QUOTE_EDIT_LIST_ID, 0);
    ASSERT_GE(nStartSeen, 0) << "no dialog";
    EXPECT_LE(nStartSeen, nPage);
    // With 10 rows to a page, the cursor is on row 10. A start of 1 fails, as 10 < 1 + 10 - 1 is
    // false; a start from 2 to 10 passes, with the cursor above the page's last row.
    EXPECT_LT(nPage, nStartSeen + nPage - 1);
}
