/*
 * Frees the buttons a cell's array holds, then the array.
 */
#include "trade/quicktrade/QTCellButtonArray.h"

CQTCellButtonArray::~CQTCellButtonArray()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}
