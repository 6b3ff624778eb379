// The pages a user meets after the login, over the simulated market a
// minute into its session: the home page opened until its three panes have
// painted, beside its store read and page-set load alone; and 2317 + Enter on
// the home page's table until the symbol's quote page has painted, beside
// opening that page's address straight away.
#include "base/AppPaths.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "base/ThreadPool.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/simmarket/SimCalendar.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageSet.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "quotedata/StockMgr.h"

#include "bench/PumpPending.h"
#include "bench/ScratchHome.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const char kHomeAddress[] = "page://[ZUL.RCFILE]\\Home";
const char kHomeStoreName[] = "Home";
const char kBlankAddress[] = "page://";
const UINT kEntryOpen = 5014;

// A logged-in program with its frame manager and hub, the shipped store and
// configuration, and its main window, made once per run.
// The program folder, removed at the end of the process.
CScratchHome& Home()
{
    static CScratchHome s_home("zul-page-open-bench");
    return s_home;
}

class CPagesProgram {
public:
    CPagesProgram()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        if (!Home().IsReady() || !ZNInit(nullptr, "", "ZN", "1") || !ZNRTConnect(&info)) {
            m_pszFailure = "the simulated market did not start";
            return;
        }
        m_pApp = zultest::MakeApp();
        zultest::InstallAppWindowCalls();
        if (!zultest::DoInitApp() || !zultest::InitAppFrameMgr(0) || g_pStockMgr == NULL) {
            m_pszFailure = "the quote hub did not start";
            return;
        }
        if (!PrepareStore() || !PrepareConfig() || !GetZULXML()->Load()) {
            m_pszFailure = "the shipped store or configuration did not load";
            return;
        }
        GetSysParam()->SetUseLastPage(FALSE);
        m_hLoginSink = ::CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
        if (!MUSLogin(m_hLoginSink, "benchuser", "secret", "127.0.0.1", "mussvr", "", "")) {
            m_pszFailure = "the login failed";
            return;
        }
        MUSSetConnState(1);
        ZNSimAdvance(60000);
        CFrameMgr* pMgr = GetAppContext()->GetFrameMgr();
        m_pFrame = pMgr->CreateMainWindows(0, NULL) ? pMgr->GetMainFrameAt(0) : nullptr;
        if (m_pFrame == nullptr) {
            m_pszFailure = "the main window was not made";
            return;
        }
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->ActivateChild(0, FALSE, FALSE);
        PumpPending();
        m_bReady = true;
    }
    // The program ends as its windows close: the managers behind them end
    // with the frame manager, while the process's window state is whole.
    void Close()
    {
        if (MUSIsLogin())
            MUSLogout(m_hLoginSink);
        if (m_hLoginSink != NULL)
            ::DestroyWindow(m_hLoginSink);
        MUSSetConnState(0);
        if (m_pApp != nullptr && GetAppContext()->GetFrameMgr() != nullptr)
            GetAppContext()->GetFrameMgr()->CloseAll();
        PumpPending();
        if (m_pApp != nullptr)
            m_pApp->ExitInstance();
        m_pApp.reset();
        ZNFini();
    }
    bool IsReady() const { return m_bReady; }
    const char* Failure() const { return m_pszFailure; }
    CMainFrame* Frame() const { return m_pFrame; }

    // Opens the address in workspace 0 and paints the window: the panes of
    // the page it shows then, or -1.
    int OpenAndPaint(const char* pszAddress)
    {
        if (m_pFrame->OpenPage(pszAddress, 0) == NULL)
            return -1;
        return PaintedPanes();
    }
    int PaintedPanes()
    {
        PumpPending();
        m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        CmuView* pView = m_pFrame->GetActivePageView();
        CPageViewWnd* pPage = pView != NULL ? pView->GetPageViewWnd() : NULL;
        return pPage != NULL ? pPage->GetPaneFrameCount() : -1;
    }
    CString ActiveAddress() const
    {
        CmuDoc* pDoc = m_pFrame->GetActivePageDocument();
        return pDoc != NULL ? pDoc->GetAddress() : CString();
    }

private:
    // The shipped configuration under the name this program reads.
    static bool PrepareConfig()
    {
        CString strName = GetProgramBaseName() + ".xml";
        strName.MakeUpper();
        std::error_code error;
        return std::filesystem::copy_file(ZulShareFolder() + "/ZULKOR.XML", ZulWritableRoot() + "/" + strName.GetString(),
            std::filesystem::copy_options::overwrite_existing, error);
    }
    // The user's system-file store, made from the shipped template as the
    // hub makes it at login.
    static bool PrepareStore()
    {
        const std::string container = ZulFindInstallFile("muCommon.dll");
        const std::string data = ZulNativePath(GetAppPaths()->GetDataFolder());
        std::error_code error;
        std::filesystem::create_directories(data, error);
        if (container.empty()
            || !std::filesystem::copy_file(container, data + "/" + MURC_CONTAINER_FILENAME,
                std::filesystem::copy_options::overwrite_existing, error))
            return false;
        muRCSetPath(GetAppPaths()->GetDataFolder());
        muRCFileInit("TW");
        return muCopyDllInfoToDB() && muRCFileInit("TW");
    }

    std::unique_ptr<CWinApp> m_pApp;
    HWND m_hLoginSink = NULL;
    CMainFrame* m_pFrame = nullptr;
    bool m_bReady = false;
    const char* m_pszFailure = "";
};

