/*
 * Exercises a channel over Unix sockets through which one process finds windows of another and
 * sends messages to them. Several tests start a real second process that runs ManagerInstance,
 * wait for its window, talk to it and end it by posting WM_CLOSE; the exit code shows that its
 * message loop ended in order. Others speak to the server in raw bytes or frames, or check the
 * folder and the sockets in it. They share one temporary runtime folder, made on the first call of
 * RuntimePath, which also points the environment at it, so a test calls that before it starts or
 * searches the channel.
 */
#include "platform/user/InstanceChannel.h"

#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/InstanceKey.h"
#include "platform/test/desktop/ChannelPeer.h"
#include "platform/test/ChildProcess.h"
#include "platform/user/Messages.h"
#include "platform/user/RemoteWindow.h"
#include "platform/user/Window.h"
#include "platform/test/TempFolder.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char kManagerClass[] = "ZULFrameMgrTest";
const char kPingName[] = "ZulTest.Ping";
constexpr UINT kDouble = WM_USER + 5;
constexpr UINT kTimesTen = WM_USER + 6;
constexpr ULONG_PTR kCallBack = 99;
// Differs from 0 and from the 2 and 3 that ManagerInstance returns when its setup fails, so this
// exit code can only mean a normal quit.
constexpr int kManagerExit = 7;
constexpr UINT kLaunch = 0x5B6;
// The zero inside is deliberate: kShellSize is 33, counting the zero and the tail but not the
// terminator, where strlen would stop at 28. A transfer that treated the data as a C string would
// lose the tail.
const char kShellText[] = "ShellCmd:open 2330 \xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB\0tail";
constexpr DWORD kShellSize = sizeof kShellText - 1;

