/*
 * Keeps the snapshot records of the chart ID families and one date in function-local statics.
 * Callers get references to them, so what one pane writes, the others see.
 */
#include "panes/index/AdvSnapshotCache.h"

#include <array>

namespace {

const int kFamilyCount = 9;

std::array<AdvSnapshotFamily, kFamilyCount>& Families()
{
    static std::array<AdvSnapshotFamily, kFamilyCount> s_families;
    return s_families;
}

} // namespace

AdvSnapshot& AdvSnapshotFamily::At(int n)
{
    // n must be 0 or more. Growth may move the records, so references from earlier calls end here.
    if (n >= static_cast<int>(records.size()))
        records.resize(static_cast<size_t>(n) + 1);
    return records[static_cast<size_t>(n)];
}

AdvSnapshotFamily* CAdvSnapshotCache::GetFamily(int nID)
{
    static const int kFamilyOf[11] = {-1, 0, 1, 2, 3, 4, 5, 6, 6, 7, 8};
    if (nID < 1 || nID > 10)
        return nullptr;
    return &Families()[static_cast<size_t>(kFamilyOf[nID])];
}

int& CAdvSnapshotCache::LatestDate()
{
    static int s_nDate = 0;
    return s_nDate;
}

void CAdvSnapshotCache::Reserve(size_t nSize)
{
    for (AdvSnapshotFamily& family : Families())
        if (family.records.size() < nSize)
            family.records.resize(nSize);
}
