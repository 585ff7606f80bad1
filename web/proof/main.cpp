// A small program that carries everything the game needs from the web build: SDL2 with the GLES2
// (WebGL) renderer, SVG art through SDL2_image, Hangul text through SDL2_ttf, an OpenAL beep
// after the first touch, a SQLite store on IndexedDB that survives a reload, Box2D, libmd, fmt,
// spdlog, nlohmann-json and CLI11, all driven by one tick per browser frame.
//
// Every line it logs starts with "proof:" so that tests/web/proof.mjs can follow it.
#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <md5.h>
#include <sqlite3.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

namespace {

// Layout and click positions use these design units; SDL maps them to the real output once main
// sets the logical size.
constexpr int kDesignW = 640;
constexpr int kDesignH = 960;
// The path must stay below the /save mount, since only files there are copied to and from
// IndexedDB.
const char* const kStorePath = "/save/proof.db";

template <typename... Args>
void say(fmt::format_string<Args...> format, Args&&... args) {
  std::puts(("proof: " + fmt::format(format, std::forward<Args>(args)...)).c_str());
}

// A plain handle that does not free its texture when copied or destroyed. The label's owner
// replaces it through set_label, which does the freeing.
struct Label {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;  // in design units
};

// The state shared by main, the frame tick and the browser callbacks. It is global because those
// callbacks receive no pointer to it and run after main has handed control to the browser.
struct App {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  TTF_Font* font = nullptr;
  float scale = 1.0f;  // output pixels per design unit
  SDL_Texture* sprite = nullptr;
  int sprite_w = 0, sprite_h = 0;
  Label hello, lang_label, clicks_label, store_label, link_label;
  std::string lang = "en";
  std::string greeting = "?", link;
  int clicks = 0;
  int last_x = -1, last_y = -1;
  long frames = 0;
  bool store_done = false;
  int visits = 0;
  // Audio: the device opens only after the first touch, as browsers require.
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint buffer = 0, source = 0;
  // -1 means that no check is pending; from 0 up it counts the frames since the last beep.
  int audio_wait_frames = -1;
};

App app;

// Needs the font, the renderer and the scale to be set. On failure it returns a label without a
// texture, which draw_label skips.
Label make_label(const std::string& text, SDL_Color color) {
  Label label;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(app.font, text.c_str(), color);
  if (!surface) {
    say("text failed: {}", TTF_GetError());
    return label;
  }
  label.texture = SDL_CreateTextureFromSurface(app.renderer, surface);
  // The font is opened in output pixels, so the size is divided back into design units: at scale
  // 2, a surface 200 pixels wide becomes a label of 100 units.
  label.w = static_cast<int>(std::lround(surface->w / app.scale));
  label.h = static_cast<int>(std::lround(surface->h / app.scale));
  SDL_FreeSurface(surface);
  return label;
}

void set_label(Label& label, const std::string& text, SDL_Color color = {230, 244, 255, 255}) {
  // The old texture is released first, because the assignment below overwrites the only handle to
  // it.
  if (label.texture) SDL_DestroyTexture(label.texture);
  label = make_label(text, color);
}

void draw_label(const Label& label, int x, int y) {
  if (!label.texture) return;
  SDL_Rect dst{x, y, label.w, label.h};
  SDL_RenderCopy(app.renderer, label.texture, nullptr, &dst);
}

// --- store: SQLite on IDBFS --------------------------------------------------------------------

extern "C" EMSCRIPTEN_KEEPALIVE void proof_store_loaded(int ok);
// These two are called only from JavaScript. C linkage gives them the plain names used there, and
// EMSCRIPTEN_KEEPALIVE stops the linker from dropping them.
extern "C" EMSCRIPTEN_KEEPALIVE void proof_store_flushed(int ok);

// IndexedDB is asynchronous: the saved files are copied into memory before the store opens, and
// copied back after every committed change.
EM_JS(void, store_mount, (), {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  FS.syncfs(true, function(err) {
    // A load error is passed on as 0 rather than ending the sequence, so the visit is still
    // counted in the in-memory file.
    if (err) console.warn('proof: IDBFS load error ' + err);
    Module['_proof_store_loaded'](err ? 0 : 1);
  });
});

// With false, syncfs copies from memory to IndexedDB. The result arrives later in
// proof_store_flushed, so a return from here does not mean that the data is saved.
EM_JS(void, store_flush, (), {
  FS.syncfs(false, function(err) {
    if (err) console.warn('proof: IDBFS save error ' + err);
    Module['_proof_store_flushed'](err ? 0 : 1);
  });
});

bool exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    say("sqlite error in '{}': {}", sql, error ? error : "?");
    // SQLite allocated the message, so it has to be released with SQLite's own function; passing
    // null is allowed.
    sqlite3_free(error);
    return false;
  }
  return true;
}

