/*
 * Tests the news article bar from its text builders up to its windows. The first tests call the
 * static functions that make the style sheet, the page and the file name, and need no window. The
 * next ones send commands to a bar in a real main frame and look at the files, buttons, caption
 * and focus that result, with a scripted composer or an answered dialog in place of the user. The
 * market tests connect a simulated market, take one stock headline from it and send the bar
 * notices and symbol clicks. The last one checks where an article opens when the main windows give
 * way to mini mode.
 */
#include "html/NewsMessageBar.h"

#include "base/AppPaths.h"
#include "html/MuDockFrame.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc/FileDialog.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockMgr.h"
#include "quotedata/StockNewsHeadlines.h"
#include "tests/frame/MainFrameFixture.h"
#include "tests/frame/StartedFrameMgr.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()) : "<none>";
}

TEST(NewsMessageBar, TheStyleSheetIsTheBarsColoursFaceAndSize)
{
    // The colours are written with their hex digits in the order of the number, 0x102030 as
    // #102030, not swapped as a COLORREF would be. The same rule is expected twice, for BODY and
    // for TABLE.
    const char* const kRule = "BACKGROUND: #102030;\nCOLOR: #f0e0d0;\nFONT-FAMILY: Face;\nFONT-SIZE: 15px;\n"
                              "     FONT-WEIGHT: normal;\n     LINE-HEIGHT: 140%;\n     }\n     ";
    EXPECT_EQ(CNewsMessageBar::BuildStyleSheet(0x102030, 0xF0E0D0, "Face", 15),
        CString("<STYLE type=\"text/css\">\n <!--BODY{\n ") + kRule + "<!--TABLE{\n" + kRule + "--></STYLE>\n");
}

