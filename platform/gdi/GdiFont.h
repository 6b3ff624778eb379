// A logical font with its Qt font and the metrics it reports. Internal.
#pragma once

#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Text.h"

#include <QFont>

class CGdiFont : public CGdiRecord {
public:
    explicit CGdiFont(const LOGFONT& logFont);

    LOGFONT m_logFont;
    QFont m_font;
    // The em height in pixels.
    int m_em = 0;
    // The Windows face's cell, grown where the ideographs of the face drawn in
    // its place reach out of it.
    TEXTMETRIC m_metrics{};
};
