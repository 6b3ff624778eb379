/*
 * Runs the page document's commands on a real main frame, with page files on disk and the
 * temporary page store behind it. The fixture builds the frame and activates slot 0. Tests open
 * pages with Open, send command numbers through the active view with Command and read the enabled
 * state with IsEnabled. The slot keeps one document for the pages opened in it, so the pointer
 * from the first Open is used on after later pages have replaced the content. Modal responders
 * answer boxes and dialogs, so nothing waits for a user.
 */
#include "base/AppPaths.h"
#include "pages/document/muDoc.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "pages/store/TempPageStore.h"
#include "frame/MainFrame.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/PageNumberTable.h"
#include "pages/PageUrl.h"
#include "pages/document/NavRecord.h"
#include "pages/layout/AttrSetPtr.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/dialogs/SavePageDlg.h"
#include "tools/PageArea.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "platform/core/PathMap.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

// One single-pane page; the rule text makes a page that may not be saved.
std::string PageText(const char* pszRule = "")
{
    // The one pane fills the whole page of 1000 by 1000. The rule text goes into an attribute as
    // it is, so it must not hold quotes or markup.
    return std::string("<Page Version=\"102\" PageNo=\"1\" Active=\"0\"><Pages Index=\"0\">"
                       "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"/><PageRule Content=\"")
        + pszRule
        + "\"/><Pane Index=\"0\" ModeNo=\"1\" Active=\"0\"><Modes Index=\"0\">"
          "<Param Rect=\"0,0,1000,1000\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\"/></Modes></Pane></Pages></Page>";
}

class MuDocCommandsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulMuDocCommandsTest");
        GetSysParam()->SetUseLastPage(FALSE);
        GetAppPaths()->Init(NULL);
        std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetConfigFolder()));
        std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetRecentFolder()));
        // The store is a single instance shared by the tests, so entries from an earlier one are
        // cleared first.
        CTempPageStore::Instance().DeleteDb();
        // Installed before the frame exists, so that a box raised while it is being created is
        // answered too. Tests that need other answers put a scoped responder over this one.
        ZulSetModalResponder([this](const CModalRequest&, INT_PTR* pResult) {
            ++m_nBoxes;
            *pResult = IDNO;
            return true;
        });
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        // A frame window deletes its own object once it is destroyed, so TearDown asks about the
        // handle and not the pointer.
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        PumpUntilIdle();
        // Commands posted while the frame started are taken out of the queue, or they could run in
        // the middle of a test.
        zultest::TakePosted(m_hWndFrame, WM_COMMAND);
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    }
    void TearDown() override
    {
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        // Messages left over from the destruction run while the responder is still in place.
        PumpUntilIdle();
        ZulSetModalResponder(nullptr);
        CLanguagePackDesktop::TearDown();
    }
    // A page file in the home folder; its address.
    CString WritePage(const char* pszName, const char* pszRule = "")
    {
        // ZUL_HOME must be set by now, since its value goes straight into a string.
        const std::string strPath = std::string(getenv("ZUL_HOME")) + "/" + pszName + ".mup";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its address is handed out.
        std::ofstream(strPath) << PageText(pszRule);
        return ("page://" + strPath).c_str();
    }
    CmuDoc* Open(const CString& strUrl)
    {
        // Null means that the page did not open or that its document is of another class, so
        // callers check before use.
        return dynamic_cast<CmuDoc*>(m_pFrame->OpenPage(strUrl, 0));
    }
    CmuDoc* Active() { return m_pFrame->GetActivePageDocument(); }
    // The way the active slot's view passes a command on to its document.
    void Command(UINT nID)
    {
        CmuView* pView = m_pFrame->GetActivePageView();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(pView, nullptr);
        EXPECT_TRUE(pView->OnCmdMsg(nID, CN_COMMAND, NULL, NULL)) << nID;
    }
    // -1 when the document gives no answer.
    int IsEnabled(UINT nID)
    {
        // Catches the answer instead of changing a menu item or button.
        struct CState : CCmdUI {
            void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
            int nEnabled = -1;
        } state;
        state.m_nID = nID;
        CmuDoc* pDoc = Active();
        // FALSE tells DoUpdate not to disable a command without a handler, which keeps "no answer"
        // (-1) apart from "disabled" (0).
        if (pDoc != nullptr)
            state.DoUpdate(pDoc, FALSE);
        return state.nEnabled;
    }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
    int m_nBoxes = 0;
};

} // namespace

