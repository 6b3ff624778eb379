#include "outside/muStock/StockAttr.h"

#include "outside/muStock/StockCatalog.h"
#include "outside/muStock/StockKey.h"
#include "outside/ZNProxy/ZNProxy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// The quote server's spread rules, loaded by SetSpreadInfo.
std::mutex g_rulesLock;
std::vector<ZNSpreadRule> g_rules;

BOOL FindRule(int rule, ZNSpreadRule& found)
{
    std::lock_guard<std::mutex> guard(g_rulesLock);
    for (const ZNSpreadRule& candidate : g_rules)
        if (candidate.m_nRule == rule) {
            found = candidate;
            return TRUE;
        }
    return FALSE;
}

CString FixedText(const char* text, size_t size)
{
    size_t length = strnlen(text, size);
    CString result(text, static_cast<int>(length));
    result.TrimRight();
    return result;
}

} // namespace

CStockAttr::CStockAttr()
{
    memset(&m_attr, 0, sizeof(m_attr));
}

CStockAttr::~CStockAttr() = default;

void CStockAttr::SetAttr(const BaseAttr& attr)
{
    m_attr = attr;
    m_bHasAttr = TRUE;
    m_nType = attr.m_nSymbolType;
    m_nSubType = attr.m_nSubType;
    m_nFactor = 1;
    if (m_nType == MU_TYPE_INDEX || m_nType == MU_TYPE_FX)
        for (int i = attr.m_nDecimals; i < 4; i++)
            m_nFactor *= 10;

    CString code;
    GetID(code, 0);
    CStockCatalog::Instance().Load();
    const CStockCatalog::CEntry* entry = CStockCatalog::Instance().Find(code);
    m_nLimitPercent = entry != nullptr ? entry->m_nLimitPercent : 0;
    m_nVolumeShares = entry != nullptr ? entry->m_nVolumeShares : 1;
    m_nEarnings = entry != nullptr && entry->m_nEarnings > 0 ? static_cast<int>(entry->m_nEarnings) : MU_NOVALUE;
    m_sessions = entry != nullptr ? entry->m_sessions : std::vector<CSimSession>();
    m_bands.clear();
    ZNSpreadRule rule;
    if (FindRule(attr.m_nSpreadRule, rule)) {
        for (int i = 0; i < rule.m_nBands && i < ZN_SPREAD_BANDS; i++)
            m_bands.push_back({rule.m_bands[i].m_nUpper < 0 ? 0 : rule.m_bands[i].m_nUpper * m_nFactor,
                               rule.m_bands[i].m_nTick * m_nFactor});
    } else if (entry != nullptr) {
        for (const CSimTickBand& band : entry->m_bands)
            m_bands.push_back({static_cast<int>(band.m_nUpper) * m_nFactor, static_cast<int>(band.m_nTick) * m_nFactor});
    }
}

int CStockAttr::GetSymbolType() const { return m_nType; }
int CStockAttr::GetSubType() const { return m_nSubType; }
int CStockAttr::GetExchID() const { return m_attr.m_info.m_nExchID; }
int CStockAttr::GetDecimals() const { return m_attr.m_nDecimals; }
int CStockAttr::GetLotSize() const { return m_attr.m_nLotSize > 0 ? m_attr.m_nLotSize : 1; }
int CStockAttr::GetSpreadID() const { return m_attr.m_nSpreadRule; }

int CStockAttr::GetDecimalPt() const
{
    const int decimals = m_attr.m_nDecimals < 0 ? 0 : std::min(m_attr.m_nDecimals, 9);
    return m_nFactor > 1 ? 4 : decimals;
}

int CStockAttr::GetScale() const
{
    int scale = 1;
    for (int i = 0; i < GetDecimalPt(); i++)
        scale *= 10;
    return scale;
}

int CStockAttr::GetID(CString& strID, int nFlag) const
{
    strID = FixedText(m_attr.m_info.m_szCode, 19);
    if (nFlag == 1) {
        int dot = strID.ReverseFind('.');
        if (dot >= 0)
            strID = strID.Left(dot);
    }
    return strID.GetLength();
}

int CStockAttr::GetID(LPSTR pszID, int nFlag) const
{
    CString id;
    int length = GetID(id, nFlag);
    if (pszID != nullptr)
        memcpy(pszID, id.GetString(), static_cast<size_t>(length) + 1);
    return length;
}

int CStockAttr::GetReadID(CString& strID, int nFlag) const
{
    return GetID(strID, nFlag);
}

long CStockAttr::CalcVolumeAverage(int nVolume, int nCount) const
{
    if (nCount == 0 || nVolume == MU_NOVALUE || nCount == MU_NOVALUE)
        return 0;
    return static_cast<long>(static_cast<long long>(nVolume) * 100 / nCount);
}

CString CStockAttr::GetName() const
{
    return FixedText(m_attr.m_info.m_szName, 48);
}

int CStockAttr::GetName(CString& strName) const
{
    strName = GetName();
    return strName.GetLength();
}

