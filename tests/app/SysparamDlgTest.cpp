/*
 * Opens the settings sheet modally, works its controls from inside the modal loop, and checks the
 * stored settings, the message boxes and the notifications. Run hands the open sheet to a test's
 * callback through the modal responder, and the callback must close it. Notifications go to a
 * plain window watched by a message spy, and Notifications() decodes them afterwards. The settings
 * object is shared by the process, so it is set to its defaults before and after each of these
 * tests. The last test needs no sheet and looks up resources in both language packs directly.
 */
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "base/SysParam.h"
#include "frame/SysparamDlg.h"

#include "outside/MUSProxy/MUSProxy.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace {

class SysparamDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        CmuApp::InstallWindowCalls();
        GetSysParam()->SetDefaults();
        // The spy and the proxy both take this handle, so the window has to exist before either of
        // them.
        m_hNotify = zultest::CreatePlainWindow(WS_OVERLAPPED);
        ASSERT_NE(m_hNotify, nullptr);
        m_spy = std::make_unique<CMessageSpy>(m_hNotify);
        ASSERT_TRUE(MUSPInit(m_hNotify, 1, "MUSProxy"));
        // The sheet gets the path in its Windows form, while the file itself is written through
        // the native path.
        m_strPageFile = ZulWindowsPath(m_temp.File("page.mup"));
        std::ofstream(m_temp.File("page.mup")) << "<Page/>";
    }
    void TearDown() override
    {
        // The proxy ends first, while the window it notifies still exists; the spy is released
        // before its window is destroyed.
        MUSPFini();
        m_spy.reset();
        ::DestroyWindow(m_hNotify);
        GetSysParam()->SetDefaults();
        CLanguagePackDesktop::TearDown();
    }

    // Runs the sheet once: DRIVE acts on it and must end it. Message boxes
    // are answered with m_nAnswer and their texts kept.
    INT_PTR Run(std::function<void(CSysparamDlg&, HWND)> drive)
    {
        CSysparamDlg sheet(LoadResString(SYSPARAMDLG_CAPTION), nullptr);
        bool bDriven = false;
        // Drops messages from before this run, so Notifications() reports only what this sheet
        // caused.
        m_spy->Clear();
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            // A box opened by the callback comes back into this same responder, is answered at
            // once and never waits for a person. The texts add up over the runs of one test.
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_boxes.push_back(request.text);
                *pResult = m_nAnswer;
                return true;
            }
            if (request.kind != ZUL_MODAL_DIALOG || bDriven)
                return false;
            // Set before the callback runs, because its messages can bring the responder in again
            // while it is still at work; otherwise the sheet could be driven twice.
            bDriven = true;
            drive(sheet, request.hwnd);
            // False leaves the sheet to its own loop, so the result of DoModal comes from the OK
            // or Cancel the callback sent.
            return false;
        });
        const INT_PTR nResult = sheet.DoModal();
        // Lets messages still in the queue reach the spy before a test reads them.
        PumpUntilIdle();
        return nResult;
    }

    // The codes the sheet announced, in order.
    std::vector<int> Notifications()
    {
        std::vector<int> codes;
        for (const CSpiedMessage& message : m_spy->Messages()) {
            BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
            int nKind = -1;
            if (message.message != MUS_WM_NOTIFY || !MUSGetNotify(message.lParam, record, &nKind))
                continue;
            int nCode = 0;
            // The code is copied out bytewise, since the record is a plain byte array with no
            // promise of alignment for an int.
            std::memcpy(&nCode, record + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof nCode);
            codes.push_back(nCode);
        }
        return codes;
    }

    // Sends the page the click notification of a button. Check alone only sets the state and sends
    // none, so the tests call this afterwards where the page's handler has to run.
    static void Command(CWnd& page, int nID)
    {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(page.GetDlgItem(nID)->GetSafeHwnd()));
    }
    // Does not clear the other buttons of a radio group, so the tests uncheck the old choice
    // themselves.
    static void Check(CWnd& page, int nID, BOOL bCheck)
    {
        page.CheckDlgButton(nID, bCheck ? BST_CHECKED : BST_UNCHECKED);
    }

    zultest::CTempFolder m_temp;
    CString m_strPageFile;
    HWND m_hNotify = nullptr;
    std::unique_ptr<CMessageSpy> m_spy;
    std::vector<CString> m_boxes;
    INT_PTR m_nAnswer = IDOK;
};

} // namespace

