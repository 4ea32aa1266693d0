// A sheet of two buttons presented over a screen and painted, here and as a Qt dialog of the same content.

#include "Orvane/foundation/images/ImageAssets.h"
#include "Orvane/screens/sheets/RVOSheetFactory.h"
#include "Orvane/screens/views/ScreenView.h"
#include "UIToolKit/Images.h"
#include "bench/Benchmark.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "platform/core/runloop/Clock.h"
#include "platform/graphics/text/TextLayout.h"
#include "platform/views/NSWindow.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane::bench {
namespace {

constexpr int windowWidth = 900, windowHeight = 560, imageSide = 72;
constexpr const char *title = "An update is ready",
                     *subtitle = "Restarting takes about a minute, and your protection stays on meanwhile.",
                     *firstTitle = "Restart now", *secondTitle = "Later";

class OurSheet {
public:
    OurSheet() {
        const auto screen = ScreenView::create(false);
        screen->screenHeaderView()->setupContent({.title = "Protection", .subtitle = "Your computer is protected."});
        controller_->setView(screen);
        window_->setContentViewController(controller_);
        window_->makeKeyAndOrderFront();
        finishPainting();
        // The screen has been painted by now, so its own first paints stay out of the count.
        paints_ = window_->observePaints([this] { ++painted_; });
    }

    /// Until the sheet is painted as it stays, after it has faded in.
    double present() {
        // Closing the previous sheet painted too, after outcome() had read the count, so it starts
        // again at zero here.
        painted_ = 0;
        return secondsTaken([this] {
            // Building the sheet is timed along with showing it, as QtSheet::present() does with
            // its dialog.
            auto sheet = RVOSheetFactory::createTwoButtonSheetController(
                {}, {.title = title,
                     .subtitle = subtitle,
                     .firstTitle = firstTitle,
                     .secondTitle = secondTitle,
                     .emplacementViewSettings = {{{imageSide, imageSide}, {40, 0, 0, 0}}}});
            sheet.sheetView->emplace(makeImageView(illustrationImage("illustration-shield")));
            // Noted now, because the factory's result is local to this function and outcome()
            // needs the number later.
            buttons_ = static_cast<double>(sheet.buttons.size());
            brxPresentAsSheet(*controller_, sheet.controller);
            // A second passes on the clock in one step, so the fade is over without any real
            // waiting in the measured time.
            clock_.advance(1);
            finishPainting();
        });
    }

    // More than a query: it also takes the sheet down, so that the next present() starts from a
    // bare window. A sheet that was shown as expected gives 1, 2, 1.
    Outcome outcome() {
        const NSWindow* sheet = window_->attachedSheet();
        // Read before the sheet is ended, since visibility and the paint count both change with
        // that.
        const Outcome outcome{{sheet && sheet->isVisible() ? 1.0 : 0.0, buttons_, painted_ > 0 ? 1.0 : 0.0}, {}};
        // With no sheet attached there is nothing to end, and the first count is already 0.
        if (sheet)
            window_->endSheet(*window_->attachedSheet());
        // Lets the closing run to its end here, outside the timed part of the next present().
        clock_.advance(1);
        finishPainting();
        // The next sheet shapes its texts anew, as the peer's new dialog does.
        TextLayout::forgetEndedLayouts();
        return outcome;
    }

private:
    // First of the members, so it outlives the controller and the window, which are destroyed
    // before it.
    ManualClock clock_;
    Ref<NSViewController> controller_ = make<NSViewController>();
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
    double buttons_ = 0;
    Subscription paints_;
    int painted_ = 0;
};

class QtSheet final : public QObject {
public:
    QtSheet() {
        // The layout belongs to the window, and the widgets added to it become the window's
        // children, which is why nothing here deletes them.
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(heading("Protection", 2));
        layout->addWidget(new QLabel("Your computer is protected."));
        layout->addStretch();
        window_.resize(windowWidth, windowHeight);
        window_.show();
        // A new pixmap's contents are undefined, so the corners round the ellipse must be cleared
        // first.
        image_.fill(Qt::transparent);
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(40, 120, 220));
        painter.drawEllipse(image_.rect());
        finishPainting();
    }

    double present() {
        return secondsTaken([this] {
            // Both dialog_ and the parent window could own the dialog. Resetting dialog_ takes it
            // off the window's list of children, and dialog_ is declared after window_, so it is
            // deleted just once.
            dialog_ = std::make_unique<QDialog>(&window_);
            dialog_->setWindowModality(Qt::WindowModal);
            auto* layout = new QVBoxLayout(dialog_.get());
            auto* image = new QLabel;
            image->setPixmap(image_);
            layout->addSpacing(40);
            layout->addWidget(image, 0, Qt::AlignCenter);
            layout->addWidget(heading(title, 1.5), 0, Qt::AlignCenter);
            auto* text = new QLabel(subtitle);
            text->setWordWrap(true);
            text->setAlignment(Qt::AlignCenter);
            layout->addWidget(text);
            auto* buttons = new QHBoxLayout;
            // The layout fills in reading order, so "Later" comes before "Restart now".
            for (const char* button : {secondTitle, firstTitle})
                buttons->addWidget(new QPushButton(button));
            layout->addLayout(buttons);
            // Counting starts once the content is built, and the filter goes in before show() so
            // that the first paint is seen. It sees the dialog's own events, not those of its
            // labels and buttons.
            painted_ = 0;
            dialog_->installEventFilter(this);
            dialog_->show();
            finishPainting();
        });
    }

    // Needs a present() before each call: it reads through dialog_ and leaves it empty. The counts
    // stand in the same order as those of OurSheet.
    Outcome outcome() {
        const Outcome outcome{{dialog_->isVisible() ? 1.0 : 0.0, 1.0 * dialog_->findChildren<QPushButton*>().size(),
                               painted_ > 0 ? 1.0 : 0.0},
                              {}};
        // Deleting the dialog closes it and frees its widgets, so the next present() builds
        // everything again.
        dialog_.reset();
        finishPainting();
        return outcome;
    }

    bool eventFilter(QObject*, QEvent* event) override {
        painted_ += event->type() == QEvent::Paint ? 1 : 0;
        // Events are only counted, never held back, so the dialog still paints itself.
        return false;
    }

private:
    // Scales the label's default font: 10 points at 1.5 become 15. The label has no parent yet, so
    // the caller must add it to a layout, which hands it to a widget.
    static QLabel* heading(const char* text, double scale) {
        auto* label = new QLabel(text);
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * scale);
        font.setBold(true);
        label->setFont(font);
        return label;
    }

    QWidget window_;
    QPixmap image_{imageSide, imageSide};
    std::unique_ptr<QDialog> dialog_;
    int painted_ = 0;
};

const Registration sheetOpen("sheet-open", 1.0, [] {
    auto ours = std::make_shared<OurSheet>();
    auto peer = std::make_shared<QtSheet>();
    return Comparison{{"Orvane", [ours] { return ours->present(); }, [ours] { return ours->outcome(); }},
                      {"QDialog", [peer] { return peer->present(); }, [peer] { return peer->outcome(); }},
                      21};
});

} // namespace
} // namespace orvane::bench
