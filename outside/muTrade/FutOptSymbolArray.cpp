/*
 * Finds contracts in the market's listing and keeps them grouped by product. A contract id is
 * reduced to its product's target id, which is searched among the groups already read. On a miss
 * the market is asked for the product's records, each id is parsed into a contract, and expiry and
 * unit are added from the base attributes. The finished group is stored for later calls. Group
 * pointers handed out stay owned by the list, so they are dead after Clean().
 */
#include "outside/muTrade/FutOptSymbolArray.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

const int kMonthDigits = 6;

// Empty text does not count as digits, which is what refuses an option id that has "C" or "P" but
// no strike.
BOOL AllDigits(const CString& strText)
{
    if (strText.IsEmpty())
        return FALSE;
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (!isdigit(static_cast<unsigned char>(strText[i])))
            return FALSE;
    }
    return TRUE;
}

// "TXO00.TF" -> "TXO" and ".TF".
BOOL SplitTargetID(const CString& strTargetID, CString& strProduct, CString& strSuffix)
{
    // A code must precede the zeros, so "00.TF" is refused. Skipping two characters drops the
    // zeros and keeps the dot in the suffix.
    const int nCodeEnd = strTargetID.Find("00.");
    if (nCodeEnd <= 0)
        return FALSE;
    strProduct = strTargetID.Left(nCodeEnd);
    strSuffix = strTargetID.Mid(nCodeEnd + 2);
    return TRUE;
}

// A contract of the product: its code, six digits of year and month, then
// for an option "C" or "P" and the strike, then the suffix.
std::unique_ptr<CSymbolInfoFutOpt> ParseContract(const ZNSymbolInfo& info, const CString& strProduct,
    const CString& strSuffix)
{
    auto pInfo = std::make_unique<CSymbolInfoFutOpt>();
    pInfo->m_info = info;
    const CString strID = pInfo->GetSymbolID();
    if (strID.Left(strProduct.GetLength()) != strProduct || strID.Right(strSuffix.GetLength()) != strSuffix)
        return nullptr;
    // For "TXO202701C9000.TF" this is 17 - 3 - 3 = 11 characters, "202701C9000".
    const CString strBody = strID.Mid(strProduct.GetLength(), strID.GetLength() - strProduct.GetLength() - strSuffix.GetLength());
    const CString strMonth = strBody.Left(kMonthDigits);
    // Also refuses longer product codes that begin alike: for "TXO", the id "TXOA202701.TF" leaves
    // "A20270" here.
    if (strMonth.GetLength() != kMonthDigits || !AllDigits(strMonth))
        return nullptr;
    const CString strRest = strBody.Mid(kMonthDigits);
    const int nYearMonth = atoi(strMonth);
    pInfo->m_strProduct = strProduct;
    // 202701 gives year 2027 and month 1.
    pInfo->m_nYear = nYearMonth / 100;
    pInfo->m_nMonth = nYearMonth % 100;
    if (strRest.IsEmpty()) {
        // Nothing after the month means a future. The kind replaces the type that came with the
        // market's record.
        pInfo->m_info.m_nType = CSymbolInfoFutOpt::KIND_FUTURES;
        return pInfo;
    }
    if ((strRest[0] != 'C' && strRest[0] != 'P') || !AllDigits(strRest.Mid(1)))
        return nullptr;
    pInfo->m_info.m_nType = CSymbolInfoFutOpt::KIND_OPTION;
    pInfo->m_nCallFlag = strRest[0] == 'C' ? 1 : 0;
    pInfo->m_strStrike = strRest.Mid(1);
    return pInfo;
}

// The expiry and unit of each record, from the market's base attributes,
// and the symbol they are priced from.
CString ReadAttributes(std::vector<std::unique_ptr<CSymbolInfoFutOpt>>& records)
{
    CString strIndexID;
    CString strCodes;
    // The ids are joined so that one request covers all the contracts.
    for (const auto& pInfo : records)
        strCodes += (strCodes.IsEmpty() ? "" : ",") + pInfo->GetSymbolID();
    char* pAttrs = nullptr;
    int nCount = 0;
    if (ZNGetBaseAttrs(strCodes, &pAttrs, &nCount, FALSE)) {
        for (int i = 0; i < nCount; ++i) {
            ZNBaseAttr attr;
            memcpy(&attr, pAttrs + static_cast<size_t>(i) * ZN_BASEATTR_SIZE, sizeof(attr));
            // strnlen keeps the read inside the field when a code fills it and has no terminating
            // zero.
            const CString strCode(attr.m_info.m_szCode, static_cast<int>(strnlen(attr.m_info.m_szCode, sizeof(attr.m_info.m_szCode))));
            for (auto& pInfo : records) {
                if (pInfo->GetSymbolID() == strCode) {
                    pInfo->m_nExpiry = attr.m_nExpiry;
                    pInfo->m_nUnit = attr.m_nMultiplier;
                }
            }
            // The first underlying that is not empty stands for the whole product.
            if (strIndexID.IsEmpty())
                strIndexID = CString(attr.m_szUnderlying, static_cast<int>(strnlen(attr.m_szUnderlying, sizeof(attr.m_szUnderlying))));
        }
    }
    // Tested apart from the call's result, so a buffer is released even when the call reports
    // failure.
    if (pAttrs != nullptr)
        ZNFreeBuffer(pAttrs);
    return strIndexID;
}

