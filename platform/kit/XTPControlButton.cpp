/*
 * A plain CXTPControl under its own runtime class, typed xtpControlButton.
 */
#include "platform/kit/XTPControlButton.h"

IMPLEMENT_DYNCREATE(CXTPControlButton, CXTPControl)

CXTPControlButton::CXTPControlButton()
{
    m_controlType = xtpControlButton;
}
