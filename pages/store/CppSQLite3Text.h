// One text printed by SQLite's formatter (its %q and %Q included), owned.
#pragma once

#include "platform/afx.h"

class CppSQLite3Text {
public:
    CppSQLite3Text() = default;
    ~CppSQLite3Text();
    CppSQLite3Text(const CppSQLite3Text&) = delete;
    CppSQLite3Text& operator=(const CppSQLite3Text&) = delete;

    LPCTSTR Format(LPCTSTR pszFormat, ...);
    void Clear();
    operator LPCTSTR() const { return m_pBuf != NULL ? m_pBuf : ""; }

private:
    char* m_pBuf = NULL;
};