TEST(NewsMessageBar, ABodyWithItsOwnStylingGetsNoSheetAndABlankLeadIsNone)
{
    // The lead loses its white space at the end and is followed by two breaks, so "L " gives
    // L<br><br>, while a blank one adds nothing. A body with the z-vrn mark leaves the head empty.
    // The server's placeholder is replaced in lead and body alike, at each place it occurs.
    struct {
        const char* pszLead;
        const char* pszBody;
        const char* pszPage;
    } const cases[] = {
        {"", "<P>x</P>", "<html><head>S</head><P>x</P></html>"},
        {" \t\r\n", "<P>x</P>", "<html><head>S</head><P>x</P></html>"},
        {"L ", "<P>x</P>", "<html><head>S</head>L<br><br><P>x</P></html>"},
        {"", "<DIV id=z-vrn>x</DIV>", "<html><head></head><DIV id=z-vrn>x</DIV></html>"},
        {" ", "<DIV id=z-vrn>x</DIV>", "<html><head></head><DIV id=z-vrn>x</DIV></html>"},
        {"L", "<DIV id=z-vrn>x</DIV>", "<html><head></head>L<br><br><DIV id=z-vrn>x</DIV></html>"},
        // The mark is matched as it is written.
        {"", "<div id=z-vrn>x</div>", "<html><head>S</head><div id=z-vrn>x</div></html>"},
        {"<a href=[ZUL.HTMLSERVER]/a>", "<img src=[ZUL.HTMLSERVER]/b>[ZUL.HTMLSERVER]",
            "<html><head>S</head><a href=h:1/a><br><br><img src=h:1/b>h:1</html>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNewsMessageBar::BuildArticlePage("S", c.pszLead, c.pszBody, "h:1"), c.pszPage) << c.pszBody;
}

TEST(NewsMessageBar, ASavedNameGetsTheExtensionOnlyWhenItHasNone)
{
    // The comparison ignores case, so a.HTM stays. The last four characters of a.html are "html",
    // not ".htm", so it gets a second extension.
    struct {
        const char* pszIn;
        const char* pszOut;
    } const cases[] = {
        {"/t/a", "/t/a.htm"},
        {"/t/a.htm", "/t/a.htm"},
        {"/t/a.HTM", "/t/a.HTM"},
        // The last four characters are what is looked at.
        {"/t/a.html", "/t/a.html.htm"},
        {"/t/a.txt", "/t/a.txt.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNewsMessageBar::EnsureExtension(c.pszIn), c.pszOut) << c.pszIn;
}

// A bar whose save dialog answers with a path of the test's.
class CAnsweredNewsBar : public CNewsMessageBar {
public:
    INT_PTR DoModalFileDialog(CFileDialog* pDlg) override
    {
        // This runs inside the save command, the one moment when the bar should say that it is
        // saving. The test checks afterwards that the state is gone again.
        m_bSavingSeen = IsSaving();
        // The answer goes into the dialog's own buffer, as a chosen file would, and the copy stops
        // one short of MAX_PATH to leave the last byte alone.
        strncpy(pDlg->m_ofn.lpstrFile, m_strAnswer, MAX_PATH - 1);
        return IDOK;
    }
    CString m_strAnswer;
    BOOL m_bSavingSeen = FALSE;
};

// Adds a folder for a composer and one for saved files to the main frame. PATH belongs to the
// whole process, so it is kept here and put back for the tests that follow.
class NewsMessageBarTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        const char* pszPath = getenv("PATH");
        m_strOldPath = pszPath != nullptr ? pszPath : "";
    }
    void TearDown() override
    {
        setenv("PATH", m_strOldPath.c_str(), 1);
        CMainFrameFixture::TearDown();
    }
    // A composer that keeps what it was handed: the attachment's path, its
    // permission bits and its bytes.
    void InstallComposer()
    {
        const std::string script = m_tools.File("xdg-email");
        // The loop walks the arguments and remembers the one after --attach. The script copies
        // path, mode and bytes while it runs, since the bar removes the attachment afterwards and
        // the test could no longer read it.
        std::ofstream(script) << "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = --attach ] && f=\"$2\"; shift; done\n"
                                 "printf '%s' \"$f\" > \"$0.path\"\n/usr/bin/stat -c %a \"$f\" > \"$0.mode\"\n"
                                 "/bin/cat \"$f\" > \"$0.copy\"\n";
        chmod(script.c_str(), 0700);
        // The folder goes in front of the old PATH, so this composer is found before an installed
        // one.
        setenv("PATH", (m_tools.Path() + ":" + m_strOldPath).c_str(), 1);
    }

    zultest::CTempFolder m_tools;
    zultest::CTempFolder m_saves;
    std::string m_strOldPath;
};

TEST_F(NewsMessageBarTest, SaveAsWritesTheArticleAsReceivedUnderAnHtmName)
{
    CAnsweredNewsBar bar;
    ASSERT_TRUE(bar.Create(m_pFrame, 44301, 0xE830, CFontSetting().SetFontSize(15)));
    // The text holds characters HTML would escape and a placeholder the page would replace. The
    // saved file must show neither change.
    ASSERT_TRUE(bar.ShowNewsText("a<b & [ZUL.HTMLSERVER]"));
    struct {
        const char* pszName;
        const char* pszWritten;
    } const cases[] = {{"a", "a.htm"}, {"b.HTM", "b.HTM"}};
    for (const auto& c : cases) {
        bar.m_strAnswer = (m_saves.Path() + "/" + c.pszName).c_str();
        bar.SendMessage(WM_COMMAND, CNewsMessageBar::SaveID);
        EXPECT_TRUE(bar.m_bSavingSeen);
        EXPECT_FALSE(bar.IsSaving());
        EXPECT_EQ(ReadFile(m_saves.File(c.pszWritten)), "a<b & [ZUL.HTMLSERVER]") << c.pszName;
    }
    // A file that cannot be made is reported, and nothing is written.
    int nBoxes = 0;
    {
        // The responder answers the error box in the user's place and counts it. The block ends
        // its life before the checks.
        CScopedModalResponder answer([&](const CModalRequest&, INT_PTR* pResult) {
            ++nBoxes;
            *pResult = IDOK;
            return true;
        });
        // The folder "missing" is never made, so the file in it cannot be created.
        bar.m_strAnswer = (m_saves.Path() + "/missing/c").c_str();
        bar.SendMessage(WM_COMMAND, CNewsMessageBar::SaveID);
    }
    EXPECT_EQ(nBoxes, 1);
    EXPECT_EQ(ReadFile(m_saves.File("missing/c.htm")), "<none>");
    // The bar is a local object, so its window is destroyed before the object goes.
    bar.DestroyWindow();
}

TEST_F(NewsMessageBarTest, CloseCancelsTheOpenSaveDialogFirst)
{
    CNewsMessageBar* pBar = m_pFrame->GetNewsPopup();
    ASSERT_TRUE(pBar->ShowNewsText("x"));
    PumpUntilIdle();
    BOOL bSavingWhileOpen = FALSE;
    zultest::CDialogRun run;
    // The first function opens the dialog and does not return while it is open, and the second
    // runs meanwhile. The close command thus arrives inside the save command, and has to end the
    // dialog for the run to finish.
    run.Run(
        [&] {
            pBar->SendMessage(WM_COMMAND, CNewsMessageBar::SaveID);
            return INT_PTR(0);
        },
        [&](HWND) {
            bSavingWhileOpen = pBar->IsSaving();
            pBar->SendMessage(WM_COMMAND, CNewsMessageBar::CloseID);
        });
    PumpUntilIdle();
    EXPECT_TRUE(bSavingWhileOpen);
    EXPECT_FALSE(pBar->IsSaving());
    EXPECT_FALSE(pBar->GetDockFrame()->IsWindowVisible());
}

TEST_F(NewsMessageBarTest, MailHandsTheComposerAFreshPrivateCopyAndRemovesIt)
{
    InstallComposer();
    // The program folder of this test's home.
    ZulResetAppPaths();
    const std::string folder = ZulWritableRoot() + "/Temp";
    const int nMade = ::mkdir(folder.c_str(), 0700);
    // An existing folder is as good as a new one, so EEXIST passes, and any other error stops the
    // test.
    ASSERT_TRUE(nMade == 0 || errno == EEXIST) << folder << " " << strerror(errno);
    // A link planted where a fixed name would have been written.
    const std::string victim = m_saves.File("victim.txt");
    std::ofstream(victim) << "mine";
    // Writing to test.htm would go through the link and overwrite victim.txt. The checks below
    // want the text "mine" unchanged and the link still in place.
    ASSERT_EQ(::symlink(victim.c_str(), (folder + "/test.htm").c_str()), 0);
    CNewsMessageBar* pBar = m_pFrame->GetNewsPopup();
    ASSERT_FALSE(pBar->IsMailDisabled());
    ASSERT_TRUE(pBar->ShowNewsText("<b>news</b>"));
    // The results are read straight after this call, so the test relies on the command returning
    // once the script is done.
    pBar->SendMessage(WM_COMMAND, CNewsMessageBar::MailID);
    const std::string attached = ReadFile(m_tools.File("xdg-email.path"));
    // The copy must lie in the Temp folder: the path has to begin with the folder and a slash,
    // which a folder with a longer name would not match.
    EXPECT_EQ(attached.compare(0, folder.size() + 1, folder + "/"), 0) << attached;
    EXPECT_NE(attached, folder + "/test.htm");
    // Mode 600 lets the owner read and write the copy and gives nobody else access.
    EXPECT_EQ(ReadFile(m_tools.File("xdg-email.mode")), "600\n");
    EXPECT_EQ(ReadFile(m_tools.File("xdg-email.copy")), "<b>news</b>");
    EXPECT_NE(::access(attached.c_str(), F_OK), 0) << "the copy is gone";
    EXPECT_EQ(ReadFile(victim), "mine");
    // readlink succeeds just on a symbolic link, so a positive length shows that test.htm was not
    // replaced by a file.
    char target[512] = {};
    EXPECT_GT(::readlink((folder + "/test.htm").c_str(), target, sizeof(target) - 1), 0);
    ::unlink((folder + "/test.htm").c_str());
}

TEST_F(NewsMessageBarTest, WithoutAComposerTheButtonsCloseUpWithoutAGap)
{
    CNewsMessageBar* pBar = m_pFrame->GetNewsPopup();
    ASSERT_TRUE(pBar->ShowNewsText("x"));
    PumpUntilIdle();
    for (const BOOL bDisabled : {FALSE, TRUE}) {
        pBar->SetMailDisabled(bDisabled);
        // The size message is sent by hand, so the bar lays itself out for 600 x 300 whatever its
        // window measures.
        pBar->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 300));
        CRect rc[4];
        for (UINT i = 0; i < 4; ++i) {
            // The four button numbers follow one another from SaveID, and the loop counts on that.
            // The rectangles come in screen coordinates and are turned into the bar's own.
            pBar->GetButton(CNewsMessageBar::SaveID + i)->GetWindowRect(&rc[i]);
            pBar->ScreenToClient(&rc[i]);
        }
        const int w = rc[0].Width();
        EXPECT_GT(w, 32);
        EXPECT_EQ(rc[0].TopLeft(), CPoint(0, 0));
        EXPECT_EQ(rc[1].left, w);
        // Hiding the mail button moves the last one left by a width. With buttons 50 wide it goes
        // from 150 to 100.
        EXPECT_EQ(rc[3].left, bDisabled ? 2 * w : 3 * w) << bDisabled;
        EXPECT_EQ(pBar->GetButton(CNewsMessageBar::MailID)->IsWindowVisible(), !bDisabled);
        EXPECT_EQ(rc[0].Height(), 20);
    }
    CRect rcHtml;
    pBar->GetHtmlCtrl()->GetWindowRect(&rcHtml);
    pBar->ScreenToClient(&rcHtml);
    // The article fills what is left below the row of buttons, which is 20 high.
    EXPECT_EQ(rcHtml, CRect(0, 20, 600, 300));
}

