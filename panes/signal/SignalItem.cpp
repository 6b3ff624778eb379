#include "panes/signal/SignalItem.h"

#include "outside/muStock/StaticKey.h"
#include "outside/muStock/muStockConstants.h"

#include <cstdio>
#include <cstring>
#include <new>

CSignalMarketTexts LoadSignalMarketTexts()
{
    CSignalMarketTexts texts;
    const std::pair<int, UINT> entries[] = {{1, 47337}, {7, 47338}, {8, 47339}, {9, 47339}};
    for (const auto& [nMarket, nString] : entries) {
        CString text;
        text.LoadString(nString);
        texts[nMarket] = text;
    }
    return texts;
}

static LPCTSTR MarketSuffix(int nMarket)
{
    switch (nMarket) {
    case 7:
        return "HK";
    case 8:
        return "SH";
    default:
        return "TW";
    }
}

CString MakeSignalAlertID(const SignalCallBackData& msg)
{
    CString code(msg.szAlertCode, static_cast<int>(strnlen(msg.szAlertCode, sizeof(msg.szAlertCode))));
    code.Trim();
    CString id;
    id.Format("%s.%s", (LPCTSTR)code, MarketSuffix(msg.nMarket));
    return id;
}

CString JoinSignalAlertIDs(const std::vector<CString>& ids)
{
    CString text;
    for (const CString& id : ids)
        text.AppendFormat("%s%c", (LPCTSTR)id, ',');
    text.TrimRight(',');
    return text;
}

BOOL LookUpSignalAlertName(const CString& strAlertID, CString& strName)
{
    CStaticKey key;
    CString text;
    if (key.GetFieldString(strAlertID, 2, text, 0) == MU_NOVALUE)
        return FALSE;
    strName = text;
    return TRUE;
}

CString FormatSignalTime(int nSeconds)
{
    // Every record of every message passes here: the usual day's times by hand.
    if (nSeconds >= 0 && nSeconds < 100 * 3600) {
        const int parts[3] = {nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60};
        char text[8] = {};
        for (int i = 0; i < 3; ++i) {
            text[3 * i] = static_cast<char>('0' + parts[i] / 10);
            text[3 * i + 1] = static_cast<char>('0' + parts[i] % 10);
            if (i < 2)
                text[3 * i + 2] = ':';
        }
        return CString(text, 8);
    }
    char text[32];
    const int nLength = snprintf(text, sizeof(text), "%02d:%02d:%02d", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
    return CString(text, nLength);
}

const SignalCallBackRecord* GetSignalRecord(const SignalCallBackData& msg, int nIndex)
{
    if (nIndex < 0 || nIndex >= msg.nCount || msg.nRecordSize < SIGNAL_RECORD_MIN_SIZE)
        return nullptr;
    return reinterpret_cast<const SignalCallBackRecord*>(msg.records + static_cast<size_t>(nIndex) * msg.nRecordSize);
}

SignalItemPtr BuildSignalItem(const CSignalMessageHeader& header, const SignalCallBackRecord& record, uint32_t nSeq)
{
    SignalItemPtr item;
    try {
        item = std::make_shared<CSignalItem>();
    } catch (const std::bad_alloc&) {
        return item;
    }
    item->m_strAlertName = header.strAlertName;
    item->m_strMarketName = header.strMarketName;
    item->m_strAlertID = header.strAlertID;
    item->m_nMarket = header.nMarket;
    item->m_nTradeDate = header.nTradeDate;
    item->m_nKind = header.nKind;
    item->m_nTime = record.nTime;
    item->m_strTime = FormatSignalTime(record.nTime);
    item->m_nPrice = record.nPrice;
    item->m_nVolume = record.nVolume;
    item->m_nTotalVolume = record.nTotalVolume;
    item->m_nFlag = record.cFlag == 0 ? '0' : record.cFlag;
    item->m_strSymbol = CString(record.szSymbol, static_cast<int>(strnlen(record.szSymbol, sizeof(record.szSymbol))));
    item->m_strSymbol.TrimRight();
    item->m_nRefPrice = record.nRefPrice;
    item->m_nBaseVolume = record.nBaseVolume;
    item->m_nSeq = static_cast<int>(nSeq);
    item->m_strPrice.Empty();
    return item;
}
