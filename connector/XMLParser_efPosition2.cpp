#include "connector/XMLParser_efPosition2.h"

#include "connector/XMLParser_efPosition.h"

CXMLParser_efPosition2::CXMLParser_efPosition2() : CXMLParser_RecordQuery(CXMLParser_efPosition::FullMap(), -1, 1) {}

CString CXMLParser_efPosition2::GetPage() const
{
    return "efPosition.aspx";
}

CString CXMLParser_efPosition2::GetApiName() const
{
    return "efPosition";
}

BOOL CXMLParser_efPosition2::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    CXMLParser_efPosition::WriteSides(builder);
    return TRUE;
}

int CXMLParser_efPosition2::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_efPosition::ComparePositions(first, second);
}
