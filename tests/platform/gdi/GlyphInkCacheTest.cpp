#include "platform/gdi/FontAlias.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GlyphInkCache.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include <sys/stat.h>
#include <thread>
#include <vector>

using zultest::CTempFolder;

namespace {

const QByteArray kStamp = QByteArrayLiteral("fonts as installed");

QString PathIn(const CTempFolder& folder)
{
    return QString::fromStdString(folder.File("Cache/GlyphInk"));
}

CDrawnExtents Extents(int above, int below, int tallest)
{
    CDrawnExtents extents;
    extents.ideographs = {above, below};
    extents.tallest = tallest;
    return extents;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Every Windows face, the faces drawn in their place and one not installed,
// regular and bold at each common size: each cell's measures, one a line, in
// the file ARGS[1], with the program's folder at ARGS[0].
ZUL_TEST_CHILD(MeasureEveryFace)
{
    setenv("ZUL_HOME", args.at(0).c_str(), 1);
    std::vector<const char*> faces{"Segoe UI", "Liberation Sans", "Noto Sans CJK TC", "No Such Face"};
    for (int index = 0; index < ZulFontFaceCount(); ++index)
        faces.push_back(ZulFontFaceName(index));
    std::ofstream out(args.at(1));
    for (const char* face : faces) {
        for (LONG height = -8; height >= -40; --height) {
            for (LONG weight : {FW_NORMAL, FW_BOLD}) {
                LOGFONT logFont{};
                logFont.lfHeight = height;
                logFont.lfWeight = weight;
                std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
                const CGdiFont font(logFont);
                const TEXTMETRIC& tm = font.Metrics();
                out << face << ' ' << height << ' ' << weight << ": " << tm.tmAscent << ' ' << tm.tmDescent << ' '
                    << tm.tmHeight << ' ' << tm.tmInternalLeading << '\n';
            }
        }
    }
    return out.good() ? 0 : 1;
}

// Measures one font with the program's folder at each of ARGS in turn.
ZUL_TEST_CHILD(MeasureInEachFolder)
{
    LONG height = -9;
    for (const std::string& home : args) {
        setenv("ZUL_HOME", home.c_str(), 1);
        ZulResetAppPaths();
        LOGFONT logFont{};
        logFont.lfHeight = height--;
        std::strncpy(logFont.lfFaceName, "Segoe UI", LF_FACESIZE - 1);
        const CGdiFont font(logFont);
        if (font.Metrics().tmHeight <= 0)
            return 1;
    }
    return 0;
}

// A program that moves to another folder keeps its measures there, not in
// the folder it measured in first.
TEST(GlyphInkCache, TheMeasuresGoToTheProgramFolderThatStandsNow)
{
    CTempFolder first;
    CTempFolder second;
    ASSERT_EQ(0, zultest::WaitChild(zultest::SpawnChild("MeasureInEachFolder", {first.Path(), second.Path()})));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(first.Path() + "/Cache/GlyphInk")));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(second.Path() + "/Cache/GlyphInk")));
}

// A start that finds the measures kept gives every face at every size the
// cell a start measuring it gives.
TEST(GlyphInkCache, AStartWithTheMeasuresKeptGivesEveryCellAsMeasured)
{
    CTempFolder folder;
    const std::string home = folder.File("home");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(home)));
    const std::string cache = home + "/Cache/GlyphInk";
    ASSERT_EQ(0, zultest::WaitChild(zultest::SpawnChild("MeasureEveryFace", {home, folder.File("measured")})));
    ASSERT_GT(Bytes(QString::fromStdString(cache)).count('\n'), 100);
    struct stat written{};
    ASSERT_EQ(0, ::stat(cache.c_str(), &written));
    ASSERT_EQ(0, zultest::WaitChild(zultest::SpawnChild("MeasureEveryFace", {home, folder.File("found")})));
    // Found, not measured again: a measure would have written the file anew.
    struct stat found{};
    ASSERT_EQ(0, ::stat(cache.c_str(), &found));
    EXPECT_EQ(written.st_ino, found.st_ino);
    const std::string measured = zultest::ReadAll(folder.File("measured"));
    ASSERT_FALSE(measured.empty());
    EXPECT_EQ(measured, zultest::ReadAll(folder.File("found")));
}

