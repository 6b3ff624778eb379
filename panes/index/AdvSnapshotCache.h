// The snapshots of the statistics symbol that every advance/decline pane of
// a family of chart IDs shares: one record per new snapshot time, the
// leading count of them valid, and the latest quote date seen.
#pragma once

#include <cstddef>
#include <vector>

struct AdvSnapshot {
    int nTime = 0;
    double dValue1 = 0;
    double dValue2 = 0;
};

struct AdvSnapshotFamily {
    std::vector<AdvSnapshot> records;
    int nCount = 0;

    // Grows with empty records up to n.
    AdvSnapshot& At(int n);
};

class CAdvSnapshotCache {
public:
    // The family of a Taiwan chart ID (7 and 8 share one); NULL for others.
    static AdvSnapshotFamily* GetFamily(int nID);
    static int& LatestDate();
    // Every family at least nSize records, the records kept.
    static void Reserve(size_t nSize);
};
