#pragma once

#include <functional>
#include <vector>

namespace orvane {

/// The total of what `accessor` reads from each element.
template <class Sequence, class Accessor>
auto sum(const Sequence& elements, Accessor accessor) {
    std::remove_cvref_t<decltype(std::invoke(accessor, *std::begin(elements)))> total{};
    for (const auto& element : elements)
        total = total + std::invoke(accessor, element);
    return total;
}

/// Calls `body` with each element and the next. With `loop`, the first element is the next of the last.
template <class T, class Body>
void forEachPair(const std::vector<T>& elements, bool loop, Body body) {
    for (std::size_t i = 1; i < elements.size(); ++i)
        body(elements[i - 1], elements[i]);
    if (loop && !elements.empty())
        body(elements.back(), elements.front());
}

template <class T, class Transform>
auto mapPairs(const std::vector<T>& elements, Transform transform) {
    std::vector<std::invoke_result_t<Transform, const T&, const T&>> results;
    forEachPair(elements, false, [&](const T& first, const T& second) { results.push_back(transform(first, second)); });
    return results;
}

} // namespace orvane
