// The trade manager's trade-date kinds and its fee and tax estimates.
#include "outside/muTrade/DealMgr.h"

#include "outside/muTrade/OrderHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const int kStockDate = 0;
const int kFutOptDate = 3;
const int kForeignDate = 100;
const double kStandardFeeRate = 0.001425;
const double kStandardTaxRate = 0.003;
const double kMinimumFee = 20;

// A rate text's value; nDefault for an empty text, one that is no number
// or a rate outside 0 to 1.
double ReadRate(const CString& strRate, double dDefault)
{
    // The trim matters because the end check below refuses any character left after the number: "
    // 0.002 " reads as 0.002, while "0.2%" stops at the percent sign and gives the default.
    CString strText = strRate;
    strText.Trim();
    char* pEnd = nullptr;
    const double dRate = std::strtod(strText.GetString(), &pEnd);
    if (strText.IsEmpty() || pEnd == nullptr || *pEnd != '\0' || !std::isfinite(dRate) || dRate < 0 || dRate >= 1)
        return dDefault;
    return dRate;
}
}

BOOL CDealMgr::IsStockTT(int nTradeType)
{
    return (nTradeType >= 0 && nTradeType <= 4) || nTradeType == 9 || nTradeType == 11;
}

int CDealMgr::ConvertTT2TDateType(int nTradeType)
{
    switch (nTradeType) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        return kFutOptDate;
    default:
        // Types 9 and 11, unknown numbers and negative ones all fall through to the securities
        // date.
        return nTradeType >= 100 && nTradeType <= 199 ? kForeignDate : kStockDate;
    }
}

void CDealMgr::InitTaxAndFee()
{
    m_dFeeRate = ReadRate(COrderHelper::GetFeeSpec(), kStandardFeeRate);
    m_dTaxRate = ReadRate(COrderHelper::GetTaxSpec(), kStandardTaxRate);
    m_bTaxAndFee = TRUE;
}

double CDealMgr::EstimateFee(double dValue) const
{
    // At the standard rate, 100000 gives 142.5, cut to 142, while 10000 gives 14 and is raised to
    // 20. A zero value, or a rate not yet read by InitTaxAndFee, also gives 20.
    return std::max(kMinimumFee, std::floor(std::fabs(dValue) * m_dFeeRate));
}

double CDealMgr::EstimateTax(char cSide, double dValue) const
{
    // At the standard rate, a sale of 50500 gives 151.5, cut to 151. No minimum applies here.
    return cSide == 'S' ? std::floor(std::fabs(dValue) * m_dTaxRate) : 0;
}
