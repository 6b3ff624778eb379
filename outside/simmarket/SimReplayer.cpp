#include "outside/simmarket/SimReplayer.h"

#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimRecording.h"

#include <sqlite3.h>

CSimReplayer::~CSimReplayer()
{
    Close();
}

BOOL CSimReplayer::Fail()
{
    m_strError = m_db ? sqlite3_errmsg(m_db) : "out of memory";
    return FALSE;
}

BOOL CSimReplayer::Open(const std::string& path, const CSimMarket& market)
{
    Close();
    m_market = &market;
    m_nLastSeq = 0;
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(m_db,
                           "SELECT seq, time, kind, symbol, price, volume, total, levels, text FROM events"
                           " WHERE seq > ? AND time <= ? ORDER BY seq",
                           -1, &m_select, nullptr) != SQLITE_OK) {
        Fail();
        Close();
        return FALSE;
    }
    return TRUE;
}

BOOL CSimReplayer::Pull(LONGLONG upTo, std::vector<CSimEvent>& events)
{
    if (!m_select) {
        m_strError = "not open";
        return FALSE;
    }
    sqlite3_bind_int64(m_select, 1, m_nLastSeq);
    sqlite3_bind_int64(m_select, 2, upTo);
    int rc;
    BOOL ok = TRUE;
    while ((rc = sqlite3_step(m_select)) == SQLITE_ROW) {
        CSimEvent event;
        const LONGLONG seq = sqlite3_column_int64(m_select, 0);
        event.m_nTime = sqlite3_column_int64(m_select, 1);
        event.m_nKind = sqlite3_column_int(m_select, 2);
        const unsigned char* code = sqlite3_column_text(m_select, 3);
        event.m_nSymbol = code ? m_market->Find(reinterpret_cast<const char*>(code)) : -1;
        event.m_nPrice = sqlite3_column_int64(m_select, 4);
        event.m_nVolume = sqlite3_column_int64(m_select, 5);
        event.m_nTotalVolume = sqlite3_column_int64(m_select, 6);
        if (!SimUnpackLevels(sqlite3_column_blob(m_select, 7), sqlite3_column_bytes(m_select, 7), event)) {
            m_strError = "a damaged row in the recording";
            ok = FALSE;
            break;
        }
        const unsigned char* text = sqlite3_column_text(m_select, 8);
        if (text)
            event.m_strText.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(m_select, 8)));
        m_nLastSeq = seq;
        events.push_back(std::move(event));
    }
    if (ok && rc != SQLITE_DONE)
        ok = Fail();
    sqlite3_reset(m_select);
    return ok;
}

void CSimReplayer::Close()
{
    if (m_select)
        sqlite3_finalize(m_select);
    m_select = nullptr;
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}
