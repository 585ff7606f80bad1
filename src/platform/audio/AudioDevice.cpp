/*
 * Plays named sound clips on numbered voices through OpenAL, or only keeps their time when there
 * is no output. Open tries the wanted output and returns a usable object even if that fails. Clips
 * are loaded on first use and kept sorted by name; voices are pooled and reused by index. A caller
 * acquires a voice, plays clips on it and releases it, while Update, called once a frame, finds
 * out which voices have ended. Voices without an OpenAL source are timed by Update itself, so game
 * logic that waits for a sound works the same in silence.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>  // the loopback device of OpenAL Soft; a browser's OpenAL has none
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/audio/Vorbis.h"
#include "platform/core/Log.h"

namespace tolm {

// Created only when both device and context exist, so a non-null al_ is the test for a working
// OpenAL throughout the class.
struct AudioDevice::Al {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  void (*render)(ALCdevice*, ALCvoid*, ALCsizei) = nullptr;  // loopback only
};

namespace {

// The context our last AL call went to. OpenAL has one current context per process, and tests
// may hold several services at once, so each one makes its own current before talking to AL.
ALCcontext* g_current = nullptr;

// Rendering in slices bounds the scratch buffer whatever the frame time.
constexpr int kRenderSlice = 4096;

float ClampVolume(float v) {
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
// OpenAL plays no reverse: pitches below 0 stand still like 0.
float ClampPitch(float p) {
  return std::isfinite(p) && p > 0 ? p : 0.0f;
}

// The environment variable wins over the path compiled in, and an empty variable counts as unset.
// With neither, the result is assets/sounds relative to the working directory.
std::filesystem::path DefaultSoundsDir() {
  std::string root;
  if (const char* env = std::getenv("TOLM_SOURCE_DIR")) root = env;
#ifdef TOLM_SOURCE_DIR
  if (root.empty()) root = TOLM_SOURCE_DIR;
#endif
  return std::filesystem::path(root) / "assets" / "sounds";
}

// Sources are flat: at the listener, unattenuated, so a mono clip sounds the same in both ears.
void SetUpSource(ALuint source) {
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

}  // namespace

AudioDevice::AudioDevice(AudioOptions options) : options_(std::move(options)) {
  // Reads options_ because the parameter has already been moved from.
  sounds_dir_ = options_.sounds_dir.empty() ? DefaultSoundsDir() : options_.sounds_dir;
}

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOptions options) {
  std::unique_ptr<AudioDevice> d(new AudioDevice(std::move(options)));
  bool opened = false;
  switch (d->options_.output) {
    case AudioOutput::Device:
      opened = d->OpenDevice();
      break;
    case AudioOutput::Loopback:
      opened = d->OpenLoopback();
      break;
    case AudioOutput::Silent:
      break;
  }
  if (opened) {
    // Set only on success: Update and SetCapture go by output_, not by what was asked for, so a
    // loopback that failed to open is never rendered.
    d->output_ = d->options_.output;
    d->MakeCurrent();
    // The distance model and the listener gain belong to the context, so it has to be current
    // first.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, d->master_volume_);
    ALCint frequency = 0;
    // A device may run at another rate than requested; Update turns seconds into frames with the
    // real one.
    alcGetIntegerv(d->al_->device, ALC_FREQUENCY, 1, &frequency);
    d->frequency_ = frequency;
  }
  return d;
}

bool AudioDevice::OpenDevice() {
  const std::string& name = options_.device_name;
  // A null name asks OpenAL for the default device.
  ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (!device) {
    if (name.empty())
      LogInfo("no sound device: the game runs silent");
    else
      LogInfo("no sound device '{}': the game runs silent", name);
    return false;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    LogError("the sound device '{}' gives no context (ALC error {:#x}): the game runs silent",
             alcGetString(device, ALC_DEVICE_SPECIFIER), alcGetError(device));
    alcCloseDevice(device);
    return false;
  }
  // Stored last, so each failure above leaves al_ empty and has closed what it opened.
  al_ = std::make_unique<Al>();
  al_->device = device;
  al_->context = context;
  return true;
}

bool AudioDevice::OpenLoopback() {
  auto fail = [](const char* why) {
    LogError("no loopback sound device ({}): the game runs silent", why);
    return false;
  };
#ifdef __EMSCRIPTEN__
  return fail("a browser has none");
#else
  // Loopback is an extension: its functions are not linked but looked up by name, and each one has
  // to be checked before use.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
    return fail("ALC_SOFT_loopback missing");
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !supported || !render) return fail("its functions are missing");
  if (options_.frequency <= 0) return fail("the frequency must be positive");
  ALCdevice* device = open(nullptr);
  if (!device) return fail("it does not open");
  if (!supported(device, options_.frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    alcCloseDevice(device);
    return fail("stereo float output is not supported");
  }
  // Stereo floats without HRTF or limiter: what a test measures is exactly the mix.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               options_.frequency,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return fail("it gives no context");
  }
  al_ = std::make_unique<Al>();
  al_->device = device;
  al_->context = context;
  al_->render = render;
  return true;
#endif
}

// Order matters here. Sources let go of their buffers first, because OpenAL refuses to delete a
// buffer that is still attached, and the context is made non-current before it is destroyed.
AudioDevice::~AudioDevice() {
  if (!al_) return;
  MakeCurrent();
  for (auto& v : voices_) {
    if (!v.source) continue;
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
  }
  for (auto& c : clips_)
    if (c->buffer) alDeleteBuffers(1, &c->buffer);
  alcMakeContextCurrent(nullptr);
  // Another device's context could later get the same address; a stale pointer would make
  // MakeCurrent skip the switch.
  g_current = nullptr;
  alcDestroyContext(al_->context);
  alcCloseDevice(al_->device);
}

void AudioDevice::MakeCurrent() const {
  if (al_ && g_current != al_->context) {
    alcMakeContextCurrent(al_->context);
    g_current = al_->context;
  }
}

void AudioDevice::SetMasterVolume(float volume) {
  // Kept even without OpenAL, so the stored value stays in step with what was asked for.
  master_volume_ = ClampVolume(volume);
  if (!al_) return;
  MakeCurrent();
  alListenerf(AL_GAIN, master_volume_);
}

// ---- clips ----

std::vector<std::unique_ptr<AudioDevice::Clip>>::iterator AudioDevice::ClipSlot(
    std::string_view name) {
  // Gives the first clip whose name is not below the wanted one, which is also where a new clip
  // must go to keep the order. Among "a" and "c", looking for "b" gives "c", so callers still have
  // to compare the name.
  return std::lower_bound(clips_.begin(), clips_.end(), name,
                          [](const auto& c, std::string_view n) { return c->name < n; });
}

// Sets the clip's length and, with OpenAL, uploads the samples. Channels and frequency are
// divisors and must be positive. 88200 samples in 2 channels at 44100 Hz are 44100 frames, so 1
// second.
bool AudioDevice::Fill(Clip& clip, const DecodedSound& sound) {
  const size_t frames = sound.samples.size() / static_cast<size_t>(sound.channels);
  clip.length = static_cast<double>(frames) / sound.frequency;
  if (!al_) return true;
  MakeCurrent();
  // Clears an error left by earlier calls, so that the check below speaks for this upload alone.
  alGetError();
  alGenBuffers(1, &clip.buffer);
  alBufferData(clip.buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
               sound.samples.data(), static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)),
               sound.frequency);
  if (ALenum e = alGetError(); e != AL_NO_ERROR) {
    LogError("sound '{}': OpenAL refuses its data (error {:#x}); it plays silence", clip.name, e);
    if (clip.buffer) alDeleteBuffers(1, &clip.buffer);
    clip.buffer = 0;
    // Length 0 is what marks a clip as silent: PlayVoice never sets such a voice playing.
    clip.length = 0;
    return false;
  }
  return true;
}

// Loads a clip at its first use. A clip that fails to load is kept too, with length 0, so its file
// is read and its error logged once. The reference stays good when more clips are added, because
// the vector moves only the pointers.
const AudioDevice::Clip& AudioDevice::FindClip(std::string_view name) {
  auto at = ClipSlot(name);
  if (at != clips_.end() && (*at)->name == name) return **at;

  auto clip = std::make_unique<Clip>();
  clip->name = std::string(name);
  // An empty name gets a silent clip without touching the disk or the log.
  if (!name.empty()) {
    const std::filesystem::path path = sounds_dir_ / (clip->name + ".ogg");
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (in.is_open())
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    DecodedSound sound;
    std::string error;
    if (!in.is_open() || in.bad()) {
      LogError("sound '{}': cannot read {}; it plays silence", clip->name, path.string());
    } else if (!DecodeVorbis(bytes, sound, error)) {
      LogError("sound '{}': {} is broken ({}); it plays silence", clip->name, path.string(), error);
    } else if (sound.channels > 2) {
      LogError("sound '{}': {} has {} channels, not 1 or 2; it plays silence", clip->name,
               path.string(), sound.channels);
    } else if (sound.samples.empty()) {
      LogError("sound '{}': {} holds no sound; it plays silence", clip->name, path.string());
    } else {
      Fill(*clip, sound);
    }
  }
  return **clips_.insert(at, std::move(clip));
}

// May read and decode the file if the clip was not used before; a clip that cannot be played has
// length 0.
float AudioDevice::ClipLength(std::string_view name) {
  return static_cast<float>(FindClip(name).length);
}

bool AudioDevice::AddClip(std::string name, std::vector<int16_t> samples, int channels,
                          int frequency) {
  auto at = ClipSlot(name);
  // A name that FindClip already looked up counts as taken even if its file was missing, so a clip
  // has to be added before its first use.
  if (at != clips_.end() && (*at)->name == name) {
    LogError("sound '{}' already exists", name);
    return false;
  }
  // The sample count must fill whole frames: 5 samples in 2 channels are refused.
  if (name.empty() || (channels != 1 && channels != 2) || frequency <= 0 || samples.empty() ||
      samples.size() % static_cast<size_t>(channels) != 0) {
    LogError("sound '{}': unusable data ({} samples, {} channels, {} Hz)", name, samples.size(),
             channels, frequency);
    return false;
  }
  auto clip = std::make_unique<Clip>();
  clip->name = std::move(name);
  // Unlike in FindClip, a refused clip is not stored, so the name stays free for another try.
  if (!Fill(*clip, DecodedSound{std::move(samples), channels, frequency})) return false;
  clips_.insert(at, std::move(clip));
  return true;
}

// ---- voices ----

int AudioDevice::AcquireVoice() {
  // Free voices that still own an OpenAL source go first: past OpenAL's limit a bare one could
  // not get a source of its own while the pool holds them all.
  int index;
  if (!free_voices_.empty()) {
    index = free_voices_.back();
    free_voices_.pop_back();
  } else if (!free_bare_voices_.empty()) {
    index = free_bare_voices_.back();
    free_bare_voices_.pop_back();
  } else {
    // Growing the vector may move all voices, which is why callers hold an index and the reference
    // is taken only afterwards.
    index = static_cast<int>(voices_.size());
    voices_.emplace_back();
  }
  Voice& v = voices_[static_cast<size_t>(index)];
  v.in_use = true;
  v.playing = v.loop = false;
  v.pitch = 1;
  v.position = v.length = 0;
  ++voices_in_use_;
  // A voice that got no source earlier tries again each time it is acquired, as other sources may
  // have been freed since.
  if (al_ && !v.source) {
    MakeCurrent();
    alGetError();
    ALuint made = 0;
    alGenSources(1, &made);
    if (alGetError() == AL_NO_ERROR && made) {
      // These match the state of a new OpenAL source; the Send functions compare against them to
      // skip calls that change nothing.
      v.source = made;
      v.buffer = 0;
      v.al_pitch = v.al_gain = 1;
      v.al_loop = false;
      SetUpSource(made);
    } else if (!warned_no_source_) {
      // Past OpenAL's limit the extra sources still play and stop on time, just unheard.
      warned_no_source_ = true;
      // The count leaves out this voice, which is in use but has no source.
      LogError("more sounds at once than OpenAL has sources ({}); the extra ones are silent",
               voices_in_use_ - 1);
    }
  }
  return index;
}

void AudioDevice::ReleaseVoice(int voice) {
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return;
  Voice& v = voices_[static_cast<size_t>(voice)];
  // A second release must do nothing: the index would enter the free list twice and two callers
  // would then share one voice.
  if (!v.in_use) return;
  if (v.source) {
    MakeCurrent();
    alSourceStop(v.source);
    // The source is kept for the next user, but without its buffer.
    alSourcei(v.source, AL_BUFFER, 0);
  }
  v.buffer = 0;
  v.in_use = false;
  v.playing = false;
  --voices_in_use_;
  (v.source || !al_ ? free_voices_ : free_bare_voices_).push_back(voice);
}

// Starts a clip from its beginning, replacing whatever the voice played. The index must come from
// AcquireVoice and is not checked; game_time goes only into the record.
void AudioDevice::PlayVoice(int voice, std::string_view clip_name, float pitch, float volume,
                            bool loop, double game_time) {
  const Clip& clip = FindClip(clip_name);
  // Recorded before anything can return early, so silent and unreadable clips are listed as well.
  if (options_.record) played_.push_back({clip.name, pitch, loop, game_time});
  Voice& v = voices_[static_cast<size_t>(voice)];
  v.loop = loop;
  v.pitch = pitch;
  v.position = 0;
  v.length = clip.length;
  v.playing = clip.length > 0;
  if (!v.source) return;
  MakeCurrent();
  if (v.buffer != clip.buffer) {
    alSourceStop(v.source);  // a source takes another buffer only when stopped
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(clip.buffer));
    v.buffer = clip.buffer;
  }
  SendPitch(v, pitch);
  SendGain(v, volume);
  SendLoop(v, loop);
  if (v.playing) alSourcePlay(v.source);  // a playing source starts again from the beginning
}

void AudioDevice::StopVoice(int voice) {
  Voice& v = voices_[static_cast<size_t>(voice)];
  // The voice stays acquired and keeps its buffer, so playing the same clip again needs no new
  // attachment.
  v.playing = false;
  if (!v.source) return;
  MakeCurrent();
  alSourceStop(v.source);
}

void AudioDevice::SetVoicePitch(int voice, float pitch) {
  Voice& v = voices_[static_cast<size_t>(voice)];
  // Stored unclamped, also for voices without a source, as Update advances their position by it.
  v.pitch = pitch;
  if (!v.source) return;
  MakeCurrent();
  SendPitch(v, pitch);
}

void AudioDevice::SetVoiceVolume(int voice, float volume) {
  Voice& v = voices_[static_cast<size_t>(voice)];
  // Volume has no effect on timing, so a voice without a source need not remember it.
  if (!v.source) return;
  MakeCurrent();
  SendGain(v, volume);
}

void AudioDevice::SetVoiceLoop(int voice, bool loop) {
  Voice& v = voices_[static_cast<size_t>(voice)];
  v.loop = loop;
  if (!v.source) return;
  MakeCurrent();
  SendLoop(v, loop);
}

// Compares after clamping, so going from pitch 0 to -1 sends nothing. Like the other Send
// functions it needs a source and expects the caller to have made the context current.
void AudioDevice::SendPitch(Voice& v, float pitch) {
  const float p = ClampPitch(pitch);
  if (p == v.al_pitch) return;
  alSourcef(v.source, AL_PITCH, p);
  v.al_pitch = p;
}

void AudioDevice::SendGain(Voice& v, float volume) {
  const float g = ClampVolume(volume);
  if (g == v.al_gain) return;
  alSourcef(v.source, AL_GAIN, g);
  v.al_gain = g;
}

void AudioDevice::SendLoop(Voice& v, bool loop) {
  if (loop == v.al_loop) return;
  alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  v.al_loop = loop;
}

// For a voice with a source this is the state at the last Update, so a sound that has ended since
// still counts as playing.
bool AudioDevice::VoicePlaying(int voice) const {
  return voices_[static_cast<size_t>(voice)].playing;
}

// ---- frame ----

void AudioDevice::Update(float unscaled_dt) {
  // NaN, infinite and negative frame times count as 0, which keeps them out of the running sums.
  const double dt = std::isfinite(unscaled_dt) && unscaled_dt > 0 ? unscaled_dt : 0.0;
  // Rendering comes before the voices are checked, so a sound that ends within this frame is
  // noticed in this same call.
  if (output_ == AudioOutput::Loopback) {
    render_debt_ += dt * frequency_;
    auto frames = static_cast<long long>(std::floor(render_debt_));
    // The fraction is carried over so no time is lost: at 48000 Hz, 0.0167 s is about 801.6
    // frames, so 801 are rendered and 0.6 waits; the next such frame renders 802.
    render_debt_ -= static_cast<double>(frames);
    while (frames > 0) {
      // 10000 frames are rendered as 4096, 4096 and 1808.
      const int n = static_cast<int>(std::min<long long>(frames, kRenderSlice));
      // Two floats per frame, left and right.
      scratch_.resize(static_cast<size_t>(n) * 2);
      al_->render(al_->device, scratch_.data(), n);
      if (capture_) captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
      frames -= n;
    }
  }
  if (al_) MakeCurrent();
  for (auto& v : voices_) {
    if (!v.in_use || !v.playing) continue;
    // With a source, OpenAL alone decides when the sound is over.
    if (v.source) {
      ALint state = AL_STOPPED;
      alGetSourcei(v.source, AL_SOURCE_STATE, &state);
      v.playing = state == AL_PLAYING;
      continue;
    }
    // Without one, the position moves by the time passed times the pitch; at pitch 0 it stands
    // still and the voice goes on playing.
    v.position += dt * ClampPitch(v.pitch);
    if (v.position < v.length) continue;
    // A loop keeps what ran past the end: length 2 and position 4.5 continue at 0.5. The length
    // cannot be 0 here, since PlayVoice would not have set the voice playing.
    if (v.loop)
      v.position = std::fmod(v.position, v.length);
    else
      v.playing = false;
  }
}

void AudioDevice::SetCapture(bool on) {
  capture_ = on && output_ == AudioOutput::Loopback;
  // Switching off drops what was not collected yet, so TakeCaptured has to come first.
  if (!capture_) captured_.clear();
}

std::vector<float> AudioDevice::TakeCaptured() {
  std::vector<float> out;
  // The swap hands over the samples without a copy and leaves the capture empty, so each call
  // gives only what came since the last.
  out.swap(captured_);
  return out;
}

}  // namespace tolm
