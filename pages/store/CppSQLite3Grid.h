// A whole query result held in memory (sqlite3_get_table): column names
// first, then the rows; NULL values stay NULL. Copying moves the table.
#pragma once

#include "platform/afx.h"

class CppSQLite3Grid {
public:
    CppSQLite3Grid() = default;
    CppSQLite3Grid(char** paszResults, int nRows, int nCols) : m_paszResults(paszResults), m_nRows(nRows), m_nCols(nCols) {}
    CppSQLite3Grid(CppSQLite3Grid&& other) noexcept;
    CppSQLite3Grid& operator=(CppSQLite3Grid&& other) noexcept;
    virtual ~CppSQLite3Grid();

    int GetFieldCount() const;
    int GetRowCount() const;
    LPCTSTR GetFieldValue(int nField) const;
    LPCTSTR GetFieldValue(LPCTSTR pszField) const;
    int GetIntField(int nField, int nNullValue = 0) const;
    int GetIntField(LPCTSTR pszField, int nNullValue = 0) const;
    double GetFloatField(int nField, double fNullValue = 0.0) const;
    double GetFloatField(LPCTSTR pszField, double fNullValue = 0.0) const;
    LPCTSTR GetStringField(int nField, LPCTSTR pszNullValue = "") const;
    LPCTSTR GetStringField(LPCTSTR pszField, LPCTSTR pszNullValue = "") const;
    BOOL IsFieldNull(int nField) const;
    BOOL IsFieldNull(LPCTSTR pszField) const;
    LPCTSTR GetFieldName(int nCol) const;
    void SetRow(int nRow);
    void Free();

private:
    void CheckResults() const;
    int FieldIndex(LPCTSTR pszField) const;
    int ValueIndex(int nField) const;

    char** m_paszResults = NULL;
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nCurrentRow = 0;
};
