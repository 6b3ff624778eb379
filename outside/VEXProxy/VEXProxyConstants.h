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

// Request records of a query-account login and password change: texts
// NUL-terminated within their fields.
#define VEX_NAME_SIZE 11
#define VEX_ACCOUNT_SIZE 11
#define VEX_USER_SIZE 21
#define VEX_PASSWORD_SIZE 11

// The answer of a login: the server name, then the state.
#define VEX_VERIFY_RESULT_SIZE 15
#define VEX_VERIFY_STATE_OFFSET 11

// States of a login or password change answer.
#define VEX_STATE_ACCEPTED 6
#define VEX_STATE_NOT_LISTED 7
#define VEX_STATE_REFUSED 8
#define VEX_STATE_SERVER_ERROR 12
