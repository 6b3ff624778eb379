// The report pages as one family over modules 8 to 13: each kind's title,
// stored names and query-server page; the next page of the trade menu's
// list; the layout entry 7122 only where the report has layouts; the page
// keys; and Escape, which logs a page out and then leaves for the trade
// module page with the query account forgotten.
#include "base/AppPaths.h"
#include "trade/reports/ReportFXOPTOI.h"
#include "trade/reports/ReportFinanceQueryView.h"
#include "trade/reports/ReportMatchViewFX.h"
#include "trade/reports/ReportStoreQueryView.h"
#include "trade/reports/ReportTransQuery.h"
#include "trade/reports/ReportView.h"

#include "pages/ZULXML.h"
#include "platform/kernel/AppPaths.h"
#include "tests/trade/reports/ReportPageFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Exercises the behaviour the report views share through CReportViewBase, mostly by way of a base
// pointer. The static lookups by module number are tested without a window; the rest opens real
// pages in the main frame and drives them with commands, keys and the login message. The login
// flag, the query account and the tick pane switch live in the frame, not in a page, so the tests
// change and read them there. The probe records what a page's command-update handler decides about
// a menu entry.
class CEnableProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override { m_nEnabled = bOn ? 1 : 0; }
    // The start value -1 means Enable was not called, which matches neither expected result.
    int m_nEnabled = -1;
};

// The pages start logged out here, with an account and a key stored; a test that needs the login
// sets the flag itself.
class ReportViewFamilyTest : public CReportPageFixture {
protected:
    void SetUp() override
    {
        CReportPageFixture::SetUp();
        m_pFrame->SetQueryAccount("0012345", "pw");
    }
    CReportViewBase* Open(CRuntimeClass* pClass) { return OpenPage<CReportViewBase>(pClass); }
};

} // namespace

TEST(ReportKindTest, EachModuleKeepsItsOwnNames)
{
    // The names are compared exactly. Module 12 uses FontSizeFXPOTOI beside FieldIDFXOPTOI, so
    // neither spelling can be adapted to the other without failing here, and a size stored under a
    // renamed key would no longer be found.
    const struct {
        int nModule;
        UINT nTitleID;
        const char* pszFont;
        const char* pszField;
        int nPage;
    } cases[] = {
        { 8, 42160, "FontSizeStkMatch", "FieldIDStkMatch", 981 },
        { 9, 42161, "FontSizeStkStore", "FieldIDStkStore", 983 },
        { 10, 42162, "FontSizeStkFin", "FieldIDStkFin", 985 },
        { 11, 42165, "FontSizeFXMatch", "FieldIDFXMatch", 891 },
        { 12, 42166, "FontSizeFXPOTOI", "FieldIDFXOPTOI", 893 },
        { 13, 42167, "FontSizeTrans", "FieldIDTrans", 895 },
    };
    for (const auto& c : cases) {
        const CReportViewBase::CReportKind* pKind = CReportViewBase::FindReportKind(c.nModule);
        ASSERT_NE(pKind, nullptr) << c.nModule;
        EXPECT_EQ(pKind->nTitleID, c.nTitleID);
        EXPECT_STREQ(pKind->pszFontSizeKey, c.pszFont);
        EXPECT_STREQ(pKind->pszFieldIDKey, c.pszField);
        EXPECT_EQ(pKind->nVexPage, c.nPage);
    }
    // The modules just outside the range give NULL, so a caller with an unchecked module number
    // must test the result.
    EXPECT_EQ(CReportViewBase::FindReportKind(7), nullptr);
    EXPECT_EQ(CReportViewBase::FindReportKind(14), nullptr);
}

TEST(ReportKindTest, PlusStepsThroughTheMenusReportPages)
{
    const std::vector<int> all = { 8, 9, 10, 11, 12, 13 };
    // The step follows the list, not the numbers: from 10 in { 8, 10, 12 } it goes to 12, and from
    // the last entry, 13, back to 8. A module that is not in the list, or an empty list, gives the
    // current module back, so the page stays.
    const struct {
        std::vector<int> modules;
        int nCurrent;
        int nNext;
    } cases[] = {
        { all, 8, 9 },
        { all, 13, 8 },
        { all, 7, 7 },
        { { 8, 10, 12 }, 10, 12 },
        { { 8, 10, 12 }, 11, 11 },
        { {}, 9, 9 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CReportViewBase::NextReportModule(c.modules, c.nCurrent), c.nNext) << c.nCurrent;
}

TEST(ReportPageClassTest, EveryReportModuleHasItsView)
{
    // The views are looked up by the text of their class name, so renaming one compiles but fails
    // here. The base class matters because OpenPage casts the new object without checking it.
    for (const char* pszName : { "CReportView", "CReportStoreQueryView", "CReportFinanceQueryView", "CReportMatchViewFX",
             "CReportFXOPTOI", "CReportTransQuery" }) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(pszName);
        ASSERT_NE(pClass, nullptr) << pszName;
        EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CReportViewBase))) << pszName;
    }
}

