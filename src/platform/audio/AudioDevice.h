#pragma once
// The sound output the platform hands to scenes (Services::audio), on OpenAL Soft: a sound
// device, the loopback device that tests and headless runs render by frame time, or silence.
// It holds the clips (assets/sounds/<name>.ogg, decoded on first use and cached by name), the
// voices of the audio sources, the master volume, and the record of every play.
//
// The service outlives every scene that uses it; one scene drives it (AudioSystem). Game code
// plays sounds through AudioSource and never calls OpenAL.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

struct DecodedSound;

enum class AudioOutput {
  Device,    // the sound card, mixed by OpenAL's own thread in real time
  Loopback,  // no sound card: samples are rendered on request, by frame time, deterministically
  Silent,    // nothing is mixed; sources still play and stop on time
};

struct AudioOptions {
  AudioOutput output = AudioOutput::Device;
  std::string device_name;  // Device: an OpenAL device name; empty for the system's default
  int frequency = 44100;    // Loopback: rendered samples per second
  // Folder of the <name>.ogg clips; empty: assets/sounds of the source tree (TOLM_SOURCE_DIR from
  // the environment, else the build's).
  std::filesystem::path sounds_dir;
  bool record = true;  // keep the record of plays (a long desktop session may turn it off)
};

// One entry of the record: what an AudioSource::Play started.
struct PlayedSound {
  std::string clip;
  float pitch = 1;
  bool loop = false;
  double time = 0;  // scaled game time of the play
};

class AudioDevice {
 public:
  // Opens the output `options` asks for. Never null: when the device or the loopback cannot be
  // opened, the service runs silent and logs exactly one line saying so.
  static std::unique_ptr<AudioDevice> Open(AudioOptions options = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // What actually opened: Silent after a failure.
  AudioOutput output() const { return output_; }
  bool silent() const { return output_ == AudioOutput::Silent; }
  // Output samples per second; 0 when silent.
  int frequency() const { return frequency_; }
  const std::filesystem::path& soundsDir() const { return sounds_dir_; }

  // Master volume (the listener's gain) over every source, clamped to [0, 1].
  void SetMasterVolume(float volume);
  float masterVolume() const { return master_volume_; }

  // ---- clips ----
  // Length in seconds of the clip `name`, loading it; 0 for a missing or broken clip (which logs
  // one error line naming it, once).
  float ClipLength(std::string_view name);
  // Adds a clip made in memory (interleaved 16-bit frames, 1 or 2 channels); false, with an
  // error line, when the name is taken or the data is unusable.
  bool AddClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);

  // ---- record of plays (kept the same way for every output) ----
  const std::vector<PlayedSound>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

  // ---- frame ----
  // Moves the sound on by one frame of `unscaled_dt` seconds: the loopback renders that many
  // samples, silent voices advance, and each playing voice's state is read once.
  void Update(float unscaled_dt);
  // Loopback only: keeps what Update renders (interleaved stereo floats) until taken.
  void SetCapture(bool on);
  std::vector<float> TakeCaptured();

  // Voices held by audio sources now (each with its own OpenAL source while one is free).
  int voicesInUse() const { return voices_in_use_; }

 private:
  friend class AudioSource;
  struct Al;  // OpenAL handles, kept out of this header
  struct Clip {
    std::string name;
    unsigned buffer = 0;  // OpenAL buffer; 0 for a silent clip or a silent output
    double length = 0;    // seconds
  };
  struct Voice {
    unsigned source = 0;  // OpenAL source; 0 plays silently (silent output, or none left)
    // What the OpenAL source holds now, so that unchanged properties are not sent again (each
    // OpenAL call takes the context's lock). A pooled source keeps them between owners.
    unsigned buffer = 0;
    float al_pitch = 1, al_gain = 1;
    bool al_loop = false;
    bool in_use = false;
    bool playing = false;
    bool loop = false;
    float pitch = 1;
    double position = 0, length = 0;  // playhead of a silent voice, seconds of the clip
  };

  explicit AudioDevice(AudioOptions options);
  bool OpenDevice();
  bool OpenLoopback();
  void MakeCurrent() const;
  const Clip& FindClip(std::string_view name);
  std::vector<std::unique_ptr<Clip>>::iterator ClipSlot(std::string_view name);
  // Takes the decoded sound's length and gives it an OpenAL buffer; false (and an error line)
  // when OpenAL refuses it, leaving a silent clip.
  bool Fill(Clip& clip, const DecodedSound& sound);

  // Used by AudioSource. A voice is an index; -1 is none.
  int AcquireVoice();
  void ReleaseVoice(int voice);
  void PlayVoice(int voice, std::string_view clip, float pitch, float volume, bool loop,
                 double game_time);
  void StopVoice(int voice);
  void SetVoicePitch(int voice, float pitch);
  void SetVoiceVolume(int voice, float volume);
  void SetVoiceLoop(int voice, bool loop);
  bool VoicePlaying(int voice) const;
  void SendPitch(Voice& v, float pitch);
  void SendGain(Voice& v, float volume);
  void SendLoop(Voice& v, bool loop);

  AudioOptions options_;
  AudioOutput output_ = AudioOutput::Silent;
  int frequency_ = 0;
  std::filesystem::path sounds_dir_;
  std::unique_ptr<Al> al_;
  float master_volume_ = 1;
  std::vector<std::unique_ptr<Clip>> clips_;  // sorted by name; stable addresses
  std::vector<Voice> voices_;
  std::vector<int> free_voices_;       // each with an OpenAL source (or a silent output)
  std::vector<int> free_bare_voices_;  // left without a source when OpenAL had none
  int voices_in_use_ = 0;
  bool warned_no_source_ = false;
  bool warned_no_system_ = false;
  std::vector<PlayedSound> played_;
  double render_debt_ = 0;  // loopback samples owed by earlier frames (the fraction of one)
  bool capture_ = false;
  std::vector<float> captured_;
  std::vector<float> scratch_;
};

}  // namespace tolm
