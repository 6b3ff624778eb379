// The proxy's one road to a service's connector: the request's accounts (in
// Big5, with the kept password where the record has none) and rows go to
// the connector's market and sub-command, its result XML comes back read.
#pragma once

#include "outside/ZKProxy2/ZKTSRequest.h"
#include "outside/ZKProxy2/ZKTSResult.h"
#include "outside/ZKProxy2/include/TSCertificate.h"
#include "outside/ZKProxy2/include/TSParamRows.h"

// A new answer of kind (nKind, nSub); ZKP_ERROR_TRANSPORT when the
// service's connector is not loaded.
CZKTSResult* ZKPGatewayRequest(CZKTSRequest& request, int nKind, int nMarket, int nSub, LPCTSTR lpszTag,
    const TSCertificate& certificate, TSParamRows& rows);
