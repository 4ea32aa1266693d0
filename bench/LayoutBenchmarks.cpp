// A scrolling column of rows, each an icon, a wrapping label and a button-sized view, here and in Qt Widgets.

#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "bench/Benchmark.h"
#include "platform/views/NSWindow.h"
#include "platform/views/scrolling/NSScrollView.h"
#include "platform/views/text/NSTextField.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace orvane::bench {
namespace {

constexpr int windowWidth = 1100, narrowWidth = 800, windowHeight = 720;
constexpr int iconSide = 24, buttonWidth = 96, buttonHeight = 32, padding = 8, fontSize = 13;

/// From one line to three, so that most rows change height with the window's width.
std::string textOfRow(int row) {
    std::string text = "Item " + std::to_string(row) + ".";
    for (int sentence = 0; sentence <= row % 4; ++sentence)
        text += " Files are checked as they are opened, so threats are stopped early.";
    return text;
}

class OurColumn {
public:
    explicit OurColumn(int rowCount) {
        const auto icon = make<NSImage>(CGSize{iconSide, iconSide},
                                        [](CGContext& context, const CGRect& rect) { context.fill(rect); });
        const auto column = VStack({.spacing = 0, .alignment = HorizontalAlignment::natural});
        for (int index = 0; index < rowCount; ++index) {
            const auto image = makeImageView(icon);
            addSizeConstraints(*image, iconSide);
            const auto label = NSTextField::makeLabel(textOfRow(index), {fontSize});
            label->setContentCompressionResistancePriority(499, NSUserInterfaceLayoutOrientation::horizontal);
            const auto button = views::make(buttonWidth, buttonHeight);
            button->layer()->setBackgroundColor(NSColor::gray());
            const auto row = HStack({.spacing = padding,
                                     .alignment = NSLayoutAttribute::centerY,
                                     .distribution = NSStackViewDistribution::fill,
                                     .views = {image, label, button}});
            row->setEdgeInsets({padding, padding, padding, padding});
            column->addArrangedSubview(row);
            activate(row->widthAnchor() == column->widthAnchor());
        }
        const auto scrollView = make<NSScrollView>();
        scrollView->setHasVerticalScroller(true);
        scrollView->setDocumentView(column);
        NSLayoutConstraint::activate({
            column->topAnchor() == scrollView->contentView()->topAnchor(),
            column->leadingAnchor() == scrollView->contentView()->leadingAnchor(),
            column->trailingAnchor() == scrollView->contentView()->trailingAnchor(),
        });
        window_->setContentView(scrollView);
        window_->makeKeyAndOrderFront();
    }

    void setWidth(int width) { window_->setContentSize({1.0 * width, windowHeight}); }

private:
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
};

class QtColumn {
public:
    explicit QtColumn(int rowCount) {
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(fontSize);
        area_.setFont(font);
        QPixmap icon(iconSide, iconSide);
        icon.fill(Qt::black);
        QPalette gray;
        gray.setColor(QPalette::Window, Qt::gray);

        // Qt's parents own what is made here.
        auto* document = new QWidget;
        auto* column = new QVBoxLayout(document);
        column->setSpacing(0);
        column->setContentsMargins({});
        for (int index = 0; index < rowCount; ++index) {
            auto* row = new QWidget(document);
            auto* image = new QLabel(row);
            image->setPixmap(icon);
            image->setFixedSize(iconSide, iconSide);
            auto* label = new QLabel(row);
            label->setTextFormat(Qt::PlainText);
            label->setText(QString::fromStdString(textOfRow(index)));
            label->setWordWrap(true);
            auto* button = new QWidget(row);
            button->setFixedSize(buttonWidth, buttonHeight);
            button->setAutoFillBackground(true);
            button->setPalette(gray);
            auto* line = new QHBoxLayout(row);
            line->setSpacing(padding);
            line->setContentsMargins(padding, padding, padding, padding);
            line->addWidget(image);
            line->addWidget(label, 1);
            line->addWidget(button);
            column->addWidget(row);
        }
        area_.setWidgetResizable(true);
        area_.setWidget(document);
        area_.resize(windowWidth, windowHeight);
        area_.show();
    }

    void setWidth(int width) { area_.resize(width, windowHeight); }

private:
    QScrollArea area_;
};

template <class Column>
Contender building(std::string name, int rowCount) {
    return {std::move(name), [rowCount] {
                std::optional<Column> column;
                const double seconds = secondsTaken([&] {
                    column.emplace(rowCount);
                    finishPainting();
                });
                column.reset();
                finishPainting();
                return seconds;
            }};
}

/// Every width is new, so that neither side is served from a cache.
template <class Column>
Contender resizing(std::string name) {
    const auto column = std::make_shared<Column>(400);
    finishPainting();
    return {std::move(name), [column, step = 0]() mutable {
                ++step;
                return secondsTaken([&] {
                    column->setWidth((step % 2 ? narrowWidth : windowWidth) - step);
                    finishPainting();
                });
            }};
}

const Registration build("layout-build", [] {
    return Comparison{building<OurColumn>("Orvane", 400), building<QtColumn>("Qt Widgets", 400)};
});
const Registration resize("layout-resize", [] {
    return Comparison{resizing<OurColumn>("Orvane"), resizing<QtColumn>("Qt Widgets"), 41};
});
const Registration growth("layout-growth", [] {
    return Comparison{building<OurColumn>("400 rows", 400), building<OurColumn>("100 rows", 100)};
});

} // namespace
} // namespace orvane::bench
