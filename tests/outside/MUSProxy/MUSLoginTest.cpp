/*
 * Drives the login library from start to end on a headless desktop and checks its answers, its
 * users file and its log. The fixture starts the library with a plain window as receiver; Login()
 * sends the credentials, pumps the messages and returns the code of the notice that arrives. The
 * first login writes the account to the users file, and later logins in the same test are judged
 * against it. What the library answers about user, servers and markets mostly depends on that
 * login, so tests log in first unless they check the state before it.
 */
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSSim.h"
#include "outside/MUSProxy/MUSUserStore.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/Time.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"
#include "platform/test/TempFolder.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every log file the folder holds, one after the other.
std::string LogText(const std::string& folder)
{
    // Directory order is unspecified, so callers search this text for content and do not rely on
    // which file comes first.
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            all += zultest::ReadAll(entry.path().string());
    return all;
}

// Gives each test a started library, a window for its notices and a spy that records what the
// window receives.
class MUSLoginTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        m_hwnd = zultest::CreatePlainWindow(WS_OVERLAPPED);
        ASSERT_NE(m_hwnd, nullptr);
        m_spy = std::make_unique<CMessageSpy>(m_hwnd);
        ASSERT_TRUE(MUSInit(NULL, "zulKOR", "MUSProxy"));
        ASSERT_TRUE(MUSPInit(m_hwnd, 1, "MUSProxy"));
    }

    void TearDown() override
    {
        // The session ends while the library still runs, then the parts end in the reverse order
        // of their start. The spy goes before the window it watches.
        MUSLogout(NULL);
        MUSPFini();
        MUSFiniData();
        MUSFini();
        m_spy.reset();
        DestroyWindow(m_hwnd);
        CHeadlessDesktop::TearDown();
        ZulResetAppPaths();
    }

    // The state code of the one login answer the window received.
    int Login(LPCSTR pszID, LPCSTR pszPassword, LPCSTR pszAddress = "127.0.0.1")
    {
        // Messages of earlier logins in the same test would otherwise be counted as answers to
        // this one.
        m_spy->Clear();
        // The return value only tells that the login started. The result comes as a message, so
        // the queue must be pumped before the spy is read.
        EXPECT_NE(MUSLogin(m_hwnd, pszID, pszPassword, pszAddress, "mussvr", "", ""), 0);
        PumpUntilIdle();
        // Stays -1 when no answer arrives, so a missing notice cannot pass for a state code.
        int nCode = -1;
        int nAnswers = 0;
        for (const CSpiedMessage& message : m_spy->Messages()) {
            if (message.message == MUS_WM_NOTIFY && message.wParam == MUS_NOTIFY_LOGIN) {
                nCode = static_cast<int>(message.lParam);
                ++nAnswers;
            }
        }
        EXPECT_EQ(nAnswers, 1);
        return nCode;
    }

    // A store made without a path names the file the logins use, so tests can look at it directly.
    std::string UsersPath() const { return CMUSUserStore().GetPath(); }

    HWND m_hwnd = NULL;
    std::unique_ptr<CMessageSpy> m_spy;
};

// Only a login against an empty store creates an account. Once alice exists, an unknown name such
// as bob is refused, not added.
TEST_F(MUSLoginTest, FirstLoginCreatesTheAccountThatLaterLoginsMustMatch)
{
    EXPECT_FALSE(std::filesystem::exists(UsersPath()));
    EXPECT_EQ(Login("alice", "s3cret-pw"), MUS_LOGIN_OK);
    EXPECT_TRUE(MUSIsLogin());

    struct {
        LPCSTR pszID;
        LPCSTR pszPassword;
        int nCode;
    } cases[] = {
        { "alice", "other-pw", MUS_LOGIN_REFUSED },
        { "alice", "S3CRET-PW", MUS_LOGIN_REFUSED },
        { "bob", "s3cret-pw", MUS_LOGIN_REFUSED },
        { "alice", "", MUS_LOGIN_REFUSED },
        { "", "s3cret-pw", MUS_LOGIN_REFUSED },
        { "alice", "s3cret-pw", MUS_LOGIN_OK },
    };
    // The first refusal comes while alice is still logged in, so it also shows that a failed login
    // ends the session before it. The last case shows that the refusals left her account as it
    // was.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszID) + "/" + c.pszPassword);
        EXPECT_EQ(Login(c.pszID, c.pszPassword), c.nCode);
        EXPECT_EQ(MUSIsLogin(), c.nCode == MUS_LOGIN_OK);
    }
}

