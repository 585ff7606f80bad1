// The program's command line, the device language names and which addresses may be opened.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/DesktopApp.h"
#include "platform/app/Language.h"
#include "platform/app/LaunchOptions.h"

namespace tolm {
namespace {

// Checks the command line parser and three small text helpers by comparing their results with
// expected values. Parse builds an argument list the way main receives it, with a program name in
// front, and hands it to ParseCommandLine, whose result holds either options to run with or an
// exit code and a message. The later tests call ParseSize, LanguageName and IsOpenableUrl directly
// with tables of accepted and refused text.
CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "tolmking");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, DefaultsRunTheGameInAWindow) {
  CommandLine cl = Parse({});
  // An empty exitCode means that the program goes on to run, so the options are only looked at
  // after this check.
  ASSERT_FALSE(cl.exitCode);
  EXPECT_EQ(cl.options.mode, RunMode::Window);
  EXPECT_TRUE(cl.options.dataDir.empty());
  EXPECT_TRUE(cl.options.language.empty());
  EXPECT_FALSE(cl.options.seed);
  EXPECT_EQ(cl.options.width, 0);  // fitted to the display
}

TEST(CommandLine, EveryOptionIsTaken) {
  CommandLine cl =
      Parse({"--data-dir", "/tmp/save", "--lang", "Korean", "--seed", "42", "--screenshot",
             "out.png", "--frames", "30", "--size", "720x1280", "--font", "a.ttf", "--font-bold",
             "b.ttf", "--assets", "/opt/tolm/assets"});
  ASSERT_FALSE(cl.exitCode) << cl.message;
  const LaunchOptions& o = cl.options;
  EXPECT_EQ(o.mode, RunMode::Screenshot);
  EXPECT_EQ(o.dataDir, "/tmp/save");
  EXPECT_EQ(o.language, "Korean");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.font, "a.ttf");
  EXPECT_EQ(o.fontBold, "b.ttf");
  EXPECT_EQ(o.assetsDir, "/opt/tolm/assets");
}

TEST(CommandLine, ModesAndTheirDefaults) {
  // A screenshot alone gets one frame at 640x960. With --window added, the width stays 0, just as
  // in a normal windowed run.
  CommandLine shot = Parse({"--screenshot", "a.png"});
  EXPECT_EQ(shot.options.frames, 1);
  EXPECT_EQ(shot.options.width, 640);
  EXPECT_EQ(shot.options.height, 960);
  CommandLine windowed = Parse({"--screenshot", "a.png", "--window"});
  EXPECT_TRUE(windowed.options.screenshotFromWindow);
  EXPECT_EQ(windowed.options.width, 0);
  CommandLine headless = Parse({"--headless", "--frames", "600"});
  EXPECT_EQ(headless.options.mode, RunMode::Headless);
  EXPECT_EQ(headless.options.frames, 600);
}

TEST(CommandLine, BadInputStopsWithAMessage) {
  // Each list breaks one rule: a size without a height, a zero width, a negative frame count, a
  // seed that is no number, an unknown option, two modes at once, and --window without
  // --screenshot.
  for (std::vector<const char*> args : {std::vector<const char*>{"--size", "640"},
                                        {"--size", "0x960"},
                                        {"--frames", "-3"},
                                        {"--seed", "many"},
                                        {"--unknown"},
                                        {"--headless", "--screenshot", "a.png"},
                                        {"--window"}}) {
    CommandLine cl = Parse(args);
    ASSERT_TRUE(cl.exitCode) << args[0];
    EXPECT_NE(*cl.exitCode, 0) << args[0];
    EXPECT_FALSE(cl.message.empty()) << args[0];
  }
  // Help also stops the program, but with exit code 0, so callers must not take a set exitCode for
  // a failure.
  CommandLine help = Parse({"--help"});
  ASSERT_TRUE(help.exitCode);
  EXPECT_EQ(*help.exitCode, 0);
  EXPECT_NE(help.message.find("--screenshot"), std::string::npos);
}

TEST(CommandLine, SizesParse) {
  int w = 0, h = 0;
  EXPECT_TRUE(ParseSize("640x960", w, h));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 960);
  // The smallest size passes, and the separator may be a capital X.
  EXPECT_TRUE(ParseSize("1X1", w, h));
  for (const char* bad :
       {"", "640", "640x", "x960", "640x960x3", "-1x5", "640*960", "20000x10", "64 0x960"})
    EXPECT_FALSE(ParseSize(bad, w, h)) << bad;
}

TEST(Language, LocaleCodesBecomeEnglishNames) {
  struct Case {
    const char* code;
    const char* name;
  };
  // Only the part before '_' or '-' picks the language, in either letter case: "ko-KR.UTF-8" is
  // read as "ko". Codes without a known language, including the empty one and the "C" locale, give
  // "Unknown" and not an error.
  for (Case c : {Case{"ko", "Korean"},
                 {"ko_KR", "Korean"},
                 {"ko-KR.UTF-8", "Korean"},
                 {"KO", "Korean"},
                 {"en", "English"},
                 {"en_US", "English"},
                 {"ja", "Japanese"},
                 {"zh", "Chinese"},
                 {"de", "German"},
                 {"pt_BR", "Portuguese"},
                 {"xx", "Unknown"},
                 {"", "Unknown"},
                 {"C", "Unknown"}})
    EXPECT_EQ(LanguageName(c.code), c.name) << c.code;
}

TEST(OpenUrl, OnlyWebAndMailAddressesAreHandedOn) {
  for (const char* ok : {"https://example.com/tolm", "http://example.com",
                         "mailto:help@example.com", "HTTPS://EXAMPLE.COM"})
    EXPECT_TRUE(IsOpenableUrl(ok)) << ok;
  // A known scheme is not enough: something must follow it, and a space or line break anywhere
  // refuses the whole address.
  for (const char* bad :
       {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "--help",
        "https://example.com/a b", "https://example.com/\n"})
    EXPECT_FALSE(IsOpenableUrl(bad)) << bad;
}

}  // namespace
}  // namespace tolm
