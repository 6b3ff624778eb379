// A stock key whose trades and quote fields are a table on a real symbol's
// attributes (its sessions, price steps and types), and a Hong Kong day of them.
#pragma once

#include "outside/muStock/StockKey.h"

#include <map>
#include <vector>

struct CTableRow {
    int nTime;
    int nPrice;
    int nVolume;
    int nSide = 0;
};

class CTableKey : public CStockKey {
public:
    explicit CTableKey(const CStockKey* pFrom)
    {
        if (pFrom != NULL)
            SetAttr(pFrom->GetBaseAttr());
    }
    int GetTickCurrentIndex(int nList) const override { return nList == 1 ? static_cast<int>(m_rows.size()) : 0; }
    int GetTickField(int nList, int nIndex, int nFieldID) const override
    {
        if (nList != 1 || nIndex < 0 || nIndex >= static_cast<int>(m_rows.size()))
            return MU_NOVALUE;
        const CTableRow& row = m_rows[static_cast<size_t>(nIndex)];
        switch (nFieldID) {
        case MU_FIELD_TIME: return row.nTime;
        case MU_FIELD_LAST: return row.nPrice;
        case MU_FIELD_TICKVOL: return row.nVolume;
        case MU_FIELD_SIDE: return row.nSide != 0 ? row.nSide : MU_NOVALUE;
        default: return MU_NOVALUE;
        }
    }
    int GetField(int nFieldID) const override
    {
        const auto it = m_fields.find(nFieldID);
        return it != m_fields.end() ? it->second : MU_NOVALUE;
    }
    int GetFieldString(int nFieldID, CString& strText, int nMode) const override
    {
        return CStockAttr::GetFieldString(nFieldID, GetField(nFieldID), strText, nMode);
    }
    void Add(int nTime, int nPrice, int nVolume = 1) { m_rows.push_back({nTime, nPrice, nVolume}); }

    std::vector<CTableRow> m_rows;
    std::map<int, int> m_fields;
};

// 0700.HK's day of nTrades trades spread evenly over 09:30 to 12:00 and
// 13:00 to 16:00, swinging about the reference price as the day rises, the
// volume growing with the minute.
inline void FillHKDay(CTableKey* pKey, int nRef, int nTrades)
{
    const int nMorning = 43200 - 34200;
    const int nDay = nMorning + 57600 - 46800;
    for (int i = 0; i < nTrades; ++i) {
        const int s = 1 + static_cast<int>(static_cast<long long>(i) * (nDay - 2) / nTrades);
        const int t = s < nMorning ? 34200 + s : 46800 + s - nMorning;
        const int nSwing = (i * 37 % 41) - 20;
        pKey->Add(t, nRef + nSwing * 200 + s / 3600 * 400, 100 * (1 + t / 60 % 7));
    }
}
