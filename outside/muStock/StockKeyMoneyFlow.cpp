#include "outside/muStock/StockKeyMoneyFlow.h"

#include "outside/ZNProxy/ZNSectors.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"

#include <cmath>

namespace {

// The share of the field; negative without one.
double ShareOf(const CStockKey& key, int nFieldID)
{
    CString strID;
    if (key.GetID(strID, 0) <= 0)
        return -1;
    double dToday = -1;
    double dPrevious = -1;
    if (!ZNGetVolumeShare(strID, &dToday, &dPrevious))
        return -1;
    return nFieldID == MU_FIELD_VOLUMESHARE ? dToday : dPrevious;
}

} // namespace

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

int MuVolumeShareFieldString(const CStockKey& key, int nFieldID, CString& strText)
{
    const double dShare = ShareOf(key, nFieldID);
    if (dShare < 0) {
        strText = "--";
        return MU_NOVALUE;
    }
    if (nFieldID == MU_FIELD_VOLUMESHARE) {
        strText.Format("%.2f", dShare);
        return static_cast<int>(std::lround(dShare * 100));
    }
    strText.Format("%.6f", dShare);
    return static_cast<int>(std::lround(dShare * 1000000));
}

double MuVolumeShareDouble(const CStockKey& key, int nFieldID, CString& strText)
{
    const double dShare = ShareOf(key, nFieldID);
    if (dShare < 0) {
        strText = "--";
        return static_cast<double>(MU_NOVALUE);
    }
    strText.Format(nFieldID == MU_FIELD_VOLUMESHARE ? "%.2f" : "%.6f", dShare);
    return dShare;
}
