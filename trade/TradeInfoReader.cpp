#include "trade/TradeInfoReader.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muUtil/XMLHelper.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <ctime>

namespace {

BOOL ReadRows(LPCTSTR lpszXml, const INFO_FIELD* pFields, CPtrArray& rows, const CString& strPath)
{
    pugi::xml_document doc;
    if (pFields == NULL || !CXMLHelper::ParseXML(lpszXml, doc))
        return FALSE;
    const pugi::xml_node data = doc.select_node(static_cast<LPCTSTR>(strPath)).node();
    if (!data)
        return FALSE;
    for (const pugi::xml_node row : data.children()) {
        if (row.type() == pugi::node_element)
            ReadInfoRow(row, pFields, rows);
    }
    return TRUE;
}

} // namespace

BOOL ReadInfoData(LPCTSTR lpszXml, const INFO_FIELD* pFields, CPtrArray& rows)
{
    return ReadRows(lpszXml, pFields, rows, "/Info/Data");
}

BOOL ReadInfoDataSection(LPCTSTR lpszXml, const INFO_FIELD* pFields, CPtrArray& rows, LPCTSTR lpszSection)
{
    if (lpszSection == NULL || *lpszSection == '\0')
        return FALSE;
    CString strPath;
    strPath.Format("/Info/Data/%s", lpszSection);
    try {
        return ReadRows(lpszXml, pFields, rows, strPath);
    } catch (const pugi::xpath_exception&) {
        return FALSE;
    }
}

BOOL ReadInfoRow(const pugi::xml_node& row, const INFO_FIELD* pFields, CPtrArray& rows)
{
    if (!row || pFields == NULL)
        return FALSE;
    auto* pRow = new CStringArray;
    for (const INFO_FIELD* pField = pFields; pField->szName[0] != '\0'; ++pField) {
        if (pField->bEnabled == 0)
            continue;
        const pugi::xml_attribute attr = row.attribute(pField->szName);
        pRow->Add(attr ? attr.value() : "");
    }
    rows.Add(pRow);
    return TRUE;
}

int InfoMarketNo(const CString& strText)
{
    if (strText.IsEmpty())
        return 0;
    const int nValue = std::atoi(strText);
    switch (nValue) {
    case 0:
    case 1:
    case 2:
        return nValue;
    case 5:
        return 9;
    case 7:
        return 11;
    default:
        return 999;
    }
}

int InfoSmallCode(const CString& strText)
{
    const int nValue = std::atoi(strText);
    return nValue >= 1 && nValue <= 16 ? nValue : 0;
}

char InfoSide(const CString& strText)
{
    if (strText == "B")
        return 'B';
    return strText == "S" ? 'S' : 'N';
}

BOOL InfoIsValidDate(int nDate)
{
    if (nDate <= 0)
        return FALSE;
    std::tm day {};
    day.tm_year = nDate / 10000 - 1900;
    day.tm_mon = nDate / 100 % 100 - 1;
    day.tm_mday = nDate % 100;
    day.tm_isdst = -1;
    return std::mktime(&day) > 0;
}

CString InfoSymbolID(const CString& strCode, int nMarketNo)
{
    int nKind = -1;
    if (nMarketNo >= 0 && nMarketNo <= 4)
        nKind = 1;
    else if (nMarketNo == 9)
        nKind = 2;
    else if ((nMarketNo >= 5 && nMarketNo <= 8) || nMarketNo == 10)
        nKind = 3;
    char szID[64] = {};
    return ZNGetKWID(nKind, strCode, szID, sizeof szID) ? CString(szID) : strCode;
}
