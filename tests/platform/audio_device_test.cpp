// The audio service: silent mode without a device, the game's OGG clips, missing and broken
// clips, and the record of plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/app/HeadlessPlatform.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

// Exercises the audio service at two levels: AudioDevice alone for decoding and clip lengths, and
// sources in a scene for playing, ending and being recorded. MakeSource puts a source on a new
// object and commits it, after which the test calls Play and moves game time on in frames. What
// was heard is judged by the peak of the captured samples, and failures by the number of captured
// log lines.
AudioSource& MakeSource(Scene& scene, std::string clip, bool loop = false) {
  GameObject& o = scene.CreateObject("sound");
  auto& source = o.AddComponent<AudioSource>(std::move(clip), loop);
  scene.Commit(o);
  return source;
}

// Takes the largest distance from zero on either side, so exactly 0 means that every sample was
// zero. An empty buffer gives 0 too.
float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::fabs(v));
  return peak;
}

bool Mentions(const std::string& line, const std::string& word) {
  return line.find(word) != std::string::npos;
}

TEST(AudioDevice, WithoutADeviceTheGameRunsSilentAfterOneLine) {
  test::LogCapture log;
  std::unique_ptr<AudioDevice> audio =
      AudioDevice::Open({.output = AudioOutput::Device, .device_name = "no such device"});
  // The line may be logged as information or as an error, so both lists are counted together. The
  // assertion must hold before the next line picks an entry.
  ASSERT_EQ(log.infos.size() + log.errors.size(), 1u);
  EXPECT_TRUE(Mentions(log.infos.empty() ? log.errors[0] : log.infos[0], "no such device"));
  EXPECT_TRUE(audio->silent());

  // Sources still play and end on time, and the record is kept.
  Scene scene(Services{.audio = audio.get()});
  // Called for its effect, with the result dropped: this scene is built by hand, and needs the
  // audio system for its ticks to move sounds on.
  scene.System<AudioSystem>();
  AudioSource& clear = MakeSource(scene, "clear");
  clear.Play();
  // Thirty ticks make 0.5 s, short of the clip's 0.58 s. The ten ticks after them bring it to
  // about 0.67 s, past the end.
  for (int i = 0; i < 30; ++i) scene.Tick(1 / 60.0f);
  EXPECT_TRUE(clear.isPlaying());
  for (int i = 0; i < 10; ++i) scene.Tick(1 / 60.0f);
  EXPECT_FALSE(clear.isPlaying());
  ASSERT_EQ(audio->played().size(), 1u);
  EXPECT_EQ(audio->played()[0].clip, "clear");
  EXPECT_EQ(log.infos.size() + log.errors.size(), 1u);
}

TEST(AudioDevice, EveryGameSoundDecodes) {
  test::LogCapture log;
  std::unique_ptr<AudioDevice> audio = AudioDevice::Open({.output = AudioOutput::Loopback});
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(audio->soundsDir())) {
    if (entry.path().extension() != ".ogg") continue;
    ++files;
    SCOPED_TRACE(entry.path().stem().string());
    EXPECT_GT(audio->ClipLength(entry.path().stem().string()), 0.05f);
  }
  // Without a lower bound, an empty sounds folder would pass, as the loop would check nothing.
  EXPECT_GE(files, 20);
  EXPECT_TRUE(log.errors.empty());
  // Lengths as the sound script makes them.
  EXPECT_NEAR(audio->ClipLength("button"), 0.09f, 0.02f);
  EXPECT_NEAR(audio->ClipLength("clear"), 0.58f, 0.02f);
  EXPECT_NEAR(audio->ClipLength("next"), 2.0f, 0.02f);
}

