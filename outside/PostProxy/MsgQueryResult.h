// CMsgQueryResult: the answer of one message query, taken from the pair's
// simulated records when the query starts.
#pragma once

#include "outside/PostProxy/PostProxy.h"
#include "outside/simmarket/SimMsgRecords.h"

// Nothing changes after construction, so the header and record pointers stay valid for as long as
// the object lives.
class CMsgQueryResult : public IMSGData {
public:
    CMsgQueryResult(const MSGParamQuery& request, SimMsgRecordRange range);

    int GetErrorCode() const override { return 0; }
    const BYTE* GetHeader() const override { return m_header; }
    // Tells the reader whether the records are the full set or only an increment.
    char GetKind() const override { return m_range.m_bFull ? ZNM_RESULT_FULL : ZNM_RESULT_INCREMENT; }
    long GetStatus3() const override { return m_range.m_nDay; }
    long GetRecordCount() const override { return m_range.m_nCount; }
    long GetRecordLength() const override { return m_range.m_nRecordLength; }
    const BYTE* GetRecord(long nIndex) const override;

    const CString& GetMsgID() const { return m_strMsgID; }
    const CString& GetMsgKey() const { return m_strMsgKey; }

private:
    CString m_strMsgID;
    CString m_strMsgKey;
    // Owns the record bytes that GetRecord points into.
    SimMsgRecordRange m_range;
    // Zeroed first, so header bytes the constructor does not write read as zero.
    BYTE m_header[ZNM_RESULT_HEADER_SIZE] = {};
};
