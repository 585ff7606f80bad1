#pragma once
// The stats sheet: income per hit and per catch at the current depth, the owned tool kinds and
// every derived statistic, with red markers for the heritage multipliers. Rebuilt when shown.
#include "platform/core/Component.h"

namespace tolm {

class FishManager;
class Text;

class InfoPop : public Component {
 public:
  FishManager* aFishManager = nullptr;
  Text* small_title_1_txt = nullptr;
  Text* small_title_2_txt = nullptr;
  Text* income_1_txt = nullptr;
  Text* income_2_txt = nullptr;
  Text* sheep_txt = nullptr;
  Text* jaksal_sort_txt = nullptr;
  Text* o2_sort_txt = nullptr;
  Text* jaksal_p_txt = nullptr;
  Text* jaksal_wast_txt = nullptr;
  Text* jaksal_mess_txt = nullptr;
  Text* jaksal_up_txt = nullptr;
  Text* cri_p_txt = nullptr;
  Text* cri_rate_txt = nullptr;
  Text* jaksal_delay_txt = nullptr;
  Text* o2_cc_txt = nullptr;
  Text* line_txt = nullptr;
  Text* sheep_capa_txt = nullptr;
  Text* gift_rate_txt = nullptr;

  void Awake() override;     // finds the fish manager
  void OnEnable() override;  // the sheet in the display language

  void refreshInf_kor();  // the sheet in Korean
  void refreshInf_eng();  // the sheet in English

 private:
  void Fill(bool korean);
};

}  // namespace tolm