// One runtime folder and program folder for the whole test program and the
// instances it starts: the channel's server, once started, stays in the folder
// and under the key it started with. Socket paths are short (sun_path), so it
// lives under /tmp, not the build tree.
class CRuntimeFolder {
public:
    CRuntimeFolder()
    {
        // mkdtemp writes the final name into its argument, so the pattern has to be a writable
        // array and not a literal.
        char pattern[] = "/tmp/zul-ipc-XXXXXX";
        m_path = mkdtemp(pattern) ? pattern : "";
        setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
        mkdir(Home().c_str(), 0700);
        setenv("ZUL_HOME", Home().c_str(), 1);
        // Follows each change of ZUL_HOME, here and in the tests below, so that the program paths
        // are taken from the new value.
        ZulResetAppPaths();
    }
    std::string Home() const { return m_path + "/home"; }
    // Runs at program exit, because the one object is a static. The error_code overload keeps a
    // failed removal from throwing out of a destructor.
    ~CRuntimeFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

const std::string& RuntimePath()
{
    // Built on the first call and not at load, so an instance running ManagerInstance, which gets
    // its record path as an argument, makes no folder of its own and leaves the inherited
    // environment alone.
    static CRuntimeFolder folder;
    return folder.Path();
}

void AppendFile(const std::string& path, const std::string& text)
{
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before ManagerProc returns and the waiting sender can read it at once.
    std::ofstream(path, std::ios::binary | std::ios::app) << text;
}

// ManagerInstance fills in both globals before it creates the window, since ManagerProc uses them.
// A g_ping still at 0 would match WM_NULL.
std::string g_record;
UINT g_ping = 0;

LRESULT CALLBACK ManagerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COPYDATA) {
        const COPYDATASTRUCT* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // Answers through the sender's window while the sender still waits.
        if (copy->dwData == kCallBack)
            return SendMessage(reinterpret_cast<HWND>(wParam), kTimesTen, 5, 0);
        // Built from the pointer and cbData, so zeros inside the data reach the record file.
        AppendFile(g_record, "copy " + std::to_string(copy->dwData) + " "
            + std::string(static_cast<const char*>(copy->lpData), copy->cbData) + "\n");
        return 1234;
    }
    if (msg == g_ping)
        return static_cast<LRESULT>(wParam + 1);
    if (msg == kDouble)
        return static_cast<LRESULT>(wParam * 2);
    if (msg == WM_DESTROY) {
        // The code comes back as the wParam of WM_QUIT, which ends the loop in ManagerInstance and
        // becomes the process's exit code.
        PostQuitMessage(kManagerExit);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Another instance: a manager window and its message loop.
ZUL_TEST_CHILD(ManagerInstance)
{
    g_record = args.at(0);
    // Other names first, so that the ping's number here differs from the parent's.
    RegisterWindowMessage("ZulTest.Shift1");
    RegisterWindowMessage("ZulTest.Shift2");
    g_ping = RegisterWindowMessage(kPingName);
    WNDCLASS wc = {};
    wc.lpfnWndProc = ManagerProc;
    wc.lpszClassName = kManagerClass;
    if (!RegisterClass(&wc))
        return 2;
    // Plain messages need this permission for each class, unlike the registered ping and
    // WM_COPYDATA, which get through without it. WM_CLOSE is on the list because the tests end the
    // instance with it; kTimesTen and kLaunch are left out and must be refused.
    ZulAllowRemoteMessage(kManagerClass, kDouble);
    ZulAllowRemoteMessage(kManagerClass, WM_CLOSE);
    HWND hwnd = CreateWindowEx(0, kManagerClass, "zulKOR manager", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
        nullptr, nullptr);
    if (!hwnd)
        return 3;
    MSG msg;
    // GetMessage gives 0 for WM_QUIT and -1 on failure, and the comparison ends the loop for both.
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    return static_cast<int>(msg.wParam);
}

// Polls because a started process needs time to create its window: up to 1000 tries 10 ms apart,
// so about ten seconds before it gives up with null. This process never registers kManagerClass
// itself, so a hit on that class is a window of another process.
HWND WaitForRemote(const char* cls, const char* title)
{
    for (int i = 0; i < 1000; ++i) {
        if (HWND found = FindWindow(cls, title))
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

// Serves as the target of messages from outside: 5 comes back as 50 in the callback test, 3 as 30
// in the table of sends.
LRESULT CALLBACK SenderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == kTimesTen)
        return static_cast<LRESULT>(wParam * 10);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The path has to fit sun_path together with its final zero, which the cleared struct supplies;
// anything longer is cut off.
sockaddr_un AddressOf(const std::string& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

// Leaves a socket file that refuses connections, as a file left behind by a dead process does:
// bind creates the name, but nothing listens on it. The caller closes the descriptor, and closing
// does not remove the file.
int BindUnlistened(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = AddressOf(path);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
}

// Gives -1 when the connection is not made; otherwise the caller owns the descriptor. For a stream
// socket connect succeeds once the connection is queued, before the server has accepted it.
int ConnectTo(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = AddressOf(path);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// True when the server ends the connection without an answer, well before
// the bound; a server that keeps silent peers waits out the bound.
bool ClosedWithoutAnswer(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    // A timeout makes poll return 0, so a connection still open after five seconds counts as a
    // failure.
    if (poll(&entry, 1, 5000) != 1)
        return false;
    // Closed with bytes of ours unread, the connection is reset rather than ended.
    char byte = 0;
    // Zero is an orderly end and -1 a reset, and both pass; a single byte received would be an
    // answer, and fails.
    return recv(fd, &byte, 1, 0) <= 0;
}

// One instance serves all the steps, so those that need a live manager have to stand before the
// WM_CLOSE near the end.
TEST(InstanceChannelTest, SecondProcessReceivesCopyDataRegisteredAndPlainMessages)
{
    std::string record = RuntimePath() + "/record.txt";
    pid_t child = zultest::SpawnChild("ManagerInstance", {record});

    HWND manager = WaitForRemote(kManagerClass, nullptr);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(ZulIsRemoteWindow(manager));
    // A second search has to yield the same handle, so handles of remote windows can be compared.
    // The title takes part in the match only when one is given.
    EXPECT_EQ(FindWindow(kManagerClass, "zulKOR manager"), manager);
    EXPECT_EQ(FindWindow(kManagerClass, "another title"), nullptr);

    COPYDATASTRUCT copy = {77, kShellSize, const_cast<char*>(kShellText)};
    EXPECT_EQ(SendMessage(manager, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), 1234);
    // No waiting is needed before reading, because SendMessage returns only after ManagerProc has
    // written its line.
    EXPECT_EQ(zultest::ReadAll(record), "copy 77 " + std::string(kShellText, kShellSize) + "\n");

    WNDCLASS wc = {};
    wc.lpfnWndProc = SenderProc;
    wc.lpszClassName = "ZulTestSender";
    RegisterClass(&wc);
    // The manager's call back into this process is a plain message from outside, so the sender's
    // class has to allow it just as the manager's class allows kDouble.
    ZulAllowRemoteMessage(wc.lpszClassName, kTimesTen);
    HWND sender = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
        nullptr);
    ASSERT_NE(sender, nullptr);
    COPYDATASTRUCT callBack = {kCallBack, 1, const_cast<char*>("x")};
    // With a limit, so that a sender that stops serving its own thread fails rather than hangs.
    DWORD_PTR answer = 0;
    // The sends nest: the manager, still handling this message, sends kTimesTen with 5 to the
    // sender window, SenderProc answers 50, and the manager passes that on as its own result. It
    // works only if this thread handles incoming sends while it waits.
    EXPECT_NE(SendMessageTimeout(manager, WM_COPYDATA, reinterpret_cast<WPARAM>(sender),
                  reinterpret_cast<LPARAM>(&callBack), SMTO_NORMAL, 10000, &answer),
        0);
    EXPECT_EQ(answer, 50u);
    DestroyWindow(sender);

    // The two processes hold different numbers for the ping, so 41 turns into 42 only if the
    // channel carries the registered name and looks up the number on the far side.
    EXPECT_EQ(SendMessage(manager, RegisterWindowMessage(kPingName), 41, 0), 42);
    EXPECT_EQ(SendMessage(manager, kDouble, 21, 0), 42);
    DWORD_PTR result = 0;
    EXPECT_NE(SendMessageTimeout(manager, kDouble, 4, 0, SMTO_NORMAL, 5000, &result), 0);
    EXPECT_EQ(result, 8u);

    // A plain message the manager's class did not allow is refused there,
    // whatever it carries: its number here could be read as an address.
    for (UINT refused : {kTimesTen, kLaunch}) {
        // Cleared first so that the error read below belongs to this send. The result 0 alone
        // could also be a window's genuine answer.
        SetLastError(0);
        EXPECT_EQ(SendMessage(manager, refused, 3, static_cast<LPARAM>(0x4141414141ll)), 0) << refused;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << refused;
    }
    EXPECT_FALSE(PostMessage(manager, kLaunch, 0, static_cast<LPARAM>(0x4141414141ll)));
    // The manager still works after the refusals: 5 is doubled to 10.
    EXPECT_EQ(SendMessage(manager, kDouble, 5, 0), 10);

    // Pointers into this process mean nothing there.
    SetLastError(0);
    EXPECT_EQ(SendMessage(manager, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // The data behind lParam has to stay valid until the receiver is done, which a post cannot
    // promise, so this message can only be sent.
    EXPECT_FALSE(PostMessage(manager, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MESSAGE_SYNC_ONLY));

    // The default handling of WM_CLOSE destroys the window, WM_DESTROY posts the quit message, and
    // the loop returns kManagerExit. Waiting for the child here makes sure that it is gone before
    // the next send.
    EXPECT_TRUE(PostMessage(manager, WM_CLOSE, 0, 0));
    EXPECT_EQ(zultest::WaitChild(child), kManagerExit);
    SetLastError(0);
    EXPECT_EQ(SendMessage(manager, kDouble, 1, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST(InstanceChannelTest, SocketIsPrivateAndOtherUsersCannotConnect)
{
    // Called for its effect: the environment has to point at the temporary folder before the
    // channel starts, since the server stays where it was started.
    RuntimePath();
    ZulStartInstanceChannel();
    std::string path = CInstanceChannel::SocketPath();
    ASSERT_EQ(path, CInstanceChannel::SocketPathOf(static_cast<DWORD>(getpid())));
    struct stat info;
    ASSERT_EQ(stat(CInstanceChannel::FolderPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // lstat does not follow links, so a link in the socket's place would not pass for a socket.
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The mode checks above have already run for every user; only the attempt to connect needs
    // root, which alone can switch to another uid.
    if (geteuid() != 0)
        GTEST_SKIP() << "connecting as another user needs root";
    pid_t child = fork();
    // The child reports by exit code: 0 refused with EACCES, 1 connected, 2 could not change user,
    // 3 some other error. It leaves through _exit, which skips the static destructor that would
    // delete the folder the parent still uses.
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        int rc = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        _exit(rc == 0 ? 1 : errno == EACCES ? 0 : 3);
    }
    EXPECT_EQ(zultest::WaitChild(child), 0);
}

// The peer check itself, on an abstract socket that any user may reach.
TEST(InstanceChannelTest, PeerOfAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a peer of another user needs root";
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::string name = "zul-peer-test-" + std::to_string(getpid());
    // The first byte of sun_path stays zero, which marks an abstract name on Linux: it has no
    // file, so no folder permission stands between the peer and the check.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    // An abstract name is as long as the size says, without a terminator, so the size must be
    // exact. For pid 1234 the name has 18 characters, giving 2 + 1 + 18 = 21.
    socklen_t size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 4), 0);

    struct Case {
        uid_t uid;
        bool allowed;
    };
    // The test runs as root here, so uid 0 is a peer of its own user and 65534 one of another.
    for (Case c : {Case{0, true}, Case{65534, false}}) {
        pid_t child = fork();
        if (child == 0) {
            if (c.uid != 0 && (setgid(c.uid) != 0 || setuid(c.uid) != 0))
                _exit(2);
            int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            _exit(connect(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 ? 0 : 3);
        }
        // The child may have exited by now. Its connection stays in the queue, and Linux keeps the
        // credentials recorded when it connected.
        int accepted = accept(listener, nullptr, nullptr);
        ASSERT_GE(accepted, 0);
        DWORD pid = 0;
        EXPECT_EQ(CInstanceChannel::IsPeerAllowed(accepted, &pid), c.allowed) << "uid " << c.uid;
        if (c.allowed) {
            EXPECT_EQ(pid, static_cast<DWORD>(child));
        }
        close(accepted);
        EXPECT_EQ(zultest::WaitChild(child), 0);
    }
    close(listener);
}

// A runtime folder too long for a socket's name sends the sockets to the
// short folder, under a name of that folder too: two such folders stay apart.
TEST(InstanceChannelTest, ALongRuntimeFolderUsesTheShortFolder)
{
    const std::string runtime = RuntimePath();
    const std::string shortFolder = "/tmp/zulKOR-" + std::to_string(geteuid());
    std::vector<std::string> sockets;
    for (char fill : {'a', 'b'}) {
        // The temporary folder's name has 19 characters, so this one has 19 + 1 + 100 = 120, more
        // than the 108 bytes of sun_path on Linux even before a socket name is added.
        setenv("XDG_RUNTIME_DIR", (runtime + "/" + std::string(100, fill)).c_str(), 1);
        EXPECT_EQ(CInstanceChannel::FolderPath(), shortFolder);
        sockets.push_back(CInstanceChannel::SocketPathOf(4194304));
        // rfind from position 0 can match only at the start, so this asks whether the path begins
        // with the short folder. The strict bound below leaves room for the final zero.
        EXPECT_EQ(sockets.back().rfind(shortFolder + "/", 0), 0u) << sockets.back();
        EXPECT_LT(sockets.back().size(), sizeof(sockaddr_un::sun_path));
    }
    EXPECT_NE(sockets[0], sockets[1]);
    // Put back for the tests that follow, which look for their sockets under the temporary folder.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    EXPECT_EQ(CInstanceChannel::FolderPath(), runtime + "/zulKOR");
}

TEST(InstanceChannelTest, FolderMustBeOwnRealFolder)
{
    std::string base = RuntimePath();
    mkdir((base + "/loose").c_str(), 0755);
    // mkdir's mode is reduced by the umask, so chmod makes sure that the folder really starts out
    // at 0755 and has something to tighten.
    chmod((base + "/loose").c_str(), 0755);
    mkdir((base + "/target").c_str(), 0700);
    // The target is the user's own folder with mode 0700 and would be accepted itself, so the
    // refusal can only come from the link.
    symlink((base + "/target").c_str(), (base + "/link").c_str());
    std::ofstream(base + "/file") << "x";

    struct Case {
        const char* name;
        bool accepted;
    };
    // The fresh folder does not exist yet and has to be created; the loose one is accepted but
    // narrowed to 0700.
    for (Case c : {Case{"fresh", true}, Case{"loose", true}, Case{"link", false}, Case{"file", false}}) {
        std::string path = base + "/" + c.name;
        EXPECT_EQ(CInstanceChannel::PrepareFolder(path), c.accepted) << c.name;
        struct stat info;
        if (c.accepted && stat(path.c_str(), &info) == 0) {
            EXPECT_EQ(info.st_mode & 0777, 0700u) << c.name;
        }
    }
    // Only root can give a folder to another user. Its mode is already 0700, so the owner is the
    // sole ground for refusal.
    if (geteuid() == 0) {
        mkdir((base + "/foreign").c_str(), 0700);
        ASSERT_EQ(chown((base + "/foreign").c_str(), 65534, 65534), 0);
        EXPECT_FALSE(CInstanceChannel::PrepareFolder(base + "/foreign"));
    }
}

TEST(InstanceChannelTest, StaleSocketsAreRemovedAndOtherFilesKept)
{
    RuntimePath();
    std::string folder = CInstanceChannel::FolderPath();
    // The sockets below are bound inside this folder, so it must exist even when this test runs
    // alone.
    ASSERT_TRUE(CInstanceChannel::PrepareFolder(folder));

    // A process that is gone, and a live one that does not listen (a reused pid).
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    // Until it is waited for, an ended child is a zombie whose pid still counts as existing.
    zultest::WaitChild(gone);
    pid_t idle = fork();
    if (idle == 0) {
        pause();
        _exit(0);
    }
    int goneFd = BindUnlistened(CInstanceChannel::SocketPathOf(static_cast<DWORD>(gone)));
    int idleFd = BindUnlistened(CInstanceChannel::SocketPathOf(static_cast<DWORD>(idle)));
    std::ofstream(folder + "/notes.txt") << "kept";

    // The search itself does the clearing: it tries the sockets in the folder and removes those
    // where nobody listens. The idle process is alive and its socket goes too, so a living pid is
    // not enough to keep one.
    EXPECT_EQ(ZulFindRemoteWindow(kManagerClass, nullptr), nullptr);
    EXPECT_FALSE(std::filesystem::exists(CInstanceChannel::SocketPathOf(static_cast<DWORD>(gone))));
    EXPECT_FALSE(std::filesystem::exists(CInstanceChannel::SocketPathOf(static_cast<DWORD>(idle))));
    EXPECT_TRUE(std::filesystem::exists(folder + "/notes.txt"));

    kill(idle, SIGKILL);
    zultest::WaitChild(idle);
    close(goneFd);
    close(idleFd);
}

TEST(InstanceChannelTest, ServerSurvivesMalformedRequests)
{
    RuntimePath();
    // The server and the client are both in this process. The main thread blocks in poll below
    // while it waits for the server, so the server has to run on another thread.
    ZulStartInstanceChannel();
    std::string path = CInstanceChannel::SocketPath();
    ASSERT_FALSE(path.empty());

    CChannelFrame unknownKind;
    unknownKind.PutU8(99);
    CChannelFrame truncatedFind;
    // Begins like the valid find further down, then announces a string of 1000 bytes and ends. The
    // frame's own length is right, so the failure has to be caught while its fields are read.
    truncatedFind.PutU8(1);
    truncatedFind.PutU8(1);
    truncatedFind.PutU32(1000);
    for (const CChannelFrame* bad : {&unknownKind, &truncatedFind}) {
        CChannelFrame reply;
        EXPECT_EQ(CInstanceChannel::Exchange(path, *bad, &reply, 5000), static_cast<DWORD>(ERROR_BROKEN_PIPE));
    }
    // Bytes that are no frame at all.
    struct Garbage {
        const char* name;
        std::vector<BYTE> bytes;
    };
    // The first four bytes are the length, lowest byte first. In the last entry nine bytes are
    // announced and nine follow, so the frame arrives whole and its body is what proves too short.
    const Garbage garbage[] = {
        {"a length past the bound", {0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41}},
        {"an empty frame", {0, 0, 0, 0}},
        {"a send cut short", {9, 0, 0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Garbage& g : garbage) {
        int fd = ConnectTo(path);
        ASSERT_GE(fd, 0) << g.name;
        EXPECT_EQ(write(fd, g.bytes.data(), g.bytes.size()), static_cast<ssize_t>(g.bytes.size())) << g.name;
        EXPECT_TRUE(ClosedWithoutAnswer(fd)) << g.name;
        close(fd);
    }

    // A well-formed find for a class nobody has still gets its answer.
    CChannelFrame find;
    find.PutU8(1);
    find.PutU8(1);
    find.PutString("NoSuchClass");
    find.PutU8(0);
    find.PutString("");
    CChannelFrame reply;
    ASSERT_EQ(CInstanceChannel::Exchange(path, find, &reply, 5000), static_cast<DWORD>(ERROR_SUCCESS));
    DWORD error = 0;
    // Starts at 1, so a reply that never set it could not pass for the expected 0.
    ULONGLONG value = 1;
    ULONGLONG instance = 0;
    // Fields have to be read in the order they were written, and AtEnd makes sure that the reply
    // holds nothing more.
    EXPECT_TRUE(reply.GetU32(&error) && reply.GetU64(&value) && reply.GetU64(&instance) && reply.AtEnd());
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(instance, CInstanceChannel::InstanceId());
}

// A window handle is only good for the run of the process it came from: a
// later process with the same pid refuses it. A plain message reaches a window
// only when its class allows it.
TEST(InstanceChannelTest, SendsToAnEarlierRunOrOfAMessageNotAllowedAreRefused)
{
    RuntimePath();
    WNDCLASS wc = {};
    wc.lpfnWndProc = SenderProc;
    wc.lpszClassName = "ZulTestTarget";
    RegisterClass(&wc);
    // Spelled in lower case on purpose: class names match without regard to case, so this
    // permission covers ZulTestTarget.
    ZulAllowRemoteMessage("zultesttarget", kTimesTen);
    HWND target = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
        nullptr);
    ASSERT_NE(target, nullptr);
    ASSERT_FALSE(CInstanceChannel::SocketPath().empty());

    struct Case {
        const char* name;
        ULONGLONG instance;
        UINT message;
        DWORD error;
        ULONGLONG result;
    };
    ULONGLONG current = CInstanceChannel::InstanceId();
    // The last number is 0x10406, whose lower 16 bits are kTimesTen (0x406); a check that cut it
    // to 16 bits would let it through. The allowed case turns 3 into 30.
    const Case cases[] = {
        {"allowed", current, kTimesTen, ERROR_SUCCESS, 30},
        {"earlier run", current + 1, kTimesTen, ERROR_INVALID_WINDOW_HANDLE, 0},
        {"not allowed", current, kDouble, ERROR_ACCESS_DENIED, 0},
        {"system message with an address", current, WM_SETTEXT, ERROR_ACCESS_DENIED, 0},
        {"beyond the message range", current, 0x10000 | kTimesTen, ERROR_ACCESS_DENIED, 0},
    };
    for (const Case& c : cases) {
        ULONGLONG result = 0;
        EXPECT_EQ(zultest::SendAsPeerTo(c.instance, {false, target, c.message, 3, 0x4141414141ull}, &result), c.error)
            << c.name;
        EXPECT_EQ(result, c.result) << c.name;
    }
    DestroyWindow(target);
}

// Another program folder is another program: its instances are not found,
// unless the folder is reached again, by whatever path.
TEST(InstanceChannelTest, InstancesOfAnotherProgramFolderAreNotSeen)
{
    std::string home = RuntimePath() + "/home";
    std::string other = RuntimePath() + "/other";
    std::string link = RuntimePath() + "/other-link";
    mkdir(other.c_str(), 0700);
    symlink(other.c_str(), link.c_str());
    // Changed before the child is started, so that it inherits the other folder and listens under
    // that folder's key.
    setenv("ZUL_HOME", other.c_str(), 1);
    ZulResetAppPaths();
    std::string otherKey = ZulInstanceKey();
    pid_t child = zultest::SpawnChild("ManagerInstance", {RuntimePath() + "/other.txt"});
    // The path depends on the current key and not only on the pid, so it has to be taken while
    // ZUL_HOME still names the other folder. After the switch back, the same pid gives a different
    // path.
    std::string otherSocket = CInstanceChannel::SocketPathOf(static_cast<DWORD>(child));
    // Not asserted yet: a failed assertion leaves the test at once, and ZUL_HOME would stay
    // changed for the tests after it.
    HWND there = WaitForRemote(kManagerClass, nullptr);
    setenv("ZUL_HOME", link.c_str(), 1);
    ZulResetAppPaths();
    EXPECT_EQ(ZulInstanceKey(), otherKey);
    EXPECT_EQ(FindWindow(kManagerClass, nullptr), there);
    setenv("ZUL_HOME", home.c_str(), 1);
    ZulResetAppPaths();
    ASSERT_NE(there, nullptr);
    EXPECT_NE(ZulInstanceKey(), otherKey);
    EXPECT_EQ(FindWindow(kManagerClass, nullptr), nullptr);
    // The search from the home folder must not clear away the other program's socket as stale.
    EXPECT_TRUE(std::filesystem::exists(otherSocket));
    EXPECT_NE(otherSocket, CInstanceChannel::SocketPathOf(static_cast<DWORD>(child)));

    // The handle found earlier still reaches its window although the key has changed since.
    EXPECT_TRUE(PostMessage(there, WM_CLOSE, 0, 0));
    EXPECT_EQ(zultest::WaitChild(child), kManagerExit);
}

// Peers that connect and say nothing, or say too little, are sent away within
// a second and never keep a second start from finding the instance.
TEST(InstanceChannelTest, SilentPeersNeverLockTheChannel)
{
    std::string record = RuntimePath() + "/silent.txt";
    pid_t child = zultest::SpawnChild("ManagerInstance", {record});
    HWND manager = WaitForRemote(kManagerClass, nullptr);
    ASSERT_NE(manager, nullptr);
    std::string path = CInstanceChannel::SocketPathOf(static_cast<DWORD>(child));

    // More than the server gathers at once, so the oldest make room.
    std::vector<int> silent;
    for (int i = 0; i < 80; ++i)
        silent.push_back(ConnectTo(path));
    // Half a length, and a length with half its body.
    const BYTE halfHeader[] = {12, 0};
    const BYTE halfBody[] = {12, 0, 0, 0, 1, 2, 3};
    for (const auto& bytes : {std::vector<BYTE>(halfHeader, halfHeader + 2), std::vector<BYTE>(halfBody, halfBody + 7)}) {
        silent.push_back(ConnectTo(path));
        EXPECT_EQ(write(silent.back(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Asked while the silent connections are still held open at this end, so the server has to get
    // to a new request without waiting for them.
    EXPECT_EQ(ZulFindRemoteWindow(kManagerClass, nullptr), manager);
    EXPECT_EQ(SendMessage(manager, kDouble, 21, 0), 42);

    for (int fd : silent) {
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(ClosedWithoutAnswer(fd));
        close(fd);
    }
    EXPECT_TRUE(PostMessage(manager, WM_CLOSE, 0, 0));
    EXPECT_EQ(zultest::WaitChild(child), kManagerExit);
}

TEST(ChannelFrameTest, LengthsFromThePeerAreBounded)
{
    CChannelFrame frame;
    frame.PutU32(5);
    frame.PutString("abc");
    frame.PutU64(0x1122334455667788ull);
    CChannelFrame copy;
    copy.SetPayload(frame.Payload());
    DWORD number = 0;
    std::string text;
    ULONGLONG wide = 0;
    // Reads in the order of writing; the chain stops at the first field that fails.
    EXPECT_TRUE(copy.GetU32(&number) && copy.GetString(&text) && copy.GetU64(&wide) && copy.AtEnd());
    EXPECT_EQ(number, 5u);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(wide, 0x1122334455667788ull);

    // A string longer than what is left fails, and so does everything after it.
    CChannelFrame lying;
    lying.PutU32(0xFFFFFFF0u);
    lying.PutU8(1);
    EXPECT_FALSE(lying.GetString(&text));
    BYTE byte = 0;
    // One byte really is left, yet this read fails as well, because the failed string has spoiled
    // the frame for good.
    EXPECT_FALSE(lying.GetU8(&byte));

    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {"oversized header", {0xF0, 0xFF, 0xFF, 0xFF}},
        {"truncated body", {10, 0, 0, 0, 1, 2, 3}},
        {"truncated header", {10, 0}},
    };
    for (const Case& c : cases) {
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        ASSERT_EQ(write(pair[0], c.bytes.data(), c.bytes.size()), static_cast<ssize_t>(c.bytes.size()));
        // What was written stays readable after the close, and then the reader meets the end of
        // the stream instead of waiting out its two seconds.
        close(pair[0]);
        CChannelFrame read;
        EXPECT_FALSE(read.Read(pair[1], 2000)) << c.name;
        close(pair[1]);
    }
}

} // namespace
