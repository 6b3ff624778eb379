#include "app/StoreCheck.h"

#include "outside/MULog/MULog.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {
const CMULog s_log;

BOOL IsSound(const std::string& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return FALSE;
    }
    sqlite3_stmt* stmt = nullptr;
    BOOL bSound = FALSE;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* result = sqlite3_column_text(stmt, 0);
        bSound = result != nullptr && std::string(reinterpret_cast<const char*>(result)) == "ok";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return bSound;
}
}

BOOL SetAsideDamagedStore(const std::string& file, std::string* pAside)
{
    if (::access(file.c_str(), F_OK) != 0 || IsSound(file))
        return FALSE;
    char stamp[32];
    time_t now = ::time(nullptr);
    struct tm local = {};
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof(stamp), "%Y%m%d%H%M%S", &local);
    std::string aside = file + "." + stamp + ".bad";
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        s_log(MULOG_LEVEL_ERROR).Write("SetAsideDamagedStore() - %s cannot be set aside", file.c_str());
        return FALSE;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string journal = file + suffix;
        if (::access(journal.c_str(), F_OK) == 0)
            std::rename(journal.c_str(), (aside + suffix).c_str());
    }
    s_log(MULOG_LEVEL_ERROR).Write("SetAsideDamagedStore() - damaged %s set aside as %s", file.c_str(), aside.c_str());
    if (pAside != nullptr)
        *pAside = aside;
    return TRUE;
}
