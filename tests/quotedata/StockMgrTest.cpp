/*
 * Checks how the quote hub takes notifications, does its own work and sends them on to the
 * registered windows. Small receiver windows write their handles into s_reached when a message
 * arrives and may run an action from s_actions, so a test can change the registration in the
 * middle of a walk. StockMgrTest gives a hub with a window but without Init, which also means
 * without a news cage; InitialisedStockMgrTest adds the simulated market and Init. Messages are
 * sent, not posted, so the results can be read straight after the call.
 */
#include "quotedata/StockMgr.h"

#include "base/AppPaths.h"
#include "html/AppSettings.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUnData/muUnData.h"
#include "pages/AutoPlayMgr.h"
#include "panes/news/NewsCage.h"
#include "pages/PageNumberTable.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "servers/MsgSymbol.h"
#include "servers/ServerModules.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// What each receiver does when a notification reaches it, and who was reached.
std::map<HWND, std::function<void()>> s_actions;
std::vector<HWND> s_reached;

LRESULT CALLBACK ReceiverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_QUOTEDATA || message == WM_ZUL_LOGINNOTIFY || message == WM_ZUL_MESSAGEDATA
        || message == WM_ZUL_QUERYNOTIFY || message == WM_ZUL_TRADEMESSAGE) {
        // The handle is noted before the action runs. If the action starts another walk, the
        // receivers it reaches therefore come after this one in the list.
        s_reached.push_back(hwnd);
        auto it = s_actions.find(hwnd);
        if (it != s_actions.end()) {
            // Works on a copy, because an action may erase its own entry from the map and would
            // otherwise destroy the function while it runs.
            std::function<void()> action = it->second;
            action();
        }
        // 7 differs from TRUE and from 0, so a hub that returned a receiver's answer instead of
        // its own would show up in the tests that compare results.
        return 7;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND CreateReceiver()
{
    // A window class can be registered once under a name, so the static keeps the atom for later
    // calls. If registration fails, callers get NULL.
    static const ATOM atom = [] {
        WNDCLASS wc {};
        wc.lpfnWndProc = ReceiverProc;
        wc.lpszClassName = "ZulHubReceiver";
        return RegisterClass(&wc);
    }();
    return atom != 0 ? CreateWindowEx(0, "ZulHubReceiver", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL)
                     : NULL;
}

// Writes a file of the program's Windows-form path.
void WriteFile(const CString& strPath, const char* pszText)
{
    CFile file;
    // ASSERT returns from this helper alone, not from the test that called it.
    ASSERT_TRUE(file.Open(strPath, CFile::modeCreate | CFile::modeWrite));
    file.Write(pszText, static_cast<UINT>(strlen(pszText)));
    file.Close();
}

// Page 501 is one a user may define; page 12 belongs to the program and is expected to be passed
// over on loading.
const char kPageNumbers[] = "<Configuration>\n\t<Page ID='501' URL='C:\\Pages\\Board.xml'/>\n"
                            "\t<Page ID='12' URL='System.xml'/>\n</Configuration>\n";

class StockMgrTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The user's folders go below a root of the test's own.
        m_strOldRoot = GetAppPaths()->GetRootFolder();
        m_strOldUser = GetAppPaths()->GetUserFolderName();
        GetAppPaths()->SetRootFolder(ZulWindowsPath(m_root.Path()));
        GetAppPaths()->SetUserFolderName("");
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_parent, ZUL_IDW_STOCKMGR));
        for (HWND& hwnd : m_windows) {
            hwnd = CreateReceiver();
            ASSERT_NE(hwnd, nullptr);
        }
        // Both containers outlive a fixture, so what an earlier test left in them is cleared here.
        s_actions.clear();
        s_reached.clear();
    }
    void TearDown() override
    {
        // The actions hold references to locals of the test body, which has ended by now. They go
        // first, so that no message sent during the shutdown can run one.
        s_actions.clear();
        m_hub.Term();
        for (HWND hwnd : m_windows)
            if (::IsWindow(hwnd))
                ::DestroyWindow(hwnd);
        m_parent.DestroyWindow();
        // The paths object is shared by the whole program, so the earlier root and user folder are
        // put back for the tests that follow.
        GetAppPaths()->SetRootFolder(m_strOldRoot);
        GetAppPaths()->SetUserFolderName(m_strOldUser);
        CHeadlessDesktop::TearDown();
    }
    // Hands over the windows reached since the last call and clears the record, so two calls in a
    // row check two separate walks.
    std::vector<HWND> Reached()
    {
        std::vector<HWND> reached = s_reached;
        s_reached.clear();
        return reached;
    }
    LRESULT Quote(int nKind, const void* pRecord = NULL)
    {
        return ::SendMessage(m_hub.GetSafeHwnd(), WM_ZUL_QUOTEDATA, nKind, reinterpret_cast<LPARAM>(pRecord));
    }

    zultest::CTempFolder m_root;
    CString m_strOldRoot;
    CString m_strOldUser;
    CWnd m_parent;
    CStockMgr m_hub;
    HWND m_windows[4] = {};
};

} // namespace

