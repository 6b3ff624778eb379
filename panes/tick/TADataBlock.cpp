/*
 * Counts a block's records from its first index on and hands out its history array.
 */
#include "panes/tick/TADataBlock.h"

CTADataBlock::CTADataBlock() : m_nSeries(0), m_nWidthKind(0), m_nFirst(0) {}

CTADataBlock::CTADataBlock(int nSeries, const CString& strName, int nWidthKind, int nFirst)
    : m_nSeries(nSeries), m_strName(strName), m_nWidthKind(nWidthKind), m_nFirst(nFirst)
{
}

int CTADataBlock::GetCount() const
{
    const int nSize = static_cast<int>(m_arHistory.size());
    return nSize > m_nFirst ? nSize - m_nFirst : 0;
}

TA_HISTORY_RECORD* GetHistoryRecords(CTADataBlock* pBlock)
{
    if (pBlock == NULL || pBlock->GetHistory().empty())
        return NULL;
    // Points at bar 0, not at the first index, and lasts until the vector reallocates.
    return pBlock->GetHistory().data();
}