TEST_F(MuDocCommandsTest, BackAndForwardRestoreThePagesAndTheirState)
{
    const CString strA = WritePage("A");
    const CString strB = WritePage("B");
    CmuDoc* pDoc = Open(strA);
    ASSERT_NE(pDoc, nullptr);
    EXPECT_STREQ(pDoc->GetTitle(), "A");
    // Without auto-saving the changes live only in the state kept for A.
    GetSysParam()->SetAutoSavePage(FALSE);
    pDoc->SetModifiedLevel(2, TRUE, FALSE);
    // The same document takes the second page, which is why one history sees both visits.
    ASSERT_EQ(Open(strB), pDoc);
    EXPECT_STREQ(pDoc->GetTitle(), "B");
    CNavHistory& history = pDoc->GetNavHistory();
    ASSERT_EQ(history.GetCount(), 2);
    EXPECT_FALSE(history.GetCurrent()->GetUrl().GetUrl().IsEmpty());
    // 6201 steps back and 6202 forward; on the newest page only the first is possible.
    EXPECT_EQ(IsEnabled(6201), TRUE);
    EXPECT_EQ(IsEnabled(6202), FALSE);

    Command(6201);
    EXPECT_EQ(Active(), pDoc);
    EXPECT_STREQ(pDoc->GetAddress(), strA);
    EXPECT_STREQ(pDoc->GetTitle(), "A");
    // The page came back from its saved state, changes and all.
    EXPECT_EQ(pDoc->GetModifiedLevel(), 2);
    EXPECT_EQ(history.GetCount(), 2);
    EXPECT_EQ(history.GetCurrentIndex(), 0);
    EXPECT_EQ(IsEnabled(6202), TRUE);

    Command(6202);
    EXPECT_STREQ(pDoc->GetAddress(), strB);
    // B was left unchanged. The level goes with the page's record, so the 2 of A must not stay on
    // the document.
    EXPECT_EQ(pDoc->GetModifiedLevel(), 0);
    EXPECT_EQ(history.GetCurrentIndex(), 1);

    // 6301 is one step back, 6351 one forward; a step past the end does nothing.
    Command(6301);
    EXPECT_STREQ(pDoc->GetAddress(), strA);
    // A is at index 0 of two records, so two steps forward would lead to index 2, past the last
    // one.
    Command(6352);
    EXPECT_STREQ(pDoc->GetAddress(), strA);
    Command(6351);
    EXPECT_STREQ(pDoc->GetAddress(), strB);
    EXPECT_EQ(history.GetCount(), 2);
}

TEST_F(MuDocCommandsTest, AStepToAPageThatIsGoneDropsItsRecord)
{
    const CString strA = WritePage("Gone");
    CmuDoc* pDoc = Open(strA);
    ASSERT_NE(pDoc, nullptr);
    ASSERT_NE(Open(WritePage("Stays")), nullptr);
    // The page left was kept in the temporary store; with it gone the step fails.
    CPtrArray back;
    ASSERT_EQ(pDoc->GetNavHistory().GetBackList(back), 1);
    auto* pRecord = static_cast<CNavRecord*>(back[0]);
    ASSERT_FALSE(pRecord->GetStateName().IsEmpty());
    CString strErr;
    // The file Gone.mup is still on disk. The step fails all the same, because a record with a
    // state name is reopened from its stored copy.
    ASSERT_TRUE(CTempPageStore::Instance().DeleteFile(pRecord->GetStateName(), strErr));
    Command(6201);
    // Only the record of the page on show is left, moved from index 1 to 0.
    EXPECT_EQ(pDoc->GetNavHistory().GetCount(), 1);
    EXPECT_EQ(pDoc->GetNavHistory().GetCurrentIndex(), 0);
    EXPECT_FALSE(pDoc->GetNavHistory().CanGoBack());
}

