// Messages and parameter sizes of the query server (VEXObj and VEXProxy),
// shared with the system.
#pragma once

// Posted to the query manager's window: wParam the kind, lParam a handle.
#define VEX_WM_NOTIFY 0x482

#define VEX_SALESAUTH_PARAM_SIZE 22
#define VEX_UNIQUEAID_PARAM_SIZE 16
#define VEX_TDFREADY_PARAM_SIZE 17

// Types of a sales-authorisation answer.
#define VEX_SALESAUTH_ACCOUNTS 6
#define VEX_SALESAUTH_DENIED 9
