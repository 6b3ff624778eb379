/*
 * Freezes one query's identifiers, records and header into an object that answers from its own
 * memory. The constructor takes over the record range and writes the header from it, so the two
 * agree.
 */
#include "outside/PostProxy/MsgQueryResult.h"

#include <cstring>
#include <utility>

namespace {

// Writes exactly four bytes whatever the size of long, copied so the offset needs no alignment.
void PutWord(BYTE* pHeader, int nOffset, long nValue)
{
    const auto nWord = static_cast<int32_t>(nValue);
    memcpy(pHeader + nOffset, &nWord, sizeof nWord);
}

CString Field(const char* pszField, size_t nSize)
{
    return CString(pszField, static_cast<int>(strnlen(pszField, nSize)));
}

}

CMsgQueryResult::CMsgQueryResult(const MSGParamQuery& request, SimMsgRecordRange range) :
    m_strMsgID(Field(request.MsgID, sizeof request.MsgID)),
    m_strMsgKey(Field(request.MsgKey, sizeof request.MsgKey)),
    m_range(std::move(range))
{
    // Reads m_range, since the range parameter has been moved from.
    PutWord(m_header, ZNM_HDR_COUNT_OFFSET, m_range.m_nCount);
    PutWord(m_header, ZNM_HDR_LENGTH_OFFSET, m_range.m_nRecordLength);
    PutWord(m_header, ZNM_HDR_TOTAL_OFFSET, m_range.m_nTotal);
    PutWord(m_header, ZNM_HDR_SEQUENCE_OFFSET, m_range.m_nLastSequence);
}

const BYTE* CMsgQueryResult::GetRecord(long nIndex) const
{
    if (nIndex < 0 || nIndex >= m_range.m_nCount)
        return NULL;
    // With records of 40 bytes, index 2 starts at byte 80.
    return m_range.m_data.data() + static_cast<size_t>(nIndex) * static_cast<size_t>(m_range.m_nRecordLength);
}