TEST_F(MuDocCommandsTest, ModuleZeroAndPlovWebPagesStayOutOfTheHistory)
{
    CmuDoc* pDoc = Open(WritePage("First"));
    ASSERT_NE(pDoc, nullptr);
    // The module opens in the slot, but the count stays at 1.
    ASSERT_NE(Open(CPageUrl::MakeModule0()), nullptr);
    EXPECT_EQ(pDoc->GetNavHistory().GetCount(), 1);
    // The file's content is the same as that of First; its name alone keeps it out.
    const CString strPlov = WritePage("PLOVWeb");
    ASSERT_NE(Open(strPlov), nullptr);
    EXPECT_STREQ(pDoc->GetAddress(), strPlov);
    EXPECT_FALSE(pDoc->AddToHistory());
}

TEST_F(MuDocCommandsTest, TitlesFollowTheAddressKind)
{
    // This document has no frame or view: the titles are worked out from the address it was given.
    CmuDoc doc;
    struct Case {
        const char* pszUrl;
        const char* pszTitle;
    } const cases[] = {
        {"module://7", "個股資料"},
        {"module://16", "港股模組"},
        {"module://5", ""},
        {"page://", "未命名頁面1"},
    };
    // Blank pages are numbered by a counter that documents share, so it is reset to make the first
    // one here number 1.
    CmuDoc::ResetUntitledCounter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszUrl);
        ASSERT_TRUE(doc.OnOpenDocument(c.pszUrl));
        doc.UpdateTitle();
        EXPECT_STREQ(doc.GetTitle(), c.pszTitle);
    }
    CPageUrl web;
    web.Parse("http://host/a");
    // The web address is set without opening it, since UpdateTitle needs no loaded page.
    doc.SetPageUrl(web);
    doc.UpdateTitle();
    EXPECT_STREQ(doc.GetTitle(), "網頁");
    // The file's name without its last extension.
    CmuDoc* pDoc = Open(WritePage("My.Page"));
    ASSERT_NE(pDoc, nullptr);
    // My.Page.mup loses .mup only; the inner dot stays.
    EXPECT_STREQ(pDoc->GetTitle(), "My.Page");
}

TEST_F(MuDocCommandsTest, OnlyEditablePagesThatAreNotSystemPagesMaySave)
{
    CmuDoc* pDoc = Open(WritePage("Plain"));
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->CanSave());
    EXPECT_EQ(IsEnabled(6003), TRUE);
    // The rule text is all that sets this page's content apart from Plain, so it is what turns
    // saving off, for CanSave and for the command alike.
    ASSERT_NE(Open(WritePage("Ruled", "Com,1")), nullptr);
    EXPECT_FALSE(pDoc->CanSave());
    EXPECT_EQ(IsEnabled(6004), FALSE);
    ASSERT_NE(Open(CPageUrl::MakeModule0()), nullptr);
    EXPECT_FALSE(pDoc->CanSave());
}

TEST_F(MuDocCommandsTest, HomeOpensTheSlotsHomeOrABlankPage)
{
    CmuDoc* pDoc = Open(WritePage("Away"));
    ASSERT_NE(pDoc, nullptr);
    // No home has been set for this slot in the test, so the command falls back to a blank page,
    // which is recorded after Away.
    Command(6480);
    EXPECT_TRUE(pDoc->IsBlankPage());
    EXPECT_EQ(pDoc->GetNavHistory().GetCount(), 2);
    // Unlike the command, this call ends with a single record in the history.
    pDoc->GoHome(TRUE, FALSE);
    EXPECT_EQ(pDoc->GetNavHistory().GetCount(), 1);
}

