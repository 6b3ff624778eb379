/*
 * Drives CmuDoc through opening, saving, closing and the unattended exit, using real files, a
 * SQLite container of system pages and a temporary page store on a headless desktop. PageXml
 * builds pages whose RotateTimer value acts as a fingerprint: it shows which page was loaded, or
 * whether a change in memory reached the disk. One fixture works on documents alone and answers
 * modal boxes from a member the tests can set; the other runs a frame manager with a main window,
 * so that the exit can be followed to its end. Failures are read from an error code that outlives
 * the call, so tests that compare it per case reset it first.
 */
#include "pages/document/muDoc.h"

#include "base/ModuleMgr.h"
#include "base/AppPaths.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "pages/store/TempPageStore.h"
#include "outside/MULog/MULog.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/layout/PageCheckSum.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "panes/PaneItem.h"
#include "tools/PageArea.h"
#include "tests/app/TestApp.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "platform/user/WindowSystem.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

// This is a printf format whose only argument is the Zoom value, so a literal percent sign added
// here would have to be doubled.
const char kPane[] = "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\" Zoom=\"%d\" Inherit=\"0\" ShowCrossLine=\"1\"/>"
                     "<PageRule/>"
                     "<Pane Index=\"0\" ModeNo=\"1\" Active=\"0\" RotateTime=\"3\"><Modes Index=\"0\">"
                     "<Param Rect=\"0,0,1000,1000\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\" Init=\"1\"/>"
                     "</Modes></Pane>";

// Two pages, the first zoomed as given; RotateTimer tells documents apart.
std::string PageXml(int nTag, int nZoom = 0)
{
    // snprintf cuts off silently at the buffer size, so a longer kPane needs larger buffers or the
    // page would no longer be well formed.
    char first[1024];
    char second[1024];
    snprintf(first, sizeof(first), kPane, nZoom);
    snprintf(second, sizeof(second), kPane, 0);
    // The header is kept apart from the body because it is written twice, first without and then
    // with the CheckSum. PageNo must agree with the two Pages elements built below.
    std::string header = "Version=\"109\" PageNo=\"2\" Active=\"0\" RotateTimer=\"" + std::to_string(nTag) + "\"";
    std::string body = std::string("<Pages Index=\"0\">") + first + "</Pages><Pages Index=\"1\">" + second + "</Pages>";
    // The sum is taken from the parsed text, as a reader of the page would see it. It covers what
    // follows the root's start tag, so adding the CheckSum attribute to that tag afterwards does
    // not change it.
    CXmlDoc doc;
    doc.LoadString(("<Page " + header + ">" + body + "</Page>").c_str());
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    std::string sum = static_cast<LPCTSTR>(ComputePageCheckSum(CXmlAttrSet::RawXmlOf(pSet)));
    // Pairs with Create; the sum is already copied into a std::string, so nothing refers to the
    // set any more.
    pSet->Release();
    return "<Page " + header + " CheckSum=\"" + sum + "\">" + body + "</Page>";
}