TEST_F(ReportViewFamilyTest, TheShippedTradeMenuListsTheReportPagesOnly)
{
    // The shipped configuration under the name this program reads.
    CString strName = GetProgramBaseName() + ".XML";
    // The copy must have the upper-case name, since a file system that tells case apart would not
    // find it otherwise.
    strName.MakeUpper();
    const std::string strConfig = ZulWritableRoot() + "/" + strName.GetString();
    // Overwriting lets the test run again when an earlier run ended before it removed its copy.
    std::filesystem::copy_file(
        ZulShareFolder() + "/ZULKOR.XML", strConfig, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(GetZULXML()->Load());
    CReportViewBase* pView = Open(RUNTIME_CLASS(CReportView));
    ASSERT_NE(pView, nullptr);
    const std::vector<int> modules = pView->GetTradeMenuReportModules();
    EXPECT_EQ(modules, (std::vector<int> { 8, 9, 10, 11, 12, 13 })) << "the module page's other entries take no turn";
    pView->DestroyWindow();
    // The configuration object is shared, so it is released, and the copy removed, before other
    // tests run.
    GetZULXML()->Release();
    std::filesystem::remove(strConfig);
}

TEST_F(ReportViewFamilyTest, OnlyTheMatchAndOpenInterestPagesSwitchLayouts)
{
    const struct {
        CRuntimeClass* pClass;
        int nModule;
    } pages[] = {
        { RUNTIME_CLASS(CReportView), 8 },
        { RUNTIME_CLASS(CReportStoreQueryView), 9 },
        { RUNTIME_CLASS(CReportFinanceQueryView), 10 },
        { RUNTIME_CLASS(CReportMatchViewFX), 11 },
        { RUNTIME_CLASS(CReportFXOPTOI), 12 },
        { RUNTIME_CLASS(CReportTransQuery), 13 },
    };
    for (const auto& page : pages) {
        CReportViewBase* pView = Open(page.pClass);
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->GetReportModule(), page.nModule);
        CString strTitle;
        strTitle.LoadString(CReportViewBase::FindReportKind(page.nModule)->nTitleID);
        EXPECT_EQ(pView->GetReportTitle(), strTitle);
        for (BOOL bLoggedIn : { FALSE, TRUE }) {
            m_pFrame->SetQueryLoggedIn(bLoggedIn);
            CEnableProbe probe;
            // The ID must be set before DoUpdate, which uses it to find the page's handler.
            probe.m_nID = ID_REPORT_BAR_LAYOUT;
            // FALSE stops DoUpdate from disabling the entry by itself when no handler exists. The
            // 0 expected of a page without layouts must therefore come from a handler that calls
            // Enable(FALSE).
            probe.DoUpdate(pView, FALSE);
            // The whole condition before the '?' selects the value: module 8 gives 0 logged out
            // and 1 logged in, while module 9 gives 0 both times.
            EXPECT_EQ(probe.m_nEnabled, bLoggedIn && (page.nModule == 8 || page.nModule == 12) ? 1 : 0) << page.nModule;
        }
        // The flag belongs to the frame and would otherwise still be set when the next page opens.
        m_pFrame->SetQueryLoggedIn(FALSE);
        pView->DestroyWindow();
    }
}

