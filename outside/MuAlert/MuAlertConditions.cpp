#include "outside/MuAlert/MuAlertConditions.h"

#include "outside/muUtil/XmlDoc.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/ProfileWriteLock.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

namespace {
const char kRoot[] = "AlertList";
const char kItem[] = "Alert";
}

CString MuAlertListPath(LPCTSTR lpszDataFolder)
{
    CString strFolder(lpszDataFolder);
    strFolder.TrimRight('\\');
    return strFolder + "\\AlertList.xml";
}

namespace {

std::string ListPath(LPCTSTR lpszDataFolder)
{
    return ZulNativePath(MuAlertListPath(lpszDataFolder));
}

BOOL ReadList(const std::string& strPath, std::vector<CMuAlertCondition>& conditions)
{
    conditions.clear();
    std::error_code ec;
    if (!std::filesystem::exists(strPath, ec))
        return TRUE;
    pugi::xml_document doc;
    if (!doc.load_file(strPath.c_str()))
        return FALSE;
    for (pugi::xml_node item : doc.child(kRoot).children(kItem)) {
        CMuAlertCondition condition;
        condition.strSymbol = item.attribute("Symbol").as_string();
        condition.nKind = item.attribute("Kind").as_int() == MUALERT_BELOW ? MUALERT_BELOW : MUALERT_ABOVE;
        condition.dPrice = item.attribute("Price").as_double();
        condition.bFired = item.attribute("Fired").as_bool() ? TRUE : FALSE;
        if (!condition.strSymbol.IsEmpty())
            conditions.push_back(condition);
    }
    return TRUE;
}

BOOL WriteList(const std::string& strPath, const std::vector<CMuAlertCondition>& conditions)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kRoot);
    for (const CMuAlertCondition& condition : conditions) {
        pugi::xml_node item = root.append_child(kItem);
        item.append_attribute("Symbol") = condition.strSymbol.GetString();
        item.append_attribute("Kind") = condition.nKind;
        item.append_attribute("Price") = condition.dPrice;
        if (condition.bFired)
            item.append_attribute("Fired") = 1;
    }
    return XmlSaveAtomically(doc, strPath);
}

} // namespace

BOOL LoadAlertConditions(LPCTSTR lpszDataFolder, std::vector<CMuAlertCondition>& conditions)
{
    return ReadList(ListPath(lpszDataFolder), conditions);
}

BOOL SaveAlertConditions(LPCTSTR lpszDataFolder, const std::vector<CMuAlertCondition>& conditions)
{
    const std::string strPath = ListPath(lpszDataFolder);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(strPath).parent_path(), ec);
    CProfileWriteLock lock(strPath);
    return WriteList(strPath, conditions);
}

std::vector<CMuAlertCondition> FireAlertConditions(LPCTSTR lpszDataFolder, std::vector<CMuAlertCondition>& conditions,
    const std::function<BOOL(const CMuAlertCondition&)>& isMet)
{
    const std::string strPath = ListPath(lpszDataFolder);
    CProfileWriteLock lock(strPath);
    std::vector<CMuAlertCondition> saved;
    if (ReadList(strPath, saved))
        conditions = std::move(saved);
    std::vector<CMuAlertCondition> fired;
    for (CMuAlertCondition& condition : conditions) {
        if (!condition.bFired && isMet(condition)) {
            condition.bFired = TRUE;
            fired.push_back(condition);
        }
    }
    if (!fired.empty())
        WriteList(strPath, conditions);
    return fired;
}

CString FormatAlertCondition(const CMuAlertCondition& condition)
{
    CString strText;
    strText.Format("%s %s %g", condition.strSymbol.GetString(), condition.nKind == MUALERT_BELOW ? "<" : ">",
        condition.dPrice);
    return strText;
}

BOOL IsAlertConditionMet(const CMuAlertCondition& condition, int nPrice, int nDecimals)
{
    if (nPrice <= 0 || nDecimals < 0 || nDecimals > 9 || !(condition.dPrice > 0))
        return FALSE;
    const double dTarget = std::round(condition.dPrice * std::pow(10.0, nDecimals));
    return condition.nKind == MUALERT_BELOW ? nPrice < dTarget : nPrice > dTarget;
}

BOOL IsAlertSymbolOf(const CMuAlertCondition& condition, LPCTSTR lpszCode)
{
    if (lpszCode == NULL || *lpszCode == '\0' || condition.strSymbol.IsEmpty())
        return FALSE;
    CString strCode(lpszCode);
    if (condition.strSymbol.CompareNoCase(strCode) == 0)
        return TRUE;
    const int nDot = strCode.Find('.');
    return nDot > 0 && condition.strSymbol.CompareNoCase(strCode.Left(nDot)) == 0;
}
