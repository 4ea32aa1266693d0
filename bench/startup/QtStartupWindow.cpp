// The Qt Widgets window that the startup rows measure the minimal host against: the same size, a title, a subtitle
// and a button in the middle. Once the window has first been painted it says so on its standard output, and ends.
// As in the host, the application object lasts to the very end and the window goes as main returns.
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

class Window final : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (painted_)
            return;
        painted_ = true;
        // The frame is on the desktop once the painting has been flushed, after this returns.
        QTimer::singleShot(0, qApp, [] {
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
            QApplication::quit();
        });
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); // As the host does.
    auto& application = *new QApplication(argc, argv);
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
