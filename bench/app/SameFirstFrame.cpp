// The start-up benchmark's fair floor: a plain Qt Widgets program, linked
// with Qt alone, that shows maximised what the terminal's first frame shows
// (its bar of drop-downs and the symbol box, the page tool bar at the left,
// the trade bar, the status bar, and the modal login dialog over them) in the
// same faces at the same sizes: the regular and bold CJK face at 12 pixels,
// drawn as GDI draws, unshaped and without antialiasing. It writes one byte
// to the descriptor ZUL_PAINT_SIGNAL_FD names once the main window and the
// dialog are on the screen, every widget painted.
#include "FloorPaintSignal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The size is set in pixels, not points, so the screen's DPI does not change it.
QFont Face(bool bold)
{
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    font.setPixelSize(12);
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    // One call carries all three flags, since a second call would replace the first; or-ing them
    // yields a plain flag value, hence the cast back to the enum.
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    return font;
}

// The black page area.
class CPageArea : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.end();
    }
};

// Draws a 16x16 icon whose two strokes depend on KIND, so that each button has its own picture.
// Kind 0 gives level lines at y = 4 and y = 10; kind 4 moves the upper one to y = 8 and slopes the
// lower one from y = 10 up to y = 6. Kinds 0 to 4 keep both inside the frame.
QIcon PageIcon(int kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(0, 200, 0));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and higher than the size given, so 15
    // reaches the pixmap's last row and column.
    painter.drawRect(0, 0, 15, 15);
    painter.drawLine(3, 4 + kind, 12, 4 + kind);
    painter.drawLine(3, 10, 12, 10 - kind);
    return QIcon(pixmap);
}

// Each button gets an empty menu, as only its closed look matters here. The button is the menu's
// parent and the bar the button's, so deleting the bar frees them all.
void AddDropDowns(QToolBar* bar, std::initializer_list<const char*> captions)
{
    for (const char* caption : captions) {
        auto* button = new QToolButton(bar);
        button->setText(QString::fromUtf8(caption));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(new QMenu(button));
        bar->addWidget(button);
    }
}

// Returns the bar filled but not yet placed; main() docks it with addToolBar. Items appear in the
// order they are added, so the order of the calls is the layout.
QToolBar* CommandBar(QMainWindow& window)
{
    auto* bar = new QToolBar(&window);
    AddDropDowns(bar, {"系統功能", "報價功能", "交易功能"});
    bar->addSeparator();
    AddDropDowns(bar, {"畫線工具", "黃金分割工具", "標註工具"});
    bar->addWidget(new QLabel(QStringLiteral("商品")));
    auto* symbol = new QComboBox;
    symbol->setEditable(true);
    // A fixed width, because an editable combo box would otherwise take its width from Qt's own
    // size hint.
    symbol->setFixedWidth(66);
    bar->addWidget(symbol);
    for (const char* caption : {"查詢", "報價", "走勢", "技術"})
        bar->addAction(QString::fromUtf8(caption));
    AddDropDowns(bar, {"變更畫面配色"});
    return bar;
}

QToolBar* PageBar(QMainWindow& window)
{
    auto* bar = new QToolBar(&window);
    for (int kind = 0; kind < 5; ++kind)
        bar->addAction(PageIcon(kind), QString());
    return bar;
}

// The width is fixed, so neither the items nor the font moves the neighbours in a layout. A list
// holding one empty string gives a box with a single blank entry.
QComboBox* Choice(std::initializer_list<const char*> items, int width)
{
    auto* box = new QComboBox;
    for (const char* item : items)
        box->addItem(QString::fromUtf8(item));
    box->setFixedWidth(width);
    return box;
}

// Two rows on one grid, so the fields of both rows share column widths. Row 1 leaves column 7
// empty, which puts the send button under the price type in column 8.
QDockWidget* TradeBar(QMainWindow& window)
{
    auto* dock = new QDockWidget(QStringLiteral("SIMBROKER"), &window);
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("帳號")), 0, 0);
    grid->addWidget(Choice({""}, 164), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("商品")), 0, 2);
    grid->addWidget(new QLineEdit, 0, 3);
    // The two radio buttons share BODY as their parent, which makes them exclusive; neither starts
    // checked.
    grid->addWidget(new QRadioButton(QStringLiteral("買")), 0, 4);
    grid->addWidget(new QRadioButton(QStringLiteral("賣")), 0, 5);
    grid->addWidget(Choice({"整股"}, 84), 0, 6);
    grid->addWidget(Choice({"現股"}, 84), 0, 7);
    grid->addWidget(Choice({"限價"}, 74), 0, 8);
    grid->addWidget(new QLabel(QStringLiteral("價格")), 1, 0);
    grid->addWidget(new QSpinBox, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("張數")), 1, 2);
    grid->addWidget(new QLineEdit(QStringLiteral("1")), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("買進")), 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("賣出")), 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("成交")), 1, 6);
    grid->addWidget(new QPushButton(QStringLiteral("送出")), 1, 8);
    // Column 9 holds nothing and takes all the spare width, which keeps the fields packed at the
    // left of a maximised window.
    grid->setColumnStretch(9, 1);
    // Set only once the layout is in place: a dock widget does not show a widget whose layout is
    // added after this call.
    dock->setWidget(body);
    return dock;
}

