// Messages the trade side's stock manager fans out, shared with the system.
#pragma once

#define MUT_WM_QUOTE_NOTIFY 0x464
#define MUT_WM_LOGIN_NOTIFY 0x46E
#define MUT_WM_MESSAGE_NOTIFY 0x478
#define MUT_WM_TRADE_NOTIFY 0x496

// The window class of the trade side's stock manager.
#define MUT_STOCKMGR2_CLASS "ZULStockMgr2"
