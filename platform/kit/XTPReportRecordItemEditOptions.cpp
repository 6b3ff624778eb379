/*
 * Builds and searches the choices and in-place buttons that a cell or column edits with. Both
 * lists own what is added and hand out plain pointers, which end with the options or when the list
 * is emptied. Searches run in the order added and return the first match or null.
 */
#include "platform/kit/XTPReportRecordItemEditOptions.h"

#include "platform/kit/XTDefines.h"

// Ids of the kit's own in-place buttons.
static constexpr UINT kExpandButtonId = 100;

CXTPReportRecordItemEditOptions::CXTPReportRecordItemEditOptions() = default;

CXTPReportRecordItemEditOptions::~CXTPReportRecordItemEditOptions() = default;

CXTPReportRecordItemConstraint* CXTPReportRecordItemEditOptions::AddConstraint(
    LPCTSTR lpszConstraint, DWORD_PTR dwData)
{
    auto* pConstraint = new CXTPReportRecordItemConstraint(lpszConstraint, dwData);
    // The list owns the choice from here on; the pointer returned is for reading or changing it,
    // not for deleting.
    m_constraints.Add(pConstraint);
    return pConstraint;
}

CXTPReportRecordItemConstraint* CXTPReportRecordItemEditOptions::FindConstraint(DWORD_PTR dwData) const
{
    // Choices may share their data, which is 0 unless given; the one added first is then found.
    for (int i = 0; i < m_constraints.GetCount(); ++i)
        if (m_constraints.GetAt(i)->m_dwData == dwData)
            return m_constraints.GetAt(i);
    return nullptr;
}

CXTPReportRecordItemConstraint* CXTPReportRecordItemEditOptions::FindConstraint(LPCTSTR lpszConstraint) const
{
    // Null is swapped for a string first, so the comparison does not see a null pointer.
    for (int i = 0; i < m_constraints.GetCount(); ++i)
        if (m_constraints.GetAt(i)->m_strConstraint == (lpszConstraint != nullptr ? lpszConstraint : ""))
            return m_constraints.GetAt(i);
    return nullptr;
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::AddComboButton(BOOL)
{
    // Asking again returns the button already there, so repeated calls do not add a second one.
    // The argument has no effect.
    if (CXTPReportInplaceButton* pButton = FindButton(XTP_ID_REPORT_COMBOBUTTON))
        return pButton;
    return AddButton(new CXTPReportInplaceButton(XTP_ID_REPORT_COMBOBUTTON));
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::AddExpandButton(BOOL)
{
    if (CXTPReportInplaceButton* pButton = FindButton(kExpandButtonId))
        return pButton;
    return AddButton(new CXTPReportInplaceButton(kExpandButtonId));
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::AddButton(CXTPReportInplaceButton* pButton)
{
    // Ids are not compared here; of two buttons with one id, FindButton returns the earlier.
    m_buttons.emplace_back(pButton);
    return pButton;
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::GetButton(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetButtonsCount())
        return nullptr;
    return m_buttons[static_cast<size_t>(nIndex)].get();
}

CXTPReportInplaceButton* CXTPReportRecordItemEditOptions::FindButton(UINT nID) const
{
    for (const auto& button : m_buttons)
        if (button->GetID() == nID)
            return button.get();
    return nullptr;
}
