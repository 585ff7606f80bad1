/*
 * Builds the stats sheet by reading derived values from GameVar and the fish manager, turning them
 * into text and writing them into labels with inline colour tags. Showing the sheet, or changing
 * the language while it is open, runs OnEnable, which picks a language and ends in the one Fill.
 * Nothing is cached between showings, so the figures are those of the moment the sheet was built
 * and do not move while it stays open.
 */
#include "screens/InfoPop.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "screens/ScreenKit.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/FishManager.h"

namespace tolm {

namespace {

// Inline colour tags for the labels. Each opening tag needs its kEnd, or the colour would run on
// into the text that follows.
const std::string kWhite = "<color=#FFFFFF>";
const std::string kYellow = "<color=#F2FF00>";
const std::string kRed = "<color=#FF0000>";
const std::string kEnd = "</color>";

// Gives the marker text for an owned item and an empty string otherwise, so several markers can
// simply be joined.
std::string Marker(bool owned, const char* marker) {
  return owned ? marker : "";
}

// "<white>label</white><yellow>value</yellow>" with an optional red marker part.
std::string Line(const std::string& label, const std::string& value) {
  // Label and value are coloured separately, so a sign or unit takes the colour of the argument it
  // is passed in.
  return kWhite + label + kEnd + kYellow + value + kEnd;
}
// With no item owned the red pair is empty and the line reads like a plain one.
std::string MarkedLine(const std::string& label, const std::string& value,
                       const std::string& markers) {
  return Line(label, value) + kRed + markers + kEnd;
}

}  // namespace

void InfoPop::Awake() {
  aFishManager = scene().FindComponentWithTag<FishManager>(tags::kFishManager);
  // A hidden sheet skips the language change, since OnEnable rebuilds all of it at the next
  // showing.
  kit::OnLanguageChangeWhileShown(*this, [this] { OnEnable(); });
}

void InfoPop::OnEnable() {
  if (kit::Korean())
    refreshInf_kor();
  else
    refreshInf_eng();
}

void InfoPop::refreshInf_kor() {
  Fill(true);
}
void InfoPop::refreshInf_eng() {
  Fill(false);
}

// Both languages share this body so that they show the same figures; only labels, units and a few
// word orders depend on ko.
void InfoPop::Fill(bool ko) {
  const GameVarRecord& g = GameVar;
  // Uses the depth being fished now, target_deep_level, not the record depth: step 3 gives "60m".
  // It is put before both income lines.
  const std::string depth = kWhite + std::to_string(g.target_deep_level * 20) + "m" + kEnd + "  ";
  // Without a fish manager the income reads 0 and the rest of the sheet is still filled.
  const std::string per_hit =
      FormatThousands(aFishManager ? aFishManager->GetReward_AttackFish() : 0);
  const std::string per_kill =
      FormatThousands(aFishManager ? aFishManager->GetReward_KillFish() : 0);
  // The markers only name the owned multipliers; the power itself comes from the getter below.
  // Goggles and crown together give "(x1.5)(x2)".
  const std::string power_markers =
      Marker(g.GLASS, "(x1.5)") + Marker(g.TOLM_JAKSAL, "(x2)") + Marker(g.CROWN, "(x2)");
  const std::string power = FormatThousands(g.get_jaksal_total_power());
  const std::string wast = FormatThousands(g.get_wast_jaksal_stuff_per());
  const std::string mess = FormatThousands(g.get_jaksal_total_mess());
  const std::string up = FormatThousands(g.get_jaksal_total_up());
  const std::string cri_power = FormatThousands(g.get_critical_total_power());
  const std::string besu = FormatGeneral(g.get_critical_power_besu());
  const std::string rate = FormatGeneral(g.get_critical_rate());
  const std::string delay = FormatGeneral(g.get_jaksal_cool());
  const std::string o2 = FormatGeneral(g.get_o2());
  const std::string line = std::to_string(g.get_line());
  const std::string capacity = std::to_string(g.get_sheep_capacity());
  const std::string gift = FormatGeneral(g.get_giftbox_rate());

  kit::Write(small_title_1_txt, ko ? "수입 정보" : "Income Info");
  kit::Write(small_title_2_txt, ko ? "능력 정보" : "Capacity Info");
  kit::Write(income_1_txt, depth + per_hit + (ko ? "원/타격" : "/hit"));
  kit::Write(income_2_txt, depth + per_kill + (ko ? "원/포획" : "/kill"));
  kit::Write(sheep_txt, Line(ko ? "배종류: " : "Sheep: ", g.GetSheepName(g.sheep_sort)));
  kit::Write(jaksal_sort_txt,
             Line(ko ? "작살종류: " : "Harpoon: ", g.GetJaksalName(g.jaksal_level)));
  kit::Write(o2_sort_txt,
             Line(ko ? "산소통종류: " : "Oxygen tank: ", g.GetO2TankName(g.o2_sort_level)));
  kit::Write(jaksal_p_txt, MarkedLine(ko ? "작살파워 :" : "Harpoon power: ", power, power_markers));
  // The two languages place the minus sign differently: in Korean it belongs to the yellow value,
  // in English to the white label.
  if (ko)
    kit::Write(jaksal_wast_txt, Line("작살소모 갯수 :", "-" + wast + "개/1발당"));
  else
    kit::Write(jaksal_wast_txt, Line("Harpoon consumption: -", wast + "/shoot"));
  kit::Write(jaksal_mess_txt, MarkedLine(ko ? "작살용량 :" : "Harpoon capacity: ",
                                         ko ? mess + "개" : mess, Marker(g.SHOES, "(x1.5)")));
  kit::Write(jaksal_up_txt, MarkedLine(ko ? "작살생산력 :" : "harpoon productivity: ",
                                       up + (ko ? "개/초" : "/sec"), Marker(g.CAP, "(x1.5)")));
  // The value carries the critical power and, in brackets, its multiple of the harpoon power. With
  // a power of 300 and a multiple of 2 the English value reads "300(Harpoon power x2)".
  kit::Write(cri_p_txt, MarkedLine(ko ? "치명타파워 :" : "Critical power: ",
                                   cri_power + (ko ? "(작살파워x" + besu + "배)"
                                                   : "(Harpoon power x" + besu + ")"),
                                   Marker(g.LIGHT, "(x1.5)")));
  kit::Write(cri_rate_txt, Line(ko ? "치명타확률 :" : "Critical Chance: ", rate + "%"));
  kit::Write(jaksal_delay_txt,
             Line(ko ? "작살딜레이 :" : "Harpoon Delay: ", delay + (ko ? "초" : "sec")));
  kit::Write(o2_cc_txt, Line(ko ? "산소통용량 :" : "Oxygen tank capacity: ", o2 + "cc"));
  kit::Write(line_txt, Line(ko ? "잠수끈길이 :" : "Diving Rope Length: ", line + "m"));
  kit::Write(sheep_capa_txt, Line(ko ? "배 적재용량 :" : "Sheep storage capacity: ",
                                  ko ? capacity + "마리" : capacity));
  kit::Write(gift_rate_txt, Line(ko ? "보물상자 출현확률 :" : "GiftBox Chance: ", gift + "%"));
}

}  // namespace tolm
