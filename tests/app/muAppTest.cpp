/*
 * Runs CmuApp on a headless desktop and checks its registry record, placeholder handling, page
 * addresses, request headers, ini settings and stored documents. The base fixture builds a fresh
 * app for each test and puts the root folder back afterwards; derived fixtures add a stock manager
 * and login, or an ini file. Much of the state is shared by the whole process: g_pStockMgr, the
 * application paths, the wall clock, the cookies and the page store. A test therefore sets what it
 * depends on before the call, and clears the global pointer before the manager behind it is
 * destroyed.
 */
#include "base/AppPaths.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "pages/store/TempPageStore.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSSession.h"
#include "pages/ZULXML.h"
#include "platform/kernel/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "outside/muCommon/muCommon.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "quotedata/StockMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <string>

namespace {

class muAppTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = std::make_unique<CmuApp>();
        m_app->LoadLanguageResources(1);
        m_app->LoadVersionInfo(NULL);
        // Saved before a test can replace it, so that TearDown can put the shared path object
        // back.
        m_savedRoot = GetAppPaths()->GetRootFolder();
    }
    // Undoes SetUp in reverse: the paths are restored first, then the app is destroyed while the
    // desktop still stands.
    void TearDown() override
    {
        GetAppPaths()->SetRootFolder(m_savedRoot);
        GetAppPaths()->SetUserFolderName("");
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }

    // Builds the key from the app's own company, product and ID, so the tests follow a change in
    // those names.
    CString RecordKey() const
    {
        return "Software\\" + m_app->GetRegCompanyName() + "\\" + m_app->GetRegProductName() + "\\AppList\\"
            + CmuApp::GetAppId();
    }
    CString ReadValue(LPCTSTR lpszSubKey, LPCTSTR lpszName) const
    {
        HKEY hKey = NULL;
        CString key = RecordKey() + (lpszSubKey != NULL ? CString("\\") + lpszSubKey : CString());
        if (::RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return "<none>";
        char value[256] = {};
        // One byte is held back, so the zeroed buffer still ends in a null when the stored text
        // fills the other 255.
        DWORD size = sizeof(value) - 1;
        LSTATUS status = ::RegQueryValueEx(hKey, lpszName, NULL, NULL, reinterpret_cast<LPBYTE>(value), &size);
        ::RegCloseKey(hKey);
        return status == ERROR_SUCCESS ? CString(value) : CString("<none>");
    }
    // Creates the key if it is absent, so a test can plant an older record before the app has
    // written one. A failed ASSERT here leaves only this helper; the calling test goes on.
    void WriteValue(LPCTSTR lpszName, LPCTSTR lpszValue) const
    {
        HKEY hKey = NULL;
        ASSERT_EQ(::RegCreateKeyEx(HKEY_CURRENT_USER, RecordKey(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL),
            ERROR_SUCCESS);
        ::RegSetValueEx(hKey, lpszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
            static_cast<DWORD>(strlen(lpszValue) + 1));
        ::RegCloseKey(hKey);
    }
    static void WriteDiskFile(const CString& path, const char* text)
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.Write(text, static_cast<UINT>(strlen(text)));
        file.Close();
    }
    // The clock is set in microseconds, hence the factor on the seconds from CTime. Noon keeps the
    // calendar day well away from midnight.
    static void SetDay(int year, int month, int day)
    {
        CProcessClock::SetWall(static_cast<LONGLONG>(CTime(year, month, day, 12, 0, 0).GetTime()) * 1000000);
    }

    std::unique_ptr<CmuApp> m_app;
    CString m_savedRoot;
};

