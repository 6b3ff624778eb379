/*
 * Turns a flat tick array into one queue snapshot and compares or copies such snapshots. Load
 * reads element 0 as the price, 1 as the order count and the volumes from 2 on, then hands the
 * position behind them to ParseUpdateCmds. That loop reads each command's type and count and lets
 * Parse take the payload, whose return value tells where the next command starts. COrderQueueData
 * owns its commands through raw pointers, so copying makes new ones and Clear deletes them.
 */
#include "panes/level2/OrderQueueData.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <climits>

namespace {

const int kQueueField = 48;

// An element past the end reads as -1, so a volume change cut off after its index 7 becomes the
// text "7,-1".
int ElementAt(CStockKey* pKey, int nKind, int nIndex, int nTotal)
{
    return nIndex < nTotal ? pKey->GetTickField(nKind, nIndex, kQueueField) : -1;
}

} // namespace

COrderQueueUpdateCmd::COrderQueueUpdateCmd(const COrderQueueUpdateCmd& other)
    : m_nType(other.m_nType), m_nCount(other.m_nCount)
{
    // MFC arrays have no copy constructor or assignment, so the strings are copied explicitly.
    m_data.Copy(other.m_data);
}

COrderQueueUpdateCmd::~COrderQueueUpdateCmd()
{
    Reset();
}

COrderQueueUpdateCmd& COrderQueueUpdateCmd::operator=(const COrderQueueUpdateCmd& other)
{
    if (this != &other) {
        m_nType = other.m_nType;
        m_nCount = other.m_nCount;
        m_data.Copy(other.m_data);
    }
    return *this;
}

BOOL COrderQueueUpdateCmd::operator==(const COrderQueueUpdateCmd& other) const
{
    if (this == &other)
        return TRUE;
    if (m_nType != other.m_nType || m_nCount != other.m_nCount || m_data.GetSize() != other.m_data.GetSize())
        return FALSE;
    for (INT_PTR i = 0; i < m_data.GetSize(); ++i) {
        if (m_data[i] != other.m_data[i])
            return FALSE;
    }
    return TRUE;
}

void COrderQueueUpdateCmd::Reset()
{
    m_nType = 0;
    m_nCount = 0;
    m_data.RemoveAll();
}

// For type 5, nPos is the count element itself; for type 2, it is the type element; for the
// others, it is the first element behind the count. The caller must pass it that way, because the
// result is derived from it.
int COrderQueueUpdateCmd::Parse(CStockKey* pKey, int nPos, int nCount, int nKind, int nType, int nTotal)
{
    if (pKey == NULL || nPos >= nTotal)
        return -1;
    // The order count is kept as the command's single string rather than as a number of strings.
    if (nType == 5) {
        CString strCount;
        strCount.Format("%d", nCount);
        m_data.RemoveAll();
        m_data.Add(strCount);
    } else {
        // The count comes from outside: no more strings than the array has elements.
        nCount = std::max(0, std::min(nCount, nTotal));
        m_data.SetSize(nCount);
        for (int i = 0; i < nCount; ++i)
            m_data[i].Empty();
    }
    switch (nType) {
    case 1:
    case 4:
        for (int i = 0; i < nCount; ++i, ++nPos)
            m_data[i].Format("%d", ElementAt(pKey, nKind, nPos, nTotal));
        break;
    case 3:
        // Each change takes two elements: with nPos 7, nCount 2 and elements 0, 500, 4, 300, the
        // strings are "0,500" and "4,300" and the result is 10.
        for (int i = 0; i < nCount; ++i, nPos += 2)
            m_data[i].Format("%d,%d", ElementAt(pKey, nKind, nPos, nTotal), ElementAt(pKey, nKind, nPos + 1, nTotal));
        break;
    case 2:
    case 5:
        // Steps over the one element nPos stands on, so the result is that element's own index.
        ++nPos;
        break;
    default:
        break;
    }
    return nPos - 1;
}

CString COrderQueueUpdateCmd::GetData(int i) const
{
    return i >= 0 && i < m_data.GetSize() ? m_data[i] : CString();
}

COrderQueueData::COrderQueueData(const COrderQueueData& other)
{
    CopyFrom(other);
}

COrderQueueData::~COrderQueueData()
{
    Clear();
}

COrderQueueData& COrderQueueData::operator=(const COrderQueueData& other)
{
    if (this != &other) {
        // Clear must come first because CopyFrom appends commands; the self test above keeps it
        // from wiping the source.
        Clear();
        CopyFrom(other);
    }
    return *this;
}

void COrderQueueData::CopyFrom(const COrderQueueData& other)
{
    m_strPrice = other.m_strPrice;
    m_nTotalVolCnt = other.m_nTotalVolCnt;
    m_vols.Copy(other.m_vols);
    // Each command is duplicated, so both objects can delete their own. The list must hold no NULL
    // here.
    for (const COrderQueueUpdateCmd* pCmd : other.m_cmds)
        m_cmds.push_back(new COrderQueueUpdateCmd(*pCmd));
}

BOOL COrderQueueData::operator==(const COrderQueueData& other) const
{
    if (this == &other)
        return TRUE;
    if (m_strPrice != other.m_strPrice || m_nTotalVolCnt != other.m_nTotalVolCnt
        || m_vols.GetSize() != other.m_vols.GetSize() || m_cmds.size() != other.m_cmds.size())
        return FALSE;
    for (INT_PTR i = 0; i < m_vols.GetSize(); ++i) {
        if (m_vols[i] != other.m_vols[i])
            return FALSE;
    }
    for (size_t i = 0; i < m_cmds.size(); ++i) {
        const COrderQueueUpdateCmd* pMine = m_cmds[i];
        const COrderQueueUpdateCmd* pTheirs = other.m_cmds[i];
        if (pMine == NULL && pTheirs == NULL)
            continue;
        if (pMine == NULL || pTheirs == NULL || *pMine != *pTheirs)
            return FALSE;
    }
    return TRUE;
}

