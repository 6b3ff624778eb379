// A logical font with its Qt font and the metrics it reports. Internal.
#pragma once

#include "platform/gdi/FontAlias.h"
#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Text.h"

#include <QFont>

#include <mutex>

class CGdiFont : public CGdiRecord {
public:
    explicit CGdiFont(const LOGFONT& logFont);

    LOGFONT m_logFont;
    // The Qt font.
    const QFont& Font() const;
    // The em height in pixels.
    int m_em = 0;
    // The Windows face's cell, grown where the ideographs of the face drawn in
    // its place reach out of it, and its ascent where any glyph drawn rises
    // above it. Measured at the first call: measuring loads
    // the faces and draws ideographs, and most fonts made at start-up (the
    // stock fonts, a paint manager's set) are measured late or never.
    const TEXTMETRIC& Metrics() const;

private:
    void Build() const;
    void Measure() const;

    mutable QFont m_font;
    mutable std::once_flag m_built;

    // The face's own table, when the face is one Windows ships.
    const FontFaceMetrics* m_known = nullptr;
    // The cell height asked for, 0 when the em height was.
    int m_cell = 0;
    mutable std::once_flag m_measured;
    mutable TEXTMETRIC m_metrics{};
};

// Reads the measures kept for the fonts as they stand, whose stamp reads the
// size and time of every font file: the first font measured would otherwise
// read them on the thread measuring it.
void ZulReadKeptGlyphInk();
