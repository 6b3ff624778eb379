// Packs the shipped system pages and built-in layouts into the template
// container of the system-file store:
// pack_syspages <container> (<id> <name> <file>)... [--read-only (<id> <name> <file>)...]
// Entries after --read-only take no saved copy of the user's.
// The container is written beside itself and renamed, so a failed pack
// leaves the old one.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

const char kSchema[] = "CREATE TABLE SysFile(ID INTEGER, Lang TEXT, Name TEXT, Flags INTEGER, SysData BLOB, RWData BLOB,"
                       " UNIQUE(ID, Lang), UNIQUE(Name COLLATE NOCASE, Lang))";
// The user may keep a saved copy of every shipped page.
const int kReadWrite = 1;
const char kReadOnlyMark[] = "--read-only";

bool ReadAll(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return in.good() || in.eof();
}

bool Pack(sqlite3* db, char** argv, int nFirst, int nArgs)
{
    if (sqlite3_exec(db, kSchema, NULL, NULL, NULL) != SQLITE_OK
        || sqlite3_exec(db, "BEGIN", NULL, NULL, NULL) != SQLITE_OK)
        return false;
    sqlite3_stmt* insert = NULL;
    if (sqlite3_prepare_v2(db, "INSERT INTO SysFile VALUES(?1, '', ?2, ?3, ?4, NULL)", -1, &insert, NULL) != SQLITE_OK)
        return false;
    bool ok = true;
    int nFlags = kReadWrite;
    int i = nFirst;
    while (ok && i < nArgs) {
        if (std::string(argv[i]) == kReadOnlyMark) {
            nFlags = 0;
            ++i;
            continue;
        }
        std::string text;
        if (i + 2 >= nArgs) {
            std::cerr << "pack_syspages: an entry needs a number, a name and a file\n";
            ok = false;
        } else if (!ReadAll(argv[i + 2], text) || text.empty()) {
            std::cerr << "pack_syspages: cannot read " << argv[i + 2] << "\n";
            ok = false;
        } else {
            sqlite3_bind_int(insert, 1, std::atoi(argv[i]));
            sqlite3_bind_text(insert, 2, argv[i + 1], -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, nFlags);
            sqlite3_bind_blob(insert, 4, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
        }
        i += 3;
    }
    sqlite3_finalize(insert);
    return ok && sqlite3_exec(db, "COMMIT", NULL, NULL, NULL) == SQLITE_OK;
}

}

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: pack_syspages <container> (<id> <name> <file>)... [--read-only (<id> <name> <file>)...]\n";
        return 2;
    }
    const std::string target = argv[1];
    const std::string temporary = target + ".tmp";
    std::remove(temporary.c_str());
    sqlite3* db = NULL;
    bool ok = sqlite3_open(temporary.c_str(), &db) == SQLITE_OK && Pack(db, argv, 2, argc);
    if (!ok)
        std::cerr << "pack_syspages: " << sqlite3_errmsg(db) << "\n";
    sqlite3_close(db);
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
