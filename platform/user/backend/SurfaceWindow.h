// The platform window showing one top-level HWND: its backing image, drawn
// from the image itself on expose, and the source of its input. Main thread
// only. Internal to the Qt backend.
#pragma once

#include "platform/core/Types.h"

#include <QElapsedTimer>
#include <QRasterWindow>
#include <QTimer>

#include <vector>

class QPainter;
class QRegion;

class CSurfaceWindow : public QRasterWindow {
public:
    CSurfaceWindow(HWND hwnd, const RECT& screenRect);

    HWND Handle() const { return m_hwnd; }
    // Draws REGION of the backing image into PAINTER, except what a DC open
    // on the window may still be drawing: that keeps what PAINTER's device
    // held, until the DC's close presents it. Outside the image it is white.
    void Compose(QPainter& painter, const QRegion& region) const;

    // The HWND's screen rectangle and whether it is maximized. A window the platform maximized keeps
    // the platform's rectangle, which the window system is told of.
    void Place(const RECT& screenRect, bool maximized);
    // AREA of the backing image was drawn (image coordinates).
    void Presented(const QRect& area);
    // Shown only while the window system wants it and it has an area, as a
    // zero-sized Win32 window is shown but covers nothing.
    void Reveal(bool show, bool minimized);
    // Raises the window and asks the platform for the keyboard; the platform's
    // answer is not reported back as a platform activation.
    void Activate();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    POINT ScreenPoint(QPointF local) const;
    void Button(QMouseEvent* event, bool down);
    void Key(QKeyEvent* event, bool down);
    void StateChanged(Qt::WindowStates before, Qt::WindowStates now);
    void ApplyVisibility();
    void ExposureChanged();
    // The platform's geometry changes reach the window system a moment after
    // the first of a burst, except the answers to our own requests.
    void GeometryChanged();
    void ReportGeometry();

    const HWND m_hwnd;
    RECT m_rect;
    bool m_wanted = false;
    bool m_minimized = false;
    // Hidden by the platform while minimized.
    bool m_iconified = false;
    // Geometries asked of the platform and not yet seen, oldest first.
    std::vector<QRect> m_requests;
    QElapsedTimer m_lastRequest;
    // The platform's geometry last told to the window system, until placed.
    QRect m_reported;
    QTimer m_settle;
};
