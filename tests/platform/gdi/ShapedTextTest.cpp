#include "platform/gdi/ShapedText.h"
#include "platform/gdi/GuiApplication.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

QFont PixelFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

class ShapedTextTest : public ::testing::Test {
protected:
    void SetUp() override { ZulEnsureGuiApplication(); }
};

TEST_F(ShapedTextTest, RepaintsReuseTheShapeOfTheSameFontAndText)
{
    QString text = QStringLiteral("台積電 123.45");
    auto first = CShapedText::Find(PixelFont(12), text);
    EXPECT_EQ(CShapedText::Find(PixelFont(12), text), first);
    EXPECT_GT(first->Pixels(), 0);

    auto larger = CShapedText::Find(PixelFont(24), text);
    EXPECT_NE(larger, first);
    EXPECT_GT(larger->Pixels(), first->Pixels());
    QFont bold = PixelFont(12);
    bold.setBold(true);
    EXPECT_NE(CShapedText::Find(bold, text), first);
    EXPECT_NE(CShapedText::Find(PixelFont(12), text + QLatin1Char(' ')), first);
}

TEST_F(ShapedTextTest, TheCacheKeepsWhatIsInUseAndDropsTheRest)
{
    QFont font = PixelFont(12);
    auto kept = CShapedText::Find(font, QStringLiteral("kept"));
    auto dropped = CShapedText::Find(font, QStringLiteral("dropped"));
    // Many more texts than the cache holds, the kept one drawn between them.
    for (int i = 0; i < CShapedText::kCacheCost / 8; ++i) {
        CShapedText::Find(font, QString::number(i));
        ASSERT_EQ(CShapedText::Find(font, QStringLiteral("kept")), kept) << i;
    }
    auto again = CShapedText::Find(font, QStringLiteral("dropped"));
    EXPECT_NE(again, dropped);
    EXPECT_EQ(again->Pixels(), dropped->Pixels());
}

TEST_F(ShapedTextTest, EachThreadShapesForItself)
{
    QFont font = PixelFont(12);
    auto here = CShapedText::Find(font, QStringLiteral("123.45"));
    // What a thread shaped stays on it: its font engines go when it ends.
    bool shared = true;
    int pixels = 0;
    std::thread([&] {
        auto there = CShapedText::Find(font, QStringLiteral("123.45"));
        shared = there == here;
        pixels = there->Pixels();
    }).join();
    EXPECT_FALSE(shared);
    EXPECT_EQ(pixels, here->Pixels());
}

} // namespace
