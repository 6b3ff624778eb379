#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/NumberGlyphs.h"
#include "platform/gdi/ShapedText.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <thread>

namespace {

QFont PixelFont(const char* family, int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QImage Canvas()
{
    QImage image(160, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

class NumberGlyphsTest : public ::testing::Test {
protected:
    void SetUp() override { ZulEnsureGuiApplication(); }
};

// What a number is drawn and measured as must be what shaping it gives: the
// same width and the same pixels, in proportional, bold, CJK and fixed fonts.
TEST_F(NumberGlyphsTest, ANumberLooksAndMeasuresAsItsShapedText)
{
    const QFont fonts[] = {PixelFont("DejaVu Sans", 12), PixelFont("DejaVu Sans", 13, true),
        PixelFont("Noto Sans CJK TC", 15), PixelFont("Liberation Mono", 11), PixelFont("DejaVu Serif", 14),
        PixelFont("Liberation Sans", 16)};
    const char* texts[] = {"0", "612.00", "+4.00", "-0.66%", "18,254", "10:30:05", "2024/06/14", "1 234", "  7",
        "7  ", "1111111111", "--", "98765432109876543210987654321098"};
    for (const QFont& font : fonts) {
        const CNumberGlyphs* glyphs = CNumberGlyphs::Find(font);
        ASSERT_NE(glyphs, nullptr) << font.family().toStdString();
        for (const char* raw : texts) {
            const QString text = QString::fromLatin1(raw);
            const auto shaped = CShapedText::Find(font, text);
            const int units = glyphs->Width(text);
            SCOPED_TRACE(font.family().toStdString() + " '" + raw + "'");
            // A text with a kerned pair is shaped (some of these fonts kern
            // slashes, Liberation Sans "11").
            if (units < 0)
                continue;
            EXPECT_TRUE(CNumberGlyphs::MayTake(text));
            EXPECT_EQ((units + 63) / 64, shaped->Pixels());
            EXPECT_DOUBLE_EQ(glyphs->Ascent(), shaped->Line().ascent());
            QImage expected = Canvas();
            QImage actual = Canvas();
            {
                QPainter painter(&expected);
                painter.setFont(font);
                shaped->Layout().draw(&painter, QPointF(3, 4));
            }
            {
                QPainter painter(&actual);
                painter.setFont(font);
                glyphs->Draw(&painter, 3, 4, text);
            }
            EXPECT_EQ(actual, expected);
            for (int i = 0; i <= text.size(); ++i)
                EXPECT_DOUBLE_EQ(glyphs->CursorToX(text, i), shaped->Line().cursorToX(i)) << i;
        }
    }
}

TEST_F(NumberGlyphsTest, OtherTextsAndDecoratedFontsAreLeftToShaping)
{
    const CNumberGlyphs* glyphs = CNumberGlyphs::Find(PixelFont("DejaVu Sans", 12));
    ASSERT_NE(glyphs, nullptr);
    EXPECT_GT(glyphs->Width(QStringLiteral("-612.00")), 0);
    const char* texts[] = {"", "12A", "TSMC", "1.5e3", "12\t3", "123456789012345678901234567890123"};
    // A text line asks for a font's glyphs only for a text they may take.
    for (const char* raw : texts) {
        EXPECT_EQ(glyphs->Width(QString::fromLatin1(raw)), -1) << raw;
        EXPECT_FALSE(CNumberGlyphs::MayTake(QString::fromLatin1(raw))) << raw;
    }
    EXPECT_EQ(glyphs->Width(QStringLiteral("台積電")), -1);
    EXPECT_FALSE(CNumberGlyphs::MayTake(QStringLiteral("台積電")));
    QFont underlined = PixelFont("DejaVu Sans", 12);
    underlined.setUnderline(true);
    EXPECT_EQ(CNumberGlyphs::Find(underlined), nullptr);
    QFont struck = PixelFont("DejaVu Sans", 12);
    struck.setStrikeOut(true);
    EXPECT_EQ(CNumberGlyphs::Find(struck), nullptr);
}

// A font asking for its glyphs as it lays out a number gets none until its
// kAskedBeforeBuilt-th ask, which builds them, and the same from then on; one
// whose glyphs were built has them at its first ask, and a decorated font never.
// On a thread of its own, whose fonts have asked nothing yet.
TEST_F(NumberGlyphsTest, AFontBuildsItsGlyphsAtTheAskThatRepeatsOften)
{
    std::thread([] {
        const QFont repeated = PixelFont("DejaVu Sans", 17);
        for (int ask = 1; ask < CNumberGlyphs::kAskedBeforeBuilt; ++ask)
            EXPECT_EQ(CNumberGlyphs::FindWhenRepeated(repeated), nullptr) << ask;
        const CNumberGlyphs* built = CNumberGlyphs::FindWhenRepeated(repeated);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(CNumberGlyphs::Find(repeated), built);
        EXPECT_EQ(CNumberGlyphs::FindWhenRepeated(repeated), built);

        const QFont found = PixelFont("DejaVu Sans", 17, true);
        const CNumberGlyphs* first = CNumberGlyphs::Find(found);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(CNumberGlyphs::FindWhenRepeated(found), first);

        QFont underlined = PixelFont("DejaVu Sans", 17);
        underlined.setUnderline(true);
        for (int ask = 0; ask <= CNumberGlyphs::kAskedBeforeBuilt; ++ask)
            EXPECT_EQ(CNumberGlyphs::FindWhenRepeated(underlined), nullptr) << ask;
    }).join();
}

} // namespace
