// A snapshot of the news providers (code and name) and the category codes.
#pragma once

#include "platform/afx.h"

// Pairs provider codes with names by index in two parallel arrays, beside a separate array of
// category codes.
class CNewsProviderList {
public:
    void RemoveAll();
    void AddProvider(LPCSTR pszCode, LPCSTR pszName);
    void AddCategory(LPCSTR pszCode) { m_arCategory.Add(pszCode); }

    int GetProviderCount() const { return static_cast<int>(m_arCode.GetSize()); }
    // The index goes to the array unclamped; callers keep it from 0 to below GetProviderCount,
    // which also bounds the names.
    CString GetProviderCode(int nIndex) const { return m_arCode[nIndex]; }
    CString GetProviderName(int nIndex) const { return m_arName[nIndex]; }
    int GetCategoryCount() const { return static_cast<int>(m_arCategory.GetSize()); }
    CString GetCategoryCode(int nIndex) const { return m_arCategory[nIndex]; }

private:
    CStringArray m_arCode;
    CStringArray m_arName;
    CStringArray m_arCategory;
};
