// The query server's table queries (TDF): a request names tables by their
// codes, and the answer holds a block per table it could give, each a
// header and fixed-size records.
#pragma once

#include "platform/core/Types.h"

#include <cstdint>

#define VEX_TDF_CODES_SIZE 51

// The state of a complete answer, and of a complete asynchronous one.
#define VEX_TDF_STATE_COMPLETE 6
#define VEX_TDF_STATE_ASYNC_COMPLETE 0

// Plain layouts: every field lies at its natural alignment.
struct VEXParamQueryTDF {
    char szName[11];
    char szEntry[11];
    char szAccount[11];
    char szCodes[VEX_TDF_CODES_SIZE];
    int32_t nFlag;
};

// A credit position of "F023" (positions) and "F024" (their details): the
// symbol, 5 financed or 6 sold short, the shares, the price and date it
// was opened at, the amounts that stand for it (the loan of a financed
// position; a short sale's collateral and the proceeds held) and the
// position's maintenance ratio (percent) at that price.
struct TDFRecord_F023 {
    char szSymbol[20];
    int32_t nKind;
    int32_t nQuantity;
    int32_t nDate;
    double dPrice;
    int32_t nAmount1;
    int32_t nAmount2;
    double dRatio;
};
// The details carry the same record.
struct TDFRecord_F024 {
    TDFRecord_F023 position;
};

// The header of "F031", the account's credit summary: its state (0 sound,
// 1 called for more, 2 in disposal, 3 other) and the financing limit and
// what is left of it, the short-sale limit and what is left of it, the
// whole account's maintenance ratio (percent), the loans and the
// collateral held.
struct TDFHeader_F031 {
    int32_t nStatus;
    double dFinancingLimit;
    double dFinancingLeft;
    double dShortLimit;
    double dShortLeft;
    double dRatio;
    double dLoan;
    double dCollateral;
};
static_assert(sizeof(VEXParamQueryTDF) == 88);

// One table of an answer.
class IVEXTDFBlock {
public:
    virtual ~IVEXTDFBlock() = default;
    virtual const char* GetCode() const = 0;
    virtual WORD GetHeaderSize() const = 0;
    virtual WORD GetRecordSize() const = 0;
    virtual int GetRecordCount() const = 0;
    // yyyymmdd.
    virtual int GetReportDate() const = 0;
    // FALSE unless nSize is the header's (the records') size in bytes.
    virtual BOOL CopyHeader(void* pBuffer, int nSize) const = 0;
    virtual BOOL CopyRecords(void* pBuffer, int nSize) const = 0;
};

// An answer, the proxy's until VEXRelease.
class IVEXTDF {
public:
    virtual ~IVEXTDF() = default;
    virtual long GetState() const = 0;
    virtual int GetBlockCount() const = 0;
    virtual BOOL GetBlock(const char* pszCode, IVEXTDFBlock** ppBlock) const = 0;
};
