#include "app/CmdLineParser.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "platform/core/Clock.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct CCall {
    std::string step;
    std::string module;
    DWORD thread;
};

class CTrace {
public:
    void Add(const char* step, const char* module)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls.push_back({step, module, ::GetCurrentThreadId()});
    }
    std::vector<CCall> Calls()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls;
    }
    std::string Steps(const char* step)
    {
        std::string out;
        for (const CCall& call : Calls())
            if (call.step == step)
                out += call.module + " ";
        return out;
    }

private:
    std::mutex m_lock;
    std::vector<CCall> m_calls;
};

// A module that records its steps; InitPre answers as told.
class CFakeModule : public CMgrBase {
public:
    enum Behaviour { kOK, kClearFlag, kFail };
    CFakeModule(const char* name, CTrace& trace, Behaviour behaviour = kOK)
        : CMgrBase(name), m_trace(trace), m_behaviour(behaviour)
    {
    }
    BOOL InitPre(int* pbOK) override
    {
        m_trace.Add("InitPre", GetModuleName());
        if (m_behaviour == kClearFlag)
            *pbOK = FALSE;
        return m_behaviour != kFail;
    }
    BOOL InitPos(CWnd*) override
    {
        m_trace.Add("InitPos", GetModuleName());
        return TRUE;
    }
    BOOL TermPre() override
    {
        m_trace.Add("TermPre", GetModuleName());
        return TRUE;
    }
    BOOL TermPos() override
    {
        m_trace.Add("TermPos", GetModuleName());
        return CMgrBase::TermPos();
    }

private:
    CTrace& m_trace;
    Behaviour m_behaviour;
};

class MucMgrTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        CmuApp::InstallWindowCalls();
    }

    void Register(std::vector<std::unique_ptr<CFakeModule>>& modules)
    {
        m_mgr.ClearModules();
        for (auto& module : modules)
            m_mgr.AddModule(module.get());
    }

    CTrace m_trace;
    CMucMgr m_mgr;
};

TEST_F(MucMgrTest, PassesRunOnTheirThreadsInOrderAndTermsInReverse)
{
    std::vector<std::unique_ptr<CFakeModule>> modules;
    for (const char* name : {"a", "b", "c"})
        modules.push_back(std::make_unique<CFakeModule>(name, m_trace));
    Register(modules);

    ASSERT_TRUE(m_mgr.StartModuleThread());
    EXPECT_TRUE(m_mgr.InitPos(NULL));
    EXPECT_EQ(m_trace.Steps("TermPos"), "");
    m_mgr.Term();

    EXPECT_EQ(m_trace.Steps("InitPre"), "a b c ");
    EXPECT_EQ(m_trace.Steps("InitPos"), "a b c ");
    EXPECT_EQ(m_trace.Steps("TermPre"), "c b a ");
    EXPECT_EQ(m_trace.Steps("TermPos"), "c b a ");
    DWORD mainThread = ::GetCurrentThreadId();
    for (const CCall& call : m_trace.Calls()) {
        bool onModuleThread = call.step == "InitPre" || call.step == "TermPos";
        EXPECT_EQ(call.thread != mainThread, onModuleThread) << call.step << " " << call.module;
    }
    EXPECT_FALSE(m_mgr.IsModuleThreadRunning());
    EXPECT_TRUE(m_mgr.GetModules().empty());
}

TEST_F(MucMgrTest, ClearedFlagFailsButTheOthersStillStart)
{
    std::vector<std::unique_ptr<CFakeModule>> modules;
    modules.push_back(std::make_unique<CFakeModule>("a", m_trace, CFakeModule::kClearFlag));
    modules.push_back(std::make_unique<CFakeModule>("b", m_trace));
    Register(modules);
    int boxes = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
        ++boxes;
        *result = IDOK;
        return true;
    });

    EXPECT_FALSE(m_mgr.StartModuleThread());
    m_mgr.Term();
    EXPECT_EQ(m_trace.Steps("InitPre"), "a b ");
    EXPECT_EQ(m_trace.Steps("TermPos"), "b a ");
    EXPECT_EQ(boxes, 0);
}

TEST_F(MucMgrTest, FailedInitPreShowsItsBoxStopsThePassAndEndsTheThread)
{
    std::vector<std::unique_ptr<CFakeModule>> modules;
    modules.push_back(std::make_unique<CFakeModule>("a", m_trace));
    modules.push_back(std::make_unique<CFakeModule>("b", m_trace, CFakeModule::kFail));
    modules.push_back(std::make_unique<CFakeModule>("c", m_trace));
    Register(modules);
    std::vector<UINT> styles;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        styles.push_back(request.style);
        *result = IDOK;
        return true;
    });

    EXPECT_FALSE(m_mgr.StartModuleThread());
    // The pass has ended without a stop signal: TermPos ran for all.
    for (int i = 0; i < 200 && m_trace.Steps("TermPos") != "c b a "; ++i)
        ::Sleep(5);
    EXPECT_EQ(m_trace.Steps("InitPre"), "a b ");
    EXPECT_EQ(m_trace.Steps("TermPos"), "c b a ");
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_NE(styles[0] & MB_SYSTEMMODAL, 0u);
    EXPECT_NE(styles[0] & MB_ICONHAND, 0u);
    m_mgr.Term();
}

// What a module thread leaves for its end (a library's per-thread cache)
// is gone by the time Term returns, so nothing outlives the manager.
std::atomic<bool> s_threadDataGone {false};

struct CSlowThreadData {
    bool touched = false;
    ~CSlowThreadData()
    {
        if (!touched)
            return;
        ::Sleep(100);
        s_threadDataGone = true;
    }
};

thread_local CSlowThreadData t_threadData;

class CThreadDataModule : public CFakeModule {
public:
    using CFakeModule::CFakeModule;
    BOOL TermPos() override
    {
        t_threadData.touched = true;
        return CFakeModule::TermPos();
    }
};

TEST_F(MucMgrTest, TermReturnsOnlyOnceTheModuleThreadIsGone)
{
    CThreadDataModule module("a", m_trace);
    m_mgr.ClearModules();
    m_mgr.AddModule(&module);
    s_threadDataGone = false;

    ASSERT_TRUE(m_mgr.StartModuleThread());
    m_mgr.Term();
    EXPECT_TRUE(s_threadDataGone);
    EXPECT_FALSE(m_mgr.IsModuleThreadRunning());
}

TEST_F(MucMgrTest, ModulesRegisterInTheFixedOrder)
{
    m_mgr.RegisterModules();
    std::vector<CMgrBase*> expected = { m_mgr.GetMgrMus(), m_mgr.GetMgrZn(), m_mgr.GetMgrZK(),
        static_cast<CMgrBase*>(m_mgr.GetMgrAlert()), m_mgr.GetMgrDDE(), m_mgr.GetMgrMsg(), m_mgr.GetMgrVEX(),
        m_mgr.GetMgrZnQuote() };
    EXPECT_EQ(std::vector<CMgrBase*>(m_mgr.GetModules().begin(), m_mgr.GetModules().end()), expected);
    std::string names;
    for (CMgrBase* pModule : m_mgr.GetModules())
        names += std::string(pModule->GetModuleName()) + " ";
    EXPECT_EQ(names, "MgrMus MgrZN MgrZK2 MgrAlert MgrDDE MgrMsg   ");
    m_mgr.ClearModules();
}

class PurgeTest : public MucMgrTest {
protected:
    void TearDown() override
    {
        CProcessClock::Reset();
        MucMgrTest::TearDown();
    }
    static CString MakeFile(const CString& path)
    {
        CFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.Close();
        return path;
    }
    static CTime CreatedAt(const CString& path)
    {
        CFileStatus status;
        CFile::GetStatus(path, status);
        return status.m_ctime;
    }
    static void SetClock(const CTime& when) { CProcessClock::SetWall(static_cast<LONGLONG>(when.GetTime()) * 1000000); }
    static BOOL Exists(const CString& path) { return ::GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(PurgeTest, KeepsSevenDaysToTheSecondAndRemovesEmptiedSubFolders)
{
    CString root = CString(getenv("ZUL_HOME")) + "\\Log\\";
    ::CreateDirectory(root, NULL);
    ::CreateDirectory(root + "old", NULL);
    CString file = MakeFile(root + "MU_a.log");
    MakeFile(root + "old\\b.log");
    CTime created = CreatedAt(file);

    SetClock(created + CTimeSpan(7, 0, 0, 0));
    m_mgr.PurgeOldFiles(root, "", TRUE);
    EXPECT_TRUE(Exists(file));
    EXPECT_TRUE(Exists(root + "old"));

    SetClock(created + CTimeSpan(7, 0, 0, 2));
    m_mgr.PurgeOldFiles(root, "", TRUE);
    EXPECT_FALSE(Exists(file));
    EXPECT_FALSE(Exists(root + "old"));
    EXPECT_TRUE(Exists(root.Left(root.GetLength() - 1)));
    EXPECT_TRUE(m_mgr.IsFolderEmpty(root));
    EXPECT_FALSE(m_mgr.IsFolderEmpty(root + "missing\\"));
}

TEST_F(PurgeTest, PatternLimitsWhatGoes)
{
    CString root = CString(getenv("ZUL_HOME")) + "\\MsgRec\\";
    ::CreateDirectory(root, NULL);
    CString record = MakeFile(root + "MSGREC1.dat");
    CString other = MakeFile(root + "keep.dat");
    SetClock(CreatedAt(record) + CTimeSpan(8, 0, 0, 0));
    m_mgr.PurgeOldFiles(root, "MSGREC*.*", FALSE);
    EXPECT_FALSE(Exists(record));
    EXPECT_TRUE(Exists(other));
}

TEST(CmdLineParserTest, ReadsNameValuePairs)
{
    struct Case {
        const char* line;
        const char* pairs;
    } cases[] = {
        {"zulKOR /launchUdra a,b", "launchUdra=a,b;"},
        {"\"zulKOR\"  -x 1 plain /last", "x=1;=plain;last=;"},
        {"zulKOR /a /b c", "a=/b;=c;"},
        {"zulKOR", ""},
    };
    for (const Case& c : cases) {
        CCmdLineParser parser(c.line);
        std::string pairs;
        CString name, value;
        for (BOOL more = parser.GetFirst(name, value); more; more = parser.GetNext(name, value))
            pairs += std::string(name) + "=" + std::string(value) + ";";
        EXPECT_EQ(pairs, c.pairs) << c.line;
        EXPECT_EQ(parser.GetProgramPath(), "zulKOR") << c.line;
    }
}

} // namespace
