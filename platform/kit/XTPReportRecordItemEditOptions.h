// How a cell (or a whole column) edits: free text or only its list's
// choices, the list itself, and the in-place buttons.
#pragma once

#include "platform/kit/XTPReportInplaceButton.h"
#include "platform/kit/XTPReportRecordItemConstraints.h"

#include <memory>
#include <vector>

class CXTPReportRecordItemEditOptions {
public:
    CXTPReportRecordItemEditOptions();
    virtual ~CXTPReportRecordItemEditOptions();
    CXTPReportRecordItemEditOptions(const CXTPReportRecordItemEditOptions&) = delete;
    CXTPReportRecordItemEditOptions& operator=(const CXTPReportRecordItemEditOptions&) = delete;

    CXTPReportRecordItemConstraints* GetConstraints() { return &m_constraints; }
    CXTPReportRecordItemConstraint* AddConstraint(LPCTSTR lpszConstraint, DWORD_PTR dwData = 0);
    CXTPReportRecordItemConstraint* FindConstraint(DWORD_PTR dwData) const;
    CXTPReportRecordItemConstraint* FindConstraint(LPCTSTR lpszConstraint) const;

    // The combo button opens the list; bInside is kept for callers that pass it.
    CXTPReportInplaceButton* AddComboButton(BOOL bInside = FALSE);
    CXTPReportInplaceButton* AddExpandButton(BOOL bInside = FALSE);
    // Takes ownership.
    CXTPReportInplaceButton* AddButton(CXTPReportInplaceButton* pButton);
    int GetButtonsCount() const { return static_cast<int>(m_buttons.size()); }
    CXTPReportInplaceButton* GetButton(int nIndex) const;
    CXTPReportInplaceButton* FindButton(UINT nID) const;
    void RemoveButtons() { m_buttons.clear(); }

    BOOL m_bAllowEdit = TRUE;
    // Only the list's choices may be picked; no typing.
    BOOL m_bConstraintEdit = FALSE;
    BOOL m_bSelectTextOnEdit = FALSE;
    int m_nMaxLength = 0;
    DWORD m_dwEditStyle = 0;

private:
    CXTPReportRecordItemConstraints m_constraints;
    std::vector<std::unique_ptr<CXTPReportInplaceButton>> m_buttons;
};
