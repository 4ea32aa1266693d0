/*
 * Passes a Shade of 7, which no enumerator has, and expects death with this file's name, a line
 * and 7 written as a number.
 */
#include "platform/core/UnexpectedEnumerationValue.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

enum class Shade : unsigned char { light, dark };

TEST(UnexpectedEnumerationValue, AValueOutsideItsEnumerationStopsTheProgramWithItsRawValueAndWhereItWasMet) {
    EXPECT_DEATH(unexpectedEnumerationValue(static_cast<Shade>(7)),
                 "UnexpectedEnumerationValueTests.cpp:[0-9]+: Unexpected enumeration value 7");
}

} // namespace
} // namespace orvane
