/*
 * Drives a real settings sheet by window messages and checks both what its first page displays and
 * what comes back to the caller. Each test builds settings, hands them to the modal EditSettings
 * and does its work in a step that runs while the sheet is open. What the controls show has to be
 * read inside that step, since their windows go away with the sheet. The caller's settings are
 * compared after the dialog returns, which separates what OK stores from what Cancel throws away.
 */
#include "modesettings/KChartGeneralPage.h"
#include "modesettings/KChartModeSheet.h"

#include "platform/mfc/PropertySheetCodes.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KChartGeneralPageTest : public CKChartPaneFixture {
protected:
    // Gives the page that is active at the time of the call, so the handle has to be fetched again
    // after a page switch.
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    // FromHandlePermanent finds only windows that already have an MFC object, so the result is the
    // live page itself and not a temporary wrapper. It is null when the active page is of another
    // class.
    static CKChartGeneralPage* PageOf(HWND hSheet)
    {
        return dynamic_cast<CKChartGeneralPage*>(CWnd::FromHandlePermanent(Page(hSheet)));
    }
    // Reaches the settings the open sheet is working on, which lets a test see a change before OK
    // or Cancel decides about it. The handle must be that of a CKChartModeSheet, because the cast
    // is dereferenced at once.
    static CKChartModeData* SheetOfCopy(HWND hSheet)
    {
        return dynamic_cast<CKChartModeSheet*>(CWnd::FromHandlePermanent(hSheet))->GetKChartModeData();
    }
    static std::string Text(HWND hPage, int nID)
    {
        // Zero-filled, so a control that is not there reads as an empty string.
        char szText[256] = {};
        ::GetWindowText(::GetDlgItem(hPage, nID), szText, sizeof szText);
        return szText;
    }
    static int Checked(HWND hPage, int nID) { return ::SendMessage(::GetDlgItem(hPage, nID), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0; }
    // Sends only the click notification and returns when it has been handled. It does not toggle a
    // check box; the tests use BM_CLICK for that.
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    // Enter in the symbol edit, as the dialog's message loop hands it over.
    static void TypeAndEnter(HWND hSheet, const char* pszText)
    {
        HWND hEdit = ::GetDlgItem(Page(hSheet), 1121);
        ::SetWindowText(hEdit, pszText);
        ::SetFocus(hEdit);
        // The key goes straight to PreTranslateMessage because a WM_KEYDOWN sent to the edit would
        // bypass it: only a message loop calls that method.
        MSG msg = {hEdit, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
        PageOf(hSheet)->PreTranslateMessage(&msg);
    }
    static CKChartModeData Settings()
    {
        CKChartModeData data;
        data.CheckSymbol("2330.TW", TRUE, FALSE);
        data.SetFreq(1);
        data.SetLockSymbol(1);
        data.SetSymbolRotate(1);
        data.SetSymbolCycleTime(30);
        data.SetLineWidth(3);
        data.SetShowGrid(0);
        data.SetShowHighLowPrice(1);
        data.Validate();
        return data;
    }
};

} // namespace

