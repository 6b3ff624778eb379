#include "outside/simmarket/SimRecorder.h"

#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimRecording.h"

#include <sqlite3.h>

CSimRecorder::~CSimRecorder()
{
    Close();
}

BOOL CSimRecorder::Fail()
{
    m_strError = m_db ? sqlite3_errmsg(m_db) : "out of memory";
    return FALSE;
}

BOOL CSimRecorder::Open(const std::string& path, const CSimMarket& market)
{
    Close();
    m_market = &market;
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Fail();
        Close();
        return FALSE;
    }
    if (sqlite3_exec(m_db, kSimRecordingSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(m_db,
                           "INSERT INTO events(time, kind, symbol, price, volume, total, levels, text)"
                           " VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &m_insert, nullptr) != SQLITE_OK) {
        Fail();
        Close();
        return FALSE;
    }
    return TRUE;
}

BOOL CSimRecorder::Record(const std::vector<CSimEvent>& events)
{
    if (!m_insert) {
        m_strError = "not open";
        return FALSE;
    }
    if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail();
    for (const CSimEvent& event : events) {
        const bool known = event.m_nSymbol >= 0 && event.m_nSymbol < m_market->GetCount();
        const char* code = known ? m_market->GetInstrument(event.m_nSymbol).m_strCode.GetString() : "";
        const bool levels = event.m_nKind == SIM_EVENT_BOOK || event.m_nKind == SIM_EVENT_BREADTH;
        const std::string packed = levels ? SimPackLevels(event) : std::string();
        sqlite3_bind_int64(m_insert, 1, event.m_nTime);
        sqlite3_bind_int(m_insert, 2, event.m_nKind);
        sqlite3_bind_text(m_insert, 3, code, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(m_insert, 4, event.m_nPrice);
        sqlite3_bind_int64(m_insert, 5, event.m_nVolume);
        sqlite3_bind_int64(m_insert, 6, event.m_nTotalVolume);
        if (levels)
            sqlite3_bind_blob(m_insert, 7, packed.data(), static_cast<int>(packed.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(m_insert, 7);
        sqlite3_bind_text(m_insert, 8, event.m_strText.c_str(), static_cast<int>(event.m_strText.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(m_insert);
        sqlite3_reset(m_insert);
        if (rc != SQLITE_DONE) {
            Fail();
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return FALSE;
        }
    }
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail();
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return FALSE;
    }
    return TRUE;
}

void CSimRecorder::Close()
{
    if (m_insert)
        sqlite3_finalize(m_insert);
    m_insert = nullptr;
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}
