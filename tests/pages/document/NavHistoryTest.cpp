/*
 * Drives a page history through a fake document that plays the slot window. Show sets an address
 * and title and records them. A step makes the history call OpenPageDocument on the fake, which
 * notes the request, may refuse it, and otherwise shows the page through Show, so the history is
 * entered again in the middle of its own step. The tests then compare the count, the current index
 * and the records, and look at what the fake was asked to save and open.
 */
#include "pages/document/NavHistory.h"

#include "base/AppPaths.h"
#include "pages/document/NavDocument.h"
#include "pages/document/NavRecord.h"
#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

CPageUrl Url(const CString& strText)
{
    CPageUrl url;
    url.Parse(strText);
    return url;
}

CString PageName(int i)
{
    CString strText;
    strText.Format("page://P%d", i);
    return strText;
}

// A document whose main window opens every address in it, as a slot re-used
// by the history does, and records it from its open path.
class CFakeDoc : public INavDocument {
public:
    // The history keeps at most 100 records and gives at most 10 of them in a back list; the tests
    // below count on both limits.
    CFakeDoc() { m_history.Init(this, 100, 10); }

    CPageUrl GetPageUrl() const override { return m_url; }
    void SetPageUrl(const CPageUrl& url) override { m_url = url; }
    CString GetDocumentTitle() const override { return m_strTitle; }
    void SetDocumentTitle(LPCTSTR pszTitle) override { m_strTitle = pszTitle; }
    BOOL IsHelpPage() const override { return m_bHelp; }
    int GetDocType() const override { return m_nDocType; }
    int GetModifiedLevel() const override { return m_nLevel; }
    void SetModifiedLevel(int nLevel, BOOL, BOOL) override { m_nLevel = nLevel; }
    BOOL SaveCopyAs(LPCTSTR pszName) override
    {
        // The name is noted even when the save is set to fail.
        m_saved.push_back(pszName);
        return m_bSaves;
    }
    BOOL AddToHistory() override { return m_history.UpdateCurrent(this); }
    BOOL GetContentStateText(CString& strState) override
    {
        strState = m_strState;
        return !m_strState.IsEmpty();
    }
    int GetContentRateSymbol(CString& strSymbolID) override
    {
        strSymbolID = m_strRateSymbol;
        return m_nRateAnswer;
    }
    BOOL GetFollowedSymbol(CString& strSymbolID) override
    {
        strSymbolID = m_strFollowed;
        return !m_strFollowed.IsEmpty();
    }
    INavDocument* GetActivePageDocument() override { return this; }
    INavDocument* OpenPageDocument(LPCTSTR pszUrl, int nFlags) override
    {
        // Noted before the refusal check, so a refused address is listed too.
        m_opened.push_back(pszUrl);
        EXPECT_EQ(NAVHISTORY_OPEN_FLAGS, nFlags);
        // The match is on the exact text, case included.
        if (m_failing.count(pszUrl) != 0)
            return NULL;
        // A test can have the page come back under another spelling through m_strReopenAs. The
        // title given here is a dummy, so a different title found after a step must have been put
        // back by the history.
        Show(m_strReopenAs.IsEmpty() ? CString(pszUrl) : m_strReopenAs, m_strReopenedTitle);
        return this;
    }

    // The document shows an address and records it.
    void Show(const CString& strUrl, const CString& strTitle = "")
    {
        // Address and title have to be in place before Record, which is handed only the document
        // and takes both from it.
        m_url = Url(strUrl);
        m_strTitle = strTitle;
        m_history.Record(this);
    }

    CNavHistory m_history;
    CPageUrl m_url;
    CString m_strTitle;
    CString m_strReopenedTitle = "reopened";
    CString m_strReopenAs;
    BOOL m_bHelp = FALSE;
    int m_nDocType = 0;
    int m_nLevel = 0;
    BOOL m_bSaves = TRUE;
    CString m_strState;
    CString m_strRateSymbol;
    // The default is neither TRUE nor FALSE; the rate test sets one of these two.
    int m_nRateAnswer = -1;
    CString m_strFollowed;
    std::set<std::string> m_failing;
    std::vector<std::string> m_saved;
    std::vector<std::string> m_opened;
};

class NavHistoryTest : public zultest::CProgramFolderTest {
protected:
    static void SetUpTestSuite()
    {
        CProgramFolderTest::SetUpTestSuite();
        // The paths are initialised before the config folder is asked for and created.
        GetAppPaths()->Init(NULL);
        ::CreateDirectory(GetAppPaths()->GetConfigFolder(), NULL);
    }
};

} // namespace

