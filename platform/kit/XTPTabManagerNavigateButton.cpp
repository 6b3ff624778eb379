/*
 * Stores the changed flags first, then tells the manager, which must be non-null and outlive the
 * button.
 */
#include "platform/kit/XTPTabManagerNavigateButton.h"

#include "platform/kit/XTPTabManager.h"

CXTPTabManagerNavigateButton::CXTPTabManagerNavigateButton(CXTPTabManager* pManager, UINT nID, int nFlags)
    : m_pManager(pManager), m_nID(nID), m_nFlags(nFlags), m_bEnabled(TRUE)
{
}

void CXTPTabManagerNavigateButton::SetFlags(int nFlags)
{
    m_nFlags = nFlags;
    m_pManager->OnItemsChanged();
}
