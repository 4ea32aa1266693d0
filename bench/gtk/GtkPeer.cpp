// The GTK 4 side of the rows that end in -gtk. It does the named work once for each line "run" on its standard input
// and answers each with a line: the seconds it took, then the counts that the benchmark compares with its own side's.
// It ends when its input does.
//
//   bench-gtk-peer table-scroll-line          one 40 px step down the 100,000-row table, painted
//   bench-gtk-peer layout-build               400 rows of icon, wrapping label and button: made, laid out, painted
//   bench-gtk-peer log-open FILE              the event log that FILE holds: opened, painted, closed
//
// Each run is timed from its start to the end of the frame that shows it. A frame is started no sooner than a frame
// interval after the last one, as the frame clock paces them, so each run first waits that long, untimed.
#include <gtk/gtk.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int tableWidth = 1100, tableHeight = 720, rowHeight = 40, tableRows = 100000, fixedWidth = 160;
constexpr int layoutWidth = 1100, layoutHeight = 720, layoutRows = 400;
constexpr int iconSide = 24, buttonWidth = 96, buttonHeight = 32, padding = 8;
constexpr int logWidth = 1000, logHeight = 720, headerHeight = 48;

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& message) {
    std::printf("error %s\n", message.c_str());
    std::fflush(stdout);
    std::exit(1);
}

void answer(double seconds, const std::vector<double>& counts) {
    std::printf("%.9f", seconds);
    for (const double count : counts)
        std::printf(" %.0f", count);
    std::printf("\n");
    std::fflush(stdout);
}

void useStyle() {
    const auto provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider,
                                    "* { font-family: Inter; font-size: 13px; }"
                                    "columnview row, columnview row cell { padding: 0; min-height: 0; border: none; }"
                                    "columnview row cell > label { padding: 0 8px; }"
                                    "listview row { padding: 0; min-height: 0; border: none; }"
                                    ".gray { background: gray; }",
                                    -1);
    gtk_style_context_add_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(provider),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

/// A window of that size whose content scrolls up and down.
GtkWindow* makeScrollingWindow(GtkWidget* content, int width, int height) {
    auto* scrolled = gtk_scrolled_window_new();
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scrolled), content);
    auto* window = GTK_WINDOW(gtk_window_new());
    gtk_window_set_decorated(window, false);
    gtk_window_set_default_size(window, width, height);
    gtk_window_set_child(window, scrolled);
    return window;
}

GListModel* stringList(const std::vector<std::string>& strings) {
    std::vector<const char*> pointers;
    for (const auto& string : strings)
        pointers.push_back(string.c_str());
    pointers.push_back(nullptr);
    return G_LIST_MODEL(gtk_string_list_new(pointers.data()));
}

/// Runs the main loop until the window has painted a frame after this call.
void waitForPaint(GtkWindow* window) {
    if (!gtk_widget_get_realized(GTK_WIDGET(window)))
        gtk_widget_realize(GTK_WIDGET(window));
    GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window));
    if (!clock)
        fail("the window has no frame clock");
    bool painted = false;
    const gulong handler =
        g_signal_connect_swapped(clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
    gtk_widget_queue_draw(GTK_WIDGET(window));
    while (!painted)
        g_main_context_iteration(nullptr, true);
    g_signal_handler_disconnect(clock, handler);
}

/// What the benchmark checks of every window: its size.
std::vector<double> sizeOf(GtkWindow* window) {
    return {1.0 * gtk_widget_get_width(GTK_WIDGET(window)), 1.0 * gtk_widget_get_height(GTK_WIDGET(window))};
}

void settle() {
    while (g_main_context_iteration(nullptr, false)) {
    }
}

