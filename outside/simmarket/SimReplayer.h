// Plays back a recording of CSimRecorder as the same event stream.
#pragma once

#include "outside/simmarket/SimEventSource.h"

#include <string>

struct sqlite3;
struct sqlite3_stmt;
class CSimMarket;

class CSimReplayer : public ISimEventSource {
public:
    CSimReplayer() = default;
    ~CSimReplayer() override;
    CSimReplayer(const CSimReplayer&) = delete;
    CSimReplayer& operator=(const CSimReplayer&) = delete;

    // Opens a recording read-only; the market maps its codes back to symbols
    // (-1 for a code it does not list).
    BOOL Open(const std::string& path, const CSimMarket& market);
    BOOL Pull(LONGLONG upTo, std::vector<CSimEvent>& events) override;
    void Close();

    const std::string& GetError() const { return m_strError; }

private:
    BOOL Fail();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    const CSimMarket* m_market = nullptr;
    LONGLONG m_nLastSeq = 0;
    std::string m_strError;
};
