/*
 * Holds one tab's data and passes changes on to the manager that holds the tab. While
 * m_pTabManager is NULL the setters just store their value, Select and Remove do nothing, and the
 * state queries answer FALSE.
 */
#include "platform/kit/XTPTabManagerItem.h"

#include "platform/kit/XTPTabManager.h"

IMPLEMENT_DYNAMIC(CXTPTabManagerItem, CCmdTarget)

CXTPTabManagerItem::CXTPTabManagerItem()
    : m_pTabManager(nullptr), m_nIndex(-1), m_hWnd(nullptr), m_nImage(-1), m_dwData(0)
{
}

CXTPTabManagerItem::~CXTPTabManagerItem() = default;

void CXTPTabManagerItem::SetCaption(LPCTSTR lpszCaption)
{
    m_strCaption = lpszCaption != nullptr ? lpszCaption : "";
    if (m_pTabManager != nullptr)
        m_pTabManager->OnItemsChanged();
}

void CXTPTabManagerItem::SetHandle(HWND hWnd)
{
    m_hWnd = hWnd;
    if (m_pTabManager != nullptr)
        m_pTabManager->OnItemsChanged();
}

BOOL CXTPTabManagerItem::IsSelected() const
{
    return m_pTabManager != nullptr && m_pTabManager->GetSelectedItem() == this;
}

BOOL CXTPTabManagerItem::IsHighlighted() const
{
    return m_pTabManager != nullptr && m_pTabManager->GetHighlightedItem() == this;
}

void CXTPTabManagerItem::Select()
{
    if (m_pTabManager != nullptr)
        m_pTabManager->SetSelectedItem(this);
}

// The manager owns the item, so callers must treat it as destroyed once DeleteItem returns.
void CXTPTabManagerItem::Remove()
{
    if (m_pTabManager != nullptr)
        m_pTabManager->DeleteItem(m_nIndex);
}
