/*
 * Feeds the login module the notices a login server would post and checks what the rest of the
 * program does with them. Notify has the simulator post a notice to a plain window, takes it off
 * the queue and passes it to OnDataNotify, while update items set beforehand supply the contents.
 * Effects are read from the popup, the commands posted to the frame manager, files on disk, the
 * log and the download schedule. The session and the login module are shared between tests, so
 * whatever a test changes in them has to be put back.
 */
#include "servers/MusUpdates.h"

#include "base/AppPaths.h"
#include "base/AppRegConfig.h"
#include "base/FileUtil.h"
#include "base/TextUtil.h"
#include "brokersim/BrokerSimFiles.h"
#include "tests/brokersim/RoutedFiles.h"
#include "brokersim/BrokerSimFront.h"
#include "frame/FrameMgr.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSScenario.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/MUSProxy/MUSSim.h"
#include "outside/MUSProxy/MUSUpdateItem.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "servers/MgrBase.h"
#include "servers/MgrMus.h"
#include "servers/ServerFileTime.h"
#include "servers/ServerModules.h"
#include "brokersim/BrokerSimFiles.h"
#include "brokersim/BrokerSimFront.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "tools/HistScheduleDlg.h"
#include "tools/HistScheduler.h"

#include <gtest/gtest.h>
#include <nettle/sha2.h>

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Gives the digest as 64 lower-case hex digits, the form the file addresses carry after
// "#sha256=". Each byte takes two digits, so 10 becomes "0a"; without the leading zero the text
// would come out too short.
std::string Sha256Hex(const std::string& bytes)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    std::string hex;
    char two[3];
    for (uint8_t b : digest) {
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

class MusUpdatesTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeLoadedApp();
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
        // Popups are switched on in the registry before the settings are exchanged with it, and
        // the registry has to be initialised before either.
        GetUserRegConfig()->SaveInt("Settings", "ShowPopup", 1);
        GetAppSettings()->ExchangeRegistry(TRUE);
        ASSERT_TRUE(MULogInit(m_logs.Path().c_str(), 0, MULOG_LEVEL_ERROR | MULOG_LEVEL_TRACE | MULOG_LEVEL_SUMMARY,
            FALSE, FALSE, 0));
        ASSERT_TRUE(zultest::InitAppFrameMgr(0));
        m_pMgr = GetFrameMgr();
        m_hWndMgr = m_pMgr->GetSafeHwnd();
        // Notices arrive at a window of their own, so taking them off the queue never touches the
        // commands posted to the manager window.
        m_hNotify = zultest::CreatePlainWindow(WS_POPUP);
        CMUSSession& session = CMUSSession::Get();
        session.m_bLogin = TRUE;
        session.m_hNotify = m_hNotify;
    }
    void TearDown() override
    {
        // The wait goes first, since it ends by posting to the manager window that is destroyed
        // next.
        GetMgrMus()->StopCloseWait();
        if (::IsWindow(m_hWndMgr)) {
            ClosePopup();
            m_pMgr->DestroyWindow();
        }
        CMUSSession& session = CMUSSession::Get();
        session.m_bLogin = FALSE;
        session.m_hNotify = NULL;
        // The session outlives the test, so its items and clients would otherwise show up in the
        // next one.
        session.m_updateItems.clear();
        session.m_clients.clear();
        ::DestroyWindow(m_hNotify);
        MULogFini();
        GetUserRegConfig()->Close();
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    // What the login server posts of a kind, handed to the login module.
    LRESULT Notify(int nKind, const BYTE* pRecord)
    {
        // EXPECT instead of ASSERT, because ASSERT can't be used in a function that returns a
        // value. The message is taken off the queue and not dispatched, so the module's result
        // comes straight back to the test.
        EXPECT_TRUE(MUSSimPostNotify(nKind, pRecord));
        MSG msg;
        EXPECT_TRUE(::PeekMessage(&msg, m_hNotify, MUS_WM_NOTIFY, MUS_WM_NOTIFY, PM_REMOVE));
        return GetMgrMus()->OnDataNotify(msg.wParam, msg.lParam);
    }
    LRESULT Command(int nCode, const char* pszText)
    {
        // The zeroed record keeps every byte the code and text don't cover at zero. The code is
        // copied bytewise, as its offset need not suit an int.
        BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
        std::memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nCode, sizeof nCode);
        std::strcpy(reinterpret_cast<char*>(record + MUS_NOTIFY_CMD_TEXT_OFFSET), pszText);
        return Notify(MUS_NOTIFY_COMMAND, record);
    }
    // The command the manager window was posted; 0 for none.
    UINT PostedCommand()
    {
        MSG msg;
        // Empties the queue and keeps the last command, so a call whose result is ignored clears
        // leftovers.
        UINT nLast = 0;
        while (::PeekMessage(&msg, m_hWndMgr, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            nLast = LOWORD(msg.wParam);
        return nLast;
    }
    // A closed popup's window goes with the next messages.
    void ClosePopup()
    {
        m_pMgr->ClosePopup();
        PumpUntilIdle();
    }
    // The other programs hear which file changed.
    bool Announced(const std::string& text)
    {
        MSG msg;
        bool bFound = false;
        // Reads on after a match, so that no notice is left to be counted for the next case.
        while (::PeekMessage(&msg, m_hNotify, MUS_WM_NOTIFY, MUS_WM_NOTIFY, PM_REMOVE)) {
            BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
            int nKind = 0;
            if (MUSGetNotify(msg.lParam, record, &nKind) && nKind == MUS_NOTIFY_COMMAND)
                bFound = bFound || text == reinterpret_cast<const char*>(record + MUS_NOTIFY_CMD_TEXT_OFFSET);
        }
        return bFound;
    }
    // Notify takes the first notice in the queue; an older one left there would be handled in
    // place of its own.
    void DropNotices()
    {
        MSG msg;
        while (::PeekMessage(&msg, m_hNotify, MUS_WM_NOTIFY, MUS_WM_NOTIFY, PM_REMOVE)) {
        }
    }
    static std::string Log() { return zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString()); }

    std::unique_ptr<CWinApp> m_app;
    zultest::CTempFolder m_logs;
    CFrameMgr* m_pMgr = nullptr;
    // Kept apart from m_pMgr so TearDown can ask whether the window still exists.
    HWND m_hWndMgr = nullptr;
    HWND m_hNotify = nullptr;
};

} // namespace