// Reads in binary mode, so line ends come back exactly as stored. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The base desktop is set up first and torn down last, so the backend, the folders and the
// responder are used only while it is up.
class MuDocTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        GetAppPaths()->Init(NULL);
        std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetConfigFolder()));
        std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetDataFolder()));
        // The store is a singleton with its database on disk; deleting it keeps pages saved by an
        // earlier test out of this one.
        CTempPageStore::Instance().DeleteDb();
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
        // Kept for TearDown, because SetMonitorWidth replaces the monitors of the shared backend.
        m_monitors = m_backend->Monitors();
        // The answer is read when a box appears, not when the responder is installed, so a test
        // may change m_nAnswer at any time before the box.
        ZulSetModalResponder([this](const CModalRequest&, INT_PTR* pResult) {
            ++m_nBoxes;
            *pResult = m_nAnswer;
            return true;
        });
        muResetErrCode();
    }
    void TearDown() override
    {
        // The responder holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        ZulSetModalResponder(nullptr);
        m_backend->SetMonitors(m_monitors);
        CLanguagePackDesktop::TearDown();
    }
    // The store of system pages in the data folder, holding these entries.
    void SeedSystemPages(const std::string& rows)
    {
        // Writes the container with plain SQLite first and closes it, and only then lets the
        // resource code open it and copy its entries. The ASSERT macros leave only this helper,
        // not the test that called it.
        CString strData = GetAppPaths()->GetDataFolder();
        muRCSetPath(strData);
        std::string container = ZulNativePath(strData + "\\" MURC_CONTAINER_FILENAME);
        // A container left from an earlier test would make CREATE TABLE fail, as the table would
        // already exist.
        std::filesystem::remove(container);
        sqlite3* db = NULL;
        ASSERT_EQ(sqlite3_open(container.c_str(), &db), SQLITE_OK);
        // sqlite3_exec runs statements separated by semicolons, so the table and its rows go in
        // with one call.
        std::string sql = "CREATE TABLE SysFile(ID INTEGER, Lang TEXT, Name TEXT, Flags INTEGER, SysData BLOB, "
                          "RWData BLOB);"
            + rows;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), NULL, NULL, NULL), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        ASSERT_TRUE(muRCFileInit("TW"));
        ASSERT_TRUE(muCopyDllInfoToDB()) << muRcGetLastError().GetString();
    }
    // The page text goes into a single-quoted SQL literal without escaping, so it must not contain
    // an apostrophe; PageXml quotes its attributes with double quotes only. RWData starts as NULL,
    // so the entry has no written copy yet.
    static std::string Row(int nID, const char* pszName, const std::string& xml)
    {
        return "INSERT INTO SysFile VALUES(" + std::to_string(nID) + ", '', '" + pszName + "', 1, '" + xml
            + "', NULL);";
    }
    void SetMonitorWidth(int nWidth)
    {
        // Only the width varies between cases; the heights of both rectangles stay at 600 and 560.
        m_backend->SetMonitors({{{0, 0, nWidth, 600}, {0, 0, nWidth, 560}, true}});
    }
    std::string FilePath(const char* pszName) { return ZulNativePath(GetAppPaths()->GetDataFolder() + "\\" + pszName); }

    // Made with the fixture object itself, so the application already exists when SetUp runs.
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CHeadlessBackend* m_backend = nullptr;
    std::vector<CBackendMonitor> m_monitors;
    int m_nBoxes = 0;
    // A box that appears in a test which sets no answer is declined, so it cannot trigger a save.
    INT_PTR m_nAnswer = IDNO;
};

} // namespace

TEST_F(MuDocTest, SystemPagesTakeTheVariantOfTheMonitorWidth)
{
    // Each entry has its own RotateTimer, 1 to 4, which tells the test which of them was opened.
    SeedSystemPages(Row(1, "Quote", PageXml(1)) + Row(2, "Quote_1024", PageXml(2)) + Row(3, "Quote_800", PageXml(3))
        + Row(4, "Plain", PageXml(4)));
    // A positive nPageNo is the RotateTimer expected, a negative one the negated error code. Width
    // 800 takes Quote_800 (3), 801 and 1024 take Quote_1024 (2), and 1280 is beyond both variants
    // and takes the plain Quote (1). Without FitMonitor the width plays no part.
    struct Case {
        int nWidth;
        const char* pszAddress;
        int nPageNo;
    } const cases[] = {
        {800, "page://[ZUL.RCFILE]\\Quote?FitMonitor", 3},
        {801, "page://[ZUL.RCFILE]\\Quote?FitMonitor", 2},
        {1024, "page://[ZUL.RCFILE]\\Quote?FitMonitor", 2},
        {1280, "page://[ZUL.RCFILE]\\Quote?FitMonitor", 1},
        {800, "page://[ZUL.RCFILE]\\Quote", 1},
        // No fallback to the plain entry when the variant is missing.
        {800, "page://[ZUL.RCFILE]\\Plain?FitMonitor", -35059},
        {1280, "page://[ZUL.RCFILE]\\..\\x", -35059},
        {1280, "page://[ZUL.RCFILE]\\Nosuch", -35059},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszAddress + std::string(" at ") + std::to_string(c.nWidth));
        // The width has to be in place before the open, since that is when the variant is picked.
        SetMonitorWidth(c.nWidth);
        CmuDoc doc;
        // Without the reset, the code of a failed case could be taken for that of the next one.
        muResetErrCode();
        BOOL bOpened = doc.OnOpenDocument(c.pszAddress);
        if (c.nPageNo < 0) {
            EXPECT_FALSE(bOpened);
            EXPECT_EQ(muGetErrCode(), static_cast<UINT>(-c.nPageNo));
            continue;
        }
        ASSERT_TRUE(bOpened) << muGetErrCode();
        EXPECT_EQ(doc.GetPageSet()->GetRotateTimer(), c.nPageNo);
        EXPECT_TRUE(doc.IsSystemPageAddress());
        // The address stays as it was asked for, with its FitMonitor part and without the name of
        // the variant chosen.
        EXPECT_EQ(doc.GetAddress(), c.pszAddress);
    }
}

