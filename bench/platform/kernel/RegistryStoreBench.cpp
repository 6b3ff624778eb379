/*
 * Times finding a key by path and reading one of its values through CRegistryStore, beside the
 * same two queries put straight to SQLite. CHive builds a throwaway database of 40 keys with 10
 * values each and remembers one key, whose path both benchmarks look up. The second opens that
 * database file again on a read-only connection of its own, so its SQL must keep to the table and
 * column names the store writes, and its value name to the folded spelling.
 */
#include "platform/kernel/RegistryStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A hive of a user's size: a few hundred values under a few dozen keys.
class CHive {
public:
    CHive()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zul-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        m_store = CRegistryStore::Open(m_folder + "/HKCU.db", true);
        CRegistryStore::Key root;
        for (int key = 0; key < 40; ++key) {
            bool bCreated = false;
            CRegistryStore::Key made;
            m_store->CreateKey(root, {"Software", "Zul", "Key" + std::to_string(key)}, &made, &bCreated);
            for (int value = 0; value < 10; ++value)
                m_store->SetValue(made, "Value" + std::to_string(value), 1, "some text of a setting");
            // Key 20 of 0 to 39, so the look-ups ask for neither the first nor the last key made.
            if (key == 20)
                m_key = made;
        }
    }
    ~CHive()
    {
        // Gives up the store before its folder is deleted, so this object no longer holds the
        // database open.
        m_store.reset();
        std::filesystem::remove_all(m_folder);
    }
    CRegistryStore& Store() { return *m_store; }
    const CRegistryStore::Key& Key() const { return m_key; }
    std::string File() const { return m_folder + "/HKCU.db"; }

private:
    std::string m_folder;
    std::shared_ptr<CRegistryStore> m_store;
    CRegistryStore::Key m_key;
};

// What a start-up does hundreds of times: open a key by its path, read a value.
void BM_RegistryFindAndGetValue(benchmark::State& state)
{
    CHive hive;
    DWORD type = 0;
    std::string data;
    for (auto _ : state) {
        CRegistryStore::Key key;
        hive.Store().Find(hive.Key().path, &key);
        benchmark::DoNotOptimize(hive.Store().GetValue(key, "Value5", &type, &data));
    }
}
BENCHMARK(BM_RegistryFindAndGetValue);

// The floor: the same two look-ups on statements SQLite prepared once.
void BM_SqlitePreparedLookups(benchmark::State& state)
{
    CHive hive;
    sqlite3* db = nullptr;
    sqlite3_open_v2(hive.File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* find = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_prepare_v2(db, "SELECT serial FROM keys WHERE path = ?", -1, &find, nullptr);
    sqlite3_prepare_v2(db, "SELECT type, data FROM vals WHERE key = ? AND folded = ?", -1, &get, nullptr);
    const std::string path = hive.Key().path;
    for (auto _ : state) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, and that copy is part of the
        // floor's time.
        sqlite3_bind_text(find, 1, path.data(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(sqlite3_step(find));
        benchmark::DoNotOptimize(sqlite3_column_int64(find, 0));
        // The columns are read before this, as the reset ends the row; a statement not reset would
        // refuse the next bind.
        sqlite3_reset(find);
        sqlite3_bind_text(get, 1, path.data(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(get, 2, "value5", 6, SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(sqlite3_step(get));
        benchmark::DoNotOptimize(sqlite3_column_blob(get, 1));
        sqlite3_reset(get);
    }
    // sqlite3_close refuses to close while statements are left, so both are finalized first.
    sqlite3_finalize(find);
    sqlite3_finalize(get);
    sqlite3_close(db);
}
BENCHMARK(BM_SqlitePreparedLookups);

} // namespace
