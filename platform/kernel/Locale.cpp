#include "platform/kernel/Locale.h"

#include "platform/kernel/Error.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr LCID kTraditional = 1028;
constexpr LCID kSimplified = 2052;
constexpr LCID kEnglish = 1033;

struct LocaleTable {
    LCID lcid;
    // Monday first, as the item numbers count.
    const char* days[7];
    const char* abbrevDays[7];
    const char* shortestDays[7];
    const char* months[12];
    const char* abbrevMonths[12];
    const char* shortDate;
    const char* longDate;
    const char* timeFormat;
    const char* am;
    const char* pm;
    const char* firstDayOfWeek;
};

const LocaleTable kTables[] = {
    {kTraditional, {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"},
        {"一", "二", "三", "四", "五", "六", "日"}, {"一", "二", "三", "四", "五", "六", "日"},
        {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
        {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}, "yyyy/M/d",
        "yyyy'年'M'月'd'日'", "tt hh:mm:ss", "上午", "下午", "6"},
    {kSimplified, {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"},
        {"一", "二", "三", "四", "五", "六", "日"}, {"一", "二", "三", "四", "五", "六", "日"},
        {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
        {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}, "yyyy/M/d",
        "yyyy'年'M'月'd'日'", "H:mm:ss", "上午", "下午", "0"},
    {kEnglish, {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
        {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}, {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
            "November", "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}, "M/d/yyyy",
        "dddd, MMMM d, yyyy", "h:mm:ss tt", "AM", "PM", "6"},
};

// 0 until the thread sets one: then it follows the user's locale.
thread_local LCID t_threadLocale = 0;
// 0 until set: then the process's, else the user's language.
thread_local LANGID t_threadUILanguage = 0;
std::atomic<LANGID> g_processUILanguage{0};

bool Starts(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Hong Kong writes Traditional characters, as the standard labels take it.
LCID FromLanguage()
{
    const char* lang = std::getenv("LANG");
    const std::string language = lang != nullptr ? lang : "";
    if (Starts(language, "zh_TW") || Starts(language, "zh_HK"))
        return kTraditional;
    if (Starts(language, "zh"))
        return kSimplified;
    return kEnglish;
}

const LocaleTable* Find(LCID lcid)
{
    if (lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_SYSTEM_DEFAULT)
        lcid = FromLanguage();
    else if (lcid == LOCALE_INVARIANT)
        lcid = kEnglish;
    for (const LocaleTable& table : kTables) {
        if (table.lcid == lcid)
            return &table;
    }
    return nullptr;
}

const char* Item(const LocaleTable& table, LCTYPE type)
{
    if (type >= LOCALE_SDAYNAME1 && type <= LOCALE_SDAYNAME7)
        return table.days[type - LOCALE_SDAYNAME1];
    if (type >= LOCALE_SABBREVDAYNAME1 && type <= LOCALE_SABBREVDAYNAME7)
        return table.abbrevDays[type - LOCALE_SABBREVDAYNAME1];
    if (type >= LOCALE_SSHORTESTDAYNAME1 && type <= LOCALE_SSHORTESTDAYNAME7)
        return table.shortestDays[type - LOCALE_SSHORTESTDAYNAME1];
    if (type >= LOCALE_SMONTHNAME1 && type <= LOCALE_SMONTHNAME12)
        return table.months[type - LOCALE_SMONTHNAME1];
    if (type >= LOCALE_SABBREVMONTHNAME1 && type <= LOCALE_SABBREVMONTHNAME12)
        return table.abbrevMonths[type - LOCALE_SABBREVMONTHNAME1];
    switch (type) {
    case LOCALE_SDECIMAL:
        return ".";
    case LOCALE_STHOUSAND:
        return ",";
    case LOCALE_SSHORTDATE:
        return table.shortDate;
    case LOCALE_SLONGDATE:
        return table.longDate;
    case LOCALE_STIMEFORMAT:
        return table.timeFormat;
    case LOCALE_S1159:
        return table.am;
    case LOCALE_S2359:
        return table.pm;
    case LOCALE_IFIRSTDAYOFWEEK:
        return table.firstDayOfWeek;
    default:
        return nullptr;
    }
}

} // namespace

LCID GetUserDefaultLCID()
{
    return FromLanguage();
}

LCID GetSystemDefaultLCID()
{
    return FromLanguage();
}

LANGID GetUserDefaultLangID()
{
    return static_cast<LANGID>(GetUserDefaultLCID());
}

LANGID GetSystemDefaultLangID()
{
    return static_cast<LANGID>(GetSystemDefaultLCID());
}

LCID GetThreadLocale()
{
    return t_threadLocale != 0 ? t_threadLocale : GetUserDefaultLCID();
}

BOOL SetThreadLocale(LCID Locale)
{
    const LocaleTable* table = Find(Locale);
    if (table == nullptr) {
        std::fprintf(stderr, "SetThreadLocale: locale %u is not supported\n", static_cast<unsigned>(Locale));
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    t_threadLocale = table->lcid;
    return TRUE;
}

LANGID GetUserDefaultUILanguage()
{
    return static_cast<LANGID>(FromLanguage());
}

BOOL SetProcessPreferredUILanguages(DWORD dwFlags, LPCWSTR pwszLanguagesBuffer, ULONG* pulNumLanguages)
{
    if (dwFlags != MUI_LANGUAGE_ID) {
        std::fprintf(stderr, "SetProcessPreferredUILanguages: only MUI_LANGUAGE_ID lists are taken\n");
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // An empty or missing list drops the process's own language. Only the
    // first id counts: the system's texts come in no other.
    LANGID first = 0;
    ULONG count = 0;
    for (LPCWSTR item = pwszLanguagesBuffer; item != nullptr && *item != 0; ++count) {
        unsigned value = 0;
        int digits = 0;
        for (; *item != 0; ++item, ++digits) {
            const char16_t c = *item;
            const int digit = c >= u'0' && c <= u'9' ? c - u'0'
                : c >= u'a' && c <= u'f'             ? c - u'a' + 10
                : c >= u'A' && c <= u'F'             ? c - u'A' + 10
                                                     : -1;
            if (digit < 0 || digits >= 4) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return FALSE;
            }
            value = value * 16 + static_cast<unsigned>(digit);
        }
        ++item;
        if (count == 0)
            first = static_cast<LANGID>(value);
    }
    g_processUILanguage = first;
    if (pulNumLanguages != nullptr)
        *pulNumLanguages = count;
    return TRUE;
}

LANGID GetThreadUILanguage()
{
    if (t_threadUILanguage != 0)
        return t_threadUILanguage;
    const LANGID process = g_processUILanguage;
    return process != 0 ? process : GetUserDefaultUILanguage();
}

LANGID SetThreadUILanguage(LANGID LangId)
{
    t_threadUILanguage = LangId;
    return GetThreadUILanguage();
}

int GetLocaleInfo(LCID Locale, LCTYPE LCType, LPTSTR lpLCData, int cchData)
{
    const LocaleTable* table = Find(Locale);
    const LCTYPE type = LCType & ~static_cast<LCTYPE>(LOCALE_RETURN_NUMBER | LOCALE_NOUSEROVERRIDE);
    const bool number = (LCType & LOCALE_RETURN_NUMBER) != 0;
    const char* item = table != nullptr ? Item(*table, type) : nullptr;
    if (item == nullptr || cchData < 0 || (cchData > 0 && lpLCData == nullptr)) {
        std::fprintf(stderr, "GetLocaleInfo: no item 0x%X of locale %u\n", static_cast<unsigned>(LCType),
            static_cast<unsigned>(Locale));
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Only the I-items are numbers.
    if (number && type != LOCALE_IFIRSTDAYOFWEEK) {
        std::fprintf(stderr, "GetLocaleInfo: item 0x%X is no number\n", static_cast<unsigned>(type));
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if (number) {
        const int needed = static_cast<int>(sizeof(DWORD) / sizeof(TCHAR));
        if (cchData == 0)
            return needed;
        if (cchData < needed) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        const DWORD value = static_cast<DWORD>(std::strtoul(item, nullptr, 10));
        std::memcpy(lpLCData, &value, sizeof(value));
        return needed;
    }
    const int needed = static_cast<int>(std::strlen(item)) + 1;
    if (cchData == 0)
        return needed;
    if (cchData < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpLCData, item, static_cast<size_t>(needed));
    return needed;
}