TEST_F(MuDocTest, BadModulesAndWebAddressesFailWithTheirCodes)
{
    // The module number must be a plain number: a sign, a trailing letter or nothing at all gives
    // 35057. So does 24, while 23 opens. Being below 24 is not enough, as 1 and 17 are refused
    // too, and 9 has a code of its own. Web addresses with a missing host or a space give 35058,
    // well-formed ones 35060.
    struct Case {
        const char* pszAddress;
        UINT nError;
    } const cases[] = {
        {"module://1", 35057},
        {"module://17", 35057},
        {"module://-3", 35057},
        {"module://2a", 35057},
        {"module://24", 35057},
        {"module://", 35057},
        {"module://9", 35081},
        {"http://", 35058},
        {"http://a b/c", 35058},
        {"http:///c", 35058},
        {"http://host/a", 35060},
        {"http2://host", 35060},
        {"no address", 35051},
        {"module://0", 0},
        {"module://23", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszAddress);
        CmuDoc doc;
        muResetErrCode();
        // The expected result follows from the code: 0 means the open succeeds, and a successful
        // open must leave the error code at 0.
        EXPECT_EQ(doc.OnOpenDocument(c.pszAddress), c.nError == 0);
        EXPECT_EQ(muGetErrCode(), c.nError);
    }
    CmuDoc doc;
    // The part after the semicolon switches the help flag on and is not kept in the address.
    ASSERT_TRUE(doc.OnOpenDocument("module://16;KWHELP"));
    EXPECT_EQ(doc.GetModuleID(), 16);
    EXPECT_TRUE(doc.IsHelp());
    EXPECT_EQ(doc.GetAddress(), "module://16");
}

TEST_F(MuDocTest, AFailedOpenKeepsThePreviousPageSet)
{
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the document opens it.
    std::ofstream(FilePath("a.mup")) << PageXml(7);
    std::ofstream(FilePath("bad.mup")) << "<Page";
    CmuDoc doc;
    CString strA = GetAppPaths()->GetDataFolder() + "\\a.mup";
    ASSERT_TRUE(doc.OnOpenDocument("page://" + strA)) << muGetErrCode();
    EXPECT_EQ(doc.GetPageSet()->GetRotateTimer(), 7);
    EXPECT_FALSE(doc.IsSystemPageAddress());

    // A file that is there but does not parse and a file that is missing fail with different
    // codes. There is no reset between them, so the second failure must overwrite the code of the
    // first.
    EXPECT_FALSE(doc.OnOpenDocument("page://" + GetAppPaths()->GetDataFolder() + "\\bad.mup"));
    EXPECT_EQ(muGetErrCode(), 35052u);
    EXPECT_FALSE(doc.OnOpenDocument("page://" + GetAppPaths()->GetDataFolder() + "\\none.mup"));
    EXPECT_EQ(muGetErrCode(), static_cast<UINT>(MU_ERR_EXCEPTION));
    // Page set and address must both still be those of a.mup; if only one were kept, a later save
    // could write the old page to the wrong file.
    EXPECT_EQ(doc.GetPageSet()->GetRotateTimer(), 7);
    EXPECT_EQ(doc.GetAddress(), "page://" + strA);
}