TEST_F(StockMgrTest, FanOutFollowsRegistrationAndChangesMadeDuringTheWalk)
{
    // The names are references into m_windows, and the cases keep addresses of those places. A
    // handle is thus read when it is compared, which stays right after a destroyed window has been
    // made anew for a later case.
    HWND& a = m_windows[0];
    HWND& b = m_windows[1];
    HWND& c = m_windows[2];
    HWND& d = m_windows[3];
    // For each case, reached is the expected order of the walk during which the action runs, and
    // next is the registration left behind. When a removes and adds itself, the first walk is
    // still a, b, c, without a second a, and the next is b, c, a.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<HWND*> reached;
        std::vector<HWND*> next;
    } cases[] = {
        {"registration order", [] {}, {&a, &b, &c}, {&a, &b, &c}},
        {"a window registered twice is reached once", [&] { EXPECT_FALSE(m_hub.AddNotifyWnd(b)); }, {&a, &b, &c},
            {&a, &b, &c}},
        {"a destroyed window is skipped and kept", [&] { ::DestroyWindow(b); }, {&a, &c}, {&a, &b, &c}},
        {"a window that leaves during its own call", [&] { s_actions[b] = [&] { m_hub.RemoveNotifyWnd(b); }; },
            {&a, &b, &c}, {&a, &c}},
        {"an earlier window removed does not hide a later one",
            [&] { s_actions[b] = [&] { m_hub.RemoveNotifyWnd(a); }; }, {&a, &b, &c}, {&b, &c}},
        {"a later window removed is not reached", [&] { s_actions[a] = [&] { m_hub.RemoveNotifyWnd(c); }; },
            {&a, &b}, {&a, &b}},
        {"a window added during the walk waits for the next one",
            [&] { s_actions[a] = [&] { m_hub.AddNotifyWnd(d); }; }, {&a, &b, &c}, {&a, &b, &c, &d}},
        {"a window that leaves and comes back goes to the end",
            [&] { s_actions[a] = [&] { m_hub.RemoveNotifyWnd(a); m_hub.AddNotifyWnd(a); }; }, {&a, &b, &c},
            {&b, &c, &a}},
        {"a walk started by a receiver leaves the outer one whole", [&] {
             s_actions[b] = [&] {
                 // Without this erase the inner walk would reach b, start another walk from there
                 // and never end. The order comes about as a and b from the outer walk, b and c
                 // from the inner one, then c when the outer one goes on: a, b, b, c, c.
                 s_actions.erase(b);
                 m_hub.RemoveNotifyWnd(a);
                 m_hub.SendNotifyWndMsg(WM_ZUL_MESSAGEDATA, 1, 0);
             };
         },
            {&a, &b, &b, &c, &c}, {&b, &c}},
    };
    for (const Case& c0 : cases) {
        SCOPED_TRACE(c0.name);
        s_actions.clear();
        // Brings the hub back to a, b and c in order, with d unregistered. The list is emptied
        // from the front through its own handles, because a case may have left one of a destroyed
        // window.
        while (m_hub.GetNotifyWndCount() > 0)
            m_hub.RemoveNotifyWnd(m_hub.GetNotifyWnd(0));
        for (HWND& hwnd : m_windows)
            if (!::IsWindow(hwnd))
                hwnd = CreateReceiver();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_hub.AddNotifyWnd(m_windows[i]));
        // Comes after the registration, since some cases act at once, such as destroying b or
        // adding it a second time.
        c0.arrange();
        m_hub.SendNotifyWndMsg(WM_ZUL_QUOTEDATA, 4, 0);
        std::vector<HWND> expected;
        for (HWND* p : c0.reached)
            expected.push_back(*p);
        EXPECT_EQ(Reached(), expected);
        // The second walk runs without actions, so it shows the order the first one left and
        // changes nothing more.
        s_actions.clear();
        m_hub.SendNotifyWndMsg(WM_ZUL_QUOTEDATA, 4, 0);
        std::vector<HWND> next;
        for (HWND* p : c0.next)
            if (::IsWindow(*p))
                next.push_back(*p);
        EXPECT_EQ(Reached(), next);
        // Counts destroyed windows as well: with b gone the walk reaches a and c, but three
        // handles stay registered.
        EXPECT_EQ(m_hub.GetNotifyWndCount(), static_cast<int>(c0.next.size()));
    }
}

