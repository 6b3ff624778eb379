// A region over a QRegion. Internal.
#pragma once

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiObjects.h"

#include <QRegion>

class CGdiRegion : public CGdiObject {
public:
    CGdiRegion() : CGdiObject(OBJ_REGION) {}
    explicit CGdiRegion(const QRegion& region) : CGdiObject(OBJ_REGION), m_region(region) {}

    QRegion m_region;
};

// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int ZulRegionKind(const QRegion& region);
