/*
 * Loads page documents built as XML text into a CPageSet, checks what opens and what is dropped,
 * and compares what the set saves. Document wraps a body in a Page root with no checksum, a right
 * one or a wrong one; LoadSet and SaveSet carry text into and out of a set through an attribute
 * set on a parsed document. Several tests save, reload and save again, since two equal saves show
 * that nothing was lost on the way. Others build pages in memory to check limits and positions,
 * and the last two run system pages through the same path.
 */
#include "pages/layout/PageSet.h"

#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "outside/MULog/MULog.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muUI/Area.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/layout/PageCheckSum.h"
#include "pages/layout/PageLayout.h"
#include "panes/PaneItem.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

// One page with one pane holding one tab of mode 4. It stands inside a Pages element in most
// tests, and directly under the root where a document without Pages elements is wanted.
const char kPage[] = "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\" Zoom=\"0\" Inherit=\"0\" ShowCrossLine=\"1\"/>"
                     "<PageRule/>"
                     "<Pane Index=\"0\" ModeNo=\"1\" Active=\"0\" RotateTime=\"3\"><Modes Index=\"0\">"
                     "<Param Rect=\"0,0,1000,1000\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\" Init=\"1\" Font=\"12\"/>"
                     "</Modes></Pane>";

// The indices are written as given and need not be contiguous: {0, 2} yields two Pages elements
// with a hole at 1, which is how a missing page is made.
std::string Pages(std::initializer_list<int> indices)
{
    std::string text;
    for (int i : indices)
        text += "<Pages Index=\"" + std::to_string(i) + "\">" + kPage + "</Pages>";
    return text;
}

// CHECKSUM: "" none, "=" the right one, else that text.
std::string Document(const std::string& header, const std::string& body, const std::string& checkSum = "")
{
    // The text to be summed carries no CheckSum attribute; the attribute is only put into the
    // string returned at the end, after the other header attributes.
    std::string xml = "<Page " + header + ">" + body + "</Page>";
    if (checkSum.empty())
        return xml;
    std::string sum = checkSum;
    if (checkSum == "=") {
        // The sum is taken over the raw XML of the parsed root, not over the string above, so it
        // does not depend on how the parser would write that string back.
        CXmlDoc doc;
        doc.LoadString(xml.c_str());
        IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
        sum = static_cast<LPCTSTR>(ComputePageCheckSum(CXmlAttrSet::RawXmlOf(pSet)));
        // By now the sum has been copied into a std::string, so nothing used below belongs to the
        // set or to the document.
        pSet->Release();
    }
    return "<Page " + header + " CheckSum=\"" + sum + "\">" + body + "</Page>";
}

// FALSE means either that the text is not XML or that the set refused it. The parsed document and
// the reference taken here are gone on return, so whatever a test asks of the set afterwards has
// to be answered without them.
BOOL LoadSet(CPageSet& set, const std::string& xml, BOOL bSystem = FALSE)
{
    CXmlDoc doc;
    if (!doc.LoadString(xml.c_str()))
        return FALSE;
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    BOOL bLoaded = set.Load(pSet, bSystem);
    pSet->Release();
    return bLoaded;
}

// Saves into a fresh, empty Page root, so the text returned holds only what Save wrote. A caller
// that passes no pbSaved learns of a failed save only through the text.
CString SaveSet(CPageSet& set, BOOL* pbSaved = nullptr)
{
    CXmlDoc doc;
    doc.LoadString("<Page/>");
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
    BOOL bSaved = set.Save(pSet);
    if (pbSaved != nullptr)
        *pbSaved = bSaved;
    // The text has to be taken while the attribute set is still held.
    CString strXml = CXmlAttrSet::RawXmlOf(pSet);
    pSet->Release();
    return strXml;
}

// Passes a box on to ::MessageBox, where the modal responder of the pane limit test can answer it
// and read its text.
int BoxThroughUser(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
}

class PageSetTest : public CHeadlessDesktop {};

} // namespace

