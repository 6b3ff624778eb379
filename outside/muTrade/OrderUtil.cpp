#include "outside/muTrade/OrderUtil.h"

int COrderUtil::Transform(int nProductKind)
{
    switch (nProductKind) {
    case 0:
    case 9:
        return MUT_MARKET_STOCK;
    case 5:
    case 6:
    case 10:
        return MUT_MARKET_FUTOPT;
    default:
        return nProductKind >= 100 && nProductKind <= 199 ? MUT_MARKET_FOREIGN : 0;
    }
}

char COrderUtil::Convert(int nMarket)
{
    switch (nMarket) {
    case MUT_MARKET_STOCK:
        return 'S';
    case MUT_MARKET_FUTOPT:
        return 'F';
    case MUT_MARKET_FOREIGN:
        return 'H';
    default:
        return '\0';
    }
}

int COrderUtil::GetVolUnit(int nMarket, LPCTSTR)
{
    switch (nMarket) {
    case MUT_MARKET_STOCK:
        return 1000;
    case MUT_MARKET_FOREIGN:
        return 100;
    default:
        return 1;
    }
}
