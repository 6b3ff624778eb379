#include "trade/RUVServiceInfo.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace {
const int kDefaultDecimals = 4;
const int kMaxDecimals = 10;

std::map<CString, std::unique_ptr<RUVServiceInfo>>& Services()
{
    static std::map<CString, std::unique_ptr<RUVServiceInfo>> s_services;
    return s_services;
}
}

BOOL RUVServiceInfo::Load()
{
    Clear();
    std::map<WORD, std::vector<CActReportInfo>> reports;
    std::map<WORD, std::map<CString, CString>> sources;
    std::map<int, int> decimals;
    std::vector<CMarketInfo> markets;
    std::vector<CCurrencyInfo> currencies;
    std::vector<CExchangeInfo> exchanges;
    const CDealMgr* pDealMgr = DealMgr();
    if (!pDealMgr->GetActReportInfoList(m_strTSID, reports) || !pDealMgr->GetSourceList(m_strTSID, sources)
        || !pDealMgr->GetPriceFormatList(m_strTSID, decimals) || !pDealMgr->GetViewSetting(m_strTSID, m_viewSettings)
        || !pDealMgr->GetSupportMarket(m_strTSID, markets) || !pDealMgr->GetSupportCurrency(m_strTSID, currencies)
        || !pDealMgr->GetSupportExchange(m_strTSID, exchanges) || !pDealMgr->GetExtraConfig(m_strTSID, m_extraConfig)
        || !pDealMgr->GetActionList(m_strTSID, m_actions)
        || !pDealMgr->GetPwdSetting(m_strTSID, m_anPwdSetting[0], m_anPwdSetting[1])) {
        Clear();
        return FALSE;
    }
    // The first entry of a code holds.
    for (const CMarketInfo& market : markets)
        m_markets.emplace(market.m_strCode,
            MarketEntry { market.m_strName, market.m_nValue1, market.m_nValue2, market.m_nFlag, market.m_nOrderType });
    for (const CCurrencyInfo& currency : currencies)
        m_currencies.emplace(currency.m_strCode, currency.m_strName);
    for (const CExchangeInfo& exchange : exchanges)
        m_exchanges.emplace(exchange.m_strCode, exchange.m_strName);
    for (const auto& [nGroup, infos] : reports) {
        for (const CActReportInfo& info : infos)
            m_reportShow.emplace(std::make_pair(static_cast<int>(nGroup), info.m_nCode), info.m_nValue);
        m_reports[nGroup] = infos;
    }
    // A source code is one character.
    for (const auto& [nKind, names] : sources)
        for (const auto& [strCode, strName] : names)
            if (strCode.GetLength() == 1)
                SetSourceName(nKind, strCode[0], strName);
    for (const auto& [nFormat, nDecimals] : decimals)
        SetPriceDecimals(nFormat, nDecimals);
    return TRUE;
}

void RUVServiceInfo::Clear()
{
    m_decimals.clear();
    m_sources.clear();
    m_reportShow.clear();
    m_reports.clear();
    m_viewSettings.clear();
    m_markets.clear();
    m_currencies.clear();
    m_exchanges.clear();
    m_extraConfig.clear();
    m_actions.clear();
    m_anPwdSetting[0] = m_anPwdSetting[1] = 0;
    m_nRowColorMode = kRowColorUnread;
}

BOOL RUVServiceInfo::FindMarket(LPCTSTR lpszCode, CMarketInfo& market) const
{
    auto it = m_markets.find(lpszCode);
    if (it == m_markets.end())
        return FALSE;
    market.m_strName = it->second.strName;
    market.m_nValue1 = it->second.nValue1;
    market.m_nValue2 = it->second.nValue2;
    market.m_nFlag = it->second.nFlag;
    market.m_nOrderType = it->second.nOrderType;
    return TRUE;
}

CString RUVServiceInfo::GetCurrencyName(LPCTSTR lpszCode) const
{
    auto it = m_currencies.find(lpszCode);
    return it != m_currencies.end() ? it->second : CString(lpszCode);
}

int RUVServiceInfo::GetActReportValue(int nKind, int nCode) const
{
    auto it = m_reportShow.find(std::make_pair(nKind, nCode));
    return it != m_reportShow.end() ? it->second : 0;
}

