#include "connector/XMLParser_efEquity.h"

CString CXMLParser_efEquity::GetPage() const
{
    return "efEquity.aspx";
}
