/*
 * Reads the store's address, key and URL templates from one XML file in a single pass during
 * construction. Each CStrategyStoreConfig getter builds a temporary reader and returns a copy of
 * one value, so nothing is cached and a changed file shows at the next call.
 */
#include "panes/signal/StrategyStoreURLFile.h"

#include "base/AppPaths.h"

#include <pugixml.hpp>

#include <fstream>
#include <iterator>
#include <string>

CStrategyStoreURLFile::CStrategyStoreURLFile()
{
    CAppPaths* pPaths = GetAppPaths();
    Read(pPaths != NULL ? pPaths->GetRootFolder() : CString());
}

CStrategyStoreURLFile::CStrategyStoreURLFile(const CString& strFolder)
{
    Read(strFolder);
}

void CStrategyStoreURLFile::Read(const CString& strFolder)
{
    // Each early return leaves all three texts empty, which is how a missing folder, file or valid
    // document shows to the caller.
    if (strFolder.IsEmpty())
        return;
    CString strPath;
    strPath.Format("%s/%s", static_cast<LPCTSTR>(strFolder), "StrategyStoreURL.xml");
    std::ifstream file(strPath.GetString(), std::ios::binary);
    if (!file)
        return;
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    pugi::xml_document document;
    if (!document.load_buffer(content.data(), content.size()))
        return;
    const pugi::xml_node result = document.child("Result");
    // A missing element or attribute gives an empty text for that value alone; the other two are
    // still read.
    m_strStoreURL = result.child("StrategyStore").attribute("val").as_string("");
    m_strStoreKey = result.child("StrategyStoreKey").attribute("val").as_string("");
    m_strURLList = result.child("StrategyStoreURL").attribute("val").as_string("");
}

CString CStrategyStoreURLFile::GetURLList()
{
    // The parser has already undone one level of escaping, so a separator arrives as "&amp;" and
    // "a=1&amp;b=2" becomes "a=1&b=2".
    m_strURLList.Replace("amp;", "");
    return m_strURLList;
}

CStrategyStoreConfig& CStrategyStoreConfig::Instance()
{
    static CStrategyStoreConfig s_config;
    return s_config;
}

CString CStrategyStoreConfig::GetStoreURL() const
{
    return CStrategyStoreURLFile().GetStoreURL();
}

CString CStrategyStoreConfig::GetStoreKey() const
{
    return CStrategyStoreURLFile().GetStoreKey();
}

CString CStrategyStoreConfig::GetURLList() const
{
    return CStrategyStoreURLFile().GetURLList();
}
