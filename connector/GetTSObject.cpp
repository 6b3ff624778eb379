#include "connector/TradeGateway.h"

extern "C" __attribute__((visibility("default"))) int GetTSObject(ITSGateway** ppObject)
{
    if (ppObject == NULL)
        return 0;
    *ppObject = &CTradeGateway::Instance();
    return 1;
}