// Counts the visits in one transaction: the stored count is the old one or the new one.
int bump_visits() {
  sqlite3* db = nullptr;
  if (sqlite3_open(kStorePath, &db) != SQLITE_OK) {
    say("sqlite open failed: {}", sqlite3_errmsg(db));
    // sqlite3_open usually hands out a handle even when it fails, as the error text needs it, so
    // it is closed on this path too.
    sqlite3_close(db);
    return -1;
  }
  // Stays -1 unless the commit succeeds, and proof_store_loaded takes a negative count as failure.
  int visits = -1;
  // BEGIN IMMEDIATE takes the write lock before the read, so no other connection can change the
  // count between the SELECT and the INSERT.
  if (exec(db, "CREATE TABLE IF NOT EXISTS kv (k TEXT PRIMARY KEY, v INTEGER NOT NULL)") &&
      exec(db, "BEGIN IMMEDIATE")) {
    int previous = 0;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT v FROM kv WHERE k = 'visits'", -1, &stmt, nullptr);
    // On the first visit there is no row, previous stays 0 and 1 is stored.
    if (sqlite3_step(stmt) == SQLITE_ROW) previous = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (k, v) VALUES ('visits', ?)", -1, &stmt, nullptr);
    sqlite3_bind_int(stmt, 1, previous + 1);
    bool written = sqlite3_step(stmt) == SQLITE_DONE;
    // The statement is finished before the COMMIT, so no pending statement is left to hold the
    // transaction up.
    sqlite3_finalize(stmt);
    if (written && exec(db, "COMMIT")) {
      say("store read visits={}", previous);
      visits = previous + 1;
    } else {
      exec(db, "ROLLBACK");
    }
  }
  sqlite3_close(db);
  return visits;
}

extern "C" void proof_store_loaded(int ok) {
  if (!ok) say("store unavailable: progress will not be kept");
  // Runs only after the load from IndexedDB has ended; opening the database earlier would miss the
  // stored count. bump_visits also closes the database before the flush below copies its file.
  app.visits = bump_visits();
  if (app.visits < 0) {
    set_label(app.store_label, "store: failed", {255, 140, 120, 255});
    return;
  }
  set_label(app.store_label, fmt::format("visits: {}", app.visits));
  store_flush();
}

extern "C" void proof_store_flushed(int ok) {
  app.store_done = ok != 0;
  if (ok)
    say("store saved visits={}", app.visits);
  else
    say("store save failed visits={}", app.visits);
}

// --- audio -------------------------------------------------------------------------------------

EM_JS(int, audio_context_running, (), {
  return (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'running') ? 1 : 0;
});

void beep() {
  // The device, the buffer and the source are made on the first successful call and reused later.
  // Without a device the function returns before starting the context check, and the next click
  // tries again.
  if (!app.device) {
    app.device = alcOpenDevice(nullptr);
    if (!app.device) {
      say("audio: no device, running silent");
      return;
    }
    app.context = alcCreateContext(app.device, nullptr);
    alcMakeContextCurrent(app.context);
    // A quarter second of 660 Hz with a short fade at both ends, so it does not click.
    constexpr int kRate = 44100;
    // 44100 / 4 gives 11025 samples.
    std::vector<int16_t> samples(kRate / 4);
    for (size_t i = 0; i < samples.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      // The fade lasts 441 samples, or 10 ms, at each end. It is 0 at sample 0, about 0.5 at
      // sample 220, 1 in the middle and 1/441 at the last sample.
      float fade = std::fmin(1.0f, static_cast<float>(std::min(i, samples.size() - i)) / 441.0f);
      // The peak of 12000 stays well inside the 16-bit range of 32767.
      samples[i] = static_cast<int16_t>(12000.0f * fade * std::sin(2.0f * 3.14159265f * 660.0f * t));
    }
    alGenBuffers(1, &app.buffer);
    // OpenAL copies the samples, so the vector may go away at the end of this block.
    alBufferData(app.buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), kRate);
    alGenSources(1, &app.source);
    alSourcei(app.source, AL_BUFFER, static_cast<ALint>(app.buffer));
  }
  // Playing a source that is already playing restarts it from the beginning, so quick clicks do
  // not overlap their sounds.
  alSourcePlay(app.source);
  ALint state = 0;
  alGetSourcei(app.source, AL_SOURCE_STATE, &state);
  say("audio: beep {} (al error {})", state == AL_PLAYING ? "playing" : "not playing", alGetError());
  // The source can report playing while the browser still holds the audio context suspended, so
  // tick checks the context over the following frames.
  app.audio_wait_frames = 0;
}

