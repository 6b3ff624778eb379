// Messages and records of the alert manager, shared with the system.
#pragma once

// An alert that asks for an order, posted to the alert manager's window;
// lParam is a MUALERT_ORDER that the window deletes.
#define MUALERT_WM_ALERTORDER 0x0A71

#define MUALERT_SYMBOL_SIZE 32

struct MUALERT_ORDER {
    char szSymbol[MUALERT_SYMBOL_SIZE];
    char cPriceFlag;
    double dPrice;
    int nSide;
};

// The set-up dialog: the symbol, above or below, the price, the list.
#define MUALERT_IDD_SETUP 9720
#define MUALERT_IDC_SYMBOL 1001
#define MUALERT_IDC_ABOVE 1002
#define MUALERT_IDC_BELOW 1003
#define MUALERT_IDC_PRICE 1004
#define MUALERT_IDC_ADD 1005
#define MUALERT_IDC_LIST 1006
#define MUALERT_IDC_REMOVE 1007
// The history window: one row per alert received.
#define MUALERT_IDD_HISTORY 9721
#define MUALERT_IDC_HISTORY 1001