int RUVServiceInfo::GetActReportThirdValue(int nKind, int nCode) const
{
    auto kind = m_reports.find(nKind);
    if (kind == m_reports.end())
        return 1;
    for (const CActReportInfo& info : kind->second)
        if (info.m_nCode == nCode)
            return info.m_nThirdValue;
    return 1;
}

BOOL RUVServiceInfo::ApplyActReportInfo(int nKind, COrder* pOrder) const
{
    auto kind = m_reports.find(nKind);
    if (pOrder == NULL || kind == m_reports.end())
        return FALSE;
    for (const CActReportInfo& info : kind->second) {
        if (info.m_nCode == pOrder->m_nStatusCode) {
            pOrder->m_nReportValue = info.m_nValue;
            pOrder->m_strReportName = info.m_strName;
            pOrder->m_strReportText = info.m_strText;
            return TRUE;
        }
    }
    pOrder->m_nReportValue = 0;
    pOrder->m_strReportName.Format("%02d", pOrder->m_nStatusCode);
    pOrder->m_strReportText.Empty();
    return FALSE;
}

BOOL RUVServiceInfo::GetExtraConfigEntry(int nSwitch, CString& strText) const
{
    static const char* const s_keys[] = { "LoginDB", "LoginConfirm", "TradeBar", "QueryOrder", "MatchOrder", "Logout" };
    if (nSwitch < 0 || nSwitch >= static_cast<int>(std::size(s_keys)))
        return FALSE;
    auto it = m_extraConfig.find(s_keys[nSwitch]);
    if (it == m_extraConfig.end())
        return FALSE;
    strText = it->second;
    return TRUE;
}

BOOL RUVServiceInfo::GetPwdSetting(int* pnFirst, int* pnSecond) const
{
    if (pnFirst != NULL)
        *pnFirst = m_anPwdSetting[0];
    if (pnSecond != NULL)
        *pnSecond = m_anPwdSetting[1];
    return TRUE;
}

BOOL RUVServiceInfo::GetBrokerInfo(std::map<CString, CString>* pValues) const
{
    return pValues != NULL && DealMgr()->GetBrokerInfo(m_strTSID, *pValues);
}

CString FormatValue(double dValue, int nDecimals)
{
    CString text;
    if (nDecimals < 0) {
        text.Format("%f", dValue);
        return text;
    }
    text.Format("%.*f", std::min(nDecimals, kMaxDecimals), dValue);
    return text;
}

CString RUVServiceInfo::GetExtraConfigField(int nID, int nField) const
{
    CString strKey;
    strKey.Format("%d", nID);
    auto it = m_extraConfig.find(strKey);
    if (it == m_extraConfig.end() || nField < 1)
        return CString();
    int nPos = 0;
    for (int i = 1; nPos <= it->second.GetLength(); ++i) {
        const int nBar = it->second.Find('|', nPos);
        const int nEnd = nBar < 0 ? it->second.GetLength() : nBar;
        if (i == nField)
            return it->second.Mid(nPos, nEnd - nPos).Trim();
        if (nBar < 0)
            break;
        nPos = nBar + 1;
    }
    return CString();
}

namespace {
// The text after the symbol's '.'; empty without one.
CString SymbolSuffix(const COrder& order)
{
    const int nDot = order.GetSymbol().Find('.');
    return nDot < 0 ? CString() : order.GetSymbol().Mid(nDot + 1);
}
}

BOOL RUVServiceInfo::ApplyMarketInfo(COrder* pOrder, BOOL bSetType) const
{
    if (pOrder == nullptr || pOrder->GetSymbol().Find('.') < 0)
        return FALSE;
    const CString strCode = !pOrder->m_strMarket.IsEmpty() ? pOrder->m_strMarket : SymbolSuffix(*pOrder);
    auto it = m_markets.find(strCode);
    if (it == m_markets.end()) {
        pOrder->m_strMarketName = strCode;
        pOrder->m_anMarketValue[0] = -1;
        return FALSE;
    }
    pOrder->m_strMarketName = it->second.strName;
    pOrder->m_anMarketValue[0] = it->second.nValue1;
    pOrder->m_anMarketValue[1] = it->second.nValue2;
    pOrder->m_nMarketAttr = it->second.nFlag;
    if (bSetType)
        pOrder->SetOrderType(it->second.nOrderType);
    return TRUE;
}