TEST_F(MUSLoginTest, RefusalGivesNoHintWhichPartWasWrong)
{
    ASSERT_EQ(Login("alice", "s3cret-pw"), MUS_LOGIN_OK);

    // Each message needs its own buffer, as the two are compared after the second login has
    // failed.
    char szWrongPassword[256] = {};
    char szUnknownUser[256] = {};
    EXPECT_EQ(Login("alice", "nope"), MUS_LOGIN_REFUSED);
    MUSLastError(szWrongPassword, sizeof szWrongPassword);
    EXPECT_EQ(Login("mallory", "nope"), MUS_LOGIN_REFUSED);
    MUSLastError(szUnknownUser, sizeof szUnknownUser);
    EXPECT_STREQ(szWrongPassword, szUnknownUser);

    // A refused login leaves nobody logged in.
    char szValue[64] = {};
    EXPECT_FALSE(MUSGetLoginInfo(LIF_USERIDFULL, szValue, sizeof szValue - 1));
}

TEST_F(MUSLoginTest, UsersFileIsPrivateAndHoldsNoPassword)
{
    ASSERT_EQ(Login("alice", "s3cret-pw"), MUS_LOGIN_OK);
    // The change applies to the user logged in at this moment, so it must follow the login.
    ASSERT_EQ(MUSChangePwd("n3w-passw0rd", 1), 1);

    struct stat info {};
    ASSERT_EQ(stat(UsersPath().c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type. 0600 means that only the owner
    // may read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string text = zultest::ReadAll(UsersPath());
    EXPECT_NE(text.find("alice"), std::string::npos);
    EXPECT_EQ(text.find("s3cret-pw"), std::string::npos);
    EXPECT_EQ(text.find("n3w-passw0rd"), std::string::npos);

    // The change replaces the password: the old one stops working at once, and the new one is
    // accepted.
    EXPECT_EQ(Login("alice", "s3cret-pw"), MUS_LOGIN_REFUSED);
    EXPECT_EQ(Login("alice", "n3w-passw0rd"), MUS_LOGIN_OK);
}

TEST_F(MUSLoginTest, SaltMakesEqualPasswordsDiffer)
{
    CMUSUserStore first(UsersPath() + ".a");
    CMUSUserStore second(UsersPath() + ".b");
    // No login has run in this test, so the folder may not exist yet when the stores write their
    // files.
    std::filesystem::create_directories(std::filesystem::path(UsersPath()).parent_path());
    // Each store starts without a file, so Verify creates the account and answers OK. Name and
    // password are the same in both, which leaves the salt to make the files differ.
    ASSERT_EQ(first.Verify("alice", "same-pw"), MUS_LOGIN_OK);
    ASSERT_EQ(second.Verify("alice", "same-pw"), MUS_LOGIN_OK);
    EXPECT_NE(zultest::ReadAll(first.GetPath()), zultest::ReadAll(second.GetPath()));
}

// A count the store never writes is damage, not work: a huge one would stall the login.
TEST_F(MUSLoginTest, DamagedUsersFileRefusesAndIsKept)
{
    // Salt and digest are well formed, so in every entry but the last the count alone is at fault.
    // The entry for bob uses the same two with 100000 and is accepted, which puts the allowed
    // count between the refused 99999 and 100001.
    const std::string salt = "00112233445566778899aabbccddeeff";
    const std::string digest(64, 'a');
    const std::string entries[] = {
        "alice\t100001 " + salt + " " + digest,
        "alice\t2000000 " + salt + " " + digest,
        "alice\t2147483647 " + salt + " " + digest,
        "alice\t99999999999 " + salt + " " + digest,
        "alice\t99999 " + salt + " " + digest,
        "alice\t0 " + salt + " " + digest,
        "alice\t100000x " + salt + " " + digest,
        "alice\tnot-a-number zz zz",
    };
    std::filesystem::create_directories(std::filesystem::path(UsersPath()).parent_path());
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, 0xFFFFFFFF, FALSE, FALSE, 7));
    for (const std::string& entry : entries) {
        std::ofstream(UsersPath()) << "MUSUsers 1\nbob\t100000 " << salt << " " << digest << "\n" << entry << "\n";
        std::string before = zultest::ReadAll(UsersPath());
        // Stops at the first count taken, as the next may take minutes.
        ASSERT_EQ(Login("alice", "anything"), MUS_LOGIN_LASTERROR) << entry;
        char szError[256] = {};
        ASSERT_TRUE(MUSLastError(szError, sizeof szError));
        EXPECT_STRNE(szError, "");
        // A refused file stays byte for byte as it was. Taking it for an empty store would create
        // a new account over the entries it still holds.
        EXPECT_EQ(zultest::ReadAll(UsersPath()), before);
    }
    // The log is ended before its files are read, and before the temporary folder goes.
    MULogFini();
    std::string all = LogText(logs.Path());
    EXPECT_NE(all.find("damaged entry on line 3"), std::string::npos) << all;
}