TEST_F(StockMgrTest, RegistrationAnswers)
{
    EXPECT_TRUE(m_hub.AddNotifyWnd(m_windows[0]));
    EXPECT_TRUE(m_hub.AddNotifyWnd(m_windows[1]));
    // This window was not registered, so there is nothing to remove.
    EXPECT_FALSE(m_hub.RemoveNotifyWnd(m_windows[2]));
    // A NULL handle is kept like any other and never reached.
    EXPECT_TRUE(m_hub.AddNotifyWnd(NULL));
    EXPECT_FALSE(m_hub.AddNotifyWnd(NULL));
    // Goes straight to the windows and not through the hub's message handler, so no login work is
    // done and no record is needed.
    m_hub.SendNotifyWndMsg(WM_ZUL_LOGINNOTIFY, 0, 0);
    EXPECT_EQ(Reached(), (std::vector<HWND> {m_windows[0], m_windows[1]}));
    EXPECT_TRUE(m_hub.RemoveNotifyWnd(NULL));
    EXPECT_TRUE(m_hub.RemoveNotifyWnd(m_windows[0]));
    // Three handles were kept and two removed; the second window is left.
    EXPECT_EQ(m_hub.GetNotifyWndCount(), 1);
}

// News kinds go on only when the news cage takes them; a hub that has no
// cage (not initialised) drops them, and passes every other kind on.
TEST_F(StockMgrTest, NewsKindsWithoutACageReachNoWindow)
{
    ASSERT_TRUE(m_hub.AddNotifyWnd(m_windows[0]));
    for (int nKind : {12, 16, 17, 18, 19, 23}) {
        // The kinds dropped here answer 0, the kinds sent on below answer TRUE, so the sender can
        // tell them apart.
        EXPECT_EQ(Quote(nKind), 0) << nKind;
        EXPECT_TRUE(Reached().empty()) << nKind;
    }
    for (int nKind : {0, 3, 4, 5, 31, 40}) {
        EXPECT_EQ(Quote(nKind), TRUE) << nKind;
        EXPECT_EQ(Reached().size(), 1u) << nKind;
    }
}

namespace {

// The market has to be running before Init, and it ends last: the base TearDown calls Term on the
// hub while the server is still there.
class InitialisedStockMgrTest : public StockMgrTest {
protected:
    void SetUp() override
    {
        StockMgrTest::SetUp();
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_hub.Init());
    }
    void TearDown() override
    {
        StockMgrTest::TearDown();
        ZNFini();
    }
    // Asks the hub's symbol table for a code. The answer alone matters; the text that comes with
    // it is dropped.
    BOOL Known(const char* pszCode)
    {
        CString strName;
        return m_hub.LookUpSymbolString(2, pszCode, "", strName);
    }
};

} // namespace

TEST_F(InitialisedStockMgrTest, NewsKindsTheCageTakesAreFannedOut)
{
    ASSERT_TRUE(m_hub.AddNotifyWnd(m_windows[0]));
    // Quote sends no record here, and these two kinds are accepted without one.
    EXPECT_EQ(Quote(12), TRUE);
    EXPECT_EQ(Quote(23), TRUE);
    EXPECT_EQ(Reached().size(), 2u);
    // A news tick without its record is declined.
    EXPECT_EQ(Quote(18), 0);
    EXPECT_TRUE(Reached().empty());
}

