// The Windows faces the program names, with the cell and ascent of each as a
// fraction of its em, so that fonts have the sizes they had on Windows. Internal.
#pragma once

#include <QString>

struct FontFaceMetrics {
    const char* face;
    // Ascent and descent (Windows' usWinAscent/usWinDescent) over units per em.
    double ascent;
    double descent;
    bool cjk;
};

// NULL for a face the table does not know (matched without case).
const FontFaceMetrics* ZulFindFontFace(const QString& face);
// The table's faces in its order: what a font dialog lists.
int ZulFontFaceCount();
const char* ZulFontFaceName(int index);
// The family Qt is asked for ("System" for no face): for a face not installed,
// the family resources/fonts.conf draws it with, when installed. Qt would find
// that family itself, after failing to match the face and sorting all fonts for
// its fall-backs; asked for at once, faces drawn alike share one font engine.
// Else the face itself, which Qt and fontconfig resolve as before.
QString ZulFontFamilyFor(const QString& face, bool italic);
// Reads Qt's families and finds the family of each of the table's faces: what
// the first fonts made would do on the thread making them. Both are kept for
// the process, whichever thread comes first.
void ZulFindFontFamilies();