TEST_F(PageSetTest, TheHeaderDecidesWhetherADocumentOpens)
{
    // Version 102 opens without a checksum, while 103 and 109 need the right one unless loaded as
    // a system page. 99, 110 and a missing version are refused, 110 even with a right sum. In the
    // second row PageNo says 3 but only pages 0 and 2 are there, so both counts come out as 2.
    const struct {
        std::string xml;
        BOOL system;
        BOOL loads;
        int pages;
        int pageNo;
    } cases[] = {
        {Document("Version=\"102\"", kPage), FALSE, TRUE, 1, 1},
        {Document("Version=\"102\" PageNo=\"3\" Active=\"0\"", Pages({0, 2})), FALSE, TRUE, 2, 2},
        {Document("Version=\"99\" PageNo=\"1\"", Pages({0})), FALSE, FALSE, 0, 0},
        {Document("Version=\"110\" PageNo=\"1\"", Pages({0}), "="), FALSE, FALSE, 0, 0},
        {Document("PageNo=\"1\"", Pages({0})), FALSE, FALSE, 0, 0},
        {Document("Version=\"103\" PageNo=\"1\"", Pages({0})), FALSE, FALSE, 0, 0},
        {Document("Version=\"103\" PageNo=\"1\"", Pages({0})), TRUE, TRUE, 1, 1},
        {Document("Version=\"103\" PageNo=\"1\"", Pages({0}), "="), FALSE, TRUE, 1, 1},
        {Document("Version=\"109\" PageNo=\"1\"", Pages({0}), "="), FALSE, TRUE, 1, 1},
        {Document("Version=\"109\" PageNo=\"1\"", Pages({0}), "0000"), FALSE, FALSE, 0, 0},
        {Document("Version=\"109\" PageNo=\"1\"", Pages({0}), "0000"), TRUE, TRUE, 1, 1},
    };
    for (const auto& c : cases) {
        CPageSet set;
        EXPECT_EQ(c.loads, LoadSet(set, c.xml, c.system)) << c.xml;
        // The zeros in the refused rows are placeholders: a set that did not load is not asked for
        // its counts.
        if (!c.loads)
            continue;
        EXPECT_EQ(c.pages, set.GetPageCount()) << c.xml;
        EXPECT_EQ(c.pageNo, set.GetPageNo()) << c.xml;
        EXPECT_EQ(c.system, set.IsSystemPage()) << c.xml;
        // Pages are numbered from 0, so the page count itself is the first index past the end and
        // must give NULL.
        EXPECT_EQ(NULL, set.GetPage(c.pageNo));
    }
}