TEST_F(muAppTest, NewVersionAddsOneHistoryEntryAndTheSameVersionKeepsItsDate)
{
    // Plants the record of an older version. The first call must move it to History as date,
    // version and language joined by commas, then store the new values in its place.
    WriteValue("Version", "0.9.0");
    WriteValue("InstallDate", "20200101");
    WriteValue("Lang", "old");
    SetDay(2026, 3, 4);

    EXPECT_TRUE(m_app->WriteAppListRecord());
    EXPECT_EQ(ReadValue("History", "Hist0"), "20200101,0.9.0,old");
    EXPECT_EQ(ReadValue(NULL, "InstallDate"), "20260304");
    EXPECT_EQ(ReadValue(NULL, "Version"), m_app->GetShortVersion());
    EXPECT_EQ(ReadValue(NULL, "Name"), m_app->GetDisplayName());

    // Only the clock has moved since the last call, so the date must stay 20260304 and no second
    // history entry may appear.
    SetDay(2026, 5, 6);
    EXPECT_TRUE(m_app->WriteAppListRecord());
    EXPECT_EQ(ReadValue(NULL, "InstallDate"), "20260304");
    EXPECT_EQ(ReadValue("History", "Hist1"), "<none>");
}

TEST_F(muAppTest, FirstRunWritesNoHistory)
{
    // No record is planted here, so there is no old version to keep and the install date is the
    // clock's day.
    SetDay(2026, 1, 2);
    EXPECT_TRUE(m_app->WriteAppListRecord());
    EXPECT_EQ(ReadValue(NULL, "InstallDate"), "20260102");
    EXPECT_EQ(ReadValue("History", "Hist0"), "<none>");
}

