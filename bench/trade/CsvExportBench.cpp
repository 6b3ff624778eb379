// A grid of 5,000 rows in 14 columns (prices, volumes with thousands
// separators, symbols and texts) exported to a CSV file: the text built from
// the records and written through a temporary file. Floor from the same
// run: the same bytes written with CStdioFile.
#include "platform/core/StdioFile.h"
#include "platform/kit.h"
#include "trade/viewbase/ReportCsvExport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 5000;
constexpr int kColumns = 14;

class CTextColumns : public IReportCsvSource {
public:
    // Columns 2 and 3 are text fields (a symbol, a name).
    int GetExportOption(int nColumn) override { return nColumn == 2 || nColumn == 3; }
    CString GetCellText(int, int) override { return " "; }
};

class CBenchExport {
public:
    CBenchExport()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The export's captions come from the language pack, as in the program.
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        for (int c = 0; c < kColumns; ++c) {
            char szCaption[8];
            snprintf(szCaption, sizeof(szCaption), "C%d", c);
            m_report.AddColumn(new CXTPReportColumn(c, szCaption, 80));
            m_columns.push_back(c);
        }
        for (int r = 0; r < kRows; ++r) {
            auto* pRecord = new CXTPReportRecord;
            for (int c = 0; c < kColumns; ++c) {
                char szText[32];
                if (c == 2)
                    snprintf(szText, sizeof(szText), "%d.TW", 1101 + (r * 7919) % 997);
                else if (c == 3)
                    snprintf(szText, sizeof(szText), "name %d", r);
                else if (c % 3 == 0)
                    snprintf(szText, sizeof(szText), "%d,%03d", (r * 31 + c) % 900 + 1, (r * 17 + c) % 1000);
                else
                    snprintf(szText, sizeof(szText), "%d.%02d", (r * 104729 + c) % 5003, (r + c) % 100);
                pRecord->AddItem(new CXTPReportRecordItemText(szText));
            }
            m_report.AddRecord(pRecord);
        }
        char szPath[] = "/tmp/csvbench-XXXXXX";
        const int fd = mkstemp(szPath);
        if (fd >= 0)
            close(fd);
        m_strPath = szPath;
    }
    ~CBenchExport()
    {
        unlink(m_strPath);
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
    }

    HMODULE m_hPack = NULL;
    CXTPReportControl m_report;
    std::vector<int> m_columns;
    CTextColumns m_source;
    CString m_strPath;
};

void StdioWriteFloor(benchmark::State& state)
{
    CBenchExport bench;
    CString strText;
    BuildReportCsv(&bench.m_source, &bench.m_report, bench.m_columns, 0, strText);
    for (auto _ : state) {
        CStdioFile file(bench.m_strPath, CFile::modeCreate | CFile::modeWrite);
        file.Write(strText.GetString(), static_cast<UINT>(strText.GetLength()));
        file.Close();
    }
    state.SetBytesProcessed(state.iterations() * strText.GetLength());
}

void ReportCsvExport(benchmark::State& state)
{
    CBenchExport bench;
    int64_t nBytes = 0;
    for (auto _ : state) {
        CString strText;
        if (!BuildReportCsv(&bench.m_source, &bench.m_report, bench.m_columns, 0, strText)
            || !WriteCsvFile(bench.m_strPath, strText))
            state.SkipWithError("export failed");
        nBytes = strText.GetLength();
    }
    state.SetBytesProcessed(state.iterations() * nBytes);
}

} // namespace

BENCHMARK(StdioWriteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportCsvExport)->Unit(benchmark::kMillisecond);
