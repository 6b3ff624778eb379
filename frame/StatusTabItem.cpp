#include "frame/StatusTabItem.h"

IMPLEMENT_DYNAMIC(CStatusTabItem, CXTPRibbonTab)

CStatusTabItem::CStatusTabItem() = default;
