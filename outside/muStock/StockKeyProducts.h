// The simulated market's futures and options products as the quote library's
// information table 12 lists them: per row the product code, its point value
// as an integer and as a number, its name and its underlying's code. A
// contract's key answers its product's code as text field 184.
#pragma once

#include "platform/afx.h"

const int MU_INFO_PRODUCTS = 12;
const int MU_FIELD_PRODUCT = 184;

// Appends a row per product of the shipped universe; nothing when it cannot
// be read.
void MuFillProductTable(CPtrArray& rows);
