#include "outside/muTitle/MUTitle.h"

CMUTitle::CMUTitle(LPCTSTR pszID, LPCTSTR pszName, int nCycleTime, BOOL bSystem)
    : m_strID(pszID), m_strName(pszName), m_nCycleTime(nCycleTime), m_bSystem(bSystem)
{
}

BOOL CMUTitle::GetTitleField(int nCol, MUTitleField* pField) const
{
    if (pField == nullptr || nCol < 0 || nCol >= GetCount())
        return FALSE;
    *pField = m_columns[static_cast<size_t>(nCol)];
    return TRUE;
}

BOOL CMUTitle::ChangeTitleField(int nCol, const MUTitleField* pField)
{
    if (pField == nullptr || nCol < 0 || nCol >= GetCount())
        return FALSE;
    m_columns[static_cast<size_t>(nCol)] = *pField;
    return TRUE;
}

void CMUTitle::AddTitleField(const MUTitleField& field)
{
    m_columns.push_back(field);
}

CString CMUTitle::GetFieldList() const
{
    CString list;
    for (size_t col = 0; col < m_columns.size(); col++) {
        if (col > 0)
            list += ";";
        for (int line = 0; line < MU_TITLE_LINES; line++) {
            CString id;
            id.Format(line == 0 ? "%d" : ",%d", m_columns[col].m_nField[line]);
            list += id;
        }
    }
    return list;
}

void CMUTitle::Copy(const CMUTitle& other)
{
    m_strID = other.m_strID;
    m_strName = other.m_strName;
    m_nCycleTime = other.m_nCycleTime;
    m_bSystem = other.m_bSystem;
    m_columns = other.m_columns;
}

BOOL CMUTitle::operator==(const CMUTitle& other) const
{
    if (m_strID != other.m_strID || m_strName != other.m_strName || m_nCycleTime != other.m_nCycleTime ||
        m_columns.size() != other.m_columns.size())
        return FALSE;
    for (size_t col = 0; col < m_columns.size(); col++)
        for (int line = 0; line < MU_TITLE_LINES; line++)
            if (m_columns[col].m_nField[line] != other.m_columns[col].m_nField[line])
                return FALSE;
    return TRUE;
}