TEST_F(NewsMessageBarTest, TheArticleOpensNearTheUpperLeftWithItsTitleAsTheCaption)
{
    m_pFrame->MoveWindow(100, 60, 1000, 800);
    CNewsMessageBar* pBar = m_pFrame->GetNewsPopup();
    NewsHeadline headline {};
    // The spaces at the end must not reach the caption, which is expected to be "Title".
    strcpy(headline.m_szTitle, "Title  ");
    pBar->ShowNewsItem(headline, "<a href=x>2330</a>");
    PumpUntilIdle();
    CMuDockFrame* pDock = pBar->GetDockFrame();
    ASSERT_TRUE(pDock->IsWindowVisible());
    CRect rc;
    pDock->GetWindowRect(&rc);
    // The article opens 100 to the right of the main frame's corner and 200 below it. With the
    // frame at (100, 60) that is (200, 260).
    EXPECT_EQ(rc.TopLeft(), CPoint(100 + 100, 60 + 200));
    CString strCaption;
    pDock->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, "Title");
    EXPECT_NE(pBar->GetPage().Find("<a href=x>2330</a><br><br>"), -1);
    SaveWindowPng(pDock->GetSafeHwnd(), "html/news-article-bar");
}

} // namespace

namespace {

TEST_F(NewsMessageBarTest, AClickInTheArticleTakesTheFocusAndAnEmptyLinkOpensNothing)
{
    CNewsMessageBar* pBar = m_pFrame->GetNewsPopup();
    ASSERT_TRUE(pBar->ShowNewsText("x"));
    PumpUntilIdle();
    // The focus starts on the main frame, so that its move into the article can be seen.
    m_pFrame->SetFocus();
    EXPECT_EQ(pBar->SendMessage(0x52E, 0, 0), 1);
    EXPECT_EQ(::GetFocus(), pBar->GetHtmlCtrl()->GetSafeHwnd());
    const CString strTitle = m_pFrame->GetLastAddress();
    // wParam carries the address of the link's text. An empty text and an unknown symbol are both
    // answered with 1, and neither may change the frame's last address.
    EXPECT_EQ(pBar->SendMessage(0x52F, reinterpret_cast<WPARAM>(""), 0), 1);
    EXPECT_EQ(pBar->SendMessage(0x52F, reinterpret_cast<WPARAM>("no such symbol"), 0), 1);
    EXPECT_EQ(m_pFrame->GetLastAddress(), strTitle);
    EXPECT_EQ(pBar->SendMessage(0x606, 0, 0), 0);
}

} // namespace

