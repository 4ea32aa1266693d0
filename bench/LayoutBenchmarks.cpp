// A scrolling column of rows, each an icon, a wrapping label and a button-sized view, here, in Qt Widgets and in GTK:
// building it, resizing it, and switching it from the light look to the dark.

#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "bench/Benchmark.h"
#include "bench/RemotePeer.h"
#include "platform/graphics/text/TextLayout.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"
#include "platform/views/scrolling/NSScrollView.h"
#include "platform/views/text/NSTextField.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace orvane::bench {
namespace {

// The resizing swings between the two widths, and the height stays the same throughout.
constexpr int windowWidth = 1100, narrowWidth = 800, windowHeight = 720;
// Both columns are built from these, so that their rows have the same parts at the same sizes.
constexpr int iconSide = 24, buttonWidth = 96, buttonHeight = 32, padding = 8, fontSize = 13;

/// From one line to three, so that most rows change height with the window's width.
std::string textOfRow(int row) {
    // The remainder sets the length: row 0 has one sentence after its number, row 3 has four, and
    // row 4 has one again. Row 6 gives 6 % 4 = 2 and so three sentences.
    std::string text = "Item " + std::to_string(row) + ".";
    for (int sentence = 0; sentence <= row % 4; ++sentence)
        text += " Files are checked as they are opened, so threats are stopped early.";
    return text;
}

// The window holds a scroll view, which holds a stack of rows. The constructor builds it and
// brings it on screen, but sizes can be relied on only after finishPainting().
class OurColumn {
public:
    explicit OurColumn(int rowCount) {
        // One image is shared by the rows, and each row has an image view of its own.
        const auto icon = make<NSImage>(CGSize{iconSide, iconSide},
                                        [](CGContext& context, const CGRect& rect) { context.fill(rect); });
        column_ = VStack({.spacing = 0, .alignment = HorizontalAlignment::natural});
        const auto& column = column_;
        for (int index = 0; index < rowCount; ++index) {
            const auto image = makeImageView(icon);
            addSizeConstraints(*image, iconSide);
            const auto label = NSTextField::makeLabel(textOfRow(index), {fontSize});
            // Lowered so that the label gives way in width and wraps, where its text on one line
            // would otherwise hold the row wide.
            label->setContentCompressionResistancePriority(499, NSUserInterfaceLayoutOrientation::horizontal);
            const auto button = views::make(buttonWidth, buttonHeight);
            button->layer()->setBackgroundColor(NSColor::gray());
            const auto row = HStack({.spacing = padding,
                                     .alignment = NSLayoutAttribute::centerY,
                                     .distribution = NSStackViewDistribution::fill,
                                     .views = {image, label, button}});
            row->setEdgeInsets({padding, padding, padding, padding});
            column->addArrangedSubview(row);
            // Makes each row as wide as the column, so that the label gets the width left over. It
            // comes after the row is added, because a constraint needs both views in one tree.
            activate(row->widthAnchor() == column->widthAnchor());
        }
        const auto scrollView = make<NSScrollView>();
        scrollView->setHasVerticalScroller(true);
        scrollView->setDocumentView(column);
        // Three sides are tied and the bottom is not: the width follows the window, so the labels
        // wrap anew when it is resized, while the height comes from the rows and can exceed the
        // window.
        NSLayoutConstraint::activate({
            column->topAnchor() == scrollView->contentView()->topAnchor(),
            column->leadingAnchor() == scrollView->contentView()->leadingAnchor(),
            column->trailingAnchor() == scrollView->contentView()->trailingAnchor(),
        });
        window_->setContentView(scrollView);
        window_->makeKeyAndOrderFront();
    }

