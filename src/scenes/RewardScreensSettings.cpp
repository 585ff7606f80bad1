// The settings screen, the reset confirmation, the exit popup, the coupon popup, the backup
// screen with its question, and the saves beyond the game's own moments.
#include <array>
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/ui/TextField.h"
#include "play/GameManager.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "scenes/RewardScreens.h"
#include "screens/ScreenKit.h"
#include "shell/AutoSave.h"
#include "shell/BackupPop.h"
#include "shell/CouponEntry.h"
#include "shell/CtrExit.h"
#include "shell/EnvPop.h"
#include "shell/InitPop.h"
#include "shell/UIManager.h"
#include "world/FishManager.h"

namespace tolm {

namespace {

// Shared by the effect, music and language rows, so their labels line up in one style.
constexpr kit::LabelStyle kRowLabel{.size = 26, .align = TextAlign::Left, .bold = true};
// For buttons whose caption nobody else has to change: both wordings are attached to the text and
// no pointer to it is kept.
void BilingualButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                     GameObject* target, const std::string& op, const char* korean,
                     const char* english) {
  LanguageText(CaptionButton(parent, name, pos, size, target, op).gameObject(), korean, english);
}

// The three texts and two buttons of a yes/no popup; returns the panel.
GameObject& Question(GameObject& root, Text*& question, Text*& yes, Text*& no,
                     GameObject* yes_target, const std::string& yes_op, GameObject* no_target,
                     const std::string& no_op, float question_y, float buttons_y) {
  // The root must already have a "panel" child. The three text pointers are references to fields
  // of the popup's component, which supplies the words. Yes and no have separate targets because
  // the two answers may be handled by different objects.
  GameObject& panel = *root.FindChild("panel");
  question = &kit::Label(panel, "question_txt", "", {0, question_y},
                         {.size = 28, .wrap = 460, .bold = true});
  yes = &CaptionButton(panel, "yes", {-110, buttons_y}, {180, 64}, yes_target, yes_op);
  no = &CaptionButton(panel, "no", {110, buttons_y}, {180, 64}, no_target, no_op);
  return panel;
}

// Makes a hidden dialog with no target for a close call, so its yes and no buttons are the way
// out. Unlike RewardScreen it does not look for an existing frame first.
GameObject& Dialog(LifeSceneParts& parts, const char* name, Vec2 size, float z) {
  kit::ScreenParts s = kit::Screen(*parts.screens, name, hud::kDialog.center, size, z, nullptr, "");
  s.root->SetActive(false);
  return *s.root;
}

void BuildResetPopup(LifeSceneParts& parts, EnvPop& env) {
  // The questions are stacked by depth, smaller being nearer: reset at kDialogZ - 10, exit at -
  // 20, the backup question at - 30. They stay in front of the ordinary dialogs at kDialogZ.
  GameObject& root = Dialog(parts, "InitPop", hud::kDialog.size, hud::kDialogZ - 10);
  auto& pop = root.AddComponent<InitPop>();
  // Both answers go to the settings screen, not to this popup; InitPop receives just the texts.
  Question(root, pop.language_txt_1, pop.language_txt_2, pop.language_txt_3, &env.gameObject(),
           "init_ok", &env.gameObject(), "init_no", 50, -70);
  env.init_obj = &root;
}

void BuildExitPopup(LifeSceneParts& parts, EnvPop& env) {
  constexpr Vec2 kSize{540, 500};
  GameObject& root = Dialog(parts, "ExitPop", kSize, hud::kDialogZ - 20);
  auto& pop = root.AddComponent<CtrExit>();
  // "Yes" is handled by the game manager's object and "no" by the popup itself. With a height of
  // 500 the question is at y = 170 and the answers at y = 70.
  GameObject& panel =
      Question(root, pop.language_txt_1, pop.language_txt_2, pop.language_txt_3,
               &parts.game->gameObject(), "Exit", &root, "no", kSize.y / 2 - 80, kSize.y / 2 - 180);
  // First row of links, at y = -40; the rows below are measured from it.
  const float top = kSize.y / 2 - 290;
  BilingualButton(panel, "developer", {-124, top}, {230, 56}, &root, "link01", "개발자 페이지",
                  "Developer page");
  BilingualButton(panel, "videos", {124, top}, {230, 56}, &root, "utube", "영상 채널", "Videos");
  // The calls run one ahead of the captions: game 1 sends "link02", since "link01" is the
  // developer page.
  constexpr std::array<const char*, 4> kGameOps = {"link02", "link03", "link04", "link05"};
  for (size_t i = 0; i < kGameOps.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    // Two columns: i % 2 picks the side and the whole-number division i / 2 the row, so games 1
    // and 2 are at y = -112 and games 3 and 4 at -180.
    const Vec2 pos{i % 2 == 0 ? -124.0f : 124.0f, top - 72 - 68 * static_cast<float>(i / 2)};
    LanguageText(CaptionButton(panel, std::string("game_") + n, pos, {230, 56}, &root, kGameOps[i])
                     .gameObject(),
                 "추천 게임 " + n, "More game " + n);
  }
  // Both the settings screen and the game manager keep this popup, so either can open it;
  // `parts.game` must be set by then.
  env.exit_obj = &root;
  parts.game->ExitPop = &root;
}

void BuildCouponPopup(LifeSceneParts& parts) {
  GameObject& root = RewardScreen(parts, "CuponPop", true, "x_cupon");
  parts.ui->CuponPop = &root;
  GameObject& panel = *root.FindChild("panel");
  if (GameObject* title = root.FindChild("panel/title_txt")) LanguageText(*title, "쿠폰", "Coupon");

  Sprite& box = kit::Sliced(panel, "field", "text_field", {-60, 30}, {340, 64}, 20);
  // The box is 340 wide, so x = -154 starts the text 16 inside its left edge.
  Text& shown = kit::Label(box.gameObject(), "txt", "", {-154, 0},
                           {.size = 24, .align = TextAlign::Left, .color = kit::kInkColor});
  shown.gameObject().transform().localPosition.z = -1;
  auto& field = box.gameObject().AddComponent<TextField>();
  field.label = &shown;
  // Limits what is displayed, to fit the box width; the backup field below is wider and shows 26.
  field.shownCharacters = 18;
  // The HUD manager and the CouponEntry share this one field: "OK" goes to the manager, "Erase" to
  // the popup's own component.
  parts.ui->aTxtInputNickname = &field;

  auto& entry = root.AddComponent<CouponEntry>();
  entry.field = &field;
  BilingualButton(panel, "erase", {176, 30}, {120, 64}, &root, "Erase", "지우기", "Erase");
  BilingualButton(panel, "ok", {0, -90}, {200, 64}, &parts.ui->gameObject(), "Btn_Cupon", "확인",
                  "OK");
}

// The backup screen over the settings screen, and the question before a code is loaded. It has
// the settings screen's size, so it covers that screen's title and close button.
void BuildBackupScreen(LifeSceneParts& parts, EnvPop& env) {
  constexpr Vec2 kSize = hud::kScreen.size;
  constexpr kit::LabelStyle kHint{.size = 24, .wrap = 480, .color = kit::kSoftColor};
  // With kDialogZ + 20 the screen lies behind the dialogs, so its own question can appear in front
  // of it.
  kit::ScreenParts s = kit::Screen(*parts.screens, "BackupPop", hud::kScreen.center, kSize,
                                   hud::kDialogZ + 20, &parts.ui->gameObject(), "x_backup");
  GameObject& root = *s.root;
  auto& pop = root.AddComponent<BackupPop>();
  // The frame is made with its close button calling the HUD manager. From here on the same call
  // goes to the backup screen's own object, where BackupPop sits.
  kit::Rebind(*s.close, &root, "x_backup");
  LanguageText(s.title->gameObject(), "백업", "Backup");
  GameObject& panel = *s.panel;

  LanguageText(kit::Label(panel, "save_txt", "", {0, 200}, kHint).gameObject(),
               "이 코드를 복사해 두면 게임을 지킬 수 있어요",
               "Copy this code to keep your game safe");
  Sprite& code_box = kit::Sliced(panel, "code", "text_field", {0, 130}, {480, 60}, 20);
  // This text shows the player's own code and is not editable; the field further down is the one
  // that takes a code.
  pop.code_txt =
      &kit::Label(code_box.gameObject(), "txt", "", {0, 0}, {.size = 22, .color = kit::kInkColor});
  pop.code_txt->gameObject().transform().localPosition.z = -1;
  BilingualButton(panel, "copy", {0, 55}, {220, 64}, &root, "Copy", "복사", "Copy");

  LanguageText(kit::Label(panel, "load_txt", "", {0, -25}, kHint).gameObject(),
               "저장 코드로 게임을 불러올 수 있어요", "Load a game from a save code");
  Sprite& box = kit::Sliced(panel, "field", "text_field", {0, -95}, {480, 64}, 20);
  // Starts 16 inside the left edge of the 480 wide box, as in the coupon field.
  Text& shown = kit::Label(box.gameObject(), "txt", "", {-224, 0},
                           {.size = 22, .align = TextAlign::Left, .color = kit::kInkColor});
  shown.gameObject().transform().localPosition.z = -1;
  auto& field = box.gameObject().AddComponent<TextField>();
  field.label = &shown;
  field.shownCharacters = 26;
  pop.field = &field;
  BilingualButton(panel, "paste", {-125, -175}, {220, 64}, &root, "Paste", "붙여넣기", "Paste");
  BilingualButton(panel, "erase", {125, -175}, {220, 64}, &root, "Erase", "지우기", "Erase");
  BilingualButton(panel, "load", {0, -255}, {240, 64}, &root, "Load", "불러오기", "Load");
  root.SetActive(false);
  env.backup_obj = &root;

  // The question is a dialog of its own beside the backup screen, not a child of it, so each is
  // shown and hidden separately. Both answers go back to the backup screen, which keeps the typed
  // code.
  GameObject& ask = Dialog(parts, "BackupAsk", hud::kDialog.size, hud::kDialogZ - 30);
  Question(ask, pop.ask_txt_1, pop.ask_txt_2, pop.ask_txt_3, &root, "LoadYes", &root, "LoadNo", 50,
           -70);
  pop.ask_obj = &ask;
}

// One row of the settings screen: its label and, on the right, a switch button.
Text& SwitchRow(GameObject& panel, EnvPop& env, const char* name, float y, const char* op,
                Text*& label) {
  // `label` is a reference to one of the settings screen's text fields and is filled here, while
  // the returned caption is the part that shows the switch state.
  label = &kit::Label(panel, std::string(name) + "_txt", "", {-250, y}, kRowLabel);
  return CaptionButton(panel, name, {180, y}, {150, 60}, &env.gameObject(), op);
}

}  // namespace

