/*
 * Reads a series' attribute text into its terms, builds labels from those terms and supplies the
 * comparisons that sort records and column values. Strikes stay texts and are compared as integers
 * on a common decimal scale, which both strike orders share. The functions keep no state between
 * calls, so a comparison depends on its two arguments alone.
 */
#include "panes/option/OptionChainRecords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Digits after the point; -1 without a point.
int DecimalsOf(const char* psz)
{
    const char* pPoint = strchr(psz, '.');
    return pPoint != NULL ? static_cast<int>(strlen(pPoint + 1)) : -1;
}

// atoi of a strike's plain digits without the library's reader, which every
// comparison of a reload's sort and filing would run; any other text as atoi
// reads it.
long long WholeStrike(const char* psz)
{
    long long n = 0;
    const char* p = psz;
    // Nine digits always fit an int, so the loop agrees with atoi. A tenth digit, a sign, a blank
    // or an empty text leaves the loop unfinished and goes to atoi.
    for (; *p >= '0' && *p <= '9' && p - psz < 9; ++p)
        n = n * 10 + (*p - '0');
    return *p == '\0' && p != psz ? n : atoi(psz);
}

long long ScaledStrike(const char* psz, int nDecimals)
{
    if (nDecimals <= 0)
        return WholeStrike(psz);
    const double d = strchr(psz, '.') != NULL ? atof(psz) : atoi(psz);
    // The cast truncates, so a small nudge away from zero guards against products just below a
    // whole number: 1.15 * 100 comes out as 114.99999999999999 and would otherwise become 114.
    return static_cast<long long>(d * std::pow(10.0, nDecimals) + (d >= 0 ? 1e-6 : -1e-6));
}

// As CString::Trim takes them.
constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view str)
{
    const size_t nFirst = str.find_first_not_of(kBlanks);
    if (nFirst == std::string_view::npos)
        return {};
    return str.substr(nFirst, str.find_last_not_of(kBlanks) - nFirst + 1);
}

void CopyCut(char* pDest, size_t nSize, std::string_view str)
{
    // nSize must be at least 1, or nSize - 1 wraps around. Longer text is cut and the rest zeroed,
    // so the result is terminated: a buffer of 3 keeps two characters.
    const size_t nCopy = std::min(str.size(), nSize - 1);
    memcpy(pDest, str.data(), nCopy);
    memset(pDest + nCopy, 0, nSize - nCopy);
}

// A strike is a plain decimal number.
BOOL IsStrikeText(const std::string& str)
{
    if (str.empty())
        return FALSE;
    char* pEnd = NULL;
    strtod(str.c_str(), &pEnd);
    return pEnd != NULL && *pEnd == '\0';
}

} // namespace

CString FormatSeriesLabel(const SERIESTERMS& terms)
{
    // "%d/%s", without the formatter: a reload labels every series.
    char szLabel[16 + sizeof(terms.szCode)];
    // The longest int, -2147483648, takes 11 characters, so the 12 offered are enough and the
    // slash and code still fit behind.
    char* pEnd = std::to_chars(szLabel, szLabel + 12, terms.nContract).ptr;
    *pEnd++ = '/';
    const size_t nCode = strnlen(terms.szCode, sizeof(terms.szCode));
    memcpy(pEnd, terms.szCode, nCode);
    return CString(szLabel, static_cast<int>(pEnd - szLabel + nCode));
}

CString FormatMonthLabel(const char* pszLabel, const char* pszKind)
{
    CString strKind(pszKind);
    if (strKind.CompareNoCase("W6") == 0)
        strKind.Empty();
    CString str;
    str.Format("%s%s", pszLabel, static_cast<LPCSTR>(strKind));
    return str;
}

int CompareStrikeTexts(const char* a, const char* b)
{
    // "12" against "12.5" gives one decimal, so 120 is compared with 125 and the result is 2. Two
    // texts without a point give -1 and are compared as whole numbers.
    const int d = std::max(DecimalsOf(a), DecimalsOf(b));
    const long long na = ScaledStrike(a, d);
    const long long nb = ScaledStrike(b, d);
    return nb < na ? 0 : (nb == na ? 1 : 2);
}

