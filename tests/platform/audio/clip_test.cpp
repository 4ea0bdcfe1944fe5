// WAV files and code-made sounds.
#include <cmath>
#include <cstring>
#include <fstream>

#include "fixture.h"

namespace vorn::test {
namespace {

// Appends the low byte first, so 0x7fff goes in as ff 7f: the little-endian order a RIFF file uses
// whatever the machine's own order. put32, wav() and the sample data in the tests build on this,
// so a change here alters each of their layouts.
void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, so all four bytes come out in little-endian order.
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, static_cast<uint16_t>(v));
  put16(b, static_cast<uint16_t>(v >> 16));
}

// A WAV file with an extra chunk before the data, as many tools write them.
std::vector<uint8_t> wav(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
  // The RIFF size stays 0, yet the tests want these files read: parseWav must not rely on this
  // field.
  put32(b, 0);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
  put32(b, 16);
  put16(b, tag);
  put16(b, channels);
  put32(b, rate);
  // Bytes a second, multiplied before dividing: 8000 Hz, stereo, 16 bits gives 8000 * 2 * 16 / 8 =
  // 32000, and 4 bytes a frame on the next line.
  put32(b, rate * channels * bits / 8);
  put16(b, static_cast<uint16_t>(channels * bits / 8));
  put16(b, bits);
  for (char c : std::string("LIST")) b.push_back(static_cast<uint8_t>(c));
  // The size counts three bytes and leaves out the pad. A reader that steps on by exactly 3 lands
  // on the pad byte and misses the "data" tag.
  put32(b, 3);
  b.insert(b.end(), {1, 2, 3, 0});  // odd size, padded
  for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
  put32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

TEST(Wav, ReadsEightAndSixteenBitAndFloatSamples) {
  std::vector<uint8_t> s16;
  put16(s16, 0x7fff);
  put16(s16, 0x8000);
  put16(s16, 100);
  put16(s16, 0);
  auto a = AudioClip::parseWav("a", wav(1, 2, 8000, 16, s16));
  // ASSERT, since the checks below dereference the result and a refused file gives none.
  ASSERT_TRUE(a);
  EXPECT_EQ(a->channels(), 2);
  EXPECT_EQ(a->frames(), 2u);
  // Interleaved left and right: four values make two frames. 0x8000 must come back as the most
  // negative sample, not as 32768.
  EXPECT_EQ(a->samples(), (std::vector<int16_t>{32767, -32768, 100, 0}));
  EXPECT_FLOAT_EQ(a->length(), 2.0f / 8000);

  auto b = AudioClip::parseWav("b", wav(1, 1, 11025, 8, {0, 128, 255}));
  ASSERT_TRUE(b);
  // Eight-bit WAV samples are unsigned around 128: (0 - 128) * 256 = -32768, and 255 gives 127 *
  // 256 = 32512.
  EXPECT_EQ(b->samples(), (std::vector<int16_t>{-32768, 0, 127 << 8}));

  std::vector<uint8_t> f32;
  for (float f : {0.5f, -2.0f}) {
    uint32_t raw;
    // The float's bits are copied, not its value converted, so put32 can lay them out like any
    // other word.
    std::memcpy(&raw, &f, 4);
    put32(f32, raw);
  }
  auto c = AudioClip::parseWav("c", wav(3, 1, 22050, 32, f32));
  ASSERT_TRUE(c);
  // 0.5 * 32767 = 16383.5 loses its fraction; -2 is clamped to -1 first and so ends at -32767, not
  // -32768.
  EXPECT_EQ(c->samples(), (std::vector<int16_t>{16383, -32767}));
}

TEST(Wav, RefusesWhatItCannotReadWithAReason) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  auto truncated = wav(1, 1, 8000, 16, {1, 2, 3, 4});
  // The data chunk still announces four bytes but only two follow.
  truncated.resize(truncated.size() - 2);
  // Past the first two cases, each header has one field the reader must refuse, so the reason
  // found points at that field.
  std::vector<Case> cases = {{{'n', 'o', 'p', 'e'}, "not a RIFF WAVE"},
                             {truncated, "past the end"},
                             {wav(1, 6, 8000, 16, {0, 0}), "mono and stereo"},
                             {wav(1, 1, 8000, 24, {0, 0, 0}), "unsupported sample format"},
                             {wav(1, 1, 0, 16, {0, 0}), "sample rate"}};
  for (auto& c : cases) {
    // Fresh for each case, so a reason left by the one before cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(AudioClip::parseWav("x", c.bytes, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(AudioClip::loadWav("/no/such/file.wav", &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(Wav, LoadsAFileNamedAfterIt) {
  const std::string path = ::testing::TempDir() + "/thud.wav";
  auto bytes = wav(1, 1, 8000, 16, {0, 0, 0, 0});
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // loadWav opens the file.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  auto clip = AudioClip::loadWav(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "thud");
  EXPECT_EQ(clip->frames(), 2u);
}

// Counts sign changes as a measure of pitch or brightness. Zero counts as positive, so a run of
// silence adds none within itself; an empty or one-sample input gives 0.
int zeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
  return n;
}

