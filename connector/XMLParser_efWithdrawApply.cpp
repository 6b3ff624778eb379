#include "connector/XMLParser_efWithdrawApply.h"

CString CXMLParser_efWithdrawApply::GetPage() const
{
    return "efWithdrawApply.aspx";
}

CString CXMLParser_efWithdrawApply::GetApiName() const
{
    return "efWithdrawApply";
}