TEST_F(MuDocTest, SavedPagesReopenEqualAndTwoSavesAreIdentical)
{
    // The first page gets zoom 1 and the second zoom 0, so a zoom lost on the way through the file
    // would show.
    std::ofstream(FilePath("a.mup")) << PageXml(7, 1);
    CmuDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument("page://" + GetAppPaths()->GetDataFolder() + "\\a.mup"));
    CString strB = GetAppPaths()->GetDataFolder() + "\\b.mup";
    CString strC = GetAppPaths()->GetDataFolder() + "\\c.mup";
    ASSERT_TRUE(doc.DoSave(strB, TRUE));
    // Saving under another path moves the document there, so its address is now that of b.mup.
    EXPECT_EQ(doc.GetAddress(), "page://" + strB);

    CmuDoc again;
    ASSERT_TRUE(again.OnOpenDocument("page://" + strB)) << muGetErrCode();
    EXPECT_EQ(again.GetPageSet()->GetRotateTimer(), 7);
    EXPECT_EQ(again.GetPageSet()->GetPageCount(), 2);
    EXPECT_EQ(again.GetPageSet()->GetPage(0)->GetZoom(), 1);
    ASSERT_TRUE(again.DoSave(strC, TRUE));
    // b.mup was written from the page read from a.mup, c.mup from the page read back from b.mup.
    // Equal bytes mean that a load followed by a save adds, drops and reorders nothing.
    std::string saved = ReadFile(FilePath("b.mup"));
    EXPECT_EQ(saved, ReadFile(FilePath("c.mup")));
    // rfind with position 0 can match only at the very start, so this checks the beginning of the
    // file.
    EXPECT_EQ(saved.rfind("<?xml", 0), 0u);
    EXPECT_EQ(saved.back(), '\n');
}

TEST_F(MuDocTest, ANewPageTakesTheChosenLayoutAndItsLayoutFileReloads)
{
    // The chosen area is shared by all documents: OnNewDocument takes its panes from it, and it
    // stays set until it is cleared.
    CPageArea& chosen = CmuDoc::GetNewPageArea();
    chosen.SetSinglePane(1000, 600);
    // Splitting the only pane into columns leaves three panes, as the count asserted below shows.
    chosen.Split(0, MUUI_SPLIT_COLUMNS);
    CmuDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Cleared as soon as it has been used, or the second new document below and later tests would
    // start with three panes too.
    chosen.Clear();
    ASSERT_EQ(doc.GetPageSet()->GetActivePage()->GetPaneNo(), 3);

    CString strPath = GetAppPaths()->GetDataFolder() + "\\three.mly";
    ASSERT_TRUE(doc.SaveLayoutFile(strPath)) << muGetErrCode();
    std::string saved = ReadFile(FilePath("three.mly"));
    EXPECT_EQ(saved.rfind("<?xml", 0), 0u);
    EXPECT_EQ(saved.back(), '\n');
    CPageArea area;
    ASSERT_TRUE(doc.LoadLayoutFile(strPath, area)) << muGetErrCode();
    EXPECT_EQ(area.GetSize(), CSize(1000, 600));
    ASSERT_EQ(area.GetPaneCount(), 3);
    // The rectangles are compared pane by pane, so the file must keep the order of the panes as
    // well as their sizes.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(area.GetPaneRect(i), doc.GetPageSet()->GetActivePage()->GetActiveItem(i)->GetRect());

    // With no layout chosen, a new page has a single pane and a size of 1000 by 1000.
    CmuDoc plain;
    ASSERT_TRUE(plain.OnNewDocument());
    EXPECT_EQ(plain.GetPageSet()->GetActivePage()->GetPaneNo(), 1);
    EXPECT_EQ(plain.GetPageSet()->GetActivePage()->GetSize(), CSize(1000, 1000));
}