TEST_F(SysparamDlgTest, ABuiltInSymbolPageLeavesItsFileControlsOff)
{
    // Only the second page gets a file, so the first shows the built-in choice with its file
    // controls disabled, and the second shows the file choice with its edit enabled.
    GetSysParam()->SetCustomPage1(m_strPageFile);
    Run([&](CSysparamDlg& sheet, HWND hSheet) {
        CSysparmTab1& page = sheet.GetPage1();
        EXPECT_EQ(page.IsDlgButtonChecked(1166), static_cast<UINT>(BST_CHECKED));
        EXPECT_FALSE(page.GetDlgItem(1121)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(1101)->IsWindowEnabled());
        EXPECT_EQ(page.IsDlgButtonChecked(1169), static_cast<UINT>(BST_CHECKED));
        EXPECT_TRUE(page.GetDlgItem(1122)->IsWindowEnabled());
        SaveWindowPng(hSheet, "util/sysparam-1");
        ::SendMessage(hSheet, WM_COMMAND, IDCANCEL, 0);
    });
}

// Both page files are checked first: a missing second one keeps the sheet
// open with its text selected, and a Cancel then leaves the first as it was.
TEST_F(SysparamDlgTest, AMissingSecondPageFileStoresNeitherPage)
{
    // Nothing creates a file of this name, while the first page's file does exist.
    const CString strMissing = m_strPageFile + ".gone";
    INT_PTR nResult = Run([&](CSysparamDlg& sheet, HWND hSheet) {
        CSysparmTab1& page = sheet.GetPage1();
        Check(page, 1166, FALSE);
        Check(page, 1167, TRUE);
        Command(page, 1167);
        page.SetDlgItemText(1121, m_strPageFile);
        Check(page, 1168, FALSE);
        Check(page, 1169, TRUE);
        Command(page, 1169);
        page.SetDlgItemText(1122, strMissing);
        ::SendMessage(hSheet, WM_COMMAND, IDOK, 0);
        // SendMessage returns only after the OK has been handled, box included, so the results can
        // be checked right here.
        EXPECT_TRUE(::IsWindow(hSheet));
        EXPECT_EQ(m_boxes, std::vector<CString>{LoadResString(43506)});
        EXPECT_EQ(::GetFocus(), page.GetDlgItem(1122)->GetSafeHwnd());
        // Only the end of the selection is read; it must lie at the end of the path.
        DWORD dwEnd = 0;
        page.SendDlgItemMessage(1122, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&dwEnd));
        EXPECT_EQ(static_cast<int>(dwEnd), strMissing.GetLength());
        ::SendMessage(hSheet, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    // The first path was valid, yet it must not be stored either.
    EXPECT_EQ(GetSysParam()->GetCustomPage0(), "");
    EXPECT_EQ(GetSysParam()->GetCustomPage1(), "");
}

// Without a face chosen the faces stay and 23 is not sent; the size is taken.
// No to 62900 keeps the per-account flag.
TEST_F(SysparamDlgTest, FacesAndTheAccountFlagChangeOnlyWhenChosen)
{
    GetSysParam()->SetFonts("Face A", "Face B");
    GetSysParam()->SetSaveSettingByAcc(TRUE);
    m_nAnswer = IDNO;
    INT_PTR nResult = Run([&](CSysparamDlg& sheet, HWND hSheet) {
        CSysparmTab1& page = sheet.GetPage1();
        // An index of -1 clears the combo box, which stands for no face chosen.
        page.SendDlgItemMessage(1243, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        page.SendDlgItemMessage(1244, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        // The first entry is the size 10 expected below.
        page.SendDlgItemMessage(1242, CB_SETCURSEL, 0, 0);
        Check(page, 1181, FALSE);
        ::SendMessage(hSheet, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(m_boxes, std::vector<CString>{LoadResString(62900)});
    CString strText;
    CString strDigit;
    GetSysParam()->GetFonts(strText, strDigit);
    EXPECT_EQ(strText, "Face A");
    EXPECT_EQ(strDigit, "Face B");
    EXPECT_EQ(GetSysParam()->GetDefaultFontSize(), 10);
    EXPECT_TRUE(GetSysParam()->GetSaveSettingByAcc());
    // The changed size alone must send nothing either.
    EXPECT_EQ(Notifications(), std::vector<int>{});
}

// Alt+A brings the second page; only the grid lines changed, so only 27 is
// sent; a chosen-page home type without a page is stored as 0.
TEST_F(SysparamDlgTest, TheSecondPageSendsTheNotificationsOfWhatChanged)
{
    GetSysParam()->SetHomePageType(0, 1);
    INT_PTR nResult = Run([&](CSysparamDlg& sheet, HWND hSheet) {
        // The message is handed straight to PreTranslateMessage, where the sheet handles its Alt
        // keys, so no real keyboard input is needed.
        MSG msg = {hSheet, WM_SYSKEYDOWN, 'A', 0, 0, {0, 0}};
        sheet.PreTranslateMessage(&msg);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        CSysparmTab2& page = sheet.GetPage2();
        // Entry 2 of the list is stored as grid line type 2.
        page.SendDlgItemMessage(1243, CB_SETCURSEL, 2, 0);
        Check(page, 1164, FALSE);
        Check(page, 1165, TRUE);
        Command(page, 1165);
        // The page turned inside this step: the picture waits for its paint.
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hSheet, "util/sysparam-2");
        // Back on the first page before OK, so the test also shows that changes on a page no
        // longer in front are stored.
        msg.wParam = 'G';
        sheet.PreTranslateMessage(&msg);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        ::SendMessage(hSheet, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(GetSysParam()->GetGridLineType(), 2);
    EXPECT_EQ(GetSysParam()->GetHomePageType(0), 0);
    // Page 1 sends 23 for the faces it shows selected.
    std::vector<int> codes = Notifications();
    // With 23 taken out, the rest must be exactly one 27; any other code or a second 27 fails the
    // test.
    codes.erase(std::remove(codes.begin(), codes.end(), 23), codes.end());
    EXPECT_EQ(codes, std::vector<int>{27});
}

class SystemDialogPacksTest : public CHeadlessDesktop {};

// Both language packs carry the sheet's pages, the log viewer and the two
// menu entries under 系統.
TEST_F(SystemDialogPacksTest, BothPacksCarryTheTemplatesTextsAndMenuEntries)
{
    for (LPCTSTR lpszPack : {"muVersion", "muVersionTWCN"}) {
        SCOPED_TRACE(lpszPack);
        HMODULE hPack = ::LoadLibrary(lpszPack);
        ASSERT_NE(hPack, nullptr);
        for (UINT nTemplate : {219u, 220u, 387u, 212u, 356u})
            EXPECT_NE(::FindResource(hPack, MAKEINTRESOURCE(nTemplate), RT_DIALOG), nullptr) << nTemplate;
        for (UINT nText : {60090u, 43505u, 43506u, 62900u, 62504u, 47445u, 47446u, 40136u, 37183u, 37190u, 37193u}) {
            char szText[256] = {};
            // LoadString returns the number of characters, so both a missing and an empty text
            // fail here.
            EXPECT_GT(::LoadString(hPack, nText, szText, sizeof szText), 0) << nText;
        }
        HMENU hMenu = ::LoadMenu(hPack, MAKEINTRESOURCE(2));
        ASSERT_NE(hMenu, nullptr);
        // The submenu is found by a command it holds, 6420, and not by its caption, so the search
        // does not depend on the pack's language.
        HMENU hSystem = nullptr;
        for (int i = 0; i < ::GetMenuItemCount(hMenu) && hSystem == nullptr; ++i)
            if (HMENU hSub = ::GetSubMenu(hMenu, i); hSub != nullptr && ::GetMenuState(hSub, 6420, MF_BYCOMMAND) != static_cast<UINT>(-1))
                hSystem = hSub;
        ASSERT_NE(hSystem, nullptr);
        for (UINT nCommand : {6418u, 1923u, 57616u})
            EXPECT_NE(::GetMenuState(hSystem, nCommand, MF_BYCOMMAND), static_cast<UINT>(-1)) << nCommand;
        ::DestroyMenu(hMenu);
        ::FreeLibrary(hPack);
    }
}
