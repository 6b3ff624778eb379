/*
 * Turns a page's bytes into a document that Qt's rich-text engine can lay out, hit-test and paint.
 * Decode makes text of the bytes, and SetPage sanitizes that text, hands it to m_doc and lays it
 * out. While parsing or laying out, the document asks loadResource for images and style sheets;
 * those not yet held go into m_missing. AddImage and AddStyleSheet put fetched ones into
 * m_resources, keyed by resolved address. A new sheet takes effect only when SetPage runs again,
 * since sheets are applied as the HTML is parsed.
 */
#include "platform/mfc/HtmlViewEngine.h"

#include "platform/core/CodePage.h"
#include "platform/mfc/HtmlSanitize.h"
#include "platform/mfc/HtmlStyleBound.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextFragment>

namespace {

const int kPageMargin = 8;

// The value after "charset=" in TEXT, lower case; empty when none.
QByteArray CharsetIn(const QByteArray& text)
{
    QByteArray lower = text.toLower();
    int nAt = lower.indexOf("charset=");
    if (nAt < 0)
        return QByteArray();
    nAt += 8;
    while (nAt < lower.size() && (lower[nAt] == '"' || lower[nAt] == '\'' || lower[nAt] == ' '))
        ++nAt;
    int nEnd = nAt;
    while (nEnd < lower.size() && (isalnum(static_cast<unsigned char>(lower[nEnd])) || lower[nEnd] == '-' || lower[nEnd] == '_'))
        ++nEnd;
    return lower.mid(nAt, nEnd - nAt);
}

bool IsBig5(const QByteArray& charset)
{
    return charset == "big5" || charset == "big5-hkscs" || charset == "cp950" || charset == "x-x-big5"
        || charset == "ms950";
}

} // namespace

// The result is the key for both m_resources and m_missing, so AddImage and AddStyleSheet must be
// given names in this form. With a base path of /a/b.html, c.png becomes /a/c.png.
QString CHtmlTextDocument::Resolve(const QUrl& name) const
{
    return baseUrl().resolved(name).toString();
}

QVariant CHtmlTextDocument::loadResource(int type, const QUrl& name)
{
    QString strUrl = Resolve(name);
    auto found = m_resources.find(strUrl);
    if (found != m_resources.end())
        return found->second;
    QUrl url(strUrl);
    QString strScheme = url.scheme().toLower();
    // A page may ask for file: addresses only when it is itself local; otherwise a remote page
    // could pull in files from this machine. A relative name with no base to resolve against has
    // no scheme and is not recorded either.
    bool bAllowed = strScheme == "http" || strScheme == "https" || (strScheme == "file" && m_bLocalPage);
    if (bAllowed && (type == QTextDocument::ImageResource || type == QTextDocument::StyleSheetResource))
        m_missing.insert(strUrl);
    return QVariant();
}

CHtmlViewEngine::CHtmlViewEngine()
{
    QFont font;
    font.setFamilies({"Noto Sans CJK TC", "Noto Sans", "Liberation Sans"});
    font.setPixelSize(kHtmlFontPixels);
    m_doc.setDefaultFont(font);
    m_doc.setDocumentMargin(kPageMargin);
    m_doc.setUndoRedoEnabled(false);
}

// The header's charset wins over one named in the first 2048 bytes. When neither names one, the
// bytes decide: those that are not valid UTF-8 are taken as Big5.
QString CHtmlViewEngine::Decode(const std::string& body, const CString& strContentType)
{
    QByteArray bytes(body.data(), static_cast<qsizetype>(body.size()));
    QByteArray charset = CharsetIn(QByteArray(strContentType.GetString()));
    if (charset.isEmpty())
        charset = CharsetIn(bytes.left(2048));
    bool bBig5 = IsBig5(charset);
    if (charset.isEmpty())
        bBig5 = !ZulIsUtf8(body.data(), static_cast<int>(body.size()));
    if (bBig5) {
        CString strUtf8 = ZulBig5ToUtf8(CString(body.data(), static_cast<int>(body.size())));
        return QString::fromUtf8(strUtf8.GetString(), strUtf8.GetLength());
    }
    return QString::fromUtf8(bytes);
}

