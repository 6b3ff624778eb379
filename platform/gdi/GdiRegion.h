// A region over a QRegion. Internal.
#pragma once

#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/GdiObjects.h"

#include <QRegion>

class CGdiRegion : public CGdiRecord {
public:
    CGdiRegion() : CGdiRecord(OBJ_REGION) {}
    explicit CGdiRegion(const QRegion& region) : CGdiRecord(OBJ_REGION), m_region(region) {}

    QRegion m_region;
};

// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int ZulRegionKind(const QRegion& region);
