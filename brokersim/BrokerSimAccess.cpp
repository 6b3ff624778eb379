#include "brokersim/BrokerSimAccess.h"

#include "brokersim/BrokerSimText.h"

#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"

#include <cstdlib>
#include <ctime>

namespace {

const char kNotProven[] = "E401";
// The pages asked with the account alone: one the connector asks, and those
// the query server asks for an account its own login let in.
const char* const kBarePages[] = { "eHKBankBalance.aspx", "eCredit.aspx", "eRtPosition.aspx", "eTrans.aspx",
    "efPosition.aspx", "efClosedPosition.aspx" };
const std::chrono::minutes kSession(30);

// Whether the stamp "yyyymmddhhmm", read in the market's local time as the
// connector writes it, lies within so many minutes of now.
bool IsFresh(const std::string& stamp, int nMinutes)
{
    if (stamp.size() != 12 || stamp.find_first_not_of("0123456789") != std::string::npos)
        return false;
    std::tm parts {};
    parts.tm_year = std::atoi(stamp.substr(0, 4).c_str()) - 1900;
    parts.tm_mon = std::atoi(stamp.substr(4, 2).c_str()) - 1;
    parts.tm_mday = std::atoi(stamp.substr(6, 2).c_str());
    parts.tm_hour = std::atoi(stamp.substr(8, 2).c_str());
    parts.tm_min = std::atoi(stamp.substr(10, 2).c_str());
    const time_t then = timegm(&parts) - static_cast<time_t>(SIM_LOCAL_OFFSET_MS / 1000);
    // The process's clock, which the connector stamps by: a test that fixes it fixes both.
    const time_t now = static_cast<time_t>(CProcessClock::WallMicros() / 1000000);
    const double dSeconds = std::difftime(now, then);
    return dSeconds <= nMinutes * 60.0 && dSeconds >= -nMinutes * 60.0;
}

bool IsBarePage(const std::string& page)
{
    for (const char* pszPage : kBarePages)
        if (page == pszPage)
            return true;
    return false;
}

} // namespace

std::string CBrokerSimAccess::Check(CBrokerSimRequest& request)
{
    std::vector<std::string> accounts;
    for (const std::string& account : BrokerSimSplit(request.Field("u0"), ','))
        if (!account.empty())
            accounts.push_back(account);
    request.bBound = m_bOn;
    if (!m_bOn || accounts.empty())
        return std::string();
    const bool bToken = request.HasField("t1");
    const bool bPassword = request.HasField("u4");
    if (bToken && !(request.bTokenValid && IsFresh(request.Field("t0"), kStampMinutes)))
        return kNotProven;
    if (bPassword) {
        if (request.strPasswordDigest.empty())
            return kNotProven;
        for (const std::string& account : accounts) {
            auto known = m_passwords.find(account);
            if (known != m_passwords.end() && known->second != request.strPasswordDigest)
                return kNotProven;
        }
    }
    const auto now = std::chrono::steady_clock::now();
    if (!bToken && !bPassword) {
        if (!IsBarePage(request.strPage))
            return kNotProven;
        for (const std::string& account : accounts) {
            auto proven = m_proven.find(account);
            if (proven == m_proven.end() || now - proven->second > kSession)
                return kNotProven;
        }
    }
    for (const std::string& account : accounts) {
        if (bPassword)
            m_passwords.emplace(account, request.strPasswordDigest);
        m_proven[account] = now;
    }
    request.proven = accounts;
    return std::string();
}

std::string CBrokerSimAccess::StampAt(time_t at)
{
    const time_t local = at + static_cast<time_t>(SIM_LOCAL_OFFSET_MS / 1000);
    std::tm parts {};
    gmtime_r(&local, &parts);
    char text[16];
    std::strftime(text, sizeof(text), "%Y%m%d%H%M", &parts);
    return text;
}