BOOL RUVServiceInfo::ApplyCurrencyName(COrder* pOrder) const
{
    if (pOrder == nullptr)
        return FALSE;
    auto it = m_currencies.find(pOrder->m_strCurrency);
    pOrder->m_strCurrencyName = it != m_currencies.end() ? it->second : pOrder->m_strCurrency;
    return TRUE;
}

BOOL RUVServiceInfo::ApplyExchangeName(COrder* pOrder) const
{
    if (pOrder == nullptr || pOrder->GetSymbol().Find('.') < 0)
        return FALSE;
    const CString strCode = !pOrder->m_strExchange.IsEmpty() ? pOrder->m_strExchange : SymbolSuffix(*pOrder);
    auto it = m_exchanges.find(strCode);
    pOrder->m_strExchangeName = it != m_exchanges.end() ? it->second : strCode;
    return it != m_exchanges.end();
}

CString RUVServiceInfo::FormatPrice(double dPrice, int nFormat) const
{
    auto it = m_decimals.find(nFormat);
    const int nDecimals = it != m_decimals.end() ? it->second : kDefaultDecimals;
    CString strPrice;
    strPrice.Format("%.*f", nDecimals, dPrice);
    return CStrUtil::TrimNumberString(strPrice);
}

void RUVServiceInfo::SetPriceDecimals(int nFormat, int nDecimals)
{
    if (nDecimals >= 0 && nDecimals <= kMaxDecimals)
        m_decimals[nFormat] = nDecimals;
}

BOOL RUVServiceInfo::GetSourceName(WORD nKind, TCHAR chCode, CString& strName) const
{
    auto it = m_sources.find({nKind, chCode});
    if (it == m_sources.end())
        return FALSE;
    strName = it->second;
    return TRUE;
}

void RUVServiceInfo::SetSourceName(WORD nKind, TCHAR chCode, LPCTSTR lpszName)
{
    m_sources[{nKind, chCode}] = lpszName != nullptr ? lpszName : "";
}

int RUVServiceInfo::GetActReportMask(int nAccountType, int nCategory) const
{
    auto it = m_reportShow.find({nAccountType, nCategory});
    return it != m_reportShow.end() ? it->second : 0;
}

int RUVServiceInfo::GetReportShowFlag(int nGroup, int nCode) const
{
    auto it = m_reportShow.find({nGroup, nCode});
    return it != m_reportShow.end() ? it->second : 1;
}

void RUVServiceInfo::SetReportShowFlag(int nGroup, int nCode, int nShow)
{
    m_reportShow[{nGroup, nCode}] = nShow;
}

RUVServiceInfo* GetTSServiceInfo(LPCTSTR lpszTSID)
{
    if (lpszTSID == nullptr || *lpszTSID == '\0')
        return nullptr;
    std::unique_ptr<RUVServiceInfo>& pInfo = Services()[CString(lpszTSID)];
    if (pInfo == nullptr) {
        pInfo = std::make_unique<RUVServiceInfo>(lpszTSID);
        pInfo->Load();
    }
    return pInfo.get();
}

void ResetTSServiceInfo()
{
    Services().clear();
}

int RUVServiceInfo::GetColorMode() const
{
    if (m_nRowColorMode == kRowColorUnread) {
        TradeDefaultSetting setting;
        m_nRowColorMode = DealMgr()->GetTradeDefaultSetting(m_strTSID, setting) ? setting.m_nValues[2] : -1;
    }
    return m_nRowColorMode;
}

namespace {
BOOL IsValueField(int nField)
{
    return nField == 0 || nField == 1 || nField == 3 || nField == 5;
}
}

int RUVServiceInfo::GetViewSettingValue(int nViewID, int nValue) const
{
    auto found = m_viewSettings.find(nViewID);
    if (found == m_viewSettings.end() || !IsValueField(nValue))
        return -1;
    return found->second.m_nValues[nValue];
}

CString RUVServiceInfo::GetViewSettingText(int nViewID, int nText) const
{
    auto found = m_viewSettings.find(nViewID);
    if (found == m_viewSettings.end() || nText < 0 || nText > 5)
        return CString();
    if (!IsValueField(nText))
        return found->second.m_strTexts[nText];
    CString strText;
    strText.Format("%d", found->second.m_nValues[nText]);
    return strText;
}

void RUVServiceInfo::SetViewSetting(int nViewID, int nValue, int nSetting)
{
    if (nValue >= 1 && nValue <= 5)
        m_viewSettings[nViewID].m_nValues[nValue] = nSetting;
}
