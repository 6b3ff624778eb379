#include "panes/tick/TickStockSimulate.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CTickStockSimulate, CTickTSWnd)

namespace {

const int kSimulatedSeries = 49;
const int kStockFields[TS_MAX_COLUMNS] = {47, 49, 50, 48, 51, 0, 0};

} // namespace

CTickStockSimulate::CTickStockSimulate()
{
    m_nTickSeries = kSimulatedSeries;
    memcpy(m_anColumnField[0], kStockFields, sizeof(kStockFields));
    m_anColumnCount[0] = 5;
}
