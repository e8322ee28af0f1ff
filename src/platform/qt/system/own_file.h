// The files the guide keeps for itself (its settings, its kept picture, its
// run-once entries) read as only such a file may be: something else put in
// its place, a link, a pipe, a device or a file far larger than the guide
// ever writes, is refused before a byte is read, so it can neither hold the
// guide waiting nor lead it to read another file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace orvane::qt {

// The file's bytes; an empty string when nothing is there; none when it is
// not a plain file of at most maxBytes (the name itself a link included) or
// cannot be read. Opening never waits for a writer.
std::optional<std::string> ReadOwnFile(const std::string& path, size_t maxBytes);

}  // namespace orvane::qt