namespace {

// Year, month and day as one number. SetUp passes the same day as a text when it asks for the
// headlines, so the two must be changed together.
const LONG kNewsDay = 20240614;

// A bar of its own over the simulated market, a minute after the day's first
// stock news, which it can show.
class NewsMessageBarMarketTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        CSimNews first;
        ASSERT_TRUE(zultest::FindFirstNews(7, kNewsDay, &first, &m_strCode));
        // The time counts milliseconds, so 60000 is the minute after the news.
        ASSERT_TRUE(ZNSimConnect(7, first.m_nTime + 60000));
        m_pStockMgr = std::make_unique<CStockMgr>();
        ASSERT_TRUE(m_pStockMgr->Init());
        g_pStockMgr = m_pStockMgr.get();
        m_pStockMgr->SetHtmlHost("h:1");
        ASSERT_TRUE(m_bar.Create(m_pFrame, 44301, 0xE830, CFontSetting().SetFontSize(15)));
        CStockNewsHeadlines* pMade = NULL;
        // The call hands over an object the test has to free, hence the unique_ptr. GetHeadline
        // fills the fixture's own structure, which stays usable after the list is gone at the end
        // of SetUp.
        ASSERT_TRUE(m_pStockMgr->CreateStockNewsHeadlines(m_strCode.c_str(), "20240614", 1, &pMade));
        std::unique_ptr<CStockNewsHeadlines> pDay(pMade);
        ASSERT_TRUE(pDay->GetHeadline(0, &m_headline));
    }
    void TearDown() override
    {
        // The bar goes first, while the stock manager is still there. The global is then cleared
        // before the manager it points to is freed, and the market is closed after that. The
        // handle is tested because SetUp may have stopped before the bar was created.
        if (m_bar.GetSafeHwnd() != NULL)
            m_bar.DestroyWindow();
        g_pStockMgr = NULL;
        m_pStockMgr.reset();
        ZNFini();
        CMainFrameFixture::TearDown();
    }
    // Builds the notice that fits the headline on show. A revision is matched by both keys and the
    // headline number, and the test below changes one of these at a time.
    ZNStockNewsNotify Notify() const
    {
        ZNStockNewsNotify notify {};
        // The sizes are those of the headline's fields, so the notice's fields must be at least as
        // large.
        memcpy(notify.m_szKey1, m_headline.m_szKey, sizeof(m_headline.m_szKey));
        memcpy(notify.m_szKey2, m_headline.m_szText2, sizeof(m_headline.m_szText2));
        notify.m_nKey = 1;
        notify.m_nHeadline = m_headline.m_nNumber;
        return notify;
    }
    // What the control shows, emptied in between so that a reload shows.
    CString TakeShown()
    {
        const CString strShown = m_bar.GetHtmlCtrl()->GetHTML();
        m_bar.GetHtmlCtrl()->SetHTML("");
        return strShown;
    }

    std::string m_strCode;
    std::unique_ptr<CStockMgr> m_pStockMgr;
    CNewsMessageBar m_bar;
    ZNStockNewsHeadline m_headline {};
};