void BuildSettingsScreens(LifeSceneParts& parts) {
  // Reuses the HUD's settings frame if there is one. The EnvPop component sits on this same
  // object, so the buttons below that call `target` reach it.
  GameObject& screen = RewardScreen(parts, "EnvPop", false, "x_env");
  parts.ui->EnvPop = &screen;
  auto& env = screen.AddComponent<EnvPop>();
  GameObject& panel = *screen.FindChild("panel");
  GameObject* target = &screen;
  // The numbers in language_txt are fixed meanings, not screen order: 1 title, 2 effect, 3 music,
  // 4 review, 5 language, 6 reset, 7 exit. Index 0 is not set here.
  if (GameObject* title = screen.FindChild("panel/title_txt"))
    env.language_txt[1] = title->GetComponent<Text>();

  // Both switches start on in every run; the labels come with the scene.
  env.on_txt_1 = &SwitchRow(panel, env, "effect", 230, "EffectBtn", env.language_txt[2]);
  env.on_txt_1->text = "ON";
  env.on_txt_2 = &SwitchRow(panel, env, "music", 150, "SoundBtn", env.language_txt[3]);
  env.on_txt_2->text = "ON";
  // The music switch needs the sound source owned by the fish manager; without that manager the
  // pointer is null.
  env.bg_audio = parts.fish ? parts.fish->bgm : nullptr;

  env.language_txt[5] = &kit::Label(panel, "language_txt", "", {-250, 70}, kRowLabel);
  // Both language buttons make the same call and differ in the parameter. Their captions are
  // fixed, so each language is named in its own words whatever the display language is.
  CaptionButton(panel, "korean", {50, 70}, {150, 60}, target, "Language", "Korean").text = "한국어";
  CaptionButton(panel, "english", {206, 70}, {150, 60}, target, "Language", "English").text =
      "English";

  // The review, reset and exit captions are stored because the settings screen sets their words
  // itself; the buttons made with BilingualButton look after their own.
  env.language_txt[4] = &CaptionButton(panel, "review", {-140, -20}, {250, 64}, target, "review");
  BilingualButton(panel, "others", {140, -20}, {250, 64}, target, "others", "다른 게임",
                  "More games");
  BilingualButton(panel, "utube", {-140, -100}, {250, 64}, target, "utube", "영상 채널", "Videos");
  BilingualButton(panel, "mail", {140, -100}, {250, 64}, target, "mail", "문의 메일", "Contact us");
  BilingualButton(panel, "cupon", {-140, -180}, {250, 64}, target, "cupon", "쿠폰 입력", "Coupon");
  BilingualButton(panel, "backup", {140, -180}, {250, 64}, target, "backup", "백업", "Backup");
  env.language_txt[6] = &CaptionButton(panel, "init", {-140, -270}, {250, 64}, target, "InitGame");
  env.language_txt[7] = &CaptionButton(panel, "exit", {140, -270}, {250, 64}, target, "ExitGame");

  // The popups come after the component exists, as three of them store their root in it. The
  // coupon popup needs just the HUD manager.
  BuildResetPopup(parts, env);
  BuildExitPopup(parts, env);
  BuildCouponPopup(parts);
  BuildBackupScreen(parts, env);

  // The saves beyond the game's own moments live as long as the play scene.
  parts.scene->CreateObject("AutoSave").AddComponent<AutoSave>().aUIManager = parts.ui;
}

}  // namespace tolm
