/*
 * Compares cells by what they show, leaving state and change marks out.
 */
#include "panes/option/calc/CalcFieldCell.h"

BOOL CCalcFieldCell::IsSameAs(const CCalcFieldCell& o) const
{
    return m_nValue == o.m_nValue && m_nFieldID == o.m_nFieldID && m_strText == o.m_strText;
}

BOOL CCalcFieldCell::ExtrasMatch(const CCalcFieldCell& o) const
{
    for (const auto& [nID, nValue] : m_mapExtra) {
        // An id missing from o reads as kNoValue and matches only a stored kNoValue.
        if (o.GetExtra(nID) != nValue)
            return FALSE;
    }
    return TRUE;
}

int CCalcFieldCell::GetExtra(int nID) const
{
    const auto it = m_mapExtra.find(nID);
    return it != m_mapExtra.end() ? it->second : static_cast<int>(kNoValue);
}
