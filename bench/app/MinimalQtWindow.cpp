// The floor of the start-up benchmark: a Qt window painted white, linked with
// Qt alone, which writes one byte to the descriptor ZUL_PAINT_SIGNAL_FD names
// once it is on the screen.
#include "FloorPaintSignal.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class CFloorWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
        painter.end();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    CFloorWindow window;
    CFloorFrameSignal signal([&window] { return std::vector<QWindow*>{&window}; });
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