TEST_F(MuDocTest, LayoutFilesFailWithTheirCodes)
{
    // The first file is not well-formed XML. The second parses, but its only pane has an empty
    // rectangle, so it fails at a later step and with another code.
    std::ofstream(FilePath("broken.mly")) << "<Layout";
    std::ofstream(FilePath("empty.mly")) << "<Layout Version=\"100\"><Param Size=\"10,10\" PaneNo=\"1\"/>"
                                            "<Pane Index=\"0\" Rect=\"0,0,0,0\"/></Layout>";
    struct Case {
        const char* pszName;
        UINT nError;
    };
    const Case cases[] = {
        {"missing.mly", static_cast<UINT>(MU_ERR_EXCEPTION)},
        {"broken.mly", 35052u},
        {"empty.mly", 35055u},
    };
    CmuDoc doc;
    for (const Case& c : cases) {
        muResetErrCode();
        // A fresh area for each case, so that nothing read in one can affect the next.
        CPageArea area;
        EXPECT_FALSE(doc.LoadLayoutFile(GetAppPaths()->GetDataFolder() + "\\" + c.pszName, area)) << c.pszName;
        EXPECT_EQ(muGetErrCode(), c.nError) << c.pszName;
    }
    muResetErrCode();
    // This document was neither opened nor made new, and its failed loads gave it no page, so
    // there is no layout to save.
    EXPECT_FALSE(doc.SaveLayoutFile(GetAppPaths()->GetDataFolder() + "\\none.mly"));
    EXPECT_EQ(muGetErrCode(), 35063u);
}

TEST_F(MuDocTest, TheTempStoreHoldsWhatAFileWouldAndAFailingStoreFailsTheSave)
{
    std::ofstream(FilePath("a.mup")) << PageXml(7);
    CmuDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument("page://" + GetAppPaths()->GetDataFolder() + "\\a.mup"));
    ASSERT_TRUE(doc.SaveToTempStore("\\Config\\1.TMP"));
    // The second save under the same name must replace the entry rather than fail because it
    // exists.
    ASSERT_TRUE(doc.SaveToTempStore("\\Config\\1.TMP"));
    EXPECT_EQ(doc.GetAddress(), "page://\\Config\\1.TMP");

    CmuDoc fromStore;
    // A second document opens the same address, which shows that the page comes from the store and
    // not from the memory of the first.
    ASSERT_TRUE(fromStore.OnOpenDocument("page://\\Config\\1.TMP")) << muGetErrCode();
    EXPECT_EQ(fromStore.GetPageSet()->GetRotateTimer(), 7);

    // A folder at the path of the database keeps SQLite from opening it. The database has to be
    // deleted first, since a folder cannot be created where a file already is.
    ASSERT_TRUE(CTempPageStore::Instance().DeleteDb());
    ASSERT_TRUE(::CreateDirectory(CTempPageStore::Instance().GetDbPath(), NULL));
    // The direct save and the save of a copy must both report the failure to their caller.
    EXPECT_FALSE(doc.SavePageDocumentToSQLite("\\Config\\2.TMP"));
    EXPECT_FALSE(doc.SaveCopyAs("\\Config\\2.TMP"));
    ::RemoveDirectory(CTempPageStore::Instance().GetDbPath());
}

TEST_F(MuDocTest, ASavedSystemPageDropsOnlyZoomOne)
{
    // The first page has zoom 1 and the second zoom 0, so the stored text can show that only the
    // former is dropped.
    SeedSystemPages(Row(1, "Quote", PageXml(1, 1)));
    CmuDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument("page://[ZUL.RCFILE]\\Quote"));
    // At level 0 there is nothing to save, and the call returns FALSE.
    EXPECT_FALSE(doc.SaveSystemPage());
    doc.SetModifiedLevel(1, FALSE, FALSE);
    ASSERT_EQ(doc.GetModifiedLevel(), 1);
    ASSERT_TRUE(doc.SaveSystemPage());
    // A successful save puts the level back to 0, so closing afterwards would not save again.
    EXPECT_EQ(doc.GetModifiedLevel(), 0);
    CString strStored;
    // Reads the written copy of the entry, which was NULL when the container was seeded.
    ASSERT_TRUE(muRcLoadRWFile("Quote", strStored));
    // Find gives -1 when the text is absent. The leading space ties the match to an attribute
    // named exactly Zoom.
    EXPECT_LT(strStored.Find(" Zoom=\"1\""), 0);
    EXPECT_GE(strStored.Find(" Zoom=\"0\""), 0);
}

