/*
 * Adds records to the mirror's list and key index, and moves its latest-time mark forward only.
 * The list and the index hold the same pointer.
 */
#include "connector/MirrorAppend.h"

#include "connector/ServerClock.h"
#include "outside/ZKProxy2/include/MirrorResult.h"

void AppendToMirror(CMirrorRecord* pRecord, MirrorResult& mirror)
{
    CStringArray keys;
    // Keys are read once, here, so the members they come from must be filled before the call.
    pRecord->GetKeys(keys);
    mirror.m_records.Add(pRecord);
    // Empty keys are skipped; otherwise records without a key would displace each other under one
    // entry.
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
        if (!keys[i].IsEmpty())
            mirror.m_keyIndex.SetAt(keys[i], pRecord);
}

void RaiseMirrorMark(MirrorResult& mirror, int nDate, double dTime)
{
    if (CompareDateTime(mirror.m_nLatestDate, mirror.m_dLatestTime, nDate, dTime) < 0) {
        mirror.m_nLatestDate = nDate;
        mirror.m_dLatestTime = dTime;
    }
}
