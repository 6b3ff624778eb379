// A colour bitmap in a memory DC for the cell drawing tests, with pixel
// counts and a PNG of what was drawn.
#pragma once

#include "base/ColorSet.h"
#include "platform/mfc.h"
#include "platform/test/desktop/Artifacts.h"

#include <QImage>

#include <string>

namespace zultest {

class CCellCanvas {
public:
    CCellCanvas(int cx, int cy) : m_cx(cx), m_cy(cy)
    {
        m_dc.CreateCompatibleDC(nullptr);
        // A memory DC's own bitmap is monochrome.
        HDC hScreen = GetDC(nullptr);
        m_hBitmap = CreateCompatibleBitmap(hScreen, cx, cy);
        ReleaseDC(nullptr, hScreen);
        m_hOld = m_dc.SelectObject(m_hBitmap);
        Clear();
    }
    ~CCellCanvas()
    {
        m_dc.SelectObject(m_hOld);
        DeleteObject(m_hBitmap);
    }
    CCellCanvas(const CCellCanvas&) = delete;
    CCellCanvas& operator=(const CCellCanvas&) = delete;

    static constexpr COLORREF kBlank = RGB(255, 255, 255);

    CDC* DC() { return &m_dc; }
    void Clear()
    {
        m_dc.FillSolidRect(CRect(0, 0, m_cx, m_cy), kBlank);
        m_dc.SetBkMode(TRANSPARENT);
    }
    // Pixels of cr in rc, or (bOther) pixels that are not cr.
    int Count(COLORREF cr, CRect rc, BOOL bOther = FALSE)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y) {
            for (int x = rc.left; x < rc.right; ++x)
                n += (m_dc.GetPixel(x, y) == cr) != (bOther != FALSE) ? 1 : 0;
        }
        return n;
    }
    int Count(COLORREF cr, BOOL bOther = FALSE) { return Count(cr, CRect(0, 0, m_cx, m_cy), bOther); }
    // The leftmost column holding cr, or -1.
    int FirstColumnOf(COLORREF cr)
    {
        for (int x = 0; x < m_cx; ++x) {
            for (int y = 0; y < m_cy; ++y) {
                if (m_dc.GetPixel(x, y) == cr)
                    return x;
            }
        }
        return -1;
    }
    // Copies the canvas into the picture at (x, y).
    void CopyInto(QImage* pImage, int x, int y)
    {
        for (int j = 0; j < m_cy; ++j) {
            for (int i = 0; i < m_cx; ++i) {
                const COLORREF cr = m_dc.GetPixel(i, j);
                pImage->setPixel(x + i, y + j, qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr)));
            }
        }
    }

private:
    int m_cx;
    int m_cy;
    CDC m_dc;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
};

// The 12-pixel test font the cells are measured and drawn in.
inline void CreateCellFont(CFont* pFont)
{
    pFont->CreateFont(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "DejaVu Sans");
}

// Every colour index its own colour: blue holds the index's low byte, green
// its high bits, red 7.
class CIndexColors : public CColorSet {
public:
    COLORREF GetColor(int nIndex) override { return Of(nIndex); }
    static COLORREF Of(int nIndex) { return RGB(7, (nIndex >> 8) & 0xFF, nIndex & 0xFF); }
};

// A picture made of canvases in a column, saved under build/test-artifacts/.
class CCellSheet {
public:
    CCellSheet(int cx, int nRows, int nRowHeight) : m_image(cx, nRows * nRowHeight, QImage::Format_RGB32), m_nRow(nRowHeight)
    {
        m_image.fill(Qt::white);
    }
    void Add(CCellCanvas* pCanvas) { pCanvas->CopyInto(&m_image, 0, m_nRow * m_nNext++); }
    bool Save(const std::string& name) { return m_image.save(QString::fromStdString(ArtifactFile(name)), "PNG"); }

private:
    QImage m_image;
    int m_nRow;
    int m_nNext = 0;
};

} // namespace zultest
