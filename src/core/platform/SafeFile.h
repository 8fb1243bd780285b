#pragma once
// Writing a file without ever losing the old one: the content goes to a temporary
// file in the same folder, is flushed, and is renamed over the old file.

#include <string>

// Writes `content` to `path` atomically. On failure the old file is untouched,
// the temporary file is removed, and `error` (when given) receives a message
// that names the file.
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error = nullptr);

// Reads a whole file in binary mode; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& content);

bool FileExists(const std::string& path);
