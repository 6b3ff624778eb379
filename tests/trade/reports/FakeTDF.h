// A query server's answer made by hand: blocks of a code with a header and
// fixed-size records, complete in the state given.
#pragma once

#include "outside/VEXProxy/VEXTDF.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Header and records are kept as raw bytes with explicit lengths, so zero bytes inside a record
// survive. Both sizes and the count are derived from these strings and the record size; nothing is
// stored twice.
class CFakeBlock : public IVEXTDFBlock {
public:
    CFakeBlock(const char* pszCode, std::string header, std::string records, WORD nRecordSize)
        : m_strCode(pszCode), m_header(std::move(header)), m_records(std::move(records)), m_nRecordSize(nRecordSize)
    {
    }
    const char* GetCode() const override { return m_strCode.c_str(); }
    WORD GetHeaderSize() const override { return static_cast<WORD>(m_header.size()); }
    WORD GetRecordSize() const override { return m_nRecordSize; }
    // Whole records only: 48 bytes with a record size of 16 give 3. A record size of 0 gives 0
    // instead of dividing by zero.
    int GetRecordCount() const override { return m_nRecordSize ? static_cast<int>(m_records.size() / m_nRecordSize) : 0; }
    int GetReportDate() const override { return 20261230; }
    BOOL CopyHeader(void* pBuffer, int nSize) const override { return Copy(m_header, pBuffer, nSize); }
    BOOL CopyRecords(void* pBuffer, int nSize) const override { return Copy(m_records, pBuffer, nSize); }

private:
    // The buffer size must equal the stored size exactly; a larger buffer is refused too, and
    // stays unwritten. A negative size turns into a huge unsigned value and so never matches.
    static BOOL Copy(const std::string& bytes, void* pBuffer, int nSize)
    {
        if (static_cast<size_t>(nSize) != bytes.size())
            return FALSE;
        std::memcpy(pBuffer, bytes.data(), bytes.size());
        return TRUE;
    }
    std::string m_strCode;
    std::string m_header;
    std::string m_records;
    WORD m_nRecordSize;
};

class CFakeTDF : public IVEXTDF {
public:
    explicit CFakeTDF(long nState = VEX_TDF_STATE_COMPLETE) : m_nState(nState) {}
    long GetState() const override { return m_nState; }
    int GetBlockCount() const override { return static_cast<int>(m_blocks.size()); }
    // The pointer handed out still belongs to m_blocks, so a caller must not delete it or use it
    // after this object is gone. With no match *ppBlock is left as it was.
    BOOL GetBlock(const char* pszCode, IVEXTDFBlock** ppBlock) const override
    {
        for (const auto& pBlock : m_blocks)
            if (std::strcmp(pBlock->GetCode(), pszCode) == 0) {
                *ppBlock = pBlock.get();
                return TRUE;
            }
        return FALSE;
    }
    // Blocks are held by pointer, so those already handed out by GetBlock stay put when the vector
    // grows.
    std::vector<std::unique_ptr<CFakeBlock>> m_blocks;
    long m_nState;
};

// Copies the value's memory as it lies, padding included, so T must be a plain structure without
// pointers of its own. The length is passed explicitly because the bytes may contain zeros.
template <typename T>
std::string Bytes(const T& value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace
