/*
 * Runs the quote settings sheet as a real modal dialog over a test pane and drives it with window
 * messages. Each test hands over a step that acts on the open sheet, fills in controls and presses
 * a button; the outcome is read from the settings copy the sheet holds or from the pane itself.
 * The copy has to be filled from the pane before the sheet opens. One test goes a level deeper and
 * answers a second dialog opened from within the first.
 */
#include "modesettings/QuoteDisplayPage.h"
#include "modesettings/QuoteModeSheet.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/quote/QuotePaneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns the settings into one XML text, so a single comparison covers whatever Save writes.
// Settings that Save leaves out cannot show a difference here.
std::string Saved(CQuoteModeData& data)
{
    CXmlDoc doc;
    EXPECT_TRUE(doc.LoadString("<Mode Index=\"4\"/>"));
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
    EXPECT_TRUE(data.SaveBase(pSet, 109) && data.Save(pSet, 109));
    std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pSet));
    pSet->Release();
    return text;
}

// Twenty fields, more than one line of the preview holds.
const char kLongTitle[] = "1;2;48;78;79;80;3;4;5;6;7;8;9;10;11;12;13;14;15;16";

class QuoteModeSheetTest : public CQuotePanePackFixture {
protected:
    // The controls are children of the page, not of the sheet, so looking one up by its number
    // needs the handle of the page now showing.
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    // SendMessage returns after the handler has run, so a test can read the result on the next
    // line.
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    // The settings as a user would have left them, none at its default.
    static void SetEverything(CQuoteModeData& data)
    {
        data.SetInitFlag(1);
        data.SetFontSize(18);
        data.SetTextFontFace("Tahoma");
        data.SetDigitFontFace("Arial");
        data.m_nShowTitle = 0;
        data.m_nShowSubTitle = 0;
        data.m_bPartialSort = false;
        data.m_nCycleMode = 1;
        data.m_nCycleTime = 45;
        data.m_nLockSymbol = 1;
        data.m_bLockGroup = true;
        data.m_nShowHeader = 0;
        data.m_nShowUpDownSymbol = 0;
        data.m_nShowSuttle = 0;
        data.m_nBkCue = 1;
        data.SetShowCursor(TRUE);
        data.m_nRow = 3;
        data.m_nColumn = 2;
    }
    // DoModal does not return until the sheet closes, so whatever is to be done to the open sheet
    // goes into the step. The return value is the one DoModal gave.
    INT_PTR RunSheet(CQuoteModeSheet& sheet, const std::function<void(HWND)>& step)
    {
        return m_run.Run([&] { return sheet.DoModal(); }, step);
    }

    zultest::CDialogRun m_run;
};

} // namespace

