// A block of the mirror's block list; RequestBlocks appends one empty block
// for every order block it sends.
#pragma once

#include "platform/core/PtrArray.h"
#include "platform/core/String.h"

struct MirrorBlock {
    CString m_strId;
    CString m_strMarket;
    CPtrArray m_records;
};