// What opens must save and open again the same: pages and panes that did not
// load are left out and the rest renumbered, with a log line for each.
TEST_F(PageSetTest, WhatOpensSavesAndOpensAgainTheSame)
{
    // A page without panes does not load. It takes index 1, between two good pages, so leaving it
    // out forces a renumbering.
    const std::string badPage = "<Pages Index=\"1\"><Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"0\"/></Pages>";
    // Panes 0 and 1 have no Modes element although their ModeNo says 1, so only pane 2 survives.
    // It becomes pane 0, and the page's Active=2 has to follow it down to 0.
    const std::string holePane = "<Pages Index=\"0\"><Param Size=\"1000,1000\" Active=\"2\" PaneNo=\"3\" "
                                 "Name=\"holes\"/><Pane Index=\"0\" ModeNo=\"1\" Active=\"-1\"/>"
                                 "<Pane Index=\"1\" ModeNo=\"1\" Active=\"0\"/>"
                                 "<Pane Index=\"2\" ModeNo=\"1\" Active=\"0\"><Modes Index=\"0\">"
                                 "<Param Rect=\"0,0,10,10\" Mode=\"4\" SyncID=\"-1\"/></Modes></Pane></Pages>";
    // The active index must follow its page. In the first row page 2 moves to index 1 once the
    // hole at 1 closes, so Active=2 becomes 1. In the second row Active=1 names the very page that
    // is left out, and the set falls back to 0.
    const struct {
        std::string xml;
        int pages;
        int active;
        int panes;
        const char* logged;
    } cases[] = {
        {Document("Version=\"102\" PageNo=\"3\" Active=\"2\"", Pages({0, 2})), 2, 1, 1, "2 of 3 pages read"},
        {Document("Version=\"102\" PageNo=\"3\" Active=\"1\"", Pages({0}) + badPage + Pages({2})), 2, 0, 1,
            "page 1 does not load and is left out"},
        {Document("Version=\"102\" PageNo=\"1\" Active=\"0\"", holePane), 1, 0, 1,
            "pane 1 of page \"holes\" holds no tab and is left out"},
    };
    zultest::CTempFolder logs;
    // The log has to be running before the first load, because the lines looked for below are
    // written while loading.
    ASSERT_TRUE(MULogInit(ZulWindowsPath(logs.Path()), 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
    for (const auto& c : cases) {
        CPageSet set;
        ASSERT_TRUE(LoadSet(set, c.xml)) << c.xml;
        // Both counts are checked because the declared number must shrink to the pages really
        // held; otherwise the next save would announce pages it does not contain.
        EXPECT_EQ(c.pages, set.GetPageNo()) << c.xml;
        EXPECT_EQ(c.pages, set.GetPageCount()) << c.xml;
        EXPECT_EQ(c.active, set.GetActive()) << c.xml;
        EXPECT_EQ(c.panes, set.GetPage(0)->GetPaneNo()) << c.xml;
        EXPECT_EQ(0, set.GetPage(0)->GetActive()) << c.xml;
        BOOL bSaved = FALSE;
        const CString strSaved = SaveSet(set, &bSaved);
        ASSERT_TRUE(bSaved) << c.xml;
        CPageSet reloaded;
        ASSERT_TRUE(LoadSet(reloaded, std::string(strSaved))) << strSaved;
        // The two saves are compared with each other and not with the input, which still names the
        // parts left out.
        EXPECT_EQ(strSaved, SaveSet(reloaded));
        // The log is started once for the whole table, so this reads the lines of earlier cases as
        // well.
        const std::string log = zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString());
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
    MULogFini();
}

// Counts beyond what a page document can hold are refused at once.
TEST_F(PageSetTest, CountsBeyondTheLimitsAreRefused)
{
    // The %s is a plain marker for withModeNo to replace; no printf formatting is involved.
    const std::string pane = "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"/>"
                             "<Pane Index=\"0\" ModeNo=\"%s\" Active=\"0\"><Modes Index=\"0\">"
                             "<Param Rect=\"0,0,10,10\" Mode=\"4\" SyncID=\"-1\"/></Modes></Pane>";
    auto withModeNo = [&](const char* pszModeNo) {
        std::string text = pane;
        text.replace(text.find("%s"), 2, pszModeNo);
        return "<Pages Index=\"0\">" + text + "</Pages>";
    };
    // For pages and for tabs of a pane alike, 64 is the last count accepted and 65 the first
    // refused. The rows with 64 hold a single page or tab and still open, so a count above what is
    // present is no error in itself. Zero pages and a negative count are refused too.
    const struct {
        std::string xml;
        BOOL loads;
    } cases[] = {
        {Document("Version=\"102\" PageNo=\"2000000000\"", Pages({0})), FALSE},
        {Document("Version=\"102\" PageNo=\"65\"", Pages({0})), FALSE},
        {Document("Version=\"102\" PageNo=\"-2\"", Pages({0})), FALSE},
        {Document("Version=\"102\" PageNo=\"64\"", Pages({0})), TRUE},
        {Document("Version=\"102\" PageNo=\"1\"", withModeNo("2000000000")), FALSE},
        {Document("Version=\"102\" PageNo=\"1\"", withModeNo("65")), FALSE},
        {Document("Version=\"102\" PageNo=\"1\"", withModeNo("64")), TRUE},
        {Document("Version=\"102\" PageNo=\"0\"", ""), FALSE},
    };
    for (const auto& c : cases) {
        CPageSet set;
        EXPECT_EQ(c.loads, LoadSet(set, c.xml)) << c.xml;
    }
}

TEST_F(PageSetTest, AnOldSinglePageIsPageZeroAndActive)
{
    CPageSet set;
    // The page body sits directly under the root with no Pages element. The Active=7 in the header
    // fits no page of such a document and must not be carried over, so the active index is 0.
    ASSERT_TRUE(LoadSet(set, Document("Version=\"100\" Active=\"7\"", kPage)));
    ASSERT_NE(nullptr, set.GetActivePage());
    EXPECT_EQ(0, set.GetActive());
    EXPECT_EQ(4, set.GetActivePage()->GetActiveItem(0)->GetMode());
}

TEST_F(PageSetTest, WithCheckSanityOffAnUncheckedDocumentOpens)
{
    ZulResetAppPaths();
    // The file has to exist before ReadAppIniSettings runs, and the application object has to be
    // made before the context is asked for the setting.
    std::ofstream(std::string(getenv("ZUL_HOME")) + "/mu.ini") << "[App]\nCheckSanity=0\n";
    const auto app = zultest::MakeApp();
    zultest::ReadAppIniSettings();
    // Stops here if the setting did not arrive, so that the load below is known to run with the
    // check off.
    ASSERT_EQ(0, GetAppContext()->GetCheckSanity());
    CPageSet set;
    // With a wrong sum, the header test sees the same version 109 document refused; only the
    // setting makes it open here.
    EXPECT_TRUE(LoadSet(set, Document("Version=\"109\" PageNo=\"1\"", Pages({0}), "beef")));
}

TEST_F(PageSetTest, SavingWritesTheHeaderAndAChecksumThatLoadsBack)
{
    CPageSet set;
    // The input is version 102 without a checksum, while the save below is version 109 with one:
    // saving writes the current form, not the one that was read.
    ASSERT_TRUE(LoadSet(set, Document("Version=\"102\" PageNo=\"2\" Active=\"1\" Lock=\"1\" RotateTimer=\"5\"",
                                 Pages({0, 1}))));
    BOOL bSaved = FALSE;
    CString strFirst = SaveSet(set, &bSaved);
    ASSERT_TRUE(bSaved);
    // The saved form, pinned.
    const std::string page = "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\" Zoom=\"0\" Inherit=\"0\" "
                             "ShowCrossLine=\"1\"/><PageRule/><Pane Index=\"0\" ModeNo=\"1\" Active=\"0\" "
                             "RotateTime=\"3\"><Modes Index=\"0\"><Param Rect=\"0,0,1000,1000\" Mode=\"4\" "
                             "SyncID=\"-1\"/><Mode Index=\"4\" Init=\"1\" Font=\"12\"/></Modes></Pane>"
                             "<SymbolList Index=\"0\"/><TitleList Index=\"0\"/>";
    // The comparison is byte for byte, so attribute order counts. The checksum is part of the
    // literal: a change to what is saved or to how the sum is computed shows up here and has to be
    // made knowingly.
    const std::string golden = "<Page Version=\"109\" PageNo=\"2\" Active=\"1\" Lock=\"1\" RotateTimer=\"5\" "
                               "CheckSum=\"5f0b743f\"><Pages Index=\"0\">"
        + page
        + "</Pages><Pages Index=\"1\">" + page + "</Pages></Page>";
    EXPECT_EQ(golden, std::string(strFirst));

    CPageSet reloaded;
    ASSERT_TRUE(LoadSet(reloaded, std::string(strFirst)));
    EXPECT_EQ(strFirst, SaveSet(reloaded));
    // Saving the first set again shows that a save does not alter the set, and the copy below
    // shows that the copy constructor loses nothing that is saved.
    EXPECT_EQ(strFirst, SaveSet(set));
    CPageSet copy(reloaded);
    EXPECT_EQ(strFirst, SaveSet(copy));
}

TEST_F(PageSetTest, ASystemSaveDatesTheFileAndLeavesTheListsOut)
{
    CPageSet set;
    ASSERT_TRUE(LoadSet(set, Document("Version=\"102\" PageNo=\"1\" Active=\"0\"", Pages({0}))));
    set.SetSystemSave(TRUE);
    std::string saved = static_cast<LPCTSTR>(SaveSet(set));
    CString strDate;
    CTime now = CTime::GetCurrentTime();
    // Month and day are not padded with zeros: the fifth day of the third month ends the text in
    // 35, not 0305. The expected string has to be built the same way.
    strDate.Format("FileDate=\"%d%d%d\"", now.GetYear(), now.GetMonth(), now.GetDay());
    EXPECT_NE(std::string::npos, saved.find(strDate)) << saved;
    // An ordinary save of this same page does write a SymbolList, so its absence comes from the
    // system save.
    EXPECT_EQ(std::string::npos, saved.find("SymbolList"));
}

TEST_F(PageSetTest, TheSixtyFifthPaneItemIsRefusedWithAMessage)
{
    static const MU_WINDOW_CALLS s_calls = {BoxThroughUser, NULL, NULL};
    // Sends the message boxes of the mu code through BoxThroughUser. The table is reset at the end
    // of the test so that later tests do not inherit it.
    muSetWindowCalls(&s_calls);
    std::string text;
    int boxes = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        ++boxes;
        text = request.text;
        *result = IDOK;
        return true;
    });
    CPageSet set;
    // Two full pages reach the limit for the whole set. The 63 items left after one removal imply
    // 32 to a page: 2 * 32 - 1 = 63.
    for (int nPage = 0; nPage < 2; nPage++) {
        auto* pPage = new CPageLayout;
        for (int i = 0; i < PAGE_MAX_PANES; i++)
            pPage->InsertPane(-1, new CPaneItem);
        // The test never deletes the pages or pane items it creates; they are handed over with the
        // insert calls.
        set.InsertPage(-1, pPage);
    }
    set.GetPage(1)->RemoveTab(0);
    EXPECT_EQ(63, set.GetPaneItemCount());
    // TRUE means that the limit would be exceeded. 63 + 1 = 64 still fits and must show no box; 63
    // + 2 = 65 does not, and shows exactly one.
    EXPECT_FALSE(set.CheckPaneItemLimit(1));
    EXPECT_EQ(0, boxes);
    EXPECT_TRUE(set.CheckPaneItemLimit(2));
    EXPECT_EQ(1, boxes);
    EXPECT_NE(std::string::npos, text.find("64")) << text;
    muSetWindowCalls(NULL);
}

