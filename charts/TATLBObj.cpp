/*
 * Loads a symbol's bars through an inner source object, copies them into a normalised array, and
 * publishes the finished line-break lines as this object's own bar records. A load or an instant
 * update goes to the source first and then refreshes the copy through SetLineBars. Neither touches
 * m_arLines, so the lines have to be brought up to date before ShowBlocks turns them into records.
 * InitBarData comes first, as it hands the settings to the source and empties both arrays.
 */
#include "charts/TATLBObj.h"

#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTATLBObj, CTAObj)

CTATLBObj::CTATLBObj() : m_pSource(std::make_unique<CTAObj>())
{
    m_pSource->SetLineBreakRules(TRUE);
}

CTATLBObj::~CTATLBObj() = default;

BOOL CTATLBObj::InitBarData(CColorSet* pColors, CStockKey* pKey, int nCount, BOOL bRemoveTypes)
{
    if (pKey == NULL || nCount == 0)
        return FALSE;
    SetColorSet(pColors);
    // The mode data, colours and reserve must reach the source before its own InitBarData below,
    // which works with them.
    m_pSource->SetModeData(GetModeData());
    m_pSource->SetColorSet(pColors);
    m_pSource->SetReservedBars(GetReservedBars());
    // The blocks of another key are no one's any more.
    ClearData(pKey, bRemoveTypes);
    m_arLines.clear();
    m_arLineBars.clear();
    return m_pSource->InitBarData(pColors, pKey, nCount, bRemoveTypes, FALSE);
}

BOOL CTATLBObj::LoadBarData(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int, int)
{
    if (!m_pSource->LoadBarData(pKey, nScreen, nShown, nLookBack, 0, TRUE))
        return FALSE;
    const std::shared_ptr<CTADataSeries> pMain = m_pSource->GetMainDataSet();
    if (!pMain)
        return FALSE;
    SetHistDate(m_pSource->GetHistDate());
    // The sum is cut to the capacity so that the copy does not run past the series: 100 + 50 bars
    // with a capacity of 120 copy 120.
    return SetLineBars(pMain->GetBars(), std::min(pMain->GetExtra() + pMain->GetCount(), pMain->GetCapacity()));
}

BOOL CTATLBObj::IsTickUpdatedForFrequency(CStockKey* pKey, int nFrequency)
{
    if (pKey == NULL)
        return FALSE;
    return pKey->IsTickUpdated(CFrequencyUtility::IsMin(nFrequency) ? 51 : 1);
}

int CTATLBObj::InstantDataUpdate(CStockKey* pKey)
{
    return m_pSource->InstantDataUpdate(pKey, FALSE);
}

BOOL CTATLBObj::UpdateDataByInstant(CStockKey* pKey, int nNew, int nScreen, int nShown, int nLookBack)
{
    if (!m_pSource->UpdateDataByInstant(pKey, nNew, nScreen, nShown, nLookBack))
        return FALSE;
    const std::shared_ptr<CTADataSeries> pMain = m_pSource->GetMainDataSet();
    return pMain && SetLineBars(pMain->GetBars(), std::min(pMain->GetExtra() + pMain->GetCount(), pMain->GetCapacity()));
}

BOOL CTATLBObj::SetLineBars(const MUHistData* pBars, int nCount)
{
    if (pBars == NULL)
        return FALSE;
    nCount = std::max(nCount, 0);
    m_arLineBars.assign(pBars, pBars + nCount);
    // Seeded with the first positive close, so that leading gaps take a real price: closes 0, 0,
    // 105, 0, 107 become 105, 105, 105, 105, 107. Without any positive close it stays 0.
    int nPrev = 0;
    for (const MUHistData& bar : m_arLineBars) {
        if (bar.lClose > 0) {
            nPrev = bar.lClose;
            break;
        }
    }
    for (MUHistData& bar : m_arLineBars) {
        // Filled before nPrev moves on to this bar's close, so a missing open becomes the close
        // carried in from before.
        if (bar.lOpen <= 0)
            bar.lOpen = nPrev;
        // A missing close (0 or the no-value mark) is the last close, so that it never makes a line.
        if (bar.lClose <= 0)
            bar.lClose = nPrev;
        else
            nPrev = bar.lClose;
        if (bar.lHigh <= bar.lOpen)
            bar.lHigh = bar.lOpen;
        if (bar.lLow <= 0 || bar.lLow > bar.lOpen)
            bar.lLow = bar.lOpen;
        else if (bar.lLow > bar.lClose)
            bar.lLow = bar.lClose;
        // The negated test also turns a NaN volume into 0, which a plain <= 0.0 would let through.
        if (!(bar.dVolume > 0.0))
            bar.dVolume = 0.0;
    }
    return TRUE;
}

BOOL CTATLBObj::ShowBlocks(CStockKey* pKey, int nFirst, int nScreen)
{
    const int nLines = GetLineCount();
    nFirst = std::clamp(nFirst, 0, std::max(nLines - 1, 0));
    nScreen = std::max(nScreen, 1);
    // Records start at block 0, because the blocks before nFirst are the look-back. With nFirst 5,
    // nScreen 10 and 12 lines there are 15 records, and the last three stay zeroed.
    std::vector<MUHistData> arBlocks(static_cast<size_t>(nFirst + nScreen), MUHistData{});
    for (int i = 0; i < nLines && i < nFirst + nScreen; ++i) {
        const TLBLine& line = m_arLines[static_cast<size_t>(i)];
        MUHistData& bar = arBlocks[static_cast<size_t>(i)];
        bar.lDate = line.nEndDate;
        bar.lTradeDate = line.nEndTradeDate;
        bar.lTime = line.nEndTime;
        bar.dVolume = line.dVolume;
        bar.lSeq = line.nSeq;
        bar.lOpen = line.lOpen;
        bar.lClose = line.lClose;
        bar.lHigh = static_cast<int>(line.GetValue(0));
        bar.lLow = static_cast<int>(line.GetValue(1));
    }
    // In that example 7 blocks are shown and the end line is 12, one past the last block.
    const int nShown = std::clamp(nLines - nFirst, 0, nScreen);
    SetFirstLine(nFirst);
    SetEndLine(nFirst + nShown);
    SetBarCount(nLines);
    SetHistDate(m_pSource->GetHistDate());
    // The window's own load keeps the records when its counts are those of the set.
    return CreateDataSet(NULL, 0, NULL, arBlocks.data(), nFirst + nScreen, 0, nScreen, nShown, nFirst)
        && CTAObj::LoadBarData(pKey, nScreen, nShown, nFirst, 0, FALSE);
}