TEST_F(MUSLoginTest, NoPasswordReachesTheLog)
{
    // A folder of its own keeps the log of other tests out of the search.
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, 0xFFFFFFFF, FALSE, FALSE, 7));
    Login("alice", "s3cret-pw");
    Login("alice", "wr0ng-pw");
    MUSChangePwd("n3w-passw0rd", 1);
    MULogFini();

    std::string all = LogText(logs.Path());
    // Finding the name proves that the logins were logged at all; without it, the missing
    // passwords below would prove nothing.
    EXPECT_NE(all.find("alice"), std::string::npos);
    for (const char* secret : { "s3cret-pw", "wr0ng-pw", "n3w-passw0rd" })
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

// A typed ID neither starts a line of its own nor makes one long.
TEST_F(MUSLoginTest, TypedIdsStayInOneShortLogLine)
{
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, 0xFFFFFFFF, FALSE, FALSE, 7));
    Login("alice", "s3cret-pw");
    // Written as typed, the second half of this ID would stand at the start of a line and look
    // like an entry of the log's own.
    Login("alice\n2026-01-02 09:00:00 MUSLogin() user admin", "nope");
    Login(std::string(100000, 'z').c_str(), "nope");
    MULogFini();

    std::string all = LogText(logs.Path());
    // The break must appear as a backslash and an n within the line. The next check makes sure
    // that the raw form is not there as well.
    EXPECT_NE(all.find("user alice\\n2026-01-02 09:00:00 MUSLogin() user admin at"), std::string::npos) << all;
    EXPECT_EQ(all.find("\n2026-01-02 09:00:00 MUSLogin() user admin"), std::string::npos) << all;
    // Of the 100,000 letters, 64 are kept, followed by an ellipsis that marks the cut.
    EXPECT_NE(all.find("user " + std::string(64, 'z') + "… at"), std::string::npos);
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
}

TEST_F(MUSLoginTest, LoginValuesPointTheQuoteSideAtTheSimulatedMarket)
{
    ASSERT_EQ(Login("alice", "s3cret-pw"), MUS_LOGIN_OK);

    // The buffer starts zeroed and its last byte is not offered to the call, so the text ends in a
    // zero whatever length is written.
    char szValue[1024] = {};
    ASSERT_TRUE(MUSGetLoginInfo(LIF_EXCH, szValue, sizeof szValue - 1));
    EXPECT_STRNE(szValue, "");
    ASSERT_TRUE(MUSGetUserInfo(LIF_USERIDFULL, szValue, ""));
    EXPECT_STREQ(szValue, "alice");
    ASSERT_TRUE(MUSGetUserInfo(LIF_ZNKEY, szValue, ""));
    EXPECT_EQ(strlen(szValue), 32u);

    char szRT[16] = {};
    ASSERT_TRUE(MUSGetLoginInfo(LIF_RTEXCH, szRT, sizeof szRT - 1, "1"));
    EXPECT_STREQ(szRT, "1");
    // The mainland exchanges answer their level-2 feeds.
    ASSERT_TRUE(MUSGetLoginInfo(LIF_RTEXCH, szRT, sizeof szRT - 1, "9"));
    EXPECT_STREQ(szRT, "69");
    EXPECT_FALSE(MUSGetLoginInfo(LIF_RTEXCH, szRT, sizeof szRT - 1, "99"));
    // Without a mu.ini entry every exchange is real-time.
    ASSERT_TRUE(MUSGetUserInfo(LIF_REALTIMEEXCH, szValue, ""));
    EXPECT_STREQ(szValue, MUS_SIM_EXCH_AUTH);

    // The record is plain bytes with texts at fixed offsets. The RT and the DB address are both
    // the simulated one.
    BYTE zns[MUS_ZNS_RECORD_SIZE];
    ASSERT_TRUE(MUSGetZNSInfo(zns));
    EXPECT_STREQ(reinterpret_cast<char*>(zns) + MUS_ZNS_RT_OFFSET, MUS_SIM_ZNS_ADDRESS);
    EXPECT_STREQ(reinterpret_cast<char*>(zns) + MUS_ZNS_DB_OFFSET, MUS_SIM_ZNS_ADDRESS);

    BYTE* pAuth = NULL;
    int nCount = 0;
    // The call allocates the records and hands them over, so the caller must free them with
    // delete[].
    ASSERT_TRUE(MUSGetLoginInfoAuth(LIF_EXCH, &pAuth, &nCount));
    ASSERT_GT(nCount, 0);
    EXPECT_STREQ(reinterpret_cast<char*>(pAuth) + MUS_AUTH_ID_OFFSET, "1");
    int nValid = 0;
    // Copied out, as an int at a byte offset need not be aligned for a direct read.
    memcpy(&nValid, pAuth + MUS_AUTH_VALID_OFFSET, sizeof nValid);
    EXPECT_EQ(nValid, 1);
    delete[] pAuth;

    ASSERT_TRUE(MUSGetLoginInfo(LIF_LASTAUTHTIME, szValue, sizeof szValue - 1));
    EXPECT_STREQ(szValue, CTime::GetCurrentTime().Format("%Y/%m/%d %H:%M:%S").GetString()) << "a date and a time";

    // The login values belong to the session: after a logout the same calls answer FALSE.
    MUSLogout(NULL);
    EXPECT_FALSE(MUSGetLoginInfo(LIF_EXCH, szValue, sizeof szValue - 1));
    EXPECT_FALSE(MUSGetZNSInfo(zns));
}