TEST_F(ReportViewFamilyTest, KeysAndEscapeLogOutAndLeave)
{
    auto* pView = static_cast<CReportFinanceQueryView*>(Open(RUNTIME_CLASS(CReportFinanceQueryView)));
    ASSERT_NE(pView, nullptr);
    m_pFrame->SetQueryLoggedIn(TRUE);
    pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    EXPECT_TRUE(pView->GetRightTickWnd().IsWindowVisible()) << "the report over the two tick windows";
    CRect rcReport;
    pView->GetReportWnd().GetWindowRect(rcReport);
    pView->ScreenToClient(rcReport);
    // The page is 800 by 600, OpenPage's default, and with the tick pane shown the report gets the
    // upper half.
    EXPECT_EQ(rcReport, CRect(0, 0, 800, 300));
    // The message is handed straight to PreTranslateMessage, so no message loop or focus is
    // needed. TRUE means the page consumed the key.
    MSG slash { pView->GetSafeHwnd(), WM_CHAR, '/', 0, 0, {} };
    EXPECT_TRUE(pView->PreTranslateMessage(&slash));
    EXPECT_FALSE(m_pFrame->IsTickPaneShown()) << "for every report page of the window";
    EXPECT_FALSE(pView->GetRightTickWnd().IsWindowVisible());
    // The same key works as a switch, so the second press brings the pane back.
    EXPECT_TRUE(pView->PreTranslateMessage(&slash));
    EXPECT_TRUE(m_pFrame->IsTickPaneShown());

    // Escape acts on the current state: the first press only ends the login and shows the panel,
    // and the second, now at the panel, leaves the page.
    EXPECT_TRUE(pView->HandleKey(VK_ESCAPE));
    EXPECT_FALSE(m_pFrame->IsQueryLoggedIn()) << "a logged-in page logs out first";
    EXPECT_TRUE(pView->GetLoginPanel().IsWindowVisible());
    CString strAccount;
    CString strKey;
    m_pFrame->GetQueryAccount(strAccount, strKey);
    EXPECT_EQ(strAccount, "0012345") << "the account stays for the next login";

    EXPECT_TRUE(pView->HandleKey(VK_ESCAPE));
    m_pFrame->GetQueryAccount(strAccount, strKey);
    // Joining the two strings checks in one comparison that both the account and the key are
    // empty.
    EXPECT_EQ(strAccount + strKey, "") << "leaving the panel forgets the query account";

    // The second Escape emptied the account, so it is stored again; otherwise the check after '*'
    // would pass without '*' doing anything.
    m_pFrame->SetQueryAccount("0012345", "pw");
    m_pFrame->SetQueryLoggedIn(TRUE);
    MSG star { pView->GetSafeHwnd(), WM_CHAR, '*', 0, 0, {} };
    EXPECT_TRUE(pView->PreTranslateMessage(&star));
    EXPECT_FALSE(m_pFrame->IsQueryLoggedIn());
    m_pFrame->GetQueryAccount(strAccount, strKey);
    EXPECT_EQ(strAccount + strKey, "") << "'*' empties the panel and the stored account";
    pView->DestroyWindow();
}

TEST_F(ReportViewFamilyTest, FontCommandsStepThePagesOwnSizeAndKeepIt)
{
    CReportViewBase* pView = Open(RUNTIME_CLASS(CReportMatchViewFX));
    ASSERT_NE(pView, nullptr);
    // The starting size is read rather than written as a number, so the test holds for whatever
    // default is in force.
    const int nSystem = pView->GetReportFontSize();
    pView->SendMessage(WM_COMMAND, ID_REPORT_FONT_LARGER, 0);
    EXPECT_EQ(pView->GetReportFontSize(), nSystem) << "only while logged in";
    m_pFrame->SetQueryLoggedIn(TRUE);
    pView->SendMessage(WM_COMMAND, ID_REPORT_FONT_LARGER, 0);
    const int nLarger = pView->GetReportFontSize();
    EXPECT_GT(nLarger, nSystem);
    // A second page of the same kind is opened while the first still exists, so the size must be
    // stored as soon as the command runs, not when a page closes.
    CReportViewBase* pAgain = Open(RUNTIME_CLASS(CReportMatchViewFX));
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(pAgain->GetReportFontSize(), nLarger) << "the page's size is kept";
    CReportViewBase* pOther = Open(RUNTIME_CLASS(CReportFinanceQueryView));
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(pOther->GetReportFontSize(), nSystem) << "each kind its own";
    // The default command returns to the starting size directly, whatever size was reached before.
    pAgain->SendMessage(WM_COMMAND, ID_REPORT_FONT_DEFAULT, 0);
    EXPECT_EQ(pAgain->GetReportFontSize(), nSystem);
    for (CReportViewBase* p : { pView, pAgain, pOther })
        p->DestroyWindow();
}
