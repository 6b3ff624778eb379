// A 200 KB page through the temporary page store and its checksum, each
// beside a floor: the same bytes through SQLite as a plain blob, and one
// plain pass over the text.
#include "base/AppPaths.h"
#include "pages/store/TempPageStore.h"
#include "bench/ScratchHome.h"
#include "pages/layout/PageCheckSum.h"
#include "pages/store/CppSQLite3Connection.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Saving and loading share one fixture, which puts the page into the temporary store under the key
// "bench"; one then updates that entry over and over and the other reads it back. The SQLite floor
// takes the same text from the fixture but writes it to a database of its own. The checksum and
// its floor build the text themselves and touch no store. Rates are worked out from the text's
// real length, not from this constant.
const int kPageBytes = 200 * 1024;

// Pane after pane of tabs, as a large page document reads.
CString MakePageText()
{
    std::string text = "<Page Version=\"109\" PageNo=\"16\" Active=\"0\" RotateTimer=\"3\">";
    // Whole panes are added until the size is reached, so the text ends somewhat above 204,800
    // bytes. Pane indexes go from 0 to 31 and start over: the 33rd pane has index 0 again.
    for (int n = 0; text.size() < kPageBytes; n++) {
        text += "<Pane Index=\"" + std::to_string(n % 32) + "\" ModeNo=\"1\" Active=\"0\" RotateTime=\"3\">"
            "<Modes Index=\"0\"><Param Rect=\"0,0,500,500\" Mode=\"4\" SyncID=\"-1\" PaneName=\"報價\"/>"
            "<Mode Index=\"4\" Init=\"1\" Columns=\"1,2,3,4,5,6,7,8,9,10,11,12\" Font=\"新細明體,12\"/></Modes></Pane>";
    }
    text += "</Page>";
    return CString(text.c_str());
}

// m_home is declared first, so it is made before the constructor body first asks for the store and
// is destroyed after the other members.
struct CStoreFixture {
    CStoreFixture() : m_home("zul-pagebench"), m_strPage(MakePageText())
    {
        if (!m_home.IsReady())
            return;
        // GetLength() leaves out the terminating zero, so the file holds the text alone.
        m_file.Write(static_cast<LPCTSTR>(m_strPage), static_cast<UINT>(m_strPage.GetLength()));
        CString strErr;
        // The entry has to exist before the benchmarks run, as one updates it and the other loads
        // it.
        m_bReady = CTempPageStore::Instance().InsertFile("bench", &m_file, strErr);
    }

    // Only the folder goes: the store closes its file when it is destroyed.
    CScratchHome m_home;
    CString m_strPage;
    CMemFile m_file;
    BOOL m_bReady = FALSE;
};

CStoreFixture& Fixture()
{
    // Built on first use and then kept. The benchmark library may call a function several times to
    // settle its iteration count, and those calls find the same stored page.
    static CStoreFixture s_fixture;
    return s_fixture;
}

void BM_TempStoreSave(benchmark::State& state)
{
    CStoreFixture& fixture = Fixture();
    if (!fixture.m_bReady) {
        state.SkipWithError("no store");
        return;
    }
    CString strErr;
    for (auto _ : state)
        benchmark::DoNotOptimize(CTempPageStore::Instance().UpdateFile("bench", &fixture.m_file, strErr));
    state.SetBytesProcessed(state.iterations() * fixture.m_strPage.GetLength());
}
BENCHMARK(BM_TempStoreSave)->Unit(benchmark::kMillisecond);

void BM_TempStoreLoad(benchmark::State& state)
{
    CStoreFixture& fixture = Fixture();
    if (!fixture.m_bReady) {
        state.SkipWithError("no store");
        return;
    }
    CString strErr;
    CMemFile target;
    for (auto _ : state)
        benchmark::DoNotOptimize(CTempPageStore::Instance().LoadFile("bench", &target, strErr));
    state.SetBytesProcessed(state.iterations() * fixture.m_strPage.GetLength());
}
BENCHMARK(BM_TempStoreLoad)->Unit(benchmark::kMillisecond);

// The same bytes as a bound blob in an SQLite table, without the text form.
void BM_SqliteBlobRoundTripFloor(benchmark::State& state)
{
    CStoreFixture& fixture = Fixture();
    CppSQLite3Connection db;
    db.Open(GetAppPaths()->GetConfigFolder(), "floor.db");
    db.ExecUpdate("create table if not exists t(id text, v blob);");
    // Clears the row left by an earlier call of this function, so there is exactly one row for the
    // update and the select to find.
    db.ExecUpdate("delete from t;");
    db.ExecUpdate("insert into t values ('bench', NULL);");
    // Points into the fixture's string, which must stay unchanged while the loop binds it.
    const BYTE* pBytes = reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(fixture.m_strPage));
    for (auto _ : state) {
        // Prepared anew in each pass, so the floor includes compiling the statement as well as
        // writing the blob. Bound parameters count from 1, the cursor's columns from 0.
        CppSQLite3Command update = db.Prepare("update t set v = ? where id = 'bench'");
        update.Bind(1, pBytes, fixture.m_strPage.GetLength());
        update.ExecUpdate();
        CppSQLite3Cursor cursor = db.ExecQuery("select v from t where id = 'bench'");
        int nLen = 0;
        benchmark::DoNotOptimize(cursor.GetBlobField(0, nLen));
    }
    state.SetBytesProcessed(state.iterations() * fixture.m_strPage.GetLength());
}
BENCHMARK(BM_SqliteBlobRoundTripFloor)->Unit(benchmark::kMillisecond);

void BM_PageCheckSum(benchmark::State& state)
{
    CString strPage = MakePageText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputePageCheckSum(strPage));
    state.SetBytesProcessed(state.iterations() * strPage.GetLength());
}
BENCHMARK(BM_PageCheckSum)->Unit(benchmark::kMicrosecond);

// One pass over the bytes, folding each in.
void BM_BytePassFloor(benchmark::State& state)
{
    CString strPage = MakePageText();
    const char* p = strPage;
    int n = strPage.GetLength();
    for (auto _ : state) {
        unsigned sum = 0;
        // Each byte goes into one of the four bytes of sum, picked by its position: i = 5 gives 5
        // & 3 = 1, a shift of 8. The cast to unsigned char keeps bytes above 127, as in the
        // Chinese captions, from being sign-extended over the others.
        for (int i = 0; i < n; i++)
            sum ^= static_cast<unsigned char>(p[i]) << (8 * (i & 3));
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * n);
}
BENCHMARK(BM_BytePassFloor)->Unit(benchmark::kMicrosecond);

} // namespace