void COrderQueueData::Clear()
{
    // Pointers handed out by GetCmd end here, and so also at the next Load or assignment.
    for (COrderQueueUpdateCmd* pCmd : m_cmds)
        delete pCmd;
    m_cmds.clear();
    m_nTotalVolCnt = 0;
    m_strPrice.Empty();
    m_vols.RemoveAll();
}

BOOL COrderQueueData::Load(CStockKey* pKey, int nKind)
{
    Clear();
    if (pKey == NULL)
        return FALSE;
    // The array is brought up to date before its length is taken, as the checks below rely on that
    // length.
    pKey->UpdateNotsequenceTick(nKind);
    const int n = pKey->GetTickCurrentIndex(nKind);
    if (n < 1)
        return FALSE;
    pKey->GetTickFieldString(nKind, 0, kQueueField, m_strPrice, 0);
    if (n < 2)
        return FALSE;
    // The delivered count is kept as it came, even when fewer volumes are stored, so it can exceed
    // GetVolCount.
    m_nTotalVolCnt = pKey->GetTickField(nKind, 1, kQueueField);
    if (n < 3 || m_nTotalVolCnt < 1)
        return FALSE;
    // The count comes from outside: no more volumes than the array has elements.
    const int nVols = std::min(m_nTotalVolCnt, n);
    m_vols.SetSize(nVols);
    for (int i = 0; i < nVols; ++i)
        m_vols[i] = static_cast<UINT>(pKey->GetTickField(nKind, i + 2, kQueueField));
    // Commands start behind price, count and volumes: 3 orders give position 5. The sum is made in
    // 64 bits because a huge count plus 2 would overflow an int; the capped position then lies
    // past the array and no command is read. The result of the parse does not change that of Load.
    ParseUpdateCmds(pKey, static_cast<int>(std::min<long long>(m_nTotalVolCnt + 2LL, INT_MAX)), nKind);
    return TRUE;
}

BOOL COrderQueueData::ParseUpdateCmds(CStockKey* pKey, int nStart, int nKind)
{
    if (pKey == NULL)
        return FALSE;
    const int nTotal = pKey->GetTickCurrentIndex(nKind);
    int nPos = nStart;
    // Stops after kMaxCmds commands even if elements remain.
    for (int nRead = 0; nRead < kMaxCmds && nPos < nTotal; ++nRead) {
        const int nType = pKey->GetTickField(nKind, nPos, kQueueField);
        // Commands read before a bad type or a negative count stay in the list.
        if (nType <= 0)
            return FALSE;
        int nCount = 0;
        int nSkip = 0;
        int nStored = 0;
        if (nType != 2 && nPos + 1 < nTotal) {
            nCount = pKey->GetTickField(nKind, nPos + 1, kQueueField);
            nStored = nType == 5 ? 1 : nCount;
            // Type 5 skips only its type, so Parse starts on the count; other types with a count
            // skip both. Type 2 has no count and skips nothing.
            nSkip = nType == 5 ? 1 : 2;
        }
        if (nCount < 0)
            return FALSE;
        auto* pCmd = new COrderQueueUpdateCmd;
        pCmd->SetType(nType);
        // Capped like the payload in Parse, so a huge delivered count cannot send a caller looping
        // over it.
        pCmd->SetCount(nType == 5 ? nStored : std::min(nStored, nTotal));
        const int nLast = pCmd->Parse(pKey, nPos + nSkip, nCount, nKind, nType, nTotal);
        m_cmds.push_back(pCmd);
        // With type 3 at position 5 and count 2, Parse starts at 7 and returns 10, so the next
        // command is read at 11. A payload starting past the end returns -1, which makes nPos 0
        // and ends the loop with the command kept but without strings.
        nPos = nLast + 1;
        if (nPos >= nTotal || nPos <= 0)
            break;
    }
    return TRUE;
}

int COrderQueueData::GetVol(int i) const
{
    // Volumes are stored unsigned and cast back, so a negative value survives the round trip. An
    // index out of range gives 0, which a caller cannot tell from a volume of 0.
    return i >= 0 && i < m_vols.GetSize() ? static_cast<int>(m_vols[i]) : 0;
}

void COrderQueueData::SetVol(int i, int nVol)
{
    if (i >= 0 && i < m_vols.GetSize())
        m_vols[i] = static_cast<UINT>(nVol);
}

const COrderQueueUpdateCmd* COrderQueueData::GetCmd(int i) const
{
    // The object keeps ownership; the getters below turn the NULL of a bad index into 0 or an
    // empty text.
    return i >= 0 && i < static_cast<int>(m_cmds.size()) ? m_cmds[static_cast<size_t>(i)] : NULL;
}

int COrderQueueData::GetCmdType(int i) const
{
    const COrderQueueUpdateCmd* pCmd = GetCmd(i);
    return pCmd != NULL ? pCmd->GetType() : 0;
}

int COrderQueueData::GetCmdCount(int i) const
{
    const COrderQueueUpdateCmd* pCmd = GetCmd(i);
    return pCmd != NULL ? pCmd->GetCount() : 0;
}

CString COrderQueueData::GetCmdData(int i, int j) const
{
    const COrderQueueUpdateCmd* pCmd = GetCmd(i);
    return pCmd != NULL ? pCmd->GetData(j) : CString();
}
