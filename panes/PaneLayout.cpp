/*
 * Owns and copies the tabs of one pane, held as raw pointers in an array that may be NULL.
 */
#include "panes/PaneLayout.h"

#include "panes/PaneItem.h"

#include <memory>

CPaneLayout::~CPaneLayout()
{
    DeleteItems();
}

void CPaneLayout::DeleteItems()
{
    if (m_pItems == NULL)
        return;
    // CArray does not delete what its pointers point to, so the items go one by one before the
    // array.
    for (INT_PTR i = 0; i < m_pItems->GetSize(); i++)
        delete m_pItems->GetAt(i);
    delete m_pItems;
    // Makes a second call, such as the destructor's, do nothing.
    m_pItems = NULL;
}

CPaneLayout& CPaneLayout::operator=(const CPaneLayout& other)
{
    // A source without an array changes nothing here, flags included.
    if (this == &other || other.m_pItems == NULL)
        return *this;
    // The new items are built before the old ones are deleted.
    auto pItems = std::make_unique<CPaneItemArray>();
    for (INT_PTR i = 0; i < other.m_pItems->GetSize(); i++)
        pItems->Add(new CPaneItem(*other.m_pItems->GetAt(i)));
    DeleteItems();
    m_pItems = pItems.release();
    m_nActive = other.m_nActive;
    m_bMultiSync = other.m_bMultiSync;
    m_bShowTab = other.m_bShowTab;
    m_bAssignTab = other.m_bAssignTab;
    m_bRotate = other.m_bRotate;
    m_nRotateTime = other.m_nRotateTime;
    m_bShowModeTB = other.m_bShowModeTB;
    return *this;
}

CPaneItem* CPaneLayout::GetActiveItem() const
{
    // An index outside the array gives NULL, as an empty array does for index 0.
    if (m_pItems == NULL || m_nActive < 0 || m_nActive >= m_pItems->GetSize())
        return NULL;
    return m_pItems->GetAt(m_nActive);
}
