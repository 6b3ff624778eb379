#include "connector/XMLParser_OrderUnderwriting.h"

CString CXMLParser_OrderUnderwriting::GetPage() const
{
    return "eOrderUnderwriting.aspx";
}

CString CXMLParser_OrderUnderwriting::GetApiName() const
{
    return "eOrderUnderwriting";
}
