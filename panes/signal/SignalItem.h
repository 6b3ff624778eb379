// One trading signal and the data server's signal message it is built from.
// An item is shared by pointer between the adapter's history, every pane's
// lists and the viewers; the display texts are filled by whichever viewer
// draws it first.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#pragma pack(push, 1)
// The proxy's class-1 message: a header and `nCount` records of `nRecordSize`
// bytes each from `records`.
struct SignalCallBackData {
    int32_t nNotifyType;
    int16_t nMarket;
    char szAlertCode[21];
    uint32_t nTradeDate;
    uint32_t nReserved;
    int16_t nKind;
    int32_t nDataID;
    int32_t nRecordSize;
    uint32_t nFirstSeq;
    int32_t nCount;
    unsigned char records[1];
};

struct SignalCallBackRecord {
    int32_t nTime;
    int32_t nPrice;
    int32_t nVolume;
    int32_t nTotalVolume;
    char reserved1[8];
    signed char cFlag;
    char reserved2[9];
    char szSymbol[16];
    int32_t nRefPrice;
    int32_t nBaseVolume;
};
#pragma pack(pop)
static_assert(offsetof(SignalCallBackData, records) == 53);
static_assert(sizeof(SignalCallBackRecord) == 58);

constexpr int SIGNAL_MESSAGE_HEADER_SIZE = 53;
constexpr int SIGNAL_RECORD_MIN_SIZE = 58;
constexpr int SIGNAL_NOTIFY_SUNRISE = 0;
constexpr int SIGNAL_NOTIFY_DATA = 1;
constexpr int SIGNAL_DATA_ID = 26;
constexpr int16_t SIGNAL_KIND_PRICE = 24;
constexpr int16_t SIGNAL_KIND_VOLUME = 25;

class CSignalItem {
public:
    CString m_strTime;
    CString m_strName;
    CString m_strSymbol;
    CString m_strPrice;
    CString m_strChange;
    CString m_strChangeRatio;
    CString m_strVolume;
    CString m_strTotalVolume;
    CString m_strAlertName;
    CString m_strMarketName;
    CString m_strAlertID;
    CString m_strSpare[2];
    int m_nChangeRatio = 0;
    int m_nSpare1 = 0;
    int m_nRefPrice = 0;
    int m_nPrice = 0;
    int m_nVolume = -1;
    int m_nTotalVolume = -1;
    int m_nFlag = 0;
    int m_nSpare2 = 0;
    int m_nLimitUp = 0;
    int m_nLimitDown = 0;
    int m_nTime = 0;
    int m_nTradeDate = 0;
    int m_nBaseVolume = 0;
    int m_nSpare3 = 0;
    int m_nSeq = -1;
    COLORREF m_clrText = 0;
    int16_t m_nKind = 0;
    int16_t m_nMarket = 0;
    int m_nExtra[8] = {};
    CString m_strExtra[8];
    // Three 16-byte values held in the item, so that building one allocates once.
    std::array<std::array<unsigned char, 16>, 3> m_values = {};
};

using SignalItemPtr = std::shared_ptr<CSignalItem>;
using SignalItemVector = std::vector<SignalItemPtr>;
using SignalItemVectorPtr = std::shared_ptr<SignalItemVector>;

// What every record of one message shares, worked out once per message.
struct CSignalMessageHeader {
    CString strAlertID;
    CString strAlertName;
    CString strMarketName;
    int16_t nMarket = 0;
    int nTradeDate = 0;
    int16_t nKind = 0;
};

// Market code to its text (strings 47337-47339), as each owner builds it.
using CSignalMarketTexts = std::map<int, CString>;
CSignalMarketTexts LoadSignalMarketTexts();

// "AL000134" and market 1 give "AL000134.TW".
CString MakeSignalAlertID(const SignalCallBackData& msg);
// Identifiers joined by "," with no trailing comma.
CString JoinSignalAlertIDs(const std::vector<CString>& ids);
// The alert's name (static-key field 2); FALSE when it has none.
BOOL LookUpSignalAlertName(const CString& strAlertID, CString& strName);
// "%02d:%02d:%02d", hours not wrapped at 24.
CString FormatSignalTime(int nSeconds);
// The record at `nIndex` of the message; null past the count or for records
// too small to hold one.
const SignalCallBackRecord* GetSignalRecord(const SignalCallBackData& msg, int nIndex);
// Empty on allocation failure.
SignalItemPtr BuildSignalItem(const CSignalMessageHeader& header, const SignalCallBackRecord& record, uint32_t nSeq);
