// A frame manager's notice added to the communication log whose file for
// today already holds 5,000 entries, beside its floor: one Log element
// appended to an in-memory pugixml document of the same entries.
#include "base/FileUtil.h"
#include "platform/core/PathMap.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"

#include "bench/ScratchHome.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <filesystem>
#include <string>

namespace {

const int kEntries = 5000;
const int kList = 0;

// The number makes each text distinct, and the remainder keeps the last part between 0 and 249: n
// = 5001 gives 1.
CString EntryText(int n)
{
    CString strText;
    strText.Format("報價連線中斷，第 %d 次重新連線至 203.66.1.%d", n, n % 250);
    return strText;
}

// Writes today's log once, keeps a copy of it beside the original, and loads the same file into
// m_doc for the floor. m_bReady stays false when any step it tests fails, so no benchmark measures
// a missing file.
struct CCommLogFixture {
    CCommLogFixture() : m_home("zul-comm-log-bench")
    {
        if (!m_home.IsReady() || !CreateCommLogFolder())
            return;
        CPtrArray ar;
        for (int i = 0; i < kEntries; ++i) {
            auto* pEntry = new CCommLogEntry;
            pEntry->m_nCommLogType = kList;
            pEntry->m_time = COleDateTime::GetCurrentTime();
            pEntry->m_strDesc = EntryText(i);
            ar.Add(pEntry);
        }
        SaveCommLog(kList, ar);
        // CPtrArray holds bare pointers and does not delete what they point to, so the entries are
        // freed here once saved.
        for (INT_PTR i = 0; i < ar.GetSize(); ++i)
            delete static_cast<CCommLogEntry*>(ar[i]);
        const CString strFolder = GetAppPath() + "\\CommLog\\";
        // This must be the name SaveCommLog gives today's file; otherwise the copy below fails and
        // the fixture is not ready.
        m_today = ZulNativePath(strFolder + "CommRT" + COleDateTime::GetCurrentTime().Format("%Y%m%d") + ".xml");
        m_kept = m_today + ".kept";
        std::error_code error;
        m_bReady = std::filesystem::copy_file(m_today, m_kept, error) && m_doc.load_file(m_today.c_str());
    }
    // Today's file as it was before the measured notice.
    void Restore() const
    {
        // The file already exists on each call, so overwriting must be asked for; without it
        // copy_file would throw.
        std::filesystem::copy_file(m_kept, m_today, std::filesystem::copy_options::overwrite_existing);
    }

    CScratchHome m_home;
    std::string m_today;
    std::string m_kept;
    pugi::xml_document m_doc;
    bool m_bReady = false;
};

// Builds the fixture on first use and shares it between both benchmarks. On null the state is
// already marked as failed, and the caller must return without running its loop.
CCommLogFixture* Fixture(benchmark::State& state)
{
    static CCommLogFixture s_fixture;
    if (s_fixture.m_bReady)
        return &s_fixture;
    state.SkipWithError("today's log was not written");
    return nullptr;
}

void BM_CommLogAddNoticeTo5000(benchmark::State& state)
{
    CCommLogFixture* pFixture = Fixture(state);
    if (pFixture == nullptr)
        return;
    int n = kEntries;
    for (auto _ : state) {
        state.PauseTiming();
        // Restored outside the timed part, so each notice meets exactly 5,000 entries however many
        // passes are run.
        pFixture->Restore();
        const CString strText = EntryText(++n);
        state.ResumeTiming();
        // The returned entry belongs to the caller; freeing it is a small part of the measured
        // time.
        delete AddCommLogNotice(kList, strText, 0);
    }
    CPtrArray ar;
    LoadCommLog(kList, ar);
    // Each pass began from the restored file, so only the last notice remains on top: 5,001
    // entries, not one more per pass.
    if (ar.GetSize() != kEntries + 1)
        state.SkipWithError("the notice was not added to today's file");
    for (INT_PTR i = 0; i < ar.GetSize(); ++i)
        delete static_cast<CCommLogEntry*>(ar[i]);
}
BENCHMARK(BM_CommLogAddNoticeTo5000)->Unit(benchmark::kMicrosecond);

void BM_CommLogFloorAppendInMemory(benchmark::State& state)
{
    CCommLogFixture* pFixture = Fixture(state);
    if (pFixture == nullptr)
        return;
    // The document is not restored between passes, so it grows by one element each time; pugixml
    // reaches the last child without walking the others.
    pugi::xml_node root = pFixture->m_doc.document_element();
    int n = kEntries;
    for (auto _ : state) {
        state.PauseTiming();
        const CString strText = EntryText(++n);
        // The time is formatted while the clock is stopped, leaving only the element and its three
        // attributes in the floor.
        const CString strTime = COleDateTime::GetCurrentTime().Format("%Y-%m-%d %H:%M:%S");
        state.ResumeTiming();
        pugi::xml_node log = root.append_child("Log");
        log.append_attribute("CommLogType") = kList;
        log.append_attribute("Time") = strTime.GetString();
        log.append_attribute("Desc") = strText.GetString();
        benchmark::DoNotOptimize(log);
    }
}
BENCHMARK(BM_CommLogFloorAppendInMemory)->Unit(benchmark::kMicrosecond);

} // namespace
