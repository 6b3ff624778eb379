#include "connector/XMLParser_eHKWithdrawCancel.h"

CString CXMLParser_eHKWithdrawCancel::GetPage() const
{
    return "eHKWithdrawCancel.aspx";
}
