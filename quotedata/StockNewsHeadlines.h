// The quote server's news headlines of one stock-news key (a symbol's news
// of one day), copied into owned records: compared, searched, re-read when
// the server announces a new one, and cleared. Main thread only.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/core/String.h"

#include <memory>
#include <vector>

// One headline, byte for byte as the server hands it out.
class CStockNewsHeadline {
public:
    CStockNewsHeadline();
    explicit CStockNewsHeadline(const ZNStockNewsHeadline& record);
    virtual ~CStockNewsHeadline() = default;

    // Equal when the five texts and the number are.
    BOOL IsEqual(const ZNStockNewsHeadline& record) const;
    const ZNStockNewsHeadline& GetRecord() const { return m_record; }

private:
    ZNStockNewsHeadline m_record;
};

class CStockNewsHeadlines {
public:
    CStockNewsHeadlines() = default;
    virtual ~CStockNewsHeadlines();
    CStockNewsHeadlines(const CStockNewsHeadlines&) = delete;
    CStockNewsHeadlines& operator=(const CStockNewsHeadlines&) = delete;

    // Opens the key at the server and reads its headlines; FALSE (and
    // nothing held) for an empty key, a key number below 1 or a server that
    // does not answer.
    BOOL Setup(LPCSTR pszKey1, LPCSTR pszKey2, int nKey);
    // Reads the headlines again; FALSE without a handle or when the read
    // failed, the cache then empty.
    BOOL Load();
    // Drops the headlines and the server's handle.
    void Reset();
    // The same, the server dropping its headlines of the handle first.
    void Clear();

    int GetCount() const { return static_cast<int>(m_arHeadline.size()); }
    // Copies headline nIndex (126 bytes) into pRecord.
    BOOL GetHeadline(int nIndex, void* pRecord) const;
    // The first headline equal to the 126-byte record; -1 for none.
    int FindHeadline(const void* pRecord) const;
    BOOL IsSame(const CStockNewsHeadlines* pOther) const;
    // A stock-news notification of this key re-reads the headlines.
    BOOL OnNotify(const void* pNotify);
    // Whether the notification announces headline nIndex.
    BOOL Matches(int nIndex, const void* pNotify) const;
    // The article of headline nIndex; the caller frees *ppText with ZNFreeBuffer.
    BOOL GetDetail(int nIndex, char** ppText, int* pnLength) const;
    int GetKeyNumber() const { return m_nKey; }

private:
    void DeleteHeadlines() { m_arHeadline.clear(); }

    ZNHANDLE m_hNews = 0;
    CString m_strKey1;
    CString m_strKey2;
    int m_nKey = 0;
    std::vector<std::unique_ptr<CStockNewsHeadline>> m_arHeadline;
};
