// CSymbolInfoFutOpt: one futures or option contract as the trade side keeps
// it. It begins with the market's trade symbol record (the symbol id at
// byte 2, its name at 42, the kind at 91: 6 futures, 9 option), padded to
// 96 bytes, and goes on with what the strategy tools read of the contract.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class CSymbolInfoFutOpt {
public:
    static constexpr short KIND_FUTURES = 6;
    static constexpr short KIND_OPTION = 9;

    CString GetSymbolID() const;
    CString GetName() const;
    short GetKind() const { return m_info.m_nType; }
    BOOL IsOption() const { return m_info.m_nType == KIND_OPTION; }

    ZNSymbolInfo m_info {};
    char m_reserved[3] {};
    // The product code ("TXO", "FIMTX").
    CString m_strProduct;
    // Non-zero for a call, zero for a put (and for a futures contract).
    int m_nCallFlag = 0;
    // The strike in points as the symbol writes it ("9000"); empty for futures.
    CString m_strStrike;
    int m_nYear = 0;
    int m_nMonth = 0;
    // The last trading day, yyyymmdd.
    int m_nExpiry = 0;
    // What one point of the price is worth on one contract.
    int m_nUnit = 0;
};

static_assert(offsetof(ZNSymbolInfo, m_nType) == 91);
static_assert(sizeof(ZNSymbolInfo) + sizeof(CSymbolInfoFutOpt::m_reserved) == 96);
