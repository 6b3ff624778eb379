/*
 * Supplies the money-flow table's rows and a key's volume shares as text and number. Both share
 * functions draw on ShareOf, where a negative result stands for no share, and use the same
 * decimals; they differ in returning a scaled integer or the plain double.
 */
#include "outside/muStock/StockKeyMoneyFlow.h"

#include "outside/ZNProxy/ZNSectors.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"

#include <charconv>
#include <cmath>

namespace {

// The share of the field; negative without one.
double ShareOf(const CStockKey& key, int nFieldID)
{
    CString strID;
    if (key.GetID(strID, 0) <= 0)
        return -1;
    double dShare = -1;
    return ZNGetVolumeShare(strID, nFieldID == MU_FIELD_VOLUMESHARE, &dShare) ? dShare : -1;
}

// A fixed-point text; every share of every row is formatted, so not through printf.
CString FixedText(double d, int nDecimals)
{
    char buffer[48];
    // to_chars writes no terminating zero, so the text is built from the length.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), d, std::chars_format::fixed, nDecimals);
    return CString(buffer, static_cast<int>(result.ptr - buffer));
}

} // namespace

// Each row is allocated here and passes to the array, whose holder must delete it. Readers find
// the texts by position, so their order is fixed.
void MuFillMoneyFlowTable(CPtrArray& rows)
{
    std::vector<CSimSectorRow> flow;
    if (!ZNGetMoneyFlow(flow))
        return;
    for (const CSimSectorRow& row : flow) {
        auto* pRow = new CStringArray;
        for (const CString* pText : {&row.m_strGroupName, &row.m_strGroupID, &row.m_strSubgroupFlag,
                 &row.m_strSubgroupName, &row.m_strSubgroupID, &row.m_strCode, &row.m_strName})
            pRow->Add(*pText);
        rows.Add(pRow);
    }
}

BOOL MuIsVolumeShareField(int nFieldID)
{
    return nFieldID == MU_FIELD_VOLUMESHARE || nFieldID == MU_FIELD_PREVVOLUMESHARE;
}

// A share of 12.34 in field 159 gives "12.34" and 1234; a share of 0.0125 in field 177 gives
// "0.012500" and 12500.
int MuVolumeShareFieldString(const CStockKey& key, int nFieldID, CString& strText)
{
    const double dShare = ShareOf(key, nFieldID);
    if (dShare < 0) {
        strText = "--";
        return MU_NOVALUE;
    }
    if (nFieldID == MU_FIELD_VOLUMESHARE) {
        strText = FixedText(dShare, 2);
        return static_cast<int>(std::lround(dShare * 100));
    }
    strText = FixedText(dShare, 6);
    return static_cast<int>(std::lround(dShare * 1000000));
}

double MuVolumeShareDouble(const CStockKey& key, int nFieldID, CString& strText)
{
    const double dShare = ShareOf(key, nFieldID);
    if (dShare < 0) {
        strText = "--";
        return static_cast<double>(MU_NOVALUE);
    }
    strText = FixedText(dShare, nFieldID == MU_FIELD_VOLUMESHARE ? 2 : 6);
    return dShare;
}