CPagesProgram*& ProgramSlot()
{
    static CPagesProgram* s_pProgram = nullptr;
    return s_pProgram;
}

// Made once, on first use, and closed by main once every benchmark ran.
CPagesProgram& Program()
{
    CPagesProgram*& pProgram = ProgramSlot();
    if (pProgram == nullptr)
        pProgram = new CPagesProgram;
    return *pProgram;
}

void BM_HomePageOpenedAndPainted(benchmark::State& state)
{
    CPagesProgram& program = Program();
    if (!program.IsReady()) {
        state.SkipWithError(Program().Failure());
        return;
    }
    for (auto _ : state) {
        if (program.OpenAndPaint(kHomeAddress) != 3) {
            state.SkipWithError("the home page did not open with three panes");
            return;
        }
        state.PauseTiming();
        program.OpenAndPaint(kBlankAddress);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomePageOpenedAndPainted)->Unit(benchmark::kMillisecond);

// The home page read from the store and loaded into a page set, no window.
void BM_HomePageFloorStoreReadAndPageSetLoad(benchmark::State& state)
{
    if (!Program().IsReady()) {
        state.SkipWithError(Program().Failure());
        return;
    }
    for (auto _ : state) {
        CMemFile file;
        if (!muRcLoadFile(kHomeStoreName, file)) {
            state.SkipWithError("the store has no home page");
            return;
        }
        const auto nLength = static_cast<UINT>(file.GetLength());
        std::string text(nLength, '\0');
        file.SeekToBegin();
        file.Read(text.data(), nLength);
        CXmlDoc doc;
        CPageSet set;
        IAttrSet* pRoot = doc.LoadString(text.c_str()) ? CXmlAttrSet::Create(doc.GetRoot(), FALSE) : NULL;
        const BOOL bLoaded = pRoot != NULL && set.Load(pRoot, TRUE);
        if (pRoot != NULL)
            pRoot->Release();
        if (!bLoaded) {
            state.SkipWithError("the home page does not load");
            return;
        }
        benchmark::DoNotOptimize(set.GetPageCount());
    }
}
BENCHMARK(BM_HomePageFloorStoreReadAndPageSetLoad)->Unit(benchmark::kMillisecond);

// The address 2317 + Enter opened on the home page's table, found once.
CString& TypedSymbolAddress()
{
    static CString s_strAddress;
    return s_strAddress;
}

void BM_TypedSymbolOnTheTableToItsQuotePagePainted(benchmark::State& state)
{
    CPagesProgram& program = Program();
    if (!program.IsReady()) {
        state.SkipWithError(Program().Failure());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        program.OpenAndPaint(kHomeAddress);
        state.ResumeTiming();
        if (!program.Frame()->HandleEntry("2317", kEntryOpen) || program.PaintedPanes() <= 0) {
            state.SkipWithError("2317 + Enter opened no page");
            return;
        }
        state.PauseTiming();
        const CString strAddress = program.ActiveAddress();
        if (strAddress.Find("StockQuote") < 0 || strAddress.Find("2317.TW") < 0) {
            state.SkipWithError(("2317 + Enter opened " + std::string(strAddress.GetString())).c_str());
            return;
        }
        TypedSymbolAddress() = strAddress;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypedSymbolOnTheTableToItsQuotePagePainted)->Unit(benchmark::kMillisecond);

// The same quote page opened from the home page by its address.
void BM_TypedSymbolFloorOpenPageOfItsAddress(benchmark::State& state)
{
    CPagesProgram& program = Program();
    if (!program.IsReady() || TypedSymbolAddress().IsEmpty()) {
        state.SkipWithError("the typed symbol's page is not known");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        program.OpenAndPaint(kHomeAddress);
        state.ResumeTiming();
        if (program.OpenAndPaint(TypedSymbolAddress()) <= 0) {
            state.SkipWithError("the quote page did not open");
            return;
        }
    }
}
BENCHMARK(BM_TypedSymbolFloorOpenPageOfItsAddress)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (CPagesProgram* pProgram = ProgramSlot()) {
        pProgram->Close();
        delete pProgram;
    }
    benchmark::Shutdown();
    return 0;
}
