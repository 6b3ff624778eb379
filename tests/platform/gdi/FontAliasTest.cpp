/*
 * Checks the mapping from a Windows face name to the font family that Qt is asked for. GdiStyle
 * builds the fonts to compare, and Runs and Drawn turn a font into comparable values: the glyphs
 * chosen with their places, and the pixels. One test sets a font asked for by face name against
 * one asked for by its mapped family; the others check which faces share a family and that a
 * search on a second thread agrees with the main thread. Each test makes sure of the GUI
 * application first, because Qt's font classes depend on it.
 */
#include "platform/gdi/FontAlias.h"
#include "platform/gdi/GuiApplication.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <thread>

namespace {

// Latin, both Chinese scripts, kana, hangul, Cyrillic and symbols: glyphs from
// the face itself and from each of its fall-backs.
const QString kMixed = QStringLiteral("Ag1%,國覽鴻简体アか한ф€▲★→①");

// Both fonts of a comparison come from here with the same size, weight and slant, so only the
// family can make them differ.
QFont GdiStyle(const QString& family, int pixels, QFont::Weight weight, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Without antialiasing a pixel is either ink or paper, so a wrong glyph or a shifted one
    // changes whole pixels in Drawn.
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    return font;
}

// Each run's font file, face, size and glyphs: what the text is drawn from.
QStringList Runs(const QFont& font)
{
    QTextLayout layout(kMixed, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList runs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        QString text = raw.familyName() + QLatin1Char('/') + raw.styleName() + QLatin1Char('/')
            + QString::number(raw.pixelSize()) + QLatin1Char(':');
        for (quint32 glyph : run.glyphIndexes())
            text += QString::number(glyph) + QLatin1Char(' ');
        // The positions count as well: the same glyphs with other advances must not compare equal.
        for (const QPointF& at : run.positions())
            text += QString::number(at.x()) + QLatin1Char(',');
        runs.append(text);
    }
    return runs;
}

QImage Drawn(const QFont& font)
{
    QImage image(600, 60, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so without the fill two equal drawings could still
    // compare unequal.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(2, 40), kMixed);
    return image;
}

} // namespace

TEST(FontAlias, AFaceDrawsAsItDidWhenAskedForByItsName)
{
    ZulEnsureGuiApplication();
    QStringList faces{QStringLiteral("Segoe UI"), QStringLiteral("No Such Face"), QString()};
    for (int i = 0; i < ZulFontFaceCount(); ++i)
        faces.append(QString::fromUtf8(ZulFontFaceName(i)));
    const struct {
        int pixels;
        QFont::Weight weight;
        bool italic;
    } styles[] = {{12, QFont::Normal, false}, {11, QFont::Medium, false}, {16, QFont::Bold, true}};
    for (const QString& face : faces) {
        for (const auto& style : styles) {
            const bool italic = style.italic;
            // The null name cannot be asked for as a face, so its drawing is compared with that of
            // "System", the face whose family it shares.
            const QFont asked = GdiStyle(face.isEmpty() ? QStringLiteral("System") : face, style.pixels, style.weight, italic);
            const QFont given = GdiStyle(ZulFontFamilyFor(face, italic), style.pixels, style.weight, italic);
            EXPECT_EQ(Runs(given), Runs(asked)) << face.toStdString() << " " << style.pixels;
            EXPECT_EQ(Drawn(given), Drawn(asked)) << face.toStdString() << " " << style.pixels;
        }
    }
}

TEST(FontAlias, FacesTheConfigurationDrawsAlikeAskForOneInstalledFamily)
{
    ZulEnsureGuiApplication();
    const QString sans = ZulFontFamilyFor(QStringLiteral("新細明體"), false);
    EXPECT_TRUE(QFontDatabase::hasFamily(sans)) << sans.toStdString();
    // Two sans faces and the lower-case "mingliu" must all end at the family of 新細明體, while 標楷體
    // must not.
    EXPECT_EQ(ZulFontFamilyFor(QStringLiteral("微軟正黑體"), false), sans);
    EXPECT_EQ(ZulFontFamilyFor(QStringLiteral("mingliu"), false), sans);
    EXPECT_NE(ZulFontFamilyFor(QStringLiteral("標楷體"), false), sans);
    EXPECT_EQ(ZulFontFamilyFor(QStringLiteral("Arial"), false), ZulFontFamilyFor(QStringLiteral("MS Shell Dlg"), false));
    EXPECT_EQ(ZulFontFamilyFor(QString(), false), ZulFontFamilyFor(QStringLiteral("System"), false));
    // An installed family is asked for by its own name, a face the
    // configuration does not name is left to Qt's own matching.
    EXPECT_EQ(ZulFontFamilyFor(sans, false), sans);
    EXPECT_EQ(ZulFontFamilyFor(QStringLiteral("Segoe UI"), false), QStringLiteral("Segoe UI"));
}

TEST(FontAlias, FacesFoundOnAnotherThreadAreTheFamiliesTheMainThreadFinds)
{
    ZulEnsureGuiApplication();
    // The search may still be running while the loop below asks for families, so lookups that
    // overlap it are tried too.
    std::thread finder(ZulFindFontFamilies);
    QStringList onMain;
    for (int i = 0; i < ZulFontFaceCount(); ++i)
        onMain.append(ZulFontFamilyFor(QString::fromUtf8(ZulFontFaceName(i)), false));
    // Joined before the second pass, so those lookups run with the search finished and must repeat
    // the earlier answers.
    finder.join();
    for (int i = 0; i < ZulFontFaceCount(); ++i) {
        const QString face = QString::fromUtf8(ZulFontFaceName(i));
        EXPECT_EQ(ZulFontFamilyFor(face, false), onMain[i]) << ZulFontFaceName(i);
        EXPECT_TRUE(QFontDatabase::hasFamily(onMain[i])) << ZulFontFaceName(i);
    }
}
