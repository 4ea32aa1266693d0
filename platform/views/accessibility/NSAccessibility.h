#pragma once

#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/text/TextSelection.h"

#include <optional>
#include <variant>
#include <vector>

namespace orvane {

class NSView;

enum class NSAccessibilityRole {
    unknown,
    group,
    window,
    sheet,
    popover,
    staticText,
    heading,
    image,
    button,
    link,
    checkBox,
    radioButton,
    radioGroup,
    tab,
    tabGroup,
    popUpButton,
    menuButton,
    menu,
    menuItem,
    disclosureTriangle,
    incrementor,
    textField,
    textArea,
    progressIndicator,
    busyIndicator,
    scrollArea,
    scrollBar,
    list,
    table,
    outline,
    row,
    cell,
    columnHeader,
    toolTip,
    notification,
};

/// A text; a number, for progress from 0 to 1; or a state, for check boxes, radio buttons and toggles.
enum class NSControlStateValue { mixed = -1, off = 0, on = 1 };
using NSAccessibilityValue = std::variant<std::monostate, std::string, double, NSControlStateValue>;

enum class NSAccessibilityNotification {
    focusedUIElementChanged,
    valueChanged,
    titleChanged,
    stateChanged,
    layoutChanged,
    announcementRequested,
};

/// What a screen reader learns about a view or a part of one. Set the properties, or override their getters.
class NSAccessibility {
public:
    using Elements = std::vector<Ref<NSAccessibility>>;

    /// What is no element is passed over, and its children take its place. Until it is set, whatever has a role is one.
    virtual bool isAccessibilityElement() const;
    void setAccessibilityElement(bool isElement);
    virtual NSAccessibilityRole accessibilityRole() const { return properties().role; }
    void setAccessibilityRole(NSAccessibilityRole role);

    virtual std::string accessibilityLabel() const { return properties().label; }
    void setAccessibilityLabel(std::string label);
    virtual std::string accessibilityTitle() const { return properties().title; }
    void setAccessibilityTitle(std::string title);
    /// What is spoken for the element: its label, or else its title.
    std::string accessibilityName() const;
    virtual std::string accessibilityHelp() const { return properties().help; }
    void setAccessibilityHelp(std::string help);
    /// For tests and reports; never spoken.
    const std::string& accessibilityIdentifier() const { return properties().identifier; }
    void setAccessibilityIdentifier(std::string identifier);
    virtual NSAccessibilityValue accessibilityValue() const { return properties().value; }
    void setAccessibilityValue(NSAccessibilityValue value);
    /// The range of a numeric value: by default from 0 to 1, or to the value where that is larger.
    virtual double accessibilityMinValue() const { return 0; }
    virtual double accessibilityMaxValue() const;

    virtual bool isAccessibilityEnabled() const { return true; }
    virtual bool isAccessibilitySelected() const { return false; }
    /// None for what can't be expanded.
    virtual std::optional<bool> isAccessibilityExpanded() const { return std::nullopt; }
    /// By default, a view that takes the keyboard.
    virtual bool isAccessibilityFocusable() const;

    // A table or an outline has rows, which may lie out of sight, and each row has a cell a column. A table of one
    // column has no headers, and its rows are their own cells. A table of several columns has its cells for its
    // children, as a grid that a reader moves through by row and column, and its rows are no elements.

    /// Of the whole model.
    virtual int accessibilityRowCount() const { return 0; }
    /// The element of a row, made for the reader while the row is out of sight. Null for a row that doesn't exist.
    virtual Ref<NSAccessibility> accessibilityRowAt(int) { return nullptr; }
    virtual std::vector<int> accessibilitySelectedRows() const { return {}; }
    /// The row over the columns, whose elements head them; it is not kept alive.
    Ref<NSAccessibility> accessibilityHeader() const { return properties().header.lock(); }
    void setAccessibilityHeader(Weak<NSAccessibility> header);
    Elements accessibilityColumnHeaders() const;
    /// Of a row or a cell: its place in its table, and in an outline its depth, from 0 at the top.
    virtual std::optional<int> accessibilityRowIndex() const { return std::nullopt; }
    /// Of a cell of a table of several columns.
    virtual std::optional<int> accessibilityColumnIndex() const { return std::nullopt; }
    virtual std::optional<int> accessibilityDisclosureLevel() const { return std::nullopt; }

    /// In the text of the value. None where there is nothing to select.
    virtual std::optional<TextSelection> accessibilitySelection() const { return std::nullopt; }
    virtual void setAccessibilitySelection(TextSelection) {}
    /// Puts `text` in place of a stretch of the value, counted as selections are, as the person typing it would, and
    /// the caret after it. Returns whether the value can be edited so.
    virtual bool accessibilityReplaceCharacters(TextSelection, const std::string&) { return false; }

    /// Those that were set, or else a view's subviews. An override keeps its elements alive: the reader does not.
    virtual Elements accessibilityChildren() const;
    /// They are not kept alive. None goes back to the default.
    void setAccessibilityChildren(const std::optional<Elements>& children);

    /// Where the views around it don't tell, as for a row out of sight. Null where they do.
    virtual Ref<NSAccessibility> accessibilityParent() const { return nullptr; }
    /// What has the keyboard, for a view that is no element but holds the keyboard's place among its elements, as a
    /// row of a grid holds its cells. Null where the views around it tell.
    virtual Ref<NSAccessibility> accessibilityFocusedUIElement() const { return nullptr; }

    /// The view that this is or lies in, and its place there.
    virtual NSView* accessibilityView() const = 0;
    virtual CGRect accessibilityFrameInView() const = 0;

    /// Does what a click would, and returns whether that is possible.
    virtual bool accessibilityPerformPress() { return false; }

    /// Setting a property posts its notification by itself. `announcement` is for `announcementRequested`.
    void postAccessibilityNotification(NSAccessibilityNotification notification, const std::string& announcement = {});
    using Observer =
        std::function<void(NSAccessibility& element, NSAccessibilityNotification, const std::string& announcement)>;
    static Subscription observeAccessibilityNotifications(Observer observer);

protected:
    NSAccessibility();
    virtual ~NSAccessibility();

    virtual Elements defaultAccessibilityChildren() const { return {}; }

private:
    struct Properties {
        std::optional<bool> isElement;
        NSAccessibilityRole role = NSAccessibilityRole::unknown;
        std::string label, title, help, identifier;
        NSAccessibilityValue value;
        std::optional<std::vector<Weak<NSAccessibility>>> children;
        Weak<NSAccessibility> header;
    };

    const Properties& properties() const;
    Properties& mutableProperties();

    /// Most views never set one.
    std::unique_ptr<Properties> properties_;
};

/// What a screen reader sees of a list: nothing hidden, and in place of what is no element its children.
NSAccessibility::Elements NSAccessibilityUnignoredChildren(const NSAccessibility::Elements& elements);

} // namespace orvane
