// The message inbox opened (its window made from the template, the day files
// read, the list grouped by day and painted) over 3,000 messages in 30 day
// files, beside its floor: the same files parsed by pugixml alone.
#include "base/FileUtil.h"
#include "platform/core/PathMap.h"
#include "servers/InboxMessage.h"
#include "servers/MsgInboxDlg.h"
#include "servers/MsgRecStore.h"
#include "tests/app/TestApp.h"

#include "bench/PumpPending.h"
#include "bench/ScratchHome.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both benchmarks share one fixture, which starts the program over a scratch home, saves the
// messages through SaveMsgRecords and keeps the paths of the files that result. The dialog
// benchmark reads them back through a new dialog on each pass, while the floor parses the kept
// paths. Each compares the count of its last pass with 30 * 100 = 3000, so lost messages end in an
// error instead of a flattering time.
const int kDays = 30;
const int kPerDay = 100;
const UINT kInboxTemplate = 238;

// Each setup step needs the one before it, and an early return leaves m_bReady false, which
// Fixture() turns into a skipped benchmark.
struct CInboxFixture {
    CInboxFixture() : m_home("zul-msg-inbox-bench")
    {
        // The final 0 keeps a platform already set in the environment; the variable has to be
        // there before the app is made.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (!m_home.IsReady())
            return;
        m_pApp = zultest::MakeLoadedApp();
        zultest::InstallAppWindowCalls();
        if (!CreateMsgRecFolder())
            return;
        const COleDateTime first = COleDateTime::GetCurrentTime() - COleDateTimeSpan(kDays - 1, 0, 0, 0);
        CPtrArray ar;
        for (int nDay = 0; nDay < kDays; ++nDay)
            for (int i = 0; i < kPerDay; ++i) {
                auto* pMsg = new CInboxMessage;
                pMsg->m_strTitle.Format("盤後公告 %d-%d：加權指數收盤資訊", nDay, i);
                pMsg->m_strContent.Format("今日成交金額與三大法人買賣超，第 %d 則。", i);
                pMsg->m_strSource = "QVXMSG";
                // Numbers run on across the days, so none repeats: day 2, message 5 gives 205.
                pMsg->m_strSeqNo.Format("%d", nDay * kPerDay + i);
                pMsg->m_time = first + COleDateTimeSpan(nDay, 8, 0, i * 30);
                pMsg->m_strID = "u01";
                pMsg->m_strIDType = i % 4 == 0 ? "1" : "2";
                pMsg->m_strAppID = "ZUL";
                ar.Add(pMsg);
            }
        SaveMsgRecords(ar, "TW");
        // CPtrArray does not own what it points to, so the messages are freed here, once they have
        // been saved.
        for (INT_PTR i = 0; i < ar.GetSize(); ++i)
            delete static_cast<CInboxMessage*>(ar[i]);
        for (const auto& entry : std::filesystem::directory_iterator(ZulNativePath(GetAppPath() + "\\MsgRec")))
            m_files.push_back(entry.path().string());
        // One file per day is expected; with another count the parent window is not even created.
        m_bReady = m_files.size() == kDays
            && m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600),
                nullptr, 0);
    }

    CScratchHome m_home;
    std::unique_ptr<CWinApp> m_pApp;
    std::vector<std::string> m_files;
    CWnd m_parent;
    bool m_bReady = false;
};

CInboxFixture* Fixture(benchmark::State& state)
{
    // Never deleted, so no window or app teardown runs at exit. A failed setup is kept too, and is
    // not tried again for the second benchmark.
    static CInboxFixture* pFixture = new CInboxFixture;
    if (pFixture->m_bReady)
        return pFixture;
    state.SkipWithError("the day files were not written");
    return nullptr;
}

void BM_MsgInboxOpen3000In30Days(benchmark::State& state)
{
    CInboxFixture* pFixture = Fixture(state);
    if (pFixture == nullptr)
        return;
    int nShown = 0;
    for (auto _ : state) {
        CMsgInboxDlg dlg(&pFixture->m_parent);
        if (!dlg.Create(kInboxTemplate, &pFixture->m_parent)) {
            state.SkipWithError("the inbox was not made");
            return;
        }
        dlg.ShowWindow(SW_SHOW);
        // Forces the paint now, inside the timed part, instead of leaving it to a later message.
        dlg.UpdateWindow();
        state.PauseTiming();
        nShown = dlg.GetReport().GetRecords()->GetCount();
        dlg.DestroyWindow();
        PumpPending();
        state.ResumeTiming();
    }
    if (nShown != kDays * kPerDay)
        state.SkipWithError("not every message was shown");
}
BENCHMARK(BM_MsgInboxOpen3000In30Days)->Unit(benchmark::kMillisecond);

void BM_MsgInboxFloorPugixmlParse(benchmark::State& state)
{
    CInboxFixture* pFixture = Fixture(state);
    if (pFixture == nullptr)
        return;
    size_t nMessages = 0;
    for (auto _ : state) {
        // Reset on each pass, so the check below sees one pass and not a sum. A file that fails to
        // load adds nothing and shows up there.
        nMessages = 0;
        for (const std::string& file : pFixture->m_files) {
            pugi::xml_document doc;
            if (doc.load_file(file.c_str()))
                for (pugi::xml_node msg : doc.document_element().children("Msg")) {
                    benchmark::DoNotOptimize(msg);
                    ++nMessages;
                }
        }
    }
    if (nMessages != kDays * kPerDay)
        state.SkipWithError("the files did not parse");
}
BENCHMARK(BM_MsgInboxFloorPugixmlParse)->Unit(benchmark::kMillisecond);

} // namespace
