#include "outside/muTrade/TradeSafeSetting.h"

void CTradeSafeSetting::Copy(const std::vector<CString>& from, CStringArray& to)
{
    to.RemoveAll();
    for (const CString& symbol : from)
        to.Add(symbol);
}

void CTradeSafeSetting::Copy(const CStringArray& from, std::vector<CString>& to)
{
    to.clear();
    for (INT_PTR i = 0; i < from.GetSize(); ++i)
        to.push_back(from[i]);
}
