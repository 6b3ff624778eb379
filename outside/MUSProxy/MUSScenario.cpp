/*
 * Plays a timed sequence of server offers after a login. MUSScenarioStart arms a one-shot timer;
 * its callback offers the message, rearms itself for the configuration file and then stops. Each
 * step builds its entries, hands the list to MUSSimSetUpdateItems and only then posts the
 * notification. The timer id and step are plain statics without a lock, so start, stop and
 * callback belong on one thread.
 */
#include "outside/MUSProxy/MUSScenario.h"

#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/MUSProxy/MUSSim.h"
#include "platform/core/Time.h"
#include "platform/kernel/AppPaths.h"
#include "platform/user/Timers.h"

#include <nettle/sha2.h>
#include <pugixml.hpp>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {
const CMULog s_log;
const UINT kMessageDelayMs = 15000;
const UINT kConfigDelayMs = 10 * 60 * 1000;
const long kUtc8Seconds = 8 * 3600;
const char kConfigName[] = "LoginNotice.txt";
const char kConfigTitle[] = "Config\\LoginNotice.txt";
const char kMessagePage[] = "SysMsg.html";
// The shipped program's application id, the name its offers go by.
const char kProgramName[] = "ZULKOR";
const char kPackageName[] = "ZulUpdate.pkg";
const char kPackageVersion[] = "9.9.9";
const char kPackageLang[] = "TW";

// Zero means that no timer is pending.
UINT_PTR s_nTimer = 0;
// The offer due at the next tick: 0 the message, otherwise the configuration file.
int s_nStep = 0;

// "http://host:port" of the test brokerage, from the trade service's settings.
std::string BrokerBase()
{
    const std::string path = ZulFindInstallFile("Config\\SimBroker.xml");
    pugi::xml_document doc;
    if (path.empty() || !doc.load_file(path.c_str()))
        return std::string();
    std::string server = doc.child("TSInitData").child("StockServer").text().as_string();
    const size_t nScheme = server.find("://");
    if (nScheme == std::string::npos)
        return std::string();
    // Searching starts past "://", so the scheme's own slashes are not taken for the start of the
    // path. An address without a scheme gives an empty base.
    const size_t nPath = server.find('/', nScheme + 3);
    return nPath == std::string::npos ? server : server.substr(0, nPath);
}

std::string Sha256Hex(const std::string& bytes)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    std::string hex;
    // Two digits and the terminator; the padding keeps a byte of 10 as "0a", so the 32-byte digest
    // always gives 64 characters.
    char two[3];
    for (uint8_t b : digest) {
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

CString Utc8Text(time_t t, const char* pszFormat)
{
    // Shifts the time by eight hours and formats it as GMT, so the machine's own time zone plays
    // no part: time 0 reads as 08:00 on 1 January 1970.
    return CTime(t + kUtc8Seconds).FormatGmt(pszFormat);
}

void PostMessageItem()
{
    const std::string base = BrokerBase();
    DWORD dwSeq = 0;
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        // One above the last confirmed number, so the message counts as new: after a confirmed 4
        // the time field ends in ",5".
        dwSeq = session.m_dwConfirmedSeq + 1;
    }
    CUpEntry entry;
    entry.m_strTitle = "模擬市場公告：今晚二十二時起系統維護一小時";
    entry.m_strTime.Format("%s,%lu", (LPCTSTR)Utc8Text(CTime::GetCurrentTime().GetTime(), "%Y%m%d%H%M%S"),
        static_cast<unsigned long>(dwSeq));
    // Without a brokerage address the message is still offered, just with no page.
    entry.m_strAddress = base.empty() ? CString() : CString((base + "/files/" + kMessagePage).c_str());
    std::vector<CUpItem> items {CUpItem {"SysMsgUpdate", {entry}}};
    CUpEntry package;
    if (MUSScenarioPackageEntry(package))
        items.push_back(CUpItem {kProgramName, {package}});
    MUSSimSetUpdateItems(items);
    MUSSimPostNotify(MUS_NOTIFY_MESSAGE, NULL);
    MUSVersionCheck();
}