// addWidget fills the bar from the left, while addPermanentWidget puts its labels at the right
// end. The time is fixed text that nothing updates, so no tick repaints the bar.
void FillStatusBar(QStatusBar* status)
{
    auto* page = new QLabel(QStringLiteral("主畫面"));
    // A font set on the label itself overrides the application's regular face.
    page->setFont(Face(true));
    status->addWidget(page);
    status->addWidget(new QLabel(QStringLiteral("交易")));
    status->addWidget(new QLabel(QStringLiteral("就緒")));
    for (const char* text : {"顯示下單匣", "顯示回報", "回報清單", "登入 ●", "行情 ●", "09:00:00"})
        status->addPermanentWidget(new QLabel(QString::fromUtf8(text)));
}

// Builds the dialog hidden and leaves showing it to main(). OWNER is its parent, so it stays above
// the main window and is deleted with it.
QDialog* LoginDialog(QWidget* owner)
{
    auto* dialog = new QDialog(owner);
    dialog->setWindowTitle(QStringLiteral("登入"));
    dialog->setModal(true);
    // main() centres the dialog by this size. On a 1920x1080 screen with no panels, the centre
    // (959, 539) less the dialog's own (226, 166) puts its corner at (733, 373).
    dialog->resize(453, 333);
    auto* column = new QVBoxLayout(dialog);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("帳號(&U):")), 0, 0);
    fields->addWidget(new QLineEdit, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("密碼(&P):")), 1, 0);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    fields->addWidget(password, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("主機(&H):")), 2, 0);
    QComboBox* host = Choice({"127.0.0.1"}, 212);
    host->setEnabled(false);
    fields->addWidget(host, 2, 1);
    fields->addWidget(new QCheckBox(QStringLiteral("下次自動登入(&A)")), 3, 1);
    // The empty third column absorbs the spare width, so the fields keep to the left.
    fields->setColumnStretch(2, 1);
    column->addLayout(fields);
    auto* notes = new QPlainTextEdit;
    notes->setReadOnly(true);
    // The box is empty, and a scroll bar shown only as needed would not appear.
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(notes);
    column->addWidget(new QLabel(QStringLiteral("第一次登入時,以輸入的帳號與密碼建立帳戶。")));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("連線設定(&S)")));
    // The stretch holds the settings button at the left edge and pushes the other two to the
    // right.
    buttons->addStretch();
    buttons->addWidget(new QPushButton(QStringLiteral("登入")));
    buttons->addWidget(new QPushButton(QStringLiteral("離開")));
    column->addLayout(buttons);
    return dialog;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Set before the first widget is made, so every widget without a font of its own starts in
    // this face and the layouts measure with it.
    app.setFont(Face(false));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("祖爾行情交易系統 [版本 1.0.0.1][登入準備中] [交易 : 未連線] [訊息 : 未連線] - [空白頁]"));
    window.addToolBar(Qt::TopToolBarArea, CommandBar(window));
    window.addToolBar(Qt::LeftToolBarArea, PageBar(window));
    window.addDockWidget(Qt::BottomDockWidgetArea, TradeBar(window));
    window.setCentralWidget(new CPageArea);
    FillStatusBar(window.statusBar());
    QDialog* login = LoginDialog(&window);
    // The handles are fetched inside the lambda because windowHandle() is null until a window has
    // its native window, and neither has been shown yet.
    CFloorFrameSignal signal([&window, login] {
        return std::vector<QWindow*>{window.windowHandle(), login->windowHandle()};
    });
    window.showMaximized();
    // Centred on the screen, as the terminal's box is, before either maps.
    login->move(window.screen()->availableGeometry().center() - login->rect().center());
    // show() returns at once, where exec() would start a nested event loop; the single loop below
    // serves both windows.
    login->show();
    return app.exec();
}