BOOL ParseSeriesAttributes(const CString& strText, SERIESTERMS* pTerms)
{
    // One pass over the entries, as the key's reader takes each: trimmed,
    // named without regard to case, the first of a name standing.
    const std::string_view text(strText.GetString(), static_cast<size_t>(strText.GetLength()));
    // These are views into strText, copied only once the required values have passed.
    std::string_view values[6];
    BOOL bFound[6] = {};
    // The last entry sets nEnd to the text's size and nStart one past it, which ends the loop; an
    // empty text makes one pass and finds nothing.
    for (size_t nStart = 0; nStart <= text.size();) {
        size_t nEnd = text.find(';', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = text.size();
        const std::string_view part = Trimmed(text.substr(nStart, nEnd - nStart));
        if (part.size() >= 3 && (part[0] == 'V' || part[0] == 'v') && part[1] >= '1' && part[1] <= '6' && part[2] == '=') {
            const int i = part[1] - '1';
            if (!bFound[i]) {
                bFound[i] = TRUE;
                values[i] = part.substr(3);
            }
        }
        nStart = nEnd + 1;
    }
    // Both refusals come before the first write, so pTerms is unchanged when FALSE is returned.
    if (!bFound[0] || !bFound[1] || !bFound[2] || !bFound[3])
        return FALSE;
    // The entry was trimmed as a whole, so blanks can remain only after the equals sign, as in
    // "V3= 100".
    values[2] = Trimmed(values[2]);
    if (!IsStrikeText(std::string(values[2])))
        return FALSE;
    pTerms->nContract = atoi(std::string(values[0]).c_str());
    CopyCut(pTerms->szCode, sizeof(pTerms->szCode), values[1]);
    CopyCut(pTerms->szStrike, sizeof(pTerms->szStrike), values[2]);
    pTerms->nCall = values[3].size() == 1 && (values[3][0] == 'C' || values[3][0] == 'c') ? 1 : 0;
    // The kind needs both halves: "W" and "2" give "W2", while a missing or empty half gives "W6".
    const BOOL bKind = bFound[4] && bFound[5] && !values[4].empty() && !values[5].empty();
    CopyCut(pTerms->szKind, sizeof(pTerms->szKind), bKind ? std::string(values[4]) + std::string(values[5]) : "W6");
    return TRUE;
}

int CompareStrikeAscending(const SERIESREC* a, const SERIESREC* b)
{
    const int nOrder = CompareStrikeTexts(a->terms.szStrike, b->terms.szStrike);
    // Maps the 0, 1, 2 result to a sort sign: "110" against "100" yields 0 there and 1 here.
    return nOrder == 1 ? 0 : (nOrder == 0 ? 1 : -1);
}

int CompareStrikeDescending(const SERIESREC* a, const SERIESREC* b)
{
    return -CompareStrikeAscending(a, b);
}

int CompareSeriesLabels(const SERIESREC* a, const SERIESREC* b)
{
    // Text order matches month order as long as the contract numbers have equally many digits.
    return strcmp(FormatSeriesLabel(a->terms), FormatSeriesLabel(b->terms));
}

namespace {

const long long kNoSortValue = -2147483648LL;

// Items without a value after those with one; 0 while both have one.
int CompareMissing(long long a, long long b)
{
    // Callers return this before applying their direction, so 5 against a missing value is -1000
    // in both orders.
    if (a == kNoSortValue)
        return b == kNoSortValue ? 0 : 1000;
    return b == kNoSortValue ? -1000 : 0;
}

} // namespace

int CompareSortValueAscending(double a, double b)
{
    const long long na = static_cast<long long>(a);
    const long long nb = static_cast<long long>(b);
    if (na == kNoSortValue || nb == kNoSortValue)
        return CompareMissing(na, nb);
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

int CompareSortValueDescending(double a, double b)
{
    const long long na = static_cast<long long>(a);
    const long long nb = static_cast<long long>(b);
    if (na == kNoSortValue || nb == kNoSortValue)
        return CompareMissing(na, nb);
    // Only this step mirrors the ascending order: 7 against 3 gives -1 here and 1 there.
    return na < nb ? 1 : (na > nb ? -1 : 0);
}
