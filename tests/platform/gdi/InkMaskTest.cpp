// Text written straight into pixels gives what the painter draws: at whole and
// fractional points, within a clip of several rectangles and a narrowed one,
// and not at all for fonts drawn in shades or a line drawn the first time.
#include "platform/gdi/DirectPixels.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/InkMask.h"
#include "platform/gdi/NumberGlyphs.h"
#include "platform/gdi/ShapedText.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both colours have alpha FF, the value Format_RGB32 keeps in its top byte, so a pixel written
// directly can equal a painted one.
const QRgb kPaper = 0xFF203040;
const QRgb kInk = 0xFFE0C010;

// Antialiasing is off, so each pixel is fully ink or paper; this is the kind of font the direct
// route accepts.
QFont MonoFont(const char* family, int pixels, bool bold = false)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    return font;
}

QImage Paper()
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

// The drawing is limited to the part of region that lies inside narrowed, for the painter and the
// direct route alike.
struct Clip {
    const char* name;
    QRegion region;
    QRect narrowed;
};

std::vector<Clip> Clips()
{
    const QRect all(0, 0, 120, 40);
    // The second clip leaves out columns 14 to 19 and, right of them, all rows from 17 down.
    // QRegion splits it into bands, so it yields three rectangles: two above row 17 and one below.
    return {{"whole", QRegion(all), all}, {"two rectangles", QRegion(0, 0, 14, 40) + QRegion(20, 0, 100, 17), all},
        {"narrowed", QRegion(all), QRect(9, 13, 30, 8)}};
}

// The painter's drawing of DRAW under CLIP, and PIXELS over a copy for the direct one.
template <class Draw>
QImage Painted(const Clip& clip, Draw draw)
{
    QImage image = Paper();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setClipRegion(clip.region);
    painter.setClipRect(clip.narrowed, Qt::IntersectClip);
    painter.setPen(QColor::fromRgb(kInk));
    draw(painter);
    return image;
}

// The direct route's target: a sheet of paper and the clip in the form CDirectPixels takes. The
// member pixels points into image and rects of the same object, so a copy would still refer to the
// original's.
struct CDirect {
    QImage image = Paper();
    std::vector<QRect> rects;
    CDirectPixels pixels;

    explicit CDirect(const Clip& clip) : rects(clip.region.begin(), clip.region.end())
    {
        pixels.bits = reinterpret_cast<quint32*>(image.bits());
        // The stride is counted in pixels, not bytes: a row of 120 pixels takes 480 bytes, and 480
        // / 4 = 120.
        pixels.stride = image.bytesPerLine() / 4;
        pixels.clip = &rects;
        // Cut to the image as well, so that the limit never reaches beyond the pixels that exist.
        pixels.limit = clip.narrowed & image.rect();
    }
};

class InkMaskTest : public ::testing::Test {
protected:
    void SetUp() override { ZulEnsureGuiApplication(); }
};

TEST_F(InkMaskTest, NumbersAndShapedTextFillWhatThePainterDraws)
{
    const QFont fonts[] = {MonoFont("新細明體", 12), MonoFont("DejaVu Sans", 13, true), MonoFont("Liberation Mono", 15)};
    const char* texts[] = {"612.00", "-0.66%", "18,254", "台積電", "TSMC 2330", "Ağ"};
    // The points cover a whole position, fractional ones, a start left of the image at -6, and one
    // at 30.5, which leaves fewer than ten rows above the bottom edge.
    const QPointF points[] = {{3, 4}, {5.5, 11.25}, {-6, 9.75}, {12.015625, 30.5}};
    for (const QFont& font : fonts) {
        const CNumberGlyphs* glyphs = CNumberGlyphs::Find(font);
        ASSERT_NE(glyphs, nullptr);
        for (const char* raw : texts) {
            const QString text = QString::fromUtf8(raw);
            const CShapedText shaped(font, text);
            // Text with a negative width is not for the number glyphs; it takes the route through
            // the shaped line and its mask.
            const bool number = glyphs->Width(text) >= 0;
            // A line is captured only once it is drawn again.
            EXPECT_EQ(shaped.Mask(0), nullptr);
            for (const QPointF& at : points) {
                const std::vector<Clip> clips = Clips();
                for (const Clip& clip : clips) {
                    SCOPED_TRACE(font.family().toStdString() + " '" + raw + "' at " + std::to_string(at.x()) + ","
                        + std::to_string(at.y()) + " " + clip.name);
                    CDirect direct(clip);
                    QImage expected;
                    if (number) {
                        expected = Painted(clip, [&](QPainter& painter) { glyphs->Draw(&painter, at.x(), at.y(), text); });
                        ASSERT_TRUE(glyphs->Fill(direct.pixels, at.x(), at.y(), text, kInk));
                    } else {
                        expected = Painted(clip, [&](QPainter& painter) { shaped.Layout().draw(&painter, at); });
                        // The point is split in two: the fraction chooses the mask, and the whole
                        // part says where that mask is put.
                        const CInkPoint point = CInkPoint::At(at.x(), at.y());
                        const CInkMask* mask = shaped.Mask(point.Fraction());
                        ASSERT_NE(mask, nullptr);
                        mask->Fill(direct.pixels, point.whole, kInk);
                    }
                    // Two blank images would also be equal, so the unclipped case must show some
                    // ink. The other clips may rightly cut a text away entirely, so they are not
                    // asked for it.
                    if (&clip == &clips.front()) {
                        EXPECT_NE(expected, Paper());
                    }
                    EXPECT_EQ(direct.image, expected);
                }
            }
        }
    }
}

TEST_F(InkMaskTest, AFontDrawnInShadesIsLeftToThePainter)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // No style strategy is set here, unlike in MonoFont, so the glyphs may have shades between ink
    // and paper.
    font.setPixelSize(14);
    const CNumberGlyphs* glyphs = CNumberGlyphs::Find(font);
    ASSERT_NE(glyphs, nullptr);
    CDirect direct(Clips().front());
    EXPECT_FALSE(glyphs->Fill(direct.pixels, 3, 4, QStringLiteral("612.00"), kInk));
    const CShapedText shaped(font, QStringLiteral("台積電"));
    EXPECT_EQ(shaped.Mask(0), nullptr);
    // Asked twice on purpose: the first null could merely mean a line not drawn before, the second
    // shows that the font itself is refused.
    EXPECT_EQ(shaped.Mask(0), nullptr);
    // The refused Fill must not have written a single pixel, or the painter would draw over
    // leftovers.
    EXPECT_EQ(direct.image, Paper());
}

} // namespace