TEST_F(MuDocTest, ClosingAsksOnlyFromLevelTwoAndSavesLevelOneSilently)
{
    std::ofstream(FilePath("a.mup")) << PageXml(7);
    CString strA = GetAppPaths()->GetDataFolder() + "\\a.mup";
    // Level 0 closes without saving. Level 1 saves without a box, so the IDCANCEL prepared there
    // must have no effect. Level 2 shows one box: No closes and discards, Cancel keeps the
    // document open, Yes saves and closes.
    struct Case {
        int nLevel;
        INT_PTR nAnswer;
        BOOL bClose;
        int nBoxes;
        bool bSaved;
    } const cases[] = {
        {0, IDYES, TRUE, 0, false},
        {1, IDCANCEL, TRUE, 0, true},
        {2, IDNO, TRUE, 1, false},
        {2, IDCANCEL, FALSE, 1, false},
        {2, IDYES, TRUE, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLevel);
        // Written anew for each case, because a case that saves leaves RotateTimer 8 in the file.
        std::ofstream(FilePath("a.mup")) << PageXml(7);
        CmuDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument("page://" + strA));
        // The file says 7 and the memory 8, so finding 8 on disk afterwards proves a save.
        doc.GetPageSet()->SetRotateTimer(8);
        doc.SetModifiedLevel(c.nLevel, FALSE, FALSE);
        m_nBoxes = 0;
        m_nAnswer = c.nAnswer;
        EXPECT_EQ(doc.SaveModified(), c.bClose);
        EXPECT_EQ(m_nBoxes, c.nBoxes);
        EXPECT_EQ(ReadFile(FilePath("a.mup")).find("RotateTimer=\"8\"") != std::string::npos, c.bSaved);
    }

    // An untouched new page closes without a box, and a module address has no page to save.
    CmuDoc blank;
    ASSERT_TRUE(blank.OnNewDocument());
    m_nBoxes = 0;
    EXPECT_TRUE(blank.SaveModified());
    EXPECT_EQ(m_nBoxes, 0);
    CmuDoc module;
    ASSERT_TRUE(module.OnOpenDocument("module://0"));
    EXPECT_TRUE(module.SaveModified());
}

TEST_F(MuDocTest, UntitledNamesCountToNineThousandNineHundredNinetyNine)
{
    // The counter is shared by all documents; resetting it makes the count independent of tests
    // that ran before.
    CmuDoc::ResetUntitledCounter();
    CString strFirst = CmuDoc::MakeNewPageName();
    // The first call above gives name 1 and the loop gives names 2 to 9998, so the next call gives
    // 9999 and the one after it starts again at the first name.
    for (int i = 2; i < 9999; ++i)
        CmuDoc::MakeNewPageName();
    CString strLast = CmuDoc::MakeNewPageName();
    EXPECT_NE(strLast, strFirst);
    EXPECT_EQ(strLast.Right(4), "9999");
    EXPECT_EQ(CmuDoc::MakeNewPageName(), strFirst);
}

TEST_F(MuDocTest, ATakenPageSetIsANewPageOfItsOwn)
{
    std::ofstream(FilePath("a.mup")) << PageXml(7);
    CmuDoc source;
    ASSERT_TRUE(source.OnOpenDocument("page://" + GetAppPaths()->GetDataFolder() + "\\a.mup"));
    CmuDoc doc;
    // The document starts on a module, so the check for ID 0 below shows that taking a page set
    // also clears the module.
    ASSERT_TRUE(doc.OnOpenDocument("module://5"));
    ASSERT_TRUE(doc.TakePageSet(*source.GetPageSet()));
    EXPECT_TRUE(doc.IsNewPage());
    EXPECT_EQ(doc.GetModuleID(), 0);
    // The two documents must not share one page set, or a change in one would show in the other.
    ASSERT_NE(doc.GetPageSet(), source.GetPageSet());
    EXPECT_EQ(doc.GetPageSet()->GetRotateTimer(), 7);
    EXPECT_EQ(doc.GetPageSet()->GetPageCount(), 2);
}

