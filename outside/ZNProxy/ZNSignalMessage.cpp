#include "outside/ZNProxy/ZNSignalMessage.h"

#include <cstring>

template <class T>
static void Put(std::vector<char>& out, size_t nAt, T value)
{
    std::memcpy(out.data() + nAt, &value, sizeof(T));
}

static std::vector<char> MakeHeader(int32_t nType, int16_t nMarket, const char* pszAlertCode, uint32_t nTradeDate,
    size_t nRecords)
{
    std::vector<char> out(53 + nRecords * ZN_SIGNAL_RECORD_SIZE, 0);
    Put(out, 0, nType);
    Put(out, 4, nMarket);
    std::strncpy(out.data() + 6, pszAlertCode, 20);
    Put(out, 27, nTradeDate);
    return out;
}

std::vector<char> ZNMakeSignalData(int16_t nMarket, const char* pszAlertCode, uint32_t nTradeDate, int16_t nKind,
    uint32_t nFirstSeq, const std::vector<ZNSignalRecord>& records)
{
    std::vector<char> out = MakeHeader(1, nMarket, pszAlertCode, nTradeDate, records.size());
    Put(out, 35, nKind);
    Put(out, 37, int32_t(26));
    Put(out, 41, int32_t(ZN_SIGNAL_RECORD_SIZE));
    Put(out, 45, nFirstSeq);
    Put(out, 49, static_cast<int32_t>(records.size()));
    size_t nAt = 53;
    for (const ZNSignalRecord& rec : records) {
        Put(out, nAt + 0, rec.nTime);
        Put(out, nAt + 4, rec.nPrice);
        Put(out, nAt + 8, rec.nVolume);
        Put(out, nAt + 12, rec.nTotalVolume);
        out[nAt + 24] = rec.cFlag;
        std::strncpy(out.data() + nAt + 34, rec.pszSymbol, 15);
        Put(out, nAt + 50, rec.nRefPrice);
        Put(out, nAt + 54, rec.nBaseVolume);
        nAt += ZN_SIGNAL_RECORD_SIZE;
    }
    return out;
}

std::vector<char> ZNMakeSignalSunrise(int16_t nMarket, const char* pszAlertCode, uint32_t nTradeDate)
{
    return MakeHeader(0, nMarket, pszAlertCode, nTradeDate, 0);
}
