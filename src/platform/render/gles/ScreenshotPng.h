#pragma once
// Writes a frame's pixels (red, green, blue, alpha bytes, rows from the bottom as GL reads them) as an
// opaque PNG, top row first as pictures are stored. False, logged, when the file cannot be written.
#include <cstdint>
#include <string>
#include <vector>

bool WriteScreenshotPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels);
