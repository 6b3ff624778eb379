// CQTCellButtonArray: the buttons of one button cell. It owns them: the cell
// that holds the array as its item data deletes it, and so its buttons.
#pragma once

#include "platform/core/TypedPtrArray.h"
#include "trade/quicktrade/QTCellButton.h"

class CQTCellButtonArray : public CTypedPtrArray<CPtrArray, CQTCellButton*> {
public:
    CQTCellButtonArray() = default;
    CQTCellButtonArray(const CQTCellButtonArray&) = delete;
    CQTCellButtonArray& operator=(const CQTCellButtonArray&) = delete;
    virtual ~CQTCellButtonArray();
};
