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
