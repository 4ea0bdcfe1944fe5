// Writing the framebuffer to a PNG file (stb_image_write).
#pragma once
#include <string>
#include <vector>

namespace vorn {

// RGBA rows from the top, made opaque in place (the picture is large: no copy of it is made);
// false with the reason.
bool writePng(const std::string& path, std::vector<unsigned char>& rgba, int width, int height, std::string& error);

}  // namespace vorn