// A message line: "mm/dd hh:mm" of a long time, the title cut at 24 bytes on
// a whole character with "..." after it; the popup links the first message.
TEST_F(MusUpdatesTest, ServerMessagesShowOneLineEachLinkedToTheFirst)
{
    const std::string t24(24, 'a');
    const std::string t25(25, 'b');
    // 23 ASCII bytes and a character of three: cut inside it, so kept whole.
    const std::string tWide = std::string(23, 'c') + "市";
    // 23 + 12 bytes: byte 24 falls inside the first wide character, so the cut moves to byte 26
    // and "..." follows. In tWide the same move reaches the end of the text, so nothing is cut and
    // no dots are added.
    const std::string tLong = std::string(23, 'd') + "市場公告";
    // The group named Other comes first, yet only SysMsgUpdate may reach the popup. The second
    // time has ten digits and the third none, so neither line gets a date and both begin with the
    // blank alone.
    MUSSimSetUpdateItems({{"Other", {{"x", "y", "http://z", ""}}},
        {"SysMsgUpdate",
            {{t24.c_str(), "20261230114500,7", "https://msg/7", ""}, {t25.c_str(), "2026123011", "", ""},
                {tWide.c_str(), "", "", ""}, {tLong.c_str(), "20260102030405,1", "", ""}}}});
    EXPECT_EQ(Notify(MUS_NOTIFY_MESSAGE, NULL), 0);
    ASSERT_FALSE(m_pMgr->IsPopupClosed());
    const CPopupInfo* pInfo = m_pMgr->GetPopupInfo();
    EXPECT_EQ(pInfo->m_nKind, 2);
    EXPECT_EQ(pInfo->m_nLinkID, 6541u);
    // The link text is the first message's time exactly as sent, including the number after the
    // comma.
    EXPECT_EQ(pInfo->m_strLinkText, "20261230114500,7");
    EXPECT_EQ(pInfo->m_strLinkParam, "https://msg/7");
    const std::string expected = "12/30 11:45 " + t24 + "\n" + " " + std::string(24, 'b') + "...\n" + " " + tWide
        + "\n" + "01/02 03:04 " + std::string(23, 'd') + "市...\n";
    EXPECT_EQ(std::string(pInfo->m_strText), expected);

    // Over the open popup: it is closed first; one message whose time ends
    // in "-1" means there is none.
    MUSSimSetUpdateItems({{"SysMsgUpdate", {{"new", "20261230120000,8", "", ""}}}});
    Notify(MUS_NOTIFY_MESSAGE, NULL);
    EXPECT_NE(Log().find("DiffMessage: Another popup is not closed"), std::string::npos);
    EXPECT_FALSE(m_pMgr->IsPopupClosed());
    EXPECT_EQ(std::string(m_pMgr->GetPopupInfo()->m_strText), "12/30 12:00 new\n");
    ClosePopup();
    MUSSimSetUpdateItems({{"SysMsgUpdate", {{"none", "0,-1", "", ""}}}});
    Notify(MUS_NOTIFY_MESSAGE, NULL);
    EXPECT_TRUE(m_pMgr->IsPopupClosed());
    // A notice fetched as another kind is dropped.
    ASSERT_TRUE(MUSSimPostNotify(MUS_NOTIFY_CONFIG, NULL));
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, m_hNotify, MUS_WM_NOTIFY, MUS_WM_NOTIFY, PM_REMOVE));
    EXPECT_EQ(GetMgrMus()->OnDataNotify(99, msg.lParam), 0);
}