    // Sets the size of the content, while width() reads the window's frame.
    void setWidth(int width) { window_->setContentSize({1.0 * width, windowHeight}); }
    double width() const { return window_->frame().width(); }
    double height() const { return window_->frame().height(); }
    double rows() const { return static_cast<double>(column_->arrangedSubviews().size()); }
    /// The heights of the first rows.
    std::vector<double> heights(std::size_t count) const {
        // Returns fewer than count if the column has fewer rows.
        std::vector<double> heights;
        for (const auto& row : column_->arrangedSubviews()) {
            if (heights.size() < count)
                heights.push_back(row->frame().height());
        }
        return heights;
    }
    QImage picture() const { return shownPicture(*window_); }

private:
    Ref<NSStackView> column_;
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
};

// The same rows built from Qt's widgets. The scroll area is its own window.
class QtColumn {
public:
    explicit QtColumn(int rowCount) {
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(fontSize);
        // Set on the area so that the labels inside inherit it.
        area_.setFont(font);
        QPixmap icon(iconSide, iconSide);
        icon.fill(Qt::black);
        QPalette gray;
        // Qt fills a widget's ground with the palette's Window colour, and for a plain child only
        // when autoFillBackground is on, as it is set for the button below.
        gray.setColor(QPalette::Window, Qt::gray);

        // Qt's parents own what is made here.
        auto* document = new QWidget;
        auto* column = new QVBoxLayout(document);
        // Borrowed: the layout belongs to the document and lives as long as the scroll area does.
        column_ = column;
        column->setSpacing(0);
        column->setContentsMargins({});
        for (int index = 0; index < rowCount; ++index) {
            auto* row = new QWidget(document);
            auto* image = new QLabel(row);
            image->setPixmap(icon);
            image->setFixedSize(iconSide, iconSide);
            auto* label = new QLabel(row);
            // Keeps Qt from looking at each text to tell whether it is rich text.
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
            // The stretch gives the label the width that the fixed icon and button leave.
            line->addWidget(label, 1);
            line->addWidget(button);
            column->addWidget(row);
        }
        // Keeps the document as wide as the viewport; without it a resize would not reach the
        // labels. The area takes over the document in the next line and ends it with itself.
        area_.setWidgetResizable(true);
        area_.setWidget(document);
        area_.resize(windowWidth, windowHeight);
        area_.show();
    }

