// Audio sources heard through the loopback device: pitch, volume, looping, one-shots, mixing,
// hiding, and the release of their voices. Tones are synthesized so that frequency and level can
// be measured exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/app/HeadlessPlatform.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "support/LogCapture.h"

namespace tolm {
namespace {

constexpr int kRate = 44100;

std::vector<int16_t> Sine(double hz, double seconds, double amplitude = 0.5) {
  std::vector<int16_t> out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] =
        static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / kRate)));
  return out;
}

std::vector<float> Left(const std::vector<float>& stereo) {
  std::vector<float> out;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

// Frequency from the upward zero crossings, placed between samples by interpolation.
double Frequency(const std::vector<float>& stereo) {
  std::vector<float> s = Left(stereo);
  double first = -1, last = -1;
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      double t = (i - 1) + s[i - 1] / (s[i - 1] - s[i]);
      if (first < 0) first = t;
      last = t;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) / ((last - first) / kRate);
}

double Rms(const std::vector<float>& stereo) {
  if (stereo.empty()) return 0;
  double sum = 0;
  for (float v : stereo) sum += double(v) * v;
  return std::sqrt(sum / stereo.size());
}

float Peak(const std::vector<float>& stereo) {
  float peak = 0;
  for (float v : stereo) peak = std::max(peak, std::fabs(v));
  return peak;
}

// A platform with the tones "a440" (1 s) and "short" (0.5 s), and a helper to capture frames.
struct Rig {
  explicit Rig(AudioOutput output = AudioOutput::Loopback)
      : p(HeadlessOptions{.audio = output}), audio(p.audio()) {
    audio.AddClip("a440", Sine(440, 1.0), 1, kRate);
    audio.AddClip("short", Sine(440, 0.5), 1, kRate);
  }
  AudioSource& Source(std::string clip, bool loop = false, bool play_on_awake = false) {
    GameObject& o = p.scene().CreateObject("sound");
    auto& source = o.AddComponent<AudioSource>(std::move(clip), loop);
    source.SetPlayOnAwake(play_on_awake);
    p.scene().Commit(o);
    return source;
  }
  // The stereo samples rendered during the next `seconds`.
  std::vector<float> Listen(float seconds) {
    audio.SetCapture(true);
    p.Seconds(seconds);
    std::vector<float> heard = audio.TakeCaptured();
    audio.SetCapture(false);
    return heard;
  }
  HeadlessPlatform p;
  AudioDevice& audio;
};

TEST(AudioSource, PitchScalesTheFrequency) {
  for (float pitch : {0.5f, 1.0f, 1.5f, 2.9f}) {
    SCOPED_TRACE(pitch);
    Rig rig;
    AudioSource& s = rig.Source("a440", true);
    s.SetPitch(pitch);
    s.Play();
    rig.p.Frames(2);
    EXPECT_NEAR(Frequency(rig.Listen(0.5f)), 440 * pitch, 440 * pitch * 0.01);
  }
}

TEST(AudioSource, PitchAndVolumeChangesApplyWhilePlaying) {
  Rig rig;
  AudioSource& s = rig.Source("a440", true);
  s.Play();
  rig.p.Frames(2);
  std::vector<float> before = rig.Listen(0.25f);
  s.SetPitch(2);
  s.SetVolume(0.5f);
  rig.p.Frames(2);  // OpenAL fades gain changes in over a few samples
  std::vector<float> after = rig.Listen(0.25f);
  EXPECT_NEAR(Frequency(before), 440, 4.4);
  EXPECT_NEAR(Frequency(after), 880, 8.8);
  EXPECT_NEAR(Rms(after) / Rms(before), 0.5, 0.01);
}