void PostConfigItem()
{
    CUpEntry entry;
    // The configuration file is required here: without it neither the list nor a notification goes
    // out. The package is optional.
    if (!MUSScenarioConfigEntry(entry)) {
        s_log(MULOG_LEVEL_ERROR).Write("MUSScenario: no configuration file to offer");
        return;
    }
    std::vector<CUpItem> items {CUpItem {"Config", {entry}}};
    CUpEntry package;
    if (MUSScenarioPackageEntry(package))
        items.push_back(CUpItem {kProgramName, {package}});
    MUSSimSetUpdateItems(items);
    MUSSimPostNotify(MUS_NOTIFY_CONFIG, NULL);
}

void CALLBACK OnScenarioTimer(HWND, UINT, UINT_PTR, DWORD)
{
    // Timers repeat until killed, so each tick first removes its own and clears the id, which
    // keeps MUSScenarioStop from killing a stale one.
    KillTimer(NULL, s_nTimer);
    s_nTimer = 0;
    // A logout during the wait ends the sequence, since nothing is rearmed.
    if (!MUSIsLogin())
        return;
    if (s_nStep == 0) {
        PostMessageItem();
        s_nStep = 1;
        s_nTimer = SetTimer(NULL, 0, kConfigDelayMs, OnScenarioTimer);
    } else {
        PostConfigItem();
    }
}
}

namespace {
// The served file's address with its SHA-256, and its time.
BOOL ServedFile(const char* pszName, CString& strAddress, time_t& tModified)
{
    const std::string base = BrokerBase();
    const std::string file = ZulShareFolder() + "/brokersim/files/" + pszName;
    std::ifstream in(file, std::ios::binary);
    struct stat info {};
    if (base.empty() || !in || stat(file.c_str(), &info) != 0)
        return FALSE;
    // The file is read whole and hashed again for each offer, so the digest follows the current
    // content. It travels as a URL fragment, which HTTP clients do not send to the server.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    strAddress = (base + "/files/" + pszName + "#sha256=" + Sha256Hex(bytes)).c_str();
    tModified = info.st_mtime;
    return TRUE;
}
}

BOOL MUSScenarioConfigEntry(CUpEntry& entry)
{
    time_t tModified = 0;
    if (!ServedFile(kConfigName, entry.m_strAddress, tModified))
        return FALSE;
    entry.m_strTitle = kConfigTitle;
    entry.m_strTime = Utc8Text(tModified, "%Y%m%d%H%M%S");
    // Cleared because the caller's entry may hold text from earlier use.
    entry.m_strDetail.Empty();
    return TRUE;
}

BOOL MUSScenarioPackageEntry(CUpEntry& entry)
{
    time_t tModified = 0;
    if (!ServedFile(kPackageName, entry.m_strAddress, tModified))
        return FALSE;
    // The file's own time goes unused here, as the time field carries the version.
    entry.m_strTitle = kPackageLang;
    entry.m_strTime = kPackageVersion;
    entry.m_strDetail = "模擬市場示範更新：新版使用者資訊視窗。";
    return TRUE;
}

void MUSScenarioStart(const CString& strUser)
{
    // Stopping first means that a new login cancels the previous user's sequence, even when the
    // new user gets none. Ids match without regard to case, so "msg01" starts it and "MS1" does
    // not.
    MUSScenarioStop();
    if (strUser.Left(3).CompareNoCase("MSG") != 0)
        return;
    s_nStep = 0;
    s_nTimer = SetTimer(NULL, 0, kMessageDelayMs, OnScenarioTimer);
}

void MUSScenarioStop()
{
    if (s_nTimer != 0)
        KillTimer(NULL, s_nTimer);
    s_nTimer = 0;
    s_nStep = 0;
}