// The page shows the settings as they came, and OK keeps what was chosen:
// the frequency, the line width, the font size and the flags.
TEST_F(KChartGeneralPageTest, ThePageShowsTheSettingsAndOkKeepsTheChoices)
{
    CKChartModeData copy = Settings();
    // Kept from before the dialog, since EditSettings changes the same object on OK.
    const int nFontSize = copy.GetFontSize();
    std::string strSymbol;
    int nFreqShown = -1;
    RunDialog([&] { return CKChartModeSheet::EditSettings(CWnd::FromHandle(m_hParent), 1, TRUE, copy); },
        [&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            strSymbol = Text(hPage, 1121);
            HWND hFreq = ::GetDlgItem(hPage, 1242);
            // The selection is a position in the list; the frequency behind it is that entry's
            // item data, hence two messages.
            const LRESULT nSel = ::SendMessage(hFreq, CB_GETCURSEL, 0, 0);
            nFreqShown = static_cast<int>(::SendMessage(hFreq, CB_GETITEMDATA, static_cast<WPARAM>(nSel), 0));
            EXPECT_EQ(::SendMessage(hFreq, CB_GETITEMDATA, 0, 0), 2);
            // The width list starts at 1, so width 3 stands at position 2. Choosing position 4,
            // the last of the five, must therefore store width 5.
            EXPECT_EQ(::SendMessage(::GetDlgItem(hPage, 1244), CB_GETCURSEL, 0, 0), 2);
            EXPECT_EQ(::SendMessage(::GetDlgItem(hPage, 1244), CB_GETCOUNT, 0, 0), 5);
            EXPECT_EQ(Checked(hPage, 1161), 1);
            EXPECT_EQ(Checked(hPage, 1162), 0);
            EXPECT_EQ(Checked(hPage, 1181), 0);
            EXPECT_EQ(Checked(hPage, 1184), 1);
            EXPECT_EQ(Checked(hPage, 1182), 1);
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hPage, 1123)));
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hPage, 1122)));
            for (int nID : {1141, 1142, 1143, 1144})
                EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hPage, nID))) << nID;
            EXPECT_GT(::SendMessage(::GetDlgItem(hPage, 1245), CB_GETCOUNT, 0, 0), 0);
            SaveWindowPng(hSheet, "modesettings/kchart-general");
            ::SendMessage(hFreq, CB_SETCURSEL, 3, 0);
            ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(1242, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hFreq));
            // CB_SETCURSEL raises no CBN_SELCHANGE, so each choice in a combo box is followed by
            // that notification sent by hand; without it the page would not hear of the change.
            HWND hWidth = ::GetDlgItem(hPage, 1244);
            ::SendMessage(hWidth, CB_SETCURSEL, 4, 0);
            ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(1244, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hWidth));
            HWND hSize = ::GetDlgItem(hPage, 1243);
            ::SendMessage(hSize, CB_SETCURSEL, 0, 0);
            ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(1243, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hSize));
            ::SendMessage(::GetDlgItem(hPage, 1162), BM_CLICK, 0, 0);
            ::SendMessage(::GetDlgItem(hPage, 1181), BM_CLICK, 0, 0);
            // Has to come last: OK closes the sheet and the handles used above go with it.
            Press(hSheet, IDOK);
        });
    EXPECT_EQ(strSymbol, "2330 台積電");
    EXPECT_EQ(nFreqShown, 2);
    EXPECT_EQ(copy.GetLineWidth(), 5);
    EXPECT_NE(copy.GetFontSize(), nFontSize);
    // Clicking 1162, which was unchecked, is what takes the lock from 1 to 0.
    EXPECT_EQ(copy.GetLockSymbol(), 0);
    EXPECT_EQ(copy.GetShowGrid(), 1);
    // The entry first shown carried 2, so another value proves that the choice of position 3
    // arrived.
    EXPECT_NE(copy.GetFreq(), 2);
    EXPECT_FALSE(copy.GetTextFontFace().IsEmpty());
}

// Enter resolves the typed code into the title and the settings; a text of
// no symbol opens the search and, cancelled, keeps the focus in the edit;
// the focus going to Cancel resolves nothing, so Cancel closes the sheet.
TEST_F(KChartGeneralPageTest, TheSymbolEditResolvesOnEnterAndCancelStillWorks)
{
    CKChartModeData copy = Settings();
    std::string strAfterEnter;
    int nDialogsAfterUnknown = 0;
    BOOL bFocusKept = FALSE;
    // Answers the search dialog that the unknown text opens while the sheet's own step is still
    // running.
    auto search = [](HWND hSearch) { Press(hSearch, IDCANCEL); };
    const INT_PTR nResult = m_run.Run([&] { return CKChartModeSheet::EditSettings(nullptr, 1, TRUE, copy); },
        {[&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            TypeAndEnter(hSheet, "2317");
            strAfterEnter = Text(hPage, 1121);
            // Read from the open sheet, as the caller's settings do not change before OK.
            CString strSymbol;
            SheetOfCopy(hSheet)->GetSymbolID(&strSymbol);
            EXPECT_EQ(strSymbol, "2317.TW");
            TypeAndEnter(hSheet, "QQQQZZ");
            // Two dialogs by now: the sheet and the search. TypeAndEnter returns only after the
            // search has been cancelled.
            nDialogsAfterUnknown = m_nDialogs;
            bFocusKept = ::GetFocus() == ::GetDlgItem(hPage, 1121);
            ::SetFocus(::GetDlgItem(hSheet, IDCANCEL));
            // The notification is sent with the focus already on Cancel and the unresolvable text
            // still in the edit. An unchanged dialog count shows that no second search was opened.
            PageOf(hSheet)->SendMessage(WM_COMMAND, MAKEWPARAM(1121, EN_KILLFOCUS),
                reinterpret_cast<LPARAM>(::GetDlgItem(hPage, 1121)));
            EXPECT_EQ(m_nDialogs, nDialogsAfterUnknown);
            Press(hSheet, IDCANCEL);
        }, search});
    EXPECT_FALSE(nResult);
    EXPECT_EQ(strAfterEnter, "2317 鴻海");
    EXPECT_EQ(nDialogsAfterUnknown, 2);
    EXPECT_TRUE(bFocusKept);
    CString strKept;
    copy.GetSymbolID(&strKept);
    // The sheet already held 2317.TW when it was cancelled, yet the caller still has the symbol it
    // passed in.
    EXPECT_EQ(strKept, "2330.TW");
}