namespace {

// The application with its frame manager and one main window, as start-up
// makes them, for the exit the desktop's log-out asks for.
class MuDocExitTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        // The desktop comes first and the loaded application after it; TearDown releases them in
        // the opposite order.
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeLoadedApp();
        zultest::SetAppRegistryKey("");
        zultest::InstallAppWindowCalls();
        GetAppPaths()->Init(NULL);
        std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetConfigFolder()));
        // A box would be answered with Yes, so one shown by mistake would be counted and could
        // also save a page that must stay unsaved.
        ZulSetModalResponder([this](const CModalRequest&, INT_PTR* pResult) {
            ++m_nBoxes;
            *pResult = IDYES;
            return true;
        });
    }
    void TearDown() override
    {
        ZulSetModalResponder(nullptr);
        GetModuleMgr()->CloseSplash();
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    // The page file opened in the first main window and changed at that level.
    CmuDoc* OpenChanged(const std::string& path, int nLevel)
    {
        // Writes the file anew, starts the frame manager and opens the page; gives null when one
        // of these steps fails. The level is set by hand and the page itself is left unchanged, so
        // the caller makes its own edit.
        std::ofstream(path) << PageXml(7);
        if (!zultest::InitAppFrameMgr(0) || !GetFrameMgr()->CreateMainWindows(0, NULL))
            return nullptr;
        CMainFrame* pFrame = GetFrameMgr()->GetMainFrameAt(0);
        if (pFrame == nullptr)
            return nullptr;
        auto* pDoc = dynamic_cast<CmuDoc*>(pFrame->OpenPage(("page://" + path).c_str(), 0));
        if (pDoc != nullptr)
            pDoc->SetModifiedLevel(nLevel, FALSE, FALSE);
        return pDoc;
    }
    void WaitForTheEnd()
    {
        // The exit runs through posted messages, so they are pumped until the frame manager is
        // gone. After 500 rounds the loop gives up without an error, which is why the callers
        // check GetFrameMgr() themselves.
        for (int i = 0; i < 500 && GetFrameMgr() != NULL; ++i) {
            PumpUntilIdle();
            ::Sleep(5);
        }
        // A WM_QUIT left in the queue would end the next message loop of this thread at once, for
        // instance in the second pass of a test.
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    std::unique_ptr<CWinApp> m_app;
    int m_nBoxes = 0;
};

} // namespace

TEST_F(MuDocExitTest, TheUnattendedExitSavesLevelOneAndAsksNothing)
{
    const std::string path = ZulNativePath(GetAppPaths()->GetConfigFolder() + "\\exit.mup");
    // Each pass goes through a whole start and exit, so the second also shows that a new frame
    // manager can be made after the first has ended.
    for (int nLevel : {1, 2}) {
        SCOPED_TRACE(nLevel);
        CmuDoc* pDoc = OpenChanged(path, nLevel);
        ASSERT_NE(pDoc, nullptr) << muGetErrCode();
        pDoc->GetPageSet()->SetRotateTimer(8);
        m_nBoxes = 0;
        GetFrameMgr()->ExitUnattended();
        WaitForTheEnd();
        ASSERT_EQ(GetFrameMgr(), nullptr);
        EXPECT_EQ(m_nBoxes, 0);
        // Level 1 is saved just as on a normal close. Level 2 would need an answer, so without a
        // user the change is dropped and the file keeps its 7.
        EXPECT_EQ(ReadFile(path).find("RotateTimer=\"8\"") != std::string::npos, nLevel == 1);
    }
}

// No box is shown at an unattended exit: a save that fails there leaves a
// log line with the file and the reason.
TEST_F(MuDocExitTest, ASaveThatFailsAtTheUnattendedExitIsLogged)
{
    // The log goes to a folder of its own, so the line looked for below can only come from this
    // test.
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(ZulWindowsPath(logs.Path()), 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
    const std::string path = ZulNativePath(GetAppPaths()->GetConfigFolder() + "\\unsaved.mup");
    ASSERT_NE(OpenChanged(path, 1), nullptr) << muGetErrCode();
    // A folder where the file was: no save can open it.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    m_nBoxes = 0;
    GetFrameMgr()->ExitUnattended();
    WaitForTheEnd();
    ASSERT_EQ(GetFrameMgr(), nullptr);
    EXPECT_EQ(m_nBoxes, 0);
    const std::string log = ReadFile(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString());
    MULogFini();
    const size_t at = log.find("unsaved.mup not saved: ");
    ASSERT_NE(at, std::string::npos) << log;
    // The character after the prefix must not be a line end, which shows that a reason follows the
    // file name.
    EXPECT_NE(log[at + std::string("unsaved.mup not saved: ").size()], '\n') << log;
}
