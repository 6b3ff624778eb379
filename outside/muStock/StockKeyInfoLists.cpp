#include "outside/muStock/StockKeyInfoLists.h"

#include "outside/ZNProxy/ZNDataSeries.h"

BOOL MuIsInfoList(int nType)
{
    return nType == 8 || nType == 10 || nType == 11 || nType == 24;
}

void MuFillInfoList(int nType, CPtrArray& rows)
{
    std::vector<CSimInfoEntry> entries;
    if (!MuIsInfoList(nType) || !ZNGetInfoList(nType, entries))
        return;
    CString number;
    number.Format("%d", nType);
    const CString& list = number;
    for (const CSimInfoEntry& entry : entries) {
        auto* pRow = new CStringArray;
        for (const CString* pText : {&entry.m_strGroup, &list, &entry.m_strCode, &entry.m_strName})
            pRow->Add(*pText);
        rows.Add(pRow);
    }
}