std::unique_ptr<CStrikeMonth> ReadProduct(const CString& strTargetID)
{
    CString strProduct;
    CString strSuffix;
    if (!SplitTargetID(strTargetID, strProduct, strSuffix))
        return nullptr;
    char* pRecords = nullptr;
    int nCount = 0;
    std::vector<std::unique_ptr<CSymbolInfoFutOpt>> records;
    if (ZNEX2KWID2(-1, strProduct, &pRecords, &nCount)) {
        for (int i = 0; i < nCount; ++i) {
            ZNSymbolInfo info;
            memcpy(&info, pRecords + static_cast<size_t>(i) * ZN_SYMBOLINFO_SIZE, sizeof(info));
            if (auto pInfo = ParseContract(info, strProduct, strSuffix))
                records.push_back(std::move(pInfo));
        }
    }
    if (pRecords != nullptr)
        ZNFreeBuffer(pRecords);
    if (records.empty())
        return nullptr;
    // This must run before the group is built, because the group takes its unit from the first
    // record, and before the records are moved away.
    const CString strIndexID = ReadAttributes(records);
    auto pMonth = std::make_unique<CStrikeMonth>(strTargetID, strProduct, records.front()->m_nUnit);
    pMonth->SetIndexID(strIndexID);
    for (auto& pInfo : records)
        pMonth->Add(std::move(pInfo));
    return pMonth;
}

// "TXO202701C9000.TF" -> "TXO00.TF".
CString TargetIDOf(const CString& strSymbolID)
{
    int nDigit = 0;
    while (nDigit < strSymbolID.GetLength() && !isdigit(static_cast<unsigned char>(strSymbolID[nDigit])))
        ++nDigit;
    const int nDot = strSymbolID.ReverseFind('.');
    // There must be text before the first digit and a dot after it: "TXO.TF" has no digit and
    // gives an empty id.
    if (nDigit == 0 || nDigit >= strSymbolID.GetLength() || nDot < nDigit)
        return CString();
    return strSymbolID.Left(nDigit) + "00" + strSymbolID.Mid(nDot);
}

} // namespace

void CFutOptSymbolArray::Add(LPCTSTR lpszProductID)
{
    if (lpszProductID != NULL && *lpszProductID != '\0' && !Contains(lpszProductID))
        m_products.emplace_back(lpszProductID);
}

BOOL CFutOptSymbolArray::Contains(LPCTSTR lpszProductID) const
{
    CString id = lpszProductID != NULL ? lpszProductID : "";
    return std::find(m_products.begin(), m_products.end(), id) != m_products.end();
}

void CFutOptSymbolArray::Clean()
{
    m_products.clear();
    m_lookedUp.clear();
}

CStrikeMonth* CFutOptSymbolArray::LookupFromTargetID(LPCTSTR lpszTargetID)
{
    const CString strTargetID = lpszTargetID != NULL ? lpszTargetID : "";
    for (const auto& pMonth : m_lookedUp) {
        if (pMonth->GetTargetID() == strTargetID)
            return pMonth.get();
    }
    auto pMonth = ReadProduct(strTargetID);
    // A failed read is not remembered, so the next call with this id asks the market again.
    if (pMonth == nullptr)
        return NULL;
    Add(strTargetID);
    // The vector holds owners, not the groups themselves, so pointers returned earlier stay valid
    // when it grows.
    m_lookedUp.push_back(std::move(pMonth));
    return m_lookedUp.back().get();
}

CStrikeMonth* CFutOptSymbolArray::GetStrikeMonth(LPCTSTR lpszSymbolID)
{
    const CString strTargetID = TargetIDOf(lpszSymbolID != NULL ? lpszSymbolID : "");
    return strTargetID.IsEmpty() ? NULL : LookupFromTargetID(strTargetID);
}

CSymbolInfoFutOpt* CFutOptSymbolArray::GetFutOptSymbolInfo(LPCTSTR lpszSymbolID)
{
    CStrikeMonth* pMonth = GetStrikeMonth(lpszSymbolID);
    return pMonth != NULL ? pMonth->Find(lpszSymbolID) : NULL;
}