// The hub's news references go to its cage; without one they do nothing.
TEST_F(InitialisedStockMgrTest, NewsReferencesReachTheCage)
{
    // Counts are compared with the number at the start, as the source may have subscribers
    // already.
    const int nBefore = ZNGetNewsSubscriberCount("SIM");
    m_hub.AddNewsRef("SIM");
    EXPECT_EQ(ZNGetNewsSubscriberCount("SIM"), nBefore + 1);
    EXPECT_EQ(m_hub.GetNewsCage()->GetNewsRefCount("SIM"), 1);
    m_hub.RemoveNewsRef("SIM");
    EXPECT_EQ(ZNGetNewsSubscriberCount("SIM"), nBefore);

    // Never initialised, so it has no cage. Both calls, one of them with NULL, must leave the
    // server's count alone.
    CStockMgr bare;
    bare.AddNewsRef("SIM");
    bare.RemoveNewsRef(NULL);
    EXPECT_EQ(ZNGetNewsSubscriberCount("SIM"), nBefore);
}

// The record has room for ten codes: a larger count is cut to ten, so the
// ten codes are applied and nothing past them is read.
TEST_F(InitialisedStockMgrTest, ExchangeSymbolChangeTakesAtMostTenCodes)
{
    std::vector<std::string> codes;
    std::vector<SymbolInfo> all;
    m_hub.GetSymbolTableMgr()->GetAllSymbols(all);
    for (const SymbolInfo& info : all)
        if (info.m_nExchID == ZN_EXCH_TWSE && codes.size() < 10)
            codes.push_back(info.m_szCode);
    // Exactly ten real codes are needed: with fewer, the record would hold empty places and the
    // cut at ten would not be tested.
    ASSERT_EQ(codes.size(), 10u);
    ASSERT_TRUE(m_hub.AddNotifyWnd(m_windows[0]));

    auto pChange = std::make_unique<ZNExchSymbolChange>();
    memset(pChange.get(), 0, sizeof(ZNExchSymbolChange));
    // Claims one code more than is filled in. The hub still applies the ten and tells the windows,
    // whereas a symbol list ignores such a record altogether.
    pChange->m_nCount = 11;
    for (size_t i = 0; i < codes.size(); ++i)
        strncpy(pChange->m_szCodes[i], codes[i].c_str(), 19);
    pChange->m_nExchID = ZN_EXCH_TWSE;
    pChange->m_nChangeType = 2;
    EXPECT_EQ(Quote(2, pChange.get()), TRUE);
    EXPECT_EQ(Reached().size(), 1u);
    for (const std::string& code : codes)
        EXPECT_FALSE(Known(code.c_str())) << code;

    // Change type 2 took the codes out of the table; type 1 puts the same codes back, so each must
    // be known again.
    pChange->m_nChangeType = 1;
    Quote(2, pChange.get());
    for (const std::string& code : codes)
        EXPECT_TRUE(Known(code.c_str())) << code;
}

TEST_F(InitialisedStockMgrTest, LookUpsAndKeys)
{
    long lExch = 0;
    EXPECT_TRUE(m_hub.LookUpSymbolValue(112, "2330.TW", "", lExch));
    EXPECT_EQ(lExch, ZN_EXCH_TWSE);
    EXPECT_FALSE(m_hub.LookUpSymbolValue(112, "NOSUCH.TW", "", lExch));
    BOOL bAuthorized = FALSE;
    EXPECT_TRUE(m_hub.LookUpAuthorizedSymbolString("2330.TW", &bAuthorized));
    EXPECT_TRUE(bAuthorized);

    CStockKey* pKey = NULL;
    EXPECT_FALSE(m_hub.CreateStockKey("", &pKey, 0));
    EXPECT_FALSE(m_hub.CreateStockKey("NOSUCH.TW", &pKey, 0));
    // Both refusals, for an empty and for an unknown code, leave the caller's pointer as it was.
    EXPECT_EQ(pKey, nullptr);
    // Without a place for the key the call still answers whether the code is good.
    EXPECT_TRUE(m_hub.CreateStockKey("2330.TW", NULL, 0));
    ASSERT_TRUE(m_hub.CreateStockKey("2330.TW", &pKey, 0));
    // The key belongs to the caller, who deletes it.
    delete pKey;

    CString strTitle;
    EXPECT_TRUE(m_hub.GetDefaultTitleID(strTitle));
    EXPECT_TRUE(m_hub.HasTitle(strTitle));
    CString strMissing = "NOSUCH";
    EXPECT_FALSE(m_hub.HasTitle(strMissing));
}

