/*
 * Reads trade services from the numbered sections of a profile file and answers look-ups by index
 * or id. Load checks each entry and keeps only the good ones, so an index into the list can differ
 * from the section's number. GetLibraryPaths later turns an entry's bare library name into the
 * full paths to try.
 */
#include "outside/ZKProxy2/TradeServiceList.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/kernel/IniFile.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/PrivateProfile.h"

namespace {

const CMULog s_log;

// Only these keys are copied from a section; GetValue answers any other key with an empty text.
const char* const s_valueKeys[] = { "InitData", "WebLoginPath", "Server", "Path", "LoginKinds", "Branches", "WebLink",
    "WebTrade", "ActReports", "Sources", "PriceFormats", "Footers", "ViewSettings",
    "CreditSetting", "PriceSetting", "OffSets", "PwdChangePolicy", "TradeExe", "Markets", "Currencies", "Exchanges",
    "ExtraConfig", "BrokerInfo", "Actions", "PwdRule", "Notices", "TradeDefault", "ReportPoll", "ReportStatus", "CAFile" };

CString ReadText(const CIniFile& ini, LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszDefault)
{
    CString value;
    if (!ini.GetString(lpszSection, lpszKey, value))
        value = lpszDefault;
    value.Trim();
    return value;
}

}

BOOL CZKTradeServiceList::Load(LPCTSTR lpszFile)
{
    m_services.clear();
    int nCount = static_cast<int>(GetPrivateProfileInt(ZK_TSLIST_SECTION, "Count", 0, lpszFile));
    // The file once for all its entries' values, not once a value.
    CIniFile ini;
    ini.Load(ZulProfileFilePath(lpszFile));
    // Sections TS0 to TS63 at most are read: a Count of 100 stops after 64, and a negative one
    // reads nothing. A gap in the numbering reads as an empty id and is skipped.
    for (int i = 0; i < nCount && i < 64; ++i) {
        CString section;
        section.Format("TS%d", i);
        CZKTradeService service;
        service.m_strTSID = ReadText(ini, section, "ID", "");
        service.m_strName = ReadText(ini, section, "Name", service.m_strTSID);
        service.m_strLibrary = ReadText(ini, section, "Library", ZK_DEFAULT_CONNECTOR);
        // An id must be shorter than ZKP_TSID_SIZE, which leaves room for a terminator. Find sees
        // only the entries already accepted, so the first of two equal ids wins, and an entry
        // dropped for its library name does not reserve its id.
        if (service.m_strTSID.IsEmpty() || service.m_strTSID.GetLength() >= ZKP_TSID_SIZE
            || Find(service.m_strTSID) >= 0) {
            s_log(MULOG_LEVEL_ERROR).Write("CZKTradeServiceList::Load() bad service id in %s", section);
            continue;
        }
        for (const char* pszKey : s_valueKeys) {
            CString value = ReadText(ini, section, pszKey, "");
            // Blank values are not stored, so GetValue answers the same for a blank key as for an
            // absent one.
            if (!value.IsEmpty())
                service.m_values[CString(pszKey)] = value;
        }
        if (!IsBareLibraryName(service.m_strLibrary)) {
            s_log(MULOG_LEVEL_ERROR).Write("CZKTradeServiceList::Load() %s names no bare library", section);
            continue;
        }
        m_services.push_back(service);
    }
    return TRUE;
}

CString CZKTradeService::GetValue(LPCTSTR lpszKey) const
{
    auto it = m_values.find(CString(lpszKey));
    return it == m_values.end() ? CString() : it->second;
}

std::vector<CString> CZKTradeService::GetLibraryPaths() const
{
    std::string folder = ZulProgramFolder();
    std::vector<CString> paths { CString((folder + "/").c_str()) + m_strLibrary };
    // With the program in /opt/app/bin, the candidates are /opt/app/bin/ and then /opt/app/lib/,
    // each followed by the library name. A folder without a slash gives just the first.
    size_t parent = folder.rfind('/');
    if (parent != std::string::npos)
        paths.push_back(CString((folder.substr(0, parent) + "/lib/").c_str()) + m_strLibrary);
    return paths;
}

const CZKTradeService* CZKTradeServiceList::Get(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return NULL;
    // The pointer holds until the next Load, which clears the vector.
    return &m_services[nIndex];
}

int CZKTradeServiceList::Find(LPCTSTR lpszTSID) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_services[i].m_strTSID == lpszTSID)
            return i;
    }
    return -1;
}

// Only libraries beside the program load: a list file must not be able to
// run code from anywhere else.
BOOL CZKTradeServiceList::IsBareLibraryName(const CString& strLibrary)
{
    // Any double dot is refused, even inside a name such as a..so, and the colon rules out drive
    // prefixes.
    return !strLibrary.IsEmpty() && strLibrary.FindOneOf("/\\:") < 0 && strLibrary.Find("..") < 0;
}
