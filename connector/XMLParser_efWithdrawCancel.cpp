#include "connector/XMLParser_efWithdrawCancel.h"

CString CXMLParser_efWithdrawCancel::GetPage() const
{
    return "efWithdrawCancel.aspx";
}

CString CXMLParser_efWithdrawCancel::GetApiName() const
{
    return "efWithdrawCancel";
}
