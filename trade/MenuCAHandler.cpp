#include "trade/MenuCAHandler.h"

#include "base/ModuleMgr.h"
#include "base/Md5Digest.h"
#include "outside/muTrade/DealMgr.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/CertCodeGen.h"
#include "trade/workspace/TradePane.h"

#include <cstdlib>
#include <map>

IMPLEMENT_DYNCREATE(CMenuCAHandler, CMenuCustomHandler)

namespace {
const size_t kMaxPlaces = 4;
// The service list's shared values of the date code.
const char kDivisorKey[] = "CertDivisor";
const char kModulusKey[] = "CertModulus";
} // namespace

BOOL CMenuCAHandler::Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler* pEntry)
{
    CString strAddress(pszParam != nullptr ? pszParam : "");
    CString strOut;
    if (BuildCertAddress(pszTSID, pszParam, pEntry, CTime::GetCurrentTime(), strOut))
        strAddress = strOut;
    return CMenuCustomHandler::Execute(strAddress, pszTSID, pEntry);
}

std::unique_ptr<CCertCodeGen> CMenuCAHandler::MakeCodeGen(int nFooter, LPCTSTR pszTSID)
{
    if (nFooter == MENUCA_FOOTER_BYTIME)
        return std::make_unique<CCertCodeByTime>();
    if (nFooter != MENUCA_FOOTER_BYDATE && nFooter != MENUCA_FOOTER_BYDATE2)
        return nullptr;
    std::map<CString, CString> values;
    DealMgr()->GetExtraConfig(pszTSID, values);
    return std::make_unique<CCertCodeByDate>(std::atoll(values[kDivisorKey]), std::atoll(values[kModulusKey]));
}

BOOL CMenuCAHandler::BuildCertAddress(LPCTSTR pszTSID, LPCTSTR pszParam, const CTradeMenuHandler* pEntry,
    const CTime& now, CString& strOut) const
{
    strOut.Empty();
    std::unique_ptr<CCertCodeGen> pGen = pEntry != nullptr ? MakeCodeGen(pEntry->nFooter, pszTSID) : nullptr;
    CMgrZK2* pZK = GetModuleMgr() != nullptr ? GetMgrZK() : nullptr;
    const int nIndex = pGen != nullptr && pZK != nullptr ? pZK->FindServiceIndex(pszTSID) : -1;
    if (nIndex < 0)
        return FALSE;
    const CString strID = pZK->GetSetTradeUID(nIndex, CString());
    const CString strCode = pGen->MakeCode(strID, now);
    BYTE digest[16];
    if (!GetMd5Digest(strCode, digest, sizeof digest))
        return TRUE;
    CString strHex;
    for (BYTE b : digest)
        strHex.AppendFormat("%.2x", b);
    strOut = FillPlaces(pszParam != nullptr ? pszParam : "", {strID, now.Format("%Y%m%d"), now.Format("%H%M%S"), strHex});
    return TRUE;
}

CString CMenuCAHandler::FillPlaces(const CString& strAddress, const std::vector<CString>& values)
{
    CString strOut;
    size_t nNext = 0;
    for (int i = 0; i < strAddress.GetLength(); ++i) {
        if (strAddress[i] == '%' && i + 1 < strAddress.GetLength() && strAddress[i + 1] == 's'
            && nNext < values.size() && nNext < kMaxPlaces) {
            strOut += values[nNext++];
            ++i;
            continue;
        }
        strOut += strAddress[i];
    }
    return strOut;
}
