// The service program's start on a large store, from its launch to its
// first answer, beside a bare SQLite loop reading the same rows. The store
// is written by the service program itself, as a day under load leaves it:
// clients place orders in batches, half resting and half at the market, and
// cancel the resting ones; the program is then killed with -9, so that the
// start also meets a log not yet copied into the file. Each start runs on a
// fresh copy of that store. Argument: the orders the store holds. Set TMPDIR
// to keep the stores off /tmp.
#include "brokersim/BrokerSimLoad.h"
#include "brokersim/BrokerSimProcess.h"
#include "platform/test/TempFolder.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <pugixml.hpp>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kClock[] = "202612281000,0";
const char kSymbol[] = "2330.TW";
const int kAccounts = 48;
const int kClients = 8;
const int kBatch = 100;
const char* const kFiles[] = { "brokersim.db", "brokersim.db-wal", "brokersim.db-shm" };

std::string AccountOf(int nAccount)
{
    char account[16];
    std::snprintf(account, sizeof(account), "97%05d", nAccount);
    return account;
}

std::string Post(httplib::Client& client, const std::string& page, const httplib::Params& form)
{
    httplib::Result result = client.Post("/ts/" + page, form);
    return result && result->status == 200 ? result->body : std::string();
}

// One client's accounts, each a round of a batch placed and its resting
// orders cancelled, until the orders are placed.
void RunClient(int nPort, int nClient, const std::string& restingPrice, std::atomic<long long>& left)
{
    httplib::Client client("127.0.0.1", nPort);
    client.set_keep_alive(true);
    for (int nRound = 0; left.fetch_sub(kBatch) > 0; ++nRound) {
        const std::string account = AccountOf(nClient + kClients * (nRound % (kAccounts / kClients)));
        httplib::Params form { { "u0", account }, { "p0", std::to_string(kBatch) } };
        for (int i = 0; i < kBatch; ++i) {
            const bool bMarket = i % 2 != 0;
            form.emplace("p" + std::to_string(i + 1),
                account + "|x|0|0|B|" + kSymbol + "|1|" + (bMarket ? "4" : "0") + "|" + (bMarket ? "0" : restingPrice));
        }
        pugi::xml_document placed;
        const std::string answer = Post(client, "eMultiOrder.aspx", form);
        placed.load_buffer(answer.data(), answer.size());
        httplib::Params cancel { { "u0", account } };
        int nRow = 0;
        for (pugi::xml_node row : placed.child("Result").child("Data").children("Row")) {
            if (std::string(row.attribute("State").value()) != "10")
                continue;
            cancel.emplace("p" + std::to_string(++nRow),
                account + "|" + row.attribute("TDate").value() + "|0|0|" + row.attribute("OID").value() + "|"
                    + row.attribute("OrderNo").value());
        }
        cancel.emplace("p0", std::to_string(nRow));
        Post(client, "eMultiCancelOrder.aspx", cancel);
    }
}

// A folder of stores written for this run, by their orders, removed at its end.
class CStores {
public:
    // The store of nOrders orders, written on first asking; empty when the
    // service would not write it.
    std::string Pristine(long long nOrders)
    {
        auto found = m_written.find(nOrders);
        if (found != m_written.end())
            return found->second;
        const std::string folder = m_folder.File(std::to_string(nOrders));
        std::filesystem::create_directories(folder);
        CBrokerSimProcess service;
        if (!service.Start(CBrokerSimProcess::BesideThisProgram(),
                { "--store", folder + "/" + kFiles[0], "--clock", kClock }))
            return std::string();
        std::atomic<long long> left(nOrders);
        const std::string restingPrice = BrokerSimRestingPrice(kSymbol, kClock);
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back(RunClient, service.GetPort(), i, std::cref(restingPrice), std::ref(left));
        for (std::thread& client : clients)
            client.join();
        service.Kill();
        return m_written[nOrders] = folder;
    }

    // A copy of the store to start on, in place of the last one.
    std::string Copy(const std::string& pristine)
    {
        const std::string copy = m_folder.File("copy");
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy);
        for (const char* pszFile : kFiles)
            if (std::filesystem::exists(pristine + "/" + pszFile))
                std::filesystem::copy_file(pristine + "/" + pszFile, copy + "/" + pszFile);
        return copy + "/" + kFiles[0];
    }

private:
    const zultest::CTempFolder m_folder;
    std::map<long long, std::string> m_written;
};

CStores& Stores()
{
    static CStores stores;
    return stores;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void AddStoreCounters(benchmark::State& state, const std::string& pristine)
{
    std::uintmax_t nBytes = 0;
    for (const char* pszFile : kFiles)
        if (std::filesystem::exists(pristine + "/" + pszFile))
            nBytes += std::filesystem::file_size(pristine + "/" + pszFile);
    state.counters["store_MB"] = static_cast<double>(nBytes) / (1024.0 * 1024.0);
    double dLoad = 0;
    getloadavg(&dLoad, 1);
    state.counters["load1"] = dLoad;
}

// From the program's launch to its answer to an account's order query.
void BM_ServiceStartOnStore(benchmark::State& state)
{
    const std::string pristine = Stores().Pristine(state.range(0));
    if (pristine.empty()) {
        state.SkipWithError("the service did not write the store");
        return;
    }
    double dListening = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string store = Stores().Copy(pristine);
        state.ResumeTiming();
        const auto launched = std::chrono::steady_clock::now();
        CBrokerSimProcess service;
        if (!service.Start(CBrokerSimProcess::BesideThisProgram(), { "--store", store, "--clock", kClock }, 600000)) {
            state.SkipWithError("the service did not start");
            return;
        }
        dListening += Seconds(launched);
        httplib::Client client("127.0.0.1", service.GetPort());
        const std::string answer = Post(client, "eQueryAll.aspx", { { "u0", AccountOf(0) } });
        if (answer.empty())
            state.SkipWithError("no answer");
        state.PauseTiming();
        service.Kill();
        state.ResumeTiming();
    }
    state.counters["listening_s"] = dListening / static_cast<double>(state.iterations());
    AddStoreCounters(state, pristine);
}

// The floor: every row of the same store read by a bare SQLite loop.
void BM_BareSqliteReadOfStore(benchmark::State& state)
{
    const std::string pristine = Stores().Pristine(state.range(0));
    if (pristine.empty()) {
        state.SkipWithError("the service did not write the store");
        return;
    }
    long long nRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string store = Stores().Copy(pristine);
        state.ResumeTiming();
        sqlite3* pDb = nullptr;
        sqlite3_open_v2(store.c_str(), &pDb, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* pSelect = nullptr;
        sqlite3_prepare_v2(pDb, "SELECT part, doc FROM state", -1, &pSelect, nullptr);
        size_t nBytes = 0;
        nRows = 0;
        while (sqlite3_step(pSelect) == SQLITE_ROW) {
            nBytes += static_cast<size_t>(sqlite3_column_bytes(pSelect, 0) + sqlite3_column_bytes(pSelect, 1));
            ++nRows;
        }
        benchmark::DoNotOptimize(nBytes);
        sqlite3_finalize(pSelect);
        // Closing the last connection copies the log into the file, which a start does not wait for.
        state.PauseTiming();
        sqlite3_close(pDb);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(nRows);
    AddStoreCounters(state, pristine);
}

BENCHMARK(BM_BareSqliteReadOfStore)
    ->ArgName("orders")
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServiceStartOnStore)
    ->ArgName("orders")
    ->Arg(0)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
