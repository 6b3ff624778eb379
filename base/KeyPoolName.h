// The name every window passes to CStockkeyPoolMgr::Init, so that all
// windows share one set of stock keys.
#pragma once

#define ZUL_KEYPOOL_NAME "zulKOR"