/// Waits out the frame clock's pacing, so that the next frame is not held back by the last.
void awaitNextFrameSlot() {
    settle();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    settle();
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The table

std::string textOf(int row, int column) {
    static const char* const words[] = {"Invoice", "Downloads", "Quarantined", "Yesterday"};
    return std::string(words[column]) + " " + std::to_string(row * 7 + column);
}

GtkListItemFactory* columnFactory(int column) {
    auto* factory = gtk_signal_list_item_factory_new();
    g_signal_connect(factory, "setup", G_CALLBACK(+[](GtkListItemFactory*, GtkListItem* item) {
                         auto* label = gtk_label_new(nullptr);
                         gtk_label_set_xalign(GTK_LABEL(label), 0);
                         gtk_widget_set_size_request(label, -1, rowHeight);
                         gtk_list_item_set_child(item, label);
                     }),
                     nullptr);
    g_signal_connect(factory, "bind", G_CALLBACK(+[](GtkListItemFactory*, GtkListItem* item, gpointer column) {
                         const int row = static_cast<int>(gtk_list_item_get_position(item));
                         gtk_label_set_text(GTK_LABEL(gtk_list_item_get_child(item)),
                                            textOf(row, GPOINTER_TO_INT(column)).c_str());
                     }),
                     GINT_TO_POINTER(column));
    return factory;
}

void hideHeader(GtkWidget* columnView) {
    for (GtkWidget* child = gtk_widget_get_first_child(columnView); child; child = gtk_widget_get_next_sibling(child)) {
        if (std::string(gtk_widget_get_css_name(child)) == "header")
            gtk_widget_set_visible(child, false);
    }
}

void runTable() {
    // The rows' texts come from their places in the list.
    auto* model = gtk_no_selection_new(stringList(std::vector<std::string>(tableRows)));
    auto* view = gtk_column_view_new(GTK_SELECTION_MODEL(model));
    for (int column = 0; column < 4; ++column) {
        auto* descriptor = gtk_column_view_column_new(nullptr, columnFactory(column));
        if (column < 2)
            gtk_column_view_column_set_expand(descriptor, true);
        else
            gtk_column_view_column_set_fixed_width(descriptor, fixedWidth);
        gtk_column_view_append_column(GTK_COLUMN_VIEW(view), descriptor);
    }
    hideHeader(view);
    GtkWindow* window = makeScrollingWindow(view, tableWidth, tableHeight);
    gtk_window_present(window);
    waitForPaint(window);
    GtkAdjustment* adjustment = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));

    // The list places its rows from one of them, and may then stand a pixel short of where it was sent, so each step
    // goes to where the steps so far lead rather than from where the list stands.
    double top = 0;
    for (std::string line; std::getline(std::cin, line);) {
        awaitNextFrameSlot();
        const auto start = Clock::now();
        top += rowHeight;
        if (top > gtk_adjustment_get_upper(adjustment) - gtk_adjustment_get_page_size(adjustment))
            top = 0;
        gtk_adjustment_set_value(adjustment, top);
        waitForPaint(window);
        const double seconds = secondsSince(start);
        auto counts = sizeOf(window);
        counts.insert(counts.end(), {gtk_adjustment_get_value(adjustment), gtk_adjustment_get_upper(adjustment)});
        answer(seconds, counts);
    }
}

// The layout

std::string textOfRow(int row) {
    std::string text = "Item " + std::to_string(row) + ".";
    for (int sentence = 0; sentence <= row % 4; ++sentence)
        text += " Files are checked as they are opened, so threats are stopped early.";
    return text;
}

GdkTexture* blackIcon() {
    std::vector<guchar> black(iconSide * iconSide * 4, 0);
    for (std::size_t index = 3; index < black.size(); index += 4)
        black[index] = 0xFF;
    GBytes* bytes = g_bytes_new(black.data(), black.size());
    GdkTexture* texture = gdk_memory_texture_new(iconSide, iconSide, GDK_MEMORY_R8G8B8A8, bytes, iconSide * 4);
    g_bytes_unref(bytes);
    return texture;
}

/// Returns the window, and through `box` the column of rows.
GtkWindow* buildColumn(GdkTexture* icon, GtkWidget** box) {
    auto* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    for (int index = 0; index < layoutRows; ++index) {
        auto* image = gtk_image_new_from_paintable(GDK_PAINTABLE(icon));
        gtk_image_set_pixel_size(GTK_IMAGE(image), iconSide);
        gtk_widget_set_valign(image, GTK_ALIGN_CENTER);
        auto* label = gtk_label_new(textOfRow(index).c_str());
        gtk_label_set_wrap(GTK_LABEL(label), true);
        gtk_label_set_xalign(GTK_LABEL(label), 0);
        gtk_widget_set_hexpand(label, true);
        gtk_widget_set_valign(label, GTK_ALIGN_CENTER);
        auto* button = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
        gtk_widget_add_css_class(button, "gray");
        gtk_widget_set_size_request(button, buttonWidth, buttonHeight);
        gtk_widget_set_valign(button, GTK_ALIGN_CENTER);
        auto* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, padding);
        gtk_widget_set_margin_top(row, padding);
        gtk_widget_set_margin_bottom(row, padding);
        gtk_widget_set_margin_start(row, padding);
        gtk_widget_set_margin_end(row, padding);
        gtk_box_append(GTK_BOX(row), image);
        gtk_box_append(GTK_BOX(row), label);
        gtk_box_append(GTK_BOX(row), button);
        gtk_box_append(GTK_BOX(column), row);
    }
    *box = column;
    return makeScrollingWindow(column, layoutWidth, layoutHeight);
}

double countChildren(GtkWidget* widget) {
    double count = 0;
    for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
        ++count;
    return count;
}

void runLayout() {
    GdkTexture* icon = blackIcon();
    for (std::string line; std::getline(std::cin, line);) {
        awaitNextFrameSlot();
        const auto start = Clock::now();
        GtkWidget* column = nullptr;
        GtkWindow* window = buildColumn(icon, &column);
        gtk_window_present(window);
        waitForPaint(window);
        const double seconds = secondsSince(start);
        auto counts = sizeOf(window);
        counts.push_back(countChildren(column));
        gtk_window_destroy(window);
        answer(seconds, counts);
    }
}

// The event log

/// A row of the log as the benchmark wrote it: a date row has only its first text.
struct LogRow {
    std::vector<std::string> texts;
    std::vector<std::string> details;
    bool isDate = false;
};

