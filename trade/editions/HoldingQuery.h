// The queries the edition's account views share: the trade date of the
// active service (the market's trading day while it has none), and a
// request for the view's selected account whose completion is posted back
// to the view.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "platform/core/Types.h"

class CViewTitleBase;

// The trade date of the active service for the date kind, as yyyymmdd.
int GetActiveTradeDate(int nDateKind);
// The request takes the view's selected account and is started; FALSE
// without an account, or when it cannot be started.
BOOL StartViewRequest(CViewTitleBase& view, const CTSPtr<ITSRequest>& request);
// FALSE without a trading-system object, an account, or when the request
// cannot be made or started.
BOOL RequestHoldings(CViewTitleBase& view);