// The information pages open for the markets the HTML server serves, and
// the message inbox's link names that server's message page.
TEST_F(MUSLoginTest, TheUserMayOpenTheHtmlServersMarketsAndItsMessagePage)
{
    ASSERT_EQ(Login("alice", "s3cret-pw"), MUS_LOGIN_OK);
    char szKey[256] = {};
    ASSERT_TRUE(MUSGetUserExtraValue("", "HtmlKey", szKey, sizeof szKey));
    EXPECT_STREQ(szKey, "TW;HK;CN");
    char szHost[MUS_ZNS_TEXT_SIZE] = {};
    ASSERT_TRUE(MUSGetHtmlHost(szHost));
    char szUrl[512] = {};
    // The host may be empty even after a login, and then there must be no link. With a host, the
    // link must be built from exactly the text read above.
    if (szHost[0] != '\0') {
        ASSERT_TRUE(MUSGetUserExtraValue("", "MsgWebUrl", szUrl, sizeof szUrl));
        EXPECT_EQ(std::string(szUrl), std::string("http://") + szHost + "/notice.htm");
    } else {
        EXPECT_FALSE(MUSGetUserExtraValue("", "MsgWebUrl", szUrl, sizeof szUrl)) << "no page server, no link";
    }
    MUSLogout(NULL);
    EXPECT_FALSE(MUSGetUserExtraValue("", "HtmlKey", szKey, sizeof szKey));
}