int CStockAttr::GetSpotID(CString& strID, int) const
{
    strID = FixedText(m_attr.m_szUnderlying, sizeof(m_attr.m_szUnderlying));
    return strID.GetLength();
}

int CStockAttr::GetCurrency(CString& strCurrency) const
{
    strCurrency = FixedText(m_attr.m_szCurrency, sizeof(m_attr.m_szCurrency));
    return strCurrency.GetLength();
}

BOOL CStockAttr::GetStockInfoString(int nItem, CString& strText) const
{
    strText.Empty();
    if (!m_bHasAttr || nItem != MU_FIELD_TRADEUNIT)
        return FALSE;
    strText.Format("%d", GetLotSize());
    return TRUE;
}

BOOL CStockAttr::IsMyID(LPCSTR pszSymbol) const
{
    if (!m_bHasAttr || pszSymbol == nullptr || *pszSymbol == '\0')
        return FALSE;
    CString strID;
    for (int nFlag : {0, 1}) {
        if (GetID(strID, nFlag) > 0 && strID.CompareNoCase(pszSymbol) == 0)
            return TRUE;
    }
    return GetReadID(strID, 0) > 0 && strID.CompareNoCase(pszSymbol) == 0;
}

int CStockAttr::GetSubExchange(CString& strExch) const
{
    // The two Taiwan stock markets by their one-letter codes.
    const int nExch = GetExchID();
    if (nExch == ZN_EXCH_TWSE)
        strExch = "T";
    else if (nExch == ZN_EXCH_TPEX)
        strExch = "O";
    else
        strExch = CStockCatalog::GetExchName(nExch);
    return strExch.GetLength();
}

char CStockAttr::GetExChar() const
{
    CString strExch;
    return GetSubExchange(strExch) > 0 ? strExch[0] : '\0';
}

int CStockAttr::FindSpread(int nPrice) const
{
    if (m_bands.empty() || nPrice == MU_NOVALUE)
        return 0;
    for (const CBand& band : m_bands)
        if (band.m_nUpper == 0 || nPrice < band.m_nUpper)
            return band.m_nTick;
    return m_bands.back().m_nTick;
}

int CStockAttr::GetTradeTime(int nSession) const
{
    if (nSession < 0 || nSession > 3 || static_cast<size_t>(nSession) >= m_sessions.size())
        return MU_NOVALUE;
    const CSimSession& session = m_sessions[static_cast<size_t>(nSession)];
    const int open = session.m_nStart / 60 * 100 + session.m_nStart % 60;
    const int close = session.m_nEnd / 60 * 100 + session.m_nEnd % 60;
    return open * 10000 + close;
}

BOOL CStockAttr::HasOddLots() const
{
    return m_nType == MU_TYPE_STOCK && !m_sessions.empty();
}

int CStockAttr::GetOddTradeTime(int nSession) const
{
    if (!HasOddLots())
        return 0;
    // The Taiwan exchange's odd lots trade in two sessions of their own: the
    // intraday one and the after-hours one.
    if (GetExchID() == CStockCatalog::GetExchID("TWSE"))
        return nSession == 0 ? 9101330 : nSession == 1 ? 13401430 : 0;
    const int nTime = GetTradeTime(nSession);
    return nTime == MU_NOVALUE ? 0 : nTime;
}

int CStockAttr::FindSpread(int nPrice, int* pnPrecision) const
{
    if (pnPrecision != nullptr)
        *pnPrecision = std::max(0, m_attr.m_nDecimals);
    return FindSpread(nPrice);
}

int CStockAttr::GetTickType(int nKind) const
{
    switch (nKind) {
    case MU_TICKLIST_TRADES:
    case MU_TICKLIST_TOTALS:
    case MU_TICKLIST_MINUTES:
    case MU_TICKLIST_MINTICKS:
        return nKind;
    default:
        return 0;
    }
}

int CStockAttr::GetPriceString(int nPrice, CString& strText, int nFlag) const
{
    strText = FormatPrice(nPrice);
    if (nPrice == MU_NOVALUE)
        return nPrice;
    if (nFlag == 1 && strText.Find('.') >= 0) {
        strText.TrimRight('0');
        strText.TrimRight('.');
    } else if (nFlag == 2 && nPrice > 0) {
        strText = "+" + strText;
    }
    return nPrice;
}

int CStockAttr::GetPriceChangeRatioString(int nPrice, int nRef, CString& strText, int) const
{
    if (nPrice == MU_NOVALUE || nRef == MU_NOVALUE || nRef == 0) {
        strText = "--";
        return MU_NOVALUE;
    }
    const double dRatio = (static_cast<double>(nPrice) - nRef) * 100.0 / nRef;
    // Rounded half away from zero, so a fall never shows as "-0.00%".
    const long long nHundredths = std::llround(dRatio * 100);
    strText.Format("%s%lld.%02lld%%", nHundredths < 0 ? "-" : "", std::llabs(nHundredths) / 100,
        std::llabs(nHundredths) % 100);
    return static_cast<int>(nHundredths);
}

int CStockAttr::GetPriceChangeString(int nChange, CString& strText) const
{
    if (nChange == 0)
        strText = "0";
    else
        strText = FormatPrice(nChange);
    return nChange;
}