TEST_F(NewsMessageBarMarketTest, ARevisedStockArticleIsFetchedAgainOnlyForItsOwnRecord)
{
    ASSERT_TRUE(m_bar.ShowStockNews(&m_headline));
    // An empty article would make the searches for its first eight characters succeed on any page.
    ASSERT_FALSE(m_bar.GetArticleText().IsEmpty());
    EXPECT_NE(TakeShown().Find(m_bar.GetArticleText().Left(8)), -1);
    const ZNStockNewsNotify same = Notify();
    ZNStockNewsNotify otherSymbol = same;
    // Flipping the lowest bit changes one character and keeps the length, as a 4 becomes a 5. The
    // notice then differs from the shown record in this field alone.
    otherSymbol.m_szKey1[0] ^= 1;
    ZNStockNewsNotify otherDay = same;
    otherDay.m_szKey2[7] ^= 1;
    ZNStockNewsNotify otherNumber = same;
    ++otherNumber.m_nHeadline;
    for (const ZNStockNewsNotify* pOther : {&otherSymbol, &otherDay, &otherNumber}) {
        m_bar.SendMessage(WM_ZUL_QUOTEDATA, 22, reinterpret_cast<LPARAM>(pOther));
        EXPECT_EQ(TakeShown(), "");
    }
    // Kind 21 is a new headline, not a revised article.
    m_bar.SendMessage(WM_ZUL_QUOTEDATA, 21, reinterpret_cast<LPARAM>(&same));
    EXPECT_EQ(TakeShown(), "");
    m_bar.SendMessage(WM_ZUL_QUOTEDATA, 22, reinterpret_cast<LPARAM>(&same));
    EXPECT_NE(TakeShown().Find(m_bar.GetArticleText().Left(8)), -1);
    // Another article shown: the old one's notices change nothing.
    ASSERT_TRUE(m_bar.ShowNewsText("x"));
    // The result is dropped on purpose: the call empties the control, so that a reload by the old
    // article's notice would show.
    TakeShown();
    m_bar.SendMessage(WM_ZUL_QUOTEDATA, 22, reinterpret_cast<LPARAM>(&same));
    EXPECT_EQ(TakeShown(), "");
}

