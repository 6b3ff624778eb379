// The blocks of RequestBlocks keyed by the decimal texts "0", "1", ...; the
// map owns its blocks.
#pragma once

#include "outside/ZKProxy2/include/TSBlock.h"

#include "platform/core/MapStringToPtr.h"

class TSBlockMap {
public:
    TSBlockMap() = default;
    TSBlockMap(const TSBlockMap&) = delete;
    TSBlockMap& operator=(const TSBlockMap&) = delete;
    ~TSBlockMap() { RemoveAll(); }

    INT_PTR GetCount() const { return m_blocks.GetCount(); }
    // NULL when no block has that key.
    TSBlock* Lookup(int nIndex) const
    {
        CString key;
        key.Format("%d", nIndex);
        void* pBlock = NULL;
        return m_blocks.Lookup(key, pBlock) ? static_cast<TSBlock*>(pBlock) : NULL;
    }
    // Replaces a block already held under the key.
    TSBlock& SetAt(int nIndex)
    {
        CString key;
        key.Format("%d", nIndex);
        void* pOld = NULL;
        if (m_blocks.Lookup(key, pOld))
            delete static_cast<TSBlock*>(pOld);
        TSBlock* pBlock = new TSBlock;
        m_blocks.SetAt(key, pBlock);
        return *pBlock;
    }
    void RemoveAll()
    {
        POSITION pos = m_blocks.GetStartPosition();
        while (pos != NULL) {
            CString key;
            void* pBlock = NULL;
            m_blocks.GetNextAssoc(pos, key, pBlock);
            delete static_cast<TSBlock*>(pBlock);
        }
        m_blocks.RemoveAll();
    }

private:
    CMapStringToPtr m_blocks;
};