int CStockAttr::StepPrice(int nPrice, int nSteps) const
{
    int price = nPrice;
    for (int i = 0; i < nSteps; i++) {
        int step = FindSpread(price);
        if (step <= 0)
            return nPrice;
        price += step;
    }
    for (int i = 0; i > nSteps; i--) {
        // Going down, the step is the one that applies just below the price.
        int step = FindSpread(price - 1);
        if (step <= 0 || price - step < 0)
            return price;
        price -= step;
    }
    return price;
}

int CStockAttr::FindUpperPrice(int nPrice) const
{
    return StepPrice(FindLowerPrice1(nPrice), 1);
}

int CStockAttr::FindLowerPrice(int nPrice) const
{
    const int nGrid = FindUpperPrice1(nPrice);
    return StepPrice(nGrid, -1);
}

int CStockAttr::FindLowerPrice1(int nPrice) const
{
    const int step = FindSpread(nPrice);
    if (step <= 0 || nPrice == MU_NOVALUE || nPrice < 0)
        return nPrice;
    return nPrice - nPrice % step;
}

int CStockAttr::FindUpperPrice1(int nPrice) const
{
    const int nLower = FindLowerPrice1(nPrice);
    if (nLower == nPrice || nPrice == MU_NOVALUE)
        return nPrice;
    return StepPrice(nLower, 1);
}

int CStockAttr::GetLimitUp(int nRef) const
{
    if (m_nLimitPercent <= 0 || nRef == MU_NOVALUE || nRef <= 0)
        return MU_NOVALUE;
    long long raw = static_cast<long long>(nRef) * (100 + m_nLimitPercent) / 100;
    int step = FindSpread(static_cast<int>(raw));
    if (step <= 0)
        return static_cast<int>(raw);
    // The limit is the last price on the grid that does not exceed the percentage.
    return static_cast<int>(raw - raw % step);
}

int CStockAttr::GetLimitDown(int nRef) const
{
    if (m_nLimitPercent <= 0 || nRef == MU_NOVALUE || nRef <= 0)
        return MU_NOVALUE;
    long long exact = static_cast<long long>(nRef) * (100 - m_nLimitPercent);
    long long raw = (exact + 99) / 100;
    int step = FindSpread(static_cast<int>(raw));
    if (step <= 0)
        return static_cast<int>(raw);
    long long up = raw % step == 0 ? raw : raw + (step - raw % step);
    return static_cast<int>(up);
}

// Put together from the integer's digits: formatting a double is the dearer
// part of a quote's texts.
CString CStockAttr::FixedPointText(long long value, int scaleDigits, int decimals)
{
    char digits[24];
    int count = 0;
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 || count <= scaleDigits);
    char text[48];
    int length = 0;
    if (value < 0)
        text[length++] = '-';
    for (int i = count - 1; i >= 0; --i) {
        if (i == scaleDigits - 1)
            text[length++] = '.';
        text[length++] = digits[i];
    }
    if (decimals > scaleDigits && scaleDigits == 0)
        text[length++] = '.';
    for (int i = scaleDigits; i < decimals; ++i)
        text[length++] = '0';
    return CString(text, length);
}

CString CStockAttr::FormatPrice(int nPrice) const
{
    CString text;
    if (nPrice == MU_NOVALUE)
        return "--";
    const int nScaleDigits = GetDecimalPt();
    if (m_attr.m_nDecimals >= nScaleDigits && m_attr.m_nDecimals <= 9)
        return FixedPointText(nPrice, nScaleDigits, m_attr.m_nDecimals);
    text.Format("%.*f", m_attr.m_nDecimals, static_cast<double>(nPrice) / GetScale());
    return text;
}

CString CStockAttr::GetEMGStockFormat(int, double) const
{
    CString format;
    format.Format("%%.%df", m_attr.m_nDecimals);
    return format;
}

int CStockAttr::GetQuoteAttrAndLength(CStockKey* pKey, QuoteAttr* pAttr, int* pLength)
{
    if (pKey == nullptr)
        return 0;
    if (pAttr != nullptr) {
        memset(pAttr, 0, sizeof(*pAttr));
        pAttr->m_nLength = ZN_QUOTEDATA_SIZE;
    }
    if (pLength != nullptr)
        *pLength = ZN_QUOTEDATA_SIZE;
    return ZN_QUOTEDATA_SIZE;
}

void CStockAttr::DebugStart() {}

BOOL CStockAttr::SetSpreadInfo()
{
    CStockCatalog::Instance().Load();
    ZNSpreadRule* rules = nullptr;
    int count = 0;
    if (!ZNGetSpreadRule(&rules, &count))
        return FALSE;
    {
        std::lock_guard<std::mutex> guard(g_rulesLock);
        g_rules.assign(rules, rules + count);
    }
    ZNFreeBuffer(rules);
    return TRUE;
}

void CStockAttr::FreeSpreadInfo()
{
    std::lock_guard<std::mutex> guard(g_rulesLock);
    g_rules.clear();
}
