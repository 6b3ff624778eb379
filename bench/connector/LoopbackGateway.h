// The connector's gateway for securities requests to a started test service,
// without encryption or a time stamp; NULL, with the benchmark skipped, when
// it does not start.
#pragma once

#include "brokersim/BrokerSim.h"
#include "outside/ZKProxy2/include/TSGateway.h"

#include <benchmark/benchmark.h>

#include <string>

inline ITSGateway* StartLoopbackGateway(const CBrokerSim& sim, benchmark::State& state)
{
    ITSGateway* pGateway = NULL;
    GetTSObject(&pGateway);
    pGateway->SetCapabilities(1);
    std::string settings = "<TSInitData><StockServer>" + sim.GetBaseUrl()
        + "</StockServer><Encrypt>0</Encrypt><StockPwdLevel>2</StockPwdLevel></TSInitData>";
    if (pGateway->Init(settings.c_str()) != 1) {
        state.SkipWithError("Init failed");
        return NULL;
    }
    return pGateway;
}
