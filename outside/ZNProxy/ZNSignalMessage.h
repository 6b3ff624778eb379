// Writes the class-1 signal messages the proxy delivers: a 53-byte header and
// 58-byte records, packed and little-endian.
#pragma once

#include "platform/core/Types.h"

#include <cstdint>
#include <vector>

struct ZNSignalRecord {
    int32_t nTime = 0;
    int32_t nPrice = 0;
    int32_t nVolume = 0;
    int32_t nTotalVolume = 0;
    char cFlag = 0;
    const char* pszSymbol = "";
    int32_t nRefPrice = 0;
    int32_t nBaseVolume = 0;
};

constexpr int ZN_SIGNAL_RECORD_SIZE = 58;

// A data message of `records`, numbered from `nFirstSeq`.
std::vector<char> ZNMakeSignalData(int16_t nMarket, const char* pszAlertCode, uint32_t nTradeDate, int16_t nKind,
    uint32_t nFirstSeq, const std::vector<ZNSignalRecord>& records);
// The start-of-day message.
std::vector<char> ZNMakeSignalSunrise(int16_t nMarket, const char* pszAlertCode, uint32_t nTradeDate);
