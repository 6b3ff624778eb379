#include "outside/muTrade/OrderHelper.h"

#include <mutex>

namespace {

std::mutex s_lock;
CString s_strFeeSpec;
CString s_strTaxSpec;

}

void COrderHelper::SetFeeSpec(LPCTSTR lpszSpec)
{
    std::lock_guard<std::mutex> guard(s_lock);
    s_strFeeSpec = lpszSpec != NULL ? lpszSpec : "";
}

void COrderHelper::SetTaxSpec(LPCTSTR lpszSpec)
{
    std::lock_guard<std::mutex> guard(s_lock);
    s_strTaxSpec = lpszSpec != NULL ? lpszSpec : "";
}

CString COrderHelper::GetFeeSpec()
{
    std::lock_guard<std::mutex> guard(s_lock);
    return s_strFeeSpec;
}

CString COrderHelper::GetTaxSpec()
{
    std::lock_guard<std::mutex> guard(s_lock);
    return s_strTaxSpec;
}
