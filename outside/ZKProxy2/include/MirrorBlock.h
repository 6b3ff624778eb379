// A block of the mirror's block list; RequestBlocks appends one empty block
// for every order block it sends, and the block owns the records its orders
// leave in it.
#pragma once

#include "outside/ZKProxy2/include/MirrorRecord.h"

#include "platform/core/PtrArray.h"
#include "platform/core/String.h"

struct MirrorBlock {
    MirrorBlock() = default;
    MirrorBlock(const MirrorBlock&) = delete;
    MirrorBlock& operator=(const MirrorBlock&) = delete;
    ~MirrorBlock()
    {
        for (INT_PTR i = 0; i < m_records.GetSize(); ++i)
            delete static_cast<CMirrorRecord*>(m_records[i]);
    }

    CString m_strId;
    CString m_strMarket;
    CPtrArray m_records; // CMirrorRecord*
};