TEST_F(MuDocCommandsTest, ExtractParamTakesTheFirstPartWithTheKey)
{
    // The list is split at semicolons, and the first part that contains the key is taken out
    // whole. The key need not start the part: xPG,9 gives 9, and the x goes with it. Without a
    // match the value is empty and the list stays as it was.
    struct Case {
        const char* pszList;
        const char* pszKey;
        const char* pszValue;
        const char* pszRest;
    } const cases[] = {
        {"a;PG,2330;b", "PG,", "2330", "a;b"},
        {"PG,1;PG,2", "PG,", "1", "PG,2"},
        {"a;b", "PG,", "", "a;b"},
        {"a;xPG,9", "PG,", "9", "a"},
        {"", "PG,", "", ""},
    };
    for (const Case& c : cases) {
        // ExtractParam shortens the list it is given, so each case works on a copy.
        CString strList = c.pszList;
        EXPECT_STREQ(CmuDoc::ExtractParam(c.pszKey, strList), c.pszValue) << c.pszList;
        EXPECT_STREQ(strList, c.pszRest) << c.pszList;
    }
}

TEST_F(MuDocCommandsTest, ALinkFileReadsBackAsTheAddress)
{
    const CString strA = WritePage("Linked");
    CmuDoc* pDoc = Open(strA);
    ASSERT_NE(pDoc, nullptr);
    const CString strLink = GetAppPaths()->GetRecentFolder() + "\\Linked.mul";
    ASSERT_TRUE(pDoc->SaveLinkFile(strLink));
    CString strUrl;
    // The link is read back by the application context, not by the document that wrote it, so the
    // two must agree on the format.
    ASSERT_TRUE(GetAppContext()->GetDocOriUrlFromFile(strLink, strUrl));
    EXPECT_STREQ(strUrl, strA);
    // A blank page is refused as the target of a link, even though the link file already exists.
    ASSERT_NE(Open(CPageUrl::MakeBlank()), nullptr);
    EXPECT_FALSE(pDoc->SaveLinkFile(strLink));
}

TEST_F(MuDocCommandsTest, SaveAsNamesTheFileInThePageFolderAndAsksBeforeReplacing)
{
    std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetPageFolder()));
    CmuDoc* pDoc = Open(WritePage("Source"));
    ASSERT_NE(pDoc, nullptr);
    // Bad.Name is refused for its dot and raises the one box checked below; Saved is accepted.
    std::vector<CString> names = {"Bad.Name", "Saved"};
    std::vector<CString> boxes;
    INT_PTR nBoxAnswer = IDNO;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        // A box opens while IDOK is being sent further down, so this lambda is entered again from
        // inside its own loop. This branch must therefore leave names alone.
        if (request.kind != ZUL_MODAL_DIALOG) {
            boxes.push_back(request.text);
            *pResult = nBoxAnswer;
            return true;
        }
        // While the dialog stays open the responder is asked about it again. With no names left it
        // cancels, or the dialog would never end.
        if (names.empty()) {
            *pResult = IDCANCEL;
            return true;
        }
        // A refused name keeps the dialog: the next name goes into it.
        for (const CString& strName : names) {
            ::SetWindowText(::GetDlgItem(request.hwnd, SAVEPAGEDLG_NAME), strName);
            ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            if (!::IsWindow(request.hwnd) || !::IsWindowVisible(request.hwnd))
                break;
        }
        // Emptied after the first pass, whether or not a name was accepted, so that the next
        // request cancels.
        names.clear();
        return false;
    });
    Command(6004);
    const CString strSaved = GetAppPaths()->GetPageFolder() + "\\Saved.mup";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_STREQ(boxes[0], LoadResString(35071));
    EXPECT_TRUE(std::filesystem::is_regular_file(ZulNativePath(strSaved)));
    // Saving under a new name moves the document to that file, and the title follows it.
    EXPECT_STREQ(pDoc->GetPageUrl().GetPath(), strSaved);
    EXPECT_STREQ(pDoc->GetTitle(), "Saved");

    // The same name again: No keeps the dialog, which is then cancelled.
    boxes.clear();
    names = {"Saved"};
    Command(6004);
    ASSERT_EQ(boxes.size(), 1u);
    CString strExists;
    // The question about replacing a file carries the bare name, without folder or extension.
    strExists.Format(LoadResString(35072), "Saved");
    EXPECT_STREQ(boxes[0], strExists);
    EXPECT_STREQ(pDoc->GetPageUrl().GetPath(), strSaved);
}

