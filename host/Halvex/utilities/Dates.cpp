#include "host/Halvex/utilities/Dates.h"

namespace orvane {

int component(Date date, Calendar::Component component) {
    return Calendar::current().component(component, date);
}

std::string dateFormatters::string(Date date, NSDateFormatter::Style dateStyle, NSDateFormatter::Style timeStyle,
                                   bool relative) {
    return NSDateFormatter{dateStyle, timeStyle, relative}.string(date);
}

std::string dateFormatters::lastUpdateTime(Date date) {
    return string(date, NSDateFormatter::Style::medium, NSDateFormatter::Style::short_, true);
}

} // namespace orvane