TEST_F(NavHistoryTest, TheHundredAndFirstPageEvictsTheOldest)
{
    CFakeDoc doc;
    // The loop shows 101 pages for 100 places, so P0 falls out, P1 becomes the oldest and P100
    // sits at index 99.
    for (int i = 0; i <= 100; i++)
        doc.Show(PageName(i));
    EXPECT_EQ(100, doc.m_history.GetCount());
    EXPECT_EQ(99, doc.m_history.GetCurrentIndex());
    EXPECT_STREQ(PageName(100), doc.m_history.GetCurrent()->GetUrl().GetUrl());
    CPtrArray back;
    // The list holds the records just before the current one, oldest first: indexes 89 to 98,
    // which are P90 to P99.
    ASSERT_EQ(10, doc.m_history.GetBackList(back));
    EXPECT_STREQ(PageName(90), static_cast<CNavRecord*>(back[0])->GetUrl().GetUrl());
    // Removing a record below the current one moves the current index down with it, from 99 to 98,
    // so it still means P100.
    EXPECT_TRUE(doc.m_history.RemoveAt(0));
    EXPECT_EQ(99, doc.m_history.GetCount());
    EXPECT_EQ(98, doc.m_history.GetCurrentIndex());
}

TEST_F(NavHistoryTest, ANewPageAfterStepsBackDropsTheForwardRecords)
{
    CFakeDoc doc;
    for (int i = 0; i < 5; i++)
        doc.Show(PageName(i), PageName(i).Mid(7));
    ASSERT_TRUE(doc.m_history.GoBack());
    ASSERT_TRUE(doc.m_history.GoBack());
    // Steps only move the index, here from 4 to 2; the records ahead stay until a new page is
    // shown.
    EXPECT_EQ(5, doc.m_history.GetCount());
    EXPECT_EQ(2, doc.m_history.GetCurrentIndex());
    // The reopened document takes the record's title back.
    EXPECT_STREQ("P2", doc.m_strTitle);
    // P3 and P4 are dropped and the new page is added after P2: 5 - 2 + 1 = 4.
    doc.Show("page://New");
    EXPECT_FALSE(doc.m_history.CanGoForward());
    EXPECT_EQ(4, doc.m_history.GetCount());
}

TEST_F(NavHistoryTest, AStepThatCannotOpenRemovesItsRecord)
{
    const struct {
        int delta;
        int index;
        const char* current;
    } cases[] = {
        {-1, 2, "page://P3"},
        {-3, 2, "page://P3"},
        {1, 3, "page://P3"},
    };
    // One step back from P4 leaves P3 current at index 3, and the page delta places away is made
    // to refuse. The failed step removes that record and stays on P3. Losing P2 or P0 shifts the
    // index down to 2, while losing P4, which lies ahead, leaves it at 3.
    for (const auto& c : cases) {
        CFakeDoc doc;
        for (int i = 0; i < 5; i++)
            doc.Show(PageName(i));
        ASSERT_TRUE(doc.m_history.GoBack());
        doc.m_failing.insert(static_cast<LPCTSTR>(PageName(3 + c.delta)));
        EXPECT_FALSE(doc.m_history.Step(c.delta)) << c.delta;
        EXPECT_EQ(4, doc.m_history.GetCount()) << c.delta;
        EXPECT_EQ(c.index, doc.m_history.GetCurrentIndex()) << c.delta;
        EXPECT_STREQ(c.current, doc.m_history.GetCurrent()->GetUrl().GetUrl()) << c.delta;
    }
}

TEST_F(NavHistoryTest, TheBackMenuShowsTenNewestFirstAndStepsByItsPlace)
{
    CFakeDoc doc;
    for (int i = 0; i <= 30; i++)
        doc.Show(PageName(i), i == 29 ? "R&D" : "");
    CPtrArray back;
    ASSERT_EQ(10, doc.m_history.GetBackList(back));
    // The menu runs from the end of the list: 6301 is the newest.
    EXPECT_STREQ("R&&D", CNavHistory::GetMenuText(static_cast<CNavRecord*>(back[9])));
    // A record without a title shows its address. In the title above the ampersand is doubled,
    // because a menu takes a single one as the mark of an access key.
    EXPECT_STREQ("page://P28", CNavHistory::GetMenuText(static_cast<CNavRecord*>(back[8])));
    // The step is 6300 minus the command, so 6303 gives -3 and leads from P30 to P27.
    const int nCommand = 6303;
    ASSERT_TRUE(doc.m_history.CanStep(6300 - nCommand));
    ASSERT_TRUE(doc.m_history.Step(6300 - nCommand));
    EXPECT_STREQ("page://P27", doc.m_history.GetCurrent()->GetUrl().GetUrl());
    CPtrArray forward;
    // P28, P29 and P30 now lie ahead, and all 31 records are kept.
    EXPECT_EQ(3, doc.m_history.GetForwardList(forward));
    EXPECT_EQ(31, doc.m_history.GetCount());
}

