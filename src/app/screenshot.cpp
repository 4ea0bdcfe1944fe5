#include "app/screenshot.h"

#include <stb_image_write.h>

namespace vorn {

bool writePng(const std::string& path, std::vector<unsigned char>& rgba, int width, int height, std::string& error) {
  // Opaque output: the alpha the blending left behind means nothing in a picture.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write screenshot: " + path;
    return false;
  }
  return true;
}

}  // namespace vorn