// Both pages shown and OK pressed leave every setting as it came.
TEST_F(QuoteModeSheetTest, OkWritesBackEverySettingThePagesShow)
{
    CTestQuotePane* pPane = Open("2330.TW,2317.TW", 1, 1, kLongTitle);
    ASSERT_NE(pPane, nullptr);
    CQuoteModeSheet sheet(pPane);
    CQuoteModeData* pCopy = sheet.GetQuoteModeData();
    pCopy->CopyFrom(&pPane->m_data);
    SetEverything(*pCopy);
    // Taken before the sheet opens, so any value a page changes on its way into a control and back
    // shows up in the last comparison.
    const std::string before = Saved(*pCopy);
    const INT_PTR nResult = RunSheet(sheet, [&](HWND hSheet) {
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hSheet, "modesettings/quote-sheet");
        ::SendMessage(hSheet, PSM_SETCURSEL, 1, 0);
        // The second page was selected just before this because a property page gets its window
        // when it is first shown; OK now has the controls of both pages to read.
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(m_run.m_boxes.empty());
    EXPECT_EQ(Saved(*pCopy), before);
}

// The preview puts a field's name on a new line when the line so far and
// the name together would be wider than 370 pixels.
TEST_F(QuoteModeSheetTest, TheFieldPreviewBreaksBeforeTheNameThatPassesTheLine)
{
    CTestQuotePane* pPane = Open("2330.TW", 1, 1, kLongTitle);
    ASSERT_NE(pPane, nullptr);
    CQuoteModeSheet sheet(pPane);
    sheet.GetQuoteModeData()->CopyFrom(&pPane->m_data);
    CString strPreview;
    int nFirstLine = 0;
    int nWithNext = 0;
    RunSheet(sheet, [&](HWND hSheet) {
        CWnd* pPage = CWnd::FromHandle(Page(hSheet));
        pPage->GetDlgItemText(1123, strPreview);
        const int nBreak = strPreview.Find("\r\n");
        ASSERT_GT(nBreak, 0);
        const CString strFirst = strPreview.Left(nBreak);
        CString strNext = strPreview.Mid(nBreak + 2);
        // Names are separated by spaces, so this cuts the rest of the preview down to the one name
        // that was moved to the new line.
        if (strNext.Find(' ') >= 0)
            strNext = strNext.Left(strNext.Find(' '));
        CClientDC dc(pPage);
        // Text is measured in the font selected into the device context, so the page's own font is
        // needed to get the widths the page worked with. The old font goes back before the context
        // is destroyed.
        CFont* pOld = dc.SelectObject(pPage->GetFont());
        nFirstLine = dc.GetTextExtent(strFirst).cx;
        nWithNext = nFirstLine + dc.GetTextExtent(strNext).cx;
        dc.SelectObject(pOld);
        Press(hSheet, IDCANCEL);
    });
    // The two checks bound the break from both sides: the first line fits in 370 pixels, and
    // adding the next name to it would not.
    EXPECT_LE(nFirstLine, 370);
    EXPECT_GT(nWithNext, 370);
}

// Rows and columns outside 1 to 5 refuse OK and keep their stored values
// while the switches are written; the cycle time is neither checked nor
// stored while cycling is off.
TEST_F(QuoteModeSheetTest, AnOutOfRangeTileCountRefusesOkAndKeepsTheStoredOne)
{
    CTestQuotePane* pPane = Open("2330.TW", 1, 1);
    ASSERT_NE(pPane, nullptr);
    CQuoteModeSheet sheet(pPane);
    CQuoteModeData* pCopy = sheet.GetQuoteModeData();
    pCopy->CopyFrom(&pPane->m_data);
    pCopy->m_nCycleMode = 0;
    pCopy->m_nCycleTime = 5;
    int nRowAfterRefusal = 0;
    int nHeaderAfterRefusal = 1;
    // Starts as TRUE, and the header value as 1, so the expected FALSE and 0 can only come from
    // the sheet.
    BOOL bSaved = TRUE;
    const INT_PTR nResult = RunSheet(sheet, [&](HWND hSheet) {
        HWND hPage = Page(hSheet);
        ::SetWindowText(::GetDlgItem(hPage, 1124), "6");
        ::SetWindowText(::GetDlgItem(hPage, 1122), "999");
        ::SendMessage(::GetDlgItem(hPage, 1183), BM_SETCHECK, BST_UNCHECKED, 0);
        // Calling SaveData directly gives the first refusal and its message; the OK just below
        // gives the second, hence two boxes.
        bSaved = dynamic_cast<CQuoteDisplayPage*>(CWnd::FromHandlePermanent(hPage))->SaveData();
        Press(hSheet, IDOK);
        nRowAfterRefusal = pCopy->m_nRow;
        nHeaderAfterRefusal = pCopy->m_nShowHeader;
        ::SetWindowText(::GetDlgItem(hPage, 1124), "4");
        // With 4 rows the sheet closes, although the cycle time box still holds "999". Cycling is
        // off, so that text is ignored and the stored 5 remains.
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(m_run.m_boxes.size(), 2u);
    EXPECT_EQ(nRowAfterRefusal, 1);
    EXPECT_EQ(nHeaderAfterRefusal, 0);
    EXPECT_EQ(pCopy->m_nRow, 4);
    EXPECT_EQ(pCopy->m_nCycleTime, 5);
}

// The pane's settings command runs the sheet on a copy and takes it on OK.
TEST_F(QuoteModeSheetTest, ThePanesSettingsCommandAppliesTheSheetOnOk)
{
    CTestQuotePane* pPane = Open("2330.TW,2317.TW", 1, 1);
    ASSERT_NE(pPane, nullptr);
    // Cancel goes first, while the pane still has one column. After an OK the pane would already
    // hold 2, and a Cancel that wrongly applied the sheet could not be told apart.
    for (int nButton : {IDCANCEL, IDOK}) {
        m_run.Run([&] { return pPane->SendMessage(WM_COMMAND, QUOTE_SETTINGS_ID, 0); },
            [&](HWND hSheet) {
                ::SetWindowText(::GetDlgItem(Page(hSheet), 1125), "2");
                Press(hSheet, nButton);
            });
        EXPECT_EQ(pPane->m_data.m_nColumn, nButton == IDOK ? 2 : 1) << nButton;
    }
    // The runner counts over both runs, one dialog for each button.
    EXPECT_EQ(m_run.m_nDialogs, 2);
}

// On a user list, the page's group button opens the list's group editor; a
// group added there is saved with the list.
TEST_F(QuoteModeSheetTest, TheGroupButtonEditsTheGroupsOfTheChosenUserList)
{
    CTestQuotePane* pPane = Open("2330.TW", 1, 1);
    ASSERT_NE(pPane, nullptr);
    CMUSymbolListMgr* pLists = m_hub.GetSymbolListMgr();
    ASSERT_TRUE(pLists->AddSymbolList("U_GROUPS", MU_LIST_USER, "分組", "2330.TW,2317.TW", FALSE));
    CQuoteModeSheet sheet(pPane);
    CQuoteModeData* pCopy = sheet.GetQuoteModeData();
    pCopy->CopyFrom(&pPane->m_data);
    CListID id;
    id.SetData(MU_LIST_USER, "U_GROUPS", 1);
    pCopy->SetListID(id);
    BOOL bEnabled = FALSE;
    int nDialogs = 0;
    // Called for each modal request: the sheet is the first dialog and the group editor the
    // second, which arrives while the first call is still inside its SendMessage. Message boxes
    // and any third dialog are answered with IDABORT. Returning false lets the dialog carry on by
    // itself.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_DIALOG || ++nDialogs > 2) {
            *pResult = IDABORT;
            return true;
        }
        if (nDialogs == 2) {
            ::SetWindowText(::GetDlgItem(request.hwnd, MU_IDC_GROUPNAME), "權值");
            ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(MU_IDC_GROUPADD, BN_CLICKED),
                reinterpret_cast<LPARAM>(::GetDlgItem(request.hwnd, MU_IDC_GROUPADD)));
            Press(request.hwnd, IDOK);
            return false;
        }
        HWND hButton = ::GetDlgItem(Page(request.hwnd), 1104);
        bEnabled = ::IsWindowEnabled(hButton);
        ::SendMessage(Page(request.hwnd), WM_COMMAND, MAKEWPARAM(1104, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
        // Cancelling the sheet does not undo the new group, because the editor stored it in the
        // list manager and not in the sheet's copy.
        Press(request.hwnd, IDCANCEL);
        return false;
    });
    sheet.DoModal();
    EXPECT_TRUE(bEnabled);
    EXPECT_EQ(nDialogs, 2);
    CString strCodes;
    pLists->GetSymbolListIDs(MU_LIST_USER, "U_GROUPS", strCodes, nullptr);
    // A group is kept among the codes as an entry of its own, its name followed by a colon, and a
    // new one goes at the end.
    EXPECT_STREQ(strCodes, "2330.TW,2317.TW,權值:");
}