// A start that finds its record as it would write it leaves the key as it was.
TEST_F(muAppTest, AnUnchangedRecordIsNotWrittenAgain)
{
    // Gives the key's last write time as one 64-bit number. It stays 0 when the key can't be
    // opened, which the ASSERT_NE below turns into a failure instead of a match between two zeros.
    auto lastWrite = [this] {
        HKEY hKey = NULL;
        FILETIME written = {};
        if (::RegOpenKeyEx(HKEY_CURRENT_USER, RecordKey(), 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
            ::RegQueryInfoKey(hKey, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &written);
            ::RegCloseKey(hKey);
        }
        return (static_cast<ULONGLONG>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
    };
    SetDay(2026, 1, 2);
    ASSERT_TRUE(m_app->WriteAppListRecord());
    const ULONGLONG first = lastWrite();
    ASSERT_NE(0u, first);
    EXPECT_TRUE(m_app->WriteAppListRecord());
    EXPECT_EQ(first, lastWrite());

    // Makes one value differ from what the app would write. The time is read after this change, so
    // a later one can only come from the app's own write.
    WriteValue("Lang", "other");
    const ULONGLONG changed = lastWrite();
    EXPECT_TRUE(m_app->WriteAppListRecord());
    EXPECT_NE("other", ReadValue(NULL, "Lang"));
    EXPECT_NE(changed, lastWrite());
}

TEST_F(muAppTest, PlaceholdersExpandAndCollapse)
{
    // The global pointer refers to this local object, so it must be set back to NULL before the
    // test returns.
    CStockMgr stockMgr;
    stockMgr.SetHtmlHost("html.sim");
    stockMgr.SetUserID("u1");
    g_pStockMgr = &stockMgr;
    GetAppPaths()->SetRootFolder("C:\\zul");
    struct Case {
        const char* user;
        const char* text;
        const char* symbol;
        const char* expected;
    } cases[] = {
        {"bob", "[ZUL.INSTALLFOLDER]\\a", NULL, "C:\\zul\\a"},
        {"bob", "[ZUL.SYSTEMPAGEFOLDER]", NULL, "C:\\zul\\System\\Page"},
        {"bob", "\\[ZUL.USER]\\Page", NULL, "\\User\\bob\\Page"},
        {"bob", "D:\\x\\User\\Page", NULL, "D:\\x\\User\\bob\\Page"},
        {"bob", "C:\\Users\\x\\[ZUL.USER]\\Page", NULL, "C:\\Users\\x\\User\\bob\\Page"},
        {"bob", "\\User\\bob\\a;\\[ZUL.USER]", NULL, "\\User\\bob\\a;\\[ZUL.USER]"},
        {"", "\\[ZUL.USER]\\Page", NULL, "\\User\\Page"},
        {"", "http://[ZUL.HTMLSERVER]/p?u=[MU.USERID]", NULL, "http://html.sim/p?u=u1"},
        {"", "s=[ZUL.SYMBOL]", "2330.TW|x", "s=2330.TW|x"},
        {"", "c=[ZUL.SYMBOLUNEXCH]", "2330.TW|x", "c=2330"},
        {"", "c=[ZUL.SYMBOLUNEXCH]", "ABC", "c=[ZUL.SYMBOLUNEXCH]"},
        {"", "c=[ZUL.SYMBOLUNEXCH]", NULL, "c=[ZUL.SYMBOLUNEXCH]"},
        {"", "ohttps://a/b|c", NULL, "ohttps://a/b"},
        {"", "http://a/b|c", NULL, "http://a/b|c"},
        {"", "id=[MU.ZULAPPID]", NULL, "id=ZULKOR"},
        {"", "[ZUL.DEFSYMBOL0]+[ZUL.DEFSYMBOL1]", NULL, "2330.TW+[ZUL.DEFSYMBOL1]"},
    };
    for (const Case& c : cases) {
        GetAppPaths()->SetUserFolderName(c.user);
        EXPECT_EQ(m_app->ExpandMacros(c.text, c.symbol), c.expected) << c.text;
    }

    // The last case left the user name empty, and collapsing needs bob to recognise User\bob as
    // the user folder.
    GetAppPaths()->SetUserFolderName("bob");
    CString real = "C:\\zul\\User\\bob\\Page\\a.mpg;http://html.sim/x";
    CString stored = m_app->CollapseMacros(real);
    EXPECT_EQ(stored, "[ZUL.INSTALLFOLDER]\\[ZUL.USER]\\Page\\a.mpg;http://[ZUL.HTMLSERVER]/x");
    // Collapsing must lose nothing: expanding the stored text has to give back the very path and
    // address it came from.
    EXPECT_EQ(m_app->ExpandMacros(stored), real);
    g_pStockMgr = NULL;
}

TEST_F(muAppTest, RcFileNamesAndValues)
{
    // Only a name under the ZUL.RCFILE placeholder counts as a resource file; an ordinary path
    // gives an empty text.
    EXPECT_EQ(m_app->GetRcFileName("[ZUL.RCFILE]\\menu.xml"), "menu.xml");
    EXPECT_EQ(m_app->GetRcFileName("C:\\menu.xml"), "");
    GetAppPaths()->SetRootFolder("C:\\zul");
    GetAppPaths()->SetUserFolderName("bob");
    EXPECT_EQ(m_app->GetAppValue("InstallFolder"), "C:\\zul");
    EXPECT_EQ(m_app->GetAppValue("UserPath"), "\\bob");
    EXPECT_EQ(m_app->GetAppValue("UserDataPath"), "C:\\zul\\User\\bob\\Data");
    EXPECT_EQ(m_app->GetAppValue("DefaultUserFolder"), "C:\\zul\\User");
    EXPECT_EQ(m_app->GetAppValue("APPID"), "ZULKOR");
    // Value names are matched by case, so the lower-case form of APPID finds nothing.
    EXPECT_EQ(m_app->GetAppValue("appid"), "");
    EXPECT_EQ(m_app->GetXmlHeader(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(m_app->GetLangCode(), "TW");
}

// The language pack chosen sets the thread locale that dates and names follow.
TEST_F(muAppTest, TheLanguagePackSetsTheThreadLocale)
{
    struct Case {
        int nLang;
        const char* code;
        LCID locale;
    };
    // A value that names no pack gets the traditional one rather than none.
    const Case cases[] = {{2, "CN", 2052}, {1, "TW", 1028}, {7, "TW", 1028}, {-1, "TW", 1028}};
    // The locale is set to 1033 before each load because three of the cases expect 1028; without
    // the reset, one of them could pass on the locale left by the case before.
    for (const Case& c : cases) {
        ::SetThreadLocale(1033);
        m_app->LoadLanguageResources(c.nLang);
        EXPECT_EQ(m_app->GetLangCode(), c.code) << c.nLang;
        EXPECT_EQ(::GetThreadLocale(), c.locale) << c.nLang;
    }
}

std::string CookiesOf(const char* url)
{
    char buffer[2048] = {};
    DWORD size = sizeof buffer;
    return InternetGetCookie(url, NULL, buffer, &size) ? buffer : "<none>";
}

// Login values go to the HTML server alone, as headers and as session cookies.
TEST_F(muAppTest, PageHeadersAndCookiesGoOnlyToTheHtmlServer)
{
    // Cookies outlive a single test, so they are cleared at the start and again at the end.
    ZulClearInternetCookies();
    CStockMgr stockMgr;
    stockMgr.SetHtmlHost("html.sim");
    g_pStockMgr = &stockMgr;
    // The line break inside this value must be dropped. Kept, it would end the ZN-COOKIE header
    // early and make the rest of the text a header line of its own.
    MUSSetUserInfo(4, "ck\r\nSet-Cookie: x=1", "");
    MUSSetUserInfo(16, "usr", "");
    // This value is the ZULUser2 header but the ZULUser cookie, while the value under 16 appears
    // only as the ZULUser header.
    MUSSetUserInfo(9, "usr.full", "");
    MUSSetUserExtra("Features=QV09\nZNInitString=init");

    CString headers;
    // Each of these contains the server's name without naming that host, or names another host
    // altogether: in the query, as the start of a longer domain, or in text that is no address.
    const char* others[] = {"http://elsewhere.example/a", "http://elsewhere.example/?h=html.sim",
        "http://html.sim.elsewhere.example/", "elsewhere html.sim"};
    for (const char* url : others) {
        EXPECT_FALSE(m_app->BuildPageHeaders(url, headers)) << url;
        EXPECT_TRUE(headers.IsEmpty()) << url;
    }

    // The host is compared without regard to case, and the query's g1 comes out in capitals as the
    // ZulGroup value.
    ASSERT_TRUE(m_app->BuildPageHeaders("http://HTML.sim/news?a=g1&b=2", headers));
    CString version = m_app->GetFullVersion();
    CString dataSet = LoadResString(10018);
    EXPECT_EQ(headers,
        "ZulGroup: G1\r\nHELPTREE: 1\r\nZN-COOKIE: ckSet-Cookie: x=1\r\nZULUser: usr\r\nZULUser2: usr.full\r\n"
        "FullAppVersion: " + version + "\r\nZNInitString: init\r\nFeatures: @QV10@\r\nDataSet: " + dataSet + "\r\n");
    std::string expected = "HELPTREE=1; ZN_COOKIE=ckSet-Cookie: x=1; ZulGroup=G1; ZULUser=usr.full; FullAppVersion="
        + version.Str() + "; ZNInitString=init; Features=@QV10@; DataSet=" + dataSet.Str();
    // The call that built the headers also set these cookies, and they hold for the whole host,
    // whatever the path.
    EXPECT_EQ(CookiesOf("http://html.sim/"), expected);
    EXPECT_EQ(CookiesOf("http://html.sim/other/page"), expected);
    EXPECT_EQ(CookiesOf("http://elsewhere.example/"), "<none>");
    EXPECT_EQ(CookiesOf("http://html.sim.elsewhere.example/"), "<none>");

    g_pStockMgr = NULL;
    ZulClearInternetCookies();
}

// The Type attribute picks an address from Urls, while the page map is searched by exchange ID,
// then by ST and SST together. Exchange 7 has its own entry, so a Hong Kong symbol finds a page
// only when the login includes 7.
const char* const kSymbolPageConfig = R"(<Configuration>
  <Urls>
    <Item Type="0" Url="page://[ZUL.RCFILE]\SymbolQuote"/>
    <Item Type="1" Url="http://[ZUL.HTMLSERVER]/info.htm?s=[ZUL.SYMBOL]"/>
  </Urls>
  <DefaultPageMap>
    <ExchID ID="1"><Symbol ST="1" SST="0" MapPage="page://[ZUL.RCFILE]\StockQuote?[ZUL.SYMBOL]"/></ExchID>
    <ExchID ID="7"><Symbol ST="16" SST="0" MapPage="page://[ZUL.RCFILE]\HKQuote?[ZUL.SYMBOLUNEXCH]"/></ExchID>
  </DefaultPageMap>
  <SpPage><Page Name="SymbolQuote"/></SpPage>
</Configuration>)";

// Adds an initialised stock manager, a writable root folder for the configuration file and a
// simulated login to the base fixture.
class muAppSymbolPageTest : public muAppTest {
protected:
    void SetUp() override
    {
        // The base must run first, since it saves the root folder that is replaced just below.
        muAppTest::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        m_stockMgr = std::make_unique<CStockMgr>();
        ASSERT_TRUE(m_stockMgr->Init());
        m_stockMgr->SetHtmlHost("html.sim");
        g_pStockMgr = m_stockMgr.get();
    }
    void TearDown() override
    {
        // Logs out while the stock manager still exists. The global pointer is then cleared before
        // the manager is deleted, so nothing can reach a destroyed object through it.
        Login(NULL);
        GetZULXML()->Release();
        g_pStockMgr = NULL;
        m_stockMgr.reset();
        ZulResetAppPaths();
        muAppTest::TearDown();
    }
    // Writes the configuration under the program's base name in capitals with .XML, in the
    // writable root. The name must match exactly where file names are case-sensitive.
    static void WriteConfig(const char* text)
    {
        CString name = GetProgramBaseName() + ".XML";
        name.MakeUpper();
        std::ofstream(ZulWritableRoot() + "/" + name.GetString(), std::ios::binary) << text;
    }
    // A login of the simulated server entitled to the given exchanges; NULL logs out.
    static void Login(const char* exchanges)
    {
        CMUSSession& session = CMUSSession::Get();
        // Held over both the start of the session and the exchange list, so another thread that
        // takes this lock can't see the new session without its exchanges.
        std::lock_guard<std::mutex> guard(session.m_lock);
        if (exchanges == NULL) {
            session.EndSession();
            return;
        }
        session.StartSession("u1");
        session.m_values[LIF_EXCH] = exchanges;
    }

    std::unique_ptr<CStockMgr> m_stockMgr;
};

// Without a main window the configured addresses stand, expanded for the symbol.
TEST_F(muAppSymbolPageTest, SymbolPagesAreTheConfiguredAddresses)
{
    // No configuration has been written yet, so there is no address to give.
    EXPECT_EQ(m_app->GetSymbolPageUrl(0, "2330.TW"), "");
    EXPECT_EQ(m_app->GetSymbolInfoPageUrl(1, "2330.TW"), "");
    WriteConfig(kSymbolPageConfig);
    // The ZUL.RCFILE placeholder stays in a page address, while the server and symbol placeholders
    // of the http address are filled in.
    EXPECT_EQ(m_app->GetSymbolPageUrl(0, "2330.TW|x"), "page://[ZUL.RCFILE]\\SymbolQuote");
    EXPECT_EQ(m_app->GetSymbolPageUrl(1, "2330.TW|x"), "http://html.sim/info.htm?s=2330.TW|x");
    EXPECT_EQ(m_app->GetSymbolInfoPageUrl(1, "2330.TW|x"), "http://html.sim/info.htm?s=2330.TW|x");
}

// The main window's page for a symbol: the exchange as the login names it,
// the symbol's type and sub-type, looked up in the configuration's map.
TEST_F(muAppSymbolPageTest, TheMainWindowMapsSymbolsToTheirPages)
{
    WriteConfig(kSymbolPageConfig);
    ASSERT_TRUE(GetZULXML()->Load());
    CMainFrame frame;
    CString page = "unchanged";
    // The page map is loaded, but nobody is logged in to name the exchanges, so the lookup fails.
    EXPECT_FALSE(frame.GetSymbolMapPage("2330.TW", page));

    Login("1,2,3");
    // A NULL page means that the lookup must fail. 0050.TW shares its suffix with 2330.TW and
    // still has no page, so the exchange alone does not decide; 0700.HK fails because this login
    // lacks exchange 7.
    struct Case {
        const char* symbol;
        const char* page;
    } cases[] = {
        {"2330.TW", "page://[ZUL.RCFILE]\\StockQuote?2330.TW"},
        {"2330.TW|x", "page://[ZUL.RCFILE]\\StockQuote?2330.TW|x"},
        {"0050.TW", NULL},
        {"0700.HK", NULL},
        {"NOSUCH.TW", NULL},
        {"", NULL},
    };
    for (const Case& c : cases) {
        // Emptied before each lookup, so a page left over from the previous case can't pass for a
        // result, and a failed lookup must leave it empty.
        page.Empty();
        EXPECT_EQ(frame.GetSymbolMapPage(c.symbol, page), c.page != NULL) << c.symbol;
        EXPECT_EQ(page, c.page != NULL ? c.page : "") << c.symbol;
    }
    // With exchange 7 in the login the same symbol is found, and its page receives the code
    // without the suffix, 0700.
    Login("1,7");
    EXPECT_TRUE(frame.GetSymbolMapPage("0700.HK", page));
    EXPECT_EQ(page, "page://[ZUL.RCFILE]\\HKQuote?0700");
}

} // namespace

namespace {

class muAppIniTest : public muAppTest {
protected:
    // The using declaration makes ReadIniSettings callable from the test.
    class CIniApp : public CmuApp {
    public:
        using CmuApp::ReadIniSettings;
    };
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // app reads it. ZUL_HOME must be set, as std::string can't be built from a null pointer.
    void WriteIni(const char* text) { std::ofstream(std::string(getenv("ZUL_HOME")) + "/mu.ini") << text; }
};

TEST_F(muAppIniTest, MissingKeysGiveTheDefaultsAndAddAPIsClamped)
{
    // AddAP is held between 0 and 4: 7 becomes 4, -3 becomes 0 and 2 is kept.
    struct Case {
        const char* ini;
        int addAP;
    } cases[] = {{"[App]\nAddAP=7\n", 4}, {"[App]\nAddAP=-3\n", 0}, {"[App]\nAddAP=2\n", 2}};
    for (const Case& c : cases) {
        WriteIni(c.ini);
        // A new app for each case keeps a setting read from the previous file from passing for a
        // default.
        CIniApp app;
        app.ReadIniSettings();
        EXPECT_EQ(app.GetAddAP(), c.addAP) << c.ini;
        EXPECT_EQ(app.GetCheckSanity(), 1);
        EXPECT_EQ(app.GetSystemTimeInterval(), 200);
        EXPECT_EQ(app.GetVersion(), -1);
        EXPECT_EQ(app.GetConnMsg(), 1);
        EXPECT_EQ(app.GetQuoteAPICount(), -1);
        EXPECT_FALSE(app.IsLogPerformance());
    }
}

TEST_F(muAppTest, StoredDocumentsGiveTheirAddress)
{
    CString folder = CString(getenv("ZUL_HOME"));
    // The error tells how far reading got: 35052 for text that is not XML, 35056 for an unexpected
    // root element, and 35053 for a Link with another version or without a Param address.
    struct Case {
        const char* xml;
        BOOL ok;
        UINT error;
        const char* url;
    } cases[] = {
        {"<Link Version=\"100\"><Param Url=\"http://a/b\"/></Link>", TRUE, 0, "http://a/b"},
        {"<Link Version=\"101\"><Param Url=\"http://a/b\"/></Link>", FALSE, 35053, ""},
        {"<Link Url=\"http://a/b\"/>", FALSE, 35053, ""},
        {"<Link/>", FALSE, 35053, ""},
        {"<Other/>", FALSE, 35056, ""},
        {"<Page", FALSE, 35052, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        CString path;
        path.Format("%s\\doc%d.xml", (LPCTSTR)folder, n++);
        WriteDiskFile(path, c.xml);
        // Clears the code left by the case before, as a successful read is expected to show 0.
        muResetErrCode();
        CString url;
        EXPECT_EQ(m_app->GetDocOriUrlFromFile(path, url), c.ok) << c.xml;
        EXPECT_EQ(muGetErrCode(), c.error) << c.xml;
        // The address is compared only on success, so the empty texts in the failing rows are not
        // checked.
        if (c.ok) {
            EXPECT_EQ(url, c.url);
        }
    }
    CString missing;
    EXPECT_FALSE(m_app->GetDocOriUrlFromFile(folder + "\\none.xml", missing));
}

} // namespace

namespace {

// The page store's copy, saved this run, answers before the file on disk.
TEST_F(muAppTest, StoredCopiesAnswerBeforeTheFilesOnDisk)
{
    ::CreateDirectory(GetAppPaths()->GetConfigFolder(), NULL);
    CTempPageStore& store = CTempPageStore::Instance();
    // The store is one shared instance, so it is emptied first and again at the end to keep copies
    // from leaking between tests.
    ASSERT_TRUE(store.DeleteDb());
    const CString folder = CString(getenv("ZUL_HOME"));
    struct Case {
        const char* name;
        const char* stored;
        const char* disk;
        BOOL ok;
        UINT error;
        const char* url;
    } cases[] = {
        {"a page in the store only", "<Page/>", NULL, TRUE, 0, NULL},
        {"a link in the store only", "<Link Version=\"100\"><Param Url=\"http://a/b\"/></Link>", NULL, TRUE, 0,
            "http://a/b"},
        {"store text that is no XML", "<Page", NULL, FALSE, 35052, ""},
        {"a file on disk only", NULL, "<Link Version=\"100\"><Param Url=\"http://c/d\"/></Link>", TRUE, 0,
            "http://c/d"},
        {"the store's copy before the disk's", "<Link Version=\"100\"><Param Url=\"http://new/\"/></Link>",
            "<Link Version=\"100\"><Param Url=\"http://old/\"/></Link>", TRUE, 0, "http://new/"},
    };
    int n = 0;
    for (const Case& c : cases) {
        CString path;
        // A new number for each case gives it a path of its own, so it can't find the copy of an
        // earlier one.
        path.Format("%s\\stored%d.xml", (LPCTSTR)folder, n++);
        if (c.stored != NULL) {
            CMemFile file;
            file.Write(c.stored, static_cast<UINT>(strlen(c.stored)));
            CString strErr;
            ASSERT_TRUE(store.InsertFile(path, &file, strErr)) << (LPCTSTR)strErr;
        }
        if (c.disk != NULL)
            WriteDiskFile(path, c.disk);
        muResetErrCode();
        CString url;
        EXPECT_EQ(m_app->GetDocOriUrlFromFile(path, url), c.ok) << c.name;
        EXPECT_EQ(muGetErrCode(), c.error) << c.name;
        if (c.ok) {
            EXPECT_EQ(url, c.url != NULL ? CString(c.url) : m_app->ExpandMacros("page://" + path)) << c.name;
        }
    }
    muResetErrCode();
    CString missing;
    EXPECT_FALSE(m_app->GetDocOriUrlFromFile(folder + "\\neither.xml", missing));
    EXPECT_NE(muGetErrCode(), 0u) << "the file's error";
    // 35052 would mean that some text was found and failed to parse; here there is none in either
    // place.
    EXPECT_NE(muGetErrCode(), 35052u);
    store.DeleteDb();
}

} // namespace
