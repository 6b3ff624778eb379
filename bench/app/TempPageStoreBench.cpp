// 1,000 pages of 32 KiB inserted into the temporary page store and loaded
// back, beside its floor: the same rows through raw SQLite statements on a
// database set up the same way (no syncing: it is scratch), as bound blobs
// without the store's text form.
#include "base/AppPaths.h"
#include "pages/store/TempPageStore.h"
#include "bench/ScratchHome.h"
#include "pages/store/CppSQLite3Connection.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const int kPages = 1000;
const int kPageBytes = 32 * 1024;

// Shared by both benchmarks, so the store and the floor write the same bytes under the same
// scratch home.
struct CFolder {
    CFolder() : m_home("zul-tempstore")
    {
        // Letters repeat every 26 bytes: byte 25 is 'Z', byte 26 is 'A' again, and the last,
        // 32767, is 'H'. No byte is zero.
        for (int i = 0; i < kPageBytes; ++i)
            m_page += static_cast<char>('A' + i % 26);
    }
    CScratchHome m_home;
    std::string m_page;
};

CFolder& Folder()
{
    // Built on the first call, by whichever benchmark runs first, and kept until the process
    // exits.
    static CFolder s_folder;
    return s_folder;
}

CString Key(int i)
{
    CString strKey;
    // Zero padding gives every key the same length: 7 becomes \Config\Page0007.TMP, 999 becomes
    // \Config\Page0999.TMP.
    strKey.Format("\\Config\\Page%04d.TMP", i);
    return strKey;
}

void BM_TempStoreThousandPages(benchmark::State& state)
{
    CFolder& folder = Folder();
    CTempPageStore& store = CTempPageStore::Instance();
    CMemFile page;
    page.Write(folder.m_page.data(), static_cast<UINT>(folder.m_page.size()));
    CString strErr;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration reuses the same 1,000 keys, so the last one's pages are dropped first,
        // off the clock.
        store.DeleteDb();
        state.ResumeTiming();
        for (int i = 0; i < kPages; ++i)
            store.InsertFile(Key(i), &page, strErr);
        CMemFile loaded;
        for (int i = 0; i < kPages; ++i) {
            if (!store.LoadFile(Key(i), &loaded, strErr))
                state.SkipWithError("a page did not load");
        }
    }
    // An item is one page both inserted and loaded, not two operations.
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_TempStoreThousandPages)->Unit(benchmark::kMillisecond);

void BM_FloorRawSqliteThousandPages(benchmark::State& state)
{
    CFolder& folder = Folder();
    const BYTE* pBytes = reinterpret_cast<const BYTE*>(folder.m_page.data());
    int nBytes = static_cast<int>(folder.m_page.size());
    for (auto _ : state) {
        state.PauseTiming();
        // CREATE TABLE below fails if the table is already there. On the first iteration there is
        // no file, and remove just returns false.
        std::filesystem::remove(folder.m_home.Folder() + "/Config/floor.db");
        CppSQLite3Connection db;
        db.Open(GetAppPaths()->GetConfigFolder(), "floor.db");
        db.ExecUpdate("PRAGMA synchronous=OFF;");
        db.ExecQuery("PRAGMA journal_mode=MEMORY;");
        db.ExecUpdate("CREATE TABLE t(id char(128), v blob);");
        db.ExecUpdate("CREATE INDEX t_id ON t(id);");
        state.ResumeTiming();
        // No transaction is opened around the loop, so each insert commits by itself.
        for (int i = 0; i < kPages; ++i) {
            CppSQLite3Command insert = db.Prepare("INSERT INTO t VALUES (?, ?)");
            insert.Bind(1, Key(i));
            insert.Bind(2, pBytes, nBytes);
            insert.ExecUpdate();
        }
        for (int i = 0; i < kPages; ++i) {
            CppSQLite3Command select = db.Prepare("SELECT v FROM t WHERE id = ?");
            select.Bind(1, Key(i));
            CppSQLite3Cursor cursor = select.ExecQuery();
            int nLen = 0;
            // Result columns count from 0, while bound parameters count from 1.
            benchmark::DoNotOptimize(cursor.GetBlobField(0, nLen));
        }
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_FloorRawSqliteThousandPages)->Unit(benchmark::kMillisecond);

} // namespace
