// Records a market's event stream into an SQLite file that CSimReplayer plays
// back. Symbols are stored by code, so a recording outlives symbol numbering.
#pragma once

#include "outside/simmarket/SimTypes.h"

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class CSimMarket;

class CSimRecorder {
public:
    CSimRecorder() = default;
    ~CSimRecorder();
    CSimRecorder(const CSimRecorder&) = delete;
    CSimRecorder& operator=(const CSimRecorder&) = delete;

    // Creates or appends to the recording at PATH; the market names the symbols.
    BOOL Open(const std::string& path, const CSimMarket& market);
    // One transaction per call.
    BOOL Record(const std::vector<CSimEvent>& events);
    void Close();

    const std::string& GetError() const { return m_strError; }

private:
    BOOL Fail();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    const CSimMarket* m_market = nullptr;
    std::string m_strError;
};
