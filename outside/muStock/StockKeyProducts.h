// The simulated market's futures and options products as the quote library's
// information table 12 lists them: per row the product code, its point value
// as an integer and as a number, its name and its underlying's code. A
// contract's key answers its product's code as text field 184. Table 13
// lists the products' underlyings: per row the code and its name.
#pragma once

#include "platform/afx.h"

const int MU_INFO_PRODUCTS = 12;
const int MU_FIELD_PRODUCT = 184;
const int MU_INFO_UNDERLYINGS = 13;

// Appends a row per product of the shipped universe; nothing when it cannot
// be read.
void MuFillProductTable(CPtrArray& rows);
// Appends a row per underlying of the shipped products, in product order,
// named by its instrument (by its code when the universe lacks it).
void MuFillUnderlyingTable(CPtrArray& rows);
