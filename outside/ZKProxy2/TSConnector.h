// A brokerage connector library loaded for one trade service: the library
// hands out its one trading-system object through GetTSObject and owns it;
// the object is terminated before the library is unloaded.
#pragma once

#include "outside/ZKProxy2/include/TSGateway.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class CZKConnector {
public:
    CZKConnector() = default;
    ~CZKConnector();
    CZKConnector(const CZKConnector&) = delete;
    CZKConnector& operator=(const CZKConnector&) = delete;

    // The first of the paths that loads; FALSE with the last error set when
    // none loads, or the one that does has no GetTSObject or hands out no
    // object.
    BOOL Load(const std::vector<CString>& paths);
    void Unload();

    ITSGateway* GetGateway() const { return m_pGateway; }

private:
    HMODULE m_hModule = NULL;
    ITSGateway* m_pGateway = NULL;
};
