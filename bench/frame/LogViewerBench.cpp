// 10,000 new lines of the day's log read, filtered and inserted by the log
// viewer under its 1,000-row cap, beside reading and splitting the same file
// with fgets.
#include "frame/LogViewerDlg.h"

#include "bench/ScratchHome.h"
#include "platform/core/PathMap.h"
#include "platform/mfc.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

const int kLines = 10000;

struct CLogFixture {
    CLogFixture() : m_home("zul-logviewer")
    {
        m_hPack = ::LoadLibrary("muVersion");
        // Set before the dialog is made, so that its resources are looked up in the language pack.
        AfxSetResourceHandle(m_hPack);
        m_strFolder = GetAppPaths()->GetLogFolder();
        ::CreateDirectory(m_strFolder, NULL);
        m_strFile = ZulNativePath(CLogViewerDlg::GetDayLogPath(m_strFolder, "MU", CTime::GetCurrentTime()));
        std::ofstream out(m_strFile);
        const char* levels[] = {"INFO", "WARN", "DEBUG", "ERROR"};
        for (int i = 0; i < kLines; ++i)
            out << (i % 3 == 0 ? "TS" : "MU") << " 09:00:00.000 " << levels[i % 4] << " CQuoteFeed::OnTick() - symbol "
                << i << " price 123.45 volume 678\n";
        m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        m_pDlg = new CLogViewerDlg(LOGVIEWERDLG_IDD, &m_parent);
        m_pDlg->SetFolder(m_strFolder);
        m_pDlg->Show();
    }
    // First member, so the scratch home exists before the constructor's body asks for the log
    // folder.
    CScratchHome m_home;
    HMODULE m_hPack = nullptr;
    CString m_strFolder;
    std::string m_strFile;
    CWnd m_parent;
    CLogViewerDlg* m_pDlg = nullptr;
};

CLogFixture& Fixture()
{
    // Built on the first call, before either timed loop, so both benchmarks share one file and
    // each can also run alone.
    static CLogFixture s_fixture;
    return s_fixture;
}

void BM_LogViewerReadsNewLines(benchmark::State& state)
{
    CLogFixture& fixture = Fixture();
    if (fixture.m_pDlg->GetSafeHwnd() == NULL) {
        state.SkipWithError("no viewer window");
        return;
    }
    for (auto _ : state)
        fixture.m_pDlg->ReloadLog();
    // Checked after the loop, outside the time: the 10,000 lines must end as exactly 1,000 rows,
    // or the figure is thrown out.
    if (fixture.m_pDlg->GetList().GetItemCount() != 1000)
        state.SkipWithError("rows not capped at 1,000");
}
BENCHMARK(BM_LogViewerReadsNewLines)->Unit(benchmark::kMillisecond);

// The floor: the same file read with fgets and split into its four parts.
void BM_FgetsSplitFloor(benchmark::State& state)
{
    CLogFixture& fixture = Fixture();
    for (auto _ : state) {
        FILE* pFile = std::fopen(fixture.m_strFile.c_str(), "rb");
        char szLine[2048];
        size_t nParts = 0;
        while (std::fgets(szLine, sizeof szLine, pFile) != nullptr) {
            const char* p = szLine;
            int nWords = 0;
            // Steps past the first three blanks only, so the blanks within the message do not
            // split it: in "TS 09:00:00.000 INFO CQuoteFeed..." p ends at "CQuoteFeed".
            while (nWords < 3 && (p = std::strchr(p, ' ')) != nullptr) {
                ++p;
                ++nWords;
            }
            // Three blanks found mean four parts, 40,000 for the whole file; a line with fewer
            // adds nothing.
            nParts += nWords == 3 ? 4 : 0;
        }
        std::fclose(pFile);
        benchmark::DoNotOptimize(nParts);
    }
}
BENCHMARK(BM_FgetsSplitFloor)->Unit(benchmark::kMillisecond);

} // namespace
