#include "base/BrowserUtil.h"

#include "base/TextUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/muCommon/muCommon.h"
#include "platform/kit.h"
#include "platform/kernel/CommandLine.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <mutex>
#include <utility>
#include <sys/socket.h>

namespace {
const CMULog s_log;

std::mutex s_launcherMutex;
// The desktop answers a query for its browser at once; a stuck one is none.
const DWORD kQueryWaitMs = 3000;
const UINT kMsgNoBrowser = 39998;
BrowserLauncher s_launcher;

CString CommandLineOf(const std::vector<std::string>& argv)
{
    CString strCommand;
    for (const std::string& arg : argv) {
        if (!strCommand.IsEmpty())
            strCommand += ' ';
        strCommand += ZulQuoteArgument(arg);
    }
    return strCommand;
}

// Starts the program; with a wait, TRUE only when it ended within it.
BOOL LaunchProgram(const std::vector<std::string>& argv, BOOL bWait, DWORD dwWaitMs)
{
    CString strCommand = CommandLineOf(argv);
    STARTUPINFO si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcess(NULL, strCommand.GetBuffer(), NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return FALSE;
    const BOOL bEnded = !bWait || ::WaitForSingleObject(pi.hProcess, dwWaitMs) == WAIT_OBJECT_0;
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return bEnded;
}

// What the program writes to its standard output before it ends; empty when
// it cannot start or does not end within the wait.
CString ProgramOutput(const std::vector<std::string>& argv, DWORD dwWaitMs)
{
    CString strCommand = CommandLineOf(argv);
    HANDLE hRead = NULL;
    HANDLE hWrite = NULL;
    if (!::CreatePipe(&hRead, &hWrite, NULL, 0))
        return CString();
    STARTUPINFO si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hWrite;
    PROCESS_INFORMATION pi = {};
    const BOOL bStarted = ::CreateProcess(NULL, strCommand.GetBuffer(), NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi);
    ::CloseHandle(hWrite);
    CString strOutput;
    if (bStarted) {
        if (::WaitForSingleObject(pi.hProcess, dwWaitMs) == WAIT_OBJECT_0) {
            char buffer[512];
            DWORD dwRead = 0;
            while (::ReadFile(hRead, buffer, sizeof(buffer), &dwRead, NULL) && dwRead > 0)
                strOutput += CString(buffer, static_cast<int>(dwRead));
        }
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    }
    ::CloseHandle(hRead);
    return strOutput;
}
} // namespace

BOOL StartProgramDirect(const std::vector<std::string>& argv)
{
    return LaunchProgram(argv, FALSE, 0);
}

BOOL RunProgramDirect(const std::vector<std::string>& argv, DWORD dwWaitMs)
{
    return LaunchProgram(argv, TRUE, dwWaitMs);
}

namespace {

CString SchemeOf(const CString& strUrl)
{
    int nColon = strUrl.Find(':');
    if (nColon <= 0)
        return CString();
    CString strScheme = strUrl.Left(nColon);
    for (int i = 0; i < strScheme.GetLength(); ++i) {
        unsigned char c = static_cast<unsigned char>(strScheme[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return CString();
    }
    strScheme.MakeLower();
    return strScheme;
}

BOOL HasControlOrBlank(const CString& strText)
{
    for (int i = 0; i < strText.GetLength(); ++i)
        if (static_cast<unsigned char>(strText[i]) <= ' ' || strText[i] == 0x7f)
            return TRUE;
    return FALSE;
}

// The page an address names, without its query and fragment: what those
// carry (an identity, a session code) is for the page, not for the screen.
CString PageOfAddress(const CString& strUrl)
{
    const int nEnd = strUrl.FindOneOf("?#");
    return nEnd >= 0 ? strUrl.Left(nEnd) : strUrl;
}

CString ErrorText(UINT nID, LPCTSTR lpszFallback)
{
    CString strText = LoadResString(nID);
    return strText.IsEmpty() ? CString(lpszFallback) : strText;
}
}

void SetBrowserLauncher(BrowserLauncher launcher)
{
    std::lock_guard<std::mutex> lock(s_launcherMutex);
    s_launcher = std::move(launcher);
}

BOOL OpenUrlInDefaultBrowser(LPCTSTR lpszUrl)
{
    CString strUrl = lpszUrl != NULL ? lpszUrl : "";
    CString strScheme = SchemeOf(strUrl);
    if (!IsValidUrl(strUrl) || (strScheme != "http" && strScheme != "https" && strScheme != "file")) {
        s_log(MULOG_LEVEL_ERROR).Write("OpenUrlInDefaultBrowser() - refused an address that is not http, https or file");
        return TRUE;
    }
    BrowserLauncher launcher;
    {
        std::lock_guard<std::mutex> lock(s_launcherMutex);
        launcher = s_launcher;
    }
    // xdg-open without a browser for web addresses fails out of sight: the
    // user is told instead. A launcher of the caller's own chooses for itself.
    if (!launcher && strScheme != "file" && !HasDesktopBrowser()) {
        muShowMessage(NULL, kMsgNoBrowser, MB_OK | MB_ICONWARNING, static_cast<LPCTSTR>(PageOfAddress(strUrl)));
        return TRUE;
    }
    std::vector<std::string> argv = {"xdg-open", strUrl.GetString()};
    if (!(launcher ? launcher(argv) : StartProgramDirect(argv)))
        s_log(MULOG_LEVEL_ERROR).Write("OpenUrlInDefaultBrowser() - xdg-open could not be started");
    return TRUE;
}

// The desktop's choice for web addresses, as xdg-open would find it; a
// BROWSER list in the environment is xdg-open's other way to one.
BOOL HasDesktopBrowser()
{
    const char* pszBrowser = std::getenv("BROWSER");
    if (pszBrowser != NULL && *pszBrowser != '\0')
        return TRUE;
    CString strHandler = ProgramOutput({"xdg-mime", "query", "default", "x-scheme-handler/https"}, kQueryWaitMs);
    return !strHandler.Trim().IsEmpty();
}

BOOL OpenUrlInChrome(LPCTSTR lpszUrl)
{
    return OpenUrlInDefaultBrowser(lpszUrl);
}

BOOL IsValidUrl(LPCTSTR lpszUrl)
{
    if (lpszUrl == NULL || *lpszUrl == '\0')
        return FALSE;
    CString strUrl = CString(lpszUrl).Left(2047);
    if (HasControlOrBlank(strUrl))
        return FALSE;
    CString strScheme = SchemeOf(strUrl);
    if (strScheme.IsEmpty())
        return FALSE;
    CString strRest = strUrl.Mid(strScheme.GetLength() + 1);
    if (strScheme == "file")
        return strRest.GetLength() > 0 && strRest != "//";
    if (strRest.Left(2) != "//")
        return FALSE;
    CString strHost = strRest.Mid(2);
    int nEnd = strHost.FindOneOf("/?#");
    if (nEnd >= 0)
        strHost = strHost.Left(nEnd);
    int nAt = strHost.ReverseFind('@');
    if (nAt >= 0)
        strHost = strHost.Mid(nAt + 1);
    return !strHost.IsEmpty() && strHost.Left(1) != ":" && strHost.GetLength() <= 256;
}

int GetMacAddressList(CStringArray& addresses, BOOL bWithDescription)
{
    CString strError;
    int nAdded = 0;
    int nSeen = 0;
    struct ifaddrs* pList = NULL;
    if (getifaddrs(&pList) != 0) {
        strError = ErrorText(62677, "The network adapter list cannot be read.");
    } else {
        for (struct ifaddrs* p = pList; p != NULL; p = p->ifa_next) {
            if (p->ifa_addr == NULL || p->ifa_addr->sa_family != AF_PACKET || (p->ifa_flags & IFF_LOOPBACK) != 0)
                continue;
            const auto* pLink = reinterpret_cast<const struct sockaddr_ll*>(p->ifa_addr);
            if (pLink->sll_halen < 6)
                continue;
            ++nSeen;
            const unsigned char* b = pLink->sll_addr;
            CString strText;
            strText.Format("%03d-%03d-%03d-%03d-%03d-%03d", b[0], b[1], b[2], b[3], b[4], b[5]);
            if (bWithDescription)
                strText += CString(": ") + p->ifa_name;
            if (strText.CompareNoCase("000-000-000-000-000-000") == 0)
                continue;
            addresses.Add(strText);
            ++nAdded;
        }
        freeifaddrs(pList);
        if (nSeen == 0)
            strError = ErrorText(62675, "No network adapter was found.");
    }
    if (nAdded == 0)
        addresses.Add(strError);
    return nAdded;
}

BOOL IsValidFileName(LPCTSTR lpszName)
{
    if (lpszName == NULL)
        return FALSE;
    CString strName = lpszName;
    if (strName.IsEmpty() || strName.GetLength() > 259)
        return FALSE;
    return strName.FindOneOf("/\\<>:\"|.") < 0;
}

int ShellFileOperation(const CString& strFrom, const CString& strTo, UINT nOperation)
{
    if (strFrom.IsEmpty() || strTo.IsEmpty())
        return 0;
    // Each list ends in two zero characters.
    std::string from(strFrom.GetString(), static_cast<size_t>(strFrom.GetLength()));
    std::string to(strTo.GetString(), static_cast<size_t>(strTo.GetLength()));
    from.append(2, '\0');
    to.append(2, '\0');
    SHFILEOPSTRUCT op = {};
    op.wFunc = nOperation;
    op.pFrom = from.c_str();
    op.pTo = to.c_str();
    op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR;
    return ::SHFileOperation(&op);
}

CString ReadFileToString(CFile* pFile)
{
    CString strText;
    if (pFile == NULL)
        return strText;
    try {
        ULONGLONG nLength = pFile->GetLength();
        ULONGLONG nPosition = pFile->GetPosition();
        if (nLength <= nPosition)
            return strText;
        char szChunk[4096];
        UINT nRead = 0;
        while ((nRead = pFile->Read(szChunk, sizeof(szChunk))) > 0)
            strText.Append(szChunk, static_cast<int>(nRead));
    } catch (CFileException* pError) {
        pError->Delete();
    }
    return strText;
}

BOOL GetUserProfileDword(const CString& strEntry, DWORD* pValue, const CString& strSection)
{
    CXTRegistryManager registry(HKEY_CURRENT_USER);
    return registry.GetProfileDword(strSection, strEntry, pValue);
}

BOOL WriteUserProfileDword(const CString& strEntry, DWORD dwValue, const CString& strSection)
{
    CXTRegistryManager registry(HKEY_CURRENT_USER);
    return registry.WriteProfileDword(strSection, strEntry, &dwValue);
}

int GetWindowsVersionKind()
{
    return 2;
}

BOOL StartsWithNoCase(LPCTSTR lpszPrefix, LPCTSTR lpszText)
{
    if (lpszPrefix == NULL || lpszText == NULL)
        return FALSE;
    return strncasecmp(lpszText, lpszPrefix, strlen(lpszPrefix)) == 0;
}
