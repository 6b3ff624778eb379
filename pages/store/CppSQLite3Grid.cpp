#include "pages/store/CppSQLite3Grid.h"

#include "pages/store/CppSQLite3Exception.h"

#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <utility>

CppSQLite3Grid::CppSQLite3Grid(CppSQLite3Grid&& other) noexcept
    : m_paszResults(std::exchange(other.m_paszResults, nullptr)), m_nRows(other.m_nRows), m_nCols(other.m_nCols),
      m_nCurrentRow(other.m_nCurrentRow)
{
}

CppSQLite3Grid& CppSQLite3Grid::operator=(CppSQLite3Grid&& other) noexcept
{
    if (this != &other) {
        Free();
        m_paszResults = std::exchange(other.m_paszResults, nullptr);
        m_nRows = other.m_nRows;
        m_nCols = other.m_nCols;
        m_nCurrentRow = other.m_nCurrentRow;
    }
    return *this;
}

CppSQLite3Grid::~CppSQLite3Grid()
{
    Free();
}

void CppSQLite3Grid::Free()
{
    if (m_paszResults != NULL) {
        sqlite3_free_table(m_paszResults);
        m_paszResults = NULL;
    }
}

void CppSQLite3Grid::CheckResults() const
{
    if (m_paszResults == NULL)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Results pointer");
}

int CppSQLite3Grid::GetFieldCount() const
{
    CheckResults();
    return m_nCols;
}

int CppSQLite3Grid::GetRowCount() const
{
    CheckResults();
    return m_nRows;
}

int CppSQLite3Grid::ValueIndex(int nField) const
{
    CheckResults();
    if (nField < 0 || nField > m_nCols - 1)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
    return (m_nCurrentRow * m_nCols) + m_nCols + nField;
}

int CppSQLite3Grid::FieldIndex(LPCTSTR pszField) const
{
    CheckResults();
    if (pszField != NULL) {
        for (int nField = 0; nField < m_nCols; nField++) {
            if (m_paszResults[nField] != NULL && std::strcmp(pszField, m_paszResults[nField]) == 0)
                return nField;
        }
    }
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field name requested");
}

LPCTSTR CppSQLite3Grid::GetFieldValue(int nField) const
{
    return m_paszResults[ValueIndex(nField)];
}

LPCTSTR CppSQLite3Grid::GetFieldValue(LPCTSTR pszField) const
{
    return GetFieldValue(FieldIndex(pszField));
}

int CppSQLite3Grid::GetIntField(int nField, int nNullValue) const
{
    LPCTSTR pszValue = GetFieldValue(nField);
    return pszValue == NULL ? nNullValue : std::atoi(pszValue);
}

int CppSQLite3Grid::GetIntField(LPCTSTR pszField, int nNullValue) const
{
    return GetIntField(FieldIndex(pszField), nNullValue);
}

double CppSQLite3Grid::GetFloatField(int nField, double fNullValue) const
{
    LPCTSTR pszValue = GetFieldValue(nField);
    return pszValue == NULL ? fNullValue : std::atof(pszValue);
}

double CppSQLite3Grid::GetFloatField(LPCTSTR pszField, double fNullValue) const
{
    return GetFloatField(FieldIndex(pszField), fNullValue);
}

LPCTSTR CppSQLite3Grid::GetStringField(int nField, LPCTSTR pszNullValue) const
{
    LPCTSTR pszValue = GetFieldValue(nField);
    return pszValue == NULL ? pszNullValue : pszValue;
}

LPCTSTR CppSQLite3Grid::GetStringField(LPCTSTR pszField, LPCTSTR pszNullValue) const
{
    return GetStringField(FieldIndex(pszField), pszNullValue);
}

BOOL CppSQLite3Grid::IsFieldNull(int nField) const
{
    return GetFieldValue(nField) == NULL;
}

BOOL CppSQLite3Grid::IsFieldNull(LPCTSTR pszField) const
{
    return IsFieldNull(FieldIndex(pszField));
}

LPCTSTR CppSQLite3Grid::GetFieldName(int nCol) const
{
    CheckResults();
    if (nCol < 0 || nCol > m_nCols - 1)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
    return m_paszResults[nCol];
}

void CppSQLite3Grid::SetRow(int nRow)
{
    CheckResults();
    if (nRow < 0 || nRow > m_nRows - 1)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid row index requested");
    m_nCurrentRow = nRow;
}
