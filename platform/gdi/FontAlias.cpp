#include "platform/gdi/FontAlias.h"

namespace {

// From the faces' OS/2 tables on Windows; the CJK faces' Latin glyphs are half an em wide.
const FontFaceMetrics kFaces[] = {
    {"新細明體", 0.8, 0.2, true},
    {"細明體", 0.8, 0.2, true},
    {"PMingLiU", 0.8, 0.2, true},
    {"MingLiU", 0.8, 0.2, true},
    {"標楷體", 0.8, 0.2, true},
    {"DFKai-SB", 0.8, 0.2, true},
    {"微軟正黑體", 1.056, 0.271, true},
    {"Microsoft JhengHei", 1.056, 0.271, true},
    {"微软雅黑", 1.056, 0.264, true},
    {"Microsoft YaHei", 1.056, 0.264, true},
    {"新宋体", 0.859, 0.141, true},
    {"宋体", 0.859, 0.141, true},
    {"NSimSun", 0.859, 0.141, true},
    {"SimSun", 0.859, 0.141, true},
    {"Arial", 0.905, 0.212, false},
    {"Times New Roman", 0.891, 0.216, false},
    {"Courier New", 0.833, 0.300, false},
    {"Courier", 0.833, 0.300, false},
    {"Tahoma", 1.000, 0.207, false},
    {"Verdana", 1.005, 0.210, false},
    {"MS Sans Serif", 0.922, 0.210, false},
    {"Microsoft Sans Serif", 0.922, 0.210, false},
    {"MS Shell Dlg", 0.922, 0.210, false},
    {"MS Shell Dlg 2", 1.000, 0.207, false},
    {"System", 1.000, 0.231, false},
    {"Fixedsys", 0.833, 0.300, false},
    {"Terminal", 0.833, 0.300, false},
};

} // namespace

const FontFaceMetrics* ZulFindFontFace(const QString& face)
{
    for (const FontFaceMetrics& entry : kFaces) {
        if (face.compare(QString::fromUtf8(entry.face), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

int ZulFontFaceCount()
{
    return static_cast<int>(sizeof(kFaces) / sizeof(kFaces[0]));
}

const char* ZulFontFaceName(int index)
{
    return index >= 0 && index < ZulFontFaceCount() ? kFaces[index].face : nullptr;
}

QString ZulFontFamilyFor(const QString& face)
{
    return face.isEmpty() ? QStringLiteral("System") : face;
}