TEST_F(NewsMessageBarMarketTest, TheBarsRequestsCarryTheUsersKeyToTheHtmlServer)
{
    CMUHtmlCtrl* pHtml = m_bar.GetHtmlCtrl();
    ASSERT_TRUE(MUSSetUserInfo(LIF_ZNKEY, "key-1", ""));
    // The header is checked after this call, so the key must be set before it.
    m_bar.ApplyStyle();
    EXPECT_EQ(pHtml->GetHeader(), "ZN-COOKIE: key-1\r\n");
    // The user's data outlives this test, so the key is emptied again for the next one.
    MUSSetUserInfo(LIF_ZNKEY, "", "");
    // The 15 is the font size the bar was created with in SetUp.
    EXPECT_NE(pHtml->GetHTML().Find("FONT-SIZE: 15px;"), -1) << pHtml->GetHTML().GetString();
}

// The symbol menus of a configuration in the test's program folder.
TEST_F(NewsMessageBarMarketTest, ARightClickOnASymbolsLinkOpensItsMenu)
{
    int nType = 0;
    // The menu in the configuration is chosen by symbol type, so the type of the test's symbol is
    // looked up first and written into the file.
    ASSERT_TRUE(m_pStockMgr->LookUpSymbolInt(110, m_strCode.c_str(), "", nType));
    const CString strSavedRoot = GetAppPaths()->GetRootFolder();
    // The root folder is shared by the whole program. It points to the test's folder just for this
    // test and is put back at the end.
    GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
    CString strName = GetProgramBaseName() + ".xml";
    strName.MakeUpper();
    // The stream is a temporary that closes with this statement, so the file is complete before
    // the first click asks for a menu.
    std::ofstream(ZulWritableRoot() + "/" + strName.GetString(), std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Configuration><SymbolMenu><Menu SymbolType=\"" << nType
        << "\"><MenuItem Text=\"Info\" Url=\"page://info\"/></Menu></SymbolMenu></Configuration>";
    int nMenus = 0;
    // The responder counts each menu and answers 0, as if the user had left it without a choice.
    CScopedModalResponder answer([&](const CModalRequest&, INT_PTR* pResult) {
        ++nMenus;
        *pResult = 0;
        return true;
    });
    // A marker: a click that is refused must leave this symbol in place.
    m_pFrame->SetMenuSymbol("before");
    // Neither an empty text nor one without a known code opens a menu, though the message is still
    // answered with 1.
    for (const char* pszText : {"", "no such symbol", "NOSUCH.TW"}) {
        EXPECT_EQ(m_bar.SendMessage(WM_MUHTML_SYMBOL_MENU, reinterpret_cast<WPARAM>(pszText), 0), 1);
        EXPECT_EQ(m_pFrame->GetSymbolCommandText(), "before") << pszText;
    }
    EXPECT_EQ(nMenus, 0);
    // The lead's link: the name and the bare code.
    CString strLink = m_strCode.c_str();
    // With a code such as 2330.TW the link reads name(2330). The bar has to find the full code
    // from the part in brackets.
    strLink = "name(" + strLink.Left(strLink.Find('.')) + ")";
    EXPECT_EQ(m_bar.SendMessage(WM_MUHTML_SYMBOL_MENU, reinterpret_cast<WPARAM>(strLink.GetString()), 0), 1);
    EXPECT_EQ(m_pFrame->GetSymbolCommandText(), m_strCode.c_str());
    EXPECT_EQ(nMenus, 1);
    GetAppPaths()->SetRootFolder(strSavedRoot);
}

} // namespace