// Login, message, query and trade-message notifications reach the windows
// after the hub's own work; a trade-service state answers 1 either way.
TEST_F(InitialisedStockMgrTest, OtherNotificationsAreFannedOutWithTheirResults)
{
    ASSERT_TRUE(m_hub.AddNotifyWnd(m_windows[0]));
    BYTE record[256] = {};
    struct {
        UINT nMsg;
        WPARAM nKind;
        int nType;
        LRESULT nResult;
    } cases[] = {
        {WM_ZUL_LOGINNOTIFY, 0, 0, TRUE},
        {WM_ZUL_LOGINNOTIFY, 3, 4, TRUE},
        {WM_ZUL_LOGINNOTIFY, 3, 19, TRUE},
        {WM_ZUL_LOGINNOTIFY, 8, 0, 1},
        {WM_ZUL_MESSAGEDATA, 4, 0, TRUE},
        {WM_ZUL_QUERYNOTIFY, 1, 0, TRUE},
        {WM_ZUL_TRADEMESSAGE, 1, 0, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.nMsg << " kind " << c.nKind << " type " << c.nType);
        memset(record, 0, sizeof(record));
        // A login notification of kind 3 has its type at byte 72 of the record. The other cases
        // have type 0, so their record stays all zero.
        memcpy(record + 72, &c.nType, sizeof(c.nType));
        s_reached.clear();
        // The receiver answers 7, so the results compared here are the hub's own.
        EXPECT_EQ(::SendMessage(m_hub.GetSafeHwnd(), c.nMsg, c.nKind, reinterpret_cast<LPARAM>(record)), c.nResult);
        EXPECT_EQ(s_reached.size(), 1u);
    }
}

// The texts a 0x478 kind 2 just stored may hold the query server's ready
// notice: "12" and 16 bytes. One the proxy takes goes no further.
TEST_F(StockMgrTest, AReadyNoticeTheQueryProxyTakesReachesNoWindow)
{
    ASSERT_TRUE(m_hub.AddNotifyWnd(m_windows[0]));
    const std::string strParam = "ABCDEFGHIJKLMNOP";
    // TRUE is 1, so the result is the same whether a notice was taken or passed on; the number of
    // windows reached and the text taken tell the two apart.
    struct Case {
        const char* name;
        WPARAM nKind;
        std::vector<std::string> records;
        int nFirst;
        int nCount;
        BOOL bAccept;
        LRESULT nResult;
        size_t nReached;
        std::string taken;
    } cases[] = {
        {"a notice taken", 2, {"x", "12" + strParam + "tail"}, 1, 1, TRUE, 1, 0, strParam},
        {"the proxy refuses it", 2, {"12" + strParam}, 0, 1, FALSE, TRUE, 1, ""},
        {"a notice before the range", 2, {"12" + strParam, "x"}, 1, 1, TRUE, TRUE, 1, ""},
        {"a range past the texts", 2, {"x", "12AB"}, 1, 5, TRUE, 1, 0, "AB"},
        {"a range before the first text", 2, {"12" + strParam}, -3, 2, TRUE, TRUE, 1, ""},
        {"another kind", 3, {"12" + strParam}, 0, 1, TRUE, TRUE, 1, ""},
        {"no notice", 2, {"", "21" + strParam}, 0, 2, TRUE, TRUE, 1, ""},
    };
    // In the first case index 1 is in the range: the leading 12 is dropped, the next 16 characters
    // are taken and tail is left out. A start of 1 with count 5 over two texts reads just index 1
    // and takes the short AB. A start of -3 with count 2 covers -3 and -2, so the notice at index
    // 0 is not looked at.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMsgSymbol symbol(0, -1, "RPT", "K1", "K1", 0);
        for (const std::string& strText : c.records)
            symbol.m_arRecords.Add(strText.c_str());
        // First and count mark the texts the message has just stored; a notice outside them is an
        // older one and must not be given to the proxy again.
        symbol.m_nFirst = c.nFirst;
        symbol.m_nCount = c.nCount;
        VEXSimAcceptTDFReady(c.bAccept);
        EXPECT_EQ(::SendMessage(m_hub.GetSafeHwnd(), WM_ZUL_MESSAGEDATA, c.nKind, reinterpret_cast<LPARAM>(&symbol)),
            c.nResult);
        EXPECT_EQ(Reached().size(), c.nReached);
        EXPECT_EQ(std::string(VEXSimTakeTDFReady().GetString()), c.taken);
    }
    // The setting lives in the simulated proxy and not in the fixture, so it is put back to
    // refusing for later tests.
    VEXSimAcceptTDFReady(FALSE);
}

