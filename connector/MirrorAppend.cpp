#include "connector/MirrorAppend.h"

#include "outside/ZKProxy2/include/MirrorResult.h"

void AppendToMirror(CMirrorRecord* pRecord, MirrorResult& mirror)
{
    CStringArray keys;
    pRecord->GetKeys(keys);
    mirror.m_records.Add(pRecord);
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
        if (!keys[i].IsEmpty())
            mirror.m_keyIndex.SetAt(keys[i], pRecord);
}