TEST_F(PageSetTest, PagesInsertAfterThePositionGiven)
{
    CPageSet set;
    auto* pFirst = new CPageLayout;
    auto* pSecond = new CPageLayout;
    auto* pBetween = new CPageLayout;
    pBetween->SetName("between");
    EXPECT_FALSE(set.InsertPage(-1, NULL));
    set.InsertPage(-1, pFirst);
    set.InsertPage(-1, pSecond);
    // A position of -1 appends, and any other names the page to insert after. Inserting after 0
    // turns first, second into first, between, second, so the new page is at index 1.
    set.InsertPage(0, pBetween);
    EXPECT_EQ(3, set.GetPageNo());
    EXPECT_EQ(pBetween, set.GetPage(1));
    EXPECT_TRUE(set.HasPageNamed("between"));
    // Page names are compared with regard to case.
    EXPECT_FALSE(set.HasPageNamed("Between"));
    // A name alone does not make a page count as filled: one of the three has a name and none has
    // a pane.
    EXPECT_TRUE(set.AreAllPagesBlank());
    EXPECT_TRUE(set.RemovePage(1));
    EXPECT_FALSE(set.RemovePage(2));
    // RemovePage closes the gap but leaves the number reported by GetPageNo at 3, so a caller
    // walking up to that number has to expect NULL at the end. Index 2 is empty now, which is why
    // the second removal fails.
    EXPECT_EQ(3, set.GetPageNo());
    EXPECT_EQ(NULL, set.GetPage(2));
}