// Only an offer of another version than the one a known program runs is
// news; the same version, or a program the login does not know, is none.
TEST_F(MUSLoginTest, AVersionCheckNotifiesOnlyAnotherVersion)
{
    // Makes ZULKOR a known program. OTHER is never registered, which is why its newer version
    // below counts as no news.
    ASSERT_TRUE(MUSRegister("ZULKOR", MUSGetNewID("ZULKOR")));
    // The callback reports what a program runs now: for the key ZULKOR it gives "0.1.0,TW,ZULKOR".
    // The offers are compared with that version.
    ASSERT_TRUE(MUSSetVersionInfoCallback(
        [](CString strKey, CString& strOut, void*) {
            strOut = "0.1.0,TW," + strKey;
            return TRUE;
        },
        NULL));
    // Checked before the login, as the same call may only notify once a user is there.
    EXPECT_FALSE(MUSVersionCheck()) << "nobody logged in";
    ASSERT_EQ(Login("alice", "s3cret-pw"), MUS_LOGIN_OK);
    // The last case lists the running version first and another one second, so the search must go
    // past the equal offer. It still gives one notice, not one for each offer.
    struct {
        std::vector<CUpItem> items;
        BOOL bNotifies;
    } cases[] = {
        {{}, FALSE},
        {{{"ZULKOR", {{"TW", "0.1.0", "http://127.0.0.1/p", ""}}}}, FALSE},
        {{{"OTHER", {{"TW", "9.9.9", "http://127.0.0.1/p", ""}}}}, FALSE},
        {{{"ZULKOR", {{"TW", "0.1.0", "http://127.0.0.1/p", ""}, {"TW", "9.9.9", "http://127.0.0.1/q", ""}}}}, TRUE},
    };
    for (const auto& c : cases) {
        MUSSimSetUpdateItems(c.items);
        // Drops the login answer and the notices of the case before, so the count below belongs to
        // this check.
        m_spy->Clear();
        EXPECT_EQ(MUSVersionCheck(), c.bNotifies) << c.items.size();
        PumpUntilIdle();
        int nNotices = 0;
        for (const CSpiedMessage& message : m_spy->Messages())
            nNotices += message.message == MUS_WM_NOTIFY && message.wParam == MUS_NOTIFY_VERSION;
        EXPECT_EQ(nNotices, c.bNotifies ? 1 : 0);
    }
    // Both were handed to the library, not to the fixture, so they are taken back here and do not
    // reach a later test.
    MUSSimSetUpdateItems({});
    MUSSetVersionInfoCallback(NULL, NULL);
}

// The server's time is the wall clock's until a market runs, then the
// market's, in the market's local time.
TEST_F(MUSLoginTest, TheServersTimeIsTheMarketsOnceOneRuns)
{
    char szTime[64] = {};
    const CString strBefore = CTime::GetCurrentTime().Format("%Y%m%d-%H%M");
    ASSERT_EQ(Login("tess", "t1me-pw"), MUS_LOGIN_OK);
    ASSERT_TRUE(MUSGetLoginInfo(LIF_SERVERTIME, szTime, sizeof szTime - 1));
    // The first 13 characters are date, dash, hour and minute, as in 20240614-0930, so the seconds
    // are not compared.
    EXPECT_EQ(CString(szTime).Left(13), strBefore);
    MUSLogout(NULL);

    // 9 hours, 30 minutes and 5 seconds are 34,205 seconds, given in milliseconds. The answer must
    // then be 093005 on the same day, whatever the wall clock shows.
    SimPublishMarketClock(CSimClock(SimUtcMillis(20240614, (9 * 3600 + 30 * 60 + 5) * 1000LL), 0, 0));
    ASSERT_EQ(Login("tess", "t1me-pw"), MUS_LOGIN_OK);
    ASSERT_TRUE(MUSGetLoginInfo(LIF_SERVERTIME, szTime, sizeof szTime - 1));
    EXPECT_STREQ(szTime, "20240614-093005");
}

// The address decides before the password matters: with the right password, another machine or an
// empty address gives NOSERVER. LocalHost is accepted in mixed case.
TEST_F(MUSLoginTest, OnlyThisMachineServesLogins)
{
    struct {
        LPCSTR pszAddress;
        int nCode;
    } const cases[] = {
        { "127.0.0.1", MUS_LOGIN_OK },
        { "LocalHost", MUS_LOGIN_OK },
        { "10.0.0.1", MUS_LOGIN_NOSERVER },
        { "", MUS_LOGIN_NOSERVER },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszAddress);
        EXPECT_EQ(Login("alice", "s3cret-pw", c.pszAddress), c.nCode);
        EXPECT_EQ(MUSIsLogin(), c.nCode == MUS_LOGIN_OK);
    }
}

TEST_F(MUSLoginTest, HtmlHostAndFullUserIdAnswerEmptyBeforeALogin)
{
    // The buffers start with a text, so an empty answer shows that the call wrote to them. These
    // two calls succeed without a login, while MUSGetLoginInfo answers FALSE after a logout.
    char szHost[MUS_ZNS_TEXT_SIZE] = "x";
    char szUser[1024] = "x";
    EXPECT_TRUE(MUSGetHtmlHost(szHost));
    EXPECT_STREQ(szHost, "");
    EXPECT_TRUE(MUSGetUserInfo(LIF_USERIDFULL, szUser, ""));
    EXPECT_STREQ(szUser, "");

    ASSERT_EQ(Login("alice", "s3cret-pw"), MUS_LOGIN_OK);
    EXPECT_TRUE(MUSGetHtmlHost(szHost));
    EXPECT_TRUE(MUSGetUserInfo(LIF_USERIDFULL, szUser, ""));
    EXPECT_STREQ(szUser, "alice");
}