namespace {

using NewsMessageBarMiniModeTest = CStartedFrameMgr;

// The main windows give way to the mini-mode window: the article opens on
// the screen, and a frame disabled meanwhile is enabled again.
TEST_F(NewsMessageBarMiniModeTest, TheArticleOpensOnTheScreenInMiniMode)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    CMainFrame* pFrame = m_pMgr->GetMainFrameAt(0);
    ASSERT_NE(pFrame, nullptr);
    pFrame->MoveWindow(300, 200, 1000, 800);
    PumpUntilIdle();
    CNewsMessageBar* pBar = pFrame->GetNewsPopup();
    CMuDockFrame* pDock = pBar->GetDockFrame();
    // A tenth of the virtual screen's width and a quarter of its height: on 1920 x 1200 that is
    // (192, 300).
    const CPoint ptScreen(::GetSystemMetrics(SM_CXVIRTUALSCREEN) / 10, ::GetSystemMetrics(SM_CYVIRTUALSCREEN) / 4);
    // If both places were the same, the test could not tell the two modes apart.
    ASSERT_NE(ptScreen, CPoint(300 + 100, 200 + 200));
    struct {
        int nMode;
        CPoint ptAt;
    } const cases[] = {{0, CPoint(300 + 100, 200 + 200)}, {1, ptScreen}};
    // Mode 0 places the article by the main frame, at (400, 400), and mode 1 by the screen.
    for (const auto& c : cases) {
        m_pMgr->SetDisplayMode(c.nMode);
        pDock->ShowWindow(SW_HIDE);
        // Each pass starts with the frame hidden and disabled. Showing an article enables it again
        // in mode 1, while mode 0 leaves it disabled.
        pDock->EnableWindow(FALSE);
        ASSERT_TRUE(pBar->ShowNewsText("x"));
        PumpUntilIdle();
        CRect rc;
        pDock->GetWindowRect(&rc);
        EXPECT_EQ(rc.TopLeft(), c.ptAt) << c.nMode;
        EXPECT_EQ(pDock->IsWindowEnabled(), c.nMode == 1) << c.nMode;
    }
    // The mode is set back to 0 so that the windows are torn down in the state they were created
    // in.
    m_pMgr->SetDisplayMode(0);
}

} // namespace