std::vector<LogRow> readLog(const char* path) {
    std::ifstream in(path);
    if (!in)
        fail(std::string("can't read ") + path);
    std::vector<LogRow> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        const std::string kind = fields[0];
        fields.erase(fields.begin());
        if (kind == "date")
            rows.push_back({fields, {}, true});
        else if (kind == "event")
            rows.push_back({fields, {}, false});
        else if (kind == "detail" && !rows.empty())
            rows.back().details.push_back(fields.at(0));
    }
    return rows;
}

std::vector<LogRow>* logRows = nullptr;

GListModel* childrenOf(gpointer item, gpointer) {
    const char* text = gtk_string_object_get_string(GTK_STRING_OBJECT(item));
    if (text[0] != 'e')
        return nullptr; // A detail or a date row has none.
    const auto& row = (*logRows)[std::stoul(text + 1)];
    if (row.details.empty())
        return nullptr;
    std::vector<std::string> names;
    for (std::size_t index = 0; index < row.details.size(); ++index)
        names.push_back("d" + std::string(text + 1) + ":" + std::to_string(index));
    return stringList(names);
}

GtkWidget* labelOf(int width) {
    auto* label = gtk_label_new(nullptr);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    if (width > 0)
        gtk_widget_set_size_request(label, width, -1);
    else
        gtk_widget_set_hexpand(label, true);
    return label;
}

GtkListItemFactory* logFactory() {
    auto* factory = gtk_signal_list_item_factory_new();
    g_signal_connect(factory, "setup", G_CALLBACK(+[](GtkListItemFactory*, GtkListItem* item) {
                         auto* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
                         gtk_widget_set_margin_start(row, 8);
                         gtk_widget_set_margin_end(row, 8);
                         gtk_box_append(GTK_BOX(row), labelOf(0));
                         gtk_box_append(GTK_BOX(row), labelOf(170));
                         gtk_box_append(GTK_BOX(row), labelOf(60));
                         gtk_list_item_set_child(item, row);
                     }),
                     nullptr);
    g_signal_connect(
        factory, "bind", G_CALLBACK(+[](GtkListItemFactory*, GtkListItem* item) {
            auto* treeRow = GTK_TREE_LIST_ROW(gtk_list_item_get_item(item));
            auto* object = GTK_STRING_OBJECT(gtk_tree_list_row_get_item(treeRow));
            const std::string name = gtk_string_object_get_string(object);
            g_object_unref(object);
            GtkWidget* row = gtk_list_item_get_child(item);
            GtkWidget* label = gtk_widget_get_first_child(row);
            std::vector<std::string> texts;
            bool isDate = false;
            if (name[0] == 'd') {
                const auto colon = name.find(':');
                texts = {(*logRows)[std::stoul(name.substr(1, colon - 1))].details[std::stoul(name.substr(colon + 1))]};
            } else {
                const auto& logRow = (*logRows)[std::stoul(name.substr(1))];
                texts = logRow.texts;
                isDate = logRow.isDate;
            }
            gtk_widget_set_size_request(row, -1, isDate ? headerHeight : rowHeight);
            for (std::size_t index = 0; label; ++index, label = gtk_widget_get_next_sibling(label))
                gtk_label_set_text(GTK_LABEL(label), index < texts.size() ? texts[index].c_str() : "");
        }),
        nullptr);
    return factory;
}

void runLog(const char* path) {
    auto rows = readLog(path);
    logRows = &rows;
    // Each row is named by its kind and its place: a date row t1, an event e2, its first detail d2:0.
    std::vector<std::string> names;
    for (std::size_t index = 0; index < rows.size(); ++index)
        names.push_back((rows[index].isDate ? "t" : "e") + std::to_string(index));

    for (std::string line; std::getline(std::cin, line);) {
        awaitNextFrameSlot();
        const auto start = Clock::now();
        auto* tree = gtk_tree_list_model_new(stringList(names), false, false, childrenOf, nullptr, nullptr);
        const double shown = g_list_model_get_n_items(G_LIST_MODEL(tree));
        auto* view = gtk_list_view_new(GTK_SELECTION_MODEL(gtk_no_selection_new(G_LIST_MODEL(tree))), logFactory());
        GtkWindow* window = makeScrollingWindow(view, logWidth, logHeight);
        gtk_window_present(window);
        waitForPaint(window);
        auto counts = sizeOf(window);
        counts.push_back(shown);
        gtk_window_destroy(window);
        settle();
        const double seconds = secondsSince(start);
        answer(seconds, counts);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string work = argc > 1 ? argv[1] : "";
    // No screen reader listens to any side. GTK draws with the renderer that it picks for the display.
    g_setenv("GTK_A11Y", "none", false);
    if (!gtk_init_check())
        fail("GTK has no display");
    useStyle();
    if (work == "table-scroll-line")
        runTable();
    else if (work == "layout-build")
        runLayout();
    else if (work == "log-open" && argc > 2)
        runLog(argv[2]);
    else
        fail("usage: bench-gtk-peer table-scroll-line | layout-build | log-open FILE");
}
