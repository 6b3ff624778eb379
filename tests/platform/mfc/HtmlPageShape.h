// What a rebuilt page holds, read from its tags (the rebuild closes every
// element it opens), and the largest table grid the layout made of it.
#pragma once

#include <QString>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

struct CHtmlPageShape {
    int nBlockDepth = 0;
    int nInlineDepth = 0;
    int nTableDepth = 0;
    int nElements = 0;
    int nImages = 0;
    int nCells = 0;

    static CHtmlPageShape Of(const QString& strPage)
    {
        static const std::vector<QString> s_blocks = {"div", "p", "blockquote", "ul", "ol", "li", "dl", "dt", "dd",
            "center", "pre", "h1", "h2", "h3", "h4", "h5", "h6", "address"};
        static const std::vector<QString> s_inline = {"a", "b", "i", "u", "s", "strike", "strong", "em", "small", "big",
            "sub", "sup", "code", "tt", "kbd", "samp", "var", "cite", "dfn", "nobr", "span", "font", "title"};
        static const std::vector<QString> s_void = {"br", "hr", "img", "link"};
        auto in = [](const std::vector<QString>& names, const QString& name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        CHtmlPageShape shape;
        std::map<QString, int> depth;
        const QStringView page(strPage);
        for (qsizetype i = page.indexOf('<'); i >= 0; i = page.indexOf('<', i + 1)) {
            const bool bEnd = page.mid(i + 1, 1) == u"/";
            qsizetype nEnd = i + (bEnd ? 2 : 1);
            while (nEnd < page.size() && page[nEnd].isLetterOrNumber())
                ++nEnd;
            const QString name = page.mid(i + (bEnd ? 2 : 1), nEnd - i - (bEnd ? 2 : 1)).toString();
            const QString kind = in(s_blocks, name) ? "block" : in(s_inline, name) ? "inline" : name;
            if (bEnd) {
                --depth[kind];
                continue;
            }
            ++shape.nElements;
            shape.nImages += name == "img";
            shape.nCells += name == "td" || name == "th";
            if (in(s_void, name))
                continue;
            const int nDepth = ++depth[kind];
            shape.nBlockDepth = std::max(shape.nBlockDepth, kind == "block" ? nDepth : 0);
            shape.nInlineDepth = std::max(shape.nInlineDepth, kind == "inline" ? nDepth : 0);
            shape.nTableDepth = std::max(shape.nTableDepth, kind == "table" ? nDepth : 0);
        }
        return shape;
    }

    // The cells of the largest table grid in DOC.
    static long long LargestGrid(const QTextDocument& doc)
    {
        long long nLargest = 0;
        std::vector<QTextFrame*> frames = {doc.rootFrame()};
        while (!frames.empty()) {
            QTextFrame* pFrame = frames.back();
            frames.pop_back();
            if (auto* pTable = qobject_cast<QTextTable*>(pFrame))
                nLargest = std::max(nLargest, static_cast<long long>(pTable->rows()) * pTable->columns());
            for (QTextFrame* pChild : pFrame->childFrames())
                frames.push_back(pChild);
        }
        return nLargest;
    }
};