TEST(ServerFileTimeTest, OnlyFourteenDigitsOfARealTimeParseAsUtc8)
{
    // 17:30:05 on 31 January in UTC+8 is 09:30:05 UTC, or 1706693405, and 08:00 on 1 January 1970
    // gives 0. The refused texts have 13 or 15 characters, a letter at the end, a 31 February or a
    // month 13.
    struct {
        const char* text;
        bool ok;
        time_t utc;
    } const cases[] = {
        {"20240131173005", true, 1706693405},
        {"19700101080000", true, 0},
        {"2024013117300", false, 0},
        {"202401311730055", false, 0},
        {"2024013117300x", false, 0},
        {"20240231120000", false, 0},
        {"20241301120000", false, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects. Starting at 0 would hide a parse that succeeds
        // without storing anything, since 0 is the right answer for the second case.
        time_t t = -5;
        EXPECT_EQ(ParseServerFileTime(c.text, &t) != FALSE, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(t, c.utc) << c.text;
        }
    }
}

// A changed file is fetched into the program folder with the server's time
// and made read-only; names that leave the folder or name a program are
// refused with the failure popup, and a path without a server is skipped.
TEST_F(MusUpdatesTest, ChangedConfigurationFilesLandInTheProgramFolderOrAreRefused)
{
    zultest::CTempFolder served;
    CBrokerSimFront front {CBrokerSimLimits()};
    CBrokerSimFiles files(served.Path());
    ASSERT_TRUE(front.Start(nullptr, [&](CBrokerSimRequest& request) { return RoutedFileAnswer(files, request); }));
    const std::string payload = "notice v2\n";
    std::ofstream(served.File("Notice.txt"), std::ios::binary) << payload;
    const std::string base = "http://127.0.0.1:" + std::to_string(front.GetPort()) + "/files/";
    // The digest travels in the address, so it has to be worked out again whenever the served
    // content changes, as for the third version below.
    const std::string url = base + "Notice.txt#sha256=" + Sha256Hex(payload);
    const CString strRoot = GetAppPath(NULL);
    ::CreateDirectory(strRoot + "\\Config", NULL);

    // All rows use the same working address, so a refusal rests on the name alone. The refused
    // names climb out of the folder, climb out after first entering Config, start at a root or a
    // drive, or name a library or a program.
    struct {
        const char* title;
        bool done;
    } const cases[] = {
        {"Config\\Notice.txt", true},
        {"..\\Notice.txt", false},
        {"Config\\..\\..\\Notice.txt", false},
        {"/tmp/Notice.txt", false},
        {"C:\\Notice.txt", false},
        {"bin\\libzul.so", false},
        {"zulKOR.exe", false},
    };
    for (const auto& c : cases) {
        ClosePopup();
        MUSSimSetUpdateItems({{"Config", {{c.title, "20240131173005", url.c_str(), ""}}}});
        EXPECT_EQ(Notify(MUS_NOTIFY_CONFIG, NULL), 0) << c.title;
        // Other programs are told only of a file that was stored. The popup appears either way and
        // is of the same kind, so only its text tells success from failure.
        EXPECT_EQ(Announced("Config,Config\\Notice.txt"), c.done) << c.title;
        ASSERT_FALSE(m_pMgr->IsPopupClosed()) << c.title;
        EXPECT_EQ(m_pMgr->GetPopupInfo()->m_nKind, 0) << c.title;
        const CString strText = m_pMgr->GetPopupInfo()->m_strText;
        EXPECT_NE(strText.Find(LoadResString(c.done ? 37037 : 37031)), -1) << c.title << ": " << strText.GetString();
    }
    const std::string local = ZulNativePath(strRoot + "\\Config\\Notice.txt");
    EXPECT_EQ(zultest::ReadAll(local), payload);
    struct stat info {};
    ASSERT_EQ(stat(local.c_str(), &info), 0);
    // The file carries the server's time, 20240131173005 read as UTC+8, not the time of the
    // download.
    EXPECT_EQ(info.st_mtime, 1706693405);
    // Mask 0222 covers the write bits of owner, group and others; none may be set.
    EXPECT_EQ(info.st_mode & 0222, 0u) << "read-only";
    EXPECT_FALSE(std::ifstream(ZulNativePath(strRoot + "\\..\\Notice.txt")).good());

    // A newer copy replaces the read-only one; a failed fetch says so.
    ClosePopup();
    const std::string payload3 = "notice v3\n";
    std::ofstream(served.File("Notice.txt"), std::ios::binary | std::ios::trunc) << payload3;
    MUSSimSetUpdateItems({{"Config",
        {{"Config\\Notice.txt", "20240201000000", (base + "Notice.txt#sha256=" + Sha256Hex(payload3)).c_str(), ""}}}});
    Notify(MUS_NOTIFY_CONFIG, NULL);
    // The copy on disk was read-only until now, so replacing it has to get past that attribute.
    EXPECT_EQ(zultest::ReadAll(local), payload3);
    ClosePopup();
    MUSSimSetUpdateItems({{"Config", {{"Config\\Gone.txt", "20240201000000", (base + "Gone.txt").c_str(), ""}}}});
    Notify(MUS_NOTIFY_CONFIG, NULL);
    EXPECT_NE(m_pMgr->GetPopupInfo()->m_strText.Find(LoadResString(37031)), -1);

    // A path on the login server needs the active server; without one the
    // entry is skipped and nothing shows.
    ClosePopup();
    MUSSimSetUpdateItems({{"Config", {{"Config\\Path.txt", "20240201000000", "cfg/Path.txt", ""}}}});
    Notify(MUS_NOTIFY_CONFIG, NULL);
    EXPECT_TRUE(m_pMgr->IsPopupClosed());
    ::SetFileAttributes(strRoot + "\\Config\\Notice.txt", FILE_ATTRIBUTE_NORMAL);
    // The request handler refers to files, which is declared after front and so destroyed before
    // it. Stopping here ends the requests while files still exists.
    front.Stop();
}

// The server's commands: the frame manager's commands by code, the report
// settings' two digits, a new password kept as the login's.
TEST_F(MusUpdatesTest, ServerCommandsRunTheFrameManagersCommands)
{
    // Codes 11 and 32 lead to the same command. Codes 12 and 4 are in the table to show that they
    // post none.
    struct {
        int code;
        UINT command;
    } const cases[] = {{6, 1930}, {7, 1931}, {8, 1922}, {9, 1920}, {10, 1921}, {11, 1927}, {31, 1911}, {32, 1927},
        {12, 0}, {4, 0}};
    // Clears commands posted while the frame manager was set up, so that each row sees only its
    // own.
    PostedCommand();
    for (const auto& c : cases) {
        EXPECT_EQ(Command(c.code, ""), 0) << c.code;
        EXPECT_EQ(PostedCommand(), c.command) << c.code;
    }

    // The first digit is the automatic value and the second the sound, so "10" gives 1 and 0.
    // "101" and "1" also start with 1 but leave the automatic value at 0.
    struct {
        const char* text;
        int autoValue;
        int soundValue;
    } const digits[] = {{"10", 1, 0}, {"01", 0, 1}, {"101", 0, 1}, {"1", 0, 1}};
    for (const auto& d : digits) {
        Command(33, d.text);
        EXPECT_EQ(CAppSettings::GetActReportAuto(), d.autoValue) << d.text;
        EXPECT_EQ(CAppSettings::GetActReportSound(), d.soundValue) << d.text;
    }

    Command(34, "n3wSecret");
    EXPECT_EQ(GetAppSettings()->GetSetPassword(), "n3wSecret");
    // SetUp turned the trace level on, so a password written to this log would be found here.
    EXPECT_EQ(Log().find("n3wSecret"), std::string::npos);
}

// Command 19 names the program whose history-download schedule changed; this
// one reads its configuration's schedule again, and work stopped stays stopped.
TEST_F(MusUpdatesTest, CommandNineteenReadsThisProgramsScheduleAgain)
{
    const CString strConfig = GetAppPaths()->GetRootFolder() + "\\" + GetProgramBaseName() + ".XML";
    // Puts the given groups under exchange 1, type 2. The file is closed when the lambda ends,
    // before a command makes the program read it.
    auto writeConfig = [&](const char* pszGroups) {
        CFile file;
        ASSERT_TRUE(file.Open(strConfig, CFile::modeCreate | CFile::modeWrite));
        const std::string strXml = std::string("<Configuration><HistData><Exch ID=\"1\"><Symbol Type=\"2\">") +
            pszGroups + "</Symbol></Exch></HistData></Configuration>";
        file.Write(strXml.data(), static_cast<UINT>(strXml.size()));
    };
    // Gives -1 when the exchange or the type is missing and 0 when the type is there without
    // groups. The scheduler must exist before this is called.
    auto groupCount = [](CHistScheduleDlg* pDlg) {
        CHistExch* pExch = pDlg->GetScheduler()->FindExch(1);
        CHistNode* pType = pExch != NULL ? pExch->FindChild(2) : NULL;
        return pType != NULL ? static_cast<int>(pType->GetCount()) : -1;
    };
    CHistScheduleDlg* pSchedule = m_pMgr->GetHistScheduleDlg();
    ASSERT_NE(pSchedule, nullptr);
    const std::string strOwn = std::string(GetAppId().GetString()) + ",1";
    Command(19, strOwn.c_str());
    EXPECT_EQ(pSchedule->GetScheduler(), nullptr) << "nothing is read before the quote feed first connects";

    writeConfig(R"(<SchGroup ID="3" Time="23:00-06:00"><TA ID="7" FreqType="1"/></SchGroup>)");
    m_pMgr->OnConnState(3, "");
    // Notices queued by the new connection state would otherwise be taken by the next Notify.
    DropNotices();
    ASSERT_NE(pSchedule->GetScheduler(), nullptr);
    EXPECT_TRUE(pSchedule->IsWorking());
    EXPECT_EQ(groupCount(pSchedule), 1);

    writeConfig(R"(<SchGroup ID="3" Time="23:00-06:00"/><SchGroup ID="4" Name="Day" Time="14:00-15:00"/>)");
    // The file already holds two groups, so reading it for any of these texts would raise the
    // count to 2. They have another name, nothing at all, no name before the comma, or another
    // name and no number.
    for (const char* pszOther : {"OTHER,1", "", ",1", "OTHER"})
        Command(19, pszOther);
    EXPECT_EQ(groupCount(pSchedule), 1) << "another program's schedule";
    Command(19, strOwn.c_str());
    ASSERT_EQ(groupCount(pSchedule), 2);
    EXPECT_EQ(pSchedule->GetScheduler()->FindGroup(1, 2, 4)->m_strName, "Day");
    // Group 3 had one entry before. Now it has none, so a new reading replaces the old entries and
    // doesn't merge with them.
    EXPECT_EQ(pSchedule->GetScheduler()->FindGroup(1, 2, 3)->GetEntryCount(), 0);
    EXPECT_TRUE(pSchedule->IsWorking());

    m_pMgr->OnConnState(0, "");
    DropNotices();
    writeConfig("");
    Command(19, strOwn.c_str());
    // The empty configuration was read, as the count fell from 2 to 0, yet reading it doesn't
    // start the work that the lost connection stopped.
    EXPECT_EQ(groupCount(pSchedule), 0);
    EXPECT_FALSE(pSchedule->IsWorking());
}

// Code 1 ends a running wait; a wait with no other program left closes the
// frame manager.
TEST_F(MusUpdatesTest, TheCloseWaitEndsOnCodeOneOrWhenNoOtherProgramIsLeft)
{
    CMUSSession& session = CMUSSession::Get();
    session.m_clients = {{"ZULKOR", 1}, {"OTHER", 2}};
    // Tells the module which client in the list is this program, so that only OTHER counts as
    // still running.
    GetMgrMus()->SetClientID(1);
    ASSERT_TRUE(GetMgrMus()->StartCloseWait());
    EXPECT_TRUE(GetMgrMus()->IsCloseWaiting());
    EXPECT_TRUE(GetMgrMus()->IsClosePending());
    // Command handles the first notice in the queue, so those raised by starting the wait have to
    // go first.
    DropNotices();
    Command(1, "");
    EXPECT_FALSE(GetMgrMus()->IsCloseWaiting());
    EXPECT_FALSE(GetMgrMus()->IsClosePending());

    session.m_clients = {{"ZULKOR", 1}};
    ASSERT_TRUE(GetMgrMus()->StartCloseWait());
    MSG msg;
    bool bClosed = false;
    // Waits at most 200 times 10 ms, or two seconds. WM_CLOSE is only taken off the queue and not
    // dispatched, so the manager window is still there for TearDown to destroy.
    for (int i = 0; i < 200 && !bClosed; ++i) {
        bClosed = ::PeekMessage(&msg, m_hWndMgr, WM_CLOSE, WM_CLOSE, PM_REMOVE) != FALSE;
        if (!bClosed)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(bClosed);
    GetMgrMus()->StopCloseWait();
    EXPECT_FALSE(GetMgrMus()->IsClosePending());
}

// Checks that run out leave the program running: nothing is closed, the
// wait flag is down, and the setup the exit was to run is forgotten on the
// main thread.
TEST_F(MusUpdatesTest, TheCloseWaitGivesUpAfterItsChecks)
{
    CMUSSession& session = CMUSSession::Get();
    session.m_clients = {{"ZULKOR", 1}, {"OTHER", 2}};
    CMgrMus* pMus = GetMgrMus();
    // The qualified call runs the base class's InitPos even if CMgrMus overrides it. The window
    // handle is needed on the next line, as the wait's owner.
    ASSERT_TRUE(pMus->CMgrBase::InitPos(m_pMgr));
    pMus->SetCloseWaitOwner(pMus->GetSafeHwnd());
    // With 2 ms between checks they run out well within the 2.5 seconds the loop below allows. The
    // module is shared, so the interval is set back to 1000 at the end.
    pMus->SetCloseCheckInterval(2);
    GetAppContext()->SetPendingUpdateImage("C:\\Download\\setup.qv!");
    MSG msg;
    // An older WM_CLOSE in the queue would look like one posted by this wait.
    while (::PeekMessage(&msg, m_hWndMgr, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
    }
    ASSERT_TRUE(pMus->StartCloseWait());
    // Sleeps without handling messages, so the setup path is still there when the flag drops. It
    // is cleared only once PumpUntilIdle lets the main thread run.
    for (int i = 0; i < 500 && pMus->IsClosePending(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(pMus->IsClosePending());
    EXPECT_FALSE(pMus->IsCloseWaiting());
    EXPECT_FALSE(::PeekMessage(&msg, m_hWndMgr, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_EQ(GetAppContext()->GetPendingUpdateImage(), "C:\\Download\\setup.qv!");
    PumpUntilIdle();
    EXPECT_EQ(GetAppContext()->GetPendingUpdateImage(), "");
    // The wait is stopped before its owner is cleared and the window destroyed, so it can't use
    // either afterwards.
    pMus->StopCloseWait();
    pMus->SetCloseCheckInterval(1000);
    pMus->SetCloseWaitOwner(NULL);
    pMus->DestroyWindow();
}

// The stand-in's configuration file comes from the test brokerage's files
// with its digest and its time in UTC+8.
TEST_F(MusUpdatesTest, TheScenarioOffersTheServedNoticeFile)
{
    CUpEntry entry;
    if (!MUSScenarioConfigEntry(entry))
        GTEST_SKIP() << "no installed share folder";
    EXPECT_EQ(entry.m_strTitle, "Config\\LoginNotice.txt");
    EXPECT_NE(entry.m_strAddress.Find("/files/LoginNotice.txt#sha256="), -1);
    time_t t = 0;
    EXPECT_TRUE(ParseServerFileTime(entry.m_strTime, &t));
}