// --- self-check of the other libraries ---------------------------------------------------------

void check_libraries() {
  // The length includes the terminating zero after the hex digits.
  char digest[MD5_DIGEST_STRING_LENGTH];
  MD5Data(reinterpret_cast<const uint8_t*>("abc"), 3, digest);
  say("md5(abc)={}", digest);

  b2World world(b2Vec2(0.0f, -10.0f));
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(0.0f, 10.0f);
  b2Body* body = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  body->CreateFixture(&circle, 1.0f);
  // Sixty steps make one simulated second of free fall from y 10. Box2D updates the velocity
  // before the position, so the result is about 4.917 rather than the exact 5.
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f, 8, 3);
  say("box2d y after 1 s = {:.3f}", body->GetPosition().y);

  // Emscripten leaves exception catching off by default, so this shows that the build turned it
  // on: without it the throw would end the program instead of reaching the handler.
  try {
    (void)nlohmann::json::parse("{ broken");
    say("json: a broken document was accepted");
  } catch (const nlohmann::json::parse_error&) {
    say("json: exceptions work");
  }
  spdlog::info("proof: spdlog {}.{}.{}", SPDLOG_VER_MAJOR, SPDLOG_VER_MINOR, SPDLOG_VER_PATCH);
}

// --- frame -------------------------------------------------------------------------------------

void on_click(int x, int y) {
  // The logical size set in main makes SDL report mouse positions in design units, so they compare
  // directly with the layout.
  ++app.clicks;
  app.last_x = x;
  app.last_y = y;
  say("click {} at {},{}", app.clicks, x, y);
  set_label(app.clicks_label, fmt::format("clicks: {}", app.clicks));
  // The bottom 120 units, from y 840 down, are the link band that tick draws; both places must use
  // the same height.
  if (y >= kDesignH - 120 && !app.link.empty()) {
    say("open link {}", app.link);
    SDL_OpenURL(app.link.c_str());
  }
  beep();
}

void tick() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Touches arrive as mouse events too (SDL's default), so one handler serves both.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
      on_click(event.button.x, event.button.y);
  }
  // Looks at the context every 30 frames and gives up at 300, so one beep leads to at most ten
  // checks and one logged result.
  if (app.audio_wait_frames >= 0 && ++app.audio_wait_frames % 30 == 0) {
    bool running = audio_context_running();
    if (running || app.audio_wait_frames >= 300) {
      say("audio context {}", running ? "running" : "not running");
      app.audio_wait_frames = -1;
    }
  }

  SDL_SetRenderDrawColor(app.renderer, 10, 42, 74, 255);
  SDL_RenderClear(app.renderer);
  // Eight bands of 95 units cover y 200 to 960 exactly. The last has green 42 - 28 = 14 and blue
  // 74 - 49 = 25; many more bands would push the colours below zero.
  for (int band = 0; band < 8; ++band) {  // deeper is darker
    SDL_SetRenderDrawColor(app.renderer, 10, 42 - band * 4, 74 - band * 7, 255);
    SDL_Rect r{0, 200 + band * 95, kDesignW, 95};
    SDL_RenderFillRect(app.renderer, &r);
  }
  double t = emscripten_get_now() / 1000.0;
  // The sprite swings 12 units up and down around y 330, once in about 3.14 seconds. Using the
  // clock rather than a frame count keeps the speed equal at every refresh rate.
  SDL_Rect dst{(kDesignW - app.sprite_w) / 2, 330 + static_cast<int>(12.0 * std::sin(t * 2.0)),
               app.sprite_w, app.sprite_h};
  SDL_RenderCopy(app.renderer, app.sprite, nullptr, &dst);
  draw_label(app.hello, (kDesignW - app.hello.w) / 2, 120);
  draw_label(app.lang_label, 40, 620);
  draw_label(app.clicks_label, 40, 680);
  draw_label(app.store_label, 40, 740);
  SDL_SetRenderDrawColor(app.renderer, 20, 70, 110, 255);
  SDL_Rect link_band{0, kDesignH - 120, kDesignW, 120};
  SDL_RenderFillRect(app.renderer, &link_band);
  draw_label(app.link_label, (kDesignW - app.link_label.w) / 2, kDesignH - 60 - app.link_label.h / 2);
  // Negative until the first click, so no mark is drawn before it.
  if (app.last_x >= 0) {
    SDL_SetRenderDrawColor(app.renderer, 255, 220, 90, 255);
    SDL_Rect mark{app.last_x - 8, app.last_y - 8, 16, 16};
    SDL_RenderFillRect(app.renderer, &mark);
  }
  SDL_RenderPresent(app.renderer);
  // Logged after the first present, so the time includes the drawing of that frame.
  if (app.frames++ == 0) say("first frame at {:.0f} ms", emscripten_get_now());
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  // A hidden page stops both the ticks and the sound. The context is null until the first beep has
  // opened the audio, hence the tests.
  if (event->hidden) {
    emscripten_pause_main_loop();
    if (app.context) alcSuspendContext(app.context);
    say("hidden: paused at frame {}", app.frames);
  } else {
    if (app.context) alcProcessContext(app.context);
    emscripten_resume_main_loop();
    say("visible: resumed at frame {}", app.frames);
  }
  return EM_TRUE;
}