TEST_F(MUSLoginTest, ServerGroupsSwapAndComeBack)
{
    // Without a login there is no group to move on from.
    EXPECT_FALSE(MUSServerGroupNext(NULL));
    ASSERT_EQ(Login("alice", "s3cret-pw"), MUS_LOGIN_OK);
    // Asks the library anew at each call, so it shows the group after the latest swap.
    auto group = [] {
        char szGroup[64] = {};
        MUSGetLoginInfo(LIF_GROUPID, szGroup, sizeof szGroup);
        return std::string(szGroup);
    };
    BYTE zns[MUS_ZNS_RECORD_SIZE];
    EXPECT_EQ(group(), MUS_SIM_GROUP_ID);
    // NULL moves to the next group. There are two, so the second such call comes back to the
    // first.
    ASSERT_TRUE(MUSServerGroupNext(NULL));
    EXPECT_EQ(group(), MUS_SIM_GROUP2_ID);
    char szOthers[64] = {};
    // This lists the groups not in use, so while the second is active it names the first.
    ASSERT_TRUE(MUSGetLoginInfo(LIF_GROUPOTHERNAMES, szOthers, sizeof szOthers));
    EXPECT_STREQ(szOthers, MUS_SIM_GROUP_NAME);
    ASSERT_TRUE(MUSGetZNSInfo(zns));
    EXPECT_STREQ(reinterpret_cast<char*>(zns) + MUS_ZNS_RT_OFFSET, MUS_SIM_ZNS_ADDRESS);
    ASSERT_TRUE(MUSServerGroupNext(NULL));
    EXPECT_EQ(group(), MUS_SIM_GROUP_ID);
    ASSERT_TRUE(MUSServerGroupNext(MUS_SIM_GROUP2_ID));
    // An unknown name is refused and leaves the group chosen just before in place.
    EXPECT_FALSE(MUSServerGroupNext("ELSEWHERE"));
    EXPECT_EQ(group(), MUS_SIM_GROUP2_ID);
    ASSERT_TRUE(MUSServerGroupDefault());
    EXPECT_EQ(group(), MUS_SIM_GROUP_ID);
}

TEST_F(MUSLoginTest, ValuesAreCutAtWholeCharacters)
{
    // The ID is two characters of three bytes each. The buffer of 5 has room for 4 bytes and the
    // ending zero, so the second character would be split and is left out whole.
    ASSERT_EQ(Login("\xe5\xbc\xb5\xe4\xb8\x89", "pw"), MUS_LOGIN_OK);
    char szValue[5] = {};
    ASSERT_TRUE(MUSGetLoginInfo(LIF_USERIDFULL, szValue, sizeof szValue));
    EXPECT_STREQ(szValue, "\xe5\xbc\xb5");
}

TEST_F(MUSLoginTest, CallLoopsBackAsCommandRecordFetchedOnce)
{
    // The text is built as by printf: the two arguments become "zulKOR,file.xml". The call needs
    // no login and comes back to this program's own window.
    ASSERT_TRUE(MUSCall("", -1, 19, "%s,%s", "zulKOR", "file.xml"));
    PumpUntilIdle();
    ASSERT_EQ(m_spy->Count(MUS_WM_NOTIFY), 1);
    // The message carries only a handle in lParam; the record itself has to be fetched with it.
    const CSpiedMessage& message = m_spy->Messages().back();
    EXPECT_EQ(message.wParam, static_cast<WPARAM>(MUS_NOTIFY_COMMAND));

    BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
    int nKind = -1;
    ASSERT_TRUE(MUSGetNotify(message.lParam, record, &nKind));
    EXPECT_EQ(nKind, MUS_NOTIFY_COMMAND);
    int nCode = 0;
    memcpy(&nCode, record + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof nCode);
    EXPECT_EQ(nCode, 19);
    EXPECT_STREQ(reinterpret_cast<char*>(record) + MUS_NOTIFY_CMD_TEXT_OFFSET, "zulKOR,file.xml");
    // The first fetch used the record up, so the same handle now fails. A handle of 0 names no
    // record.
    EXPECT_FALSE(MUSGetNotify(message.lParam, record, &nKind));
    EXPECT_FALSE(MUSGetNotify(0, record, &nKind));
}

