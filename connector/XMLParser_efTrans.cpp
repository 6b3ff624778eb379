#include "connector/XMLParser_efTrans.h"

CString CXMLParser_efTrans::GetPage() const
{
    return "efTrans.aspx";
}