// What toWav writes (the music's stream reads it) reads back as the clip it came from.
TEST(Wav, AClipWrittenReadsBackAsItWas) {
  // Both ends of the 16-bit range are here because a scaling or clamping step on the way would
  // show there first. The empty clip must read back as a clip with no samples, not as a failure.
  const AudioClip clips[] = {
      {"mono", 22050, 1, {0, 32767, -32768, 12345, -1}},
      {"stereo", 44100, 2, {1, -1, 300, -300, 32767, -32768}},
      {"empty", 8000, 1, {}},
  };
  for (const AudioClip& c : clips) {
    std::string why;
    auto back = AudioClip::parseWav(c.name(), c.toWav(), &why);
    ASSERT_TRUE(back) << c.name() << ": " << why;
    EXPECT_EQ(back->sampleRate(), c.sampleRate()) << c.name();
    EXPECT_EQ(back->channels(), c.channels()) << c.name();
    EXPECT_EQ(back->samples(), c.samples()) << c.name();
  }
}

TEST(Synth, ATonesLengthPitchAndPeakAreAsAsked) {
  synth::ToneSpec params{.wave = synth::Wave::Sine, .frequency = 440, .duration = 0.5f, .volume = 0.6f};
  auto s = synth::toneSamples(params);
  EXPECT_EQ(s.size(), static_cast<size_t>(synth::kSampleRate / 2));
  EXPECT_NEAR(zeroCrossings(s), 440, 4);  // two a cycle over half a second
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::abs(x));
  EXPECT_NEAR(peak, 0.6f, 0.01f);
  EXPECT_NEAR(s.back(), 0.0f, 0.01f);  // the release closes the tail
  auto sweep = synth::toneSamples({.wave = synth::Wave::Square, .frequency = 800, .frequencyEnd = 100, .duration = 0.5f});
  auto firstHalf = std::vector<float>(sweep.begin(), sweep.begin() + static_cast<long>(sweep.size() / 2));
  auto secondHalf = std::vector<float>(sweep.begin() + static_cast<long>(sweep.size() / 2), sweep.end());
  // A steady pitch would give both halves about the same count, so the factor of two can only come
  // from the sweep.
  EXPECT_GT(zeroCrossings(firstHalf), 2 * zeroCrossings(secondHalf));  // falls in pitch
}

