// Quotes for the ladder benchmarks: a last price of a key's contract five
// ticks either side of where it stood, one a pass, each handed on by DELIVER.
#pragma once

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "tests/panes/quote/TradeRecord.h"

#include <benchmark/benchmark.h>

#include <algorithm>

template <class TDeliver>
void RunLadderQuotes(benchmark::State& state, CStockKey* pKey, TDeliver deliver)
{
    const int nBase = pKey->GetField(MU_FIELD_LAST) / std::max(pKey->GetScale() / 100, 1);
    // The quote names the contract, not the continuous name it was asked by.
    CString strCode;
    pKey->GetID(strCode, 0);
    ZNSymbolNotify record = zultest::TradeRecord(strCode, nBase);
    int n = 0;
    for (auto _ : state) {
        record.m_nValues[ZNF_PRICE] = nBase + (++n % 2 == 0 ? 5 : -5);
        deliver(record);
    }
}