TEST(AudioDevice, AGameSoundIsHeardForItsLength) {
  HeadlessPlatform p;
  AudioSource& clear = MakeSource(p.scene(), "clear");
  clear.Play();
  p.audio().SetCapture(true);
  // The clip lasts about 0.58 s, so it is still playing at 0.5 s and has ended by 0.65 s.
  p.Seconds(0.5f);
  EXPECT_GT(Peak(p.audio().TakeCaptured()), 0.05f);
  EXPECT_TRUE(clear.isPlaying());
  p.Seconds(0.15f);
  EXPECT_FALSE(clear.isPlaying());
  // Throws away what was captured up to here, including the end of the clip, so that the last
  // check hears only the time after it.
  p.audio().TakeCaptured();
  p.Seconds(0.1f);
  EXPECT_EQ(Peak(p.audio().TakeCaptured()), 0.0f);
}

TEST(AudioDevice, MissingAndBrokenClipsLogOnceAndAreSilent) {
  test::TempFolder folder;
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(folder.File(name + ".ogg"), std::ios::binary) << bytes;
  };
  write("empty", "");
  write("text", "not a sound at all");
  // The length 6 is given because the text contains a zero byte, at which a plain C string would
  // end after "OggS". The file begins like an Ogg page and goes on with junk.
  write("bad_page", std::string("OggS\0\2", 6) + std::string(200, '\x55'));
  std::unique_ptr<AudioDevice> audio =
      AudioDevice::Open({.output = AudioOutput::Loopback, .sounds_dir = folder.path()});
  for (std::string name : {"missing", "empty", "text", "bad_page"}) {
    SCOPED_TRACE(name);
    // A fresh capture for each name, so the count of one belongs to this clip alone.
    test::LogCapture log;
    EXPECT_EQ(audio->ClipLength(name), 0.0f);
    EXPECT_EQ(audio->ClipLength(name), 0.0f);  // cached: no second line
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Mentions(log.errors[0], "'" + name + "'"));
  }
}

TEST(AudioDevice, AMissingClipPlaysSilenceWithoutCrashing) {
  HeadlessPlatform p;
  test::LogCapture log;
  // Looping is on, so a clip that had loaded would still be playing. It is the missing clip that
  // makes isPlaying false.
  AudioSource& s = MakeSource(p.scene(), "no_such_sound", true);
  s.Play();
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  p.audio().SetCapture(true);
  p.Seconds(0.2f);
  EXPECT_EQ(Peak(p.audio().TakeCaptured()), 0.0f);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(Mentions(log.errors[0], "no_such_sound"));
  EXPECT_EQ(p.playedSounds().size(), 2u);  // asked for, so recorded
}

TEST(AudioDevice, TheRecordIsTheSameForEveryOutput) {
  // Both outputs must pass the same checks, so a test that reads the record does not depend on
  // whether sound is mixed.
  for (AudioOutput output : {AudioOutput::Loopback, AudioOutput::Silent}) {
    SCOPED_TRACE(output == AudioOutput::Silent ? "silent" : "loopback");
    HeadlessPlatform p(HeadlessOptions{.audio = output});
    AudioSource& hit = MakeSource(p.scene(), "hit");
    hit.Play();
    p.Seconds(0.5f);
    hit.SetPitch(1.5f);
    hit.SetLoop(true);
    hit.Play();
    const std::vector<PlayedSound>& played = p.playedSounds();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "hit");
    EXPECT_EQ(played[0].pitch, 1.0f);
    EXPECT_FALSE(played[0].loop);
    EXPECT_NEAR(played[0].time, 0.0, 1e-6);
    EXPECT_EQ(played[1].clip, "hit");
    EXPECT_EQ(played[1].pitch, 1.5f);
    EXPECT_TRUE(played[1].loop);
    // The second play comes after 0.5 s of frames. The tolerance is wider than for the first play,
    // which happens before any frame has run.
    EXPECT_NEAR(played[1].time, 0.5, 1e-4);
    p.audio().ClearPlayed();
    EXPECT_TRUE(p.playedSounds().empty());
  }
}

}  // namespace
}  // namespace tolm
