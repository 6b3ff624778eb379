#include "outside/muTrade/TradeUtility.h"

int CTradeUtility::TransTTToTradeType(int nTradeType)
{
    switch (nTradeType) {
    case 1:
    case 11:
        return 7;
    case 9:
        return 5;
    case 5:
        return 1;
    case 10:
        return 2;
    case 6:
        return 3;
    case 8:
        return 4;
    default:
        return 0;
    }
}
