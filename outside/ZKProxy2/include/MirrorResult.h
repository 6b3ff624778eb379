// The proxy's own copy of a request's outcome, with the typed records the
// endpoints append. The proxy owns it and everything in its lists; the
// connector never frees any of it.
#pragma once

#include "outside/ZKProxy2/include/MirrorBlock.h"
#include "outside/ZKProxy2/include/MirrorRecord.h"

#include "platform/core/MapStringToPtr.h"
#include "platform/core/PtrArray.h"
#include "platform/core/String.h"

struct MirrorResult {
    MirrorResult() = default;
    MirrorResult(const MirrorResult&) = delete;
    MirrorResult& operator=(const MirrorResult&) = delete;
    ~MirrorResult()
    {
        for (INT_PTR i = 0; i < m_records.GetSize(); ++i)
            delete static_cast<CMirrorRecord*>(m_records[i]);
        for (INT_PTR i = 0; i < m_blocks.GetSize(); ++i)
            delete static_cast<MirrorBlock*>(m_blocks[i]);
    }

    CString m_strCode;
    CString m_strErrCode;
    CString m_strDesc;
    CString m_strServerTime;
    CString m_strClientError;
    CPtrArray m_records; // CMirrorRecord*
    CPtrArray m_blocks;  // MirrorBlock*
    int m_nLatestDate = 0;
    double m_dLatestTime = 0.0;
    CMapStringToPtr m_keyIndex; // key text -> CMirrorRecord* held in m_records
    CString m_strResetFirst;
    CString m_strResetSecond;
};