TEST_F(NavHistoryTest, AnAddressDifferingByHelpMarkOrCaseIsStillTheStepTarget)
{
    CFakeDoc doc;
    doc.Show("page://Help");
    doc.Show("page://B");
    // The page comes back in other case and with a help mark. It must still count as the target:
    // no third record appears, and the document gets the record's own spelling back.
    doc.m_strReopenAs = "PAGE://HELP;KWHELP";
    ASSERT_TRUE(doc.m_history.GoBack());
    EXPECT_EQ(2, doc.m_history.GetCount());
    EXPECT_EQ(0, doc.m_history.GetCurrentIndex());
    EXPECT_STREQ("page://Help", doc.m_url.GetUrl());
    EXPECT_TRUE(doc.m_history.IsCurrentPage(&doc));

    CFakeDoc help;
    help.m_bHelp = TRUE;
    help.Show("page://H");
    help.Show("page://H;KWHELP");
    EXPECT_STREQ("page://H;KWHELP", help.m_history.GetCurrent()->GetUrl().GetUrl());
    CPtrArray back;
    ASSERT_EQ(1, help.m_history.GetBackList(back));
    EXPECT_STREQ("page://H;KWHELP", static_cast<CNavRecord*>(back[0])->GetUrl().GetUrl());
}

TEST_F(NavHistoryTest, APageLeftIsSavedAndReopenedFromItsState)
{
    CFakeDoc doc;
    doc.Show("page://A", "A");
    doc.m_nLevel = 2;
    ASSERT_TRUE(doc.m_history.SaveState(&doc));
    CNavRecord* pRecord = doc.m_history.GetCurrent();
    ASSERT_EQ(1u, doc.m_saved.size());
    EXPECT_STREQ(doc.m_saved[0].c_str(), pRecord->GetStateName());
    EXPECT_EQ(2, pRecord->GetModifiedLevel());
    EXPECT_STREQ("page://A", doc.m_url.GetUrl());
    // Saving the same record again uses the state name it already has.
    ASSERT_TRUE(doc.m_history.SaveState(&doc));
    EXPECT_EQ(doc.m_saved[0], doc.m_saved[1]);

    doc.Show("page://B");
    // Set to 0 so that the 2 found after the step can only come from the record of A.
    doc.m_nLevel = 0;
    ASSERT_TRUE(doc.m_history.GoBack());
    EXPECT_EQ("page://" + doc.m_saved[0], doc.m_opened.back());
    EXPECT_EQ(2, doc.m_nLevel);
    EXPECT_STREQ("A", doc.m_strTitle);
    EXPECT_STREQ("page://A", doc.m_url.GetUrl());

    CFakeDoc failing;
    failing.m_bSaves = FALSE;
    failing.Show("page://C");
    // A failed save is reported and leaves the record without a state name.
    EXPECT_FALSE(failing.m_history.SaveState(&failing));
    EXPECT_TRUE(failing.m_history.GetCurrent()->GetStateName().IsEmpty());
}

TEST_F(NavHistoryTest, AFollowingWindowReopensTheStateWithItsSymbol)
{
    CFakeDoc doc;
    doc.Show("page://A");
    ASSERT_TRUE(doc.m_history.SaveState(&doc));
    CString strState = doc.m_history.GetCurrent()->GetStateName();
    doc.Show("http-F10://x");
    // The symbol is set after A was saved and left, so the step has to ask for it at the time of
    // reopening and add it as the query.
    doc.m_strFollowed = "2330";
    ASSERT_TRUE(doc.m_history.GoBack());
    CString strExpected;
    strExpected.Format("Page://%s?2330", (LPCTSTR)strState);
    EXPECT_STREQ(strExpected, doc.m_opened.back().c_str());
}

TEST_F(NavHistoryTest, ARateModuleChangesOnlyTheQueryOfItsAddress)
{
    const struct {
        const char* url;
        const char* symbol;
        int answer;
        const char* after;
    } cases[] = {
        {"module://20?20", "2330", TRUE, "module://20?2330"},
        {"module://20", "2330", TRUE, "module://20?2330"},
        {"module://20?20", "", TRUE, "module://20?20"},
        {"module://20?20", "2330", FALSE, "module://20?20"},
    };
    // SaveState asks the document for its symbol. Only TRUE with a symbol that is not empty
    // changes the address: ?20 becomes ?2330, and a missing query is added. Document and record
    // both get the new address, and no record is added.
    for (const auto& c : cases) {
        CFakeDoc doc;
        doc.Show(c.url);
        doc.m_strRateSymbol = c.symbol;
        doc.m_nRateAnswer = c.answer;
        EXPECT_TRUE(doc.m_history.SaveState(&doc));
        EXPECT_STREQ(c.after, doc.m_url.GetUrl()) << c.url;
        EXPECT_STREQ(c.after, doc.m_history.GetCurrent()->GetUrl().GetUrl()) << c.url;
        EXPECT_EQ(1, doc.m_history.GetCount());
    }
    CFakeDoc module;
    module.Show("module://7?1");
    // A module's state text is kept as the extra part of the address, in the record as well as in
    // the document, and no copy is saved under a name.
    module.m_strState = "state";
    EXPECT_TRUE(module.m_history.SaveState(&module));
    EXPECT_STREQ("state", module.m_history.GetActiveRecord()->GetUrl().GetExtra());
    EXPECT_STREQ("state", module.m_url.GetExtra());
    EXPECT_TRUE(module.m_saved.empty());
}
