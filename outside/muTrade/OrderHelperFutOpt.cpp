#include "outside/muTrade/OrderHelper.h"

#include <cstring>
#include <ctime>

namespace {

template <size_t N>
CString FieldText(const char (&field)[N])
{
    return CString(field, static_cast<int>(strnlen(field, N)));
}

// Local midnight of a yyyymmdd date; 0 for none.
time_t DateOf(int32_t nDate)
{
    if (nDate <= 0)
        return 0;
    std::tm tm {};
    tm.tm_year = nDate / 10000 - 1900;
    tm.tm_mon = nDate / 100 % 100 - 1;
    tm.tm_mday = nDate % 100;
    tm.tm_isdst = -1;
    const time_t t = std::mktime(&tm);
    return t > 0 ? t : 0;
}

void ImportLeg(COrder& order, const TDFLeg_OI& leg, int nKind)
{
    order.SetSymbol(FieldText(leg.szSymbol));
    order.m_nDeal = nKind;
    order.m_nBS = leg.cSide;
    order.m_tOrderDate = DateOf(leg.nDate);
    order.SetOrderNo(FieldText(leg.szAuthNo));
    order.SetRecord(leg.nMatchNo);
    order.m_dMatchPrice = leg.dMatchPrice;
    order.m_nQty = leg.nVolume;
    order.m_nQty2 = leg.nProfit;
    order.m_adExt[MUT_OIQ_BALANCE] = leg.dBalance;
    order.m_adExt[MUT_OIQ_INITIAL_MARGIN] = leg.dInitialMargin;
    order.m_adExt[MUT_OIQ_HOLDING_MARGIN] = leg.dHoldingMargin;
}

} // namespace

BOOL COrderHelper::SetHeaderTDF(const TDFBlockRecord* pHeader, HeaderTypeTDF nType)
{
    if (pHeader == NULL || nType != VEX_TDF_HEADER_Q011)
        return FALSE;
    TDFHeader_Q011 header;
    std::memcpy(&header, pHeader, sizeof(header));
    std::memcpy(m_futOpt.adFigures, header.adFigures, sizeof(m_futOpt.adFigures));
    m_bFutOpt = TRUE;
    return TRUE;
}

void COrderHelper::SetPositions(COIResult& result, const TDFRecord_Q030* pRecords, int nCount)
{
    Clean(result);
    result.bHeld = TRUE;
    for (int i = 0; pRecords != NULL && i < nCount; ++i) {
        const TDFRecord_Q030& record = pRecords[i];
        std::pair<int, int> entry(static_cast<int>(result.legs.size()), -1);
        result.legs.emplace_back();
        ImportLeg(result.legs.back(), record.legs[0], record.nKind);
        if (record.legs[1].szSymbol[0] != '\0') {
            entry.second = static_cast<int>(result.legs.size());
            result.legs.emplace_back();
            ImportLeg(result.legs.back(), record.legs[1], record.nKind);
        }
        result.entries.push_back(entry);
    }
}

void COrderHelper::SetRecordOISummaryTDF(const TDFRecord_Q030* pRecords, int nCount)
{
    SetPositions(m_oiSummary, pRecords, nCount);
}

void COrderHelper::SetRecordOIDetailTDF(const TDFRecord_Q050* pRecords, int nCount)
{
    static_assert(sizeof(TDFRecord_Q050) == sizeof(TDFRecord_Q030));
    SetPositions(m_oiDetail, pRecords != NULL ? &pRecords->position : NULL, nCount);
}

void COrderHelper::SetOffsetData(const TDFRecord_Q020* pRecords, int nCount)
{
    Clean(m_offsets);
    m_offsets.bHeld = TRUE;
    for (int i = 0; pRecords != NULL && i < nCount; ++i) {
        const TDFRecord_Q020& record = pRecords[i];
        const int nFirst = static_cast<int>(m_offsets.legs.size());
        for (const TDFLeg_OI* pLeg : { &record.open, &record.close }) {
            m_offsets.legs.emplace_back();
            COrder& leg = m_offsets.legs.back();
            ImportLeg(leg, *pLeg, 0);
            leg.m_nMatchQty = record.nVolume;
            leg.m_adExt[MUT_OIQ_OFFSET_PROFIT] = record.dProfit;
        }
        m_offsets.entries.emplace_back(nFirst, nFirst + 1);
    }
}

void COrderHelper::Clean(COIResult& result)
{
    result.bHeld = FALSE;
    result.entries.clear();
    result.legs.clear();
    result.view.clear();
}

CPairOrderVector* COrderHelper::View(COIResult& result)
{
    if (!result.bHeld)
        return nullptr;
    result.view.clear();
    for (const auto& [nFirst, nSecond] : result.entries)
        result.view.push_back({ &result.legs[static_cast<size_t>(nFirst)],
            nSecond >= 0 ? &result.legs[static_cast<size_t>(nSecond)] : nullptr });
    return &result.view;
}

void COrderHelper::CleanOISummary()
{
    Clean(m_oiSummary);
}

void COrderHelper::CleanOIDetail()
{
    Clean(m_oiDetail);
}

void COrderHelper::CleanOffsetData()
{
    Clean(m_offsets);
}

void COrderHelper::CleanHeaderFutOpt()
{
    m_bFutOpt = FALSE;
    m_futOpt = CBookReportFutOpt();
}

CBookReportFutOpt* COrderHelper::FutOptSummary()
{
    return m_bFutOpt ? &m_futOpt : nullptr;
}

CPairOrderVector* COrderHelper::ViewLayoutOISummary()
{
    return View(m_oiSummary);
}

CPairOrderVector* COrderHelper::ViewLayoutOIDetail()
{
    return View(m_oiDetail);
}

CPairOrderVector* COrderHelper::ViewLayoutOffset()
{
    return View(m_offsets);
}
