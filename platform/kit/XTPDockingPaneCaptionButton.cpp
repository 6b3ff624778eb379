/*
 * Starts a button hidden, with an empty rectangle and no state bits set.
 */
#include "platform/kit/XTPDockingPaneCaptionButton.h"

CXTPDockingPaneCaptionButton::CXTPDockingPaneCaptionButton(int nID, CXTPDockingPaneTabbedContainer* pContainer)
    : m_nID(nID), m_pContainer(pContainer), m_rcButton(0, 0, 0, 0), m_bVisible(FALSE), m_dwState(0)
{
}