TEST_F(MuDocCommandsTest, SaveLayoutWritesTheActivePagesPanesIntoTheLayoutFolder)
{
    std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetLayoutFolder()));
    const CString strPage = WritePage("Source");
    CmuDoc* pDoc = Open(strPage);
    ASSERT_NE(pDoc, nullptr);
    int nDialogs = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        // The count goes up for dialogs only, because a box already satisfies the first half of
        // the condition. A refused name would bring the dialog here a second time, so a count of 1
        // shows that Grid was accepted at once.
        if (request.kind != ZUL_MODAL_DIALOG || nDialogs++ > 0) {
            *pResult = IDCANCEL;
            return true;
        }
        ::SetWindowText(::GetDlgItem(request.hwnd, SAVEPAGEDLG_NAME), "Grid");
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    Command(6005);
    ASSERT_EQ(nDialogs, 1);
    // The file is read back into a separate area and compared with the live page: number of panes,
    // page size and the first pane's rectangle.
    CPageArea area;
    ASSERT_TRUE(pDoc->LoadLayoutFile(GetAppPaths()->GetLayoutFolder() + "\\Grid.mly", area)) << muGetErrCode();
    CPageLayout* pPage = pDoc->GetPageSet()->GetActivePage();
    ASSERT_EQ(area.GetPaneCount(), pPage->GetPaneNo());
    EXPECT_EQ(area.GetSize(), pPage->GetSize());
    EXPECT_EQ(area.GetPaneRect(0), pPage->GetActiveItem(0)->GetRect());
    // Saving a layout does not move the document to another file, as saving the page does.
    EXPECT_STREQ(pDoc->GetAddress(), strPage);
}

TEST_F(MuDocCommandsTest, ANewPageIsRecordedOnceWhenItIsNotTheCurrentPage)
{
    CmuDoc* pDoc = Open(CPageUrl::MakeBlank());
    ASSERT_NE(pDoc, nullptr);
    ASSERT_TRUE(pDoc->IsNewPage());
    CNavHistory& history = pDoc->GetNavHistory();
    // The history starts empty here, so the first call below adds the new page and the second
    // finds it already current.
    history.Clear();
    pDoc->RecordNewPage();
    pDoc->RecordNewPage();
    EXPECT_EQ(history.GetCount(), 1);
    ASSERT_NE(Open(WritePage("Filed")), nullptr);
    // The page on show is now a filed one, so this call adds nothing; the second record comes from
    // opening it.
    pDoc->RecordNewPage();
    EXPECT_EQ(history.GetCount(), 2);
}

