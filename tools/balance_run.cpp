// balance_run: the automatic player on the headless platform (silent audio, a fresh save in a
// temporary folder) for a number of hours of play with one seed, writing what a designer reads
// off a long play: a sample of the game's state every minute, and when each best step was first
// reached and the boss died. tools/balance-report runs it for several seeds and plots the files.
// Not part of the game.
//
//   balance_run --seed N --hours H --out PREFIX [--play-on] [--quiet]
//
// Writes PREFIX.csv (one row a minute of play) and PREFIX_steps.csv (kind,step,seconds: "hours"
// with the time the run was given, each new "best_step", "boss" when the boss died, "end" with
// the time played and the best step then, and "wall" with the seconds the run took here). Time is the time a person would have played (frames x 1/60 s), the house
// video breaks included: game time stands still during one, the player's does not. Without
// --play-on the run ends a minute after the boss died. Exits with 1 when the game cannot start.
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game_session.h"
#include "platform/app/HeadlessPlatform.h"
#include "scenes/AutoPlayer.h"
#include "state/GameVar.h"

namespace tolm {
namespace {

struct Options {
  uint64_t seed = 1;
  double hours = 1;
  std::string out;
  bool play_on = false;
  bool quiet = false;
  double trace_from = -1;  // print the player's actions from this second of play on
};

void Usage() {
  std::fprintf(stderr,
               "usage: balance_run --seed N --hours H --out PREFIX [--play-on] [--quiet]\n"
               "                   [--trace-from SECONDS]\n"
               "  writes PREFIX.csv (a row a minute of play) and PREFIX_steps.csv;\n"
               "  --trace-from prints each action of the player (taps at fish left out) from\n"
               "  that second of play on\n");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    char* end = nullptr;
    if (a == "--seed" && has_value) {
      o.seed = std::strtoull(argv[++i], &end, 10);
    } else if (a == "--hours" && has_value) {
      o.hours = std::strtod(argv[++i], &end);
      if (!(o.hours > 0)) return false;
    } else if (a == "--out" && has_value) {
      o.out = argv[++i];
    } else if (a == "--trace-from" && has_value) {
      o.trace_from = std::strtod(argv[++i], &end);
    } else if (a == "--play-on") {
      o.play_on = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else {
      return false;
    }
    if (end && *end) return false;  // "--hours 2x"
  }
  return !o.out.empty();
}

// The columns of a minute's row, in order; Row() writes the values in the same order.
constexpr const char* kColumns =
    "seconds,step,metres,best_step,money,gems,kills,dives,harpoon,tank,boat,power_level,"
    "stock_level,production_level,delay_level,oxygen_level,rope_level,storage_level,"
    "critical_rate_level,critical_power_level,giftbox_level,heritage,missions_claimed,"
    "time_steps_won,boss_killed,money_earned,gems_earned";

// Money and gems that came in since the start: the rises of the counters from frame to frame
// (a frame that both pays and charges counts only what is left of the payment).
struct Earned {
  uint64_t money = 0;
  uint64_t gems = 0;
  uint64_t last_money = 0;
  int32_t last_gems = 0;
  void Look() {
    if (GameVar.coin > last_money) money += GameVar.coin - last_money;
    if (GameVar.bosuk > last_gems) gems += static_cast<uint64_t>(GameVar.bosuk - last_gems);
    last_money = GameVar.coin;
    last_gems = GameVar.bosuk;
  }
};

void Row(std::FILE* f, const AutoPlaySummary& s, const Earned& earned) {
  const GameVarRecord& g = GameVar;
  const int heritage = g.GLASS + g.SHOES + g.CAP + g.LIGHT + g.TOLM_JAKSAL + g.CROWN;
  int missions = 0;
  for (int32_t tier : g.mission_level) missions += tier;
  // The step the diver is at now (0 at the surface): the depth shown, 20 m a step.
  const uint64_t step = s.metres / 20;
  std::fprintf(f,
               "%.0f,%llu,%llu,%llu,%llu,%d,%llu,%llu,%llu,%llu,%llu,%llu,%llu,%llu,%d,%llu,%llu,"
               "%llu,%llu,%llu,%d,%d,%d,%llu,%d,%llu,%llu\n",
               s.seconds, static_cast<unsigned long long>(step),
               static_cast<unsigned long long>(s.metres),
               static_cast<unsigned long long>(s.deep_level),
               static_cast<unsigned long long>(s.coin), s.bosuk,
               static_cast<unsigned long long>(s.kills), static_cast<unsigned long long>(s.dives),
               static_cast<unsigned long long>(g.jaksal_level),
               static_cast<unsigned long long>(g.o2_sort_level),
               static_cast<unsigned long long>(g.sheep_sort),
               static_cast<unsigned long long>(g.jaksal_power_level),
               static_cast<unsigned long long>(g.jaksal_mess_level),
               static_cast<unsigned long long>(g.jaksal_up_level), g.jaksal_cool_level,
               static_cast<unsigned long long>(g.o2_level),
               static_cast<unsigned long long>(g.line_level),
               static_cast<unsigned long long>(g.sheep_capa_level),
               static_cast<unsigned long long>(g.cri_rate_level),
               static_cast<unsigned long long>(g.cri_p_level), g.giftbox_rate_level, heritage,
               missions, static_cast<unsigned long long>(g.time_deep_index - 1),
               g.KILL_BOSS ? 1 : 0, static_cast<unsigned long long>(earned.money),
               static_cast<unsigned long long>(earned.gems));
}

// One line per action that is not a routine one, with the time and the state it acts on.
void Trace(double seconds, const std::string& action) {
  static std::string last;
  if (action == last || action == "release" || action == "wait" || action == "shoot") return;
  last = action;
  const GameVarRecord& g = GameVar;
  std::fprintf(stderr,
               "%9.2f  %-28s best %llu  at %llu  money %llu  gems %d  kinds %llu/%llu/%llu  "
               "rope %llu  storage %llu/%llu\n",
               seconds, action.c_str(), static_cast<unsigned long long>(g.deep_level),
               static_cast<unsigned long long>(g.target_deep_level),
               static_cast<unsigned long long>(g.coin), g.bosuk,
               static_cast<unsigned long long>(g.jaksal_level),
               static_cast<unsigned long long>(g.o2_sort_level),
               static_cast<unsigned long long>(g.sheep_sort),
               static_cast<unsigned long long>(g.line_level),
               static_cast<unsigned long long>(g.total_catch_fish_num),
               static_cast<unsigned long long>(g.get_sheep_capacity()));
}

std::FILE* OpenOut(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) std::fprintf(stderr, "balance_run: cannot write %s: %s\n", path.c_str(),
                       std::strerror(errno));
  return f;
}

int Run(const Options& o) {
  const auto wall_start = std::chrono::steady_clock::now();
  bench::PlaySession game(o.seed, AudioOutput::Silent);
  if (!game.ok()) {
    std::fprintf(stderr, "balance_run: the game cannot start: %s\n", game.error().c_str());
    return 1;
  }
  std::FILE* samples = OpenOut(o.out + ".csv");
  std::FILE* steps = OpenOut(o.out + "_steps.csv");
  if (!samples || !steps) {
    if (samples) std::fclose(samples);
    if (steps) std::fclose(steps);
    return 1;
  }
  std::fprintf(samples, "%s\n", kColumns);
  std::fprintf(steps, "kind,step,seconds\nhours,0,%.2f\n", o.hours * 3600);

  HeadlessPlatform& platform = game.platform();
  AutoPlayer bot(platform.scene());
  const double dt = platform.frameTime();
  const auto frames = static_cast<int64_t>(std::llround(o.hours * 3600 / dt));
  const auto per_minute = static_cast<int64_t>(std::llround(60 / dt));
  const int64_t per_hour = 60 * per_minute;
  uint64_t best = 0;
  bool boss = false;
  double stop_at = -1;  // a minute after the boss died, unless playing on
  int64_t frame = 0;
  auto hour_start = std::chrono::steady_clock::now();
  Earned earned;
  earned.last_money = GameVar.coin;
  earned.last_gems = GameVar.bosuk;
  Row(samples, bot.Summary(), earned);
  for (; frame < frames && !platform.app().quitRequested(); ++frame) {
    bot.Step(static_cast<float>(dt));
    const double seconds = static_cast<double>(frame + 1) * dt;
    if (o.trace_from >= 0 && seconds >= o.trace_from) Trace(seconds, bot.lastAction());
    platform.Frames(1);
    earned.Look();
    if (GameVar.deep_level > best) {
      // A step skipped (never, but a save could) still gets its row: reached at the same time.
      for (uint64_t s = best + 1; s <= GameVar.deep_level; ++s)
        std::fprintf(steps, "best_step,%llu,%.2f\n", static_cast<unsigned long long>(s),
                     best == 0 ? 0.0 : seconds);
      best = GameVar.deep_level;
    }
    if (GameVar.KILL_BOSS && !boss) {
      boss = true;
      std::fprintf(steps, "boss,%llu,%.2f\n", static_cast<unsigned long long>(GameVar.MONSTER_DEEP),
                   seconds);
      if (!o.play_on) stop_at = seconds + 60;
    }
    if ((frame + 1) % per_minute == 0) {
      const AutoPlaySummary s = bot.Summary();
      Row(samples, s, earned);
      if (!o.quiet && (frame + 1) % per_hour == 0) {
        const auto now = std::chrono::steady_clock::now();
        std::fprintf(stderr, "seed %llu  %s  (%.1f s wall this hour)\n",
                     static_cast<unsigned long long>(o.seed), FormatSummary(s).c_str(),
                     std::chrono::duration<double>(now - hour_start).count());
        hour_start = now;
      }
    }
    if (stop_at >= 0 && seconds >= stop_at) {
      ++frame;
      break;
    }
  }
  const double played = static_cast<double>(frame) * dt;
  if (frame % per_minute != 0) Row(samples, bot.Summary(), earned);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  std::fprintf(steps, "end,%llu,%.2f\n", static_cast<unsigned long long>(GameVar.deep_level),
               played);
  std::fprintf(steps, "wall,0,%.2f\n", wall);
  const bool written = std::fclose(samples) == 0 && std::fclose(steps) == 0;
  if (!written) {
    std::fprintf(stderr, "balance_run: writing %s failed\n", o.out.c_str());
    return 1;
  }
  if (!o.quiet)
    std::fprintf(stderr, "seed %llu  done: %s  (%.1f s wall, %.2f s per hour of play)\n",
                 static_cast<unsigned long long>(o.seed), FormatSummary(bot.Summary()).c_str(),
                 wall, played > 0 ? wall / (played / 3600) : 0.0);
  return 0;
}

}  // namespace
}  // namespace tolm

int main(int argc, char** argv) {
  tolm::Options options;
  if (!tolm::Parse(argc, argv, options)) {
    tolm::Usage();
    return 2;
  }
  return tolm::Run(options);
}
