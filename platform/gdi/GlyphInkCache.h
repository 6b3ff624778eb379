// The ink a font's sample texts were drawn to, kept across runs in a file of
// the program's folder: measuring a font loads its face and fall-backs at
// the size and draws their glyphs, which each start would otherwise do
// again for every face its first frame shows. Internal.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

// How far a text's ink reaches above its baseline and below it.
struct CInkExtent {
    int above = 0;
    int below = 0;
};

// How far the ideographs reach below the baseline and above it, and how far
// the tallest glyph does above it.
struct CDrawnExtents {
    CInkExtent ideographs;
    int tallest = 0;

    bool operator==(const CDrawnExtents& other) const
    {
        return ideographs.above == other.ideographs.above && ideographs.below == other.ideographs.below
            && tallest == other.tallest;
    }
};

class CGlyphInkCache {
public:
    // The file at PATH, whose entries hold while STAMP, what decides the
    // measures, is the one they were written under.
    CGlyphInkCache(QString path, QByteArray stamp);

    std::optional<CDrawnExtents> Find(const QString& key);
    // Keeps EXTENTS and writes the file anew, with the entries another
    // process wrote meanwhile.
    void Store(const QString& key, const CDrawnExtents& extents);
    const QString& Path() const { return m_path; }

    // What decides a drawn measure besides the font asked for: Qt's and
    // fontconfig's versions, fontconfig's configuration files, every font
    // file and folder and every library loaded, each with its size and
    // time, FreeType's settings, and how the program measures (MEASURE).
    static QByteArray FontStamp(const QByteArray& measure);

private:
    void LoadOnce();
    QHash<QString, CDrawnExtents> Read() const;

    const QString m_path;
    const QByteArray m_stamp;
    std::mutex m_mutex;
    bool m_loaded = false;
    QHash<QString, CDrawnExtents> m_known;
};
