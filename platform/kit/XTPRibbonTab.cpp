#include "platform/kit/XTPRibbonTab.h"

IMPLEMENT_DYNAMIC(CXTPRibbonTab, CXTPTabManagerItem)

CXTPRibbonTab::CXTPRibbonTab() : m_nId(0) {}