void CHtmlViewEngine::AddImage(const QString& strName, const QImage& image)
{
    // Very tall images are cropped to their top, not squeezed: 100 by 1000 becomes 100 by 400. The
    // crop comes before the scaling, which keeps proportions and would otherwise shrink the width
    // to almost nothing.
    QImage bounded = image.height() / 4 > image.width() ? image.copy(0, 0, image.width(), 4 * image.width()) : image;
    if (bounded.width() > kHtmlLengthLimit || bounded.height() > kHtmlLengthLimit)
        bounded = bounded.scaled(kHtmlLengthLimit, kHtmlLengthLimit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_doc.m_resources[strName] = bounded;
    m_doc.addResource(QTextDocument::ImageResource, QUrl(strName), bounded);
}

void CHtmlViewEngine::AddStyleSheet(const QString& strName, const QString& strSheet)
{
    // Stored as a QString, which is how SetPage tells sheets from images in m_resources.
    m_doc.m_resources[strName] = ZulSanitizeStyleSheet(strSheet);
}

void CHtmlViewEngine::SetPage(const QString& strHtml, bool bPlain, const QString& strStyleSheet, int nWidth)
{
    m_strSource = strHtml;
    m_bPlain = bPlain;
    // The view's own sheet is bounded and reckoned as the page's are.
    m_doc.setDefaultStyleSheet(ZulSanitizeStyleSheet(strStyleSheet));
    // Cleared before the content is set, because setHtml itself calls loadResource and fills the
    // set anew.
    m_doc.m_missing.clear();
    if (bPlain) {
        m_doc.setPlainText(ZulBoundPlainText(strHtml));
    } else {
        // The sanitizer gets the view's sheet and each fetched one along with the markup.
        std::vector<QString> sheets = {strStyleSheet};
        for (const auto& [strName, resource] : m_doc.m_resources)
            if (resource.typeId() == QMetaType::QString)
                sheets.push_back(resource.toString());
        m_doc.setHtml(ZulSanitizeHtml(strHtml, nullptr, sheets));
    }
    // The old cursor belongs to the content just replaced.
    m_selection = QTextCursor();
    Layout(nWidth);
}

void CHtmlViewEngine::Layout(int nWidth)
{
    // The engine lays out as far as it draws; the scroll bars ask for the rest later.
    m_doc.setTextWidth(nWidth > 0 ? nWidth : -1);
    // Images of a given size are asked for only when drawn: ask now, so that
    // they are fetched with the page.
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat format = it.fragment().charFormat();
            // An image already held is simply found here; any other reaches loadResource, which
            // notes it as missing.
            if (format.isImageFormat())
                (void)m_doc.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
        }
}

int CHtmlViewEngine::PositionAt(const QPointF& point) const
{
    // FuzzyHit gives the nearest position, so a point beside the text still yields a place in it.
    return m_doc.documentLayout()->hitTest(point, Qt::FuzzyHit);
}

// The href comes back as the page wrote it, unresolved. On false neither output is touched.
bool CHtmlViewEngine::LinkAt(const QPointF& point, QString* pHref, QString* pText) const
{
    QString strHref = m_doc.documentLayout()->anchorAt(point);
    if (strHref.isEmpty())
        return false;
    *pHref = strHref;
    pText->clear();
    int nPos = m_doc.documentLayout()->hitTest(point, Qt::ExactHit);
    QTextBlock block = m_doc.findBlock(nPos);
    // A link with mixed formatting, such as one bold word, is split into several fragments, so the
    // text is gathered from those in the block with the same href.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        QTextFragment fragment = it.fragment();
        if (fragment.isValid() && fragment.charFormat().isAnchor() && fragment.charFormat().anchorHref() == strHref)
            pText->append(fragment.text());
    }
    return true;
}

// Paints in document coordinates, so scrolling and scaling must already be set on the painter;
// clip is in the same coordinates.
void CHtmlViewEngine::Draw(QPainter* pPainter, const QRectF& clip) const
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.palette.setColor(QPalette::Link, QColor(0, 0, 238));
    if (m_selection.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = m_selection;
        selection.format.setBackground(QColor(51, 153, 255));
        selection.format.setForeground(Qt::white);
        context.selections.append(selection);
    }
    m_doc.documentLayout()->draw(pPainter, context);
}
