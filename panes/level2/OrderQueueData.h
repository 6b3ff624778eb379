// One side of a symbol's order queue at its best price, as a non-sequential
// tick array delivers it: the price text, the order count, each waiting
// order's volume in queue order, and up to five commands telling how the
// queue changed since the delivery before.
#pragma once

#include "platform/afx.h"

#include <vector>

class CStockKey;

// One command of a delivered queue: 1 orders added, 2 (no payload), 3 volumes
// changed ("index,volume"), 4 orders removed (indexes), 5 the order count.
class COrderQueueUpdateCmd {
public:
    COrderQueueUpdateCmd() = default;
    COrderQueueUpdateCmd(const COrderQueueUpdateCmd& other);
    virtual ~COrderQueueUpdateCmd();
    COrderQueueUpdateCmd& operator=(const COrderQueueUpdateCmd& other);
    BOOL operator==(const COrderQueueUpdateCmd& other) const;
    BOOL operator!=(const COrderQueueUpdateCmd& other) const { return !(*this == other); }

    void Reset();
    // Reads the payload from element nPos of the array; the index of the last
    // element read, or -1 when the payload starts at or past nTotal.
    int Parse(CStockKey* pKey, int nPos, int nCount, int nKind, int nType, int nTotal);
    CString GetData(int i) const;
    int GetType() const { return m_nType; }
    void SetType(int nType) { m_nType = nType; }
    int GetCount() const { return m_nCount; }
    void SetCount(int nCount) { m_nCount = nCount; }
    INT_PTR GetDataCount() const { return m_data.GetSize(); }

private:
    int m_nType = 0;
    int m_nCount = 0;
    CStringArray m_data;
};

class COrderQueueData {
public:
    static constexpr int kMaxCmds = 5;

    COrderQueueData() = default;
    COrderQueueData(const COrderQueueData& other);
    virtual ~COrderQueueData();
    COrderQueueData& operator=(const COrderQueueData& other);
    BOOL operator==(const COrderQueueData& other) const;
    BOOL operator!=(const COrderQueueData& other) const { return !(*this == other); }

    // FALSE for no key, an array too short for the price, count and one
    // volume, or a count below 1; what was read before stays.
    BOOL Load(CStockKey* pKey, int nKind);
    BOOL ParseUpdateCmds(CStockKey* pKey, int nStart, int nKind);
    void Clear();

    CString GetPrice() const { return m_strPrice; }
    void SetPrice(const CString& strPrice) { m_strPrice = strPrice; }
    int GetTotalVolCnt() const { return m_nTotalVolCnt; }
    void SetTotalVolCnt(int nCount) { m_nTotalVolCnt = nCount; }
    int GetVolCount() const { return static_cast<int>(m_vols.GetSize()); }
    int GetVol(int i) const;
    void SetVol(int i, int nVol);
    int GetTotalUpdateCnt() const { return static_cast<int>(m_cmds.size()); }
    int GetCmdType(int i) const;
    int GetCmdCount(int i) const;
    CString GetCmdData(int i, int j) const;
    const COrderQueueUpdateCmd* GetCmd(int i) const;

private:
    void CopyFrom(const COrderQueueData& other);

    CString m_strPrice;
    int m_nTotalVolCnt = 0;
    CUIntArray m_vols;
    std::vector<COrderQueueUpdateCmd*> m_cmds;
};