// What one run measured the next finds, each font's own, while the fonts
// stay as they were; under another stamp (a font, a library or the program
// changed) nothing is found.
TEST(GlyphInkCache, TheNextRunFindsWhatOneMeasuredUnderTheSameStamp)
{
    CTempFolder folder;
    const QString path = PathIn(folder);
    {
        CGlyphInkCache first(path, kStamp);
        EXPECT_FALSE(first.Find(QStringLiteral("Segoe UI,-1,12")));
        first.Store(QStringLiteral("Segoe UI,-1,12"), Extents(12, 3, 13));
        first.Store(QStringLiteral("新細明體,-1,-16"), Extents(-2, 0, 0));
        EXPECT_EQ(first.Find(QStringLiteral("Segoe UI,-1,12")), Extents(12, 3, 13));
    }
    CGlyphInkCache next(path, kStamp);
    EXPECT_EQ(next.Find(QStringLiteral("Segoe UI,-1,12")), Extents(12, 3, 13));
    EXPECT_EQ(next.Find(QStringLiteral("新細明體,-1,-16")), Extents(-2, 0, 0));
    EXPECT_FALSE(next.Find(QStringLiteral("Segoe UI,-1,13")));
    CGlyphInkCache changed(path, kStamp + "!");
    EXPECT_FALSE(changed.Find(QStringLiteral("Segoe UI,-1,12")));
}

// A file cut short, altered in one byte, grown, emptied or not this
// program's gives no entry at all, and the next store writes a whole file.
TEST(GlyphInkCache, AFileNotWholeAsWrittenGivesNothing)
{
    CTempFolder folder;
    const QString path = PathIn(folder);
    {
        CGlyphInkCache writer(path, kStamp);
        writer.Store(QStringLiteral("Arial,-1,12"), Extents(11, 3, 12));
        writer.Store(QStringLiteral("Arial,-1,13"), Extents(12, 3, 13));
    }
    const QByteArray whole = Bytes(path);
    ASSERT_FALSE(whole.isEmpty());
    const qsizetype digit = whole.indexOf("\t1") + 1;
    std::vector<std::pair<const char*, QByteArray>> damages{{"empty", QByteArray()},
        {"cut in the last line", whole.left(whole.size() - 5)},
        {"cut after a line", whole.left(whole.indexOf('\n', 40) + 1)},
        {"without its last newline", whole.chopped(1)}, {"grown", whole + "Arial,-1,14\t1\t1\t1\n"},
        {"a digit altered", QByteArray(whole).replace(digit, 1, "7")}, {"doubled", whole + whole},
        {"another header", QByteArray(whole).replace(0, 3, "ZUL")}, {"binary", QByteArray(300, '\xff')}};
    for (const auto& [damage, bytes] : damages) {
        Write(path, bytes);
        CGlyphInkCache reader(path, kStamp);
        EXPECT_FALSE(reader.Find(QStringLiteral("Arial,-1,12"))) << damage;
        EXPECT_FALSE(reader.Find(QStringLiteral("Arial,-1,13"))) << damage;
        EXPECT_FALSE(reader.Find(QStringLiteral("Arial,-1,14"))) << damage;
        reader.Store(QStringLiteral("Tahoma,-1,12"), Extents(12, 3, 12));
        CGlyphInkCache next(path, kStamp);
        EXPECT_EQ(next.Find(QStringLiteral("Tahoma,-1,12")), Extents(12, 3, 12)) << damage;
        EXPECT_FALSE(next.Find(QStringLiteral("Arial,-1,12"))) << damage;
    }
}

// Runs measuring side by side each write the file whole with what the other
// wrote: the file always reads whole, holds no value but the one stored, and
// no file is left beside it.
TEST(GlyphInkCache, RunsSideBySideKeepTheFileWhole)
{
    CTempFolder folder;
    const QString path = PathIn(folder);
    {
        CGlyphInkCache one(path, kStamp);
        CGlyphInkCache other(path, kStamp);
        EXPECT_FALSE(one.Find(QStringLiteral("a")));
        EXPECT_FALSE(other.Find(QStringLiteral("b")));
        one.Store(QStringLiteral("a"), Extents(1, 1, 1));
        other.Store(QStringLiteral("b"), Extents(2, 2, 2));
    }
    CGlyphInkCache both(path, kStamp);
    EXPECT_EQ(both.Find(QStringLiteral("a")), Extents(1, 1, 1));
    EXPECT_EQ(both.Find(QStringLiteral("b")), Extents(2, 2, 2));

    const int kWriters = 4;
    const int kFonts = 40;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([&path, writer] {
            CGlyphInkCache run(path, kStamp);
            for (int font = 0; font < kFonts; ++font)
                run.Store(QStringLiteral("%1,%2").arg(writer).arg(font), Extents(writer, font, writer + font));
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    CGlyphInkCache after(path, kStamp);
    int found = 0;
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int font = 0; font < kFonts; ++font) {
            const auto kept = after.Find(QStringLiteral("%1,%2").arg(writer).arg(font));
            if (kept) {
                EXPECT_EQ(*kept, Extents(writer, font, writer + font));
                ++found;
            }
        }
    }
    EXPECT_GE(found, kFonts);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("GlyphInk")})
        << "files left beside the cache";
}
