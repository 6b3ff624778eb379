#include "modesettings/UserModeSheet.h"

#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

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
