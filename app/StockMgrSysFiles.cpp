// The user's system-file store: the container files made from the template,
// the one migration of the old container into the database, and the start-up
// rule that resets chosen system files once per rule version.
#include "base/AppPaths.h"
#include "quotedata/StockMgr.h"

#include "base/BrowserUtil.h"
#include "app/muApp.h"
#include "outside/XmlKit3/XmlDocument.h"
#include "outside/muRcFile/muRcFile.h"
#include "platform/kernel/AppPaths.h"

#include <cstdlib>
#include <vector>

namespace {

const char kTemplate[] = "muCommon.dll";
const char kTitleContainer[] = "muSysTitle.dll";
const char kContainer[] = "muSysFile.dll";
const char kRetiredContainer[] = "OldmuSysFile.dll";
const char kInitRuleFile[] = "InitRule.xml";
const int kRuleVersion = 1;

// The system files each rule version resets, by version.
const std::vector<std::vector<int>>& RuleTable()
{
    static const std::vector<std::vector<int>> table = {{}, {2240, 2241, 2242, 2243}};
    return table;
}

BOOL FileExists(const CString& strPath)
{
    CFileFind finder;
    return finder.FindFile(strPath);
}

void ResetSystemFiles(const std::vector<int>& ids)
{
    CStringArray names;
    for (int nID : ids) {
        CString strName;
        if (muRcMapIDToFileName(nID, strName) && !strName.IsEmpty())
            names.Add(strName);
    }
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        muRcDoResetSysFileByName(names[i]);
}

}

CString CStockMgr::JoinPath(CString strFolder, CString strName)
{
    char szPath[MAX_PATH] = {};
    strncpy(szPath, strFolder, MAX_PATH - 1);
    if (!PathAppend(szPath, strName))
        return strFolder;
    return szPath;
}

BOOL CStockMgr::HasInitRuleFile()
{
    return FileExists(JoinPath(GetAppPaths()->GetDataFolder(), kInitRuleFile));
}

void CStockMgr::PrepareSysFileStore()
{
    CAppPaths* pPaths = GetAppPaths();
    const CString strData = pPaths->GetDataFolder();
    CString strTemplate = JoinPath(pPaths->GetRootFolder(), kTemplate);
    // A root without its own template uses the one the install ships.
    if (!FileExists(strTemplate)) {
        const CString strShipped = ZulFindInstallFileWindows(kTemplate);
        if (!strShipped.IsEmpty())
            strTemplate = strShipped;
    }
    const CString strContainer = JoinPath(strData, kContainer);
    const CString strRetired = JoinPath(strData, kRetiredContainer);
    if (!FileExists(JoinPath(strData, kTitleContainer)))
        ShellFileOperation(strTemplate, JoinPath(strData, kTitleContainer), FO_COPY);
    CmuApp* pApp = GetMuApp();
    CString strDatabase;
    strDatabase.Format(MURC_DB_FORMAT, MURC_DB_PREFIX, pApp != NULL ? (LPCTSTR)pApp->GetLangCode() : "TW");
    if (!FileExists(JoinPath(strData, strDatabase))) {
        if (!FileExists(strContainer)) {
            if (FileExists(strRetired)) {
                try {
                    CFile::Rename(strRetired, strContainer);
                } catch (CFileException* e) {
                    e->Delete();
                }
            } else {
                ShellFileOperation(strTemplate, strContainer, FO_COPY);
            }
        }
        if (FileExists(strContainer))
            muCopyDllInfoToDB();
    }
    if (FileExists(strContainer)) {
        try {
            CFile::Rename(strContainer, strRetired);
        } catch (CFileException* e) {
            e->Delete();
        }
    }
}

void CStockMgr::ApplyInitRule()
{
    const CString strPath = JoinPath(GetAppPaths()->GetDataFolder(), kInitRuleFile);
    if (FileExists(strPath)) {
        PugiXmlKit::CXmlDocument doc;
        if (doc.LoadFile(strPath) != 0)
            return;
        const int nValue = atoi(doc.SelectSingleNode("/Setting/InitRule").Attribute("value").Value());
        if (nValue >= kRuleVersion)
            return;
        const auto& table = RuleTable();
        for (int nVersion = static_cast<int>(table.size()) - 1; nVersion >= 0; --nVersion)
            if (nValue < nVersion)
                ResetSystemFiles(table[static_cast<size_t>(nVersion)]);
    } else {
        ResetSystemFiles(RuleTable()[kRuleVersion]);
    }
    PugiXmlKit::CXmlDocument doc;
    doc.AppendDeclaration("1.0");
    PugiXmlKit::CXmlNode rule = doc.AppendChild("Setting").AppendChild("InitRule");
    rule.AppendAttribute("ver").SetValue("1.0");
    rule.AppendAttribute("value").SetValue(kRuleVersion);
    doc.SaveFile(strPath, "  ", pugi::format_indent);
}