TEST_F(PageSetTest, EverySystemPageTheConfigurationNamesIsShippedAndOpens)
{
    const std::string container = ZulFindInstallFile("muCommon.dll");
    ASSERT_FALSE(container.empty()) << "the build packs the system pages into share/muCommon.dll";
    zultest::CTempFolder data;
    // Works on a copy in a temporary folder, under the file name the resource code looks for.
    std::filesystem::copy_file(container, data.File(MURC_CONTAINER_FILENAME));
    muRCSetPath(ZulWindowsPath(data.Path()));
    // The result of this first call is not checked. Only the call after muCopyDllInfoToDB has to
    // succeed, since the pages are loaded through it.
    muRCFileInit("TW");
    ASSERT_TRUE(muCopyDllInfoToDB());
    ASSERT_TRUE(muRCFileInit("TW"));

    const std::string config = zultest::ReadAll(ZulFindInstallFile("ZULKOR.XML"));
    std::set<std::string> names;
    const std::string prefix = "page://[ZUL.RCFILE]\\";
    // Collects the name after each prefix, up to a question mark or the closing quote, so EtfQuote
    // followed by parameters gives EtfQuote. The set folds pages that are referred to more than
    // once.
    for (size_t at = config.find(prefix); at != std::string::npos; at = config.find(prefix, at + 1)) {
        const size_t start = at + prefix.size();
        names.insert(config.substr(start, config.find_first_of("?\"", start) - start));
    }
    // Pins the number of distinct names, which also keeps the loop below from passing on an empty
    // set. Adding a page to the configuration means raising it.
    EXPECT_EQ(names.size(), 15u);
    for (const std::string& name : names) {
        CMemFile file;
        ASSERT_TRUE(muRcLoadFile(name.c_str(), file)) << name;
        const auto nLength = static_cast<size_t>(file.GetLength());
        std::string text(nLength, '\0');
        // The whole file is wanted, so the read must not depend on where loading left the
        // position.
        file.SeekToBegin();
        file.Read(text.data(), static_cast<UINT>(nLength));
        CPageSet set;
        // Loaded as system pages, which open even when their checksum is missing or wrong.
        ASSERT_TRUE(LoadSet(set, text, TRUE)) << name;
        EXPECT_TRUE(set.IsSystemPage()) << name;
        ASSERT_GT(set.GetPageCount(), 0) << name;
        // Tabs are shown exactly when there is more than one page to choose from.
        EXPECT_EQ(set.IsShowTab(), set.GetPageCount() > 1) << name;
        for (int i = 0; i < set.GetPageCount(); ++i) {
            CPageLayout* pPage = set.GetPage(i);
            ASSERT_NE(pPage, nullptr) << name;
            EXPECT_FALSE(pPage->GetName().IsEmpty()) << name;
            // The panes tile the page without overlapping, as the split window needs.
            CArea area;
            // The page size and the number of panes are set before the rectangles, and validity is
            // asked for only once every pane has its rectangle.
            area.SetSize(pPage->GetSize());
            area.SetPaneCount(pPage->GetPaneNo());
            for (int j = 0; j < pPage->GetPaneNo(); ++j)
                area.SetPaneRect(j, pPage->GetActiveItem(j)->GetRect());
            EXPECT_TRUE(area.IsValid()) << name << " page " << i;
            // The active tab of the active pane must have a mode other than 0.
            EXPECT_NE(pPage->GetActiveItem(pPage->GetActive())->GetMode(), 0) << name;
        }
        // The ETF page opened from its menu entry, without a symbol, shows an ETF.
        if (name == "EtfQuote") {
            // The raw text is searched, not the loaded page, so SymbolID has to follow Init
            // directly in the shipped file.
            for (const char* pszMode : {"<Mode Index=\"1\" Init=\"1\" SymbolID=\"0050.TW\"",
                     "<Mode Index=\"10\" Init=\"1\" SymbolID=\"0050.TW\""})
                EXPECT_NE(text.find(pszMode), std::string::npos) << pszMode;
        }
    }
}

