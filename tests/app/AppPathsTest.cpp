/*
 * Checks the folder names, the handling of damaged and default XML files, the registry stores and
 * the quote mark colours. The fixture gives each test a desktop and a path object of its own.
 * Tests that need real files call Init first, while the pure naming tests only set a root such as
 * "R".
 */
#include "base/AppPaths.h"
#include "base/AppRegConfig.h"
#include "app/muApp.h"
#include "base/ColorSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>

#include <string>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

class AppPathsTest : public CHeadlessDesktop {
protected:
    // The writable root follows this test's home, not one an earlier test
    // left behind.
    void SetUp() override
    {
        // The base class prepares the desktop first; the reset then makes the paths be worked out
        // anew.
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
    }
    void TearDown() override
    {
        // The reset follows the base class here too, so that no path of this test is kept for the
        // next one.
        CHeadlessDesktop::TearDown();
        ZulResetAppPaths();
    }

    CAppPaths m_paths;
};

TEST_F(AppPathsTest, FoldersFollowTheRootAndTheUser)
{
    m_paths.SetRootFolder("R");
    // The user's name goes between "User" and the rest, and an empty name adds no level. The
    // system page, user root and log folders are the same for "bob" as for nobody.
    struct Case {
        const char* user;
        CString (CAppPaths::*getter)() const;
        const char* expected;
    } cases[] = {
        {"", &CAppPaths::GetPageFolder, "R\\User\\Page"},
        {"bob", &CAppPaths::GetPageFolder, "R\\User\\bob\\Page"},
        {"bob", &CAppPaths::GetDslFolder, "R\\User\\bob\\Data\\Dsl"},
        {"", &CAppPaths::GetDataFolder, "R\\User\\Data"},
        {"bob", &CAppPaths::GetSystemPageFolder, "R\\System\\Page"},
        {"bob", &CAppPaths::GetUserRoot, "R\\User"},
        {"bob", &CAppPaths::GetLogFolder, "R\\Log"},
    };
    for (const Case& c : cases) {
        m_paths.SetUserFolderName(c.user);
        EXPECT_EQ((m_paths.*c.getter)(), c.expected) << c.user << " " << c.expected;
    }
    m_paths.SetUserFolderName("bob");
    EXPECT_EQ(m_paths.GetUserFolder(TRUE), "R\\User\\bob");
    EXPECT_EQ(m_paths.GetUserFolder(FALSE), "R\\User");
    // The sub-folder brings its own leading backslash, so it can be appended to a folder as it is;
    // without a user it is empty.
    EXPECT_EQ(m_paths.GetUserSubFolder(TRUE), "\\bob");
    m_paths.SetUserFolderName("");
    EXPECT_EQ(m_paths.GetUserSubFolder(TRUE), "");
}

TEST_F(AppPathsTest, TempNamesCountUpInTheRoot)
{
    m_paths.SetRootFolder("R");
    // The root "R" need not exist for this: the names are only counted, with no file made between
    // the two calls.
    CString first = m_paths.MakeTempFileName();
    CString second = m_paths.MakeTempFileName();
    EXPECT_EQ(first, "R\\Config0.TMP");
    EXPECT_EQ(second, "R\\Config1.TMP");
}

// A damaged file is set aside, not lost.
TEST_F(AppPathsTest, DamagedXmlIsSetAsideWithATimestamp)
{
    ASSERT_TRUE(m_paths.Init(NULL));
    CString path = m_paths.GetRootFolder() + "\\ZUL.XML";
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    // The 13 bytes are the whole text, with a tag that is never closed, so parsing must fail.
    // Their number identifies the file again below.
    file.Write("<Menu><broken", 13);
    file.Close();

    CXmlDoc doc;
    EXPECT_FALSE(m_paths.LoadXmlFile(doc, path));
    // The damaged file must be gone from its own path; the search below finds it under the old
    // name with a middle part and ".bad" added.
    EXPECT_EQ(::GetFileAttributes(path), INVALID_FILE_ATTRIBUTES);
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile(path + ".*.bad"));
    // CFileFind gives the details of a match only after FindNextFile was called, so this must
    // precede GetFilePath.
    finder.FindNextFile();
    CFile aside;
    ASSERT_TRUE(aside.Open(finder.GetFilePath(), CFile::modeRead));
    EXPECT_EQ(aside.GetLength(), 13u);

    // A file that does not exist is refused as well.
    CXmlDoc missing;
    EXPECT_FALSE(m_paths.LoadXmlFile(missing, m_paths.GetRootFolder() + "\\none.xml"));
}

TEST_F(AppPathsTest, RegistryStoresOpenTheirKeys)
{
    CmuApp app;
    CAppRegConfig simple;
    // The two numbers form the key: 3 with 1 gives "3-Simple", 2 with 0 gives plain "2", and 2
    // with 5 is refused.
    EXPECT_TRUE(simple.Init(3, 1));
    EXPECT_EQ(simple.GetKeyPath(), CAppRegConfig::GetUserKeyPath() + "\\3-Simple");
    CAppRegConfig window;
    EXPECT_TRUE(window.Init(2, 0));
    EXPECT_EQ(window.GetKeyPath(), CAppRegConfig::GetUserKeyPath() + "\\2");
    CAppRegConfig none;
    EXPECT_FALSE(none.Init(2, 5));

    EXPECT_TRUE(window.SaveInt("Setting", "A", 7));
    EXPECT_EQ(window.LoadInt("Setting", "A", 0), 7);
    // The value 7 was saved in the other store, so this one must answer with the default, -1.
    EXPECT_EQ(simple.LoadInt("Setting", "A", -1), -1);
    EXPECT_TRUE(window.SaveString("Setting", "B", "x"));
    EXPECT_EQ(window.LoadString("Setting", "B", ""), "x");
}

} // namespace

