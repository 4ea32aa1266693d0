#pragma once

#include <QImage>

#include <string_view>

namespace orvane {

/// Decodes a PNG file's bytes, or gives a null picture for one that is broken or has a side longer than `longestSide`.
/// What the decoder says of a broken file is our warning, quoted, since the file may come from outside: Qt's reader
/// lets the decoder write its errors straight to standard error instead.
QImage readPng(std::string_view bytes, int longestSide);

} // namespace orvane