TEST(Synth, TheEnvelopeRisesHoldsAndFades) {
  synth::Envelope e{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
  struct Case {
    float t, level;
  };
  // The release lies inside the one-second length, not after it: up to 1 at 0.1, down to 0.5 at
  // 0.2, held until 0.8, then 0 at 1.0. At 0.9 half the release is gone, leaving 0.25.
  for (Case c : {Case{0, 0}, Case{0.05f, 0.5f}, Case{0.1f, 1}, Case{0.15f, 0.75f}, Case{0.5f, 0.5f},
                 Case{0.9f, 0.25f}, Case{1.0f, 0}, Case{1.5f, 0}})
    EXPECT_NEAR(e.level(c.t, 1.0f), c.level, 1e-4f) << c.t;
}

TEST(Synth, NoiseIsTheSameEveryRunAndFilteringDullsIt) {
  synth::NoiseSpec bright{.duration = 0.3f, .lowpass = 1.0f};
  EXPECT_EQ(synth::noiseSamples(bright), synth::noiseSamples(bright));
  synth::NoiseSpec dull{.duration = 0.3f, .lowpass = 0.05f};
  // Low-passed noise changes sign less often, so the crossing count stands in for brightness.
  EXPECT_LT(zeroCrossings(synth::noiseSamples(dull)), zeroCrossings(synth::noiseSamples(bright)) / 4);
  auto other = bright;
  other.seed = 7;
  EXPECT_NE(synth::noiseSamples(bright), synth::noiseSamples(other));
}

TEST(Synth, ClipsAreMixedAndChained) {
  auto a = synth::tone("a", {.duration = 0.1f});
  auto b = synth::noiseBurst("b", {.duration = 0.2f});
  auto seq = synth::sequence("ab", {a, b});
  EXPECT_EQ(seq->name(), "ab");
  EXPECT_EQ(seq->frames(), a->frames() + b->frames());
  // Each layer is samples, start in seconds, gain. The second starts after the first has ended, so
  // the mix lasts until its 100th sample, and silence fills the gap.
  auto mixed = synth::mix("m", {{synth::toneSamples({.duration = 0.1f}), 0, 1}, {std::vector<float>(100, 0.5f), 0.2f, 0.5f}});
  EXPECT_EQ(mixed->frames(), static_cast<size_t>(0.2f * synth::kSampleRate) + 100);
  // Only the second layer sounds here: 0.5 * 0.5 = 0.25, and 8191.75 rounds to 8192. Unlike the
  // float WAV reading above, mixing rounds instead of cutting off.
  EXPECT_EQ(mixed->samples().back(), static_cast<int16_t>(std::lround(0.25f * 32767)));
  // Same rate as the tone, so the channel count alone makes it the odd one.
  auto stereo = std::make_shared<AudioClip>("st", synth::kSampleRate, 2, std::vector<int16_t>(4, 0));
  Log::setEcho(false);
  EXPECT_EQ(synth::sequence("odd", {a, stereo})->frames(), a->frames());  // the odd one is left out, and said
}

// A note ringing over the loop's end is heard from its start, on top of what plays there.
TEST(Synth, ALoopWrapsWhatRunsPastItsEnd) {
  // At 1000 Hz the loop has 100 frames. The first layer starts at frame 80 with 30 samples: 20
  // fill frames 80 to 99 and the other 10 wrap to 0 to 9. The second adds 0.5 * 0.5 = 0.25 on
  // frames 0 to 4, so frame 0 holds 0.75.
  auto loop = synth::mixLoop("loop", 0.1f, {{std::vector<float>(30, 0.5f), 0.08f, 1}, {std::vector<float>(5, 0.5f), 0, 0.5f}},
                             1000);
  ASSERT_EQ(loop->frames(), 100u);
  auto at = [&](size_t i) { return loop->samples()[i] / 32767.0f; };
  EXPECT_NEAR(at(0), 0.75f, 1e-3f);   // the tail and the second layer
  EXPECT_NEAR(at(5), 0.5f, 1e-3f);    // the tail alone
  EXPECT_NEAR(at(10), 0.0f, 1e-3f);   // the tail ended
  // Frames 79 and 80 together pin the layer's start to the exact frame.
  EXPECT_NEAR(at(79), 0.0f, 1e-3f);
  EXPECT_NEAR(at(80), 0.5f, 1e-3f);
  EXPECT_NEAR(at(99), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace vorn::test
