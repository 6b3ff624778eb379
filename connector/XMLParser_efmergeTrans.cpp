#include "connector/XMLParser_efmergeTrans.h"

CString CXMLParser_efmergeTrans::GetPage() const
{
    return "efmergeTrans.aspx";
}