namespace {

TEST_F(AppPathsTest, QuoteMarksTakeTheirColoursFromTheSet)
{
    CmuApp app;
    app.LoadLanguageResources(1);
    CColorSet colors;
    ASSERT_TRUE(m_paths.LoadDefaultColorSet(&colors));
    // With state '0' the flag chooses the colour, '1' giving 554 and '2' giving 555. Any other
    // state here goes before the flag: '3' with flag '1' takes 553.
    struct Case {
        char state;
        char flag;
        int fore;
    } cases[] = {{'7', '0', 552}, {'0', '2', 555}, {'2', '0', 551}, {'3', '1', 553}, {'0', '1', 554}};
    for (const Case& c : cases) {
        CString label;
        COLORREF fore = 0;
        COLORREF back = 0;
        ASSERT_TRUE(GetQuoteMarkStyle(c.state, c.flag, label, fore, back, &colors)) << c.state << c.flag;
        EXPECT_EQ(fore, colors.GetColor(c.fore)) << c.state << c.flag;
        // The background lies five places after the foreground: state '7' writes in colour 552 on
        // colour 557.
        EXPECT_EQ(back, colors.GetColor(c.fore + 5)) << c.state << c.flag;
        EXPECT_FALSE(label.IsEmpty());
    }
    CString label;
    COLORREF fore = 0;
    COLORREF back = 0;
    // State and flag both '0' mean no mark; the line after shows that a mark without a colour set
    // is refused too.
    EXPECT_FALSE(GetQuoteMarkStyle('0', '0', label, fore, back, &colors));
    EXPECT_FALSE(GetQuoteMarkStyle('7', '0', label, fore, back, NULL));
    CString tip;
    COLORREF tipColor = 0;
    EXPECT_TRUE(GetQuoteMarkTipColor('2', '0', tip, tipColor, &colors));
    // The tip has a colour of its own, 548, where the mark for the same state '2' uses 551.
    EXPECT_EQ(tipColor, colors.GetColor(548));
    EXPECT_FALSE(GetQuoteMarkTip('0', '0', tip));
}

} // namespace

// The default pane item comes from def.xml only when the file gives its own
// mode; a file it refuses counts as none.
TEST_F(AppPathsTest, TheDefaultPaneItemComesWholeFromItsFileOrFresh)
{
    ASSERT_TRUE(m_paths.Init(NULL));
    ::CreateDirectory(m_paths.GetUserRoot(), NULL);
    ::CreateDirectory(m_paths.GetDataFolder(), NULL);
    // The first page marks only mode 9 with Init, yet two flags are expected, because its own mode
    // 4 counts too. The second lacks an element for mode 4 and is refused. The last two differ in
    // version and Init: 109 with the flag loads, 110 without it does not.
    const struct {
        const char* xml;
        BOOL bLoaded;
        int nMode;
        int nInitModes;
    } cases[] = {
        {"<Page><Param Rect=\"0,0,0,0\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\"/>"
         "<Mode Index=\"9\" Init=\"1\"/></Page>",
            TRUE, 4, 2},
        {"<Page><Param Rect=\"0,0,0,0\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"9\" Init=\"1\"/></Page>", FALSE, 0, 0},
        {"<Page Version=\"109\"><Param Rect=\"0,0,0,0\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\" Init=\"1\"/>"
         "</Page>",
            TRUE, 4, 1},
        {"<Page Version=\"110\"><Param Rect=\"0,0,0,0\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\"/></Page>",
            FALSE, 0, 0},
    };
    for (const auto& c : cases) {
        CFile file;
        // modeCreate empties the file of the round before, so each page stands alone in it.
        ASSERT_TRUE(file.Open(m_paths.GetDataFolder() + "\\def.xml", CFile::modeCreate | CFile::modeWrite));
        file.Write(c.xml, static_cast<UINT>(strlen(c.xml)));
        file.Close();
        EXPECT_EQ(m_paths.LoadDefaultPaneItem(), c.bLoaded) << c.xml;
        CPaneItem* pItem = GetDefaultPaneItem();
        // A refused page must also clear what the round before loaded: after the first page's mode
        // 4, the second expects mode 0.
        EXPECT_EQ(pItem->GetMode(), c.nMode);
        int nInit = 0;
        for (int nMode = 1; nMode <= 16; ++nMode) {
            // Data for all 16 modes must exist even when the file was refused, since the sum below
            // reads each of them.
            ASSERT_NE(pItem->GetModeData(nMode), nullptr) << nMode;
            nInit += pItem->GetModeData(nMode)->GetInitFlag();
        }
        EXPECT_EQ(nInit, c.nInitModes) << c.xml;
    }
}