    void setWidth(int width) { area_.resize(width, windowHeight); }
    double width() const { return area_.width(); }
    double rows() const { return column_->count(); }
    void setPalette(const QPalette& palette) { area_.setPalette(palette); }
    QImage picture() { return shownPicture(area_); }

private:
    QScrollArea area_;
    QVBoxLayout* column_ = nullptr;
};

/// What is compared of what was built.
enum class Built {
    rows,
    /// The size of the window and the rows.
    sizeAndRows,
    /// The heights of the first rows, where the sides build different numbers of them.
    heights,
};

template <class Column>
Contender building(std::string name, int rowCount, Built compared = Built::rows, std::size_t comparedHeights = 0) {
    // Kept apart from the column, which is gone by the time the outcome is asked for.
    auto built = std::make_shared<Outcome>();
    return {std::move(name),
            [rowCount, compared, comparedHeights, built] {
                std::optional<Column> column;
                const double seconds = secondsTaken([&] {
                    column.emplace(rowCount);
                    finishPainting();
                });
                // The Qt column has no heights to give and reports its rows whatever is asked, so
                // the other two comparisons are for our column alone.
                if constexpr (std::is_same_v<Column, OurColumn>) {
                    if (compared == Built::heights)
                        *built = {column->heights(comparedHeights), {}};
                    else if (compared == Built::sizeAndRows)
                        *built = {{column->width(), column->height(), column->rows()}, {}};
                    else
                        *built = {{column->rows()}, {}};
                } else {
                    *built = {{column->rows()}, {}};
                }
                // Ended outside the timing, unlike in the opening of the log. It has to come
                // before the shaped texts are forgotten, since until then the rows still hold
                // theirs.
                column.reset();
                finishPainting();
                // Each build shapes its texts as the first does, as the peer's do: the shaped texts that the rows
                // just ended leave behind would serve the next build of the same rows.
                if constexpr (std::is_same_v<Column, OurColumn>)
                    TextLayout::forgetEndedLayouts();
                return seconds;
            },
            [built] { return *built; }};
}

/// Every width is new, so that neither side is served from a cache.
template <class Column>
Contender resizing(std::string name) {
    const auto column = std::make_shared<Column>(400);
    finishPainting();
    return {std::move(name),
            [column, step = 0]() mutable {
                // The step is the closure's own and lasts from run to run, which is why the
                // closure is mutable.
                ++step;
                return secondsTaken([&] {
                    // The widths go 799, 1098, 797, 1096. Odd steps give odd widths and even steps
                    // give even ones, each smaller than the one before it of its kind, so none
                    // comes twice.
                    column->setWidth((step % 2 ? narrowWidth : windowWidth) - step);
                    finishPainting();
                });
            },
            [column] {
                return Outcome{{column->width(), column->rows()}, {}};
            }};
}

/// A corner of the window that only the ground shows, whatever the look.
QImage groundOf(const QImage& picture) {
    // With a padding of 8 this is a square of 6 by 6 pixels, from 1 to 6 each way, within the
    // first row's padding and clear of its icon and text.
    return picture.copy(1, 1, padding - 2, padding - 2);
}

/// The look that a person chooses: Qt's palette has the same ground and text as ours.
QPalette paletteLike(const QColor& ground, const QColor& text) {
    QPalette palette(text, ground);
    // The constructor sets the window's ground and text; Base and Text are the pair that Qt uses
    // for entry fields and lists.
    palette.setColor(QPalette::Base, ground);
    palette.setColor(QPalette::Text, text);
    return palette;
}

/// From light to dark, and back again untimed.
Comparison switchingLooks() {
    auto ours = std::make_shared<OurColumn>(400);
    auto peer = std::make_shared<QtColumn>(400);
    finishPainting();
    std::array<QColor, 2> grounds;
    // Dark comes first, so that ours ends in the light look, where each timed run has to begin.
    for (const auto look : {NSAppearance::dark, NSAppearance::light}) {
        NSApplication::shared().setAppearance(look);
        finishPainting();
        // The comparison serves as the place: light is 0 and dark is 1. The pixel at 2, 2 lies in
        // the first row's padding.
        grounds[look == NSAppearance::dark] = ours->picture().pixelColor(2, 2);
    }
    const QPalette light = paletteLike(grounds[0], Qt::black), dark = paletteLike(grounds[1], Qt::white);
    // Qt's side starts light as well, on the ground just read from ours.
    peer->setPalette(light);
    finishPainting();
    return {{"Orvane",
             [ours] {
                 const double seconds = secondsTaken([&] {
                     NSApplication::shared().setAppearance(NSAppearance::dark);
                     finishPainting();
                 });
                 return seconds;
             },
             [ours] {
                 // The picture is taken first, while the window is dark. Asking for the outcome is
                 // also what turns the look back, so it has to follow each run; otherwise the next
                 // would switch from dark to dark.
                 const QImage ground = groundOf(ours->picture());
                 NSApplication::shared().setAppearance(NSAppearance::light);
                 finishPainting();
                 return Outcome{{}, ground};
             }},
            {"Qt palette",
             [peer, dark] {
                 return secondsTaken([&] {
                     peer->setPalette(dark);
                     finishPainting();
                 });
             },
             [peer, light] {
                 // The same order as on our side: picture, then back to light.
                 const QImage ground = groundOf(peer->picture());
                 peer->setPalette(light);
                 finishPainting();
                 return Outcome{{}, ground};
             }},
            21};
}

const Registration build("layout-build", 1.0, [] {
    return Comparison{building<OurColumn>("Orvane", 400), building<QtColumn>("Qt Widgets", 400)};
});
const Registration buildGtk("layout-build-gtk", 1.0, [] {
    auto peer =
        std::make_shared<RemotePeer>(besideThisProgram("bench-gtk-peer"), std::vector<std::string>{"layout-build"});
    // The peer reports the window's size with its rows, so ours does too.
    return Comparison{building<OurColumn>("Orvane", 400, Built::sizeAndRows), remoteContender("GtkBox", peer)};
});
const Registration resize("layout-resize", 1.0, [] {
    return Comparison{resizing<OurColumn>("Orvane"), resizing<QtColumn>("Qt Widgets"), 41};
});
const Registration growth("layout-growth", 4.4, [] {
    // The same column against itself with a quarter of the rows, to show how the time grows with
    // their number. Both report the heights of their first 100 rows, which have the same texts and
    // so should be equal.
    return Comparison{building<OurColumn>("400 rows", 400, Built::heights, 100),
                      building<OurColumn>("100 rows", 100, Built::heights, 100)};
});
// The same ratio of four to one at four times the size, with the first 400 heights compared.
const Registration growthLarge("layout-growth-large", 4.4, [] {
    return Comparison{building<OurColumn>("1,600 rows", 1600, Built::heights, 400),
                      building<OurColumn>("400 rows", 400, Built::heights, 400), 5};
});
const Registration lookSwitch("look-switch", 1.0, switchingLooks);

} // namespace
} // namespace orvane::bench