// Result 999 of a login hands the hub's user ID to the settings as the full one.
TEST_F(StockMgrTest, LoginResult999GivesTheSettingsTheFullUserID)
{
    ASSERT_TRUE(m_hub.AddNotifyWnd(m_windows[0]));
    m_hub.SetUserID("U999");
    // The login result is the first number of the record.
    int record[4] = {999};
    EXPECT_EQ(::SendMessage(m_hub.GetSafeHwnd(), WM_ZUL_LOGINNOTIFY, 0, reinterpret_cast<LPARAM>(record)), TRUE);
    EXPECT_EQ(Reached().size(), 1u);
    EXPECT_EQ(GetAppSettings()->GetSetUserIDFull(), "U999");
}

// Notice 13 reads the page numbers again from the folder the table has.
TEST_F(StockMgrTest, NoticeThirteenReloadsThePageNumbers)
{
    CString strFolder = GetAppPaths()->GetDataFolder();
    ASSERT_TRUE(gfnBuildFolders(strFolder));
    GetPageNumberTable()->SetFolderAndLoad(strFolder);
    // The table was loaded while the folder had no PageNo.xml. Page 501 can therefore appear only
    // if the notice makes it read the folder again.
    ASSERT_FALSE(GetPageNumberTable()->HasEntry(501));
    WriteFile(strFolder + "\\PageNo.xml", kPageNumbers);

    BYTE record[512] = {};
    int nType = 13;
    memcpy(record + 72, &nType, sizeof(nType));
    ::SendMessage(m_hub.GetSafeHwnd(), WM_ZUL_LOGINNOTIFY, 3, reinterpret_cast<LPARAM>(record));
    CString strUrl, strName;
    ASSERT_TRUE(GetPageNumberTable()->GetEntry(501, strUrl, strName));
    EXPECT_EQ(strUrl, "C:\\Pages\\Board.xml");
    // The file gives no name for the page; Board is the file name of C:\Pages\Board.xml without
    // its path and extension.
    EXPECT_EQ(strName, "Board");
    // The program's own numbers are not the user's to give.
    EXPECT_FALSE(GetPageNumberTable()->HasEntry(12));
}

// After a login the page numbers and the rotation lists are those of the
// user's data folder.
TEST_F(InitialisedStockMgrTest, ALoginLoadsThePageNumbersAndRotationListsOfTheDataFolder)
{
    CString strFolder = GetAppPaths()->GetDataFolder();
    ASSERT_TRUE(gfnBuildFolders(strFolder));
    // Takes the data folder away from the table, so that the folder found below was set by the
    // login.
    GetPageNumberTable()->SetFolderAndLoad("");
    WriteFile(strFolder + "\\PageNo.xml", kPageNumbers);
    WriteFile(strFolder + "\\AutoPlayList.xml",
        "<AutoPlayList>\n\t<List Name = 'Wall' ID = 'L1' >\n"
        "\t\t<Item Name = 'Board' Url = 'Board.xml' Time = '15' />\n"
        "\t\t<Item Name = 'News' Url = 'News.xml' Time = 'soon' />\n\t</List>\n</AutoPlayList>\n");

    // A first number of 0 is the login result used here, in contrast to 999, which hands over the
    // full user ID.
    int record[4] = {0};
    ::SendMessage(m_hub.GetSafeHwnd(), WM_ZUL_LOGINNOTIFY, 0, reinterpret_cast<LPARAM>(record));

    EXPECT_EQ(GetPageNumberTable()->GetFolder(), strFolder);
    EXPECT_TRUE(GetPageNumberTable()->HasEntry(501));
    ASSERT_NE(m_hub.GetAutoPlayMgr(), nullptr);
    ASSERT_EQ(m_hub.GetAutoPlayMgr()->GetCount(), 1);
    CAutoPlayList* pList = NULL;
    ASSERT_TRUE(m_hub.GetAutoPlayMgr()->GetList(0, &pList));
    EXPECT_EQ(pList->GetName(), "Wall");
    EXPECT_EQ(pList->GetID(), "L1");
    CAutoPlayItem item;
    ASSERT_TRUE(pList->GetItem(0, item));
    // The time '15' is read as the number 15. In the second item 'soon' is no number and gives 0,
    // but the item itself is kept.
    EXPECT_EQ(item, CAutoPlayItem("Board", "Board.xml", 15));
    ASSERT_TRUE(pList->GetItem(1, item));
    EXPECT_EQ(item.GetTime(), 0);
    // The list has items 0 and 1; an index past the end is refused.
    EXPECT_FALSE(pList->GetItem(2, item));
}
