// The choices of a cell's list, owned, in the order added.
#pragma once

#include "platform/kit/XTPReportRecordItemConstraint.h"

#include <memory>
#include <vector>

class CXTPReportRecordItemConstraints {
public:
    int GetCount() const { return static_cast<int>(m_constraints.size()); }
    CXTPReportRecordItemConstraint* GetAt(int nIndex) const;
    // Takes ownership.
    void Add(CXTPReportRecordItemConstraint* pConstraint);
    void RemoveAll() { m_constraints.clear(); }

private:
    std::vector<std::unique_ptr<CXTPReportRecordItemConstraint>> m_constraints;
};
