#include "frame/KWPane.h"

IMPLEMENT_DYNCREATE(CKWPane, CXTPDockingPane)

CKWPane::CKWPane() : m_nMinWidth(260), m_nLastWidth(10), m_bSkipStateExchange(FALSE), m_bHideAllowed(1) {}
