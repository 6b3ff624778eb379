/*
 * Drives the match report settings sheet as a live modal dialog and checks its page buttons and
 * its two default-settings buttons by looking up child controls by id. Each test gives the runner
 * one callback that opens the sheet and another that acts on its window, stores what it sees in
 * locals and closes it with Cancel; most expectations are checked after the run. The second test
 * also changes shared state, namely the window calls, the root folder and the default pane item,
 * so that set-up comes before the sheet is built.
 */
#include "modesettings/MatchReportModeSheet.h"

#include "base/AppPaths.h"
#include "outside/muCommon/muCommon.h"
#include "panes/PaneItem.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class MatchReportModeSheetTest : public CLanguagePackDesktop {
protected:
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    // SendMessage returns only after the handler has finished, including any box it opened, so a
    // page switch or a save is complete by the next statement.
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }

    zultest::CDialogRun m_run;
};

// (&G) and (&I) choose the display and the account page.
TEST_F(MatchReportModeSheetTest, TheMnemonicButtonsChooseThePages)
{
    CMatchReportModeSheet sheet(nullptr);
    bool bAccountPage = false;
    bool bDisplayPage = false;
    m_run.Run([&] { return sheet.DoModal(); }, [&](HWND hSheet) {
        ASSERT_NE(::GetDlgItem(hSheet, 1115), nullptr);
        ASSERT_NE(::GetDlgItem(hSheet, 1116), nullptr);
        Press(hSheet, 1116);
        // GetDlgItem searches only the page that is current now, so finding 1202 shows that the
        // press on 1116 really changed the page.
        bAccountPage = ::GetDlgItem(Page(hSheet), 1202) != nullptr;
        Press(hSheet, 1115);
        bDisplayPage = ::GetDlgItem(Page(hSheet), 1161) != nullptr;
        Press(hSheet, IDCANCEL);
    });
    EXPECT_TRUE(bAccountPage);
    EXPECT_TRUE(bDisplayPage);
}

// Restore puts the default pane's display settings into the copy and the
// page; save makes the copy the default. Each asks first; No changes nothing.
TEST_F(MatchReportModeSheetTest, TheDefaultButtonsRestoreAndSaveTheDefaultPanesSettingsWhenAsked)
{
    // The table is static so that its address stays valid for the whole test. Boxes asked for
    // through it become ordinary message boxes, which the responder below can answer.
    static const MU_WINDOW_CALLS s_calls = {[](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
        return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
    }, NULL, NULL};
    muSetWindowCalls(&s_calls);
    zultest::CTempFolder root;
    std::filesystem::create_directories(root.File("User"));
    const CString strOldRoot = GetAppPaths()->GetRootFolder();
    GetAppPaths()->SetRootFolder(root.Path().c_str());
    CPaneItem* pDefaultItem = GetDefaultPaneItem();
    if (pDefaultItem->GetModeData(CMatchReportModeData::MODE) == nullptr)
        pDefaultItem->AddModeData(new CMatchReportModeData, CMatchReportModeData::MODE);
    auto* pDefaults = dynamic_cast<CMatchReportModeData*>(pDefaultItem->GetModeData(CMatchReportModeData::MODE));
    ASSERT_NE(pDefaults, nullptr);
    for (const int nAnswer : {IDYES, IDNO}) {
        const bool bYes = nAnswer == IDYES;
        // Defaults and copy get opposite values, title 0 against 1 and type 1 against 0, so the
        // check boxes tell which of the two the page is showing.
        pDefaults->SetShowTitle(0);
        pDefaults->SetShowType(1);
        pDefaults->SetInitFlag(0);
        CMatchReportModeSheet sheet(nullptr);
        CMatchReportModeData* pCopy = sheet.GetMatchReportModeData();
        pCopy->SetShowTitle(1);
        pCopy->SetShowType(0);
        int nQuestions = 0;
        // -1 is neither checked nor unchecked, so a callback that never got this far cannot pass.
        LRESULT nTitleShown = -1;
        LRESULT nMarqueeShown = -1;
        m_run.Run([&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
                if (request.kind != ZUL_MODAL_MESSAGEBOX)
                    return false;
                ++nQuestions;
                *pResult = nAnswer;
                return true;
            });
            HWND hPage = Page(hSheet);
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            nTitleShown = ::SendMessage(::GetDlgItem(hPage, 1181), BM_GETCHECK, 0, 0);
            nMarqueeShown = ::SendMessage(::GetDlgItem(hPage, 1162), BM_GETCHECK, 0, 0);
            ::SendMessage(::GetDlgItem(hPage, 1181), BM_SETCHECK, BST_CHECKED, 0);
            // The title was ticked just before this, after the restore. With Yes the default's
            // title therefore goes 0, then 1, which shows that save reads the page first; with No
            // it stays 0.
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(nTitleShown, bYes ? BST_UNCHECKED : BST_CHECKED) << nAnswer;
        EXPECT_EQ(nMarqueeShown, bYes ? BST_CHECKED : BST_UNCHECKED) << nAnswer;
        EXPECT_EQ(pDefaults->GetShowTitle(), bYes ? 1 : 0) << "saved as the page shows it";
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
        // The same runner serves both answers, so its dialog count starts again from zero for the
        // next pass.
        m_run.m_nDialogs = 0;
    }
    GetAppPaths()->SetRootFolder(strOldRoot);
    muSetWindowCalls(NULL);
}

} // namespace
