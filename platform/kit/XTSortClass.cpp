/*
 * Sorts a list control's rows by one column, with keys worked out before the sort starts. Sort
 * reads each cell once, MakeKey turns it into a number or a folded text, and the list then calls
 * CompareRows with row indexes that pick the keys out of the SortRun. The run lives on Sort's
 * stack, which is enough because SortItemsEx finishes before Sort returns.
 */
#include "platform/kit/XTSortClass.h"

#include "platform/core/CodePage.h"
#include "platform/core/OleDateTime.h"
#include "platform/kit/XTDefines.h"
#include "platform/mfc/ListCtrl.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The sort type decides whether number or text counts. When valid is false, neither is compared.
struct SortKey {
    bool valid = false;
    double number = 0;
    std::string text;
};

bool IsDigit(char c)
{
    // The cast is needed because isdigit is undefined for the negative values a plain char can
    // hold.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads a number as the lists show them: blanks, a sign, digits grouped by
// commas, a fraction; whatever follows ("%", a second value) is not read. A
// comma not followed by three digits ends the number, so "1.23,4.56" is 1.23.
bool ReadNumber(const char* p, bool fraction, double* value)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    std::string digits;
    // A comma is skipped only before exactly three digits: "1,234" gives 1234, but "1,2345" gives
    // 1. The tests stop at the first non-digit, so they do not run past the terminator.
    for (;; ++p) {
        if (IsDigit(*p))
            digits += *p;
        else if (*p != ',' || digits.empty() || !IsDigit(p[1]) || !IsDigit(p[2]) || !IsDigit(p[3]) || IsDigit(p[4]))
            break;
    }
    // Digits before the point are not required: ".5" reads as 0.5 here, while an integer read
    // finds no digits in it and fails.
    if (fraction && *p == '.' && IsDigit(p[1])) {
        digits += *p++;
        while (IsDigit(*p))
            digits += *p++;
    }
    if (digits.empty())
        return false;
    *value = std::strtod(digits.c_str(), nullptr);
    if (negative)
        *value = -*value;
    return true;
}

SortKey MakeKey(const CString& text, int type)
{
    SortKey key;
    switch (type) {
    case xtSortInt:
        key.valid = ReadNumber(text, false, &key.number);
        break;
    case xtSortDecimal:
        key.valid = ReadNumber(text, true, &key.number);
        break;
    case xtSortDateTime: {
        COleDateTime date;
        key.valid = date.ParseDateTime(text);
        key.number = date;
        break;
    }
    default: {
        // ASCII folded only: a UTF-8 text has no other bytes below 0x80.
        std::string folded = static_cast<LPCSTR>(text);
        for (char& c : folded)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        key.valid = true;
        key.text = ZulBig5SortKey(folded.c_str());
        break;
    }
    }
    return key;
}

bool IsNumeric(int type)
{
    return type == xtSortInt || type == xtSortDecimal || type == xtSortDateTime;
}

int CompareKeys(const SortKey& a, const SortKey& b, int type)
{
    // "n/a" against "5" in an integer column gives -1, so unread cells come first ascending and
    // last descending. Two unread cells count as equal.
    if (a.valid != b.valid)
        return a.valid ? 1 : -1;
    if (!a.valid)
        return 0;
    if (!IsNumeric(type)) {
        int order = a.text.compare(b.text);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    // Compared rather than subtracted: 1.2 and 1.5 differ by less than one, which an int result
    // would lose.
    return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
}

struct SortRun {
    std::vector<SortKey> keys;
    int type = xtSortString;
    bool ascending = true;
};

// LVM_SORTITEMSEX hands the rows' indexes as they stood before the sort.
int CALLBACK CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const auto* run = reinterpret_cast<const SortRun*>(lParamSort);
    int order = CompareKeys(run->keys[static_cast<size_t>(lParam1)], run->keys[static_cast<size_t>(lParam2)], run->type);
    // Negating leaves 0 as it is, so equal rows are equal in both directions.
    return run->ascending ? order : -order;
}

} // namespace

CXTSortClass::CXTSortClass(CListCtrl* pListCtrl, int nCol) : m_pListCtrl(pListCtrl), m_nCol(nCol) {}

void CXTSortClass::Sort(BOOL bAsc, int eType)
{
    if (m_pListCtrl == nullptr || m_pListCtrl->GetSafeHwnd() == nullptr || m_nCol < 0)
        return;
    SortRun run;
    run.type = eType;
    run.ascending = bAsc != FALSE;
    const int count = m_pListCtrl->GetItemCount();
    run.keys.reserve(static_cast<size_t>(count));
    // Keys are added in row order, so a row's index is also its key's index.
    for (int item = 0; item < count; ++item)
        run.keys.push_back(MakeKey(m_pListCtrl->GetItemText(item, m_nCol), eType));
    m_pListCtrl->SortItemsEx(CompareRows, reinterpret_cast<DWORD_PTR>(&run));
}
