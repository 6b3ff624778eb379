#include "platform/gdi/ShapedText.h"

#include "platform/gdi/InkMask.h"

#include <QCache>

#include <cmath>
#include <utility>
#include <vector>

namespace {

struct ShapedKey {
    int font;
    QString text;

    bool operator==(const ShapedKey& other) const { return font == other.font && text == other.text; }
};

size_t qHash(const ShapedKey& key, size_t seed) { return qHashMulti(seed, key.text, key.font); }

// What an entry costs beside its text: the layout's own records.
const int kEntryCost = 32;
// Fonts a thread numbers before it starts afresh.
const size_t kMaxFonts = 64;

using ShapedCache = QCache<ShapedKey, std::shared_ptr<const CShapedText>>;

ShapedCache& ThreadCache()
{
    thread_local ShapedCache cache(CShapedText::kCacheCost);
    return cache;
}

// The fonts this thread has shaped with, by number: a key compares and hashes
// the number, not the font's whole description. A font is mostly the one of
// the call before, which a copy of the same font matches at once.
int FontNumber(const QFont& font)
{
    thread_local std::vector<QFont> fonts;
    thread_local size_t last = 0;
    if (last < fonts.size() && fonts[last] == font)
        return static_cast<int>(last);
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i] == font) {
            last = i;
            return static_cast<int>(i);
        }
    }
    if (fonts.size() == kMaxFonts) {
        // The numbers are given anew, so no entry may keep an old one.
        fonts.clear();
        ThreadCache().clear();
    }
    fonts.push_back(font);
    last = fonts.size() - 1;
    return static_cast<int>(last);
}

} // namespace

CShapedText::CShapedText(const QFont& font, const QString& text) : m_layout(text, font)
{
    if (text.isEmpty())
        return;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    m_layout.beginLayout();
    m_line = m_layout.createLine();
    m_line.setPosition(QPointF(0, 0));
    m_layout.endLayout();
    m_pixels = static_cast<int>(std::ceil(m_line.naturalTextWidth() - 1e-6));
}

CShapedText::~CShapedText() = default;

const CInkMask* CShapedText::Mask(int fraction) const
{
    if (m_shaded || m_layout.text().isEmpty())
        return nullptr;
    for (const auto& mask : m_masks)
        if (mask.first == fraction)
            return mask.second.get();
    // Capturing costs several drawings: a text drawn only once is not worth it.
    if (!std::exchange(m_drawnOnce, true))
        return nullptr;
    const int height = static_cast<int>(std::ceil(m_line.height()));
    const int margin = height + 4;
    std::unique_ptr<CInkMask> mask = CInkMask::Capture(QSize(2 * margin + m_pixels, 2 * margin + height), margin,
        fraction % 64, fraction / 64, [this](QPainter& painter, QPointF at) { m_layout.draw(&painter, at); });
    if (!mask) {
        m_shaded = true;
        return nullptr;
    }
    m_masks.emplace_back(fraction, std::move(mask));
    return m_masks.back().second.get();
}

std::shared_ptr<const CShapedText> CShapedText::Find(const QFont& font, const QString& text)
{
    ShapedCache& cache = ThreadCache();
    ShapedKey key{FontNumber(font), text};
    if (std::shared_ptr<const CShapedText>* found = cache.object(key))
        return *found;
    auto shaped = std::make_shared<const CShapedText>(font, text);
    // The cache drops what costs more than it holds; the caller keeps its own reference.
    cache.insert(std::move(key), new std::shared_ptr<const CShapedText>(shaped),
        kEntryCost + static_cast<qsizetype>(text.size()));
    return shaped;
}
