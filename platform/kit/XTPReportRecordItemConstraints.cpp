/*
 * Keeps the choices so that the index stored in each equals its position in the vector.
 */
#include "platform/kit/XTPReportRecordItemConstraints.h"

CXTPReportRecordItemConstraint* CXTPReportRecordItemConstraints::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_constraints[static_cast<size_t>(nIndex)].get();
}

void CXTPReportRecordItemConstraints::Add(CXTPReportRecordItemConstraint* pConstraint)
{
    // Taken before the append, so the first choice gets 0 and the next 1.
    pConstraint->m_nIndex = GetCount();
    m_constraints.emplace_back(pConstraint);
}
