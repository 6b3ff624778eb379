// CSimMsgRecords: the simulated message server's records, one list per pair
// (MsgID, MsgKey), shared by the trading proxy's subscriptions and report
// watcher and the message server's queries of the same process. Records of a
// pair have one length; each has a sequence number, counting from 1 within
// the pair's day. Every operation takes the store's lock.
#pragma once

#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/Types.h"

#include <map>
#include <mutex>
#include <vector>

// The records of a pair after a known point.
struct SimMsgRecordRange {
    long m_nRecordLength = 0;
    // Records held in all, the last one's sequence and the pair's day.
    long m_nTotal = 0;
    long m_nLastSequence = 0;
    long m_nDay = 0;
    // TRUE when the range starts at the first record.
    BOOL m_bFull = FALSE;
    long m_nCount = 0;
    std::vector<BYTE> m_data;
};

class CSimMsgRecords {
public:
    // The length of a record of a pair that has none yet.
    static constexpr long kDefaultRecordLength = 512;

    // Replaces a pair's records: each text cut or zero-padded to nRecordLength
    // bytes. Their sequences go on from the pair's last one on the same day.
    void Set(LPCSTR pszMsgID, LPCSTR pszMsgKey, long nRecordLength, const CStringArray& records);
    void Append(LPCSTR pszMsgID, LPCSTR pszMsgKey, const CString& record);
    long GetCount(LPCSTR pszMsgID, LPCSTR pszMsgKey);
    // Records nIndex (from 1) on, at most nCount; 0 when there are none.
    long Read(LPCSTR pszMsgID, LPCSTR pszMsgKey, long nIndex, long nCount, std::vector<BYTE>* pData,
        long* pnRecordLength);
    // The records after nTaken records of sequence up to nSequence of day
    // nDay. A point the pair does not have (another day, more records than
    // it holds, a sequence that is not the nTaken-th one's) gives every
    // record, as does the point (0, 0, 0).
    SimMsgRecordRange After(LPCSTR pszMsgID, LPCSTR pszMsgKey, long nTaken, long nSequence, long nDay);
    void Clear();

    // The process's one store.
    static CSimMsgRecords& Get();

private:
    struct CPair {
        long m_nLength = 0;
        long m_nDay = 0;
        long m_nFirstSequence = 1;
        std::vector<BYTE> m_data;
    };

    static CString Key(LPCSTR pszMsgID, LPCSTR pszMsgKey);
    static long Today();
    long CountOf(const CPair& pair) const;

    std::mutex m_lock;
    std::map<CString, CPair> m_pairs;
};
