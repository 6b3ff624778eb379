#include "platform/kernel/InternetCookies.h"

#include "platform/core/Clock.h"
#include "platform/kernel/Error.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Cookie {
    std::string name;
    std::string value;
    std::string domain;
    std::string path;
    bool hostOnly = true;
    bool secure = false;
    // Seconds since 1970, for a cookie with a date.
    std::optional<LONGLONG> expires;
    unsigned long long order = 0;
};

struct Store {
    std::mutex lock;
    std::vector<Cookie> cookies;
    unsigned long long nextOrder = 1;
};

Store& TheStore()
{
    static Store store;
    return store;
}

struct Address {
    std::string scheme;
    std::string host;
    std::string path;
};

std::string Lower(std::string text)
{
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

std::string TrimSpaces(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<Address> ParseAddress(LPCTSTR lpszUrl)
{
    if (lpszUrl == nullptr)
        return std::nullopt;
    std::string url = lpszUrl;
    size_t sep = url.find("://");
    if (sep == std::string::npos || sep == 0)
        return std::nullopt;
    Address address;
    address.scheme = Lower(url.substr(0, sep));
    size_t start = sep + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t at = authority.rfind('@');
    if (at != std::string::npos)
        authority = authority.substr(at + 1);
    size_t colon = authority.find(':');
    address.host = Lower(authority.substr(0, colon));
    if (address.host.empty())
        return std::nullopt;
    if (end != std::string::npos && url[end] == '/') {
        size_t stop = url.find_first_of("?#", end);
        address.path = url.substr(end, stop == std::string::npos ? std::string::npos : stop - end);
    } else {
        address.path.assign(1, '/');
    }
    return address;
}

// The folder of the address's path, as a cookie without a path attribute gets it.
std::string DefaultPath(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (path.empty() || path[0] != '/' || slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool DomainMatches(const std::string& host, const std::string& domain)
{
    if (host == domain)
        return true;
    return host.size() > domain.size() && host.compare(host.size() - domain.size(), domain.size(), domain) == 0
        && host[host.size() - domain.size() - 1] == '.';
}

bool PathMatches(const std::string& requestPath, const std::string& cookiePath)
{
    if (requestPath == cookiePath)
        return true;
    if (requestPath.compare(0, cookiePath.size(), cookiePath) != 0)
        return false;
    return cookiePath.back() == '/' || requestPath[cookiePath.size()] == '/';
}

bool IsDelimiter(unsigned char ch)
{
    return ch == 0x09 || (ch >= 0x20 && ch <= 0x2F) || (ch >= 0x3B && ch <= 0x40) || (ch >= 0x5B && ch <= 0x60)
        || (ch >= 0x7B && ch <= 0x7E);
}

bool AllDigits(const std::string& text, size_t minimum, size_t maximum)
{
    if (text.size() < minimum || text.size() > maximum)
        return false;
    return std::all_of(text.begin(), text.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

LONGLONG DaysFromCivil(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<LONGLONG>(era) * 146097 + dayOfEra - 719468;
}

// The cookie date of the web's cookie rules: tokens of time, day, month and
// year in any order, so every form servers send ("Wed, 09 Jun 2021 10:18:14
// GMT", "Wednesday, 09-Jun-21 10:18:14 GMT") reads. Seconds since 1970.
std::optional<LONGLONG> ParseCookieDate(const std::string& text)
{
    static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct",
        "nov", "dec"};
    std::optional<int> hour, minute, second, day, month, year;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && IsDelimiter(static_cast<unsigned char>(text[pos])))
            ++pos;
        size_t end = pos;
        while (end < text.size() && !IsDelimiter(static_cast<unsigned char>(text[end])))
            ++end;
        std::string token = text.substr(pos, end - pos);
        pos = end;
        if (token.empty())
            continue;
        if (!hour) {
            size_t c1 = token.find(':');
            size_t c2 = c1 == std::string::npos ? std::string::npos : token.find(':', c1 + 1);
            if (c2 != std::string::npos) {
                std::string h = token.substr(0, c1), m = token.substr(c1 + 1, c2 - c1 - 1), s = token.substr(c2 + 1);
                if (AllDigits(h, 1, 2) && AllDigits(m, 1, 2) && AllDigits(s, 1, 2)) {
                    hour = std::atoi(h.c_str());
                    minute = std::atoi(m.c_str());
                    second = std::atoi(s.c_str());
                    continue;
                }
            }
        }
        if (!day && AllDigits(token, 1, 2)) {
            day = std::atoi(token.c_str());
            continue;
        }
        if (!month && token.size() >= 3) {
            std::string prefix = Lower(token.substr(0, 3));
            auto it = std::find_if(std::begin(kMonths), std::end(kMonths),
                [&prefix](const char* name) { return prefix == name; });
            if (it != std::end(kMonths)) {
                month = static_cast<int>(it - std::begin(kMonths)) + 1;
                continue;
            }
        }
        if (!year && AllDigits(token, 2, 4)) {
            int value = std::atoi(token.c_str());
            if (value >= 70 && value <= 99)
                value += 1900;
            else if (value >= 0 && value <= 69)
                value += 2000;
            year = value;
        }
    }
    if (!hour || !day || !month || !year)
        return std::nullopt;
    if (*day < 1 || *day > 31 || *year < 1601 || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return DaysFromCivil(*year, *month, *day) * 86400 + *hour * 3600 + *minute * 60 + *second;
}

LONGLONG NowSeconds()
{
    return CProcessClock::WallMicros() / 1000000;
}

bool IsExpired(const Cookie& cookie, LONGLONG now)
{
    return cookie.expires && *cookie.expires <= now;
}

} // namespace

BOOL InternetSetCookie(LPCTSTR lpszUrl, LPCTSTR lpszCookieName, LPCTSTR lpszCookieData)
{
    std::optional<Address> address = ParseAddress(lpszUrl);
    if (!address || lpszCookieData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string data = lpszCookieData;
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        size_t semi = data.find(';', start);
        parts.push_back(data.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos)
            break;
        start = semi + 1;
    }
    Cookie cookie;
    if (lpszCookieName != nullptr && *lpszCookieName != '\0') {
        cookie.name = TrimSpaces(lpszCookieName);
        cookie.value = TrimSpaces(parts[0]);
    } else {
        size_t equals = parts[0].find('=');
        if (equals == std::string::npos) {
            cookie.value = TrimSpaces(parts[0]);
        } else {
            cookie.name = TrimSpaces(parts[0].substr(0, equals));
            cookie.value = TrimSpaces(parts[0].substr(equals + 1));
        }
    }
    cookie.domain = address->host;
    cookie.path = DefaultPath(address->path);
    const LONGLONG now = NowSeconds();
    std::optional<LONGLONG> expires;
    std::optional<LONGLONG> maxAge;
    for (size_t i = 1; i < parts.size(); ++i) {
        std::string attribute = TrimSpaces(parts[i]);
        size_t equals = attribute.find('=');
        std::string key = Lower(TrimSpaces(attribute.substr(0, equals)));
        std::string value = equals == std::string::npos ? std::string() : TrimSpaces(attribute.substr(equals + 1));
        if (key == "expires") {
            expires = ParseCookieDate(value);
        } else if (key == "max-age") {
            if (!value.empty() && (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-'))
                maxAge = std::atoll(value.c_str());
        } else if (key == "path") {
            if (!value.empty() && value[0] == '/')
                cookie.path = value;
        } else if (key == "domain") {
            std::string domain = Lower(value);
            if (!domain.empty() && domain[0] == '.')
                domain.erase(0, 1);
            if (domain.empty())
                continue;
            if (!DomainMatches(address->host, domain)) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return FALSE;
            }
            cookie.domain = domain;
            cookie.hostOnly = false;
        } else if (key == "secure") {
            cookie.secure = true;
        }
    }
    if (maxAge)
        cookie.expires = *maxAge <= 0 ? now : now + *maxAge;
    else
        cookie.expires = expires;

    Store& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    auto same = std::find_if(store.cookies.begin(), store.cookies.end(), [&cookie](const Cookie& other) {
        return other.name == cookie.name && other.domain == cookie.domain && other.path == cookie.path;
    });
    if (IsExpired(cookie, now)) {
        if (same != store.cookies.end())
            store.cookies.erase(same);
        return TRUE;
    }
    if (same != store.cookies.end()) {
        cookie.order = same->order;
        *same = cookie;
    } else {
        cookie.order = store.nextOrder++;
        store.cookies.push_back(cookie);
    }
    return TRUE;
}

BOOL InternetGetCookie(LPCTSTR lpszUrl, LPCTSTR lpszCookieName, LPTSTR lpszCookieData, LPDWORD lpdwSize)
{
    std::optional<Address> address = ParseAddress(lpszUrl);
    if (!address || lpdwSize == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string name = lpszCookieName != nullptr ? lpszCookieName : "";
    const bool secureAddress = address->scheme == "https";
    std::vector<Cookie> matches;
    {
        Store& store = TheStore();
        std::lock_guard<std::mutex> guard(store.lock);
        const LONGLONG now = NowSeconds();
        store.cookies.erase(std::remove_if(store.cookies.begin(), store.cookies.end(),
                                [now](const Cookie& cookie) { return IsExpired(cookie, now); }),
            store.cookies.end());
        for (const Cookie& cookie : store.cookies) {
            bool hostOk = cookie.hostOnly ? address->host == cookie.domain : DomainMatches(address->host, cookie.domain);
            if (hostOk && PathMatches(address->path, cookie.path) && (!cookie.secure || secureAddress)
                && (name.empty() || cookie.name == name))
                matches.push_back(cookie);
        }
    }
    if (matches.empty()) {
        SetLastError(ERROR_NO_MORE_ITEMS);
        return FALSE;
    }
    std::stable_sort(matches.begin(), matches.end(), [](const Cookie& a, const Cookie& b) {
        if (a.path.size() != b.path.size())
            return a.path.size() > b.path.size();
        return a.order < b.order;
    });
    std::string text;
    for (const Cookie& cookie : matches) {
        if (!text.empty())
            text += "; ";
        text += cookie.name.empty() ? cookie.value : cookie.name + "=" + cookie.value;
    }
    const DWORD needed = static_cast<DWORD>(text.size() + 1);
    if (lpszCookieData == nullptr) {
        *lpdwSize = needed;
        return TRUE;
    }
    if (*lpdwSize < needed) {
        *lpdwSize = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(lpszCookieData, text.c_str(), needed);
    *lpdwSize = needed - 1;
    return TRUE;
}

void ZulClearInternetCookies()
{
    Store& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    store.cookies.clear();
}
