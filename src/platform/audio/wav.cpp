// RIFF WAVE files: read into clips, and written from them.
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/audio/audio_clip.h"

namespace vorn {

namespace {

// Assembles the bytes low first, so the result is the same on any host byte order. The top byte is
// widened to unsigned before its shift, since a value of 128 or more would otherwise reach the
// sign bit of an int.
uint32_t u32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::shared_ptr<AudioClip> fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return nullptr;
}

struct Format {
  uint16_t tag = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
};

// Only whole samples count: 7 bytes of 16-bit data give 3 samples and the last byte is ignored.
bool convert(const Format& f, const uint8_t* data, size_t bytes, std::vector<int16_t>& out) {
  const size_t width = f.bits / 8;
  if (width == 0) return false;
  const size_t n = bytes / width;
  out.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = data + i * width;
    if (f.tag == 1 && f.bits == 8) {
      // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0 and
      // 255 becomes 32512.
      out[i] = static_cast<int16_t>((p[0] - 128) << 8);
    } else if (f.tag == 1 && f.bits == 16) {
      out[i] = static_cast<int16_t>(u16(p));
    } else if (f.tag == 3 && f.bits == 32) {
      float v;
      uint32_t raw = u32(p);
      std::memcpy(&v, &raw, 4);
      // Values past full scale are pinned first, because the product would not fit 16 bits: 1.5
      // ends as 32767, -1.5 as -32767.
      v = v > 1 ? 1 : (v < -1 ? -1 : v);
      out[i] = static_cast<int16_t>(v * 32767.0f);
    } else {
      return false;
    }
  }
  return true;
}

void put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Takes a four-letter literal; the fifth element is its terminator, which is not written.
void put(std::vector<uint8_t>& b, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

// The header takes 44 bytes, and the RIFF size leaves out the first 8 of the file. For 100 stereo
// frames, `frame` is 4, `data` 400, the RIFF size 436 and the whole result 444 bytes.
std::vector<uint8_t> AudioClip::toWav() const {
  const auto data = static_cast<uint32_t>(samples_.size() * sizeof(int16_t));
  const auto frame = static_cast<uint32_t>(channels_ * sizeof(int16_t));
  std::vector<uint8_t> b;
  b.reserve(44 + data);
  put(b, "RIFF");
  put(b, 36 + data, 4);
  put(b, "WAVE");
  put(b, "fmt ");
  put(b, 16, 4);
  put(b, 1, 2);  // integer PCM
  put(b, static_cast<uint32_t>(channels_), 2);
  put(b, static_cast<uint32_t>(sampleRate_), 4);
  put(b, static_cast<uint32_t>(sampleRate_) * frame, 4);
  put(b, frame, 2);
  put(b, 16, 2);
  put(b, "data");
  put(b, data, 4);
  for (int16_t s : samples_) put(b, static_cast<uint16_t>(s), 2);
  return b;
}

std::shared_ptr<AudioClip> AudioClip::parseWav(std::string name, const std::vector<uint8_t>& b, std::string* error) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return fail(error, "not a RIFF WAVE file");
  Format f;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint8_t* chunk = b.data() + at;
    const size_t size = u32(chunk + 4);
    const size_t body = at + 8;
    // The loop condition guarantees `body` <= b.size(), so this subtraction cannot wrap, whatever
    // size the chunk claims.
    if (size > b.size() - body) return fail(error, "a chunk runs past the end of the file");
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      f = Format{u16(chunk + 8), u16(chunk + 10), u16(chunk + 22), u32(chunk + 12)};
      // The real tag opens the sub-format field, 24 bytes into the body, hence the need for 26.
      if (f.tag == 0xFFFE && size >= 26) f.tag = u16(chunk + 32);  // WAVE_FORMAT_EXTENSIBLE
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return fail(error, "the data chunk comes before the format");
      if (f.channels < 1 || f.channels > 2) return fail(error, "only mono and stereo are supported");
      if (f.rate == 0) return fail(error, "the sample rate is 0");
      std::vector<int16_t> pcm;
      if (!convert(f, b.data() + body, size, pcm))
        return fail(error, "unsupported sample format (8/16-bit PCM or 32-bit float only)");
      return std::make_shared<AudioClip>(std::move(name), static_cast<int>(f.rate), f.channels, std::move(pcm));
    }
    // Chunks are padded to even length: a 5-byte body advances 8 + 6 bytes.
    at = body + size + (size & 1);
  }
  return fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(error, "cannot open " + path);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With no slash, npos + 1 wraps to 0 and the whole path is kept. "sfx/door.open.wav" gives
  // "door.open".
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  std::string why;
  auto clip = parseWav(name, bytes, &why);
  if (!clip && error) *error = path + ": " + why;
  return clip;
}

}  // namespace vorn
