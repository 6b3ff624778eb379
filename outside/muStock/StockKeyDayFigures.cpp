/*
 * Supplies open interest for futures and options, and the previous day's volume, fetched when
 * asked for. GetDayFigure caches each in m_dayFigures beside the tick count or date it was read
 * at, and asks the server again only when that mark changes.
 */
#include "outside/muStock/StockKey.h"

#include "outside/ZNProxy/ZNDataSeries.h"

namespace {

const int kOpenInterestField = 37;
const int kPrevVolumeField = 217;

} // namespace

BOOL CStockKey::IsDayFigureField(int nFieldID)
{
    return nFieldID == kOpenInterestField || nFieldID == kPrevVolumeField;
}

int CStockKey::GetDayFigure(int nFieldID) const
{
    CString strCode;
    if (!HasAttr() || GetID(strCode, 0) <= 0)
        return MU_NOVALUE;
    CDayFigures& figures = m_dayFigures;
    if (nFieldID == kPrevVolumeField) {
        if (m_nDate <= 0)
            return MU_NOVALUE;
        if (figures.nPrevVolumeDate != m_nDate) {
            figures.nPrevVolumeDate = m_nDate;
            if (!ZNGetPrevDayVolume(strCode, m_nDate, &figures.nPrevVolume))
                figures.nPrevVolume = MU_NOVALUE;
        }
        return figures.nPrevVolume;
    }
    if (GetSymbolType() != MU_TYPE_FUTURE && GetSymbolType() != MU_TYPE_OPTION)
        return MU_NOVALUE;
    if (figures.nOpenInterestTicks != m_ticks.size()) {
        figures.nOpenInterestTicks = m_ticks.size();
        // A failed fetch is cached as MU_NOVALUE too, until the number of ticks changes.
        if (!ZNGetOpenInterest(strCode, &figures.nOpenInterest))
            figures.nOpenInterest = MU_NOVALUE;
    }
    return figures.nOpenInterest;
}
