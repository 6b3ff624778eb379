#include "connector/XMLParser_CancelUnderwriting.h"

CString CXMLParser_CancelUnderwriting::GetPage() const
{
    return "eCancelUnderwriting.aspx";
}

CString CXMLParser_CancelUnderwriting::GetApiName() const
{
    return "eCancelUnderwriting";
}
