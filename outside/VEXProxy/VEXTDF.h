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

// One leg of a futures or options position: the contract, 'B' or 'S', the
// match date (yyyymmdd), the authorisation and match numbers, the match
// price, the open volume and its floating profit or loss, the balance, and
// the initial and holding margins.
struct TDFLeg_OI {
    char szSymbol[20];
    char cSide;
    int32_t nDate;
    char szAuthNo[12];
    int32_t nMatchNo;
    double dMatchPrice;
    int32_t nVolume;
    int32_t nProfit;
    double dBalance;
    double dInitialMargin;
    double dHoldingMargin;
};

// A position of "Q030" (the summary): its kind (3 a combination, whose
// second leg is filled; otherwise the second leg's symbol is empty) and
// its legs.
struct TDFRecord_Q030 {
    int32_t nKind;
    TDFLeg_OI legs[2];
};
// "Q050" (the detail, one record per match) carries the same record.
struct TDFRecord_Q050 {
    TDFRecord_Q030 position;
};
// An offset of "Q020": the opening leg and the closing leg, with the
// volume closed and the offset's profit or loss.
struct TDFRecord_Q020 {
    TDFLeg_OI open;
    TDFLeg_OI close;
    int32_t nVolume;
    double dProfit;
};

// A holding of "F011": the symbol and sixteen quantities in shares, three
// groups (cash, financed, sold short) of the previous, bought, sold,
// remaining and usable shares, then the day-trade shares.
struct TDFRecord_F011 {
    char szSymbol[20];
    int32_t anQuantities[16];
};

// The header of "Q011", the futures account's finance figures: the equity,
// the floating profit or loss, the initial and the holding margins, the
// risk ratio and the margin ratio (percent), the equity left for orders
// and the day's offset profit or loss.
struct TDFHeader_Q011 {
    double adFigures[8];
};
// Header types of the blocks that carry one (GetQueryCodeIndex).
#define VEX_TDF_HEADER_Q011 5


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