TEST_F(MuDocCommandsTest, ThePageButtonsTipsFollowThePagesState)
{
    CmuDoc* pDoc = Open(WritePage("Tipped"));
    ASSERT_NE(pDoc, nullptr);
    // Sends a tooltip request to the document, in the ANSI or the wide form, and returns whether
    // it was handled.
    auto Tip = [&](UINT nID, BOOL bWide, CString& strTip) {
        TOOLTIPTEXTA tipA = {};
        TOOLTIPTEXTW tipW = {};
        // Both structures begin with the same header, so one pointer serves either; the code tells
        // the handler which one it has.
        NMHDR* pHeader = bWide ? &tipW.hdr : &tipA.hdr;
        pHeader->idFrom = nID;
        pHeader->code = bWide ? TTN_NEEDTEXTW : TTN_NEEDTEXTA;
        LRESULT nResult = -1;
        AFX_NOTIFY notify = {&nResult, pHeader};
        // MFC routes a notification with its code in the low word and WM_NOTIFY in the high word,
        // and passes the header in an AFX_NOTIFY.
        BOOL bHandled = pDoc->OnCmdMsg(nID, static_cast<int>(MAKELONG(pHeader->code, WM_NOTIFY)), &notify, NULL);
        char szWide[256] = {};
        ::WideCharToMultiByte(CP_ACP, 0, tipW.szText, -1, szWide, sizeof(szWide), NULL, NULL);
        strTip = bWide ? CString(szWide) : CString(tipA.szText);
        return bHandled;
    };
    struct Case {
        UINT nID;
        BOOL bWide;
        UINT nString;
    } const cases[] = {
        {5062, FALSE, 43772},
        {5063, TRUE, 43774},
        {5064, FALSE, 43776},
        {5073, TRUE, 5073},
    };
    for (const Case& c : cases) {
        CString strTip;
        EXPECT_TRUE(Tip(c.nID, c.bWide, strTip)) << c.nID;
        EXPECT_STREQ(strTip, LoadResString(c.nString)) << c.nID;
    }
    // Locking the page set changes the tip of 5064 from string 43776 to 43775.
    pDoc->GetPageSet()->SetLock(TRUE);
    CString strTip;
    EXPECT_TRUE(Tip(5064, FALSE, strTip));
    EXPECT_STREQ(strTip, LoadResString(43775));
    auto* pPage = dynamic_cast<CPageViewWnd*>(pDoc->GetContentWnd());
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(pPage->GetActivePaneFrame(), nullptr);
    ASSERT_NE(pPage->GetActivePaneFrame()->GetActiveItem(), nullptr);
    // The page file gives the pane a sync ID of -1. With 1 instead, the tip of 5062 changes from
    // string 43772 to 43771.
    pPage->GetActivePaneFrame()->GetActiveItem()->SetSyncID(1);
    EXPECT_TRUE(Tip(5062, TRUE, strTip));
    EXPECT_STREQ(strTip, LoadResString(43771));
    // 5065 has no tip here, and the document reports it as not handled.
    EXPECT_FALSE(Tip(5065, FALSE, strTip));
}

// A new page saved under a name shows that name alone: nothing is left to save.
TEST_F(MuDocCommandsTest, ANewPageSavedAsANameLosesItsModifiedMark)
{
    std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetPageFolder()));
    CmuDoc* pDoc = Open(CPageUrl::MakeBlank());
    ASSERT_NE(pDoc, nullptr);
    CmuView* pView = m_pFrame->GetActivePageView();
    ASSERT_NE(pView, nullptr);
    auto* pPage = dynamic_cast<CPageViewWnd*>(pView->GetContentWnd());
    ASSERT_NE(pPage, nullptr);
    // An edit that the page asks about before saving.
    pPage->RaiseModifiedLevel(2);
    ASSERT_EQ(pDoc->GetModifiedLevel(), 2);
    CFrameWnd* pChild = pView->GetParentFrame();
    ASSERT_NE(pChild, nullptr);
    CString strCaption;
    pChild->GetWindowText(strCaption);
    // The frame's caption carries the mark: at level 2 it ends in two asterisks.
    ASSERT_EQ(strCaption.Right(2), "**");
    CScopedModalResponder responder([](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_DIALOG) {
            *pResult = IDNO;
            return true;
        }
        ::SetWindowText(::GetDlgItem(request.hwnd, SAVEPAGEDLG_NAME), "Fresh");
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    Command(6004);
    // The caption is read once queued messages have run, as its update may be among them.
    PumpUntilIdle();
    EXPECT_EQ(pDoc->GetModifiedLevel(), 0);
    pChild->GetWindowText(strCaption);
    EXPECT_STREQ(strCaption, "Fresh");
    pPage->RaiseModifiedLevel(1);
    EXPECT_EQ(pDoc->GetModifiedLevel(), 1) << "an edit after the save marks the page again";
}

TEST_F(MuDocCommandsTest, SaveAsGivesTheChosenPageNumberAsTheUserAnswersForATakenOne)
{
    std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetPageFolder()));
    std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetDataFolder()));
    CPageNumberTable* pTable = GetPageNumberTable();
    // The table is shared by the whole program, so it is pointed at this test's data folder before
    // use.
    pTable->SetFolderAndLoad(GetAppPaths()->GetDataFolder());
    const CString strOld = "C:\\Old.mup";
    struct Case {
        const char* pszName;
        INT_PTR nAnswer;
        BOOL bSaved;
        BOOL bNumbered;
    } const cases[] = {
        // Cancel saves without the number, No goes back to it, Yes takes it over.
        {"Kept", IDCANCEL, TRUE, FALSE},
        {"Again", IDNO, FALSE, FALSE},
        {"Taken", IDYES, TRUE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Each round starts with 512 belonging to the old page, on disk as well, because the
        // answer Yes hands it to the new one.
        pTable->SetEntry(512, strOld);
        ASSERT_TRUE(pTable->Save());
        // A saved round leaves the document on its new file, so Source is opened afresh.
        ASSERT_NE(Open(WritePage("Source")), nullptr);
        std::vector<CString> boxes;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind != ZUL_MODAL_DIALOG) {
                boxes.push_back(request.text);
                *pResult = c.nAnswer;
                return true;
            }
            // The next free number is offered first.
            CWnd* pDlg = CWnd::FromHandle(request.hwnd);
            // The offer is 500 in every round: the taken 512 does not affect it.
            EXPECT_EQ(pDlg->GetDlgItemInt(SAVEPAGEDLG_NUMBER, NULL, FALSE), 500u);
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(request.hwnd, SAVEPAGEDLG_NUMBER)));
            ::SetWindowText(::GetDlgItem(request.hwnd, SAVEPAGEDLG_NAME), c.pszName);
            ::SendMessage(::GetDlgItem(request.hwnd, SAVEPAGEDLG_NUMBERED), BM_SETCHECK, BST_CHECKED, 0);
            ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(SAVEPAGEDLG_NUMBERED, BN_CLICKED),
                reinterpret_cast<LPARAM>(::GetDlgItem(request.hwnd, SAVEPAGEDLG_NUMBERED)));
            // BM_SETCHECK ticks the box without telling the dialog, so the click was sent by hand
            // above; that click is what enables the number field.
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(request.hwnd, SAVEPAGEDLG_NUMBER)));
            pDlg->SetDlgItemInt(SAVEPAGEDLG_NUMBER, 512, FALSE);
            ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            // After No the dialog is still open and has to be cancelled here; after the other two
            // answers OK has closed it.
            if (::IsWindow(request.hwnd) && ::IsWindowVisible(request.hwnd))
                ::SendMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
            return false;
        });
        Command(6004);
        // The one box is the question about the taken number. Every case saves under a name of its
        // own, so no question about replacing a file is added.
        EXPECT_EQ(boxes.size(), 1u);
        const CString strSaved = GetAppPaths()->GetPageFolder() + "\\" + c.pszName + ".mup";
        EXPECT_EQ(std::filesystem::is_regular_file(ZulNativePath(strSaved)), static_cast<bool>(c.bSaved));
        // Loaded again from disk, so the check sees what was written and not only what is in
        // memory.
        ASSERT_TRUE(pTable->Load());
        CString strUrl, strName;
        EXPECT_TRUE(pTable->GetEntry(512, strUrl, strName));
        // Only Yes moves 512 to the new file; after Cancel the page is saved, but the number stays
        // with the old one.
        EXPECT_STREQ(strUrl, c.bNumbered ? strSaved : strOld);
    }
}
