// What one request operation answers the proxy: collected while the request
// runs, written once as the result XML, and copied into the proxy's
// MirrorResult as it is set.
#pragma once

#include "connector/GrowBuffer.h"

#include "outside/ZKProxy2/include/MirrorResult.h"

#include "platform/core/PtrArray.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"

class CTradeResult {
public:
    struct Record {
        CStringArray fields;
        CPtrArray details; // CStringArray* of detail fields, owned
        ~Record();
    };
    struct OrderBlock {
        CString id;
        CString market;
        CPtrArray records; // Record*, owned
        ~OrderBlock();
    };

    CTradeResult() = default;
    CTradeResult(const CTradeResult&) = delete;
    CTradeResult& operator=(const CTradeResult&) = delete;
    ~CTradeResult();

    void SetCode(int nCode, int nClientError);
    void SetErrCodeNumber(int nErrCode);
    void SetErrCode(LPCTSTR lpszErrCode);
    void SetDesc(LPCTSTR lpszDesc);
    void SetServerTime(LPCTSTR lpszServerTime);
    void SetResetParts(LPCTSTR lpszFirst, LPCTSTR lpszSecond);
    void SetInfo(LPCTSTR lpszInfo) { m_strInfo = lpszInfo; }
    // Finished elements written unchanged in place of the generated ones.
    void SetRawInfo(LPCTSTR lpszRaw) { m_strRawInfo = lpszRaw; }
    void SetRawRecords(LPCTSTR lpszRaw) { m_strRawRecords = lpszRaw; }
    void SetRawSummary(LPCTSTR lpszRaw) { m_strRawSummary = lpszRaw; }
    void SetSummaryFields(const CStringArray& fields) { m_summary.Copy(fields); }
    void AddRecordFromList(const CStringArray& fields);
    // The result owns the record from here on.
    void AddRecord(Record* pRecord);
    // 1, or 0 when the block cannot be allocated.
    int AddOrderBlock(LPCTSTR lpszId, LPCTSTR lpszMarket);
    // The records of the last block; NULL without a block.
    CPtrArray* CurrentBlockRecords();
    // Appends an empty block to the mirror's block list; 0 without a mirror.
    int AddMirrorBlock();
    // -1 or an index past the end gives the last block; NULL without one.
    MirrorBlock* GetMirrorBlock(INT_PTR nIndex) const;
    // The reply group being read, so that its rows find the mirror block of
    // the same account group.
    void SetCurrentBlock(int nIndex) { m_nCurrentBlock = nIndex; }
    int GetCurrentBlock() const { return m_nCurrentBlock; }
    // Code with client error 0, and the command, sub-command and parameters
    // to echo.
    void SetEcho(int nCode, const CStringArray& echo);

    void SetMirror(MirrorResult* pMirror) { m_pMirror = pMirror; }
    MirrorResult* GetMirror() const { return m_pMirror; }
    // -1 or an index past the end gives the last record; NULL without one.
    CMirrorRecord* GetMirrorItem(INT_PTR nIndex) const;

    int GetCode() const { return m_nCode; }
    int GetClientError() const { return m_nClientError; }
    const CString& GetErrCode() const { return m_strErrCode; }
    const CString& GetDesc() const { return m_strDesc; }
    const CString& GetServerTime() const { return m_strServerTime; }

    // Empties what a failed request collected; raw texts, reset parts, echo
    // and mirror stay.
    void Reset();
    // 1 for code 0, 2 for code 100, else 0.
    int ReturnValue() const;
    void WriteXml(CGrowBuffer& buffer) const;
    // The result XML as the request operations hand it to the proxy.
    CString GetXml() const;

private:
    void WriteFields(CGrowBuffer& buffer, const CStringArray& fields) const;
    void WriteErrorPart(CGrowBuffer& buffer) const;
    void WriteDataPart(CGrowBuffer& buffer) const;
    void WriteEcho(CGrowBuffer& buffer) const;
    void DeleteRecords();
    void DeleteBlocks();

    int m_nCode = 0;
    CString m_strErrCode;
    CString m_strDesc;
    CString m_strServerTime;
    int m_nClientError = 0;
    CString m_strResetFirst;
    CString m_strResetSecond;
    CString m_strInfo;
    CStringArray m_summary;
    CPtrArray m_records; // Record*
    CStringArray m_echo;
    CString m_strRawInfo;
    CString m_strRawRecords;
    CString m_strRawSummary;
    MirrorResult* m_pMirror = NULL;
    CPtrArray m_blocks; // OrderBlock*
    int m_nCurrentBlock = -1;
};