// The home page as a save before its panes' class was renamed wrote it: it
// saves as it came, and what it saves opens and saves again byte for byte.
TEST_F(PageSetTest, AShippedPageSavesByteForByteAsItCame)
{
    const std::string golden =
        "<Page Version=\"109\" FileDate=\"20261220\" PageNo=\"1\" Active=\"0\" System=\"1\" SyncSymbol=\"1\" "
        "RotateTimer=\"3\">"
        "<Pages Index=\"0\">"
        "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"3\" Zoom=\"0\" Inherit=\"1\" Name=\"看盤\" "
        "ShowCrossLine=\"1\"/>"
        "<PageRule/><Pane Index=\"0\" ModeNo=\"1\" Active=\"0\" RotateTime=\"3\"><Modes Index=\"0\">"
        "<Param Rect=\"1,1,499,999\" Mode=\"4\" SyncID=\"1\"/>"
        "<Mode Index=\"4\" Init=\"1\" ListID=\"2:TWSE,TW50\" ActiveSymbolID=\"2330.TW\" ShowTitle=\"1\" "
        "LockSymbol=\"0\" Column=\"1\" CycleMode=\"0\" SortColumn=\"-1\" Ascending=\"0\" CycleTime=\"3\"/>"
        "</Modes></Pane><Pane Index=\"1\" ModeNo=\"1\" Active=\"0\" RotateTime=\"3\"><Modes Index=\"0\">"
        "<Param Rect=\"501,1,999,499\" Mode=\"1\" SyncID=\"1\"/>"
        "<Mode Index=\"1\" Init=\"1\" SymbolID=\"2330.TW\" LockSymbol=\"0\" ShowTitle=\"1\" Layout=\"4\" "
        "Subchart=\"3\" ShowTab=\"1\" Chart=\"1\" YScale=\"1\" Percent=\"5\" YScaleL=\"0\" YScaleU=\"0\" "
        "YLabel=\"1\" LineColor=\"1\" ShowBenchmark=\"0\" Volume=\"2\" VolumeScale=\"1\" ShowInd=\"0\" Ind=\"0\" "
        "RotatePaneID=\"3,18,19,22,36\"/>"
        "</Modes></Pane><Pane Index=\"2\" ModeNo=\"1\" Active=\"0\" RotateTime=\"3\"><Modes Index=\"0\">"
        "<Param Rect=\"501,501,999,999\" Mode=\"10\" SyncID=\"1\"/>"
        "<Mode Index=\"10\" Init=\"1\" SymbolID=\"2330.TW\"/></Modes></Pane>"
        "<SymbolList Index=\"0\"/><SymbolList Index=\"1\"/><SymbolList Index=\"2\"/>"
        "<TitleList Index=\"0\"/><TitleList Index=\"1\"/><TitleList Index=\"2\"/></Pages></Page>";
    CPageSet set;
    // The header is version 109 without a checksum, which opens only as a system page.
    ASSERT_TRUE(LoadSet(set, golden, TRUE));
    // Loading as a system page does not by itself switch on the system save: the symbol and title
    // lists are still written here, whereas SetSystemSave(TRUE) leaves them out.
    const std::string saved(SaveSet(set));
    // The header takes the checksum the save computes; the pages, their
    // panes and lists stay as they came.
    const auto pages = [](const std::string& xml) {
        // A missing start is clamped to the end of the text, so that text without a complete Pages
        // element gives an empty string instead of an out-of-range substr. The final closing tag
        // is not part of the result.
        const size_t nFirst = std::min(xml.find("<Pages "), xml.size());
        const size_t nEnd = xml.rfind("</Pages>");
        return nEnd == std::string::npos || nEnd < nFirst ? std::string() : xml.substr(nFirst, nEnd - nFirst);
    };
    // Two empty strings would compare equal below, so the cut must be shown to find something.
    EXPECT_FALSE(pages(golden).empty());
    EXPECT_EQ(pages(golden), pages(saved));
    CPageSet reloaded;
    ASSERT_TRUE(LoadSet(reloaded, saved, TRUE));
    // The first save already has its checksum and header settled, so here the whole text can be
    // compared, not just the pages.
    EXPECT_EQ(saved, std::string(SaveSet(reloaded)));
}
