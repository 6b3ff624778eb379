// The readers of SQLite files a user carries from one installation to another
// or edits with any SQLite tool: a settings export, the old system-file
// container and the simulated market's recordings. SQLite reads the file; what
// its rows hold is theirs, so the input is rows, one a line with tab-separated
// values (empty: NULL, a whole number: an integer, else a text), put into each
// file's table as any tool could. A settings export writes only inside the
// folder it is given.
#include "outside/muRcFile/muRcFile.h"
#include "outside/muSSFile/muSSFile.h"
#include "outside/muUI/SettingsTransfer.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimRecording.h"
#include "outside/simmarket/SimReplayer.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/afx.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* pszWhat, const std::string& detail)
{
    std::fprintf(stderr, "fuzz: %s: %s\n", pszWhat, detail.c_str());
    std::abort();
}

typedef std::vector<std::string> Row;

std::vector<Row> RowsOf(const std::string& text)
{
    std::vector<Row> rows;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        Row row;
        size_t field = begin;
        for (size_t tab; (tab = text.find('\t', field)) < end; field = tab + 1)
            row.push_back(text.substr(field, tab - field));
        row.push_back(text.substr(field, end - field));
        rows.push_back(row);
        begin = end + 1;
    }
    return rows;
}

void Bind(sqlite3_stmt* pStatement, int nColumn, const std::string& value)
{
    if (value.empty()) {
        sqlite3_bind_null(pStatement, nColumn);
        return;
    }
    errno = 0;
    char* pEnd = nullptr;
    const long long nValue = std::strtoll(value.c_str(), &pEnd, 10);
    if (errno == 0 && pEnd == value.c_str() + value.size())
        sqlite3_bind_int64(pStatement, nColumn, nValue);
    else
        sqlite3_bind_text(pStatement, nColumn, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// A fresh file at path with one table, every row inserted into its columns
// (missing values NULL); a row the table's constraints refuse is left out.
void MakeTable(const std::string& path, const char* pszCreate, const char* pszTable, int nColumns,
    const std::vector<Row>& rows)
{
    fs::remove(path);
    sqlite3* pDb = nullptr;
    if (sqlite3_open(path.c_str(), &pDb) != SQLITE_OK || sqlite3_exec(pDb, pszCreate, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail("the table cannot be made", sqlite3_errmsg(pDb));
    std::string strInsert = std::string("INSERT INTO ") + pszTable + " VALUES(?";
    for (int i = 1; i < nColumns; ++i)
        strInsert += ",?";
    strInsert += ")";
    sqlite3_stmt* pInsert = nullptr;
    sqlite3_prepare_v2(pDb, strInsert.c_str(), -1, &pInsert, nullptr);
    sqlite3_exec(pDb, "BEGIN", nullptr, nullptr, nullptr);
    for (const Row& row : rows) {
        for (int i = 0; i < nColumns; ++i)
            Bind(pInsert, i + 1, i < static_cast<int>(row.size()) ? row[static_cast<size_t>(i)] : std::string());
        sqlite3_step(pInsert);
        sqlite3_reset(pInsert);
    }
    sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(pInsert);
    sqlite3_close(pDb);
}

struct CPlace {
    zultest::CTempFolder folder;
    const std::string strImport = folder.File("import");
    const std::string strSystem = folder.File("system");
};

CPlace& Place()
{
    static CPlace s_place;
    return s_place;
}

// Every file below the folder, relative.
std::vector<std::string> FilesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (!entry.is_directory())
            files.push_back(fs::relative(entry.path(), folder).string());
    return files;
}

// Rows are the export's entries: a name and its bytes; a count first when
// the first row is a number alone, else the number of rows.
void CheckSettingsImport(const std::vector<Row>& rows)
{
    const std::string strFile = Place().folder.File("user.dsl");
    ISSFile* pFile = nullptr;
    if (ssFileOpen(strFile.c_str(), "Settings", 0, SSFILE_MODE_CREATE, &pFile) < 0)
        Fail("no export can be made", strFile);
    size_t nFirst = 0;
    int nCount = static_cast<int>(rows.size());
    if (!rows.empty() && rows[0].size() == 1 && !rows[0][0].empty()
        && rows[0][0].find_first_not_of("-0123456789") == std::string::npos) {
        nCount = std::atoi(rows[0][0].c_str());
        nFirst = 1;
    }
    pFile->Create("Count");
    pFile->Write("Count", &nCount, sizeof(nCount));
    for (size_t i = nFirst; i < rows.size(); ++i) {
        const std::string strIndex = std::to_string(i - nFirst);
        const std::string strPath = rows[i][0];
        const std::string strData = rows[i].size() > 1 ? rows[i][1] : std::string();
        pFile->Create(("Path_" + strIndex).c_str());
        pFile->Write(("Path_" + strIndex).c_str(), strPath.data(), static_cast<DWORD>(strPath.size()));
        pFile->Create(("Data_" + strIndex).c_str());
        pFile->Write(("Data_" + strIndex).c_str(), strData.data(), static_cast<DWORD>(strData.size()));
    }
    if (!pFile->Release())
        Fail("the export cannot be written", strFile);
    const std::string strInto = Place().strImport + "/into";
    fs::remove_all(Place().strImport);
    fs::create_directories(strInto);
    ShowImportFiles(NULL, ZulWindowsPath(strFile), ZulWindowsPath(strInto), "ZULKOR");
    for (const std::string& strName : FilesBelow(Place().strImport))
        if (strName.rfind("into/", 0) != 0)
            Fail("an import wrote outside its folder", strName);
    for (const std::string& strName : FilesBelow(strInto))
        if (!IsTransferableSettingsFile(strName.c_str()))
            Fail("an import wrote a file that never travels", strName);
}

// Rows are the container's: number, language, name, flags, shipped and user bytes.
void CheckSystemFiles(const std::vector<Row>& rows)
{
    fs::remove_all(Place().strSystem);
    fs::create_directories(Place().strSystem);
    MakeTable(Place().strSystem + "/" MURC_CONTAINER_FILENAME,
        "CREATE TABLE SysFile(ID INTEGER, Lang TEXT, Name TEXT, Flags INTEGER, SysData BLOB, RWData BLOB)", "SysFile", 6,
        rows);
    muRCSetPath(ZulWindowsPath(Place().strSystem) + "\\");
    if (!muRCFileInit("tw"))
        Fail("the system-file store does not start", muRcGetLastError().GetString());
    muCopyDllInfoToDB();
    CUIntArray ids;
    muRcGetRWFileArr(ids);
    for (const Row& row : rows) {
        CString strText;
        CString strName;
        muRcLoadSysFile(std::atoi(row[0].c_str()), strText);
        muRcMapIDToFileName(std::atoi(row[0].c_str()), strName);
        if (row.size() > 2) {
            muRcLoadRWFile(row[2].c_str(), strText);
            CMemFile file;
            muRcLoadFile(row[2].c_str(), file);
        }
    }
}

const CSimMarket& Market()
{
    static CSimUniverse s_universe;
    static const bool s_bLoaded = [] {
        std::string strError;
        if (!s_universe.LoadDefault(&strError))
            Fail("the shipped universe does not load", strError);
        return true;
    }();
    (void)s_bLoaded;
    static CSimMarket s_market(s_universe, 1, 20240614);
    return s_market;
}

// Rows are a recording's events.
void CheckRecording(const std::vector<Row>& rows)
{
    const std::string strFile = Place().folder.File("day.db");
    MakeTable(strFile, kSimRecordingSchema, "events", 9, rows);
    CSimReplayer replayer;
    if (!replayer.Open(strFile, Market()))
        return;
    std::vector<CSimEvent> events;
    for (LONGLONG upTo : {0LL, 1718325000000LL, 0x7FFFFFFFFFFFFFFFLL})
        replayer.Pull(upTo, events);
    for (const CSimEvent& event : events)
        if (event.m_nSymbol < -1 || event.m_nSymbol >= Market().GetCount())
            Fail("a replayed event of no symbol", std::to_string(event.m_nSymbol));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<Row> rows = RowsOf(std::string(reinterpret_cast<const char*>(data), size));
    CheckSettingsImport(rows);
    CheckSystemFiles(rows);
    CheckRecording(rows);
    return 0;
}