bool load_config() {
  std::ifstream in("/data/proof.json");
  if (!in) return false;
  // With false as the last argument, a syntax error yields a discarded value instead of an
  // exception. App then keeps its default greeting and an empty link, which on_click does not
  // open.
  nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
  if (config.is_discarded()) return false;
  app.greeting = config.value("greeting", std::string("?"));
  app.link = config.value("link", std::string());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"web proof"};
  cli.add_option("--lang", app.lang, "language of the browser");
  // On a bad option or --help this macro prints the message and returns from main.
  CLI11_PARSE(cli, argc, argv);
  say("lang={}", app.lang);
  check_libraries();
  if (!load_config()) say("config: /data/proof.json missing or broken");

  // SDL reads the hint when it creates the renderer, so it has to be set before that.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    say("SDL_Init failed: {}", SDL_GetError());
    return 1;
  }
  // The page sizes the canvas (letterboxed 2:3); SDL follows it at the screen's pixel density.
  app.window = SDL_CreateWindow("proof", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kDesignW, kDesignH,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  app.renderer = SDL_CreateRenderer(app.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!app.window || !app.renderer) {
    say("window or renderer failed: {}", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(app.renderer, &info);
  int out_w = 0, out_h = 0, win_w = 0, win_h = 0;
  SDL_GetRendererOutputSize(app.renderer, &out_w, &out_h);
  SDL_GetWindowSize(app.window, &win_w, &win_h);
  SDL_RenderSetLogicalSize(app.renderer, kDesignW, kDesignH);
  // An output 1920 pixels high gives scale 2; one of 720 is held at 1, so art and text are never
  // rasterized below design size. The SVG and the font below both depend on this value.
  app.scale = std::fmax(1.0f, static_cast<float>(out_h) / kDesignH);
  say("renderer {} window {}x{} output {}x{}", info.name, win_w, win_h, out_w, out_h);

  // Art is rasterized at the output's pixel scale, so it stays sharp on a phone's screen.
  SDL_RWops* svg = SDL_RWFromFile("/data/proof.svg", "rb");
  // A height of 0 lets SDL_image derive it from the drawing's proportions. At scale 2 the width is
  // 720 pixels, shown as 360 units.
  SDL_Surface* art = svg ? IMG_LoadSizedSVG_RW(svg, static_cast<int>(360 * app.scale), 0) : nullptr;
  if (svg) SDL_RWclose(svg);
  if (!art) {
    say("svg failed: {}", IMG_GetError());
    return 1;
  }
  app.sprite = SDL_CreateTextureFromSurface(app.renderer, art);
  app.sprite_w = static_cast<int>(std::lround(art->w / app.scale));
  app.sprite_h = static_cast<int>(std::lround(art->h / app.scale));
  say("svg {}x{} px", art->w, art->h);
  SDL_FreeSurface(art);

  if (TTF_Init() != 0 || !(app.font = TTF_OpenFont("/data/NanumGothic.ttf", static_cast<int>(40 * app.scale)))) {
    say("font failed: {}", TTF_GetError());
    return 1;
  }
  // Labels can be made only from here on, once the renderer, the scale and the font exist.
  set_label(app.hello, app.greeting, {255, 255, 255, 255});
  say("hangul label {}x{}", app.hello.w, app.hello.h);
  set_label(app.lang_label, "lang: " + app.lang);
  set_label(app.clicks_label, "clicks: 0");
  set_label(app.store_label, "visits: …");
  set_label(app.link_label, "링크 열기 (new tab)");

  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on_visibility);
  // Started after the labels, because its callback replaces store_label and so needs the font and
  // the renderer. Until it arrives, the frames show the placeholder.
  store_mount();
  // 0 frames per second: the browser's own frame rate (requestAnimationFrame).
  emscripten_set_main_loop(tick, 0, 1);
  // Not reached in the normal run: the last argument of 1 makes the call above leave main by
  // unwinding the stack, while the global state stays alive for the ticks.
  return 0;
}
