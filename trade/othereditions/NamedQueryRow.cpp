#include "trade/othereditions/NamedQueryRow.h"

#include "trade/viewbase/MutBaseRecItem.h"

#include <pugixml.hpp>

#include <cstdlib>

BOOL ReadNamedQueryRows(const CString& strAnswer, const char* const* ppNames, size_t nNames, std::vector<NamedQueryRow>& rows)
{
    rows.clear();
    pugi::xml_document document;
    if (strAnswer.IsEmpty() || !document.load_string(strAnswer.GetString()))
        return FALSE;
    for (pugi::xpath_node found : document.select_nodes("//Row")) {
        NamedQueryRow fields;
        for (size_t i = 0; i < nNames; ++i)
            fields.push_back(CString(found.node().attribute(ppNames[i]).as_string()));
        rows.push_back(std::move(fields));
    }
    return TRUE;
}

double NamedQueryNumber(const CString& strText)
{
    return strText.IsEmpty() ? 0 : std::atof(strText.GetString());
}

CXTPReportRecordItem* NamedQueryDateCell(const CString& strDate)
{
    const int nDate = std::atoi(strDate.GetString());
    const int nMonth = nDate / 100 % 100;
    const int nDay = nDate % 100;
    if (nDate < 19000101 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31)
        return NamedQueryTextCell(CString());
    auto* pDate = new CMutBaseRecItemDateTime(COleDateTime(nDate / 10000, nMonth, nDay, 0, 0, 0));
    pDate->SetFormatString("%Y/%m/%d");
    return pDate;
}

CMutBaseRecItem* NamedQueryTextCell(const CString& strText)
{
    auto* pItem = new CMutBaseRecItem;
    pItem->SetCaption(strText);
    return pItem;
}
