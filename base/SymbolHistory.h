// The history of recently entered symbols, kept in the application profile.
#pragma once

#include "platform/mfc.h"

#include <memory>

class CSymbolRecentList;

class CSymbolHistory {
public:
    CSymbolHistory();
    // Saves the list.
    ~CSymbolHistory();
    CSymbolHistory(const CSymbolHistory&) = delete;
    CSymbolHistory& operator=(const CSymbolHistory&) = delete;

    BOOL Add(LPCTSTR lpszSymbol);
    void Clear();
    void Load();
    void Save();
    int GetCount() const;
    // Most recent first; empty past the end.
    CString GetAt(int nIndex) const;

    static void SaveSymbolWindowHeight(int nHeight);
    // -1 when none was saved.
    static int GetSymbolWindowHeight();

private:
    // A fresh list holding the entries of the old one, in their order.
    void MakeList();

    std::unique_ptr<CSymbolRecentList> m_pList;
};
