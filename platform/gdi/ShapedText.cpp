#include "platform/gdi/ShapedText.h"

#include <QCache>

#include <cmath>

namespace {

struct ShapedKey {
    QFont font;
    QString text;

    bool operator==(const ShapedKey& other) const { return text == other.text && font == other.font; }
};

size_t qHash(const ShapedKey& key, size_t seed) { return qHashMulti(seed, key.text, key.font); }

// What an entry costs beside its text: the layout's own records.
const int kEntryCost = 32;

using ShapedCache = QCache<ShapedKey, std::shared_ptr<const CShapedText>>;

ShapedCache& ThreadCache()
{
    thread_local ShapedCache cache(CShapedText::kCacheCost);
    return cache;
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

std::shared_ptr<const CShapedText> CShapedText::Find(const QFont& font, const QString& text)
{
    ShapedCache& cache = ThreadCache();
    ShapedKey key{font, text};
    if (std::shared_ptr<const CShapedText>* found = cache.object(key))
        return *found;
    auto shaped = std::make_shared<const CShapedText>(font, text);
    // The cache drops what costs more than it holds; the caller keeps its own reference.
    cache.insert(std::move(key), new std::shared_ptr<const CShapedText>(shaped),
        kEntryCost + static_cast<qsizetype>(text.size()));
    return shaped;
}