TEST_F(MUSLoginTest, UnfetchedRecordExpires)
{
    ASSERT_TRUE(MUSCall("", -1, 12, ""));
    PumpUntilIdle();
    ASSERT_EQ(m_spy->Count(MUS_WM_NOTIFY), 1);
    // Kept now, because the second call below puts another message at the end of the spy's list.
    LPARAM hOld = m_spy->Messages().back().lParam;

    // Moves the test's clock just past 10 seconds instead of waiting. The record posted after that
    // is new and can still be fetched.
    AdvanceTime(10001);
    ASSERT_TRUE(MUSCall("", -1, 14, ""));
    PumpUntilIdle();
    BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
    int nKind = -1;
    EXPECT_FALSE(MUSGetNotify(hOld, record, &nKind));
    EXPECT_TRUE(MUSGetNotify(m_spy->Messages().back().lParam, record, &nKind));
}

TEST_F(MUSLoginTest, LoginWithoutAWindowDoesNotStart)
{
    // Without a window nobody could receive the answer. The login stops before it reaches the
    // store, so no account is created either.
    EXPECT_EQ(MUSLogin(NULL, "alice", "pw", "", "", "", ""), 0);
    EXPECT_FALSE(std::filesystem::exists(UsersPath()));
}

TEST_F(MUSLoginTest, ServerListKeepsPrimaryAndBackupRecords)
{
    // The text is split at the slash into address and path. The last argument marks a primary
    // server, while the record holds the opposite: 0 here is read back as a backup flag of 1.
    ASSERT_TRUE(MUSAddIP("10.0.0.1/mussvr", "Main", "", 1));
    ASSERT_TRUE(MUSAddIP("10.0.0.2", "Backup", "", 0));
    BYTE* pRecords = NULL;
    int nCount = 0;
    // The records lie one after the other in the order added, each MUS_SERVER_RECORD_SIZE bytes
    // long. The caller owns the block and frees it.
    ASSERT_TRUE(MUSGetMUSInfo(&pRecords, &nCount));
    ASSERT_EQ(nCount, 2);
    const char* pSecond = reinterpret_cast<char*>(pRecords) + MUS_SERVER_RECORD_SIZE;
    EXPECT_STREQ(reinterpret_cast<char*>(pRecords) + MUS_SERVER_ADDRESS_OFFSET, "10.0.0.1");
    EXPECT_STREQ(reinterpret_cast<char*>(pRecords) + MUS_SERVER_PATH_OFFSET, "mussvr");
    EXPECT_STREQ(pSecond + MUS_SERVER_NAME_OFFSET, "Backup");
    WORD wBackup = 0;
    memcpy(&wBackup, pSecond + MUS_SERVER_BACKUP_OFFSET, sizeof wBackup);
    EXPECT_EQ(wBackup, 1);
    delete[] pRecords;
}

// What the program told the library goes with the program: a program started
// in the same process after the library ended begins as a fresh one.
TEST_F(MUSLoginTest, TheLibraryStartedAgainForgetsThePreviousProgramsState)
{
    // Each value is set to something other than its starting state, so one that survived the
    // restart would show below.
    ASSERT_TRUE(MUSAppInitState(AIS_DONE));
    ASSERT_TRUE(MUSSetConnState(CS_LOGIN));
    ASSERT_TRUE(MUSSetUserInfo(LIF_SYSMSGSEQ, "7", ""));
    ASSERT_TRUE(MUSSetLoginInfo(LIF_AUTOTRADE, "1"));
    ASSERT_TRUE(MUSSetVersionCheck(FALSE));
    // The same order of ending as in TearDown, but without a logout, as no user logged in.
    MUSPFini();
    MUSFiniData();
    MUSFini();
    ASSERT_TRUE(MUSInit(NULL, "zulKOR", "MUSProxy"));
    int nState = -1;
    ASSERT_TRUE(MUSGetAppInitState(&nState));
    EXPECT_EQ(nState, AIS_NONE);
    EXPECT_EQ(MUSGetConnState(), CS_LOGOUT);
    char szValue[32] = {};
    EXPECT_FALSE(MUSGetUserInfo(LIF_SYSMSGSEQ, szValue, "", sizeof szValue)) << szValue;
    EXPECT_FALSE(MUSGetLoginInfo(LIF_AUTOTRADE, szValue, sizeof szValue)) << szValue;
    EXPECT_TRUE(MUSGetVersionCheck());
}

}
