#include "platform/gdi/GlyphInkCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <utility>

namespace {

const QByteArray kHeader = QByteArrayLiteral("zul-glyph-ink 1 ");
const QByteArray kEnd = QByteArrayLiteral("end ");
// A file past this is not one this program wrote.
const qint64 kMaxBytes = 4 << 20;
// Fonts past this are measured each run rather than grow the file further.
const int kMaxEntries = 8192;
// No ink a measured font gives lies this far from its baseline.
const int kMaxReach = 1 << 16;

// Against a file torn or altered by chance, not by a hand that could write
// the program's folder anyway: the quickest digest serves.
QByteArray Digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

void AddFile(QByteArray& stamp, const char* path)
{
    struct stat status{};
    stamp += path;
    if (::stat(path, &status) == 0) {
        stamp += ' ' + QByteArray::number(static_cast<qlonglong>(status.st_size)) + ' '
            + QByteArray::number(static_cast<qlonglong>(status.st_mtim.tv_sec)) + '.'
            + QByteArray::number(static_cast<qlonglong>(status.st_mtim.tv_nsec));
    }
    stamp += '\n';
}

void AddFiles(QByteArray& stamp, FcStrList* list)
{
    if (!list)
        return;
    while (const FcChar8* path = FcStrListNext(list))
        AddFile(stamp, reinterpret_cast<const char*>(path));
    FcStrListDone(list);
}

// The libraries that match, shape and rasterize the glyphs; not every one
// loaded, which a preloaded one (a profiler's, a debugger's) would change.
int AddLibrary(dl_phdr_info* info, size_t, void* stamp)
{
    const char* name = info->dlpi_name;
    if (!name || !*name)
        return 0;
    const char* base = std::strrchr(name, '/');
    base = base ? base + 1 : name;
    static const char* const kDrawing[] = {"libQt6Gui.", "libQt6Core.", "libfreetype.", "libharfbuzz.",
        "libfontconfig.", "libpng16."};
    const bool drawing = std::any_of(std::begin(kDrawing), std::end(kDrawing),
        [base](const char* prefix) { return std::strncmp(base, prefix, std::strlen(prefix)) == 0; });
    if (drawing)
        AddFile(*static_cast<QByteArray*>(stamp), name);
    return 0;
}

bool ReadNumber(const QByteArray& field, int& number)
{
    bool ok = false;
    number = field.toInt(&ok);
    return ok && number > -kMaxReach && number < kMaxReach;
}

} // namespace

CGlyphInkCache::CGlyphInkCache(QString path, QByteArray stamp) : m_path(std::move(path)), m_stamp(Digest(stamp)) {}

QByteArray CGlyphInkCache::FontStamp(const QByteArray& measure)
{
    QByteArray stamp = measure + '\n' + qVersion() + '\n' + QByteArray::number(FcGetVersion()) + '\n'
        + qgetenv("FREETYPE_PROPERTIES") + '\n';
    dl_iterate_phdr(AddLibrary, &stamp);
    // And the program's own, which measures them.
    Dl_info own{};
    if (dladdr(reinterpret_cast<void*>(&AddLibrary), &own) && own.dli_fname)
        AddFile(stamp, own.dli_fname);
    FcConfig* config = FcConfigGetCurrent();
    AddFiles(stamp, FcConfigGetConfigFiles(config));
    AddFiles(stamp, FcConfigGetFontDirs(config));
    if (FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem)) {
        for (int index = 0; index < fonts->nfont; ++index) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) == FcResultMatch)
                AddFile(stamp, reinterpret_cast<const char*>(file));
        }
    }
    return stamp;
}

// Any fault (another stamp, a torn or altered file, a line not written
// here) leaves the file's entries all unread.
QHash<QString, CDrawnExtents> CGlyphInkCache::Read() const
{
    QHash<QString, CDrawnExtents> entries;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes)
        return entries;
    const QByteArray bytes = file.readAll();
    const qsizetype endAt = bytes.lastIndexOf('\n' + kEnd);
    if (endAt < 0 || !bytes.startsWith(kHeader + m_stamp + '\n'))
        return entries;
    const QByteArray body = bytes.left(endAt + 1);
    if (bytes.mid(endAt + 1) != kEnd + Digest(body) + '\n')
        return entries;
    const QList<QByteArray> lines = body.split('\n');
    for (qsizetype index = 1; index + 1 < lines.size(); ++index) {
        const QList<QByteArray> fields = lines[index].split('\t');
        CDrawnExtents extents;
        if (fields.size() != 4 || !ReadNumber(fields[1], extents.ideographs.above)
            || !ReadNumber(fields[2], extents.ideographs.below) || !ReadNumber(fields[3], extents.tallest))
            return {};
        entries.insert(QString::fromUtf8(fields[0]), extents);
    }
    return entries;
}

void CGlyphInkCache::LoadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_known = Read();
}

std::optional<CDrawnExtents> CGlyphInkCache::Find(const QString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadOnce();
    auto found = m_known.constFind(key);
    if (found == m_known.constEnd())
        return std::nullopt;
    return *found;
}

void CGlyphInkCache::Store(const QString& key, const CDrawnExtents& extents)
{
    if (key.contains(QLatin1Char('\t')) || key.contains(QLatin1Char('\n')))
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadOnce();
    const QHash<QString, CDrawnExtents> written = Read();
    for (auto entry = written.constBegin(); entry != written.constEnd(); ++entry)
        m_known.insert(entry.key(), entry.value());
    if (m_known.size() >= kMaxEntries && !m_known.contains(key))
        return;
    m_known.insert(key, extents);
    QByteArray body = kHeader + m_stamp + '\n';
    for (auto entry = m_known.constBegin(); entry != m_known.constEnd(); ++entry) {
        const CDrawnExtents& value = entry.value();
        body += entry.key().toUtf8() + '\t' + QByteArray::number(value.ideographs.above) + '\t'
            + QByteArray::number(value.ideographs.below) + '\t' + QByteArray::number(value.tallest) + '\n';
    }
    // Within the program's folder only while it stands: one removed is not made again.
    QDir().mkdir(QFileInfo(m_path).absolutePath());
    // Written beside and renamed over, so that a reader finds the old file or
    // the new one whole; not synced to the disk, since a file a crash tore
    // reads as none, and a start that measures many fonts would wait on each.
    QTemporaryFile file(m_path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return;
    const QByteArray bytes = body + kEnd + Digest(body) + '\n';
    const bool whole = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (whole && ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_path).constData()) == 0)
        file.setAutoRemove(false);
}
