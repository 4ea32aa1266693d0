// The Qt Widgets window that the startup rows measure the minimal host against: the same size, a title, a subtitle
// and a button in the middle. It ends once the window has first been painted.
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class Window final : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); // As the host does.
    QApplication application(argc, argv);
    Window window;
    window.resize(900, 560);
    auto* layout = new QVBoxLayout(&window);
    auto* title = new QLabel("Protection");
    QFont large = title->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    title->setFont(large);
    layout->addWidget(title);
    layout->addWidget(new QLabel("Your computer is protected."));
    layout->addStretch();
    layout->addWidget(new QPushButton("Check for updates"), 0, Qt::AlignCenter);
    layout->addStretch();
    window.show();
    return application.exec();
}
