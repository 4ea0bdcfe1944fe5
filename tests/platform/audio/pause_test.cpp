// Pausing the sound: held by reasons (the app in the background, an ad over the game), play
// positions standing still meanwhile, and a new output told before anything plays on it.
#include "fixture.h"

namespace vorn::test {
namespace {

TEST_F(AudioTest, SoundStaysPausedUntilTheLastReasonLetsGo) {
  source->clip = clip("music", 5);
  source->play();
  frames(2);
  calls.clear();

  audio->setPaused("background", true);
  audio->setPaused("ad", true);
  audio->setPaused("background", true);  // the same reason twice is still one
  audio->advance(1.0f);                  // real time passes; the sound stands still
  audio->setPaused("background", false);
  EXPECT_TRUE(audio->paused());
  audio->advance(1.0f);
  EXPECT_NEAR(source->time(), 0.2f, 1e-4f);

  audio->setPaused("ad", false);
  audio->setPaused("never held", false);  // letting go of what was never held changes nothing
  EXPECT_FALSE(audio->paused());
  audio->advance(0.5f);
  EXPECT_NEAR(source->time(), 0.7f, 1e-4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AudioTest, ANewOutputIsPausedBeforeWhatPlaysStartsOnIt) {
  source->clip = clip("music", 5);
  source->loop = true;
  source->play();
  audio->setPaused("background", true);
  std::vector<std::string> second;
  audio->setBackend(std::make_unique<RecordingBackend>(second));
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front(), "pause");
  EXPECT_EQ(second.at(1), "start 1 music 1.00 loop");
  audio->setBackend(nullptr);  // back to silence before `second` goes
}

}  // namespace
}  // namespace vorn::test