TEST(AudioSource, VolumeAndMasterVolumeScaleTheLevel) {
  struct Case {
    float volume, master, ratio;
  };
  double full = 0;
  for (Case c : {Case{1, 1, 1}, Case{0.5f, 1, 0.5f}, Case{1, 0.25f, 0.25f}, Case{0.5f, 0.5f, 0.25f},
                 Case{0, 1, 0}, Case{1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " master " << c.master);
    Rig rig;
    rig.audio.SetMasterVolume(c.master);
    AudioSource& s = rig.Source("a440", true);
    s.SetVolume(c.volume);
    s.Play();
    rig.p.Frames(2);
    std::vector<float> heard = rig.Listen(0.25f);
    if (c.ratio == 0) {
      EXPECT_EQ(Peak(heard), 0.0f);
      EXPECT_TRUE(s.isPlaying());
      continue;
    }
    if (full == 0) full = Rms(heard);
    EXPECT_GT(full, 0.1);
    EXPECT_NEAR(Rms(heard) / full, c.ratio, 0.01);
  }
}

TEST(AudioSource, SourcesMixWithoutLimit) {
  Rig rig;
  AudioSource& one = rig.Source("a440", true);
  one.Play();
  rig.p.Frames(2);
  double single = Rms(rig.Listen(0.1f));
  one.Stop();
  // Three copies started together add up in phase.
  std::vector<AudioSource*> sources = {&rig.Source("a440", true), &rig.Source("a440", true),
                                       &rig.Source("a440", true)};
  for (auto* s : sources) s->Play();
  rig.p.Frames(2);
  EXPECT_NEAR(Rms(rig.Listen(0.1f)) / single, 3.0, 0.03);
}

// A one-shot ends after its clip's length divided by its pitch; a looping source goes on. The
// silent output keeps the same times without mixing anything.
TEST(AudioSource, OneShotsEndAndLoopsGoOn) {
  struct Case {
    AudioOutput output;
    float pitch;
    bool loop;
  };
  for (Case c : {Case{AudioOutput::Loopback, 1, false}, Case{AudioOutput::Loopback, 2, false},
                 Case{AudioOutput::Loopback, 1, true}, Case{AudioOutput::Silent, 1, false},
                 Case{AudioOutput::Silent, 2, false}, Case{AudioOutput::Silent, 1, true}}) {
    SCOPED_TRACE(testing::Message() << (c.output == AudioOutput::Silent ? "silent" : "loopback")
                                    << " pitch " << c.pitch << (c.loop ? " loop" : ""));
    Rig rig(c.output);
    AudioSource& s = rig.Source("short", c.loop);
    s.SetPitch(c.pitch);
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    const float length = 0.5f / c.pitch;
    rig.p.Seconds(length - 0.05f);
    EXPECT_TRUE(s.isPlaying());
    rig.p.Seconds(0.1f);
    EXPECT_EQ(s.isPlaying(), c.loop);
    rig.p.Seconds(2.5f * length);  // several clip lengths later
    EXPECT_EQ(s.isPlaying(), c.loop);
    if (c.output == AudioOutput::Loopback) {
      std::vector<float> heard = rig.Listen(0.1f);
      if (c.loop)
        EXPECT_NEAR(Frequency(heard), 440 * c.pitch, 440 * c.pitch * 0.01);
      else
        EXPECT_EQ(Peak(heard), 0.0f);
    }
  }
}

TEST(AudioSource, PlayRestartsAndStopSilences) {
  Rig rig;
  AudioSource& s = rig.Source("short");
  s.Play();
  rig.p.Seconds(0.4f);
  s.Play();  // from the beginning again: another 0.5 s
  rig.p.Seconds(0.4f);
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  rig.p.Frames(1);
  EXPECT_EQ(Peak(rig.Listen(0.1f)), 0.0f);
}

TEST(AudioSource, HidingStopsAndPlayOnAwakeStartsAgainWhenShown) {
  Rig rig;
  AudioSource& music = rig.Source("a440", true, /*play_on_awake=*/true);
  AudioSource& effect = rig.Source("a440", true);
  effect.Play();
  EXPECT_TRUE(music.isPlaying());  // it played when it was created
  music.gameObject().SetActive(false);
  effect.SetEnabled(false);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FALSE(effect.isPlaying());
  rig.p.Frames(1);
  EXPECT_EQ(Peak(rig.Listen(0.1f)), 0.0f);

  {
    test::LogCapture log;
    music.Play();  // a hidden source does not start
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(log.errors.size(), 1u);
  }
  rig.audio.ClearPlayed();
  music.gameObject().SetActive(true);
  effect.SetEnabled(true);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(effect.isPlaying());  // no playOnAwake: it stays stopped
  ASSERT_EQ(rig.audio.played().size(), 1u);
  rig.p.Frames(1);
  EXPECT_NEAR(Frequency(rig.Listen(0.2f)), 440, 4.4);
}

// Destroyed sources give their voices back: far more sounds than OpenAL has sources can come and
// go, and past its limit the extra sounds still play and stop on time, unheard.
TEST(AudioSource, DestroyedSourcesGiveTheirVoicesBack) {
  Rig rig;
  Scene& scene = rig.p.scene();
  test::LogCapture log;
  for (int round = 0; round < 3; ++round) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 300; ++i) sources.push_back(&rig.Source("short"));
    for (auto* s : sources) s->Play();
    EXPECT_EQ(rig.audio.voicesInUse(), 300);
    rig.p.Seconds(0.25f);
    EXPECT_TRUE(
        std::all_of(sources.begin(), sources.end(), [](auto* s) { return s->isPlaying(); }));
    rig.p.Seconds(0.35f);
    EXPECT_TRUE(
        std::none_of(sources.begin(), sources.end(), [](auto* s) { return s->isPlaying(); }));
    for (auto* s : sources) scene.Destroy(&s->gameObject());
    rig.p.Frames(1);
    EXPECT_EQ(rig.audio.voicesInUse(), 0);
  }
  EXPECT_EQ(log.errors.size(), 1u);  // the one note that OpenAL ran out of sources

  // A source destroyed while playing falls silent.
  AudioSource& last = rig.Source("a440", true);
  last.Play();
  rig.p.Frames(2);
  EXPECT_NEAR(Frequency(rig.Listen(0.1f)), 440, 4.4);
  scene.Destroy(&last.gameObject());
  rig.p.Frames(2);
  EXPECT_EQ(Peak(rig.Listen(0.1f)), 0.0f);
  EXPECT_EQ(log.errors.size(), 1u);
}

// OpenAL has one current context per process; each service must reach its own.
TEST(AudioSource, ServicesAliveTogetherKeepTheirOwnSounds) {
  Rig low, high;
  AudioSource& a = low.Source("a440", true);
  AudioSource& b = high.Source("a440", true);
  b.SetPitch(2);
  a.Play();
  b.Play();
  low.audio.SetCapture(true);
  high.audio.SetCapture(true);
  for (int i = 0; i < 20; ++i) {
    low.p.Frames(1);
    high.p.Frames(1);
  }
  EXPECT_NEAR(Frequency(low.audio.TakeCaptured()), 440, 4.4);
  EXPECT_NEAR(Frequency(high.audio.TakeCaptured()), 880, 8.8);
}

TEST(AudioSource, LoopbackRenderingIsDeterministic) {
  auto run = [] {
    Rig rig;
    AudioSource& a = rig.Source("a440", true);
    AudioSource& b = rig.Source("short");
    a.SetPitch(1.3f);
    a.Play();
    rig.p.Frames(7);
    b.SetPitch(2.9f);
    b.Play();
    a.SetVolume(0.4f);
    return rig.Listen(0.4f);
  };
  std::vector<float> first = run();
  EXPECT_GT(Peak(first), 0.1f);
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace tolm
