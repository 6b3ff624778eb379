#include "modesettings/UserModeSheet.h"

#include "base/AppPaths.h"
#include "outside/muCommon/muCommon.h"
#include "panes/PaneItem.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class UserModeSheetTest : public CLanguagePackDesktop {
protected:
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }

    zultest::CDialogRun m_run;
};

} // namespace

// The page shows the copy's address and scroll bars; OK gives back what was
// typed, the scroll bars as clicked; Cancel leaves the address as it came.
TEST_F(UserModeSheetTest, TheAddressAndScrollBarsComeBackOnOk)
{
    struct {
        int nButton;
        const char* pszAddress;
    } const cases[] = {{IDOK, "https://example.org/b"}, {IDCANCEL, "https://example.org/a"}};
    for (const auto& c : cases) {
        CUserModeSheet sheet(nullptr);
        CUserPaneModeData* pCopy = sheet.GetUserModeData();
        pCopy->SetLinkAddr("https://example.org/a");
        pCopy->SetShowScroll(1);
        CString strShown;
        BOOL bChecked = FALSE;
        const INT_PTR nResult = m_run.Run([&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            char szText[256] = {};
            ::GetWindowText(::GetDlgItem(hPage, 1121), szText, sizeof szText);
            strShown = szText;
            HWND hScroll = ::GetDlgItem(hPage, 1181);
            bChecked = ::SendMessage(hScroll, BM_GETCHECK, 0, 0) == BST_CHECKED;
            ::SetWindowText(::GetDlgItem(hPage, 1121), "https://example.org/b");
            ::SendMessage(hScroll, BM_SETCHECK, BST_UNCHECKED, 0);
            Press(hPage, 1181);
            Press(hSheet, c.nButton);
        });
        EXPECT_EQ(nResult, c.nButton);
        EXPECT_EQ(strShown, "https://example.org/a");
        EXPECT_TRUE(bChecked);
        EXPECT_EQ(pCopy->GetLinkAddr(), c.pszAddress) << c.nButton;
        EXPECT_EQ(pCopy->GetShowScroll(), 0) << c.nButton;
        EXPECT_EQ(m_run.m_nDialogs, 1);
        m_run.m_nDialogs = 0;
    }
}


// Restore puts the default user pane's address and scroll bars into the copy
// and the page; save keeps the address as typed as the default. Each asks
// first, and No changes nothing.
TEST_F(UserModeSheetTest, TheDefaultButtonsRestoreAndSaveTheDefaultPanesSettingsWhenAsked)
{
    static const MU_WINDOW_CALLS s_calls = {[](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
        return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
    }, NULL, NULL};
    muSetWindowCalls(&s_calls);
    zultest::CTempFolder root;
    std::filesystem::create_directories(root.File("User"));
    const CString strOldRoot = GetAppPaths()->GetRootFolder();
    GetAppPaths()->SetRootFolder(root.Path().c_str());
    CPaneItem* pDefaultItem = GetDefaultPaneItem();
    if (pDefaultItem->GetModeData(CUserPaneModeData::MODE) == nullptr)
        pDefaultItem->AddModeData(new CUserPaneModeData, CUserPaneModeData::MODE);
    auto* pDefaults = dynamic_cast<CUserPaneModeData*>(pDefaultItem->GetModeData(CUserPaneModeData::MODE));
    ASSERT_NE(pDefaults, nullptr);
    for (const int nAnswer : {IDYES, IDNO}) {
        const bool bYes = nAnswer == IDYES;
        pDefaults->SetLinkAddr("https://example.org/default");
        pDefaults->SetShowScroll(0);
        pDefaults->SetInitFlag(0);
        CUserModeSheet sheet(nullptr);
        CUserPaneModeData* pCopy = sheet.GetUserModeData();
        pCopy->SetLinkAddr("https://example.org/mine");
        pCopy->SetShowScroll(1);
        int nQuestions = 0;
        CString strShown;
        LRESULT nScrollShown = -1;
        const INT_PTR nResult = m_run.Run([&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
                if (request.kind != ZUL_MODAL_MESSAGEBOX)
                    return false;
                ++nQuestions;
                *pResult = nAnswer;
                return true;
            });
            HWND hPage = Page(hSheet);
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            char szText[256] = {};
            ::GetWindowText(::GetDlgItem(hPage, 1121), szText, sizeof szText);
            strShown = szText;
            nScrollShown = ::SendMessage(::GetDlgItem(hPage, 1181), BM_GETCHECK, 0, 0);
            ::SetWindowText(::GetDlgItem(hPage, 1121), "https://example.org/typed");
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(nResult, IDCANCEL);
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(strShown, bYes ? "https://example.org/default" : "https://example.org/mine") << nAnswer;
        EXPECT_EQ(nScrollShown, bYes ? BST_UNCHECKED : BST_CHECKED) << nAnswer;
        EXPECT_EQ(pDefaults->GetLinkAddr(), bYes ? "https://example.org/typed" : "https://example.org/default")
            << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
        m_run.m_nDialogs = 0;
    }
    EXPECT_NE(root.AllText().find("https://example.org/typed"), std::string::npos);
    GetAppPaths()->SetRootFolder(strOldRoot);
    muSetWindowCalls(NULL);
}
